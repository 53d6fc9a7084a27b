#pragma once
// The arithmetic of a slot's rate formula once its placeholders are replaced by amounts: decimal numbers,
// + - * /, parentheses and a sign in front of a number or a parenthesis, blanks anywhere between them.
// Nothing else is understood: no names, no functions, no statements. Division is exact (7/2 is 3.5).
#include <QString>
#include <optional>

namespace kavrol {

// The value of the expression, or nothing when the text is not such an expression (empty, an unknown
// character, unbalanced parentheses, a missing number, nesting deeper than any formula needs).
// Raises "Division by zero" (11) and "Overflow" (6) when a readable expression has no value.
std::optional<double> evaluateArithmetic(const QString& expression);

}  // namespace kavrol
