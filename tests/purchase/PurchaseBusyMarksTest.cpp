// The busy marks of multi-user operation: a counter changing a stored purchase bill holds the bill's
// stock-kept items against the other counters until it leaves the bill.
#include "PurchaseStoreFixture.h"
#include "core/RunningCounters.h"
#include "purchase/PurchaseBillStore.h"
#include "support/OtherCounter.h"

namespace kavrol::test {

namespace {

class PurchaseBusyMarksTest : public PurchaseStoreTest {
  protected:
    void SetUp() override {
        PurchaseStoreTest::SetUp();
        CONTROLS.ProcessType = false;  // multi user
        exec(
            "INSERT INTO ITEMSTOCK (ItemCode, BatchNo, CurrentStock, TempStock, Selected) VALUES "
            "(?, '', 10, 10, 0), (?, 'BT7', 5, 5, 0), (?, 'BT8', 5, 5, 0), (?, '', 3, 3, 0)",
            {kSoap, kTablet, kTablet, kOil});
    }

    // A stored bill of soap, a tablet batch and syrup (which has no stock rows) being changed.
    std::unique_ptr<PurchaseDocument> storedBill(std::initializer_list<int> items = {kSoap, kTablet, kSyrup}) {
        auto bill = std::make_unique<PurchaseDocument>();
        bill->setMode(DocumentModel::Mode::Editing);
        for (const int code : items) {
            PurchaseLine l = line(code, 1, 10, 10);
            if (code == kTablet) l.BatchNo = "BT7";
            bill->addLine(l);
        }
        return bill;
    }
    // The items that hold a mark, and by whom.
    QStringList marks() {
        QStringList out;
        for (Recordset rs = query("SELECT ItemCode, BatchNo, SelectedBy FROM ITEMSTOCK WHERE Selected = 1 ORDER BY "
                                  "ItemCode, BatchNo");
             !rs.eof(); rs.MoveNext())
            out << rs.Fields(0).text() + "/" + rs.Fields(1).text() + "/" +
                       (rs.Fields(2).text() == thisCounter() ? QString("me") : rs.Fields(2).text());
        return out;
    }
    QStringList flags(PurchaseDocument& bill) {
        QStringList out;
        for (int i = 1; i <= bill.lineCount(); ++i) out << (bill.line(i).TableLockUpdated ? "1" : "");
        return out;
    }
    void markedByOtherCounter(int itemCode) {
        exec("UPDATE ITEMSTOCK SET Selected = 1, SelectedBy = 'PC2', SelectedAt = ? WHERE ItemCode = ?",
             {QDateTime(QDate(2026, 12, 1), QTime(9, 0)), itemCode});
    }
};

}  // namespace

TEST_F(PurchaseBusyMarksTest, ChangingAStoredBillHoldsItsStockItemsUntilItIsLeft) {
    auto bill = storedBill();
    EXPECT_TRUE(takePurchaseMarks(*bill));
    // Every stock row of an item is marked together; an item without stock rows carries no mark.
    EXPECT_EQ(marks(), QStringList({"1//me", "4/BT7/me", "4/BT8/me"}));
    EXPECT_EQ(flags(*bill), QStringList({"1", "1", ""}));

    // Another screen changing a stored bill with the soap is refused, marking nothing.
    auto other = storedBill({kOil, kSoap});
    EXPECT_FALSE(takePurchaseMarks(*other));
    EXPECT_EQ(marks(), QStringList({"1//me", "3//me", "4/BT7/me", "4/BT8/me"}));
    releasePurchaseMarks(*other);

    // Leaving the bill frees its marks; the other bill then saves.
    releasePurchaseMarks(*bill);
    EXPECT_TRUE(marks().isEmpty());
    EXPECT_TRUE(takePurchaseMarks(*other));
    EXPECT_EQ(marks(), QStringList({"1//me", "3//me"}));
}

TEST_F(PurchaseBusyMarksTest, AnotherRunningCountersMarkRefusesTheChange) {
    const OtherCounter pc2("PC2");
    markedByOtherCounter(kTablet);
    auto bill = storedBill();
    EXPECT_FALSE(takePurchaseMarks(*bill));
    // The mark taken for the line before stays until the bill is left.
    EXPECT_EQ(marks(), QStringList({"1//me", "4/BT7/PC2", "4/BT8/PC2"}));
    EXPECT_EQ(flags(*bill), QStringList({"1", "", ""}));

    // A second attempt once the other counter let go passes over the line it marked already.
    exec("UPDATE ITEMSTOCK SET Selected = 0, SelectedBy = NULL WHERE ItemCode = ?", {kTablet});
    EXPECT_TRUE(takePurchaseMarks(*bill));
    EXPECT_EQ(flags(*bill), QStringList({"1", "1", ""}));
    releasePurchaseMarks(*bill);
    EXPECT_TRUE(marks().isEmpty());
}

TEST_F(PurchaseBusyMarksTest, ANewBillOnlyTestsTheMarks) {
    const OtherCounter pc2("PC2");
    auto bill = storedBill({kSoap, kTablet});
    bill->setMode(DocumentModel::Mode::New);
    EXPECT_TRUE(takePurchaseMarks(*bill));
    EXPECT_TRUE(marks().isEmpty());
    EXPECT_EQ(flags(*bill), QStringList({"", ""}));
    markedByOtherCounter(kSoap);
    EXPECT_FALSE(takePurchaseMarks(*bill));
    // A mark whose counter no longer runs holds nothing.
    exec("UPDATE ITEMSTOCK SET SelectedBy = 'PC3' WHERE ItemCode = ?", {kSoap});
    EXPECT_TRUE(takePurchaseMarks(*bill));
}

TEST_F(PurchaseBusyMarksTest, AnItemOnTwoLinesIsNotRefusedByTheScreensOwnMark) {
    auto bill = storedBill({kSoap, kTablet, kSoap});
    EXPECT_TRUE(takePurchaseMarks(*bill));
    EXPECT_EQ(flags(*bill), QStringList({"1", "1", "1"}));
    EXPECT_EQ(bill->MarkedItems, QSet<int>({kSoap, kTablet}));
}

TEST_F(PurchaseBusyMarksTest, TheMarkOfARemovedLineIsReleased) {
    auto bill = storedBill({kSoap, kTablet});
    ASSERT_TRUE(takePurchaseMarks(*bill));
    bill->lvwItem().Remove(2);
    releasePurchaseMarks(*bill);
    EXPECT_TRUE(marks().isEmpty());
    EXPECT_TRUE(bill->MarkedItems.isEmpty());
}

TEST_F(PurchaseBusyMarksTest, MarksAreTheBusinessOfMultiUserStockCheckingOnly) {
    struct Case {
        const char* what;
        bool singleUser, stockChecking;
    };
    for (const Case& c : {Case{"single user", true, true}, Case{"stock not checked", false, false}}) {
        SCOPED_TRACE(c.what);
        CONTROLS.ProcessType = c.singleUser;
        CONTROLS.StockCheckingYN = c.stockChecking;
        markedByOtherCounter(kSoap);
        const OtherCounter pc2("PC2");
        auto bill = storedBill({kSoap, kTablet});
        EXPECT_TRUE(takePurchaseMarks(*bill));
        EXPECT_EQ(flags(*bill), QStringList({"", ""}));
        exec("UPDATE ITEMSTOCK SET Selected = 0, SelectedBy = NULL");
    }
}

}  // namespace kavrol::test
