// Finding the item of a purchase line and loading it: the supplier's last purchase rate, the rates, tax,
// discount, unit and stock, the type-ahead list, the pick-list and the item master.
#include <QLineEdit>
#include <QTest>
#include <functional>

#include "PurchaseLineFixture.h"
#include "core/FormFactory.h"
#include "core/Public_Dec.h"
#include "core/Settings.h"
#include "core/picklists/frmSearchItem.h"
#include "platform/FormBase.h"

namespace kavrol::test {
namespace {

class PurchaseItemLookupTest : public PurchaseLineTest {
  protected:
    void TearDown() override {
        CONTROLS.DropDownSearchYN = false;
        CONTROLS.StockCheckingYN = false;
        CONTROLS.TaxType = true;
        setFormFactory(nullptr);
        PurchaseLineTest::TearDown();
    }
    void typeId(const QString& text) {
        doc->txtItemRefNo().Text = text;
        entry->txtItemRefNo_Change();
    }
    void typeName(const QString& text) {
        doc->txtItemName().Text = text;
        entry->txtItemName_Change();
    }
    void key(int keyCode, int shift = 0) { entry->txtItemRefNo_KeyDown(keyCode, shift); }
};

TEST_F(PurchaseItemLookupTest, TheLastPurchaseIsTheLatestByDateThenSortNumberThenSerial) {
    struct Case {
        const char* name;
        std::function<void()> purchases;
        double rate;  // 0: none
    };
    const Case cases[] = {
        {"never bought", [] {}, 0},
        {"the later date wins over the greater number",
         [&] {
             storedPurchase("P9", QDate(2026, 3, 1), 9, kSupplier, kPen, 90, 90, 0);
             storedPurchase("P10", QDate(2026, 5, 1), 10, kSupplier, kPen, 95, 95, 0);
         },
         95},
        {"on one date the greater sort number",
         [&] {
             storedPurchase("P11", QDate(2026, 5, 1), 12, kSupplier, kPen, 97, 97, 0);
             storedPurchase("P12", QDate(2026, 5, 1), 11, kSupplier, kPen, 96, 96, 0);
         },
         97},
        {"on one bill the later line",
         [&] {
             storedPurchase("P13", QDate(2026, 5, 1), 13, kSupplier, kPen, 70, 70, 0, 1);
             storedPurchase("P13", QDate(2026, 5, 1), 13, kSupplier, kPen, 71, 71, 0, 2);
         },
         71},
        {"another supplier's purchases do not count",
         [&] { storedPurchase("P14", QDate(2026, 6, 1), 14, 99, kPen, 50, 50, 0); }, 0},
        {"an inclusive item's rate before tax is taken out",
         [&] { storedPurchase("P15", QDate(2026, 6, 1), 15, kSupplier, kSoap, 100, 118, 0); }, 118},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec("DELETE FROM PURCHASEITEMS WHERE PurchaseNo LIKE 'P%'");
        exec("DELETE FROM PURCHASE WHERE PurchaseNo LIKE 'P%'");
        c.purchases();
        const bool inclusive = QString(c.name).contains("inclusive");
        const std::optional<LastPurchase> last = lastPurchase(kSupplier, inclusive ? kSoap : kPen, inclusive);
        EXPECT_EQ(last.has_value(), c.rate > 0);
        if (last) EXPECT_EQ(last->rate, c.rate);
    }
}

TEST_F(PurchaseItemLookupTest, TheSuppliersLastRateAndDiscountAreProposed) {
    struct Case {
        const char* name;
        bool lastRate;
        double lastDiscount;  // -1: never bought
        QString rate, mrp, dealer, discount;
    };
    const Case cases[] = {
        {"last rate off", false, -1, "40", "60", "45", "10"},
        {"never bought from the supplier", true, -1, "40.00", "60.00", "45.00", "0.00"},
        {"bought with a discount: the item's own", true, 5, "120", "140.00", "125.00", "10"},
        {"bought without a discount", true, 0, "120", "140.00", "125.00", "0.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec("DELETE FROM PURCHASEITEMS WHERE PurchaseNo = 'L1'");
        if (c.lastDiscount >= 0) storedPurchase("L1", QDate(2026, 11, 1), 1, kSupplier, kPen, 120, 120, c.lastDiscount);
        newBill();
        doc->SupplierLastRate = c.lastRate;
        loadItem("P01");
        EXPECT_EQ(doc->txtItemRate().Text, c.rate);
        EXPECT_EQ(doc->txtMRPPrice().Text, c.mrp);
        EXPECT_EQ(doc->txtDealerprice().Text, c.dealer);
        EXPECT_EQ(doc->txtDiscountPercent().Text, c.discount);
        EXPECT_FALSE(doc->txtDiscountPercent().Locked);
    }
}

TEST_F(PurchaseItemLookupTest, TheItemsRatesTaxUnitAndFlagsFillTheLine) {
    loadItem("B01");
    EXPECT_EQ(doc->CurrentItemCode, kBox);
    EXPECT_EQ(doc->txtItemName().Text, "Biscuit box");
    EXPECT_EQ(doc->lblUOM().Caption, "BOX");
    EXPECT_EQ(doc->itemUnit(), (ItemUnit{true, 12, 2, "0.00"}));
    EXPECT_EQ(gSubQuantity, 12);
    EXPECT_EQ(doc->txtTaxPrecentage().Text, "5");
    EXPECT_EQ(doc->txtSaleRate().Text, "30.00");
    EXPECT_EQ(doc->ItemRunDateYN, 1);
    EXPECT_FALSE(doc->ItemBatchRequired);
    EXPECT_FALSE(doc->txtBatchNo().Enabled);
    EXPECT_EQ(screen->focus, "txtItemQuantity");
    EXPECT_TRUE(screen->selected.contains("txtItemQuantity"));

    // An item that takes no discount locks both discount boxes.
    loadItem("P02");
    EXPECT_TRUE(doc->txtDiscountPercent().Locked);
    EXPECT_TRUE(doc->txtDiscountValue().Locked);
    EXPECT_EQ(doc->txtDiscountPercent().Text, "0.00");

    // A batch item opens its batch and expiry and takes the focus to the batch.
    loadItem("T01");
    EXPECT_TRUE(doc->txtBatchNo().Enabled);
    EXPECT_TRUE(doc->dtpExpiryDate().Enabled);
    EXPECT_EQ(screen->focus, "txtBatchNo");

    // A profit percentage proposes the sale rate above the rate.
    exec("UPDATE ITEM SET ProfitPercentage = 50 WHERE ItemCode = ?", {kPen});
    loadItem("P01");
    EXPECT_EQ(doc->txtSaleRate().Text, "60.00");
    EXPECT_EQ(doc->ItemProfitPercentage, 50);

    // An item whose unit has no row loads nothing.
    loadItem("X01");
    EXPECT_EQ(doc->txtItemName().Text, "Loose item");
    EXPECT_EQ(doc->txtItemRate().Text, "40");
}

TEST_F(PurchaseItemLookupTest, WithLineTaxesOffAnInclusiveRateStays) {
    CONTROLS.TaxType = false;
    newBill();
    loadItem("P02");
    EXPECT_EQ(doc->txtTaxPrecentage().Text, "0");
    EXPECT_EQ(doc->txtItemRate().Text, "118");
    EXPECT_EQ(doc->txtItemValue().Text, "118.00");
}

TEST_F(PurchaseItemLookupTest, TheStockLabelShowsTheItemsOwnStock) {
    CONTROLS.StockCheckingYN = true;
    storedPurchase("S1", QDate(2026, 11, 1), 1, kSupplier, kBox, 24, 24, 0);
    exec("UPDATE PURCHASEITEMS SET ItemQuantity = 29 WHERE PurchaseNo = 'S1'");
    loadItem("P01");
    EXPECT_EQ(doc->lblCurrentStk().Caption, "25");
    loadItem("B01");
    EXPECT_EQ(doc->lblCurrentStk().Caption, "2.05");
    // The second series holds none of it.
    doc->setPurchaseType(2);
    loadItem("B01");
    EXPECT_EQ(doc->lblCurrentStk().Caption, "0.00");
    doc->setPurchaseType(1);
    // An item that keeps no stock shows 0, not the figure before it.
    exec("UPDATE ITEM SET StockRequired = 0 WHERE ItemCode = ?", {kPen});
    loadItem("P01");
    EXPECT_EQ(doc->lblCurrentStk().Caption, "0");
}

TEST_F(PurchaseItemLookupTest, TheTypeAheadListOffersTheItemsAndItsHighlightWins) {
    CONTROLS.DropDownSearchYN = true;
    struct Case {
        const char* name;
        std::function<void()> steps;
        int loaded;  // 0: refused
    };
    const Case cases[] = {
        {"a partly typed ID takes the first listed", [&] { typeId("P"); }, kPen},
        {"Down takes the next",
         [&] {
             typeId("P");
             key(40);
         },
         kSoap},
        {"Down from the last goes round to the first",
         [&] {
             typeId("P");
             key(40);
             key(40);
         },
         kPen},
        {"an exact ID gives way to the highlight",
         [&] {
             typeId("P01");
             typeId("P0");
             key(40);
             doc->txtItemRefNo().Text = "P01";
         },
         kSoap},
        {"nothing listed", [&] { typeId("Z"); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        newBill();
        messages.allowUnexpected(true);
        messages.clear();
        c.steps();
        EXPECT_EQ(screen->under, "txtItemRefNo");
        entry->txtItemRefNo_LostFocus();
        if (c.loaded) {
            EXPECT_EQ(doc->CurrentItemCode, c.loaded);
            EXPECT_TRUE(screen->grdIdSearch().isHidden());
            EXPECT_EQ(screen->grdIdSearch().grid()->Rows(), 0);
            EXPECT_TRUE(messages.shown().empty());
        } else {
            ASSERT_EQ(messages.shown().size(), 1u);
            EXPECT_EQ(messages.shown()[0].prompt, "Id not exist");
            EXPECT_EQ(screen->focus, "txtItemRefNo");
        }
    }
}

TEST_F(PurchaseItemLookupTest, WithoutTheListOnlyAnExactIdLoads) {
    typeId("P");
    EXPECT_TRUE(screen->grdIdSearch().isHidden());
    messages.expect("Id not exist");
    entry->txtItemRefNo_LostFocus();
    EXPECT_EQ(messages.pending(), 0u);
    EXPECT_EQ(screen->focus, "txtItemRefNo");
    EXPECT_TRUE(screen->selected.contains("txtItemRefNo"));
    EXPECT_EQ(doc->txtItemRefNo().Text, "P");
    loadItem("P01 ");
    EXPECT_EQ(doc->CurrentItemCode, kPen);
    EXPECT_EQ(doc->txtItemRefNo().Text, "P01");
}

TEST_F(PurchaseItemLookupTest, TheNameBoxTakesTheHighlightedItem) {
    CONTROLS.DropDownSearchYN = true;
    typeName("Bis");
    EXPECT_EQ(screen->under, "txtItemName");
    EXPECT_FALSE(screen->grdIdSearch().isHidden());
    int enter = 13;
    entry->txtItemName_KeyDown(enter, 0);
    EXPECT_EQ(enter, 0);
    EXPECT_EQ(doc->CurrentItemCode, kBox);
    EXPECT_EQ(doc->txtItemRefNo().Text, "B01");
    EXPECT_EQ(doc->txtItemQuantity().Text, "1");
    EXPECT_EQ(screen->focus, "txtItemQuantity");
    // Typing a name while the ID box holds text empties both, the character typed included.
    typeId("P");
    typeName("S");
    EXPECT_EQ(doc->txtItemRefNo().Text, "");
    EXPECT_EQ(doc->txtItemName().Text, "");
    EXPECT_TRUE(screen->grdIdSearch().isHidden());
}

TEST_F(PurchaseItemLookupTest, F2PicksFromTheItemSearchAndACancelClearsTheCode) {
    onModal([&](QWidget* w) {
        auto* f = static_cast<frmSearchItem*>(w);
        EXPECT_TRUE(doc->SearchOpen);
        EXPECT_EQ(f->txtId->text(), "B0");
        f->cmdOk_Click();
    });
    doc->txtItemRefNo().Text = "B0";
    key(113);
    EXPECT_FALSE(doc->SearchOpen);
    EXPECT_EQ(doc->CurrentItemCode, kBox);
    EXPECT_EQ(doc->txtItemName().Text, "Biscuit box");

    onModal([](QWidget* w) { static_cast<frmSearchItem*>(w)->cmdCancel_Click(); });
    entry->cmdItemSearch_Click();
    EXPECT_EQ(doc->CurrentItemCode, 0);
    EXPECT_EQ(doc->txtItemRefNo().Text, "B01");
}

TEST_F(PurchaseItemLookupTest, TheKeysOfTheIdBoxAndItsButtons) {
    QStringList made;
    setFormFactory([&](const QString& name) -> KForm* {
        made << name;
        return new KForm(name);
    });
    gProductForm = QStringLiteral("frmProductQuick");
    onModal([&](QWidget* w) {
        EXPECT_TRUE(doc->SearchOpen);
        static_cast<KForm*>(w)->Unload();
    });
    key(45);
    EXPECT_EQ(made, QStringList{"frmProductQuick"});
    EXPECT_FALSE(doc->SearchOpen);

    int ctrlEnter = 13;
    entry->txtItemRefNo_KeyDown(ctrlEnter, 2);
    EXPECT_EQ(screen->focus, "txtItemName");
    EXPECT_EQ(ctrlEnter, 0);

    // Enter on an empty item goes to the first foot field in use.
    doc->controls().txtSalesDiscount().Visible = false;
    int enter = 13;
    entry->txtItemRefNo_KeyDown(enter, 0);
    EXPECT_EQ(screen->focus, "txtPFChargesPercent");
    EXPECT_EQ(enter, 0);

    loadItem("P01");
    entry->cmdItemclear_Click();
    EXPECT_EQ(doc->txtItemRefNo().Text, "");
    EXPECT_EQ(doc->txtItemName().Text, "");
    EXPECT_EQ(doc->CurrentItemCode, 0);
    EXPECT_EQ(screen->focus, "txtItemRefNo");
}

}  // namespace
}  // namespace kavrol::test
