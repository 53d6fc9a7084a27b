// The purchase bill as it opens: its state, the proposed number, and the fields, list columns and foot
// slots that the settings turn on. The layout routines each log their own failure and leave the rest of
// the opening to go on.
#include <QTableView>

#include "core/Database.h"
#include "core/Err.h"
#include "core/NumText.h"
#include "core/Public_Dec.h"
#include "core/Settings.h"
#include "core/numbering/DocNumbers.h"
#include "platform/ListView.h"
#include "purchase/frmPurchase.h"

namespace kavrol {

namespace {

const char* const kForm = "frmPurchase";

QString twoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// A switch of the settings row counts as on only when it holds 1.
bool isOn(const Recordset& rs, const QString& column) {
    const Field f = rs[column];
    return !f.isNull() && f.toDouble() == 1;
}

// A default percentage as its box shows it; an empty column reads 0.
QString percentText(const Recordset& rs, const QString& column) {
    const Field f = rs[column];
    return Format(f.isNull() ? 0.0 : f.toDouble(), QStringLiteral("0.00"));
}

void showBoxes(PurchaseDocument& doc, std::initializer_list<const char*> names, bool visible) {
    for (const char* name : names) doc.control(QString::fromLatin1(name)).Visible = visible;
}

// The settings columns of a slot (1 to 10: tax slots 01 to 07, then other charges 01 to 03).
struct SlotColumns {
    QString enabled, caption, op, percent;
};
SlotColumns slotColumns(int slot) {
    const bool other = slot > kTaxOnlySlotCount;
    const QString own = twoDigits(other ? slot - kTaxOnlySlotCount : slot);
    return {other ? QStringLiteral("SalesOtherCharges%1YN").arg(own) : QStringLiteral("SalesTax%1YN").arg(own),
            (other ? QStringLiteral("SalesOtherChargesLabel") : QStringLiteral("SalesTaxLabel")) + own,
            QStringLiteral("SalesTax%1Operator").arg(twoDigits(slot)),
            (other ? QStringLiteral("OtherChargesPercentage") : QStringLiteral("TaxPercentage")) + own};
}

// The bill discount, the two line discounts and packing and forwarding, each shown while its switch is on;
// packing and forwarding's percentage its default, "0" while it is off.
void showDiscountsAndPacking(PurchaseDocument& doc, const Recordset& rs) {
    showBoxes(doc, {"lblSalesDiscount", "txtSalesDiscountPercent", "txtSalesDiscount"},
              isOn(rs, QStringLiteral("SalesDiscountYN")));
    showBoxes(doc, {"lblDiscountPercent", "txtDiscountPercent"}, isOn(rs, QStringLiteral("DiscountPercentYN")));
    showBoxes(doc, {"lblDiscountValue", "txtDiscountValue"}, isOn(rs, QStringLiteral("DiscountValueYN")));
    const bool pf = isOn(rs, QStringLiteral("PFChargesYN"));
    showBoxes(doc, {"lblPFCharges", "txtPFChargesPercent", "txtPFCharges"}, pf);
    doc.controls().txtPFChargesPercent().Text =
        pf ? percentText(rs, QStringLiteral("PFChargesPercent")) : QStringLiteral("0");
}

void showSlot(DocumentControls& foot, int slot, bool visible) {
    foot.slotLabel(slot).Visible = visible;
    foot.slotBox(slot).Visible = visible;
    foot.percentBox(slot).Visible = visible;
}

}  // namespace

void frmPurchase::Form_Load() {
    PurchaseDocument& doc = *doc_;
    DocumentControls& foot = doc.controls();
    doc.setMode(DocumentModel::Mode::New);
    doc.setPurchaseType(1);

    const QDate working = gWorkingDate.isValid() ? gWorkingDate : QDate::currentDate();
    doc.dtpExpiryDate().Value = working.addDays(1);
    doc.setDate(working);
    doc.dtpPODate().Value = working;

    doc.txtItemRate().Enabled = true;
    showBoxes(doc, {"lblPONo", "lblPODate", "txtPONo", "cmdPOSearch"}, true);
    doc.dtpPODate().Visible = true;

    if (!CONTROLS.DiscountPercentYN) doc.txtDiscountPercent().Enabled = false;
    if (!CONTROLS.DiscountValueYN) doc.txtDiscountValue().Enabled = false;
    if (!CONTROLS.SalesDiscountYN) {
        foot.txtSalesDiscountPercent().Enabled = false;
        foot.txtSalesDiscount().Enabled = false;
    }
    doc.lblBatchNo().Caption = CONTROLS.RefNo.isEmpty() ? QStringLiteral("Batch No") : CONTROLS.RefNo;
    if (!CONTROLS.BatchNumberYN) doc.txtBatchNo().Enabled = false;

    const QString* const taxLabels[] = {&CONTROLS.SalesTaxLabel01,          &CONTROLS.SalesTaxLabel02,
                                        &CONTROLS.SalesTaxLabel03,          &CONTROLS.SalesTaxLabel04,
                                        &CONTROLS.SalesTaxLabel05,          &CONTROLS.SalesTaxLabel06,
                                        &CONTROLS.SalesTaxLabel07,          &CONTROLS.SalesOtherChargesLabel01,
                                        &CONTROLS.SalesOtherChargesLabel02, &CONTROLS.SalesOtherChargesLabel03};
    for (int slot = 1; slot <= kTaxSlotCount; ++slot) foot.slotLabel(slot).Caption = *taxLabels[slot - 1];

    Form_Control_Align();
    Set_SoftControl_Variables();
    grdItem_Align();
    Load_Default_ChargesPrecentage();

    doc.TaxType = CONTROLS.TaxType;
    if (!doc.TaxType) showBoxes(doc, {"lblTaxPercentage", "txtTaxPrecentage", "lblTaxValue", "txtTaxValue"}, false);

    doc.setNumber(Gen_Code(QStringLiteral("Purchase"), QStringLiteral("CODINGTRANS"), false));
    doc.btnDelete().Enabled = false;
    doc.setIsVAT(true);
}

void frmPurchase::Set_SoftControl_Variables() {
    guarded(kForm, "Set_SoftControl_Variables", [&] {
        const Recordset rs =
            gConnection.OpenRecordset(QStringLiteral("SELECT ExpDateYN, DiscountPercentYN FROM CONTROLS"));
        if (rs.eof()) return;
        doc_->ExpDateYN = isOn(rs, QStringLiteral("ExpDateYN"));
        doc_->DiscountPercentYN = isOn(rs, QStringLiteral("DiscountPercentYN"));
    });
}

void frmPurchase::Form_Control_Align() {
    guarded(kForm, "Form_Control_Align", [&] {
        PurchaseDocument& doc = *doc_;
        DocumentControls& foot = doc.controls();
        const Recordset rs = gConnection.OpenRecordset(QStringLiteral("SELECT * FROM CONTROLS"));
        if (rs.eof()) return;

        doc.txtItemNotes().Visible = isOn(rs, QStringLiteral("ItemNotesYN"));
        const bool batch = isOn(rs, QStringLiteral("BatchNumberYN"));
        showBoxes(doc, {"lblBatchNo", "txtBatchNo"}, batch);
        // The expiry fields go with the batch: without batches they are hidden whatever ExpDateYN says.
        const bool expiry = batch && isOn(rs, QStringLiteral("ExpDateYN"));
        doc.lblExpiryDateLabel().Visible = expiry;
        doc.dtpExpiryDate().Visible = expiry;
        showDiscountsAndPacking(doc, rs);

        for (int slot = 1; slot <= kTaxSlotCount; ++slot) {
            const SlotColumns c = slotColumns(slot);
            const bool on = isOn(rs, c.enabled);
            showSlot(foot, slot, on);
            foot.percentBox(slot).Text = on ? percentText(rs, c.percent) : QStringLiteral("0");
            // A tax slot's caption is its stored label, an empty one when it is off (or has none); an other
            // charge keeps the caption the screen gave it.
            if (slot <= kTaxOnlySlotCount) foot.slotLabel(slot).Caption = on ? rs[c.caption].text() : QString();
        }
    });
}

void frmPurchase::grdItem_Align() {
    guarded(kForm, "grdItem_Align", [&] {
        using namespace PurchaseListLayout;
        PurchaseDocument& doc = *doc_;
        ListModel& list = doc.lvwItem();
        list.Clear();
        list.clearColumns();

        const bool batch = CONTROLS.BatchNumberYN;
        const bool expiry = CONTROLS.ExpDateYN;
        const int batchWidth = batch ? 1200 : 0;
        const int expiryWidth = expiry ? 1000 : 0;
        const int nameWidth = 3300 + (batch ? 0 : 1200) + (expiry ? 0 : 1000);
        const int widths[kColumns] = {500,  0,    1200, nameWidth, batchWidth, expiryWidth, 1000, 1000, 1200,
                                      1000, 1200, 0,    0,         0,          0,           0,    0,    3,
                                      4,    2,    2,    0,         0,          0,           0};
        const QStringList titles = headings(CONTROLS.RefNo.isEmpty() ? QStringLiteral("Batch No") : CONTROLS.RefNo);
        for (int col = 0; col < kColumns; ++col) list.addColumn(titles[col], widths[col]);
        for (int col : {Quantity, Rate, Value, SaleRate})
            list.setColumnAlignment(col, Qt::AlignRight | Qt::AlignVCenter);

        // The total row, each panel under its column.
        const QString texts[kStatusPanels] = {QStringLiteral(" Total  ===>"),
                                              QStringLiteral(" "),
                                              QStringLiteral(" "),
                                              QStringLiteral("0"),
                                              QStringLiteral(" "),
                                              QStringLiteral(" "),
                                              QStringLiteral(" 0.00"),
                                              QStringLiteral(" "),
                                              QStringLiteral(" ")};
        for (int panel = 1; panel <= kStatusPanels; ++panel)
            doc.sbrTotal(panel) = StatusPanel{texts[panel - 1], 0, false};
        doc.sbrTotal(1).Width = widths[SlNo] + widths[ItemCode] + widths[ItemRefNo] + widths[ItemName] +
                                (batch ? 0 : batchWidth) + (expiry ? 0 : expiryWidth);
        doc.sbrTotal(2).Width = batch ? batchWidth : 1;
        doc.sbrTotal(3).Width = expiry ? expiryWidth : 1;
        for (int panel = 4; panel <= 8; ++panel) doc.sbrTotal(panel).Width = widths[Quantity + panel - 4];
        doc.sbrTotal(9).Width = 500;
        doc.sbrTotal(4).RightAligned = true;
        doc.sbrTotal(7).RightAligned = true;
        if (lvwItem_) showListColumns(lvwItem_, list);
    });
}

void frmPurchase::Load_Default_ChargesPrecentage() {
    guarded(kForm, "Load_Default_ChargesPrecentage", [&] {
        PurchaseDocument& doc = *doc_;
        DocumentControls& foot = doc.controls();
        const Recordset rs = gConnection.OpenRecordset(QStringLiteral("SELECT * FROM CONTROLS"));
        if (rs.eof()) return;

        showDiscountsAndPacking(doc, rs);

        for (int slot = 1; slot <= kTaxSlotCount; ++slot) {
            const SlotColumns c = slotColumns(slot);
            const QString op = rs[c.op].text().trimmed();
            TextBox& percent = foot.percentBox(slot);
            percent.Tag = op;
            foot.slotOperator(slot) = op;
            const bool on = isOn(rs, c.enabled);
            showSlot(foot, slot, on);
            // The deduction mark follows the operator each time: a "+" clears the mark an earlier "-" left.
            percent.BackColor = on && op == QLatin1String("-") ? kDeductionColor : kDefaultBoxColor;
            if (on) {
                foot.slotLabel(slot).Caption = rs[c.caption].text() + QLatin1Char(' ') + op;
                percent.Text = percentText(rs, c.percent);
            } else {
                if (slot <= kTaxOnlySlotCount) foot.slotLabel(slot).Caption.clear();
                percent.Text = QStringLiteral("0");
            }
        }
    });
}

}  // namespace kavrol
