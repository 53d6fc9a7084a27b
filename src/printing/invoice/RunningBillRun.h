#pragma once
// The state of one print of the running bill, shared by its heading, its item lines and its foot.
#include <QString>

#include "printing/invoice/InvoicePrint.h"

namespace kavrol {
class PrintObject;
}

namespace kavrol::salesprint {

struct RunningBillRun {
    RunningBillRun(SalesDocument& bill, const BillScreenTexts& screen, int salesType, bool withCompanyDetails)
        : bill(bill), screen(screen), salesType(salesType), withCompanyDetails(withCompanyDetails) {}

    SalesDocument& bill;
    const BillScreenTexts& screen;
    int salesType;
    bool withCompanyDetails;

    // ---- Widths, from the print columns of the settings ----
    short gap = 0;              // blanks after every printed column but the value column
    short BillWidth = 0;        // a full line
    short LeftBlockWidth = 0;   // columns 1 to 8 with their gaps
    short RightLabelWidth = 0;  // columns 9 to 13 with their gaps
    short ValueColWidth = 0;    // column 14
    // Lines printed so far, by which regional names are placed on the page printer.
    short BillLineCount = 0;
    QString RoundOffSign;  // "+" when the net amount was rounded up, else empty (the amount has its "-")
    int BillCustCode = 0;  // the bill's customer found by its reference; 0 when none

    // ---- Output ----
    bool textMode = false;  // CONTROLS.DMPYN
    int fileNo = 0;         // the open text output, 0 when none
    PrintObject* printer = nullptr;

    // A line of text; control characters only in text mode (the caller leaves them out otherwise).
    void line(const QString& text) const;
    // An empty line.
    void blankLine() const;
    // Adds n to the line count; beyond the 16-bit range is an overflow.
    void count(int n = 1);
    // The control character in text mode, nothing on the page printer.
    QString code(int character) const;
    // The text fitted to the width (0 left, 1 centred, 2 right); a negative width counts 0.
    static QString fit(const QString& text, int width, int mode);
    QString rule() const;
    // Width plus gap over the printed columns first to last (0 to 13); the value column has no gap.
    short blockWidth(int first, int last) const;
    // The box's text "0.00" when it reads as a number, else as it stands.
    static QString amountText(const QString& text);
};

// The foot of the bill: totals, charges, net amount, payment lines, outstanding and foot-note.
void printRunningBillFoot(RunningBillRun& run);

}  // namespace kavrol::salesprint
