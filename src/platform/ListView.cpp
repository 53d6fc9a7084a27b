#include "platform/ListView.h"

#include <QHeaderView>
#include <QTableView>
#include <algorithm>

#include "platform/ListModel.h"

namespace kavrol {

QTableView* newListView(ListModel* model, const QString& objectName, QWidget* parent) {
    auto* view = new QTableView(parent);
    view->setObjectName(objectName);
    view->setModel(model);
    view->verticalHeader()->hide();
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    showListColumns(view, *model);
    return view;
}

void showListColumns(QTableView* view, const ListModel& model) {
    for (int c = 0; c < model.columnHeaderCount(); ++c) {
        const int twips = model.columnWidth(c);
        // A column a few twips wide is not seen; it still holds its values.
        const bool hidden = twips < kListColumnHiddenBelow;
        view->setColumnHidden(c, hidden);
        // Never narrower than its heading.
        if (!hidden) view->setColumnWidth(c, std::max(twips / 15, view->horizontalHeader()->sectionSizeHint(c)));
    }
}

}  // namespace kavrol
