#include "masters/ProductFixture.h"

namespace kavrol::test {
namespace {

class ProductRulesTest : public ProductTest {};

TEST_F(ProductRulesTest, NumberBoxesDropLettersAndTheMinusSign) {
    auto* f = open();
    for (QLineEdit* box : {f->txtItemUnitPrice, f->txtSaleRate, f->txtDealerSalePrice, f->txtMRPSalePrice,
                           f->txtProfitPercent, f->txtItemDiscountPercentage, f->txtMimimumStock, f->txtMaximumStock,
                           f->txtSubQuantity, f->txtFormatDigits}) {
        box->setEnabled(true);
        box->setFocus();
        box->clear();
        QTest::keyClicks(box, "-1a2.5x.");
        EXPECT_EQ(box->text(), "12.5.") << box->objectName().toStdString();
    }
}

TEST_F(ProductRulesTest, PricesShowTwoDecimalsWhenLeft) {
    struct Case {
        const char* typed;
        const char* shown;
    } cases[] = {{"120", "120.00"}, {".5", "0.50"}, {"12.3.4", "0.00"}, {"", "0.00"}, {"7.125", "7.13"}};
    auto* f = open();
    for (QLineEdit* box : {f->txtItemUnitPrice, f->txtSaleRate, f->txtDealerSalePrice, f->txtMRPSalePrice})
        for (const Case& c : cases) {
            enter(box, c.typed);
            EXPECT_EQ(box->text(), c.shown) << box->objectName().toStdString() << " typed " << c.typed;
        }
    enter(f->txtProfitPercent, "7");
    EXPECT_EQ(f->txtProfitPercent->text(), "7") << "the profit box has no rule of its own";
}

TEST_F(ProductRulesTest, RateIncludedTaxLocksTheDiscount) {
    for (bool itemWiseDiscount : {true, false}) {
        SCOPED_TRACE(itemWiseDiscount);
        CONTROLS.DiscountPercentYN = itemWiseDiscount;
        CONTROLS.TaxType = true;
        auto* f = open();
        EXPECT_TRUE(f->chkDiscountAvailable->isEnabled());
        EXPECT_TRUE(f->txtItemDiscountPercentage->isEnabled());
        f->chkDiscountAvailable->setChecked(true);
        f->txtItemDiscountPercentage->setText("5");
        f->chkRateIncludedTax->setChecked(true);
        EXPECT_FALSE(f->chkDiscountAvailable->isChecked());
        EXPECT_FALSE(f->chkDiscountAvailable->isEnabled());
        EXPECT_EQ(f->txtItemDiscountPercentage->text(), "0.00");
        EXPECT_FALSE(f->txtItemDiscountPercentage->isEnabled());
        f->chkRateIncludedTax->setChecked(false);
        EXPECT_EQ(f->chkDiscountAvailable->isEnabled(), itemWiseDiscount);
        EXPECT_EQ(f->txtItemDiscountPercentage->isEnabled(), itemWiseDiscount);
        EXPECT_FALSE(f->chkDiscountAvailable->isChecked());
        f->Unload();
    }
    auto* f = open();
    f->chkDiscountAvailable->setChecked(true);
    f->txtItemDiscountPercentage->setText("4");
    f->chkDiscountAvailable->setChecked(false);
    EXPECT_EQ(f->txtItemDiscountPercentage->text(), "0.00");
    EXPECT_FALSE(f->txtItemDiscountPercentage->isEnabled());

    // Loading an item passes through the same rules: its stored percentage is what stays.
    storeItem(1, "SOAP1", "ItemDiscountAvailable, ItemDiscountPercentage, RateTaxIncluded", "1, 6.5, 0");
    load(f, "SOAP1");
    EXPECT_TRUE(f->chkDiscountAvailable->isChecked());
    EXPECT_EQ(f->txtItemDiscountPercentage->text(), "6.50");
    EXPECT_TRUE(f->txtItemDiscountPercentage->isEnabled());
}

TEST_F(ProductRulesTest, StockLimitsFollowTheItemsUnitsAndDecimals) {
    struct Case {
        const char* subQuantity;
        const char* digits;
        const char* typed;
        const char* shown;
    } cases[] = {
        {"12", "2", "2.15", "3.03"}, {"12", "2", "2.05", "2.05"}, {"12", "2", "2.10", "2.10"},
        {"12", "2", "0.24", "2.00"}, {"0", "2", "7", "7.00"},     {"0", "0", "7.4", "7"},
        {"0", "3", "1.5", "1.500"},  {"1", "2", "2.15", "2.15"},  {"12", "2", "", "0.00"},
        {"0", "2", "", ""},
    };
    auto* f = open();
    for (const Case& c : cases) {
        f->txtSubQuantity->setText(c.subQuantity);
        f->txtFormatDigits->setText(c.digits);
        for (QLineEdit* box : {f->txtMimimumStock, f->txtMaximumStock}) {
            enter(box, c.typed);
            EXPECT_EQ(box->text(), c.shown) << c.typed << " with " << c.subQuantity << " and " << c.digits;
        }
    }
    EXPECT_EQ(gQtyFormat, "0.00");
}

TEST_F(ProductRulesTest, TheSubQuantitySetsTheDecimals) {
    struct Case {
        const char* typed;
        const char* subQuantity;
        const char* digits;
    } cases[] = {{"12", "12", "2"}, {"100000", "100000", "6"}, {"0", "0", "1"}, {"", "", "0"}, {"1.5", "1.5", "3"}};
    auto* f = open();
    for (const Case& c : cases) {
        f->txtFormatDigits->setText("9");
        enter(f->txtSubQuantity, c.typed);
        EXPECT_EQ(f->txtSubQuantity->text(), c.subQuantity) << c.typed;
        EXPECT_EQ(f->txtFormatDigits->text(), c.digits) << c.typed;
    }
    // Pasted below zero: back to 0, the decimals kept.
    f->txtFormatDigits->setText("2");
    f->txtSubQuantity->setFocus();
    f->txtSubQuantity->setText("-5");
    QTest::keyClick(f->txtSubQuantity, Qt::Key_Return);
    EXPECT_EQ(f->txtSubQuantity->text(), "0");
    EXPECT_EQ(f->txtFormatDigits->text(), "2");

    // Above 100000: refused, and the box is entered again with its text selected.
    messages.expect("Not a valid Sub Quantity");
    enter(f->txtSubQuantity, "100001");
    EXPECT_EQ(messages.shown().back().title, "Item Master");
    QApplication::processEvents();
    EXPECT_TRUE(f->txtSubQuantity->hasFocus());
    EXPECT_EQ(f->txtSubQuantity->selectedText(), "100001");
    EXPECT_EQ(f->txtFormatDigits->text(), "2");
    f->txtSubQuantity->setText("12");  // corrected before the box is left again

    for (const char* typed : {"0", "", "-2", "x"}) {
        f->txtFormatDigits->setFocus();
        f->txtFormatDigits->setText(typed);
        QTest::keyClick(f->txtFormatDigits, Qt::Key_Return);
        EXPECT_EQ(f->txtFormatDigits->text(), "0") << typed;
    }
    enter(f->txtFormatDigits, "3");
    EXPECT_EQ(f->txtFormatDigits->text(), "3");
}

TEST_F(ProductRulesTest, ATypedUnitIsCapitalisedButChosenOnlyFromTheList) {
    auto* f = open();
    choose(f->cmbItemUOM, "KG");
    f->cmbItemUOM->setFocus();
    f->cmbItemUOM->lineEdit()->selectAll();
    QTest::keyClicks(f->cmbItemUOM, "box");
    EXPECT_EQ(f->cmbItemUOM->currentIndex(), -1) << "typing chooses nothing";
    QTest::keyClick(f->cmbItemUOM, Qt::Key_Return);
    EXPECT_EQ(f->cmbItemUOM->currentText(), "BOX");
    EXPECT_EQ(f->cmbItemUOM->currentIndex(), -1) << "a text naming an entry is still no choice";
    // Picked from the list, it is chosen.
    f->cmbItemUOM->showPopup();
    QTest::keyClick(f->cmbItemUOM->view(), Qt::Key_Down);
    QTest::keyClick(f->cmbItemUOM->view(), Qt::Key_Return);
    EXPECT_GE(f->cmbItemUOM->currentIndex(), 0);
    EXPECT_EQ(f->cmbItemUOM->currentText(), f->cmbItemUOM->itemText(f->cmbItemUOM->currentIndex()));
}

TEST_F(ProductRulesTest, PharmaOpensTheSchedule) {
    CONTROLS.BatchNumberYN = true;
    auto* f = open();
    EXPECT_FALSE(f->fraShedule->isEnabled());
    f->OptPharma->setChecked(true);
    EXPECT_TRUE(f->fraShedule->isEnabled());
    f->optNonPharma->setChecked(true);
    EXPECT_FALSE(f->fraShedule->isEnabled());
}

}  // namespace
}  // namespace kavrol::test
