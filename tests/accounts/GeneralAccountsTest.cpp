// The ledger account master: the opening with its side, bank accounts in the cash and bank group, accounts
// loaded by their codes, IDs unique among all accounts, removals the journal and the cash account refuse,
// a failed write, and the account handed back to a screen that opened the master to add one.
#include <QDateEdit>
#include <QRadioButton>

#include "AccountMastersTest.h"
#include "accounts/frmGeneral.h"

namespace kavrol::test {
namespace {

class GeneralAccountsTest : public AccountMastersTest {
  protected:
    void SetUp() override {
        AccountMastersTest::SetUp();
        group(2, "FA", "FIXED ASSETS");
        group(3, "EXP", "EXPENSES", "E");
    }
    // F2 in the ID box, the pick-list choosing the code.
    void pickAccount(frmGeneral* f, int code) {
        onModal([code](QWidget* w) {
            gLookupCode = code;
            w->close();
        });
        f->txtRefName->setFocus();
        key(f->txtRefName, Qt::Key_F2);
    }
    // Fills ID, name and group as the operator types them.
    static void fill(frmGeneral* f, const QString& id, const QString& name, const QString& groupId) {
        type(f->txtRefName, id);
        type(f->txtName, name);
        type(f->txtGrID, groupId);
        leave(f->txtGrID);
    }
    static void save(frmGeneral* f) { key(QApplication::focusWidget(), Qt::Key_F10); }
    Recordset row(int code) {
        Recordset rs = query("SELECT * FROM ACCMASTER WHERE AcCode = ?", {code});
        EXPECT_FALSE(rs.eof());
        return rs;
    }
};

TEST_F(GeneralAccountsTest, ACreditOpeningIsStoredSignedAndReloadsAsCredit) {
    exec("UPDATE CODING SET AccGeneral = 70");
    auto* f = open<frmGeneral>();
    EXPECT_EQ(f->Caption(), "General Accounts");
    fill(f, "cap", "capital", "fa");
    EXPECT_EQ(f->GroupCode, 2);
    type(f->txtOpeningBalance, "1500");
    f->optCredit->setChecked(true);
    messages.expect("New Account Details Added!!!");
    save(f);
    Recordset rs = row(71);
    EXPECT_EQ(rs["AcRefName"].text(), "CAP");
    EXPECT_EQ(rs["AcName"].text(), "CAPITAL");
    EXPECT_DOUBLE_EQ(rs["AcOpBl"].toDouble(), 1500);
    EXPECT_DOUBLE_EQ(rs["NaOpBl"].toDouble(), -1500);
    EXPECT_EQ(rs["AcDrCr"].text(), "C");
    EXPECT_EQ(rs["GrCode"].toInt(), 2);
    EXPECT_EQ(rs["AcSlYn"].toInt(), 0);
    EXPECT_EQ(rs["AcMlCo"].toInt(), 0);
    EXPECT_EQ(scalar("SELECT AccGeneral FROM CODING").toInt(), 71);
    EXPECT_EQ(f->FormMode, "A");
    EXPECT_EQ(f->txtRefName->text(), "");

    f->optDebit->setChecked(true);  // the side shown before the load does not stay
    pickAccount(f, 71);
    EXPECT_EQ(f->FormMode, "C");
    EXPECT_TRUE(f->optCredit->isChecked());
    EXPECT_EQ(f->txtOpeningBalance->text(), "1500");
    EXPECT_EQ(f->txtGrID->text(), "FA");

    // A balance the opening balance entry put on the other side shows by its sign, and a re-save keeps it.
    exec("UPDATE ACCMASTER SET NaOpBl = 1500 WHERE AcCode = 71");
    pickAccount(f, 71);
    EXPECT_TRUE(f->optDebit->isChecked());
    messages.expect("Account Details are Updated!!");
    f->btnSave->click();
    EXPECT_EQ(row(71)["AcDrCr"].text(), "D");
    EXPECT_DOUBLE_EQ(row(71)["NaOpBl"].toDouble(), 1500);
}

TEST_F(GeneralAccountsTest, ABankAccountIsStoredInTheCashAndBankGroupWhateverGroupWasChosen) {
    auto* f = open<frmGeneral>();
    fill(f, "SBI", "STATE BANK", "EXP");
    f->optBankLedger->setChecked(true);
    messages.expect("New Account Details Added!!!");
    save(f);
    EXPECT_EQ(row(1)["GrCode"].toInt(), 10001);
    f->optGeneralLedger->setChecked(true);
    type(f->txtRefName, "sbi");
    leave(f->txtRefName);
    EXPECT_EQ(f->AccountCode, 1);
    EXPECT_TRUE(f->optBankLedger->isChecked());
    EXPECT_EQ(f->txtGrID->text(), "CASHBANK");
    EXPECT_TRUE(f->btnRemove->isEnabled());
}

TEST_F(GeneralAccountsTest, AccountsAreLoadedByTheirCodesAndEmptyBoxesLoadEmpty) {
    account(5, "RENT1", "RENT", 3);
    account(6, "RENT2", "RENT", 2);
    exec("UPDATE ACCMASTER SET MobileNo = NULL, WebPage = '', Address1 = 'MG ROAD' WHERE AcCode = 6");
    auto* f = open<frmGeneral>();
    for (int code : {6, 5}) {
        SCOPED_TRACE(code);
        pickAccount(f, code);
        EXPECT_EQ(f->AccountCode, code);
        EXPECT_EQ(f->txtRefName->text(), code == 6 ? "RENT2" : "RENT1");
        EXPECT_EQ(f->txtGrID->text(), code == 6 ? "FA" : "EXP");
        EXPECT_EQ(f->txtAddress1->text(), code == 6 ? "MG ROAD" : "");
        EXPECT_EQ(f->txtMobileNo->text(), "");
        EXPECT_EQ(f->txtWebPage->text(), "");
    }
    // The typed ID finds the second as itself too.
    type(f->txtRefName, "rent2");
    leave(f->txtRefName);
    EXPECT_EQ(f->AccountCode, 6);
    EXPECT_EQ(f->txtAddress1->text(), "MG ROAD");
}

TEST_F(GeneralAccountsTest, APartysReferenceIsNoAccountOfThisScreenAndIsRefusedAsADuplicate) {
    account(4000001, "RAVI", "RAVI TRADERS", 0, 20009);
    account(5, "RENT", "RENT", 3);
    auto* f = open<frmGeneral>();
    const QString duplicate = "General Code Already Exist. Please Choose Another General Code!!";
    // Typed, the party's ID loads nothing; saved, it is refused.
    fill(f, "ravi", "RAVI EXPENSES", "EXP");
    EXPECT_EQ(f->FormMode, "A");
    EXPECT_EQ(f->AccountCode, 0);
    messages.expect(duplicate);
    save(f);
    EXPECT_EQ(f->txtName->text(), "RAVI EXPENSES");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ACCMASTER WHERE UPPER(AcRefName) = 'RAVI'").toInt(), 1);
    EXPECT_EQ(scalar("SELECT AccGeneral FROM CODING").toInt(), 0);
    // F10 in the ID box on a changed account.
    pickAccount(f, 5);
    type(f->txtRefName, " Ravi");
    messages.expect(duplicate);
    save(f);
    EXPECT_EQ(row(5)["AcRefName"].text(), "RENT");
    EXPECT_EQ(row(4000001)["AcMlCo"].toInt(), 20009);
}

TEST_F(GeneralAccountsTest, TheJournalAndTheCashAccountKeepAccounts) {
    account(5, "RENT", "RENT", 3);
    exec("INSERT INTO ACCTRANS (VoucherNo, DrCode, CrCode, Amount, TransFlag) VALUES ('J1', 5, 20001, 10, 'JV')");
    const QString inUse = "Cann't Be Removed Since A/c. Name Exist In Transactions..";
    auto* f = open<frmGeneral>();
    struct Case {
        const char* what;
        int code;
        bool picked;
        bool viaJournal;
    };
    for (const Case& c :
         {Case{"named by the journal", 5, true, true}, Case{"the cash account typed", 20001, false, true},
          Case{"the cash account with no journal rows", 20001, false, false}}) {
        SCOPED_TRACE(c.what);
        if (!c.viaJournal) exec("DELETE FROM ACCTRANS");
        if (c.picked) {
            pickAccount(f, c.code);
        } else {
            type(f->txtRefName, "cash");
            leave(f->txtRefName);
        }
        EXPECT_EQ(f->AccountCode, c.code);
        if (c.viaJournal) {
            messages.expect(inUse);
        } else {
            messages.expect("Are you Sure To Remove?", vbYes).expect("Cash a/c. can't be removed");
        }
        f->btnRemove->click();
        EXPECT_EQ(messages.pending(), 0u);
        EXPECT_FALSE(row(c.code).eof());
    }
    // Picked from the list, the cash account offers no removal and keeps its type.
    pickAccount(f, 20001);
    EXPECT_FALSE(f->btnRemove->isEnabled());
    EXPECT_FALSE(f->optGeneralLedger->isEnabled());
    EXPECT_TRUE(f->optBankLedger->isChecked());
    // Once the journal no longer names it, an account goes.
    pickAccount(f, 5);
    messages.expect("Are you Sure To Remove?", vbYes).expect("Account Name Removed");
    f->btnRemove->click();
    EXPECT_TRUE(query("SELECT AcCode FROM ACCMASTER WHERE AcCode = 5").eof());
    EXPECT_EQ(f->FormMode, "A");
}

TEST_F(GeneralAccountsTest, AFailedWriteSaysSoAndKeepsTheEntries) {
    refuseInserts("ACCMASTER");
    auto* f = open<frmGeneral>();
    fill(f, "CAP", "CAPITAL", "FA");
    type(f->txtAddress1, "main road");
    type(f->txtOpeningBalance, "250");
    messages.expect("The account could not be saved.");
    save(f);
    EXPECT_EQ(last().icon(), MsgIcon::Exclamation);
    EXPECT_EQ(last().title, "General Accounts");
    EXPECT_EQ(f->txtRefName->text(), "CAP");
    EXPECT_EQ(f->txtAddress1->text(), "MAIN ROAD");
    EXPECT_EQ(f->txtOpeningBalance->text(), "250");
    EXPECT_EQ(f->GroupCode, 2);
    EXPECT_EQ(scalar("SELECT AccGeneral FROM CODING").toInt(), 0);
    EXPECT_FALSE(gDialogOk);
}

TEST_F(GeneralAccountsTest, AnAccountAddedForAnotherScreenIsHandedBack) {
    bool guard = false;
    onModal([this](QWidget* w) {
        auto* f = static_cast<frmGeneral*>(w);
        show(f);
        EXPECT_FALSE(f->btnNew->isEnabled());
        fill(f, "TEL", "TELEPHONE", "EXP");
        messages.expect("New Account Details Added!!!");
        save(f);
        EXPECT_FALSE(f->isVisible());
    });
    EXPECT_TRUE(frmGeneral::AddModal(guard));
    EXPECT_EQ(gNewMasterCode, 1);
    EXPECT_EQ(gNewName, "TELEPHONE");
    EXPECT_FALSE(guard);
    // Closed without a save, nothing comes back.
    onModal([](QWidget* w) { key(static_cast<frmGeneral*>(w)->txtRefName, Qt::Key_F4); });
    EXPECT_FALSE(frmGeneral::AddModal(guard));
}

TEST_F(GeneralAccountsTest, EnterSelectsTheNextBoxExceptFromPhoneAndFaxAndAnUnknownGroupIsSaid) {
    auto* f = open<frmGeneral>();
    struct Case {
        QLineEdit* from;
        QLineEdit* to;
        bool selected;
    };
    f->txtFax->setText("123");
    f->txtMobileNo->setText("456");
    f->txtAddress2->setText("x");
    for (const Case& c : {Case{f->txtAddress1, f->txtAddress2, true}, Case{f->txtPhone, f->txtFax, false},
                          Case{f->txtFax, f->txtMobileNo, false}}) {
        SCOPED_TRACE(c.from->objectName().toStdString());
        c.from->setFocus();
        key(c.from, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), c.to);
        EXPECT_EQ(c.to->hasSelectedText(), c.selected);
    }
    messages.expect(" ID Not Available in Group Master ! \rPlease Insert the ID Info in Group Master ");
    type(f->txtGrID, "nogroup");
    leave(f->txtGrID);
    EXPECT_EQ(last().title, "Warning");
    EXPECT_EQ(f->GroupCode, 0);
}

}  // namespace
}  // namespace kavrol::test
