// What the customer and the supplier screens do alike, checked on both: the party as the boxes show it goes
// to the party store and its outcome is said in the screen's words; a party is found, shown and removed.
#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <functional>

#include "MasterTest.h"
#include "masters/frmCustomer.h"
#include "masters/frmSupplier.h"
#include "support/ConcurrentAdd.h"

namespace kavrol::test {
namespace {

struct PartyScreen {
    const char* label;
    std::function<PartyForm*()> make;
    std::function<int(PartyForm*)> code;
    const char* formName;
    const char* caption;
    const char* table;
    const char* codeColumn;
    const char* refColumn;
    const char* nameColumn;
    const char* add1Column;
    int ownControl;    // AcMlCo of this kind's accounts
    int otherControl;  // AcMlCo of the other kind's accounts
    int firstCode;     // the code the first party added gets
    const char* added;
    const char* addedTitle;
    const char* clash;
    const char* inUse;
    const char* question;
    const char* ignored;
    const char* removed;
    const char* documentTable;
    const char* document;  // a row of documentTable that names the party, given as one value
};

std::ostream& operator<<(std::ostream& os, const PartyScreen& s) { return os << s.label; }

const PartyScreen kCustomer{
    "customer",
    [] { return new frmCustomer; },
    [](PartyForm* f) { return static_cast<frmCustomer*>(f)->CurrentCustCode; },
    "frmCustomer",
    "Customer Information",
    "CUSTOMER",
    "CustCode",
    "CustRefName",
    "CustName",
    "CustOffAdd1",
    20009,
    20010,
    4000001,
    "Customer information Added",
    "Customer Information",
    " Given Customer Id Already Exists in Supplier Master . Please Choose Another Customer ID!!",
    "Cannot Remove This Customer. Because it contains one or more of your Entries!",
    "Are you sure to Remove the Customer? ",
    "Deletion of Customer Ignored!",
    "Existing Customer Removed!",
    "SALES",
    "INSERT INTO SALES (SalesNo, Customer) VALUES ('B1', ?)",
};

const PartyScreen kSupplier{
    "supplier",
    [] { return new frmSupplier; },
    [](PartyForm* f) { return static_cast<frmSupplier*>(f)->CurrentSuppCode; },
    "frmSupplier",
    "Supplier",
    "SUPPLIER",
    "SuppCode",
    "SuppRefName",
    "SuppName",
    "SuppOffAdd1",
    20010,
    20009,
    5000001,
    "Supplier Name Added!!",
    "Kavrol",
    " Given Supplier Id Already Exists in Customer Master . Please Choose Another Supplier ID!!",
    "Cannot Remove This Supplier. Because it contains one or more of your Entries!",
    "Are you sure to delete this Supplier?",
    "Removing of Supplier Is Ignored!",
    "Supplier Removed!!",
    "PURCHASE",
    "INSERT INTO PURCHASE (PurchaseNo, Supplier) VALUES ('P1', ?)",
};

class PartyScreensTest : public MasterTest, public ::testing::WithParamInterface<PartyScreen> {
  protected:
    void SetUp() override {
        MasterTest::SetUp();
        // A shop with only the states below, in place of the ones a new data file ships.
        exec("DELETE FROM STATEMASTER");
        exec("INSERT INTO STATEMASTER (StateCode, StateName, StateID) VALUES (1, 'KERALA', 'KL')");
        exec("INSERT INTO STATEMASTER (StateCode, StateName, StateID) VALUES (2, 'TAMIL NADU', 'TN')");
        exec("INSERT INTO AREAMASTER (AreaCode, AreaName, AreaID) VALUES (10, 'ERNAKULAM', 'EKM')");
        exec("UPDATE COMPANY SET StateCode = 1");
    }

    const PartyScreen& screen() const { return GetParam(); }
    PartyForm* openScreen() { return open(screen().make()); }
    int code(PartyForm* f) const { return screen().code(f); }

    // A stored party of this screen's kind, with its account.
    void storeParty(int code, const QString& ref, const QString& name) {
        const PartyScreen& s = screen();
        exec(QStringLiteral("INSERT INTO %1 (%2, %3, %4, %5, StateCode, AreaCode, OpeningBalance, OpeningSign) "
                            "VALUES (?, ?, ?, 'OLD ROAD', 1, 10, 250, 'D')")
                 .arg(s.table, s.codeColumn, s.nameColumn, s.refColumn, s.add1Column),
             {code, name, ref});
        exec(
            "INSERT INTO ACCMASTER (AcCode, AcName, AcRefName, AcSLYN, AcMlCo, AcOpBl, AcDrCr, NaOpBl) "
            "VALUES (?, ?, ?, 0, ?, 250, 'D', 250)",
            {code, name, ref, s.ownControl});
    }
    // An account of the other kind holding the reference.
    void storeOtherKindAccount(const QString& ref) {
        exec("INSERT INTO ACCMASTER (AcCode, AcName, AcRefName, AcSLYN, AcMlCo) VALUES (7000001, 'OTHER', ?, 0, ?)",
             {ref, screen().otherControl});
    }
    Row party(int code) { return tableRow(screen().table, QStringLiteral("%1 = ?").arg(screen().codeColumn), {code}); }
    Row account(int code) { return tableRow("ACCMASTER", "AcCode = ?", {code}); }

    void loadByTypedId(PartyForm* f, const QString& ref) {
        f->txtRefName->clear();
        typeAndEnter(f->txtRefName, ref);
    }
};

TEST_P(PartyScreensTest, ThePartyTypedIsSavedAndTheScreenStartsTheNext) {
    auto* f = openScreen();
    EXPECT_EQ(f->FormMode, "A");
    EXPECT_EQ(f->txtStateID->text(), "KL");  // a new party starts in the company's state
    EXPECT_FALSE(f->btnRemove->isEnabled());

    f->txtRefName->setFocus();
    QTest::keyClicks(f->txtRefName, "  p\"01 ");
    EXPECT_EQ(f->txtRefName->text(), "  P01 ");  // upper case as typed, the double quote refused
    QTest::keyClick(f->txtRefName, Qt::Key_Return);
    EXPECT_TRUE(f->txtName->hasFocus());
    EXPECT_TRUE(messages.shown().empty());  // an unknown ID is the new party's
    QTest::keyClicks(f->txtName, " acme traders ");
    QTest::keyClick(f->txtName, Qt::Key_Return);
    QTest::keyClicks(f->txtAdd1, "market road");
    QTest::keyClick(f->txtAdd1, Qt::Key_Return);
    EXPECT_EQ(f->txtAdd1->text(), "MARKET ROAD");  // address lines turn upper case when left
    EXPECT_TRUE(f->txtAdd2->hasFocus());
    f->txtAreaID->setFocus();
    typeAndEnter(f->txtAreaID, "ekm");
    EXPECT_EQ(f->txtAreaName->text(), "ERNAKULAM");
    f->txtPhone->setText("0484 2333");
    QLineEdit* opening =
        f->findChild<QLineEdit*>(screen().label == std::string("customer") ? "txtOpeningBalance" : "txtOpeningBal");
    opening->setText("1500");
    f->optCredit->setChecked(true);
    f->dtpOpeningAsOn->setDate(QDate(2024, 4, 1));

    gDialogOk = false;
    messages.expect(screen().added);
    QTest::keyClick(f->txtPhone, Qt::Key_F10);
    EXPECT_EQ(messages.shown().back().icon(), MsgIcon::Information);
    EXPECT_EQ(messages.shown().back().title, screen().addedTitle);

    const int first = screen().firstCode;
    const Row p = party(first);
    ASSERT_FALSE(p.isEmpty());
    EXPECT_EQ(p[screen().refColumn].toString(), "P01");
    EXPECT_EQ(p[screen().nameColumn].toString(), "ACME TRADERS");
    EXPECT_EQ(p[screen().add1Column].toString(), "MARKET ROAD");
    EXPECT_EQ(p["StateCode"].toInt(), 1);
    EXPECT_EQ(p["AreaCode"].toInt(), 10);
    EXPECT_EQ(p["OpeningBalance"].toDouble(), 1500);
    EXPECT_EQ(p["OpeningSign"].toString(), "C");
    EXPECT_EQ(p["OpeningAsOn"].toDate(), QDate(2024, 4, 1));
    EXPECT_EQ(account(first)["AcRefName"].toString(), "P01");

    EXPECT_TRUE(gDialogOk);
    EXPECT_EQ(gNewMasterCode, first);
    EXPECT_EQ(gNewName.trimmed(), "ACME TRADERS");  // the supplier hands its box back untrimmed
    // Ready for the next party.
    EXPECT_EQ(f->FormMode, "A");
    EXPECT_EQ(code(f), 0);
    EXPECT_EQ(f->txtRefName->text(), "");
    EXPECT_EQ(f->txtStateID->text(), "KL");
    EXPECT_EQ(f->btnSave->text(), "&Save");
}

TEST_P(PartyScreensTest, WhatThePartyStoreRefusesIsSaidInTheScreensWords) {
    const PartyScreen& s = screen();
    const bool customer = s.label == std::string("customer");
    const QString word = customer ? "Customer" : "Supplier";
    auto* f = openScreen();

    // A save that fails (a general account holds the code the party would get): only the customer screen
    // says so; the entries stay to be saved again.
    exec("INSERT INTO ACCMASTER (AcCode, AcName, AcRefName, AcSLYN, AcMlCo) VALUES (?, 'TAKEN', 'TAKEN', 0, 0)",
         {s.firstCode});
    f->txtRefName->setText("P05");
    f->txtName->setText("ACME");
    if (customer) messages.expect("Customer information not saved");
    f->btnSave->click();
    if (customer) {
        EXPECT_EQ(messages.shown().back().icon(), MsgIcon::Critical);
    }
    EXPECT_TRUE(party(s.firstCode).isEmpty());
    EXPECT_EQ(f->txtRefName->text(), "P05");
    EXPECT_EQ(f->txtName->text(), "ACME");
    EXPECT_EQ(f->FormMode, "A");

    // An ID an account of the other kind has.
    storeOtherKindAccount("P01");
    f->txtRefName->setText("p01");
    messages.expect(s.clash);
    f->btnSave->click();
    EXPECT_EQ(messages.shown().back().icon(), MsgIcon::Critical);
    EXPECT_EQ(messages.shown().back().title, s.caption);
    EXPECT_TRUE(f->txtRefName->hasFocus());

    // An ID a party of the kind was given at another counter meanwhile.
    loadByTypedId(f, "p07");  // no party has the ID yet: a new party
    ASSERT_EQ(f->FormMode, "A");
    f->txtName->setText("MINE");
    messages.expect(" Given " + word + " Id Already Exists in " + word + " Master . Please Choose Another " + word +
                    " ID!!");
    {
        const int theirs = s.firstCode + 9;
        ConcurrentAdd other({QString("INSERT INTO %1 (%2, %3, %4) VALUES (%5, 'THEIRS', 'P07')")
                                 .arg(s.table, s.codeColumn, s.nameColumn, s.refColumn, QString::number(theirs)),
                             QString("INSERT INTO ACCMASTER (AcCode, AcName, AcRefName, AcSLYN, AcMlCo) VALUES (%1, "
                                     "'THEIRS', 'P07', 0, %2)")
                                 .arg(theirs)
                                 .arg(s.ownControl)});
        f->btnSave->click();
    }
    EXPECT_EQ(messages.shown().back().icon(), MsgIcon::Critical);
    EXPECT_EQ(messages.shown().back().title, s.caption);
    EXPECT_TRUE(f->txtRefName->hasFocus());
    EXPECT_EQ(f->txtRefName->selectedText(), "P07");
    EXPECT_EQ(f->txtName->text(), "MINE");
    EXPECT_EQ(f->FormMode, "A");
}

TEST_P(PartyScreensTest, RequiredBoxesAreAskedForInOrder) {
    struct Case {
        const char* id;
        const char* name;
        const char* stateId;
        const char* stateName;
        QString message;
        QString title;
        const char* focused;
    };
    const QString caption = screen().caption;
    const QString form = screen().formName;
    const bool customer = screen().label == std::string("customer");
    const QString what = customer ? "Customer" : "Supplier";
    const std::vector<Case> cases = {
        {"   ", "ACME", "KL", "KERALA", "Enter the " + what + " ID to Save", customer ? caption : form, "txtRefName"},
        {"P01", "  ", "KL", "KERALA", "Enter the " + what + " Name to Save", customer ? caption : form, "txtName"},
        {"P01", "ACME", "", "KERALA", "Enter the State ID to Save", form, "txtStateID"},
        {"P01", "ACME", "KL", " ", "Enter the State Name to Save", form, "txtStateName"},
    };
    auto* f = openScreen();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        f->txtRefName->setText(c.id);
        f->txtName->setText(c.name);
        f->txtStateID->setText(c.stateId);
        f->txtStateName->setText(c.stateName);
        messages.expect(c.message);
        f->btnSave->click();
        EXPECT_EQ(messages.shown().back().title, c.title);
        EXPECT_EQ(messages.shown().back().icon(), MsgIcon::Information);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), c.focused);
    }
    EXPECT_TRUE(party(screen().firstCode).isEmpty());
}

TEST_P(PartyScreensTest, APartyIsFoundByItsTypedIdOrThePickList) {
    storeParty(screen().firstCode + 1, "P01", " ACME ");
    storeParty(screen().firstCode + 2, "P02", "BETA");
    auto* f = openScreen();

    // An ID that no party has: no message, still adding.
    loadByTypedId(f, "zz9");
    EXPECT_EQ(f->FormMode, "A");
    EXPECT_EQ(code(f), 0);

    loadByTypedId(f, "p01");
    EXPECT_EQ(f->FormMode, "C");
    EXPECT_EQ(code(f), screen().firstCode + 1);
    EXPECT_EQ(f->txtRefName->text(), "P01");
    EXPECT_EQ(f->txtName->text(), "ACME");
    EXPECT_EQ(f->txtAdd1->text(), "OLD ROAD");
    EXPECT_EQ(f->txtStateName->text(), "KERALA");
    EXPECT_EQ(f->txtAreaID->text(), "EKM");
    EXPECT_TRUE(f->optDebit->isChecked());
    EXPECT_EQ(f->btnSave->text(), "&Update");
    EXPECT_TRUE(f->btnRemove->isEnabled());

    // F2 and Cancel keep the loaded party.
    pickListChooses(0);
    f->txtRefName->setFocus();
    QTest::keyClick(f->txtRefName, Qt::Key_F2);
    EXPECT_EQ(askedSql, QString("Select %1,%2,%3 from %4 Order By %2")
                            .arg(screen().codeColumn, screen().nameColumn, screen().refColumn, screen().table));
    EXPECT_EQ(code(f), screen().firstCode + 1);
    EXPECT_FALSE(gSearchActive);

    // F2 and a choice loads it, the focus in the name box.
    pickListChooses(screen().firstCode + 2);
    QTest::keyClick(f->txtRefName, Qt::Key_F2);
    EXPECT_EQ(code(f), screen().firstCode + 2);
    EXPECT_EQ(f->txtRefName->text(), "P02");
    EXPECT_EQ(f->txtName->text(), "BETA");
    EXPECT_TRUE(f->txtName->hasFocus());
    EXPECT_FALSE(gSearchActive);
    EXPECT_TRUE(messages.shown().empty());
}

TEST_P(PartyScreensTest, RightsAndTheAdministratorAreAskedBeforeSaving) {
    storeParty(screen().firstCode + 1, "P01", "ACME");
    const QString caption = screen().caption;
    struct Case {
        const char* what;
        int userType;
        bool row;
        int save, update;
        bool changing;
        QString message;
        QString title;
    };
    const std::vector<Case> cases = {
        {"no rights row, adding", 2, false, 1, 1, false, "Access Denied", caption},
        {"no save right", 1, true, 0, 1, false, "Access Denied", caption},
        {"no update right", 1, true, 1, 0, true, "Access Denied", caption},
        {"a general user changing", 2, true, 1, 1, true, "Accesss Denied", caption},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        logInAs(c.userType, screen().formName, c.row, c.save, c.update);
        auto* f = openScreen();
        if (c.changing)
            loadByTypedId(f, "P01");
        else
            f->txtRefName->setText("P09");
        f->txtName->setText("CHANGED");
        messages.expect(c.message);
        f->btnSave->click();
        EXPECT_EQ(messages.shown().back().title, c.title);
        EXPECT_EQ(messages.shown().back().icon(), MsgIcon::Critical);
        EXPECT_EQ(party(screen().firstCode + 1)[screen().nameColumn].toString(), "ACME");
        EXPECT_EQ(
            scalar(QString("SELECT COUNT(*) FROM %1 WHERE %2 = 'P09'").arg(screen().table, screen().refColumn)).toInt(),
            0);
    }
    // A general user with the save right may add.
    logInAs(2, screen().formName);
    auto* f = openScreen();
    f->txtRefName->setText("P09");
    f->txtName->setText("NEW");
    messages.expect(screen().added);
    f->btnSave->click();
}

TEST_P(PartyScreensTest, F10InTheIdBoxLooksTheIdUpBeforeSaving) {
    storeParty(screen().firstCode + 1, "P01", "ACME");
    auto* f = openScreen();
    f->txtRefName->setFocus();
    QTest::keyClicks(f->txtRefName, "P01");
    f->txtName->setText("SOMEONE ELSE");
    QTest::keyClick(f->txtRefName, Qt::Key_F10);
    // The stored party is shown for change; nothing is added under its ID.
    EXPECT_EQ(f->FormMode, "C");
    EXPECT_EQ(code(f), screen().firstCode + 1);
    EXPECT_EQ(f->txtName->text(), "ACME");
    EXPECT_EQ(
        scalar(QString("SELECT COUNT(*) FROM %1 WHERE %2 = 'P01'").arg(screen().table, screen().refColumn)).toInt(), 1);
}

TEST_P(PartyScreensTest, APartyInUseStaysAndAFreeOneGoesWhenConfirmed) {
    const int code = screen().firstCode + 1;
    storeParty(code, "P01", "ACME");
    exec(screen().document, {code});
    auto* f = openScreen();
    loadByTypedId(f, "P01");
    messages.expect(screen().inUse);
    f->btnRemove->click();
    EXPECT_EQ(messages.shown().back().icon(), MsgIcon::Information);
    EXPECT_EQ(messages.shown().back().title, screen().caption);
    EXPECT_FALSE(party(code).isEmpty());
    exec(QString("DELETE FROM %1").arg(screen().documentTable));

    messages.expect(screen().question, vbNo).expect(screen().ignored);
    f->btnRemove->click();
    EXPECT_FALSE(party(code).isEmpty());

    messages.expect(screen().question, vbYes).expect(screen().removed);
    f->btnRemove->click();
    EXPECT_EQ(messages.shown().back().icon(), MsgIcon::Critical);
    EXPECT_TRUE(party(code).isEmpty());
    EXPECT_TRUE(account(code).isEmpty());
    EXPECT_EQ(f->FormMode, "A");
    EXPECT_FALSE(f->btnRemove->isEnabled());
    EXPECT_EQ(f->txtStateID->text(), "KL");
}

TEST_P(PartyScreensTest, RemovalNeedsTheDeleteRightAndAnAdministrator) {
    const int code = screen().firstCode + 1;
    storeParty(code, "P01", "ACME");
    struct Case {
        const char* what;
        int userType;
        int remove;
        QString message;
        QString title;
    };
    for (const Case& c : std::vector<Case>{{"administrator without the right", 1, 0, "Access Denied", screen().caption},
                                           {"general user with the right", 2, 1, "Access denied", "Warning"}}) {
        SCOPED_TRACE(c.what);
        logInAs(c.userType, screen().formName, true, 1, 1, c.remove);
        auto* f = openScreen();
        loadByTypedId(f, "P01");
        messages.expect(c.message);
        f->btnRemove->click();
        EXPECT_EQ(messages.shown().back().title, c.title);
        EXPECT_EQ(messages.shown().back().icon(), MsgIcon::Critical);
        EXPECT_FALSE(party(code).isEmpty());
    }
}

TEST_P(PartyScreensTest, AStateOrAreaIdIsLookedUpAndAnUnknownOneIsRefused) {
    auto* f = openScreen();
    f->txtStateID->setFocus();
    f->txtStateID->clear();
    QTest::keyClicks(f->txtStateID, "tn");
    QTest::keyClick(f->txtStateID, Qt::Key_Return);
    EXPECT_EQ(f->txtStateName->text(), "TAMIL NADU");

    messages.expect(" ID Not Available in AreaMaster ! \rPlease Insert the ID Info in AreaMaster ");
    f->txtAreaID->setFocus();
    QTest::keyClicks(f->txtAreaID, "xx");
    QTest::keyClick(f->txtAreaID, Qt::Key_Return);
    EXPECT_EQ(messages.shown().back().title, "Warning");
    EXPECT_EQ(f->CurrentAreaCode, 0);
    QApplication::processEvents();
    EXPECT_TRUE(f->txtAreaID->hasFocus());

    // Saved with the state shown (TN), never with an area that names no row.
    f->txtRefName->setText("P01");
    f->txtName->setText("ACME");
    messages.expect(" ID Not Available in AreaMaster ! ");
    f->btnSave->click();
    EXPECT_TRUE(party(screen().firstCode).isEmpty());
    f->txtAreaID->clear();
    messages.expect(screen().added);
    f->btnSave->click();
    EXPECT_EQ(party(screen().firstCode)["StateCode"].toInt(), 2);
    EXPECT_EQ(party(screen().firstCode)["AreaCode"].toInt(), 0);
}

TEST_P(PartyScreensTest, StatePickListAndClearButton) {
    auto* f = openScreen();
    pickListChooses(0);
    f->txtStateID->setFocus();
    QTest::keyClick(f->txtStateID, Qt::Key_F2);
    EXPECT_EQ(askedSql, "Select StateCode,StateName,StateID from StateMASTER Order By StateName");
    EXPECT_EQ(f->txtStateID->text(), "KL");  // cancelled: as it was

    pickListChooses(2);
    QTest::keyClick(f->txtStateID, Qt::Key_F2);
    EXPECT_EQ(f->txtStateID->text(), "TN");
    EXPECT_EQ(f->txtStateName->text(), "TAMIL NADU");
    EXPECT_TRUE(f->txtStateName->hasFocus());

    f->btnStateID->click();
    EXPECT_EQ(f->txtStateID->text(), "");
    EXPECT_EQ(f->txtStateName->text(), "");
    EXPECT_TRUE(f->txtStateID->hasFocus());
}

TEST_P(PartyScreensTest, InsertAndTheAddButtonsOpenTheStateAndAreaMasters) {
    auto* f = openScreen();
    struct Opened {
        QString form;
        bool guarded;
    };
    std::vector<Opened> opened;
    auto master = [&](QWidget* form) {
        opened.push_back({form->objectName(), gSearchActive});
        gStateCode = 2;  // the state master shows a state of its own
        form->close();
    };
    onModal(master);
    f->txtStateID->setFocus();
    QTest::keyClick(f->txtStateID, Qt::Key_Insert);
    onModal(master);
    f->btnAddArea->click();
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0].form, "frmStateMaster");
    EXPECT_FALSE(opened[0].guarded);
    EXPECT_EQ(opened[1].form, "frmAreaMaster");
    EXPECT_TRUE(opened[1].guarded);
    EXPECT_FALSE(gSearchActive);
    EXPECT_TRUE(f->txtAreaID->hasFocus());

    // Nothing comes back: the screen keeps the state it shows.
    EXPECT_EQ(f->txtStateID->text(), "KL");
    f->txtRefName->setText("P01");
    f->txtName->setText("ACME");
    messages.expect(screen().added);
    f->btnSave->click();
    EXPECT_EQ(party(screen().firstCode)["StateCode"].toInt(), 1);
}

INSTANTIATE_TEST_SUITE_P(Parties, PartyScreensTest, ::testing::Values(kCustomer, kSupplier),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace kavrol::test
