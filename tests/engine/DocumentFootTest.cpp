// A sales bill's foot through the engine, as the bill uses it: lines added, one removed, one changed, then
// the charges recomputed with packing and forwarding, a deduction slot and a formula slot. The amounts
// were worked out by hand.
#include "TaxEngineFixture.h"
#include "core/Settings.h"
#include "engine/Charges.h"
#include "engine/TaxLookups.h"
#include "engine/TaxSlots.h"

namespace kavrol::test {
namespace {

// The boxes of the foot that the bill below fills.
struct Foot {
    QString itemTotal, pf, tax01, tax02, discount, freight;
    bool operator==(const Foot&) const = default;
};

void PrintTo(const Foot& foot, std::ostream* os) {
    *os << "{total " << foot.itemTotal.toStdString() << ", P&F " << foot.pf.toStdString() << ", tax01 "
        << foot.tax01.toStdString() << ", tax02 " << foot.tax02.toStdString() << ", discount "
        << foot.discount.toStdString() << ", freight " << foot.freight.toStdString() << "}";
}

class DocumentFootTest : public TaxEngineTest {
  protected:
    void SetUp() override {
        TaxEngineTest::SetUp();
        setControls("PFChargesYN", 1);
        setControls("PFChargesPercent", 2.0);
        setSlot(1, vatSlot(5));
        setSlot(2, vatSlot(12.5));
        SlotSetup discount = vatSlot(10);  // of neither kind: a discount on the item total
        discount.vat = 0;
        setSlot(3, discount);
        setControls("SalesTax03Operator", QString("-"));
        SlotSetup freight = vatSlot(2);  // other charge 01: on the total, P&F and the two taxes
        freight.vat = 0;
        freight.formula = QString("[0]+[1]+[2]+[3]");
        setSlot(8, freight);
    }

    static SlotSetup vatSlot(double percent) {
        SlotSetup s;
        s.percent = percent;
        s.formula = QString("[0]");
        return s;
    }

    // A new bill as the form opens it: default percentages, the deduction mark where the operator is "-".
    void openBill(TestDocument& bill) {
        Load_Default_ChargesPercentage(bill.frm);
        const QString op = scalar("SELECT SalesTax03Operator FROM CONTROLS").toString();
        bill.frm.slotOperator(3) = op;
        if (op.trimmed() == "-") bill.frm.percentBox(3).BackColor = kDeductionColor;
    }

    // Three lines in, the first out, the 12.5 % line changed to 300.00 at 5 %.
    void enterLines(TestDocument& bill) {
        bill.addLine(1, 200, 5);     // tax 10.00
        bill.addLine(2, 400, 12.5);  // tax 50.00
        bill.addLine(3, 150, 5);     // tax 7.50
        EXPECT_EQ(bill.slotText(1), "17.50");
        EXPECT_EQ(bill.slotText(2), "50.00");
        bill.removeLine(1);
        EXPECT_EQ(bill.slotText(1), "7.50");
        bill.editLine(1, 300, 5);  // was 400.00 at 12.5 % (50.00), now 15.00
        EXPECT_EQ(bill.slotText(1), "22.50");
        EXPECT_EQ(bill.slotText(2), "0.00");
        EXPECT_EQ(bill.lineCount(), 2);
    }

    static Foot footOf(TestDocument& bill) {
        return {bill.frm.txtItemTotalValue().Text,
                bill.frm.txtPFCharges().Text,
                bill.slotText(1),
                bill.slotText(2),
                bill.slotText(3),
                bill.slotText(8)};
    }
};

TEST_F(DocumentFootTest, WithItemWiseTaxTheLineTaxesStandAndTheOtherSlotsAreCharged) {
    CONTROLS.TaxType = true;
    TestDocument bill("frmSales");
    openBill(bill);
    EXPECT_TRUE(Is_TaxPercentageExist(5, bill.frm.isVAT));
    EXPECT_FALSE(Is_TaxPercentageExist(18, bill.frm.isVAT));  // the bill refuses such a line
    enterLines(bill);

    bill.recompute();
    // Item total 450.00; P&F 2 % = 9.00; the discount 10 % = 45.00 is not deducted under item-wise tax;
    // freight 2 % of 450 + 9 + 22.50 + 0 = 9.63.
    const Foot expected{"450.00", "9.00", "22.50", "0.00", "45.00", "9.63"};
    EXPECT_EQ(footOf(bill), expected);
    bill.recompute();
    EXPECT_EQ(footOf(bill), expected) << "a second recomputation changes nothing";
    EXPECT_EQ(loggedTotal(), 0);
}

TEST_F(DocumentFootTest, WithoutItemWiseTaxEverySlotIsChargedAndTheDiscountDeducted) {
    CONTROLS.TaxType = false;
    TestDocument bill("frmSales");
    openBill(bill);
    enterLines(bill);

    bill.recompute();
    // P&F 2 % of 450 = 9.00; tax 01 5 % = 22.50; tax 02 12.5 % = 56.25; the discount 10 % = 45.00 lowers
    // the item total to 405; freight 2 % of 405 + 9 + 22.50 + 56.25 = 9.855, shown 9.86.
    const Foot expected{"405", "9.00", "22.50", "56.25", "45.00", "9.86"};
    EXPECT_EQ(footOf(bill), expected);
    bill.recompute();
    EXPECT_EQ(footOf(bill), expected) << "the item total comes from the lines again";

    // A CST customer: the VAT slots are no longer charged and keep what they hold.
    bill.frm.isVAT = false;
    bill.frm.percentBox(1).Text = "4";
    bill.recompute();
    EXPECT_EQ(bill.slotText(1), "22.50");
    EXPECT_EQ(bill.frm.txtItemTotalValue().Text, "405");
    EXPECT_EQ(loggedTotal(), 0);
}

}  // namespace
}  // namespace kavrol::test
