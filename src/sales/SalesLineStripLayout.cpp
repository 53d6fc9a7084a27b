// The sales bill's twelve arrangements of the line fields under the item row.
#include <QHBoxLayout>

#include "sales/SalesLineStrip.h"

namespace kavrol {

SalesLinePanel salesLinePanel(bool batch, bool expiry, bool discount, bool itemWiseTax) {
    SalesLinePanel panel;
    if (expiry && !batch) return panel;
    const int base = !batch ? (itemWiseTax ? 2 : 1) : !expiry ? (itemWiseTax ? 4 : 3) : (itemWiseTax ? 6 : 5);
    panel.layout = (discount ? 6 : 0) + base;
    panel.showBothDiscounts = discount && panel.layout != 10;

    QStringList figures{QStringLiteral("rate")};
    if (discount) figures << QStringLiteral("discountPercent") << QStringLiteral("discountValue");
    if (itemWiseTax) figures << QStringLiteral("taxPercent") << QStringLiteral("taxValue");
    figures << QStringLiteral("value");
    const QString quantity = QStringLiteral("quantity"), stock = QStringLiteral("stock"),
                  remove = QStringLiteral("remove");
    QStringList batchRow{QStringLiteral("batch")};
    if (expiry) batchRow << QStringLiteral("expiry");

    switch (panel.layout) {
        case 1:
        case 2:
        case 7:
            panel.rows[0] = QStringList{quantity} + figures + QStringList{stock, remove};
            break;
        case 8:
            panel.rows[0] = {quantity, stock};
            panel.rows[1] = figures + QStringList{remove};
            break;
        case 10:
            panel.rows[0] = batchRow + QStringList{stock, remove};
            panel.rows[1] = QStringList{quantity} + figures;
            break;
        case 12:
            panel.rows[0] = batchRow + QStringList{stock};
            panel.rows[1] = QStringList{quantity} + figures + QStringList{remove};
            break;
        default:  // 3 to 6, 9 and 11
            panel.rows[0] = batchRow;
            panel.rows[1] = QStringList{quantity} + figures + QStringList{stock, remove};
            break;
    }
    if (!batch) panel.parked << QStringLiteral("batch");
    if (!expiry) panel.parked << QStringLiteral("expiry");
    if (!discount) panel.parked << QStringLiteral("discount");
    if (!itemWiseTax) panel.parked << QStringLiteral("tax");
    return panel;
}

void SalesLineStrip::arrange(const SalesLinePanel& panel, QWidget* holder) {
    static const QHash<QString, QStringList> groups{
        {QStringLiteral("batch"), {QStringLiteral("batch")}},
        {QStringLiteral("expiry"), {QStringLiteral("expiry")}},
        {QStringLiteral("discount"), {QStringLiteral("discountPercent"), QStringLiteral("discountValue")}},
        {QStringLiteral("tax"), {QStringLiteral("taxPercent"), QStringLiteral("taxValue")}}};
    auto take = [this](QWidget* column) {
        for (QHBoxLayout* line : lines_) line->removeWidget(column);
    };

    if (panel.layout != 0) {
        // The Add button belongs to the item row, which the arrangement never changes otherwise.
        if (QWidget* add = columns_.value(QStringLiteral("add")); add && rowOf(QStringLiteral("add")) != 0) {
            take(add);
            lines_[0]->addWidget(add);
        }
        for (int row = 1; row <= 2; ++row)
            while (QLayoutItem* item = lines_[row]->takeAt(0)) {
                const bool column = item->widget() && !columns_.key(item->widget()).isEmpty();
                if (column || item->spacerItem())
                    delete item;
                else  // what no row names (the notes box) goes to the end of the item row
                    lines_[0]->addItem(item);
            }
        for (int row = 1; row <= 2; ++row) {
            for (const QString& key : panel.rows[row - 1]) {
                QWidget* column = columns_.value(key);
                if (!column || parked_.contains(key)) continue;
                take(column);
                lines_[row]->addWidget(column);
            }
            lines_[row]->addStretch(1);
        }
    }
    for (const QString& group : panel.parked)
        for (const QString& key : groups.value(group)) {
            QWidget* column = columns_.value(key);
            if (!column || parked_.contains(key)) continue;
            take(column);
            column->setParent(holder);
            parked_.insert(key);
        }
}

int SalesLineStrip::rowOf(const QString& column) const {
    QWidget* w = columns_.value(column);
    if (!w || parked_.contains(column)) return -1;
    for (int row = 0; row < int(lines_.size()); ++row)
        if (lines_[row]->indexOf(w) >= 0) return row;
    return -1;
}

QStringList SalesLineStrip::columnsOfRow(int row) const {
    QStringList keys;
    for (int i = 0; i < lines_[row]->count(); ++i)
        if (QWidget* w = lines_[row]->itemAt(i)->widget(); w && !columns_.key(w).isEmpty()) keys << columns_.key(w);
    return keys;
}

}  // namespace kavrol
