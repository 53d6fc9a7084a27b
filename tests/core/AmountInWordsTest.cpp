#include "core/AmountInWords.h"
#include "support/Fixture.h"

namespace kavrol::test {
namespace {

class AmountInWordsTest : public KavrolTest {};

TEST_F(AmountInWordsTest, SpellsAmountsInTheIndianNumbering) {
    const struct {
        double amount;
        const char* words;
    } cases[] = {
        {0, " Only"},
        {0.50, "& Ps. Fifty Only"},
        {0.07, "& Ps. Seven Only"},
        {5, "Five Only"},
        {10, "Ten Only"},
        {19, "Nineteen Only"},
        {20, "Twenty Only"},
        {45.05, "Forty Five & Ps. Five Only"},
        {100, "One Hundred Only"},
        {110, "One Hundred Ten Only"},
        {1234.56, "One Thousand Two Hundred Thirty Four & Ps. Fifty Six Only"},
        {90000, "Ninety Thousand Only"},
        {100000, "One Lac Only"},
        {250000, "Two Lacs Fifty Thousand Only"},
        {10000000, "One Crore Only"},
        {25010005.10, "Two Crores Fifty Lacs Ten Thousand Five & Ps. Ten Only"},
        {999999999.99,
         "Ninety Nine Crores Ninety Nine Lacs Ninety Nine Thousand Nine Hundred Ninety Nine & Ps. Ninety Nine Only"},
        // More than two decimals round half away from zero.
        {12.345, "Twelve & Ps. Thirty Five Only"},
        {0.999, "One Only"},
        // Callers pass amounts of zero or more; a negative one still reads sensibly.
        {-5, "Minus Five Only"},
        {-0.001, " Only"},
    };
    for (const auto& c : cases) EXPECT_EQ(NtoW(c.amount), QString::fromLatin1(c.words)) << c.amount;
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(AmountInWordsTest, RefusesAmountsAboveTheLimitWithAMessage) {
    messages.expect("Helo the Computer is not able to understand what number you are giving!");
    EXPECT_EQ(NtoW(1000000000), QString());
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].title, applicationTitle());
    EXPECT_EQ(messages.shown()[0].style, vbOKOnly);

    messages.expect("Helo the Computer");
    EXPECT_EQ(NtoW(999999999.995), QString()) << "above the limit before any rounding";
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ERRENTRY").toInt(), 0);
}

}  // namespace
}  // namespace kavrol::test
