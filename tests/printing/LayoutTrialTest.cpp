// Trying a layout without a document: the test preview and the test print.
#include "core/Public_Dec.h"
#include "core/Settings.h"
#include "printing/PrintFixture.h"
#include "printing/engine/LayoutTest.h"
#include "printing/engine/PrintRun.h"
#include "support/FakePrinters.h"

namespace kavrol::test {
namespace {

using LayoutTrialTest = PrintTest;

TEST_F(LayoutTrialTest, FieldCellsShowAsRowsOfXAndTheBodyRepeatsItsLinesPerPage) {
    const qint64 layout = addLayout("{Welcome,7,C}<BR>[Invoice No,10,L]<BR>", "[ITEM NAME,5,L,B,3]<BR>", "", 3);
    Priview_Page(layout);
    EXPECT_EQ(previewLines(), (QStringList{"Welcome", "XXXXXXXXXX", "XXXXX", "XXXXX", "XXXXX"}));
    EXPECT_EQ(viewerOpened, QStringList{previewFilePath()});
}

TEST_F(LayoutTrialTest, TheTestPageFollowsTheTagLanguageWithoutLookingAnythingUp) {
    const struct {
        const char* header;
        QStringList lines;
    } cases[] = {
        {"{Welcome,7,C}", {"Welcome"}},
        {"{Welcome,5,C}", {"Welco"}},
        {"{A,1,L}<BR><BR>{B,1,L}", {"A", "", "B"}},
        {"Plain words {A,2,R} between cells", {" A"}},
        {"[WIDTH ZERO,0,L]{A,1,L}", {"A"}},
        {"$[0]-([2]+[3]),10,L$", {"XXXXXXXXXX"}},  // the designer's sample tax cell is read as a field cell
        {"{A,1,L}$1+1,5,R{B,1,L}", {"AB"}},
        {"<PH>{A,1,L}</PH><br>{B,1,L}<PF>", {"A", "B"}},
        {"{A,1,L}<[F,2,R]>", {"AXX"}},
        {"{A,1,L}{B,1}", {"A"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.header);
        Priview_Page(addLayout(c.header, "", "", 1));
        EXPECT_EQ(previewLines(), c.lines);
    }
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(LayoutTrialTest, ACodingFaultShowsTheMessageOfItsSectionAndOpensNoViewer) {
    const struct {
        const char* header;
        const char* body;
        const char* footer;
        const char* message;
        QStringList lines;
    } cases[] = {
        {"{A,1,L}<BR><WHAT>", "", "", " Error in Header Codings,[ ]  ", {"A"}},
        {"[F,2,X]", "", "", " Error in Header Codings [ ]", {}},
        {"<[F,2,X]>", "", "", " Error in Header Codings [ ]", {}},
        {"<{T,2,X}>", "", "", " Error in Header Codings { } ", {}},
        {"{T,2,X}", "", "", " Error in Header Codings { }", {}},
        {"{H,1,L}", "<WHAT>", "", " Error in Page Body Codings [ ] ", {"H"}},
        {"{H,1,L}", "[F,2,X]", "", " Error in Page Body Codings [ ]", {"H"}},
        {"{H,1,L}", "<{T,2,X}>", "", " Error in Page Body Codings { }  ", {"H"}},
        {"{H,1,L}", "{T,2,X}", "", " Error in Page Body Codings { }", {"H"}},
        {"", "{B,1,L}<BR>", "<WHAT>", " Error in Page Footer Codings [ ] ", {"B"}},
        {"", "{B,1,L}<BR>", "[F,2,X]", " Error in Page Footer Codings [ ]", {"B"}},
        {"", "{B,1,L}<BR>", "<{T,2,X}>", " Error in Page Footer Codings { }  ", {"B"}},
        {"", "{B,1,L}<BR>", "{T,2,X}", " Error in Page Footer Codings { }", {"B"}},
        // A cell missing its alignment takes the next comma as its second.
        {"{A,2}{B,1,L}", "", "", " Error in Header Codings { }", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString("%1 | %2 | %3").arg(c.header, c.body, c.footer).toStdString());
        messages.clear();
        viewerOpened.clear();
        messages.expect(c.message);
        Priview_Page(addLayout(c.header, c.body, c.footer, 1));
        ASSERT_EQ(messages.shown().size(), 1u);
        EXPECT_EQ(messages.shown()[0].prompt, QString::fromLatin1(c.message));
        EXPECT_EQ(messages.shown()[0].icon(), MsgIcon::None);
        EXPECT_EQ(messages.shown()[0].title, applicationTitle());
        EXPECT_EQ(previewLines(), c.lines);
        EXPECT_TRUE(viewerOpened.isEmpty());
    }
}

TEST_F(LayoutTrialTest, ALayoutWithoutARowDoesNothing) {
    Priview_Page(42);
    Print_Priview_Page(42);
    EXPECT_EQ(previewBytes(), "");
    EXPECT_TRUE(viewerOpened.isEmpty());
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(LayoutTrialTest, TheTestPrintInTextModeIsOneRawJobOnTheCurrentPrinter) {
    FakePrinters printers;
    printers.installed = {"Dot Matrix"};
    setCurrentPrinterName("Dot Matrix");
    Print_Priview_Page(addLayout("{Head,4,L,B,2}<BR><UNKNOWN>{A,1,L}", "[F,3,R]<BR>", "{Foot,4,L}", 2));
    ASSERT_EQ(printers.jobs.size(), 1u);
    EXPECT_EQ(printers.jobs[0].printer, "Dot Matrix");
    EXPECT_EQ(printers.jobs[0].raw, "Head\r\nA\r\nXXX\r\nXXX\r\nFoot\r\n") << "no control codes; unknown tags pass";
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_EQ(portBytes(), "");
}

TEST_F(LayoutTrialTest, ABadAlignmentEndsTheTestPrintWithWhatWasPrinted) {
    FakePrinters printers;
    printers.installed = {"Dot Matrix"};
    setCurrentPrinterName("Dot Matrix");
    messages.expect("Error in Codings");
    Print_Priview_Page(addLayout("{Head,4,L}<BR>{A,1,L}[F,3,W]", "[F,3,R]<BR>", "{Foot,4,L}", 2));
    EXPECT_EQ(messages.shown()[0].icon(), MsgIcon::Information);
    ASSERT_EQ(printers.jobs.size(), 1u);
    EXPECT_EQ(printers.jobs[0].raw, "Head\r\n");
}

TEST_F(LayoutTrialTest, TheTestPrintOnThePagePrinterKeepsThePrintersFont) {
    CONTROLS.DMPYN = false;
    FakePrinters printers;
    RecordingPrinter& recorder = printers.recordPrintObject();
    recorder.setFontName("Lucida Console");
    recorder.setFontSize(11);
    Print_Priview_Page(addLayout("{Head,4,L,B,20}", "[F,3,R]<BR>", "", 1));
    ASSERT_EQ(recorder.lines.size(), 2u);
    EXPECT_EQ(recorder.texts(), (QStringList{"Head", "XXX"}));
    for (const auto& line : recorder.lines) {
        EXPECT_EQ(line.fontName, "Lucida Console");
        EXPECT_EQ(line.fontSize, 11);
        EXPECT_FALSE(line.bold);
    }
    EXPECT_EQ(recorder.documentsEnded, 1);
}

}  // namespace
}  // namespace kavrol::test
