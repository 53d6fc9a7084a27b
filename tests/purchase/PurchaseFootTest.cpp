// The foot of the purchase bill: the item total, the bill discount, packing and forwarding, the slots by
// their operators and formulas, the round-off, the paid amount and the balance, and the foot boxes' limits.
#include <functional>
#include <map>

#include "PurchaseLineFixture.h"
#include "core/Settings.h"
#include "platform/MsgBox.h"
#include "purchase/PurchaseFoot.h"

namespace kavrol::test {
namespace {

class PurchaseFootTest : public PurchaseLineTest {
  protected:
    void TearDown() override {
        CONTROLS.RoundYN = false;
        CONTROLS.TaxType = true;
        PurchaseLineTest::TearDown();
    }
    void line(double value, double quantity = 1) {
        PurchaseLine l;
        l.ItemCode = kPen;
        l.Quantity = quantity;
        l.Value = value;
        l.FormatString = "0.00";
        doc->addLine(l);
    }
    DocumentControls& foot() { return doc->controls(); }
    QString text(const QString& box) { return doc->control(box).Text; }
    void leave(const QString& box) { footBox_LostFocus(*doc, *screen, box); }
};

TEST_F(PurchaseFootTest, DiscountPackingSlotsByOperatorAndFormulaAndTheRoundOff) {
    CONTROLS.RoundYN = true;
    exec("UPDATE CONTROLS SET PFChargesYN = 1");
    setSlot(4, 1, false, false, "-", "[0]");
    setSlot(8, 10, false, false, "+", "[1]+[2]");
    newBill();
    line(600, 2);
    line(400, 3.5);
    foot().txtSalesDiscountPercent().Text = "10";
    foot().txtPFChargesPercent().Text = "2";
    foot().slotBox(1).Text = "49.78";  // the line taxes booked into VAT slot 01
    doc->txtPaidAmount().Text = "500";
    Cal_NetAmount(*doc);
    EXPECT_EQ(doc->sbrTotal(4).Text, "5.5");
    EXPECT_EQ(doc->sbrTotal(7).Text, "1000.00");
    EXPECT_EQ(text("txtSalesDiscount"), "100");
    EXPECT_EQ(text("txtItemTotalValue"), "900.00");
    EXPECT_EQ(text("txtPFCharges"), "18.00");
    EXPECT_EQ(text("txtSalesTax01"), "49.78");
    EXPECT_EQ(text("txtSalesTax04"), "9.00");
    EXPECT_EQ(text("txtSalesOtherCharges01"), "6.78");
    // 900 + 18 + 49.78 - 9 + 6.78 = 965.56, rounded to 966.
    EXPECT_EQ(text("txtNetAmount"), "966.00");
    EXPECT_EQ(foot().lblRoudedOffDiifferenceAmount().Caption, "-0.44");
    EXPECT_EQ(text("txtBalanceAmt"), "466");
}

TEST_F(PurchaseFootTest, AMinusSlotLowersTheNetAmountOnceInBothModes) {
    setSlot(4, 1, false, false, "-", "[0]");
    for (const bool itemTax : {true, false}) {
        SCOPED_TRACE(itemTax ? "line taxes" : "no line taxes");
        CONTROLS.TaxType = itemTax;
        newBill();
        line(1000);
        Cal_NetAmount(*doc);
        EXPECT_EQ(text("txtSalesTax04"), "10.00");
        EXPECT_EQ(text("txtNetAmount"), "990.00");
    }
}

TEST_F(PurchaseFootTest, TheFootInItsCases) {
    struct Case {
        const char* name;
        std::function<void()> setUp;
        std::map<QString, QString> boxes;
        QString roundOff = "0";
    };
    const Case cases[] = {
        {"no lines", [] {}, {{"txtItemTotalValue", "0.00"}, {"txtNetAmount", "0.00"}}},
        {"a percentage wins over a typed discount",
         [&] {
             line(1000);
             foot().txtSalesDiscountPercent().Text = "10";
             foot().txtSalesDiscount().Text = "50";
         },
         {{"txtSalesDiscount", "100"}, {"txtItemTotalValue", "900.00"}}},
        {"a typed discount stands without a percentage",
         [&] {
             line(1000);
             foot().txtSalesDiscount().Text = "50";
         },
         {{"txtItemTotalValue", "950.00"}, {"txtNetAmount", "950.00"}}},
        {"an empty operator takes the slot off",
         [&] {
             line(1000);
             foot().slotBox(2).Text = "30";
             foot().percentBox(2).Tag.clear();
         },
         {{"txtNetAmount", "970.00"}}},
        {"the second series carries no charges",
         [&] {
             doc->setPurchaseType(2);
             line(1000);
             foot().slotBox(1).Text = "50.00";
             foot().txtPFChargesPercent().Text = "5";
         },
         {{"txtSalesTax01", "0"}, {"txtPFCharges", "0"}, {"txtNetAmount", "1000.00"}, {"txtPFChargesPercent", "5"}}},
        {"a hidden slot reads 0",
         [&] {
             line(1000);
             foot().slotBox(1).Text = "50.00";
             foot().percentBox(1).Visible = false;
         },
         {{"txtSalesTax01", "0"}, {"txtSalesTaxPercent01", "0"}, {"txtNetAmount", "1000.00"}}},
        {"half rounds to even, down",
         [&] {
             CONTROLS.RoundYN = true;
             line(1234.5);
         },
         {{"txtNetAmount", "1234.00"}},
         "0.5"},
        {"half rounds to even, up",
         [&] {
             CONTROLS.RoundYN = true;
             line(1235.5);
         },
         {{"txtNetAmount", "1236.00"}},
         "-0.5"},
        {"the balance may fall below 0",
         [&] {
             line(100);
             doc->txtPaidAmount().Text = "150";
         },
         {{"txtBalanceAmt", "-50"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CONTROLS.RoundYN = false;
        newBill();
        c.setUp();
        Cal_NetAmount(*doc);
        for (const auto& [box, expected] : c.boxes) EXPECT_EQ(text(box), expected) << box.toStdString();
        EXPECT_EQ(foot().lblRoudedOffDiifferenceAmount().Caption, c.roundOff);
    }
}

TEST_F(PurchaseFootTest, TheFootBoxesHoldTheirLimits) {
    struct Case {
        const char* name;
        QString box, typed;
        QString message;  // empty: accepted
        std::map<QString, QString> boxes;
    };
    const Case cases[] = {
        {"a bill discount of 100 % passes", "txtSalesDiscountPercent", "100", "", {{"txtItemTotalValue", "0.00"}}},
        {"above 100 % is refused before any total follows",
         "txtSalesDiscountPercent",
         "100.01",
         " Discount Percentage Exceeded ",
         {{"txtItemTotalValue", "1000.00"}, {"txtSalesDiscount", "0.00"}}},
        {"a discount of the lines' value passes", "txtSalesDiscount", "1000", "", {{"txtItemTotalValue", "0.00"}}},
        {"a cent more is refused",
         "txtSalesDiscount",
         "1000.01",
         "Discount Value Exceeded",
         {{"txtItemTotalValue", "1000.00"}}},
        {"P&F above 100 % is refused", "txtPFChargesPercent", "150", " Percentage Exceeded ", {}},
        {"slot 01 above 100 % is refused", "txtSalesTaxPercent01", "100.5", " Percentage Exceeded ", {}},
        {"slot 05 at 0 empties its amount",
         "txtSalesTaxPercent05",
         "0",
         "",
         {{"txtSalesTaxPercent05", "0.00"}, {"txtSalesTax05", "0.00"}}},
        {"slot 01 at 0 keeps its amount", "txtSalesTaxPercent01", "0", "", {{"txtSalesTax01", "25.00"}}},
        {"a paid amount above the net amount is the net amount",
         "txtPaidAmount",
         "2000",
         "",
         {{"txtPaidAmount", "1050"}, {"txtBalanceAmt", "0.00"}}},
        {"a paid amount below it",
         "txtPaidAmount",
         "50",
         "",
         {{"txtPaidAmount", "50.00"}, {"txtBalanceAmt", "1000.00"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        newBill();
        doc->controls().percentBox(5).Visible = true;
        doc->controls().slotBox(5).Visible = true;
        line(1000);
        foot().slotBox(1).Text = "25.00";
        foot().slotBox(5).Text = "25.00";
        foot().percentBox(5).Tag = "+";
        Cal_NetAmount(*doc);
        messages.clear();
        screen->focus.clear();
        if (!c.message.isEmpty()) messages.expect(c.message);
        doc->control(c.box).Text = c.typed;
        leave(c.box);
        EXPECT_EQ(messages.pending(), 0u);
        if (!c.message.isEmpty()) {
            EXPECT_EQ(messages.shown().back().title, "Purchase");
            EXPECT_EQ(screen->focus, c.box);
            EXPECT_TRUE(screen->selected.contains(c.box));
            EXPECT_EQ(text(c.box), c.typed);
        }
        for (const auto& [box, expected] : c.boxes) EXPECT_EQ(text(box), expected) << box.toStdString();
    }
}

TEST_F(PurchaseFootTest, EnteringThePaidBox) {
    line(100);
    Cal_NetAmount(*doc);
    doc->txtPaidAmount().Text = "";
    txtPaidAmount_GotFocus(*doc, *screen);
    EXPECT_EQ(doc->txtPaidAmount().Text, "0.00");
    doc->txtPaidAmount().Text = "40";
    txtPaidAmount_GotFocus(*doc, *screen);
    EXPECT_EQ(text("txtBalanceAmt"), "60.00");
    doc->txtPaidAmount().Text = "150";
    messages.expect(" Paid Amount Exceeded ");
    txtPaidAmount_GotFocus(*doc, *screen);
    EXPECT_EQ(messages.pending(), 0u);
    EXPECT_EQ(text("txtBalanceAmt"), "0.00");
    EXPECT_EQ(screen->focus, "txtPaidAmount");
}

}  // namespace
}  // namespace kavrol::test
