#include "messaging/frmEmailSettings.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "core/Database.h"
#include "core/NumText.h"
#include "core/Public_Dec.h"
#include "core/Settings.h"
#include "platform/Controls.h"
#include "platform/MsgBox.h"

namespace kavrol {

namespace {

const QString kSelect = QStringLiteral("Select Your Option");

// The port a box holds: the number at its start, whole; an empty box gives 0. Five digits at most can be
// typed, so it always fits.
int portIn(const QLineEdit* box) { return int(std::nearbyint(Val(box->text()))); }

void tick(QCheckBox* box, const Field& column) {
    if (column.isNull()) return;
    const double v = Val(column.text());
    if (v == 1) box->setChecked(true);
    if (v == 0) box->setChecked(false);
}

int flag(const QCheckBox* box) { return box->isChecked() ? 1 : 0; }

}  // namespace

frmEmailSettings::frmEmailSettings(QWidget* parent)
    : AccountSettingsForm(QStringLiteral("frmEmailSettings"), QStringLiteral("Email Settings"), parent) {
    txtSMTPServerName = textBox(this, "txtSMTPServerName", 0, QStringLiteral("Enter SMTP - Outgoing server name"));
    txtSMTPUserName = textBox(this, "txtSMTPUserName", 0, QStringLiteral("Enter SMTP UserName"));
    txtSMTPPassword = textBox(this, "txtSMTPPassword", 0, QStringLiteral("Enter SMTP User Password"));
    txtSMTPPassword->setEchoMode(QLineEdit::Password);
    txtSMTPPortNumber = numberBox(this, "txtSMTPPortNumber", 5, QStringLiteral("Enter SMTP Port"));
    chkSMTPSSLRequired = checkBox(this, "chkSMTPSSLRequired", QStringLiteral("SMTP SSL Required"), kSelect);
    txtPOP3ServerName = textBox(this, "txtPOP3ServerName", 0, QStringLiteral("Enter POP Server Name"));
    txtPOP3PortNumber = numberBox(this, "txtPOP3PortNumber", 5, QStringLiteral("Enter POP Port"));
    chkPOP3SSLRequired = checkBox(this, "chkPOP3SSLRequired", QStringLiteral("POP SSL Required"), kSelect);
    chkEmailCCRequired = checkBox(this, "chkEmailCCRequired", QStringLiteral("CC Required"), kSelect);
    txtEmailCCAddress = textBox(this, "txtEmailCCAddress", 0, QStringLiteral("Enter CC Email ID"));
    chkEmailBCCRequired = checkBox(this, "chkEmailBCCRequired", QStringLiteral("BCC Required"), kSelect);
    txtEmailBCCAddress = textBox(this, "txtEmailBCCAddress", 0, QStringLiteral("Enter BCC Email ID"));
    cmdSave = commandButton(this, "cmdSave", QStringLiteral("&Update"),
                            QStringLiteral("Click Here To Update The Informations "));
    cmdClose =
        commandButton(this, "cmdClose", QStringLiteral("&Close"), QStringLiteral("Click Here To Close This Window"));
    txtSMTPPortNumber->setText(QStringLiteral("0"));
    txtPOP3PortNumber->setText(QStringLiteral("0"));

    // Each box with its caption, in tab order; a check box carries its own.
    const std::pair<const char*, QWidget*> rows[] = {
        {"SMTP Server Name", txtSMTPServerName}, {"SMTP Username", txtSMTPUserName},
        {"SMTP User Password", txtSMTPPassword}, {"SMTP Port", txtSMTPPortNumber},
        {nullptr, chkSMTPSSLRequired},           {"POP Server Name", txtPOP3ServerName},
        {"POP Port", txtPOP3PortNumber},         {nullptr, chkPOP3SSLRequired},
        {nullptr, chkEmailCCRequired},           {"CC Email ID", txtEmailCCAddress},
        {nullptr, chkEmailBCCRequired},          {"BCC Email ID", txtEmailBCCAddress},
    };
    auto* grid = new QGridLayout;
    int row = 0;
    QWidget* previous = nullptr;
    for (const auto& [caption, control] : rows) {
        if (caption) grid->addWidget(textLabel(this, QString::fromLatin1(caption)), row, 0);
        grid->addWidget(control, row++, 1);
        if (previous) setTabOrder(previous, control);
        previous = control;
    }
    grid->setColumnMinimumWidth(1, 280);
    setTabOrder(previous, cmdSave);
    setTabOrder(cmdSave, cmdClose);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);

    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    Form_Load();
}

void frmEmailSettings::Form_Load() {
    handle("Form_Load", [&] { Value_Reassign(); });
}

void frmEmailSettings::Value_Reassign() {
    handle("Value_Reassign", [&] {
        const Recordset rs = gConnection.OpenRecordset(QStringLiteral("SELECT * FROM EMAILSETTINGS"));
        if (rs.eof()) return;
        txtSMTPServerName->setText(rs["SMTPServerName"].text());
        txtSMTPUserName->setText(rs["SMTPUserName"].text());
        // The password is never shown: its box stays empty, and left so it keeps the stored one.
        txtSMTPPortNumber->setText(rs["SMTPPortNumber"].text());
        txtPOP3ServerName->setText(rs["POP3ServerName"].text());
        txtPOP3PortNumber->setText(rs["POP3PortNumber"].text());
        txtEmailCCAddress->setText(rs["EmailCCAddress"].text());
        txtEmailBCCAddress->setText(rs["EmailBCCAddress"].text());
        tick(chkSMTPSSLRequired, rs["SMTPSSLRequired"]);
        tick(chkPOP3SSLRequired, rs["POP3SSLRequired"]);
        tick(chkEmailCCRequired, rs["EmailCCRequired"]);
        tick(chkEmailBCCRequired, rs["EmailBCCRequired"]);
    });
}

void frmEmailSettings::refuse(const QString& message, QLineEdit* box) {
    MsgBox(message, vbInformation, Caption());
    refocusField(box);
}

void frmEmailSettings::cmdSave_Click() {
    handle("cmdSave_Click", [&] {
        if (txtSMTPServerName->text().trimmed().isEmpty())
            return refuse(QStringLiteral("SMTPServerName Is Empty"), txtSMTPServerName);
        if (txtSMTPUserName->text().trimmed().isEmpty())
            return refuse(QStringLiteral("SMTPUserName Is Empty"), txtSMTPUserName);
        const Recordset rs = gConnection.OpenRecordset(QStringLiteral("SELECT SMTPPassword FROM EMAILSETTINGS"));
        const QString storedPassword = rs.eof() ? QString() : rs.Fields(0).text();
        // A blank box keeps the stored password; only with none stored yet must one be typed.
        if (txtSMTPPassword->text().trimmed().isEmpty() && storedPassword.isEmpty())
            return refuse(QStringLiteral("SMTPPassword Is Empty"), txtSMTPPassword);

        const QString password = passwordToStore(txtSMTPPassword->text(), storedPassword, kSmtpPasswordColumn);
        const Binds values{txtSMTPServerName->text().trimmed(),
                           txtSMTPUserName->text().trimmed(),
                           password,
                           portIn(txtSMTPPortNumber),
                           flag(chkSMTPSSLRequired),
                           txtPOP3ServerName->text().trimmed(),
                           portIn(txtPOP3PortNumber),
                           flag(chkPOP3SSLRequired),
                           flag(chkEmailCCRequired),
                           txtEmailCCAddress->text().trimmed(),
                           flag(chkEmailBCCRequired),
                           txtEmailBCCAddress->text().trimmed()};
        QString done;
        if (rs.RecordCount() > 0) {
            gConnection.Execute(
                QStringLiteral("UPDATE EMAILSETTINGS SET SMTPServerName = ?, SMTPUserName = ?, SMTPPassword = ?, "
                               "SMTPPortNumber = ?, SMTPSSLRequired = ?, POP3ServerName = ?, POP3PortNumber = ?, "
                               "POP3SSLRequired = ?, EmailCCRequired = ?, EmailCCAddress = ?, EmailBCCRequired = ?, "
                               "EmailBCCAddress = ?"),
                values);
            done = QStringLiteral("EmailSettings Updated Successfully");
        } else {
            gConnection.Execute(
                QStringLiteral("INSERT INTO EMAILSETTINGS (SMTPServerName, SMTPUserName, SMTPPassword, "
                               "SMTPPortNumber, SMTPSSLRequired, POP3ServerName, POP3PortNumber, POP3SSLRequired, "
                               "EmailCCRequired, EmailCCAddress, EmailBCCRequired, EmailBCCAddress) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                values);
            done = QStringLiteral("EmailSettings Saved Successfully");
        }
        MsgBox(done, vbInformation, Caption());

        // The loaded settings as the boxes stand, the password in its stored (protected) form.
        EmailSettingsRecord& e = EMAILSETTINGS;
        e.SMTPServerName = txtSMTPServerName->text();
        e.SMTPUserName = txtSMTPUserName->text();
        e.SMTPPassword = password;
        e.SMTPPortNumber = portIn(txtSMTPPortNumber);
        e.SMTPSSLRequired = short(flag(chkSMTPSSLRequired));
        e.POP3ServerName = txtPOP3ServerName->text();
        e.POP3PortNumber = portIn(txtPOP3PortNumber);
        e.POP3SSLRequired = short(flag(chkPOP3SSLRequired));
        e.EmailCCRequired = short(flag(chkEmailCCRequired));
        e.EmailCCAddress = txtEmailCCAddress->text();
        e.EmailBCCRequired = short(flag(chkEmailBCCRequired));
        e.EmailBCCAddress = txtEmailBCCAddress->text();
    });
}

}  // namespace kavrol
