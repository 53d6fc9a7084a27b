#pragma once
// Loading a stored purchase bill into the model: the header and foot from PURCHASE (with its supplier and
// VAT category, which may be gone), the lines from PURCHASEITEMS in their order, and the pick-lists of
// stored bills that the number box and the supplier invoice box offer. Only ordinary purchases are
// loaded and offered: transfers in and opening stock keep rows of the same tables.
#include <QString>

#include "core/Database.h"
#include "purchase/PurchaseDocument.h"

namespace kavrol {

enum class PurchaseLoadResult {
    Loaded,
    NotFound,  // no ordinary purchase of that number: nothing changed
    NoLines,   // the header was loaded but the bill has no lines
    Failed,    // a read failed and was logged; what was filled stays
};

// Value_ReAssign's work on the model: the bill of the (trimmed) number with its lines; the changing mode,
// the series and the supplier's VAT kind with it. The current-item facts describe the last line loaded.
PurchaseLoadResult loadPurchaseBill(PurchaseDocument& doc, const QString& purchaseNo);

// Whether loadPurchaseBill would find an ordinary purchase of the number; a failed read counts as not.
bool purchaseBillLoadable(const QString& purchaseNo);

// Empties the list and loads the bill's lines; false when it has none.
bool Restore_PurchaseItems(PurchaseDocument& doc, const QString& purchaseNo);

// The bills the pick-list of the number box offers (newest first) and that of the supplier invoice box
// (oldest first): the series' ordinary purchases, the supplier's only when a supplier is chosen, and for the
// number box those of the supplier invoice number typed (compared without case and outer blanks).
struct DocumentQuery {
    QString sql;
    Binds binds;
};
DocumentQuery purchaseNoSearch(PurchaseDocument& doc);
DocumentQuery supplierInvoiceSearch(PurchaseDocument& doc);

}  // namespace kavrol
