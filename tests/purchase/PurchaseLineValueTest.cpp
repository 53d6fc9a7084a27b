// The valuation of the line being entered: what the boxes show after the operator's steps.
#include <functional>
#include <map>

#include "PurchaseLineFixture.h"
#include "core/Settings.h"

namespace kavrol::test {
namespace {

using namespace PurchaseListLayout;

class PurchaseLineValueTest : public PurchaseLineTest {};

TEST_F(PurchaseLineValueTest, TheBoxesOfTheLineFollowTheOperatorsSteps) {
    struct Case {
        const char* name;
        std::function<void()> steps;
        std::map<QString, QString> boxes;
        double rateWithTax = -1;  // -1: not looked at
        QStringList messages;
        QString focus;
    };
    const Case cases[] = {
        {"an inclusive rate of 118 at 18 % is 100 before tax",
         [&] { loadItem("P02"); },
         {{"txtItemRate", "100.00"},
          {"txtTaxValue", "18.00"},
          {"txtItemValue", "100.00"},
          {"txtTaxPrecentage", "18"},
          {"txtDiscountValue", "0.00"},
          {"txtItemQuantity", "1"}},
         118},
        {"an inclusive rate typed, then another tax percentage",
         [&] {
             loadItem("P02");
             quantity("2");
             entry->txtItemRate_GotFocus();
             setBox("txtItemRate", "118");
             entry->txtItemRate_LostFocus();
             entry->txtTaxPrecentage_GotFocus();
             setBox("txtTaxPrecentage", "12");
             entry->txtTaxPrecentage_LostFocus();
         },
         {{"txtItemRate", "105.36"}, {"txtItemValue", "210.72"}, {"txtTaxValue", "25.28"}},
         118},
        {"an inclusive rate left unchanged is taken out once",
         [&] {
             loadItem("P02");
             entry->txtItemRate_GotFocus();
             entry->txtItemRate_LostFocus();
         },
         {{"txtItemRate", "100.00"}, {"txtTaxValue", "18.00"}},
         118},
        {"two levels: 2.15 is 3.03, 39 packets",
         [&] {
             loadItem("B01");
             quantity("2.15");
         },
         {{"txtItemQuantity", "3.03"},
          {"txtDiscountPercent", "10"},
          {"txtDiscountValue", "7.80"},
          {"txtItemValue", "70.20"},
          {"txtTaxValue", "3.51"}}},
        {"a discount of 10 % on 3 at 40",
         [&] {
             loadItem("P01");
             quantity("3");
         },
         {{"txtItemQuantity", "3"},
          {"txtItemRate", "40"},
          {"txtDiscountValue", "12.00"},
          {"txtItemValue", "108.00"},
          {"txtTaxValue", "5.40"},
          {"txtSaleRate", "50.00"}}},
        {"a discount value typed stands while the percentage is 0",
         [&] {
             loadItem("P01");
             setBox("txtDiscountPercent", "0");
             entry->txtDiscountPercent_LostFocus();
             quantity("3");
             setBox("txtDiscountValue", "20");
             entry->txtDiscountValue_LostFocus();
         },
         {{"txtDiscountPercent", "0.00"}, {"txtItemValue", "100.00"}, {"txtTaxValue", "5.00"}}},
        {"a discount value above quantity times rate is refused",
         [&] {
             loadItem("P01");
             setBox("txtDiscountPercent", "0");
             entry->txtDiscountPercent_LostFocus();
             setBox("txtDiscountValue", "40.01");
             entry->txtDiscountValue_LostFocus();
         },
         {{"txtDiscountValue", "40.01"}, {"txtItemValue", "36.00"}},
         -1,
         {"Discount Value Exceeded "},
         "txtDiscountValue"},
        {"a discount percentage above 100 is refused, not applied",
         [&] {
             loadItem("P01");
             quantity("3");
             setBox("txtDiscountPercent", "150");
             entry->txtDiscountPercent_LostFocus();
         },
         {{"txtDiscountPercent", "150"}, {"txtDiscountValue", "12.00"}, {"txtItemValue", "108.00"}},
         -1,
         {" Discount Percentage Exceeded "},
         "txtDiscountPercent"},
        {"a batch typed takes the item's latest line of it",
         [&] {
             loadItem("T01");
             setBox("txtBatchNo", "bt1");
             entry->txtBatchNo_LostFocus();
         },
         {{"txtBatchNo", "BT1"}, {"txtMRPPrice", "130.00"}, {"txtDealerprice", "110.00"}, {"txtSaleRate", "125.00"}}},
        {"a quantity that is no number is 0",
         [&] {
             loadItem("P01");
             quantity("abc");
         },
         {{"txtItemQuantity", "0"}, {"txtItemValue", "0.00"}, {"txtTaxValue", "0.00"}}},
        {"a sale rate of 0 becomes the purchase rate",
         [&] {
             loadItem("P01");
             setBox("txtSaleRate", "0");
             entry->Cal_ItemValue();
         },
         {{"txtSaleRate", "40.00"}}},
        {"the MRP is the sale rate when no sale rate is given",
         [&] {
             loadItem("L01");
             setBox("txtSaleRate", "0.00");
             setBox("txtMRPPrice", "15");
             entry->txtMRPPrice_LostFocus();
         },
         {{"txtSaleRate", "15.00"}}},
        {"the second series values without discount or tax",
         [&] {
             doc->setPurchaseType(2);
             loadItem("P01");
             quantity("3");
         },
         {{"txtItemValue", "120.00"}, {"txtDiscountValue", "0.00"}, {"txtTaxValue", "0.00"}}},
        {"a two-level line of the second series by its sub-units",
         [&] {
             doc->setPurchaseType(2);
             loadItem("B01");
             quantity("2.15");
         },
         {{"txtItemQuantity", "3.03"}, {"txtItemValue", "78.00"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        newBill();
        messages.clear();
        messages.allowUnexpected(true);
        screen->focus.clear();
        c.steps();
        for (const auto& [box, text] : c.boxes) EXPECT_EQ(doc->control(box).Text, text) << box.toStdString();
        if (c.rateWithTax >= 0) EXPECT_EQ(doc->RateWithTax, c.rateWithTax);
        QStringList shown;
        for (const ShownMessage& m : messages.shown()) {
            shown << m.prompt;
            EXPECT_EQ(m.title, "Purchase");
        }
        EXPECT_EQ(shown, c.messages);
        if (!c.focus.isEmpty()) {
            EXPECT_EQ(screen->focus, c.focus);
            EXPECT_EQ(screen->selected.last(), c.focus);
        }
    }
}

TEST_F(PurchaseLineValueTest, ABatchLineKeepsItsExpiryMonth) {
    loadItem("T01");
    EXPECT_EQ(screen->focus, "txtBatchNo");
    setBox("txtBatchNo", "bt1");
    entry->txtBatchNo_LostFocus();
    EXPECT_EQ(doc->dtpExpiryDate().Value, QDate(2027, 3, 1));
    quantity("4");
    add();
    EXPECT_EQ(messages.pending(), 0u);
    ASSERT_EQ(doc->lineCount(), 1);
    EXPECT_EQ(cell(1, BatchNo), "BT1");
    EXPECT_EQ(cell(1, ExpDate), "Mar-2027");
    EXPECT_EQ(cell(1, MRPRate), "130");
    EXPECT_EQ(cell(1, SaleRate), "125.00");
    // An item without expiry keeps no month on its line.
    loadItem("P01");
    add();
    EXPECT_EQ(cell(2, ExpDate), "");
}

TEST_F(PurchaseLineValueTest, AFreeQuantityIsALineOfItsOwnAtRateZero) {
    loadItem("P01");
    setBox("txtDiscountPercent", "0");
    entry->txtDiscountPercent_LostFocus();
    setBox("txtDiscountValue", "0");
    quantity("10");
    setBox("txtItemRate", "50");
    entry->txtItemRate_LostFocus();
    setBox("txtFreeQuantity", "2");
    entry->txtFreeQuantity_LostFocus();
    add();
    ASSERT_EQ(doc->lineCount(), 2);
    EXPECT_EQ(QStringList({cell(1, SlNo), cell(1, Quantity), cell(1, Rate), cell(1, Value), cell(1, TaxPercent)}),
              QStringList({"1", "10", "50.00", "500.00", "5.00"}));
    EXPECT_EQ(QStringList({cell(2, SlNo), cell(2, Quantity), cell(2, Rate), cell(2, Value), cell(2, TaxPercent)}),
              QStringList({"2", "2", "0.00", "0.00", "0.00"}));
    EXPECT_EQ(cell(2, SaleRate), "50.00");
    EXPECT_EQ(doc->sbrTotal(4).Text, "12");
    EXPECT_EQ(doc->controls().slotBox(1).Text, "25.00");
    EXPECT_EQ(doc->txtFreeQuantity().Text, "0");
}

TEST_F(PurchaseLineValueTest, AFreeQuantityThatIsNoNumberIsZero) {
    loadItem("B01");
    doc->txtItemQuantity().Text = "0.13";
    setBox("txtFreeQuantity", "x");
    entry->txtFreeQuantity_LostFocus();
    EXPECT_EQ(doc->txtFreeQuantity().Text, "0");
    EXPECT_EQ(doc->txtItemQuantity().Text, "1.01");
}

}  // namespace
}  // namespace kavrol::test
