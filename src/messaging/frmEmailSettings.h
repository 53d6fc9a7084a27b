#pragma once
// The mail-server account (EMAILSETTINGS): its one row shown, checked and stored. Nothing sends mail.
#include "messaging/AccountSettingsForm.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace kavrol {

class frmEmailSettings : public AccountSettingsForm {
    Q_OBJECT
  public:
    explicit frmEmailSettings(QWidget* parent = nullptr);

    void Form_Load();
    void Value_Reassign();
    void cmdSave_Click() override;

    QLineEdit* txtSMTPServerName;
    QLineEdit* txtSMTPUserName;
    QLineEdit* txtSMTPPassword;
    QLineEdit* txtSMTPPortNumber;
    QCheckBox* chkSMTPSSLRequired;
    QLineEdit* txtPOP3ServerName;
    QLineEdit* txtPOP3PortNumber;
    QCheckBox* chkPOP3SSLRequired;
    QCheckBox* chkEmailCCRequired;
    QLineEdit* txtEmailCCAddress;
    QCheckBox* chkEmailBCCRequired;
    QLineEdit* txtEmailBCCAddress;
    QPushButton* cmdSave;
    QPushButton* cmdClose;

  private:
    // Refuses the save with the message, the focus back in the box.
    void refuse(const QString& message, QLineEdit* box);
};

}  // namespace kavrol
