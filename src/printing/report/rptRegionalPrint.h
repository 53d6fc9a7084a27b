#pragma once
// The regional-language bill of the quick bill ("Sales Bill"): the company, the customer and the bill's
// number, date and time once at the top; the column headings on every page; one band per line of the
// bill's grid, its item name in the regional font; the totals once after the last line.
#include "printing/report/BandReport.h"

namespace kavrol {

class SalesDocument;

// The report filled for the bill on the screen: its saved header row (when saved) and its customer, the
// company, the totals, charges and payment as the screen shows them, and the grid's lines with each item's
// regional name, as stored, where it has one. Reads only; raises on a failed query.
BandReport rptRegionalPrint(SalesDocument& doc);

}  // namespace kavrol
