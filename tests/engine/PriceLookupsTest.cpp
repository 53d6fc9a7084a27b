// An item's master rates, the sale prices of its lots and batches, and the master-price flag.
#include <vector>

#include "TaxEngineFixture.h"
#include "engine/PriceLookups.h"

namespace kavrol::test {
namespace {

class PriceLookupsTest : public TaxEngineTest {
  protected:
    void SetUp() override {
        TaxEngineTest::SetUp();
        addItem(10, 50.0, 45.0, 60.0, 40.0, 1);
        addItem(20, 7.5, 7.0, 8.0, 6.0, 0);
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

}  // namespace
}  // namespace kavrol::test
