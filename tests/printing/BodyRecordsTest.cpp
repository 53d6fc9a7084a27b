#include "core/Settings.h"
#include "printing/PrintDocuments.h"
#include "printing/engine/BodyRecords.h"
#include "printing/engine/FieldCatalogue.h"
#include "support/Rows.h"

namespace kavrol::test {
namespace {

class BodyRecordsTest : public PrintDocumentsTest {
  protected:
    void SetUp() override {
        PrintDocumentsTest::SetUp();
        addShop();
    }
    // Every SALESITEMS row of the bill, for comparing before and after.
    QList<Row> billRows(const QString& bill) {
        QList<Row> rows;
        for (int serial = 1; serial <= 9; ++serial)
            for (const QString& lotNo : {"L1", "L2", "OP"}) {
                const Row row =
                    tableRow("SALESITEMS", "SalesNo = ? AND SerialNo = ? AND PurchaseNo = ?", {bill, serial, lotNo});
                if (!row.isEmpty()) rows << row;
            }
        return rows;
    }
};

struct FreeCaseLine {
    int item;
    double rate;
    double quantity;
};

struct FreeCase {
    const char* what;
    std::vector<FreeCaseLine> lines;  // in SerialNo order
    bool layoutShowsFree;
    int records;
    // Per body record: its item and what its FREE QUANTITY cell shows, rendered in order.
    std::vector<std::pair<int, const char*>> shown;
};

TEST_F(BodyRecordsTest, FreeLinesFoldIntoThePaidLineOfTheirItemWithGroupedPrintingOnAndOff) {
    const FreeCase cases[] = {
        {"one paid line and two free lines", {{1, 100, 5}, {1, 0, 1}, {1, 0, 2}}, true, 1, {{1, "3"}}},
        {"paid lines at two rates", {{1, 100, 5}, {1, 90, 2}, {1, 0, 1}}, true, 2, {{1, "1"}, {1, "0"}}},
        {"a free item with no paid line", {{2, 0, 4}}, true, 1, {{2, "0.04"}}},  // four of 12 to the dozen
        {"a free line of another item between", {{1, 100, 5}, {2, 0, 4}, {1, 0, 1}}, true, 2, {{1, "1"}, {2, "0.04"}}},
        {"a layout without FREE QUANTITY",
         {{1, 100, 5}, {1, 0, 1}, {1, 0, 2}},
         false,
         3,
         {{1, "3"}, {1, "0"}, {1, "0"}}},
    };
    for (bool grouped : {false, true}) {
        CONTROLS.PriceLookUpYN = grouped;
        int billNo = 0;
        for (const FreeCase& c : cases) {
            const QString bill = QString("F%1%2").arg(grouped ? "G" : "").arg(++billNo);
            int serial = 0;
            for (const FreeCaseLine& l : c.lines) {
                ++serial;
                // With grouped printing a paid line is stored as one row per lot; they merge back for printing.
                const bool lots = grouped && l.rate > 0 && l.quantity > 1;
                for (const auto& [lotNo, quantity] :
                     lots ? std::vector<std::pair<QString, double>>{{"L1", l.quantity - 1}, {"L2", 1}}
                          : std::vector<std::pair<QString, double>>{{"OP", l.quantity}})
                    salesLine(bill, {{"ItemCode", l.item},
                                     {"SerialNo", serial},
                                     {"ItemRate", l.rate},
                                     {"ItemQuantity", quantity},
                                     {"ItemValue", l.rate * quantity},
                                     {"PurchaseNo", lotNo},
                                     {"ItemAddMethod", 7}});
            }
            const QList<Row> before = billRows(bill);
            const std::string label = std::string(c.what) + (grouped ? ", grouped" : "");
            PrintState state = run("SALES", bill);
            state.freeQuantity = c.layoutShowsFree;
            EXPECT_EQ(Get_RecCount(state, bill), c.records) << label;
            for (size_t r = 0; r < c.shown.size(); ++r) {
                state.recordNo = int(r) + 1;
                EXPECT_EQ(Get_SalesItems(state, "ItemCode"), QString::number(c.shown[r].first))
                    << label << " record " << r + 1;
                EXPECT_EQ(Get_DBField(state, "FREE QUANTITY", true, 0), c.shown[r].second)
                    << label << " record " << r + 1;
            }
            releaseBodyRecords(state);
            const QList<Row> after = billRows(bill);
            ASSERT_EQ(before.size(), after.size()) << label;
            for (int i = 0; i < before.size(); ++i)
                EXPECT_TRUE(changedColumns(before[i], after[i]).isEmpty())
                    << label << ": the stored lines are not written";
        }
    }
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM SALESITEMSPRINT").toInt(), 0);
    EXPECT_TRUE(logged().isEmpty()) << logged().join(", ").toStdString();
}

TEST_F(BodyRecordsTest, TheFreeQuantityOfAnItemPrintsOncePerRun) {
    salesLine("F1", {{"ItemCode", 1}, {"SerialNo", 1}, {"ItemRate", 100}, {"ItemQuantity", 5}});
    salesLine("F1", {{"ItemCode", 1}, {"SerialNo", 2}, {"ItemRate", 0}, {"ItemQuantity", 2}});
    PrintState state = run("SALES", "F1");
    state.freeQuantity = true;
    ASSERT_EQ(Get_RecCount(state, "F1"), 1);
    state.recordNo = 1;
    EXPECT_EQ(Get_SalesItems(state, "FreeQuantity"), "2");
    EXPECT_EQ(Get_SalesItems(state, "FREEQUANTITY"), "0") << "taken by the first cell";
    // A fresh run starts with nothing taken.
    PrintState next = run("SALES", "F1");
    next.freeQuantity = true;
    Get_RecCount(next, "F1");
    next.recordNo = 1;
    EXPECT_EQ(Get_SalesItems(next, "FreeQuantity"), "2");
}

TEST_F(BodyRecordsTest, RecordsAreReadInSerialOrderAndRecordZeroIsEmpty) {
    addDocuments();
    PrintState state = run("SALES", "S1");
    ASSERT_EQ(Get_RecCount(state, " S1 "), 3);
    const char* expected[] = {"", "1", "2", "1", "1"};  // records 0 to 4: none before the first, the last after it
    for (int r = 0; r <= 4; ++r) {
        state.recordNo = r;
        EXPECT_EQ(Get_SalesItems(state, "ItemCode"), expected[r]) << "record " << r;
    }
    state.recordNo = 1;
    EXPECT_EQ(Get_SalesItems(state, "itemnotes"), "Blue ink\r\nfine tip");
    EXPECT_EQ(Get_SalesItems(state, "NoSuchColumn"), "");
    EXPECT_EQ(logged(), QStringList({"Get_SalesItems"}));
}

TEST_F(BodyRecordsTest, EachKindCountsItsOwnRows) {
    addDocuments();
    struct Case {
        const char* kind;
        const char* docNo;
        int records;
    } cases[] = {
        {"SALES", "S1", 3},        {"DELIVERY", "S1", 3}, {"ITEM TRANSFER OUT", "T1", 1},
        {"SALESORDER", "O7", 2},   {"KOT", "O7", 2},      {"DC", "C1", 1},
        {"PO", "P1", 2},           {"RECEIPT", "R2", 2},  {"PAYMENT", "V1", 1},
        {"CHEQUE PRINT", "V1", 0}, {"LABEL", "S1", 0},    {"SALES", "NONE", 0},
    };
    for (const Case& c : cases) {
        PrintState state = run(c.kind, c.docNo);
        EXPECT_EQ(Get_RecCount(state, c.docNo), c.records) << c.kind;
    }
    EXPECT_TRUE(logged().isEmpty());
    // Receipts and payments are counted only: their rows hold no item fields.
    PrintState receipt = run("RECEIPT", "R2");
    Get_RecCount(receipt, "R2");
    receipt.recordNo = 1;
    EXPECT_EQ(Get_DBField(receipt, "ITEM RATE", true, 0), "");
    EXPECT_EQ(logged(), QStringList({"Get_SalesItems"}));
}

TEST_F(BodyRecordsTest, TheBillsChallansAndOrdersInOneTextAndTheCustomersOrderBehindALine) {
    addDocuments();
    salesLine(
        "S1",
        {{"ItemCode", 1}, {"SerialNo", 4}, {"ItemRate", 10}, {"ItemQuantity", 1}, {"DCNo", "C1"}, {"OrderNo", "   "}});
    salesLine("S3", {{"ItemCode", 1}, {"SerialNo", 1}, {"ItemRate", 10}, {"ItemQuantity", 1}, {"DCNo", ""}});
    PrintState state = run("SALES", "S1");
    Get_RecCount(state, "S1");
    state.recordNo = 1;
    EXPECT_EQ(Get_SalesItems(state, "OUR CUMULATIVE DCNO"), "C1,C2.");
    EXPECT_EQ(Get_SalesItems(state, "Our Cumulative OrderNo"), "0,O7.");
    PrintState none = run("SALES", "S3");
    Get_RecCount(none, "S3");
    none.recordNo = 1;
    EXPECT_EQ(Get_SalesItems(none, "OUR CUMULATIVE DCNO"), "");
    // Line 1: challan C1, made from order O7; line 2: challan C2 names no order; a line without a challan
    // reads its own order; an order number "0" is none.
    struct Case {
        int record;
        const char* poNo;
        const char* poDate;
    } cases[] = {{0, "", ""},
                 {1, "CPO-55", "2026-12-05"},
                 {2, "", ""},
                 {3, "CPO-55", "2026-12-05"},
                 {4, "CPO-55", "2026-12-05"}};
    for (const Case& c : cases) {
        state.recordNo = c.record;
        EXPECT_EQ(Get_SalesItems(state, "CUSTOMER PONO"), c.poNo) << "record " << c.record;
        EXPECT_EQ(Get_SalesItems(state, "Customer PODate"), c.poDate) << "record " << c.record;
    }
    exec("UPDATE SALESITEMS SET DCNo = '0', OrderNo = '0' WHERE SalesNo = 'S1' AND SerialNo = 1");
    PrintState again = run("SALES", "S1");
    Get_RecCount(again, "S1");
    again.recordNo = 1;
    EXPECT_EQ(Get_SalesItems(again, "CUSTOMER PONO"), "");
    EXPECT_TRUE(logged().isEmpty());
}

TEST_F(BodyRecordsTest, TheTotalLineDiscountOfABill) {
    addDocuments();
    EXPECT_DOUBLE_EQ(Get_TotalItemDiscount("S1"), 5);
    EXPECT_DOUBLE_EQ(Get_TotalItemDiscount("NONE"), 0);
}

}  // namespace
}  // namespace kavrol::test
