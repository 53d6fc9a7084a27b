#include "printing/PrintDocuments.h"
#include "printing/engine/FieldCatalogue.h"
#include "printing/engine/TaxTotals.h"

namespace kavrol::test {
namespace {

class TaxTotalsTest : public PrintDocumentsTest {
  protected:
    void SetUp() override {
        PrintDocumentsTest::SetUp();
        addShop();
        insert("SALES", {{"SalesNo", "X1"},
                         {"Customer", 5001},
                         {"TotalPrice", 1000},
                         {"PFCharges", 25},
                         {"SalesTax01", 40},
                         {"SalesTax02", 30},
                         {"SalesTax03", QVariant()},
                         {"SalesTax04", 0.5678},
                         {"SalesTax05", -20},
                         {"SalesTax06", 0},
                         {"SalesTax07", 0},
                         {"SalesOtherCharges01", 9},
                         {"SalesOtherCharges02", 10},
                         {"SalesOtherCharges03", 11},
                         {"SalesType", 1}});
    }
};

TEST_F(TaxTotalsTest, TaxCellsAddUpTheBillsAmounts) {
    struct Case {
        const char* text;
        double value;
    } cases[] = {
        {"$[0]-([2]+[3])", 930},
        {"$[0]+[1]+[2]", 1065},
        {"$([0]+[1])/12.5", 82},
        {"$[11]", 11},      // the third other charge
        {"$[10]", 10},      // the second
        {"$[1]+[10]", 35},  // each marker by its own amount: [1] is not found inside [10]
        {"$[9]*2", 18},
        {"$[0]+[5]+234", 1234.57},  // 1234.5678 rounded to paise
        {"$[0]/16", 62.5},
        {"$[0]-[6]", 1020},  // a negative amount stays negative
        {"$-[2]+100", 60},
        {"$[0]$ and what follows", 1000},
        {"text before $[2]", 40},
        {"$5*2", 10},
    };
    PrintState state = run("SALES", "X1");
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(Get_TaxTotal(state, c.text, "$"), c.value) << c.text;
    EXPECT_TRUE(logged().isEmpty()) << logged().join(", ").toStdString();
}

TEST_F(TaxTotalsTest, TextThatIsNoArithmeticGivesZeroAndRunsNothing) {
    const int items = scalar("SELECT COUNT(*) FROM ITEM").toInt();
    const char* texts[] = {
        "$1; DELETE FROM ITEM",
        "$[0]; DELETE FROM ITEM",
        "$[0]) OR 1=1 --",
        "$(SELECT COUNT(*) FROM ITEM)",
        "$abc",
        "$[0]+x",
        "$[12]",   // no such cell
        "$[4]+1",  // the bill's third tax is Null
        "$[0]/0",
        "$[0]/([2]-40)",
        "[0]+[1]",  // no delimiter
        "$",
        "$(([0])",
    };
    PrintState state = run("SALES", "X1");
    for (const char* text : texts) {
        EXPECT_DOUBLE_EQ(Get_TaxTotal(state, text, "$"), 0) << text;
        EXPECT_FALSE(logged().isEmpty()) << text << " is logged";
        EXPECT_EQ(logged().filter("Get_TaxTotal").size(), logged().size()) << text;
        exec("DELETE FROM ERRENTRY");
    }
    // A document that is no sales bill has no amounts.
    PrintState order = run("SALESORDER", "NONE");
    EXPECT_DOUBLE_EQ(Get_TaxTotal(order, "$[0]+1", "$"), 0);
    EXPECT_EQ(logged(), QStringList({"Get_TaxTotal"}));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ITEM").toInt(), items);
}

TEST_F(TaxTotalsTest, TheTaxableValueOfASlotIsTheLinesAtItsDefaultPercentage) {
    exec("UPDATE CONTROLS SET TaxPercentage01 = 5, TaxPercentage02 = 18, OtherChargesPercentage01 = 12.5");
    salesLine("X1", {{"ItemCode", 1}, {"SerialNo", 1}, {"ItemValue", 100}, {"TaxPercentage", 5}});
    salesLine("X1", {{"ItemCode", 1}, {"SerialNo", 2}, {"ItemValue", 50}, {"TaxPercentage", 5}});
    salesLine("X1", {{"ItemCode", 2}, {"SerialNo", 3}, {"ItemValue", 70}, {"TaxPercentage", 12.5}});
    PrintState state = run("SALES", "X1");
    EXPECT_EQ(Get_SalesTaxSum(state, "ItemValue", "TaxPercentage01"), "150");
    EXPECT_EQ(Get_SalesTaxSum(state, "ItemValue", "TaxPercentage02"), "0");
    EXPECT_EQ(Get_SalesTaxSum(state, "ItemValue", "OtherChargesPercentage01"), "70");
    EXPECT_EQ(Get_DBField(state, "CHARGESTAXABLE1", true, 0), "150.00");
    EXPECT_EQ(Get_DBField(state, "ChargesTaxable8", true, 0), "70.00");
    EXPECT_EQ(Get_DBField(state, "CHARGESTAXABLE1", false, 0), "") << "only on the last page";
    EXPECT_TRUE(logged().isEmpty());
    // A door delivery bill and a sales order have no taxable values: the look-up and the field both log.
    PrintState delivery = run("DELIVERY", "X1");
    EXPECT_EQ(Get_SalesTaxSum(delivery, "ItemValue", "TaxPercentage01"), "");
    EXPECT_EQ(logged(), QStringList({"Get_SalesTaxSum"}));
    exec("DELETE FROM ERRENTRY");
    PrintState order = run("SALESORDER", "X1");
    EXPECT_EQ(Get_DBField(order, "CHARGESTAXABLE1", true, 0), "");
    EXPECT_EQ(logged(), QStringList({"Get_DBField", "Get_SalesTaxSum"}));
    // Only the program's own column names reach the statement.
    exec("DELETE FROM ERRENTRY");
    EXPECT_EQ(Get_SalesTaxSum(state, "ItemValue) FROM ITEM --", "TaxPercentage01"), "");
    EXPECT_EQ(logged(), QStringList({"Get_SalesTaxSum"}));
}

}  // namespace
}  // namespace kavrol::test
