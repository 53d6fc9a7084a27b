#include "SalesLineFixture.h"

#include <QApplication>
#include <QTest>

#include "core/FormFactory.h"
#include "core/Settings.h"
#include "platform/FormBase.h"
#include "sales/frmSales.h"

namespace kavrol::test {

void SalesLineTest::SetUp() {
    KavrolTest::SetUp();
    gUserType = 1;
    gCoShortName = QStringLiteral("Kavrol");
    exec("INSERT INTO UOM (UOMCode, UOMName) VALUES (1, 'NOS'), (2, 'BOX')");
    exec("INSERT INTO LOCATION (LocationCode, LocationName, LocationRef) VALUES (3, 'Shelf A', 'SA')");
    exec(
        "INSERT INTO ITEMCOMMODITY (CommodityCode, CommodityName, CommodityID, CommodityPercentage) "
        "VALUES (1, 'FIVE', 'F5', 5), (2, 'TWELVE', 'T12', 12)");

    item(kSoap, "S01", "Soap", 10, 50, 60, 45, 1, 1);
    exec("UPDATE ITEM SET LocationCode = 3, ItemDiscountAvailable = 1, ItemDiscountPercentage = 2.5 WHERE ItemCode = ?",
         {kSoap});
    item(kShampoo, "S02", "Shampoo", 4, 80, 90, 70, 1, 1);
    item(kBlocked, "S03", "Soap Blocked", 6, 30, 35, 28, 1, 1);
    exec("UPDATE ITEM SET BlockSale = 1 WHERE ItemCode = ?", {kBlocked});
    item(kBiscuit, "B01", "Biscuit box", 29, 120, 130, 110, 12, 1);
    exec("UPDATE ITEM SET UOMCode = 2 WHERE ItemCode = ?", {kBiscuit});
    item(kTablet, "T01", "Tablet strip", 0, 120, 130, 110, 12, 1);
    exec("UPDATE ITEM SET BatchNoRequired = 1, ExpDateRequired = 1 WHERE ItemCode = ?", {kTablet});
    item(kSyrup, "X01", "Syrup", 20, 112, 120, 105, 1, 2);
    exec("UPDATE ITEM SET RateTaxIncluded = 1, EffectOnSales = 1 WHERE ItemCode = ?", {kSyrup});
    item(kLoose, "L01", "Loose item", 0, 10, 10, 10, 1, 1);
    exec("UPDATE ITEM SET UOMCode = 99, StockRequired = 0 WHERE ItemCode = ?", {kLoose});

    exec("INSERT INTO PURCHASE (PurchaseNo, PurchaseType) VALUES ('P1', 1)");
    exec(
        "INSERT INTO PURCHASEITEMS (PurchaseNo, PurchaseDate, SerialNo, ItemCode, ItemQuantity, ItemRate, "
        "ItemRateBeforeTax, SaleRate, MRPPrice, DealerPrice, BatchNo, ExpiryDate, PurchaseType) VALUES "
        "('P1', ?, 1, ?, 5, 40, 40, 50, 60, 45, '', NULL, 1), "
        "('P1', ?, 2, ?, 30, 100, 100, 120, 130, 110, 'BT1', ?, 1)",
        {QDate(2026, 11, 2), kSoap, QDate(2026, 11, 2), kTablet, QDate(2027, 3, 31)});

    gProductForm = QStringLiteral("frmProductNormal");
    setFormFactory([this](const QString& name) -> KForm* {
        mastersMade << name;
        return new KForm(name);
    });
    newBill();
}

void SalesLineTest::TearDown() {
    form.reset();
    entry.reset();
    screen.reset();
    doc.reset();
    setFormFactory(nullptr);
    KavrolTest::TearDown();
}

void SalesLineTest::newBill(SalesDocument::Kind kind) {
    entry.reset();
    doc = std::make_unique<SalesDocument>(kind);
    doc->setDate(QDate(2026, 12, 1));
    if (!screen) screen = std::make_unique<FakeLineScreen>();
    entry = std::make_unique<SalesLineEntry>(*doc, *screen);
}

void SalesLineTest::item(int code, const QString& ref, const QString& name, double opening, double saleRate, double mrp,
                         double dealer, int subQuantity, int commodity) {
    exec(
        "INSERT INTO ITEM (ItemCode, ItemRefNo, ItemName, ItemOpStockNo, PurchaseRate, SaleRate, MRPSaleRate, "
        "DealerSaleRate, SubQuantity, FormatDigits, UOMCode, CommodityCode, StockRequired, BatchNoRequired, "
        "ExpDateRequired, RateTaxIncluded, EffectOnSales, EffectOnPurchase, MasterPriceYN, BlockSale, "
        "ItemDiscountAvailable) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 2, 1, ?, 1, 0, 0, 0, 0, 0, 0, 0, 0)",
        {code, ref, name, opening, saleRate - 10, saleRate, mrp, dealer, subQuantity, commodity});
}

void SalesLineTest::typeItemId(const QString& text) {
    doc->txtItemRefNo().Text = text;
    entry->txtItemRefNo_Change();
}

void SalesLineTest::typeItemName(const QString& text) {
    doc->txtItemName().Text = text;
    entry->txtItemName_Change();
}

void SalesLineTest::keyInItemBox(int keyCode, int shift) { entry->txtItemRefNo_KeyDown(keyCode, shift); }

void SalesLineTest::loadItem(const QString& id) {
    typeItemId(id);
    leaveItemBox();
}

void SalesLineTest::pickListChooses(int code) {
    onModal([this, code](QWidget* form) {
        EXPECT_EQ(form->objectName(), "frmSearch");
        EXPECT_TRUE(doc->line().ChildFormOpen);
        askedSql = gSearchSQL;
        gLookupCode = code;
        form->close();
    });
}

void SalesLineTest::itemMasterOpens() {
    onModal([this](QWidget* form) {
        EXPECT_EQ(form->objectName(), gProductForm);
        childFormOpenWhileShown = doc->line().ChildFormOpen;
        static_cast<KForm*>(form)->Unload();
    });
}

SalesLine SalesLineTest::soldLine(int itemCode, double quantity, double restored, int group, double rate) {
    SalesLine line;
    line.itemCode = itemCode;
    line.quantity = quantity;
    line.rate = rate;
    line.restoredQty = restored;
    line.group = group;
    return line;
}

void SalesLineTest::savedSale(const QString& salesNo, int itemCode, double quantity, double rate) {
    exec(
        "INSERT INTO SALESITEMS (SalesNo, SalesType, ItemCode, ItemQuantity, ItemRate, PurchaseNo, PurchasePrice) "
        "VALUES (?, 1, ?, ?, ?, 'OP', 0)",
        {salesNo, itemCode, quantity, rate});
}

void SalesLineTest::generalUser(bool rateChange, bool itemDiscount) {
    gUserType = 2;
    gUserCode = 7;
    exec(
        "INSERT INTO SALESENTRYRIGHTS (UserCode, Ratechange, SalesDiscount, CreditSales, ItemDiscount) "
        "VALUES (7, ?, 0, 0, ?)",
        {int(rateChange), int(itemDiscount)});
}

frmSales& SalesLineTest::openForm() {
    gWorkingDate = QDate(2026, 12, 1);
    form = std::make_unique<frmSales>();
    form->resize(1366, 700);
    form->show();
    form->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
    return *form;
}

QString SalesLineTest::focused() {
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QString();
}

void SalesLineTest::backToTheBill() {
    QTest::qWait(1);
    if (QApplication::activeWindow()) return;
    form->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
}

}  // namespace kavrol::test
