#include "core/AmountInWords.h"

#include <cmath>

#include "core/Err.h"
#include "core/NumText.h"
#include "platform/MsgBox.h"

namespace kavrol {

namespace {

const char* const kUnits[20] = {"",         "One",     "Two",     "Three",     "Four",     "Five",    "Six",
                                "Seven",    "Eight",   "Nine",    "Ten",       "Eleven",   "Twelve",  "Thirteen",
                                "Fourteen", "Fifteen", "Sixteen", "Seventeen", "Eighteen", "Nineteen"};
const char* const kTens[10] = {"", "Ten", "Twenty", "Thirty", "Forty", "Fifty", "Sixty", "Seventy", "Eighty", "Ninety"};

constexpr double kLimit = 999999999.99;

class Words {
  public:
    void word(const char* w) { text_ = text_.trimmed() + QLatin1Char(' ') + QLatin1String(w); }
    void group(const char* g) { text_ = text_.trimmed() + QLatin1String(g); }
    // The words of a two-digit group.
    void pair(int v) {
        if (v >= 20) {
            word(kTens[v / 10]);
            if (v % 10 > 0) word(kUnits[v % 10]);
        } else if (v > 0) {
            word(kUnits[v]);
        }
    }
    QString text() const { return text_.trimmed(); }

  private:
    QString text_;
};

int digitsAt(const QString& digits, int position, int count) { return digits.mid(position - 1, count).toInt(); }

QString inWords(double amount) {
    QString digits = Format(amount, QStringLiteral("#00.00"));
    digits = digits.rightJustified(12, QLatin1Char('0'));

    Words w;
    const int crores = digitsAt(digits, 1, 2);
    if (crores > 0) {
        w.pair(crores);
        w.group(crores == 1 ? " Crore" : " Crores");
    }
    const int lakhs = digitsAt(digits, 3, 2);
    if (lakhs > 0) {
        w.pair(lakhs);
        w.group(lakhs == 1 ? " Lac" : " Lacs");
    }
    const int thousands = digitsAt(digits, 5, 2);
    if (thousands > 0) {
        w.pair(thousands);
        w.group(" Thousand");
    }
    const int hundreds = digitsAt(digits, 7, 1);
    if (hundreds > 0) {
        w.word(kUnits[hundreds]);
        w.group(" Hundred");
    }
    w.pair(digitsAt(digits, 8, 2));
    const int paise = digitsAt(digits, 11, 2);
    if (paise > 0) {
        w.group(" & Ps. ");
        w.pair(paise);
    }
    return w.text() + QStringLiteral(" Only");
}

}  // namespace

QString NtoW(double amount) {
    return guarded("Public_Dec", "NtoW", QString(), [&] {
        if (!std::isfinite(amount))
            raiseError(kErrInvalidProcedureCall, QStringLiteral("Kavrol"),
                       QStringLiteral("Invalid procedure call or argument"));
        if (std::fabs(amount) > kLimit) {
            MsgBox(QStringLiteral("Helo the Computer is not able to understand what number you are giving!"), vbOKOnly);
            return QString();
        }
        const QString words = inWords(std::fabs(amount));
        if (RoundAway(amount, 2) < 0) return QStringLiteral("Minus ") + words.trimmed();
        return words;
    });
}

}  // namespace kavrol
