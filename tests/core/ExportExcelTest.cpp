#include <QDir>

#include "core/ExportExcel.h"
#include "support/Fixture.h"
#include "support/XlsxReader.h"

namespace kavrol::test {
namespace {

class ExportExcelTest : public KavrolTest {
  protected:
    QString loggedProcedure(const QString& object) {
        return scalar("SELECT ModuleName FROM ERRENTRY WHERE FormName = ?", {object}).toString();
    }
    // A top-level widget: the fixture's tear-down deletes it.
    ProgressBar& progress = *new ProgressBar;
};

// A report grid: hidden column 0, a heading row, a bold total row.
void fillReportGrid(GridModel& grid) {
    grid.setRows(4);
    grid.setCols(4);
    grid.setColWidth(0, 0);
    const char* rows[4][4] = {{"", "Name", "Amount", "Area"},
                              {"1", "Ravi & Sons", "1250.50", "North\rSouth"},
                              {"2", "<b>Kumar</b>", "12-A", "00123"},
                              {"", "Total", "1263.00", ""}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) grid.setTextMatrix(r, c, QString::fromUtf8(rows[r][c]));
    grid.setRow(3);
    grid.setCol(1);
    grid.setColSel(2);
    grid.setFillStyle(1);
    grid.setCellFontBold(true);
    grid.setFillStyle(0);
    grid.setRow(1);
    grid.setCol(1);
}

TEST_F(ExportExcelTest, WritesTheTitleBlockAndTheShownColumnsOfEveryRow) {
    GridModel grid;
    fillReportGrid(grid);
    const QString file = folder() + "/Purchase Report.xlsx";
    ASSERT_TRUE(ExportToExcel(file, "Ravi Traders", "Purchase Report", grid, progress));

    XlsxReader book(file);
    ASSERT_TRUE(book.isOpen());
    EXPECT_EQ(book.sheetNames().size(), 1);
    EXPECT_FALSE(book.sheetHidden(0));

    // Four grid columns: the titles span five sheet columns, A to E.
    EXPECT_EQ(book.merges(), QStringList({"A1:E2", "A3:E3"}));
    EXPECT_EQ(book.value("A1"), "Ravi Traders");
    EXPECT_EQ(book.value("A3"), "Purchase Report");
    for (const char* ref : {"A1", "A3"}) {
        EXPECT_TRUE(book.style(ref).bold) << ref;
        EXPECT_EQ(book.style(ref).hAlign, "center") << ref;
    }

    // The hidden column 0 is left out: grid column 1 lands in sheet column A.
    EXPECT_EQ(book.value("A4"), "Name");
    EXPECT_EQ(book.value("B4"), "Amount");
    EXPECT_EQ(book.value("C4"), "Area");
    EXPECT_FALSE(book.hasCell("D4"));
    for (const char* ref : {"A4", "B4", "C4"}) {
        EXPECT_TRUE(book.style(ref).bold) << ref;
        EXPECT_EQ(book.style(ref).fontColor, "FF3366FF") << "colour index 41 " << ref;
    }

    EXPECT_EQ(book.value("A5"), "Ravi & Sons");
    EXPECT_EQ(book.value("C5"), "North,South");
    EXPECT_EQ(book.value("A6"), "<b>Kumar</b>");
    EXPECT_FALSE(book.style("A5").bold);

    // Amounts are numbers that keep the decimals the grid showed; codes and other text stay text.
    EXPECT_TRUE(book.isNumber("B5"));
    EXPECT_EQ(book.value("B5").toDouble(), 1250.5);
    EXPECT_EQ(book.style("B5").numberFormat, "0.00");
    EXPECT_FALSE(book.isNumber("B6"));
    EXPECT_EQ(book.value("B6"), "12-A");
    EXPECT_FALSE(book.isNumber("C6"));
    EXPECT_EQ(book.value("C6"), "00123");

    // The grid's bold total row stays bold.
    EXPECT_EQ(book.value("A7"), "Total");
    EXPECT_TRUE(book.style("A7").bold);
    EXPECT_TRUE(book.style("B7").bold);
    EXPECT_EQ(book.style("B7").numberFormat, "0.00");

    // Tahoma 10 throughout, columns fitted to their contents.
    for (const char* ref : {"A1", "A4", "B5", "C6"}) {
        EXPECT_EQ(book.style(ref).fontName, "Tahoma") << ref;
        EXPECT_EQ(book.style(ref).fontSize, 10) << ref;
    }
    EXPECT_GT(book.columnWidth(1), book.columnWidth(2)) << "\"<b>Kumar</b>\" is wider than \"1250.50\"";

    // The export reads the grid without moving its current cell.
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.Col(), 1);
    EXPECT_FALSE(progress.shown());
    EXPECT_EQ(progress.Max(), grid.Rows());
    EXPECT_EQ(progress.Value(), grid.Rows());
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ERRENTRY").toInt(), 0);
}

TEST_F(ExportExcelTest, AGridWiderThanTheAlphabetGoesOnPastColumnZ) {
    GridModel grid(nullptr, 2, 30);
    for (int c = 0; c < 30; ++c) {
        grid.setTextMatrix(0, c, QString("H%1").arg(c));
        grid.setTextMatrix(1, c, QString::number(c));
    }
    const QString file = folder() + "/wide.xlsx";
    ASSERT_TRUE(ExportToExcel(file, "Co", "Wide", grid, progress));
    XlsxReader book(file);
    EXPECT_EQ(book.merges(), QStringList({"A1:AE2", "A3:AE3"}));
    EXPECT_EQ(book.value("Z4"), "H25");
    EXPECT_EQ(book.value("AD4"), "H29");
    EXPECT_EQ(book.value("AD5"), "29");
    EXPECT_TRUE(book.isNumber("AD5"));
}

TEST_F(ExportExcelTest, AListExportsItsTitleHeadingsAndTheColumnsWiderThanFive) {
    ListModel list;
    list.addColumn("Code", 0);
    list.addColumn("Flag", 4);
    list.addColumn("Customer Name", 1200);
    list.addColumn("Balance", 1200);
    for (auto [code, name, balance] : {std::tuple{"C1", "Ravi", "120.5"}, std::tuple{"C2", "Kumar & Co", "-3.25"}}) {
        const int k = list.Add(code);
        list.setSubItems(k, 1, "Y");
        list.setSubItems(k, 2, name);
        list.setSubItems(k, 3, balance);
    }
    const QString file = folder() + "/customers.xlsx";
    ASSERT_TRUE(ExportToExcelForLvw(file, "Ravi Traders", "Customer List", list, progress));

    XlsxReader book(file);
    EXPECT_EQ(book.merges(), QStringList({"A1:E1"}));
    EXPECT_EQ(book.value("A1"), "Customer List");
    EXPECT_TRUE(book.style("A1").bold);
    EXPECT_EQ(book.value("A2"), "Customer Name");
    EXPECT_EQ(book.value("B2"), "Balance");
    EXPECT_FALSE(book.hasCell("C2"));
    EXPECT_EQ(book.style("A2").fontColor, "FF3366FF");
    EXPECT_EQ(book.value("A3"), "Ravi");
    EXPECT_EQ(book.value("A4"), "Kumar & Co");
    EXPECT_EQ(book.value("B4").toDouble(), -3.25);
    EXPECT_EQ(book.style("B4").numberFormat, "0.00");
    EXPECT_FALSE(book.style("A3").bold);
    for (int r = 1; r <= 4; ++r) EXPECT_NE(book.value(QString("A%1").arg(r)), "Ravi Traders") << "no company-name row";
    EXPECT_FALSE(progress.shown());
}

TEST_F(ExportExcelTest, AFileThatCannotBeWrittenGivesFalseAndIsLogged) {
    GridModel grid;
    fillReportGrid(grid);
    const QString file = folder() + "/no such folder/report.xlsx";
    EXPECT_FALSE(ExportToExcel(file, "Co", "Report", grid, progress));
    EXPECT_EQ(loggedProcedure("modGenRoutines"), "ExportToExcel");
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_FALSE(progress.shown());

    ListModel list;
    list.addColumn("Name");
    list.Add("Ravi");
    EXPECT_FALSE(ExportToExcelForLvw(folder() + "/no such folder/list.xlsx", "Co", "Report", list, progress));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ERRENTRY WHERE ModuleName = 'ExportToExcelForLvw'").toInt(), 1);
}

TEST_F(ExportExcelTest, SetBordersOutlinesAndFillsARange) {
    Workbook workbook;
    Worksheet& sheet = workbook.addSheet("Form I");
    sheet.setValue(2, 2, QString("Sales"));
    Set_Borders("B2:D3", sheet, 15, 0);
    Set_Borders("A5:H5", sheet, 36, 20);
    Set_ColorIndex("F7", sheet, 6);
    const QString file = folder() + "/form.xlsx";
    workbook.saveAs(file);

    XlsxReader book(file);
    const XlsxStyle topLeft = book.style("B2"), middle = book.style("C2"), bottomRight = book.style("D3");
    EXPECT_EQ(book.value("B2"), "Sales");
    EXPECT_EQ(topLeft.border[0], "thin");  // left
    EXPECT_EQ(topLeft.border[2], "thin");  // top
    EXPECT_EQ(topLeft.border[1], "") << "no lines inside the range";
    EXPECT_EQ(middle.border[2], "thin");
    EXPECT_EQ(middle.border[0], "");
    EXPECT_EQ(bottomRight.border[1], "thin");
    EXPECT_EQ(bottomRight.border[3], "thin");
    EXPECT_EQ(middle.fillColor, "FFC0C0C0");
    EXPECT_EQ(book.style("C3").fillColor, "FFC0C0C0");
    EXPECT_EQ(book.rowHeight(2), 0) << "row height 0 leaves it alone";
    EXPECT_EQ(book.rowHeight(5), 20);
    EXPECT_EQ(book.style("H5").fillColor, "FFFFFF99");
    EXPECT_EQ(book.style("F7").fillColor, "FFFFFF00");
    EXPECT_EQ(book.style("F7").border[0], "");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ERRENTRY").toInt(), 0);

    Set_Borders("A0", sheet, 15, 0);
    EXPECT_EQ(loggedProcedure("Public_Dec"), "Set_Borders");
    Set_ColorIndex("A1", sheet, 99);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ERRENTRY WHERE ModuleName = 'Set_ColorIndex'").toInt(), 1);
}

}  // namespace
}  // namespace kavrol::test
