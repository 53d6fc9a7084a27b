#include <functional>

#include "core/GridRows.h"
#include "platform/GridModel.h"
#include "support/Fixture.h"

namespace kavrol::test {
namespace {

class GridRowsTest : public KavrolTest {
  protected:
    // Colour of each cell of a row, -1 for the default.
    QList<qint64> colours(int row) const {
        QList<qint64> out;
        for (int c = 0; c < grid.Cols(); ++c) out << grid.cellBackColorAt(row, c);
        return out;
    }
    QStringList logged() {
        QStringList out;
        for (Recordset rs = query("SELECT FormName, ModuleName FROM ERRENTRY"); !rs.eof(); rs.MoveNext())
            out << rs["FormName"].text() + "." + rs["ModuleName"].text();
        return out;
    }
    GridModel grid{nullptr, 4, 5};
};

constexpr qint64 D = -1;  // the default colour
constexpr qint64 Y = kRowHighlightColor;
constexpr qint64 W = kRowPlainColor;
constexpr qint64 R = 0x0000FF;

TEST_F(GridRowsTest, ChangeRowColorStripesFromColumnOneWhenTheGridFillsItsSelection) {
    grid.setFillStyle(1);
    ChangeRowColor(grid, true, 1);
    ChangeRowColor(grid, false, 2);
    EXPECT_EQ(colours(1), (QList<qint64>{D, Y, Y, Y, Y}));
    EXPECT_EQ(colours(2), (QList<qint64>{D, W, W, W, W}));
    EXPECT_EQ(Y, 0xD7FDFC);  // red 252, green 253, blue 215

    // A grid that fills single cells gets column 1 only; its fill style is left alone.
    grid.setFillStyle(0);
    ChangeRowColor(grid, true, 3);
    EXPECT_EQ(colours(3), (QList<qint64>{D, Y, D, D, D}));
    EXPECT_EQ(grid.FillStyle(), 0);
}

TEST_F(GridRowsTest, SelectGridRowSetsTheCurrentCellAndTheSelection) {
    Select_GridRow(grid, 2, 1, 3, 4);
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_EQ(grid.Col(), 1);
    EXPECT_EQ(grid.RowSel(), 3);
    EXPECT_EQ(grid.ColSel(), 4);
}

TEST_F(GridRowsTest, SetGridRowBackColorColoursTheWholeRowAndLeavesRepeatFill) {
    Set_GridRowBackColor(grid, R, 2);
    EXPECT_EQ(colours(2), (QList<qint64>{R, R, R, R, R}));
    EXPECT_EQ(colours(1), (QList<qint64>{D, D, D, D, D}));
    EXPECT_EQ(grid.FillStyle(), 1);
}

TEST_F(GridRowsTest, SetGridRowsBackColorPaintsAdjacentBands) {
    grid.setCols(12);
    const qint64 bands[] = {0x111111, 0x222222, 0x333333};
    int first = 0;
    Set_GridRowsBackColor(grid, bands[0], 1, first, 5);
    EXPECT_EQ(first, 5);  // the caller's variable moves on to the next band
    Set_GridRowsBackColor(grid, bands[1], 1, first, 10);
    Set_GridRowsBackColor(grid, bands[2], 1, first, grid.Cols());  // to the last column without a failure
    EXPECT_EQ(first, 12);
    for (int c = 0; c < 12; ++c) EXPECT_EQ(grid.cellBackColorAt(1, c), bands[c / 5]) << c;
    EXPECT_TRUE(logged().isEmpty());
}

TEST_F(GridRowsTest, SetGridRowsBackColorEdgesOfTheColumnRange) {
    // First equal to end: nothing is coloured and the selection is that one cell.
    int first = 2;
    Set_GridRowsBackColor(grid, R, 1, first, 2);
    EXPECT_EQ(colours(1), (QList<qint64>{D, D, D, D, D}));
    EXPECT_EQ(first, 2);
    EXPECT_EQ(grid.Col(), 2);
    EXPECT_EQ(grid.ColSel(), 2);
    EXPECT_TRUE(logged().isEmpty());

    // First above end: coloured to the last column, then the grid refuses the next one.
    first = 3;
    Set_GridRowsBackColor(grid, R, 2, first, 1);
    EXPECT_EQ(colours(2), (QList<qint64>{D, D, D, R, R}));
    EXPECT_EQ(first, 5);
    EXPECT_EQ(logged(), QStringList{"Public_Dec.Set_GridRowsBackColor"});
}

TEST_F(GridRowsTest, FailuresAreLoggedUnderEachRoutinesNamesAndKeepWhatWasSet) {
    struct Case {
        std::function<void()> call;
        QString logged;
    };
    const Case cases[] = {
        {[&] { Select_GridRow(grid, 2, 9, 2, 4); }, "modGenRoutines.Select_GridRow"},
        {[&] { ChangeRowColor(grid, true, 7); }, "Public_Dec.ChangeRowColor"},
        {[&] { Set_GridRowBackColor(grid, R, -1); }, "Public_Dec.Set_GridRowBackColor"},
    };
    for (const Case& c : cases) {
        exec("DELETE FROM ERRENTRY");
        c.call();
        EXPECT_EQ(logged(), QStringList{c.logged});
    }
    EXPECT_EQ(grid.Row(), 2);  // set by Select_GridRow before the column was refused
    EXPECT_EQ(grid.FillStyle(), 1);
    EXPECT_TRUE(messages.shown().empty());
}

}  // namespace
}  // namespace kavrol::test
