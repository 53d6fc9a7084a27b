// The save road of the purchase bill screen (F10 and the Save button): its checks with their messages and
// focus, the new and the changing roads, the used-up number, failures, the busy marks of multi-user
// operation, and the deletion of a stored bill.
#include <QPushButton>

#include "PurchaseScreenFixture.h"
#include "PurchaseStoreFixture.h"
#include "core/RunningCounters.h"
#include "purchase/PurchaseBillStore.h"
#include "support/OtherCounter.h"
#include "support/RefusedStatements.h"

namespace kavrol::test {

namespace {

class frmPurchaseSaveTest : public PurchaseScreenTest {
  protected:
    void SetUp() override {
        PurchaseScreenTest::SetUp();
        CONTROLS.ProcessType = true;
        CONTROLS.StockCheckingYN = true;
        addPurchaseShop(1);
    }

    // The supplier and two soap lines at 50 as the supplier box and the line entry leave them.
    void readyBill() {
        PurchaseDocument& d = doc();
        d.setSupplierCode(kSupplier);
        gSuppCode = kSupplier;
        d.txtSuppRefName().Text = "RT";
        d.txtSupplier().Text = "Ravi Traders";
        d.txtPONo().Text.clear();
        d.txtVATCategoryID().Text.clear();
        d.addLine(purchaseLine(kSoap, 1, 50, 50));
        d.addLine(purchaseLine(kSoap, 1, 50, 50));
        DocumentControls& c = d.controls();
        c.txtItemTotalValue().Text = "100.00";
        c.txtNetAmount().Text = "100.00";
        d.txtPaidAmount().Text = "40.00";
        form->showModel();
    }
    void save() {
        focusOn("txtLorryNo");
        press(Qt::Key_F10);
    }
    // Leaves the number box holding the number typed.
    void typeNumber(const QString& number) {
        focusOn("txtPurchaseNo");
        w("txtPurchaseNo")->selectAll();
        QTest::keyClicks(target(), number);
        focusOn("txtLorryNo");
    }
    // A stored bill P42 of the ready bill, loaded onto the screen.
    void storedBill() {
        readyBill();
        messages.expect("New Purchase Details Added Successfully");
        save();
        typeNumber("P42");
        ASSERT_EQ(doc().FormMode(), "C");
    }
    int count(const QString& table, const QString& where = QString()) {
        return scalar("SELECT COUNT(*) FROM " + table + (where.isEmpty() ? QString() : " WHERE " + where)).toInt();
    }
    void generalUser(int save, int update, int remove) {
        gUserType = 2;
        gUserCode = 7;
        exec(
            "INSERT INTO FORMRIGHTS (UserCode, FormName, DataSave, DataUpdate, DataDelete) VALUES (7, 'frmPurchase', "
            "?, ?, ?)",
            {save, update, remove});
    }
    const ShownMessage& last() { return messages.shown().back(); }
};

}  // namespace

TEST_F(frmPurchaseSaveTest, ASavedBillIsSaidAndTheNextBillStarts) {
    open();
    readyBill();
    messages.expect("New Purchase Details Added Successfully");
    save();
    EXPECT_EQ(last().style, vbInformation);
    EXPECT_EQ(last().title, "Purchase");
    EXPECT_EQ(count("PURCHASE", "PurchaseNo = 'P42' AND VATCategoryCode = 55 AND PaidAmount = 40"), 1);
    EXPECT_EQ(count("PURCHASEITEMS", "PurchaseNo = 'P42'"), 2);
    EXPECT_EQ(count("ACCTRANS", "VoucherNo = 'P42'"), 2);
    // New: the next proposed number, an empty bill in the adding mode.
    EXPECT_EQ(doc().FormMode(), "A");
    EXPECT_EQ(w("txtPurchaseNo")->text(), "P43");
    EXPECT_EQ(doc().lineCount(), 0);
    EXPECT_EQ(w<QPushButton>("btnSave")->text(), "&Save");
}

TEST_F(frmPurchaseSaveTest, TheChecksRefuseWithTheirMessageAndFocus) {
    struct Case {
        const char* what;
        std::function<void(PurchaseDocument&)> spoil;
        const char* message;
        int style;
        const char* focus;
    };
    const Case cases[] = {
        {"no number", [](PurchaseDocument& d) { d.setNumber("  "); }, "Please Give Proper Purchase Number",
         vbExclamation, "txtPurchaseNo"},
        {"no supplier reference", [](PurchaseDocument& d) { d.txtSuppRefName().Text = " "; },
         "Please Select Supplier Id  Correctly ", vbExclamation, "txtSuppRefName"},
        {"no supplier code", [](PurchaseDocument& d) { d.setSupplierCode(0); }, "Supplier Code Should not be Zero ",
         vbInformation, "txtSuppRefName"},
        {"no lines", [](PurchaseDocument& d) { d.lvwItem().Clear(); },
         "Atleast One Item To Need For Creating Purchase '''", vbExclamation, "txtItemRefNo"},
    };
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        doc().lvwItem().Clear();
        focusOn("txtLorryNo");
        readyBill();
        doc().setNumber("P42");
        c.spoil(doc());
        form->showModel();
        messages.expect(c.message);
        press(Qt::Key_F10);
        EXPECT_EQ(last().style, c.style);
        EXPECT_EQ(last().title, "Purchase");
        EXPECT_EQ(focused(), c.focus);
        EXPECT_EQ(count("PURCHASE"), 0);
    }
    EXPECT_EQ(w("txtPurchaseNo")->text(), "P42");
}

TEST_F(frmPurchaseSaveTest, LinesFromAnOrderNeedTheBatchAndExpiryTheirItemsTake) {
    CONTROLS.BatchNumberYN = true;
    CONTROLS.ExpDateYN = true;
    open();
    readyBill();
    doc().addLine(purchaseLine(kTablet, 4, 10, 40));
    doc().txtPONo().Text = "PO1";
    form->showModel();
    messages.expect(" Batch no Should not be Empty ");
    save();
    EXPECT_EQ(last().style, vbInformation);
    EXPECT_EQ(doc().lvwItem().SelectedItem(), 3);

    PurchaseLine tablet = doc().line(3);
    tablet.BatchNo = "BT1";
    doc().setLine(3, tablet);
    messages.expect(" Exp Date Should not be Empty ");
    save();
    EXPECT_EQ(count("PURCHASE"), 0);

    // No order named: the lines were checked as they were entered.
    doc().txtPONo().Text = "0";
    form->showModel();
    messages.expect("New Purchase Details Added Successfully");
    save();
    EXPECT_EQ(count("PURCHASEITEMS", "PurchaseNo = 'P42' AND PONumber = ''"), 3);
}

TEST_F(frmPurchaseSaveTest, AUserWithoutTheRightIsRefused) {
    generalUser(0, 0, 0);
    open();
    readyBill();
    messages.expect(" Access Denied ");
    save();
    EXPECT_EQ(last().style, vbCritical);
    EXPECT_EQ(count("PURCHASE"), 0);
}

TEST_F(frmPurchaseSaveTest, OnlyTheAdministratorChangesAStoredBill) {
    generalUser(1, 1, 0);
    open();
    storedBill();
    messages.expect(" Access Denied ");
    save();
    EXPECT_EQ(last().style, vbCritical);
    EXPECT_FALSE(w<QPushButton>("btnSave")->isEnabled());
    EXPECT_FALSE(w<QPushButton>("btnDelete")->isEnabled());
    // Saving with the key while Save is disabled ends quietly.
    save();
    press(Qt::Key_F3);
    EXPECT_TRUE(w<QPushButton>("btnSave")->isEnabled());

    gUserType = 1;
    typeNumber("P42");
    EXPECT_EQ(w<QPushButton>("btnSave")->text(), "&Update");
    EXPECT_TRUE(w<QPushButton>("btnDelete")->isEnabled());
    doc().txtPaidAmount().Text = "100.00";
    form->showModel();
    messages.expect("Given Purchase Details Are Updated Successfully");
    save();
    EXPECT_EQ(count("ACCTRANS", "VoucherNo = 'P42' AND VoucherType = 'AP' AND Amount = 100"), 1);
    EXPECT_EQ(doc().FormMode(), "A");
}

TEST_F(frmPurchaseSaveTest, AStoredBillThatWasDeletedMeanwhileIsSavedAsANewOne) {
    open();
    storedBill();
    exec("DELETE FROM PURCHASE");
    messages.expect("New Purchase Details Added Successfully");
    save();
    EXPECT_EQ(count("PURCHASE", "PurchaseNo = 'P43'"), 1);
}

TEST_F(frmPurchaseSaveTest, AUsedUpNumberIsSaidAndTheNextSaveGoesOn) {
    open();
    readyBill();
    focusOn("txtLorryNo");
    // Another counter stores the number the screen proposed.
    exec("INSERT INTO PURCHASE (PurchaseNo, SortPurchaseNo, PurchaseType) VALUES ('P42', 42, 1)");
    messages.expect(" This Purchase No Already Exist").expect("Error On Adding Purchase Details..");
    press(Qt::Key_F10);
    ASSERT_EQ(messages.shown().size(), 2u);
    EXPECT_EQ(messages.shown()[0].style, vbCritical);
    EXPECT_EQ(messages.shown()[1].style, vbExclamation);
    EXPECT_EQ(w("txtPurchaseNo")->text(), "P42");
    EXPECT_EQ(focused(), "txtPurchaseNo");
    EXPECT_EQ(doc().FormMode(), "A");
    messages.expect("New Purchase Details Added Successfully");
    press(Qt::Key_F10);
    EXPECT_EQ(count("PURCHASEITEMS", "PurchaseNo = 'P43'"), 2);
}

TEST_F(frmPurchaseSaveTest, AFailedSaveOrUpdateIsSaidAndTheBillStays) {
    open();
    readyBill();
    refuseInserts("PURCHASEITEMS", "NEW.SerialNo = 2");
    messages.expect("Error On Adding Purchase Details..");
    save();
    EXPECT_EQ(last().style, vbExclamation);
    EXPECT_EQ(count("PURCHASE"), 0);
    EXPECT_EQ(w("txtPurchaseNo")->text(), "P42");
    EXPECT_EQ(doc().lineCount(), 2);
    EXPECT_EQ(doc().FormMode(), "A");

    exec(onServer() ? "DROP TRIGGER refuse_inserts_purchaseitems ON PURCHASEITEMS"
                    : "DROP TRIGGER refuse_inserts_purchaseitems");
    messages.expect("New Purchase Details Added Successfully");
    save();
    typeNumber("P42");
    refuseInserts("ACCTRANS");
    messages.expect("Error On Purchase Updating... Please Contact Vendor");
    save();
    EXPECT_EQ(doc().FormMode(), "C");
    EXPECT_EQ(count("ACCTRANS", "VoucherNo = 'P42'"), 2);
}

TEST_F(frmPurchaseSaveTest, AnItemAnotherCounterHoldsRefusesTheChangeUntilItIsLetGo) {
    CONTROLS.ProcessType = false;
    exec("INSERT INTO ITEMSTOCK (ItemCode, BatchNo, CurrentStock, TempStock, Selected) VALUES (?, '', 5, 5, 0)",
         {kSoap});
    open();
    storedBill();
    const OtherCounter pc2("PC2");
    exec("UPDATE ITEMSTOCK SET Selected = 1, SelectedBy = 'PC2'");
    doc().txtPaidAmount().Text = "0.00";
    messages.expect("Another User Selected this Product");
    save();
    EXPECT_EQ(last().prompt, itemBusyMessage());
    EXPECT_EQ(last().style, vbInformation);
    EXPECT_EQ(count("ACCTRANS", "VoucherNo = 'P42'"), 2);

    exec("UPDATE ITEMSTOCK SET Selected = 0, SelectedBy = NULL");
    messages.expect("Given Purchase Details Are Updated Successfully");
    save();
    EXPECT_EQ(count("ACCTRANS", "VoucherNo = 'P42'"), 1);
    // New, after the save, let the item go.
    EXPECT_EQ(count("ITEMSTOCK", "Selected = 1"), 0);
}

TEST_F(frmPurchaseSaveTest, MarksHeldThroughARefusalAreLetGoByNew) {
    CONTROLS.ProcessType = false;
    exec("INSERT INTO ITEMSTOCK (ItemCode, BatchNo, CurrentStock, TempStock, Selected) VALUES (?, '', 5, 5, 0)",
         {kSoap});
    open();
    storedBill();
    exec("UPDATE CONTROLS SET DayOverProcessYN = 1");
    CONTROLS.DayOverProcessYN = true;
    exec("UPDATE CODINGTRANS SET DayOver = ?", {QDate(2026, 3, 14)});
    messages.expect("Day Over Process completed");
    save();
    EXPECT_EQ(count("ITEMSTOCK", "Selected = 1"), 1);
    EXPECT_EQ(doc().line(1).TableLockUpdated, true);
    press(Qt::Key_F3);
    EXPECT_EQ(count("ITEMSTOCK", "Selected = 1"), 0);
}

TEST_F(frmPurchaseSaveTest, ABillWithAPurchaseReturnIsNeitherChangedNorDeleted) {
    open();
    storedBill();
    exec("INSERT INTO PURCHASERETURN (PurchaseReturnNo, PurchaseNo) VALUES ('PR1', 'P42')");
    messages.expect(" This Purchase have Purchase Return ,");
    save();
    EXPECT_EQ(last().prompt,
              " This Purchase have Purchase Return ,\r\n So U can't Delete or Modify this Purchase informations ");
    EXPECT_EQ(last().style, vbInformation);
    messages.expect(" This Purchase have Purchase Return ,");
    form->btnDelete_Click();
    EXPECT_EQ(count("PURCHASE"), 1);
}

TEST_F(frmPurchaseSaveTest, DeletingAStoredBillAsksAndSaysSo) {
    open();
    storedBill();
    messages.expect("Are U Sure Want To Remove This Purchase No.!!", vbNo);
    QTest::mouseClick(w<QPushButton>("btnDelete"), Qt::LeftButton);
    EXPECT_EQ(last().style, vbQuestion + vbYesNo);
    EXPECT_EQ(count("PURCHASE"), 1);
    EXPECT_EQ(doc().FormMode(), "C");

    messages.expect("Are U Sure Want To Remove This Purchase No.!!", vbYes)
        .expect("Given Purchase Number Is Deleted Successfully");
    QTest::mouseClick(w<QPushButton>("btnDelete"), Qt::LeftButton);
    EXPECT_EQ(count("PURCHASE"), 0);
    EXPECT_EQ(count("DELETEDPURCHASE"), 1);
    EXPECT_EQ(count("DELETEDPURCHASEITEMS"), 2);
    EXPECT_EQ(count("ACCTRANS"), 0);
    EXPECT_EQ(doc().FormMode(), "A");
    EXPECT_EQ(doc().lineCount(), 0);
    EXPECT_FALSE(w<QPushButton>("btnDelete")->isEnabled());
}

TEST_F(frmPurchaseSaveTest, TheDeleteIsRefusedWithItsMessage) {
    struct Case {
        const char* what;
        std::function<void()> prepare;
        const char* message;
        int style;
    };
    const Case cases[] = {
        {"no delete right", [this] { generalUser(1, 1, 0); }, "Access Denied ", vbCritical},
        {"a payment voucher settles the bill",
         [this] {
             exec(
                 "INSERT INTO ACCTRANS (VoucherNo, VoucherDate, DrCode, CrCode, Amount, RefNo, VoucherType, "
                 "TransFlag, VoucherMode) VALUES ('PY1', ?, ?, 20001, 10, 'P42', 'AP', 'PV', 1)",
                 {QDate(2026, 3, 14), kSupplier});
         },
         "Cannot Remove this Information . Because it contains one or more Payment Entries!", vbInformation},
        {"no lines on the screen", [this] { doc().lvwItem().Clear(); }, "Item Should not be Blank ", vbInformation},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gUserType = 1;
        gUserCode = 100001;
        open();
        storedBill();
        c.prepare();
        messages.expect(c.message);
        form->btnDelete_Click();
        EXPECT_EQ(last().style, c.style);
        EXPECT_EQ(count("PURCHASE"), 1);
        delete form;
        exec("DELETE FROM PURCHASE");
        exec("DELETE FROM PURCHASEITEMS");
        exec("DELETE FROM ACCTRANS");
        exec("DELETE FROM FORMRIGHTS");
        exec("UPDATE CODINGTRANS SET Purchase = 41");
    }
}

TEST_F(frmPurchaseSaveTest, ALineWhoseGoodsWentOutIsShownBeforeTheQuestion) {
    open();
    storedBill();
    // Both soaps bought on the bill are sold since.
    exec("INSERT INTO SALESITEMS (SalesNo, SalesType, SerialNo, ItemCode, ItemQuantity) VALUES ('S1', 1, 1, ?, 2)",
         {kSoap});
    messages.expect("Are U Sure Want To Remove This Purchase No.!!", vbNo);
    form->btnDelete_Click();
    EXPECT_EQ(doc().lvwItem().SelectedItem(), 1);
    EXPECT_TRUE(doc().LineEdit);
    EXPECT_EQ(w("txtItemRefNo")->text(), "S01");
    EXPECT_EQ(count("PURCHASE"), 1);

    // Without stock checking nothing is taken back.
    CONTROLS.StockCheckingYN = false;
    messages.expect("Are U Sure Want To Remove This Purchase No.!!", vbYes)
        .expect("Given Purchase Number Is Deleted Successfully");
    form->btnDelete_Click();
    EXPECT_EQ(count("PURCHASE"), 0);
}

}  // namespace kavrol::test
