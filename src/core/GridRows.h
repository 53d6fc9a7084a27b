#pragma once
// Selecting and colouring rows of a grid: sub-total and total rows of reports, free-item lines, bands
// of columns, striped lists and the type-ahead list's highlight. Colours are 0xBBGGRR.
#include <QtGlobal>

namespace kavrol {

class GridModel;

inline constexpr qint64 kRowHighlightColor = 14155260;  // light yellow: red 252, green 253, blue 215
inline constexpr qint64 kRowPlainColor = 16777215;      // white

// Colours the row from column 1 to the last light yellow (highlight) or white. Keeps the grid's fill
// style, so only a grid that fills the selection gets the whole row coloured.
void ChangeRowColor(GridModel& grid, bool highlight, int row);

// Makes (row, col) the current cell and (rowSel, colSel) the far corner of the selection.
void Select_GridRow(GridModel& grid, int row, int col, int rowSel, int colSel);

// Colours the whole row, column 0 included; the grid keeps filling the selection afterwards.
void Set_GridRowBackColor(GridModel& grid, qint64 colour, int row);

// Colours the columns firstColumn to endColumn - 1 of the row, one column at a time; firstColumn ends
// equal to endColumn, so successive calls paint adjacent bands.
void Set_GridRowsBackColor(GridModel& grid, qint64 colour, int row, int& firstColumn, int endColumn);

}  // namespace kavrol
