#pragma once
// The store of the purchase bill: the PURCHASE header, its PURCHASEITEMS lines, the item rates that
// marked lines write back and the bill's journal rows, written as one transaction together with the
// taking of its number; and the busy marks by which a counter changing a stored bill keeps the other
// counters off its items. The store shows nothing; the screen turns the outcomes into its messages.
#include <QString>

#include "purchase/PurchaseDocument.h"

namespace kavrol {

struct PurchaseSaveOutcome {
    enum class Result {
        Saved,         // a new bill written under the next number of its series
        Updated,       // a stored bill rewritten
        NumberExists,  // the series handed out a number a stored bill holds: that number is used up, nothing else
        NotFound,      // a stored bill that is gone: nothing written
        Failed,        // a statement failed: everything rolled back, the failure logged
    };
    Result result = Result::Failed;
    bool written() const { return result == Result::Saved || result == Result::Updated; }
};

// Saves the bill on display: a new bill (the adding mode) takes the next number of its series ("Purchase"
// or "DPurchase") inside the transaction and its sort number with it; a stored bill (the changing mode)
// is rewritten under its own number. Header, lines, item rates and journal rows land together or not at
// all. Once the bill is committed the document's number is the one it was stored under and the document
// is in the changing mode; a refused or
// failed save leaves the document and the database, the number series included, as they were, except
// that a number found used up stays taken and becomes the document's number.
PurchaseSaveOutcome savePurchaseBill(PurchaseDocument& doc);

// The steps of the save, for the save above; each runs inside the caller's transaction and throws on a
// failed statement. Insert_PurchaseItems replaces the bill's lines and writes the rates of marked lines
// back into their items; Acc_Replace replaces the bill's journal rows.
void Insert_PurchaseItems(PurchaseDocument& doc, const QString& purchaseNo);
void Acc_Replace(PurchaseDocument& doc, const QString& purchaseNo);

// Whether PURCHASE holds a bill of that number (trimmed).
bool purchaseBillStored(const QString& purchaseNo);
// The purchase order a PO number box names: its trimmed text, empty when the box is empty or reads as
// the number 0.
QString purchaseOrderOf(const QString& poNoText);

// The busy marks of a stored bill being changed (multi-user operation only). Each stock-kept item of the
// bill is tested and marked in one step; an item this screen marked already is passed over, so an item on
// two lines, or on a line taken out and added again, is not refused by the screen's own mark. On a new
// bill the items are only tested. Returns false when another counter's screen holds one of them; the marks
// taken for earlier items stay until released.
bool takePurchaseMarks(PurchaseDocument& doc);
// Frees every mark the screen took for the bill on display, those of lines removed since included.
void releasePurchaseMarks(PurchaseDocument& doc);

}  // namespace kavrol
