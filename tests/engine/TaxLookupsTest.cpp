// An item's tax, the rate before tax, the default percentages of a new document and the state codes.
#include <cmath>
#include <vector>

#include "TaxEngineFixture.h"
#include "engine/TaxLookups.h"

namespace kavrol::test {
namespace {

class TaxLookupsTest : public TaxEngineTest {
  protected:
    void addItem(int itemCode, const QVariant& commodityCode, const QVariant& rateTaxIncluded = 0,
                 const QVariant& onPurchase = 0, const QVariant& onSales = 0) {
        exec(
            "INSERT INTO ITEM (ItemCode, ItemName, CommodityCode, RateTaxIncluded, EffectOnPurchase, EffectOnSales) "
            "VALUES (?, ?, ?, ?, ?, ?)",
            {itemCode, QString("Item %1").arg(itemCode), commodityCode, rateTaxIncluded, onPurchase, onSales});
    }
    void addCommodity(int code, const QVariant& percentage) {
        exec("INSERT INTO ITEMCOMMODITY (CommodityCode, CommodityName, CommodityPercentage) VALUES (?, ?, ?)",
             {code, QString("Commodity %1").arg(code), percentage});
    }
};

TEST_F(TaxLookupsTest, AnItemsTaxPercentageIsItsCommoditys) {
    addCommodity(1, 12.5);
    addCommodity(2, nullDouble());
    addItem(10, 1);
    addItem(11, 99);  // no such commodity
    addItem(12, 2);
    EXPECT_DOUBLE_EQ(Get_TaxPercentage(10), 12.5);
    EXPECT_DOUBLE_EQ(Get_TaxPercentage(11), 0);
    EXPECT_DOUBLE_EQ(Get_TaxPercentage(404), 0);
    EXPECT_EQ(loggedTotal(), 0);
    EXPECT_DOUBLE_EQ(Get_TaxPercentage(12), 0);  // a commodity without a percentage
    EXPECT_EQ(logged("Public_Dec", "Get_TaxPercentage"), 1);
}

TEST_F(TaxLookupsTest, AnItemsRatesIncludeTaxOnTheSideItsColumnsName) {
    struct Case {
        QVariant included, onPurchase, onSales;
        bool purchaseSide, expected;
    };
    const std::vector<Case> cases = {
        {1, 1, 0, true, true},          {1, 1, 0, false, false},         {1, 0, 1, false, true},
        {1, 0, 1, true, false},         {1, 1, 1, true, true},           {0, 1, 1, true, false},
        {0, 1, 1, false, false},        {2, 1, 1, false, false},         {nullInt(), 1, 1, true, false},
        {1, nullInt(), 1, true, false}, {1, 1, nullInt(), false, false}, {1, 2, 2, true, false},
    };
    int itemCode = 100;
    for (const Case& c : cases) {
        addItem(++itemCode, 0, c.included, c.onPurchase, c.onSales);
        EXPECT_EQ(IsRateTax(itemCode, c.purchaseSide), c.expected) << "item " << itemCode;
    }
    EXPECT_FALSE(IsRateTax(404, true));
    EXPECT_FALSE(IsRateTax(404, false));
    EXPECT_EQ(loggedTotal(), 0);
}

TEST(TaxRate, TheRateBeforeTax) {
    struct Case {
        double rate, percent, expected;
    };
    const std::vector<Case> cases = {
        {105, 5, 100},      {0, 5, 0},         {100, 0, 100},    {100, -50, 200},
        {112.5, 12.5, 100}, {100, -150, -200}, {100, -100, 100},  // no rate before tax at -100 %: unchanged
        {0, -100, 0},
    };
    for (const Case& c : cases) {
        const double rate = Get_TaxRate(c.rate, c.percent);
        EXPECT_TRUE(std::isfinite(rate));
        EXPECT_DOUBLE_EQ(rate, c.expected) << c.rate << " at " << c.percent << " %";
    }
}

TEST_F(TaxLookupsTest, ANewDocumentStartsWithTheDefaultPercentagesOfEverySlot) {
    setControls("PFChargesPercent", 2.5);
    setControls("TaxPercentage03", 5.0);  // its slot stays switched off
    setControls("TaxPercentage07", 12.345);
    setControls("OtherChargesPercentage02", 1.0);
    TestDocument doc("frmSales");
    doc.setSlotTexts("7.00");
    Load_Default_ChargesPercentage(doc.frm);
    EXPECT_EQ(doc.frm.txtPFChargesPercent().Text, "2.50");
    QStringList percents;
    for (int slot = 1; slot <= kTaxSlotCount; ++slot) percents << doc.frm.percentBox(slot).Text;
    EXPECT_EQ(percents, QStringList({"0.00", "0.00", "5.00", "0.00", "0.00", "0.00", "12.35", "0.00", "1.00", "0.00"}));
    EXPECT_EQ(doc.slotTexts(), QStringList(kTaxSlotCount, "7.00"));  // no amount is touched

    // A percentage without a value stops the filling at its box.
    setControls("TaxPercentage05", nullDouble());
    TestDocument partly("frmSalesOrderEntry");
    for (int slot = 1; slot <= kTaxSlotCount; ++slot) partly.frm.percentBox(slot).Text = "x";
    Load_Default_ChargesPercentage(partly.frm);
    EXPECT_EQ(partly.frm.percentBox(4).Text, "0.00");
    EXPECT_EQ(partly.frm.percentBox(5).Text, "x");
    EXPECT_EQ(partly.frm.percentBox(9).Text, "x");
    EXPECT_EQ(logged("modGenRoutines", "Load_Default_ChargesPercentage"), 1);

    exec("DELETE FROM CONTROLS");
    TestDocument none("frmSalesBatch");
    Load_Default_ChargesPercentage(none.frm);
    EXPECT_EQ(none.frm.txtPFChargesPercent().Text, "");
}

TEST_F(TaxLookupsTest, StateCodesOfTheCompanyAndTheParties) {
    exec("UPDATE COMPANY SET StateCode = ?", {nullInt()});
    EXPECT_EQ(Get_CoStateCode(), 0);
    exec("UPDATE COMPANY SET StateCode = ?", {32});
    EXPECT_EQ(Get_CoStateCode(), 32);

    exec("INSERT INTO SUPPLIER (SuppCode, SuppName, StateCode) VALUES (?, ?, ?)", {600001, QString("Near"), 32});
    exec("INSERT INTO SUPPLIER (SuppCode, SuppName, StateCode) VALUES (?, ?, ?)", {600002, QString("Far"), 29});
    exec("INSERT INTO SUPPLIER (SuppCode, SuppName, StateCode) VALUES (?, ?, ?)", {600003, QString("None"), nullInt()});
    exec("INSERT INTO CUSTOMER (CustCode, CustName, StateCode) VALUES (?, ?, ?)", {500001, QString("Near"), 32});
    exec("INSERT INTO CUSTOMER (CustCode, CustName, StateCode) VALUES (?, ?, ?)", {500002, QString("None"), nullInt()});
    EXPECT_EQ(Get_SupStateCode(600001), 32);
    EXPECT_EQ(Get_SupStateCode(600002), 29);
    EXPECT_EQ(Get_SupStateCode(404), 0);
    EXPECT_EQ(Get_CustStateCode(500001), 32);
    EXPECT_EQ(Get_CustStateCode(404), 0);
    EXPECT_EQ(loggedTotal(), 0);

    // A party row without a state is a failure, logged, and reads as no state.
    EXPECT_EQ(Get_SupStateCode(600003), 0);
    EXPECT_EQ(logged("Public_Dec", "Get_SupStateCode"), 1);
    gWorkingDate = gWorkingDate.addDays(1);  // the same failure is logged once a day
    EXPECT_EQ(Get_CustStateCode(500002), 0);
    EXPECT_EQ(logged("Public_Dec", "Get_CustStateCode"), 1);

    exec("DELETE FROM COMPANY");
    EXPECT_EQ(Get_CoStateCode(), 0);
    EXPECT_EQ(logged("Public_Dec", "Get_CoStateCode"), 0);
}

}  // namespace
}  // namespace kavrol::test
