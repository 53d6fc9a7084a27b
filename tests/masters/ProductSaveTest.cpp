#include "masters/ProductFixture.h"

namespace kavrol::test {
namespace {

class ProductSaveTest : public ProductTest {};

TEST_F(ProductSaveTest, ANewItemIsWrittenWithEveryFieldOfTheScreen) {
    CONTROLS.StockCheckingYN = true;
    CONTROLS.TaxType = true;
    CONTROLS.BatchNumberYN = true;
    auto* f = open();
    EXPECT_TRUE(f->chkStockrequired->isChecked());
    enter(f->txtRefName, "sp");
    EXPECT_EQ(f->txtItemGrName->text(), "SOAPS");
    enter(f->txtItemMakeID, "HUL");
    EXPECT_EQ(f->txtItemMakeName->text(), "HINDUSTAN ");  // the make as stored
    enter(f->txtItemRefName, "soap1");
    EXPECT_EQ(f->txtItemRefName->text(), "SOAP1");
    enter(f->txtItemName, "  LUX SOAP 100G ");
    enter(f->txtCommodityID, "gen");
    EXPECT_EQ(f->txtCommodityID->text(), "GEN");
    EXPECT_EQ(f->txtCommodityName->text(), "GENERAL GOODS");
    enter(f->txtCommodityCode, "3401");
    f->txtRegionalLanguageName->setText(QString::fromUtf8("ലക്സ്"));
    choose(f->cmbItemUOM, "BOX");
    choose(f->cmbItemSubUOM, "NOS");
    enter(f->txtSubQuantity, "12");
    EXPECT_EQ(f->txtFormatDigits->text(), "2");  // the sub-quantity's width
    enter(f->txtItemUnitPrice, "120");
    EXPECT_EQ(f->txtItemUnitPrice->text(), "120.00");
    enter(f->txtDealerSalePrice, "130.5");
    enter(f->txtSaleRate, "140");
    enter(f->txtMRPSalePrice, "150");
    enter(f->txtLocationCode, "r1");
    EXPECT_EQ(f->txtLocationName->text(), "RACK ONE");
    f->chkRateIncludedTax->setChecked(true);
    f->chkRateIncludedTax->setChecked(false);  // the discount stays locked: item-wise discount is off
    f->chkPurchase->setChecked(true);
    f->chkMasterPrice->setChecked(true);
    f->chkBatchNoRequired->setChecked(true);
    f->OptPharma->setChecked(true);
    enter(f->txtProfitPercent, "10");
    f->dtpAsOnDate->setDate(QDate(2026, 4, 1));
    enter(f->txtMimimumStock, "2.15");
    EXPECT_EQ(f->txtMimimumStock->text(), "3.03");  // fifteen sub-units carry a unit
    enter(f->txtMaximumStock, "10");
    EXPECT_EQ(f->txtMaximumStock->text(), "10.00");

    save(f, "New Item Details Are Added!!");
    EXPECT_EQ(messages.shown().back().title, "Item Master");
    EXPECT_EQ(messages.shown().back().icon(), MsgIcon::Information);
    EXPECT_EQ(itemCount(), 1);
    const Row row = item(1);  // the first item of an empty table
    const Row expected{
        {"ItemCode", 1},
        {"ItemGrCode", 1},
        {"ItemName", "LUX SOAP 100G"},
        {"ItemRefNo", "SOAP1"},
        {"CommodityCode", 3},
        {"CommodityRefName", "3401"},
        {"LocationCode", 7},
        {"ItemMakeCode", 5},
        {"ItemMake", ""},
        {"ItemUnitPrice", 120.0},
        {"AssesmentRate", 120.0},
        {"PurchaseRate", 120.0},
        {"SaleRate", 140.0},
        {"DealerSaleRate", 130.5},
        {"MRPSaleRate", 150.0},
        {"ItemDiscountAvailable", 0},
        {"ItemDiscountPercentage", 0.0},
        {"UOMCode", 1},
        {"ItemOpStockNo", 0.0},
        {"AsOnDate", QDate(2026, 4, 1)},
        {"Quantity", 0.0},
        {"StockRequired", 1},
        {"BatchNoRequired", 1},
        {"ExpDateRequired", 0},
        {"UserCode", 100001},
        {"MinimumStock", 3.03},
        {"MaximumStock", 10.0},
        {"RateTaxIncluded", 0},
        {"EffectOnPurchase", 1},
        {"EffectOnSales", 0},
        {"PharmaItem", 1},
        {"SheduledItem", 0},
        {"ItemRegName", QString::fromUtf8("ലക്സ്")},
        {"UOMSubCode", 2},
        {"SubQuantity", 12.0},
        {"FormatDigits", 2},
        {"MasterPriceYN", 1},
        {"ProfitPercentage", 10.0},
        {"BaseUOMCode", 0},  // no base unit chosen: it takes the unit, the first of the list, which counts as none
        {"BaseUOMQuantity", 0.0},
    };
    Row written;
    for (auto it = expected.begin(); it != expected.end(); ++it) written[it.key()] = row.value(it.key());
    EXPECT_TRUE(changedColumns(expected, written).isEmpty())
        << changedColumns(expected, written).values().join(", ").toStdString();
    for (const char* untouched : {"CurrentStock", "TempStock", "BlockSale", "Taxable", "BrandCode", "GenericCode"})
        EXPECT_TRUE(row.value(untouched).isNull()) << untouched;

    // Handed back, then cleared for the next item.
    EXPECT_TRUE(gDialogOk);
    EXPECT_EQ(gNewMasterCode, 1);
    EXPECT_EQ(gNewRefName, "SOAP1");
    EXPECT_EQ(gNewName, "  LUX SOAP 100G ");
    EXPECT_EQ(f->FormMode, "A");
    EXPECT_EQ(f->CurrentItemCode, 0);
    EXPECT_EQ(f->btnSave->text(), "&Save");
    EXPECT_FALSE(f->btnRemove->isEnabled());
    EXPECT_TRUE(f->hasFocus() || f->txtRefName->hasFocus());
}

TEST_F(ProductSaveTest, NewClearsTheItemAndKeepsWhatTheNextItemInherits) {
    storeItem(1, "SOAP1");
    auto* f = open();
    fillNewItem(f, "soap2");
    enter(f->txtLocationCode, "R1");
    choose(f->cmbBaseUOM, "KG");
    f->txtBaseUOMQuantity->setText("5");
    enter(f->txtProfitPercent, "12");
    f->chkMasterPrice->setChecked(true);
    f->OptPharma->setChecked(true);
    enter(f->txtMimimumStock, "4");
    f->dtpAsOnDate->setDate(QDate(2020, 1, 1));
    QTest::keyClick(f->txtItemName, Qt::Key_F3);

    for (QLineEdit* b : {f->txtRefName, f->txtItemGrName, f->txtItemRefName, f->txtItemName, f->txtCommodityID,
                         f->txtLocationCode, f->txtLocationName})
        EXPECT_EQ(b->text(), "") << b->objectName().toStdString();
    EXPECT_EQ(f->CurrentGroupCode(), 0);
    EXPECT_EQ(f->CurrentLocationCode(), 0);
    EXPECT_EQ(f->txtMimimumStock->text(), "0");
    EXPECT_EQ(f->txtItemOpStockNo->text(), "0");
    EXPECT_EQ(f->txtSaleRate->text(), "0.00");
    EXPECT_EQ(f->dtpAsOnDate->date(), gWorkingDate);
    EXPECT_EQ(f->cmbItemUOM->currentIndex(), -1);
    EXPECT_EQ(f->cmbItemUOM->currentText(), "");
    EXPECT_TRUE(f->txtRefName->hasFocus());
    // Kept for the next item.
    EXPECT_EQ(f->txtProfitPercent->text(), "12");
    EXPECT_TRUE(f->chkMasterPrice->isChecked());
    EXPECT_TRUE(f->OptPharma->isChecked());
    EXPECT_EQ(f->cmbBaseUOM->currentText(), "KG");
    EXPECT_EQ(f->txtBaseUOMQuantity->text(), "5");

    // A location shown for the previous item is not saved with this one.
    fillNewItem(f, "soap3");
    save(f, "New Item Details Are Added!!");
    const Row row = item(2);
    EXPECT_EQ(row["LocationCode"].toInt(), 0);
    EXPECT_EQ(row["BaseUOMCode"].toInt(), 3);
    EXPECT_EQ(row["BaseUOMQuantity"].toDouble(), 5.0);
    EXPECT_EQ(row["ItemRefNo"].toString(), "SOAP3");
}

TEST_F(ProductSaveTest, TheScreenChecksComeOneAtATimeInTheirOrder) {
    struct Case {
        const char* name;
        std::function<void(frmProductNormal*)> spoil;
        const char* message;
        const char* focus;
    } cases[] = {
        {"no group and no name",
         [](frmProductNormal* f) {
             f->rowGroup->boxes().reset();
             f->txtItemName->clear();
         },
         "Please Select Group Name from the List.", "txtRefName"},
        {"no name", [](frmProductNormal* f) { f->txtItemName->setText("   "); }, "Item Name Not Be Blank",
         "txtItemRefName"},
        {"a unit typed, not chosen",
         [](frmProductNormal* f) {
             f->cmbItemUOM->setFocus();
             f->cmbItemUOM->lineEdit()->selectAll();
             QTest::keyClicks(f->cmbItemUOM, "nos");
         },
         "Please select the Unit Of Measurement", "cmbItemUOM"},
        {"no reference", [](frmProductNormal* f) { f->txtItemRefName->clear(); },
         "Please Give the Proper Reference Code for the Item", "txtItemRefName"},
        {"no commodity", [](frmProductNormal* f) { f->rowCommodity->boxes().reset(); },
         "Please select the item commodity catagory", "txtCommodityID"},
        {"minimum equal to maximum",
         [](frmProductNormal* f) {
             f->txtMimimumStock->setText("10");
             f->txtMaximumStock->setText("10");
         },
         "Please Check Max and Min Stock ", "txtMimimumStock"},
    };
    auto* f = open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTest::keyClick(f->txtItemName, Qt::Key_F3);
        fillNewItem(f);
        c.spoil(f);
        messages.clear();
        messages.expect(c.message);
        f->btnSave_Click();
        EXPECT_EQ(messages.shown().size(), 1u);
        EXPECT_EQ(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(), c.focus);
        EXPECT_EQ(itemCount(), 0);
    }
    EXPECT_EQ(f->txtMimimumStock->selectedText(), "10");

    // A minimum without a maximum is no conflict; a reference typed in lower case is stored in capitals.
    QTest::keyClick(f->txtItemName, Qt::Key_F3);
    fillNewItem(f, "new one");
    f->txtMimimumStock->setText("10");
    save(f, "New Item Details Are Added!!");
    EXPECT_EQ(item(1)["ItemRefNo"].toString(), "NEW ONE");
    EXPECT_EQ(item(1)["MinimumStock"].toDouble(), 10.0);
}

TEST_F(ProductSaveTest, AChangeRewritesTheItemsColumnsAndNothingElse) {
    storeItem(1, "SOAP1", "SaleRate, CurrentStock, TempStock, BlockSale, Taxable, GenericCode, UserCode, AsOnDate",
              "40, 7, 8, 0, 2, 9, 55, '2020-01-01'");
    exec(
        "UPDATE ITEM SET UOMSubCode = 2, BaseUOMCode = 2, FormatDigits = 0, SubQuantity = 0, ItemMake = '', "
        "CommodityRefName = '', ItemRegName = '', ItemDiscountAvailable = 0, ItemDiscountPercentage = 0, "
        "StockRequired = 0, BatchNoRequired = 0, ExpDateRequired = 0, RateTaxIncluded = 0, EffectOnPurchase = 0, "
        "EffectOnSales = 0, PharmaItem = 0, SheduledItem = 0, MasterPriceYN = 0, LocationCode = 0, "
        "ItemMakeCode = 0, ItemUnitPrice = 0, AssesmentRate = 0, PurchaseRate = 0, DealerSaleRate = 0, "
        "MRPSaleRate = 0, ItemOpStockNo = 0, Quantity = 0, MinimumStock = 0, MaximumStock = 0, "
        "ProfitPercentage = 0, BaseUOMQuantity = 0");
    const Row before = item(1);
    auto* f = open();
    load(f, "soap1");
    EXPECT_EQ(f->FormMode, "C");
    enter(f->txtSaleRate, "42.5");
    save(f, "Item Details Updated!!");
    QStringList changed = changedColumns(before, item(1)).values();
    changed.sort();
    EXPECT_EQ(changed, (QStringList{"SaleRate", "UserCode"}));  // and the user who saved it last
    EXPECT_EQ(item(1)["SaleRate"].toDouble(), 42.5);
    EXPECT_EQ(item(1)["CurrentStock"].toDouble(), 7.0);
    EXPECT_EQ(f->FormMode, "A");  // cleared for the next item
    EXPECT_EQ(f->txtItemRefName->text(), "");
    EXPECT_FALSE(gDialogOk) << "a change hands nothing back";
}

TEST_F(ProductSaveTest, AltF10KeepsTheFieldsForASimilarItemUnderANewReference) {
    auto* f = open();
    fillNewItem(f, "shampoo s");
    enter(f->txtSaleRate, "55");
    messages.expect("New Item Details Are Added!!");
    QTest::keyClick(f->txtItemName, Qt::Key_F10, Qt::AltModifier);
    EXPECT_FALSE(f->KeepFieldsAfterSave);
    EXPECT_EQ(f->FormMode, "A");
    EXPECT_EQ(f->btnSave->text(), "&Save");
    EXPECT_FALSE(f->btnRemove->isEnabled());
    EXPECT_EQ(f->txtItemName->text(), "LUX SOAP");
    EXPECT_EQ(f->txtSaleRate->text(), "55.00");
    EXPECT_EQ(f->txtItemGrName->text(), "SOAPS");
    EXPECT_TRUE(f->txtItemRefName->hasFocus());
    EXPECT_EQ(f->txtItemRefName->selectedText(), "SHAMPOO S");

    QTest::keyClicks(f->txtItemRefName, "shampoo m");
    save(f, "New Item Details Are Added!!");
    EXPECT_EQ(itemCount(), 2);
    EXPECT_EQ(item(2)["ItemRefNo"].toString(), "SHAMPOO M");
    EXPECT_EQ(item(2)["SaleRate"].toDouble(), 55.0);
    EXPECT_EQ(item(2)["CommodityCode"].toInt(), 3);
}

TEST_F(ProductSaveTest, RightsAreAskedBeforeAnythingElse) {
    gUserCode = 7;
    gUserType = 2;
    auto* f = open();
    messages.expect("Access Denied");
    f->btnSave_Click();  // nothing filled in: the rights come first
    EXPECT_EQ(messages.shown().back().icon(), MsgIcon::Critical);
    EXPECT_EQ(messages.shown().back().title, "Item Master");

    exec(
        "INSERT INTO FORMRIGHTS (UserCode, FormName, DataSave, DataUpdate, DataDelete, DataPrint) "
        "VALUES (7, 'frmProduct', 1, 1, 0, 0)");
    fillNewItem(f);
    save(f, "New Item Details Are Added!!");

    // A user who is no administrator may not change a saved item, even with the update right.
    load(f, "SOAP1");
    enter(f->txtSaleRate, "99");
    messages.expect("Access denied");
    f->btnSave_Click();
    EXPECT_EQ(messages.shown().back().title, "Warning");
    EXPECT_EQ(messages.shown().back().icon(), MsgIcon::Critical);
    EXPECT_EQ(item(1)["SaleRate"].toDouble(), 0.0);
}

}  // namespace
}  // namespace kavrol::test
