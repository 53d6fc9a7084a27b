// The item store without a screen: the ITEM row, its opening batches and its stock side records written
// together under the item's busy flag, the use check and the removal.
#include "core/RunningCounters.h"
#include "masters/ItemStore.h"
#include "masters/ProductFixture.h"
#include "support/ConcurrentAdd.h"
#include "support/OtherCounter.h"

namespace kavrol::test {
namespace {

class ItemStoreTest : public StockedItemTest {
  protected:
    // A new item of group 1 and commodity 3, counted in NOS.
    static ItemRecord newItem(const QString& reference) {
        ItemRecord item;
        item.groupCode = 1;
        item.commodityCode = 3;
        item.unitCode = 2;
        item.subUnitCode = 2;
        item.name = "LUX SOAP";
        item.reference = reference;
        return item;
    }
    // PARA as the item master hands it over after loading it, its batches unchanged.
    static ItemRecord para() {
        ItemRecord item = newItem("PARA");
        item.code = 1;
        item.name = "ITEM PARA";
        item.subUnitCode = 1;
        item.subQuantity = 12;
        item.formatDigits = 2;
        item.saleRate = 10;
        item.stockRequired = true;
        item.batchNoRequired = true;
        item.opening = {{" B1 ", QDate(2027, 3, 1), 29, 12.346, 29}, {"B2", QDate(2028, 2, 10), 12, 10, 12}};
        return item;
    }
    int errors(const char* procedure) {
        return scalar("SELECT COUNT(*) FROM ERRENTRY WHERE FormName = 'frmProductNormal' AND ModuleName = ?",
                      {procedure})
            .toInt();
    }
};

TEST_F(ItemStoreTest, ANewItemTakesTheNextCodeItsTextsTrimmedAndItsReferenceInCapitals) {
    ItemRecord item = newItem(" soap 1 ");
    item.name = "  LUX SOAP 100G ";
    item.make = " HUL ";
    item.purchasePrice = 120;
    ASSERT_EQ(ItemStore().save(item, true), ItemSave::Saved);
    EXPECT_EQ(item.code, 2);  // after PARA
    const Row row = this->item(2);
    EXPECT_EQ(row["ItemRefNo"].toString(), "SOAP 1");
    EXPECT_EQ(row["ItemName"].toString(), "LUX SOAP 100G");
    EXPECT_EQ(row["ItemMake"].toString(), "HUL");
    EXPECT_EQ(row["CommodityRefName"].toString(), "");  // empty, not Null
    for (const char* price : {"ItemUnitPrice", "AssesmentRate", "PurchaseRate"})
        EXPECT_EQ(row[price].toDouble(), 120.0) << price;
    EXPECT_EQ(row["UserCode"].toInt(), gUserCode);
}

TEST_F(ItemStoreTest, AReferenceAnotherItemHasIsRefusedAndNothingIsWritten) {
    storeItem(2, "SOAP1");
    storeItem(3, " SOAP2 ");
    // Looked for as the reference is written before the transaction, and trimmed in any case within it.
    for (const char* reference : {"soap1", " SOAP1", "Soap2 "}) {
        SCOPED_TRACE(reference);
        ItemRecord item = newItem(reference);
        EXPECT_EQ(ItemStore().save(item, true), ItemSave::Duplicate);
        EXPECT_EQ(item.code, 0);
        EXPECT_EQ(itemCount(), 3);
    }
}

TEST_F(ItemStoreTest, AReferenceAddedAtAnotherCounterWhileThisOneSavesIsRefused) {
    ItemRecord item = newItem("SOAP1");
    {
        ConcurrentAdd other(
            {"INSERT INTO ITEM (ItemCode, ItemName, ItemRefNo, ItemGrCode, CommodityCode, UOMCode) "
             "VALUES (7, 'THEIRS', 'SOAP1', 1, 3, 2)"});
        EXPECT_EQ(ItemStore().save(item, true), ItemSave::Duplicate);
        EXPECT_TRUE(other.saveWaited());
    }
    EXPECT_EQ(itemCount(), 2);
    EXPECT_EQ(this->item(7)["ItemName"].toString(), "THEIRS");
}

TEST_F(ItemStoreTest, AChangeOfAnItemGoneMeanwhileFailsAndIsLogged) {
    ItemRecord item = newItem("GONE");
    item.code = 9;
    EXPECT_EQ(ItemStore().save(item, false), ItemSave::Failed);
    EXPECT_EQ(itemCount(), 1);
    EXPECT_EQ(errors("Value_Assign"), 1);
}

TEST_F(ItemStoreTest, AFlagHoldsTheItemOnlyWhileItsCounterRuns) {
    const OtherCounter running("PC2");
    {
        const OtherCounter stopped("PC3");  // takes a flag, then ends without freeing it (a crash)
    }
    struct Case {
        const char* what;
        QVariant holder;
        bool held;
    };
    const Case cases[] = {
        {"another counter that runs", "PC2", true},
        {"this counter (another of its screens, or a second program of it)", thisCounter(), true},
        {"a counter that ended in the middle of its save", "PC3", false},
        {"a counter that never ran here", "PC4", false},
        {"a flag from before its holder was recorded", QVariant(QMetaType::fromType<QString>()), false},
    };
    double rate = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        exec("UPDATE ITEMSTOCK SET Selected = 0, SelectedBy = NULL, SelectedAt = NULL");
        exec("UPDATE ITEMSTOCK SET Selected = 1, SelectedBy = ?, SelectedAt = ? WHERE BatchNo = 'B2'",
             {c.holder, QDateTime(QDate(2020, 1, 1), QTime(10, 0))});
        const Row before = item(1);
        ItemRecord changed = para();
        changed.saleRate = ++rate;
        if (c.held) {
            EXPECT_EQ(ItemStore().save(changed, false), ItemSave::Busy);
            EXPECT_TRUE(changedColumns(before, item(1)).isEmpty());
            EXPECT_EQ(stockRows(), (QStringList{"B1|50|50|0", "B2|30|31|1"})) << "the holder's flag stays";
            EXPECT_EQ(scalar("SELECT SelectedBy FROM ITEMSTOCK WHERE BatchNo = 'B2'"), c.holder);
        } else {
            EXPECT_EQ(ItemStore().save(changed, false), ItemSave::Saved);
            EXPECT_EQ(item(1)["SaleRate"].toDouble(), rate);
            EXPECT_EQ(flags(), 0);
            EXPECT_EQ(
                scalar("SELECT COUNT(*) FROM ITEMSTOCK WHERE SelectedBy IS NOT NULL OR SelectedAt IS NOT NULL").toInt(),
                0);
        }
    }

    // A single-user installation neither asks nor sets the flag.
    exec("UPDATE ITEMSTOCK SET Selected = 1, SelectedBy = 'PC2' WHERE BatchNo = 'B2'");
    CONTROLS.ProcessType = true;
    ItemRecord changed = para();
    changed.saleRate = 11;
    EXPECT_EQ(ItemStore().save(changed, false), ItemSave::Saved);
    EXPECT_EQ(item(1)["SaleRate"].toDouble(), 11.0);
    EXPECT_EQ(stockRows(), (QStringList{"B1|50|50|0", "B2|30|31|1"}));
}

TEST_F(ItemStoreTest, OnlyAnAdministratorChangesAnItemAndTheFlagIsFreedAfterTheRefusal) {
    gUserType = 2;
    const Row before = item(1);
    ItemRecord changed = para();
    changed.saleRate = 99;
    EXPECT_EQ(ItemStore().save(changed, false), ItemSave::ChangeRefused);
    EXPECT_TRUE(changedColumns(before, item(1)).isEmpty());
    EXPECT_EQ(flags(), 0);
    ItemRecord added = newItem("NEW");
    EXPECT_EQ(ItemStore().save(added, true), ItemSave::Saved) << "anybody the screen lets through adds";
}

TEST_F(ItemStoreTest, AFailedWriteLeavesTheItemItsBatchesAndItsFlagAsTheyWere) {
    const Row before = item(1);
    const QStringList openingBefore = openingRows();
    // The stock side records cannot be written: the row and the batches written before go back too.
    exec("ALTER TABLE ITEMSTOCK RENAME COLUMN CurrentStock TO StockFigure");
    ItemRecord changed = para();
    changed.saleRate = 99;
    changed.opening[0].quantity = 36;  // a changed batch quantity, so that the stock rows are written
    EXPECT_ANY_THROW(ItemStore().save(changed, false));
    EXPECT_TRUE(changedColumns(before, item(1)).isEmpty());
    EXPECT_EQ(openingRows(), openingBefore);
    EXPECT_EQ(flags(), 0);
}

TEST_F(ItemStoreTest, BatchesAreRewrittenNormalisedAndUnchangedOnesLeaveTheStockAlone) {
    ItemRecord unchanged = para();
    ASSERT_EQ(ItemStore().save(unchanged, false), ItemSave::Saved);
    EXPECT_EQ(openingRows(), (QStringList{"B1|2027-03-31|29|12.346", "B2|2028-02-29|12|10"}));
    EXPECT_EQ(stockRows(), (QStringList{"B1|50|50|0", "B2|30|31|0"}));

    // Without batch numbers, or with a list that does not hold every stored batch, the stored ones stay.
    exec("UPDATE ITEMOPENING SET Batchno = ' B1 ' WHERE Batchno = 'B1'");
    const QStringList stored = openingRows();
    for (bool batchNoRequired : {false, true}) {
        ItemRecord changed = para();
        changed.batchNoRequired = batchNoRequired;
        changed.openingComplete = !batchNoRequired;
        changed.opening.pop_back();
        ASSERT_EQ(ItemStore().save(changed, false), ItemSave::Saved);
        EXPECT_EQ(openingRows(), stored) << batchNoRequired;
    }
}

TEST_F(ItemStoreTest, AChangedBatchQuantityMovesItsStockRowByTheDifference) {
    ItemRecord changed = para();
    changed.opening[0].quantity = 37;                            // eight more
    changed.opening[1] = {"B3", QDate(2028, 2, 10), 6, 10, 12};  // a batch without a stock row, six fewer
    ASSERT_EQ(ItemStore().save(changed, false), ItemSave::Saved);
    EXPECT_EQ(stockRows(), (QStringList{"B1|58|50|0", "B2|30|31|0", "B3|-6|-6|0"}));
    EXPECT_EQ(scalar("SELECT ExpiryDate FROM ITEMSTOCK WHERE BatchNo = 'B3'").toDate(), QDate(2028, 2, 29));
    EXPECT_EQ(openingRows(), (QStringList{"B1|2027-03-31|37|12.346", "B3|2028-02-29|6|10"}));
}

TEST_F(ItemStoreTest, AnItemWithoutBatchesMovesOnlyItsOwnStockRow) {
    storeItem(2, "OIL", "StockRequired, ItemOpStockNo, FormatDigits, SaleRate", "1, 5, 0, 80");
    exec(
        "INSERT INTO ITEMSTOCK (ItemCode, BatchNo, ExpiryDate, CurrentStock, TempStock, SaleRate, Selected) "
        "VALUES (2, '', ?, 20, 20, 80, 0)",
        {QDate(1900, 1, 1)});
    exec(
        "INSERT INTO ITEMSTOCK (ItemCode, BatchNo, ExpiryDate, CurrentStock, TempStock, SaleRate, Selected) "
        "VALUES (2, 'X1', ?, 3, 3, 80, 0)",
        {QDate(2027, 1, 31)});
    storeItem(3, "GHEE", "StockRequired, ItemOpStockNo, FormatDigits, SaleRate", "1, 2, 0, 300");
    exec(
        "INSERT INTO ITEMSTOCK (ItemCode, BatchNo, ExpiryDate, CurrentStock, TempStock, SaleRate, Selected) "
        "VALUES (3, 'G1', ?, 4, 4, 300, 0)",
        {QDate(2027, 1, 31)});

    struct Case {
        int code;
        const char* reference;
        double before, now, saleRate;
        QStringList stock;
    };
    const Case cases[] = {
        {2, "OIL", 5, 8, 80, {"|23|20|0", "X1|3|3|0"}},
        {3, "GHEE", 2, 1, 300, {"|-1|-1|0", "G1|4|4|0"}},  // the item's own row starts with the change
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reference);
        ItemRecord changed = newItem(c.reference);
        changed.code = c.code;
        changed.stockRequired = true;
        changed.saleRate = c.saleRate;
        changed.openingStockBefore = c.before;
        changed.openingStock = c.now;
        ASSERT_EQ(ItemStore().save(changed, false), ItemSave::Saved);
        EXPECT_EQ(item(c.code)["ItemOpStockNo"].toDouble(), c.now);
        EXPECT_EQ(stockRows(c.code), c.stock);
    }
    EXPECT_EQ(scalar("SELECT SaleRate FROM ITEMSTOCK WHERE ItemCode = 3 AND BatchNo = ''").toDouble(), 300.0);
}

TEST_F(ItemStoreTest, AnItemNamedByADocumentLineOrAnOfferIsInUse) {
    struct Case {
        const char* table;
        const char* columns;  // the item's column first, then the line's key, if any
    } used[] = {{"SALESITEMS", "ItemCode"},
                {"ORDERENTRYITEMS", "ItemCode, OrderNo, SerialNo"},
                {"SALESRETURNITEMS", "ItemCode"},
                {"PURCHASEITEMS", "ItemCode, PurchaseNo, SerialNo"},
                {"PURCHASERETURNITEMS", "ItemCode, PurchaseReturnNo, SerialNo"},
                {"DCITEMS", "ItemCode, DCNo, SerialNo"},
                {"POITEMS", "ItemCode, PONumber, SerialNo"},
                {"ITEMFREEOFFER", "SalesItemCode"},
                {"ITEMFREEOFFER", "FreeItemCode"},
                {"ITEMFREESALES", "FreeItemCode"}};
    const ItemStore store;
    bool checked = false;
    EXPECT_FALSE(store.inUse(1, &checked));
    EXPECT_TRUE(checked);
    for (const Case& c : used) {
        SCOPED_TRACE(std::string(c.table) + " " + c.columns);
        const bool keyed = QString(c.columns).contains(',');
        exec(QString("INSERT INTO %1 (%2) VALUES (1%3)").arg(c.table, c.columns, keyed ? ", 'N1', 1" : ""));
        checked = false;
        EXPECT_TRUE(store.inUse(1, &checked));
        EXPECT_TRUE(checked);
        EXPECT_FALSE(store.inUse(2));
        exec(QString("DELETE FROM %1").arg(c.table));
    }
    // A check that cannot be made counts as a use.
    exec("DROP TABLE ITEMFREESALES");
    EXPECT_TRUE(store.inUse(1, &checked));
    EXPECT_FALSE(checked);
    EXPECT_EQ(errors("Check_Exist"), 1);
}

TEST_F(ItemStoreTest, AnItemGoesWithItsOwnRowsAndANewItemInheritsNone) {
    exec("INSERT INTO SALESMANCOMMISSION (SalesmanCode, ItemCode, CommissionPercentage) VALUES (5, 1, 2)");
    exec("INSERT INTO ITEMRATECHANGE (ItemCode) VALUES (1)");
    exec("INSERT INTO DELETEDSALESITEMS (SalesNo, ItemCode) VALUES ('S9', 1)");  // a copy of a deleted bill
    const ItemStore store;
    ASSERT_TRUE(store.exists(1));
    store.remove(1);
    EXPECT_FALSE(store.exists(1));
    for (const char* table : {"ITEMOPENING", "ITEMSTOCK", "SALESMANCOMMISSION", "ITEMRATECHANGE"})
        EXPECT_EQ(scalar(QString("SELECT COUNT(*) FROM %1 WHERE ItemCode = 1").arg(table)).toInt(), 0) << table;
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM DELETEDSALESITEMS WHERE ItemCode = 1").toInt(), 1);

    // Its reference is free again; its code is not, while the copy of the deleted bill names it.
    ItemRecord again = newItem("PARA");
    ASSERT_EQ(ItemStore().save(again, true), ItemSave::Saved);
    EXPECT_EQ(again.code, 2);
}

}  // namespace
}  // namespace kavrol::test
