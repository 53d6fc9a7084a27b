#pragma once
// The document look-ups of the print engine beside those the print run calls (engine/FieldCatalogue.h):
// the amount after the bill discount and the customer's reward points.
#include <QVariant>

#include "printing/engine/PrintState.h"

namespace kavrol {

// TotalPrice less SalesDiscount of the document's header row (SALES for the bill kinds, ORDERENTRY,
// DC or POMASTER); 0 without a row, and 0 (logged) for other kinds or a Null amount. The argument is
// not read: both columns are.
double Get_SalesAmount(PrintState& run, const QVariant& column);

// The reward points of the document's customer over all of its bills (every entry type and series):
// 1 earned, 2 spent, 3 earned less spent, as a double; an empty value when the customer has no row or
// for any other what; an empty value (logged) when the document has no customer.
QVariant Get_TotalEarnedPoints(PrintState& run, int what);

}  // namespace kavrol
