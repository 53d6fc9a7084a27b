#pragma once
// The VAT category master "VAT Category" (VATCATEGORY): ID, name, prefix and the side the category serves.
// The main window shows it without waiting, for administrators; the document screens' add-VAT buttons show
// it modally through AddModal and read nothing back.
#include "masters/MasterForm.h"

namespace kavrol {

class frmVatCategory : public MasterScreen<frmVatCategory> {
  public:
    explicit frmVatCategory(QWidget* parent = nullptr);

    QRadioButton* optPurchase;
    QRadioButton* optSales;
    QLineEdit* txtPrefix;
};

}  // namespace kavrol
