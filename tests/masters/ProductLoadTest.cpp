#include "masters/ProductFixture.h"

namespace kavrol::test {
namespace {

class ProductLoadTest : public ProductTest {
  protected:
    // An item with every column filled.
    void storeFullItem() {
        exec(
            "INSERT INTO ITEM (ItemCode, ItemGrCode, ItemName, ItemRefNo, CommodityCode, CommodityRefName, "
            "LocationCode, ItemMakeCode, ItemMake, ItemUnitPrice, AssesmentRate, PurchaseRate, SaleRate, "
            "DealerSaleRate, MRPSaleRate, ItemDiscountAvailable, ItemDiscountPercentage, ItemDiscountValue, UOMCode, "
            "UOMSubCode, SubQuantity, FormatDigits, BaseUOMCode, BaseUOMQuantity, ItemOpStockNo, AsOnDate, Quantity, "
            "StockRequired, BatchNoRequired, ExpDateRequired, MinimumStock, MaximumStock, RateTaxIncluded, "
            "EffectOnPurchase, EffectOnSales, PharmaItem, SheduledItem, ItemRegName, MasterPriceYN, "
            "ProfitPercentage, UserCode) VALUES (21, 2, 'PARACETAMOL 500', 'PCM500', 4, '3004', 7, 5, 'cipla', "
            "11.5, 11.5, 11.5, 15, 14, 16.25, 1, 2.5, 0.75, 2, 1, 10, 2, 3, 6, 43, ?, 2.5, 1, 1, 1, 1.5, 12, 0, 1, "
            "1, 1, 1, 'PCM', 1, 8.5, 100001)",
            {QDate(2025, 4, 1)});
    }
};

TEST_F(ProductLoadTest, LeavingTheReferenceOfAnItemLoadsEveryField) {
    CONTROLS.TaxType = true;
    CONTROLS.BatchNumberYN = true;
    storeFullItem();
    auto* f = open();
    enter(f->txtItemRefName, "pcm500");
    EXPECT_EQ(f->FormMode, "C");
    EXPECT_EQ(f->CurrentItemCode, 21);
    EXPECT_EQ(f->btnSave->text(), "&Update");
    EXPECT_TRUE(f->btnRemove->isEnabled());
    EXPECT_TRUE(f->txtItemName->hasFocus()) << "leaving the box moves no focus of its own";

    const std::pair<QLineEdit*, const char*> boxes[] = {
        {f->txtRefName, "TB"},
        {f->txtItemGrName, "TABLETS"},
        {f->txtItemMakeID, "HUL"},
        {f->txtItemMakeName, "HINDUSTAN "},
        {f->txtItemRefName, "PCM500"},
        {f->txtItemName, "PARACETAMOL 500"},
        {f->txtCommodityID, "MED"},
        {f->txtCommodityName, "MEDICINES"},
        {f->txtCommodityCode, "3004"},
        {f->txtRegionalLanguageName, "PCM"},
        {f->txtSubQuantity, "10"},
        {f->txtFormatDigits, "2"},
        {f->txtBaseUOMQuantity, "6"},
        {f->txtItemUnitPrice, "11.50"},
        {f->txtSaleRate, "15.00"},
        {f->txtDealerSalePrice, "14.00"},
        {f->txtMRPSalePrice, "16.25"},
        {f->txtItemDiscountPercentage, "2.50"},
        {f->txtProfitPercent, "8.5"},
        {f->txtLocationCode, "R1"},
        {f->txtLocationName, "RACK ONE"},
        {f->txtMimimumStock, "1.5"},
        {f->txtMaximumStock, "12"},
        {f->txtItemOpStockNo, "4.03"},
        {f->txtItemMake, "cipla"},
        {f->txtQuantity, "2.50"},
        {f->txtItemDiscountValue, "0.75"},
    };
    for (const auto& [box, text] : boxes) EXPECT_EQ(box->text(), text) << box->objectName().toStdString();
    EXPECT_EQ(f->CurrentGroupCode(), 2);
    EXPECT_EQ(f->CurrentMakeCode(), 5);
    EXPECT_EQ(f->CurrentLocationCode(), 7);
    EXPECT_EQ(f->CurrentCommodityCode(), 4);
    EXPECT_EQ(f->cmbItemUOM->currentText(), "NOS");
    EXPECT_EQ(f->cmbItemSubUOM->currentText(), "BOX");
    EXPECT_EQ(f->cmbBaseUOM->currentText(), "KG");
    EXPECT_EQ(f->dtpAsOnDate->date(), QDate(2025, 4, 1));
    EXPECT_TRUE(f->chkDiscountAvailable->isChecked());
    EXPECT_TRUE(f->txtItemDiscountPercentage->isEnabled());
    EXPECT_FALSE(f->chkRateIncludedTax->isChecked());
    for (QCheckBox* c : {f->chkPurchase, f->chkSales, f->chkStockrequired, f->chkBatchNoRequired, f->chkExpDateRequired,
                         f->chkMasterPrice})
        EXPECT_TRUE(c->isChecked()) << c->objectName().toStdString();
    EXPECT_TRUE(f->OptPharma->isChecked());
    EXPECT_TRUE(f->optShedule->isChecked());
    EXPECT_TRUE(f->fraShedule->isEnabled());
    EXPECT_EQ(gFormatDigits, 2);
    EXPECT_EQ(gQtyFormat, "0.00");
    EXPECT_EQ(f->LoadedOpeningStock, 4.03);  // 43 sub-units of ten: four units and three

    // Saved back untouched, the row keeps its values.
    const Row before = item(21);
    save(f, "Item Details Updated!!");
    EXPECT_TRUE(changedColumns(before, item(21)).isEmpty())
        << changedColumns(before, item(21)).values().join(", ").toStdString();
}

TEST_F(ProductLoadTest, EmptyColumnsLoadAsTheirDefaults) {
    CONTROLS.TaxType = false;
    storeItem(1, "PLAIN",
              "FormatDigits, AsOnDate, PharmaItem, CommodityRefName, UOMSubCode, BaseUOMCode, "
              "RateTaxIncluded, Quantity, ItemOpStockNo",
              "NULL, NULL, NULL, NULL, 0, 0, 1, 2.25, 4");
    storeItem(2, "SUBBED", "UOMSubCode, BaseUOMCode, FormatDigits", "3, 0, 2");
    auto* f = open();
    load(f, "PLAIN");
    EXPECT_EQ(f->txtFormatDigits->text(), "3");
    EXPECT_EQ(f->dtpAsOnDate->date(), gWorkingDate);
    EXPECT_TRUE(f->optNonPharma->isChecked());
    EXPECT_EQ(f->txtCommodityCode->text(), "0");
    EXPECT_EQ(f->cmbItemSubUOM->currentText(), "NOS") << "no sub-unit: the unit itself";
    EXPECT_EQ(f->cmbBaseUOM->currentText(), "NOS");
    EXPECT_FALSE(f->chkRateIncludedTax->isChecked()) << "item-wise tax is off";
    EXPECT_EQ(f->txtQuantity->text(), "2.250");
    EXPECT_EQ(f->txtItemOpStockNo->text(), "4.000");
    load(f, "SUBBED");
    EXPECT_EQ(f->cmbBaseUOM->currentText(), "KG") << "no base unit: the sub-unit";
}

TEST_F(ProductLoadTest, LoadingAnotherItemLeavesNothingOfTheFirst) {
    storeFullItem();
    storeItem(2, "BARE");
    exec("UPDATE ITEM SET CommodityCode = 99, ItemGrCode = 99 WHERE ItemCode = 2");  // both gone from their masters
    auto* f = open();
    load(f, "PCM500");
    load(f, "BARE");
    EXPECT_EQ(f->CurrentItemCode, 2);
    EXPECT_EQ(f->txtItemOpStockNo->text(), "0");
    EXPECT_EQ(f->txtCommodityID->text(), "");  // its commodity is not in the master
    EXPECT_EQ(f->txtItemGrName->text(), "");
    EXPECT_EQ(f->txtItemMakeID->text(), "");
    EXPECT_EQ(f->txtLocationCode->text(), "");
    EXPECT_EQ(f->CurrentLocationCode(), 0);
    EXPECT_EQ(f->txtMimimumStock->text(), "0");
    EXPECT_FALSE(f->chkMasterPrice->isChecked());
}

TEST_F(ProductLoadTest, StoredTextsLongerThanTheirBoxesShowAndSaveWhole) {
    // Only the embedded file can hold a text longer than its column.
    if (onServer()) GTEST_SKIP() << "a server refuses texts longer than their columns";
    const QString longName = QStringLiteral("PARACETAMOL 500 MG TABLETS IN STRIPS OF TEN FOR CHILDREN");
    const QString longGroup = QStringLiteral("SOAPS AND DETERGENTS AND OTHER WASHING PREPARATIONS");
    storeItem(1, "LONG");
    exec("UPDATE ITEM SET ItemName = ? WHERE ItemCode = 1", {longName});
    exec("UPDATE ITEMGROUP SET ItemGrName = ? WHERE ItemGrCode = 1", {longGroup});
    auto* f = open();
    load(f, "LONG");
    EXPECT_EQ(f->txtItemName->text(), longName);
    EXPECT_EQ(f->txtItemGrName->text(), longGroup);
    save(f, "Item Details Updated!!");
    EXPECT_EQ(item(1)["ItemName"].toString(), longName);
}

TEST_F(ProductLoadTest, TheItemPickListListsTheGroupShownAndLoadsTheChoice) {
    storeFullItem();
    storeItem(1, "SOAP1");
    auto* f = open();

    // No group shown: every item, by name; the focus waits in the name box.
    pickListChooses(21);
    f->txtItemRefName->setFocus();
    QTest::keyClick(f->txtItemRefName, Qt::Key_F2);
    EXPECT_EQ(askedSql, "SELECT ItemCode, ItemName, ItemRefNo FROM ITEM ORDER BY ItemName");
    EXPECT_FALSE(gSearchActive2);
    EXPECT_EQ(f->CurrentItemCode, 21);
    EXPECT_EQ(f->txtItemRefName->text(), "PCM500");
    EXPECT_EQ(f->FormMode, "C");
    EXPECT_TRUE(f->txtItemName->hasFocus());

    // The loaded item's group is shown: only its items; the focus goes on to the commodity.
    pickListChooses(21);
    f->txtItemRefName->setFocus();
    QTest::keyClick(f->txtItemRefName, Qt::Key_F2);
    EXPECT_EQ(askedSql, "SELECT ItemCode, ItemName, ItemRefNo FROM ITEM WHERE ItemGrCode = ? ORDER BY ItemName");
    EXPECT_EQ(askedBinds, (Binds{2}));
    EXPECT_TRUE(f->txtCommodityID->hasFocus());

    // Cancelled: the item on the screen stays.
    pickListChooses(0);
    f->txtItemRefName->setFocus();
    QTest::keyClick(f->txtItemRefName, Qt::Key_F2);
    EXPECT_EQ(f->CurrentItemCode, 21);
    EXPECT_EQ(f->FormMode, "C");

    // The search button: the focus ends on the commodity whatever the list gave.
    pickListChooses(0);
    QTest::mouseClick(f->btnSerachItem, Qt::LeftButton);
    EXPECT_TRUE(f->txtCommodityID->hasFocus());
}

TEST_F(ProductLoadTest, TheReferenceBoxTypesCapitalsAndLooksUpOnlyWhatExists) {
    storeItem(1, "SOAP1");
    auto* f = open();
    type(f->txtItemRefName, "so\"a'p1");
    EXPECT_EQ(f->txtItemRefName->text(), "SOAP1");
    f->txtItemRefName->setMaxLength(15);
    f->txtItemRefName->clear();
    type(f->txtItemRefName, "   ");
    QTest::keyClick(f->txtItemRefName, Qt::Key_Return);  // blanks only: nothing
    EXPECT_EQ(f->FormMode, "A");

    enter(f->txtItemRefName, "new1");  // not found: no message, the mode stays
    EXPECT_EQ(f->txtItemRefName->text(), "NEW1");
    EXPECT_EQ(f->FormMode, "A");
    EXPECT_EQ(f->CurrentItemCode, 0);

    load(f, "soap1");
    EXPECT_EQ(f->FormMode, "C");
    // Typing into the emptied box makes the button read "&Save"; the item is still the one loaded.
    f->txtItemRefName->setFocus();
    f->txtItemRefName->clear();
    QTest::keyClicks(f->txtItemRefName, "X");
    EXPECT_EQ(f->btnSave->text(), "&Save");
    EXPECT_EQ(f->FormMode, "C");

    // The clear button: the screen is for a new item again.
    QTest::mouseClick(f->btnItemID, Qt::LeftButton);
    EXPECT_EQ(f->txtItemRefName->text(), "");
    EXPECT_EQ(f->txtItemName->text(), "");
    EXPECT_EQ(f->CurrentItemCode, 0);
    EXPECT_EQ(f->FormMode, "A");
    EXPECT_FALSE(f->btnRemove->isEnabled());
    EXPECT_TRUE(f->txtItemRefName->hasFocus());
}

TEST_F(ProductLoadTest, AnItemWhoseUnitIsGoneIsNotLoaded) {
    storeItem(1, "SOAP1");
    exec("UPDATE ITEM SET UOMCode = 9 WHERE ItemCode = 1");
    auto* f = open();
    enter(f->txtRefName, "sp");
    load(f, "soap1");
    EXPECT_EQ(f->FormMode, "A");
    EXPECT_EQ(f->btnSave->text(), "&Save");
    EXPECT_EQ(f->txtItemRefName->text(), "SOAP1");
    EXPECT_EQ(f->txtItemName->text(), "ITEM SOAP1");
    EXPECT_EQ(f->txtItemGrName->text(), "SOAPS") << "what was typed before stays";
}

}  // namespace
}  // namespace kavrol::test
