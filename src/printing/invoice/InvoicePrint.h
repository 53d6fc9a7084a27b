#pragma once
// The built-in text prints of a sales bill, used when the bill is not printed through a stored layout:
// the boxed tax invoice (CONTROLS.InvoiceYN) and the running bill. Both print the bill as the bill's model
// holds it (the normal or the quick bill screen owns the model), reload their settings first
// (Set_PrintVariables), and write fixed-width lines: in text mode (CONTROLS.DMPYN) to a printer port or
// to the preview file "Print3.txt" in gAppPath, otherwise on the current printer. They change no stored
// data.
//
// printToPort is false only for the Preview button: in text mode the lines go to "Print3.txt", which
// then opens in the text viewer; on the page printer the pages show in a print preview window instead of
// printing. The Print buttons pass gPrintToPort.
//
// Printer faults: an output that cannot be opened or written shows the print's out-of-paper message, a
// printer that cannot be used "Please Install the Proper Printer Driver, Before start printing...."
// (title "Printer Driver Fault"); any other failure is logged. The output a failure leaves open is closed
// first, so that the next print can open the port.
#include <QString>
#include <array>

namespace kavrol {
class SalesDocument;
}

namespace kavrol::salesprint {

// The boxed tax invoice, page by page, to the port "LPT1" in text mode, as the running bill. Every page is
// exactly CONTROLS.InvoicePageLength lines, then InvoiceEjectLength blank lines. withCompanyDetails is
// handed on by the callers and not read.
void Default_InvoicePrint(bool printToPort, SalesDocument& frm, bool withCompanyDetails);

// What a bill screen shows of the bill beyond its model, as the running bill prints it.
struct BillScreenTexts {
    QString Caption;                 // the screen's caption, the title of the print's messages
    QString txtCustRefName;          // the customer's reference
    QString txtCustomer;             // the customer's name
    std::array<QString, 5> lblAddr;  // the captions of lblAddr1 to lblAddr5 under the name
};

// The running bill in one pass, to the port "LPT1" in text mode: a bill for series 1, an estimate for
// any other salesType; withCompanyDetails prints the company block, the outstanding line and the
// foot-note.
void Default_BillPrint(bool printToPort, SalesDocument& frm, const BillScreenTexts& screen, int salesType,
                       bool withCompanyDetails);

}  // namespace kavrol::salesprint
