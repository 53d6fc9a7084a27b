#include "masters/ProductFixture.h"
#include "support/OtherCounter.h"

namespace kavrol::test {
namespace {

// The item master's opening batches and opening stock: shown as units and sub-units, handed to the item
// store as stored.
class ProductStockTest : public StockedItemTest {};

TEST_F(ProductStockTest, OpeningBatchesAreShownInUnitsAndSavedAsStored) {
    auto* f = open();
    load(f, "PARA");
    ASSERT_EQ(f->opening->Count(), 2);
    int b1 = f->opening->SubItems(1, 2) == " B1 " ? 1 : 2, b2 = 3 - b1;
    EXPECT_EQ(f->opening->Text(b1).toInt(), b1);
    EXPECT_EQ(f->opening->SubItems(b1, 1), "1");
    EXPECT_EQ(f->opening->SubItems(b1, 3), "Mar/2027");
    EXPECT_EQ(f->opening->SubItems(b1, 4), "2.05");  // 29 sub-units: two units and five
    EXPECT_EQ(f->opening->Tag(b1), "29.00");
    EXPECT_EQ(f->opening->SubItems(b1, 5), "12.35");
    EXPECT_EQ(f->opening->SubItems(b2, 4), "1.00");
    EXPECT_FALSE(f->lvwOpening->isVisibleTo(f));

    f->opening->setSubItems(b1, 4, "3.01");  // 37 sub-units: eight more
    f->opening->setSubItems(b2, 2, "B3");    // a batch without a stock row, reduced by six sub-units
    f->opening->setSubItems(b2, 4, "0.06");
    save(f, "Item Details Updated!!");
    EXPECT_EQ(openingRows(), (QStringList{"B1|2027-03-31|37|12.35", "B3|2028-02-29|6|10"}));
    EXPECT_EQ(stockRows(), (QStringList{"B1|58|50|0", "B2|30|31|0", "B3|-6|-6|0"}));
}

TEST_F(ProductStockTest, BatchesThatCouldNotBeShownAreNotDroppedBySaving) {
    if (onServer()) GTEST_SKIP() << "only the embedded file stores text in a number column";
    exec("INSERT INTO ITEMOPENING (ItemCode, Batchno, ExpiryDate, ItemQuantity, SaleRate) VALUES (1, 'B9', ?, 'x', 1)",
         {QDate(2029, 1, 1)});
    auto* f = open();
    load(f, "PARA");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ERRENTRY WHERE ModuleName = 'Restore_Opening'").toInt(), 1);
    save(f, "Item Details Updated!!");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ITEMOPENING WHERE ItemCode = 1").toInt(), 3);
    EXPECT_EQ(openingRows().first(), " B1 |2027-03-15|29|12.346") << "the stored rows stay as they were";
}

TEST_F(ProductStockTest, WhatTheItemStoreRefusesIsSaidInTheScreensWords) {
    const OtherCounter running("PC2");
    storeItem(2, " SOAP1 ");
    storeItem(3, "OIL");
    auto* f = open();
    auto logged = [this](const char* procedure) {
        return scalar("SELECT COUNT(*) FROM ERRENTRY WHERE FormName = 'frmProductNormal' AND ModuleName = ?",
                      {procedure})
            .toInt();
    };

    // Held by another counter.
    exec("UPDATE ITEMSTOCK SET Selected = 1, SelectedBy = 'PC2' WHERE BatchNo = 'B2'");
    load(f, "PARA");
    enter(f->txtSaleRate, "11");
    messages.expect("Please Wait , \r\nAnother User Selected this Product , \r\nTry Again ");
    f->btnSave_Click();
    EXPECT_EQ(messages.shown().back().title, "Item Master");
    EXPECT_EQ(messages.shown().back().icon(), MsgIcon::Information);
    EXPECT_EQ(f->FormMode, "C");
    EXPECT_EQ(item(1)["SaleRate"].toDouble(), 10.0);
    exec("UPDATE ITEMSTOCK SET Selected = 0, SelectedBy = NULL");

    // A reference another item has (with blanks around it, so that typing it loads nothing).
    f->btnNew_Click();
    fillNewItem(f, "soap1");
    ASSERT_EQ(f->FormMode, "A");
    messages.expect("Item ID Already Exists");
    QTest::keyClick(f->txtItemName, Qt::Key_F10);
    EXPECT_EQ(messages.shown().back().title, "Item Master");
    EXPECT_TRUE(f->txtItemRefName->hasFocus());
    EXPECT_EQ(f->txtItemRefName->selectedText(), "SOAP1");
    EXPECT_FALSE(gDialogOk);
    EXPECT_EQ(itemCount(), 3);

    // A change by a user who is no administrator, the save button reading "&Save" on a loaded item.
    gUserType = 2;
    load(f, "PARA");
    f->txtItemRefName->setFocus();
    f->txtItemRefName->clear();
    QTest::keyClicks(f->txtItemRefName, "para");
    EXPECT_EQ(f->btnSave->text(), "&Save");
    messages.expect("Accesss Denied");
    f->btnSave_Click();
    EXPECT_EQ(messages.shown().back().icon(), MsgIcon::Critical);
    EXPECT_EQ(flags(), 0);
    gUserType = 1;

    // Failures are logged, not said; the item stays on the screen to be saved again.
    exec("ALTER TABLE ITEMSTOCK RENAME COLUMN CurrentStock TO StockFigure");
    load(f, "PARA");
    f->opening->setSubItems(1, 4, "3.00");  // a changed batch quantity, so that the stock rows are written
    messages.clear();
    f->btnSave_Click();
    EXPECT_EQ(logged("btnSave_Click"), 1);
    load(f, "OIL");
    exec("DELETE FROM ITEM WHERE ItemCode = 3");  // at another counter
    f->btnSave_Click();
    EXPECT_EQ(logged("Value_Assign"), 1);
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_EQ(f->FormMode, "C");
    EXPECT_EQ(item(1)["SaleRate"].toDouble(), 10.0);
}

TEST_F(ProductStockTest, OpeningStockKeepsItsStoredFormAcrossASave) {
    struct Case {
        const char* ref;
        double subQuantity;
        int digits;
        double stored;
        const char* shown;
    } cases[] = {
        {"TWELVE", 12, 2, 29, "2.05"},     // units and sub-units
        {"THREE", 0, 3, 4, "4.000"},       // plain units with three decimals
        {"ONE", 1, 2, 5, "5.00"},          // one sub-unit to the unit is no sub-unit: 5 stays 5
        {"ROUND", 0, 2, 12.567, "12.57"},  // rounded to the item's decimals when written
    };
    int code = 10;
    for (const Case& c : cases) {
        storeItem(++code, c.ref, "SubQuantity, FormatDigits, ItemOpStockNo, UOMSubCode",
                  QString("%1, %2, %3, 2").arg(c.subQuantity).arg(c.digits).arg(c.stored));
    }
    auto* f = open();
    code = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ref);
        load(f, c.ref);
        EXPECT_EQ(f->txtItemOpStockNo->text(), c.shown);
        EXPECT_EQ(f->LoadedOpeningStock, Val(c.shown));
        save(f, "Item Details Updated!!");
        EXPECT_DOUBLE_EQ(item(++code)["ItemOpStockNo"].toDouble(), c.stored == 12.567 ? 12.57 : c.stored);
    }
}

}  // namespace
}  // namespace kavrol::test
