#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/RuntimeError.h"
#include "platform/Spreadsheet.h"
#include "support/QtPrinters.h"
#include "support/XlsxReader.h"

namespace kavrol {
namespace {

TEST(Spreadsheet, ColumnsAreLetteredPastZ) {
    const struct {
        int col;
        const char* letters;
    } cases[] = {{1, "A"},   {26, "Z"},   {27, "AA"},   {28, "AB"},    {52, "AZ"},
                 {53, "BA"}, {702, "ZZ"}, {703, "AAA"}, {16384, "XFD"}};
    for (const auto& c : cases) {
        EXPECT_EQ(columnLetters(c.col), c.letters) << c.col;
        EXPECT_EQ(columnNumber(c.letters), c.col) << c.letters;
    }
    EXPECT_EQ(columnNumber("ab"), 28);
    for (const char* bad : {"", "A1", "XFE", "ABCD"}) EXPECT_EQ(columnNumber(bad), 0) << bad;
}

TEST(Spreadsheet, ReadsRangeAddresses) {
    const CellRange r = CellRange::parse("A5:AH7");
    EXPECT_EQ(std::tie(r.row1, r.col1, r.row2, r.col2), std::make_tuple(5, 1, 7, 34));
    EXPECT_EQ(r.address(), "A5:AH7");
    const CellRange one = CellRange::parse("$c$3");
    EXPECT_TRUE(one.isSingleCell());
    EXPECT_EQ(one.address(), "C3");
    EXPECT_EQ(CellRange::parse("D9:B2").address(), "B2:D9");
    for (const char* bad : {"", "A0", "5A", "A1:", "A1:B", "XFE1", "A1048577"})
        EXPECT_THROW(CellRange::parse(bad), RuntimeError) << bad;
}

TEST(Spreadsheet, WritesSheetsWithTheirLookAndProtection) {
    QTemporaryDir dir;
    Workbook workbook;
    Worksheet& data = workbook.addSheet("Annexure I");
    Worksheet& hidden = workbook.addSheet("Workings");
    EXPECT_THROW(workbook.addSheet("annexure i"), RuntimeError);
    data.setValue(1, 1, QString("Sales"));
    data.setValue(1, 2, 1234.5);
    data.setNumberFormat(CellRange::parse("B1"), "#,##0.00");
    data.setValue(2, 1, QString());  // blank
    data.setFont(CellRange::parse("A1"), "Arial", 12);
    data.setItalic(CellRange::parse("A1"), true);
    data.setHorizontalAlignment(CellRange::parse("B1"), HAlign::Right);
    data.setLocked(CellRange::parse("B1"), false);
    data.merge(CellRange::parse("C1:D2"));
    EXPECT_THROW(data.merge(CellRange::parse("D2:E3")), RuntimeError) << "overlaps a merged block";
    data.setColumnWidth(1, 30);
    data.protect("secret");
    hidden.setValue(1, 1, 1.0);
    hidden.setHidden(true);
    const QString file = dir.path() + "/book.xlsx";
    workbook.saveAs(file);

    test::XlsxReader book(file);
    ASSERT_TRUE(book.isOpen());
    EXPECT_EQ(book.sheetNames(), QStringList({"Annexure I", "Workings"}));
    EXPECT_FALSE(book.sheetHidden(0));
    EXPECT_TRUE(book.sheetHidden(1));
    EXPECT_TRUE(book.sheetProtected(0));
    EXPECT_FALSE(book.sheetProtected(1));
    EXPECT_EQ(book.value("A1"), "Sales");
    EXPECT_EQ(book.style("A1").fontName, "Arial");
    EXPECT_EQ(book.style("A1").fontSize, 12);
    EXPECT_TRUE(book.isNumber("B1"));
    EXPECT_EQ(book.style("B1").numberFormat, "#,##0.00");
    EXPECT_EQ(book.style("B1").hAlign, "right");
    EXPECT_EQ(book.merges(), QStringList({"C1:D2"}));
    EXPECT_NEAR(book.columnWidth(1), 30, 1) << "the file adds the cell padding";
    EXPECT_EQ(book.value("A1", 1), "1");
}

TEST(Spreadsheet, AWorkbookThatCannotBeSavedRaises) {
    QTemporaryDir dir;
    Workbook empty;
    EXPECT_THROW(empty.saveAs(dir.path() + "/empty.xlsx"), RuntimeError);
    Workbook allHidden;
    allHidden.addSheet("Only").setHidden(true);
    EXPECT_THROW(allHidden.saveAs(dir.path() + "/hidden.xlsx"), RuntimeError);
    Workbook book;
    book.addSheet("Bad:Name");
    EXPECT_THROW(book.saveAs(dir.path() + "/bad.xlsx"), RuntimeError);
    EXPECT_FALSE(QFile::exists(dir.path() + "/bad.xlsx")) << "nothing written half-way";
    Workbook fine;
    fine.addSheet("Sheet1");
    try {
        fine.saveAs(dir.path() + "/missing/fine.xlsx");
        ADD_FAILURE() << "saved into a missing folder";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), 75);
    }
}

}  // namespace
}  // namespace kavrol
