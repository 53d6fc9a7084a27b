// The bill discount spread over the lines of a sales bill: each line's tax on its value less the discount,
// the line-tax slots rebuilt from those taxes, the other slots left as they stand, and the foot after it.
#include "TaxEngineFixture.h"
#include "core/NumText.h"
#include "core/Public_Dec.h"
#include "core/Settings.h"
#include "engine/BillDiscount.h"
#include "engine/SalesArithmetic.h"
#include "support/SalesBuilder.h"

namespace kavrol::test {
namespace {

using Kind = SalesDocument::Kind;
namespace Col = SalesGridLayout;

class BillDiscountTest : public TaxEngineTest {
  protected:
    // Items: 1 and 2 plain, 3 at 12 to the box, 4 with rates including tax, 5 with rates including tax at
    // 12 to the box.
    static constexpr int kPlain = 1, kOther = 2, kBox = 3, kInclusive = 4, kInclusiveBox = 5;

    void SetUp() override {
        TaxEngineTest::SetUp();
        CONTROLS.TaxType = true;
        setControls("TaxType", 1);
        item(kPlain, 1, 0);
        item(kOther, 1, 0);
        item(kBox, 12, 0);
        item(kInclusive, 1, 1);
        item(kInclusiveBox, 12, 1);
        // Slot 01 takes the 4 % VAT of the lines, slot 02 the 5 %, slot 03 the 4 % CST.
        setSlot(1, {.percent = 4.0});
        setSlot(2, {.percent = 5.0});
        setSlot(3, {.percent = 4.0, .vat = 0, .cst = 1});
    }
    void item(int code, int subQuantity, int rateIncludesTax) {
        exec(
            "INSERT INTO ITEM (ItemCode, ItemName, SubQuantity, FormatDigits, RateTaxIncluded, EffectOnSales, "
            "EffectOnPurchase, ItemDiscountAvailable) VALUES (?, ?, ?, 2, ?, ?, 0, 0)",
            {code, QString("Item %1").arg(code), subQuantity, rateIncludesTax, rateIncludesTax});
    }
    // The bill as the layout leaves it: slots 01 to 03 of kind VAT or CST carry the line-tax mark, every
    // slot adds to the net.
    static void markSlots(SalesDocument& doc) {
        DocumentControls& frm = doc.controls();
        for (int slot = 1; slot <= kTaxSlotCount; ++slot) {
            frm.percentBox(slot).Tag = "+";
            frm.slotBox(slot).Tag = slot <= 3 ? "1" : "0";
            frm.slotBox(slot).Text = "0.00";
            frm.percentBox(slot).Text = "0.00";
        }
        frm.percentBox(1).Text = "4.00";
        frm.percentBox(2).Text = "5.00";
        frm.percentBox(3).Text = "4.00";
    }
    static SalesLine lineOf(int itemCode, double quantity, double rate, double taxPercent, double taxValue) {
        return {
            .itemCode = itemCode, .quantity = quantity, .rate = rate, .taxPercent = taxPercent, .taxValue = taxValue};
    }
    static void expectSound(SalesDocument& doc) {
        const QStringList faults = doc.invariantFaults();
        EXPECT_TRUE(faults.isEmpty()) << faults.join("; ").toStdString();
    }
};

TEST_F(BillDiscountTest, EachLinesTaxIsTakenOnItsValueLessTheDiscount) {
    struct Case {
        const char* what;
        QString percent;
        QString lineTax, slot, discount, itemTotal, net;
    };
    // One line of 1000.00 at 4 %, its tax 40.00 in slot 01.
    const Case cases[] = {
        {"10 %", "10", "36.00", "36.00", "100.00", "900.00", "936.00"},
        {"none", "0", "40.00", "40.00", "0", "1000.00", "1040.00"},
        {"all of it", "100", "0.00", "0.00", "1000.00", "0.00", "0.00"},
        {"12.5 %", "12.5", "35.00", "35.00", "125.00", "875.00", "910.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SalesDocument doc(Kind::Bill);
        markSlots(doc);
        SalesBuilder(doc).line(lineOf(kPlain, 1, 1000, 4, 40));
        doc.controls().txtSalesDiscountPercent().Text = c.percent;
        doc.controls().txtSalesDiscount().Text = "55";
        // Leaving the box twice gives the same bill.
        for (int pass = 0; pass < 2; ++pass) {
            spreadBillDiscount(doc);
            EXPECT_EQ(doc.grdItem().TextMatrix(1, Col::TaxValue), c.lineTax);
            EXPECT_EQ(doc.controls().slotBox(1).Text, c.slot);
            EXPECT_EQ(doc.controls().txtSalesDiscount().Text, c.discount);
            EXPECT_EQ(doc.controls().txtItemTotalValue().Text, c.itemTotal);
            EXPECT_EQ(doc.controls().txtNetAmount().Text, c.net);
            EXPECT_EQ(doc.txtTaxValue().Text, "0");
            expectSound(doc);
        }
    }
    EXPECT_EQ(loggedTotal(), 0);
}

TEST_F(BillDiscountTest, ALineWhoseRatesIncludeTaxLosesTheDiscountOnItsTaxPart) {
    struct Case {
        const char* what;
        int itemCode;
        double quantity, inclusiveRate, rate, taxPercent;
        QString percent, lineTax, slot;
    };
    const Case cases[] = {
        {"two at 112 with 100 before tax, half off", kInclusive, 2, 112, 100, 12, "50", "12.00", "0.00"},
        {"two at 112 with 100 before tax", kInclusive, 2, 112, 100, 12, "0", "24.00", "0.00"},
        // 1.06 boxes are 18 pieces, one and a half boxes: (126 - 120) x 1.5 = 9.00.
        {"a box and a half at 126 with 120 before tax", kInclusiveBox, 1.06, 126, 120, 5, "0", "9.00", "9.00"},
        {"the same, 10 % off", kInclusiveBox, 1.06, 126, 120, 5, "10", "8.10", "8.10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SalesDocument doc(Kind::Bill);
        markSlots(doc);
        const int row = SalesBuilder(doc).line(lineOf(c.itemCode, c.quantity, c.rate, c.taxPercent, 0));
        doc.grdItem().setTextMatrix(row, Col::RateBeforeTax, Format(c.inclusiveRate, "0.00"));
        doc.controls().txtSalesDiscountPercent().Text = c.percent;
        spreadBillDiscount(doc);
        EXPECT_EQ(doc.grdItem().TextMatrix(row, Col::TaxValue), c.lineTax);
        EXPECT_EQ(doc.controls().slotBox(2).Text, c.slot);
    }
    EXPECT_EQ(loggedTotal(), 0);
}

TEST_F(BillDiscountTest, TheLineTaxSlotsAreRebuiltAndTheOtherSlotsStand) {
    // Other-charge slot 01 (slot 08) carries no mark and no percentage: its typed amount stands.
    setSlot(8, {.percent = 0.0, .vat = 0, .cst = 0});
    SalesDocument doc(Kind::Bill);
    markSlots(doc);
    SalesBuilder b(doc);
    b.line(lineOf(kPlain, 2, 250, 4, 20));      // 500.00
    b.line(lineOf(kBox, 2.05, 120, 5, 14.50));  // 29 pieces at 10 each: 290.00
    b.line(lineOf(kOther, 1, 200, 7, 14));      // 7 % goes to no slot
    b.line(lineOf(kPlain, 1, 100, 4, 4));       // 100.00
    DocumentControls& frm = doc.controls();
    frm.slotBox(1).Text = "999.00";  // whatever the marked slots held goes
    frm.slotBox(8).Text = "25.00";
    frm.txtSalesDiscountPercent().Text = "10";
    spreadBillDiscount(doc);

    const QStringList taxes{"18.00", "13.05", "12.60", "3.60"};
    for (int row = 1; row <= 4; ++row) EXPECT_EQ(doc.grdItem().TextMatrix(row, Col::TaxValue), taxes[row - 1]) << row;
    EXPECT_EQ(frm.slotBox(1).Text, "21.60");
    EXPECT_EQ(frm.slotBox(2).Text, "13.05");
    EXPECT_EQ(frm.slotBox(3).Text, "0.00");  // the CST slot takes nothing on a VAT bill
    EXPECT_EQ(frm.slotBox(8).Text, "25.00");
    // 1090.00 less 109.00, then the slots: 981.00 + 21.60 + 13.05 + 25.00.
    EXPECT_EQ(frm.txtSalesDiscount().Text, "109.00");
    EXPECT_EQ(frm.txtItemTotalValue().Text, "981.00");
    EXPECT_EQ(frm.txtNetAmount().Text, "1040.65");
    expectSound(doc);

    // The same lines on a CST bill: the 4 % lines go to the CST slot, the VAT slots are emptied.
    doc.setVatBill(false);
    spreadBillDiscount(doc);
    EXPECT_EQ(frm.slotBox(1).Text, "0.00");
    EXPECT_EQ(frm.slotBox(2).Text, "0.00");
    EXPECT_EQ(frm.slotBox(3).Text, "21.60");
    EXPECT_EQ(loggedTotal(), 0);
}

TEST_F(BillDiscountTest, ABillWithoutLinesEmptiesTheLineTaxSlots) {
    for (const QString& percent : {QString("0"), QString("10")}) {
        SCOPED_TRACE(percent.toStdString());
        SalesDocument doc(Kind::Bill);
        markSlots(doc);
        DocumentControls& frm = doc.controls();
        frm.slotBox(1).Text = "12.00";
        frm.slotBox(3).Text = "3.00";
        doc.txtTaxValue().Text = "4.00";
        frm.txtSalesDiscount().Text = "30";
        frm.txtSalesDiscountPercent().Text = percent;
        spreadBillDiscount(doc);
        EXPECT_EQ(frm.slotBox(1).Text, "0.00");
        EXPECT_EQ(frm.slotBox(3).Text, "0.00");
        EXPECT_EQ(doc.txtTaxValue().Text, "0");
        EXPECT_EQ(frm.txtSalesDiscount().Text, percent == "0" ? "0" : "0.00");
        EXPECT_EQ(frm.txtNetAmount().Text, "0.00");
    }
}

TEST_F(BillDiscountTest, ADiscountTypedAsAnAmountStandsWhileThePercentageIsZero) {
    SalesDocument doc(Kind::Bill);
    markSlots(doc);
    SalesBuilder(doc).line(lineOf(kPlain, 1, 1000, 4, 40));
    DocumentControls& frm = doc.controls();
    frm.txtSalesDiscountPercent().Text = "0";
    frm.txtSalesDiscount().Text = "50";
    // The amount itself is worked out by the foot: the line taxes stay on the whole values.
    Cal_NetAmount(doc, doc.VatBill(), doc.SalesSeries());
    EXPECT_EQ(frm.txtSalesDiscount().Text, "50");
    EXPECT_EQ(frm.txtItemTotalValue().Text, "950.00");
    EXPECT_EQ(frm.slotBox(1).Text, "40.00");
    EXPECT_EQ(frm.txtNetAmount().Text, "990.00");
    // Leaving the percentage at 0 drops the typed amount: the spread clears it.
    spreadBillDiscount(doc);
    EXPECT_EQ(frm.txtSalesDiscount().Text, "0");
    EXPECT_EQ(frm.txtNetAmount().Text, "1040.00");
}

TEST_F(BillDiscountTest, TheCurrentItemsUnitAndRateFlagArePutBack) {
    SalesDocument doc(Kind::Bill);
    markSlots(doc);
    SalesBuilder b(doc);
    b.line(lineOf(kPlain, 1, 100, 4, 4));
    b.line(lineOf(kBox, 1.06, 120, 5, 9));  // the last line: 12 to the box, rates without tax
    // The line in hand: an item with rates including tax, in whole units.
    const ItemUnit inHand{false, 1, 3, "0.000"};
    doc.setItemUnit(inHand);
    doc.line().RateIncludesTax = true;
    doc.controls().txtSalesDiscountPercent().Text = "10";
    spreadBillDiscount(doc);
    EXPECT_EQ(doc.itemUnit(), inHand);
    EXPECT_FALSE(gSubQtyYN);
    EXPECT_EQ(gSubQuantity, 1);
    EXPECT_EQ(gFormatDigits, 3);
    EXPECT_EQ(gQtyFormat, "0.000");
    EXPECT_TRUE(doc.line().RateIncludesTax);
    EXPECT_EQ(doc.grdItem().TextMatrix(2, Col::TaxValue), "8.10");
}

TEST_F(BillDiscountTest, AnEstimateStillSpreadsButItsFootCarriesNoCharges) {
    SalesDocument doc(Kind::Bill);
    markSlots(doc);
    doc.setSalesSeries(2);
    SalesBuilder(doc).line(lineOf(kPlain, 1, 1000, 4, 40));
    DocumentControls& frm = doc.controls();
    frm.txtPFCharges().Text = "15";
    frm.txtSalesDiscountPercent().Text = "10";
    spreadBillDiscount(doc);
    EXPECT_EQ(doc.grdItem().TextMatrix(1, Col::TaxValue), "36.00");
    EXPECT_EQ(frm.slotBox(1).Text, "0");
    EXPECT_EQ(frm.txtPFCharges().Text, "0");
    EXPECT_EQ(frm.txtNetAmount().Text, "900.00");
}

TEST_F(BillDiscountTest, AFailureIsLoggedUnderTheFormAndTheHandler) {
    // The transfer out carries no foot: the spread stops at once and says so.
    SalesDocument doc(Kind::TransferOut);
    spreadBillDiscount(doc);
    EXPECT_EQ(logged("frmItemTransferOut", "txtSalesDiscountPercent_LostFocus"), 1);
}

}  // namespace
}  // namespace kavrol::test
