#include <QDate>
#include <thread>

#include "core/Public_Dec.h"
#include "core/RunningCounters.h"
#include "core/SchemaUpgrade.h"
#include "printing/PrintDocuments.h"
#include "printing/invoice/PrintWorkTable.h"
#include "support/Rows.h"

namespace kavrol::test {
namespace {

class PrintWorkTableTest : public PrintDocumentsTest {
  protected:
    void SetUp() override {
        PrintDocumentsTest::SetUp();
        insert("ITEM", {{"ItemCode", 1}, {"ItemName", "Pen"}, {"BatchNoRequired", 0}});
        insert("ITEM", {{"ItemCode", 2}, {"ItemName", "Syrup"}, {"BatchNoRequired", 1}});
    }
    void lot(const QString& bill, int serial, int item, double qty, double rate, double value,
             const QVariantMap& more = {}) {
        QVariantMap row{{"SerialNo", serial}, {"ItemCode", item},   {"ItemQuantity", qty},
                        {"ItemRate", rate},   {"ItemValue", value}, {"PurchaseNo", QString("P%1").arg(qty)}};
        for (auto it = more.cbegin(); it != more.cend(); ++it) row.insert(it.key(), it.value());
        salesLine(bill, row);
    }
    // The run's rows: serial, item, quantity, rate, value, discount value, batch.
    QStringList rowsOf(const PrintWorkRows& rows, const QString& bill) {
        QStringList found;
        for (Recordset rs =
                 query("SELECT SerialNo, ItemCode, ItemQuantity, ItemRate, ItemValue, DiscountValue, BatchNo, "
                       "ExpiryDate FROM SALESITEMSPRINT WHERE RunKey = ? AND SalesNo = ? "
                       "ORDER BY SerialNo, ItemRate",
                       {rows.runKey(), bill});
             !rs.eof(); rs.MoveNext()) {
            QStringList row;
            for (int i = 0; i < rs.FieldCount(); ++i) row << rs.Fields(i).text();
            found << row.join("|");
        }
        return found;
    }
};

TEST_F(PrintWorkTableTest, LotRowsOfOneBillLineMergeIntoOneRow) {
    // A line taken from two lots at one rate; the same line taken at two rates; a batch line split over two
    // batches; two lots of one line with a discount of 5 each.
    lot("S1", 1, 1, 3, 10, 30);
    lot("S1", 1, 1, 2, 10, 20);
    lot("S1", 2, 1, 1, 10, 10);
    lot("S1", 2, 1, 4, 12, 48);
    lot("S1", 3, 2, 1, 50, 50, {{"BatchNo", "B1"}, {"ExpiryDate", QDate(2027, 1, 31)}});
    lot("S1", 3, 2, 2, 50, 100, {{"BatchNo", "B2"}, {"ExpiryDate", QDate(2027, 3, 31)}});
    lot("S1", 4, 1, 6, 20, 110, {{"DiscountValue", 5}, {"DiscountPercent", 5}});
    lot("S1", 4, 1, 5, 20, 90, {{"DiscountValue", 5}, {"DiscountPercent", 5}});
    PrintWorkRows rows;
    ASSERT_TRUE(Save_SalesItemsTempForPrint(rows, "  S1 "));
    EXPECT_EQ(rowsOf(rows, "S1"),
              QStringList({"1|1|5|10|50|0||", "2|1|1|10|10|0||", "2|1|4|12|48|0||", "3|2|1|50|50|0|B1|2027-01-31",
                           "3|2|2|50|100|0|B2|2027-03-31", "4|1|11|20|200|10||"}));
    // A batch number on a line of an item without batches is not copied, and does not split the line.
    lot("S2", 1, 1, 1, 10, 10, {{"BatchNo", "X"}});
    lot("S2", 1, 1, 1, 10, 10, {{"BatchNo", "Y"}});
    ASSERT_TRUE(Save_SalesItemsTempForPrint(rows, "S2"));
    EXPECT_EQ(rowsOf(rows, "S2"), QStringList({"1|1|2|10|20|0||"}));
    EXPECT_TRUE(rowsOf(rows, "S1").isEmpty()) << "the run holds the last bill it filled";
    EXPECT_TRUE(logged().isEmpty());
}

TEST_F(PrintWorkTableTest, ABillWithoutLinesLeavesTheRunNoRows) {
    PrintWorkRows rows;
    EXPECT_TRUE(Save_SalesItemsTempForPrint(rows, "NONE"));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM SALESITEMSPRINT").toInt(), 0);
}

TEST_F(PrintWorkTableTest, TheRunDeletesItsRowsWhenItEndsAndLeavesOtherCountersRows) {
    lot("S1", 1, 1, 3, 10, 30);
    insert("SALESITEMSPRINT", {{"SalesNo", "S1"}, {"SerialNo", 1}, {"RunKey", "OTHER-PC/77/1"}});
    QString key;
    {
        PrintWorkRows rows;
        ASSERT_TRUE(Save_SalesItemsTempForPrint(rows, "S1"));
        key = rows.runKey();
        EXPECT_TRUE(key.startsWith(thisCounter() + "/"));
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM SALESITEMSPRINT WHERE RunKey = ?", {key}).toInt(), 1);
    }
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM SALESITEMSPRINT WHERE RunKey = ?", {key}).toInt(), 0);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM SALESITEMSPRINT WHERE RunKey = 'OTHER-PC/77/1'").toInt(), 1);
}

TEST_F(PrintWorkTableTest, TheNextRunOfTheCounterDeletesRowsAFailedRunLeft) {
    lot("S1", 1, 1, 3, 10, 30);
    // Rows of a run of this counter that ended before it could delete them, rows of a program that emptied
    // the whole table, and rows of another counter's run under way.
    insert("SALESITEMSPRINT", {{"SalesNo", "S1"}, {"SerialNo", 1}, {"RunKey", thisCounter() + "/1/5"}});
    insert("SALESITEMSPRINT", {{"SalesNo", "S9"}, {"SerialNo", 1}});
    insert("SALESITEMSPRINT", {{"SalesNo", "S1"}, {"SerialNo", 1}, {"RunKey", "OTHER-PC/77/1"}});
    PrintWorkRows rows;
    ASSERT_TRUE(Save_SalesItemsTempForPrint(rows, "S1"));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM SALESITEMSPRINT").toInt(), 2);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM SALESITEMSPRINT WHERE RunKey = ?", {rows.runKey()}).toInt(), 1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM SALESITEMSPRINT WHERE RunKey = 'OTHER-PC/77/1'").toInt(), 1);
}

TEST_F(PrintWorkTableTest, AFillThatFailsLeavesNoRowsAndIsLogged) {
    lot("S1", 1, 1, 3, 10, 30);
    lot("S2", 1, 1, 3, 10, 30);
    lot("S2", 1, 1, 4, 12, 48);
    PrintWorkRows rows;
    ASSERT_TRUE(Save_SalesItemsTempForPrint(rows, "S1"));
    // Two work rows of one serial number are refused from now on: bill S2 cannot be filled.
    exec("CREATE UNIQUE INDEX ix_test_one_serial ON SALESITEMSPRINT (RunKey, SalesNo, SerialNo)");
    EXPECT_FALSE(Save_SalesItemsTempForPrint(rows, "S2"));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM SALESITEMSPRINT").toInt(), 0);
    EXPECT_EQ(logged(), QStringList({"Save_SalesItemsTempForPrint"}));
    EXPECT_EQ(scalar("SELECT FormName FROM ERRENTRY").toString(), "modSales");
}

TEST_F(PrintWorkTableTest, FillingAndReadingLeaveTheBillAsItWas) {
    lot("S1", 1, 1, 3, 10, 30, {{"ItemAddMethod", 4}, {"BrandCode", 0}});
    lot("S1", 1, 1, 2, 10, 20, {{"ItemAddMethod", 4}, {"BrandCode", 0}});
    const Row before = tableRow("SALESITEMS", "SalesNo = 'S1' AND ItemQuantity = 3");
    PrintWorkRows rows;
    ASSERT_TRUE(Save_SalesItemsTempForPrint(rows, "S1"));
    rows.release();
    EXPECT_TRUE(changedColumns(before, tableRow("SALESITEMS", "SalesNo = 'S1' AND ItemQuantity = 3")).isEmpty());
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM SALESITEMS").toInt(), 2);
}

TEST_F(PrintWorkTableTest, ADataFileOfAnEarlierVersionGainsTheRunKeyWhenOpened) {
    exec("DROP INDEX ix_salesitemsprint_runkey_salesno");
    exec("ALTER TABLE SALESITEMSPRINT DROP COLUMN RunKey");
    gConnection.Close();
    gConnection.Open(gConnectionString, gDbUser, gDbPassword);
    ASSERT_FALSE(gConnection.hasColumn("SALESITEMSPRINT", "RunKey"));
    EXPECT_GT(UpgradeDataFile(gConnection), 0);
    EXPECT_TRUE(gConnection.hasColumn("SALESITEMSPRINT", "RunKey"));
    lot("S1", 1, 1, 3, 10, 30);
    PrintWorkRows rows;
    EXPECT_TRUE(Save_SalesItemsTempForPrint(rows, "S1"));
    EXPECT_EQ(rowsOf(rows, "S1"), QStringList({"1|1|3|10|30|0||"}));
}

TEST_F(PrintWorkTableTest, TwoCountersFillingGroupedBillsAtOnceEachSeeTheirOwnRows) {
    // Counter 1 prints bill A (item 1, five lots), counter 2 bill B (item 2, three batches), each again and
    // again on a connection of its own, while the other fills and deletes its rows.
    for (int lotNo = 1; lotNo <= 5; ++lotNo) lot("A", 1, 1, lotNo, 10, 10 * lotNo);
    for (int batch = 1; batch <= 3; ++batch)
        lot("B", 1, 2, 1, 50, 50, {{"BatchNo", QString("B%1").arg(batch)}, {"ExpiryDate", QDate(2027, batch, 1)}});
    const QString connection = gConnectionString, user = gDbUser, password = gDbPassword;
    QStringList seen[2];
    auto counter = [&](int which) {
        gConnection.Open(connection, user, password);
        const QString bill = which == 0 ? "A" : "B";
        for (int i = 0; i < 40; ++i) {
            PrintWorkRows rows;
            if (!Save_SalesItemsTempForPrint(rows, bill)) {
                seen[which] << "failed";
                continue;
            }
            Recordset rs = gConnection.OpenRecordset(
                "SELECT SalesNo, COUNT(*), SUM(ItemQuantity) FROM SALESITEMSPRINT WHERE RunKey = ? GROUP BY SalesNo",
                {rows.runKey()});
            QString found;
            for (; !rs.eof(); rs.MoveNext())
                found += rs.Fields(0).text() + ":" + rs.Fields(1).text() + ":" + rs.Fields(2).text() + " ";
            seen[which] << found.trimmed();
        }
        gConnection.Close();
    };
    std::thread a(counter, 0), b(counter, 1);
    a.join();
    b.join();
    EXPECT_EQ(seen[0], QStringList(40, "A:1:15"));
    EXPECT_EQ(seen[1], QStringList(40, "B:3:3"));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM SALESITEMSPRINT").toInt(), 0);
    EXPECT_TRUE(logged().isEmpty());
}

}  // namespace
}  // namespace kavrol::test
