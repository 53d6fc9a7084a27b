#include <QFile>

#include "core/PrintLines.h"
#include "core/Settings.h"
#include "platform/TextFiles.h"
#include "support/Fixture.h"

namespace kavrol::test {
namespace {

// A print object that records what is printed on it and where.
class RecordingPrinter : public PrintObject {
  public:
    struct Printed {
        double x, y;
        QString font;
        bool bold;
        double size;
        QString text;
    };
    QString DeviceName() const override { return QStringLiteral("Recorder"); }
    void Print(const QString& text) override {
        if (failAfter >= 0 && int(printed.size()) >= failAfter) raiseError(482, "Printer", "Printer error");
        printed.push_back({x_, y_, fontName_, bold_, fontSize_, text});
        x_ = 0;
        y_ += 240;
    }
    void NewPage() override {}
    void EndDoc() override { ++documents; }
    std::vector<Printed> printed;
    int documents = 0;
    int failAfter = -1;
};

class PrintLinesTest : public KavrolTest {
  protected:
    void SetUp() override {
        KavrolTest::SetUp();
        auto printer = std::make_unique<RecordingPrinter>();
        recorder = printer.get();
        installCurrentPrinter(std::move(printer));
        printFile = folder() + "/Print.Txt";
    }
    void TearDown() override {
        CloseAllFiles();
        installCurrentPrinter(nullptr);
        KavrolTest::TearDown();
    }
    int openPrintFile() {
        const int n = FreeFile();
        OpenForOutput(n, printFile);
        return n;
    }
    QByteArray printed(int fileNumber) {
        CloseFile(fileNumber);
        QFile f(printFile);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }
    QString loggedProcedure() {
        return scalar("SELECT ModuleName FROM ERRENTRY WHERE FormName = 'Public_Dec'").toString();
    }

    RecordingPrinter* recorder = nullptr;
    QString printFile;
};

TEST_F(PrintLinesTest, AlignTextFitsATextToItsColumn) {
    const struct {
        const char* text;
        short width;
        int mode;
        const char* result;
    } cases[] = {
        {"Amount", 11, 2, "     Amount"},
        {"Amount", 11, 0, "Amount     "},
        {"Amount", 12, 1, "   Amount   "},
        {"Amount", 6, 0, "Amount"},
        {"Amount", 6, 1, "Amount"},
        {"Amount", 6, 2, "Amount"},
        {"Quantity", 5, 0, "Quant"},
        {"Quantity", 5, 1, "Quant"},
        {"Quantity", 5, 2, "Quant"},
        // Centring rounds half the padding to even: one blank short or over for odd padding.
        {"ab", 5, 1, "  ab  "},    // padding 3: 2 each side
        {"ab", 3, 1, "ab"},        // padding 1: 0 each side
        {"a", 6, 1, "  a  "},      // padding 5: 2 each side
        {"a", 8, 1, "    a    "},  // padding 7: 4 each side
        {"", 3, 0, "   "},
        {"Amount", 0, 2, ""},
        {"Amount", 11, 3, ""},
        {"Amount", 11, -1, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Align_Text(c.text, c.width, c.mode), QString::fromLatin1(c.result))
            << c.text << " width " << c.width << " mode " << c.mode;
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ERRENTRY").toInt(), 0);
}

TEST_F(PrintLinesTest, AlignTextWithANegativeWidthLogsAFailureAndGivesEmptyText) {
    EXPECT_EQ(Align_Text("Amount", -1, 0), QString());
    EXPECT_EQ(loggedProcedure(), "Align_Text");
}

TEST_F(PrintLinesTest, AddLineWritesEmptyLinesToThePrintFileInTextMode) {
    CONTROLS.DMPYN = true;
    const int n = openPrintFile();
    PrintToFile(n, "Head");
    Add_Line(n, 0);
    Add_Line(n, -2);
    Add_Line(n, 3);
    EXPECT_EQ(printed(n), QByteArray("Head\r\n\r\n\r\n\r\n"));
    EXPECT_TRUE(recorder->printed.empty());
}

TEST_F(PrintLinesTest, AddLineGoesToThePrinterOutOfTextMode) {
    CONTROLS.DMPYN = false;
    Add_Line(99, 2);  // the file number is not used
    ASSERT_EQ(recorder->printed.size(), 2u);
    EXPECT_EQ(recorder->printed[1].text, QString());
    EXPECT_EQ(recorder->printed[1].y, 240) << "each empty line moves down a line";
    Add_Line(99, 0);
    EXPECT_EQ(recorder->printed.size(), 2u);
}

TEST_F(PrintLinesTest, AddLineStopsAtTheFirstLineThatFails) {
    CONTROLS.DMPYN = false;
    recorder->failAfter = 1;
    Add_Line(0, 5);
    EXPECT_EQ(recorder->printed.size(), 1u);
    EXPECT_EQ(loggedProcedure(), "Add_Line");
}

TEST_F(PrintLinesTest, AddLineToObjectPrintsOnTheObjectGiven) {
    RecordingPrinter other;
    Add_LineToObject(other, 0);
    EXPECT_TRUE(other.printed.empty());
    Add_LineToObject(other, 3);
    EXPECT_EQ(other.printed.size(), 3u);
    EXPECT_TRUE(recorder->printed.empty());
    other.failAfter = 0;
    Add_LineToObject(other, 1);
    EXPECT_EQ(loggedProcedure(), "Add_LineToObject");
}

TEST_F(PrintLinesTest, PrintLineGoesToTheFileInTextModeElseToThePrinter) {
    const int n = openPrintFile();
    PrintLine(true, n, "Bill No : 12");
    PrintLine(false, n, "on the page");
    EXPECT_EQ(printed(n), QByteArray("Bill No : 12\r\n"));
    ASSERT_EQ(recorder->printed.size(), 1u);
    EXPECT_EQ(recorder->printed[0].text, "on the page");

    PrintLine(true, n, "the file is closed now");
    EXPECT_EQ(loggedProcedure(), "PrintLine");
}

TEST_F(PrintLinesTest, TextLinesGoStraightToThePortNamedInTheInstallationSettings) {
    const QString device = folder() + "/lp0";
    QFile ini(folder() + "/Kavrol.ini");
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write(("[Ports]\nLPT1=" + device + "\n").toUtf8());
    ini.close();
    Assign_memVariables();

    const int n = FreeFile();
    OpenForOutput(n, "LPT1");
    PrintLine(true, n, "Bill No : 12");
    CloseFile(n);
    QFile out(device);
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    EXPECT_EQ(out.readAll(), QByteArray("Bill No : 12\r\n"));
    setPortDevice("LPT1", QString());
}

TEST_F(PrintLinesTest, PrintLineFramesTheTextWithTheMargins) {
    gPrintLeftMargin = 1;
    gPrintRightMargin = 1;
    int n = openPrintFile();
    Print_Line(n, "x");
    Print_Line(n, "");
    EXPECT_EQ(printed(n), QByteArray(" x \r\n  \r\n"));

    gPrintLeftMargin = 3;
    gPrintRightMargin = 0;
    n = openPrintFile();
    Print_Line(n, "Total");
    EXPECT_EQ(printed(n), QByteArray("   Total\r\n"));

    Print_Line(n, "closed");
    EXPECT_EQ(loggedProcedure(), "Print_Line");
}

TEST_F(PrintLinesTest, PrintAtXYPlacesTheTextInItsFontAndLeavesFailuresToTheCaller) {
    RecordingPrinter page;
    Print_AtXY(page, 1440, 720, "Lohit Tamil", true, 14, "Regional");
    ASSERT_EQ(page.printed.size(), 1u);
    const auto& p = page.printed[0];
    EXPECT_EQ(p.x, 1440);
    EXPECT_EQ(p.y, 720);
    EXPECT_EQ(p.font, "Lohit Tamil");
    EXPECT_TRUE(p.bold);
    EXPECT_EQ(p.size, 14);
    EXPECT_EQ(p.text, "Regional");

    page.failAfter = 0;
    EXPECT_THROW(Print_AtXY(page, 0, 0, "Arial", false, 10, "x"), RuntimeError);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ERRENTRY").toInt(), 0);
}

}  // namespace
}  // namespace kavrol::test
