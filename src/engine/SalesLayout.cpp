#include "engine/SalesLayout.h"

#include "core/NumText.h"
#include "core/Public_Dec.h"
#include "engine/SalesDocument.h"
#include "engine/SalesRights.h"

namespace kavrol {

namespace {

constexpr short kAdministrator = 1;

QString twoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// A switch or kind flag is on only when it holds exactly 1.
bool isOn(const Recordset& rs, const QString& column) {
    const Field field = rs[column];
    return !field.isNull() && field.toDouble() == 1;
}

// A Null formats to empty text.
QString percentText(const Recordset& rs, const QString& column) {
    const Field field = rs[column];
    return field.isNull() ? QString() : Format(field.toDouble(), QStringLiteral("0.00"));
}

void setVisible(SalesDocument& frm, std::initializer_list<const char*> names, bool visible) {
    for (const char* name : names) frm.control(QString::fromLatin1(name)).Visible = visible;
}

void alignSlot(SalesDocument& frm, const Recordset& rs, int slot) {
    const bool other = slot > kTaxOnlySlotCount;
    const QString own = twoDigits(other ? slot - kTaxOnlySlotCount : slot), nn = twoDigits(slot);
    const QString enable =
        other ? QStringLiteral("SalesOtherCharges%1YN").arg(own) : QStringLiteral("SalesTax%1YN").arg(own);
    const QString caption = (other ? QStringLiteral("SalesOtherChargesLabel") : QStringLiteral("SalesTaxLabel")) + own;
    const QString percent = (other ? QStringLiteral("OtherChargesPercentage") : QStringLiteral("TaxPercentage")) + own;

    DocumentControls& controls = frm.controls();
    TextBox& label = controls.slotLabel(slot);
    TextBox& value = controls.slotBox(slot);
    TextBox& percentBox = controls.percentBox(slot);
    const QString op = rs[QStringLiteral("SalesTax%1Operator").arg(nn)].text().trimmed();

    if (isOn(rs, enable)) {
        label.Visible = true;
        value.Visible = true;
        percentBox.Visible = true;
        label.Caption = rs[caption].text() + QLatin1Char(' ') + op;
        percentBox.Text = percentText(rs, percent);
        percentBox.Tag = op;
        controls.slotOperator(slot) = op;
        if (op == QLatin1String("-")) percentBox.BackColor = kDeductionColor;
        if (isOn(rs, QStringLiteral("SalesTax%1VAT").arg(nn)) || isOn(rs, QStringLiteral("SalesTax%1CST").arg(nn))) {
            percentBox.Locked = true;
            value.Locked = true;
            value.Tag = QStringLiteral("1");
        } else {
            value.Tag = QStringLiteral("0");
        }
    } else {
        percentBox.Tag = op;
        controls.slotOperator(slot) = op;
        label.Visible = false;
        value.Visible = false;
        percentBox.Visible = false;
        if (!other) label.Caption.clear();
        percentBox.Text = QStringLiteral("0");
    }
}

}  // namespace

void Form_Control_Align(SalesDocument& frm) {
    guarded("modSales", "Form_Control_Align", [&] {
        DocumentControls& controls = frm.controls();
        controls.txtNetAmount().Visible = true;
        // The boxes that the rights guard stay shut unless a check below opens them.
        for (TextBox* box : {&controls.txtSalesDiscountPercent(), &controls.txtSalesDiscount(),
                             &frm.txtDiscountPercent(), &frm.txtDiscountValue()})
            box->Enabled = false;

        const Recordset rs = gConnection.OpenRecordset(QStringLiteral("Select * FROM CONTROLS"));
        if (rs.RecordCount() < 1) return;

        setVisible(frm, {"txtOrderNo", "cmdOrderNoSearch", "lblOrderNo"}, isOn(rs, QStringLiteral("OrderBillYN")));
        frm.txtItemNotes().Visible = false;

        const bool batch = isOn(rs, QStringLiteral("BatchNumberYN"));
        setVisible(frm, {"lblBatchNo", "txtBatchNo"}, batch);
        const bool expiry = batch && isOn(rs, QStringLiteral("ExpDateYN"));
        frm.lblExpiryDateLabel().Visible = expiry;
        frm.dtpExpiryDate().Visible = expiry;

        if (isOn(rs, QStringLiteral("SalesDiscountYN"))) {
            setVisible(frm, {"lblSalesDiscount", "txtSalesDiscountPercent", "txtSalesDiscount"}, true);
            const bool allowed = gUserType == kAdministrator || Is_Allowed(RightSalesDiscount, gUserCode);
            controls.txtSalesDiscountPercent().Enabled = allowed;
            controls.txtSalesDiscount().Enabled = allowed;
        } else {
            setVisible(frm, {"lblSalesDiscount", "txtSalesDiscountPercent", "txtSalesDiscount"}, false);
        }

        const bool percentOn = isOn(rs, QStringLiteral("DiscountPercentYN"));
        setVisible(frm, {"lblDiscountPercent", "txtDiscountPercent"}, percentOn);
        if (percentOn) frm.txtDiscountPercent().Enabled = lineDiscountAllowed(frm.line().RateIncludesTax);

        const bool valueOn = isOn(rs, QStringLiteral("DiscountValueYN"));
        setVisible(frm, {"lblDiscountValue", "txtDiscountValue"}, valueOn);
        if (valueOn) frm.txtDiscountValue().Enabled = lineDiscountAllowed(frm.line().RateIncludesTax);

        if (isOn(rs, QStringLiteral("PFChargesYN"))) {
            setVisible(frm, {"lblPFCharges", "txtPFChargesPercent", "txtPFCharges"}, true);
            controls.txtPFChargesPercent().Text = percentText(rs, QStringLiteral("PFChargesPercent"));
        } else {
            setVisible(frm, {"lblPFCharges", "txtPFChargesPercent", "txtPFCharges"}, false);
            controls.txtPFChargesPercent().Text = QStringLiteral("0");
        }

        for (int slot = 1; slot <= kTaxSlotCount; ++slot) alignSlot(frm, rs, slot);
    });
}

bool Get_SalesReturn(const QString& salesNo) {
    return guarded("modSales", "Get_SalesReturn", true, [&] {
        const Recordset rs = gConnection.OpenRecordset(
            QStringLiteral("SELECT SalesReturnNo FROM SALESRETURN WHERE SalesNo = ?"), {salesNo});
        return rs.RecordCount() > 0;
    });
}

}  // namespace kavrol
