#include "engine/UnitConversion.h"

#include <cmath>
#include <limits>

#include "core/Err.h"
#include "core/ItemAttributes.h"
#include "core/NumText.h"
#include "core/Public_Dec.h"

namespace kavrol {

namespace {

constexpr long kErrOverflow = 6;

// The text after a point read as a whole number of sub-units: empty gives 0; a number with a point
// of its own is rounded as a whole-number conversion rounds it; anything else is refused.
qint64 subUnitCount(const QString& digits) {
    const QString text = digits.trimmed();
    if (text.isEmpty()) return 0;
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || text.contains(QLatin1Char('e'), Qt::CaseInsensitive))
        raiseError(kErrTypeMismatch, QStringLiteral("Kavrol"), QStringLiteral("Type mismatch"));
    if (std::fabs(value) > double(std::numeric_limits<int>::max()))
        raiseError(kErrOverflow, QStringLiteral("Kavrol"), QStringLiteral("Overflow"));
    return qint64(Round(value));
}

int digitCount(qint64 n) { return QString::number(std::llabs(n)).size(); }

// Width of the sub-unit part: 2 for hundreds, 3 for thousands, 4 for ten thousands, else the digits of n.
int subUnitWidth(int n) {
    switch (n) {
        case 100:
            return 2;
        case 1000:
            return 3;
        case 10000:
            return 4;
        default:
            return digitCount(n);
    }
}

QString padded(qint64 count, int n) {
    const QString text = QString::number(count);
    return digitCount(count) < digitCount(n) ? text.rightJustified(subUnitWidth(n), QLatin1Char('0')) : text;
}

// UOMName of the unit that the item's column names; the column is one of ours, never input.
QString unitName(int itemCode, const char* itemColumn) {
    Recordset rs = gConnection.OpenRecordset(
        QStringLiteral("SELECT UOM.UOMName FROM UOM INNER JOIN ITEM ON ITEM.%1 = UOM.UOMCode WHERE ITEM.ItemCode = ?")
            .arg(QLatin1String(itemColumn)),
        {itemCode});
    return rs.eof() ? QString() : rs["UOMName"].toString();
}

}  // namespace

double CONVERT_TO_SUBUOM(double quantity, int subQuantity, int formatDigits) {
    return guarded("modeSales", "CONVERT_TO_SUBUOM", 0.0, [&] {
        if (subQuantity <= 0) return quantity;
        const QString shown = Format(quantity, Make_Digits(short(formatDigits)));
        const int point = shown.indexOf(QLatin1Char('.'));
        const qint64 subUnits = point < 0 ? 0 : subUnitCount(shown.mid(point + 1));
        return std::floor(quantity) * subQuantity + double(subUnits);
    });
}

double CONVERT_TO_UOM(QString& quantityText, int subQuantity) {
    return guarded("modeSales", "CONVERT_TO_UOM", 0.0, [&] {
        const int n = subQuantity;
        if (n < 2 || Val(quantityText) <= 0) return Val(quantityText);
        QString text = quantityText;
        const int point = text.indexOf(QLatin1Char('.'));
        const qint64 s = point < 0 ? 0 : subUnitCount(text.mid(point + 1));
        if (s >= 1 && digitCount(s) < digitCount(n))
            text = QString::number(qint64(std::floor(Val(text)))) + QLatin1Char('.') +
                   QString::number(s).rightJustified(subUnitWidth(n), QLatin1Char('0'));
        const qint64 units = qint64(std::floor(Val(text))) + s / n;
        const qint64 rest = s % n;
        text = rest >= 1 ? QString::number(units) + QLatin1Char('.') + padded(rest, n) : QString::number(units);
        quantityText = text;
        return Val(text);
    });
}

QString Find_SubUOM(int itemCode) {
    return guarded("modeSales", "Find_SubUOM", QString(), [&] { return unitName(itemCode, "UOMSubCode"); });
}

QString Find_BaseUOM(int itemCode) {
    return guarded("modeSales", "Find_BaseUOM", QString(), [&] { return unitName(itemCode, "BaseUOMCode"); });
}

QString Find_UOM(int itemCode) {
    return guarded("modPreFormat", "Find_UOM", QString(), [&] { return unitName(itemCode, "UOMCode"); });
}

}  // namespace kavrol
