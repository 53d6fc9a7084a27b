// The taxes of a purchase order brought into the bill: the lines it replaces take theirs out of the slots,
// its own lines book theirs (a line whose rate includes tax by its rate before tax), and only while the bill
// books taxes.
#include "PurchaseLineFixture.h"
#include "purchase/PurchaseOrderIn.h"

namespace kavrol::test {

namespace {

class PurchaseOrderTaxTest : public PurchaseLineTest {
  protected:
    void SetUp() override {
        PurchaseLineTest::SetUp();
        // PO1: two soaps at 100 before tax, 118 with it (18 %), and 29 packets of biscuits at 24 a box (5 %).
        exec("INSERT INTO POMASTER (PONumber, Supplier, PODate, VATCategoryCode) VALUES ('PO1', ?, ?, 0)",
             {kSupplier, QDate(2026, 11, 1)});
        exec(
            "INSERT INTO POITEMS (PONumber, SerialNo, ItemCode, ItemQuantity, ItemRate, SaleRate, TaxPercentage, "
            "DiscountPercent, ItemRateBeforeTax) VALUES ('PO1', 1, ?, 2, 100, 150, 18, 5, 118), "
            "('PO1', 2, ?, 29, 24, 30, 5, 10, 24)",
            {kSoap, kBox});
    }
    // A pen line of 2 at 40 (5 %, into slot 01) entered on the bill.
    void penLine() {
        loadItem("P01");
        quantity("2");
        add();
        ASSERT_EQ(doc->lineCount(), 1);
        ASSERT_GT(Val(doc->controls().slotBox(1).Text), 0);
        ASSERT_EQ(slotTexts(), bookedSlotTexts());
    }
    QStringList slotsUsed() { return slotTexts().mid(0, 3); }
};

}  // namespace

TEST_F(PurchaseOrderTaxTest, TheOrdersLinesBookTheirTaxesInPlaceOfTheReplacedLines) {
    penLine();
    doc->txtPONo().Text = "PO1";
    ASSERT_TRUE(Restore_POItems(*doc));
    ASSERT_EQ(doc->lineCount(), 2);
    using namespace PurchaseListLayout;
    // Soap: its rate includes tax, so no discount and 2 x (118 - 100) = 36.00 in the 18 % slot. Biscuits:
    // 29 packets at 24 a box are 58.00, less 10 %: 52.20, and 5 % of that is 2.61 in the 5 % slot.
    EXPECT_EQ(cell(1, Quantity), "2.00");
    EXPECT_EQ(cell(1, Value), "200.00");
    EXPECT_EQ(cell(1, DiscountValue), "0.00");
    EXPECT_EQ(cell(1, TaxPercent), "18.00");
    EXPECT_EQ(cell(2, Quantity), "2.05");
    EXPECT_EQ(cell(2, Value), "52.20");
    EXPECT_EQ(cell(2, DiscountValue), "5.80");
    EXPECT_EQ(slotsUsed(), QStringList({"2.61", "36.00", "0.00"}));
    EXPECT_EQ(slotTexts(), bookedSlotTexts());

    // Brought in again, the order's lines replace themselves: the slots hold the same.
    ASSERT_TRUE(Restore_POItems(*doc));
    EXPECT_EQ(slotsUsed(), QStringList({"2.61", "36.00", "0.00"}));
}

TEST_F(PurchaseOrderTaxTest, NoTaxReachesTheSlotsWhileTheBillBooksNone) {
    struct Case {
        const char* what;
        bool taxType;
        int series;
    };
    for (const Case& c : {Case{"line tax off", false, 1}, Case{"second series", true, 2}}) {
        SCOPED_TRACE(c.what);
        newBill();
        doc->TaxType = c.taxType;
        doc->setPurchaseType(c.series);
        doc->txtPONo().Text = "PO1";
        ASSERT_TRUE(Restore_POItems(*doc));
        // The column shows the order's percentage all the same.
        EXPECT_EQ(cell(1, PurchaseListLayout::TaxPercent), "18.00");
        EXPECT_EQ(slotsUsed(), QStringList({"0.00", "0.00", "0.00"}));
    }
}

TEST_F(PurchaseOrderTaxTest, AnOrderOfASupplierOfAnotherStateBooksIntoTheCstSlot) {
    exec("INSERT INTO SUPPLIER (SuppCode, SuppName, SuppRefName, StateCode) VALUES (12, 'Far Away', 'FAR', 2)");
    exec("UPDATE POMASTER SET Supplier = 12");
    penLine();
    doc->txtPONo().Text = "PO1";
    ASSERT_TRUE(Restore_POItems(*doc));
    EXPECT_FALSE(doc->IsVAT());
    // The pen's tax leaves the VAT slot it was booked in; the biscuits' 5 % goes to the CST slot, and the
    // soap's 18 % has no CST slot.
    EXPECT_EQ(slotsUsed(), QStringList({"0.00", "0.00", "2.61"}));
}

}  // namespace kavrol::test
