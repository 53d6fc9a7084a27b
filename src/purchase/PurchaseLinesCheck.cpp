// The checks a purchase line passes before it goes into the list, and the maximum-stock warning.
#include "core/ItemStock.h"
#include "core/NumText.h"
#include "core/Public_Dec.h"
#include "core/Settings.h"
#include "engine/TaxSlots.h"
#include "platform/MsgBox.h"
#include "purchase/PurchaseLines.h"

namespace kavrol {

bool PurchaseLineEntry::Item_Check() {
    return check("Item_Check", [&] {
        const QString caption = screen_.caption();
        const auto warn = [&](const QString& message, int style) { tell(message, style, caption); };
        const double quantity = Val(doc_.txtItemQuantity().Text);
        const double taxPercent = Val(doc_.txtTaxPrecentage().Text);

        if (doc_.txtItemRefNo().Text.isEmpty()) {
            warn(QStringLiteral("Invalid Item ID"), vbExclamation);
            screen_.setFocusTo(QStringLiteral("txtItemRefNo"), false);
            return false;
        }
        if (doc_.txtItemName().Text.isEmpty()) {
            warn(QStringLiteral("Please Give Proper Item Name"), vbExclamation);
            screen_.setFocusTo(QStringLiteral("txtItemName"), false);
            return false;
        }
        if (!(quantity > 0)) {
            warn(QStringLiteral("Please Give Proper Item Quantity"), vbExclamation);
            if (doc_.txtItemQuantity().Enabled) screen_.setFocusTo(QStringLiteral("txtItemQuantity"), false);
            return false;
        }
        if (doc_.txtSuppRefName().Text.trimmed().isEmpty()) {
            warn(QStringLiteral("Please Select the Supplier Name"), vbExclamation);
            screen_.setFocusTo(QStringLiteral("txtSuppRefName"), false);
            return false;
        }
        if (doc_.TaxType) {
            if (taxPercent > 0 && !Is_TaxPercentageExist(taxPercent, doc_.IsVAT())) {
                refuse(QStringLiteral(" Tax Percentage Not Exist  "), vbInformation,
                       QStringLiteral("txtTaxPrecentage"));
                return false;
            }
        } else if (!(Val(doc_.txtSaleRate().Text) > 0)) {
            doc_.txtSaleRate().Text = QStringLiteral("0");
        }

        if (doc_.ItemBatchRequired) {
            const QString batch = doc_.txtBatchNo().Text.trimmed();
            if (batch.isEmpty()) {
                warn(QStringLiteral(" Batch No Should Not Be Empty "), vbInformation);
                const TextBox& box = doc_.txtBatchNo();
                // A batch box the operator cannot reach does not hold the line back.
                if (box.Visible && box.Enabled) {
                    screen_.setFocusTo(QStringLiteral("txtBatchNo"), false);
                    return false;
                }
            } else {
                const ListModel& list = doc_.lvwItem();
                const double rate = Val(doc_.txtItemRate().Text);
                for (int item = 1; item <= list.Count(); ++item) {
                    if (doc_.LineEdit && item == list.SelectedItem()) continue;
                    const PurchaseLine line = doc_.line(item);
                    if (line.BatchNo.trimmed() != batch || line.ItemCode != doc_.CurrentItemCode) continue;
                    if (!(line.Rate > 0) || !(rate > 0)) continue;
                    refuse(QStringLiteral(" Batch No Exist in  ") + QString::number(item) + QStringLiteral(" th Row "),
                           vbInformation, QStringLiteral("txtBatchNo"));
                    return false;
                }
            }
        }

        // The second series books no tax: its lines are not held to a tax value.
        if (doc_.PurchaseType() == 1 && taxPercent > 0 && !(Val(doc_.txtTaxValue().Text) > 0)) {
            warn(QStringLiteral(" Tax Value Should not be Zero "), vbInformation);
            return false;
        }
        const double saleRate = Val(doc_.txtSaleRate().Text);
        if (!(saleRate > 0))
            warn(QStringLiteral(" Sale Rate Not given "), vbCritical);
        else if (Val(doc_.txtItemRate().Text) > saleRate)
            warn(QStringLiteral(" Sale Rate Less than Purchase Rate  "), vbCritical);
        if (CONTROLS.MaximumStockAlert && !IsMaximumStock(doc_.CurrentItemCode))
            warn(QStringLiteral("After this Entry Quantity exceed Maximum Stock Level "), vbCritical);
        return true;
    });
}

double PurchaseLineEntry::billHolding(int itemCode, const ItemUnit& unit) {
    // A loaded bill's stored lines are already in the item's stock: only what a line holds beyond its
    // stored quantity is added, and a removed stored line gives its quantity back.
    const bool loaded = doc_.FormMode() == QLatin1String("C");
    const ListModel& list = doc_.lvwItem();
    double holding = 0;
    for (int item = 1; item <= list.Count(); ++item) {
        const PurchaseLine line = doc_.line(item);
        if (line.ItemCode != itemCode) continue;
        const double stored = loaded ? unit.count(line.DBQty.value_or(0)) : 0;
        if (doc_.LineEdit && item == list.SelectedItem()) {
            holding -= stored;
            continue;
        }
        holding += unit.count(line.Quantity) - stored;
    }
    if (!loaded) return holding;
    const ListModel& removed = doc_.lvwRemovedItems();
    for (int item = 1; item <= removed.Count(); ++item) {
        if (int(Val(removed.SubItems(item, PurchaseListLayout::ItemCode))) != itemCode) continue;
        holding -= unit.count(Val(removed.SubItems(item, PurchaseListLayout::DBQty)));
    }
    return holding;
}

bool PurchaseLineEntry::IsMaximumStock(int itemCode) {
    return check("IsMaximumStock", [&] {
        const Recordset rs = gConnection.OpenRecordset(
            QStringLiteral("SELECT MaximumStock FROM ITEM WHERE ItemCode = ? AND StockRequired = 1"), {itemCode});
        // An item that keeps no stock has no maximum.
        if (rs.eof()) return true;
        const double maximum = rs["MaximumStock"].isNull() ? 0 : rs["MaximumStock"].toDouble();
        if (!(maximum > 0)) return true;
        const ItemUnit unit = SalesDocument::unitOf(itemCode);
        const ItemUnit current = doc_.itemUnit();
        doc_.setItemUnit(unit);
        const double stock = Get_Stock(itemCode, short(doc_.PurchaseType()));
        doc_.setItemUnit(current);
        const double after = stock + billHolding(itemCode, unit) + unit.count(Val(doc_.txtItemQuantity().Text));
        return !(after > unit.count(maximum));
    });
}

}  // namespace kavrol
