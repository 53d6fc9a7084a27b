#pragma once
// The item search grid: finds a row of gSearchTable by part of its reference or name, querying the
// data file at every keystroke, and hands back its code, reference and name (gLookupCode, gLookupRef,
// gLookupName; 0 and empty when nothing is chosen).
#include "core/Database.h"
#include "platform/FormBase.h"

class QLineEdit;
class QPushButton;

namespace kavrol {

class GridModel;
class GridView;

class frmSearchItem : public KForm {
    Q_OBJECT
  public:
    explicit frmSearchItem(QWidget* parent = nullptr);

    QLineEdit* txtId;
    QLineEdit* txtName;
    QPushButton* cmdClear;
    GridModel* grid;
    GridView* grdSearch;
    QPushButton* cmdOk;
    QPushButton* cmdCancel;

    bool Make_SearchQry(bool orderByName, const QString& filterColumn, const QString& filterText);
    void Fill_Grid();
    void Form_Activate();
    void cmdOk_Click();
    void cmdCancel_Click();
    void cmdClear_Click();
    const QString& query() const { return query_; }

  protected:
    bool Form_KeyDown(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void search(const char* procedure, bool orderByName, const QString& filterColumn, const QString& text);
    void moveRow(int step);
    QString query_;
    Binds binds_;
    bool activated_ = false;
};

}  // namespace kavrol
