#include <gtest/gtest.h>

#include "core/NumText.h"
#include "support/QtPrinters.h"

namespace kavrol {
namespace {

TEST(NumText, ValReadsTheNumberAtTheStart) {
    struct Case {
        const char* text;
        double value;
    } cases[] = {{"", 0},     {"abc", 0},     {"12", 12}, {"  12.5kg", 12.5}, {"-3.25", -3.25}, {"+4", 4},
                 {".5", 0.5}, {"1.2.3", 1.2}, {"-", 0},   {"007", 7},         {"1e5", 1},       {"\t9", 9},
                 {"0.00", 0}, {"-.5", -0.5},  {"5.", 5},  {"41.50", 41.5}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(Val(c.text), c.value) << c.text;
    // A number longer than any cell holds still reads whole.
    EXPECT_DOUBLE_EQ(Val(QString(70, QLatin1Char('0')) + "12.5x"), 12.5);
    EXPECT_DOUBLE_EQ(Val("-" + QString(80, QLatin1Char('9'))), -1e80);
}

TEST(NumText, FormatRoundsHalfAwayFromZero) {
    struct Case {
        double value;
        const char* pattern;
        const char* text;
    } cases[] = {
        {2.5, "0", "3"},
        {3.5, "0", "4"},
        {-2.5, "0", "-3"},
        {1.005, "0.00", "1.01"},
        {2.675, "0.00", "2.68"},
        {-0.125, "0.00", "-0.13"},
        {0.1 + 0.2, "0.00", "0.30"},
        {1e-9, "0.00", "0.00"},
        {-1e-9, "0.00", "0.00"},
        {-0.004, "0.00", "0.00"},
        {12, "0.000", "12.000"},
        {1234567.891, "#,##0.00", "1,234,567.89"},
        {0.5, "#0.00", "0.50"},
        {99.995, "0.00", "100.00"},
        {7, "0.##", "7"},
        {7.25, "0.##", "7.25"},
        {5, "Rs. 0.00", "Rs. 5.00"},
        {0, "0", "0"},
        {1.45, "0.0", "1.5"},
        {123.456, "0", "123"},
    };
    for (const auto& c : cases) EXPECT_EQ(Format(c.value, c.pattern), c.text) << c.value << " " << c.pattern;
}

TEST(NumText, RoundIsBankersAndRoundAwayIsNot) {
    struct Case {
        double value;
        int digits;
        double even, away;
    } cases[] = {{2.5, 0, 2, 3},         {3.5, 0, 4, 4},        {-2.5, 0, -2, -3}, {0.125, 2, 0.12, 0.13},
                 {0.135, 2, 0.14, 0.14}, {1.005, 2, 1.0, 1.01}, {2.4999, 0, 2, 2}, {1e-9, 2, 0, 0},
                 {10.0, 2, 10, 10},      {-0.5, 0, 0, -1}};
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(Round(c.value, c.digits), c.even) << c.value;
        EXPECT_DOUBLE_EQ(RoundAway(c.value, c.digits), c.away) << c.value;
    }
}

TEST(NumText, ThePlainFormAndWhatIsANumber) {
    struct PlainCase {
        double value;
        const char* text;
    } plain[] = {{25, "25"},         {9.9999, "9.9999"}, {1234.56 - 1235, "-0.440000000000055"},
                 {0.1 + 0.2, "0.3"}, {-50, "-50"},       {0, "0"},
                 {120.5, "120.5"}};
    for (const auto& c : plain) EXPECT_EQ(Plain(c.value), c.text) << c.text;
    struct Numeric {
        const char* text;
        bool number;
    } numeric[] = {{"12", true}, {" 12.5 ", true}, {"-3", true},   {".5", true}, {"5.", true},   {"", false},
                   {" ", false}, {"1.2.3", false}, {"12a", false}, {"-", false}, {"1e5", false}, {"1,000", false}};
    for (const auto& c : numeric) EXPECT_EQ(IsNumeric(c.text), c.number) << c.text;
}

TEST(NumText, DatesAndDecimalPatterns) {
    EXPECT_EQ(Format(QDate(2026, 1, 5), "dd/MM/yyyy"), "05/01/2026");
    EXPECT_EQ(Format(QDate(2026, 1, 5), "MMM-yyyy"), "Jan-2026");
    EXPECT_EQ(decimalsPattern(0), "0");
    EXPECT_EQ(decimalsPattern(3), "0.000");
}

}  // namespace
}  // namespace kavrol
