#include <gtest/gtest.h>

#include <QAbstractItemModelTester>

#include "platform/GridModel.h"
#include "platform/GridView.h"
#include "platform/ListModel.h"
#include "platform/RuntimeError.h"

namespace kavrol {
namespace {

TEST(GridModel, BehavesAsAnItemModelThroughResizesAndEdits) {
    GridModel grid(nullptr, 1, 3);
    QAbstractItemModelTester tester(&grid, QAbstractItemModelTester::FailureReportingMode::Fatal);
    grid.setTextMatrix(0, 1, "Item");
    grid.setRows(4);
    grid.setCols(5);
    grid.setTextMatrix(3, 4, "x");
    grid.AddItem("a\tb\tc", 2);
    grid.RemoveItem(1);
    grid.setFixedRows(0);
    grid.setFixedRows(1);
    grid.setCols(2);
    grid.setRows(1);
    grid.Clear();
    EXPECT_EQ(grid.rowCount(), 0);
}

TEST(GridModel, FixedRowIsTheHeadingAndRowsBelowItAreData) {
    GridModel grid(nullptr, 3, 3);
    grid.setTextMatrix(0, 1, "Qty");
    grid.setTextMatrix(1, 1, "5");
    EXPECT_EQ(grid.rowCount(), 2);
    EXPECT_EQ(grid.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), "Qty");
    EXPECT_EQ(grid.data(grid.index(0, 1), Qt::DisplayRole).toString(), "5");
    grid.AddItem("\tnew");
    EXPECT_EQ(grid.Rows(), 4);
    EXPECT_EQ(grid.TextMatrix(3, 1), "new");
}

TEST(GridModel, CellsOutsideTheGridAreRefused) {
    GridModel grid(nullptr, 2, 2);
    EXPECT_THROW(grid.TextMatrix(2, 0), RuntimeError);
    EXPECT_THROW(grid.setTextMatrix(0, 2, "x"), RuntimeError);
    EXPECT_THROW(grid.setRow(-1), RuntimeError);
    EXPECT_THROW(grid.setColSel(5), RuntimeError);
    EXPECT_THROW(grid.RemoveItem(1), RuntimeError);  // the last data row stays
}

TEST(GridModel, CellColourCoversTheSelectionOnlyWithRepeatFill) {
    GridModel grid(nullptr, 4, 4);
    grid.setRow(2);
    grid.setCol(1);
    grid.setRowSel(2);
    grid.setColSel(3);
    grid.setCellBackColor(0x0000FF);  // red in the low byte
    EXPECT_EQ(grid.cellBackColorAt(2, 1), 0x0000FF);
    EXPECT_EQ(grid.cellBackColorAt(2, 2), -1);
    grid.setFillStyle(1);
    grid.setCellBackColor(0xD7FDFC);
    for (int c = 1; c <= 3; ++c) EXPECT_EQ(grid.cellBackColorAt(2, c), 0xD7FDFC);
    EXPECT_EQ(grid.cellBackColorAt(2, 0), -1);
    EXPECT_EQ(grid.data(grid.index(1, 1), Qt::BackgroundRole).value<QColor>(), QColor(252, 253, 215));
}

TEST(GridModel, ViewHidesColumnsOfWidthZero) {
    GridModel grid(nullptr, 2, 3);
    GridView view(&grid);
    grid.setColWidth(1, 0);
    EXPECT_TRUE(view.isColumnHidden(1));
    grid.setColWidth(1, 1500);
    EXPECT_FALSE(view.isColumnHidden(1));
    EXPECT_EQ(view.columnWidth(1), 100);
}

TEST(ListModel, ItemsAreNumberedFromOneWithSubItemsAsColumns) {
    ListModel list;
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::Fatal);
    list.addColumn("Code");
    list.addColumn("Name");
    list.addColumn("Qty");
    const int i = list.Add("1001", "k1001");
    list.setSubItems(i, 1, "SOAP");
    list.setSubItems(i, 2, "4");
    list.Add("1002");
    list.setCheckboxes(true);
    list.setChecked(2, true);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.SubItems(1, 1), "SOAP");
    EXPECT_EQ(list.cell(1, 2), "4");
    EXPECT_EQ(list.SubItems(2, 1), "");
    EXPECT_EQ(list.findKey("k1001"), 1);
    EXPECT_TRUE(list.Checked(2));
    EXPECT_THROW(list.Text(3), RuntimeError);
    EXPECT_THROW(list.Add("dup", "k1001"), RuntimeError);
    list.setSelectedItem(2);
    list.Remove(1);
    EXPECT_EQ(list.SelectedItem(), 1);
    EXPECT_EQ(list.Text(1), "1002");
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
}

TEST(ListModel, SortsByTheTextOfItsSortKeyAndKeepsTheSelection) {
    ListModel list;
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::Fatal);
    list.addColumn("Sl");
    list.addColumn("Name");
    for (const char* name : {"soap", "Brush", "OIL", "comb"})
        list.setSubItems(list.Add(QString::number(list.Count() + 1)), 1, name);
    list.Add("10");
    list.setSubItems(5, 1, "Apple");
    list.setSelectedItem(3);  // OIL
    const QPersistentModelIndex oil = list.index(2, 1);

    list.Sort();  // not sorted yet: nothing moves
    EXPECT_EQ(list.SubItems(1, 1), "soap");

    list.setSortKey(1);
    list.setSorted(true);  // text without regard to case
    QStringList names;
    for (int i = 1; i <= list.Count(); ++i) names << list.SubItems(i, 1);
    EXPECT_EQ(names, (QStringList{"Apple", "Brush", "comb", "OIL", "soap"}));
    EXPECT_EQ(list.SelectedItem(), 4);
    EXPECT_EQ(oil.row(), 3);

    list.setSortKey(0);  // serials as text: "10" before "2"
    list.setSortOrder(Qt::DescendingOrder);
    list.Sort();
    QStringList serials;
    for (int i = 1; i <= list.Count(); ++i) serials << list.Text(i);
    EXPECT_EQ(serials, (QStringList{"4", "3", "2", "10", "1"}));
    EXPECT_EQ(list.SubItems(list.SelectedItem(), 1), "OIL");

    list.setColumnAlignment(1, Qt::AlignRight);
    EXPECT_EQ(list.data(list.index(0, 1), Qt::TextAlignmentRole).toInt() & Qt::AlignHorizontal_Mask,
              int(Qt::AlignRight));
}

}  // namespace
}  // namespace kavrol
