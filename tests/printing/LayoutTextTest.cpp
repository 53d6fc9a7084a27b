// The cells of the section language: fitting values to cells, reading cells and font parts, and the
// dot-matrix codes put before a cell.
#include "printing/engine/LayoutText.h"
#include "printing/engine/SectionRenderer.h"
#include "support/Fixture.h"

namespace kavrol::test {
namespace {

using LayoutTextTest = KavrolTest;

TEST_F(LayoutTextTest, ArangeCutsOrPadsToTheCellWithHalvesOfTheCentringToEven) {
    const struct {
        const char* text;
        int width;
        int align;
        const char* result;
    } cases[] = {
        {"Total", 4, 0, "Tota"}, {"Total", 4, 1, "Tota"},
        {"Total", 4, 2, "Tota"}, {"Ab", 5, 0, "Ab   "},
        {"Ab", 5, 2, "   Ab"},   {"Ab", 5, 1, "  Ab "},
        {"Ab", 7, 1, "  Ab   "}, {"Ab", 6, 1, "  Ab  "},
        {"Ab", 3, 1, "Ab "},     {"Ab", 11, 1, "    Ab     "},
        {"Ab", 2, 1, "Ab"},      {"", 3, 0, "   "},
        {"Ab", 0, 0, ""},        {"Ab", 5, 3, ""},
        {"Ab", 5, -1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString("%1 %2 %3").arg(c.text).arg(c.width).arg(c.align).toStdString());
        EXPECT_EQ(Arange(c.text, c.width, c.align), QString::fromLatin1(c.result));
    }
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ERRENTRY").toInt(), 0);
}

TEST_F(LayoutTextTest, ArangeRefusesANegativeWidthAndLogsIt) {
    EXPECT_EQ(Arange("Ab", -1, 0), "");
    EXPECT_EQ(scalar("SELECT ModuleName FROM ERRENTRY WHERE FormName = 'modPreFormat'").toString(), "Arange");
}

TEST_F(LayoutTextTest, GetFieldGivesTheTextUpToTheFirstComma) {
    EXPECT_EQ(Get_Field(0, "[ITEM NAME,30,L]"), "ITEM NAME");
    EXPECT_EQ(Get_Field(3, "xx {Rs.,4,L}"), "Rs.");
    EXPECT_EQ(Get_Field(0, "{,4,L}"), "");
    EXPECT_EQ(Get_Field(0, "[NO COMMA]"), "");
    EXPECT_EQ(Get_Field(0, "   "), "");
}

TEST_F(LayoutTextTest, AFontPartGivesItsWeightLetterAndSizeDigits) {
    const struct {
        const char* text;  // read from its first character, the comma after the alignment letter
        const char* weight;
        int size;
    } cases[] = {
        {",B,14]", "B", 14}, {",b,3}", "B", 3},    {",N]", "N", 0},     {", B,2}", "B", 2},
        {",B, 7]", "B", 7},  {",B,123]", "B", 12}, {",B3]", "B", 0},    {",x]B", "False", 0},
        {"]", "False", 0},   {"", "False", 0},     {",Z,N,4}", "N", 4}, {",B,]4", "B", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        PrintState run;
        run.cellSize = 99;
        EXPECT_EQ(Get_FontBold(run, c.text, 0), QString::fromLatin1(c.weight));
        EXPECT_EQ(run.cellSize, c.size);
    }
}

TEST_F(LayoutTextTest, ACellIsReadBetweenItsTwoCommas) {
    const struct {
        const char* text;
        const char* content;
        bool complete;
        int width;
        int alignment;
    } cases[] = {
        {"[ITEM NAME,30,L]", "ITEM NAME", true, 30, 0},
        {"{Total,10,c}", "Total", true, 10, 1},
        {"[SL NO,4,R,B,3]", "SL NO", true, 4, 2},
        {"[NAME,ab,L]", "NAME", true, 0, 0},   // a width that is no number is 0
        {"[NAME,2.5,L]", "NAME", true, 2, 0},  // rounded, halves to even
        {"[NAME,3.5,L]", "NAME", true, 4, 0},
        {"[NAME,5,X]", "NAME", true, 5, -1},
        {"[NAME,5,]", "NAME", true, 5, -1},
        {"[NAME,5]", "NAME", false, 0, -1},
        {"$[0]+[2],12,R", "[0]+[2]", true, 12, 2},
        {"$[0]-([2]+[3]){x,10,L}", "[0]-([2]+[3])", true, 10, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const SectionCell cell = readCell(c.text, 0);
        EXPECT_EQ(cell.content, QString::fromLatin1(c.content));
        EXPECT_EQ(cell.complete(), c.complete);
        EXPECT_EQ(cell.width, c.width);
        EXPECT_EQ(cell.alignment, c.alignment);
    }
}

TEST_F(LayoutTextTest, TheFreeQuantityFieldIsFoundInAnyCase) {
    EXPECT_TRUE(sectionShowsFreeQuantity("[SL NO,4,R]{ ,2,L}[free quantity,5,R]<BR>"));
    EXPECT_FALSE(sectionShowsFreeQuantity("{FREE QUANTITY,5,R}[ FREE QUANTITY,5,R]"));
    EXPECT_FALSE(sectionShowsFreeQuantity(""));
}

TEST_F(LayoutTextTest, EachCellGetsTheControlCodesOfItsWeightAndSize) {
    // ESC @ resets the printer on a line's first cell, ESC E is emphasis, 18 cancels condensed, 15 is
    // condensed, ESC M twelve characters per inch, 14 double width.
    const struct {
        int level;
        bool bold;
        bool first;
        std::vector<int> codes;
    } cases[] = {
        {1, true, true, {27, 64, 27, 69, 18, 15}},  {1, true, false, {27, 69, 15}},
        {1, false, true, {27, 64, 18, 15}},         {1, false, false, {15}},
        {2, true, true, {27, 64, 27, 69, 27, 77}},  {2, true, false, {27, 69, 27, 77}},
        {2, false, true, {27, 64, 27, 77}},         {2, false, false, {27, 77}},
        {3, true, true, {27, 64, 27, 69, 18, 18}},  {3, true, false, {27, 69, 18}},
        {3, false, true, {27, 64, 18, 18}},         {3, false, false, {18}},
        {4, true, true, {27, 64, 27, 69, 18, 14}},  {4, true, false, {27, 69, 14}},
        {4, false, true, {27, 64, 18, 14}},         {4, false, false, {14}},
        {10, true, true, {27, 64, 27, 69, 18, 18}}, {0, false, false, {18}},
        {14, false, true, {27, 64, 18, 18}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString("level %1 bold %2 first %3").arg(c.level).arg(c.bold).arg(c.first).toStdString());
        QString expected;
        for (int code : c.codes) expected += QChar(code);
        EXPECT_EQ(cellControlCodes(c.level, c.bold, c.first), expected);
    }
}

}  // namespace
}  // namespace kavrol::test
