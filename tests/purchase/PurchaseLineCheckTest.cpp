// The checks of a line before it goes into the list, the maximum-stock warning and the stock a line's
// removal needs.
#include <functional>

#include "PurchaseLineFixture.h"
#include "core/Settings.h"
#include "platform/MsgBox.h"

namespace kavrol::test {
namespace {

using namespace PurchaseListLayout;

class PurchaseLineCheckTest : public PurchaseLineTest {
  protected:
    void TearDown() override {
        CONTROLS.MaximumStockAlert = false;
        CONTROLS.TaxType = true;
        PurchaseLineTest::TearDown();
    }
    // What the check showed: each message with its icon.
    QStringList shown() {
        QStringList out;
        for (const ShownMessage& m : messages.shown()) {
            EXPECT_EQ(m.title, "Purchase") << m.prompt.toStdString();
            const int icon = m.style & (vbCritical | vbQuestion | vbExclamation | vbInformation);
            const char* name = icon == vbCritical      ? "error"
                               : icon == vbExclamation ? "warning"
                               : icon == vbInformation ? "information"
                                                       : "none";
            out << m.prompt + " (" + name + ")";
        }
        return out;
    }
};

TEST_F(PurchaseLineCheckTest, EachRuleWithItsMessageAndFocus) {
    struct Case {
        const char* name;
        std::function<void()> setUp;
        bool accepted;
        QStringList messages;
        QString focus;  // where the check sent the focus; empty: nowhere
        bool selected = false;
    };
    const auto pen = [&] {
        loadItem("P01");
        screen->focus.clear();
    };
    const Case cases[] = {
        {"a line that passes", pen, true, {}, ""},
        {"no item ID",
         [&] {
             pen();
             doc->txtItemRefNo().Text.clear();
         },
         false,
         {"Invalid Item ID (warning)"},
         "txtItemRefNo"},
        {"no item and no supplier: only the item is told",
         [&] {
             pen();
             doc->txtItemRefNo().Text.clear();
             doc->txtSuppRefName().Text.clear();
         },
         false,
         {"Invalid Item ID (warning)"},
         "txtItemRefNo"},
        {"an ID of blanks passes the ID rule",
         [&] {
             pen();
             doc->txtItemRefNo().Text = "  ";
         },
         true,
         {},
         ""},
        {"no item name",
         [&] {
             pen();
             doc->txtItemName().Text.clear();
         },
         false,
         {"Please Give Proper Item Name (warning)"},
         "txtItemName"},
        {"no quantity",
         [&] {
             pen();
             doc->txtItemQuantity().Text = "0";
         },
         false,
         {"Please Give Proper Item Quantity (warning)"},
         "txtItemQuantity"},
        {"no quantity, its box disabled",
         [&] {
             pen();
             doc->txtItemQuantity().Text.clear();
             doc->txtItemQuantity().Enabled = false;
         },
         false,
         {"Please Give Proper Item Quantity (warning)"},
         ""},
        {"a supplier of blanks",
         [&] {
             pen();
             doc->txtSuppRefName().Text = "   ";
         },
         false,
         {"Please Select the Supplier Name (warning)"},
         "txtSuppRefName"},
        {"a tax percentage no slot of the kind carries",
         [&] {
             pen();
             doc->txtTaxPrecentage().Text = "7";
         },
         false,
         {" Tax Percentage Not Exist   (information)"},
         "txtTaxPrecentage",
         true},
        {"a tax percentage of 0 asks no slot",
         [&] {
             pen();
             doc->txtTaxPrecentage().Text = "0";
         },
         true,
         {},
         ""},
        {"no batch of a batch item",
         [&] {
             loadItem("T01");
             screen->focus.clear();
         },
         false,
         {" Batch No Should Not Be Empty  (information)"},
         "txtBatchNo"},
        {"no batch, its box out of reach",
         [&] {
             loadItem("T01");
             screen->focus.clear();
             doc->txtBatchNo().Visible = false;
         },
         true,
         {" Batch No Should Not Be Empty  (information)"},
         ""},
        {"a batch the item already has on line 2",
         [&] {
             PurchaseLine other;
             other.ItemCode = kPen;
             other.BatchNo = "BT1";
             other.Rate = 40;
             doc->addLine(other);
             PurchaseLine first;
             first.ItemCode = kTablet;
             first.BatchNo = "BT1";
             first.Rate = 100;
             doc->addLine(first);
             loadItem("T01");
             screen->focus.clear();
             doc->txtBatchNo().Text = "BT1";
         },
         false,
         {" Batch No Exist in  2 th Row  (information)"},
         "txtBatchNo",
         true},
        {"the same batch on a free line",
         [&] {
             PurchaseLine free;
             free.ItemCode = kTablet;
             free.BatchNo = "BT1";
             free.Rate = 0;
             doc->addLine(free);
             loadItem("T01");
             screen->focus.clear();
             doc->txtBatchNo().Text = "BT1";
         },
         true,
         {},
         ""},
        {"a line taken back keeps its own batch",
         [&] {
             loadItem("T01");
             doc->txtBatchNo().Text = "BT1";
             add();
             takeBack(1);
             screen->focus.clear();
         },
         true,
         {},
         ""},
        {"a tax percentage without a tax value",
         [&] {
             pen();
             doc->txtItemRate().Text = "0";
             entry->Cal_ItemValue();
         },
         false,
         {" Tax Value Should not be Zero  (information)"},
         ""},
        {"no sale rate",
         [&] {
             pen();
             doc->txtSaleRate().Text = "0";
         },
         true,
         {" Sale Rate Not given  (error)"},
         ""},
        {"a sale rate below the purchase rate",
         [&] {
             pen();
             doc->txtItemRate().Text = "110";
             doc->txtSaleRate().Text = "100";
             entry->Cal_ItemValue();
         },
         true,
         {" Sale Rate Less than Purchase Rate   (error)"},
         ""},
        {"line taxes off: no sale rate is 0 and told",
         [&] {
             CONTROLS.TaxType = false;
             newBill();
             pen();
             doc->txtSaleRate().Text = "0.00";
         },
         true,
         {" Sale Rate Not given  (error)"},
         ""},
        {"above the maximum stock",
         [&] {
             CONTROLS.MaximumStockAlert = true;
             loadItem("L01");
             screen->focus.clear();
             doc->txtItemQuantity().Text = "11";
         },
         true,
         {"After this Entry Quantity exceed Maximum Stock Level  (error)"},
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CONTROLS.TaxType = true;
        CONTROLS.MaximumStockAlert = false;
        newBill();
        messages.allowUnexpected(true);
        c.setUp();
        messages.clear();
        screen->selected.clear();
        EXPECT_EQ(entry->Item_Check(), c.accepted);
        EXPECT_EQ(shown(), c.messages);
        EXPECT_EQ(screen->focus, c.focus);
        EXPECT_EQ(screen->selected.contains(c.focus), c.selected);
        if (QString(c.name).startsWith("line taxes off")) EXPECT_EQ(doc->txtSaleRate().Text, "0");
    }
}

TEST_F(PurchaseLineCheckTest, TheSecondSeriesHoldsNoLineToATaxValue) {
    doc->setPurchaseType(2);
    loadItem("P01");
    EXPECT_EQ(doc->txtTaxPrecentage().Text, "5");
    EXPECT_TRUE(entry->Item_Check());
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(PurchaseLineCheckTest, TheMaximumStockCountsTheBillsOtherLines) {
    // Bulb: maximum 100, stock 90.
    struct Case {
        const char* name;
        std::function<void()> bill;
        const char* entered;
        bool within;
    };
    const Case cases[] = {
        {"up to the maximum", [] {}, "10", true},
        {"one above", [] {}, "11", false},
        {"another line of the item counts",
         [&] {
             loadItem("L01");
             quantity("5");
             add();
             loadItem("L01");
         },
         "6", false},
        {"the line taken back does not count twice",
         [&] {
             loadItem("L01");
             quantity("5");
             add();
             takeBack(1);
         },
         "10", true},
        {"a loaded bill's stored lines are in the stock already",
         [&] {
             storedPurchase("S1", QDate(2026, 11, 1), 1, kSupplier, kBulb, 10, 10, 0);
             PurchaseLine stored;
             stored.ItemCode = kBulb;
             stored.Quantity = 1;
             stored.DBQty = 1;
             doc->addLine(stored);
             doc->setMode(DocumentModel::Mode::Editing);
             loadItem("L01");
         },
         "9", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec("DELETE FROM PURCHASEITEMS WHERE PurchaseNo = 'S1'");
        newBill();
        c.bill();
        doc->txtItemQuantity().Text = c.entered;
        EXPECT_EQ(entry->IsMaximumStock(kBulb), c.within);
    }
}

TEST_F(PurchaseLineCheckTest, TheMaximumStockOfTwoLevelsCountsSubUnits) {
    exec("UPDATE ITEM SET MaximumStock = 10 WHERE ItemCode = ?", {kBox});
    loadItem("B01");
    quantity("9.11");  // 119 packets
    add();
    loadItem("B01");
    doc->txtItemQuantity().Text = "0.01";
    EXPECT_TRUE(entry->IsMaximumStock(kBox));
    doc->txtItemQuantity().Text = "0.02";  // 121 packets, above 120
    EXPECT_FALSE(entry->IsMaximumStock(kBox));
    // An item that keeps no stock has no maximum.
    exec("UPDATE ITEM SET StockRequired = 0 WHERE ItemCode = ?", {kBox});
    EXPECT_TRUE(entry->IsMaximumStock(kBox));
}

TEST_F(PurchaseLineCheckTest, TheStockOfALineOrItsBatchCoversItsQuantity) {
    struct Case {
        int item;
        const char* batch;
        double quantity;
        bool covered;
    };
    // The pen's stock is 25 (20 opening, 5 bought in batch BT1); batch BT1 of the tablet holds 10.
    const Case cases[] = {{kPen, "", 25, true},        {kPen, "", 26, false},    {kTablet, "BT1", 10, true},
                          {kTablet, "BT1", 11, false}, {kTablet, "", 11, false}, {kTablet, " BT1 ", 10, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(QString("%1 %2 %3").arg(c.item).arg(c.batch).arg(c.quantity).toStdString());
        PurchaseLine line;
        line.ItemCode = c.item;
        line.BatchNo = c.batch;
        line.Quantity = c.quantity;
        EXPECT_EQ(Check_Stock(*doc, line), c.covered);
    }
}

}  // namespace
}  // namespace kavrol::test
