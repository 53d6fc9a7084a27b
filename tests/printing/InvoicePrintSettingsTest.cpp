#include <gtest/gtest.h>

#include "core/Public_Dec.h"
#include "printing/invoice/InvoicePrintSettings.h"
#include "support/Fixture.h"

namespace kavrol::test {
namespace {

using salesprint::gInvoicePrint;
using salesprint::InvoicePrintSettings;
using salesprint::PrintColumn;
using salesprint::Set_PrintVariables;

class InvoicePrintSettingsTest : public KavrolTest {
  protected:
    void SetUp() override {
        KavrolTest::SetUp();
        gInvoicePrint = InvoicePrintSettings{};
    }
    void set(const QString& assignments, const Binds& binds = {}) { exec("UPDATE CONTROLS SET " + assignments, binds); }
};

TEST_F(InvoicePrintSettingsTest, ColumnsAreOnWithTheirWidthsOnlyWhenTheirSwitchHoldsOne) {
    set("SerialNumberPrint = 1, SlNoColWidth = 4, ItemNamePrint = 0, ItemNameColWidth = 20, "
        "LocationReferencePrint = 1, LocationRefColWidth = 5, QuantityPrint = 2, QuantityColWidth = 8, "
        "UOMPrint = NULL, UOMColWidth = 3, ItemRatePrint = 1, ItemRateColWidth = 2.5, "
        "ItemValuePrint = 1, ItemValueColWidth = 3.5, PrintLocationRefYN = 0, TaxType = 0, "
        "ItemWiseTaxPercentPrint = 1, ItemWiseTaxPercentColWidth = 6");
    Set_PrintVariables();
    EXPECT_EQ(gInvoicePrint.SerialNumber, (PrintColumn{true, 4}));
    EXPECT_EQ(gInvoicePrint.ItemName, (PrintColumn{false, 0}));
    EXPECT_EQ(gInvoicePrint.LocationReference, (PrintColumn{true, 5}));
    EXPECT_EQ(gInvoicePrint.Quantity, (PrintColumn{false, 0}));  // 2 is not on
    EXPECT_EQ(gInvoicePrint.UOM, (PrintColumn{false, 0}));       // Null is off
    EXPECT_EQ(gInvoicePrint.ItemRate, (PrintColumn{true, 2}));   // a half rounds to even
    EXPECT_EQ(gInvoicePrint.ItemValue, (PrintColumn{true, 4}));
    EXPECT_EQ(gInvoicePrint.ItemWiseTaxPercent, (PrintColumn{false, 0}));  // no item-wise tax
}

TEST_F(InvoicePrintSettingsTest, TaxColumnsNeedItemWiseTax) {
    set("TaxType = 1, ItemWiseTaxPercentPrint = 1, ItemWiseTaxPercentColWidth = 6, ItemWiseTaxValuePrint = 1, "
        "ItemWiseTaxValueColWidth = 9");
    Set_PrintVariables();
    EXPECT_EQ(gInvoicePrint.ItemWiseTaxPercent, (PrintColumn{true, 6}));
    EXPECT_EQ(gInvoicePrint.ItemWiseTaxValue, (PrintColumn{true, 9}));
}

TEST_F(InvoicePrintSettingsTest, TheGapCountsOnlyWhenItsSwitchIsOn) {
    set("SpaceBetweenColumnsPrint = 0, SpaceBetweenColumns = 2");
    Set_PrintVariables();
    EXPECT_EQ(gInvoicePrint.SpaceBetweenColumns, 0);
    set("SpaceBetweenColumnsPrint = 1");
    Set_PrintVariables();
    EXPECT_EQ(gInvoicePrint.SpaceBetweenColumns, 2);
}

TEST_F(InvoicePrintSettingsTest, SwitchesFollowTheirColumns) {
    set("CompanySalesTaxYN = 1, CustomerSalesTaxYN = 1, CustomerOrderDetailsYN = 1, OutStandingOnBillYN = 1, "
        "AuthorisedDesignationYN = 1, AuthorisedPersonNameYN = 1, InvoicePrintCompressedYN = 1, "
        "ReceiverSignatureYN = 1, ItemLineGapYN = 1, PageNumberYN = 1, PrintVerticalLinesYN = 1");
    Set_PrintVariables();
    for (bool on : {gInvoicePrint.CompanySalesTaxYN, gInvoicePrint.CustomerSalesTaxYN,
                    gInvoicePrint.CustomerOrderDetailsYN, gInvoicePrint.OutStandingOnBillYN,
                    gInvoicePrint.AuthorisedDesignationYN, gInvoicePrint.AuthorisedPersonNameYN,
                    gInvoicePrint.InvoicePrintCompressedYN, gInvoicePrint.ReceiverSignatureYN,
                    gInvoicePrint.ItemLineGapYN, gInvoicePrint.PageNumberYN, gInvoicePrint.PrintVerticalLinesYN})
        EXPECT_TRUE(on);
    set("CompanySalesTaxYN = 2, PrintVerticalLinesYN = NULL");
    Set_PrintVariables();
    EXPECT_FALSE(gInvoicePrint.CompanySalesTaxYN);
    EXPECT_FALSE(gInvoicePrint.PrintVerticalLinesYN);
}

TEST_F(InvoicePrintSettingsTest, ANullWidthCountsNothingAndTheRestIsLoaded) {
    set("SerialNumberPrint = 1, SlNoColWidth = 3, QuantityPrint = 1, QuantityColWidth = NULL, ItemValuePrint = 1, "
        "ItemValueColWidth = 10, PrintVerticalLinesYN = 1");
    Set_PrintVariables();
    EXPECT_EQ(gInvoicePrint.Quantity, (PrintColumn{true, 0}));
    EXPECT_EQ(gInvoicePrint.ItemValue, (PrintColumn{true, 10}));
    EXPECT_TRUE(gInvoicePrint.PrintVerticalLinesYN);
}

TEST_F(InvoicePrintSettingsTest, AWidthThatCannotBeReadLeavesTheWholeCopyAsItWas) {
    set("SerialNumberPrint = 1, SlNoColWidth = 3, ItemValuePrint = 1, ItemValueColWidth = 10");
    Set_PrintVariables();
    const InvoicePrintSettings before = gInvoicePrint;
    set("SerialNumberPrint = 0, QuantityPrint = 1, QuantityColWidth = 40000, PrintVerticalLinesYN = 1");
    Set_PrintVariables();
    EXPECT_EQ(gInvoicePrint, before);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ERRENTRY WHERE FormName = ? AND ModuleName = ?",
                     {"modSales", "Set_PrintVariables"})
                  .toInt(),
              1);
}

TEST_F(InvoicePrintSettingsTest, TheInvoiceFieldsAreLeftAlone) {
    gInvoicePrint.InvoiceHeading = "TAX INVOICE";
    gInvoicePrint.InvoicePageLength = 60;
    Set_PrintVariables();
    EXPECT_EQ(gInvoicePrint.InvoiceHeading, "TAX INVOICE");
    EXPECT_EQ(gInvoicePrint.InvoicePageLength, 60);
    const InvoicePrintSettings once = gInvoicePrint;
    Set_PrintVariables();
    EXPECT_EQ(gInvoicePrint, once);
}

TEST_F(InvoicePrintSettingsTest, WithoutASettingsRowTheCopyStays) {
    set("SerialNumberPrint = 1, SlNoColWidth = 3");
    Set_PrintVariables();
    const InvoicePrintSettings before = gInvoicePrint;
    exec("DELETE FROM CONTROLS");
    Set_PrintVariables();
    EXPECT_EQ(gInvoicePrint, before);
}

}  // namespace
}  // namespace kavrol::test
