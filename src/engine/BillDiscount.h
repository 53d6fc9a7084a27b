#pragma once
// The bill discount spread over the lines of a sales bill: each line's tax is worked out again on its
// value less the bill's discount percentage and written back into the line, and the slots that collect
// line taxes are rebuilt from these taxes, so that the discount lowers the bill's tax and not only its total.
#include "engine/SalesDocument.h"

namespace kavrol {

// The spread, then the whole foot (Cal_NetAmount). The line-tax slots (value box Tag 1) are rebuilt from
// nothing, so a second run with the same percentage gives the same totals; the other slots keep what they
// hold. Each line is read in its own item's unit and rate-includes-tax flag; the current item's unit and
// flag are put back afterwards, so that the line in hand is not disturbed. txtTaxValue is left at 0, and
// the discount value at 0 when the percentage is not above 0. A failure ends the spread where it stands and
// is logged under the form's name and "txtSalesDiscountPercent_LostFocus".
void spreadBillDiscount(SalesDocument& doc);

}  // namespace kavrol
