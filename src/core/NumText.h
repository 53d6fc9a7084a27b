#pragma once
// Numbers and text as the screens read and show them.
#include <QDate>
#include <QString>

namespace kavrol {

// The decimal number at the start of the text (blanks, sign and point allowed); 0 when there is none.
double Val(const QString& text);

// Formats with a number pattern such as "0", "0.00", "#0.000" or "#,##0.00", rounding half away from
// zero after dropping binary noise (1.005 shows as "1.01"). Text before and after the digits is kept.
QString Format(double value, const QString& pattern);
// The plain form of a number: its shortest decimal text of at most 15 significant digits, without
// trailing zeros or grouping (25, 9.9999, -0.440000000000055); what Format gives without a pattern.
QString Plain(double value);
// Whether the whole text reads as a number (a sign, digits and one point; blanks around it ignored). An
// empty text is not a number.
bool IsNumeric(const QString& text);
// Formats a date with a pattern of d, M and y ("dd/MM/yyyy", "MMM-yyyy").
QString Format(const QDate& date, const QString& pattern);

// Rounds half to even (as the system's Round does): Round(2.5) = 2, Round(0.125, 2) = 0.12.
double Round(double value, int digits = 0);
// Rounds half away from zero: RoundAway(2.5) = 3, RoundAway(-0.125, 2) = -0.13.
double RoundAway(double value, int digits = 0);

// The number pattern with the given decimals: "0" or "0." followed by that many zeros.
QString decimalsPattern(int digits);

}  // namespace kavrol
