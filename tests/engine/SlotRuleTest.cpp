// The slot rule as every line routine applies it, and the arithmetic of each routine on the slot box.
#include <vector>

#include "TaxEngineFixture.h"
#include "engine/TaxSlots.h"

namespace kavrol::test {
namespace {

using Foot = DocumentControls::Foot;

struct RuleCase {
    const char* what;
    std::vector<std::pair<int, SlotSetup>> setups;
    QString form;
    bool vat;
    double percent;
    int expected;  // the slot that takes the line's tax, 0 for none
};
void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.what; }

SlotSetup at(double percent, int vat = 1, int cst = 0, int sales = 1, int purchase = 0) {
    SlotSetup s;
    s.percent = percent;
    s.vat = vat;
    s.cst = cst;
    s.sales = sales;
    s.purchase = purchase;
    return s;
}
SlotSetup with(SlotSetup s, const char* column, const QVariant& value) {
    const QString c = QString::fromLatin1(column);
    if (c == "enable") s.enable = value;
    if (c == "percent") s.percent = value;
    if (c == "vat") s.vat = value;
    if (c == "cst") s.cst = value;
    if (c == "sales") s.sales = value;
    if (c == "purchase") s.purchase = value;
    return s;
}

const std::vector<RuleCase> kRuleCases = {
    {"the slot with the line's percentage", {{1, at(5)}, {2, at(12.5)}}, "frmSales", true, 12.5, 2},
    {"exact equality, no tolerance", {{2, at(12.5)}}, "frmSales", true, 12.49, 0},
    {"exact equality, above", {{2, at(12.5)}}, "frmSales", true, 12.501, 0},
    {"the lower-numbered of two matching slots", {{3, at(12.5)}, {8, at(12.5)}}, "frmSales", true, 12.5, 3},
    {"a switched-off slot is passed over",
     {{2, with(at(12.5), "enable", 0)}, {5, at(12.5)}},
     "frmSales",
     true,
     12.5,
     5},
    {"an enable flag of 2 is not set", {{2, with(at(12.5), "enable", 2)}}, "frmSales", true, 12.5, 0},
    {"a kind flag of 2 is not set", {{2, with(at(12.5), "vat", 2)}}, "frmSales", true, 12.5, 0},
    {"a side flag of -1 is not set", {{2, with(at(12.5), "sales", -1)}}, "frmSales", true, 12.5, 0},
    {"a Null enable flag", {{2, with(at(12.5), "enable", nullInt())}}, "frmSales", true, 12.5, 0},
    {"a Null kind flag", {{2, with(at(12.5), "vat", nullInt())}}, "frmSales", true, 12.5, 0},
    {"a Null side flag", {{2, with(at(12.5), "sales", nullInt())}}, "frmSales", true, 12.5, 0},
    {"a Null percentage", {{2, with(at(12.5), "percent", nullDouble())}}, "frmSales", true, 12.5, 0},
    {"a CST document skips a VAT slot", {{2, at(12.5)}, {4, at(12.5, 0, 1)}}, "frmSales", false, 12.5, 4},
    {"a VAT document skips a CST slot", {{2, at(12.5, 0, 1)}, {4, at(12.5)}}, "frmSales", true, 12.5, 4},
    {"a slot of both kinds serves VAT", {{6, at(4, 1, 1)}}, "frmSales", true, 4, 6},
    {"a slot of both kinds serves CST", {{6, at(4, 1, 1)}}, "frmSales", false, 4, 6},
    {"a slot of neither kind serves no VAT line", {{6, at(4, 0, 0)}}, "frmSales", true, 4, 0},
    {"a slot of neither kind serves no CST line", {{6, at(4, 0, 0)}}, "frmSales", false, 4, 0},
    {"a purchase bill skips a sales-only slot", {{2, at(12.5)}}, "frmPurchase", true, 12.5, 0},
    {"a purchase bill takes a purchase slot", {{2, at(12.5)}, {3, at(12.5, 1, 0, 0, 1)}}, "frmPurchase", true, 12.5, 3},
    {"a slot of both sides serves purchases", {{7, at(12.5, 1, 0, 1, 1)}}, "frmPurchaseReturn", true, 12.5, 7},
    {"a sales bill skips a purchase-only slot", {{2, at(12.5, 1, 0, 0, 1)}}, "frmSales", true, 12.5, 0},
    {"the side ignores the case of the name", {{2, at(12.5)}}, "FRMSALES", true, 12.5, 2},
    {"lower case too", {{2, at(12.5)}}, "frmsales", true, 12.5, 2},
    {"the quick bill is on the sales side", {{2, at(12.5)}}, "frmSalesBatch", true, 12.5, 2},
    {"the sales return is on the sales side", {{2, at(12.5)}}, "frmSalesReturn", true, 12.5, 2},
    {"the sales order is on the sales side", {{2, at(12.5)}}, "frmSalesOrderEntry", true, 12.5, 2},
    {"the purchase order is on the purchase side", {{2, at(12.5)}}, "frmPOMaster", true, 12.5, 0},
    {"an other-charge slot takes a line's tax", {{10, at(5)}}, "frmSales", true, 5, 10},
    {"other-charge slot 02", {{8, with(at(5), "enable", 0)}, {9, at(5)}}, "frmSales", true, 5, 9},
    {"no slot with the percentage", {{1, at(5)}, {2, at(12.5)}}, "frmSales", true, 4, 0},
};

class SlotRuleTest : public TaxEngineTest, public ::testing::WithParamInterface<RuleCase> {};

// Every routine that takes a line's tax in or out finds the same slot.
TEST_P(SlotRuleTest, EveryLineRoutineFindsTheSameSlot) {
    const RuleCase& c = GetParam();
    for (const auto& [slot, setup] : c.setups) setSlot(slot, setup);
    const auto expectOnly = [&](TestDocument& doc, const QString& changed, const QString& others, const char* step) {
        for (int slot = 1; slot <= kTaxSlotCount; ++slot)
            EXPECT_EQ(doc.slotText(slot), slot == c.expected ? changed : others)
                << c.what << ": " << step << ", slot " << slot;
    };

    TestDocument added(c.form, c.vat);
    AddTax(c.percent, 1, added.frm, c.vat, 1);
    expectOnly(added, "1.00", "", "AddTax");

    TestDocument removed(c.form, c.vat);
    removed.setSlotTexts("10.00");
    RemoveTax(c.percent, 1, 1, removed.frm, c.vat);
    expectOnly(removed, "9.00", "10.00", "RemoveTax");

    TestDocument edited(c.form, c.vat);
    edited.setSlotTexts("10.00");
    EditTax(c.percent, c.percent, 3, 1, edited.frm, c.vat);
    expectOnly(edited, "12.00", "10.00", "EditTax");

    EXPECT_EQ(loggedTotal(), 0);
    EXPECT_TRUE(messages.shown().empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, SlotRuleTest, ::testing::ValuesIn(kRuleCases));

enum class Routine { AddTax, RemoveTax, ReduceVat, ReduceCst, AddVat, AddCst };

struct BoxCase {
    Routine routine;
    QString box;       // the slot box before
    double amount;     // the tax amount handed in
    QString taxValue;  // txtTaxValue
    QString expected;  // the slot box after
};
void PrintTo(const BoxCase& c, std::ostream* os) {
    const char* names[] = {"AddTax",           "RemoveTax",     "Reduce_OldTaxVat",
                           "Reduce_OldTaxCST", "Add_NewTaxVat", "Add_NewTaxCST"};
    *os << names[int(c.routine)] << " " << c.amount << " on '" << c.box.toStdString() << "'";
}

const std::vector<BoxCase> kBoxCases = {
    // AddTax adds its amount, or txtTaxValue when the amount is not above 0.
    {Routine::AddTax, "10.00", 2.5, "", "12.50"},
    {Routine::AddTax, "10.00", 0, "1.25", "11.25"},
    {Routine::AddTax, "10.00", -3, "1.25", "11.25"},
    {Routine::AddTax, "7", 0, "", "7.00"},
    {Routine::AddTax, "", 3, "", "3.00"},
    {Routine::AddTax, "abc", 3, "", "3.00"},
    {Routine::AddTax, "1,250.00", 1, "", "2.00"},
    {Routine::AddTax, "0.1", 0.2, "", "0.30"},
    // RemoveTax and the VAT reducer leave a box at 0 or below alone and have no floor.
    {Routine::RemoveTax, "10.00", 2.5, "", "7.50"},
    {Routine::RemoveTax, "1.00", 2.5, "", "-1.50"},
    {Routine::RemoveTax, "0.00", 2.5, "", "0.00"},
    {Routine::RemoveTax, "", 2.5, "", ""},
    {Routine::RemoveTax, "-1.50", 2.5, "", "-1.50"},
    {Routine::RemoveTax, "abc", 2.5, "", "abc"},
    {Routine::RemoveTax, "7", 0, "", "7.00"},
    {Routine::RemoveTax, "4.00", -1.5, "", "5.50"},
    {Routine::RemoveTax, "10.00", 0, "1.25", "10.00"},
    {Routine::ReduceVat, "10.00", 2.5, "", "7.50"},
    {Routine::ReduceVat, "1.00", 2.5, "", "-1.50"},
    {Routine::ReduceVat, "0.00", 2.5, "", "0.00"},
    {Routine::ReduceVat, "", 2.5, "", ""},
    {Routine::ReduceVat, "4.00", -1.5, "", "5.50"},
    // The CST reducer lowers whatever the box holds.
    {Routine::ReduceCst, "10.00", 2.5, "", "7.50"},
    {Routine::ReduceCst, "0.00", 4, "", "-4.00"},
    {Routine::ReduceCst, "", 2.5, "", "-2.50"},
    {Routine::ReduceCst, "", 0, "", "0.00"},
    {Routine::ReduceCst, "4.00", -1.5, "", "5.50"},
    // The adders add the amount whatever its sign and never read txtTaxValue.
    {Routine::AddVat, "10.00", 2.5, "", "12.50"},
    {Routine::AddVat, "4.00", -1.5, "9.99", "2.50"},
    {Routine::AddVat, "", 0, "9.99", "0.00"},
    {Routine::AddCst, "abc", 3, "", "3.00"},
    {Routine::AddCst, "7", 0, "", "7.00"},
};

class SlotBoxTest : public TaxEngineTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(SlotBoxTest, WritesTheSlotBoxAsTheRoutineCounts) {
    const BoxCase& c = GetParam();
    setSlot(2, at(12.5, 1, 1));  // serves both kinds
    TestDocument doc("frmSales");
    doc.slotText(2) = c.box;
    doc.frm.txtTaxValue().Text = c.taxValue;
    switch (c.routine) {
        case Routine::AddTax:
            AddTax(12.5, 1, doc.frm, true, c.amount);
            break;
        case Routine::RemoveTax:
            RemoveTax(12.5, c.amount, 1, doc.frm, true);
            break;
        case Routine::ReduceVat:
            Reduce_OldTaxVat(12.5, c.amount, doc.frm);
            break;
        case Routine::ReduceCst:
            Reduce_OldTaxCST(12.5, c.amount, doc.frm);
            break;
        case Routine::AddVat:
            Add_NewTaxVat(12.5, c.amount, doc.frm);
            break;
        case Routine::AddCst:
            Add_NewTaxCST(12.5, c.amount, doc.frm);
            break;
    }
    EXPECT_EQ(doc.slotText(2), c.expected);
    for (int slot = 1; slot <= kTaxSlotCount; ++slot)
        if (slot != 2) {
            EXPECT_EQ(doc.slotText(slot), "") << "slot " << slot;
        }
    EXPECT_EQ(doc.frm.txtTaxValue().Text, c.taxValue);
}

INSTANTIATE_TEST_SUITE_P(Cases, SlotBoxTest, ::testing::ValuesIn(kBoxCases));

TEST_F(TaxEngineTest, APercentageOfZeroOrBelowCountsInOnlyThroughTheEditHalves) {
    setSlot(4, at(0, 1, 1));  // a slot set up at 0 %
    TestDocument doc("frmSales");
    doc.setSlotTexts("10.00");
    AddTax(0, 1, doc.frm, true, 5);
    AddTax(-5, 1, doc.frm, true, 5);
    RemoveTax(0, 5, 1, doc.frm, true);
    RemoveTax(-5, 5, 1, doc.frm, false);
    EXPECT_EQ(doc.slotTexts(), QStringList(kTaxSlotCount, "10.00"));

    Add_NewTaxVat(0, 5, doc.frm);
    EXPECT_EQ(doc.slotText(4), "15.00");
    Reduce_OldTaxCST(0, 2, doc.frm);
    EXPECT_EQ(doc.slotText(4), "13.00");
}

TEST_F(TaxEngineTest, ABoxAtZeroStopsTheTakingOutWithoutPassingItOn) {
    setSlot(3, at(12.5));
    setSlot(8, at(12.5));
    TestDocument doc("frmSales");
    doc.slotText(3) = "0.00";
    doc.slotText(8) = "10.00";
    RemoveTax(12.5, 2.5, 1, doc.frm, true);
    Reduce_OldTaxVat(12.5, 2.5, doc.frm);
    EXPECT_EQ(doc.slotText(3), "0.00");
    EXPECT_EQ(doc.slotText(8), "10.00");
}

TEST_F(TaxEngineTest, EditTaxMovesTheTaxBetweenSlotsOfTheDocumentsKind) {
    setSlot(1, at(5));
    setSlot(2, at(12.5));
    setSlot(3, at(5, 0, 1));  // the CST slots of the same percentages
    setSlot(4, at(12.5, 0, 1));
    TestDocument vat("frmSales");
    vat.setSlotTexts("10.00");
    EditTax(12.5, 5, 2.5, 1, vat.frm, true);
    EXPECT_EQ(vat.slotTexts().mid(0, 4), QStringList({"9.00", "12.50", "10.00", "10.00"}));

    TestDocument cst("frmSales", false);
    cst.setSlotTexts("10.00");
    EditTax(12.5, 5, 2.5, 1, cst.frm, false);
    EXPECT_EQ(cst.slotTexts().mid(0, 4), QStringList({"10.00", "10.00", "9.00", "12.50"}));

    // The old percentage lost its slot (the settings changed): the new tax still goes in.
    TestDocument changed("frmSales");
    changed.setSlotTexts("10.00");
    EditTax(12.5, 18, 2.5, 1, changed.frm, true);
    EXPECT_EQ(changed.slotTexts().mid(0, 2), QStringList({"10.00", "12.50"}));

    // Equal old and new: the VAT reducer leaves a box at 0 alone, then the adder counts in.
    TestDocument zero("frmSales");
    zero.slotText(2) = "0.00";
    EditTax(12.5, 12.5, 2.5, 2.5, zero.frm, true);
    EXPECT_EQ(zero.slotText(2), "2.50");
}

TEST_F(TaxEngineTest, WithoutASettingsRowNothingChangesAndNothingIsLogged) {
    setSlot(2, at(12.5, 1, 1));
    exec("DELETE FROM CONTROLS");
    TestDocument doc("frmSales");
    doc.setSlotTexts("10.00");
    doc.frm.txtTaxValue().Text = "1.00";
    AddTax(12.5, 1, doc.frm, true, 0);
    RemoveTax(12.5, 1, 1, doc.frm, false);
    EditTax(12.5, 12.5, 3, 1, doc.frm, true);
    EditTax(12.5, 12.5, 3, 1, doc.frm, false);
    EXPECT_FALSE(Is_TaxPercentageExist(12.5, true));
    EXPECT_EQ(doc.slotTexts(), QStringList(kTaxSlotCount, "10.00"));
    EXPECT_EQ(loggedTotal(), 0);
}

// The transfers carry no slot boxes (the transfer in keeps its line tax box): a matching slot ends in
// the routine's error path and changes nothing; without a match nothing happens at all.
TEST_F(TaxEngineTest, AFormWithoutTheSlotBoxesLogsTheRoutineAndChangesNothing) {
    setSlot(2, with(at(12.5, 1, 1), "purchase", 1));
    setSlot(3, with(at(5, 1, 1), "purchase", 1));
    // The log keeps one row a day for an object and a description: every step runs on a day of its own.
    const auto nextDay = [] { gWorkingDate = gWorkingDate.addDays(1); };

    TestDocument out("frmItemTransferOut", true, Foot::None);
    AddTax(18, 1, out.frm, true, 1);  // no slot at 18 %
    EXPECT_EQ(loggedTotal(), 0);
    AddTax(12.5, 1, out.frm, true, 1);
    EXPECT_EQ(logged("Public_Dec", "AddTax"), 1);

    TestDocument in("frmItemTransferIn", true, Foot::TaxValueOnly);
    in.frm.txtTaxValue().Text = "4.00";
    nextDay();
    RemoveTax(12.5, 1, 1, in.frm, true);
    EXPECT_EQ(logged("Public_Dec", "RemoveTax"), 1);
    EXPECT_EQ(in.frm.txtTaxValue().Text, "4.00");

    // EditTax goes on to the adder after a failed reducer, in both kinds.
    nextDay();
    EditTax(12.5, 5, 2, 1, in.frm, true);
    EXPECT_EQ(logged("Public_Dec", "Reduce_OldTaxVat"), 1);
    EXPECT_EQ(logged("Public_Dec", "Add_NewTaxVat"), 1);
    nextDay();
    EditTax(12.5, 5, 2, 1, in.frm, false);
    EXPECT_EQ(logged("Public_Dec", "Reduce_OldTaxCST"), 1);
    EXPECT_EQ(logged("Public_Dec", "Add_NewTaxCST"), 1);
    EXPECT_EQ(loggedTotal(), 6);
    EXPECT_TRUE(messages.shown().empty());
}

struct CheckCase {
    const char* what;
    int slot;
    SlotSetup setup;
    bool vat;
    double percent;
    bool expected;
};
void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.what; }

const std::vector<CheckCase> kCheckCases = {
    {"a switched-on VAT slot", 2, at(12.5), true, 12.5, true},
    {"12.50 is 12.5", 2, at(12.50), true, 12.5, true},
    {"12.49 is not 12.5", 2, at(12.5), true, 12.49, false},
    {"a switched-off slot", 2, with(at(12.5), "enable", 0), true, 12.5, false},
    {"an enable flag of 2", 2, with(at(12.5), "enable", 2), true, 12.5, false},
    {"a CST slot on a VAT document", 2, at(12.5, 0, 1), true, 12.5, false},
    {"a CST slot on a CST document", 2, at(12.5, 0, 1), false, 12.5, true},
    {"a slot of both kinds", 5, at(12.5, 1, 1), false, 12.5, true},
    {"an other-charge slot of the kind", 9, at(2), true, 2, true},
    {"the side does not count: purchase only", 2, at(12.5, 1, 0, 0, 1), true, 12.5, true},
    {"the side does not count: no side at all", 2, at(12.5, 1, 0, 0, 0), true, 12.5, true},
    {"a Null kind flag", 2, with(at(12.5), "vat", nullInt()), true, 12.5, false},
    {"a Null percentage", 2, with(at(12.5), "percent", nullDouble()), true, 12.5, false},
};

class TaxPercentageCheckTest : public TaxEngineTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(TaxPercentageCheckTest, AnswersWhetherASwitchedOnSlotOfTheKindCarriesThePercentage) {
    const CheckCase& c = GetParam();
    setSlot(c.slot, c.setup);
    EXPECT_EQ(Is_TaxPercentageExist(c.percent, c.vat), c.expected) << c.what;
    EXPECT_EQ(loggedTotal(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, TaxPercentageCheckTest, ::testing::ValuesIn(kCheckCases));

TEST_F(TaxEngineTest, ATaxPercentageCheckThatCannotReadTheSettingsSaysNoAndIsLogged) {
    setSlot(2, at(12.5));
    exec("ALTER TABLE CONTROLS DROP COLUMN SalesTax05CST");
    EXPECT_FALSE(Is_TaxPercentageExist(12.5, true));
    // Logged under the name this check has always used.
    EXPECT_EQ(logged("Public_Dec", "Get_CustStateCode"), 1);
}

}  // namespace
}  // namespace kavrol::test
