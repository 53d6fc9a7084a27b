#include "printing/PrintDocuments.h"
#include "printing/engine/DocumentLookups.h"
#include "printing/engine/FieldCatalogue.h"
#include "printing/engine/MasterLookups.h"

namespace kavrol::test {
namespace {

class DocumentLookupsTest : public PrintDocumentsTest {
  protected:
    void SetUp() override {
        PrintDocumentsTest::SetUp();
        addShop();
        addDocuments();
    }
};

TEST_F(DocumentLookupsTest, EachLookUpReadsTheRowOfItsKind) {
    PrintState bill = run("SALES", "S1");
    EXPECT_EQ(Get_Sales(bill, "CustomerDisplayName"), "Acme (Counter)");
    EXPECT_EQ(Get_Sales(bill, "SalesTax03"), "") << "Null";
    PrintState kot = run("KOT", "O7");
    EXPECT_EQ(Get_Sales(kot, "TOTAL"), "700");
    EXPECT_EQ(Get_Sales(kot, "ItemCode"), "1");
    PrintState emptyKot = run("KOT", "O8");
    EXPECT_EQ(Get_Sales(emptyKot, "TOTAL"), "") << "an order without lines";
    PrintState po = run("PO", "P1");
    EXPECT_EQ(Get_Sales(po, "LorryNo"), "Q-12 dt 28/11");
    PrintState challan = run("DC", "C1");
    EXPECT_EQ(Get_DC(challan, "customerpono"), "CPO-55");
    EXPECT_EQ(Get_DC(challan, "CustomerPODate"), "2026-12-05");
    PrintState otherChallan = run("DC", "C2");
    EXPECT_EQ(Get_DC(otherChallan, "CUSTOMERPONO"), "");
    PrintState receipt = run("RECEIPT", "R2");
    const QString amount = Get_Receipt(receipt, "Amount");
    EXPECT_TRUE(amount == "30" || amount == "20") << "one of the voucher's rows";
    EXPECT_EQ(Get_Payment(receipt, "Amount"), "") << "R2 is no payment";
    PrintState none = run("SALES", "NONE");
    EXPECT_EQ(Get_Sales(none, "SalesNo"), "");
    EXPECT_EQ(Get_SalesOrder(none, "OrderNo"), "");
    EXPECT_EQ(Get_DC(none, "DCNo"), "");
    EXPECT_EQ(Get_PO(none, "PONumber"), "");
    EXPECT_DOUBLE_EQ(Get_SalesAmount(none, "SalesDiscount"), 0);
    EXPECT_TRUE(logged().isEmpty()) << logged().join(", ").toStdString();
}

TEST_F(DocumentLookupsTest, KindsWithoutAHeaderTableAndColumnsTheTableLacks) {
    for (const char* kind : {"RECEIPT", "CHEQUE PRINT"}) {
        PrintState state = run(kind, "R1");
        EXPECT_EQ(Get_Sales(state, "Customer"), "") << kind;
        EXPECT_EQ(logged(), QStringList({"Get_Sales"})) << kind;
        exec("DELETE FROM ERRENTRY");
    }
    PrintState bill = run("SALES", "S1");
    EXPECT_EQ(Get_Sales(bill, "NoSuchColumn"), "");
    EXPECT_EQ(Get_Sales(bill, "SalesNo FROM SALES --"), "") << "only plain column names reach the statement";
    EXPECT_EQ(Get_Receipt(bill, "Amount, VoucherNo"), "");
    EXPECT_EQ(logged(), QStringList({"Get_Receipt", "Get_Sales", "Get_Sales"}));
}

TEST_F(DocumentLookupsTest, TheAmountAfterTheBillDiscount) {
    PrintState bill = run("SALES", "S1");
    EXPECT_DOUBLE_EQ(Get_SalesAmount(bill, QVariant()), 950);
    PrintState order = run("SALESORDER", "O7");
    EXPECT_DOUBLE_EQ(Get_SalesAmount(order, "SalesDiscount"), 680);
    PrintState po = run("PO", "P1");
    EXPECT_DOUBLE_EQ(Get_SalesAmount(po, "SalesDiscount"), 900);
    EXPECT_TRUE(logged().isEmpty());
    PrintState kot = run("KOT", "O7");
    EXPECT_DOUBLE_EQ(Get_SalesAmount(kot, "SalesDiscount"), 0);
    EXPECT_EQ(logged(), QStringList({"Get_SalesAmount"}));
}

TEST_F(DocumentLookupsTest, RewardPointsOverAllBillsOfTheCustomerWithOrWithoutASchemes) {
    PrintState bill = run("SALES", "S1");
    exec("DELETE FROM REWARDMASTER");
    EXPECT_EQ(Get_TotalEarnedPoints(bill, 1), QVariant(150.0));
    EXPECT_EQ(Get_TotalEarnedPoints(bill, 2), QVariant(50.0));
    EXPECT_EQ(Get_TotalEarnedPoints(bill, 3), QVariant(100.0));
    EXPECT_FALSE(Get_TotalEarnedPoints(bill, 4).isValid());
    insert("REWARDMASTER", {{"RewardCode", 1}, {"RewardName", "Gold"}});
    insert("REWARDMASTER", {{"RewardCode", 2}, {"RewardName", "Silver"}});
    EXPECT_EQ(Get_TotalEarnedPoints(bill, 3), QVariant(100.0)) << "however many schemes exist";
    exec("UPDATE SALES SET RewardEarnedPoints = 120, RewardSpentPoints = 45 WHERE SalesNo = 'S0'");
    exec("UPDATE SALES SET RewardEarnedPoints = 0, RewardSpentPoints = 0 WHERE SalesNo = 'S1'");
    EXPECT_EQ(Get_TotalEarnedPoints(bill, 3), QVariant(75.0));
    EXPECT_TRUE(logged().isEmpty());
    // A customer with no row, and a document without a customer.
    exec("UPDATE SALES SET Customer = 7777 WHERE SalesNo = 'S1'");
    EXPECT_FALSE(Get_TotalEarnedPoints(bill, 1).isValid());
    EXPECT_TRUE(logged().isEmpty());
    PrintState none = run("SALES", "NONE");
    EXPECT_FALSE(Get_TotalEarnedPoints(none, 1).isValid());
    EXPECT_EQ(logged(), QStringList({"Get_TotalEarnedPoints"}));
}

TEST_F(DocumentLookupsTest, MasterLookUps) {
    EXPECT_EQ(Get_Company("CoName"), "KAVROL STORES");
    EXPECT_EQ(Get_Company("CoAdd4"), "") << "Null";
    EXPECT_EQ(Get_StateName(31), "TAMIL NADU");
    EXPECT_EQ(Get_StateName(999), "");
    EXPECT_EQ(Get_SalesHeading("S1"), "CHEQUE BILL");
    EXPECT_EQ(Get_SalesHeading("NONE"), "");
    EXPECT_EQ(Get_Customer("CustKindAttn", 5001), "Mr. Menon");
    EXPECT_EQ(Get_Customer("CustOffAdd3", 5001), "");
    EXPECT_EQ(Get_Supplier("SuppGST", 6001), "33CCC");
    EXPECT_EQ(Get_Account("Address2", 6001), "Coimbatore");
    EXPECT_EQ(Get_Item("PurchaseRate", 1), "12.5");
    EXPECT_EQ(Get_Item("ItemRegName", 2), "") << "Null";
    EXPECT_EQ(Get_Item("SaleRate", 99), "");
    EXPECT_EQ(Find_Location(1), QVariant("RACK A"));
    EXPECT_FALSE(Find_Location(2).isValid()) << "no location";
    EXPECT_EQ(Get_Group("ItemGrRefName", 2), "TLT");
    EXPECT_EQ(Find_SubUOMQuantity(2), 12);
    EXPECT_EQ(Find_SubUOMQuantity(99), 0);
    EXPECT_EQ(Get_RegItemName(1), "Pena");
    EXPECT_EQ(Get_ChargesName("SalesTax01Operator"), "+");
    EXPECT_TRUE(logged().isEmpty()) << logged().join(", ").toStdString();
    // A Null group name or sub-quantity fails; the column names are the program's own.
    exec("UPDATE ITEMGROUP SET ItemGrName = NULL WHERE ItemGrCode = 2");
    exec("UPDATE ITEM SET SubQuantity = NULL WHERE ItemCode = 2");
    EXPECT_EQ(Get_Group("ItemGrName", 2), "");
    EXPECT_EQ(logged(), QStringList({"Get_Group"}));
    exec("DELETE FROM ERRENTRY");
    EXPECT_EQ(Find_SubUOMQuantity(2), 0);
    EXPECT_EQ(logged(), QStringList({"Find_SubUOMQuantity"}));
    exec("DELETE FROM ERRENTRY");
    EXPECT_EQ(Get_Item("SaleRate FROM ITEM --", 1), "");
    EXPECT_EQ(Get_ChargesName("1; DELETE FROM ITEM"), "");
    EXPECT_EQ(logged(), QStringList({"Get_ChargesName", "Get_Item"}));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ITEM").toInt(), 2);
}

}  // namespace
}  // namespace kavrol::test
