#pragma once
// "ZERI": a look-up window for the counter. The operator types some letters of a generic (drug) name, of a make
// and of a product name, and the grid lists the matching items with their pack quantity and pack unit.
// It only shows; nothing is picked or handed back.
#include "core/Database.h"
#include "platform/FormBase.h"

class QLineEdit;
class QPushButton;

namespace kavrol {

class GridModel;
class GridView;

class frmZERI : public KForm {
  public:
    explicit frmZERI(QWidget* parent = nullptr);

    void Grid_Align();
    // Lists the items matching every box that is not blank; a search without a match leaves the grid.
    void Grid_Display();

    QLineEdit* txtGenericName;
    QLineEdit* txtMakeName;
    QLineEdit* txtItemName;
    QPushButton* cmdSearch;
    GridModel* grdZERI;
    GridView* grdZERIView;

  protected:
    void Form_Unload() override;

  private:
    Recordset rs_;
};

}  // namespace kavrol
