#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>

#include "platform/Printers.h"
#include "platform/RuntimeError.h"
#include "support/Fixture.h"

namespace kavrol::test {
namespace {

class PrintersTest : public KavrolTest {
  protected:
    void TearDown() override {
        setInstalledPrinterNamesOverride(std::nullopt);
        setCurrentPrinterName(QString());
        KavrolTest::TearDown();
    }
};

TEST_F(PrintersTest, APrinterIsChosenByItsExactDeviceName) {
    setInstalledPrinterNamesOverride(QStringList{"Office", "EPSON LX-300", "Office "});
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

TEST_F(PrintersTest, TextLinesPrintAsOneDocumentWithAPageBreakWhenFull) {
    auto pages = [&](int lineCount) {
        const QString path = folder() + QStringLiteral("/page%1.pdf").arg(lineCount);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        QStringList lines;
        for (int i = 0; i < lineCount; ++i) lines << QStringLiteral("Line %1").arg(i);
        printTextDocument(printer, lines);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray pdf = file.readAll();
        EXPECT_TRUE(pdf.startsWith("%PDF"));
        return pdf.count("/Type /Page\n") + pdf.count("/Type /Page ") + pdf.count("/Type /Page/");
    };
    EXPECT_EQ(pages(3), 1);
    EXPECT_GT(pages(400), 1);
}

TEST_F(PrintersTest, PrintingWithoutAnInstalledPrinterFails) {
    setInstalledPrinterNamesOverride(QStringList{});
    setCurrentPrinterName(QStringLiteral("No Such Printer 42"));
    EXPECT_THROW(printLines({QStringLiteral("x")}), RuntimeError);
    EXPECT_THROW(printRaw("x"), RuntimeError);
}

}  // namespace
}  // namespace kavrol::test
