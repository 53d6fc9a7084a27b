#include "engine/Charges.h"

#include <QRegularExpression>
#include <cmath>

#include "core/NumText.h"
#include "core/Public_Dec.h"
#include "core/Settings.h"
#include "core/modGenRoutines.h"
#include "engine/FormulaExpression.h"
#include "engine/SlotColumns.h"
#include "platform/MsgBox.h"

namespace kavrol {

namespace {

const QString kAmountPattern = QStringLiteral("0.00");
const QString kFormulaNotCorrect = QStringLiteral(" Formula Not Correct , Please Check the Formula");

// An amount as it enters a formula or goes back into the item total: plain decimal text (950, 1234.5, -3).
QString plainNumber(double value) { return Format(value, QString()); }

// A placeholder's characters as a whole number; anything that is not a number is a type mismatch.
int wholeNumber(const QString& characters) {
    static const QRegularExpression number(QStringLiteral("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)$"));
    const QString text = characters.trimmed();
    if (!number.match(text).hasMatch())
        raiseError(kErrTypeMismatch, QStringLiteral("Kavrol"), QStringLiteral("Type mismatch"));
    return int(std::nearbyint(text.toDouble()));
}

// The box that a placeholder number names; nullptr for a number that names none.
TextBox* placeholderBox(DocumentControls& frm, int n) {
    if (n == 0) return &frm.txtItemTotalValue();
    if (n == 1) return &frm.txtPFCharges();
    if (n >= 2 && n <= 11) return &frm.slotBox(n - 1);
    return nullptr;
}

QString placeholderAmount(DocumentControls& frm, int n) {
    const TextBox* box = placeholderBox(frm, n);
    return box ? plainNumber(Val(box->Text)) : QString();
}

// Other-charge slots 01 and 02 test the side only after their percentage, when they belong to neither
// kind; every other slot tests it with the kind.
bool sideInNoKindTest(int slot) { return slot != 8 && slot != 9; }

void computeCharge(DocumentControls& frm, const Recordset& rs, int slot) {
    const QString formula = rs[taxslot::columns(slot).formula].toString();
    const double base = Get_FormulaRate(frm, formula);
    const double percent = Val(frm.percentBox(slot).Text);
    frm.slotBox(slot).Text = Format(taxslot::checked(percent * base / 100), kAmountPattern);
}

void deduct(DocumentControls& frm, int slot) {
    if (!frm.isDeduction(slot)) return;
    TextBox& total = frm.txtItemTotalValue();
    total.Text = plainNumber(taxslot::checked(Val(total.Text) - Val(frm.slotBox(slot).Text)));
}

// What the charges step does with one slot: whether it recomputes its amount and whether it then takes
// the slot off the item total (when the slot is marked as a deduction).
struct SlotStep {
    bool compute = false;
    bool deduct = false;
};

SlotStep slotStep(DocumentControls& frm, const Recordset& rs, int slot, bool salesSide, bool isVAT) {
    using taxslot::equals;
    const taxslot::SlotColumns c = taxslot::columns(slot);
    const Field vat = rs[c.vat], cst = rs[c.cst], enable = rs[c.enable];
    const Field side = rs[salesSide ? c.sales : c.purchase];
    const bool percentAboveZero = Val(frm.percentBox(slot).Text) > 0;

    if (CONTROLS.TaxType) {
        // The VAT and CST slots hold the line taxes; only the slots of neither kind are charged here.
        return {percentAboveZero && equals(enable, 1) && equals(vat, 0) && equals(cst, 0) && equals(side, 1), false};
    }

    enum class Held { None, Vat, Cst, NoKind };
    Held held = Held::None;
    if (isVAT && equals(vat, 1) && equals(cst, 0) && equals(side, 1))
        held = Held::Vat;
    else if (!isVAT && equals(vat, 0) && equals(cst, 1) && equals(side, 1))
        held = Held::Cst;
    else if (equals(vat, 0) && equals(cst, 0) && (!sideInNoKindTest(slot) || equals(side, 1)))
        held = Held::NoKind;
    if (held == Held::None) return {};

    bool inner = percentAboveZero && equals(enable, 1);
    if (held == Held::NoKind && !sideInNoKindTest(slot)) inner = inner && equals(side, 1);
    // Tax slot 01 of a sales-side VAT document keeps the item total when it is not charged.
    if (slot == 1 && salesSide && held == Held::Vat && !inner) return {inner, false};
    return {inner, frm.isDeduction(slot)};
}

void chargeSlot(DocumentControls& frm, const Recordset& rs, int slot, bool salesSide, bool isVAT) {
    const SlotStep step = slotStep(frm, rs, slot, salesSide, isVAT);
    if (step.compute) computeCharge(frm, rs, slot);
    if (step.deduct) deduct(frm, slot);
}

QString chargesQuery() {
    QStringList names;
    for (int slot = 1; slot <= kTaxSlotCount; ++slot) {
        const taxslot::SlotColumns c = taxslot::columns(slot);
        names << c.formula << c.vat << c.cst;
    }
    for (int slot = 1; slot <= kTaxSlotCount; ++slot) names << taxslot::columns(slot).sales;
    for (int slot = 1; slot <= kTaxSlotCount; ++slot) names << taxslot::columns(slot).purchase;
    names << QStringLiteral("PFChargesYN");
    for (int slot = 1; slot <= kTaxSlotCount; ++slot) names << taxslot::columns(slot).enable;
    return taxslot::selectFromControls(names);
}

}  // namespace

void Cal_Charges(DocumentControls& frm, bool isVAT) {
    Recordset rs;
    guarded("Public_Dec", "Cal_Charges", [&] {
        rs = gConnection.OpenRecordset(chargesQuery());
        if (rs.RecordCount() >= 1) {
            const double pfPercent = Val(frm.txtPFChargesPercent().Text);
            if (pfPercent > 0 && taxslot::equals(rs["PFChargesYN"], 1)) {
                const double itemTotal = Val(frm.txtItemTotalValue().Text);
                frm.txtPFCharges().Text = Format(taxslot::checked(pfPercent * itemTotal / 100), kAmountPattern);
            }
            const bool salesSide = frm.isSalesSide();
            for (int slot = 1; slot <= kTaxSlotCount; ++slot) chargeSlot(frm, rs, slot, salesSide, isVAT);
        }
        Terminate_RecSet(rs);
    });
}

QList<int> slotsDeductedByCharges(DocumentControls& frm, bool isVAT) {
    QList<int> deducted;
    Recordset rs = gConnection.OpenRecordset(chargesQuery());
    if (rs.RecordCount() >= 1) {
        const bool salesSide = frm.isSalesSide();
        for (int slot = 1; slot <= kTaxSlotCount; ++slot)
            if (slotStep(frm, rs, slot, salesSide, isVAT).deduct) deducted << slot;
    }
    Terminate_RecSet(rs);
    return deducted;
}

double Get_FormulaRate(DocumentControls& frm, const QString& formula) {
    double result = 0;
    guarded("modGenRoutines", "Get_FormulaRate", [&] {
        const QString text = formula.trimmed();
        if (text.isEmpty()) return;
        QString expression;
        const auto at = [&](int i) { return i < text.size() ? text[i] : QChar(); };
        for (int i = 0; i < text.size();) {
            if (text[i] != QLatin1Char('[')) {
                expression += text[i++];
            } else if (at(i + 2) == QLatin1Char(']')) {
                expression += placeholderAmount(frm, wholeNumber(text.mid(i + 1, 1)));
                i += 3;
            } else if (at(i + 3) == QLatin1Char(']')) {
                const int n = wholeNumber(text.mid(i + 1, 2));
                if (n == 10 || n == 11) expression += placeholderAmount(frm, n);
                i += 4;
            } else {
                MsgBox(kFormulaNotCorrect, vbInformation + vbOKOnly, frm.Name);
                return;
            }
        }
        // Our own arithmetic, never the database: the formula text comes from the settings.
        const std::optional<double> value = evaluateArithmetic(expression);
        if (!value) {
            MsgBox(kFormulaNotCorrect, vbInformation + vbOKOnly, frm.Name);
            return;
        }
        result = *value;
    });
    return result;
}

}  // namespace kavrol
