// Slot formulas: the arithmetic itself, and Get_FormulaRate's placeholders, messages and failures.
#include <vector>

#include "TaxEngineFixture.h"
#include "engine/Charges.h"
#include "engine/FormulaExpression.h"

namespace kavrol::test {
namespace {

struct ArithmeticCase {
    QString text;
    std::optional<double> expected;  // nothing: not an expression
};
void PrintTo(const ArithmeticCase& c, std::ostream* os) { *os << "'" << c.text.left(40).toStdString() << "'"; }

const std::vector<ArithmeticCase> kArithmeticCases = {
    {"100", 100},
    {"1250.5*2", 2501},
    {"1+2*3", 7},
    {"(1+2)*3", 9},
    {"7/2", 3.5},
    {"8/4/2", 1},
    {"10-4-3", 3},
    {"-(2+3)*2", -10},
    {"2*-3", -6},
    {"1000--3", 1003},
    {"+5", 5},
    {"--3", 3},
    {" ( ( 2 ) ) + .5 ", 2.5},
    {"5.", 5},
    {"0.1+0.2", 0.30000000000000004},
    {"((((((((((1))))))))))", 1},
    {"", std::nullopt},
    {"   ", std::nullopt},
    {"()", std::nullopt},
    {"1+", std::nullopt},
    {"*2", std::nullopt},
    {"(1+2", std::nullopt},
    {"1+2)", std::nullopt},
    {"1 2", std::nullopt},
    {"1.2.3", std::nullopt},
    {".", std::nullopt},
    {"1e5", std::nullopt},
    {"2^3", std::nullopt},
    {"5%", std::nullopt},
    {"abs(-1)", std::nullopt},
    {"1,5", std::nullopt},
    {QString(500, '(') + "1" + QString(500, ')'), std::nullopt},
    {QString(500, '-') + "1", std::nullopt},
};

class ArithmeticTest : public ::testing::TestWithParam<ArithmeticCase> {};

TEST_P(ArithmeticTest, ReadsNumbersOperatorsAndParenthesesOnly) {
    const ArithmeticCase& c = GetParam();
    const std::optional<double> value = evaluateArithmetic(c.text);
    ASSERT_EQ(value.has_value(), c.expected.has_value()) << c.text.toStdString();
    if (value) {
        EXPECT_DOUBLE_EQ(*value, *c.expected) << c.text.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ArithmeticTest, ::testing::ValuesIn(kArithmeticCases));

TEST(ArithmeticFailures, ADivisionByZeroOrAnOverflowHasNoValue) {
    for (const QString& text : {QString("1/0"), QString("1/(2-2)"), QString("0/0")}) {
        try {
            evaluateArithmetic(text);
            ADD_FAILURE() << text.toStdString() << " has a value";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number(), 11) << text.toStdString();
        }
    }
    for (const QString& text : {QString(400, '9'), QString(200, '9') + "*" + QString(200, '9')}) {
        try {
            evaluateArithmetic(text);
            ADD_FAILURE() << "an overflow has a value";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number(), 6);
        }
    }
}

enum class Outcome { Value, Message, Logged };

struct FormulaCase {
    QString formula;
    double expected;
    Outcome outcome = Outcome::Value;
};
void PrintTo(const FormulaCase& c, std::ostream* os) { *os << "'" << c.formula.toStdString() << "'"; }

// The boxes of the document below: item total 1250.50, P&F 50, tax slots 01..07 10, 20, ... 60 and -3,
// other charges 100, 200, 300.
const std::vector<FormulaCase> kFormulaCases = {
    {"", 0},
    {"    ", 0},
    {"100", 100},
    {"[0]", 1250.5},
    {"[0]*2", 2501},
    {"[0]+[1]", 1300.5},
    {"([2]+[3])/2", 15},
    {"[8]", -3},
    {"[0]-[8]", 1253.5},  // the amount enters as -3: 1250.5--3
    {"[9]", 100},
    {"[10]", 200},
    {"[11]", 300},
    {"[9]+[10]+[11]", 600},
    {"  [0]*2  ", 2501},
    {"[01]+5", 5},  // [01] and [12] name no box and drop out
    {"[12]+[0]", 1250.5},
    {"[ 5]+1", 1},
    {"((([0]-[1])*[2])/100)", 120.05},
    {"[0", 0, Outcome::Message},
    {"5+[5", 0, Outcome::Message},
    {"[123]", 0, Outcome::Message},
    {"[]+5", 0, Outcome::Message},
    {"[0]*", 0, Outcome::Message},
    {"([0]", 0, Outcome::Message},
    {"[12]", 0, Outcome::Message},  // nothing is left to evaluate
    {"[0]%", 0, Outcome::Message},
    {"ROUND([0],0)", 0, Outcome::Message},
    {"[a]", 0, Outcome::Logged},
    {"[ ]", 0, Outcome::Logged},
    {"[ab]+1", 0, Outcome::Logged},
    {"[0]/0", 0, Outcome::Logged},
    {"[0]/([2]-10)", 0, Outcome::Logged},
};

class FormulaRateTest : public TaxEngineTest, public ::testing::WithParamInterface<FormulaCase> {
  protected:
    TestDocument doc{"frmPurchase"};
    void SetUp() override {
        TaxEngineTest::SetUp();
        doc.frm.txtItemTotalValue().Text = "1250.50";
        doc.frm.txtPFCharges().Text = "50.00";
        const QStringList amounts{"10.00", "20.00", "30.00", "40.00", "50.00", "60.00", "-3.00", "100", "200", "300"};
        for (int slot = 1; slot <= kTaxSlotCount; ++slot) doc.slotText(slot) = amounts[slot - 1];
    }
};

TEST_P(FormulaRateTest, ValuesTheFormulaAgainstTheBoxes) {
    const FormulaCase& c = GetParam();
    if (c.outcome == Outcome::Message) messages.expect(" Formula Not Correct , Please Check the Formula");
    EXPECT_DOUBLE_EQ(Get_FormulaRate(doc.frm, c.formula), c.expected) << c.formula.toStdString();
    if (c.outcome == Outcome::Message) {
        ASSERT_EQ(messages.shown().size(), 1u);
        EXPECT_EQ(messages.shown()[0].title, "frmPurchase");
        EXPECT_EQ(messages.shown()[0].icon(), MsgIcon::Information);
    } else {
        EXPECT_TRUE(messages.shown().empty()) << c.formula.toStdString();
    }
    EXPECT_EQ(logged("modGenRoutines", "Get_FormulaRate"), c.outcome == Outcome::Logged ? 1 : 0)
        << c.formula.toStdString();
    // The boxes are only read.
    EXPECT_EQ(doc.frm.txtItemTotalValue().Text, "1250.50");
    EXPECT_EQ(doc.slotText(7), "-3.00");
}

INSTANTIATE_TEST_SUITE_P(Cases, FormulaRateTest, ::testing::ValuesIn(kFormulaCases));

TEST_F(TaxEngineTest, AnEmptyOrUnreadableBoxEntersAFormulaAsZero) {
    TestDocument doc("frmSales");
    doc.frm.txtItemTotalValue().Text = "";
    doc.frm.txtPFCharges().Text = "abc";
    doc.slotText(1) = "12abc";
    EXPECT_DOUBLE_EQ(Get_FormulaRate(doc.frm, "[0]+[1]+[2]+1"), 13);
}

// The formula comes from the settings; whatever it holds, it is only ever arithmetic.
TEST_F(TaxEngineTest, AFormulaHoldingSqlIsNotAnExpressionAndTouchesNothing) {
    exec("INSERT INTO ITEM (ItemCode, ItemName) VALUES (?, ?)", {1, QString("Soap")});
    TestDocument doc("frmSales");
    doc.frm.txtItemTotalValue().Text = "1000";
    const QStringList formulas{"1; DELETE FROM ITEM",
                               "(SELECT COUNT(*) FROM ITEM)",
                               "[0]; DROP TABLE ITEM",
                               "1 UNION SELECT ItemCode FROM ITEM",
                               "[0]-- comment",
                               "(SELECT 5)",
                               "1); DELETE FROM ITEM; SELECT (1"};
    for (const QString& formula : formulas) {
        messages.expect(" Formula Not Correct , Please Check the Formula");
        EXPECT_EQ(Get_FormulaRate(doc.frm, formula), 0) << formula.toStdString();
    }
    EXPECT_EQ(messages.shown().size(), size_t(formulas.size()));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ITEM").toInt(), 1);
    EXPECT_EQ(loggedTotal(), 0);
}

}  // namespace
}  // namespace kavrol::test
