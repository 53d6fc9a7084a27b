// The money of a sales bill: the line value, the item total and net amount of the foot with its slots,
// round-off, advance and amount received, the offer-card discount and the reward points.
#include <vector>

#include "TaxEngineFixture.h"
#include "core/NumText.h"
#include "core/Public_Dec.h"
#include "core/Settings.h"
#include "engine/SalesArithmetic.h"
#include "support/SalesBuilder.h"

namespace kavrol::test {
namespace {

using Kind = SalesDocument::Kind;

SalesLine lineOf(int itemCode, double rate, double taxPercent = 0, double taxValue = 0) {
    SalesLine l;
    l.itemCode = itemCode;
    l.rate = rate;
    l.taxPercent = taxPercent;
    l.taxValue = taxValue;
    return l;
}

class SalesArithmeticTest : public TaxEngineTest {
  protected:
    void item(int code, int discountAvailable) {
        exec(
            "INSERT INTO ITEM (ItemCode, ItemName, SubQuantity, FormatDigits, ItemDiscountAvailable) "
            "VALUES (?, ?, 0, 0, ?)",
            {code, QString("Item %1").arg(code), discountAvailable});
    }
    // Sold lines of one unit each at the given values, of item 1 unless told otherwise.
    void lines(SalesDocument& doc, const std::vector<double>& values, int itemCode = 1) {
        SalesBuilder b(doc);
        for (double v : values) b.line(lineOf(itemCode, v));
    }
    static void expectSound(SalesDocument& doc) {
        const QStringList faults = doc.invariantFaults();
        EXPECT_TRUE(faults.isEmpty()) << faults.join("; ").toStdString();
    }
    // Marks a slot as the layout does: its operator in the percentage box's Tag, "-" coloured.
    static void mark(SalesDocument& doc, int slot, const QString& op) {
        TextBox& box = doc.controls().percentBox(slot);
        box.Tag = op;
        box.BackColor = op == "-" ? kDeductionColor : kDefaultBoxColor;
    }
};

struct LineCase {
    const char* what;
    bool subUnits;  // 12 to the box, two decimals
    QString quantity, rate, discountPercent, discountValue, taxPercent;
    bool taxType;
    bool rateIncludesTax;
    double inclusiveRate;
    QString discountAfter, valueAfter, taxAfter;  // the tax box starts at "9.99", the value box at "1.11"
};

TEST_F(SalesArithmeticTest, CalItemValueWorksOutDiscountValueAndTaxOfTheLine) {
    const std::vector<LineCase> cases = {
        {"percentage discount and tax", false, "2", "10.50", "10", "", "4", true, false, 0, "2.10", "18.90", "0.76"},
        {"typed discount stays", false, "2", "10", "0", "5", "0", true, false, 0, "5", "15.00", "0.00"},
        {"a percentage overrides the typed value", false, "2", "10", "10", "5", "0", false, false, 0, "2.00", "18.00",
         "9.99"},
        {"29 pieces at 120 the box", true, "2.05", "120", "0", "", "0", false, false, 0, "", "290.00", "9.99"},
        {"tax-inclusive 105 at 5 %", false, "3", "100.00", "0", "2", "5", true, true, 105, "0", "300.00", "15.00"},
        {"tax-inclusive by sub-units", true, "1.06", "120.00", "0", "", "5", true, true, 126, "0", "180.00", "9.00"},
        {"tax box untouched with item-wise tax off", false, "1", "10", "0", "", "5", false, false, 0, "", "10.00",
         "9.99"},
        {"empty quantity counts 0", false, "", "10", "0", "5", "0", false, false, 0, "5", "-5.00", "9.99"},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.what);
        CONTROLS.TaxType = c.taxType;
        SalesDocument doc(Kind::Bill);
        if (c.subUnits) doc.setItemUnit(ItemUnit{true, 12, 2, "0.00"});
        doc.line().RateIncludesTax = c.rateIncludesTax;
        doc.line().InclusiveRate = c.inclusiveRate;
        doc.txtItemQuantity().Text = c.quantity;
        doc.txtItemRate().Text = c.rate;
        doc.txtDiscountPercent().Text = c.discountPercent;
        doc.txtDiscountValue().Text = c.discountValue;
        doc.txtTaxPrecentage().Text = c.taxPercent;
        doc.txtTaxValue().Text = "9.99";
        doc.txtItemValue().Text = "1.11";
        Cal_ItemValue(doc);
        EXPECT_EQ(doc.txtDiscountValue().Text, c.discountAfter);
        EXPECT_EQ(doc.txtItemValue().Text, c.valueAfter);
        EXPECT_EQ(doc.txtTaxValue().Text, c.taxAfter);
    }
    EXPECT_EQ(loggedTotal(), 0);
}

TEST_F(SalesArithmeticTest, CalItemValueThatFailsLeavesEveryBoxAsItWas) {
    CONTROLS.TaxType = true;
    for (const QString& quantity : {QString(""), QString("abc")}) {
        SalesDocument doc(Kind::QuickBill);
        doc.setItemUnit(ItemUnit{true, 12, 2, "0.00"});
        doc.txtItemQuantity().Text = quantity;
        doc.txtItemRate().Text = "120";
        doc.txtDiscountPercent().Text = "10";
        doc.txtDiscountValue().Text = "3";
        doc.txtTaxPrecentage().Text = "5";
        doc.txtTaxValue().Text = "9.99";
        doc.txtItemValue().Text = "1.11";
        Cal_ItemValue(doc);
        EXPECT_EQ(doc.txtDiscountValue().Text, "3");
        EXPECT_EQ(doc.txtItemValue().Text, "1.11");
        EXPECT_EQ(doc.txtTaxValue().Text, "9.99");
    }
    EXPECT_EQ(logged("modSales", "Cal_ItemValue"), 1);  // one row a day for one description
}

TEST_F(SalesArithmeticTest, IsDealerIsCustomerTypeOne) {
    exec("INSERT INTO CUSTOMER (CustCode, CustomerType) VALUES (1, 1), (2, 0), (3, NULL)");
    EXPECT_TRUE(Is_Dealer(1));
    EXPECT_FALSE(Is_Dealer(2));
    EXPECT_FALSE(Is_Dealer(3));
    EXPECT_FALSE(Is_Dealer(4));
}

struct NetCase {
    const char* what;
    Kind kind;
    std::vector<double> lines;
    QString discountPercent, discount;
    bool roundOff;
    int billMode;
    QString exchange, advance;
    // expected
    QString discountAfter, itemTotal, net, received, balance, roundedOff;
    double beforeRound;
};

TEST_F(SalesArithmeticTest, CalNetAmountBuildsTheFootFromTheLines) {
    const std::vector<NetCase> cases = {
        {"bill discount 10 %",
         Kind::Bill,
         {100, 50.20},
         "10",
         "",
         false,
         1,
         "",
         "",
         "15.02",
         "135.18",
         "135.18",
         "135.18",
         "0.00",
         "0",
         135.18},
        {"typed discount stays",
         Kind::Bill,
         {100},
         "0",
         "7",
         false,
         1,
         "",
         "",
         "7",
         "93.00",
         "93.00",
         "93.00",
         "0.00",
         "0",
         93},
        {"100.50 rounds down to even",
         Kind::Bill,
         {100.50},
         "",
         "",
         true,
         1,
         "",
         "",
         "",
         "100.50",
         "100.00",
         "100.00",
         "0.00",
         "-0.50",
         100.50},
        {"101.50 rounds up to even",
         Kind::Bill,
         {101.50},
         "",
         "",
         true,
         1,
         "",
         "",
         "",
         "101.50",
         "102.00",
         "102.00",
         "0.00",
         "0.50",
         101.50},
        {"100.49 rounds down",
         Kind::Bill,
         {100.49},
         "",
         "",
         true,
         1,
         "",
         "",
         "",
         "100.49",
         "100.00",
         "100.00",
         "0.00",
         "-0.49",
         100.49},
        {"estimate series",
         Kind::Bill,
         {80, 20},
         "",
         "",
         false,
         2,
         "",
         "",
         "",
         "100.00",
         "100.00",
         "100.00",
         "0.00",
         "0",
         100},
        {"exchange 40 on 240.00",
         Kind::QuickBill,
         {240},
         "",
         "",
         false,
         1,
         "40",
         "",
         "",
         "240.00",
         "200.00",
         "200.00",
         "0.00",
         "0",
         200},
        {"advance 100 on 500.00",
         Kind::Bill,
         {500},
         "",
         "",
         false,
         1,
         "",
         "100",
         "",
         "500.00",
         "500.00",
         "400.00",
         "0.00",
         "0",
         500},
        {"advance above the net",
         Kind::Bill,
         {50},
         "",
         "",
         false,
         1,
         "",
         "100",
         "",
         "50.00",
         "50.00",
         "0.00",
         "-50.00",
         "0",
         50},
        {"no lines", Kind::Bill, {}, "", "", false, 1, "", "", "", "0.00", "0.00", "0.00", "0.00", "0", 0},
    };
    for (const NetCase& c : cases) {
        SCOPED_TRACE(c.what);
        CONTROLS.RoundYN = c.roundOff;
        SalesDocument doc(c.kind);
        lines(doc, c.lines);
        DocumentControls& frm = doc.controls();
        frm.sbrTotalPanel(4).Text = "9.99";
        frm.txtSalesDiscountPercent().Text = c.discountPercent;
        frm.txtSalesDiscount().Text = c.discount;
        if (c.billMode == 2) {  // the estimate carries no charges: these go
            frm.txtPFCharges().Text = "5";
            frm.slotBox(3).Text = "3";
        }
        if (c.kind == Kind::QuickBill) frm.txtExChangeAmount().Text = c.exchange;
        frm.txtAdvanceReceivedAmount().Text = c.advance;
        // Recomputing again changes nothing.
        for (int pass = 0; pass < 2; ++pass) {
            Cal_NetAmount(doc, true, c.billMode);
            if (!c.discountAfter.isEmpty()) {
                EXPECT_EQ(frm.txtSalesDiscount().Text, c.discountAfter);
            }
            EXPECT_EQ(frm.txtItemTotalValue().Text, c.itemTotal);
            EXPECT_EQ(frm.txtNetAmount().Text, c.net);
            EXPECT_EQ(frm.txtReceivedAmount().Text, c.received);
            EXPECT_EQ(frm.txtBalanceAmt().Text, c.balance);
            EXPECT_EQ(frm.lblRoudedOffDiifferenceAmount().Caption, c.roundedOff);
            EXPECT_DOUBLE_EQ(gNetAmountBeforeRound, c.beforeRound);
            EXPECT_EQ(frm.sbrTotalPanel(4).Text,
                      c.lines.empty() ? "9.99" : Format(c.lines[0] + (c.lines.size() > 1 ? c.lines[1] : 0), "0.00"));
            if (c.billMode == 2) {
                EXPECT_EQ(frm.txtPFCharges().Text, "0");
                EXPECT_EQ(frm.slotBox(3).Text, "0");
            }
            expectSound(doc);
        }
        EXPECT_EQ(frm.sbrTotalPanel(2).Text, c.lines.empty() ? "0.00" : QString::number(c.lines.size()));
    }
    EXPECT_EQ(loggedTotal(), 0);
}

TEST_F(SalesArithmeticTest, ATypedReceivedAmountStandsWhileItDoesNotFollowTheNet) {
    SalesDocument doc(Kind::Bill);
    lines(doc, {500});
    DocumentControls& frm = doc.controls();
    frm.txtAdvanceReceivedAmount().Text = "100";
    doc.setCardAmount(50);
    Cal_NetAmount(doc, true, 1);
    EXPECT_EQ(frm.txtReceivedAmount().Text, "400.00");
    EXPECT_EQ(frm.txtBalanceAmt().Text, "-50.00");  // the card part counts as paid

    doc.setReceivedFollowsNet(false);
    frm.txtReceivedAmount().Text = "200";
    for (int pass = 0; pass < 2; ++pass) {
        Cal_NetAmount(doc, true, 1);
        EXPECT_EQ(frm.txtReceivedAmount().Text, "200");
        EXPECT_EQ(frm.txtBalanceAmt().Text, "150.00");
        EXPECT_EQ(frm.txtNetAmount().Text, "500.00");
    }
}

TEST_F(SalesArithmeticTest, HiddenAndDisabledFootBoxesAreClearedByTheFoot) {
    SalesDocument doc(Kind::Bill);
    lines(doc, {200});
    DocumentControls& frm = doc.controls();
    frm.txtSalesDiscountPercent().Text = "10";
    frm.txtSalesDiscountPercent().Visible = false;
    frm.txtSalesDiscount().Text = "15";
    frm.txtSalesDiscount().Visible = false;
    frm.txtPFChargesPercent().Text = "2";
    frm.txtPFCharges().Text = "4";
    frm.txtPFCharges().Enabled = false;
    mark(doc, 8, "+");
    frm.percentBox(8).Text = "3";
    frm.slotBox(8).Text = "6";
    frm.percentBox(8).Enabled = false;
    Cal_NetAmount(doc, true, 1);
    EXPECT_EQ(frm.txtSalesDiscountPercent().Text, "0");
    EXPECT_EQ(frm.txtSalesDiscount().Text, "0");
    EXPECT_EQ(frm.txtPFChargesPercent().Text, "0");
    EXPECT_EQ(frm.txtPFCharges().Text, "0");
    EXPECT_EQ(frm.percentBox(8).Text, "0");
    EXPECT_EQ(frm.slotBox(8).Text, "0");
    EXPECT_EQ(frm.txtNetAmount().Text, "200.00");
}

TEST_F(SalesArithmeticTest, TheTransferOutHasNoFootAndNoLineValue) {
    SalesDocument doc(Kind::TransferOut);
    lines(doc, {100});
    doc.txtItemQuantity().Text = "2";
    doc.txtItemRate().Text = "10";
    Cal_ItemValue(doc);
    Cal_NetAmount(doc, true, 1);
    EXPECT_EQ(doc.txtItemQuantity().Text, "2");
    EXPECT_EQ(logged("modSales", "Cal_ItemValue"), 1);
    EXPECT_EQ(logged("modSales", "Cal_ItemTotalValue"), 1);
}

struct SlotCase {
    const char* what;
    bool taxType;
    int slot;
    SlotSetup setup;
    QString op, percent, amount;  // the percentage box's mark and text, the slot box's text
    QString itemTotal, net;       // twice over; the charges write the item total they reduce as a plain number
};

SlotSetup slotOf(double percent, int vat, int cst, int sales = 1) {
    SlotSetup s;
    s.percent = percent;
    s.vat = vat;
    s.cst = cst;
    s.sales = sales;
    s.formula = QString("[0]");
    return s;
}

TEST_F(SalesArithmeticTest, ADeductionSlotIsTakenOffTheItemTotalOncePerRecomputation) {
    const std::vector<SlotCase> cases = {
        {"charged slot of neither kind: the charges take it off", false, 3, slotOf(2, 0, 0), "-", "2", "0", "490",
         "490.00"},
        {"charged VAT slot 01: the charges take it off", false, 1, slotOf(2, 1, 0), "-", "2", "0", "490", "490.00"},
        {"VAT slot 01 at 0 %: passed over by the charges", false, 1, slotOf(0, 1, 0), "-", "0", "5", "495.00",
         "495.00"},
        {"slot 01 at 2 % passed over: kept", false, 1, slotOf(2, 0, 1), "-", "2", "5", "500.00", "500.00"},
        {"CST slot on a VAT bill", false, 2, slotOf(0, 0, 1), "-", "0", "5", "495.00", "495.00"},
        {"slot not flagged for sales", false, 4, slotOf(3, 0, 0, 0), "-", "3", "7", "493.00", "493.00"},
        {"other charge of both kinds", false, 9, slotOf(0, 1, 1), "-", "0", "6", "494.00", "494.00"},
        {"a \"+\" other charge adds to the net", false, 9, slotOf(0, 1, 1), "+", "0", "12", "500.00", "512.00"},
        {"item-wise tax: a VAT slot of line taxes", true, 3, slotOf(4, 1, 0), "-", "4", "20", "480.00", "480.00"},
        {"item-wise tax: a typed slot of neither kind", true, 5, slotOf(0, 0, 0), "-", "0", "8", "492.00", "492.00"},
    };
    for (const SlotCase& c : cases) {
        SCOPED_TRACE(c.what);
        CONTROLS.TaxType = c.taxType;
        exec("UPDATE CONTROLS SET TaxType = ?", {c.taxType ? 1 : 0});
        setSlot(c.slot, c.setup);
        SalesDocument doc(Kind::Bill);
        if (c.taxType && c.setup.vat == 1) {
            SalesBuilder(doc).line(lineOf(1, 500, 4, 20));
        } else {
            lines(doc, {500});
            doc.controls().slotBox(c.slot).Text = c.amount;
        }
        mark(doc, c.slot, c.op);
        doc.controls().percentBox(c.slot).Text = c.percent;
        for (int pass = 0; pass < 2; ++pass) {
            Cal_NetAmount(doc, true, 1);
            EXPECT_EQ(doc.controls().txtItemTotalValue().Text, c.itemTotal) << "pass " << pass;
            EXPECT_EQ(doc.controls().txtNetAmount().Text, c.net) << "pass " << pass;
            expectSound(doc);
        }
        SlotSetup off;
        off.enable = 0;
        setSlot(c.slot, off);
    }
    EXPECT_EQ(loggedTotal(), 0);
}

TEST_F(SalesArithmeticTest, CalculateOfferAmountTakesTheCardDiscountOnTheLinesThatAllowIt) {
    item(1, 1);
    item(2, 0);
    item(3, 1);
    SalesDocument doc(Kind::Bill);
    SalesBuilder b(doc);
    for (auto [code, value] : {std::pair{1, 100.0}, {2, 50.0}, {3, 30.0}}) b.line(lineOf(code, value));
    DocumentControls& frm = doc.controls();
    frm.txtOfferDisPercentage().Text = "10";
    for (int pass = 0; pass < 2; ++pass) {
        Calculate_OfferAmount(doc);
        EXPECT_EQ(frm.txtOfferSalesAmount().Text, "130");
        EXPECT_EQ(frm.txtOfferDiscountAmount().Text, "13.00");
        EXPECT_EQ(frm.txtItemTotalValue().Text, "167.00");
        EXPECT_EQ(frm.txtNetAmount().Text, "167.00");
        expectSound(doc);
    }

    // The discount is part of every recomputation, and a line added after the card counts; the model keeps
    // each item's flag, so an item it was told about needs no row.
    doc.setItemDiscountAvailable(9, true);
    b.line(lineOf(9, 20));
    Cal_NetAmount(doc, true, 1);
    EXPECT_EQ(frm.txtOfferSalesAmount().Text, "150");
    EXPECT_EQ(frm.txtOfferDiscountAmount().Text, "15.00");
    EXPECT_EQ(frm.txtItemTotalValue().Text, "185.00");

    // No card: no amount of the earlier card stays.
    frm.txtOfferDisPercentage().Text = "0";
    Cal_NetAmount(doc, true, 1);
    EXPECT_EQ(frm.txtOfferDiscountAmount().Text, "0.00");
    EXPECT_EQ(frm.txtItemTotalValue().Text, "200.00");
    EXPECT_EQ(loggedTotal(), 0);
}

TEST_F(SalesArithmeticTest, OfferSalesAmountWithoutDiscountLines) {
    item(2, 0);
    SalesDocument doc(Kind::QuickBill);
    doc.controls().txtOfferDisPercentage().Text = "10";
    Calculate_OfferAmount(doc);
    EXPECT_EQ(doc.controls().txtOfferSalesAmount().Text, "0.00");
    lines(doc, {50}, 2);
    Calculate_OfferAmount(doc);
    EXPECT_EQ(doc.controls().txtOfferSalesAmount().Text, "0.00");
    EXPECT_EQ(doc.controls().txtOfferDiscountAmount().Text, "0.00");
    EXPECT_TRUE(Is_DiscountRequired(2) == false);
    EXPECT_FALSE(Is_DiscountRequired(404));
}

struct PointsCase {
    QVariant perPoint;
    QString total, points;
};

TEST_F(SalesArithmeticTest, CalEarnedPointsCountsFullAmountsPerPoint) {
    SalesDocument doc(Kind::Bill);
    TextBox& points = doc.controls().txtEarnedPoints();
    points.Text = "7";
    doc.controls().txtItemTotalValue().Text = "500";
    Cal_EarnedPoints(doc);
    EXPECT_EQ(points.Text, "7");  // no scheme: the points shown stay

    exec("INSERT INTO REWARDMASTER (RewardCode, RewardType, RewardAmountPerPoint) VALUES (1, 1, 100)");
    const std::vector<PointsCase> cases = {
        {100, "1249.50", "12"}, {100, "99.99", "0"}, {100, "100.00", "1"}, {0.5, "10.25", "20"},
        {100, "-150", "-2"},    {100, "", "0"},      {0, "500", "0"},      {nullDouble(), "500", "0"},
    };
    for (const PointsCase& c : cases) {
        SCOPED_TRACE(c.total.toStdString());
        exec("UPDATE REWARDMASTER SET RewardAmountPerPoint = ?", {c.perPoint});
        points.Text = "7";
        doc.controls().txtItemTotalValue().Text = c.total;
        Cal_EarnedPoints(doc);
        EXPECT_EQ(points.Text, c.points);
    }

    // The foot fills them while the reward points are shown.
    exec("UPDATE REWARDMASTER SET RewardAmountPerPoint = 100");
    lines(doc, {250});
    points.Text = "";
    Cal_NetAmount(doc, true, 1);
    EXPECT_EQ(points.Text, "");
    CONTROLS.SoftAddPrint = true;
    Cal_NetAmount(doc, true, 1);
    EXPECT_EQ(points.Text, "2");
    EXPECT_EQ(loggedTotal(), 0);
}

}  // namespace
}  // namespace kavrol::test
