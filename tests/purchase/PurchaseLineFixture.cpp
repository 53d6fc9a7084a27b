#include "PurchaseLineFixture.h"

#include "core/NumText.h"
#include "core/Public_Dec.h"
#include "core/Settings.h"
#include "engine/SlotColumns.h"

namespace kavrol::test {

namespace {
QString twoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }
}  // namespace

void PurchaseLineTest::SetUp() {
    PurchaseScreenTest::SetUp();
    gWorkingDate = QDate(2026, 12, 1);
    exec("INSERT INTO UOM (UOMCode, UOMName) VALUES (1, 'NOS'), (2, 'BOX')");
    exec(
        "INSERT INTO ITEMCOMMODITY (CommodityCode, CommodityName, CommodityID, CommodityPercentage) "
        "VALUES (1, 'FIVE', 'F5', 5), (2, 'EIGHTEEN', 'E18', 18), (3, 'NIL', 'N0', 0)");
    const auto item = [&](int code, const char* ref, const char* name, double price, double sale, int sub, int digits,
                          int commodity, double opening) {
        exec(
            "INSERT INTO ITEM (ItemCode, ItemRefNo, ItemName, ItemUnitPrice, PurchaseRate, SaleRate, MRPSaleRate, "
            "DealerSaleRate, SubQuantity, FormatDigits, UOMCode, CommodityCode, ItemOpStockNo, StockRequired, "
            "BatchNoRequired, ExpDateRequired, RateTaxIncluded, EffectOnSales, EffectOnPurchase, "
            "ItemDiscountAvailable, ItemDiscountPercentage, ProfitPercentage, RunDateYN, MaximumStock) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1, ?, ?, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0)",
            {code, ref, name, price, price, sale, sale + 10, sale - 5, sub, digits, commodity, opening});
    };
    item(kPen, "P01", "Pen", 40, 50, 1, 0, 1, 20);
    exec("UPDATE ITEM SET ItemDiscountAvailable = 1, ItemDiscountPercentage = 10 WHERE ItemCode = ?", {kPen});
    item(kSoap, "P02", "Soap", 118, 150, 1, 2, 2, 0);
    exec("UPDATE ITEM SET RateTaxIncluded = 1, EffectOnPurchase = 1 WHERE ItemCode = ?", {kSoap});
    item(kBox, "B01", "Biscuit box", 24, 30, 12, 2, 1, 0);
    exec("UPDATE ITEM SET UOMCode = 2, ItemDiscountAvailable = 1, ItemDiscountPercentage = 10 WHERE ItemCode = ?",
         {kBox});
    item(kTablet, "T01", "Tablet", 100, 120, 1, 0, 1, 0);
    exec("UPDATE ITEM SET BatchNoRequired = 1, ExpDateRequired = 1 WHERE ItemCode = ?", {kTablet});
    item(kBulb, "L01", "Bulb", 10, 12, 1, 0, 3, 90);
    exec("UPDATE ITEM SET MaximumStock = 100 WHERE ItemCode = ?", {kBulb});
    item(kLoose, "X01", "Loose item", 5, 8, 1, 0, 3, 0);
    exec("UPDATE ITEM SET UOMCode = 99, StockRequired = 0 WHERE ItemCode = ?", {kLoose});

    exec(
        "INSERT INTO SUPPLIER (SuppCode, SuppName, SuppRefName, StateCode, SuppDueDays, SuppSTDDiscount) "
        "VALUES (?, 'First Supplier', 'SUP1', 1, 0, 0)",
        {kSupplier});

    // Earlier lines of batch BT1: the tablet's older and latest, and another item's.
    exec(
        "INSERT INTO PURCHASE (PurchaseNo, PurchaseDate, SortPurchaseNo, Supplier, PurchaseType) VALUES "
        "('B1', ?, 1, 99, 1), ('B2', ?, 2, 99, 1), ('B3', ?, 3, 99, 1)",
        {QDate(2026, 1, 5), QDate(2026, 6, 5), QDate(2026, 9, 5)});
    exec(
        "INSERT INTO PURCHASEITEMS (PurchaseNo, PurchaseDate, SerialNo, ItemCode, BatchNo, ExpiryDate, "
        "ItemQuantity, ItemRate, SaleRate, MRPPrice, DealerPrice, PurchaseType) VALUES "
        "('B1', ?, 1, ?, 'BT1', ?, 5, 90, 115, 125, 105, 1), "
        "('B2', ?, 1, ?, 'BT1', ?, 5, 95, 125, 130, 110, 1), "
        "('B3', ?, 1, ?, 'BT1', ?, 5, 10, 11, 12, 13, 1)",
        {QDate(2026, 1, 5), kTablet, QDate(2026, 12, 31), QDate(2026, 6, 5), kTablet, QDate(2027, 3, 31),
         QDate(2026, 9, 5), kPen, QDate(2028, 1, 31)});

    CONTROLS.TaxType = true;
    exec("UPDATE CONTROLS SET TaxType = 1");
    setSlot(1, 5, true, false);
    setSlot(2, 18, true, false);
    setSlot(3, 5, false, true);
    newBill();
}

void PurchaseLineTest::TearDown() {
    entry.reset();
    screen.reset();
    doc.reset();
    PurchaseScreenTest::TearDown();
}

void PurchaseLineTest::setSlot(int slot, double percent, bool vat, bool cst, const QString& op,
                               const QString& formula) {
    const bool other = slot > kTaxOnlySlotCount;
    const QString own = twoDigits(other ? slot - kTaxOnlySlotCount : slot), nn = twoDigits(slot);
    exec(QStringLiteral("UPDATE CONTROLS SET %1 = 1, %2 = ?, SalesTax%3VAT = ?, SalesTax%3CST = ?, "
                        "SalesTax%3Sales = 0, SalesTax%3Purchase = 1, SalesTax%3Operator = ?, %4 = ?")
             .arg(other ? QStringLiteral("SalesOtherCharges%1YN").arg(own) : QStringLiteral("SalesTax%1YN").arg(own),
                  (other ? QStringLiteral("OtherChargesPercentage") : QStringLiteral("TaxPercentage")) + own, nn,
                  (other ? QStringLiteral("CalcWithSalesOC") : QStringLiteral("CalcWithSalesTax")) + own),
         {percent, int(vat), int(cst), op, formula.isNull() ? QStringLiteral("") : formula});
    if (doc) {
        DocumentControls& foot = doc->controls();
        foot.percentBox(slot).Tag = op;
        foot.percentBox(slot).Text = Format(percent, "0.00");
        foot.percentBox(slot).BackColor = op == QLatin1String("-") ? kDeductionColor : kDefaultBoxColor;
    }
}

void PurchaseLineTest::newBill() {
    entry.reset();
    doc = std::make_unique<PurchaseDocument>();
    doc->setDate(QDate(2026, 12, 1));
    doc->TaxType = CONTROLS.TaxType;
    doc->ExpDateYN = true;
    doc->DiscountPercentYN = true;
    doc->setSupplierCode(kSupplier);
    gSuppCode = kSupplier;
    doc->txtSuppRefName().Text = QStringLiteral("SUP1");
    doc->txtSupplier().Text = QStringLiteral("First Supplier");
    // The slots as the settings row holds them.
    const Recordset rs = query(QStringLiteral("SELECT * FROM CONTROLS"));
    DocumentControls& foot = doc->controls();
    for (int slot = 1; slot <= kTaxSlotCount; ++slot) {
        const bool other = slot > kTaxOnlySlotCount;
        const QString own = twoDigits(other ? slot - kTaxOnlySlotCount : slot);
        const QString op = rs[QStringLiteral("SalesTax%1Operator").arg(twoDigits(slot))].text().trimmed();
        const bool on =
            rs[other ? QStringLiteral("SalesOtherCharges%1YN").arg(own) : QStringLiteral("SalesTax%1YN").arg(own)]
                .text() == QLatin1String("1");
        TextBox& percent = foot.percentBox(slot);
        percent.Tag = op;
        percent.Visible = foot.slotBox(slot).Visible = on;
        percent.BackColor = op == QLatin1String("-") ? kDeductionColor : kDefaultBoxColor;
        const double value =
            Val(rs[(other ? QStringLiteral("OtherChargesPercentage") : QStringLiteral("TaxPercentage")) + own].text());
        percent.Text = on ? Format(value, "0.00") : QStringLiteral("0");
    }
    if (!screen) screen = std::make_unique<FakePurchaseScreen>();
    entry = std::make_unique<PurchaseLineEntry>(*doc, *screen);
}

void PurchaseLineTest::loadItem(const QString& id) {
    doc->txtItemRefNo().Text = id;
    entry->txtItemRefNo_Change();
    entry->txtItemRefNo_LostFocus();
}

void PurchaseLineTest::setBox(const QString& name, const QString& text) { doc->control(name).Text = text; }

void PurchaseLineTest::quantity(const QString& text) {
    doc->txtItemQuantity().Text = text;
    entry->txtItemQuantity_LostFocus();
}

void PurchaseLineTest::takeBack(int item) {
    doc->lvwItem().setSelectedItem(item);
    entry->lvwItem_Click();
}

void PurchaseLineTest::storedPurchase(const QString& no, const QDate& date, int sort, int supplier, int itemCode,
                                      double rate, double rateBeforeTax, double discount, int serial) {
    if (!scalar("SELECT COUNT(*) FROM PURCHASE WHERE PurchaseNo = ?", {no}).toInt())
        exec(
            "INSERT INTO PURCHASE (PurchaseNo, PurchaseDate, SortPurchaseNo, Supplier, PurchaseType) "
            "VALUES (?, ?, ?, ?, 1)",
            {no, date, sort, supplier});
    exec(
        "INSERT INTO PURCHASEITEMS (PurchaseNo, PurchaseDate, SerialNo, ItemCode, ItemQuantity, ItemRate, "
        "ItemRateBeforeTax, DiscountPercent, MRPPrice, DealerPrice, PurchaseType) VALUES (?, ?, ?, ?, 1, ?, ?, ?, "
        "?, ?, 1)",
        {no, date, serial, itemCode, rate, rateBeforeTax, discount, rate + 20, rate + 5});
}

QStringList PurchaseLineTest::slotTexts() {
    QStringList texts;
    for (int slot = 1; slot <= kTaxSlotCount; ++slot) texts << Format(Val(doc->controls().slotBox(slot).Text), "0.00");
    return texts;
}

QStringList PurchaseLineTest::bookedSlotTexts() {
    const Recordset rule = gConnection.OpenRecordset(taxslot::selectFromControls(taxslot::slotRuleColumns(true, true)));
    QVector<double> sums(kTaxSlotCount, 0);
    if (doc->taxesBooked()) {
        for (int item = 1; item <= doc->lineCount(); ++item) {
            const PurchaseLine line = doc->line(item);
            const int slot = taxslot::findSlot(rule, line.TaxPercent.value_or(0), doc->IsVAT(), false);
            if (slot > 0) sums[slot - 1] += doc->lineTax(item);
        }
    }
    QStringList texts;
    for (int slot = 1; slot <= kTaxSlotCount; ++slot) texts << Format(sums[slot - 1], "0.00");
    return texts;
}

}  // namespace kavrol::test
