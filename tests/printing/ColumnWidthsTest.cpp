#include "core/Settings.h"
#include "printing/PrintDocuments.h"
#include "printing/engine/ColumnWidths.h"

namespace kavrol::test {
namespace {

class ColumnWidthsTest : public PrintDocumentsTest {};

TEST_F(ColumnWidthsTest, TheSwitchedOnBillColumnsMakeTheLineWidth) {
    ControlsRecord& c = CONTROLS;
    c.SerialNumberPrint = true, c.SlNoColWidth = 4;
    c.ItemNamePrint = true, c.ItemNameColWidth = 30;
    c.QuantityPrint = true, c.QuantityColWidth = 8;
    c.ItemRatePrint = true, c.ItemRateColWidth = 9;
    c.ItemValuePrint = true, c.ItemValueColWidth = 10;
    c.BatchNoColWidth = 12;  // switched off: its width does not count
    c.SpaceBetweenColumns = 2;
    EXPECT_EQ(Get_Pagewidth(), 61);
    EXPECT_EQ(Get_TotSpacewidth(), 10);
    EXPECT_EQ(Get_Pagewidth() + Get_TotSpacewidth(), 71);

    // The tax columns count whatever the tax type; a switched-on column of width 0 counts for the gap only.
    c.TaxType = false;
    c.ItemWiseTaxPercentPrint = true, c.ItemWiseTaxPercentColWidth = 6;
    c.LocationReferencePrint = true, c.LocationRefColWidth = 0;
    EXPECT_EQ(Get_Pagewidth(), 67);
    EXPECT_EQ(Get_TotSpacewidth(), 14);

    c.SpaceBetweenColumns = 0;
    EXPECT_EQ(Get_TotSpacewidth(), 0);
    c = ControlsRecord();
    EXPECT_EQ(Get_Pagewidth(), 0);
    EXPECT_EQ(Get_TotSpacewidth(), 0);
    EXPECT_TRUE(logged().isEmpty());
}

TEST_F(ColumnWidthsTest, ASumBeyondTheLimitGivesZero) {
    ControlsRecord& c = CONTROLS;
    c.ItemNamePrint = true, c.ItemNameColWidth = 30000;
    c.ItemValuePrint = true, c.ItemValueColWidth = 3000;
    c.SpaceBetweenColumns = 20000;
    EXPECT_EQ(Get_Pagewidth(), 0);
    EXPECT_EQ(logged(), QStringList({"Get_Pagewidth"}));
    exec("DELETE FROM ERRENTRY");
    EXPECT_EQ(Get_TotSpacewidth(), 0);
    EXPECT_EQ(logged(), QStringList({"Get_TotSpacewidth"}));
}

}  // namespace
}  // namespace kavrol::test
