// The journal voucher typed as the operator types it: keys into the focused box, Tab and Enter, F2 on the
// lists, F3 and F10, the mouse on the buttons.
#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "accounts/Journal.h"
#include "accounts/frmJournalVoucher.h"
#include "core/CustomerOutstanding.h"
#include "core/Settings.h"
#include "core/picklists/frmSearch.h"
#include "core/picklists/frmSearchVar.h"
#include "platform/GridView.h"
#include "support/Fixture.h"

namespace kavrol::test {
namespace {

constexpr int kRent = 30001, kRentPayable = 30002, kSundry = 30003, kCustomer = 4000001;

class frmJournalVoucherTest : public KavrolTest {
  protected:
    void SetUp() override {
        KavrolTest::SetUp();
        gWorkingDate = QDate(2025, 6, 30);
        gUserType = 1;
        CONTROLS.DropDownSearchYN = true;
        account(kRent, "RENT", "Rent Expenses", 0, 10005, 100);
        account(kRentPayable, "RENTPAY", "Rent Payable", 0, 10006, -300);
        account(kSundry, "SUNDRY", "Sundry Expenses", 0, 10005, 0);
        account(kCustomer, "CUST1", "A Customer", 1, 10007, 0);
        exec("UPDATE CODINGTRANS SET AccJournal = 7, AccJournalPrefix = 'JV'");
    }
    void TearDown() override {
        form.reset();
        KavrolTest::TearDown();
    }
    void account(int code, const QString& ref, const QString& name, int slyn, int group, double opening) {
        exec(
            "INSERT INTO ACCMASTER (AcCode, AcName, AcRefName, AcSlYn, AcMlCo, GrCode, AcOpBl, NaOpBl) VALUES (?, ?, "
            "?, ?, 0, ?, ?, ?)",
            {code, name, ref, slyn, group, std::abs(opening), opening});
    }
    void open() {
        form = std::make_unique<frmJournalVoucher>();
        form->Show();
        backToTheForm();
    }
    // The offscreen platform activates no window when a box or a modal form closes; a window manager gives
    // the screen back its activation.
    void backToTheForm() {
        QTest::qWait(1);
        if (QApplication::activeWindow()) return;
        form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    int counter() { return scalar("SELECT AccJournal FROM CODINGTRANS").toInt(); }
    void type(const QString& keys) {
        backToTheForm();
        QTest::keyClicks(QApplication::focusWidget(), keys);
        QApplication::processEvents();
    }
    void press(Qt::Key key) {
        backToTheForm();
        QTest::keyClick(QApplication::focusWidget(), key);
        QApplication::processEvents();
    }
    void into(QWidget* box) {
        backToTheForm();
        box->setFocus();
        QApplication::processEvents();
        if (auto* edit = qobject_cast<QLineEdit*>(box)) edit->selectAll();
    }
    // The next account pick-list: the row of the code is chosen; the list offers general accounts only.
    void accountListAnswers(int code) {
        onModal([code](QWidget* w) {
            auto* list = qobject_cast<frmSearch*>(w);
            ASSERT_NE(list, nullptr);
            QListWidgetItem* row = nullptr;
            for (int i = 0; i < list->lstSearch->count(); ++i) {
                const int shown = list->lstSearch->item(i)->data(Qt::UserRole).toInt();
                EXPECT_NE(shown, journal::CashAcCode);
                EXPECT_NE(shown, kCustomer);
                if (shown == code) row = list->lstSearch->item(i);
            }
            ASSERT_NE(row, nullptr);
            list->lstSearch->setCurrentItem(row);
            QTest::mouseClick(list->cmdOk, Qt::LeftButton);
        });
    }
    // A voucher typed whole: debit by the type-ahead (its highlighted row), credit by F2, amount and narration, F10.
    void typeVoucher(const QString& debitStart, int creditCode, const QString& amount, const QString& narration) {
        into(form->txtDebitID);
        type(debitStart);
        EXPECT_TRUE(form->grdIdSearch->isVisible());
        press(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), form->txtCreditID);
        accountListAnswers(creditCode);
        press(Qt::Key_F2);
        into(form->txtAmount);
        type(amount);
        press(Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), form->txtNarration);
        type(narration);
    }
    void saveExpecting(const QString& message) {
        messages.expect(message);
        press(Qt::Key_F10);
        EXPECT_EQ(messages.pending(), 0u);
    }
    // A voucher written straight through the journal, with other sources' rows under the same number.
    void storedVoucher(const QString& no, int sortNo, const QDate& date, double amount) {
        journal::JournalRow r;
        r.VoucherNo = no;
        r.VoucherDate = date;
        r.DrCode = kRent;
        r.CrCode = kRentPayable;
        r.Amount = amount;
        r.Narration = QString("stored");
        r.VoucherType = journal::kAdjustment;
        r.TransFlag = journal::kJournalVoucher;
        r.SortVoucherNo = sortNo;
        DbTransaction t(gConnection);
        journal::replaceRows(no, r.TransFlag, {r}, r.VoucherType);
        t.commit();
    }
    void loadByTyping(const QString& no) {
        into(form->txtVoucherNo);
        type(no);
        press(Qt::Key_Tab);
    }
    void asGeneralUser() {
        gUserCode = 7;
        gUserType = 2;
        exec(
            "INSERT INTO FORMRIGHTS (UserCode, MenuName, MenuDisplay, FormName, DataSave, DataUpdate, DataDelete, "
            "DataPrint, SortOrder, MenuMasterCode) VALUES (7, 'mnuJournalVoucher', 1, 'frmJournalVoucher', 1, 1, 1, "
            "1, 1, 1)");
    }

    std::unique_ptr<frmJournalVoucher> form;
};

TEST_F(frmJournalVoucherTest, TypedVoucherIsTheHandWorkedRowAndMovesBothBalances) {
    open();
    EXPECT_EQ(form->Caption(), "Journal Voucher Entry");
    EXPECT_EQ(form->txtVoucherNo->text(), "JV8");
    press(Qt::Key_F3);
    EXPECT_EQ(form->txtVoucherNo->text(), "JV8");
    EXPECT_EQ(counter(), 7);  // opening and New take nothing
    const double rentBefore = accountBalance(kRent, 0), payableBefore = accountBalance(kRentPayable, 0);

    // "REN" lists RENT then RENTPAY; Down moves the highlight to RENTPAY and back round to RENT.
    into(form->txtDebitID);
    type("REN");
    GridModel& drop = *form->grdIdSearch->grid();
    ASSERT_EQ(drop.Rows(), 2);
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    press(Qt::Key_Tab);
    EXPECT_EQ(form->DebitCode, kRent);
    EXPECT_EQ(form->txtDebitID->text(), "RENT");
    EXPECT_EQ(form->txtDebitName->text(), "Rent Expenses");
    EXPECT_FALSE(form->grdIdSearch->isVisible());
    accountListAnswers(kRentPayable);
    press(Qt::Key_F2);
    EXPECT_EQ(form->CreditCode, kRentPayable);
    EXPECT_EQ(form->txtCreditID->text(), "RENTPAY");
    into(form->txtAmount);
    type("12a5'0.5");  // letters and the apostrophe refused
    EXPECT_EQ(form->txtAmount->text(), "1250.5");
    press(Qt::Key_Return);
    type("  rent for June  ");
    saveExpecting("Voucher Saved Successfully");

    EXPECT_EQ(counter(), 8);
    EXPECT_EQ(form->txtVoucherNo->text(), "JV9");  // New shows the next one
    EXPECT_EQ(form->DebitCode, 0);
    EXPECT_EQ(form->txtAmount->text(), "0.00");
    Recordset rs = query(
        "SELECT VoucherNo, VoucherDate, DrCode, CrCode, Amount, Narration, TransFlag, VoucherType, VoucherMode, "
        "SortVoucherNo, RefNo, UserCode, ChequeNo, VoucherTime FROM ACCTRANS");
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs["VoucherNo"].text(), "JV8");
    EXPECT_EQ(rs["VoucherDate"].toDate(), QDate(2025, 6, 30));
    EXPECT_EQ(rs["DrCode"].toInt(), kRent);
    EXPECT_EQ(rs["CrCode"].toInt(), kRentPayable);
    EXPECT_DOUBLE_EQ(rs["Amount"].toDouble(), 1250.5);
    EXPECT_EQ(rs["Narration"].text(), "rent for June");
    EXPECT_EQ(rs["TransFlag"].text(), "JV");
    EXPECT_EQ(rs["VoucherType"].text(), "AJ");
    EXPECT_EQ(rs["VoucherMode"].toInt(), 1);
    EXPECT_EQ(rs["SortVoucherNo"].toInt(), 8);
    EXPECT_TRUE(rs["UserCode"].isNull());
    EXPECT_TRUE(rs["ChequeNo"].isNull());
    EXPECT_TRUE(rs["VoucherTime"].isNull());
    EXPECT_TRUE(rs["RefNo"].isNull());
    EXPECT_DOUBLE_EQ(accountBalance(kRent, 0) - rentBefore, 1250.5);
    EXPECT_DOUBLE_EQ(accountBalance(kRentPayable, 0) - payableBefore, -1250.5);
}

TEST_F(frmJournalVoucherTest, ARefusedOrUncheckedSaveTakesNoNumber) {
    open();
    struct Case {
        const char* debit;
        int credit;
        const char* amount;
        const char* message;
    } cases[] = {
        {"RENT", kRent, "10", " Debit and  Credit Account Should not be same "},
        {"RENT", kSundry, "0.00", "Please enter the voucher amount"},
        {"RENT", kSundry, ".", "Please enter the voucher amount"},
    };
    for (const Case& c : cases) {
        press(Qt::Key_F3);
        typeVoucher(c.debit, c.credit, c.amount, "x");
        saveExpecting(c.message);
    }
    // Both accounts missing: the account message only. An emptied box holds no account.
    press(Qt::Key_F3);
    typeVoucher("RENT", kSundry, "0", "x");
    into(form->txtDebitID);
    press(Qt::Key_Backspace);
    EXPECT_EQ(form->DebitCode, 0);
    saveExpecting("Please select account name");
    EXPECT_EQ(counter(), 7);

    // The data file refuses the row: nothing is written, the series stays, no success is said.
    if (gConnection.isSQLite()) {
        exec("CREATE TRIGGER refuse_rows BEFORE INSERT ON ACCTRANS BEGIN SELECT RAISE(ABORT, 'refused'); END");
    } else {
        exec(
            "CREATE FUNCTION refuse_rows() RETURNS trigger AS 'BEGIN RAISE EXCEPTION ''refused''; END' LANGUAGE "
            "plpgsql");
        exec("CREATE TRIGGER refuse_rows BEFORE INSERT ON ACCTRANS FOR EACH ROW EXECUTE FUNCTION refuse_rows()");
    }
    press(Qt::Key_F3);
    typeVoucher("SUN", kRent, "75", "refused");
    press(Qt::Key_F10);
    EXPECT_EQ(counter(), 7);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ACCTRANS").toInt(), 0);
    EXPECT_EQ(form->DebitCode, kSundry);  // the entries stay for another try
    EXPECT_EQ(form->txtNarration->text(), "refused");
}

TEST_F(frmJournalVoucherTest, ReferencesTypedAndLeft) {
    CONTROLS.DropDownSearchYN = false;
    open();
    struct Case {
        QLineEdit* frmJournalVoucher::*box;
        int frmJournalVoucher::*code;
        const char* typed;
        int taken;
        const char* message;  // null: taken without a word
    } cases[] = {
        {&frmJournalVoucher::txtDebitID, &frmJournalVoucher::DebitCode, "sundry", kSundry, nullptr},
        {&frmJournalVoucher::txtCreditID, &frmJournalVoucher::CreditCode, "RENTPAY", kRentPayable, nullptr},
        {&frmJournalVoucher::txtDebitID, &frmJournalVoucher::DebitCode, "NOSUCH", 0, "Id does not exist"},
        {&frmJournalVoucher::txtCreditID, &frmJournalVoucher::CreditCode, "NOSUCH", 0, "Id Not Exist "},
        // Outside the accounts the lists offer: cash and bank, and a party's account.
        {&frmJournalVoucher::txtDebitID, &frmJournalVoucher::DebitCode, "CASH", 0, "Id does not exist"},
        {&frmJournalVoucher::txtCreditID, &frmJournalVoucher::CreditCode, "CUST1", 0, "Id Not Exist "},
    };
    for (const Case& c : cases) {
        form.get()->*c.code = 12345;
        QLineEdit* box = form.get()->*c.box;
        into(box);
        type(c.typed);
        if (c.message) messages.expect(c.message);
        press(Qt::Key_Tab);
        QApplication::processEvents();
        EXPECT_EQ(messages.pending(), 0u) << c.typed;
        EXPECT_EQ(form.get()->*c.code, c.taken) << c.typed;
        if (c.message) {
            EXPECT_EQ(QApplication::focusWidget(), box) << c.typed;
        }
        box->clear();
    }
    // With the type-ahead on, the message of that mode.
    CONTROLS.DropDownSearchYN = true;
    into(form->txtCreditID);
    type("ZZ");
    messages.expect(" ID Not Exist ");
    press(Qt::Key_Tab);
    EXPECT_EQ(messages.pending(), 0u);
    EXPECT_EQ(form->CreditCode, 0);
    form->txtCreditID->clear();
}

TEST_F(frmJournalVoucherTest, LoadChangeAndDeleteKeepToJournalVouchers) {
    storedVoucher("JV3", 3, QDate(2025, 6, 2), 500);
    storedVoucher("JV5", 5, QDate(2025, 6, 1), 40);
    // A purchase and a receipt under numbers the voucher box may be given, one of them also a voucher's.
    exec(
        "INSERT INTO ACCTRANS (VoucherNo, VoucherDate, DrCode, CrCode, Amount, VoucherType, TransFlag, VoucherMode) "
        "VALUES ('P1', ?, 20102, ?, 900, 'AJ', 'P', 1), ('R1', ?, 20001, ?, 60, 'AR', 'RV', 1), "
        "('JV3', ?, 20102, ?, 11, 'AJ', 'P', 1)",
        {QDate(2025, 6, 1), kRentPayable, QDate(2025, 6, 1), kRent, QDate(2025, 6, 1), kRentPayable});
    open();

    for (const char* other : {"P1", "R1"}) {
        loadByTyping(other);
        EXPECT_EQ(form->FormMode(), "A") << other;
        EXPECT_FALSE(form->btnRemove->isEnabled()) << other;
        EXPECT_EQ(form->DebitCode, 0) << other;
    }
    press(Qt::Key_F3);

    // The list: journal vouchers only, newest first; the choice loads at once.
    onModal([](QWidget* w) {
        auto* list = qobject_cast<frmSearchVar*>(w);
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->lstSearch->count(), 2);
        EXPECT_EQ(list->lstSearch->item(0)->data(Qt::UserRole).toString(), "JV5");
        EXPECT_EQ(list->lstSearch->item(1)->data(Qt::UserRole).toString(), "JV3");
        list->lstSearch->setCurrentItem(list->lstSearch->item(1));
        QTest::mouseClick(list->cmdOk, Qt::LeftButton);
    });
    into(form->txtVoucherNo);
    press(Qt::Key_F2);
    EXPECT_EQ(form->FormMode(), "C");
    EXPECT_EQ(form->btnSave->text(), "&Update");
    EXPECT_TRUE(form->btnRemove->isEnabled());
    EXPECT_EQ(form->txtDebitID->text(), "RENT");
    EXPECT_EQ(form->txtCreditName->text(), "Rent Payable");
    EXPECT_EQ(form->txtAmount->text(), "500.00");
    EXPECT_EQ(form->dtpVoucherDate->date(), QDate(2025, 6, 2));

    // The administrator changes it: narration as typed, the number and sort key kept.
    into(form->txtNarration);
    type("  changed ");
    into(form->txtAmount);
    type("650");
    saveExpecting("Voucher details updated suceesfully");
    EXPECT_EQ(counter(), 7);
    Recordset rs = query(
        "SELECT Amount, Narration, SortVoucherNo FROM ACCTRANS WHERE VoucherNo = 'JV3' AND "
        "TransFlag = 'JV'");
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_DOUBLE_EQ(rs["Amount"].toDouble(), 650);
    EXPECT_EQ(rs["Narration"].text(), "  changed ");
    EXPECT_EQ(rs["SortVoucherNo"].toInt(), 3);

    // A general user with every right on the screen may neither change nor delete it.
    asGeneralUser();
    loadByTyping("JV3");
    into(form->txtAmount);
    type("1");
    saveExpecting(" Access Denied ");
    messages.expect(" Access Denied ");
    QTest::mouseClick(form->btnRemove, Qt::LeftButton);
    EXPECT_EQ(messages.pending(), 0u);
    EXPECT_DOUBLE_EQ(scalar("SELECT Amount FROM ACCTRANS WHERE VoucherNo = 'JV3' AND TransFlag = 'JV'").toDouble(),
                     650);

    // The administrator deletes it; the purchase row under the same number stays.
    gUserCode = kBuiltInUserCode;
    gUserType = 1;
    loadByTyping("JV3");
    messages.expect("Are U wish to Delete this Voucher ?..", vbYes).expect(" Voucher Deleted Successfully ");
    QTest::mouseClick(form->btnRemove, Qt::LeftButton);
    EXPECT_EQ(messages.pending(), 0u);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ACCTRANS WHERE VoucherNo = 'JV3'").toInt(), 1);
    EXPECT_EQ(scalar("SELECT TransFlag FROM ACCTRANS WHERE VoucherNo = 'JV3'").toString(), "P");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ACCTRANS").toInt(), 4);
    EXPECT_EQ(form->FormMode(), "A");
    EXPECT_EQ(form->txtVoucherNo->text(), "JV8");
}

TEST_F(frmJournalVoucherTest, VoucherOfAClosedDayLoadsWithSaveAndDeleteDisabled) {
    CONTROLS.DayOverProcessYN = true;
    exec("UPDATE CODINGTRANS SET DayOver = ?", {QDate(2025, 6, 29)});
    storedVoucher("JV2", 2, QDate(2025, 6, 20), 10);
    storedVoucher("JV4", 4, QDate(2025, 6, 30), 20);
    open();
    messages.expect("Day Over Process completed");
    loadByTyping("JV2");
    EXPECT_EQ(messages.pending(), 0u);
    EXPECT_EQ(form->FormMode(), "C");
    EXPECT_FALSE(form->btnSave->isEnabled());
    EXPECT_FALSE(form->btnRemove->isEnabled());
    press(Qt::Key_F10);  // nothing happens
    EXPECT_DOUBLE_EQ(scalar("SELECT Amount FROM ACCTRANS WHERE VoucherNo = 'JV2'").toDouble(), 10);

    loadByTyping("JV4");  // the open day
    EXPECT_TRUE(form->btnSave->isEnabled());
    EXPECT_TRUE(form->btnRemove->isEnabled());
    press(Qt::Key_F3);
    EXPECT_TRUE(form->btnSave->isEnabled());
    EXPECT_FALSE(form->btnRemove->isEnabled());
}

}  // namespace
}  // namespace kavrol::test
