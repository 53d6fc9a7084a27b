#pragma once
// Shows a GridModel: column widths from the model (a width of 0 hides the column; a column is never
// narrower than its heading), the fixed row as headings, the clicked cell as the model's current cell,
// and the model's current row and top row.
#include <QTableView>

#include "platform/GridModel.h"

namespace kavrol {

class GridView : public QTableView {
    Q_OBJECT
  public:
    explicit GridView(GridModel* model, QWidget* parent = nullptr);
    GridModel* grid() const { return grid_; }

  private:
    void applyWidths();
    void showCurrentRow(int row);
    void scrollToTopRow(int row);
    GridModel* grid_;
};

}  // namespace kavrol
