// Recomputing the charges at the foot of a document: packing and forwarding, which slots are charged,
// deductions from the item total, and the order in which the slots see each other.
#include <vector>

#include "TaxEngineFixture.h"
#include "core/Settings.h"
#include "engine/Charges.h"

namespace kavrol::test {
namespace {

SlotSetup slot(double percent, QVariant vat, QVariant cst, QVariant sales = 1, QVariant purchase = 0,
               QVariant enable = 1) {
    SlotSetup s;
    s.percent = percent;
    s.vat = vat;
    s.cst = cst;
    s.sales = sales;
    s.purchase = purchase;
    s.enable = enable;
    s.formula = QString("[0]");
    return s;
}

class ChargesTest : public TaxEngineTest {
  protected:
    void SetUp() override {
        TaxEngineTest::SetUp();
        setControls("PFChargesYN", 1);
    }
};

struct PFCase {
    QString percent;
    int switchedOn;
    QString itemTotal;
    QString expected;  // txtPFCharges, which starts at 9.99
};

TEST_F(ChargesTest, PackingAndForwardingIsItsPercentageOfTheItemTotal) {
    const std::vector<PFCase> cases = {
        {"5", 1, "1000", "50.00"}, {"5", 0, "1000", "9.99"},  {"0", 1, "1000", "9.99"},
        {"", 1, "1000", "9.99"},   {"-2", 1, "1000", "9.99"}, {"2.5", 1, "333.33", "8.33"},
        {"1", 1, "0.5", "0.01"},   {"10", 1, "", "0.00"},     {"12.5", 1, "1,000", "0.13"},
    };
    for (const PFCase& c : cases) {
        setControls("PFChargesYN", c.switchedOn);
        TestDocument doc("frmSales");
        doc.frm.txtPFChargesPercent().Text = c.percent;
        doc.frm.txtPFCharges().Text = "9.99";
        doc.frm.txtItemTotalValue().Text = c.itemTotal;
        Cal_Charges(doc.frm, true);
        EXPECT_EQ(doc.frm.txtPFCharges().Text, c.expected)
            << c.percent.toStdString() << " of " << c.itemTotal.toStdString();
        EXPECT_EQ(doc.frm.txtItemTotalValue().Text, c.itemTotal);
    }
}

struct ChargeCase {
    const char* what;
    int slotNo;
    bool taxType;
    QString form;
    bool vat;
    SlotSetup setup;
    QString percent;
    bool deduction;
    QString expectedSlot;   // the slot box starts at 30.00
    QString expectedTotal;  // the item total starts at 1000
};
void PrintTo(const ChargeCase& c, std::ostream* os) { *os << c.what; }

const std::vector<ChargeCase> kChargeCases = {
    {"a VAT slot on a VAT document", 2, false, "frmSales", true, slot(5, 1, 0), "5", false, "50.00", "1000"},
    {"marked as a deduction", 2, false, "frmSales", true, slot(5, 1, 0), "5", true, "50.00", "950"},
    {"a VAT slot on a CST document", 2, false, "frmSales", false, slot(5, 1, 0), "5", true, "30.00", "1000"},
    {"a CST slot on a CST document", 2, false, "frmSales", false, slot(5, 0, 1), "5", true, "50.00", "950"},
    {"a CST slot on a VAT document", 2, false, "frmSales", true, slot(5, 0, 1), "5", true, "30.00", "1000"},
    {"a slot of both kinds is never charged", 2, false, "frmSales", true, slot(5, 1, 1), "5", true, "30.00", "1000"},
    {"a slot of neither kind, VAT", 4, false, "frmSales", true, slot(5, 0, 0), "5", true, "50.00", "950"},
    {"a slot of neither kind, CST", 4, false, "frmSales", false, slot(5, 0, 0), "5", true, "50.00", "950"},
    {"no percentage: the kept amount is deducted", 2, false, "frmSales", true, slot(5, 1, 0), "0", true, "30.00",
     "970"},
    {"an empty percentage", 5, false, "frmSales", true, slot(5, 1, 0), "", true, "30.00", "970"},
    {"a negative percentage", 5, false, "frmSales", true, slot(5, 1, 0), "-5", true, "30.00", "970"},
    {"a percentage that is no number", 5, false, "frmSales", true, slot(5, 1, 0), "abc", true, "30.00", "970"},
    {"switched off: deducted, not charged", 2, false, "frmSales", true, slot(5, 1, 0, 1, 0, 0), "5", true, "30.00",
     "970"},
    {"a Null switch: deducted, not charged", 2, false, "frmSales", true, slot(5, 1, 0, 1, 0, nullInt()), "5", true,
     "30.00", "970"},
    {"a Null kind flag fails every test", 2, false, "frmSales", true, slot(5, nullInt(), 0), "5", true, "30.00",
     "1000"},
    {"tax slot 01 keeps the total after its VAT test on the sales side", 1, false, "frmSales", true, slot(5, 1, 0), "0",
     true, "30.00", "1000"},
    {"tax slot 01 deducts on the purchase side", 1, false, "frmPurchase", true, slot(5, 1, 0, 0, 1), "0", true, "30.00",
     "970"},
    {"tax slot 01 deducts after its CST test", 1, false, "frmSales", false, slot(5, 0, 1), "0", true, "30.00", "970"},
    {"tax slot 01 charged and deducted", 1, false, "frmSales", true, slot(5, 1, 0), "5", true, "50.00", "950"},
    {"a slot of the other side", 2, false, "frmPurchase", true, slot(5, 1, 0), "5", true, "30.00", "1000"},
    {"a purchase slot on the purchase order", 2, false, "frmPOMaster", true, slot(5, 1, 0, 0, 1), "5", false, "50.00",
     "1000"},
    {"the sales order takes the sales flags", 2, false, "frmSalesOrderEntry", true, slot(5, 1, 0), "5", false, "50.00",
     "1000"},
    {"the sales order skips a purchase slot", 2, false, "frmSalesOrderEntry", true, slot(5, 1, 0, 0, 1), "5", false,
     "30.00", "1000"},
    {"the side ignores the case of the name", 2, false, "FRMSALES", true, slot(5, 1, 0), "5", false, "50.00", "1000"},
    {"item-wise tax: a VAT slot keeps its line taxes", 2, true, "frmSales", true, slot(5, 1, 0), "5", true, "30.00",
     "1000"},
    {"item-wise tax: a CST slot keeps its line taxes", 2, true, "frmSales", false, slot(5, 0, 1), "5", true, "30.00",
     "1000"},
    {"item-wise tax: a slot of neither kind, VAT", 3, true, "frmSales", true, slot(5, 0, 0), "5", true, "50.00",
     "1000"},
    {"item-wise tax: a slot of neither kind, CST", 3, true, "frmSales", false, slot(5, 0, 0), "5", true, "50.00",
     "1000"},
    {"item-wise tax: no percentage", 3, true, "frmSales", true, slot(5, 0, 0), "0", true, "30.00", "1000"},
    {"item-wise tax: switched off", 3, true, "frmSales", true, slot(5, 0, 0, 1, 0, 0), "5", true, "30.00", "1000"},
    {"item-wise tax: the other side", 3, true, "frmPurchase", true, slot(5, 0, 0), "5", true, "30.00", "1000"},
    {"other charge 01 of neither kind and no side is still deducted", 8, false, "frmSales", true, slot(5, 0, 0, 0, 0),
     "5", true, "30.00", "970"},
    {"other charge 02 likewise", 9, false, "frmPurchase", true, slot(5, 0, 0, 1, 0), "5", true, "30.00", "970"},
    {"other charge 03 is passed over", 10, false, "frmSales", true, slot(5, 0, 0, 0, 0), "5", true, "30.00", "1000"},
    {"other charge 01 of neither kind on its side", 8, false, "frmSales", true, slot(5, 0, 0), "5", true, "50.00",
     "950"},
    {"other charge 03 of neither kind on its side", 10, false, "frmSales", true, slot(5, 0, 0), "5", true, "50.00",
     "950"},
    {"other charge 02 of the VAT kind", 9, false, "frmSales", true, slot(5, 1, 0), "5", false, "50.00", "1000"},
    {"other charge 03 under item-wise tax", 10, true, "frmSales", true, slot(5, 0, 0), "5", true, "50.00", "1000"},
};

class ChargeSlotTest : public ChargesTest, public ::testing::WithParamInterface<ChargeCase> {};

TEST_P(ChargeSlotTest, ChargesAndDeductsTheSlotAsItsSettingsSay) {
    const ChargeCase& c = GetParam();
    setSlot(c.slotNo, c.setup);
    CONTROLS.TaxType = c.taxType;
    TestDocument doc(c.form, c.vat);
    doc.setSlotTexts("30.00");
    doc.frm.percentBox(c.slotNo).Text = c.percent;
    if (c.deduction) doc.frm.percentBox(c.slotNo).BackColor = kDeductionColor;
    doc.frm.txtItemTotalValue().Text = "1000";
    Cal_Charges(doc.frm, c.vat);
    EXPECT_EQ(doc.slotText(c.slotNo), c.expectedSlot) << c.what;
    EXPECT_EQ(doc.frm.txtItemTotalValue().Text, c.expectedTotal) << c.what;
    for (int other = 1; other <= kTaxSlotCount; ++other)
        if (other != c.slotNo) {
            EXPECT_EQ(doc.slotText(other), "30.00") << c.what << ", slot " << other;
        }
    EXPECT_EQ(loggedTotal(), 0) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, ChargeSlotTest, ::testing::ValuesIn(kChargeCases));

TEST_F(ChargesTest, AChargeIsItsPercentageOfItsFormulaRoundedToPaise) {
    struct Case {
        QString formula, percent, expected;
    };
    const std::vector<Case> cases = {
        {"400", "12.5", "50.00"}, {"33.333", "10", "3.33"}, {"[0]", "4", "40.00"}, {"[0]/3", "1", "3.33"},
        {"0.5", "1", "0.01"},     {"-200", "5", "-10.00"},  {"", "5", "0.00"},     {"   ", "5", "0.00"},
    };
    for (const Case& c : cases) {
        SlotSetup s = slot(1, 0, 0);
        s.formula = c.formula;
        setSlot(6, s);
        TestDocument doc("frmSales");
        doc.slotText(6) = "30.00";
        doc.frm.percentBox(6).Text = c.percent;
        doc.frm.txtItemTotalValue().Text = "1000";
        Cal_Charges(doc.frm, true);
        EXPECT_EQ(doc.slotText(6), c.expected) << c.formula.toStdString();
    }
    EXPECT_TRUE(messages.shown().empty());
}

// Each step sees what the earlier ones wrote: P&F before every slot, a lowered item total, the new amount
// of an earlier slot and the old amount of a later one.
TEST_F(ChargesTest, TheSlotsSeeEachOtherInTheirOrder) {
    SlotSetup discount = slot(10, 0, 0);  // [0]: 1000, deducted: 900
    SlotSetup special = slot(5, 0, 0);    // [0] of the lowered total: 45, deducted: 855
    SlotSetup onTaxes = slot(50, 0, 0);   // half of P&F + tax slot 02 (new) + other charge 02 (old)
    onTaxes.formula = QString("[1]+[3]+[10]");
    SlotSetup later = slot(1, 0, 0);  // other charge 02: 1 % of the total so far and P&F
    later.formula = QString("[0]+[1]");
    setSlot(1, discount);
    setSlot(2, special);
    setSlot(8, onTaxes);
    setSlot(9, later);

    TestDocument doc("frmSales");
    doc.frm.txtPFChargesPercent().Text = "2";
    doc.frm.percentBox(1).Text = "10";
    doc.frm.percentBox(2).Text = "5";
    doc.frm.percentBox(8).Text = "50";
    doc.frm.percentBox(9).Text = "1";
    doc.frm.percentBox(1).BackColor = kDeductionColor;
    doc.frm.percentBox(2).BackColor = kDeductionColor;
    doc.slotText(9) = "100.00";
    doc.frm.txtItemTotalValue().Text = "1000";
    Cal_Charges(doc.frm, true);

    EXPECT_EQ(doc.frm.txtPFCharges().Text, "20.00");  // on the total as the caller left it
    EXPECT_EQ(doc.slotText(1), "100.00");
    EXPECT_EQ(doc.slotText(2), "45.00");
    EXPECT_EQ(doc.slotText(8), "82.50");  // (20 + 45 + 100) / 2
    EXPECT_EQ(doc.slotText(9), "8.75");   // (855 + 20) / 100
    EXPECT_EQ(doc.frm.txtItemTotalValue().Text, "855");
}

TEST_F(ChargesTest, ADeductionLeavesTheItemTotalAsPlainNumberText) {
    setSlot(3, slot(12.5, 0, 0));
    TestDocument doc("frmSales");
    doc.frm.percentBox(3).Text = "12.5";
    doc.frm.percentBox(3).BackColor = kDeductionColor;
    doc.frm.txtItemTotalValue().Text = "1234.58";
    Cal_Charges(doc.frm, true);
    EXPECT_EQ(doc.slotText(3), "154.32");                    // 154.3225
    EXPECT_EQ(doc.frm.txtItemTotalValue().Text, "1080.26");  // 1234.58 - 154.32
}

TEST_F(ChargesTest, AFormulaColumnWithoutTextStopsTheRecomputationAtThatSlot) {
    setSlot(2, slot(5, 0, 0));
    SlotSetup broken = slot(5, 0, 0);
    broken.formula = QVariant(QMetaType::fromType<QString>());
    setSlot(4, broken);
    setSlot(9, slot(5, 0, 0));
    TestDocument doc("frmSales");
    doc.setSlotTexts("30.00");
    for (int slotNo : {2, 4, 9}) doc.frm.percentBox(slotNo).Text = "5";
    doc.frm.txtItemTotalValue().Text = "1000";
    Cal_Charges(doc.frm, true);
    EXPECT_EQ(doc.slotText(2), "50.00");  // before the failure
    EXPECT_EQ(doc.slotText(4), "30.00");
    EXPECT_EQ(doc.slotText(9), "30.00");  // never reached
    EXPECT_EQ(logged("Public_Dec", "Cal_Charges"), 1);
}

TEST_F(ChargesTest, AMalformedFormulaIsShownOnEveryRecomputationAndCharged0) {
    SlotSetup s = slot(5, 0, 0);
    s.formula = QString("[0]*(");
    setSlot(2, s);
    setSlot(10, s);
    TestDocument doc("frmSalesReturn");
    doc.frm.percentBox(2).Text = "5";
    doc.frm.percentBox(10).Text = "5";
    doc.frm.txtItemTotalValue().Text = "1000";
    messages.expect(" Formula Not Correct , Please Check the Formula")
        .expect(" Formula Not Correct , Please Check the Formula");
    Cal_Charges(doc.frm, true);
    EXPECT_EQ(doc.slotText(2), "0.00");
    EXPECT_EQ(doc.slotText(10), "0.00");
    EXPECT_EQ(messages.shown()[0].title, "frmSalesReturn");
}

TEST_F(ChargesTest, WithoutASettingsRowNothingIsRecomputed) {
    setSlot(2, slot(5, 0, 0));
    exec("DELETE FROM CONTROLS");
    TestDocument doc("frmSales");
    doc.setSlotTexts("30.00");
    doc.frm.percentBox(2).Text = "5";
    doc.frm.percentBox(2).BackColor = kDeductionColor;
    doc.frm.txtPFChargesPercent().Text = "5";
    doc.frm.txtItemTotalValue().Text = "1000";
    Cal_Charges(doc.frm, true);
    EXPECT_EQ(doc.slotTexts(), QStringList(kTaxSlotCount, "30.00"));
    EXPECT_EQ(doc.frm.txtPFCharges().Text, "");
    EXPECT_EQ(doc.frm.txtItemTotalValue().Text, "1000");
    EXPECT_EQ(loggedTotal(), 0);
}

TEST_F(ChargesTest, AFormWithoutChargeBoxesFailsAsAScreenWithoutThem) {
    TestDocument doc("frmItemTransferOut", true, DocumentControls::Foot::None);
    Cal_Charges(doc.frm, true);
    EXPECT_EQ(logged("Public_Dec", "Cal_Charges"), 1);
}

}  // namespace
}  // namespace kavrol::test
