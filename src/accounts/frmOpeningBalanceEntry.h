#pragma once
// "Opening Balance Entry ": the opening balances of the customers, the suppliers, the general and bank
// accounts (or of all accounts, to look at) in one grid. Process lists them with each balance under Debit
// or Credit by the sign of NaOpBl and a Total row; the amounts are typed over through an edit box laid on
// the cell; Update writes every listed row back, all of them in one transaction, with the side in step
// with the sign; Export saves the list as a workbook or an HTML page.
#include "core/picklists/MasterIdBoxes.h"
#include "platform/FormBase.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace kavrol {

class GridModel;
class GridView;

class frmOpeningBalanceEntry : public KForm {
    Q_OBJECT
  public:
    explicit frmOpeningBalanceEntry(QWidget* parent = nullptr);

    // The accounts an option lists.
    enum class Option { All, Customer, Supplier, Accounts };

    // The grid's columns.
    enum Column { kSl = 0, kCode = 1, kId = 2, kName = 3, kDebit = 4, kCredit = 5 };

    QRadioButton *OptAll, *optCustomer, *optSupplier, *optAccounts;
    QLabel* lblName;
    QLineEdit *txtID, *txtName;
    QToolButton *btnSearch, *btnClear;
    GridModel* grdOpening;
    GridView* grdView;
    QLineEdit* txtGrid;  // the edit box laid over one Debit or Credit cell
    QPushButton *btnProcess, *btnUpdate, *btnExport, *btnCancel;

    // The account chosen through the ID box; 0 = none. The listing's ID condition uses it.
    int SelectedCode = 0;

    Option chosen() const;

    void btnProcess_Click();
    void btnUpdate_Click();
    void btnExport_Click();
    void btnSearch_Click();
    void btnClear_Click();
    void btnCancel_Click();
    // A click on a grid cell (the grid's current cell): lays the edit box over an amount cell, hides it
    // elsewhere.
    void grdOpening_Click();

    void Grid_Align();
    void Set_DefaultPosTxt();
    void Replace_GridTxt(const QString& text);

  protected:
    bool Form_KeyDown(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    // The ID boxes as the option chosen looks them up.
    MasterIdBoxes idBoxes();
    void optionChosen();
    void pickId();
    void txtID_LostFocus();
    // The keys of the edit box that move it to another cell; true when the key was one of them.
    bool txtGrid_KeyDown(int key);
    // A character typed while the grid itself has the focus; true when it opened the edit box.
    bool grdOpening_KeyPress(const QString& typed);
    bool hasAccountRows() const;
    bool isAmountCell(int row, int col) const;
    void openEditBox();
    void placeEditBox();
    // Moves the grid's current cell and runs the click handling there.
    void moveTo(int row, int col);
    void writeOpenings();

    Option listed_ = Option::All;  // the option the grid's list was made with
    bool syncing_ = false;
};

}  // namespace kavrol
