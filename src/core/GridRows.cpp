#include "core/GridRows.h"

#include "core/Err.h"
#include "platform/GridModel.h"

namespace kavrol {

void ChangeRowColor(GridModel& grid, bool highlight, int row) {
    guarded("Public_Dec", "ChangeRowColor", [&] {
        grid.setRow(row);
        grid.setRowSel(row);
        grid.setCol(1);
        grid.setColSel(grid.Cols() - 1);
        grid.setCellBackColor(highlight ? kRowHighlightColor : kRowPlainColor);
    });
}

void Select_GridRow(GridModel& grid, int row, int col, int rowSel, int colSel) {
    guarded("modGenRoutines", "Select_GridRow", [&] {
        grid.setRow(row);
        grid.setCol(col);
        grid.setRowSel(rowSel);
        grid.setColSel(colSel);
    });
}

void Set_GridRowBackColor(GridModel& grid, qint64 colour, int row) {
    guarded("Public_Dec", "Set_GridRowBackColor", [&] {
        grid.setFillStyle(1);
        grid.setRow(row);
        grid.setCol(0);
        grid.setRowSel(row);
        grid.setColSel(grid.Cols() - 1);
        grid.setCellBackColor(colour);
    });
}

void Set_GridRowsBackColor(GridModel& grid, qint64 colour, int row, int& firstColumn, int endColumn) {
    guarded("Public_Dec", "Set_GridRowsBackColor", [&] {
        grid.setFillStyle(1);
        grid.setRow(row);
        grid.setCol(firstColumn);
        grid.setRowSel(row);
        while (firstColumn != endColumn) {
            grid.setColSel(firstColumn);
            ++firstColumn;
            grid.setCellBackColor(colour);
        }
    });
}

}  // namespace kavrol
