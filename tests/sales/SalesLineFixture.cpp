#include "SalesLineFixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTime>

#include "accounts/Journal.h"
#include "core/FormFactory.h"
#include "core/NumText.h"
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

void SalesLineTest::generalUser(bool rateChange, bool itemDiscount, bool creditSales) {
    gUserType = 2;
    gUserCode = 7;
    exec(
        "INSERT INTO SALESENTRYRIGHTS (UserCode, Ratechange, SalesDiscount, CreditSales, ItemDiscount) "
        "VALUES (7, ?, 0, ?, ?)",
        {int(rateChange), int(creditSales), int(itemDiscount)});
}

void SalesLineTest::itemWiseTaxFoot() {
    CONTROLS.TaxType = true;
    CONTROLS.RoundYN = true;
    exec(
        "UPDATE CONTROLS SET TaxType = 1, RoundYN = 1, SalesDiscountYN = 1, PFChargesYN = 1, PFChargesPercent = 2, "
        "SalesTax01YN = 1, TaxPercentage01 = 5, SalesTax01VAT = 1, SalesTax01CST = 0, SalesTax01Sales = 1, "
        "SalesTax01Purchase = 0, SalesTax01Operator = '+', SalesTaxLabel01 = 'VAT 5', "
        "SalesTax02YN = 1, TaxPercentage02 = 12, SalesTax02VAT = 1, SalesTax02CST = 0, SalesTax02Sales = 1, "
        "SalesTax02Purchase = 0, SalesTax02Operator = '+', SalesTaxLabel02 = 'VAT 12', "
        "SalesOtherCharges01YN = 1, OtherChargesPercentage01 = 0, SalesTax08VAT = 0, SalesTax08CST = 0, "
        "SalesTax08Sales = 1, SalesTax08Purchase = 0, SalesTax08Operator = '-', SalesOtherChargesLabel01 = 'Less'");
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

void SalesLineTest::clickOn(const QString& name) {
    QTest::mouseClick(w(name), Qt::LeftButton);
    QApplication::processEvents();
}

void SalesLineTest::type(const QString& keys) {
    QTest::keyClicks(QApplication::focusWidget(), keys);
    QApplication::processEvents();
}

void SalesLineTest::press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    QApplication::processEvents();
}

void SalesLineTest::backToTheBill() {
    QTest::qWait(1);
    if (QApplication::activeWindow()) return;
    form->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
}

void SalesLineTest::enterItem(const QString& id, const QString& quantity) {
    clickOn("txtItemRefNo");
    type(id);
    press(Qt::Key_Return);
    press(Qt::Key_Return);
    EXPECT_EQ(focused(), "txtItemQuantity");
    type(quantity);
}

void SalesLineTest::typeLine(const QString& id, const QString& quantity) {
    enterItem(id, quantity);
    clickOn("btnItemAdd");
    backToTheBill();
}

void SalesLineTest::typeBatchLine(const QString& typed, int downs, const QString& quantity) {
    clickOn("txtItemRefNo");
    type(typed);
    press(Qt::Key_Right);
    for (int i = 0; i < downs; ++i) press(Qt::Key_Down);
    press(Qt::Key_Return);
    clickOn("txtItemQuantity");
    w<QLineEdit>("txtItemQuantity")->selectAll();
    type(quantity);
    clickOn("btnItemAdd");
    backToTheBill();
}

void SalesLineTest::typeInto(const QString& name, const QString& text) {
    clickOn(name);
    w<QLineEdit>(name)->selectAll();
    type(text);
    press(Qt::Key_Tab);
}

QStringList SalesLineTest::storedBill(const QString& salesNo) {
    QStringList out;
    Recordset h = query("SELECT * FROM SALES WHERE SalesNo = ?", {salesNo});
    for (int i = 0; i < h.FieldCount(); ++i)
        if (h.FieldName(i).compare("SalesTime", Qt::CaseInsensitive) != 0)
            out << h.FieldName(i) + "=" + h.Fields(i).text();
    Recordset r =
        query("SELECT * FROM SALESITEMS WHERE SalesNo = ? ORDER BY SerialNo, PurchaseNo, ItemCode", {salesNo});
    for (; !r.eof(); r.MoveNext()) {
        QStringList row;
        for (int i = 0; i < r.FieldCount(); ++i) row << r.Fields(i).text();
        out << row.join("|");
    }
    return out;
}

SalesLineTest::StoredRows SalesLineTest::storedRows(const QString& salesNo) {
    StoredRows out;
    auto read = [&out](Recordset rs) {
        for (; !rs.eof(); rs.MoveNext()) {
            std::map<QString, QString> row;
            for (int i = 0; i < rs.FieldCount(); ++i) row[rs.FieldName(i).toUpper()] = rs.Fields(i).text();
            out << row;
        }
    };
    read(query("SELECT * FROM SALES WHERE SalesNo = ?", {salesNo}));
    read(query("SELECT * FROM SALESITEMS WHERE SalesNo = ? ORDER BY SerialNo, PurchaseNo, ItemCode", {salesNo}));
    return out;
}

void SalesLineTest::expectDeletedCopies(const StoredRows& stored) {
    ASSERT_FALSE(stored.isEmpty());
    // Each copied column names a column of the bill's own rows and holds its value.
    auto expectCopied = [](const Recordset& copy, const std::map<QString, QString>& row) {
        for (int i = 0; i < copy.FieldCount(); ++i) {
            const QString name = copy.FieldName(i).toUpper();
            if (name.startsWith("DELETED")) continue;
            const auto it = row.find(name);
            if (it == row.end()) {
                ADD_FAILURE() << name.toStdString() << " is no column of the bill";
                continue;
            }
            EXPECT_EQ(copy.Fields(i).text(), it->second) << name.toStdString();
        }
    };
    const QString salesNo = stored.front().at("SALESNO");
    Recordset header = query("SELECT * FROM DELETEDSALES WHERE SalesNo = ?", {salesNo});
    ASSERT_EQ(header.RecordCount(), 1);
    expectCopied(header, stored.front());
    EXPECT_EQ(header["DeletedDate"].toDate(), gWorkingDate);
    EXPECT_EQ(header["DeletedUser"].toInt(), gUserCode);
    EXPECT_TRUE(QTime::fromString(header["DeletedTime"].text(), "HH:mm:ss").isValid());
    Recordset lines =
        query("SELECT * FROM DELETEDSALESITEMS WHERE SalesNo = ? ORDER BY SerialNo, PurchaseNo, ItemCode", {salesNo});
    ASSERT_EQ(lines.RecordCount(), stored.size() - 1);
    for (int row = 1; !lines.eof(); lines.MoveNext(), ++row) {
        SCOPED_TRACE(row);
        expectCopied(lines, stored[row]);
    }
}

QStringList SalesLineTest::journalOf(const QString& salesNo) {
    QStringList out;
    for (const journal::JournalRow& r : journal::rowsOf(salesNo, journal::kSale))
        out << r.VoucherType + " " + Format(r.Amount, "0.00");
    return out;
}

}  // namespace kavrol::test
