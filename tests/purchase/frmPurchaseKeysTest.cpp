// The purchase bill's keys: the series switch, the rate write-back, Enter, the function keys, the
// apostrophe and the bill date's hold on Delete.
#include <QPushButton>

#include "PurchaseScreenFixture.h"
#include "core/numbering/DocNumbers.h"

namespace kavrol::test {

namespace {

constexpr int kItem = 4001;

class frmPurchaseKeysTest : public PurchaseScreenTest {
  protected:
    void SetUp() override {
        PurchaseScreenTest::SetUp();
        exec(
            "INSERT INTO ITEM (ItemCode, ItemName, ItemRefNo, PurchaseRate, ItemUnitPrice, SaleRate, DealerSaleRate, "
            "MRPSaleRate) VALUES (?, 'Soap', 'SP1', 10, 10, 12, 11, 13)",
            {kItem});
    }
    // An item in the line boxes with its typed rates.
    void itemInTheStrip() {
        PurchaseDocument& d = doc();
        d.CurrentItemCode = kItem;
        d.txtItemRefNo().Text = "SP1";
        d.txtItemRate().Text = "10.456";
        d.txtSaleRate().Text = "120.50";
        d.txtDealerprice().Text = "110";
        d.txtMRPPrice().Text = "";
        form->showModel();
    }
    QVariantList itemRates() {
        const Recordset rs = query(
            "SELECT PurchaseRate, ItemUnitPrice, SaleRate, DealerSaleRate, MRPSaleRate FROM ITEM WHERE ItemCode = ?",
            {kItem});
        QVariantList rates;
        for (int i = 0; i < 5; ++i) rates << rs[i].toDouble();
        return rates;
    }
    void ctrl(Qt::Key key) {
        focusOn("txtCreditDays");
        press(key, Qt::ControlModifier);
        form->showModel();
    }
};

}  // namespace

TEST_F(frmPurchaseKeysTest, CtrlMSwitchesTheSeriesOfANewBillForTheAdministratorOnly) {
    open();
    const QString first = Gen_Code("Purchase", "CODINGTRANS", false);
    const QString second = Gen_Code("DPurchase", "CODINGTRANS", false);
    ctrl(Qt::Key_M);
    EXPECT_EQ(doc().PurchaseType(), 2);
    EXPECT_EQ(doc().txtPurchaseNo().BackColor, 12632256);
    EXPECT_EQ(w("txtPurchaseNo")->text(), second);
    EXPECT_EQ(w("txtPurchaseNo")->palette().color(QPalette::Base), QColor(0xC0, 0xC0, 0xC0));
    ctrl(Qt::Key_M);
    EXPECT_EQ(doc().PurchaseType(), 1);
    EXPECT_EQ(doc().txtPurchaseNo().BackColor, 16777215);
    EXPECT_EQ(w("txtPurchaseNo")->text(), first);
    // Only proposed: the counters are not written.
    EXPECT_EQ(Gen_Code("DPurchase", "CODINGTRANS", false), second);

    // A general user, and a loaded bill: nothing.
    gUserType = 2;
    ctrl(Qt::Key_M);
    EXPECT_EQ(doc().PurchaseType(), 1);
    gUserType = 1;
    doc().setMode(DocumentModel::Mode::Editing);
    ctrl(Qt::Key_M);
    EXPECT_EQ(doc().PurchaseType(), 1);
    EXPECT_EQ(w("txtPurchaseNo")->text(), first);
}

TEST_F(frmPurchaseKeysTest, CtrlRWritesTheRatesTheOperatorAgreesTo) {
    open();
    // No item in the strip: nothing is asked.
    ctrl(Qt::Key_R);
    EXPECT_TRUE(messages.shown().empty());

    itemInTheStrip();
    struct Case {
        int purchase, sale;
        QVariantList rates;
    };
    const Case cases[] = {{vbNo, vbNo, {10.0, 10.0, 12.0, 11.0, 13.0}},
                          {vbNo, vbYes, {10.0, 10.0, 120.5, 110.0, 0.0}},
                          {vbYes, vbNo, {10.46, 10.46, 120.5, 110.0, 0.0}}};
    for (const Case& c : cases) {
        messages.clear();
        messages.expect(" Are U Wish to Update this Rate as Purchase Rate for Selected Item ? ", c.purchase);
        if (c.purchase == vbYes) messages.expect(" Update Successfully ");
        messages.expect(" Are U Wish to Update this Rs. 120.5 as Sale Rate for Selected Item ? ", c.sale);
        if (c.sale == vbYes) messages.expect(" Update Successfully ");
        ctrl(Qt::Key_R);
        EXPECT_EQ(messages.pending(), 0u);
        EXPECT_EQ(itemRates(), c.rates);
        EXPECT_EQ(messages.shown().front().style, vbYesNo);
        EXPECT_EQ(messages.shown().front().title, "Purchase");
    }
}

TEST_F(frmPurchaseKeysTest, CtrlRIsRefusedWithoutTheItemMastersUpdateRight) {
    gUserType = 2;
    gUserCode = 5;
    open();
    itemInTheStrip();
    messages.expect(" Access Denied ");
    ctrl(Qt::Key_R);
    EXPECT_EQ(messages.shown().back().style, vbCritical);
    EXPECT_EQ(messages.shown().back().title, "Purchase");
    EXPECT_EQ(itemRates(), (QVariantList{10.0, 10.0, 12.0, 11.0, 13.0}));
}

TEST_F(frmPurchaseKeysTest, EnterMovesOnSelectingTheNextFieldsTextSaveAfterNumberBoxes) {
    open();
    doc().txtCreditDays().Text = "5";
    doc().txtLorryNo().Text = "A1";
    form->showModel();
    // From the PO number box the next field's text is not selected.
    focusOn("txtPONo");
    press(Qt::Key_Return);
    EXPECT_EQ(focused(), "dtpPODate");
    focusOn("txtLorryNo");
    press(Qt::Key_Return);
    EXPECT_EQ(focused(), "txtSuppRefName");
    focusOn("txtSuppRefName");
    press(Qt::Key_Return);
    EXPECT_EQ(focused(), "txtCreditDays");
    EXPECT_EQ(w("txtCreditDays")->selectedText(), "5");
}

TEST_F(frmPurchaseKeysTest, FunctionKeysAndEscape) {
    open();
    focusOn("txtLorryNo");
    press(Qt::Key_F7);
    EXPECT_EQ(focused(), "txtItemRefNo");

    doc().txtLorryNo().Text = "X";
    form->showModel();
    press(Qt::Key_F3);
    EXPECT_EQ(w("txtLorryNo")->text(), "");
    EXPECT_EQ(focused(), "dtpPurchaseDate");

    messages.expect("Are you sure to Exit ?", vbNo);
    press(Qt::Key_Escape);
    EXPECT_FALSE(form->isUnloaded());
    EXPECT_EQ(messages.shown().back().title, "Purchase");
    press(Qt::Key_F4);
    EXPECT_TRUE(form->isUnloaded());
}

TEST_F(frmPurchaseKeysTest, TheApostropheGoesIntoNoBox) {
    open();
    typeInto("txtLorryNo", "O'Neil");
    EXPECT_EQ(w("txtLorryNo")->text(), "ONeil");
    int key = '\'';
    form->Form_KeyPress(key);
    EXPECT_EQ(key, 0);
}

TEST_F(frmPurchaseKeysTest, LeavingTheBillDateOfANewBillDisablesDelete) {
    open();
    doc().btnDelete().Enabled = true;
    doc().setMode(DocumentModel::Mode::Editing);
    doc().txtPurchaseNo().Tag = doc().number();  // as loading the bill leaves it
    form->showModel();
    focusOn("dtpPurchaseDate");
    focusOn("txtPONo");
    EXPECT_TRUE(w<QPushButton>("btnDelete")->isEnabled());
    doc().setMode(DocumentModel::Mode::New);
    focusOn("dtpPurchaseDate");
    focusOn("txtPONo");
    EXPECT_FALSE(w<QPushButton>("btnDelete")->isEnabled());
}

}  // namespace kavrol::test
