#pragma once
// The doctor master "Doctor Master": the doctors that medical bills name (DOCTORMASTER), each with a
// commission, a phone number, an address and the default-doctor mark that one doctor at most holds. Shown
// modally from the main menu and from the add-doctor buttons of the two sales bills (AddModal).
#include "masters/MasterForm.h"

namespace kavrol {

class frmDoctorMaster : public MasterScreen<frmDoctorMaster> {
  public:
    explicit frmDoctorMaster(QWidget* parent = nullptr);

    QLineEdit *txtCommisionPercentage, *txtPhoneNumber;
    QTextEdit* txtAddress;
    QCheckBox* chkSetAsDefault;
};

}  // namespace kavrol
