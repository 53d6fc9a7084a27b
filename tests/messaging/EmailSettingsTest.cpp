// The e-mail settings screen: its three refusals, the one EMAILSETTINGS row inserted and updated, and the
// loaded settings.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "MessagingTest.h"
#include "core/Secrets.h"
#include "core/Settings.h"
#include "messaging/frmEmailSettings.h"

namespace kavrol::test {
namespace {

class EmailSettingsTest : public MessagingTest {
  protected:
    frmEmailSettings* open() { return MessagingTest::open<frmEmailSettings>("frmEmailSettings"); }
    void save(frmEmailSettings* f, const QString& told) {
        messages.expect(told);
        QTest::mouseClick(f->cmdSave, Qt::LeftButton);
        const ShownMessage& shown = messages.shown().back();
        EXPECT_EQ(shown.prompt, told);
        EXPECT_EQ(shown.title, "Email Settings");
        EXPECT_EQ(shown.icon(), MsgIcon::Information);
    }
};

TEST_F(EmailSettingsTest, ABlankServerUserOrPasswordIsRefusedWithTheFocusInItsBox) {
    const struct {
        const char* what;
        const char* server;
        const char* user;
        const char* password;
        bool passwordStored;
        const char* told;
        const char* box;
    } cases[] = {
        {"no server", "  ", "shop", "pw", false, "SMTPServerName Is Empty", "txtSMTPServerName"},
        {"no user", "smtp.example.in", "", "pw", true, "SMTPUserName Is Empty", "txtSMTPUserName"},
        {"no password yet", "smtp.example.in", "shop", "", false, "SMTPPassword Is Empty", "txtSMTPPassword"},
        {"blanks for a password", "smtp.example.in", "shop", "   ", false, "SMTPPassword Is Empty", "txtSMTPPassword"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        exec("DELETE FROM EMAILSETTINGS");
        if (c.passwordStored) exec("INSERT INTO EMAILSETTINGS (SMTPServerName, SMTPPassword) VALUES ('old', 'pw')");
        auto* f = open();
        type(f->txtSMTPServerName, c.server);
        type(f->txtSMTPUserName, c.user);
        type(f->txtSMTPPassword, c.password);
        save(f, c.told);
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget()->objectName(), c.box);
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM EMAILSETTINGS").toInt(), c.passwordStored ? 1 : 0);
        EXPECT_EQ(scalar("SELECT COALESCE(SMTPServerName, '') FROM EMAILSETTINGS").toString(),
                  c.passwordStored ? "old" : "");
        f->Unload();
    }
}

TEST_F(EmailSettingsTest, SavedSettingsAreStoredLoadedAndShownAgainWithAPortAbove32767) {
    auto* f = open();
    EXPECT_EQ(f->txtSMTPPortNumber->text(), "0");
    EXPECT_EQ(f->txtPOP3PortNumber->text(), "0");
    EXPECT_EQ(f->txtSMTPPassword->echoMode(), QLineEdit::Password);
    type(f->txtSMTPServerName, " smtp.example.in ");
    type(f->txtSMTPUserName, "shop's");
    type(f->txtSMTPPassword, " m&ail pw ");
    type(f->txtSMTPPortNumber, "40000x");
    f->chkEmailCCRequired->setChecked(true);
    type(f->txtEmailCCAddress, "cc@example.in");
    save(f, "EmailSettings Saved Successfully");

    Recordset row = query("SELECT * FROM EMAILSETTINGS");
    ASSERT_EQ(row.RecordCount(), 1);
    EXPECT_EQ(row["SMTPServerName"].text(), "smtp.example.in");
    EXPECT_EQ(row["SMTPUserName"].text(), "shop's");
    const QString stored = row["SMTPPassword"].text();
    EXPECT_TRUE(isProtectedSecret(stored));
    EXPECT_EQ(revealSecret(stored, kSmtpPasswordColumn), "mail pw");
    EXPECT_EQ(row["SMTPPortNumber"].toInt(), 40000);
    EXPECT_EQ(row["POP3PortNumber"].toInt(), 0);
    EXPECT_EQ(row["POP3ServerName"].text(), "");
    EXPECT_EQ(row["EmailCCRequired"].toInt(), 1);
    EXPECT_EQ(row["SMTPSSLRequired"].toInt(), 0);
    EXPECT_TRUE(row["EmailSenderID"].isNull());
    // The loaded settings as the boxes stand, the password in its protected form.
    EXPECT_EQ(EMAILSETTINGS.SMTPServerName, " smtp.example.in ");
    EXPECT_EQ(EMAILSETTINGS.SMTPPassword, stored);
    EXPECT_EQ(EMAILSETTINGS.SMTPPortNumber, 40000);
    EXPECT_EQ(EMAILSETTINGS.EmailCCRequired, 1);

    // An emptied port box stores 0; a blank password box keeps the password.
    type(f->txtSMTPPortNumber, "");
    type(f->txtPOP3PortNumber, "995");
    type(f->txtSMTPPassword, "");
    save(f, "EmailSettings Updated Successfully");
    row = query("SELECT * FROM EMAILSETTINGS");
    ASSERT_EQ(row.RecordCount(), 1);
    EXPECT_EQ(row["SMTPPortNumber"].toInt(), 0);
    EXPECT_EQ(row["POP3PortNumber"].toInt(), 995);
    EXPECT_EQ(row["SMTPPassword"].text(), stored);
    type(f->txtSMTPPortNumber, "65535");
    save(f, "EmailSettings Updated Successfully");
    f->Unload();

    f = open();
    EXPECT_EQ(f->txtSMTPServerName->text(), "smtp.example.in");
    EXPECT_EQ(f->txtSMTPPortNumber->text(), "65535");
    EXPECT_TRUE(f->txtSMTPPassword->text().isEmpty());
    EXPECT_TRUE(f->chkEmailCCRequired->isChecked());
    resetSettings();
    Initial_Settings();
    EXPECT_EQ(EMAILSETTINGS.SMTPPortNumber, 65535);
    EXPECT_EQ(EMAILSETTINGS.SMTPPassword, stored);
    EXPECT_TRUE(errorLog().isEmpty());
}

TEST_F(EmailSettingsTest, LoadLeavesANullPortEmptyAndTicksOnlyWhatHoldsOne) {
    exec(
        "INSERT INTO EMAILSETTINGS (SMTPServerName, SMTPPassword, SMTPPortNumber, POP3PortNumber, SMTPSSLRequired, "
        "POP3SSLRequired, EmailBCCRequired) VALUES ('smtp', 'plain pw', NULL, 110, 1, 7, 0)");
    auto* f = open();
    EXPECT_EQ(f->txtSMTPPortNumber->text(), "");
    EXPECT_EQ(f->txtPOP3PortNumber->text(), "110");
    EXPECT_TRUE(f->chkSMTPSSLRequired->isChecked());
    EXPECT_FALSE(f->chkPOP3SSLRequired->isChecked());
    EXPECT_FALSE(f->chkEmailBCCRequired->isChecked());
    EXPECT_TRUE(f->txtSMTPPassword->text().isEmpty());

    // A plain password of an older data file is stored protected at the next save.
    type(f->txtSMTPUserName, "shop");
    save(f, "EmailSettings Updated Successfully");
    const QString stored = scalar("SELECT SMTPPassword FROM EMAILSETTINGS").toString();
    EXPECT_TRUE(isProtectedSecret(stored));
    EXPECT_EQ(revealSecret(stored, kSmtpPasswordColumn), "plain pw");
}

TEST_F(EmailSettingsTest, F4AsksBeforeClosing) {
    auto* f = open();
    messages.expect("Are you sure to Exit ?", vbNo);
    QTest::keyClick(f->txtSMTPServerName, Qt::Key_F4);
    EXPECT_FALSE(f->isUnloaded());
    messages.expect("Are you sure to Exit ?", vbYes);
    QTest::keyClick(f->txtSMTPServerName, Qt::Key_F4);
    EXPECT_TRUE(f->isUnloaded());
}

}  // namespace
}  // namespace kavrol::test
