#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>

#include "ShellFixture.h"
#include "app/frmCounterSelect.h"
#include "app/frmMainKD.h"
#include "app/frmWelComeKD.h"
#include "core/Passwords.h"
#include "core/Settings.h"
#include "platform/SysInfo.h"

namespace kavrol::test {
namespace {

class LoginTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        main = new frmMainKD;
        gMainForm = main;
        login = new frmWelComeKD;
        gLoginForm = login;
        standIn("frmCompany");
    }
    void setUpCompany() { exec("UPDATE COMPANY SET DataUpdated = 1, CoName = 'Sri Traders', CoAdd1 = 'Main Road'"); }
    void type(const QString& name, const QString& password) {
        login->txtUserName->setText(name);
        login->txtPassword->setText(password);
    }
    void waitForHandOver() {
        ASSERT_TRUE(QTest::qWaitFor([&] { return login.isNull() || login->isUnloaded(); }, 5000));
    }
    QPointer<frmMainKD> main;
    QPointer<frmWelComeKD> login;
};

TEST_F(LoginTest, TheBuiltInAdministratorReachesTheMainWindowOnAFreshDataFile) {
    login->Show();
    EXPECT_EQ(login->Caption(), "Kavrol - Ver 3.10.0");
    EXPECT_EQ(login->txtPassword->echoMode(), QLineEdit::Password);
    // The fresh file's company is not set up: the company form comes first, and its save lets the login on.
    onModal([&](QWidget* form) {
        EXPECT_EQ(form->objectName(), "frmCompany");
        setUpCompany();
        form->close();
    });
    QTest::keyClicks(login->txtUserName, "ADMIN");
    QTest::keyClick(login->txtUserName, Qt::Key_Return);
    EXPECT_EQ(login->focusWidget(), login->txtPassword);
    QTest::keyClick(login->txtPassword, Qt::Key_Return);

    EXPECT_EQ(gUserCode, 100001);
    EXPECT_EQ(gUserType, 1);
    EXPECT_EQ(gUserName, "Administrator");
    EXPECT_EQ(gCoName, "Sri Traders");
    EXPECT_EQ(gCoAdd1, "Main Road");
    EXPECT_EQ(gProductForm, "frmProductNormal");  // the settings are loaded
    EXPECT_TRUE(login->tmr1.isActive());
    EXPECT_FALSE(main->isVisible());

    // No counter is offered, so the selection confirms itself and the main window opens without one.
    waitForHandOver();
    ASSERT_TRUE(main->isVisible());
    EXPECT_EQ(gCounterCode, 0);
    EXPECT_EQ(main->windowTitle(), "Kavrol - on - Sri Traders");
    EXPECT_EQ(main->statusPanelText(1), "Sri Traders");
    EXPECT_EQ(main->statusPanelText(2), "");
    EXPECT_EQ(main->statusPanelText(3), "Administrator");
    EXPECT_EQ(main->statusPanelText(6), QDate::currentDate().toString("dd/MM/yyyy"));
    EXPECT_TRUE(main->menuItem("mnuUserRights")->isVisible());
}

TEST_F(LoginTest, UnknownNamesAndWrongPasswordsShareThreeAttemptsThenRetryLater) {
    addUser(2, "clerk", "Secret", 2);
    setUpCompany();
    login->Show();
    const struct {
        const char* name;
        const char* password;
        const char* message;
    } attempts[] = {{"nobody", "x", "User Name Does Not Exists.. !!!"},
                    {"clerk", "secret", "Invalid Password, Try Again!"},
                    {" clerk", "Secret", "User Name Does Not Exists.. !!!"}};
    for (const auto& a : attempts) messages.expect(a.message);
    messages.expect("Retry Later!! ");
    for (const auto& a : attempts) {
        type(a.name, a.password);
        login->cmdOk_Click();
    }
    ASSERT_EQ(messages.shown().size(), 4u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(messages.shown()[i].title, "Login");
        EXPECT_EQ(messages.shown()[i].icon(), MsgIcon::Information);
    }
    EXPECT_EQ(messages.shown()[3].prompt, "Retry Later!! ");
    EXPECT_EQ(messages.shown()[3].title, "LOGIN");
    EXPECT_TRUE(login.isNull() || login->isUnloaded());
    EXPECT_EQ(gUserCode, 100001);
    EXPECT_FALSE(main->isVisible());
}

TEST_F(LoginTest, NameIsFoundInAnyCaseAndPasswordCaseCounts) {
    addUser(2, "Clerk", "Secret", 2);
    setUpCompany();
    login->Show();
    type("CLERK", "Secret");
    login->cmdOk_Click();
    EXPECT_EQ(gUserCode, 2);
    EXPECT_EQ(gUserType, 2);
    EXPECT_EQ(gUserName, "Clerk name");
    EXPECT_EQ(login->failedAttempts(), 0);
}

TEST_F(LoginTest, TheLoginFormLoadsTheCompanysFaxEMailAndWebPageWithItsOtherDetails) {
    setUpCompany();
    exec(
        "UPDATE COMPANY SET CoPhone1 = '0431-2345', FaxNumber = '0431-2346', EMailID = 'sri@traders.in', "
        "WebPage = NULL");
    login->Show();
    EXPECT_EQ(gCoPhone1, "0431-2345");
    EXPECT_EQ(gCoFaxNumber, "0431-2346");
    EXPECT_EQ(gCoEMailID, "sri@traders.in");
    EXPECT_EQ(gCoWebPage, "");
}

TEST_F(LoginTest, ALoginHashesAnOlderOrClearPasswordAgainAndAFailedOneChangesNothing) {
    setUpCompany();
    const QString current = hashPassword("pw");
    const struct {
        QVariant stored;
        const char* typed;
        bool rehashed;
    } cases[] = {
        // "Secret" hashed with the 120,000 rounds of before
        {"pbkdf2-sha256$120000$obLD1OX2BxgpOktcbX6PkA==$jtYRH1pr0bPiN+Po16tVl2Bl2AxdWgaf7zpFdNiLbYg=", "Secret", true},
        {"Secret", "Secret", true},  // kept in clear
        {QVariant(), "", true},      // no password, as the built-in administrator ships
        {current, "pw", false},
    };
    int code = 10;
    for (const auto& c : cases) {
        ++code;
        exec("INSERT INTO USERRIGHTS (UserCode, LogInName, UserName, LogInPass, UserType) VALUES (?, ?, 'n', ?, 2)",
             {code, QString("user%1").arg(code), c.stored});
        const auto stored = [&] { return scalar("SELECT LogInPass FROM USERRIGHTS WHERE UserCode = ?", {code}); };
        login = new frmWelComeKD;
        gLoginForm = login;
        login->Show();
        type(QString("user%1").arg(code), "wrong");
        messages.expect("Invalid Password, Try Again!");
        login->cmdOk_Click();
        EXPECT_EQ(stored().toString(), c.stored.toString()) << code;

        type(QString("user%1").arg(code), c.typed);
        login->cmdOk_Click();
        EXPECT_EQ(gUserCode, code);
        const QString now = stored().toString();
        if (c.rehashed) {
            EXPECT_EQ(now.split('$').value(1), "600000") << code;
            EXPECT_TRUE(verifyPassword(now, c.typed)) << code;
        } else {
            EXPECT_EQ(now, current);
        }
        login->tmr1.stop();
        delete login.data();
    }
}

TEST_F(LoginTest, CompanyNotSetUpStopsSilentlyWithoutCountingAFailure) {
    login->Show();
    for (int i = 0; i < 3; ++i) {
        onModal([](QWidget* form) { form->close(); });  // closed without saving
        type("admin", "");
        login->cmdOk_Click();
    }
    EXPECT_FALSE(login->isUnloaded());
    EXPECT_EQ(login->failedAttempts(), 0);
    EXPECT_FALSE(login->tmr1.isActive());
    EXPECT_EQ(gUserType, 0);

    // A DataUpdated of 2 opens no form and still stops.
    exec("UPDATE COMPANY SET DataUpdated = 2");
    login->cmdOk_Click();
    EXPECT_FALSE(login->tmr1.isActive());
    // And with no company row at all the form is offered.
    exec("DELETE FROM COMPANY");
    onModal([](QWidget* form) { form->close(); });
    login->cmdOk_Click();
    EXPECT_FALSE(login->tmr1.isActive());
}

TEST_F(LoginTest, EnterInAnEmptyNameBoxAsksForTheName) {
    login->Show();
    messages.expect("Login Name");
    QTest::keyClick(login->txtUserName, Qt::Key_Return);
    EXPECT_EQ(messages.shown().back().title, "Please give the login name");
    EXPECT_EQ(login->focusWidget(), login->txtUserName);
    // The apostrophe cannot be typed.
    QTest::keyClicks(login->txtUserName, "o'neil");
    EXPECT_EQ(login->txtUserName->text(), "oneil");
}

TEST_F(LoginTest, ADataEntryUserGetsTheMainWindowLoadedAndNarrowedDuringLogin) {
    addUser(3, "entry", "pw", 3);
    setUpCompany();
    exec("UPDATE CONTROLS SET MainScreenShortCutYN = 1");
    login->Show();
    type("entry", "pw");
    login->cmdOk_Click();
    // The settings loader reached the main window: it is loaded before any counter is chosen.
    ASSERT_TRUE(main->isLoaded());
    EXPECT_FALSE(main->isVisible());
    for (const char* menu : {"mnuMasters", "mnuTransactions", "mnuReportS", "mnuUtility"})
        EXPECT_FALSE(main->menuItem(menu)->isEnabled()) << menu;
    EXPECT_FALSE(main->MasterFrame->isEnabled());
    EXPECT_FALSE(main->TransactionFrame->isEnabled());
    EXPECT_FALSE(main->ReportFrame->isEnabled());
    EXPECT_FALSE(main->tbMaster->isEnabled());
    EXPECT_FALSE(main->tbReports->isEnabled());
    const QList<QAction*> buttons = main->tbTransaction->actions();
    for (int i = 0; i < 6; ++i) EXPECT_EQ(buttons[i]->isEnabled(), i == 1) << "button " << i + 1;
    for (QAction* a : main->Toolbar1->actions()) EXPECT_TRUE(a->isEnabled());
    // Without rights rows the masters are gone from the menu bar too.
    EXPECT_FALSE(main->menuItem("mnuMasters")->isVisible());
    EXPECT_FALSE(main->menuItem("mnuUserRights")->isVisible());
    // The transaction section is open with only Sales Entry working.
    EXPECT_FALSE(main->tbTransaction->isHidden());

    // Even when a counter is chosen later, the counter panel stays empty for such a user.
    exec("UPDATE CONTROLS SET AutoCounterYN = 1");
    Initial_Settings();
    exec("INSERT INTO COUNTERMASTER (CounterCode, CounterName, ComputerName, Selected) VALUES (7, 'C7', ?, 1)",
         {computerName()});
    waitForHandOver();
    EXPECT_EQ(gCounterCode, 7);
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(main->statusPanelText(2), "");
}

// ---- counter choice ----

class CounterChoiceTest : public LoginTest {
  protected:
    void addCounter(int code, const QString& name, const QString& computer, int selected) {
        exec("INSERT INTO COUNTERMASTER (CounterCode, CounterName, ComputerName, Selected) VALUES (?, ?, ?, ?)",
             {code, name, computer, selected});
    }
    void loginAsAdmin(bool autoCounter) {
        setUpCompany();
        exec("UPDATE CONTROLS SET AutoCounterYN = ?", {autoCounter ? 1 : 0});
        login->Show();
        type("admin", "");
        login->cmdOk_Click();
        ASSERT_TRUE(login->tmr1.isActive());
    }
};

TEST_F(CounterChoiceTest, TheCounterNamedAfterThisComputerIsTakenWithoutAsking) {
    addCounter(1, "Front", "other-pc", 1);
    // Other letter case and blanks around the name; the automatic choice does not look at Selected.
    addCounter(2, "Back", "  " + computerName().toLower() + " ", 0);
    loginAsAdmin(true);
    waitForHandOver();
    EXPECT_EQ(gCounterCode, 2);
    ASSERT_TRUE(main->isVisible());
    EXPECT_EQ(main->statusPanelText(2), "Back");
}

TEST_F(CounterChoiceTest, WithoutTheSwitchTheSelectionFormOffersTheSelectedCounters) {
    addCounter(1, "Zeta", computerName(), 1);
    addCounter(2, "Alpha", "x", 1);
    addCounter(3, "Hidden", "y", 0);
    QStringList offered;
    onModal([&](QWidget* form) {
        auto* select = qobject_cast<frmCounterSelect*>(form);
        ASSERT_NE(select, nullptr);
        EXPECT_EQ(select->Caption(), "Sales Counter");
        for (int i = 0; i < select->cmbCounter->count(); ++i) offered << select->cmbCounter->itemText(i);
        EXPECT_EQ(select->cmbCounter->currentIndex(), 0);
        select->cmbCounter->setCurrentIndex(1);
        select->cmbCounter->setFocus();
        QTest::keyClick(select->cmbCounter, Qt::Key_Return);
    });
    loginAsAdmin(false);
    waitForHandOver();
    EXPECT_EQ(offered, QStringList({"Alpha", "Zeta"}));
    EXPECT_EQ(gCounterCode, 1);
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(main->statusPanelText(2), "Zeta");
}

TEST_F(CounterChoiceTest, NoMatchingComputerFallsBackToTheSelectionForm) {
    addCounter(4, "Only", "elsewhere", 1);
    onModal([](QWidget* form) { qobject_cast<frmCounterSelect*>(form)->btnOk_Click(); });
    loginAsAdmin(true);
    waitForHandOver();
    EXPECT_EQ(gCounterCode, 4);
}

TEST_F(CounterChoiceTest, EscInTheSelectionFormEndsWithoutTheMainWindow) {
    addCounter(4, "Only", "elsewhere", 1);
    onModal([](QWidget* form) { QTest::keyClick(form, Qt::Key_Escape); });
    loginAsAdmin(false);
    waitForHandOver();
    QApplication::processEvents();
    EXPECT_TRUE(main.isNull() || !main->isVisible());
    EXPECT_EQ(gCounterCode, 0);
}

TEST_F(CounterChoiceTest, ACounterAddedThroughTheCounterMasterBecomesTheChoice) {
    addCounter(4, "Only", "elsewhere", 1);
    QWidget* newButton = nullptr;
    Screens::add("frmCounterMaster", [&] {
        auto* master = new StandInScreen("frmCounterMaster");
        newButton = new QWidget(master);
        newButton->setObjectName("btnNew");
        return master;
    });
    onModal([&](QWidget* form) {
        auto* select = qobject_cast<frmCounterSelect*>(form);
        onModal([&](QWidget* master) {
            EXPECT_FALSE(newButton->isEnabled());
            gDialogOk = true;
            gNewName = "Added";
            gNewMasterCode = 9;
            master->close();
        });
        select->cmbCounter->setFocus();
        QTest::keyClick(select->cmbCounter, Qt::Key_Insert);
        EXPECT_EQ(select->cmbCounter->currentText(), "Added");
        select->btnOk_Click();
    });
    loginAsAdmin(false);
    waitForHandOver();
    EXPECT_EQ(gCounterCode, 9);
}

TEST_F(CounterChoiceTest, AFailingCounterLookUpIsShownAndTheSelectionFormFollows) {
    addCounter(1, "A", "x", 1);
    exec("ALTER TABLE COUNTERMASTER RENAME COLUMN ComputerName TO PcName");
    messages.expect("column");
    bool asked = false;
    onModal([&](QWidget* form) {
        asked = true;
        qobject_cast<frmCounterSelect*>(form)->btnOk_Click();
    });
    loginAsAdmin(true);
    waitForHandOver();
    EXPECT_TRUE(asked);
    EXPECT_EQ(
        scalar("SELECT COUNT(*) FROM ERRENTRY WHERE FormName = 'frmWelComeKD' AND ModuleName = 'tmr1_Timer'").toInt(),
        1);
}

}  // namespace
}  // namespace kavrol::test
