#include "messaging/frmSMSSettings.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Database.h"
#include "core/Public_Dec.h"
#include "core/Settings.h"
#include "messaging/SmsGateway.h"
#include "platform/Controls.h"
#include "platform/MsgBox.h"

namespace kavrol {

frmSMSSettings::frmSMSSettings(QWidget* parent)
    : AccountSettingsForm(QStringLiteral("frmSMSSettings"), QStringLiteral("SMS Gateway Settings"), parent) {
    txtSMSGatewayName = textBox(this, "txtSMSGatewayName");
    txtSMSUserName = textBox(this, "txtSMSUserName");
    txtSMSPassword = textBox(this, "txtSMSPassword");
    txtSMSPassword->setEchoMode(QLineEdit::Password);
    txtSMSSenderID = textBox(this, "txtSMSSenderID");
    cmdSave = commandButton(this, "cmdSave", "&Update");
    cmdBalance = commandButton(this, "cmdBalance", "&Balance");
    cmdClose = commandButton(this, "cmdClose", "&Close");

    auto* grid = new QGridLayout;
    const std::pair<const char*, QLineEdit*> rows[] = {{"Gateway Name", txtSMSGatewayName},
                                                       {"User Name", txtSMSUserName},
                                                       {"Password", txtSMSPassword},
                                                       {"Sender ID", txtSMSSenderID}};
    int row = 0;
    for (const auto& [caption, box] : rows) {
        grid->addWidget(textLabel(this, QString::fromLatin1(caption)), row, 0);
        grid->addWidget(box, row++, 1);
    }
    grid->setColumnMinimumWidth(1, 260);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdBalance);
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);

    setTabOrder(txtSMSGatewayName, txtSMSUserName);
    setTabOrder(txtSMSUserName, txtSMSPassword);
    setTabOrder(txtSMSPassword, txtSMSSenderID);
    setTabOrder(txtSMSSenderID, cmdSave);
    setTabOrder(cmdSave, cmdBalance);
    setTabOrder(cmdBalance, cmdClose);

    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(cmdBalance, &QPushButton::clicked, this, [this] { cmdBalance_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    Form_Load();
}

frmSMSSettings::~frmSMSSettings() = default;

void frmSMSSettings::Form_Load() {
    handle("Form_Load", [&] { Value_Reassign(); });
}

void frmSMSSettings::Value_Reassign() {
    handle("Value_Reassign", [&] {
        const Recordset rs = gConnection.OpenRecordset(QStringLiteral("SELECT * FROM SMSSETTINGS"));
        if (rs.eof()) return;
        txtSMSGatewayName->setText(rs["SMSGatewayName"].text());
        txtSMSUserName->setText(rs["SMSUserName"].text());
        txtSMSSenderID->setText(rs["SMSSenderID"].text());
        // The password is never shown: its box stays empty, and left so it keeps the stored one.
    });
}

void frmSMSSettings::cmdSave_Click() {
    handle("cmdSave_Click", [&] {
        const Recordset rs = gConnection.OpenRecordset(QStringLiteral("SELECT SMSPassword FROM SMSSETTINGS"));
        const QString gatewayName = txtSMSGatewayName->text().trimmed();
        const QString userName = txtSMSUserName->text().trimmed();
        const QString typedPassword = txtSMSPassword->text().trimmed();
        const QString senderId = txtSMSSenderID->text().trimmed();
        const QString storedPassword = rs.eof() ? QString() : rs.Fields(0).text();
        const QString password = passwordToStore(typedPassword, storedPassword, kSmsPasswordColumn);
        const Binds values{gatewayName, userName, password, senderId};
        QString done;
        if (rs.RecordCount() > 0) {
            gConnection.Execute(QStringLiteral("UPDATE SMSSETTINGS SET SMSGatewayName = ?, SMSUserName = ?, "
                                               "SMSPassword = ?, SMSSenderID = ?"),
                                values);
            done = QStringLiteral("SMS Settings Updated  Successfully");
        } else {
            gConnection.Execute(QStringLiteral("INSERT INTO SMSSETTINGS (SMSGatewayName, SMSUserName, SMSPassword, "
                                               "SMSSenderID) VALUES (?, ?, ?, ?)"),
                                values);
            done = QStringLiteral("SMS Settings Saved successfully");
        }
        MsgBox(done, vbInformation, Caption());
        SMSSETTINGS.SMSGatewayName = gatewayName;
        SMSSETTINGS.SMSUserName = userName;
        SMSSETTINGS.SMSPassword =
            !typedPassword.isEmpty()
                ? typedPassword
                : revealSecretOrMissing(password, kSmsPasswordColumn, formName(), QStringLiteral("cmdSave_Click"));
        SMSSETTINGS.SMSSenderID = senderId;
    });
}

void frmSMSSettings::cmdBalance_Click() {
    handle("cmdBalance_Click", [&] {
        // The saved credentials, not what the boxes hold now.
        gateway_ = newSmsGateway();
        gateway_->SetUserName(SMSSETTINGS.SMSUserName);
        gateway_->SetPassword(SMSSETTINGS.SMSPassword);
        MsgBox(gateway_->GetBalance(), vbOKOnly);
    });
}

}  // namespace kavrol
