#pragma once
// The salesman master "Sales-Man Master": the salesmen (SALESMAN) with their general commission rate and
// address. Shown from the main menu, and modally (AddModal) from the add-salesman buttons of the sales
// bills, the sales order and the commission screen; the sales order takes the salesman added back.
#include "masters/MasterForm.h"

namespace kavrol {

class frmSalesMan : public MasterScreen<frmSalesMan> {
  public:
    explicit frmSalesMan(QWidget* parent = nullptr);

    QLineEdit* txtCommisionPercentage;
    QTextEdit* txtAddress;
};

}  // namespace kavrol
