// The SMS gateway settings screen: the one SMSSETTINGS row inserted, then updated, its password stored
// protected and loaded back clear.
#include <QLineEdit>
#include <QPushButton>

#include "MessagingTest.h"
#include "core/Secrets.h"
#include "core/Settings.h"
#include "messaging/frmSMSSettings.h"

namespace kavrol::test {
namespace {

class SmsSettingsTest : public MessagingTest {
  protected:
    frmSMSSettings* open() { return MessagingTest::open<frmSMSSettings>("frmSMSSettings"); }
    void save(frmSMSSettings* f, const QString& told) {
        messages.expect(told);
        QTest::keyClick(f->txtSMSSenderID, Qt::Key_F10);
        const ShownMessage& shown = messages.shown().back();
        EXPECT_EQ(shown.prompt, told);
        EXPECT_EQ(shown.title, "SMS Gateway Settings");
        EXPECT_EQ(shown.icon(), MsgIcon::Information);
    }
    QString storedPassword() { return scalar("SELECT SMSPassword FROM SMSSETTINGS").toString(); }
};

TEST_F(SmsSettingsTest, TheFirstUpdateInsertsTheRowTheNextChangesItTrimmedWithThePasswordProtected) {
    auto* f = open();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), "SMS Gateway Settings");
    EXPECT_EQ(f->txtSMSPassword->echoMode(), QLineEdit::Password);
    for (QLineEdit* box : {f->txtSMSGatewayName, f->txtSMSUserName, f->txtSMSPassword, f->txtSMSSenderID})
        EXPECT_TRUE(box->text().isEmpty());

    // "&" cannot be typed; the apostrophe can.
    type(f->txtSMSGatewayName, " Ram's & Co ");
    type(f->txtSMSUserName, "  shop  ");
    type(f->txtSMSPassword, " s3cret ");
    type(f->txtSMSSenderID, " KVL ");
    save(f, "SMS Settings Saved successfully");

    Recordset row = query("SELECT * FROM SMSSETTINGS");
    ASSERT_EQ(row.RecordCount(), 1);
    EXPECT_EQ(row["SMSGatewayName"].text(), "Ram's  Co");
    EXPECT_EQ(row["SMSUserName"].text(), "shop");
    EXPECT_EQ(row["SMSSenderID"].text(), "KVL");
    EXPECT_FALSE(row["SMSPassword"].text().contains("s3cret"));
    EXPECT_TRUE(isProtectedSecret(row["SMSPassword"].text()));
    EXPECT_EQ(SMSSETTINGS.SMSGatewayName, "Ram's  Co");
    EXPECT_EQ(SMSSETTINGS.SMSUserName, "shop");
    EXPECT_EQ(SMSSETTINGS.SMSPassword, "s3cret");
    EXPECT_EQ(SMSSETTINGS.SMSSenderID, "KVL");
    // The boxes keep what was typed.
    EXPECT_EQ(f->txtSMSUserName->text(), "  shop  ");

    // Left blank, the password box keeps the stored password.
    type(f->txtSMSUserName, "shop2");
    type(f->txtSMSPassword, "");
    save(f, "SMS Settings Updated  Successfully");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM SMSSETTINGS").toInt(), 1);
    EXPECT_EQ(scalar("SELECT SMSUserName FROM SMSSETTINGS").toString(), "shop2");
    EXPECT_EQ(SMSSETTINGS.SMSPassword, "s3cret");
    f->Unload();

    // Opened again, the password box is empty; the login reads the password back clear.
    f = open();
    EXPECT_EQ(f->txtSMSUserName->text(), "shop2");
    EXPECT_TRUE(f->txtSMSPassword->text().isEmpty());
    resetSettings();
    Initial_Settings();
    EXPECT_EQ(SMSSETTINGS.SMSPassword, "s3cret");
    EXPECT_EQ(SMSSETTINGS.SMSGatewayName, "Ram's  Co");
    EXPECT_TRUE(errorLog().isEmpty());
}

TEST_F(SmsSettingsTest, APlainPasswordOfAnOlderDataFileIsReadAndStoredProtectedAtTheNextSave) {
    exec("INSERT INTO SMSSETTINGS (SMSGatewayName, SMSUserName, SMSPassword, SMSSenderID) VALUES (?, ?, ?, ?)",
         {"gw", "shop", "old pw", "KVL"});
    Initial_Settings();
    EXPECT_EQ(SMSSETTINGS.SMSPassword, "old pw");

    auto* f = open();
    EXPECT_TRUE(f->txtSMSPassword->text().isEmpty());
    save(f, "SMS Settings Updated  Successfully");
    EXPECT_TRUE(isProtectedSecret(storedPassword()));
    EXPECT_FALSE(storedPassword().contains("old pw"));
    EXPECT_EQ(SMSSETTINGS.SMSPassword, "old pw");
    resetSettings();
    Initial_Settings();
    EXPECT_EQ(SMSSETTINGS.SMSPassword, "old pw");
}

TEST_F(SmsSettingsTest, EscAsksBeforeClosingAndNoKeepsTheScreen) {
    auto* f = open();
    type(f->txtSMSUserName, "shop");
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_F4}) {
        messages.expect("Are you sure to Exit ?", vbNo);
        QTest::keyClick(f->txtSMSUserName, key);
        EXPECT_FALSE(f->isUnloaded());
        EXPECT_EQ(f->txtSMSUserName->text(), "shop");
    }
    messages.expect("Are you sure to Exit ?", vbYes);
    QTest::mouseClick(f->cmdClose, Qt::LeftButton);
    EXPECT_TRUE(f->isUnloaded());
}

}  // namespace
}  // namespace kavrol::test
