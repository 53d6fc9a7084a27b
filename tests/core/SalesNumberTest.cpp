#include "core/Settings.h"
#include "core/numbering/DocNumbers.h"
#include "support/Fixture.h"

namespace kavrol::test {
namespace {

class SalesNumberTest : public KavrolTest {
  protected:
    void SetUp() override {
        KavrolTest::SetUp();
        exec(
            "INSERT INTO COUNTERMASTER (CounterCode, CounterName, CounterID, Sales, SalesPrefix, SalesFormatDigits, "
            "DSales, DSalesPrefix, DSalesFormatDigits) VALUES (7, 'COUNTER 7', 'C7', 41, 'CB', 4, 5, ' 0 ', 3)");
        exec(
            "UPDATE SALESTYPEMASTER SET Sales = 12345, SalesPrefix = NULL, SalesFormatDigits = 3, DSales = 9, "
            "DSalesPrefix = 'E-', DSalesFormatDigits = 0, SalesPrintHeading = ' CASH BILL ' WHERE SalesTypeCode = 1");
        exec(
            "UPDATE SALESTYPEMASTER SET Sales = 0, SalesPrefix = 'CR', SalesFormatDigits = 2, SalesPrintHeading = '  ' "
            "WHERE SalesTypeCode = 3");
        exec("INSERT INTO SALES (SalesNo, SortSalesNo) VALUES ('X1', 30)");
        CONTROLS.InvoiceHeading = "TAX INVOICE";
    }
};

TEST_F(SalesNumberTest, EachFamilyMakesItsNumberAndTheSortNumber) {
    struct Case {
        short family;
        int salesType;
        bool second;
        const char* expected;
    } cases[] = {
        {2, 0, false, "CB0042"}, {2, 0, true, "006"},  // a "0" prefix means none
        {3, 1, false, "12346"},  {3, 1, true, "E-10"}, {3, 3, false, "CR01"}, {4, 1, false, ""},
    };
    gCounterCode = 7;
    for (const Case& c : cases) {
        CONTROLS.SalesNumberGeneration = c.family;
        gDocNo = 0;
        EXPECT_EQ(Add_SalesNumber(false, c.salesType, c.second), c.expected) << c.family << " " << c.salesType;
        EXPECT_EQ(gDocNo, c.family == 4 ? 0 : 31);
    }
    EXPECT_EQ(scalar("SELECT Sales FROM COUNTERMASTER WHERE CounterCode = 7").toInt(), 41) << "previews take nothing";

    CONTROLS.SalesNumberGeneration = 2;
    EXPECT_EQ(Add_SalesNumber(true, 1, true), "006");
    EXPECT_EQ(scalar("SELECT DSales FROM COUNTERMASTER WHERE CounterCode = 7").toInt(), 6);
    EXPECT_EQ(scalar("SELECT Sales FROM COUNTERMASTER WHERE CounterCode = 7").toInt(), 41);

    CONTROLS.SalesNumberGeneration = 1;
    exec("UPDATE CODINGTRANS SET Sales = 8, SalesPrefix = 'S', SalesFormatDigits = 3");
    EXPECT_EQ(Add_SalesNumber(true, 1, false), "S009");
    EXPECT_EQ(scalar("SELECT Sales FROM CODINGTRANS").toInt(), 9);
}

TEST_F(SalesNumberTest, MissingRowsGiveNoNumberButASortNumber) {
    exec("DELETE FROM SALES");
    CONTROLS.SalesNumberGeneration = 2;
    gCounterCode = 99;
    EXPECT_EQ(Add_SalesNumber(true, 1, false), "");
    EXPECT_EQ(gDocNo, 1);
    CONTROLS.SalesNumberGeneration = 3;
    EXPECT_EQ(Add_SalesNumber(true, 55, false), "");
    EXPECT_EQ(CONTROLS.InvoiceHeading, "TAX INVOICE");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ERRENTRY").toInt(), 0);
}

TEST_F(SalesNumberTest, ASalesTypeHeadingStaysUntilAnotherTypeBringsOne) {
    CONTROLS.SalesNumberGeneration = 3;
    Add_SalesNumber(false, 1, false);
    EXPECT_EQ(CONTROLS.InvoiceHeading, " CASH BILL ");
    Add_SalesNumber(false, 3, false);  // a blank heading keeps the last one
    EXPECT_EQ(CONTROLS.InvoiceHeading, " CASH BILL ");
    Initial_Settings();
    EXPECT_NE(CONTROLS.InvoiceHeading, " CASH BILL ");
}

TEST_F(SalesNumberTest, ANullSeriesIsLoggedAndWritesNothing) {
    exec("UPDATE COUNTERMASTER SET Sales = NULL");
    CONTROLS.SalesNumberGeneration = 2;
    gCounterCode = 7;
    EXPECT_EQ(Add_SalesNumber(true, 1, false), "");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ERRENTRY WHERE ModuleName = 'Gen_CounterSalesNo'").toInt(), 1);
    EXPECT_TRUE(scalar("SELECT Sales FROM COUNTERMASTER").isNull());
}

}  // namespace
}  // namespace kavrol::test
