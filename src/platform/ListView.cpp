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
        view->setColumnHidden(c, twips == 0);
        // Never narrower than its heading.
        if (twips > 0) view->setColumnWidth(c, std::max(twips / 15, view->horizontalHeader()->sectionSizeHint(c)));
    }
}

}  // namespace kavrol
