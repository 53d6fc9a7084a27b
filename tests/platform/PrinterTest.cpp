#include <QFile>

#include "platform/Printer.h"
#include "platform/RuntimeError.h"
#include "support/FakePrinters.h"
#include "support/Fixture.h"

namespace kavrol::test {
namespace {

QByteArray contents(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

using PrinterTest = KavrolTest;

TEST_F(PrinterTest, APrinterIsChosenByItsExactDeviceName) {
    FakePrinters printers;
    printers.installed = {"Office", "EPSON LX-300", "Office "};
    struct Case {
        const char* name;
        bool found;
        const char* current;
    };
    const Case cases[] = {
        {"EPSON LX-300", true, "EPSON LX-300"},
        {"epson lx-300", false, "EPSON LX-300"},  // case counts: the current printer stays
        {"Office ", true, "Office "},             // no trimming
        {"", false, "Office "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(selectPrinter(c.name), c.found);
        EXPECT_EQ(currentPrinterName(), c.current);
    }
}

TEST_F(PrinterTest, TheDialogChoosesTheCurrentPrinterAndTheSystemDefaultStandsForNone) {
    FakePrinters printers;
    printers.systemDefault = "Office";
    EXPECT_EQ(currentPrinterDeviceName(), "Office");
    EXPECT_EQ(currentPrinter().DeviceName(), "Office");

    printers.dialogChoice = "EPSON LX-300";
    EXPECT_TRUE(showPrintDialog(nullptr));
    EXPECT_EQ(currentPrinterName(), "EPSON LX-300");
    printers.dialogChoice.clear();  // cancelled: the current printer stays
    EXPECT_FALSE(showPrintDialog(nullptr));
    EXPECT_EQ(currentPrinterDeviceName(), "EPSON LX-300");
    EXPECT_EQ(printers.dialogsShown, 2);

    printLines({"a", "b"});
    printRaw("\x1bp");
    ASSERT_EQ(printers.jobs.size(), 2u);
    EXPECT_EQ(printers.jobs[0].printer, "EPSON LX-300");
    EXPECT_EQ(printers.jobs[0].lines, (QStringList{"a", "b"}));
    EXPECT_EQ(printers.jobs[1].printer, "EPSON LX-300");
    EXPECT_EQ(printers.jobs[1].raw, "\x1bp");
}

TEST_F(PrinterTest, TextLinesPrintAsOneDocumentWithAPageBreakWhenFull) {
    auto pages = [&](int lineCount) {
        const QString path = folder() + QStringLiteral("/page%1.pdf").arg(lineCount);
        QStringList lines;
        for (int i = 0; i < lineCount; ++i) lines << QStringLiteral("Line %1").arg(i);
        printTextDocument(*PagePrinter::forPdf(path), lines);
        const QByteArray pdf = contents(path);
        EXPECT_TRUE(pdf.startsWith("%PDF"));
        return pdf.count("/Type /Page\n") + pdf.count("/Type /Page ") + pdf.count("/Type /Page/");
    };
    EXPECT_EQ(pages(3), 1);
    EXPECT_GT(pages(400), 1);
}

TEST_F(PrinterTest, PrintingWithoutAnInstalledPrinterFails) {
    setCurrentPrinterName(QStringLiteral("No Such Printer 42"));
    EXPECT_THROW(printLines({QStringLiteral("x")}), RuntimeError);
    EXPECT_THROW(printRaw("x"), RuntimeError);
}

TEST_F(PrinterTest, APagePrinterPrintsLinesDownThePageAndBreaksPagesByItself) {
    const QString pdf = folder() + "/bill.pdf";
    setCurrentPrinterToPdf(pdf);
    PrintObject& printer = currentPrinter();
    EXPECT_EQ(printer.FontName(), "Courier New");

    printer.Print("INVOICE");
    const double lineHeight = printer.CurrentY();
    EXPECT_GT(lineHeight, 0);
    EXPECT_EQ(printer.CurrentX(), 0);
    printer.setCurrentX(720);
    printer.Print("");
    EXPECT_DOUBLE_EQ(printer.CurrentY(), 2 * lineHeight) << "an empty line still moves down";
    EXPECT_EQ(printer.CurrentX(), 0);

    auto& page = dynamic_cast<PagePrinter&>(printer);
    for (int i = 0; i < 200; ++i) printer.Print(QString("Line %1").arg(i));
    EXPECT_GT(page.pagesPrinted(), 1);
    EXPECT_LT(printer.CurrentY(), 200 * lineHeight);
    printer.EndDoc();
    EXPECT_TRUE(contents(pdf).startsWith("%PDF"));
    installCurrentPrinter(nullptr);
}

TEST_F(PrinterTest, APagePrinterFollowsTheCurrentPrinterNameAndFailsWithoutAPrinter) {
    setCurrentPrinterName("No Such Printer");
    EXPECT_EQ(currentPrinter().DeviceName(), "No Such Printer");
    try {
        currentPrinter().Print("x");
        ADD_FAILURE() << "printed on a printer that is not there";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), 482);
    }
}

}  // namespace
}  // namespace kavrol::test
