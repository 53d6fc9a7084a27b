// The key of the protected passwords: made and written to Kavrol.ini by the first counter that stores
// one, needed by every other counter; one that lacks it reads the password as missing and stores none.
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

#include "MessagingTest.h"
#include "core/Installation.h"
#include "core/Secrets.h"
#include "core/Settings.h"
#include "messaging/frmEmailSettings.h"
#include "messaging/frmSMSSettings.h"

namespace kavrol::test {
namespace {

const QByteArray kKeyA = QByteArray(32, 'a').toBase64();
const QByteArray kKeyB = QByteArray(32, 'b').toBase64();

class ProtectedPasswordsTest : public MessagingTest {
  protected:
    QString ini() {
        QFile file(QDir(gAppPath).filePath("Kavrol.ini"));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    void saveSms(const QString& userName, const QString& password, const QString& told) {
        auto* f = open<frmSMSSettings>("frmSMSSettings");
        type(f->txtSMSUserName, userName);
        type(f->txtSMSPassword, password);
        if (!told.isEmpty()) messages.expect(told);
        QTest::mouseClick(f->cmdSave, Qt::LeftButton);
        f->Unload();
    }
    Recordset smsRow() { return query("SELECT SMSUserName, SMSPassword FROM SMSSETTINGS"); }
};

TEST_F(ProtectedPasswordsTest, TheFirstStoredPasswordMakesTheKeyAndWritesItToKavrolIni) {
    const QString before = ini();
    saveSms("shop", "s3cret", "SMS Settings Saved successfully");
    const QString key = installationSetting("Secrets/Key");
    EXPECT_EQ(QByteArray::fromBase64(key.toLatin1()).size(), 32);
    EXPECT_EQ(ini(), before + "[Secrets]\nKey=" + key + "\n");

    // Later passwords go under the same key.
    saveSms("shop", "n3w", "SMS Settings Updated  Successfully");
    EXPECT_EQ(installationSetting("Secrets/Key"), key);
    EXPECT_EQ(ini().count("[Secrets]"), 1);
    resetSettings();
    Initial_Settings();
    EXPECT_EQ(SMSSETTINGS.SMSPassword, "n3w");

    // Another counter with the same key in its environment reads it.
    qputenv("KAVROL_SECRET_KEY", key.toLatin1());
    resetSettings();
    Initial_Settings();
    EXPECT_EQ(SMSSETTINGS.SMSPassword, "n3w");
    EXPECT_TRUE(errorLog().isEmpty());
}

// The data file's passwords went in under key A. The environment wins over Kavrol.ini.
TEST_F(ProtectedPasswordsTest, ACounterWithoutTheKeyTakesThePasswordAsMissingAndStoresNone) {
    const struct {
        const char* what;
        QByteArray key;  // this counter's KAVROL_SECRET_KEY
        QString told;
    } cases[] = {
        {"no key", "", "this counter has no key"},
        {"another key", kKeyB, "does not open with the key of this counter"},
        {"a damaged key", "abc", "is not 32 bytes in base64"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        exec("DELETE FROM SMSSETTINGS");
        exec("DELETE FROM EMAILSETTINGS");
        exec("DELETE FROM ERRENTRY");
        qputenv("KAVROL_SECRET_KEY", kKeyA);
        saveSms("shop", "s3cret", "SMS Settings Saved successfully");
        const QString stored = smsRow()["SMSPassword"].text();
        const QString iniBefore = ini();

        if (c.key.isEmpty())
            qunsetenv("KAVROL_SECRET_KEY");
        else
            qputenv("KAVROL_SECRET_KEY", c.key);
        resetSettings();
        Initial_Settings();
        EXPECT_EQ(SMSSETTINGS.SMSUserName, "shop");
        EXPECT_EQ(SMSSETTINGS.SMSPassword, "");
        QStringList log = errorLog();
        ASSERT_EQ(log.size(), 1);
        EXPECT_TRUE(log[0].startsWith("Public_Dec/Initial_Settings: ")) << log[0].toStdString();
        EXPECT_TRUE(log[0].contains(c.told)) << log[0].toStdString();

        // A typed password is refused here, on either screen, and so is the key of the counter's own.
        exec("DELETE FROM ERRENTRY");
        saveSms("shop2", "mine", "");
        EXPECT_EQ(smsRow()["SMSUserName"].text(), "shop");
        EXPECT_EQ(smsRow()["SMSPassword"].text(), stored);
        EXPECT_EQ(SMSSETTINGS.SMSUserName, "shop");
        auto* mail = open<frmEmailSettings>("frmEmailSettings");
        type(mail->txtSMTPServerName, "smtp.example.in");
        type(mail->txtSMTPUserName, "shop");
        type(mail->txtSMTPPassword, "mail");
        QTest::mouseClick(mail->cmdSave, Qt::LeftButton);
        mail->Unload();
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM EMAILSETTINGS").toInt(), 0);
        log = errorLog();
        ASSERT_EQ(log.size(), 2);
        EXPECT_TRUE(log[0].startsWith("frmSMSSettings/cmdSave_Click: ")) << log[0].toStdString();
        EXPECT_TRUE(log[1].startsWith("frmEmailSettings/cmdSave_Click: ")) << log[1].toStdString();
        EXPECT_EQ(ini(), iniBefore);

        // Left blank, the box keeps the stored password, though this counter cannot read it.
        saveSms("shop3", "", "SMS Settings Updated  Successfully");
        EXPECT_EQ(smsRow()["SMSUserName"].text(), "shop3");
        EXPECT_EQ(smsRow()["SMSPassword"].text(), stored);
        EXPECT_EQ(SMSSETTINGS.SMSPassword, "");

        for (const QString& line : errorLog()) EXPECT_FALSE(line.contains("s3cret") || line.contains("mine"));
    }
}

}  // namespace
}  // namespace kavrol::test
