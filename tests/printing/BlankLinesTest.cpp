#include "printing/PrintDocuments.h"
#include "printing/engine/FieldCatalogue.h"

namespace kavrol::test {
namespace {

class BlankLinesTest : public PrintDocumentsTest {
  protected:
    int layout(const QVariant& body) {
        static int formatNo = 0;
        insert("PRINTINGPREFORMAT", {{"FormatNo", ++formatNo},
                                     {"FormatName", "Bill"},
                                     {"FormatID", "B"},
                                     {"PBodyText", body},
                                     {"PBodyLines", 5},
                                     {"FormatCode", 1}});
        return formatNo;
    }
};

TEST_F(BlankLinesTest, ABlankRowKeepsTheBarsOfTheBodysFirstLine) {
    const QString cells = "[SL NO,4,R]{|,1,L}[ITEM NAME,30,L]{|,1,L}";
    const QString blank = "    |" + QString(30, ' ') + "|";
    struct Case {
        QString body;
        QString line;
        int lines;
    } cases[] = {
        {"<PB>" + cells + "[ITEM VALUE,12,R]{|,1,L}</PB>", blank + QString(12, ' ') + "|", 1},
        {"<PB>" + cells + "<BR>[ITEM VALUE,12,R]{|,1,L}</PB>", blank, 2},
        {"<PB>" + cells + "<br>[ITEM VALUE,12,R]{|,1,L}<BR></PB>", blank, 3},
        {"<PB>[ITEM VALUE,12,R,B,3]{|,1,L}</PB>", QString(12, ' ') + "|", 1},  // a font part adds nothing
        {"{Rs.,4,L}{|,1,L}", "    |", 1},                                      // other texts become blanks
        {"{|,3,C}{|,3,R}", " |   |", 1},
        {"Caption [QTY,3,L]{|,1,L}", "   |", 1},              // text outside cells adds nothing
        {"$[0]+[2],12,R{|,1,L}", QString(12, ' ') + "|", 1},  // the "[" of [0] reads as a field cell
        {"$5,3,L{|,1,L}", "|", 1},
        {"{|,1,l}[QTY,2,r]{|,1,c}", "|  |", 1},  // alignment letters in either case
        {"{Rs.,4,L}[QTY,3,L]", "", 1},           // no bar: the rows print empty
        {"   ", "", 0},
    };
    for (const Case& c : cases) {
        const int formatNo = layout(c.body);
        EXPECT_EQ(Get_EmptyLine(formatNo, "PBodyText"), c.line) << c.body.toStdString();
        EXPECT_EQ(Get_BrCount(formatNo), c.lines) << c.body.toStdString();
    }
    EXPECT_TRUE(logged().isEmpty()) << logged().join(", ").toStdString();
}

TEST_F(BlankLinesTest, ABadAlignmentLetterShowsTheCodingMessage) {
    const int formatNo = layout("[SL NO,4,R]{|,1,L}[ITEM VALUE,12,x]{|,1,L}");
    messages.expect("Error in Codings");
    EXPECT_EQ(Get_EmptyLine(formatNo, "PBodyText"), "");
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].prompt, "Error in Codings");
    EXPECT_EQ(messages.shown()[0].icon(), MsgIcon::Information);
    EXPECT_EQ(messages.shown()[0].title, applicationTitle()) << "no title of its own";
    EXPECT_EQ(Get_BrCount(formatNo), 1);
}

TEST_F(BlankLinesTest, ALayoutWithoutRowOrBodyGivesNoBlankRow) {
    EXPECT_EQ(Get_EmptyLine(999, "PBodyText"), "");
    EXPECT_EQ(Get_BrCount(999), 0);
    EXPECT_TRUE(logged().isEmpty());
    const int formatNo = layout(QVariant());
    EXPECT_EQ(Get_EmptyLine(formatNo, "PBodyText"), "");
    EXPECT_EQ(Get_BrCount(formatNo), 0);
    EXPECT_EQ(logged(), QStringList({"Get_EmptyLine"}));
    exec("DELETE FROM ERRENTRY");
    EXPECT_EQ(Get_EmptyLine(formatNo, "PBodyText FROM ITEM --"), "") << "only the layout's own columns";
    EXPECT_EQ(logged(), QStringList({"Get_EmptyLine"}));
}

}  // namespace
}  // namespace kavrol::test
