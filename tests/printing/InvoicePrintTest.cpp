#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include "core/Settings.h"
#include "platform/TextFiles.h"
#include "printing/InvoiceFixture.h"
#include "printing/engine/PrintRun.h"
#include "printing/invoice/InvoicePageBudget.h"
#include "printing/invoice/InvoicePrint.h"
#include "printing/invoice/InvoicePrintSettings.h"
#include "printing/invoice/PagePreview.h"
#include "support/FakePrinters.h"

namespace kavrol::test {
namespace {

using salesprint::Default_InvoicePrint;

// The lines of a text print without its control codes and line ends, as a page printer gets them.
QStringList plainLines(const QString& escapedText) {
    QString text = escapedText;
    text.remove("<15>").remove("<18>");
    QStringList lines = text.split('\n');
    lines.removeLast();
    return lines;
}

const QString kPageTooShort =
    "Page Length is less than the required length\r\nPlease increase the page length\r\n \r\nPrinting aborted,  "
    "Quiting...!";

// The golden invoices: on one page and on three (sub-totals, brought forward, fillers, page numbers), in the
// layout with tax columns and vertical lines and in the plain one. The words run over two lines in the tax
// layout and over three in the plain one.
TEST_F(InvoiceTest, GoldenInvoices) {
    struct Case {
        const char* golden;
        bool plain;
        int lines;
        double rateBump;  // added to every rate, for a longer amount in words
        int pageLength;
        int pages;
    };
    const Case cases[] = {
        {"invoice-tax-one-page.txt", false, 3, 700000, 66, 1},
        {"invoice-tax-three-pages.txt", false, 25, 0.1, 54, 3},
        {"invoice-plain-one-page.txt", true, 4, 0, 60, 1},
        {"invoice-plain-three-pages.txt", true, 25, 700000, 58, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.golden);
        if (c.plain) plainLayout();
        pageLength(c.pageLength);
        newBill();
        billOf(c.lines, c.rateBump);
        saveBill();
        const QString text = printInvoice();
        EXPECT_EQ(pagesOf(text, c.pageLength, 3).size(), c.pages);
        expectGolden(c.golden, text);
        exec("DELETE FROM SALES");
        exec("DELETE FROM SALESITEMS");
    }
}

// The same bill saved and loaded again prints the same invoice, and neither the print nor the preview
// changes a stored row of it.
TEST_F(InvoiceTest, TheBillReloadedPrintsTheSameAndPrintingChangesNoStoredRow) {
    pageLength(58);
    billOf(25);
    saveBill();
    const QStringList stored = storedBill();
    const QString printed = printInvoice();
    previewInvoice();
    EXPECT_EQ(storedBill(), stored);

    reloadBill();
    EXPECT_EQ(printInvoice(), printed);
    EXPECT_EQ(escaped(previewBytes()), printed);
    EXPECT_EQ(storedBill(), stored);
}

TEST_F(InvoiceTest, ThePreviewGoesToPrint3InTheTextViewer) {
    billOf(3);
    saveBill();
    const QString previewed = previewInvoice();
    EXPECT_EQ(viewerOpened, QStringList{previewFilePath()});
    EXPECT_TRUE(portBytes().isEmpty());
    pagesOf(previewed, 66, 3);
    EXPECT_EQ(printInvoice(), previewed);
    EXPECT_EQ(viewerOpened.size(), 1);
}

// On the page printer the same lines go to the current printer in Courier New, 8 points when compressed;
// the document ends with the bill when PrintEject is on.
TEST_F(InvoiceTest, OnThePagePrinter) {
    pageLength(58);
    billOf(25);
    saveBill();
    const QStringList textLines = plainLines(printInvoice());

    FakePrinters printers;
    printers.installed = {"Laser"};
    printers.systemDefault = "Laser";
    RecordingPrinter& recorded = printers.recordPrintObject();
    CONTROLS.DMPYN = false;
    CONTROLS.PrintEject = true;
    Default_InvoicePrint(true, *doc, true);
    EXPECT_EQ(recorded.texts(), textLines);
    QStringList golden;
    for (const RecordingPrinter::Line& line : recorded.lines)
        golden << QString("%1 %2|%3").arg(line.fontName).arg(line.fontSize).arg(line.text);
    expectGolden("invoice-page-printer.txt", golden.join('\n') + '\n');
    EXPECT_EQ(recorded.documentsEnded, 1);
    EXPECT_EQ(recorded.newPages, 0);

    // Without PrintEject the document stays open for the next bill.
    CONTROLS.PrintEject = false;
    recorded.lines.clear();
    Default_InvoicePrint(true, *doc, true);
    EXPECT_EQ(recorded.texts(), textLines);
    EXPECT_EQ(recorded.documentsEnded, 1);

    // A printer that refuses the document at its end cannot be used.
    CONTROLS.PrintEject = true;
    recorded.failEndDoc = true;
    messages.expect("Please Install the Proper Printer Driver, Before start printing....");
    Default_InvoicePrint(true, *doc, true);
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].title, "Printer Driver Fault");
}

TEST_F(InvoiceTest, ThePagePrinterPreviewShowsThePagesAndPrintsNothing) {
    billOf(3);
    saveBill();
    const QStringList textLines = plainLines(printInvoice());
    FakePrinters printers;
    printers.installed = {"Laser"};
    printers.systemDefault = "Laser";
    RecordingPrinter& recorded = printers.recordPrintObject();
    QStringList previewed;
    QString title;
    salesprint::setPagePreviewObserver([&](const salesprint::PreviewPrintObject& pages, const QString& t) {
        previewed = pages.texts();
        title = t;
    });
    CONTROLS.DMPYN = false;
    CONTROLS.PrintEject = true;
    Default_InvoicePrint(false, *doc, true);
    salesprint::setPagePreviewObserver(nullptr);
    EXPECT_EQ(previewed, textLines);
    EXPECT_EQ(title, "Invoice");
    EXPECT_TRUE(recorded.lines.empty());
    EXPECT_EQ(recorded.documentsEnded, 0);
    EXPECT_TRUE(viewerOpened.isEmpty());
}

// Only the page-number and heading lines carry the pitch code: condensed when compressed, else condensed off.
TEST_F(InvoiceTest, ThePitchCodeHeadsThePageNumberAndHeadingLinesOnly) {
    pageLength(54);
    billOf(25);
    saveBill();
    QString text = printInvoice();
    EXPECT_EQ(text.count("<15>"), 6);
    EXPECT_EQ(text.count("\n<15>"), 5);
    EXPECT_EQ(text.count('<'), 6);

    setControls({{"InvoicePrintCompressedYN", 0}});
    text = printInvoice();
    EXPECT_EQ(text.count("<18>"), 6);
    EXPECT_EQ(text.count('<'), 6);

    setControls({{"InvoiceHeadingYN", 0}, {"PageNumberYN", 0}});
    EXPECT_EQ(printInvoice().count('<'), 0);

    // On the page printer the uncompressed invoice is 10 points.
    FakePrinters printers;
    printers.installed = {"Laser"};
    printers.systemDefault = "Laser";
    RecordingPrinter& recorded = printers.recordPrintObject();
    CONTROLS.DMPYN = false;
    Default_InvoicePrint(true, *doc, true);
    ASSERT_FALSE(recorded.lines.empty());
    EXPECT_EQ(recorded.lines.front().fontSize, 10);
}

// A bill whose customer was deleted prints its customer block with empty fields and ends after its last row.
TEST_F(InvoiceTest, ADeletedCustomerPrintsEmptyCustomerFields) {
    pageLength(54);
    billOf(25);
    saveBill();
    pagesOf(printInvoice(), 54, 3);
    const int bodyWithCustomer = salesprint::gInvoiceRun.ItemLinesPerPage;
    exec("DELETE FROM CUSTOMER");
    const QStringList pages = pagesOf(printInvoice(), 54, 3);
    ASSERT_EQ(pages.size(), 3);
    // Without the fifth address line the item box takes a line more.
    EXPECT_EQ(salesprint::gInvoiceRun.ItemLinesPerPage, bodyWithCustomer + 1);
    for (const QString& page : pages) {
        const QStringList lines = page.split('\n');
        const int to = int(lines.indexOf(QRegularExpression("^\\|To\\. .*")));
        ASSERT_GT(to, 0);
        EXPECT_EQ(lines[to], "|To." + QString(56, ' ') + "Invoice No: INV/41          |");
        EXPECT_EQ(lines[to + 1], "|" + QString(59, ' ') + "Date      : 05/04/2024      |");
        EXPECT_EQ(lines[to + 2], "|" + QString(59, ' ') + "TIN NO    :                 |");
        EXPECT_EQ(lines[to + 3], "|" + QString(59, ' ') + "CST NO    :                 |");
        EXPECT_TRUE(lines[to + 4].startsWith("|---"));
    }
    EXPECT_TRUE(pages[2].contains("|                           Net Amount"));
}

TEST_F(InvoiceTest, APageTooShortPrintsNothing) {
    billOf(3);
    saveBill();
    pageLength(40);
    messages.expect(kPageTooShort);
    Default_InvoicePrint(true, *doc, true);
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].icon(), MsgIcon::Critical);
    EXPECT_EQ(messages.shown()[0].title, applicationTitle());
    EXPECT_FALSE(QFile::exists(portFile));

    // An item box of one line would hold only the brought-forward line after the first page.
    messages.clear();
    setControls({{"PageNumberYN", 0}});
    pageLength(100);
    salesprint::Set_PrintVariables();
    const int headingAndFoot = 100 - salesprint::TotalItemPrintLines(*doc);
    pageLength(headingAndFoot + 1);
    messages.expect(kPageTooShort);
    Default_InvoicePrint(true, *doc, true);
    EXPECT_EQ(messages.shown().size(), 1u);
    EXPECT_FALSE(QFile::exists(portFile));
}

TEST_F(InvoiceTest, ABillWithoutLinesPrintsNothing) {
    newBill();
    Default_InvoicePrint(true, *doc, true);
    Default_InvoicePrint(false, *doc, true);
    EXPECT_FALSE(QFile::exists(portFile));
    EXPECT_TRUE(viewerOpened.isEmpty());
    EXPECT_TRUE(messages.shown().empty());
}

// Faults of the output show their message, close what the print opened and leave the port usable.
TEST_F(InvoiceTest, PrinterFaults) {
    billOf(3);
    saveBill();
    struct Case {
        const char* name;
        bool textMode;
        QString port;  // the device LPT1 stands for
        QString message;
        QString title;
        MsgIcon icon;
    };
    const QString settingFault = "Out of Paper/Printer in Offline";
    const QString driverFault = "Please Install the Proper Printer Driver, Before start printing....";
    const Case cases[] = {
        {"port missing", true, QString(), settingFault, "Printer Setting Fault", MsgIcon::Critical},
        {"file not writable", true, folder() + "/no such folder/LPT1.prn", settingFault, "Printer Setting Fault",
         MsgIcon::Critical},
        {"no printer", false, portFile, driverFault, "Printer Driver Fault", MsgIcon::Information},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakePrinters printers;  // none installed, no default
        CONTROLS.DMPYN = c.textMode;
        setPortDevice("LPT1", c.port);
        messages.clear();
        messages.expect(c.message);
        Default_InvoicePrint(true, *doc, true);
        ASSERT_EQ(messages.shown().size(), 1u);
        EXPECT_EQ(messages.shown()[0].title, c.title);
        EXPECT_EQ(messages.shown()[0].icon(), c.icon);
        for (int n = 1; n <= 3; ++n) EXPECT_FALSE(isFileOpen(n));

        // The port prints the next bill.
        CONTROLS.DMPYN = true;
        setPortDevice("LPT1", portFile);
        QFile::remove(portFile);
        pagesOf(printInvoice(), 66, 3);
    }
}

// A write that fails once the port is open shows the same message and leaves the port closed.
TEST_F(InvoiceTest, APortThatCannotBeWrittenShowsTheSettingFault) {
    if (!QFile::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    billOf(3);
    saveBill();
    setPortDevice("LPT1", "/dev/full");
    messages.expect("Out of Paper/Printer in Offline");
    Default_InvoicePrint(true, *doc, true);
    EXPECT_EQ(messages.shown().size(), 1u);
    EXPECT_FALSE(isFileOpen(1));
}

}  // namespace
}  // namespace kavrol::test
