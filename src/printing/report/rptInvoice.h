#pragma once
// The invoice data report of the normal sales bill ("Invoice"): the company, the customer and the bill's
// number, date and time once at the top; the column headings and the totals block (the amount in words,
// the item total, the tax slots 01 to 07 of the saved bill, the net amount and the signature lines) on
// every page; one band per line of the bill's grid.
#include "printing/report/BandReport.h"

namespace kavrol {

class SalesDocument;

// The report filled for the bill on the screen: its saved header row and its customer, the company, the
// totals as the screen shows them and the grid's lines as they stand. A header or customer row that does
// not exist leaves its labels empty. Reads only; raises on a failed query.
BandReport rptInvoice(SalesDocument& doc);

}  // namespace kavrol
