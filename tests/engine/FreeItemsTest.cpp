// Free goods on one bill: item offers reached, raised, lowered and removed; free goods drawn from stock lots
// with the bill's own lot rows counted; bill-amount offers changing winner. After every step each free item
// has one free line holding the sum of its rows, and the caller's current item is as it was.
#include "TaxEngineFixture.h"
#include "core/NumText.h"
#include "core/Public_Dec.h"
#include "core/Settings.h"
#include "engine/FreeItems.h"
#include "support/SalesBuilder.h"

namespace kavrol::test {
namespace {

using Kind = SalesDocument::Kind;
using namespace SalesGridLayout;

const int kBiscuit = 1;  // the item bought: 12 packets to the box, two decimals
const int kPen = 2;      // free, 12 to the box, two decimals, not stock-kept
const int kCup = 3;      // free, whole cups, stock-kept: opening 2, purchase lot P1 of 10 at 3 (sale price 5)
const QDate kBillDate(2026, 6, 1);

class FreeItemsTest : public TaxEngineTest {
  protected:
    void SetUp() override {
        TaxEngineTest::SetUp();
        item(kBiscuit, "Biscuit", 12, 2, 0, 0, 0);
        item(kPen, "Pen", 12, 2, 0, 0, 4);
        item(kCup, "Cup", 0, 0, 1, 2, 3);
        exec("INSERT INTO PURCHASE (PurchaseNo, PurchaseType) VALUES ('P1', 1)");
        exec(
            "INSERT INTO PURCHASEITEMS (PurchaseNo, PurchaseDate, SerialNo, ItemCode, ItemQuantity, ItemRate, "
            "ItemRateBeforeTax, SaleRate, MRPPrice, DealerPrice, PurchaseType) "
            "VALUES ('P1', ?, 1, ?, 10, 3, 3, 5, 5, 5, 1)",
            {QDate(2026, 1, 5), kCup});
        doc.setDate(kBillDate);
        doc.setItemUnit(kBiscuit);
        caller = doc.itemUnit();
    }
    void item(int code, const QString& name, int sub, int digits, int stockRequired, double opening,
              double purchaseRate) {
        exec(
            "INSERT INTO ITEM (ItemCode, ItemRefNo, ItemName, SubQuantity, FormatDigits, StockRequired, "
            "ItemOpStockNo, PurchaseRate, SaleRate) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 5)",
            {code, "R" + QString::number(code), name, sub, digits, stockRequired, opening, purchaseRate});
    }
    // An item offer running over the bill date unless given otherwise.
    void offer(int ref, double buy, int freeItem, double give, QDate from = QDate(2026, 1, 1),
               QDate to = QDate(2026, 12, 31), int blocked = 0) {
        exec(
            "INSERT INTO ITEMFREEOFFER (FreeRefNo, EffectiveDateFrom, EffectiveDateTo, SalesItemCode, "
            "SalesItemQuantity, FreeItemCode, FreeItemQuantity, Blocked) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
            {ref, from, to, kBiscuit, buy, freeItem, give, blocked});
    }
    void amountOffer(int ref, double amount, int freeItem, QVariant give) {
        exec(
            "INSERT INTO ITEMFREESALES (FreeRefNo, EffectiveDateFrom, EffectiveDateTo, SalesAmount, FreeItemCode, "
            "FreeItemQuantity, Blocked) VALUES (?, ?, ?, ?, ?, ?, 0)",
            {ref, QDate(2026, 1, 1), QDate(2026, 12, 31), amount, freeItem, give});
    }
    // The free lines as "item:quantity" and the free rows as "earner/item/lot:quantity", after checking the
    // invariants and the caller's unit.
    QString freeLines() {
        EXPECT_EQ(doc.invariantFaults(), QStringList());
        EXPECT_EQ(doc.itemUnit(), caller);
        EXPECT_EQ(gSubQuantity, caller.SubQuantity);
        EXPECT_EQ(gQtyFormat, caller.QtyFormat);
        QStringList out;
        GridModel& grid = doc.grdItem();
        for (int r = 1; r < grid.Rows(); ++r)
            if (!(Val(grid.TextMatrix(r, Rate)) > 0))
                out << grid.TextMatrix(r, ItemCode) + ":" + grid.TextMatrix(r, Quantity);
        return out.join(" ");
    }
    QString freeRows() {
        QStringList out;
        ListModel& list = doc.lvwFreeItemInfo();
        for (int i = 1; i <= list.Count(); ++i)
            out << list.Text(i) + "/" + list.SubItems(i, 1) + "/" + list.SubItems(i, 5) + ":" + list.SubItems(i, 3);
        return out.join(" ");
    }

    SalesDocument doc{Kind::Bill};
    SalesBuilder b{doc};
    ItemUnit caller;
};

TEST_F(FreeItemsTest, ItemOfferReachedRaisedLoweredAndRemovedKeepsOneFreeLinePerItem) {
    offer(1, 0, kCup, 1);                                                // asks for nothing: skipped, logged
    offer(2, 1.00, kPen, 0.06);                                          // a box earns six pens
    offer(3, 1.00, kCup, 1);                                             // a box earns a cup
    offer(4, 0.01, kPen, 1, QDate(2026, 1, 1), QDate(2026, 5, 31));      // ended
    offer(5, 0.01, kPen, 1, QDate(2026, 7, 1), QDate(2026, 12, 31));     // not yet begun
    offer(6, 0.01, kPen, 1, QDate(2026, 1, 1), QDate(2026, 12, 31), 1);  // blocked
    offer(7, 0.01, kPen, 1, QDate(), QDate(2026, 12, 31));               // no start date
    const int row = b.line({kBiscuit, 2.06, 10});

    Add_FreeItems(doc, kBiscuit, row, 11, 10, 0);  // just under a box
    EXPECT_EQ(freeLines(), "");

    Add_FreeItems(doc, kBiscuit, row, 30, 10, 0);  // 2.06 boxes: two multiples
    EXPECT_EQ(freeLines(), "2:1.00 3:2");
    EXPECT_EQ(freeRows(), "1/2/OP:1.00 1/3/OP:2");
    EXPECT_EQ(logged("modSales", "Add_FreeItems"), 1);
    const int penLine = b.freeLine(kPen);
    EXPECT_EQ(doc.grdItem().TextMatrix(penLine, ItemName), "Pen -Free");
    EXPECT_EQ(doc.grdItem().TextMatrix(penLine, ItemRefNo), "R2");
    EXPECT_EQ(doc.grdItem().cellBackColorAt(penLine, ItemName), kFreeLineColor);
    EXPECT_EQ(doc.lvwFreeItemInfo().SubItems(1, 6), "4.00");

    Add_FreeItems(doc, kBiscuit, row, 12, 10, kPen);  // raised by a box, the pen offer alone
    EXPECT_EQ(freeLines(), "2:1.06 3:2");

    double take = 6;  // lowered
    Remove_FreeItems(doc, kBiscuit, kPen, 10, take);
    EXPECT_EQ(take, 0);
    EXPECT_EQ(freeLines(), "2:1.00 3:2");
    take = 1;  // another rate's rows are not this line's
    Remove_FreeItems(doc, kBiscuit, kCup, 11, take);
    EXPECT_EQ(take, 1);

    take = 100;  // removed: more than the rows hold
    Remove_FreeItems(doc, kBiscuit, kPen, 10, take);
    EXPECT_EQ(take, 88);
    take = 2;
    Remove_FreeItems(doc, kBiscuit, kCup, 10, take);
    EXPECT_EQ(freeLines(), "");
    EXPECT_EQ(freeRows(), "");

    Renumber_SlNo(doc);
    EXPECT_EQ(doc.grdItem().TextMatrix(row, SlNo), "1.");
}

TEST_F(FreeItemsTest, FreeGoodsFromLotsCountTheBillsOwnLotRowsAndTellWhatIsNotServedOnce) {
    setControls("StockCheckingYN", 1);
    CONTROLS.StockCheckingYN = true;
    offer(1, 1.00, kCup, 1);
    // Paid cups on the bill: one from the opening lot, two from P1.
    b.line({kCup, 1, 5, 1});
    b.lot(kCup, 1, "OP", 3, 1, 0, 5);
    b.line({kCup, 2, 5, 2});
    b.lot(kCup, 2, "P1", 3, 2, 0, 5);
    doc.setItemUnit(kBiscuit);
    const int row = b.line({kBiscuit, 5, 10, 3});

    Add_FreeItems(doc, kBiscuit, row, 60, 10, 0);  // five cups: 1 left of the opening, 4 of P1's 8
    EXPECT_EQ(freeLines(), "3:5");
    EXPECT_EQ(freeRows(), "1/3/OP:1 1/3/P1:4");
    EXPECT_EQ(doc.grdItem().TextMatrix(b.freeLine(kCup), ItemName), "Cup - Free ");

    messages.expect(" Stock does not Exist for 3 th Rows Item ").expect("Stock does not exist for 3 th Item ");
    double free = 12;
    Add_FreeItems_WithStock(doc, kBiscuit, kCup, row, free, 10);  // P1 has 4 left; 8 cannot be served
    EXPECT_EQ(free, 8);
    EXPECT_EQ(freeLines(), "3:9");
    EXPECT_EQ(freeRows(), "1/3/OP:1 1/3/P1:8");

    messages.expect(" Stock does not Exist for 3 th Rows Item ").expect("Stock does not exist for 3 th Item ");
    free = 1;  // every lot is taken now
    Add_FreeItems_WithStock(doc, kBiscuit, kCup, row, free, 10);
    EXPECT_EQ(free, 1);
    EXPECT_EQ(freeLines(), "3:9");
}

TEST_F(FreeItemsTest, BillAmountOffersFollowTheTotalUpAndDownAndOnlyTheWinnersGoodsStay) {
    amountOffer(1, 500, kPen, 0.06);
    amountOffer(2, 1000, kCup, 1);
    amountOffer(3, 800, kCup, QVariant());       // incomplete: never wins
    const int row = b.line({kBiscuit, 2, 300});  // 600.00
    b.free(kBiscuit, kPen, 300, 0.06);           // an item offer's pens share the pen line
    doc.setItemUnit(kBiscuit);

    const auto total = [&](double value) {
        doc.grdItem().setTextMatrix(row, Value, Format(value, "0.00"));
        Add_FreeItems_For_SalesAmount(doc);
        return freeLines();
    };
    EXPECT_EQ(total(600), "2:1.00");
    EXPECT_EQ(total(600), "2:1.00");  // again: the same
    EXPECT_EQ(logged("modSales", "Add_FreeItems_For_SalesAmount"), 0);
    EXPECT_EQ(total(999.99), "2:1.00");
    EXPECT_EQ(logged("modSales", "Add_FreeItems_For_SalesAmount"), 1);
    EXPECT_EQ(total(1000), "2:0.06 3:1");  // the cup wins, the bill-amount pens leave
    EXPECT_EQ(freeRows(), "1/2/OP:0.06 50000/3/OP:1");
    EXPECT_EQ(total(499.99), "2:0.06");  // below every offer: nothing of the earlier winner stays
    EXPECT_EQ(freeRows(), "1/2/OP:0.06");
    EXPECT_EQ(total(500), "2:1.00");
}

// The saved bill gave one of the opening lot's two cups free, or both, so that the lot holds none: either way
// the cups given back are the lot's to give again.
class EditedBillFreeRowTest : public FreeItemsTest, public ::testing::WithParamInterface<int> {};

TEST_P(EditedBillFreeRowTest, ASavedFreeRowGoesBackToItsLotWhenTakenOff) {
    const int saved = GetParam();
    setControls("StockCheckingYN", 1);
    CONTROLS.StockCheckingYN = true;
    exec("INSERT INTO SALES (SalesNo, SalesType) VALUES ('S1', 1)");
    exec(
        "INSERT INTO SALESITEMS (SalesNo, SalesType, ItemCode, ItemQuantity, ItemRate, PurchaseNo, PurchasePrice) "
        "VALUES ('S1', 1, ?, ?, 0, 'OP', 3)",
        {kCup, saved});
    doc.setMode(DocumentModel::Mode::Editing);
    const int row = b.line({kBiscuit, 2, 10, 1});
    b.free(kBiscuit, kCup, 10, saved, "OP", 3, saved);
    doc.setItemUnit(kBiscuit);
    EXPECT_EQ(freeLines(), QString("3:%1").arg(saved));

    double take = saved;
    Remove_FreeItems(doc, kBiscuit, kCup, 10, take);
    EXPECT_EQ(freeLines(), "");
    ASSERT_EQ(doc.lvwRemovedFreeItemInfo().Count(), 1);
    EXPECT_EQ(doc.lvwRemovedFreeItemInfo().SubItems(1, 4), QString::number(saved));

    double free = 2;  // what the opening lot has left and what was given back
    Add_FreeItems_WithStock(doc, kBiscuit, kCup, row, free, 10);
    EXPECT_EQ(free, 0);
    EXPECT_EQ(freeRows(), "1/3/OP:2");
    EXPECT_EQ(freeLines(), "3:2");
}

INSTANTIATE_TEST_SUITE_P(SavedCups, EditedBillFreeRowTest, ::testing::Values(1, 2));

TEST_F(FreeItemsTest, MultiplesBeyondSixteenBitsAreCounted) {
    offer(1, 0.01, kCup, 1);  // a packet earns a cup
    const int row = b.line({kBiscuit, 4000, 10});
    Add_FreeItems(doc, kBiscuit, row, 48000, 10, 0);
    EXPECT_EQ(freeLines(), "3:48000");
}

TEST_F(FreeItemsTest, AFreeItemWithoutStockIsToldAndGetsNothing) {
    setControls("StockCheckingYN", 1);
    CONTROLS.StockCheckingYN = true;
    exec("INSERT INTO SALES (SalesNo, SalesType) VALUES ('S1', 1)");
    exec(
        "INSERT INTO SALESITEMS (SalesNo, SalesType, ItemCode, ItemQuantity, ItemRate, PurchaseNo, PurchasePrice) "
        "VALUES ('S1', 1, ?, 2, 5, 'OP', 3), ('S1', 1, ?, 10, 5, 'P1', 3)",
        {kCup, kCup});
    offer(1, 1.00, kCup, 1);
    const int row = b.line({kBiscuit, 1, 10});
    messages.expect("Stock does not exist for 1 th Item ");
    Add_FreeItems(doc, kBiscuit, row, 12, 10, 0);
    EXPECT_EQ(freeLines(), "");
    EXPECT_EQ(freeRows(), "");
}

}  // namespace
}  // namespace kavrol::test
