#pragma once
// "Salesman Commission": the commission a salesman earns on each item, a percentage of the value sold or
// an amount per unit (SALESMANCOMMISSION). The operator names one salesman, whose saved lines load, or
// ticks salesmen in the list; builds a grid of items with their commissions; and saves, which replaces
// the saved lines of that salesman (or of every salesman ticked) with the grid's. The grid can be copied
// onto another salesman ("Assign") and a salesman's lines deleted. Shown from the menu without blocking.
// Writing and deleting ask the rights of the salesman master.
#include "core/picklists/MasterIdBoxes.h"
#include "platform/FormBase.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTableView;
class QToolButton;

namespace kavrol {

class GridModel;
class GridView;
class ListModel;

class frmSalesManComissionAsignEntry : public KForm {
    Q_OBJECT
  public:
    explicit frmSalesManComissionAsignEntry(QWidget* parent = nullptr);

    QCheckBox *chkCheckAll, *chkRefreh;
    ListModel* lvwSalesman;  // SalesMan Id, SalesMan Name, SalesManCode (hidden); a tick box on every line
    QTableView* lvwView;
    QLineEdit *txtSalesmanId, *txtSalesmanName;
    QToolButton *cmdNewSalesMan, *cmdSalesmanSearch, *cmdSalesmanClear;
    QPushButton* cmdItemAdd;
    QLineEdit *txtItemId, *txtItemName;
    QToolButton *cmdNewItem, *cmdItemSearch, *cmdItemClear;
    QPushButton* cmdItemRemove;
    QLineEdit *txtComPercentage, *txtCommissionAmount;
    GridModel* grdItem;  // Sl., ItemCode (hidden), Item Id, Item Name, Comm %, Comm Amt
    GridView* grdItemView;
    GridView* grdIdSearch;  // the item drop-down
    QLineEdit *txtSalesManIDAssign, *txtSalesManNameAssign;
    QToolButton *cmdAddSalesMan, *cmdSearchSalesMan, *cmdClearSalesMan;
    QPushButton *cmdAssign, *btnNew, *btnRemove, *btnSave, *btnExit;

    int CurrentSalesManCode = 0;
    int AssignSalesManCode = 0;
    bool SearchOpen = false;
    bool LoadingItem = false;
    bool EditingLine = false;
    bool CommissionLoaded = false;

    void Form_Load();
    void Grid_Align();
    void Load_SalesMan();
    void Restore_Commission();
    // Adds the entry boxes' line to the grid, or changes the line loaded; false (after saying why) when
    // the line cannot go in.
    bool Add_Grid();
    void Clear_ItemDetails();

    void txtSalesmanId_Search();  // F2 in the salesman ID box, or its search button
    void txtSalesmanId_LostFocus();
    void cmdSalesmanClear_Click();
    void cmdNewSalesMan_Click();
    void txtItemId_Change();
    void txtItemId_Search();  // F2 in the item ID box, or its search button
    void txtItemId_LostFocus();
    void cmdItemClear_Click();
    void cmdNewItem_Click();
    void cmdItemAdd_Click();
    void cmdItemRemove_Click();
    void grdItem_Click();
    void grdItem_Delete();
    void txtSalesManIDAssign_Search();
    void cmdClearSalesMan_Click();
    void cmdAddSalesMan_Click();
    void cmdAssign_Click();
    void chkCheckAll_Click();
    void chkRefreh_Click();
    void btnSave_Click();
    void btnRemove_Click();
    void btnNew_Click();
    void btnExit_Click();

  protected:
    bool Form_KeyDown(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildScreen();
    // The salesman whose lines the screen shows, and the one "Assign" copies them onto.
    MasterIdBoxes salesMan();
    MasterIdBoxes assignTo();
    // Replaces the salesman's saved lines with the grid's, inside the caller's transaction.
    void writeCommission(int salesManCode);
    // The Sales Man Master rights for writing these salesmen's lines: adding lines to a salesman without
    // saved lines, changing those of one with them. False (after saying so) when a right is missing.
    bool mayWrite(const QList<int>& salesManCodes);
    void removeCurrentLine();
    void renumber();
    void idNotFound(QLineEdit* box);
    void setItemBoxes(const QString& ref, const QString& name);
};

}  // namespace kavrol
