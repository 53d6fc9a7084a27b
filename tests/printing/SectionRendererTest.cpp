// The section renderer on layouts of text cells: the tag language, the coding faults and their
// messages, fonts on the page printer and control codes in text mode.
#include "core/Settings.h"
#include "platform/TextFiles.h"
#include "printing/PrintFixture.h"
#include "printing/engine/SectionRenderer.h"
#include "support/FakePrinters.h"

namespace kavrol::test {
namespace {

class SectionRendererTest : public PrintTest {
  protected:
    // Renders the text as the header of a layout on the page printer; returns the lines printed.
    QStringList renderOnPrinter(const QString& text, bool lastPage = true) {
        FakePrinters printers;
        RecordingPrinter& recorder = printers.recordPrintObject();
        PrintState run;
        Print_Page(run, addLayout(text, "", "", 1), "PHeaderText", lastPage, 12);
        lines = recorder.lines;
        return recorder.texts();
    }
    // Renders the text as the header in text mode into the port; returns the bytes escaped.
    QString renderToPort(const QString& text, int fontSize) {
        PrintState run;
        run.textMode = true;
        run.fileNo = FreeFile();
        OpenForOutput(run.fileNo, "LPT1");
        Print_Page(run, addLayout(text, "", "", 1), "PHeaderText", true, fontSize);
        CloseFile(run.fileNo);
        return escaped(portBytes());
    }
    std::vector<RecordingPrinter::Line> lines;
};

TEST_F(SectionRendererTest, TheTagLanguageEndsLinesAndPrintsOnlyCells) {
    const struct {
        const char* text;
        QStringList lines;
    } cases[] = {
        {"{Ab,5,C}", {"  Ab "}},                          // no <BR>: the last line still prints
        {"{A,1,L}<BR><BR>{B,1,L}", {"A", "", "B"}},       // two in a row: an empty line
        {"{A,1,L}<br>{B,1,L}<Br>", {"A", "B"}},           // the tag word in any case
        {"Caption {A,3,L} words, more, words", {"A  "}},  // text outside cells prints nothing
        {"<PH>{A,1,L}</PH><pb></anything at all>{B,1,L}<PF></PF>", {"AB"}},
        {"<BR>{A,1,L}", {"", "A"}},  // a line ended before any cell
        {"{ ,2,L}", {}},             // a last line of blanks is not written
        {"{ ,2,L}<BR>", {"  "}},     // at <BR> it is
        {"{Total,4,L}", {"Tota"}},
        {"{A,1,L}{B,1}", {"A"}},                                       // no second comma: the cell prints nothing
        {"{A,1,L}[NAME NOT IN THE CATALOGUE,3,R]{B,1,L}", {"A   B"}},  // an unknown field prints an empty cell
        {"{A,1,L}[ NO SUCH,0,L]{B,1,L}", {"AB"}},                      // width 0 adds nothing
        {"{A,1,L}[NAME,ab,L]{B,1,L}", {"AB"}},                         // nor does a width of letters
        {"{A,1,L}$1+2,5,R{B,1,L}", {"AB"}},                            // a tax cell naming no amount adds nothing
        {"{A,1,L}<{B,2,R}>{C,1,L}", {"A BC"}},                         // a cell before the ">" opens no tag
        {"{A,1,L}< never closed {B,1,L}", {"AB"}},                     // a "<" without ">" prints nothing
        {"{A,1,L}{,3,L}{B,1,L}", {"A   B"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(renderOnPrinter(c.text), c.lines);
    }
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(SectionRendererTest, ACodingFaultShowsItsMessageAndEndsTheSectionDroppingItsOpenLine) {
    const struct {
        const char* text;
        const char* message;
        MsgIcon icon;
    } cases[] = {
        {"{A,1,L}<BR>{B,1,L}<XY>{C,1,L}", " Error in Codings ", MsgIcon::None},
        {"{A,1,L}<BR>{B,1,L}<HEADER>", " Error in Codings ", MsgIcon::None},
        {"{A,1,L}<BR>{B,1,X}<BR>{C,1,L}", "Error in Codings", MsgIcon::Information},
        {"{A,1,L}<BR>{X,1,L}$[0]+1,5,X<BR>{C,1,L}", "Error in Codings", MsgIcon::Information},
        {"{A,1,L}<BR>{X,1,L}$1+1,5,Q<BR>{C,1,L}", "Error in Codings", MsgIcon::Information},
        {"{A,1,L}<BR>[NO SUCH FIELD,3,X]<BR>{C,1,L}", "Error on Coding", MsgIcon::Information},
        {"{A,1,L}<BR>[NO SUCH FIELD,3,x]", "Error on Coding", MsgIcon::Information},
        // Inside a tag the two messages change places.
        {"{A,1,L}<BR><[NO SUCH FIELD,3,X]>{C,1,L}", "Error in Codings", MsgIcon::Information},
        {"{A,1,L}<BR><{B,1,X}>{C,1,L}", "Error on Coding", MsgIcon::Information},
        // A cell missing its alignment takes the next comma, of the cell after it, as its second.
        {"{A,1,L}<BR>{B,1}{C,1,L}", "Error in Codings", MsgIcon::Information},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        messages.clear();
        messages.expect(c.message);
        EXPECT_EQ(renderOnPrinter(c.text), QStringList{"A"});
        ASSERT_EQ(messages.shown().size(), 1u);
        EXPECT_EQ(messages.shown()[0].prompt, QString::fromLatin1(c.message));
        EXPECT_EQ(messages.shown()[0].title, applicationTitle()) << "no title of its own";
        EXPECT_EQ(messages.shown()[0].icon(), c.icon);
    }
}

TEST_F(SectionRendererTest, OnThePagePrinterALinePrintsInTheFontOfItsLastCell) {
    // Field cells are read at fixed places after the alignment letter, text cells freely.
    // A size counts only right after the weight letter's comma.
    renderOnPrinter(
        "{A,1,L}<BR>{B,1,L}[NO FIELD,1,L,B,14]<BR>{C,1,L}[NO FIELD,1,L, B,14]<BR>"
        "{D,1,L,b,9}<BR>{E,1,L, N ,7}<BR>[NO FIELD,1,R,B,8]{F,1,L}<BR>{G,1,L,B}");
    const struct {
        const char* text;
        bool bold;
        double size;
    } expected[] = {
        {"A", false, 12}, {"B ", true, 14},  {"C ", false, 12}, {"D", true, 9},
        {"E", false, 12}, {" F", false, 12}, {"G", true, 12},
    };
    ASSERT_EQ(lines.size(), std::size(expected));
    for (size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(expected[i].text);
        EXPECT_EQ(lines[i].text, expected[i].text);
        EXPECT_EQ(lines[i].bold, expected[i].bold);
        EXPECT_EQ(lines[i].fontSize, expected[i].size);
    }
}

TEST_F(SectionRendererTest, BoldIsSwitchedOffAfterEachLineAndTheSizeStays) {
    FakePrinters printers;
    RecordingPrinter& recorder = printers.recordPrintObject();
    PrintState run;
    Print_Page(run, addLayout("{A,1,L,B,9}<BR>", "", "", 1), "PHeaderText", true, 12);
    EXPECT_FALSE(currentPrinter().FontBold());
    EXPECT_EQ(currentPrinter().FontSize(), 9);
    ASSERT_EQ(recorder.lines.size(), 1u);
    EXPECT_TRUE(recorder.lines[0].bold);
}

TEST_F(SectionRendererTest, TextModePutsTheControlCodesOfEachCellBeforeItsValue) {
    // Size level 1: the first cell resets the printer, the bold cell after it turns emphasis on at twelve
    // per inch, and nothing turns it off within the line.
    EXPECT_EQ(renderToPort("{Pen,5,L}{X,3,R,B,2}{N,1,L}<BR>{Y,2,R, B,4}", 1),
              "<27>@<18><15>Pen  <27>E<27>M  X<15>N\n"
              "<27>@<27>E<18><14> Y\n");
}

TEST_F(SectionRendererTest, InTextModeBothSpellingsOfABoldFieldCellAreBoldAndWidthZeroLeavesItsCodes) {
    EXPECT_EQ(renderToPort("[NO FIELD,2,L,B,14]<BR>[NO FIELD,2,L, B,14]<BR>[NO FIELD,0,L]", 0),
              "<27>@<27>E<18><18>  \n"
              "<27>@<27>E<18><18>  \n"
              "<27>@<18><18>\n");
}

TEST_F(SectionRendererTest, NoLayoutRowPrintsNothing) {
    FakePrinters printers;
    RecordingPrinter& recorder = printers.recordPrintObject();
    PrintState run;
    Print_Page(run, 99, "PHeaderText", true, 12);
    EXPECT_TRUE(recorder.lines.empty());
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ERRENTRY").toInt(), 0);
}

TEST_F(SectionRendererTest, OnlyTheThreeSectionColumnsAreRead) {
    FakePrinters printers;
    RecordingPrinter& recorder = printers.recordPrintObject();
    PrintState run;
    const qint64 layout = addLayout("{A,1,L}", "", "", 1);
    Print_Page(run, layout, "FormatName", true, 12);
    Print_Page(run, layout, "PHeaderText FROM PRINTINGPREFORMAT; DELETE", true, 12);
    EXPECT_TRUE(recorder.lines.empty());
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ERRENTRY WHERE ModuleName = 'Print_Page'").toInt(), 1)
        << "the same failure is logged once a day";
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM PRINTINGPREFORMAT").toInt(), 1);
}

}  // namespace
}  // namespace kavrol::test
