#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include "ShellFixture.h"
#include "admin/frmCompany.h"
#include "app/StartUp.h"
#include "app/frmMainKD.h"
#include "app/frmSplashKD.h"
#include "app/frmWelComeKD.h"
#include "core/RunningCounters.h"
#include "core/picklists/frmSearch.h"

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
    frmSplashKD* splash = startKavrol({.createDataFile = true});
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
    // Bills, orders, challans and receipts number themselves.
    for (const char* column : {"AutoBillEntry", "AutoOrderEntry", "AutoDCEntry", "AutoReceiptEntry"})
        EXPECT_EQ(scalar(QString("SELECT %1 FROM CONTROLS").arg(column)).toInt(), 1) << column;
    // The states and union territories, and the counter that numbers states past them.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM STATEMASTER").toInt(), 36);
    EXPECT_EQ(scalar("SELECT StateName FROM STATEMASTER WHERE StateID = 'KL'").toString(), "KERALA");
    EXPECT_EQ(scalar("SELECT COUNT(DISTINCT StateID) FROM STATEMASTER").toInt(), 36);
    EXPECT_EQ(scalar("SELECT SalesMan FROM CODING").toInt(), scalar("SELECT MAX(StateCode) FROM STATEMASTER").toInt());

    // The first tick hands over: the login is shown with the company read, the splash is gone.
    exec("UPDATE COMPANY SET CoName = 'KEPT', CoGST = NULL");
    splash->Timer1_Timer();
    EXPECT_TRUE(splash->isUnloaded());
    ASSERT_TRUE(login()->isVisible());
    EXPECT_EQ(login()->Caption(), "Kavrol - Ver 3.10.0");
    EXPECT_EQ(gCoName, "KEPT");
    EXPECT_EQ(gCoGST, "");

    // A second start finds the file and leaves it as it is, but for the busy marks the counter left.
    exec("INSERT INTO ITEMSTOCK (ItemCode, BatchNo, Selected, SelectedBy) VALUES (1, 'B1', 1, ?), (2, 'B1', 1, 'PC2')",
         {thisCounter()});
    shutDown();
    ASSERT_NE(startKavrol({.createDataFile = true}), nullptr);
    EXPECT_EQ(scalar("SELECT CoName FROM COMPANY").toString(), "KEPT");
    EXPECT_EQ(scalar("SELECT SUM(Selected) FROM ITEMSTOCK").toInt(), 1);
    EXPECT_EQ(scalar("SELECT SelectedBy FROM ITEMSTOCK WHERE Selected = 1").toString(), "PC2");
}

TEST_F(StartUpTest, ANewShopFinishesItsFirstLoginThroughTheCompanyScreen) {
    frmSplashKD* splash = startKavrol({.createDataFile = true});
    ASSERT_NE(splash, nullptr);
    QTest::mouseClick(splash, Qt::LeftButton);
    ASSERT_TRUE(login()->isVisible());
    auto* main = qobject_cast<frmMainKD*>(gMainForm.data());
    ASSERT_NE(main, nullptr);

    // The company is not set up yet: its screen comes first, and its state comes from the F2 list.
    onModal([&](QWidget* form) {
        auto* company = qobject_cast<frmCompany*>(form);
        ASSERT_NE(company, nullptr);
        QApplication::setActiveWindow(company);
        QTest::keyClicks(company->txtCoName, "sri traders");
        company->txtStateID->setFocus();
        QTest::keyClick(company->txtStateID, Qt::Key_F2);
        EXPECT_EQ(company->txtStateID->text(), "KL");
        EXPECT_EQ(company->txtStateName->text(), "KERALA");
        messages.expect("Company details has been saved successfully");
        QTest::keyClick(company->txtStateName, Qt::Key_F10);
        QTest::keyClick(company->txtStateName, Qt::Key_F4);
    });
    onModal([&](QWidget* form) {
        auto* search = qobject_cast<frmSearch*>(form);
        ASSERT_NE(search, nullptr);
        QApplication::setActiveWindow(search);
        EXPECT_EQ(search->rowCount(), 36);
        search->txtRef->setFocus();
        QTest::keyClicks(search->txtRef, "kl");
        QTest::keyClick(search->txtRef, Qt::Key_Down);
        QTest::keyClick(search->lstSearch, Qt::Key_Return);
    });
    QTest::keyClicks(login()->txtUserName, "admin");
    QTest::keyClick(login()->txtUserName, Qt::Key_Return);
    QTest::keyClick(login()->txtPassword, Qt::Key_Return);

    EXPECT_EQ(scalar("SELECT DataUpdated FROM COMPANY").toInt(), 1);
    EXPECT_EQ(scalar("SELECT StateCode FROM COMPANY").toInt(),
              scalar("SELECT StateCode FROM STATEMASTER WHERE StateID = 'KL'").toInt());
    ASSERT_TRUE(QTest::qWaitFor([&] { return main->isVisible(); }, 5000));
    EXPECT_EQ(main->windowTitle(), "Kavrol - on - SRI TRADERS");
    EXPECT_EQ(gUserCode, 100001);
}

TEST_F(StartUpTest, AClickHandsOverAtOnceAndEscEndsWithoutLogin) {
    frmSplashKD* splash = startKavrol({.createDataFile = true});
    QTest::mouseClick(splash, Qt::LeftButton);
    EXPECT_TRUE(splash->isUnloaded());
    EXPECT_FALSE(splash->Timer1.isActive());
    EXPECT_TRUE(login()->isVisible());

    frmSplashKD* second = startKavrol({.createDataFile = true});
    QTest::keyClick(second, Qt::Key_Escape);
    EXPECT_TRUE(second->isUnloaded());
    EXPECT_FALSE(login()->isVisible());
}

TEST_F(StartUpTest, WithoutADataFileTheRestoreIsOfferedAndNoEndsSayingWhy) {
    messages.expect("DataBase Not Found (or) Corrupted, Do you want restore from backup ?", vbNo);
    messages.expect("The data file could not be opened:\r" + home + "/Kavrol.db\rCould not find file");
    frmSplashKD* splash = startKavrol({});
    EXPECT_EQ(messages.shown()[0].title, "Data Restore - Kavrol");
    EXPECT_EQ(messages.shown()[0].icon(), MsgIcon::Critical);
    EXPECT_EQ(messages.shown()[1].title, "Kavrol");
    EXPECT_EQ(messages.shown()[1].icon(), MsgIcon::Critical);
    EXPECT_FALSE(QFileInfo::exists(home + "/Kavrol.db"));
    EXPECT_FALSE(gConnection.isOpen());
    EXPECT_TRUE(splash->isUnloaded());
    EXPECT_FALSE(login()->isVisible());
    EXPECT_EQ(ended, 1);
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
    startKavrol({.createDataFile = true});
    EXPECT_EQ(shown, "frmRestore");
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(gConnection.isOpen());
    EXPECT_FALSE(login()->isVisible());
}

TEST_F(StartUpTest, TheProgramsWindowsCarryItsOwnIcon) {
    QApplication::setWindowIcon(QIcon());
    frmSplashKD* splash = startKavrol({.createDataFile = true});
    ASSERT_NE(splash, nullptr);
    const QIcon icon = QApplication::windowIcon();
    EXPECT_EQ(icon.availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {48, 48}, {256, 256}}));
    EXPECT_EQ(splash->windowIcon().cacheKey(), icon.cacheKey());
}

}  // namespace
}  // namespace kavrol::test
