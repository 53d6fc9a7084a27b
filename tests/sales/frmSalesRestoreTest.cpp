// A saved sales bill brought back onto its screen by the number typed or picked with F2, and deleted with
// the Delete button: the bills the screen may load, what a number of no bill leaves, the refusals.
#include <QComboBox>
#include <QPushButton>

#include "SalesBillScreenFixture.h"
#include "support/DocumentPickList.h"
#include "support/RefusedStatements.h"

namespace kavrol::test {
namespace {

namespace Col = SalesGridLayout;

class frmSalesRestoreTest : public SalesBillScreenTest {
  protected:
    // Saved bills: S1 and S2 of the customer, E1 of the second series, H1 a quick bill held (not an
    // ordinary sale), D1 of a customer deleted since. Each holds one line of two soaps.
    void savedBills() {
        const struct {
            const char* no;
            int series, customer, sort;
            QVariant entryTypeOut;
        } bills[] = {{"S1", 1, kCustomer, 1, 0},
                     {"E1", 2, kCustomer, 2, 0},
                     {"H1", 1, kCustomer, 3, 2},
                     {"D1", 1, 30099, 4, QVariant()},
                     {"S2", 1, kCustomer, 5, 0}};
        for (const auto& b : bills) {
            exec(
                "INSERT INTO SALES (SalesNo, SalesDate, SalesType, Customer, SortSalesNo, EntryTypeOut, NetAmount, "
                "TotalPrice, ReceivedAmount, AdvanceReceivedAmount, SalesTypeCode, PaymentTerms) "
                "VALUES (?, ?, ?, ?, ?, ?, 100, 100, 100, 0, 1, ?)",
                {b.no, QDate(2026, 11, 30), b.series, b.customer, b.sort, b.entryTypeOut, QString("terms ") + b.no});
            exec(
                "INSERT INTO SALESITEMS (SalesNo, SalesDate, ItemCode, ItemQuantity, ItemRate, ItemValue, SerialNo, "
                "PurchaseNo, PurchasePrice, BaseItemCode, SalesType, EntryTypeOut) "
                "VALUES (?, ?, ?, 2, 50, 100, 1, 'OP', 40, 0, ?, 0)",
                {b.no, QDate(2026, 11, 30), kSoap, b.series});
        }
    }
    // A bill in hand on the screen: a customer and a line of two shampoos.
    void billInHand() { readyBill(); }

    // Takes over the number pick-list: notes the numbers it lists and chooses one (empty: cancels).
    void pickListChooses(const QString& number) { onModal(choosingDocument(number, listed)); }
    QStringList listed;
};

TEST_F(frmSalesRestoreTest, F2ListsTheOrdinaryBillsOfTheSeriesAndTheCustomerNewestFirst) {
    savedBills();
    openForm();
    pickListChooses("");
    clickOn("txtSalesNo");
    press(Qt::Key_F2);
    backToTheBill();
    EXPECT_EQ(listed, (QStringList{"S2", "D1", "S1"}));
    EXPECT_FALSE(bill().isEditing());

    // With a customer on the screen, only that customer's bills; the search button is F2.
    chooseCustomer();
    pickListChooses("S1");
    clickOn("cmdSaleSearch");
    backToTheBill();
    EXPECT_EQ(listed, (QStringList{"S2", "S1"}));
    ASSERT_TRUE(bill().isEditing());
    EXPECT_EQ(bill().number(), "S1");
    EXPECT_EQ(form->headerBox("txtPaymentTerms").Text, "terms S1");

    // In the second series, its bills.
    form->btnNew_Click();
    bill().setSalesSeries(2);
    bill().setCustomerCode(0);
    pickListChooses("E1");
    clickOn("txtSalesNo");
    press(Qt::Key_F2);
    backToTheBill();
    EXPECT_EQ(listed, (QStringList{"E1"}));
    EXPECT_EQ(bill().number(), "E1");
    EXPECT_EQ(form->headerBox("lblSalesTypeGodown").Caption, "2");
}

TEST_F(frmSalesRestoreTest, ANumberOfNoBillTheScreenMayLoadChangesNothing) {
    savedBills();
    struct Case {
        const char* name;
        const char* typed;
        short userType;
    };
    const Case cases[] = {
        {"no such bill", "S9", 1},
        {"a held quick bill", "H1", 1},
        {"the other series, for a user", "E1", 2},
        {"a blank number", "   ", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gUserType = c.userType;
        form.reset();
        openForm();
        billInHand();
        form->headerBox("txtPaymentTerms").Text = "typed";
        const QStringList before = shownBill();
        typeNumber(c.typed);
        EXPECT_FALSE(bill().isEditing());
        EXPECT_EQ(shownBill(), before);
        EXPECT_EQ(w<QLineEdit>("txtSalesNo")->text(), c.typed);
        EXPECT_FALSE(w<QPushButton>("btnRemove")->isEnabled());
    }
    // The administrator loads the other series.
    gUserType = 1;
    typeNumber("E1");
    EXPECT_TRUE(bill().isEditing());
    EXPECT_EQ(bill().SalesSeries(), 2);
}

TEST_F(frmSalesRestoreTest, ALoadedBillShowsItsHeaderAndIsNotReadAgainOverItsChanges) {
    savedBills();
    exec(
        "UPDATE SALES SET CustomerDisplayName = '  ', DespatchAddress01 = 'Gate 2', DespatchAddress02 = 'Salem', "
        "CustomerOrderNo = 'PO-5', CustomerOrderDate = ?, VATCategoryCode = 3, SalesTypeCode = 2 WHERE SalesNo = "
        "'S1'",
        {QDate(2026, 11, 2)});
    exec("INSERT INTO VATCATEGORY (VATCategoryCode, VATCategoryID, VATCategoryName) VALUES (3, ' V3 ', 'Exempt ')");
    openForm();
    typeNumber(" S1 ");
    ASSERT_TRUE(bill().isEditing());
    EXPECT_EQ(w<QLineEdit>("txtSalesNo")->text(), "S1");
    EXPECT_EQ(focused(), "txtCustRefName");
    EXPECT_EQ(form->headerBox("txtCustRefName").Text, "R1");
    EXPECT_EQ(form->headerBox("txtCustomer").Text, "Ravi Stores");  // the master's name: the bill kept none
    EXPECT_EQ(form->headerBox("lblAddr1").Caption, "Gate 2");
    EXPECT_EQ(form->headerBox("lblAddr2").Caption, "Salem");
    EXPECT_EQ(form->headerBox("txtDespatchAddress01").Text, "Gate 2");
    EXPECT_EQ(form->headerBox("txtCustomerOrderNo").Text, "PO-5");
    EXPECT_EQ(form->customerOrderDate(), QDate(2026, 11, 2));
    EXPECT_EQ(form->headerBox("txtVATCategoryID").Text, "V3");
    EXPECT_EQ(form->headerBox("txtVATCategoryName").Text, "Exempt");
    EXPECT_EQ(form->vatCategoryCode(), 3);
    EXPECT_EQ(form->salesTypeCode(), 2);
    EXPECT_EQ(w<QComboBox>("cmbSalesType")->currentText(), "CHEQUE");
    EXPECT_EQ(bill().date(), QDate(2026, 11, 30));
    EXPECT_EQ(bill().grdItem().Rows(), 2);
    EXPECT_EQ(bill().controls().txtNetAmount().Text, "100.00");
    for (const char* button : {"btnRemove", "btnPrint", "cmdPreview"})
        EXPECT_TRUE(w<QPushButton>(button)->isEnabled()) << button;

    // Leaving the box again with the same number keeps what was changed on the screen.
    form->headerBox("txtPaymentTerms").Text = "changed";
    SalesBuilder(bill()).line(soldLine(kShampoo, 1, 0, 0, 80));
    form->showModel();
    typeNumber("S1");
    EXPECT_EQ(form->headerBox("txtPaymentTerms").Text, "changed");
    EXPECT_EQ(bill().grdItem().Rows(), 3);
    // Another bill is read in place of it; without a despatch address the labels show the office address.
    typeNumber("S2");
    EXPECT_EQ(form->headerBox("txtPaymentTerms").Text, "terms S2");
    EXPECT_EQ(bill().grdItem().Rows(), 2);
    EXPECT_EQ(form->headerBox("lblAddr1").Caption, "Main Road");
    EXPECT_EQ(form->headerBox("lblAddr2").Caption, "Madurai");
    EXPECT_EQ(form->headerBox("txtDespatchAddress01").Text, "");
    EXPECT_EQ(form->salesTypeCode(), 1);

    // A bill whose customer was deleted since loads with empty customer boxes and keeps its code.
    typeNumber("D1");
    ASSERT_EQ(bill().number(), "D1");
    EXPECT_EQ(bill().CustomerCode(), 30099);
    EXPECT_EQ(form->headerBox("txtCustRefName").Text, "");
    EXPECT_EQ(form->headerBox("txtCustomer").Text, "");
    EXPECT_EQ(form->headerBox("lblAddr1").Caption, "");
}

TEST_F(frmSalesRestoreTest, DeletingASavedBillAsksAndLeavesANewBill) {
    savedBills();
    openForm();
    typeNumber("S1");
    messages.expect("Are U Wish to Delete this Sales informations ? ...", vbNo);
    clickOn("btnRemove");
    EXPECT_EQ(messages.shown().back().icon(), MsgIcon::Question);
    EXPECT_EQ(messages.shown().back().title, form->Caption());
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM SALES WHERE SalesNo = 'S1'").toInt(), 1);
    EXPECT_TRUE(bill().isEditing());

    messages.expect("Are U Wish to Delete this Sales informations ? ...", vbYes);
    clickOn("btnRemove");
    EXPECT_EQ(messages.shown().size(), 2u);  // no message confirms the deletion
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM SALES WHERE SalesNo = 'S1'").toInt(), 0);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM SALESITEMS WHERE SalesNo = 'S1'").toInt(), 0);
    EXPECT_EQ(scalar("SELECT PaymentTerms FROM DELETEDSALES WHERE SalesNo = 'S1'").toString(), "terms S1");
    EXPECT_EQ(scalar("SELECT DeletedUser FROM DELETEDSALES WHERE SalesNo = 'S1'").toInt(), kBuiltInUserCode);
    EXPECT_FALSE(bill().isEditing());
    EXPECT_EQ(bill().grdItem().Rows(), 1);
    EXPECT_EQ(focused(), "txtCustRefName");
}

TEST_F(frmSalesRestoreTest, DeletesThatAreRefusedOrFailLeaveTheBill) {
    savedBills();
    struct Case {
        const char* name;
        int userCode;
        const char* setUp;  // statements run before the screen opens
        const char* typed;  // the number in the box when Delete is pressed
        bool asked;
        QString message;
        MsgIcon icon;
    };
    const Case cases[] = {
        {"no delete right on the screen", 7,
         "INSERT INTO FORMRIGHTS (UserCode, FormName, DataDelete) VALUES (7, "
         "'frmSales', 0)",
         "S1", false, "Access Denied ", MsgIcon::Information},
        {"no delete right of the sales entry", 7,
         "INSERT INTO FORMRIGHTS (UserCode, FormName, DataDelete) VALUES (7, 'frmSales', 1)", "S1", false,
         "Access Denied, Contact Administrator", MsgIcon::Critical},
        {"goods returned against it", kBuiltInUserCode,
         "INSERT INTO SALESRETURN (SalesReturnNo, SalesNo) VALUES ('R1', 'S1')", "S1", false,
         " Sales having Salesreturn Entry, So u cant delete this entry  ", MsgIcon::Critical},
        {"a receipt against it", kBuiltInUserCode,
         "INSERT INTO ACCTRANS (VoucherNo, TransFlag, VoucherType, RefNo) VALUES ('RC1', 'RV', 'AR', 'S1')", "S1",
         false, " Sales having Receipt Entry, So u cant delete this entry  ", MsgIcon::Critical},
        {"a number of no bill", kBuiltInUserCode, "", "S9", false, " This Sales No Not Found ", MsgIcon::Information},
        {"a statement that fails", kBuiltInUserCode, "", "S1", true,
         "The bill could not be deleted; nothing was changed.", MsgIcon::Critical},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec("DELETE FROM FORMRIGHTS");
        exec("DELETE FROM SALESRETURN");
        exec("DELETE FROM ACCTRANS");
        gUserCode = c.userCode;
        if (*c.setUp) exec(c.setUp);
        form.reset();
        openForm();
        typeNumber("S1");
        ASSERT_TRUE(bill().isEditing());
        // The number box changed after the load, without leaving it.
        w<QLineEdit>("txtSalesNo")->setFocus();
        w<QLineEdit>("txtSalesNo")->selectAll();
        type(c.typed);
        const bool failing = QString(c.name).contains("fails");
        if (failing) refuseDeletes("SALESITEMS");
        if (c.asked) messages.expect("Are U Wish to Delete this Sales informations ? ...", vbYes);
        messages.expect(c.message);
        QTest::mouseClick(w<QPushButton>("btnRemove"), Qt::LeftButton);
        EXPECT_EQ(messages.pending(), 0u);
        EXPECT_EQ(messages.shown().back().icon(), c.icon);
        EXPECT_EQ(messages.shown().back().title, form->Caption());
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM SALES WHERE SalesNo = 'S1'").toInt(), 1);
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM SALESITEMS WHERE SalesNo = 'S1'").toInt(), 1);
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM DELETEDSALES").toInt(), 0);
        EXPECT_TRUE(bill().isEditing());
        if (QString(c.typed) == "S9") {
            EXPECT_EQ(focused(), "txtSalesNo");
            EXPECT_EQ(w<QLineEdit>("txtSalesNo")->selectedText(), "S9");
        }
        if (failing)
            exec(gConnection.isSQLite() ? "DROP TRIGGER refuse_deletes_salesitems"
                                        : "DROP TRIGGER refuse_deletes_salesitems ON SALESITEMS");
        messages.clear();
    }
}

}  // namespace
}  // namespace kavrol::test
