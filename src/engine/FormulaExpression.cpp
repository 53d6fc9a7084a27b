#include "engine/FormulaExpression.h"

#include <cmath>

#include "platform/RuntimeError.h"

namespace kavrol {

namespace {

// Parentheses and signs nest far deeper here than in any formula the settings can hold; the bound keeps a
// hostile text from exhausting the stack.
constexpr int kMaxDepth = 100;

struct Unreadable {};

class Parser {
  public:
    explicit Parser(const QString& text) : text_(text) {}

    double parse() {
        const double value = expression(0);
        skipBlanks();
        if (pos_ != text_.size()) throw Unreadable{};
        return value;
    }

  private:
    void skipBlanks() {
        while (pos_ < text_.size() && text_[pos_].isSpace()) ++pos_;
    }
    // The next character after blanks, or 0 at the end.
    QChar peek() {
        skipBlanks();
        return pos_ < text_.size() ? text_[pos_] : QChar();
    }

    double expression(int depth) {
        double value = term(depth);
        for (QChar c = peek(); c == QLatin1Char('+') || c == QLatin1Char('-'); c = peek()) {
            ++pos_;
            const double right = term(depth);
            value = finite(c == QLatin1Char('+') ? value + right : value - right);
        }
        return value;
    }

    double term(int depth) {
        double value = factor(depth);
        for (QChar c = peek(); c == QLatin1Char('*') || c == QLatin1Char('/'); c = peek()) {
            ++pos_;
            const double right = factor(depth);
            if (c == QLatin1Char('*')) {
                value = finite(value * right);
            } else {
                if (right == 0) raiseError(11, QStringLiteral("Kavrol"), QStringLiteral("Division by zero"));
                value = finite(value / right);
            }
        }
        return value;
    }

    double factor(int depth) {
        if (depth > kMaxDepth) throw Unreadable{};
        const QChar c = peek();
        if (c == QLatin1Char('-')) {
            ++pos_;
            return -factor(depth + 1);
        }
        if (c == QLatin1Char('+')) {
            ++pos_;
            return factor(depth + 1);
        }
        if (c == QLatin1Char('(')) {
            ++pos_;
            const double value = expression(depth + 1);
            if (peek() != QLatin1Char(')')) throw Unreadable{};
            ++pos_;
            return value;
        }
        return number();
    }

    // Digits with at most one decimal point: 12, 12.5, .5, 5.
    double number() {
        const int start = pos_;
        bool digits = false, point = false;
        for (; pos_ < text_.size(); ++pos_) {
            const QChar c = text_[pos_];
            if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
                digits = true;
            } else if (c == QLatin1Char('.') && !point) {
                point = true;
            } else {
                break;
            }
        }
        if (!digits) throw Unreadable{};
        return finite(text_.mid(start, pos_ - start).toDouble());
    }

    static double finite(double value) {
        if (!std::isfinite(value)) raiseError(6, QStringLiteral("Kavrol"), QStringLiteral("Overflow"));
        return value;
    }

    const QString& text_;
    int pos_ = 0;
};

}  // namespace

std::optional<double> evaluateArithmetic(const QString& expression) {
    try {
        return Parser(expression).parse();
    } catch (const Unreadable&) {
        return std::nullopt;
    }
}

}  // namespace kavrol
