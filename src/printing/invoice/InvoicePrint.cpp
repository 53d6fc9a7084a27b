// The boxed tax invoice: set-up, the output, the page loop and the end of the job.
#include "printing/invoice/InvoicePrint.h"

#include <memory>

#include "core/Err.h"
#include "core/PrintLines.h"
#include "core/Settings.h"
#include "engine/SalesDocument.h"
#include "platform/MsgBox.h"
#include "platform/Printer.h"
#include "platform/TextFiles.h"
#include "platform/TextViewer.h"
#include "printing/engine/PrintRun.h"
#include "printing/invoice/InvoicePage.h"
#include "printing/invoice/InvoicePageBody.h"
#include "printing/invoice/InvoicePageBudget.h"
#include "printing/invoice/InvoicePrintSettings.h"
#include "printing/invoice/OpenPrintDocument.h"
#include "printing/invoice/PagePreview.h"

namespace kavrol::salesprint {

namespace {

constexpr long kErrPrinterSettings = 484;

const QString kPageTooShort = QStringLiteral(
    "Page Length is less than the required length\r\nPlease increase the page length\r\n \r\nPrinting aborted,  "
    "Quiting...!");

void printLines(const QStringList& lines) {
    for (const QString& line : lines) Print_InvoiceLine(line);
}

void ejectLines() {
    const short count = gInvoicePrint.InvoiceEjectLength;
    if (CONTROLS.DMPYN)
        Add_Line(gInvoiceRun.FileNo, count);
    else
        Add_LineToObject(*gInvoiceRun.Printer, count);
}

// Closes the text output a failed print leaves open, so that the next print can open the port.
void closeTextOutput() {
    const int file = gInvoiceRun.FileNo;
    gInvoiceRun.FileNo = 0;
    if (file > 0 && isFileOpen(file)) guarded("", "Default_InvoicePrint", [&] { CloseFile(file); });
}

}  // namespace

void Default_InvoicePrint(bool printToPort, SalesDocument& frm, bool /*withCompanyDetails*/) {
    std::unique_ptr<PreviewPrintObject> preview;
    try {
        const int itemRows = frm.grdItem().Rows() - 1;
        if (itemRows < 1) return;
        const bool textMode = CONTROLS.DMPYN;
        Set_PrintVariables();
        const int bodyLines = TotalItemPrintLines(frm);
        gInvoiceRun.ItemLinesPerPage = bodyLines;
        gInvoiceRun.BodyPageNo = 1;
        // A one-line item box after the first page would hold only the brought-forward line.
        if (bodyLines <= 0 || (bodyLines == 1 && itemRows > 1)) {
            MsgBox(kPageTooShort, vbCritical);
            return;
        }

        if (textMode) {
            gInvoiceRun.FileNo = FreeFile();
            OpenForOutput(gInvoiceRun.FileNo, printToPort ? QStringLiteral("LPT1") : previewFilePath());
        } else {
            if (printToPort) {
                gInvoiceRun.Printer = &currentPrinter();
                // No printer at all: its settings cannot be read.
                if (gInvoiceRun.Printer->DeviceName().isEmpty())
                    raiseError(kErrPrinterSettings, QStringLiteral("Printer"), QStringLiteral("Printer error"));
            } else {
                preview = std::make_unique<PreviewPrintObject>();
                gInvoiceRun.Printer = preview.get();
            }
            gInvoiceRun.Printer->setFontName(QStringLiteral("COURIER NEW"));
            gInvoiceRun.Printer->setFontSize(gInvoicePrint.InvoicePrintCompressedYN ? 8 : 10);
        }
        gInvoiceRun.NextRow = 1;
        const bool pageNumbers = gInvoicePrint.PageNumberYN && itemRows > bodyLines;

        for (;;) {
            ++gInvoiceRun.PageNo;
            printLines(invoicePageHeading(frm, textMode, pageNumbers));
            int linesLeft = bodyLines, lineCount = 0;
            if (!Default_InvoicePrint_PageBody(linesLeft, gInvoiceRun.LeftMargin, lineCount,
                                               gInvoicePrint.ItemName.width, frm)) {
                closeTextOutput();
                MsgBox(QStringLiteral(" Error in Page Body Print "), vbInformation);
                return;
            }
            const bool lastPage = gInvoiceRun.NextRow > itemRows;
            printLines(invoicePageFoot(frm, lastPage));
            ejectLines();
            if (lastPage) break;
            gInvoiceRun.BroughtForwardDue = true;
            ++gInvoiceRun.BodyPageNo;
        }

        if (textMode) {
            const int file = gInvoiceRun.FileNo;
            gInvoiceRun.FileNo = 0;
            CloseFile(file);
            if (!printToPort) showTextFile(previewFilePath());
        } else if (preview) {
            showPagePreview(*preview, QStringLiteral("Invoice"));
        } else if (CONTROLS.PrintEject) {
            gInvoiceRun.Printer->EndDoc();
        } else {
            keepPrintDocumentOpen(frm);
        }
        gInvoiceRun.Printer = nullptr;
    } catch (...) {
        Err.setFrom(std::current_exception());
        closeTextOutput();
        gInvoiceRun.Printer = nullptr;
        switch (printerFault(Err.Number)) {
            case PrinterFault::Output:
                MsgBox(QStringLiteral("Out of Paper/Printer in Offline"), vbCritical,
                       QStringLiteral("Printer Setting Fault"));
                break;
            case PrinterFault::Driver:
                MsgBox(QStringLiteral("Please Install the Proper Printer Driver, Before start printing...."),
                       vbInformation, QStringLiteral("Printer Driver Fault"));
                break;
            case PrinterFault::None:
                ErrorHandler(QString(), QStringLiteral("Default_InvoicePrint"));
                break;
        }
    }
}

}  // namespace kavrol::salesprint
