#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QScrollBar>

#include "platform/GridModel.h"
#include "platform/GridView.h"
#include "platform/RuntimeError.h"

namespace kavrol {
namespace {

TEST(GridModelClip, FillsTheSelectedBlockFromItsTopLeftCell) {
    GridModel grid(nullptr, 4, 4);
    QAbstractItemModelTester tester(&grid, QAbstractItemModelTester::FailureReportingMode::Fatal);
    grid.setTextMatrix(3, 3, "kept");
    // The selection may be given from either corner; text past the block is dropped, cells the text
    // does not reach keep what they hold.
    grid.setRow(3);
    grid.setCol(3);
    grid.setRowSel(1);
    grid.setColSel(1);
    grid.setClip("a\tb\tc\tdropped\rd\r");
    EXPECT_EQ(grid.TextMatrix(1, 1), "a");
    EXPECT_EQ(grid.TextMatrix(1, 3), "c");
    EXPECT_EQ(grid.TextMatrix(2, 1), "d");
    EXPECT_EQ(grid.TextMatrix(2, 2), "");
    EXPECT_EQ(grid.TextMatrix(3, 3), "kept");
    EXPECT_EQ(grid.TextMatrix(1, 0), "");
    EXPECT_EQ(grid.Clip(), "a\tb\tc\rd\t\t\r\t\tkept");
}

TEST(GridModelClip, TopRowScrollsTheViewAndStaysInsideTheGrid) {
    GridModel grid(nullptr, 0, 3);
    grid.setFixedRows(0);
    GridView view(&grid);
    view.resize(200, 120);
    view.show();
    grid.setRows(50);
    // Moving the current row highlights it without scrolling; TopRow scrolls.
    grid.setRow(40);
    EXPECT_EQ(view.currentIndex().row(), 40);
    EXPECT_EQ(view.verticalScrollBar()->value(), 0);
    grid.setTopRow(40);
    EXPECT_EQ(grid.TopRow(), 40);
    EXPECT_EQ(view.rowAt(0), 40);
    EXPECT_THROW(grid.setTopRow(50), RuntimeError);
    grid.setRows(10);
    EXPECT_EQ(grid.TopRow(), 9);
}

}  // namespace
}  // namespace kavrol
