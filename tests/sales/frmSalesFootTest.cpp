// The foot of the sales bill as the operator works it: the bill discount spread over the lines, the
// charges and tax slots, the net amount with its round-off, the advance, the amount received and the
// balance. Keys go into the focused box; leaving a box works the foot out again.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "SalesLineFixture.h"
#include "core/Settings.h"
#include "platform/GridModel.h"

namespace kavrol::test {
namespace {

namespace Col = SalesGridLayout;

class frmSalesFootTest : public SalesLineTest {
  protected:
    void SetUp() override {
        SalesLineTest::SetUp();
        itemWiseTaxFoot();
    }

    QLineEdit* box(const QString& name) { return w<QLineEdit>(name); }
    QString shown(const QString& name) { return box(name)->text(); }
    QString label(const QString& name) { return w<QLabel>(name)->text(); }
    QString lineTax(int row) { return bill().grdItem().TextMatrix(row, Col::TaxValue); }
    // The widgets of the foot show what the bill holds, and the open bill's invariants hold.
    void expectSound() {
        for (const QString& name : DocumentControls::footBoxNames())
            if (auto* edit = form->findChild<QLineEdit*>(name)) {
                EXPECT_EQ(edit->text(), bill().controls().footBox(name).Text) << name.toStdString();
            }
        EXPECT_EQ(bill().invariantFaults(), QStringList());
    }
};

TEST_F(frmSalesFootTest, ATenPercentBillDiscountIsSpreadOverLinesWithAVatSlotADeductionAndPackingCharges) {
    openForm();
    typeLine("S01", "3");  // 150.00 at 5 %
    typeLine("S02", "2");  // 160.00 at 5 %
    typeLine("X01", "1");  // 112 with 12 % tax in it: 100.00
    EXPECT_EQ(QStringList({lineTax(1), lineTax(2), lineTax(3)}), QStringList({"7.5", "8", "12"}));
    EXPECT_EQ(shown("txtSalesTax01"), "15.50");
    EXPECT_EQ(shown("txtSalesTax02"), "12.00");
    typeInto("txtSalesOtherCharges01", "50");

    // Ctrl+D reaches the percentage; Tab leaves it.
    press(Qt::Key_D, Qt::ControlModifier);
    ASSERT_EQ(focused(), "txtSalesDiscountPercent");
    type("10");
    press(Qt::Key_Tab);
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        // The lines lose a tenth of their value to the discount, and their tax with it:
        // 135.00 x 5 % = 6.75, 144.00 x 5 % = 7.20, (112 - 100) x 0.9 = 10.80.
        EXPECT_EQ(QStringList({lineTax(1), lineTax(2), lineTax(3)}), QStringList({"6.75", "7.20", "10.80"}));
        EXPECT_EQ(shown("txtSalesTax01"), "13.95");
        EXPECT_EQ(shown("txtSalesTax02"), "10.80");
        EXPECT_EQ(shown("txtSalesDiscount"), "41.00");
        // 410.00 less the discount and the deduction: 319.00; packing 2 % of it: 6.38.
        EXPECT_EQ(shown("txtSalesOtherCharges01"), "50");
        EXPECT_EQ(shown("txtItemTotalValue"), "319.00");
        EXPECT_EQ(shown("txtPFCharges"), "6.38");
        // 319.00 + 6.38 + 13.95 + 10.80 = 350.13, rounded to 350.00.
        EXPECT_EQ(shown("txtNetAmount"), "350.00");
        EXPECT_EQ(label("lblRoudedOffDiifferenceAmount"), "-0.13");
        EXPECT_EQ(shown("txtReceivedAmount"), "350.00");
        EXPECT_EQ(shown("txtBalanceAmt"), "0.00");
        expectSound();
        // Leaving the percentage again changes nothing.
        press(Qt::Key_D, Qt::ControlModifier);
        press(Qt::Key_Tab);
    }
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ERRENTRY").toInt(), 0);
}

TEST_F(frmSalesFootTest, LinesAddedChangedAndRemovedUnderADiscountPercentageCarryDiscountedTaxes) {
    openForm();
    press(Qt::Key_D, Qt::ControlModifier);
    type("10");
    press(Qt::Key_Tab);

    typeLine("S01", "3");
    EXPECT_EQ(lineTax(1), "6.75");
    EXPECT_EQ(shown("txtSalesTax01"), "6.75");
    expectSound();
    typeLine("X01", "2");
    EXPECT_EQ(lineTax(2), "21.60");
    EXPECT_EQ(shown("txtSalesTax02"), "21.60");
    expectSound();

    // The first line taken back and made four: 180.00 x 5 %.
    bill().grdItem().setRow(1);
    form->lineEntry().grdItem_DblClick();
    form->showModel();
    ASSERT_EQ(focused(), "txtItemQuantity");
    type("4");
    press(Qt::Key_Return);
    clickOn("btnItemAdd");
    EXPECT_EQ(lineTax(1), "9.00");
    EXPECT_EQ(shown("txtSalesTax01"), "9.00");
    expectSound();

    bill().grdItem().setRow(1);
    form->lineEntry().grdItem_DblClick();
    messages.expect(" Are U Wish to Remove the Selected Information", vbYes);
    clickOn("btnItemRemove");
    EXPECT_EQ(bill().grdItem().Rows(), 2);
    EXPECT_EQ(shown("txtSalesTax01"), "0.00");
    EXPECT_EQ(shown("txtSalesTax02"), "21.60");
    // 200.00 less 20.00, packing 2 % of it (3.60) and the tax 21.60: 205.20, rounded.
    EXPECT_EQ(shown("txtNetAmount"), "205.00");
    expectSound();
}

TEST_F(frmSalesFootTest, TheLineInHandKeepsItsUnitAndRateFlagThroughTheSpread) {
    openForm();
    typeLine("X01", "1");  // rates with tax in them, whole bottles
    typeLine("B01", "1");  // the last line: 12 packets to the box, rates without tax
    SalesDocument& doc = bill();
    doc.grdItem().setRow(1);
    form->lineEntry().grdItem_DblClick();
    form->showModel();
    const ItemUnit bottles = doc.itemUnit();
    ASSERT_FALSE(bottles.SubQtyYN);
    ASSERT_TRUE(doc.line().RateIncludesTax);

    // Leaving the percentage reads every line in its own unit, the box of the last line too.
    press(Qt::Key_D, Qt::ControlModifier);
    type("10");
    press(Qt::Key_Tab);
    EXPECT_EQ(lineTax(1), "10.80");  // (112 - 100) x 0.9
    EXPECT_EQ(lineTax(2), "5.40");   // 120.00 less 12.00, at 5 %
    EXPECT_EQ(doc.itemUnit(), bottles);
    EXPECT_FALSE(gSubQtyYN);
    EXPECT_EQ(gSubQuantity, 1);
    EXPECT_TRUE(doc.line().RateIncludesTax);

    // Back in the strip, a bottle and a half is valued in bottles: 150.00 with 18.00 tax in it.
    clickOn("txtItemQuantity");
    box("txtItemQuantity")->selectAll();
    type("1.5");
    press(Qt::Key_Return);
    EXPECT_EQ(shown("txtItemValue"), "150.00");
    EXPECT_EQ(shown("txtTaxValue"), "18.00");

    // A line written back without clearing the strip: the spread after it leaves the strip as it was.
    form->lineEntry().Edit_Item(false);
    form->showModel();
    EXPECT_EQ(lineTax(1), "16.20");
    EXPECT_EQ(doc.itemUnit(), bottles);
    EXPECT_TRUE(doc.line().RateIncludesTax);
    EXPECT_EQ(shown("txtTaxValue"), "18.00");
    EXPECT_EQ(shown("txtItemQuantity"), "1.50");

    clickOn("btnItemAdd");
    EXPECT_EQ(doc.grdItem().TextMatrix(1, Col::Quantity), "1.50");
    EXPECT_EQ(doc.grdItem().TextMatrix(1, Col::Value), "150.00");
    EXPECT_EQ(lineTax(1), "16.20");
    EXPECT_EQ(shown("txtSalesTax02"), "16.20");
    expectSound();
}

TEST_F(frmSalesFootTest, ADiscountTypedAsAnAmountWithoutAPercentageLeavesTheLineTaxesWhole) {
    openForm();
    typeLine("S01", "3");
    typeLine("S02", "2");
    typeInto("txtSalesDiscount", "31");
    EXPECT_EQ(shown("txtSalesDiscount"), "31");
    EXPECT_EQ(QStringList({lineTax(1), lineTax(2)}), QStringList({"7.5", "8"}));
    EXPECT_EQ(shown("txtSalesTax01"), "15.50");
    // 310.00 - 31.00 = 279.00, packing 5.58, tax 15.50: 300.08.
    EXPECT_EQ(shown("txtItemTotalValue"), "279.00");
    EXPECT_EQ(shown("txtNetAmount"), "300.00");
    EXPECT_EQ(label("lblRoudedOffDiifferenceAmount"), "-0.08");
    expectSound();

    // An amount typed while a percentage stands is worked out from the percentage.
    typeInto("txtSalesDiscountPercent", "5");
    typeInto("txtSalesDiscount", "31");
    EXPECT_EQ(shown("txtSalesDiscount"), "15.50");
}

TEST_F(frmSalesFootTest, TheFootBoxesTakeDigitsAndThePointOnly) {
    // Every slot on, none of a kind, so that every box can be typed into.
    for (int slot = 1; slot <= kTaxSlotCount; ++slot)
        exec(QString("UPDATE CONTROLS SET SalesTax%1VAT = 0, SalesTax%1CST = 0").arg(slot, 2, 10, QChar('0')));
    exec(
        "UPDATE CONTROLS SET SalesTax03YN = 1, SalesTax04YN = 1, SalesTax05YN = 1, SalesTax06YN = 1, "
        "SalesTax07YN = 1, SalesOtherCharges02YN = 1, SalesOtherCharges03YN = 1");
    CONTROLS.RoundYN = false;
    openForm();
    QStringList names{"txtSalesDiscountPercent",  "txtSalesDiscount", "txtPFChargesPercent", "txtPFCharges",
                      "txtAdvanceReceivedAmount", "txtReceivedAmount"};
    for (int slot = 1; slot <= kTaxSlotCount; ++slot)
        names << DocumentControls::percentBoxName(slot) << DocumentControls::slotBoxName(slot);
    // The advance is locked for typing; opened here, it filters as the others do.
    bill().controls().txtAdvanceReceivedAmount().Locked = false;
    form->showModel();
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        clickOn(name);
        ASSERT_EQ(focused(), name);
        box(name)->selectAll();
        press(Qt::Key_Backspace);
        EXPECT_EQ(box(name)->text(), "");
        type("a-1,2.5x%");
        EXPECT_EQ(box(name)->text(), "12.5");
    }
}

TEST_F(frmSalesFootTest, TheTotalsAreLockedAndTabWalksTheFootInItsOrder) {
    openForm();
    for (const char* name : {"txtItemTotalValue", "txtNetAmount", "txtAdvanceReceivedAmount", "txtBalanceAmt"})
        EXPECT_TRUE(box(name)->isReadOnly()) << name;
    for (const char* name : {"txtSalesDiscountPercent", "txtSalesDiscount", "txtReceivedAmount"})
        EXPECT_FALSE(box(name)->isReadOnly()) << name;
    press(Qt::Key_D, Qt::ControlModifier);
    QStringList walked{focused()};
    for (int i = 0; i < 10; ++i) {
        press(Qt::Key_Tab);
        walked << focused();
    }
    EXPECT_EQ(walked, QStringList({"txtSalesDiscountPercent", "txtSalesDiscount", "txtPFChargesPercent", "txtPFCharges",
                                   "txtSalesTaxPercent01", "txtSalesTax01", "txtSalesTaxPercent02", "txtSalesTax02",
                                   "txtSalesOtherChargesPercent01", "txtSalesOtherCharges01", "txtNetAmount"}));
    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), "txtReceivedAmount");
    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), "btnSave");
}

TEST_F(frmSalesFootTest, ATypedReceivedAmountStaysUntilANewBill) {
    CONTROLS.RoundYN = false;
    openForm();
    typeLine("S01", "3");  // 150.00, packing 3.00, tax 7.50
    EXPECT_EQ(shown("txtReceivedAmount"), "160.50");
    EXPECT_TRUE(bill().ReceivedFollowsNet());

    typeInto("txtReceivedAmount", "100");
    EXPECT_FALSE(bill().ReceivedFollowsNet());
    EXPECT_EQ(shown("txtReceivedAmount"), "100.00");
    EXPECT_EQ(shown("txtBalanceAmt"), "60.50");

    // Further lines, a discount and the other boxes work the foot out again around it.
    typeLine("S02", "1");  // 80.00, packing 1.60, tax 4.00
    EXPECT_EQ(shown("txtNetAmount"), "246.10");
    EXPECT_EQ(shown("txtReceivedAmount"), "100.00");
    EXPECT_EQ(shown("txtBalanceAmt"), "146.10");
    // 207.00 after the discount, packing 4.14, tax 6.75 + 3.60.
    typeInto("txtSalesDiscountPercent", "10");
    EXPECT_EQ(shown("txtNetAmount"), "221.49");
    EXPECT_EQ(shown("txtReceivedAmount"), "100.00");
    EXPECT_EQ(shown("txtBalanceAmt"), "121.49");
    expectSound();

    // A new bill follows the amount due again.
    press(Qt::Key_F3);
    EXPECT_TRUE(bill().ReceivedFollowsNet());
    typeLine("S02", "1");
    EXPECT_EQ(shown("txtReceivedAmount"), shown("txtNetAmount"));
    EXPECT_EQ(shown("txtBalanceAmt"), "0.00");
}

TEST_F(frmSalesFootTest, TheNetAdvanceReceivedAndBalanceBoxesWorkTheFootOutWhenLeft) {
    struct Case {
        const char* what;
        double value;  // one line of this value, at no tax
        bool roundOff;
        QString advance;   // as an order brings it in
        QString received;  // typed; empty: it follows the net
        const char* left;  // the box left
        QString net, roundedOff, receivedAfter, balance;
    };
    const Case cases[] = {
        {"1250.40 rounded", 1250.40, true, "0", "", "txtNetAmount", "1250.00", "-0.40", "1250.00", "0.00"},
        {"1250.40 as it is", 1250.40, false, "0", "", "txtNetAmount", "1250.40", "0", "1250.40", "0.00"},
        {"1250.50 to the even 1250", 1250.50, true, "0", "", "txtBalanceAmt", "1250.00", "-0.50", "1250.00", "0.00"},
        {"1251.50 to the even 1252", 1251.50, true, "0", "", "txtBalanceAmt", "1252.00", "0.50", "1252.00", "0.00"},
        {"an advance of 300", 1000, false, "300", "", "txtAdvanceReceivedAmount", "1000.00", "0", "700.00", "0.00"},
        {"an advance above the net", 1000, false, "1200", "", "txtAdvanceReceivedAmount", "1000.00", "0", "0.00",
         "-200.00"},
        {"an advance and a typed amount", 1000, false, "300", "200", "txtReceivedAmount", "1000.00", "0", "200.00",
         "500.00"},
        {"a typed amount written in full", 1000, false, "0", "75.5", "txtReceivedAmount", "1000.00", "0", "75.50",
         "924.50"},
        {"nothing received: a credit bill", 1000, false, "0", "0", "txtReceivedAmount", "1000.00", "0", "0.00",
         "1000.00"},
    };
    openForm();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CONTROLS.RoundYN = c.roundOff;
        form->btnNew_Click();
        SalesDocument& doc = bill();
        SalesBuilder(doc).line({.itemCode = kLoose, .rate = c.value});
        doc.controls().txtPFChargesPercent().Text = "0";
        doc.controls().txtAdvanceReceivedAmount().Text = c.advance;
        if (!c.received.isEmpty()) {
            clickOn("txtReceivedAmount");
            box("txtReceivedAmount")->selectAll();
            type(c.received);
        }
        form->showModel();
        clickOn(c.left);
        press(Qt::Key_Tab);
        EXPECT_EQ(shown("txtNetAmount"), c.net);
        EXPECT_EQ(label("lblRoudedOffDiifferenceAmount"), c.roundedOff);
        EXPECT_EQ(shown("txtReceivedAmount"), c.receivedAfter);
        EXPECT_EQ(shown("txtBalanceAmt"), c.balance);
        // The bill amount is the balance taken while the received amount still follows the unrounded net.
        if (!c.roundOff) {
            EXPECT_EQ(label("lblBillAmount"), c.balance);
        }
    }
}

}  // namespace
}  // namespace kavrol::test
