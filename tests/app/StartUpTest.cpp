#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QTest>

#include "ShellFixture.h"
#include "app/StartUp.h"
#include "app/frmMainKD.h"
#include "app/frmSplashKD.h"
#include "app/frmWelComeKD.h"

namespace kavrol::test {
namespace {

class StartUpTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        if (onServer()) GTEST_SKIP() << "the data file is the embedded back end's";
        // Start from an empty data folder, as a fresh installation does.
        gConnection.Close();
        home = folder() + "/home";
        QDir().mkpath(home);
        qputenv("KAVROL_HOME", home.toUtf8());
    }
    frmWelComeKD* login() const { return qobject_cast<frmWelComeKD*>(gLoginForm.data()); }
    QString home;
};

TEST_F(StartUpTest, MakesTheDataFileWhenThereIsNoneAndHandsOverToTheLogin) {
    frmSplashKD* splash = Start_Program({.createDataFile = true});
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(splash->isVisible());
    EXPECT_TRUE(splash->Timer1.isActive());
    EXPECT_EQ(splash->Timer1.interval(), 2500);
    EXPECT_EQ(splash->Caption(), "Spalsh");
    EXPECT_EQ(splash->lblVersion->text(), "3.10.0");
    EXPECT_EQ(gEditionCode, 2);
    ASSERT_NE(login(), nullptr);
    EXPECT_FALSE(login()->isVisible());
    ASSERT_NE(qobject_cast<frmMainKD*>(gMainForm.data()), nullptr);
    EXPECT_FALSE(qobject_cast<frmMainKD*>(gMainForm.data())->isLoaded());

    const QString file = home + "/Kavrol.db";
    EXPECT_EQ(gDataFile, file);
    ASSERT_TRUE(QFileInfo::exists(file));
    EXPECT_EQ(QFile(file).permissions() &
                  (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup | QFileDevice::WriteOther),
              QFileDevice::Permissions());
    EXPECT_TRUE(gConnection.isOpen());
    EXPECT_EQ(gUserCode, 100001);
    EXPECT_EQ(gUserType, 0);
    EXPECT_EQ(gWorkingDate, QDate::currentDate());

    // Every table is there, with the single rows a new data file ships with.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table'").toInt(), 80);
    for (const char* table : {"CONTROLS", "COMPANY", "CODING", "CODINGTRANS", "COMSETTINGS"})
        EXPECT_EQ(scalar(QString("SELECT COUNT(*) FROM %1").arg(table)).toInt(), 1) << table;
    EXPECT_EQ(scalar("SELECT DataUpdated FROM COMPANY").toInt(), 0);
    EXPECT_EQ(scalar("SELECT UserType FROM USERRIGHTS WHERE UserCode = 100001").toInt(), 1);

    // The first tick hands over: the login is shown with the company read, the splash is gone.
    exec("UPDATE COMPANY SET CoName = 'KEPT', CoGST = NULL");
    splash->Timer1_Timer();
    EXPECT_TRUE(splash->isUnloaded());
    ASSERT_TRUE(login()->isVisible());
    EXPECT_EQ(login()->Caption(), "Kavrol - Ver 3.10.0");
    EXPECT_EQ(gCoName, "KEPT");
    EXPECT_EQ(gCoGST, "");

    // A second start finds the file and leaves it as it is.
    Shut_Down();
    ASSERT_NE(Start_Program({.createDataFile = true}), nullptr);
    EXPECT_EQ(scalar("SELECT CoName FROM COMPANY").toString(), "KEPT");
}

TEST_F(StartUpTest, AClickHandsOverAtOnceAndEscEndsWithoutLogin) {
    frmSplashKD* splash = Start_Program({.createDataFile = true});
    QTest::mouseClick(splash, Qt::LeftButton);
    EXPECT_TRUE(splash->isUnloaded());
    EXPECT_FALSE(splash->Timer1.isActive());
    EXPECT_TRUE(login()->isVisible());

    frmSplashKD* second = Start_Program({.createDataFile = true});
    QTest::keyClick(second, Qt::Key_Escape);
    EXPECT_TRUE(second->isUnloaded());
    EXPECT_FALSE(login()->isVisible());
}

TEST_F(StartUpTest, WithoutADataFileTheRestoreIsOfferedAndNoStopsThere) {
    messages.expect("DataBase Not Found (or) Corrupted, Do you want restore from backup ?", vbNo);
    // With no data file open the error log cannot take the failure, so it is shown.
    messages.expect("Operation is not allowed when the object is closed.");
    frmSplashKD* splash = Start_Program({});
    EXPECT_EQ(messages.shown()[0].title, "Data Restore - Kavrol");
    EXPECT_EQ(messages.shown()[0].icon(), MsgIcon::Critical);
    EXPECT_FALSE(QFileInfo::exists(home + "/Kavrol.db"));
    EXPECT_FALSE(gConnection.isOpen());
    EXPECT_TRUE(splash->isVisible());
    EXPECT_FALSE(splash->Timer1.isActive());
    // A click now only closes the splash.
    splash->Form_Click();
    EXPECT_TRUE(splash->isUnloaded());
    EXPECT_FALSE(login()->isVisible());
    EXPECT_EQ(ended, 0);
}

TEST_F(StartUpTest, AFileThatIsNoDataFileOffersTheRestoreAndYesEndsAfterIt) {
    QFile junk(home + "/Kavrol.db");
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write(QByteArray(4096, 'x'));
    junk.close();
    messages.expect("DataBase Not Found (or) Corrupted", vbYes);
    QString shown;
    onModal([&](QWidget* form) {
        shown = form->objectName();
        form->close();
    });
    Start_Program({.createDataFile = true});
    EXPECT_EQ(shown, "frmRestore");
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(gConnection.isOpen());
    EXPECT_FALSE(login()->isVisible());
}

TEST_F(StartUpTest, TheProgramsWindowsCarryItsOwnIcon) {
    QApplication::setWindowIcon(QIcon());
    frmSplashKD* splash = Start_Program({.createDataFile = true});
    ASSERT_NE(splash, nullptr);
    const QIcon icon = QApplication::windowIcon();
    EXPECT_EQ(icon.availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {48, 48}, {256, 256}}));
    EXPECT_EQ(splash->windowIcon().cacheKey(), icon.cacheKey());
}

}  // namespace
}  // namespace kavrol::test
