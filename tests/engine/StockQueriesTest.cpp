// Stock per opening lot, purchase lot and sale price, and in one godown, on one fixture worked out by hand.
#include <QStringList>

#include "core/ItemStock.h"
#include "core/Settings.h"
#include "engine/SalesDocument.h"
#include "engine/StockQueries.h"
#include "support/Fixture.h"

namespace kavrol::test {
namespace {

// Item 7001: opening 10 at sale rate 12. Lots: P9@8.5 (5, sale price 12, March), P1@8 (20, price 12, April),
// P1@9 (30, price 13). Bill S1 (first series) sells 3 from "OP" and 4 from P1@8; bill E2 (second series)
// 6 from P1@9 and 1 from P9@8.5. Return SR1 (of S1) takes back 2 naming P1@8, SR2 (of E2) 1 naming "OP".
// Purchase return PR1 (of P1) sends back 5 at rate 9 and 1 at rate 7.5, which P1 does not hold: the latter
// counts against P1's first lot of the item, P1@8.
//   opening 10 - 3 + 1 = 8;  P9@8.5: 5 - 1 = 4;  P1@8: 20 - 1 - 4 + 2 = 17;  P1@9: 30 - 5 - 6 = 19.
// Item 7002 shares P1@8 (10, sold 2, 1 returned: 9); 7003 sold more from "OP" than its opening 2; 7004 was
// bought twice at one rate on one bill (3 + 2) and 4 were sold from that lot.
class StockQueriesTest : public KavrolTest {
  protected:
    void SetUp() override {
        KavrolTest::SetUp();
        addItem(7001, 10, 12);
        addItem(7002, 0, 12);
        addItem(7003, 2, 5);
        addItem(7004, 0, 6);

        exec("INSERT INTO PURCHASE (PurchaseNo, PurchaseType) VALUES ('P9', 1), ('P1', 2), ('P5', 1)");
        purchase("P9", QDate(2026, 3, 1), 1, 7001, 5, 8.5, 12);
        purchase("P1", QDate(2026, 4, 1), 1, 7001, 30, 9, 13);
        purchase("P1", QDate(2026, 4, 1), 2, 7001, 20, 8, 12);
        purchase("P1", QDate(2026, 4, 1), 3, 7002, 10, 8, 12);
        purchase("P5", QDate(2026, 2, 1), 1, 7004, 3, 4, 6);
        purchase("P5", QDate(2026, 2, 1), 2, 7004, 2, 4, 6);

        exec("INSERT INTO SALES (SalesNo, SalesType) VALUES ('S1', 1), ('E2', 2)");
        sale("SALESITEMS", "SalesNo", "SalesType", "S1", 1, 7001, 3, 11, "OP", 8);
        sale("SALESITEMS", "SalesNo", "SalesType", "S1", 1, 7001, 4, 12, "P1", 8);
        sale("SALESITEMS", "SalesNo", "SalesType", "S1", 1, 7002, 2, 12, "P1", 8);
        sale("SALESITEMS", "SalesNo", "SalesType", "S1", 1, 7003, 3, 5, "OP", 4);
        sale("SALESITEMS", "SalesNo", "SalesType", "S1", 1, 7004, 4, 6, "P5", 4);
        sale("SALESITEMS", "SalesNo", "SalesType", "E2", 2, 7001, 6, 13, "P1", 9);
        sale("SALESITEMS", "SalesNo", "SalesType", "E2", 2, 7001, 1, 12.5, "P9", 8.5);

        exec("INSERT INTO SALESRETURN (SalesReturnNo, SalesNo, Taxable) VALUES ('SR1', 'S1', 1), ('SR2', 'E2', 2)");
        sale("SALESRETURNITEMS", "SalesReturnNo", "Taxable", "SR1", 1, 7001, 2, 12, "P1", 8);
        sale("SALESRETURNITEMS", "SalesReturnNo", "Taxable", "SR1", 1, 7002, 1, 12, "P1", 8);
        sale("SALESRETURNITEMS", "SalesReturnNo", "Taxable", "SR2", 2, 7001, 1, 11, "OP", 8);

        exec("INSERT INTO PURCHASERETURN (PurchaseReturnNo, PurchaseNo, FormNo) VALUES ('PR1', 'P1', 1)");
        exec(
            "INSERT INTO PURCHASERETURNITEMS (PurchaseReturnNo, SerialNo, ItemCode, ItemQuantity, ItemRate, FormNo) "
            "VALUES ('PR1', 1, 7001, 5, 9, 1), ('PR1', 2, 7001, 1, 7.5, 1)");
    }
    void addItem(int code, double opening, double saleRate) {
        exec(
            "INSERT INTO ITEM (ItemCode, ItemRefNo, ItemName, ItemOpStockNo, PurchaseRate, SaleRate, MRPSaleRate, "
            "DealerSaleRate, SubQuantity, FormatDigits) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 1, 2)",
            {code, QString::number(code), QString::number(code), opening, saleRate - 4, saleRate, saleRate + 2,
             saleRate - 1});
    }
    void purchase(const QString& no, const QDate& date, int serial, int item, double quantity, double rate,
                  double saleRate) {
        exec(
            "INSERT INTO PURCHASEITEMS (PurchaseNo, PurchaseDate, SerialNo, ItemCode, ItemQuantity, ItemRate, "
            "ItemRateBeforeTax, SaleRate, MRPPrice, DealerPrice, PurchaseType) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
            "(SELECT PurchaseType FROM PURCHASE WHERE PurchaseNo = ?))",
            {no, date, serial, item, quantity, rate, rate - 0.5, saleRate, saleRate + 2, saleRate - 1, no});
    }
    // A sale or sales-return line naming its lot, with its document's series.
    void sale(const QString& table, const QString& key, const QString& seriesColumn, const QString& no, int series,
              int item, double quantity, double rate, const QString& lot, double lotRate) {
        exec(QString("INSERT INTO %1 (%2, %3, ItemCode, ItemQuantity, ItemRate, PurchaseNo, PurchasePrice) "
                     "VALUES (?, ?, ?, ?, ?, ?, ?)")
                 .arg(table, key, seriesColumn),
             {no, series, item, quantity, rate, lot, lotRate});
    }
    // The rows of a statement, each as its columns' values joined by "|".
    QStringList rows(const StockStatement& s, const QStringList& columns) {
        EXPECT_FALSE(s.isEmpty());
        QStringList out;
        Recordset rs = query(s.sql, s.binds);
        for (; !rs.eof(); rs.MoveNext()) {
            QStringList values;
            for (const QString& c : columns) {
                const Field f = rs[c];
                const bool isText = c == QLatin1String("PurchaseNo");
                values << (isText ? f.text() : f.isNull() ? QString() : QString::number(f.toDouble()));
            }
            out << values.join('|');
        }
        return out;
    }
    int errorRows(const QString& object, const QString& procedure) {
        return scalar("SELECT COUNT(*) FROM ERRENTRY WHERE FormName = ? AND ModuleName = ?", {object, procedure})
            .toInt();
    }
};

const QStringList kOpeningColumns = {"ItemCode",    "ItemOpStockNo",  "PurchaseRate", "SaleRate",
                                     "MRPSaleRate", "DealerSaleRate", "SalesedQty",   "SalesRetQty"};
const QStringList kPriceColumns = {"SalePrice", "PurchaseQty", "PurchaseRetQty", "SalesQty", "SalesRetQty"};
const QStringList kLotColumns = {"ItemCode",        "PurchaseNo", "ItemRate",   "ItemRateBeforeTax",
                                 "PurchaseQty",     "SaleRate",   "MRPPrice",   "DealerPrice",
                                 "PurchaseRetQtty", "SalesQty",   "SalesRetQty"};

TEST_F(StockQueriesTest, OpeningLotCountsItsReturnsByTheLotTheyName) {
    struct Case {
        int item;
        double saleRate;
        QStringList rows;
    } cases[] = {
        // SR1 is of bill S1, which sold from "OP", but names P1@8: it does not count here; SR2 names "OP".
        {7001, 0, {"7001|10|8|12|14|11|3|1"}},
        {7001, 12, {"7001|10|8|12|14|11|3|1"}},
        {7001, 13, {}},  // not the item's sale rate
        {7002, 0, {}},   // no opening stock
        {7003, 0, {}},   // sold more than its opening
    };
    for (const Case& c : cases)
        EXPECT_EQ(rows(Make_OpQry(c.item, c.saleRate, false, 5), kOpeningColumns), c.rows)
            << c.item << " at " << c.saleRate;
}

TEST_F(StockQueriesTest, PricesAndLotsCountEveryReturnOnce) {
    struct PriceCase {
        int item;
        double saleRate;
        QStringList rows;
    } prices[] = {
        {7001, 0, {"12|25|1|5|2", "13|30|5|6|0"}},
        {7001, 13, {"13|30|5|6|0"}},
        {7001, 14, {}},
        {7002, 0, {"12|10|0|2|1"}},
        {7004, 0, {"6|5|0|4|0"}},
    };
    for (const PriceCase& c : prices)
        EXPECT_EQ(rows(Make_PriceQry(c.item, c.saleRate), kPriceColumns), c.rows) << c.item << " at " << c.saleRate;

    struct LotCase {
        int item;
        double saleRate;
        QStringList rows;
    } lots[] = {
        // The older lot first although its bill's number sorts later; 7.5 is returned against P1@8 only.
        {7001, 12, {"7001|P9|8.5|8|5|12|14|11|0|1|0", "7001|P1|8|7.5|20|12|14|11|1|4|2"}},
        {7001, 13, {"7001|P1|9|8.5|30|13|15|12|5|6|0"}},
        {7001, 0, {}},  // a rate of 0 asks for lots priced 0
        {7002, 12, {"7002|P1|8|7.5|10|12|14|11|0|2|1"}},
        // Two lines at one rate are one lot.
        {7004, 6, {"7004|P5|4|3.5|5|6|8|5|0|4|0"}},
    };
    for (const LotCase& c : lots)
        EXPECT_EQ(rows(Make_PurchaseStockQry(c.item, c.saleRate), kLotColumns), c.rows)
            << c.item << " at " << c.saleRate;

    // A lot sold out leaves the lists.
    sale("SALESITEMS", "SalesNo", "SalesType", "E2", 2, 7001, 4, 12.5, "P9", 8.5);
    EXPECT_EQ(rows(Make_PurchaseStockQry(7001, 12), {"PurchaseNo"}), QStringList{"P1"});
    sale("SALESITEMS", "SalesNo", "SalesType", "E2", 2, 7001, 19, 13, "P1", 9);
    EXPECT_EQ(rows(Make_PriceQry(7001, 0), {"Saleprice"}), QStringList{"12"});
}

TEST_F(StockQueriesTest, LotsThatTheSavedBillBeingEditedEmptiedStayListedForIt) {
    // Bill E2 empties P9@8.5 and P1@9, and a free row of it took 7003's opening lot below 0.
    sale("SALESITEMS", "SalesNo", "SalesType", "E2", 2, 7001, 4, 12.5, "P9", 8.5);
    sale("SALESITEMS", "SalesNo", "SalesType", "E2", 2, 7001, 19, 13, "P1", 9);
    const auto heldBy = [](SalesDocument& bill) {
        LotRow kept;
        kept.ItemCode = 7001;
        kept.PurchaseNo = "P9";
        kept.PurchasePrice = 8.5;
        kept.ItemQuantity = 2;
        kept.RestoredQty = 5;
        kept.SalesPrice = 12;
        bill.addLotRow(bill.lvwDupItem(), kept);
        LotRow removed = kept;  // a line taken off the bill
        removed.PurchaseNo = "P1";
        removed.PurchasePrice = 9;
        removed.RestoredQty = 25;
        removed.SalesPrice = 13;
        bill.addLotRow(bill.lvwRemovedDupItem(), removed);
        FreeRow free;
        free.BaseItemCode = 7001;
        free.ItemCode = 7003;
        free.Quantity = 1;
        free.SavedQuantity = 1;
        free.PurchaseNo = "OP";
        bill.addFreeRow(bill.lvwFreeItemInfo(), free);
    };
    struct Case {
        DocumentModel::Mode mode;
        QStringList at12, at13, prices, opening;
    } cases[] = {
        {DocumentModel::Mode::Editing, {"P9", "P1"}, {"P1"}, {"12", "13"}, {"7003"}},
        {DocumentModel::Mode::New, {"P1"}, {}, {"12"}, {}},  // a new bill gives nothing back
    };
    for (const Case& c : cases) {
        SalesDocument bill(SalesDocument::Kind::Bill);
        bill.setMode(c.mode);
        heldBy(bill);
        SCOPED_TRACE(bill.Tag().toStdString());
        EXPECT_EQ(rows(Make_PurchaseStockQry(7001, 12, &bill), {"PurchaseNo"}), c.at12);
        EXPECT_EQ(rows(Make_PurchaseStockQry(7001, 13, &bill), {"PurchaseNo"}), c.at13);
        EXPECT_EQ(rows(Make_PriceQry(7001, 0, &bill), {"Saleprice"}), c.prices);
        EXPECT_EQ(rows(Make_OpQry(7003, 0, false, 0, &bill), {"ItemCode"}), c.opening);
    }
}

TEST_F(StockQueriesTest, RateStockIsTheOpeningAtTheItemsRateAndTheFirstPrice) {
    struct Case {
        int item;
        double saleRate;
        double stock;
    } cases[] = {
        {7001, 12, 8 + 21}, {7001, 13, 19}, {7001, 0, 21},  // every price listed, the first counts
        {7001, 14, 0},      {7002, 12, 9},  {7003, 5, 0},   // opening oversold: 0, not -1
        {7004, 6, 1},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(Get_RateStock(c.item, c.saleRate), c.stock) << c.item << " at " << c.saleRate;

    // Installed, it answers the stock look-up's rate-wise case.
    installStockQueries();
    CONTROLS.PriceLookUpYN = true;
    CONTROLS.BatchNumberYN = false;
    EXPECT_DOUBLE_EQ(Find_Stock(7001, 1, false, 13, false, ""), 19);
    EXPECT_DOUBLE_EQ(Find_Stock(7001, 1, false, 12, false, ""), 29);
    EXPECT_EQ(errorRows("Public_Dec", "Get_RateStock"), 0);

    // A failure is logged and counts as no stock.
    exec("DROP TABLE PURCHASERETURN");
    EXPECT_DOUBLE_EQ(Get_RateStock(7001, 12), 0);
    EXPECT_EQ(errorRows("Public_Dec", "Get_RateStock"), 1);
    setRateStockFunction(nullptr);
}

// Split rows in godowns 1 and 2. Each names its document, item and the line's selling rate; godown 1 holds
// of P1@8 12 bought, 3 of S1's 4 sold, SR1's 2; of P9@8.5 5 bought, 1 sold; of P1@9 30 bought, 6 sold,
// 5 returned to the supplier. Godown 2 holds 8 of P1@8 and 1 of S1's sale.
TEST_F(StockQueriesTest, GodownFiguresComeFromTheSplitRows) {
    exec(
        "INSERT INTO PURCHASEITEMSGODOWN (PurchaseNo, ItemCode, GodownCode, ItemQuantity, ItemRate) VALUES "
        "('P9', 7001, 1, 5, 8.5), ('P1', 7001, 1, 12, 8), ('P1', 7001, 2, 8, 8), ('P1', 7001, 1, 30, 9)");
    exec(
        "INSERT INTO SALESITEMSGODOWN (SalesNo, ItemCode, GodownCode, ItemQuantity, ItemRate) VALUES "
        "('S1', 7001, 1, 3, 12), ('S1', 7001, 2, 1, 12), ('E2', 7001, 1, 6, 13), ('E2', 7001, 1, 1, 12.5)");
    exec(
        "INSERT INTO SALESRETURNITEMSGODOWN (SalesReturnNo, ItemCode, GodownCode, ItemQuantity, ItemRate) VALUES "
        "('SR1', 7001, 1, 2, 12)");
    exec(
        "INSERT INTO PURCHASERETURNITEMSGODOWN (PurchaseReturnNo, ItemCode, GodownCode, ItemQuantity, ItemRate) "
        "VALUES ('PR1', 7001, 1, 5, 9)");

    struct PriceCase {
        double saleRate;
        int godown;
        QStringList rows;
    } prices[] = {
        // Price 12 once, though its two lots hold 4 and 11.
        {0, 1, {"12|15", "13|19"}},
        {13, 1, {"13|19"}},
        {0, 2, {"12|7"}},
        {0, 3, {}},
    };
    for (const PriceCase& c : prices)
        EXPECT_EQ(rows(Make_PriceQry_Godown(7001, c.saleRate, c.godown, true, "S1"), {"SalePrice", "Stock"}), c.rows)
            << c.saleRate << " in " << c.godown;

    const QStringList columns = {"PurchaseNo",  "ItemRate",    "PurchaseQty1", "SaleRate",
                                 "PurchaseQty", "SalesRetQty", "SalesQty",     "PurchaseRetQty"};
    struct LotCase {
        double saleRate;
        int godown;
        bool excludeBill;
        QStringList rows;
    } lots[] = {
        // S1's line of 4 counts with the 3 its split row put out of godown 1.
        {12, 1, false, {"P9|8.5|5|12|5|0|1|0", "P1|8|20|12|12|2|3|0"}},
        {12, 1, true, {"P9|8.5|5|12|5|0|1|0", "P1|8|20|12|12|2|0|0"}},
        {13, 1, false, {"P1|9|30|13|30|0|6|5"}},
        {12, 2, false, {"P9|8.5|5|12|0|0|0|0", "P1|8|20|12|8|0|1|0"}},
        {12, 3, true, {"P9|8.5|5|12|0|0|0|0", "P1|8|20|12|0|0|0|0"}},
        {0, 1, false, {}},
    };
    for (const LotCase& c : lots)
        EXPECT_EQ(rows(Make_PurchaseStockQry_Godown(7001, c.saleRate, c.godown, c.excludeBill, " S1 "), columns),
                  c.rows)
            << c.saleRate << " in " << c.godown << " " << c.excludeBill;
    // A bill without a number yet leaves no sale out.
    EXPECT_EQ(rows(Make_PurchaseStockQry_Godown(7001, 12, 1, true, QString()), columns),
              rows(Make_PurchaseStockQry_Godown(7001, 12, 1, false, QString()), columns));
}

}  // namespace
}  // namespace kavrol::test
