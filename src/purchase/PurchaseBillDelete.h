#pragma once
// Deleting a saved purchase bill: its header and lines copied into the deleted-bill tables, then the bill,
// its lines, its godown rows and its journal rows removed, as one transaction. The stock of purchased goods
// is the bill's lines, so removing them is all the stock there is to change. The rights, the day and the
// question are the screen's; the store shows nothing.
#include <QString>
#include <optional>

namespace kavrol {

struct PurchaseDeleteOutcome {
    enum class Result {
        Deleted,
        HasReturn,    // goods were returned against the bill
        ReturnSince,  // a return against the bill was saved after the screen's own check
        HasPayment,   // a payment voucher of its own settles the bill
        NotFound,
        Failed,  // a statement failed: everything rolled back, the failure logged
    };
    Result result = Result::Failed;
    // What the screen shows, and with which icon (empty for a deletion, which the screen confirms itself).
    QString message() const;
    int icon() const;
};

// Whether a purchase return names the bill (the screen's first test, before its other checks).
bool purchaseHasReturn(const QString& purchaseNo);

// Why the bill may not be deleted, in the order the refusals are made (a return since the screen looked, a
// payment voucher settling it, no such bill); empty when it may. The screen asks this before its question;
// the delete asks it again inside its transaction.
std::optional<PurchaseDeleteOutcome> purchaseDeleteRefusal(const QString& purchaseNo);

PurchaseDeleteOutcome deletePurchaseBill(const QString& purchaseNo);

}  // namespace kavrol
