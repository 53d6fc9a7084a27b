#include "platform/GridView.h"

#include <QHeaderView>

namespace kavrol {

GridView::GridView(GridModel* model, QWidget* parent) : QTableView(parent), grid_(model) {
    setModel(model);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(model, &GridModel::columnWidthsChanged, this, &GridView::applyWidths);
    connect(model, &QAbstractItemModel::modelReset, this, &GridView::applyWidths);
    connect(this, &QTableView::clicked, this, [this](const QModelIndex& index) {
        if (!index.isValid()) return;
        grid_->setRow(grid_->gridRow(index));
        grid_->setCol(index.column());
    });
    applyWidths();
}

void GridView::applyWidths() {
    for (int c = 0; c < grid_->Cols(); ++c) {
        int twips = grid_->ColWidth(c);
        setColumnHidden(c, twips == 0);
        if (twips > 0) setColumnWidth(c, twips / 15);
    }
    horizontalHeader()->setVisible(grid_->FixedRows() > 0);
}

}  // namespace kavrol
