#include "engine/TaxSlots.h"

#include "core/NumText.h"
#include "core/Public_Dec.h"
#include "engine/SlotColumns.h"

namespace kavrol {

namespace {

const QString kAmountPattern = QStringLiteral("0.00");

// The CONTROLS row of the slot rule with both kinds' flags (AddTax, RemoveTax) or one kind's (EditTax's
// halves). Empty when CONTROLS has no row.
Recordset slotRuleRow(bool withVat, bool withCst) {
    return gConnection.OpenRecordset(taxslot::selectFromControls(taxslot::slotRuleColumns(withVat, withCst)));
}

enum class BoxGuard { Always, OnlyAboveZero };

// Subtracts the amount from the slot that the rule gives, leaving a box at 0 or below alone when guarded.
void reduceSlot(double taxPercent, double amount, DocumentControls& frm, bool vat, bool bothKinds, BoxGuard guard) {
    const Recordset rs = slotRuleRow(vat || bothKinds, !vat || bothKinds);
    if (rs.RecordCount() < 1) return;
    const int slot = taxslot::findSlot(rs, taxPercent, vat, frm.isSalesSide());
    if (slot == 0) return;
    TextBox& box = frm.slotBox(slot);
    const double current = Val(box.Text);
    if (guard == BoxGuard::OnlyAboveZero && !(current > 0)) return;
    box.Text = Format(taxslot::checked(current - amount), kAmountPattern);
}

void addToSlot(double taxPercent, double amount, DocumentControls& frm, bool vat) {
    const Recordset rs = slotRuleRow(vat, !vat);
    if (rs.RecordCount() < 1) return;
    const int slot = taxslot::findSlot(rs, taxPercent, vat, frm.isSalesSide());
    if (slot == 0) return;
    TextBox& box = frm.slotBox(slot);
    box.Text = Format(taxslot::checked(Val(box.Text) + amount), kAmountPattern);
}

}  // namespace

void AddTax(double taxPercent, int itemCode, DocumentControls& frm, bool isVAT, double taxAmount) {
    Q_UNUSED(itemCode);
    guarded("Public_Dec", "AddTax", [&] {
        if (!(taxPercent > 0)) return;
        const Recordset rs = slotRuleRow(true, true);
        if (rs.RecordCount() < 1) return;
        const int slot = taxslot::findSlot(rs, taxPercent, isVAT, frm.isSalesSide());
        if (slot == 0) return;
        TextBox& box = frm.slotBox(slot);
        const double current = Val(box.Text);
        const double amount = taxAmount > 0 ? taxAmount : Val(frm.txtTaxValue().Text);
        box.Text = Format(taxslot::checked(current + amount), kAmountPattern);
    });
}

void RemoveTax(double taxPercent, double taxAmount, int itemCode, DocumentControls& frm, bool isVAT) {
    Q_UNUSED(itemCode);
    guarded("Public_Dec", "RemoveTax", [&] {
        if (!(taxPercent > 0)) return;
        reduceSlot(taxPercent, taxAmount, frm, isVAT, true, BoxGuard::OnlyAboveZero);
    });
}

void EditTax(double newPercent, double oldPercent, double newAmount, double oldAmount, DocumentControls& frm,
             bool isVAT) {
    guarded("Public_Dec", "EditTax", [&] {
        if (isVAT) {
            Reduce_OldTaxVat(oldPercent, oldAmount, frm);
            Add_NewTaxVat(newPercent, newAmount, frm);
        } else {
            Reduce_OldTaxCST(oldPercent, oldAmount, frm);
            Add_NewTaxCST(newPercent, newAmount, frm);
        }
    });
}

void Reduce_OldTaxVat(double taxPercent, double amount, DocumentControls& frm) {
    guarded("Public_Dec", "Reduce_OldTaxVat",
            [&] { reduceSlot(taxPercent, amount, frm, true, false, BoxGuard::OnlyAboveZero); });
}

void Reduce_OldTaxCST(double taxPercent, double amount, DocumentControls& frm) {
    guarded("Public_Dec", "Reduce_OldTaxCST",
            [&] { reduceSlot(taxPercent, amount, frm, false, false, BoxGuard::Always); });
}

void Add_NewTaxVat(double taxPercent, double amount, DocumentControls& frm) {
    guarded("Public_Dec", "Add_NewTaxVat", [&] { addToSlot(taxPercent, amount, frm, true); });
}

void Add_NewTaxCST(double taxPercent, double amount, DocumentControls& frm) {
    guarded("Public_Dec", "Add_NewTaxCST", [&] { addToSlot(taxPercent, amount, frm, false); });
}

bool Is_TaxPercentageExist(double taxPercent, bool isVAT) {
    // The check's own failures are logged under this procedure name, as they always have been.
    return guarded("Public_Dec", "Get_CustStateCode", false, [&] {
        QStringList names;
        for (int slot = 1; slot <= kTaxSlotCount; ++slot) {
            const taxslot::SlotColumns c = taxslot::columns(slot);
            names << c.enable << c.vat << c.cst << c.percent;
        }
        const Recordset rs = gConnection.OpenRecordset(taxslot::selectFromControls(names));
        if (rs.RecordCount() < 1) return false;
        for (int slot = 1; slot <= kTaxSlotCount; ++slot) {
            const taxslot::SlotColumns c = taxslot::columns(slot);
            if (taxslot::equals(rs[c.enable], 1) && taxslot::equals(rs[isVAT ? c.vat : c.cst], 1) &&
                taxslot::equals(rs[c.percent], taxPercent))
                return true;
        }
        return false;
    });
}

}  // namespace kavrol
