#include "printing/invoice/InvoiceReports.h"

#include "core/Err.h"
#include "core/ErrorHandler.h"
#include "engine/SalesDocument.h"
#include "platform/MsgBox.h"
#include "platform/Printer.h"
#include "printing/report/rptInvoice.h"
#include "printing/report/rptRegionalPrint.h"

namespace kavrol::salesprint {

namespace {

// Fills the report, then prints or previews it. A printer that cannot be used is told to the user; any
// other failure is logged under the bill screen's name; either way nothing is printed or shown.
void printOrPreview(SalesDocument& frm, const char* procedure, BandReport (*fill)(SalesDocument&), bool toPrinter) {
    try {
        const BandReport report = fill(frm);
        if (toPrinter)
            report.printOut();
        else
            report.preview();
    } catch (...) {
        Err.setFrom(std::current_exception());
        if (printerFault(Err.Number) == PrinterFault::Driver) {
            Err.Clear();
            MsgBox(QStringLiteral("Please Install the Proper Printer Driver, Before start printing...."), vbInformation,
                   QStringLiteral("Printer Driver Fault"));
            return;
        }
        ErrorHandler(SalesDocument::formName(frm.kind()), QString::fromLatin1(procedure));
    }
}

}  // namespace

void Print_rptInvoice(SalesDocument& frm, bool toPrinter) {
    printOrPreview(frm, "Print_rptInvoice", rptInvoice, toPrinter);
}

void Regional_Print(SalesDocument& frm, bool toPrinter) {
    printOrPreview(frm, "Regional_Print", rptRegionalPrint, toPrinter);
}

}  // namespace kavrol::salesprint
