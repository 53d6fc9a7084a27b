#include "purchase/PurchaseFoot.h"

#include "core/Err.h"
#include "core/NumText.h"
#include "core/Settings.h"
#include "engine/Charges.h"
#include "platform/MsgBox.h"
#include "purchase/PurchaseLines.h"

namespace kavrol {

namespace {

const QString kAmount = QStringLiteral("0.00");

QString amount(double value) { return Format(value, kAmount); }

// The sum of the line values, before the bill discount.
double linesValue(const PurchaseDocument& doc) {
    const ListModel& list = doc.lvwItem();
    double value = 0;
    for (int item = 1; item <= list.Count(); ++item) value += Val(list.SubItems(item, PurchaseListLayout::Value));
    return value;
}

void refuse(PurchaseDocument&, PurchaseLineScreen& screen, const QString& message, const QString& box) {
    screen.showModel();
    MsgBox(message, vbInformation, screen.caption());
    screen.setFocusTo(box, true);
}

bool isSlotPercentBox(const QString& box, int& slot) {
    for (slot = 1; slot <= kTaxSlotCount; ++slot)
        if (box == DocumentControls::percentBoxName(slot)) return true;
    return false;
}

bool isSlotBox(const QString& box) {
    for (int slot = 1; slot <= kTaxSlotCount; ++slot)
        if (box == DocumentControls::slotBoxName(slot)) return true;
    return false;
}

}  // namespace

void Cal_Total(PurchaseDocument& doc) {
    guarded("frmPurchase", "Cal_Total", [&] {
        const ListModel& list = doc.lvwItem();
        double quantity = 0;
        for (int item = 1; item <= list.Count(); ++item)
            quantity += Val(list.SubItems(item, PurchaseListLayout::Quantity));
        const double value = linesValue(doc);
        doc.sbrTotal(4).Text = Plain(quantity);
        doc.sbrTotal(7).Text = amount(value);
        DocumentControls& foot = doc.controls();
        TextBox& total = foot.txtItemTotalValue();
        total.Text = amount(value);
        const double percent = Val(foot.txtSalesDiscountPercent().Text);
        if (percent > 0) {
            const double discount = Val(total.Text) * percent / 100;
            foot.txtSalesDiscount().Text = Plain(discount);
            total.Text = amount(Val(total.Text) - discount);
        } else if (Val(foot.txtSalesDiscount().Text) > 0) {
            total.Text = amount(Val(total.Text) - Val(foot.txtSalesDiscount().Text));
        }
    });
}

void Cal_NetAmount(PurchaseDocument& doc) {
    guarded("frmPurchase", "Cal_NetAmount", [&] {
        Cal_Total(doc);
        DocumentControls& foot = doc.controls();
        const bool firstSeries = doc.PurchaseType() == 1;
        // A "-" slot that the charges take off the item total is not taken off the net amount again.
        const QList<int> deducted = firstSeries ? slotsDeductedByCharges(foot, doc.IsVAT()) : QList<int>();
        if (firstSeries) {
            Cal_Charges(foot, doc.IsVAT());
        } else {
            foot.txtPFCharges().Text = QStringLiteral("0");
            for (int slot = 1; slot <= kTaxSlotCount; ++slot) foot.slotBox(slot).Text = QStringLiteral("0");
        }
        if (!foot.txtPFCharges().Visible) {
            foot.txtPFChargesPercent().Text = QStringLiteral("0");
            foot.txtPFCharges().Text = QStringLiteral("0");
        }
        for (int slot = 1; slot <= kTaxSlotCount; ++slot) {
            if (foot.percentBox(slot).Visible) continue;
            foot.percentBox(slot).Text = QStringLiteral("0");
            foot.slotBox(slot).Text = QStringLiteral("0");
        }

        double net = Val(foot.txtItemTotalValue().Text) + Val(foot.txtPFCharges().Text);
        for (int slot = 1; slot <= kTaxSlotCount; ++slot) {
            if (deducted.contains(slot)) continue;
            const double value = Val(foot.slotBox(slot).Text);
            net += foot.percentBox(slot).Tag == QLatin1String("+") ? value : -value;
        }
        TextBox& netBox = foot.txtNetAmount();
        netBox.Text = amount(net);
        TextBox& roundOff = foot.lblRoudedOffDiifferenceAmount();
        roundOff.Caption = QStringLiteral("0");
        if (CONTROLS.RoundYN) {
            const double shown = Val(netBox.Text);
            const double rounded = Round(shown, 0);
            roundOff.Caption = Plain(Round(shown - rounded, 2));
            netBox.Text = amount(rounded);
        }
        foot.txtBalanceAmt().Text = Plain(Val(netBox.Text) - Val(doc.txtPaidAmount().Text));
    });
}

const QStringList& footNumericBoxes() {
    static const QStringList names = [] {
        QStringList n{QStringLiteral("txtSalesDiscount"), QStringLiteral("txtSalesDiscountPercent"),
                      QStringLiteral("txtPFCharges"), QStringLiteral("txtPFChargesPercent")};
        for (int slot = 1; slot <= kTaxSlotCount; ++slot)
            n << DocumentControls::slotBoxName(slot) << DocumentControls::percentBoxName(slot);
        n << QStringLiteral("txtPaidAmount");
        return n;
    }();
    return names;
}

void footBox_LostFocus(PurchaseDocument& doc, PurchaseLineScreen& screen, const QString& box) {
    const QByteArray procedure = (box + QStringLiteral("_LostFocus")).toLatin1();
    guarded("frmPurchase", procedure.constData(), [&] {
        DocumentControls& foot = doc.controls();
        int slot = 0;
        if (box == QLatin1String("txtPFChargesPercent") || isSlotPercentBox(box, slot)) {
            TextBox& percent = doc.control(box);
            if (Val(percent.Text) > 100) {
                refuse(doc, screen, QStringLiteral(" Percentage Exceeded "), box);
                return;
            }
            // Tax slots 05 and 06 empty their amount with their percentage.
            if ((slot == 5 || slot == 6) && (!(Val(percent.Text) > 0) || !IsNumeric(percent.Text))) {
                percent.Text = kAmount;
                foot.slotBox(slot).Text = kAmount;
            }
            Cal_NetAmount(doc);
            return;
        }
        if (box == QLatin1String("txtSalesDiscountPercent")) {
            // Refused before any total follows it.
            if (Val(foot.txtSalesDiscountPercent().Text) > 100) {
                refuse(doc, screen, QStringLiteral(" Discount Percentage Exceeded "), box);
                return;
            }
            Cal_Total(doc);
            Cal_NetAmount(doc);
            return;
        }
        if (box == QLatin1String("txtSalesDiscount")) {
            if (Val(foot.txtSalesDiscount().Text) > linesValue(doc)) {
                refuse(doc, screen, QStringLiteral("Discount Value Exceeded"), box);
                return;
            }
            Cal_NetAmount(doc);
            return;
        }
        if (box == QLatin1String("txtPaidAmount")) {
            TextBox& paid = doc.txtPaidAmount();
            TextBox& balance = foot.txtBalanceAmt();
            if (!IsNumeric(balance.Text)) {
                balance.Text = kAmount;
                return;
            }
            const double net = Val(foot.txtNetAmount().Text);
            paid.Text = amount(Val(paid.Text));
            if (Val(paid.Text) > net) paid.Text = Plain(net);
            const double left = net - Val(paid.Text);
            balance.Text = left < 0 ? kAmount : amount(left);
            return;
        }
        if (isSlotBox(box) || box == QLatin1String("txtPFCharges") || box == QLatin1String("txtNetAmount") ||
            box == QLatin1String("txtBalanceAmt"))
            Cal_NetAmount(doc);
    });
}

void txtPaidAmount_GotFocus(PurchaseDocument& doc, PurchaseLineScreen& screen) {
    guarded("frmPurchase", "txtPaidAmount_GotFocus", [&] {
        TextBox& paid = doc.txtPaidAmount();
        if (!IsNumeric(paid.Text)) {
            paid.Text = kAmount;
            return;
        }
        const double net = Val(doc.controls().txtNetAmount().Text);
        const double left = net - Val(paid.Text);
        doc.controls().txtBalanceAmt().Text = left < 0 ? kAmount : amount(left);
        if (Val(paid.Text) > net)
            refuse(doc, screen, QStringLiteral(" Paid Amount Exceeded "), QStringLiteral("txtPaidAmount"));
    });
}

}  // namespace kavrol
