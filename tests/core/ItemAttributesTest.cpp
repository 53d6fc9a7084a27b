#include "core/ItemAttributes.h"
#include "core/modGenRoutines.h"
#include "support/Fixture.h"

namespace kavrol::test {
namespace {

TEST(QuantityFormats, MakeDigitsPutZeroAndTheNumericKeyFilter) {
    struct Digits {
        short n;
        const char* format;
    } digits[] = {{-1, "0"}, {0, "0"}, {1, "0.0"}, {2, "0.00"}, {3, "0.000"}, {6, "0.000000"}};
    for (const Digits& d : digits) EXPECT_EQ(Make_Digits(d.n), d.format) << d.n;

    struct Zeros {
        short n;
        const char* text;
    } zeros[] = {{-3, ""}, {0, ""}, {1, "0"}, {4, "0000"}};
    for (const Zeros& z : zeros) EXPECT_EQ(Put_Zero(z.n), z.text) << z.n;

    struct Key {
        short key;
        short result;
    } keys[] = {{'0', '0'}, {'7', '7'}, {'9', '9'}, {'.', '.'}, {8, 8},   {'-', 0}, {'a', 0},
                {' ', 0},   {13, 0},    {'/', 0},   {':', 0},   {'+', 0}, {',', 0}};
    for (const Key& k : keys) EXPECT_EQ(Check_Numeric(k.key), k.result) << k.key;
}

class ItemAttributesTest : public KavrolTest {
  protected:
    void addItem(int code, QVariantList flags, QVariant subQuantity = 1, QVariant digits = 2) {
        // flags: BatchNoRequired, ExpDateRequired, StockRequired, PharmaItem, SheduledItem
        exec(
            "INSERT INTO ITEM (ItemCode, ItemRefNo, ItemName, BatchNoRequired, ExpDateRequired, StockRequired, "
            "PharmaItem, SheduledItem, SubQuantity, FormatDigits) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            QVariantList{code, QString("I%1").arg(code), QString("ITEM %1").arg(code)} + flags +
                QVariantList{subQuantity, digits});
    }
    void setCurrentItemGlobals(short sub, bool yn, short digits, const QString& format) {
        gSubQuantity = sub;
        gSubQtyYN = yn;
        gFormatDigits = digits;
        gQtyFormat = format;
    }
};

TEST_F(ItemAttributesTest, FlagsAreOnOnlyWhenTheColumnHoldsOne) {
    const QVariant null;
    addItem(1, {1, 1, 1, 1, 1});
    addItem(2, {0, 2, null, 1, 0});
    addItem(3, {1, 0, 0, 1, null});
    addItem(4, {0, 0, 0, 1, 1});
    struct Case {
        int item;
        bool batch, expiry, stock, scheduled;
    } cases[] = {{1, true, true, true, true},
                 {2, false, false, false, false},
                 {3, true, false, false, false},   // scheduled flag Null
                 {4, false, false, false, false},  // scheduled pharmacy item without batch numbers
                 {99, false, false, false, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(IsBatchNoRequired(c.item), c.batch) << c.item;
        EXPECT_EQ(IsExpiryDateRequired(c.item), c.expiry) << c.item;
        EXPECT_EQ(IsStockRequired(c.item), c.stock) << c.item;
        EXPECT_EQ(IsScheduledPharmaItem(c.item), c.scheduled) << c.item;
    }
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ERRENTRY").toInt(), 0);
}

TEST_F(ItemAttributesTest, BatchExistsWhenAnOpeningRowCarriesIt) {
    exec(
        "INSERT INTO ITEMOPENING (ItemCode, Batchno, ItemQuantity) VALUES (1, 'ONE', 1), (1, 'TWO', 1), "
        "(1, 'TWO', 2), (2, 'OTHER', 1)");
    struct Case {
        int item;
        const char* batch;
        bool exists;
    } cases[] = {{1, "ONE", true},   {1, "TWO", true},  {1, "  ONE ", true}, {1, "one", false},
                 {1, "NONE", false}, {2, "ONE", false}, {1, "", false}};
    for (const Case& c : cases) EXPECT_EQ(IsBatchNoExists(c.item, c.batch), c.exists) << c.item << c.batch;
}

TEST_F(ItemAttributesTest, IsSubQtyMakesTheItemCurrent) {
    addItem(1, {0, 0, 0, 0, 0}, 12, 2);
    addItem(2, {0, 0, 0, 0, 0}, 1, 3);
    addItem(3, {0, 0, 0, 0, 0}, QVariant(), 0);
    addItem(4, {0, 0, 0, 0, 0}, -5, 1);
    struct Case {
        QVariant code;
        bool result;
        short sub;
        bool yn;
        short digits;
        const char* format;
    } cases[] = {{1, true, 12, true, 2, "0.00"},   {QString("1"), true, 12, true, 2, "0.00"},
                 {2, false, 1, false, 3, "0.000"}, {3, false, 1, false, 0, "0"},
                 {4, false, 1, false, 1, "0.0"},   {99, false, 1, false, 0, "0"}};
    for (const Case& c : cases) {
        setCurrentItemGlobals(7, !c.yn, 9, "x");
        EXPECT_EQ(Is_SubQty(c.code), c.result) << c.code.toString().toStdString();
        EXPECT_EQ(gSubQuantity, c.sub);
        EXPECT_EQ(gSubQtyYN, c.yn);
        EXPECT_EQ(gFormatDigits, c.digits);
        EXPECT_EQ(gQtyFormat, c.format);
    }
    EXPECT_EQ(Get_FormatDigits(1), 2);
    EXPECT_EQ(Get_FormatDigits(99), 0);
}

TEST_F(ItemAttributesTest, IsSubQtyStopsAtANullDecimalsColumnKeepingTheRest) {
    addItem(5, {0, 0, 0, 0, 0}, 6, QVariant());
    addItem(6, {0, 0, 0, 0, 0}, 1, QVariant());
    setCurrentItemGlobals(1, false, 3, "0.000");
    EXPECT_FALSE(Is_SubQty(5));
    // The sub-units were taken before the decimals failed.
    EXPECT_EQ(gSubQuantity, 6);
    EXPECT_FALSE(gSubQtyYN);
    EXPECT_EQ(gFormatDigits, 3);
    EXPECT_EQ(gQtyFormat, "0.000");

    setCurrentItemGlobals(4, true, 3, "0.000");
    EXPECT_FALSE(Is_SubQty(6));
    EXPECT_EQ(gSubQuantity, 4);
    EXPECT_TRUE(gSubQtyYN);
    EXPECT_EQ(
        scalar("SELECT COUNT(*) FROM ERRENTRY WHERE FormName = 'Public_Dec' AND ModuleName = 'Is_SubQty'").toInt(), 1);
    EXPECT_EQ(Get_FormatDigits(6), 0);
}

TEST_F(ItemAttributesTest, RegionalNameAndFont) {
    exec("INSERT INTO ITEM (ItemCode, ItemRegName) VALUES (1, 'Regional'), (2, NULL)");
    EXPECT_EQ(Get_RegionalName(1), "Regional");
    EXPECT_EQ(Get_RegionalName(2), "");
    EXPECT_EQ(Get_RegionalName(3), "");

    exec(
        "INSERT INTO STATEMASTER (StateCode, StateName, RegionalFontName) VALUES (132, 'KERALA', 'Kartika'), "
        "(133, 'TAMIL NADU', NULL), (134, 'KARNATAKA', '   ')");
    struct Case {
        QVariant state;
        const char* font;
    } cases[] = {{QVariant(), "Verdana"}, {132, "Kartika"}, {133, "Verdana"}, {134, "Verdana"}, {135, "Verdana"}};
    for (const Case& c : cases) {
        exec("UPDATE COMPANY SET StateCode = ?", {c.state});
        EXPECT_EQ(Get_RegionalFontName(), c.font) << c.state.toString().toStdString();
    }
}

// Customer 500 bought item 7 on bills with sort numbers 4 (later date) and 9 (earlier date); a series-2
// bill with sort number 12 holds it too; customer 501 bought it only in series 2.
class LastSaleRateTest : public KavrolTest {
  protected:
    void SetUp() override {
        KavrolTest::SetUp();
        exec("INSERT INTO ITEM (ItemCode, RateTaxIncluded, EffectOnSales, EffectOnPurchase) VALUES (7, 0, 1, 1)");
        bill("S4", 500, 1, 4, QDate(2024, 3, 10), 7, 105.555, 2.345, 95);
        bill("S9", 500, 1, 9, QDate(2024, 3, 1), 7, 110, 5, 100);
        bill("E12", 500, 2, 12, QDate(2024, 2, 1), 7, 120, 0, 109);
        bill("S20", 500, 1, 20, QDate(2024, 4, 1), 8, 999, 9, 999);
        bill("E3", 501, 2, 3, QDate(2024, 2, 1), 7, 50, 1, 45);
    }
    void bill(const QString& no, int customer, int series, int sortNo, const QDate& date, int item, double rate,
              double discount, double rateBeforeTax) {
        exec("INSERT INTO SALES (SalesNo, Customer, SalesType, SortSalesNo, SalesDate) VALUES (?, ?, ?, ?, ?)",
             {no, customer, series, sortNo, date});
        exec(
            "INSERT INTO SALESITEMS (SalesNo, ItemCode, ItemRate, DiscountPercent, ItemRateBeforeTax) "
            "VALUES (?, ?, ?, ?, ?)",
            {no, item, rate, discount, rateBeforeTax});
    }
};

TEST_F(LastSaleRateTest, TakesTheBillWithTheHighestSortNumber) {
    struct Case {
        int customer;
        short series;
        bool taxIncluded;
        double rate, discount;
    } cases[] = {
        {500, 1, false, 110, 5},  // sort number 9 wins over the later-dated 4
        {500, 2, false, 120, 0},  {500, 0, false, 120, 0},
        {500, -1, false, 120, 0}, {500, 1, true, 100, 5},  // rates include tax on the sales side: the rate before tax
        {501, 1, false, 0, 0},                             // bought only in the other series
        {501, 2, false, 50, 1},
    };
    for (const Case& c : cases) {
        exec("UPDATE ITEM SET RateTaxIncluded = ? WHERE ItemCode = 7", {c.taxIncluded ? 1 : 0});
        gLastDiscountPercent = 33;
        EXPECT_DOUBLE_EQ(Last_SaleRate(c.customer, 7, c.series), c.rate) << c.customer << " " << c.series;
        EXPECT_DOUBLE_EQ(gLastDiscountPercent, c.discount) << c.customer << " " << c.series;
    }
    // Amounts come back rounded to two decimals.
    exec("DELETE FROM SALESITEMS WHERE SalesNo IN ('S9', 'E12')");
    EXPECT_DOUBLE_EQ(Last_SaleRate(500, 7, 0), 105.56);
    EXPECT_DOUBLE_EQ(gLastDiscountPercent, 2.35);
}

TEST_F(LastSaleRateTest, ACustomerWhoNeverBoughtTheItemLeavesTheDiscountAlone) {
    gLastDiscountPercent = 33;
    EXPECT_DOUBLE_EQ(Last_SaleRate(502, 7, 1), 0);
    EXPECT_DOUBLE_EQ(Last_SaleRate(501, 8, 0), 0);
    EXPECT_DOUBLE_EQ(gLastDiscountPercent, 33);
}

}  // namespace
}  // namespace kavrol::test
