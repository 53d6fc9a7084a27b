#pragma once
// What the section renderer and the print run ask of the field catalogue, the document look-ups, the body
// records, the tax totals and the blank body lines. Every routine reads and writes only the run it is
// given, traps its own failures (ErrorHandler with "modPreFormat" and its own name) and returns its
// empty result then.
#include <QString>

#include "printing/engine/PrintState.h"

namespace kavrol {

// ---- Field catalogue ----

// The text of a field cell. fieldName is the cell's name as the layout holds it (matched upper-cased, no
// trimming; an unknown name gives ""); lastPage is false only for the footers of the pages before the last,
// where the fields that belong at the end of the document give ""; width is 0 on the renderer's first call
// and the cell's width on its second call for a two-line text (the first call returns the field's own
// upper-cased name as the mark of one). Sets run.zeroCheck and run.checkAmount (false and 0 unless the
// field is an amount that may leave its line out).
QString Get_DBField(PrintState& run, const QString& fieldName, bool lastPage, int width);

// ---- Tax cells ----

// The value of a tax cell: the expression after the first delimiter (up to a second one), its markers
// "[0]" ... "[11]" replaced by the amounts of the sales bill run.docNo, evaluated as arithmetic and
// rounded to 2 decimals; 0 for a text that is not arithmetic (logged).
double Get_TaxTotal(PrintState& run, const QString& text, const QString& delimiter);

// ---- Body records ----

// The number of body records of document docNo (trimmed) of kind run.docKind; reads the body rows into
// run.body (and for grouped printing fills the run's SALESITEMSPRINT rows) and sets their free marks
// when run.freeQuantity is on.
int Get_RecCount(PrintState& run, const QString& docNo);

// Deletes what the run left in the data file (its SALESITEMSPRINT rows). Called once at the end of every
// print run and preview, also a failed one; stored document rows are never written.
void releaseBodyRecords(PrintState& run);

// ---- Blank body lines ----

// The image of the first output line of the layout's section text (column "PBodyText"): blanks, with the
// bars of "|" text cells kept; "" when it holds nothing but blanks or the layout has no row.
QString Get_EmptyLine(qint64 formatNo, const QString& column);
// Output lines one body record takes: the "<BR>" tags of PBodyText plus 1; 0 for an empty body text.
int Get_BrCount(qint64 formatNo);

// ---- Document look-ups: the party of the run and single header columns ----
// column is a fixed column name of the program's own (checked before it reaches SQL); the result is the
// value of the first row as text, "" when there is no row or the value is Null.

// SALES row for "SALES", "DELIVERY", "ITEM TRANSFER OUT"; ORDERENTRY for "SALESORDER"; the order's lines
// for "KOT" ("TOTAL": the sum of their ItemValue); DC for "DC"; POMASTER for "PO".
QString Get_Sales(PrintState& run, const QString& column);
// The ORDERENTRY row of order run.docNo, or its first ORDERENTRYITEMS row for "KOT".
QString Get_SalesOrder(PrintState& run, const QString& column);
// The DC row of challan run.docNo; "CUSTOMERPONO" and "CUSTOMERPODATE" read the customer's order
// reference and date of the sales order the challan was made from.
QString Get_DC(PrintState& run, const QString& column);
// The POMASTER row of purchase order run.docNo.
QString Get_PO(PrintState& run, const QString& column);
// The first ACCTRANS row of receipt voucher run.docNo (VoucherType "AR").
QString Get_Receipt(PrintState& run, const QString& column);
// The first ACCTRANS row of payment voucher run.docNo (VoucherType "AP").
QString Get_Payment(PrintState& run, const QString& column);

}  // namespace kavrol
