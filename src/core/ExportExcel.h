#pragma once
// Export of what a report or list screen shows to a spreadsheet workbook (.xlsx): a title block, then
// every row of the shown columns, in Tahoma 10 with the columns fitted to their contents. A progress bar
// shows how far it has got. Also the two cell-range formatting helpers of the tax workbooks.
#include <QString>

#include "platform/GridModel.h"
#include "platform/ListModel.h"
#include "platform/ProgressBar.h"
#include "platform/Spreadsheet.h"

namespace kavrol {

// The choices the Export buttons offer in the save dialog: the workbook (1) or the HTML page (2).
inline const QString kExportFileFilter = QStringLiteral("Excel File|*.xlsx|HTML File|*.htm");

// Rows 1-2: the company name, row 3: the title (both merged over one column more than the grid has),
// then grid row r in sheet row 4 + r. True when the workbook was saved.
bool ExportToExcel(const QString& fileName, const QString& companyName, const QString& title, const GridModel& grid,
                   ProgressBar& progress);
// Row 1: the title, row 2: the column headings, then list item k in sheet row 2 + k. The company name is
// not shown.
bool ExportToExcelForLvw(const QString& fileName, const QString& companyName, const QString& title,
                         const ListModel& list, ProgressBar& progress);

// Thin lines round the range (an A1-style address such as "A5:H5"), a solid fill in the palette colour,
// and the row height in points when above 0.
void Set_Borders(const QString& rangeAddress, Worksheet& sheet, short colorIndex, short rowHeight);
// A solid fill in the palette colour.
void Set_ColorIndex(const QString& rangeAddress, Worksheet& sheet, short colorIndex);

}  // namespace kavrol
