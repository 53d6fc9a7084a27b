#pragma once
// The item box of one page of the built-in invoice: the brought-forward line on a continued page, one
// line per grid row of the bill from gInvoiceRun.NextRow on (each with a gap line when the settings ask),
// and blank lines once the rows run out, exactly as many lines as the page's budget.
#include <QString>

namespace kavrol {
class SalesDocument;
}

namespace kavrol::salesprint {

// Prints until linesLeft is 0, taking 1 from it and adding 1 to lineCount for each line. The item-name
// column is nameWidth wide; leftMargin blanks stand before each line. Each printed row's amount (grid
// column 13) is added to gInvoiceRun.ValueTotal. False after a failure (logged with the form's name).
bool Default_InvoicePrint_PageBody(int& linesLeft, short leftMargin, int& lineCount, short nameWidth,
                                   SalesDocument& frm);

// The name of the item's location; "" when it has none (a failure is logged, "modSales").
QString Get_LocationName(int itemCode);

}  // namespace kavrol::salesprint
