#include "core/AmountInWords.h"
#include "printing/PrintDocuments.h"
#include "printing/engine/FieldCatalogue.h"
#include "printing/engine/TextLines.h"

namespace kavrol::test {
namespace {

class TextLinesTest : public PrintDocumentsTest {
  protected:
    void SetUp() override {
        PrintDocumentsTest::SetUp();
        addShop();
        addDocuments();
    }
};

TEST_F(TextLinesTest, ALongTextSplitsIntoTwoLinesAtAWordBoundary) {
    struct Case {
        const char* text;
        int width1;
        int width2;
        const char* line1;
        const char* line2;
        int width1After;  // the line-2 request may lower the split
    } cases[] = {
        // Blanks at 4 and 8 of 13 characters.
        {"abc defg hijk", 5, 10, "abc     ", "defg hijk", 4},
        {"abc defg hijk", 3, 10, "abc", " defg hijk", 3},
        {"abc defg hijk", 13, 6, "abc defg hijk", "      ", 13},
        {"abc defg hijk", 20, 6, "abc defg hijk", "      ", 20},
        {"abcdefghij", 4, 10, "abcd", "efghij", 4},  // no blank: the word is cut
        {" Only", 3, 10, "  ", "Only", 1},           // the words of 0
        {"abc defg", 0, 10, "", "abc defg", 0},      // no line-1 cell before: line 2 is the whole text
        {"", 5, 4, "", "    ", 5},
    };
    for (const Case& c : cases) {
        QString text = c.text;
        int width = c.width1;
        EXPECT_EQ(Get_TextLine(1, width, 0, text), c.line1) << c.text << " in " << c.width1;
        EXPECT_EQ(width, c.width1) << "line 1 keeps the width";
        EXPECT_EQ(Get_TextLine(2, width, c.width2, text), c.line2) << c.text << " after " << c.width1;
        EXPECT_EQ(width, c.width1After) << c.text;
        EXPECT_EQ(Get_TextLine(2, width, c.width2, text), c.line2) << "asked again, the same split";
        EXPECT_EQ(Get_TextLine(3, width, c.width2, text), "");
    }
    QString twoLines = "two\r\nlines and\r\nmore";
    int width = 30;
    EXPECT_EQ(Get_TextLine(1, width, 0, twoLines), "two lines and more");
    EXPECT_EQ(twoLines, "two lines and more") << "the caller's text comes back without its line breaks";
}

TEST_F(TextLinesTest, AmountsInWordsByKind) {
    struct Case {
        const char* kind;
        const char* docNo;
        const char* field;
        QString words;
    } cases[] = {
        {"SALES", "S1", "RUPEES IN WORDS LINE01", NtoW(1000)},
        {"DELIVERY", "S1", "RUPEES IN WORDS LINE01", NtoW(1000)},
        {"ITEM TRANSFER OUT", "T1", "RUPEES IN WORDS LINE01", NtoW(300)},
        {"SALESORDER", "O7", "RUPEES IN WORDS LINE01", NtoW(680)},
        {"PO", "P1", "RUPEES IN WORDS LINE01", NtoW(945)},
        {"RECEIPT", "R1", "RUPEES IN WORDS LINE01", NtoW(600)},
        {"PAYMENT", "V1", "RUPEES IN WORDS LINE01", NtoW(2500)},
        {"CHEQUE PRINT", "V1", "RUPEES IN WORDS LINE01", NtoW(2500)},
        {"KOT", "O7", "RUPEES IN WORDS LINE01", ""},
        {"SALES", "S1", "CEX AMOUNT IN WORDS LINE01", NtoW(70)},  // the first three tax slots, the third Null
        {"SALESORDER", "O7", "CEX AMOUNT IN WORDS LINE01", ""},
        {"SALES", "S1", "CHARGES1AMOUNTINWORDSLINE1", NtoW(40)},
        {"SALES", "S1", "charges8amountinwordsline1", NtoW(7.5)},  // other charge 1
        {"SALES", "S1", "CHARGES10AMOUNTINWORDSLINE1", NtoW(0)},
        {"SALESORDER", "O7", "CHARGES3AMOUNTINWORDSLINE1", NtoW(680)},  // any slot: the order's net amount
        {"PO", "P1", "CHARGES9AMOUNTINWORDSLINE1", NtoW(945)},
        {"RECEIPT", "R1", "CHARGES2AMOUNTINWORDSLINE1", NtoW(600)},
        {"CHEQUE PRINT", "V1", "CHARGES2AMOUNTINWORDSLINE1", ""},
        {"KOT", "O7", "CHARGES2AMOUNTINWORDSLINE1", ""},
    };
    for (const Case& c : cases) {
        PrintState state = run(c.kind, c.docNo);
        EXPECT_EQ(field(state, c.field, true, 200), c.words) << c.kind << " " << c.field;
    }
    EXPECT_EQ(NtoW(0), " Only");
    EXPECT_TRUE(logged().isEmpty()) << logged().join(", ").toStdString();
    // A challan keeps no net amount: the look-up fails and the words are those of 0.
    PrintState challan = run("DC", "C1");
    EXPECT_EQ(field(challan, "RUPEES IN WORDS LINE01", true, 200), " Only");
    EXPECT_EQ(logged(), QStringList({"Get_DC"}));
}

TEST_F(TextLinesTest, TwoLineFieldsAnswerWithTheirNameThenWithTheirLine) {
    PrintState state = run("RECEIPT", "R1");
    EXPECT_EQ(Get_DBField(state, "Narration Line01", true, 0), "NARRATION LINE01");
    EXPECT_EQ(Get_DBField(state, "NARRATION LINE01", false, 0), "") << "not on the pages before the last";
    EXPECT_EQ(Get_DBField(state, "NARRATION LINE01", false, 20), "");
    // "Received against bill S1 with thanks": the last blank within 20 is the 17th character.
    EXPECT_EQ(Get_DBField(state, "NARRATION LINE01", true, 20), "Received against " + QString(17, ' '));
    EXPECT_EQ(state.line1Width, 20);
    EXPECT_EQ(Get_DBField(state, "NARRATION LINE02", true, 30), "bill S1 with thanks");
    EXPECT_EQ(state.line1Width, 17);
    // Line 2 of the amount in words splits where the narration's line 1 ended: "Six Hundred Only" fits its
    // 17 characters, so line 2 is blank.
    ASSERT_EQ(NtoW(600), "Six Hundred Only");
    EXPECT_EQ(field(state, "RUPEES IN WORDS LINE02", true, 10), QString(10, ' '));
    state.line1Width = 5;
    EXPECT_EQ(field(state, "RUPEES IN WORDS LINE02", true, 10), "Hundred Only");
    EXPECT_EQ(state.line1Width, 4);

    PrintState payment = run("PAYMENT", "V1");
    EXPECT_EQ(field(payment, "NARRATION LINE01"), "Paid for supplies");
    PrintState cheque = run("CHEQUE PRINT", "V1");
    EXPECT_EQ(field(cheque, "NARRATION LINE01"), "Paid for supplies");

    // The payment terms' line 2 after a narration line 1 of width 10 splits the terms at that width.
    PrintState bill = run("SALES", "S1");
    EXPECT_EQ(field(bill, "NARRATION LINE01", true, 10), "");
    EXPECT_EQ(field(bill, "PAYMENT TERMS LINE02", true, 30), "within thirty days of invoice");
    EXPECT_EQ(field(bill, "PAYMENT TERMS LINE01", true, 50), "Payment within thirty days of invoice");
    EXPECT_EQ(field(bill, "PAYMENT TERMS LINE02", true, 30), QString(30, ' '));
    EXPECT_TRUE(logged().isEmpty()) << logged().join(", ").toStdString();
}

}  // namespace
}  // namespace kavrol::test
