// The doctor, bank, salesman and sales representative masters: what they do alike on the one-screen
// master shape (add with their own codes, find, change, remove, rights), then what each does of its own.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTextEdit>
#include <functional>
#include <tuple>

#include "MasterTest.h"
#include "masters/frmBankMaster.h"
#include "masters/frmDoctorMaster.h"
#include "masters/frmSalesMan.h"
#include "masters/frmSalesRepMaster.h"
#include "platform/ListModel.h"

namespace kavrol::test {
namespace {

struct ListMaster {
    const char* label;
    std::function<MasterForm*()> make;
    const char* formName;
    const char* caption;
    const char* table;
    const char* codeColumn;
    const char* nameColumn;
    const char* refColumn;
    const char* counter;  // the CODING counter of its codes; empty: highest code plus one
    const char* added;
    const char* changed;
    const char* notAdminChanging;  // a user who is not an administrator changing a record
    const char* question;
    const char* declined;
    const char* removed;
    std::vector<const char*> users;  // statements that name the record (one value: its code)
};

std::ostream& operator<<(std::ostream& os, const ListMaster& m) { return os << m.label; }

const ListMaster kDoctor{"doctor",
                         [] { return new frmDoctorMaster; },
                         "frmDoctorMaster",
                         "Doctor Master",
                         "DOCTORMASTER",
                         "DoctorCode",
                         "DoctorName",
                         "DoctorID",
                         "Doctor",
                         "New Doctor Name Added!",
                         "Doctor Details Modified!!",
                         " Access Denied ",
                         "Are you Sure want To Remove this?",
                         "Deletion of Doctor is Ignored!!",
                         "Doctor Name Removed!!",
                         {}};
const ListMaster kBank{"bank",
                       [] { return new frmBankMaster; },
                       "frmBankMaster",
                       "Bank Master",
                       "BANKMASTER",
                       "BankCode",
                       "BankName",
                       "BankID",
                       "",
                       "Item Bank Information Added!",
                       "Bank Details Updated!!",
                       "Accesss Denied",
                       "Are you sure want to Delete this Bank Information?",
                       "Removing Bank Information Ignored !!",
                       "Bank Information Removed!!",
                       {}};
const ListMaster kSalesMan{"salesman",
                           [] { return new frmSalesMan; },
                           "frmSalesMan",
                           "Sales-Man Master",
                           "SALESMAN",
                           "SalesManCode",
                           "SalesManName",
                           "SalesManRefName",
                           "SalesMan",
                           "New Sales-Man Name Added!",
                           "Sales-Man Details Modified!!",
                           "Accesss Denied",
                           "Are you Sure want To Remove this SalesMan?",
                           "Deletion of SalesMan is Ignored",
                           "SalesMan Name Removed!!",
                           {"INSERT INTO SALES (SalesNo, SalesMan) VALUES ('B1', ?)",
                            "INSERT INTO ORDERENTRY (OrderNo, SalesMan) VALUES ('O1', ?)"}};
const ListMaster kSalesRep{"salesrep",
                           [] { return new frmSalesRepMaster; },
                           "frmSalesRepMaster",
                           "Sales-Rep Master",
                           "SALESREPMASTER",
                           "SalesRepCode",
                           "SalesRepName",
                           "SalesRepID",
                           "SalesRep",
                           "New Sales-Rep Name Added!",
                           "Sales-rep Details Modified!!",
                           "Accesss Denied",
                           "Are you Sure want To Remove this?",
                           "Deletion of SalesRep is Ignored!!",
                           " SalesRep  Removed!!",
                           {"INSERT INTO SALES (SalesNo, SalesRepCode) VALUES ('B1', ?)"}};

class ListMastersTest : public MasterTest, public ::testing::WithParamInterface<ListMaster> {
  protected:
    void SetUp() override {
        MasterTest::SetUp();
        // One stored record, code 40, and a counter that gives 41 next.
        exec(QString("INSERT INTO %1 (%2, %3, %4) VALUES (40, 'ZZ OLD', 'OLD')")
                 .arg(m().table, m().codeColumn, m().nameColumn, m().refColumn));
        if (*m().counter) exec(QString("UPDATE CODING SET %1 = 40").arg(m().counter));
    }
    const ListMaster& m() const { return GetParam(); }
    MasterForm* openMaster() { return open(m().make()); }
    Row record(int code) { return tableRow(m().table, QString("%1 = ?").arg(m().codeColumn), {code}); }
    void add(MasterForm* f, const QString& id, const QString& name) {
        f->txtId->clear();
        typeAndEnter(f->txtId, id);
        f->txtName->setText(name);
        messages.expect(m().added);
        QTest::keyClick(f->txtName, Qt::Key_F10);
    }
    void load(MasterForm* f, const QString& id) {
        f->txtId->clear();
        typeAndEnter(f->txtId, id);
    }
    QStringList listTexts(MasterForm* f, int column) {
        QStringList texts;
        for (int i = 1; i <= f->lvwList->Count(); ++i) texts << f->lvwList->cell(i, column);
        return texts;
    }
};

TEST_P(ListMastersTest, AddFindChangeAndRemove) {
    auto* f = openMaster();
    EXPECT_EQ(f->windowTitle(), m().caption);
    EXPECT_EQ(f->objectName(), m().formName);
    EXPECT_EQ(listTexts(f, 3), QStringList{"ZZ OLD"});
    EXPECT_FALSE(f->btnDelete->isEnabled());

    gDialogOk = false;
    add(f, "d1", "FIRST");
    EXPECT_EQ(record(41)[m().refColumn].toString(), "D1");
    EXPECT_EQ(record(41)[m().nameColumn].toString(), "FIRST");
    if (*m().counter) {
        EXPECT_EQ(scalar(QString("SELECT %1 FROM CODING").arg(m().counter)).toInt(), 41);
    }
    EXPECT_TRUE(gDialogOk);
    EXPECT_EQ(gNewMasterCode, 41);
    EXPECT_EQ(f->FormMode, "A");
    EXPECT_EQ(f->txtId->text(), "");
    add(f, "d2", "SECOND");
    EXPECT_FALSE(record(42).isEmpty());
    EXPECT_EQ(f->lvwList->Count(), 3);
    QStringList ids = listTexts(f, 2);
    ids.sort();
    EXPECT_EQ(ids, (QStringList{"D1", "D2", "OLD"}));

    // An ID that no record has changes nothing; a known one loads the record.
    load(f, "nope");
    EXPECT_EQ(f->FormMode, "A");
    load(f, "d1");
    EXPECT_EQ(f->FormMode, "C");
    EXPECT_EQ(f->currentCode(), 41);
    EXPECT_EQ(f->txtName->text(), "FIRST");
    EXPECT_EQ(f->btnSave->text(), "&Update");
    EXPECT_TRUE(f->btnDelete->isEnabled());

    f->txtName->setText("FIRST CHANGED");
    messages.expect(m().changed);
    QTest::keyClick(f->txtName, Qt::Key_F10);
    EXPECT_EQ(record(41)[m().nameColumn].toString(), "FIRST CHANGED");
    EXPECT_TRUE(listTexts(f, 3).contains("FIRST CHANGED"));
    EXPECT_EQ(f->FormMode, "A");
    EXPECT_EQ(f->btnSave->text(), "&Save");

    // The pick-list: Cancel keeps what is on screen, a choice loads it.
    load(f, "D2");
    pickListChooses(0);
    f->txtId->setFocus();
    QTest::keyClick(f->txtId, Qt::Key_F2);
    EXPECT_EQ(f->currentCode(), 42);
    EXPECT_TRUE(askedSql.startsWith(
        QString("SELECT %1, %2, %3 FROM %4").arg(m().codeColumn, m().nameColumn, m().refColumn, m().table)));
    pickListChooses(41);
    QTest::keyClick(f->txtId, Qt::Key_F2);
    EXPECT_EQ(f->currentCode(), 41);
    EXPECT_EQ(f->txtId->text(), "D1");
    EXPECT_FALSE(gSearchActive);

    messages.expect(m().question, vbNo).expect(m().declined);
    f->btnDelete->click();
    EXPECT_FALSE(record(41).isEmpty());
    load(f, "D1");
    messages.expect(m().question, vbYes).expect(m().removed);
    f->btnDelete->click();
    EXPECT_EQ(messages.shown().back().icon(), MsgIcon::Critical);
    EXPECT_TRUE(record(41).isEmpty());
    EXPECT_EQ(f->lvwList->Count(), 2);
    EXPECT_EQ(listTexts(f, 0), (QStringList{"1", "2"}));  // numbered again
    EXPECT_EQ(f->FormMode, "A");
    EXPECT_FALSE(f->btnDelete->isEnabled());
}

TEST_P(ListMastersTest, RightsAndAdministratorRefusals) {
    // A general user without rights on the screen may not add; with them, may add but not change.
    logInAs(2, m().formName, false);
    auto* f = openMaster();
    f->txtId->setText("N1");
    f->txtName->setText("NEW");
    messages.allowUnexpected(true);
    f->btnSave->click();
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_TRUE(messages.shown().back().prompt.contains("Acces"));
    EXPECT_EQ(messages.shown().back().title, m().caption);
    EXPECT_EQ(scalar(QString("SELECT COUNT(*) FROM %1").arg(m().table)).toInt(), 1);
    messages.clear();
    messages.allowUnexpected(false);

    logInAs(2, m().formName);
    messages.expect(m().added);
    f->btnSave->click();
    load(f, "OLD");
    f->txtName->setText("CHANGED");
    messages.expect(m().notAdminChanging);
    f->btnSave->click();
    EXPECT_EQ(messages.shown().back().icon(), MsgIcon::Critical);
    EXPECT_EQ(record(40)[m().nameColumn].toString(), "ZZ OLD");
}

TEST_P(ListMastersTest, RemovalIsRefusedOnlyWhereTheScreenLooksForUsers) {
    // Bills that name a doctor or a bank keep their code when it goes.
    exec("INSERT INTO SALES (SalesNo, DoctorCode) VALUES ('D1', 40)");
    for (const char* user : m().users) {
        SCOPED_TRACE(user);
        exec(user, {40});
        auto* f = openMaster();
        load(f, "OLD");
        messages.expect("Cann't Be Removed Since Its Exists In Some Other Entries..!");
        f->btnDelete->click();
        EXPECT_EQ(messages.shown().back().icon(), MsgIcon::Critical);
        EXPECT_FALSE(record(40).isEmpty());
        exec("DELETE FROM SALES WHERE SalesNo <> 'D1'");
        exec("DELETE FROM ORDERENTRY");
    }
    auto* f = openMaster();
    load(f, "OLD");
    messages.expect(m().question, vbYes).expect(m().removed);
    f->btnDelete->click();
    EXPECT_TRUE(record(40).isEmpty());
    EXPECT_EQ(f->lvwList->Count(), 0);
}

TEST_P(ListMastersTest, AListClickLoadsTheRow) {
    auto* f = openMaster();
    f->lvw_Click(1);
    EXPECT_EQ(f->FormMode, "C");
    EXPECT_EQ(f->currentCode(), 40);
    EXPECT_EQ(f->txtId->text(), "OLD");
    EXPECT_EQ(f->txtName->text(), "ZZ OLD");
    EXPECT_TRUE(f->btnDelete->isEnabled());
    f->lvw_Click(5);  // no such row: nothing changes
    EXPECT_EQ(f->currentCode(), 40);
}

INSTANTIATE_TEST_SUITE_P(Masters, ListMastersTest, ::testing::Values(kDoctor, kBank, kSalesMan, kSalesRep),
                         [](const auto& info) { return std::string(info.param.label); });

// ---- The commission limit of the doctor, salesman and sales representative -------------------------------

class PercentLimitTest : public MasterTest, public ::testing::WithParamInterface<ListMaster> {};

TEST_P(PercentLimitTest, CommissionsOfAHundredOrMoreAreRefused) {
    const ListMaster& m = GetParam();
    auto* f = open(m.make());
    auto* box = f->findChild<QLineEdit*>("txtCommisionPercentage");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), "0");
    struct Case {
        const char* typed;
        bool refused;
        double stored;
    };
    int n = 0;
    for (const Case& c : std::vector<Case>{{"100", true, 0},
                                           {"150", true, 0},
                                           {"99.99", false, 99.99},
                                           {"-5", false, -5},
                                           {"abc", false, 0},
                                           {"12.5%", false, 12.5}}) {
        SCOPED_TRACE(c.typed);
        box->setFocus();
        box->setText(c.typed);
        if (c.refused) messages.expect("Percentage Value must Fall within 100!!!!");
        QTest::keyClick(box, Qt::Key_Return);  // leaving the box
        QApplication::processEvents();
        if (c.refused) {
            EXPECT_TRUE(box->hasFocus());
        }
        f->txtId->setText(QString("P%1").arg(++n));
        f->txtName->setText(QString("NAME %1").arg(n));
        messages.expect(c.refused ? "Percentage Value must Fall within 100!!!!" : m.added);
        f->btnSave->click();
        const Recordset rs = query(QString("SELECT CommisionPercentage FROM %1 WHERE %2 = ?").arg(m.table, m.refColumn),
                                   {QString("P%1").arg(n)});
        EXPECT_EQ(rs.eof(), c.refused);
        if (!c.refused) {
            EXPECT_DOUBLE_EQ(rs.Fields(0).toDouble(), c.stored);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Masters, PercentLimitTest, ::testing::Values(kDoctor, kSalesMan, kSalesRep),
                         [](const auto& info) { return std::string(info.param.label); });

// ---- Each master's own --------------------------------------------------------------------------------------

class OwnMastersTest : public MasterTest {
  protected:
    void load(MasterForm* f, const QString& id) {
        f->txtId->clear();
        typeAndEnter(f->txtId, id);
    }
};

TEST_F(OwnMastersTest, OneDoctorAtMostIsTheDefault) {
    exec("INSERT INTO DOCTORMASTER (DoctorCode, DoctorName, DoctorID, UserCode) VALUES (1, 'A', 'A', 1)");
    exec("INSERT INTO DOCTORMASTER (DoctorCode, DoctorName, DoctorID, UserCode) VALUES (2, 'B', 'B', NULL)");
    exec("UPDATE CODING SET Doctor = 2");
    auto* f = open(new frmDoctorMaster);
    auto flags = [&] {
        QStringList out;
        Recordset rs = query("SELECT COALESCE(UserCode, -1) FROM DOCTORMASTER ORDER BY DoctorCode");
        for (; !rs.eof(); rs.MoveNext()) out << rs.Fields(0).text();
        return out;
    };
    // Loading a doctor with an empty mark leaves the box clear.
    load(f, "B");
    EXPECT_FALSE(f->chkSetAsDefault->isChecked());
    load(f, "A");
    EXPECT_TRUE(f->chkSetAsDefault->isChecked());

    // A new doctor saved without the mark leaves the others' marks alone.
    f->btnNew->click();
    f->txtId->setText("C");
    f->txtName->setText("C");
    f->txtPhoneNumber->setText("  0484 ");
    f->txtAddress->setPlainText("LINE 1\nLINE 2");
    messages.expect("New Doctor Name Added!");
    f->btnSave->click();
    EXPECT_EQ(flags(), (QStringList{"1", "-1", "0"}));
    EXPECT_EQ(scalar("SELECT PhoneNumber FROM DOCTORMASTER WHERE DoctorCode = 3").toString(), "  0484 ");
    EXPECT_EQ(scalar("SELECT DoctorAddress FROM DOCTORMASTER WHERE DoctorCode = 3").toString(), "LINE 1\nLINE 2");

    // Marked, it becomes the only default, in the table and in the list.
    load(f, "C");
    EXPECT_EQ(f->txtAddress->toPlainText(), "LINE 1\nLINE 2");
    f->chkSetAsDefault->setChecked(true);
    messages.expect("Doctor Details Modified!!");
    f->btnSave->click();
    EXPECT_EQ(flags(), (QStringList{"0", "0", "1"}));
    for (int i = 1; i <= f->lvwList->Count(); ++i)
        EXPECT_EQ(f->lvwList->SubItems(i, 7), f->lvwList->SubItems(i, 2) == "C" ? "1" : "0");
    EXPECT_EQ(scalar("SELECT PhoneNumber FROM DOCTORMASTER WHERE DoctorCode = 3").toString(), "0484");  // trimmed
}

TEST_F(OwnMastersTest, ADoctorNameTakenIsRefusedOnAddingButAnIdMayRepeat) {
    exec("INSERT INTO DOCTORMASTER (DoctorCode, DoctorName, DoctorID) VALUES (1, 'DR RAO', 'R1')");
    exec("UPDATE CODING SET Doctor = 1");
    auto* f = open(new frmDoctorMaster);
    f->txtId->setText("R9");
    f->txtName->setText("DR RAO");
    f->chkSetAsDefault->setChecked(true);
    messages.expect("Doctor Name Already Exist");
    f->btnSave->click();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM DOCTORMASTER").toInt(), 1);
    EXPECT_EQ(scalar("SELECT Doctor FROM CODING").toInt(), 1);  // no code taken
    f->txtId->setText("R1");
    f->txtName->setText("DR RAJ");
    messages.expect("New Doctor Name Added!");
    f->btnSave->click();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM DOCTORMASTER WHERE DoctorID = 'R1'").toInt(), 2);
}

TEST_F(OwnMastersTest, ABankIdTakenIsRefusedAndCodesFollowTheHighest) {
    auto* f = open(new frmBankMaster);
    for (const char* id : {"SBI", "HDFC"}) {
        f->txtId->setText(id);
        f->txtName->setText(QString(id) + " BANK");
        messages.expect("Item Bank Information Added!");
        f->btnSave->click();
    }
    EXPECT_EQ(scalar("SELECT BankCode FROM BANKMASTER WHERE BankID = 'HDFC'").toInt(), 2);
    f->txtId->setText(" SBI ");
    f->txtName->setText("ANOTHER");
    messages.expect("Item Bank ID Already Exist");
    f->btnSave->click();
    EXPECT_TRUE(f->txtId->hasFocus());
    // The highest code removed is given again.
    load(f, "HDFC");
    messages.expect("Are you sure want to Delete this Bank Information?", vbYes).expect("Bank Information Removed!!");
    f->btnDelete->click();
    f->txtId->setText("AXIS");
    f->txtName->setText("AXIS BANK");
    messages.expect("Item Bank Information Added!");
    f->btnSave->click();
    EXPECT_EQ(scalar("SELECT BankCode FROM BANKMASTER WHERE BankID = 'AXIS'").toInt(), 2);
}

TEST_F(OwnMastersTest, BankRemovalNeedsAnAdministratorAndRefusalsReadAsTheScreenSaysThem) {
    exec("INSERT INTO BANKMASTER (BankCode, BankName, BankID) VALUES (1, 'SBI BANK', 'SBI')");
    exec(
        "INSERT INTO FORMRIGHTS (UserCode, FormName, DataSave, DataUpdate, DataDelete) "
        "VALUES (7, 'frmBankMaster', 1, 1, 1)");
    gUserCode = 7;
    gUserType = 2;
    auto* f = open(new frmBankMaster);
    load(f, "SBI");
    messages.expect("Access denied");
    f->btnDelete->click();
    EXPECT_EQ(messages.shown().back().title, "Warning");
    gUserCode = 8;  // no rights row
    gUserType = 1;
    messages.expect("Access Denined");
    f->btnDelete->click();
    messages.expect("Access Denied");
    f->btnSave->click();  // changing
    f->btnNew->click();
    f->txtId->setText("X");
    f->txtName->setText("X");
    messages.expect("Access Denined");
    f->btnSave->click();  // adding
    for (const ShownMessage& shown : messages.shown()) EXPECT_EQ(shown.icon(), MsgIcon::Critical);
}

TEST_F(OwnMastersTest, BankListSortsByTheHeadingClickedAndDownGoesToTheEnd) {
    for (auto [code, id, name] : {std::tuple{1, "B", "BETA"}, {2, "A", "ZETA"}, {3, "C", "ALPHA"}})
        exec("INSERT INTO BANKMASTER (BankCode, BankName, BankID) VALUES (?, ?, ?)", {code, name, id});
    auto* f = open(new frmBankMaster);
    auto column = [&](int c) {
        QStringList out;
        for (int i = 1; i <= f->lvwList->Count(); ++i) out << f->lvwList->cell(i, c);
        return out;
    };
    EXPECT_EQ(column(3), (QStringList{"ALPHA", "BETA", "ZETA"}));  // as read, by name
    f->lvw_ColumnClick(2);
    EXPECT_EQ(column(2), (QStringList{"C", "B", "A"}));  // the first click sorts descending
    f->lvw_ColumnClick(2);
    EXPECT_EQ(column(2), (QStringList{"A", "B", "C"}));

    f->txtId->setFocus();
    f->txtId->setText("AB");
    f->txtId->setCursorPosition(0);
    QTest::keyClick(f->txtId, Qt::Key_Down);
    EXPECT_EQ(f->txtId->cursorPosition(), 2);
    EXPECT_TRUE(f->txtId->hasFocus());
    EXPECT_EQ(f->FormMode, "A");
}

TEST_F(OwnMastersTest, EnterInTheAddressStartsALineOnlyOnTheSalesman) {
    auto* salesman = open(new frmSalesMan);
    salesman->txtAddress->setFocus();
    QTest::keyClicks(salesman->txtAddress, "ROAD");
    QTest::keyClick(salesman->txtAddress, Qt::Key_Return);
    QTest::keyClicks(salesman->txtAddress, "TOWN");
    EXPECT_EQ(salesman->txtAddress->toPlainText(), "ROAD\nTOWN");
    EXPECT_TRUE(salesman->txtAddress->hasFocus());

    auto* doctor = open(new frmDoctorMaster);
    doctor->txtAddress->setFocus();
    QTest::keyClicks(doctor->txtAddress, "ROAD");
    QTest::keyClick(doctor->txtAddress, Qt::Key_Return);
    EXPECT_EQ(doctor->txtAddress->toPlainText(), "ROAD");
    EXPECT_FALSE(doctor->txtAddress->hasFocus());
}

TEST_F(OwnMastersTest, SalesmenListInTheTextOrderOfTheirNumbers) {
    for (int i = 1; i <= 11; ++i)
        exec("INSERT INTO SALESMAN (SalesManCode, SalesManName, SalesManRefName) VALUES (?, ?, ?)",
             {i, QString("NAME %1").arg(QChar('A' + i)), QString("S%1").arg(i)});
    auto* f = open(new frmSalesMan);
    QStringList numbers;
    for (int i = 1; i <= f->lvwList->Count(); ++i) numbers << f->lvwList->Text(i);
    EXPECT_EQ(numbers.mid(0, 4), (QStringList{"1", "10", "11", "2"}));
}

TEST_F(OwnMastersTest, ASalesOrderTakesTheNewSalesmanBackAndASecondAddIsRefused) {
    bool guard = false;
    onModal([&](QWidget* form) {
        auto* f = static_cast<frmSalesMan*>(form);
        EXPECT_FALSE(f->btnNew->isEnabled());
        EXPECT_FALSE(f->btnDelete->isEnabled());
        EXPECT_TRUE(guard);
        f->txtId->setText("SM1");
        f->txtName->setText("RAVI");
        f->txtCommisionPercentage->setText("2.5");
        f->txtAddress->setPlainText("  MAIN ROAD  ");
        messages.expect("New Sales-Man Name Added!");
        f->btnSave->click();
        EXPECT_FALSE(f->isVisible());
        EXPECT_EQ(f->txtName->text(), "RAVI");
    });
    EXPECT_TRUE(frmSalesMan::AddModal(guard));
    EXPECT_FALSE(guard);
    EXPECT_EQ(gNewMasterCode, 37);  // the counter it shares with the states starts after the shipped ones
    EXPECT_EQ(gNewName, "RAVI");
    EXPECT_EQ(scalar("SELECT SalesManAddress FROM SALESMAN WHERE SalesManCode = 37").toString(), "MAIN ROAD");
    EXPECT_DOUBLE_EQ(scalar("SELECT CommisionPercentage FROM SALESMAN WHERE SalesManCode = 37").toDouble(), 2.5);

    // Shown again after hiding, a second save without New is refused; New starts the next one.
    auto* f = open(new frmSalesMan);
    f->txtId->setText("SM2");
    f->txtName->setText("FIRST");
    messages.expect("New Sales-Man Name Added!");
    f->btnNew->setEnabled(false);
    f->btnSave->click();
    f->show();
    f->txtId->setText("SM3");
    f->txtName->setText("SECOND");
    messages.expect("Sales-Man Name Already Exist");
    f->btnSave->click();
    QTest::keyClick(f->txtName, Qt::Key_F3);
    EXPECT_EQ(f->FormMode, "A");
}

TEST_F(OwnMastersTest, ASalesRepNeedsAnIdButNoNameAndKeepsWhatWasTyped) {
    auto* f = open(new frmSalesRepMaster);
    f->txtId->setText("");
    messages.expect("Nothing to Save!!");
    f->btnSave->click();
    f->txtId->setText("  ");  // blanks are text here
    f->txtPhoneNumber->setText(" 98470 ");
    messages.expect("New Sales-Rep Name Added!");
    f->btnSave->click();
    const Row r = tableRow("SALESREPMASTER", "SalesRepCode = 1");
    EXPECT_EQ(r["SalesRepID"].toString(), "  ");
    EXPECT_EQ(r["SalesRepName"].toString(), "");
    EXPECT_EQ(r["PhoneNumber"].toString(), " 98470 ");
    EXPECT_EQ(r["UserCode"].toInt(), 100001);
    EXPECT_EQ(r["CommisionPercentage"].toDouble(), 0);
}

}  // namespace
}  // namespace kavrol::test
