#pragma once
// "Password Change": the logged-in user replaces the user's own password. The old password is checked
// against the stored hash when the focus leaves its box; the new one is stored as a fresh hash.
#include "platform/FormBase.h"

class QLineEdit;
class QPushButton;

namespace kavrol {

class frmPassword : public KForm {
    Q_OBJECT
  public:
    explicit frmPassword(QWidget* parent = nullptr);

    int WrongPasswordCount() const { return WrongPasswordCount_; }

    void txtOldPass_LostFocus();
    void btnSubMit_Click();
    void btnCancel_Click();

  protected:
    bool Form_KeyDown(QKeyEvent* event) override;

  private:
    void Form_Load();

    int WrongPasswordCount_ = 0;
    QLineEdit* txtUserName;
    QLineEdit* txtOldPass;
    QLineEdit* txtNewPass;
    QPushButton* btnSubMit;
    QPushButton* btnCancel;
};

}  // namespace kavrol
