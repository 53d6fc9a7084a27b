#include "printing/engine/PrintRun.h"

#include <QFile>
#include <functional>

#include "core/NumText.h"
#include "core/PrintLines.h"
#include "core/Public_Dec.h"
#include "core/Settings.h"
#include "platform/Printer.h"
#include "platform/TextFiles.h"
#include "platform/TextViewer.h"
#include "printing/engine/FieldCatalogue.h"
#include "printing/engine/LayoutText.h"
#include "printing/engine/PrintLayout.h"
#include "printing/engine/SectionRenderer.h"

namespace kavrol {

namespace {

const QString kHeader = QStringLiteral("PHeaderText");
const QString kBody = QStringLiteral("PBodyText");
const QString kFooter = QStringLiteral("PFooterText");

// The document's party, by kind. The transfer out's customer and the kitchen ticket's salesman are looked
// up by the print and the preview alike; other kinds print no party.
void lookUpParty(PrintState& run) {
    const QString& kind = run.docKind;
    QString code;
    bool looked = true;
    if (kind == QLatin1String("SALES") || kind == QLatin1String("DELIVERY") ||
        kind == QLatin1String("ITEM TRANSFER OUT"))
        code = Get_Sales(run, QStringLiteral("Customer"));
    else if (kind == QLatin1String("KOT"))
        code = Get_Sales(run, QStringLiteral("SalesMan"));
    else if (kind == QLatin1String("SALESORDER"))
        code = Get_SalesOrder(run, QStringLiteral("Customer"));
    else if (kind == QLatin1String("DC"))
        code = Get_DC(run, QStringLiteral("Customer"));
    else if (kind == QLatin1String("PO"))
        code = Get_PO(run, QStringLiteral("Supplier"));
    else if (kind == QLatin1String("RECEIPT"))
        code = Get_Receipt(run, QStringLiteral("CrCode"));
    else if (kind == QLatin1String("PAYMENT"))
        code = Get_Payment(run, QStringLiteral("DrCode"));
    else
        looked = false;
    if (looked) run.partyCode = qint64(Round(Val(code)));
}

// What both runs set before the pages: the document, its party and the free-quantity switch.
void startRun(PrintState& run, const QString& docNo, qint64 formatNo, const QString& docKind,
              std::optional<bool> freeQuantity) {
    run.formatNo = formatNo;
    run.docKind = docKind;
    run.docNo = docNo.trimmed();
    run.freeQuantity =
        freeQuantity ? *freeQuantity : sectionShowsFreeQuantity(readSectionText(formatNo, kBody).value_or(QString()));
    lookUpParty(run);
}

// Header, body records and footer page by page; the last page's missing records become blank rows.
void renderPages(PrintState& run, const std::function<void(const QString& section, bool lastPage)>& section,
                 bool textOutput) {
    int perPage = Get_BodyLines(run.formatNo);
    const int records = Get_RecCount(run, run.docNo);
    // One body record per page, or none, means every record on one page.
    if (perPage <= 1) perPage = records;
    auto blankRows = [&](int rows) {
        if (rows <= 0) return;
        const int lines = Get_BrCount(run.formatNo);
        const QString blank = lines > 0 ? Get_EmptyLine(run.formatNo, kBody) : QString();
        for (int r = 0; r < rows; ++r)
            for (int l = 0; l < lines; ++l) PrintLine(textOutput, run.fileNo, blank);
    };
    if (perPage >= records) {
        run.pageNo = 1;
        run.pageCount = 1;
        section(kHeader, true);
        for (int r = 1; r <= records; ++r) {
            run.recordNo = r;
            section(kBody, true);
        }
        blankRows(perPage - records);
        section(kFooter, true);
        return;
    }
    const int rest = records % perPage;
    const int pages = (records + perPage - 1) / perPage;
    run.lastPage = pages;
    for (int page = 1; page <= pages; ++page) {
        run.pageNo = page;
        run.pageCount = pages;
        section(kHeader, true);
        for (int k = 0; k < perPage && run.recordNo < records; ++k) {
            ++run.recordNo;
            section(kBody, true);
        }
        if (page == pages && rest > 0) blankRows(perPage - rest);
        section(kFooter, page == pages);
    }
}

void closeQuietly(int fileNumber) {
    if (fileNumber > 0 && isFileOpen(fileNumber)) guarded("modPreFormat", "CloseFile", [&] { CloseFile(fileNumber); });
}

struct PrinterSetting {
    QString name;
    QString fontName;
    double fontSize = 0;
    bool bold = false;
};

}  // namespace

QString previewFilePath() { return gAppPath + QStringLiteral("/Print3.txt"); }

void Make_PrintPreFormat(const QString& docNo, qint64 formatNo, const QString& docKind, int& fontSize, int /*copies*/,
                         std::optional<bool> freeQuantity) {
    PrintState run;
    run.textMode = CONTROLS.DMPYN;
    std::optional<PrinterSetting> before;
    bool ended = false;
    guarded("modPreFormat", "Make_PrintPreFormat", [&] {
        const double layoutSize = Val(Get_Font(formatNo, QStringLiteral("FontSize")));
        int size = int(Round(layoutSize));
        if (!run.textMode && size <= 6) size = 10;
        fontSize = size;
        if (run.textMode) {
            run.filePath = QStringLiteral("LPT1");
            run.fileNo = FreeFile();
        }
        const QString fontName = Get_Font(formatNo, QStringLiteral("FontName"));
        if (!run.textMode) {
            PrintObject& current = currentPrinter();
            before = PrinterSetting{currentPrinterName(), current.FontName(), current.FontSize(), current.FontBold()};
            if (docKind == QLatin1String("KOT"))
                selectPrinter(gKOTPrinter, Qt::CaseInsensitive);
            else
                selectPrinter(gDefaultPrinter);
            PrintObject& printer = currentPrinter();
            run.printer = &printer;
            const QString upper = fontName.toUpper();
            if (upper == QLatin1String("COURIER NEW") || upper == QLatin1String("LUCIDA CONSOLE")) {
                printer.setFontName(fontName);
                printer.setFontSize(size > 0 ? size : 8);
            } else {
                printer.setFontName(QStringLiteral("Courier New"));
                printer.setFontSize(size);
            }
            printer.setFontBold(false);
        } else {
            OpenForOutput(run.fileNo, run.filePath);
        }
        startRun(run, docNo, formatNo, docKind, freeQuantity);
        renderPages(
            run, [&](const QString& section, bool lastPage) { Print_Page(run, formatNo, section, lastPage, fontSize); },
            run.textMode);
        ended = true;
        if (run.textMode) {
            const int file = run.fileNo;
            run.fileNo = 0;
            CloseFile(file);
        } else {
            run.printer->EndDoc();
        }
    });
    if (!ended) {
        if (run.textMode)
            closeQuietly(run.fileNo);
        else if (run.printer)
            guarded("modPreFormat", "EndDoc", [&] { run.printer->EndDoc(); });
    }
    releaseBodyRecords(run);
    if (before) {
        setCurrentPrinterName(before->name);
        guarded("modPreFormat", "Make_PrintPreFormat", [&] {
            PrintObject& printer = currentPrinter();
            printer.setFontName(before->fontName);
            printer.setFontSize(before->fontSize);
            printer.setFontBold(before->bold);
        });
    }
}

void Make_PreviewPreFormat(const QString& docNo, qint64 formatNo, const QString& docKind, int /*fontSize*/,
                           std::optional<bool> freeQuantity) {
    PrintState run;
    run.textMode = CONTROLS.DMPYN;
    run.preview = true;
    guarded("modPreFormat", "Make_PreviewPreFormat", [&] {
        const QString path = previewFilePath();
        if (QFile::exists(path) && !QFile::remove(path))
            raiseError(75, QStringLiteral("Kavrol"), QStringLiteral("Path/File access error"));
        run.filePath = path;
        run.fileNo = FreeFile();
        OpenForOutput(run.fileNo, path);
        startRun(run, docNo, formatNo, docKind, freeQuantity);
        if (run.docKind == QLatin1String("LABEL")) {
            Print_Page_Dup(run, formatNo, kHeader, true);
        } else {
            renderPages(
                run, [&](const QString& section, bool lastPage) { Print_Page_Dup(run, formatNo, section, lastPage); },
                true);
        }
        const int file = run.fileNo;
        run.fileNo = 0;
        CloseFile(file);
        run.filePath = QStringLiteral("NotePad ") + path;
        showTextFile(path);
    });
    closeQuietly(run.fileNo);
    releaseBodyRecords(run);
}

}  // namespace kavrol
