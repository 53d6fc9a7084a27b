#pragma once
// The parts of a page of the built-in invoice, shared by its print, its page body and its page line
// budget: the item column table, the line shapes, and the heading and the foot of a page built as lines,
// so that the budget counts exactly the lines that a page prints.
#include <QString>
#include <QStringList>

namespace kavrol {
class SalesDocument;
}

namespace kavrol::salesprint {

// The item columns by their place in gInvoicePrint's column table.
enum InvoiceColumn {
    kSerialColumn = 0,
    kItemRefColumn = 1,
    kItemNameColumn = 2,
    kLocationColumn = 3,
    kBatchColumn = 4,
    kExpiryColumn = 5,
    kQuantityColumn = 6,
    kUomColumn = 7,
    kRateColumn = 8,
    kDiscountPercentColumn = 9,
    kDiscountValueColumn = 10,
    kTaxPercentColumn = 11,
    kTaxValueColumn = 12,
    kAmountColumn = 13,
};

// The heading of a column for its width, and its alignment (0 left, 2 right).
QString invoiceColumnHeading(int column, short width);
int invoiceColumnAlignment(int column);
// What follows every printed column but the amount: "|" with vertical lines, else the column gap.
QString invoiceColumnSeparator();
// W: 2 + (width + separator) over the printed columns before the amount + the amount's width.
short invoiceLineWidth();

// The text aligned in a field of the width (Align_Text); a negative width counts 0.
QString invoiceField(const QString& text, int width, int mode);
QString invoiceBlanks(int count);
// "|", the text left-aligned in W - 2, "|".
QString invoiceBoxedLine(const QString& text);
// "|", W - 2 dashes, "|".
QString invoiceRuleLine();

// Slot 1 to 10 prints its amount on the last page: its switch is on and its amount above 0.
bool invoiceSlotPrints(SalesDocument& frm, int slot);

// The heading of a page, from the page-number line to the rule under the column headings. pageNumberLine:
// the bill needs more than one item box. Control codes are sent in text mode only.
QStringList invoicePageHeading(SalesDocument& frm, bool textMode, bool pageNumberLine);
// The foot of a page, from the rule that closes the item box to the rule that closes the page. A continued
// page carries blank rows where the last page prints the bill's amounts and the words.
QStringList invoicePageFoot(SalesDocument& frm, bool lastPage);

// One line of the invoice: to the text output gInvoiceRun.FileNo in text mode (CONTROLS.DMPYN), else to
// the print object gInvoiceRun.Printer. A failed line is logged and the print goes on.
void Print_InvoiceLine(const QString& text);

}  // namespace kavrol::salesprint
