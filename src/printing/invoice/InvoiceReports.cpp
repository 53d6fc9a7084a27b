#include "printing/invoice/InvoiceReports.h"

#include "core/Err.h"
#include "engine/SalesDocument.h"
#include "printing/report/rptInvoice.h"
#include "printing/report/rptRegionalPrint.h"

namespace kavrol::salesprint {

namespace {

// Fills the report, then prints or previews it; a failure anywhere is logged under the bill screen's name
// and nothing is printed or shown.
void printOrPreview(SalesDocument& frm, const char* procedure, BandReport (*fill)(SalesDocument&), bool toPrinter) {
    const QByteArray form = SalesDocument::formName(frm.kind()).toLatin1();
    guarded(form.constData(), procedure, [&] {
        const BandReport report = fill(frm);
        if (toPrinter)
            report.printOut();
        else
            report.preview();
    });
}

}  // namespace

void Print_rptInvoice(SalesDocument& frm, bool toPrinter) {
    printOrPreview(frm, "Print_rptInvoice", rptInvoice, toPrinter);
}

void Regional_Print(SalesDocument& frm, bool toPrinter) {
    printOrPreview(frm, "Regional_Print", rptRegionalPrint, toPrinter);
}

}  // namespace kavrol::salesprint
