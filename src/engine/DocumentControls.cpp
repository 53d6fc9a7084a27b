#include "engine/DocumentControls.h"

#include "platform/RuntimeError.h"

namespace kavrol {

namespace {

QString twoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

const QString kExchange = QStringLiteral("txtExChangeAmount");

}  // namespace

void noSuchControl(const QString& name) {
    raiseError(438, QStringLiteral("Kavrol"),
               QStringLiteral("Object doesn't support this property or method: ") + name);
}

const QStringList& DocumentControls::footBoxNames() {
    static const QStringList names = [] {
        QStringList list{QStringLiteral("txtSalesDiscountPercent"),
                         QStringLiteral("txtSalesDiscount"),
                         QStringLiteral("lblSalesDiscount"),
                         QStringLiteral("txtPFChargesPercent"),
                         QStringLiteral("txtPFCharges"),
                         QStringLiteral("lblPFCharges")};
        for (int slot = 1; slot <= kTaxSlotCount; ++slot)
            list << slotBoxName(slot) << percentBoxName(slot) << slotLabelName(slot);
        list << QStringLiteral("txtItemTotalValue") << QStringLiteral("txtNetAmount")
             << QStringLiteral("txtAdvanceReceivedAmount") << QStringLiteral("txtReceivedAmount")
             << QStringLiteral("txtBalanceAmt") << kExchange << QStringLiteral("lblRoudedOffDiifferenceAmount")
             << QStringLiteral("lblBillAmount") << QStringLiteral("txtOfferSalesAmount")
             << QStringLiteral("txtOfferDisPercentage") << QStringLiteral("txtOfferDiscountAmount")
             << QStringLiteral("txtEarnedPoints") << QStringLiteral("txtOrderNo") << QStringLiteral("cmdOrderNoSearch")
             << QStringLiteral("lblOrderNo");
        return list;
    }();
    return names;
}

DocumentControls::DocumentControls(QString formName, Foot foot) : Name(std::move(formName)), foot_(foot) {
    for (const QString& name : footBoxNames())
        if (foot_ == Foot::Full || (foot_ == Foot::AllButExchange && name != kExchange)) footBoxes_[name];
}

bool DocumentControls::hasFootBox(const QString& name) const { return footBoxes_.count(name) > 0; }

TextBox& DocumentControls::footBox(const QString& name) {
    const auto it = footBoxes_.find(name);
    if (it == footBoxes_.end()) noSuchControl(name);
    return it->second;
}

void DocumentControls::requireSlot(int slot) {
    if (slot < 1 || slot > kTaxSlotCount)
        raiseError(kErrSubscriptOutOfRange, QStringLiteral("Kavrol"), QStringLiteral("Subscript out of range"));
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

QString DocumentControls::slotLabelName(int slot) {
    requireSlot(slot);
    return slot <= kTaxOnlySlotCount
               ? QStringLiteral("lblSalesTaxLabel") + twoDigits(slot)
               : QStringLiteral("lblSalesOtherChargesLabel") + twoDigits(slot - kTaxOnlySlotCount);
}

TextBox& DocumentControls::slotBox(int slot) { return footBox(slotBoxName(slot)); }
TextBox& DocumentControls::percentBox(int slot) { return footBox(percentBoxName(slot)); }
TextBox& DocumentControls::slotLabel(int slot) { return footBox(slotLabelName(slot)); }

QString& DocumentControls::slotOperator(int slot) {
    requireSlot(slot);
    return operators_[slot - 1];
}

TextBox& DocumentControls::txtTaxValue() {
    if (!hasTaxValueBox()) noSuchControl(QStringLiteral("txtTaxValue"));
    return taxValue_;
}

TextBox& DocumentControls::sbrTotalPanel(int panel) {
    if (panel < 1 || panel > int(panels_.size()))
        raiseError(kErrSubscriptOutOfRange, QStringLiteral("Kavrol"), QStringLiteral("Index out of bounds"));
    return panels_[panel - 1];
}

bool DocumentControls::isSalesSide() const {
    const QString name = Name.toUpper();
    return name == QLatin1String("FRMSALES") || name == QLatin1String("FRMSALESBATCH") ||
           name == QLatin1String("FRMSALESRETURN") || name == QLatin1String("FRMSALESORDERENTRY");
}

}  // namespace kavrol
