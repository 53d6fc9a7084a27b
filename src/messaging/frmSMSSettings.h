#pragma once
// The SMS gateway account (SMSSETTINGS): its one row shown and stored, and the account's balance asked of
// the gateway with the saved credentials.
#include <memory>

#include "messaging/AccountSettingsForm.h"

class QLineEdit;
class QPushButton;

namespace kavrol {

class SmsGateway;

class frmSMSSettings : public AccountSettingsForm {
    Q_OBJECT
  public:
    explicit frmSMSSettings(QWidget* parent = nullptr);
    ~frmSMSSettings() override;

    void Form_Load();
    void Value_Reassign();
    void cmdSave_Click() override;
    void cmdBalance_Click();

    QLineEdit* txtSMSGatewayName;
    QLineEdit* txtSMSUserName;
    QLineEdit* txtSMSPassword;
    QLineEdit* txtSMSSenderID;
    QPushButton* cmdSave;
    QPushButton* cmdBalance;
    QPushButton* cmdClose;

  private:
    // The gateway client of the last balance query, held until the next one or the screen closes.
    std::unique_ptr<SmsGateway> gateway_;
};

}  // namespace kavrol
