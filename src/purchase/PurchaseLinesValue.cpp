// The valuation of the purchase line being entered: sub-units carried into units, a tax-inclusive rate
// turned into the rate before tax, the sale rate proposed, the discount, value and tax of the line, and the
// batch details an earlier line of the item carries.
#include "core/NumText.h"
#include "core/Public_Dec.h"
#include "core/Settings.h"
#include "engine/TaxLookups.h"
#include "engine/UnitConversion.h"
#include "platform/MsgBox.h"
#include "purchase/PurchaseLines.h"

namespace kavrol {

namespace {

const QString kAmount = QStringLiteral("0.00");

QString amount(double value) { return Format(value, kAmount); }

}  // namespace

const QStringList& PurchaseLineEntry::numericBoxes() {
    static const QStringList names{
        QStringLiteral("txtItemQuantity"),    QStringLiteral("txtFreeQuantity"),  QStringLiteral("txtItemRate"),
        QStringLiteral("txtDiscountPercent"), QStringLiteral("txtDiscountValue"), QStringLiteral("txtTaxPrecentage"),
        QStringLiteral("txtTaxValue"),        QStringLiteral("txtItemValue"),     QStringLiteral("txtSaleRate"),
        QStringLiteral("txtMRPPrice"),        QStringLiteral("txtDealerprice")};
    return names;
}

double PurchaseLineEntry::grossValue() {
    const ItemUnit& unit = doc_.itemUnit();
    const double rate = Val(doc_.txtItemRate().Text);
    const double quantity = Val(doc_.txtItemQuantity().Text);
    if (unit.SubQtyYN) return rate / unit.SubQuantity * unit.count(quantity);
    return quantity * rate;
}

void PurchaseLineEntry::Cal_ItemValue() {
    run("Cal_ItemValue", [&] {
        if (doc_.PurchaseType() == 2) return;
        const double rate = Val(doc_.txtItemRate().Text);
        if (!(Val(doc_.txtSaleRate().Text) > 0))
            doc_.txtSaleRate().Text = amount(rate + rate * doc_.ItemProfitPercentage / 100);
        const double percent = Val(doc_.txtDiscountPercent().Text);
        if (percent > 0) {
            doc_.txtItemValue().Text = amount(grossValue());
            doc_.txtDiscountValue().Text = amount(percent * Val(doc_.txtItemValue().Text) / 100);
        }
        // A tax-inclusive rate carries no discount.
        if (doc_.RateIncludesTax) doc_.txtDiscountValue().Text = kAmount;
        doc_.txtItemValue().Text = amount(grossValue() - Val(doc_.txtDiscountValue().Text));
        if (!doc_.TaxType) return;

        const double taxPercent = Val(doc_.txtTaxPrecentage().Text);
        const ItemUnit& unit = doc_.itemUnit();
        const double quantity = Val(doc_.txtItemQuantity().Text);
        TextBox& tax = doc_.txtTaxValue();
        if (!(taxPercent > 0))
            tax.Text = kAmount;
        else if (!doc_.RateIncludesTax)
            tax.Text = amount(taxPercent * Val(doc_.txtItemValue().Text) / 100);
        else if (unit.SubQtyYN)
            tax.Text = amount((doc_.RateWithTax - rate) / unit.SubQuantity * unit.count(quantity));
        else
            tax.Text = amount(quantity * doc_.RateWithTax - quantity * rate);
    });
}

void PurchaseLineEntry::workOutQtyDifference() {
    doc_.QtyDifference = 0;
    const int selected = doc_.lvwItem().SelectedItem();
    if (doc_.FormMode() != QLatin1String("C") || !doc_.LineEdit || selected < 1) return;
    // Two-level quantities differ by their counts of sub-units.
    const ItemUnit& unit = doc_.itemUnit();
    const double change =
        unit.count(Val(doc_.txtItemQuantity().Text)) - unit.count(doc_.line(selected).DBQty.value_or(0));
    doc_.QtyDifference = Val(Format(unit.shown(change), unit.QtyFormat));
}

void PurchaseLineEntry::formatQuantity() {
    const ItemUnit& unit = doc_.itemUnit();
    TextBox& box = doc_.txtItemQuantity();
    if (unit.SubQtyYN) {
        QString text = box.Text.trimmed();
        CONVERT_TO_UOM(text, unit.SubQuantity);
        box.Text = text;
    }
    box.Text = Format(Val(box.Text), unit.QtyFormat);
}

void PurchaseLineEntry::txtItemQuantity_LostFocus() {
    run("txtItemQuantity_LostFocus", [&] {
        doc_.QtyDifference = 0;
        // The item's unit afresh; with no item chosen the quantity counts in whole units.
        doc_.setItemUnit(SalesDocument::unitOf(doc_.CurrentItemCode));
        TextBox& box = doc_.txtItemQuantity();
        formatQuantity();
        workOutQtyDifference();
        // The value follows the quantity as shown: a two-level quantity by its count of sub-units.
        if (Val(box.Text) > 0)
            doc_.txtItemValue().Text = amount(grossValue());
        else
            box.Text = QStringLiteral("0");
        Cal_ItemValue();
    });
}

void PurchaseLineEntry::txtFreeQuantity_LostFocus() {
    run("txtFreeQuantity_LostFocus", [&] {
        TextBox& free = doc_.txtFreeQuantity();
        if (!IsNumeric(free.Text)) free.Text = QStringLiteral("0");
        formatQuantity();
    });
}

void PurchaseLineEntry::txtItemRate_GotFocus() {
    run("txtItemRate_GotFocus", [&] {
        if (CONTROLS.TaxType && doc_.RateIncludesTax) doc_.FocusValue = Val(doc_.txtItemRate().Text);
    });
}

void PurchaseLineEntry::txtItemRate_LostFocus() {
    run("txtItemRate_LostFocus", [&] {
        TextBox& rate = doc_.txtItemRate();
        const double typed = Val(rate.Text);
        // A rate left unchanged is not taken for an inclusive one a second time.
        if (typed != doc_.FocusValue && typed > 0 && doc_.RateIncludesTax && CONTROLS.TaxType) {
            doc_.RateWithTax = typed;
            rate.Text = amount(Get_TaxRate(typed, Val(doc_.txtTaxPrecentage().Text)));
        }
        if (doc_.ItemProfitPercentage > 0) {
            const double r = Val(rate.Text);
            doc_.txtSaleRate().Text = amount(r + r * doc_.ItemProfitPercentage / 100);
        }
        Cal_ItemValue();
    });
}

void PurchaseLineEntry::txtDiscountPercent_LostFocus() {
    run("txtDiscountPercent_LostFocus", [&] {
        TextBox& box = doc_.txtDiscountPercent();
        const double percent = Val(box.Text);
        if (percent > 100) {
            refuse(QStringLiteral(" Discount Percentage Exceeded "), vbInformation,
                   QStringLiteral("txtDiscountPercent"));
            return;
        }
        if (percent != 0)
            doc_.txtDiscountValue().Text = amount(percent / 100 * Val(doc_.txtItemValue().Text));
        else
            box.Text = kAmount;
        Cal_ItemValue();
    });
}

void PurchaseLineEntry::txtDiscountValue_LostFocus() {
    run("txtDiscountValue_LostFocus", [&] {
        const double whole = Val(doc_.txtItemRate().Text) * Val(doc_.txtItemQuantity().Text);
        if (whole >= Val(doc_.txtDiscountValue().Text)) {
            Cal_ItemValue();
            return;
        }
        refuse(QStringLiteral("Discount Value Exceeded "), vbInformation, QStringLiteral("txtDiscountValue"));
    });
}

void PurchaseLineEntry::txtTaxPrecentage_GotFocus() {
    run("txtTaxPrecentage_GotFocus", [&] { doc_.FocusValue = Val(doc_.txtTaxPrecentage().Text); });
}

void PurchaseLineEntry::txtTaxPrecentage_LostFocus() {
    run("txtTaxPrecentage_LostFocus", [&] {
        const double percent = Val(doc_.txtTaxPrecentage().Text);
        // The rate before tax comes again from the inclusive rate kept, never from the rate already reduced.
        if (percent != doc_.FocusValue && percent > 0 && doc_.RateIncludesTax)
            doc_.txtItemRate().Text = amount(Get_TaxRate(doc_.RateWithTax, percent));
        Cal_ItemValue();
    });
}

void PurchaseLineEntry::txtMRPPrice_LostFocus() {
    run("txtMRPPrice_LostFocus", [&] {
        if (!(doc_.ItemProfitPercentage > 0) && !(Val(doc_.txtSaleRate().Text) > 0))
            doc_.txtSaleRate().Text = amount(Val(doc_.txtMRPPrice().Text));
    });
}

void PurchaseLineEntry::txtBatchNo_LostFocus() {
    run("txtBatchNo_LostFocus", [&] {
        TextBox& batch = doc_.txtBatchNo();
        if (batch.Text.isEmpty()) return;
        batch.Text = batch.Text.toUpper();
        Fill_BatchDetails();
    });
}

void PurchaseLineEntry::Fill_BatchDetails() {
    run("Fill_BatchDetails", [&] {
        // The batch's details come from the item's own earlier lines, the latest first. Batch numbers are
        // stored trimmed, as the stock of a batch reads them.
        const Recordset rs = gConnection.OpenRecordset(
            QStringLiteral("SELECT T.ExpiryDate, T.DealerPrice, T.MRPPrice, T.SaleRate FROM PURCHASEITEMS T "
                           "LEFT JOIN PURCHASE H ON H.PurchaseNo = T.PurchaseNo "
                           "WHERE T.ItemCode = ? AND T.BatchNo = ? "
                           "ORDER BY CASE WHEN COALESCE(H.PurchaseDate, T.PurchaseDate) IS NULL THEN 0 ELSE 1 END "
                           "DESC, COALESCE(H.PurchaseDate, T.PurchaseDate) DESC, "
                           "CASE WHEN H.SortPurchaseNo IS NULL THEN 0 ELSE 1 END DESC, H.SortPurchaseNo DESC, "
                           "T.SerialNo DESC LIMIT 1"),
            {doc_.CurrentItemCode, doc_.txtBatchNo().Text.trimmed()});
        if (rs.eof()) return;
        const auto number = [](const Field& f) { return f.isNull() ? 0.0 : f.toDouble(); };
        if (!rs["ExpiryDate"].isNull()) {
            const QDate expiry = rs["ExpiryDate"].toDate();
            if (expiry.isValid()) doc_.dtpExpiryDate().Value = QDate(expiry.year(), expiry.month(), 1);
        }
        doc_.txtMRPPrice().Text = amount(number(rs["MRPPrice"]));
        doc_.txtDealerprice().Text = amount(number(rs["DealerPrice"]));
        doc_.txtSaleRate().Text = amount(number(rs["SaleRate"]));
    });
}

}  // namespace kavrol
