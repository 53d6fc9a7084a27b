// What only the customer screen does: the fixed customers in its words, the hand-back to a document screen
// that opened it, its own boxes and switches.
#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "MasterTest.h"
#include "masters/frmCustomer.h"

namespace kavrol::test {
namespace {

class CustomerTest : public MasterTest {
  protected:
    void SetUp() override {
        MasterTest::SetUp();
        // A shop with only the states below, in place of the ones a new data file ships.
        exec("DELETE FROM STATEMASTER");
        exec("INSERT INTO STATEMASTER (StateCode, StateName, StateID) VALUES (1, 'KERALA', 'KL')");
        exec("UPDATE COMPANY SET StateCode = 1");
    }
    frmCustomer* openCustomer() { return open(new frmCustomer); }
    Row customer(int code) { return tableRow("CUSTOMER", "CustCode = ?", {code}); }
    Row account(int code) { return tableRow("ACCMASTER", "AcCode = ?", {code}); }
    void storeCustomer(int code, const QString& ref, const QString& name, int stateCode = 1) {
        exec("INSERT INTO CUSTOMER (CustCode, CustName, CustRefName, StateCode, AreaCode) VALUES (?, ?, ?, ?, 0)",
             {code, name, ref, stateCode});
        exec("INSERT INTO ACCMASTER (AcCode, AcName, AcRefName, AcSLYN, AcMlCo) VALUES (?, ?, ?, 0, 20009)",
             {code, name, ref});
    }
    void load(frmCustomer* f, const QString& ref) {
        f->txtRefName->clear();
        typeAndEnter(f->txtRefName, ref);
    }
    void addCustomer(frmCustomer* f, const QString& ref, const QString& name) {
        f->txtRefName->setText(ref);
        f->txtName->setText(name);
        messages.expect("Customer information Added");
        f->btnSave->click();
    }
};

TEST_F(CustomerTest, OpeningShowsTheCompanysStateOrNone) {
    auto* f = openCustomer();
    EXPECT_EQ(f->windowTitle(), "Customer Information");
    EXPECT_EQ(f->txtStateID->text(), "KL");
    EXPECT_EQ(f->txtStateName->text(), "KERALA");
    EXPECT_EQ(gStateCode, 1);
    EXPECT_EQ(f->txtOpeningBalance->text(), "0");
    EXPECT_EQ(f->txtCustCreditLimit->text(), "0");
    EXPECT_EQ(f->txtCustCreditDays->text(), "0");
    EXPECT_TRUE(f->optDebit->isChecked());
    EXPECT_EQ(f->dtpOpeningAsOn->date(), gWorkingDate);
    EXPECT_TRUE(f->txtRefName->hasFocus());
    EXPECT_FALSE(f->Picture1->isVisibleTo(f));

    exec("UPDATE COMPANY SET StateCode = NULL");
    auto* g = openCustomer();
    EXPECT_EQ(g->txtStateID->text(), "");
    EXPECT_EQ(gStateCode, 0);
}

TEST_F(CustomerTest, EveryBoxAndSwitchIsStoredAndLoadedBack) {
    auto* f = openCustomer();
    f->txtRefName->setText("c7");
    f->txtName->setText("seven");
    f->txtMobile->setText("98470 11111");
    f->txtFax->setText("FAX1");
    f->txtEMail->setText("a@b.in");
    f->txtWebPage->setText("b.in");
    f->txtGST->setText("TIN7");
    f->txtCST->setText("CST7");
    f->txtRange->setText("V7");
    f->txtKindAttn->setText("Ravi");
    f->txtDesgn->setText("Manager");
    f->txtCommRate->setText("01/02/1980");
    f->txtCEDivision->setText("5/5/2005");
    f->txtPAN->setText("PAN7");
    f->txtDlNo->setText("DL7");
    f->txtOpeningBalance->setText("99.5");
    f->txtCustCreditLimit->setText("5000");
    f->txtCustCreditDays->setText("30");
    for (QCheckBox* c : {f->chkDealer, f->chkCustSTDDiscount, f->chkSendSMS, f->chkSMSonSales, f->chkSMSonReminder,
                         f->chkSendEmail, f->chkEmailonReceipt})
        c->setChecked(true);
    messages.expect("Customer information Added");
    f->btnSave->click();

    const Row c = customer(4000001);
    EXPECT_EQ(c["CustRefName"].toString(), "C7");
    EXPECT_EQ(c["CustName"].toString(), "SEVEN");
    EXPECT_EQ(c["CustMobileNo"].toString(), "98470 11111");
    EXPECT_EQ(c["CustKindAttn"].toString(), "Ravi");  // stored as typed
    EXPECT_EQ(c["CustCommRate"].toString(), "01/02/1980");
    EXPECT_EQ(c["CustCEDivision"].toString(), "5/5/2005");
    EXPECT_EQ(c["CustPAN"].toString(), "PAN7");
    EXPECT_EQ(c["CustLisence"].toString(), "DL7");
    EXPECT_EQ(c["OpeningBalance"].toDouble(), 99.5);
    EXPECT_EQ(c["OpeningSign"].toString(), "D");
    EXPECT_EQ(c["CustCreditLimit"].toDouble(), 5000);
    EXPECT_EQ(c["CustCreditDays"].toInt(), 30);
    EXPECT_EQ(c["CustomerType"].toInt(), 1);
    EXPECT_EQ(account(4000001)["NaOpBl"].toDouble(), 99.5);
    for (const char* column :
         {"CustSTDDiscount", "SendSMS", "SMSonSales", "SMSonReminder", "SendEmail", "EmailonReceipt"})
        EXPECT_EQ(c[column].toInt(), 1) << column;
    for (const char* column :
         {"SMSonSO", "SMSonDC", "SMSonReceipt", "EmailonSO", "EmailonSales", "EmailonDC", "EmailonReminder"})
        EXPECT_EQ(c[column].toInt(), 0) << column;

    load(f, "C7");
    EXPECT_EQ(f->txtMobile->text(), "98470 11111");
    EXPECT_EQ(f->txtCommRate->text(), "01/02/1980");
    EXPECT_EQ(f->txtDlNo->text(), "DL7");
    EXPECT_EQ(f->txtOpeningBalance->text(), "99.50");
    EXPECT_EQ(f->txtCustCreditLimit->text(), "5000");  // unformatted
    EXPECT_EQ(f->txtCustCreditDays->text(), "30");
    EXPECT_TRUE(f->chkDealer->isChecked());
    EXPECT_TRUE(f->chkSMSonReminder->isChecked());
    EXPECT_FALSE(f->chkSMSonDC->isChecked());
    EXPECT_TRUE(f->chkEmailonReceipt->isChecked());
}

TEST_F(CustomerTest, TheFixedCustomersAreProtectedAsTheyShouldBe) {
    // The company form gives the fixed customers the company's state.
    exec("UPDATE CUSTOMER SET StateCode = 1");
    auto* f = openCustomer();
    // The default customer is never changed.
    load(f, "GENERAL");
    ASSERT_EQ(f->CurrentCustCode, 4000000);
    f->txtName->setText("RENAMED");
    messages.expect("Customer Can't be Updated or Changed!!!\rThis Customer is Default Setting....");
    f->btnSave->click();
    EXPECT_EQ(messages.shown().back().title, "Warning....");
    EXPECT_EQ(customer(4000000)["CustName"].toString(), "GENERAL CUSTOMER");

    // ... nor deleted; with documents naming it the documents are what is said.
    messages.expect("Customer Name Cannot be Deleted!!!\rThis Name is Default to the Setting!!!!");
    f->btnRemove->click();
    EXPECT_EQ(messages.shown().back().title, "Warning....");
    exec("INSERT INTO SALES (SalesNo, Customer) VALUES ('B1', 4000000)");
    messages.expect("Cannot Remove This Customer. Because it contains one or more of your Entries!");
    f->btnRemove->click();
    EXPECT_FALSE(customer(4000000).isEmpty());

    // The cash customer is refused before the documents are counted, and its changes are stored.
    exec("INSERT INTO SALES (SalesNo, Customer) VALUES ('B2', 20001)");
    load(f, "CASH");
    ASSERT_EQ(f->CurrentCustCode, 20001);
    messages.expect("This Is Default Customer And Cannot be Remove");
    f->btnRemove->click();
    EXPECT_TRUE(f->txtName->hasFocus());
    EXPECT_FALSE(customer(20001).isEmpty());
    f->txtPhone->setText("0484 1");
    messages.expect("Customer Details are Updated!!");
    f->btnSave->click();
    EXPECT_EQ(customer(20001)["CustOffPhone"].toString(), "0484 1");
}

TEST_F(CustomerTest, ADocumentScreenGetsTheNewCustomerBackFromTheHiddenScreen) {
    auto* f = openCustomer();
    f->btnNew->setEnabled(false);
    f->btnRemove->setEnabled(false);
    gDialogOk = false;
    addCustomer(f, "  new1", "walk in");
    EXPECT_FALSE(f->isVisible());
    EXPECT_FALSE(f->isUnloaded());
    EXPECT_TRUE(gDialogOk);
    EXPECT_EQ(gNewMasterCode, 4000001);
    EXPECT_EQ(gNewName, "WALK IN");
    EXPECT_EQ(f->txtRefName->text(), "NEW1");
    EXPECT_EQ(f->txtName->text(), "WALK IN");

    // A stored customer loaded there is not changed, and Delete goes off.
    f->show();
    QApplication::setActiveWindow(f);
    storeCustomer(4000050, "OLD", "OLD ONE");
    load(f, "OLD");
    ASSERT_EQ(f->FormMode, "C");
    EXPECT_TRUE(f->btnRemove->isEnabled());
    f->txtName->setText("CHANGED");
    f->btnSave->click();
    EXPECT_FALSE(f->btnRemove->isEnabled());
    EXPECT_EQ(customer(4000050)["CustName"].toString(), "OLD ONE");
    EXPECT_TRUE(f->isVisible());

    // F3 starts a new customer even so.
    QTest::keyClick(f->txtName, Qt::Key_F3);
    EXPECT_EQ(f->FormMode, "A");
    EXPECT_EQ(f->txtName->text(), "");
}

TEST_F(CustomerTest, AnotherScreensAddButtonTakesTheCustomerBack) {
    bool guard = false;
    onModal([&](QWidget* form) {
        auto* f = static_cast<frmCustomer*>(form);
        EXPECT_TRUE(guard);
        EXPECT_FALSE(f->btnNew->isEnabled());
        f->txtRefName->setText("D1");
        f->txtName->setText("DEEPA");
        messages.expect("Customer information Added");
        f->btnSave->click();
    });
    EXPECT_TRUE(frmCustomer::AddModal(guard, true));
    EXPECT_FALSE(guard);
    EXPECT_EQ(gNewMasterCode, 4000001);
    EXPECT_EQ(gNewRefName, "D1");
    EXPECT_EQ(gNewName, "DEEPA");

    // Closed without an add: nothing comes back.
    onModal([](QWidget* form) { static_cast<KForm*>(form)->terminate(false); });
    EXPECT_FALSE(frmCustomer::AddModal(guard, true));
}

TEST_F(CustomerTest, NumberBoxesFilterAndCheckWhatIsTyped) {
    auto* f = openCustomer();
    f->txtCustCreditDays->setFocus();
    f->txtCustCreditDays->clear();
    QTest::keyClicks(f->txtCustCreditDays, "1a-.5");
    EXPECT_EQ(f->txtCustCreditDays->text(), "15");
    f->txtCustCreditDays->setText("-3");  // pasted
    messages.expect("Invalid Entry - Credit Days");
    QTest::keyClick(f->txtCustCreditDays, Qt::Key_Return);
    EXPECT_EQ(messages.shown().back().title, "frmCustomer");
    EXPECT_EQ(f->txtCustCreditDays->text(), "0");

    f->txtCustCreditLimit->setFocus();
    f->txtCustCreditLimit->clear();
    QTest::keyClicks(f->txtCustCreditLimit, "12x.5-");
    EXPECT_EQ(f->txtCustCreditLimit->text(), "12.5");
    f->txtCustCreditLimit->setText("-1");
    messages.expect("Invalid value");
    QTest::keyClick(f->txtCustCreditLimit, Qt::Key_Return);
    EXPECT_EQ(messages.shown().back().title, "Customer Information");
    EXPECT_EQ(f->txtCustCreditLimit->text(), "0");

    for (const auto& [typed, shown] : std::vector<std::pair<QString, QString>>{
             {"12.5", "12.50"}, {"1250", "1250.00"}, {"abc", "0.00"}, {"", "0.00"}}) {
        f->txtOpeningBalance->setFocus();
        f->txtOpeningBalance->setText(typed);
        QTest::keyClick(f->txtOpeningBalance, Qt::Key_Return);
        EXPECT_EQ(f->txtOpeningBalance->text(), shown) << typed.toStdString();
    }
}

TEST_F(CustomerTest, EnterWalksTheFieldsAndTheOptionsSelectNothing) {
    auto* f = openCustomer();
    f->txtAdd1->setFocus();
    f->txtAdd2->setText("LINE TWO");
    QTest::keyClick(f->txtAdd1, Qt::Key_Return);
    EXPECT_TRUE(f->txtAdd2->hasFocus());
    EXPECT_EQ(f->txtAdd2->selectedText(), "LINE TWO");

    f->optDebit->setFocus();
    QTest::keyClick(f->optDebit, Qt::Key_Return);
    EXPECT_TRUE(f->optCredit->hasFocus());
    EXPECT_TRUE(f->optDebit->isChecked());  // moving on chooses nothing
    QTest::keyClick(f->optCredit, Qt::Key_Return);
    EXPECT_TRUE(f->dtpOpeningAsOn->hasFocus());
}

TEST_F(CustomerTest, ACustomerWhoseStateIsGoneLoadsWholeAndAsksForAState) {
    storeCustomer(4000010, "GONE", "NO STATE", 99);
    exec("UPDATE CUSTOMER SET CustOffAdd1 = 'ITS ROAD' WHERE CustCode = 4000010");
    auto* f = openCustomer();
    f->txtAdd1->setText("SOMETHING TYPED");
    load(f, "GONE");
    EXPECT_EQ(f->FormMode, "C");
    EXPECT_EQ(f->txtAdd1->text(), "ITS ROAD");
    EXPECT_EQ(f->txtStateID->text(), "");
    messages.expect("Enter the State ID to Save");
    f->btnSave->click();
    EXPECT_EQ(customer(4000010)["StateCode"].toInt(), 99);
}

TEST_F(CustomerTest, NewAfterALoadedCustomerStartsAFreshOne) {
    storeCustomer(4000010, "K1", "KNOWN");
    exec("UPDATE CUSTOMER SET CustOffAdd1 = 'ROAD', CustomerType = 1 WHERE CustCode = 4000010");
    auto* f = openCustomer();
    load(f, "K1");
    f->btnCustomerID->click();
    EXPECT_EQ(f->FormMode, "A");
    EXPECT_EQ(f->CurrentCustCode, 0);
    EXPECT_EQ(f->txtRefName->text(), "");
    EXPECT_EQ(f->txtAdd1->text(), "");
    EXPECT_FALSE(f->chkDealer->isChecked());
    EXPECT_EQ(f->txtStateID->text(), "KL");
    EXPECT_EQ(f->btnSave->text(), "&Save");
    EXPECT_FALSE(f->btnRemove->isEnabled());
    EXPECT_TRUE(f->txtRefName->hasFocus());
}

}  // namespace
}  // namespace kavrol::test
