// Loading a stored purchase bill on the screen (the number typed, the pick-lists of the number box and of
// the supplier invoice box) and bringing a pending purchase order in with F2 in the PO number box.
#include <QPushButton>

#include "PurchaseScreenFixture.h"
#include "PurchaseStoreFixture.h"
#include "purchase/PurchaseBillStore.h"
#include "support/DocumentPickList.h"

namespace kavrol::test {

namespace {

class frmPurchaseRestoreTest : public PurchaseScreenTest {
  protected:
    void SetUp() override {
        PurchaseScreenTest::SetUp();
        addPurchaseShop(1);
        // P42 of Ravi Traders, invoice inv-7, 15 credit days; P43 of Kerala Distributors; a transfer in.
        bill("P42", 42, kSupplier, "inv-7");
        bill("P43", 43, kOtherSupplier, "KD-1");
        bill("TI9", 44, kSupplier, "inv-7");
        exec("UPDATE PURCHASE SET EntryTypeIn = 1 WHERE PurchaseNo = 'TI9'");
        exec("UPDATE PURCHASE SET SuppDueDays = 15 WHERE PurchaseNo = 'P42'");
        exec("INSERT INTO POMASTER (PONumber, Supplier, PODate, VATCategoryCode) VALUES ('PO1', ?, ?, 0)",
             {kSupplier, QDate(2026, 3, 1)});
        exec(
            "INSERT INTO POITEMS (PONumber, SerialNo, ItemCode, ItemQuantity, ItemRate, SaleRate, TaxPercentage, "
            "DiscountPercent, ItemRateBeforeTax) VALUES ('PO1', 1, ?, 29, 120, 130, 5, 0, 120)",
            {kBiscuit});
    }
    void bill(const QString& no, int sort, int supplierCode, const QString& invoice) {
        exec(
            "INSERT INTO PURCHASE (PurchaseNo, PurchaseDate, SortPurchaseNo, PurchaseType, Supplier, LorryNo, "
            "NetAmount, PaidAmount, EntryTypeIn) VALUES (?, ?, ?, 1, ?, ?, 100, 0, 0)",
            {no, QDate(2026, 3, 10), sort, supplierCode, invoice});
        exec(
            "INSERT INTO PURCHASEITEMS (PurchaseNo, SerialNo, ItemCode, ItemQuantity, ItemRate, ItemValue, "
            "PurchaseType) VALUES (?, 1, ?, 2, 50, 100, 1)",
            {no, kSoap});
    }
    void typeNumber(const QString& number) {
        focusOn("txtPurchaseNo");
        w("txtPurchaseNo")->selectAll();
        QTest::keyClicks(target(), number);
        focusOn("txtLorryNo");
    }
    // The document pick-list answers with this number (empty: cancelled); what it listed is kept.
    void documentListAnswers(const QString& number) {
        onModal([this, number](QWidget* shown) {
            EXPECT_TRUE(doc().SearchOpen);
            choosingDocument(number, listed)(shown);
        });
    }
    QStringList listed;
};

}  // namespace

TEST_F(frmPurchaseRestoreTest, ATypedNumberLoadsTheBillForChanging) {
    open();
    doc().dtpPODate().Value = QDate(2026, 3, 20);
    typeNumber("P42");
    EXPECT_EQ(doc().FormMode(), "C");
    EXPECT_EQ(w<QPushButton>("btnSave")->text(), "&Update");
    EXPECT_TRUE(w<QPushButton>("btnDelete")->isEnabled());
    EXPECT_EQ(w("txtSuppRefName")->text(), "RT");
    EXPECT_EQ(w("txtLorryNo")->text(), "inv-7");
    EXPECT_EQ(w("txtCreditDays")->text(), "15");
    EXPECT_EQ(doc().dtpFinalDate().Value, QDate(2026, 4, 4));
    EXPECT_EQ(doc().lineCount(), 1);

    // Left again, the bill on display is not read over the changes made to it.
    doc().lvwItem().Clear();
    typeNumber("P42");
    EXPECT_EQ(doc().lineCount(), 0);

    // A number not on file (a transfer in is none) leaves the screen as it is, in the adding mode.
    typeNumber("TI9");
    EXPECT_EQ(doc().FormMode(), "A");
    EXPECT_EQ(w("txtSuppRefName")->text(), "RT");
}

TEST_F(frmPurchaseRestoreTest, ABillWithoutLinesIsSaidAndANewBillStarts) {
    exec("DELETE FROM PURCHASEITEMS WHERE PurchaseNo = 'P43'");
    open();
    messages.expect("Purchase Items Details Not Available For This PurchaseNo.");
    typeNumber("P43");
    EXPECT_EQ(messages.shown().back().style, vbExclamation);
    EXPECT_EQ(doc().FormMode(), "A");
    EXPECT_EQ(w("txtPurchaseNo")->text(), "P42");
    EXPECT_EQ(w("txtSuppRefName")->text(), "");
}

TEST_F(frmPurchaseRestoreTest, TheNumberBoxesPickListLoadsTheChosenBill) {
    open();
    focusOn("txtPurchaseNo");
    documentListAnswers("");
    press(Qt::Key_F2);
    EXPECT_EQ(listed, QStringList({"P43", "P42"}));
    EXPECT_EQ(doc().FormMode(), "A");
    EXPECT_FALSE(doc().SearchOpen);

    documentListAnswers("P42");
    QTest::mouseClick(form->findChild<QWidget*>("btnSearchPNO"), Qt::LeftButton);
    EXPECT_EQ(doc().FormMode(), "C");
    EXPECT_EQ(w("txtPurchaseNo")->text(), "P42");
}

TEST_F(frmPurchaseRestoreTest, TheInvoiceBoxesPickListOffersTheSuppliersBills) {
    open();
    doc().setSupplierCode(kSupplier);
    doc().txtSuppRefName().Text = "RT";
    form->showModel();
    focusOn("txtLorryNo");
    documentListAnswers("P42");
    press(Qt::Key_F2);
    EXPECT_EQ(listed, QStringList({"P42"}));
    EXPECT_EQ(doc().FormMode(), "C");
    EXPECT_EQ(doc().number(), "P42");
}

TEST_F(frmPurchaseRestoreTest, F2InThePoBoxBringsThePendingOrderIn) {
    open();
    doc().addLine(purchaseLine(kSoap, 1, 50, 50));
    form->showModel();
    focusOn("txtPONo");
    documentListAnswers("");
    press(Qt::Key_F2);
    // Cancelled: the box is emptied and the bill stays.
    EXPECT_EQ(w("txtPONo")->text(), "");
    EXPECT_EQ(doc().lineCount(), 1);

    documentListAnswers("PO1");
    QTest::mouseClick(form->findChild<QWidget*>("cmdPOSearch"), Qt::LeftButton);
    EXPECT_EQ(listed, QStringList({"PO1"}));
    EXPECT_EQ(w("txtPONo")->text(), "PO1");
    ASSERT_EQ(doc().lineCount(), 1);
    EXPECT_EQ(doc().lvwItem().cell(1, PurchaseListLayout::Quantity), "2.05");
    EXPECT_EQ(doc().lvwItem().cell(1, PurchaseListLayout::Value), "290.00");
    EXPECT_EQ(w("txtSuppRefName")->text(), "RT");
    // The supplier's own credit days, from the order's date.
    EXPECT_EQ(w("txtCreditDays")->text(), "30");
    EXPECT_EQ(doc().dtpPODate().Value, QDate(2026, 3, 1));
    EXPECT_EQ(doc().dtpFinalDate().Value, QDate(2026, 3, 31));
}

}  // namespace kavrol::test
