// The rate lists of the sales screens and of the transfer out, and the batch list, on one fixture worked out
// by hand: the opening lot before, into and after the price rows; what a new bill takes and what an edited
// bill gives back; the rows of a batch adding up to its stock.
#include "TaxEngineFixture.h"
#include "core/ItemStock.h"
#include "core/Settings.h"
#include "engine/BatchStock.h"
#include "engine/OpenBillStock.h"
#include "engine/RateLists.h"
#include "support/SalesBuilder.h"

namespace kavrol::test {
namespace {

using Kind = SalesDocument::Kind;
using Mode = DocumentModel::Mode;
using namespace SalesGridLayout;

// Item 101, kept in lots, two decimals: opening 10 at the master sale rate (each case sets it), MRP 14,
// dealer 11.5. Lots: P1@7 5 at sale price 10 (MRP 13, dealer 9.5); P2@9 8 (MRP 15, dealer 11) and P2@9.5 4
// (MRP 16) at 12; P3@11 6 at 15 (MRP 18, dealer 14); P4@6 2 at 9 (MRP 11, dealer 8.5). Saved bill S1 sold
// 2 from "OP", 3 from P1, 5 from P2@9, 4 from P3 and 2 from P4. Left: opening 8; at 10: 2; at 12: 7; at 15: 2;
// at 9 nothing.
const int kLotItem = 101;
// Item 102: opening 4 at 30 (MRP 32.5, dealer 28), never bought.
const int kOpeningItem = 102;
// Item 103: 100 sub-units to the unit, two decimals; 250 sub-units bought at sale price 10, batch S1.
const int kSubUnitItem = 103;
// Item 201, kept by batch with expiry (MRP 24, dealer 18.5), whole units:
//   B1: opening 10 (Jun-2027, sale 20) and bought 5 (Mar-2027, sale 21); sold 3, and 1 in the second series.
//   B2: bought 4 at 21 and 6 at 22 (Jan-2027); sold 5, 1 returned, 2 sent back to the supplier.
//   A7: bought 3 (Mar-2027).  B3: bought 2 and 1 (Dec-2027) as one group; sold 1, 2 returned.
//   A9: bought 2 without expiry or MRP.  Z1: bought 5 at 30 (Sep-2027), sold out.
//   B4: bought 9 (Feb-2027) in the second series.
const int kBatchItem = 201;

class RateListsTest : public TaxEngineTest {
  protected:
    void SetUp() override {
        TaxEngineTest::SetUp();
        item(kLotItem, 10, 12, 14, 11.5, 1, 2);
        item(kOpeningItem, 4, 30, 32.5, 28, 1, 2);
        item(kSubUnitItem, 0, 10, 12, 9, 100, 2);
        item(kBatchItem, 0, 20, 24, 18.5, 1, 0);
        exec("UPDATE ITEM SET ExpDateRequired = 1, BatchNoRequired = 1 WHERE ItemCode IN (103, 201)");

        purchase("P1", QDate(2026, 1, 1), 1, kLotItem, {}, {}, 5, 7, 10, 13, 9.5);
        purchase("P2", QDate(2026, 2, 1), 1, kLotItem, {}, {}, 8, 9, 12, 15, 11);
        purchase("P2", QDate(2026, 2, 1), 2, kLotItem, {}, {}, 4, 9.5, 12, 16, 11.25);
        purchase("P3", QDate(2026, 3, 1), 1, kLotItem, {}, {}, 6, 11, 15, 18, 14);
        purchase("P4", QDate(2026, 3, 5), 1, kLotItem, {}, {}, 2, 6, 9, 11, 8.5);
        for (auto [lot, rate, quantity] :
             {std::tuple{"OP", 0.0, 2.0}, {"P1", 7.0, 3.0}, {"P2", 9.0, 5.0}, {"P3", 11.0, 4.0}, {"P4", 6.0, 2.0}})
            exec(
                "INSERT INTO SALESITEMS (SalesNo, SalesType, ItemCode, ItemQuantity, PurchaseNo, PurchasePrice) "
                "VALUES ('S1', 1, ?, ?, ?, ?)",
                {kLotItem, quantity, QString(lot), rate});

        purchase("P6", QDate(2026, 5, 1), 1, kSubUnitItem, "S1", QDate(2027, 5, 31), 250, 8, 10, 12, 9);

        exec(
            "INSERT INTO ITEMOPENING (ItemCode, Batchno, ExpiryDate, ItemQuantity, SaleRate) VALUES (?, 'B1', ?, 10, "
            "20)",
            {kBatchItem, QDate(2027, 6, 30)});
        const QDate jan(2027, 1, 31), mar(2027, 3, 31), dec(2027, 12, 31);
        purchase("P5", QDate(2026, 6, 1), 1, kBatchItem, "B1", mar, 5, 15, 21, 25, 19);
        purchase("P5", QDate(2026, 6, 1), 2, kBatchItem, "B2", jan, 4, 15, 21, 25, 19);
        purchase("P5", QDate(2026, 6, 1), 3, kBatchItem, "B2", jan, 6, 15, 22, 26, 20);
        purchase("P5", QDate(2026, 6, 1), 4, kBatchItem, "A7", mar, 3, 15, 21, 25, 19);
        purchase("P5", QDate(2026, 6, 1), 5, kBatchItem, "B3", dec, 2, 15, 23, 27, 21);
        purchase("P8", QDate(2026, 7, 1), 1, kBatchItem, "B3", dec, 1, 16, 23, 27, 21);
        purchase("P5", QDate(2026, 6, 1), 6, kBatchItem, "A9", {}, 2, 15, 18, nullDouble(), nullDouble());
        purchase("P5", QDate(2026, 6, 1), 7, kBatchItem, "Z1", QDate(2027, 9, 30), 5, 15, 30, 33, 28);
        purchase("P7", QDate(2026, 6, 2), 1, kBatchItem, "B4", QDate(2027, 2, 28), 9, 15, 21, 25, 19, 2);
        batchMovement("SALESITEMS", "SalesNo", "SalesType", "S2", 1, {{"B1", 3}, {"B2", 5}, {"B3", 1}, {"Z1", 5}});
        batchMovement("SALESITEMS", "SalesNo", "SalesType", "E3", 2, {{"B1", 1}});
        batchMovement("SALESRETURNITEMS", "SalesReturnNo", "Taxable", "SR3", 1, {{"B2", 1}, {"B3", 2}});
        batchMovement("PURCHASERETURNITEMS", "PurchaseReturnNo", "FormNo", "PR3", 1, {{"B2", 2}});
    }
    void item(int code, double opening, double saleRate, double mrp, double dealer, int subQuantity, int digits) {
        exec(
            "INSERT INTO ITEM (ItemCode, ItemName, ItemOpStockNo, SaleRate, MRPSaleRate, DealerSaleRate, "
            "SubQuantity, FormatDigits, StockRequired) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 1)",
            {code, QString::number(code), opening, saleRate, mrp, dealer, subQuantity, digits});
    }
    void purchase(const QString& no, const QDate& date, int serial, int item, const QString& batch, const QDate& expiry,
                  double quantity, double rate, double saleRate, const QVariant& mrp, const QVariant& dealer,
                  int series = 1) {
        exec(
            "INSERT INTO PURCHASEITEMS (PurchaseNo, PurchaseDate, SerialNo, ItemCode, BatchNo, ExpiryDate, "
            "ItemQuantity, ItemRate, SaleRate, MRPPrice, DealerPrice, PurchaseType) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {no, date, serial, item, batch,
             expiry.isValid() ? QVariant(expiry) : QVariant(QMetaType::fromType<QDate>()), quantity, rate, saleRate,
             mrp, dealer, series});
    }
    void batchMovement(const QString& table, const QString& key, const QString& seriesColumn, const QString& no,
                       int series, const QList<std::pair<QString, double>>& lines) {
        int serial = 0;
        for (const auto& [batch, quantity] : lines)
            exec(QString("INSERT INTO %1 (%2, SerialNo, %3, ItemCode, BatchNo, ItemQuantity) VALUES (?, ?, ?, ?, ?, ?)")
                     .arg(table, key, seriesColumn),
                 {no, ++serial, series, kBatchItem, batch, quantity});
    }

    // The rate list after filling it for the item, a row as its four cells joined by "|".
    QStringList rateList(SalesDocument& doc, int itemCode) {
        doc.setItemUnit(itemCode);
        int code = itemCode;
        bool rateTax = false;
        if (doc.kind() == Kind::TransferOut)
            Fill_Rate(code, doc, rateTax);
        else
            Fill_Rate_New(code, doc, rateTax);
        QStringList rows;
        const ListModel& list = doc.lvwRate();
        for (int item = 1; item <= list.Count(); ++item)
            rows << QStringList{list.Text(item), list.SubItems(item, 1), list.SubItems(item, 2), list.SubItems(item, 3)}
                        .join('|');
        return rows;
    }
    // The batch list, a row as its seven cells joined by "|".
    QStringList batchList(SalesDocument& doc, int itemCode, const QString& text = {}, int billMode = 1) {
        doc.setItemUnit(itemCode);
        Find_Restore_BatchStock(itemCode, text, doc, false, billMode);
        QStringList rows;
        const GridModel& grid = doc.grdBatch();
        for (int r = 1; r < grid.Rows(); ++r) {
            QStringList cells;
            for (int c = 0; c < 7; ++c) cells << grid.TextMatrix(r, c);
            rows << cells.join('|');
        }
        return rows;
    }
    void setMasterRate(double rate) { exec("UPDATE ITEM SET SaleRate = ? WHERE ItemCode = ?", {rate, kLotItem}); }
};

TEST_F(RateListsTest, OpeningLotStandsAtItsPriceAmongThePriceRowsAndOpenBillLinesCountOnce) {
    struct Case {
        double masterRate;
        bool billLines;  // the new bill takes 3 from "OP", 7 from P2@9 at 12 and 1 from P1 at 10
        QStringList rows;
    };
    const Case cases[] = {
        {8, false, {"8.00|8.00|14|11.5", "10.00|2.00|13.00|9.50", "12.00|7.00|15.00|11.00", "15.00|2.00|18.00|14.00"}},
        {12, false, {"10.00|2.00|13.00|9.50", "12.00|15.00|15.00|11.00", "15.00|2.00|18.00|14.00"}},
        {20,
         false,
         {"10.00|2.00|13.00|9.50", "12.00|7.00|15.00|11.00", "15.00|2.00|18.00|14.00", "20.00|8.00|14.00|11.50"}},
        // The opening row takes off what the bill takes of "OP"; a price the bill takes whole has no row.
        {8, true, {"8.00|5.00|14|11.5", "10.00|1.00|13.00|9.50", "15.00|2.00|18.00|14.00"}},
        // Merged: 7 + 8 less the bill's 7 and 3 at 12, the "OP" lines counted once.
        {12, true, {"10.00|1.00|13.00|9.50", "12.00|5.00|15.00|11.00", "15.00|2.00|18.00|14.00"}},
        {20, true, {"10.00|1.00|13.00|9.50", "15.00|2.00|18.00|14.00", "20.00|5.00|14.00|11.50"}},
    };
    for (Kind kind : {Kind::Bill, Kind::QuickBill, Kind::TransferOut})
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message()
                         << int(kind) << " at " << c.masterRate << (c.billLines ? " with lines" : ""));
            setMasterRate(c.masterRate);
            SalesDocument doc(kind);
            SalesBuilder b(doc);
            if (c.billLines) {
                b.lot(kLotItem, 1, "OP", 8, 3, 0, c.masterRate);
                b.lot(kLotItem, 2, "P2", 9, 7, 0, 12);
                b.lot(kLotItem, 3, "P1", 7, 1, 0, 10);
            }
            EXPECT_EQ(rateList(doc, kLotItem), c.rows);
        }
    // An item with its opening lot alone: the sales screens write the master MRP and dealer price as plain
    // numbers there, the transfer out formatted. Sub-units: 250 of 100 to the unit show 2.50.
    SalesDocument bill(Kind::Bill), transfer(Kind::TransferOut);
    EXPECT_EQ(rateList(bill, kOpeningItem), QStringList{"30.00|4.00|32.5|28"});
    EXPECT_EQ(rateList(transfer, kOpeningItem), QStringList{"30.00|4.00|32.50|28.00"});
    EXPECT_EQ(rateList(bill, kSubUnitItem), QStringList{"10.00|2.50|12.00|9.00"});
    EXPECT_EQ(rateList(transfer, kSubUnitItem), QStringList{"10.00|2.50|12.00|9.00"});
    EXPECT_EQ(loggedTotal(), 0);
}

TEST_F(RateListsTest, AnEditedBillOffersWhatItsLoweredAndRemovedLinesFree) {
    // Bill S1 loaded again: its "OP" line as saved, P2's lowered from 5 to 3, P1's raised from 3 to 5, P4's
    // lowered from 2 to 1; removed: P3's line (saved 4, raised to 6 first), a second P4 line saved as 1, and a
    // line of a purchase that is gone since (P9@20, sale price 30).
    setMasterRate(12);
    const auto load = [](SalesDocument& doc) {
        doc.setMode(Mode::Editing);
        SalesBuilder b(doc);
        b.lot(kLotItem, 1, "OP", 8, 2, 2, 12);
        b.lot(kLotItem, 2, "P2", 9, 3, 5, 12);
        b.lot(kLotItem, 3, "P1", 7, 5, 3, 10);
        b.lot(kLotItem, 4, "P4", 6, 1, 2, 9);
        for (const LotRow& removed :
             {LotRow{kLotItem, "P3", 11, 6, 5, "1", 4, 15}, LotRow{kLotItem, "P4", 6, 1, 6, "1", 1, 9},
              LotRow{kLotItem, "P9", 20, 1, 7, "1", 1, 30}})
            b.lot(doc.lvwRemovedDupItem(), removed);
    };
    // At 10 the raise takes the 2 left; at 12 the lowered line gives 2 back; at 15 the removed line its
    // saved 4. P4, emptied by the bill, stays listed at 9 with the 2 its lines give back, since the
    // allocation can take them again; a purchase that is gone (30) has no lot to take from.
    SalesDocument bill(Kind::Bill);
    load(bill);
    EXPECT_EQ(rateList(bill, kLotItem),
              QStringList({"9.00|2.00|11.00|8.50", "12.00|17.00|15.00|11.00", "15.00|6.00|18.00|14.00"}));
    // The transfer out also offers what the gone purchase's line frees, after the price rows.
    SalesDocument transfer(Kind::TransferOut);
    load(transfer);
    EXPECT_EQ(rateList(transfer, kLotItem),
              QStringList({"9.00|2.00|11.00|8.50", "12.00|17.00|15.00|11.00", "15.00|6.00|18.00|14.00", "30|1|0|0"}));
    EXPECT_EQ(loggedTotal(), 0);
}

TEST_F(RateListsTest, BatchRowsAddUpToTheBatchStockInExpiryOrder) {
    struct Case {
        int billMode;
        bool shared;  // CONTROLS.DCRequiredYN
        QString text;
        QStringList rows;
    };
    const Case cases[] = {
        // B1's sale is set against its opening row first; B2's sales and return leave its first group empty;
        // B3's surplus of returns goes back to its row; equal expiries by batch number, none last.
        {1,
         false,
         "",
         {"B1|Jun-2027|7|20.00|24.00|18.50| 1 ", "B2|Jan-2027|4|22.00|26.00|20.00| 2 ",
          "A7|Mar-2027|3|21.00|25.00|19.00| 3 ", "B1|Mar-2027|5|21.00|25.00|19.00| 4 ",
          "B3|Dec-2027|4|23.00|27.00|21.00| 5 ", "A9||2|18.00|0.00|0.00| 6 "}},
        {1, false, "B1", {"B1|Jun-2027|7|20.00|24.00|18.50| 1 ", "B1|Mar-2027|5|21.00|25.00|19.00| 2 "}},
        {1, false, " b", {}},
        // The second series: opening rows count in both, purchases and sales in their own.
        {2, false, "", {"B1|Jun-2027|9|20.00|24.00|18.50| 1 ", "B4|Feb-2027|9|21.00|25.00|19.00| 2 "}},
        {1,
         true,
         "B",
         {"B1|Jun-2027|6|20.00|24.00|18.50| 1 ", "B2|Jan-2027|4|22.00|26.00|20.00| 2 ",
          "B4|Feb-2027|9|21.00|25.00|19.00| 3 ", "B1|Mar-2027|5|21.00|25.00|19.00| 4 ",
          "B3|Dec-2027|4|23.00|27.00|21.00| 5 "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.billMode << c.shared << "[" << c.text.toStdString() << "]");
        CONTROLS.DCRequiredYN = c.shared;
        SalesDocument doc(Kind::Bill);
        const QStringList rows = batchList(doc, kBatchItem, c.text, c.billMode);
        EXPECT_EQ(rows, c.rows);
        QMap<QString, double> byBatch;
        for (const QString& row : rows) byBatch[row.section('|', 0, 0)] += row.section('|', 2, 2).toDouble();
        for (auto it = byBatch.cbegin(); it != byBatch.cend(); ++it)
            EXPECT_DOUBLE_EQ(it.value(), Find_StockBatch(kBatchItem, it.key(), short(c.billMode)))
                << it.key().toStdString();
    }
    CONTROLS.DCRequiredYN = false;

    // The first row is highlighted across the grid; every MRP cell is yellow.
    SalesDocument doc(Kind::QuickBill);
    ASSERT_EQ(batchList(doc, kBatchItem).size(), 6);
    const GridModel& grid = doc.grdBatch();
    EXPECT_EQ(std::tuple(grid.Row(), grid.Col(), grid.RowSel(), grid.ColSel()), std::tuple(1, 0, 1, 6));
    for (int r = 1; r < grid.Rows(); ++r) EXPECT_EQ(grid.cellBackColorAt(r, 4), 65535) << r;
    EXPECT_EQ(grid.cellBackColorAt(1, 3), -1);
    // Without expiry dates the column stays empty; sub-units show as units and sub-units.
    exec("UPDATE ITEM SET ExpDateRequired = 0 WHERE ItemCode = ?", {kBatchItem});
    EXPECT_EQ(batchList(doc, kBatchItem, "A").join(','), "A7||3|21.00|25.00|19.00| 1 ,A9||2|18.00|0.00|0.00| 2 ");
    EXPECT_EQ(batchList(doc, kSubUnitItem), QStringList{"S1|May-2027|2.50|10.00|12.00|9.00| 1 "});
    EXPECT_EQ(loggedTotal(), 0);
}

TEST_F(RateListsTest, BatchRowsTakeOffWhatTheBillHoldsAndGetBackWhatAnEditedBillFrees) {
    const auto line = [](const QString& batch, double quantity, double restored) {
        SalesLine l;
        l.itemCode = kBatchItem;
        l.quantity = quantity;
        l.restoredQty = restored;
        l.rate = 20;
        l.batchNo = batch;
        return l;
    };
    CONTROLS.BatchNumberYN = true;
    {
        // A new bill holding 4 of B1: set against its opening row first. Holding all 12: no B1 row.
        SalesDocument doc(Kind::Bill);
        SalesBuilder b(doc);
        const int row = b.line(line("b1 ", 4, 0));
        EXPECT_EQ(batchList(doc, kBatchItem, "B1"),
                  QStringList({"B1|Jun-2027|3|20.00|24.00|18.50| 1 ", "B1|Mar-2027|5|21.00|25.00|19.00| 2 "}));
        doc.grdItem().setTextMatrix(row, Quantity, "12");
        EXPECT_EQ(batchList(doc, kBatchItem, "B1"), QStringList());
    }
    // A saved bill being edited: its B1 line lowered from 10 to 6 gives 4 back to B1's first row, its
    // removed B3 line 2 to B3's; its Z1 line, lowered from 5 to 2, gives back 3 of a batch with no stock
    // left, listed on its own whatever the typed text. With price look-up off nothing marks the B1 line,
    // and it is still not listed a second time.
    for (bool lookUp : {false, true}) {
        SCOPED_TRACE(lookUp);
        CONTROLS.PriceLookUpYN = lookUp;
        SalesDocument doc(Kind::Bill);
        doc.setMode(Mode::Editing);
        SalesBuilder b(doc);
        const int lowered = b.line(line("B1", 6, 10));
        const int z1 = b.line(line("Z1", 2, 5));
        doc.grdItem().setTextMatrix(z1, ExpDate, "Sep-2027");
        const int removed = b.line(line("B3", 2, 2));
        Add_GrdRemoved(removed, doc);
        doc.grdItem().RemoveItem(removed);
        EXPECT_EQ(batchList(doc, kBatchItem, "B"),
                  QStringList({"B1|Jun-2027|11|20.00|24.00|18.50| 1 ", "B2|Jan-2027|4|22.00|26.00|20.00| 2 ",
                               "B1|Mar-2027|5|21.00|25.00|19.00| 3 ", "B3|Dec-2027|6|23.00|27.00|21.00| 4 ",
                               "Z1|Sep-2027|3|30| - 5.||"}));
        EXPECT_EQ(doc.grdItem().TextMatrix(lowered, Checked), lookUp ? "1" : "0");
        EXPECT_EQ(doc.grdBatch().cellBackColorAt(5, 4), 65535);
    }
    EXPECT_EQ(loggedTotal(), 0);
}

TEST_F(RateListsTest, AFailedQueryIsLoggedUnderTheRoutineAndListsNothing) {
    exec("DROP TABLE PURCHASEITEMS");
    struct Case {
        Kind kind;
        const char* procedure;
    };
    for (const Case& c : {Case{Kind::Bill, "Fill_Rate_New"}, Case{Kind::TransferOut, "Fill_Rate"}}) {
        SalesDocument doc(c.kind);
        EXPECT_EQ(rateList(doc, kLotItem), QStringList());
        EXPECT_EQ(logged("modSales", c.procedure), 1);
        exec("DELETE FROM ERRENTRY");  // the log keeps one row per day and description
    }
    SalesDocument doc(Kind::Bill);
    EXPECT_EQ(batchList(doc, kBatchItem), QStringList());
    EXPECT_EQ(logged("modSales", "Find_Restore_BatchStock"), 1);
}

}  // namespace
}  // namespace kavrol::test
