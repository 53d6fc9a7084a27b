#include "engine/DocumentControls.h"

#include "platform/RuntimeError.h"

namespace kavrol {

namespace {

QString twoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// What a screen answers when a routine reaches for a control it does not have.
[[noreturn]] void noSuchControl(const QString& box) {
    raiseError(438, QStringLiteral("Kavrol"), QStringLiteral("Object doesn't support this property or method: ") + box);
}

}  // namespace

DocumentControls::DocumentControls(QString formName, Foot foot) : Name(std::move(formName)), foot_(foot) {}

void DocumentControls::requireSlot(int slot) {
    if (slot < 1 || slot > kTaxSlotCount)
        raiseError(kErrSubscriptOutOfRange, QStringLiteral("Kavrol"), QStringLiteral("Subscript out of range"));
}

void DocumentControls::requireFoot(const QString& box) const {
    if (!hasFootBoxes()) noSuchControl(box);
}

QString DocumentControls::slotBoxName(int slot) {
    requireSlot(slot);
    return slot <= kTaxOnlySlotCount ? QStringLiteral("txtSalesTax") + twoDigits(slot)
                                     : QStringLiteral("txtSalesOtherCharges") + twoDigits(slot - kTaxOnlySlotCount);
}

QString DocumentControls::percentBoxName(int slot) {
    requireSlot(slot);
    return slot <= kTaxOnlySlotCount
               ? QStringLiteral("txtSalesTaxPercent") + twoDigits(slot)
               : QStringLiteral("txtSalesOtherChargesPercent") + twoDigits(slot - kTaxOnlySlotCount);
}

TextBox& DocumentControls::slotBox(int slot) {
    requireFoot(slotBoxName(slot));
    return slotBoxes_[slot - 1];
}

TextBox& DocumentControls::percentBox(int slot) {
    requireFoot(percentBoxName(slot));
    return percentBoxes_[slot - 1];
}

QString& DocumentControls::slotOperator(int slot) {
    requireSlot(slot);
    return operators_[slot - 1];
}

TextBox& DocumentControls::txtPFChargesPercent() {
    requireFoot(QStringLiteral("txtPFChargesPercent"));
    return pfChargesPercent_;
}

TextBox& DocumentControls::txtPFCharges() {
    requireFoot(QStringLiteral("txtPFCharges"));
    return pfCharges_;
}

TextBox& DocumentControls::txtItemTotalValue() {
    requireFoot(QStringLiteral("txtItemTotalValue"));
    return itemTotalValue_;
}

TextBox& DocumentControls::txtTaxValue() {
    if (!hasTaxValueBox()) noSuchControl(QStringLiteral("txtTaxValue"));
    return taxValue_;
}

bool DocumentControls::isSalesSide() const {
    const QString name = Name.toUpper();
    return name == QLatin1String("FRMSALES") || name == QLatin1String("FRMSALESBATCH") ||
           name == QLatin1String("FRMSALESRETURN") || name == QLatin1String("FRMSALESORDERENTRY");
}

}  // namespace kavrol
