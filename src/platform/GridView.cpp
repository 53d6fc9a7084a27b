#include "platform/GridView.h"

#include <QHeaderView>
#include <algorithm>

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
    connect(model, &GridModel::currentCellChanged, this, [this](int row, int) { showCurrentRow(row); });
    connect(model, &GridModel::topRowChanged, this, &GridView::scrollToTopRow);
    applyWidths();
}

void GridView::showCurrentRow(int row) {
    const int viewRow = row - grid_->FixedRows();
    if (viewRow < 0 || viewRow >= grid_->rowCount()) return;
    const QModelIndex at = grid_->index(viewRow, std::clamp(grid_->Col(), 0, grid_->Cols() - 1));
    // As on the flex grid, moving the current row highlights it; only TopRow scrolls.
    const bool scrolls = hasAutoScroll();
    setAutoScroll(false);
    selectionModel()->setCurrentIndex(at, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    setAutoScroll(scrolls);
}

void GridView::scrollToTopRow(int row) {
    const int viewRow = row - grid_->FixedRows();
    if (viewRow < 0 || viewRow >= grid_->rowCount()) return;
    for (int c = 0; c < grid_->Cols(); ++c) {
        if (isColumnHidden(c)) continue;
        scrollTo(grid_->index(viewRow, c), QAbstractItemView::PositionAtTop);
        return;
    }
}

void GridView::applyWidths() {
    const bool headings = grid_->FixedRows() > 0;
    for (int c = 0; c < grid_->Cols(); ++c) {
        int twips = grid_->ColWidth(c);
        setColumnHidden(c, twips == 0);
        // A column never shows narrower than its heading.
        if (twips > 0)
            setColumnWidth(c, headings ? std::max(twips / 15, horizontalHeader()->sectionSizeHint(c)) : twips / 15);
    }
    horizontalHeader()->setVisible(headings);
}

}  // namespace kavrol
