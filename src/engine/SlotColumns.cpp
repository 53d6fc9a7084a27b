#include "engine/SlotColumns.h"

#include <cmath>

namespace kavrol::taxslot {

namespace {
QString twoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }
}  // namespace

SlotColumns columns(int slot) {
    const bool otherCharge = slot > kTaxOnlySlotCount;
    const QString own = twoDigits(otherCharge ? slot - kTaxOnlySlotCount : slot);
    const QString nn = twoDigits(slot);
    SlotColumns c;
    c.enable = otherCharge ? QStringLiteral("SalesOtherCharges%1YN").arg(own) : QStringLiteral("SalesTax%1YN").arg(own);
    c.percent = (otherCharge ? QStringLiteral("OtherChargesPercentage") : QStringLiteral("TaxPercentage")) + own;
    c.vat = QStringLiteral("SalesTax%1VAT").arg(nn);
    c.cst = QStringLiteral("SalesTax%1CST").arg(nn);
    c.sales = QStringLiteral("SalesTax%1Sales").arg(nn);
    c.purchase = QStringLiteral("SalesTax%1Purchase").arg(nn);
    c.formula = (otherCharge ? QStringLiteral("CalcWithSalesOC") : QStringLiteral("CalcWithSalesTax")) + own;
    return c;
}

int findSlot(const Recordset& row, double percent, bool vatFlags, bool salesSide) {
    for (int slot = 1; slot <= kTaxSlotCount; ++slot) {
        const SlotColumns c = columns(slot);
        if (equals(row[c.percent], percent) && equals(row[c.enable], 1) && equals(row[vatFlags ? c.vat : c.cst], 1) &&
            equals(row[salesSide ? c.sales : c.purchase], 1))
            return slot;
    }
    return 0;
}

QStringList slotRuleColumns(bool withVat, bool withCst) {
    QStringList names;
    for (int slot = 1; slot <= kTaxSlotCount; ++slot) names << columns(slot).enable;
    for (int slot = 1; slot <= kTaxSlotCount; ++slot) names << columns(slot).percent;
    if (withVat)
        for (int slot = 1; slot <= kTaxSlotCount; ++slot) names << columns(slot).vat;
    if (withCst)
        for (int slot = 1; slot <= kTaxSlotCount; ++slot) names << columns(slot).cst;
    for (int slot = 1; slot <= kTaxSlotCount; ++slot) names << columns(slot).sales;
    for (int slot = 1; slot <= kTaxSlotCount; ++slot) names << columns(slot).purchase;
    return names;
}

QString selectFromControls(const QStringList& columns) {
    return QStringLiteral("SELECT ") + columns.join(QLatin1Char(',')) + QStringLiteral(" FROM CONTROLS");
}

double checked(double value) {
    if (!std::isfinite(value)) raiseError(6, QStringLiteral("Kavrol"), QStringLiteral("Overflow"));
    return value;
}

}  // namespace kavrol::taxslot
