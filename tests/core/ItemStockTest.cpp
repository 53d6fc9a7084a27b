#include <QDir>
#include <QHash>

#include "core/ItemAttributes.h"
#include "core/ItemStock.h"
#include "core/Settings.h"
#include "platform/Sound.h"
#include "support/Fixture.h"

namespace kavrol::test {
namespace {

// Item 101 (two decimals): opening 10 in the first series, opening batches B1 = 3 and B2 = 2, and lines of
// both series in every line table. Item 102 shares the documents so that sums must keep to their item.
class ItemStockTest : public KavrolTest {
  protected:
    void SetUp() override {
        KavrolTest::SetUp();
        addItem(101, "ITM101", 10, 2);
        addItem(102, "ITM102", 50, 2);
        exec(
            "INSERT INTO ITEMOPENING (ItemCode, Batchno, ItemQuantity) VALUES (101, 'B1', 3), (101, 'B2', 2), "
            "(102, 'B1', 40)");

        header("PURCHASE", "PurchaseNo", "PurchaseType", "P1", 1);
        header("PURCHASE", "PurchaseNo", "PurchaseType", "DP1", 2);
        line("PURCHASEITEMS", "PurchaseNo", "P1", 101, "B1", 8);
        line("PURCHASEITEMS", "PurchaseNo", "P1", 101, "B2", 4);
        line("PURCHASEITEMS", "PurchaseNo", "P1", 102, "B1", 100);
        line("PURCHASEITEMS", "PurchaseNo", "DP1", 101, "B1", 6);

        header("SALES", "SalesNo", "SalesType", "S1", 1);
        header("SALES", "SalesNo", "SalesType", "E1", 2);
        line("SALESITEMS", "SalesNo", "S1", 101, "B1", 5);
        line("SALESITEMS", "SalesNo", "S1", 101, "B2", 1.5);
        line("SALESITEMS", "SalesNo", "S1", 102, "B1", 30);
        line("SALESITEMS", "SalesNo", "E1", 101, "B1", 2);

        header("SALESRETURN", "SalesReturnNo", "Taxable", "SR1", 1);
        header("SALESRETURN", "SalesReturnNo", "Taxable", "SR2", 2);
        line("SALESRETURNITEMS", "SalesReturnNo", "SR1", 101, "B1", 1);
        line("SALESRETURNITEMS", "SalesReturnNo", "SR2", 101, "B1", 0.5);

        header("PURCHASERETURN", "PurchaseReturnNo", "FormNo", "PR1", 1);
        header("PURCHASERETURN", "PurchaseReturnNo", "FormNo", "PR2", 2);
        line("PURCHASERETURNITEMS", "PurchaseReturnNo", "PR1", 101, "B2", 0.25);
        line("PURCHASERETURNITEMS", "PurchaseReturnNo", "PR2", 101, "B1", 1);
        Is_SubQty(101);
        ASSERT_EQ(gQtyFormat, "0.00");
    }
    void addItem(int code, const QString& ref, double opening, int digits) {
        exec(
            "INSERT INTO ITEM (ItemCode, ItemRefNo, ItemName, ItemOpStockNo, FormatDigits, SubQuantity) "
            "VALUES (?, ?, ?, ?, ?, 1)",
            {code, ref, ref, opening, digits});
    }
    // A document's header with its series; its lines carry the same series, as the document save writes
    // them.
    void header(const QString& table, const QString& key, const QString& seriesColumn, const QString& no, int series) {
        exec(QString("INSERT INTO %1 (%2, %3) VALUES (?, ?)").arg(table, key, seriesColumn), {no, series});
        documentSeries[no] = series;
    }
    void line(const QString& table, const QString& key, const QString& no, int item, const QString& batch, double qty) {
        lineWithSeries(table, key, no, item, batch, qty, documentSeries.value(no));
    }
    void lineWithSeries(const QString& table, const QString& key, const QString& no, int item, const QString& batch,
                        double qty, const QVariant& series) {
        static int serial = 0;
        exec(QString("INSERT INTO %1 (%2, ItemCode, BatchNo, ItemQuantity, SerialNo, %3) VALUES (?, ?, ?, ?, ?, ?)")
                 .arg(table, key, lineSeriesColumn(table)),
             {no, item, batch, qty, ++serial, series});
    }
    static QString lineSeriesColumn(const QString& table) {
        if (table == "PURCHASEITEMS") return "PurchaseType";
        if (table == "SALESRETURNITEMS") return "Taxable";
        if (table == "SALESITEMS") return "SalesType";
        return "FormNo";
    }
    QHash<QString, QVariant> documentSeries;
    int errorRows(const QString& procedure) {
        return scalar("SELECT COUNT(*) FROM ERRENTRY WHERE FormName = 'Public_Dec' AND ModuleName = ?", {procedure})
            .toInt();
    }
};

TEST_F(ItemStockTest, ItemStockFollowsTheSeriesAndTheSharedStockSwitch) {
    struct Case {
        bool shared;
        short series;
        double stock;
    } cases[] = {
        // First series: opening 10 + batches 5 + purchase 12 + return in 1 - sales 6.5 - return out 0.25.
        {false, 1, 21.25},
        // Second series: its own lines only; the opening belongs to the first.
        {false, 2, 3.5},
        // Both series without the shared stock: every line, no opening.
        {false, 0, 9.75},
        // Shared stock: every line and the opening, whatever the series.
        {true, 1, 24.75},
        {true, 2, 24.75},
        {true, 0, 24.75},
    };
    for (const Case& c : cases) {
        CONTROLS.DCRequiredYN = c.shared;
        EXPECT_DOUBLE_EQ(Get_Stock(101, c.series), c.stock) << "shared " << c.shared << " series " << c.series;
    }
    CONTROLS.DCRequiredYN = false;
    EXPECT_DOUBLE_EQ(Get_Stock(102, 1), 50 + 40 + 100 - 30);
    EXPECT_DOUBLE_EQ(Get_Stock(999, 1), 0);
    EXPECT_EQ(errorRows("Get_Stock"), 0);
}

TEST_F(ItemStockTest, BatchStockCountsItsOpeningInBothSeries) {
    struct Case {
        bool shared;
        const char* batch;
        short series;
        double stock;
    } cases[] = {
        {false, "B1", 1, 3 + 8 + 1 - 5},
        {false, "B1", 2, 3 + 6 + 0.5 - 2 - 1},
        {false, "B1", 0, 3 + 14 + 1.5 - 7 - 1},
        {false, "B2", 1, 2 + 4 - 1.5 - 0.25},
        {false, "B2", 2, 2},
        {true, "B1", 2, 10.5},
        {true, "B2", 1, 4.25},
        {false, "  B1 ", 1, 7},
        {false, "B9", 1, 0},
    };
    for (const Case& c : cases) {
        CONTROLS.DCRequiredYN = c.shared;
        EXPECT_DOUBLE_EQ(Find_StockBatch(101, c.batch, c.series), c.stock)
            << "shared " << c.shared << " batch " << c.batch << " series " << c.series;
    }
    EXPECT_DOUBLE_EQ(Find_StockBatch(999, "B1", 1), 0);
}

TEST_F(ItemStockTest, ALinesOwnSeriesIsWhatCounts) {
    // A document of the first series whose lines say the second series, and a line that carries no series:
    // the series written on the line decides, and a line without one counts only where no series is asked.
    struct Case {
        const char* header;
        const char* lines;
        const char* key;
        const char* seriesColumn;
        const char* no;
        double sign;
    } cases[] = {
        {"PURCHASE", "PURCHASEITEMS", "PurchaseNo", "PurchaseType", "P9", 1},
        {"SALESRETURN", "SALESRETURNITEMS", "SalesReturnNo", "Taxable", "SR9", 1},
        {"SALES", "SALESITEMS", "SalesNo", "SalesType", "S9", -1},
        {"PURCHASERETURN", "PURCHASERETURNITEMS", "PurchaseReturnNo", "FormNo", "PR9", -1},
    };
    const QVariant noSeries(QMetaType::fromType<int>());
    for (const Case& c : cases) {
        header(c.header, c.key, c.seriesColumn, c.no, 1);
        lineWithSeries(c.lines, c.key, c.no, 101, "B1", 4, 2);
        lineWithSeries(c.lines, c.key, c.no, 101, "B1", 0.5, noSeries);

        CONTROLS.DCRequiredYN = false;
        EXPECT_DOUBLE_EQ(Get_Stock(101, 1), 21.25) << c.lines;
        EXPECT_DOUBLE_EQ(Get_Stock(101, 2), 3.5 + c.sign * 4) << c.lines;
        EXPECT_DOUBLE_EQ(Get_Stock(101, 0), 9.75 + c.sign * 4.5) << c.lines;
        EXPECT_DOUBLE_EQ(Find_StockBatch(101, "B1", 1), 7) << c.lines;
        EXPECT_DOUBLE_EQ(Find_StockBatch(101, "B1", 2), 6.5 + c.sign * 4) << c.lines;
        EXPECT_DOUBLE_EQ(Find_StockBatch(101, "B1", 0), 10.5 + c.sign * 4.5) << c.lines;
        CONTROLS.DCRequiredYN = true;
        EXPECT_DOUBLE_EQ(Get_Stock(101, 1), 24.75 + c.sign * 4.5) << c.lines;

        exec(QString("DELETE FROM %1 WHERE %2 = ?").arg(c.lines, c.key), {c.no});
        exec(QString("DELETE FROM %1 WHERE %2 = ?").arg(c.header, c.key), {c.no});
    }
    EXPECT_EQ(errorRows("Get_Stock"), 0);
    EXPECT_EQ(errorRows("Find_StockBatch"), 0);
}

TEST_F(ItemStockTest, FiguresAreRoundedToTheCurrentItemsDecimals) {
    struct Case {
        int digits;
        double opening;
        double stock;
    } cases[] = {{0, 2.4, 2}, {0, 2.5, 3}, {2, 2.456, 2.46}, {3, 2.4564, 2.456}, {1, -2.25, -2.3}, {2, 0.1 + 0.2, 0.3}};
    for (const Case& c : cases) {
        exec("UPDATE ITEM SET ItemOpStockNo = ?, FormatDigits = ? WHERE ItemCode = 102", {c.opening, c.digits});
        exec("DELETE FROM ITEMOPENING WHERE ItemCode = 102");
        exec("DELETE FROM PURCHASEITEMS WHERE ItemCode = 102");
        exec("DELETE FROM SALESITEMS WHERE ItemCode = 102");
        Is_SubQty(102);
        EXPECT_DOUBLE_EQ(Get_Stock(102, 1), c.stock) << c.digits << " " << c.opening;
    }
    // The rounding follows whichever item was made current last.
    exec("UPDATE ITEM SET FormatDigits = 0 WHERE ItemCode = 102");
    Is_SubQty(102);
    EXPECT_DOUBLE_EQ(Get_Stock(101, 1), 21);
}

TEST_F(ItemStockTest, FindStockPicksTheFigureTheLineNeeds) {
    int rateItem = 0;
    double rateAsked = -1;
    setRateStockFunction([&](int item, double rate) {
        rateItem = item;
        rateAsked = rate;
        return 77.0;
    });
    const double whole = 21.25, batch = 7, atRate = 77;
    struct Case {
        bool priceLookUp, batchNumbers, batchItem;
        const char* batchNo;
        bool wholeStock;
        double result;
    } cases[] = {
        {false, false, true, "B1", false, whole}, {false, true, false, "B1", false, whole},
        {false, true, true, "  ", false, whole},  {false, true, true, "B1", false, batch},
        {true, false, true, "B1", true, whole},   {true, false, true, "B1", false, atRate},
        {true, true, false, "B1", true, whole},   {true, true, false, "B1", false, atRate},
        {true, true, true, "", false, whole},     {true, true, true, "B1", true, batch},
    };
    for (const Case& c : cases) {
        CONTROLS.PriceLookUpYN = c.priceLookUp;
        CONTROLS.BatchNumberYN = c.batchNumbers;
        EXPECT_DOUBLE_EQ(Find_Stock(101, 1, c.wholeStock, 12.5, c.batchItem, c.batchNo), c.result)
            << c.priceLookUp << c.batchNumbers << c.batchItem << " '" << c.batchNo << "' " << c.wholeStock;
    }
    EXPECT_EQ(rateItem, 101);
    EXPECT_DOUBLE_EQ(rateAsked, 12.5);

    // Without the stock queries installed the rate figure is a logged failure, never a made-up number.
    setRateStockFunction(nullptr);
    CONTROLS.PriceLookUpYN = true;
    CONTROLS.BatchNumberYN = false;
    EXPECT_DOUBLE_EQ(Find_Stock(101, 1, false, 12.5, false, ""), 0);
    EXPECT_EQ(errorRows("Get_RateStock"), 1);
}

TEST_F(ItemStockTest, StockUpdationWarnsWhenTheSideRecordReachesZero) {
    exec("UPDATE ITEM SET CurrentStock = -2 WHERE ItemCode = 101");
    exec("UPDATE ITEM SET CurrentStock = 3 WHERE ItemCode = 102");

    messages.expect("Item Code : ITM101 Stock Over");
    Stock_Updation(true, 101, 2);
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].prompt, "Item Code : ITM101 Stock Over");
    EXPECT_EQ(messages.shown()[0].title, "Stock Over");
    EXPECT_EQ(messages.shown()[0].icon(), MsgIcon::Critical);
    EXPECT_EQ(lastSoundRequested(), QDir(gAppPath).filePath("LotEmpty.Wav"));
    EXPECT_DOUBLE_EQ(scalar("SELECT CurrentStock FROM ITEM WHERE ItemCode = 101").toDouble(), 0);

    // Up from 3 to 5, then down to 4.5 and below zero: no warning.
    Stock_Updation(true, 102, 2);
    Stock_Updation(false, 102, 0.5);
    Stock_Updation(false, 102, 10);
    EXPECT_DOUBLE_EQ(scalar("SELECT CurrentStock FROM ITEM WHERE ItemCode = 102").toDouble(), -5.5);

    // Taking away down to exactly zero warns too; an unknown item changes and shows nothing.
    messages.expect("Item Code : ITM102 Stock Over");
    Stock_Updation(true, 102, 5.5);
    Stock_Updation(false, 999, 1);
    EXPECT_EQ(messages.shown().size(), 2u);
    EXPECT_EQ(errorRows("Stock_Updation"), 0);
}

TEST_F(ItemStockTest, StockRefreshRewritesTheSideRecordsUnchanged) {
    exec("UPDATE ITEM SET CurrentStock = 4.5 WHERE ItemCode = 101");
    exec("INSERT INTO ITEMSTOCK (ItemCode, BatchNo, CurrentStock) VALUES (101, 'B1', 2.25), (101, 'B2', NULL)");
    EXPECT_TRUE(Stock_Refresh());
    EXPECT_DOUBLE_EQ(scalar("SELECT CurrentStock FROM ITEM WHERE ItemCode = 101").toDouble(), 4.5);
    EXPECT_DOUBLE_EQ(scalar("SELECT CurrentStock FROM ITEMSTOCK WHERE BatchNo = 'B1'").toDouble(), 2.25);
    EXPECT_TRUE(scalar("SELECT CurrentStock FROM ITEMSTOCK WHERE BatchNo = 'B2'").isNull());

    exec("DROP TABLE ITEMSTOCK");
    EXPECT_FALSE(Stock_Refresh());
    EXPECT_EQ(errorRows("Stock_Refresh"), 1);
}

}  // namespace
}  // namespace kavrol::test
