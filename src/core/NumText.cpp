#include "core/NumText.h"

#include <QLocale>
#include <algorithm>
#include <charconv>
#include <cmath>

namespace kavrol {

namespace {

// Val of a number longer than the quick reader's buffer.
double longVal(const QString& text) {
    int i = 0;
    const int n = text.size();
    while (i < n && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t'))) ++i;
    QString digits;
    if (i < n && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) digits += text[i++];
    bool seenPoint = false;
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (c.isDigit() && c.unicode() < 128) {
            digits += c;
        } else if (c == QLatin1Char('.') && !seenPoint) {
            digits += c;
            seenPoint = true;
        } else {
            break;
        }
    }
    return digits.toDouble();
}

}  // namespace

double Val(const QString& text) {
    // Grid and list cells are read by the thousand while a bill is open: no allocation for a short number.
    char buffer[64];
    int length = 0;
    int i = 0;
    const int n = text.size();
    while (i < n && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t'))) ++i;
    bool negative = false;
    if (i < n && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) negative = text[i++] == QLatin1Char('-');
    bool seenDigit = false, seenPoint = false;
    for (; i < n && length < int(sizeof buffer); ++i) {
        const char16_t c = text[i].unicode();
        if (c >= u'0' && c <= u'9') {
            buffer[length++] = char(c);
            seenDigit = true;
        } else if (c == u'.' && !seenPoint) {
            buffer[length++] = '.';
            seenPoint = true;
        } else {
            break;
        }
    }
    if (!seenDigit) return 0.0;
    if (length == int(sizeof buffer)) return longVal(text);
    double value = 0;
    std::from_chars(buffer, buffer + length, value);
    return negative ? -value : value;
}

namespace {

// The value as a plain decimal string with at most 15 significant digits, which drops the noise of
// binary fractions (0.1 + 0.2 gives "0.3").
QString cleanDecimal(double value) {
    if (!std::isfinite(value) || value == 0.0) return QStringLiteral("0");
    const int exp10 = int(std::floor(std::log10(std::fabs(value))));
    QString s = QString::number(value, 'f', std::clamp(14 - exp10, 0, 40));
    if (s.contains(QLatin1Char('.'))) {
        while (s.endsWith(QLatin1Char('0'))) s.chop(1);
        if (s.endsWith(QLatin1Char('.'))) s.chop(1);
    }
    return s;
}

// Rounds a plain decimal string to the given decimals, half away from zero; returns the digits with
// exactly that many decimals.
QString roundDecimalString(const QString& plain, int decimals, bool* negative) {
    QString s = plain;
    *negative = s.startsWith(QLatin1Char('-'));
    if (*negative) s.remove(0, 1);
    QString intPart = s.section(QLatin1Char('.'), 0, 0);
    QString frac = s.section(QLatin1Char('.'), 1, 1);
    if (intPart.isEmpty()) intPart = QStringLiteral("0");
    bool roundUp = frac.size() > decimals && frac[decimals] >= QLatin1Char('5');
    frac = frac.leftJustified(decimals, QLatin1Char('0'), true);
    QString all = intPart + frac;
    if (roundUp) {
        int i = all.size() - 1;
        while (i >= 0) {
            if (all[i] == QLatin1Char('9')) {
                all[i] = QLatin1Char('0');
                --i;
            } else {
                all[i] = QChar(all[i].unicode() + 1);
                break;
            }
        }
        if (i < 0) all.prepend(QLatin1Char('1'));
    }
    QString result = decimals > 0 ? all.left(all.size() - decimals) + QLatin1Char('.') + all.right(decimals) : all;
    bool allZero = true;
    for (QChar c : all)
        if (c != QLatin1Char('0')) allZero = false;
    if (allZero) *negative = false;
    return result;
}

}  // namespace

QString Format(double value, const QString& pattern) {
    // Split the pattern into literal prefix, the digit part and literal suffix.
    auto isDigitChar = [](QChar c) {
        return c == QLatin1Char('0') || c == QLatin1Char('#') || c == QLatin1Char(',') || c == QLatin1Char('.');
    };
    int start = 0;
    while (start < pattern.size() && pattern[start] != QLatin1Char('0') && pattern[start] != QLatin1Char('#')) ++start;
    int end = start;
    while (end < pattern.size() && isDigitChar(pattern[end])) ++end;
    const QString prefix = pattern.left(start), body = pattern.mid(start, end - start), suffix = pattern.mid(end);
    if (body.isEmpty()) return pattern.isEmpty() ? cleanDecimal(value) : pattern;

    const int point = body.indexOf(QLatin1Char('.'));
    const QString intPattern = point >= 0 ? body.left(point) : body;
    const QString fracPattern = point >= 0 ? body.mid(point + 1) : QString();
    const bool grouping = intPattern.contains(QLatin1Char(','));
    const int minInt = intPattern.count(QLatin1Char('0'));
    const int maxFrac = fracPattern.count(QLatin1Char('0')) + fracPattern.count(QLatin1Char('#'));
    const int minFrac = [&] {
        int lastZero = -1, k = 0;
        for (QChar c : fracPattern) {
            if (c == QLatin1Char('0')) lastZero = k;
            if (c == QLatin1Char('0') || c == QLatin1Char('#')) ++k;
        }
        return lastZero + 1;
    }();

    bool negative = false;
    QString digits = roundDecimalString(cleanDecimal(value), maxFrac, &negative);
    QString intDigits = digits.section(QLatin1Char('.'), 0, 0);
    QString fracDigits = digits.section(QLatin1Char('.'), 1, 1);
    while (fracDigits.size() > minFrac && fracDigits.endsWith(QLatin1Char('0'))) fracDigits.chop(1);
    // Whole-number digits: drop leading zeros beyond what the pattern asks.
    while (intDigits.size() > 1 && intDigits.startsWith(QLatin1Char('0'))) intDigits.remove(0, 1);
    if (intDigits == QLatin1String("0") && minInt == 0) intDigits.clear();
    while (intDigits.size() < minInt) intDigits.prepend(QLatin1Char('0'));
    if (grouping) {
        for (int i = intDigits.size() - 3; i > 0; i -= 3) intDigits.insert(i, QLatin1Char(','));
    }
    QString out = intDigits;
    if (!fracDigits.isEmpty())
        out += QLatin1Char('.') + fracDigits;
    else if (point >= 0 && maxFrac == 0)
        out += QLatin1Char('.');
    if (out.isEmpty()) out = QStringLiteral("0");
    return (negative ? QStringLiteral("-") : QString()) + prefix + out + suffix;
}

QString Plain(double value) { return cleanDecimal(value); }

bool IsNumeric(const QString& text) {
    const QString t = text.trimmed();
    int i = 0;
    if (i < t.size() && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+'))) ++i;
    bool digit = false, point = false;
    for (; i < t.size(); ++i) {
        if (t[i].unicode() >= u'0' && t[i].unicode() <= u'9')
            digit = true;
        else if (t[i] == QLatin1Char('.') && !point)
            point = true;
        else
            return false;
    }
    return digit;
}

QString Format(const QDate& date, const QString& pattern) { return QLocale::c().toString(date, pattern); }

double RoundAway(double value, int digits) {
    bool negative = false;
    const QString s = roundDecimalString(cleanDecimal(value), std::max(digits, 0), &negative);
    const double v = s.toDouble();
    return negative ? -v : v;
}

double Round(double value, int digits) {
    const QString plain = cleanDecimal(value);
    bool negative = plain.startsWith(QLatin1Char('-'));
    const QString abs = negative ? plain.mid(1) : plain;
    const QString frac = abs.section(QLatin1Char('.'), 1, 1);
    digits = std::max(digits, 0);
    // Exactly half (the digit after the kept ones is 5 and nothing follows it): to even.
    if (frac.size() == digits + 1 && frac.endsWith(QLatin1Char('5'))) {
        const QString kept = abs.left(abs.size() - 1);  // drop the 5
        QString keptDigits = kept;
        keptDigits.remove(QLatin1Char('.'));
        const int last = keptDigits.isEmpty() ? 0 : keptDigits.back().digitValue();
        if (last % 2 == 0) {
            const double v = kept.endsWith(QLatin1Char('.')) ? kept.left(kept.size() - 1).toDouble() : kept.toDouble();
            return negative ? -v : v;
        }
    }
    return RoundAway(value, digits);
}

QString decimalsPattern(int digits) {
    return digits > 0 ? QStringLiteral("0.") + QString(digits, QLatin1Char('0')) : QStringLiteral("0");
}

}  // namespace kavrol
