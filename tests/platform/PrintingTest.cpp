#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/CurrentPrinter.h"
#include "platform/Printer.h"
#include "platform/RuntimeError.h"
#include "platform/TextFiles.h"
#include "support/QtPrinters.h"

namespace kavrol {
namespace {

QByteArray contents(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(PagePrinter, PrintsLinesDownThePageAndBreaksPagesByItself) {
    QTemporaryDir dir;
    const QString pdf = dir.path() + "/bill.pdf";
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

TEST(PagePrinter, FollowsTheCurrentPrinterNameAndFailsWithoutAPrinter) {
    setCurrentPrinterName("No Such Printer");
    EXPECT_EQ(currentPrinter().DeviceName(), "No Such Printer");
    try {
        currentPrinter().Print("x");
        ADD_FAILURE() << "printed on a printer that is not there";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), 482);
    }
    setCurrentPrinterName(QString());
}

TEST(TextFiles, WritesCrLfLinesInTheTextPrintersCodePage) {
    QTemporaryDir dir;
    const QString file = dir.path() + "/Print.Txt";
    const int n = FreeFile();
    OpenForOutput(n, file);
    EXPECT_TRUE(isFileOpen(n));
    EXPECT_NE(FreeFile(), n);
    EXPECT_THROW(OpenForOutput(n, file), RuntimeError) << "already open";
    PrintToFile(n, "Caf\u00e9 \u20b9 10");
    PrintToFile(n, "");
    CloseFile(n);
    EXPECT_EQ(contents(file), QByteArray("Caf\xe9 ? 10\r\n\r\n"));
    EXPECT_THROW(PrintToFile(n, "closed"), RuntimeError);

    // Opening empties a file that exists.
    OpenForOutput(n, file);
    CloseFile(n);
    EXPECT_EQ(contents(file), QByteArray());
    EXPECT_THROW(OpenForOutput(FreeFile(), dir.path() + "/missing/x.txt"), RuntimeError);
}

TEST(TextFiles, PrinterPortsOpenTheirConfiguredDevice) {
    QTemporaryDir dir;
    const QString device = dir.path() + "/lp0";
    EXPECT_TRUE(isPortName("LPT1"));
    EXPECT_TRUE(isPortName("lpt1:"));
    EXPECT_FALSE(isPortName(device));
    try {
        OpenForOutput(FreeFile(), "LPT2");
        ADD_FAILURE() << "opened a port that has no device";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), 68);
    }
    setPortDevice("LPT1", device);
    const int n = FreeFile();
    OpenForOutput(n, "lpt1:");
    PrintToFile(n, "\x1b@Bill");
    CloseFile(n);
    EXPECT_EQ(contents(device), QByteArray("\x1b@Bill\r\n"));
    setPortDevice("LPT1", QString());
    EXPECT_TRUE(portDevice("LPT1").isEmpty());
}

}  // namespace
}  // namespace kavrol
