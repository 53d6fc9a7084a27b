#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "admin/frmCompany.h"
#include "support/Fixture.h"
#include "support/Rows.h"

namespace kavrol::test {
namespace {

// The columns whose values differ between two rows, sorted.
QStringList changed(const Row& before, const Row& after) {
    QStringList columns = changedColumns(before, after).values();
    columns.sort();
    return columns;
}

class frmCompanyTest : public KavrolTest {
  protected:
    void SetUp() override {
        KavrolTest::SetUp();
        // A shop with only the states below, in place of the ones a new data file ships.
        exec("DELETE FROM STATEMASTER");
        exec("INSERT INTO STATEMASTER (StateCode, StateName, StateID) VALUES (1, 'KERALA', 'KL')");
        exec("INSERT INTO STATEMASTER (StateCode, StateName, StateID) VALUES (2, 'TAMIL NADU  ', 'TN')");
        exec("INSERT INTO AREAMASTER (AreaCode, AreaName, AreaID) VALUES (10, 'ERNAKULAM', 'EKM')");
        exec("INSERT INTO AREAMASTER (AreaCode, AreaName, AreaID) VALUES (11, 'THRISSUR', 'TCR')");
    }

    // A company that has been set up once: state KL, area EKM, the hidden columns filled.
    void storeCompany() {
        exec(
            "UPDATE COMPANY SET CoName = 'KAVROL TRADERS ', CoMessage01 = 'Quality first', CoShortName = 'KT', "
            "AuthorisedDesignation = 'PROPRIETOR', AuthorisedPersonName = 'Anil Kumar', CoAdd1 = 'MAIN ROAD', "
            "CoAdd2 = 'KOCHI', CoAdd3 = NULL, AreaCode = 10, StateCode = 1, CoPhone1 = '0484 222', "
            "FaxNumber = '0484 333', TeleGram = 'KAVROL', EMailID = 'kt@example.in', WebPage = 'example.in', "
            "CoPAN = 'ABCDE1234F', CoLicense = 'L-12', CoGST = '32000000001', CoCST = 'CST-9', CoCEN = 'CE-1', "
            "CoRange = 'CIRCLE 2', TelexNo1 = 'TX1', TelexNo2 = 'TX2', CoGreeting = 'Happy Onam', "
            "AboutProducts = 'Groceries', CoCollectorate = 'EKM', DataUpdated = 1");
    }

    frmCompany* open() {
        auto* f = new frmCompany;
        f->show();
        QApplication::setActiveWindow(f);
        f->activateWindow();
        return f;
    }

    Row company() { return tableRow("COMPANY"); }
    Row customer(int code) { return tableRow("CUSTOMER", "CustCode = ?", {code}); }

    // Answers the next pick-list with the code (0: cancelled), noting what it was asked.
    void pickListChooses(int code) {
        onModal([this, code](QWidget* form) {
            EXPECT_EQ(form->objectName(), "frmSearch");
            EXPECT_TRUE(gSearchActive);
            askedSql = gSearchSQL;
            gLookupCode = code;
            form->close();
        });
    }
    QString askedSql;
};

TEST_F(frmCompanyTest, LoadShowsTheStoredRow) {
    storeCompany();
    auto* f = open();
    EXPECT_EQ(f->windowTitle(), "Company Details");
    EXPECT_EQ(f->txtCoName->text(), "KAVROL TRADERS ");  // as stored, not trimmed
    EXPECT_EQ(f->txtCoName->selectedText(), "KAVROL TRADERS ");
    EXPECT_EQ(f->txtCoMessage01->text(), "Quality first");
    EXPECT_EQ(f->txtAuthorisedPersonName->text(), "Anil Kumar");
    EXPECT_EQ(f->txtCoAdd2->text(), "KOCHI");
    EXPECT_EQ(f->txtCoAdd3->text(), "");
    EXPECT_EQ(f->txtStateID->text(), "KL");
    EXPECT_EQ(f->txtStateName->text(), "KERALA");
    EXPECT_EQ(gStateCode, 1);
    EXPECT_EQ(f->txtAreaID->text(), "EKM");
    EXPECT_EQ(f->txtAreaName->text(), "ERNAKULAM");
    EXPECT_EQ(f->areaCode(), 10);
    EXPECT_EQ(f->txtTelegram->text(), "KAVROL");
    EXPECT_EQ(f->txtCoGST->text(), "32000000001");
    EXPECT_EQ(f->txtCoRange->text(), "CIRCLE 2");
    EXPECT_EQ(f->txtCoGreeting->text(), "Happy Onam");
    EXPECT_FALSE(f->txtCoGreeting->isVisibleTo(f));
    EXPECT_EQ(f->txtStateID->toolTip(), "Enter or Select State ID");
    EXPECT_EQ(f->btnAreaID->toolTip(), "Clear ID & Name");
    EXPECT_EQ(f->txtAreaID->toolTip(), "");
    EXPECT_EQ(f->btnSave->text(), "&Save");
    EXPECT_EQ(f->btnExit->text(), "&Close");
}

TEST_F(frmCompanyTest, ACompanyWhoseStateIsGoneStillShowsItsDetails) {
    storeCompany();
    exec("DELETE FROM STATEMASTER WHERE StateCode = 1");
    auto* f = open();
    EXPECT_EQ(f->txtCoName->text(), "KAVROL TRADERS ");
    EXPECT_EQ(f->txtStateID->text(), "");
    EXPECT_EQ(f->txtStateName->text(), "");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ERRENTRY").toInt(), 0);
}

TEST_F(frmCompanyTest, ChangeAndSaveWritesExactlyItsColumns) {
    storeCompany();
    const auto companyBefore = company();
    const auto cashBefore = customer(20001);
    const auto defaultBefore = customer(4000000);
    auto* f = open();

    f->txtCoName->setFocus();
    f->txtCoName->clear();
    QTest::keyClicks(f->txtCoName, "  new name traders ");
    QTest::keyClick(f->txtCoName, Qt::Key_Return);  // leaving the box upper-cases it
    EXPECT_EQ(f->txtCoName->text(), "  NEW NAME TRADERS ");
    EXPECT_TRUE(f->txtCoMessage01->hasFocus());
    f->txtStateID->setFocus();
    f->txtStateID->clear();
    QTest::keyClicks(f->txtStateID, "tn");
    EXPECT_EQ(f->txtStateID->text(), "TN");  // upper case as typed
    QTest::keyClick(f->txtStateID, Qt::Key_Return);
    EXPECT_EQ(f->txtStateName->text(), "TAMIL NADU");  // the stored name, trimmed
    EXPECT_EQ(gStateCode, 2);
    f->txtCoPhone2->setText("  98470 00000 ");

    messages.expect("Company details has been saved successfully");
    QTest::keyClick(f->txtCoPhone2, Qt::Key_F10);
    EXPECT_EQ(messages.shown().back().title, "Company Details");
    EXPECT_EQ(messages.shown().back().icon(), MsgIcon::Information);

    const auto companyAfter = company();
    EXPECT_EQ(changed(companyBefore, companyAfter),
              (QStringList{"CoAdd3", "CoName", "CoPhone2", "StateCode"}));  // CoAdd3 was Null, now empty
    EXPECT_EQ(companyAfter["CoName"].toString(), "NEW NAME TRADERS");
    EXPECT_EQ(companyAfter["CoPhone2"].toString(), "98470 00000");
    EXPECT_EQ(companyAfter["CoAdd3"].toString(), "");
    EXPECT_EQ(companyAfter["StateCode"].toInt(), 2);
    EXPECT_EQ(companyAfter["TelexNo2"].toString(), "TX2");
    EXPECT_EQ(companyAfter["DataUpdated"].toInt(), 1);
    // The default customer takes the company's state and area; no other customer changes.
    const auto defaultAfter = customer(4000000);
    EXPECT_EQ(changed(defaultBefore, defaultAfter), (QStringList{"AreaCode", "StateCode"}));
    EXPECT_EQ(defaultAfter["StateCode"].toInt(), 2);
    EXPECT_EQ(defaultAfter["AreaCode"].toInt(), 10);
    EXPECT_TRUE(changed(cashBefore, customer(20001)).isEmpty());
    EXPECT_FALSE(f->isUnloaded());  // the form stays open
}

TEST_F(frmCompanyTest, AStoredTextLongerThanItsBoxShowsAndSavesWholeWhileTypingStopsAtTheLimit) {
    // Only the embedded file can hold a text longer than its column.
    const QString longName = QStringLiteral("KAVROL TRADERS AND GENERAL MERCHANTS OF THE MAIN ROAD KOCHI");
    storeCompany();
    if (!onServer()) exec("UPDATE COMPANY SET CoName = ?", {longName});
    auto* f = open();
    if (!onServer()) {
        EXPECT_EQ(f->txtCoName->text(), longName);
        messages.expect("Company details has been saved successfully");
        QTest::keyClick(f->txtCoPhone2, Qt::Key_F10);
        EXPECT_EQ(company()["CoName"].toString(), longName);
    }
    f->txtCoAdd1->setFocus();
    f->txtCoAdd1->clear();
    QTest::keyClicks(f->txtCoAdd1, longName);
    EXPECT_EQ(f->txtCoAdd1->text(), longName.left(50));
}

TEST_F(frmCompanyTest, TheFirstSaveNeedsAStateAndSetsTheCompanyUp) {
    EXPECT_FALSE(companyIsSetUp());
    auto* f = open();
    EXPECT_EQ(f->txtCoName->text(), "");

    messages.expect("Enter the StateID");
    QTest::keyClick(f->txtCoName, Qt::Key_F10);
    EXPECT_EQ(messages.shown().back().title, applicationTitle());
    EXPECT_TRUE(f->txtStateID->hasFocus());

    f->txtStateID->setText("KL");
    messages.expect("Enter the StateName");
    QTest::keyClick(f->txtCoName, Qt::Key_F10);
    EXPECT_TRUE(f->txtStateName->hasFocus());
    EXPECT_EQ(scalar("SELECT DataUpdated FROM COMPANY").toInt(), 0);

    f->txtStateName->setText("KERALA");
    messages.expect("Company details has been saved successfully");
    QTest::keyClick(f->txtCoName, Qt::Key_F10);
    const auto row = company();
    EXPECT_EQ(row["DataUpdated"].toInt(), 1);
    EXPECT_EQ(row["StateCode"].toInt(), 1);  // found by the ID the box shows
    EXPECT_EQ(row["AreaCode"].toInt(), 0);
    EXPECT_EQ(row["CoName"].toString(), "");
    EXPECT_EQ(customer(4000000)["StateCode"].toInt(), 1);
    EXPECT_EQ(customer(4000000)["AreaCode"].toInt(), 0);
    EXPECT_TRUE(companyIsSetUp());
}

TEST_F(frmCompanyTest, WithoutACompanyRowTheSaveSaysItCouldNotSave) {
    exec("DELETE FROM COMPANY");
    auto* f = open();  // the load finds nothing: logged, the boxes stay empty
    EXPECT_EQ(scalar("SELECT ModuleName FROM ERRENTRY WHERE FormName = 'frmCompany'").toString(), "Form_Load");
    f->txtCoName->setText("NEW CO");
    f->txtStateID->setText("KL");
    f->txtStateName->setText("KERALA");
    messages.expect("The company details could not be saved");
    QTest::keyClick(f->txtCoName, Qt::Key_F10);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM COMPANY").toInt(), 0);
    EXPECT_EQ(scalar("SELECT ModuleName FROM ERRENTRY WHERE FormName = 'frmCompany' AND ModuleName = 'btnSave_Click'")
                  .toString(),
              "btnSave_Click");
    EXPECT_FALSE(companyIsSetUp());
}

TEST_F(frmCompanyTest, ARefusedRightShowsTheRefusalAndWritesNothing) {
    struct Case {
        const char* who;
        QVariant dataUpdate;  // the FORMRIGHTS flag; invalid: no row
        bool allowed;
    };
    const std::vector<Case> cases = {
        {"no rights row", QVariant(), false}, {"update flag 0", 0, false}, {"update flag 1", 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.who);
        storeCompany();
        exec("DELETE FROM FORMRIGHTS");
        if (c.dataUpdate.isValid())
            exec("INSERT INTO FORMRIGHTS (UserCode, FormName, DataSave, DataUpdate) VALUES (200, 'frmCompany', 1, ?)",
                 {c.dataUpdate});
        gUserCode = 200;
        const auto before = company();
        const auto defaultBefore = customer(4000000);
        auto* f = open();
        f->txtCoShortName->setText("CHANGED");
        f->txtAreaID->clear();
        messages.expect(c.allowed ? "Company details has been saved successfully" : "Access Denied");
        QTest::keyClick(f->txtCoName, Qt::Key_F10);
        if (c.allowed) {
            EXPECT_EQ(changed(before, company()), (QStringList{"AreaCode", "CoAdd3", "CoName", "CoShortName"}));
        } else {
            EXPECT_EQ(messages.shown().back().prompt, "Access Denied");
            EXPECT_EQ(messages.shown().back().title, "Company Details");
            EXPECT_EQ(messages.shown().back().icon(), MsgIcon::Critical);
            EXPECT_TRUE(changed(before, company()).isEmpty());
            EXPECT_TRUE(changed(defaultBefore, customer(4000000)).isEmpty());
        }
        f->Unload();
    }
}

TEST_F(frmCompanyTest, EscapeAndCloseAskFirstAndF4ClosesAtOnce) {
    QPointer<frmCompany> f = open();
    f->txtCoName->setText("EDITED");
    messages.expect("Are you sure to Exit ?", vbNo);
    QTest::keyClick(f->txtCoName, Qt::Key_Escape);
    EXPECT_EQ(messages.shown().back().title, "Company Details");
    ASSERT_FALSE(f->isUnloaded());
    EXPECT_EQ(f->txtCoName->text(), "EDITED");

    messages.expect("Are you sure to Exit ?", vbNo);
    f->btnExit->click();
    ASSERT_FALSE(f->isUnloaded());

    messages.expect("Are you sure to Exit ?", vbYes);
    QTest::keyClick(f->txtCoName, Qt::Key_Escape);
    EXPECT_TRUE(!f || f->isUnloaded());

    QPointer<frmCompany> g = open();
    QTest::keyClick(g->txtCoName, Qt::Key_F4);
    EXPECT_TRUE(!g || g->isUnloaded());
    EXPECT_EQ(messages.shown().size(), 3u);
}

TEST_F(frmCompanyTest, PickListsFillTheStateAndTheArea) {
    storeCompany();
    auto* f = open();
    f->txtStateID->setFocus();

    pickListChooses(2);
    QTest::keyClick(f->txtStateID, Qt::Key_F2);
    EXPECT_EQ(askedSql, "Select StateCode,StateName,StateID from StateMASTER Order By StateName");
    EXPECT_FALSE(gSearchActive);
    EXPECT_EQ(f->txtStateID->text(), "TN");
    EXPECT_EQ(f->txtStateName->text(), "TAMIL NADU");
    EXPECT_EQ(gStateCode, 2);
    EXPECT_TRUE(f->txtStateName->hasFocus());

    pickListChooses(11);
    f->btnSearchArea->click();
    EXPECT_EQ(askedSql, "Select AreaCode,AreaName,AreaID from AreaMASTER Order By AreaName");
    EXPECT_EQ(f->txtAreaID->text(), "TCR");
    EXPECT_EQ(f->areaCode(), 11);

    // Closed without a choice: the boxes keep what they showed, and the save still stores that state.
    pickListChooses(0);
    f->btnSearchState->click();
    EXPECT_EQ(f->txtStateID->text(), "TN");
    EXPECT_EQ(gStateCode, 0);
    messages.expect("Company details has been saved successfully");
    f->btnSave->click();
    EXPECT_EQ(company()["StateCode"].toInt(), 2);
    EXPECT_EQ(company()["AreaCode"].toInt(), 11);
    EXPECT_EQ(customer(4000000)["AreaCode"].toInt(), 11);

    // The clear buttons empty the boxes and the code.
    f->btnAreaID->click();
    EXPECT_EQ(f->txtAreaID->text(), "");
    EXPECT_EQ(f->txtAreaName->text(), "");
    EXPECT_EQ(f->areaCode(), 0);
    EXPECT_TRUE(f->txtAreaID->hasFocus());
}

TEST_F(frmCompanyTest, AnUnknownIdIsRefusedAndNeverSaved) {
    storeCompany();
    auto* f = open();
    f->txtStateID->setFocus();
    f->txtStateID->setText("XX");
    messages.expect(" ID Not Available in StateMaster ! ");
    QTest::keyClick(f->txtStateID, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(messages.shown().back().title, "Warning");
    EXPECT_EQ(messages.shown().back().icon(), MsgIcon::Critical);
    EXPECT_TRUE(messages.shown().back().prompt.contains("Please Insert the ID Info in StateMaster "));
    EXPECT_EQ(gStateCode, 0);
    EXPECT_TRUE(f->txtStateID->hasFocus());
    EXPECT_EQ(f->txtStateID->selectedText(), "XX");
    EXPECT_EQ(f->txtStateName->text(), "KERALA");  // the name box keeps its text

    // F10 before the box is left again: the save looks the ID up once more and writes nothing.
    const auto before = company();
    messages.expect(" ID Not Available in StateMaster ! ");
    QTest::keyClick(f->txtStateID, Qt::Key_F10);
    QApplication::processEvents();
    EXPECT_TRUE(changed(before, company()).isEmpty());

    f->txtStateID->setText("KL");
    f->txtAreaID->setFocus();
    f->txtAreaID->setText("NOPE");
    messages.expect(" ID Not Available in AreaMaster ! ");
    QTest::keyClick(f->txtAreaID, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(f->areaCode(), 0);
}

TEST_F(frmCompanyTest, QuotesAreRefusedWhereTheScreenSays) {
    auto* f = open();
    f->txtCoName->setFocus();
    QTest::keyClicks(f->txtCoName, "a'b\"c");
    EXPECT_EQ(f->txtCoName->text(), "ab\"c");
    f->txtStateName->setFocus();
    QTest::keyClicks(f->txtStateName, "ke'r\"ala");
    EXPECT_EQ(f->txtStateName->text(), "KERALA");
    f->txtAuthorisedPersonName->setFocus();
    QTest::keyClicks(f->txtAuthorisedPersonName, "Anil");
    QTest::keyClick(f->txtAuthorisedPersonName, Qt::Key_Return);
    EXPECT_EQ(f->txtAuthorisedPersonName->text(), "Anil");  // keeps its case
}

TEST_F(frmCompanyTest, TheLoginCanShowItModallyAndAskWhetherTheCompanyIsSetUp) {
    onModal([](QWidget* form) {
        auto* f = qobject_cast<frmCompany*>(form);
        ASSERT_NE(f, nullptr);
        f->txtStateID->setText("KL");
        f->txtStateName->setText("KERALA");
        f->btnSave_Click();
        QTest::keyClick(f->txtCoName, Qt::Key_F4);
    });
    messages.expect("Company details has been saved successfully");
    showCompanyDetails();
    EXPECT_TRUE(companyIsSetUp());
    exec("DELETE FROM COMPANY");
    EXPECT_FALSE(companyIsSetUp());
}

}  // namespace
}  // namespace kavrol::test
