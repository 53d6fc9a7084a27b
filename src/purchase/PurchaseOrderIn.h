#pragma once
// Bringing a pending purchase order into the purchase bill: the orders that still have something to buy
// (what their lines ordered less what stored purchase lines naming the order bought of the item), and the
// order's lines with what is left of each, in place of the bill's lines, with the order's supplier, date
// and VAT category. Nothing is written; the order is tied to the bill by the PO number box alone.
#include "purchase/PurchaseBillLoad.h"

namespace kavrol {

// The pick-list of pending orders: number, supplier name, number; only the supplier's when the bill has one.
DocumentQuery pendingOrderSearch(PurchaseDocument& doc);

// Restore_POItems on the model: replaces the bill's lines (their booked taxes out of the slots first) by the
// pending lines of the order named in the PO number box, their taxes booked while the bill books taxes, and
// takes the order's supplier, the order date, the VAT kind and the order's VAT category. False when the
// order has no readable line (the list is then empty and the header as it was). The caller takes the
// supplier's credit days and due date and works the totals out again.
bool Restore_POItems(PurchaseDocument& doc);

}  // namespace kavrol
