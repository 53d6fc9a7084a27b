#pragma once
// "Sales Man Assign": the customers of one salesman. The operator chooses a salesman, lists every customer
// with a tick box (the salesman's own customers ticked), changes the ticks and stores them: of the listed
// customers, the ticked ones, and only they, then have that salesman (CUSTOMER.Salesmancode). Choosing
// another salesman ticks his customers instead. Shown modally from the menu.
#include "core/picklists/MasterIdBoxes.h"
#include "platform/FormBase.h"

class QLineEdit;
class QPushButton;
class QTableView;
class QToolButton;

namespace kavrol {

class ListModel;

class frmSalesmanAssign : public KForm {
    Q_OBJECT
  public:
    explicit frmSalesmanAssign(QWidget* parent = nullptr);

    QLineEdit *txtSalesManRef, *txtSalesManName;
    QToolButton *btnSearchSalesMan, *btnSalesManID;
    QPushButton *btnProcess, *btnSave, *btnNew, *btnExit;
    ListModel* lvwSalesman;  // Customer ID, Customer Name, CustomerCode (hidden); a tick box on every row
    QTableView* lvwView;

    int CurrentSalesManCode = 0;

    void txtSalesManRef_Search();  // F2 in the ID box, or the search button
    void txtSalesManRef_LostFocus();
    void btnSalesManID_Click();
    void btnProcess_Click();
    void btnSave_Click();
    void btnNew_Click();
    void btnExit_Click();
    // True when the customer's salesman is the given one; false also when that cannot be read.
    static bool Check_Salesman(int salesManCode, int custCode);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    MasterIdBoxes salesMan();
    // Ticks the listed customers of the salesman now chosen, and only them.
    void tickChosenSalesMan();
    // Whether the ID box still shows the chosen salesman's ID (it may be typed over without being left).
    bool showsChosenSalesMan();
    int tickedFor_ = 0;  // the salesman whose customers the ticks were loaded for
};

}  // namespace kavrol
