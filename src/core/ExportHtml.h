#pragma once
// Export of what a report or list screen shows to a plain HTML page: the company name and the title,
// one table of the shown columns, and a footer saying when and by whom it was made. Texts are escaped,
// so a name holding "<" or "&" shows as written.
#include <QString>

#include "platform/GridModel.h"
#include "platform/ListModel.h"
#include "platform/ProgressBar.h"

namespace kavrol {

// True when the whole page was written and saved; False (and the failure logged) otherwise.
bool ExportToHTML(const QString& fileName, const QString& title, const GridModel& grid, ProgressBar& progress);
// The same for a list; the page has no company-name line.
bool ExportToHTMLForLvw(const QString& fileName, const QString& title, const ListModel& list, ProgressBar& progress);

// The parts of the page, written to the open file; each gives False when it could not write its part.
// The grid's fixed rows as heading rows.
bool GridHeaderToHTML(int fileNumber, const GridModel& grid);
// The grid's data rows, then the end of the table, the footer and the end of the page.
bool GridDataToHTML(int fileNumber, const GridModel& grid);
bool LvwHeaderToHTML(int fileNumber, const ListModel& list);
bool LvwDataToHTML(int fileNumber, const ListModel& list);

}  // namespace kavrol
