// The minimum-stock check: the stock shown less the quantity typed against the item's level, counted in
// sub-units for an item with sub-units.
#include "TaxEngineFixture.h"
#include "engine/MinimumStock.h"

namespace kavrol::test {
namespace {

const int kPlain = 301;    // whole units and decimals
const int kBoxes = 302;    // 12 to the box, two decimals: 5.02 is 62 pieces
const int kNoStock = 303;  // keeps no stock
const int kMissing = 399;

class MinimumStockTest : public TaxEngineTest {
  protected:
    void SetUp() override {
        TaxEngineTest::SetUp();
        item(kPlain, 1, 2, 1);
        item(kBoxes, 12, 2, 1);
        item(kNoStock, 1, 0, 0);
    }
    void item(int code, int subQuantity, int digits, int stockRequired) {
        exec(
            "INSERT INTO ITEM (ItemCode, ItemName, SubQuantity, FormatDigits, StockRequired, MinimumStock) "
            "VALUES (?, ?, ?, ?, ?, 10)",
            {code, QString::number(code), subQuantity, digits, stockRequired});
    }
};

TEST_F(MinimumStockTest, StockLeftMustStayAboveTheLevel) {
    struct Case {
        int item;
        QVariant minimum;
        QString shown, quantity;
        bool answer;
    };
    const Case cases[] = {
        {kPlain, 10.0, "15", "4", true},   // 11 left
        {kPlain, 10.0, "15", "5", false},  // 10 left: equal is not above
        {kPlain, 10.0, "15", "6", false},
        {kPlain, 10.0, "12.50", "2.5", false},
        {kPlain, 1.0, "2.20", "1.20", false},  // 1 left, whatever binary noise the subtraction leaves
        {kPlain, 0.0, "3", "8", true},         // no level
        {kPlain, nullDouble(), "3", "8", true},
        {kPlain, -1.0, "3", "8", true},
        {kPlain, 10.0, "", "abc", false},  // texts without a number read 0
        // 62 - 29 = 33 pieces left, not 2.97 boxes.
        {kBoxes, 2.08, "5.02", "2.05", true},   // level 32 pieces
        {kBoxes, 2.09, "5.02", "2.05", false},  // level 33
        {kBoxes, 2.10, "5.02", "2.05", false},  // level 34
        {kNoStock, 1.0, "15", "1", false},      // keeps no stock
        {kMissing, 1.0, "15", "1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.item << " " << c.shown.toStdString() << " - " << c.quantity.toStdString());
        exec("UPDATE ITEM SET MinimumStock = ? WHERE ItemCode = ?", {c.minimum, c.item});
        SalesDocument doc(SalesDocument::Kind::TransferOut);
        doc.lblCurrentStk().Caption = c.shown;
        doc.txtItemQuantity().Text = c.quantity;
        int code = c.item;
        EXPECT_EQ(IsMinimumStock(code, doc), c.answer);
    }
    EXPECT_EQ(loggedTotal(), 0);

    exec("DROP TABLE ITEM");
    SalesDocument doc(SalesDocument::Kind::Bill);
    int code = kPlain;
    EXPECT_FALSE(IsMinimumStock(code, doc));
    EXPECT_EQ(logged("modSales", "IsMinimumStock"), 1);
}

}  // namespace
}  // namespace kavrol::test
