#pragma once
// The sales representative master "Sales-Rep Master": the representatives (SALESREPMASTER) with their
// commission, phone and address. No screen of the system opens it; it works as a window of its own and as
// a modal dialog (AddModal) that hands a representative added back.
#include "masters/MasterForm.h"

namespace kavrol {

class frmSalesRepMaster : public MasterScreen<frmSalesRepMaster> {
  public:
    explicit frmSalesRepMaster(QWidget* parent = nullptr);

    QLineEdit *txtCommisionPercentage, *txtPhoneNumber;
    QTextEdit* txtAddress;
};

}  // namespace kavrol
