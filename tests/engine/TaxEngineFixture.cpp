#include "TaxEngineFixture.h"

#include "core/NumText.h"
#include "engine/Charges.h"
#include "engine/TaxSlots.h"

namespace kavrol::test {

namespace {
QString twoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }
}  // namespace

void TaxEngineTest::setSlot(int slot, const SlotSetup& s) {
    const bool other = slot > kTaxOnlySlotCount;
    const QString own = twoDigits(other ? slot - kTaxOnlySlotCount : slot), nn = twoDigits(slot);
    const QString sql =
        QStringLiteral(
            "UPDATE CONTROLS SET %1 = ?, %2 = ?, SalesTax%3VAT = ?, SalesTax%3CST = ?, SalesTax%3Sales = ?, "
            "SalesTax%3Purchase = ?, %4 = ?")
            .arg(other ? QStringLiteral("SalesOtherCharges%1YN").arg(own) : QStringLiteral("SalesTax%1YN").arg(own),
                 (other ? QStringLiteral("OtherChargesPercentage") : QStringLiteral("TaxPercentage")) + own, nn,
                 (other ? QStringLiteral("CalcWithSalesOC") : QStringLiteral("CalcWithSalesTax")) + own);
    exec(sql, {s.enable, s.percent, s.vat, s.cst, s.sales, s.purchase, s.formula});
}

void TaxEngineTest::setControls(const QString& column, const QVariant& value) {
    exec(QStringLiteral("UPDATE CONTROLS SET %1 = ?").arg(column), {value});
}

int TaxEngineTest::logged(const QString& object, const QString& procedure) {
    return scalar(QStringLiteral("SELECT COUNT(*) FROM ERRENTRY WHERE FormName = ? AND ModuleName = ?"),
                  {object, procedure})
        .toInt();
}

int TaxEngineTest::loggedTotal() { return scalar(QStringLiteral("SELECT COUNT(*) FROM ERRENTRY")).toInt(); }

TestDocument::TestDocument(const QString& formName, bool vat, DocumentControls::Foot foot)
    : frm(formName, foot), grid(nullptr, 1, 5) {
    frm.isVAT = vat;
    frm.grdItem = &grid;
}

QStringList TestDocument::slotTexts() {
    QStringList texts;
    for (int slot = 1; slot <= kTaxSlotCount; ++slot) texts << frm.slotBox(slot).Text;
    return texts;
}

void TestDocument::setSlotTexts(const QString& text) {
    for (int slot = 1; slot <= kTaxSlotCount; ++slot) frm.slotBox(slot).Text = text;
}

void TestDocument::addLine(int itemCode, double value, double taxPercent) {
    const QString tax = Format(value * taxPercent / 100, QStringLiteral("0.00"));
    grid.AddItem(QStringLiteral("\t%1\t%2\t%3\t%4")
                     .arg(itemCode)
                     .arg(Format(value, QStringLiteral("0.00")), Format(taxPercent, QStringLiteral("0.00")), tax));
    AddTax(taxPercent, itemCode, frm, frm.isVAT, Val(tax));
}

void TestDocument::removeLine(int row) {
    const int item = int(Val(grid.TextMatrix(row, ItemCodeCol)));
    RemoveTax(Val(grid.TextMatrix(row, TaxPercentCol)), Val(grid.TextMatrix(row, TaxValueCol)), item, frm, frm.isVAT);
    grid.RemoveItem(row);
}

void TestDocument::editLine(int row, double value, double taxPercent) {
    const QString tax = Format(value * taxPercent / 100, QStringLiteral("0.00"));
    EditTax(taxPercent, Val(grid.TextMatrix(row, TaxPercentCol)), Val(tax), Val(grid.TextMatrix(row, TaxValueCol)), frm,
            frm.isVAT);
    grid.setTextMatrix(row, ValueCol, Format(value, QStringLiteral("0.00")));
    grid.setTextMatrix(row, TaxPercentCol, Format(taxPercent, QStringLiteral("0.00")));
    grid.setTextMatrix(row, TaxValueCol, tax);
}

void TestDocument::recompute() {
    double total = 0;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) total += Val(grid.TextMatrix(row, ValueCol));
    frm.txtItemTotalValue().Text = Format(total, QStringLiteral("0.00"));
    Cal_Charges(frm, frm.isVAT);
}

}  // namespace kavrol::test
