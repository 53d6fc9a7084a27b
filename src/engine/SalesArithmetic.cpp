#include "engine/SalesArithmetic.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

#include "core/Err.h"
#include "core/NumText.h"
#include "core/Public_Dec.h"
#include "core/Settings.h"
#include "core/modGenRoutines.h"
#include "engine/Charges.h"
#include "engine/UnitConversion.h"
#include "platform/RuntimeError.h"

namespace kavrol {

namespace {

const QString kAmount = QStringLiteral("0.00");

QString amount(double value) { return Format(value, kAmount); }
QString plainNumber(double value) { return Format(value, QString()); }

// A two-level quantity is converted strictly: an empty or non-numeric box is an error.
double strictNumber(const QString& text) {
    static const QRegularExpression number(QStringLiteral("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)$"));
    const QString trimmed = text.trimmed();
    if (!number.match(trimmed).hasMatch())
        raiseError(kErrTypeMismatch, QStringLiteral("Kavrol"), QStringLiteral("Type mismatch"));
    return trimmed.toDouble();
}

bool readDiscountAvailable(int itemCode) {
    const Recordset rs = gConnection.OpenRecordset(
        QStringLiteral("SELECT ItemDiscountAvailable FROM ITEM WHERE ItemCode = ?"), {itemCode});
    return rs.RecordCount() >= 1 && !rs.Fields(0).isNull() && rs.Fields(0).toDouble() == 1;
}

// The line's item flag as the model keeps it; an item the model does not know yet is read once.
bool allowsDiscount(SalesDocument& doc, int itemCode) {
    if (const std::optional<bool> kept = doc.itemDiscountAvailable(itemCode)) return *kept;
    const bool allowed = readDiscountAvailable(itemCode);
    doc.setItemDiscountAvailable(itemCode, allowed);
    return allowed;
}

// chargesRun: Cal_Charges follows in the same recomputation (series 1).
void itemTotal(SalesDocument& doc, bool isVAT, bool chargesRun) {
    guarded("modSales", "Cal_ItemTotalValue", [&] {
        using namespace SalesGridLayout;
        DocumentControls& frm = doc.controls();
        GridModel& grid = doc.grdItem();
        TextBox& total = frm.txtItemTotalValue();
        TextBox& quantityPanel = frm.sbrTotalPanel(2);
        total.Text = kAmount;
        frm.txtNetAmount().Text = kAmount;
        quantityPanel.Text = kAmount;
        if (!frm.txtSalesDiscountPercent().Visible) frm.txtSalesDiscountPercent().Text = QStringLiteral("0");
        if (!frm.txtSalesDiscount().Visible) frm.txtSalesDiscount().Text = QStringLiteral("0");

        for (int row = 1; row < grid.Rows(); ++row) {
            total.Text = amount(Val(total.Text) + Val(grid.TextMatrix(row, Value)));
            frm.sbrTotalPanel(4).Text = amount(Val(total.Text));
            quantityPanel.Text = plainNumber(Val(quantityPanel.Text) + Val(grid.TextMatrix(row, Quantity)));
        }

        const double discountPercent = Val(frm.txtSalesDiscountPercent().Text);
        if (discountPercent > 0) frm.txtSalesDiscount().Text = amount(discountPercent * Val(total.Text) / 100);
        total.Text = amount(Val(total.Text) - Val(frm.txtSalesDiscount().Text));

        // The offer card's discount, afresh from the lines, so no amount of an earlier card stays.
        TextBox& offerSales = frm.txtOfferSalesAmount();
        offerSales.Text = kAmount;
        for (int row = 1; row < grid.Rows(); ++row)
            if (allowsDiscount(doc, int(Val(grid.TextMatrix(row, ItemCode)))))
                offerSales.Text = plainNumber(Val(offerSales.Text) + Val(grid.TextMatrix(row, Value)));
        const double offerPercent = Val(frm.txtOfferDisPercentage().Text);
        frm.txtOfferDiscountAmount().Text =
            offerPercent > 0 ? amount(offerPercent / 100 * Val(offerSales.Text)) : kAmount;
        total.Text = amount(Val(total.Text) - Val(frm.txtOfferDiscountAmount().Text));

        // "-" slots: the estimate series carries none; with item-wise tax off the charges step takes off
        // the slots it handles, and only the others are taken off here.
        if (!chargesRun) return;
        const QList<int> byCharges = CONTROLS.TaxType ? QList<int>() : slotsDeductedByCharges(frm, isVAT);
        for (int slot = 1; slot <= kTaxSlotCount; ++slot) {
            if (!frm.isDeduction(slot) || byCharges.contains(slot)) continue;
            if (slot <= 2 && Val(frm.percentBox(slot).Text) != 0) continue;
            total.Text = amount(Val(total.Text) - Val(frm.slotBox(slot).Text));
        }
    });
}

}  // namespace

void Cal_ItemValue(SalesDocument& doc) {
    guarded("modSales", "Cal_ItemValue", [&] {
        const ItemUnit& unit = doc.itemUnit();
        const LineState& line = doc.line();
        const double rate = Val(doc.txtItemRate().Text);
        const double percent = Val(doc.txtDiscountPercent().Text);
        const double taxPercent = Val(doc.txtTaxPrecentage().Text);
        QString discount = doc.txtDiscountValue().Text;
        // Tax box exists whenever the percentage box does; reach it before anything is written.
        TextBox& taxBox = doc.txtTaxValue();
        TextBox& valueBox = doc.txtItemValue();

        double quantity = 0, count = 0, gross = 0;
        const int perUnit = unit.SubQuantity;
        if (unit.SubQtyYN) {
            count = CONVERT_TO_SUBUOM(strictNumber(doc.txtItemQuantity().Text), perUnit, unit.FormatDigits);
            gross = rate / perUnit * count;
        } else {
            quantity = Val(doc.txtItemQuantity().Text);
            gross = quantity * rate;
        }

        // The discount is taken on the gross value as the value box would show it.
        if (percent > 0) discount = amount(percent * Val(amount(gross)) / 100);
        if (line.RateIncludesTax) discount = QStringLiteral("0");
        const QString value = amount(gross - Val(discount));

        QString tax = taxBox.Text;
        if (CONTROLS.TaxType) {
            if (taxPercent <= 0)
                tax = kAmount;
            else if (!line.RateIncludesTax)
                tax = amount(taxPercent * Val(value) / 100);
            else if (unit.SubQtyYN)
                tax = amount(line.InclusiveRate / perUnit * count - rate / perUnit * count);
            else
                tax = amount(quantity * line.InclusiveRate - quantity * rate);
        }

        doc.txtDiscountValue().Text = discount;
        valueBox.Text = value;
        taxBox.Text = tax;
    });
}

bool Is_Dealer(int customerCode) {
    return guarded("modSales", "Is_Dealer", false, [&] {
        const Recordset rs = gConnection.OpenRecordset(
            QStringLiteral("SELECT CustomerType FROM CUSTOMER WHERE CustCode = ?"), {customerCode});
        return rs.RecordCount() >= 1 && !rs.Fields(0).isNull() && rs.Fields(0).toDouble() == 1;
    });
}

void Cal_ItemTotalValue(SalesDocument& doc) { itemTotal(doc, doc.VatBill(), doc.SalesSeries() == 1); }

void Cal_NetAmount(SalesDocument& doc, bool isVAT, int billMode) {
    guarded("modSales", "Cal_NetAmount", [&] {
        DocumentControls& frm = doc.controls();
        itemTotal(doc, isVAT, billMode == 1);
        if (CONTROLS.SoftAddPrint) Cal_EarnedPoints(doc);

        const QString zero = QStringLiteral("0");
        if (billMode == 1) {
            Cal_Charges(frm, isVAT);
        } else {
            frm.txtPFCharges().Text = zero;
            for (int slot = 1; slot <= kTaxSlotCount; ++slot) frm.slotBox(slot).Text = zero;
        }
        if (!frm.txtPFCharges().Enabled) {
            frm.txtPFChargesPercent().Text = zero;
            frm.txtPFCharges().Text = zero;
        }
        for (int slot = 1; slot <= kTaxSlotCount; ++slot) {
            if (frm.percentBox(slot).Enabled) continue;
            frm.percentBox(slot).Text = zero;
            frm.slotBox(slot).Text = zero;
        }

        double net = Val(frm.txtItemTotalValue().Text) + Val(frm.txtPFCharges().Text);
        for (int slot = 1; slot <= kTaxSlotCount; ++slot)
            if (frm.percentBox(slot).Tag.trimmed() == QLatin1String("+")) net += Val(frm.slotBox(slot).Text);
        TextBox& netBox = frm.txtNetAmount();
        netBox.Text = amount(net);
        if (doc.kind() == SalesDocument::Kind::QuickBill) {
            net -= Val(frm.txtExChangeAmount().Text);
            netBox.Text = amount(net);
        }

        const double advance = Val(frm.txtAdvanceReceivedAmount().Text);
        TextBox& received = frm.txtReceivedAmount();
        // The amount due, net less the advance; a typed or stored amount stands while it does not follow.
        const auto follow = [&] {
            if (doc.ReceivedFollowsNet()) received.Text = amount(std::max(0.0, Val(netBox.Text) - advance));
        };
        const auto balance = [&] { return net - (advance + Val(received.Text) + doc.CardAmount()); };
        follow();
        gNetAmountBeforeRound = net;
        frm.lblRoudedOffDiifferenceAmount().Caption = zero;
        if (CONTROLS.RoundYN) {
            // Half-way goes to the even whole amount, on the net as the box shows it.
            const double rounded = Round(Val(amount(net)));
            frm.lblRoudedOffDiifferenceAmount().Caption = amount(rounded - net);
            netBox.Text = amount(rounded);
            net = rounded;
        }
        frm.txtBalanceAmt().Text = amount(balance());
        frm.lblBillAmount().Caption = frm.txtBalanceAmt().Text;
        follow();
        frm.txtBalanceAmt().Text = amount(balance());
        netBox.Text = amount(Val(netBox.Text));
    });
}

void Calculate_OfferAmount(SalesDocument& doc) {
    guarded("modSales", "Calculate_OfferAmount", [&] { Cal_NetAmount(doc, doc.VatBill(), doc.SalesSeries()); });
}

bool Is_DiscountRequired(int itemCode) {
    return guarded("modSales", "Is_DiscountRequired", false, [&] { return readDiscountAvailable(itemCode); });
}

void Cal_EarnedPoints(SalesDocument& doc) {
    guarded("modSales", "Cal_EarnedPoints", [&] {
        TextBox& points = doc.controls().txtEarnedPoints();
        const double total = Val(doc.controls().txtItemTotalValue().Text);
        Recordset rs = gConnection.OpenRecordset(QStringLiteral(
            " Select RewardType,RewardAmountPerPoint,REWARDMASTER.RewardCode from REWARDMASTER  where 1=1"));
        if (rs.RecordCount() < 1) return;
        const double perPoint = rs["RewardAmountPerPoint"].isNull() ? 0 : rs["RewardAmountPerPoint"].toDouble();
        points.Text = perPoint == 0 ? QStringLiteral("0") : QString::number(qint64(std::floor(total / perPoint)));
        Terminate_RecSet(rs);
    });
}

}  // namespace kavrol
