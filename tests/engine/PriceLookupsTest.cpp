// An item's master rates, the sale prices of its lots and batches, the master-price flag, and the open
// bill's line groups with the sale prices their lot rows record.
#include <functional>
#include <vector>

#include "TaxEngineFixture.h"
#include "core/NumText.h"
#include "core/Settings.h"
#include "engine/OpenBillStock.h"
#include "engine/PriceLookups.h"
#include "support/SalesBuilder.h"

namespace kavrol::test {
namespace {

class PriceLookupsTest : public TaxEngineTest {
  protected:
    void SetUp() override {
        TaxEngineTest::SetUp();
        addItem(10, 50.0, 45.0, 60.0, 40.0, 1);
        addItem(20, 7.5, 7.0, 8.0, 6.0, 0);
        // Whole units, as the open bill writes its rows in each item's unit.
        exec("UPDATE ITEM SET SubQuantity = 0, FormatDigits = 0");
    }
    void addItem(int itemCode, const QVariant& sale, const QVariant& dealer, const QVariant& mrp,
                 const QVariant& purchase, const QVariant& masterPrice) {
        exec(
            "INSERT INTO ITEM (ItemCode, ItemName, SaleRate, DealerSaleRate, MRPSaleRate, PurchaseRate, "
            "MasterPriceYN) VALUES (?, ?, ?, ?, ?, ?, ?)",
            {itemCode, QString("Item %1").arg(itemCode), sale, dealer, mrp, purchase, masterPrice});
    }
    void addPurchaseLine(const QString& no, int serial, int itemCode, double rate, const QVariant& saleRate,
                         const QString& batch = QString()) {
        exec(
            "INSERT INTO PURCHASEITEMS (PurchaseNo, SerialNo, ItemCode, ItemRate, SaleRate, BatchNo) "
            "VALUES (?, ?, ?, ?, ?, ?)",
            {no, serial, itemCode, rate, saleRate, batch});
    }
    void addOpeningBatch(int itemCode, const QString& batch, const QVariant& saleRate) {
        exec("INSERT INTO ITEMOPENING (ItemCode, BatchNo, SaleRate) VALUES (?, ?, ?)", {itemCode, batch, saleRate});
    }
};

TEST_F(PriceLookupsTest, APriceTypeChoosesAMasterRate) {
    struct Case {
        int item, type;
        double expected;
    };
    const std::vector<Case> cases = {
        {10, 1, 50}, {10, 2, 45},  {10, 3, 60}, {10, 4, 40}, {10, 0, 0},
        {10, 5, 0},  {20, 1, 7.5}, {404, 1, 0}, {404, 4, 0},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(Get_ItemRate(c.item, c.type), c.expected) << c.item << "/" << c.type;
    EXPECT_EQ(loggedTotal(), 0);

    addItem(30, nullDouble(), 3.0, 4.0, 2.0, 0);
    EXPECT_DOUBLE_EQ(Get_ItemRate(30, 2), 3);
    EXPECT_DOUBLE_EQ(Get_ItemRate(30, 1), 0);  // an empty rate
    EXPECT_EQ(logged("modSales", "Get_ItemRate"), 1);
}

TEST_F(PriceLookupsTest, ALotSellsAtItsPurchaseLinesSalePriceAndTheOpeningLotAtTheMasters) {
    addPurchaseLine("P1", 1, 10, 40.0, 55.0);
    addPurchaseLine("P1", 2, 10, 42.0, 58.0);  // the same bill, the item at a second rate
    addPurchaseLine("P2", 1, 20, 6.0, 7.75);
    addPurchaseLine("OPX", 1, 10, 40.0, 99.0);
    struct Case {
        int item;
        QString no;
        double price, expected;
    };
    const std::vector<Case> cases = {
        {10, "OP", 0, 50},  {10, "OP", 40, 50},  {20, "OP", 6, 7.5},  // the master rate, whatever the price
        {10, "op", 40, 0},  {10, " OP", 40, 0},  {404, "OP", 0, 0},   // not the opening lot / no item
        {10, "P1", 40, 55}, {10, "P1", 42, 58},  {10, "P1", 41, 0},   // another price: another lot
        {20, "P1", 40, 0},  {20, "P2", 6, 7.75}, {10, "P9", 40, 0},  {10, "OPX", 40, 99},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(Get_SalePrice(c.item, c.no, c.price), c.expected) << c.item << " " << c.no.toStdString();
    EXPECT_EQ(loggedTotal(), 0);

    addPurchaseLine("P3", 1, 10, 40.0, nullDouble());
    EXPECT_DOUBLE_EQ(Get_SalePrice(10, "P3", 40), 0);
    EXPECT_EQ(logged("modSales", "Get_SalePrice"), 1);
}

TEST_F(PriceLookupsTest, AnOpeningBatchWinsOverAPurchaseOfTheSameNumber) {
    addOpeningBatch(10, "B1", 12.0);
    addPurchaseLine("P1", 1, 10, 40.0, 15.0, "B1");
    addPurchaseLine("P1", 2, 10, 41.0, 16.0, "B2");
    addPurchaseLine("P2", 1, 10, 42.0, 17.0, "B2");
    addPurchaseLine("P2", 2, 20, 6.0, 8.5, "B1");
    struct Case {
        int item;
        QString batch;
        double expected;
    };
    const std::vector<Case> cases = {
        {10, "B1", 12}, {10, "B1  ", 12}, {10, "  B1", 12},  // typed blanks are trimmed
        {10, "B2", 16}, {20, "B1", 8.5},  {10, "B9", 0},    {404, "B1", 0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(Get_SalePriceFromBatch(c.item, c.batch), c.expected) << c.item << " " << c.batch.toStdString();
    EXPECT_EQ(loggedTotal(), 0);
}

TEST_F(PriceLookupsTest, OnlyAFlagOfOneMakesAnItemMasterPriced) {
    addItem(30, 1.0, 1.0, 1.0, 1.0, 2);
    addItem(31, 1.0, 1.0, 1.0, 1.0, nullInt());
    EXPECT_TRUE(Is_MasterPriceRequired(10));
    for (int item : {20, 30, 31, 404}) EXPECT_FALSE(Is_MasterPriceRequired(item)) << item;
    EXPECT_EQ(loggedTotal(), 0);
}

// A bill as the screens leave it: a line of item 10 in group 1 from one lot, a line of item 20 in group 2
// taken from two lots at different sale prices, and a master-priced line of item 10 in group 5, which has
// no lot rows.
SalesLine line(int itemCode, double quantity, double rate, int group) {
    SalesLine l;
    l.itemCode = itemCode;
    l.quantity = quantity;
    l.rate = rate;
    l.group = group;
    return l;
}

void billWithGroups125(SalesDocument& doc) {
    SalesBuilder b(doc);
    b.line(line(10, 2, 55, 1));
    b.lot(10, 1, "P1", 40, 2, 0, 55);
    b.line(line(20, 3, 7.75, 2));
    b.lot(20, 2, "P2", 6, 1, 0, 7.75);
    b.lot(20, 2, "OP", 0, 2, 0, 7.5);
    b.line(line(10, 1, 50, 5));
}

// Takes a line off the bill with its own lot rows, keeping their records as removing a line does.
void removeLine(SalesDocument& doc, int row) {
    GridModel& grid = doc.grdItem();
    const int group = int(Val(grid.TextMatrix(row, SalesGridLayout::MultiGroupCode)));
    const int item = int(Val(grid.TextMatrix(row, SalesGridLayout::ItemCode)));
    Add_GrdRemoved(row, doc);
    for (int lot = 1; lot <= doc.lvwDupItem().Count(); ++lot) {
        const LotRow r = doc.lotRow(doc.lvwDupItem(), lot);
        if (r.GroupCode == group && r.ItemCode == item) Add_LvwRemoved(lot, doc);
    }
    Remove_Lvw_Dup(group, item, doc);
    if (grid.Rows() == grid.FixedRows() + 1)
        grid.setRows(grid.FixedRows());
    else
        grid.RemoveItem(row);
}

TEST_F(PriceLookupsTest, TheNextGroupIsOneAboveTheHighestThatTheSettingCounts) {
    struct Case {
        const char* name;
        std::function<void(SalesDocument&)> build;
        int withLookUp, withoutLookUp;  // CONTROLS.PriceLookUpYN on, off
    };
    const std::vector<Case> cases = {
        {"empty bill", [](SalesDocument&) {}, 1, 1},
        // The grid counts the master-priced group 5; the lot rows know only groups 1 and 2.
        {"groups 1, 2, 5", billWithGroups125, 6, 3},
        {"last line removed",
         [](SalesDocument& doc) {
             billWithGroups125(doc);
             removeLine(doc, 3);
         },
         3, 3},
        {"a middle line removed: its number is not reused",
         [](SalesDocument& doc) {
             billWithGroups125(doc);
             removeLine(doc, 2);
         },
         6, 2},
        {"lot rows only", [](SalesDocument& doc) { SalesBuilder(doc).lot(10, 4, "OP", 0, 1, 0, 50); }, 1, 5},
        {"every line removed",
         [](SalesDocument& doc) {
             billWithGroups125(doc);
             for (int row = 3; row >= 1; --row) removeLine(doc, row);
         },
         1, 1},
    };
    for (SalesDocument::Kind kind :
         {SalesDocument::Kind::Bill, SalesDocument::Kind::QuickBill, SalesDocument::Kind::TransferOut}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            SalesDocument doc(kind);
            c.build(doc);
            CONTROLS.PriceLookUpYN = true;
            EXPECT_EQ(Get_MultiGrCode(doc), c.withLookUp) << SalesDocument::formName(kind).toStdString();
            CONTROLS.PriceLookUpYN = false;
            EXPECT_EQ(Get_MultiGrCode(doc), c.withoutLookUp) << SalesDocument::formName(kind).toStdString();
        }
    }
    EXPECT_EQ(loggedTotal(), 0);
}

TEST_F(PriceLookupsTest, AGroupsSalePriceIsItsFirstLotRows) {
    SalesDocument doc(SalesDocument::Kind::Bill);
    billWithGroups125(doc);
    struct Case {
        int group;
        double expected;
    };
    const std::vector<Case> cases = {
        {1, 55}, {2, 7.75},  // two lots at two prices: the first row's
        {5, 0},              // a master-priced line has no lot rows
        {3, 0},  {0, 0},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(Get_SalePriceFromLvwDup(c.group, doc), c.expected) << c.group;

    // A removed line's lot rows no longer answer.
    removeLine(doc, 1);
    EXPECT_EQ(doc.lvwRemovedDupItem().Count(), 1);
    EXPECT_DOUBLE_EQ(Get_SalePriceFromLvwDup(1, doc), 0);
    EXPECT_DOUBLE_EQ(Get_SalePriceFromLvwDup(2, doc), 7.75);
    EXPECT_EQ(loggedTotal(), 0);
}

TEST_F(PriceLookupsTest, AGridWithoutTheGroupColumnIsLoggedAndGivesTheFirstGroup) {
    CONTROLS.PriceLookUpYN = true;
    SalesDocument doc(SalesDocument::Kind::Bill);
    billWithGroups125(doc);
    doc.grdItem().setCols(SalesGridLayout::MultiGroupCode);
    EXPECT_EQ(Get_MultiGrCode(doc), 1);
    EXPECT_EQ(logged("modSales", "Get_MultiGrCode"), 1);
}

}  // namespace
}  // namespace kavrol::test
