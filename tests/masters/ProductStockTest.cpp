#include "core/RunningCounters.h"
#include "masters/ProductFixture.h"
#include "support/OtherCounter.h"

namespace kavrol::test {
namespace {

// An item kept by batch with 12 sub-units to the unit and two decimals, its opening batches and stock
// rows; a multi-user installation with stock checking.
class ProductStockTest : public ProductTest {
  protected:
    void SetUp() override {
        ProductTest::SetUp();
        CONTROLS.BatchNumberYN = true;
        CONTROLS.StockCheckingYN = true;
        CONTROLS.ProcessType = false;
        storeItem(1, "PARA", "UOMSubCode, SubQuantity, FormatDigits, BatchNoRequired, StockRequired, SaleRate",
                  "1, 12, 2, 1, 1, 10");
        exec(
            "INSERT INTO ITEMOPENING (ItemCode, Batchno, ExpiryDate, ItemQuantity, SaleRate) VALUES "
            "(1, ' B1 ', ?, 29, 12.346)",
            {QDate(2027, 3, 15)});
        exec(
            "INSERT INTO ITEMOPENING (ItemCode, Batchno, ExpiryDate, ItemQuantity, SaleRate) VALUES "
            "(1, 'B2', ?, 12, 10)",
            {QDate(2028, 2, 10)});
        exec(
            "INSERT INTO ITEMSTOCK (ItemCode, BatchNo, ExpiryDate, CurrentStock, TempStock, SaleRate, Selected) "
            "VALUES (1, 'B1', ?, 50, 50, 12, 0)",
            {QDate(2027, 3, 31)});
        exec(
            "INSERT INTO ITEMSTOCK (ItemCode, BatchNo, ExpiryDate, CurrentStock, TempStock, SaleRate, Selected) "
            "VALUES (1, 'B2', ?, 30, 31, 10, 0)",
            {QDate(2028, 2, 29)});
    }

    QStringList openingRows() {
        QStringList rows;
        for (Recordset rs = query("SELECT Batchno, ExpiryDate, ItemQuantity, SaleRate FROM ITEMOPENING "
                                  "WHERE ItemCode = 1 ORDER BY Batchno");
             !rs.eof(); rs.MoveNext())
            rows << QString("%1|%2|%3|%4")
                        .arg(rs["Batchno"].text(), rs["ExpiryDate"].toDate().toString(Qt::ISODate),
                             rs["ItemQuantity"].text(), rs["SaleRate"].text());
        return rows;
    }
    QStringList stockRows(int code = 1) {
        QStringList rows;
        for (Recordset rs = query("SELECT BatchNo, CurrentStock, TempStock, Selected FROM ITEMSTOCK "
                                  "WHERE ItemCode = ? ORDER BY BatchNo",
                                  {code});
             !rs.eof(); rs.MoveNext())
            rows << QString("%1|%2|%3|%4")
                        .arg(rs["BatchNo"].text(), rs["CurrentStock"].text(), rs["TempStock"].text(),
                             rs["Selected"].text());
        return rows;
    }
    int flags() { return scalar("SELECT SUM(Selected) FROM ITEMSTOCK WHERE ItemCode = 1").toInt(); }
};

TEST_F(ProductStockTest, OpeningBatchesAreShownAndWrittenBackNormalised) {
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

    save(f, "Item Details Updated!!");
    EXPECT_EQ(openingRows(), (QStringList{"B1|2027-03-31|29|12.35", "B2|2028-02-29|12|10"}));
    EXPECT_EQ(stockRows(), (QStringList{"B1|50|50|0", "B2|30|31|0"}))
        << "unchanged batches leave the stock rows alone and the flag at rest";
}

TEST_F(ProductStockTest, WithoutBatchNumbersTheOpeningRowsAreLeftAsTheyAre) {
    auto* f = open();
    load(f, "PARA");
    f->chkBatchNoRequired->setChecked(false);
    save(f, "Item Details Updated!!");
    EXPECT_EQ(openingRows(), (QStringList{" B1 |2027-03-15|29|12.346", "B2|2028-02-10|12|10"}));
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

TEST_F(ProductStockTest, AFlagHoldsTheItemOnlyWhileItsCounterRuns) {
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
    auto* f = open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        exec("UPDATE ITEMSTOCK SET Selected = 0, SelectedBy = NULL, SelectedAt = NULL");
        exec("UPDATE ITEMSTOCK SET Selected = 1, SelectedBy = ?, SelectedAt = ? WHERE BatchNo = 'B2'",
             {c.holder, QDateTime(QDate(2020, 1, 1), QTime(10, 0))});
        const Row before = item(1);
        load(f, "PARA");
        ASSERT_EQ(f->FormMode, "C");
        enter(f->txtSaleRate, QString::number(before["SaleRate"].toDouble() + 1));
        if (c.held) {
            messages.expect("Please Wait , \r\nAnother User Selected this Product , \r\nTry Again ");
            f->btnSave_Click();
            EXPECT_EQ(messages.shown().back().title, "Item Master");
            EXPECT_TRUE(changedColumns(before, item(1)).isEmpty());
            EXPECT_EQ(stockRows(), (QStringList{"B1|50|50|0", "B2|30|31|1"})) << "the holder's flag stays";
            EXPECT_EQ(scalar("SELECT SelectedBy FROM ITEMSTOCK WHERE BatchNo = 'B2'"), c.holder);
            EXPECT_EQ(f->FormMode, "C");
            f->btnNew_Click();
        } else {
            save(f, "Item Details Updated!!");
            EXPECT_EQ(item(1)["SaleRate"].toDouble(), before["SaleRate"].toDouble() + 1);
            EXPECT_EQ(flags(), 0);
            EXPECT_EQ(
                scalar("SELECT COUNT(*) FROM ITEMSTOCK WHERE SelectedBy IS NOT NULL OR SelectedAt IS NOT NULL").toInt(),
                0);
        }
    }

    // A single-user installation neither asks nor sets the flag.
    exec("UPDATE ITEMSTOCK SET Selected = 1, SelectedBy = 'PC2' WHERE BatchNo = 'B2'");
    CONTROLS.ProcessType = true;
    load(f, "PARA");
    enter(f->txtSaleRate, "11");
    save(f, "Item Details Updated!!");
    EXPECT_EQ(item(1)["SaleRate"].toDouble(), 11.0);
    EXPECT_EQ(stockRows(), (QStringList{"B1|50|50|0", "B2|30|31|1"}));
}

TEST_F(ProductStockTest, TheFlagIsReleasedWhenTheSaveIsRefusedAfterTakingIt) {
    gUserType = 2;  // may update by the rights, but is no administrator
    auto* f = open();
    load(f, "PARA");
    // The reference box emptied and typed again: the save button reads "&Save" on a loaded item.
    f->txtItemRefName->setFocus();
    f->txtItemRefName->clear();
    QTest::keyClicks(f->txtItemRefName, "para");
    EXPECT_EQ(f->btnSave->text(), "&Save");
    EXPECT_EQ(f->FormMode, "C");
    messages.expect("Accesss Denied");
    f->btnSave_Click();
    EXPECT_EQ(messages.shown().back().icon(), MsgIcon::Critical);
    EXPECT_EQ(flags(), 0);
}

TEST_F(ProductStockTest, AFailedWriteLeavesTheItemItsBatchesAndItsFlagAsTheyWere) {
    const Row before = item(1);
    const QStringList openingBefore = openingRows();
    auto* f = open();
    load(f, "PARA");
    enter(f->txtSaleRate, "99");
    // The stock side records cannot be written: the row and the batches written before go back too.
    exec("ALTER TABLE ITEMSTOCK RENAME COLUMN CurrentStock TO StockFigure");
    f->opening->setSubItems(1, 4, "3.00");  // a changed batch quantity, so that the stock rows are written
    f->btnSave_Click();
    EXPECT_TRUE(changedColumns(before, item(1)).isEmpty());
    EXPECT_EQ(openingRows(), openingBefore);
    EXPECT_EQ(flags(), 0);
    EXPECT_EQ(f->FormMode, "C") << "nothing saved: the item stays on the screen";
    EXPECT_EQ(
        scalar("SELECT COUNT(*) FROM ERRENTRY WHERE FormName = 'frmProductNormal' AND ModuleName = 'btnSave_Click'")
            .toInt(),
        1);
}

TEST_F(ProductStockTest, AChangedBatchQuantityMovesItsStockRowByTheDifference) {
    auto* f = open();
    load(f, "PARA");
    int b1 = f->opening->SubItems(1, 2) == " B1 " ? 1 : 2, b2 = 3 - b1;
    f->opening->setSubItems(b1, 4, "3.01");  // 37 sub-units: eight more
    f->opening->setSubItems(b2, 2, "B3");    // a batch without a stock row, reduced by six sub-units
    f->opening->setSubItems(b2, 4, "0.06");
    save(f, "Item Details Updated!!");
    EXPECT_EQ(stockRows(), (QStringList{"B1|58|50|0", "B2|30|31|0", "B3|-6|-6|0"}));
    EXPECT_EQ(scalar("SELECT ExpiryDate FROM ITEMSTOCK WHERE BatchNo = 'B3'").toDate(), QDate(2028, 2, 29));
    EXPECT_EQ(openingRows(), (QStringList{"B1|2027-03-31|37|12.35", "B3|2028-02-29|6|10"}));
}

TEST_F(ProductStockTest, AnItemWithoutBatchesMovesOnlyItsOwnStockRow) {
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

    auto* f = open();
    load(f, "OIL");
    EXPECT_EQ(f->txtItemOpStockNo->text(), "5");
    EXPECT_FALSE(f->txtItemOpStockNo->isEnabled());
    f->txtItemOpStockNo->setText("8");  // the opening stock as another part of the program would set it
    save(f, "Item Details Updated!!");
    EXPECT_EQ(item(2)["ItemOpStockNo"].toDouble(), 8.0);
    EXPECT_EQ(stockRows(2), (QStringList{"|23|20|0", "X1|3|3|0"}));

    load(f, "GHEE");
    f->txtItemOpStockNo->setText("1");
    save(f, "Item Details Updated!!");
    EXPECT_EQ(stockRows(3), (QStringList{"|-1|-1|0", "G1|4|4|0"})) << "the item's own row starts with the change";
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
