#pragma once
// The list views of the screens: a table view over a ListModel without row numbers, selecting whole rows
// and editing nothing in place, its columns as wide as the model's headings say (a width of 0 hides one)
// and never narrower than their headings.
#include <QString>

class QTableView;
class QWidget;

namespace kavrol {

class ListModel;

QTableView* newListView(ListModel* model, const QString& objectName, QWidget* parent);
// Columns narrower than this (in twips: 0 to 4) are hidden.
inline constexpr int kListColumnHiddenBelow = 5;

// Sets the view's columns to the model's widths in twips, each at least as wide as its heading; a width of 0
// to 4 hides a column.
void showListColumns(QTableView* view, const ListModel& model);

}  // namespace kavrol
