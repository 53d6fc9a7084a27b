#pragma once
// "User Creation": an administrator adds, changes and removes the people who may log in, with their
// login name, user name, password, user type and the six sales-entry rights. Passwords are stored as
// salted hashes; the password boxes never show a stored password, and leaving them blank while
// changing a user keeps the stored one.
#include <QString>

#include "platform/FormBase.h"

class QLineEdit;
class QPushButton;
class QRadioButton;
class QCheckBox;

namespace kavrol {

class frmUser : public KForm {
    Q_OBJECT
  public:
    explicit frmUser(QWidget* parent = nullptr);

    QString FormMode() const { return FormMode_; }
    int SelectedUserCode() const { return SelectedUserCode_; }

    void btnSave_Click();
    void btnNew_Click();
    void btnRemove_Click();
    void btnClose_Click();
    void btnSearchUser_Click();
    void txtLoginName_KeyDown(int keyCode);
    void txtLoginName_LostFocus();
    void Seek_UserName();

  protected:
    bool Form_KeyDown(QKeyEvent* event) override;

  private:
    void Form_Load();

    QString FormMode_ = QStringLiteral("A");
    int SelectedUserCode_ = 0;

    QLineEdit* txtLoginName;
    QPushButton* btnSearchUser;
    QLineEdit* txtUserName;
    QLineEdit* txtPassword;
    QLineEdit* txtReTypePwd;
    QRadioButton* optUserType1;
    QRadioButton* optUserType2;
    QRadioButton* optUserType3;
    QPushButton* btnSave;
    QPushButton* btnNew;
    QPushButton* btnRemove;
    QPushButton* btnClose;
    QCheckBox* chkRatechange;
    QCheckBox* chkSalesDiscount;
    QCheckBox* chkCreditSales;
    QCheckBox* chkItemDiscount;
    QCheckBox* chkSelesEntryUpdate;
    QCheckBox* chkSalesEntryDelete;
};

}  // namespace kavrol
