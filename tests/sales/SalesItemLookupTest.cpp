// Finding the item of a sales line by its ID, the type-ahead list, its name, the pick-list and the item
// master, loading it into the strip with the stock the line may take, and taking a batch over.
#include "SalesLineFixture.h"
#include "core/NumText.h"
#include "core/Public_Dec.h"
#include "core/Settings.h"
#include "engine/OpenBillStock.h"
#include "platform/GridView.h"
#include "support/SalesBuilder.h"

namespace kavrol::test {
namespace {

using PriceMode = SalesDocument::PriceMode;
using Mode = DocumentModel::Mode;
using namespace SalesGridLayout;

constexpr int kEnter = 13, kInsert = 45, kF2 = 113, kLeft = 37, kUp = 38, kRight = 39, kDown = 40, kCtrl = 2;

const QString kItemPickList =
    " Select ItemCode , ItemName , ItemRefNo from ITEM where COALESCE(ITEM.BlockSale, 0) = 0 Order by ItemName";

class SalesItemLookupTest : public SalesLineTest {
  protected:
    GridModel& idList() { return *screen->grdIdSearch().grid(); }
    bool idListShown() { return !screen->grdIdSearch().isHidden(); }
    QString highlightedId() { return idList().TextMatrix(idList().Row(), 1); }

    // The batch drop-down as the engine fills it: the heading row, then one row per batch.
    void batchRows(const QList<QStringList>& rows) {
        GridModel& grid = doc->grdBatch();
        grid.setRows(1 + int(rows.size()));
        for (int r = 0; r < rows.size(); ++r)
            for (int c = 0; c < rows[r].size(); ++c) grid.setTextMatrix(r + 1, c, rows[r][c]);
        grid.setRow(1);
        doc->grdBatchBox().Visible = true;
    }
    // A line of a saved bill removed during the edit.
    void removedLine(const SalesLine& line) {
        const int row = SalesBuilder(*doc).line(line);
        Add_GrdRemoved(row, *doc);
        doc->grdItem().RemoveItem(row);
    }
    void expectRefused(const QString& typed) {
        EXPECT_EQ(messages.shown().back().prompt, "Id does not exist");
        EXPECT_EQ(messages.shown().back().title, screen->caption());
        EXPECT_EQ(messages.shown().back().icon(), MsgIcon::Information);
        EXPECT_EQ(screen->focus, "txtItemRefNo");
        EXPECT_EQ(screen->selected.back(), "txtItemRefNo");
        EXPECT_EQ(doc->txtItemRefNo().Text, typed);
    }
};

TEST_F(SalesItemLookupTest, AnItemFoundByItsIdFillsTheStripAtThePriceModesRate) {
    struct Case {
        PriceMode mode;
        QString rate;
    } cases[] = {{PriceMode::Retail, "50.00"}, {PriceMode::Dealer, "45.00"}, {PriceMode::MRP, "60.00"}};
    for (const Case& c : cases) {
        newBill();
        doc->setPriceMode(c.mode);
        loadItem(" S01 ");
        EXPECT_EQ(gItemCode, kSoap);
        EXPECT_EQ(doc->txtItemRefNo().Text, "S01");
        EXPECT_EQ(doc->txtItemName().Text, "Soap");
        EXPECT_EQ(doc->lblUOM().Caption, "NOS");
        EXPECT_EQ(doc->control("lblLocationName").Caption, "Shelf A");
        EXPECT_EQ(doc->txtItemRate().Text, c.rate);
        EXPECT_EQ(doc->txtMRPPrice().Text, "60");
        EXPECT_EQ(doc->txtDealerPrice().Text, "45");
        EXPECT_EQ(doc->txtPurchasePrice().Text, "40.00");
        EXPECT_EQ(doc->txtItemQuantity().Text, "1");
        EXPECT_EQ(doc->txtItemValue().Text, c.rate);
        EXPECT_EQ(doc->lblCurrentStk().Caption, "0");  // stock checking is off
        EXPECT_EQ(doc->control("lblCustOutStanding").Caption, "0.00");
        EXPECT_FALSE(doc->line().StockItem);
        EXPECT_TRUE(doc->line().AllRatesStock);
        EXPECT_FALSE(doc->line().ClearingItem);
        EXPECT_TRUE(screen->focusMoves.isEmpty());
    }
}

// The item master leaves BlockSale as the table has it: an item never blocked is sold.
TEST_F(SalesItemLookupTest, AnItemWhoseSaleBlockWasNeverSetIsFoundByIdAndByPickList) {
    exec("UPDATE ITEM SET BlockSale = NULL WHERE ItemCode = ?", {kSoap});
    newBill();
    loadItem("S01");
    EXPECT_EQ(gItemCode, kSoap);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM (" + kItemPickList + ") L WHERE L.ItemCode = ?", {kSoap}).toInt(), 1);
}

TEST_F(SalesItemLookupTest, TheTypeAheadListIsWalkedRoundAndItsHighlightedRowWinsOverTheTypedId) {
    CONTROLS.DropDownSearchYN = true;
    typeItemId("S0");
    ASSERT_TRUE(idListShown());
    EXPECT_EQ(screen->idSearchUnder, "txtItemRefNo");
    EXPECT_EQ(idList().Rows(), 3);  // blocked items are listed too
    EXPECT_EQ(highlightedId(), "S01");

    const struct {
        int key;
        QString id;
        int itemCode;
    } walk[] = {{kDown, "S02", kShampoo}, {kDown, "S03", kBlocked}, {kDown, "S01", kSoap}, {kUp, "S03", kBlocked}};
    for (const auto& step : walk) {
        keyInItemBox(step.key);
        EXPECT_EQ(highlightedId(), step.id);
        EXPECT_EQ(gItemCode, step.itemCode);
    }
    keyInItemBox(kUp);  // back on S02
    leaveItemBox();
    EXPECT_EQ(gItemCode, kShampoo);
    EXPECT_EQ(doc->txtItemRefNo().Text, "S02");
    EXPECT_EQ(doc->txtItemName().Text, "Shampoo");
    EXPECT_FALSE(idListShown());
    EXPECT_EQ(idList().Rows(), 0);

    // Typing the exact ID of the first match takes that item.
    newBill();
    typeItemId("S01");
    leaveItemBox();
    EXPECT_EQ(gItemCode, kSoap);
}

TEST_F(SalesItemLookupTest, WithBarCodesOrWithoutDropDownsTypingOpensNoListAndTheExactIdIsFound) {
    for (const bool barCodes : {true, false}) {
        newBill();
        CONTROLS.BarCodeYN = barCodes;
        CONTROLS.DropDownSearchYN = barCodes;
        typeItemId("S02");
        EXPECT_FALSE(idListShown());
        leaveItemBox();
        EXPECT_EQ(gItemCode, kShampoo);
    }
}

TEST_F(SalesItemLookupTest, AnUnknownOrBlockedIdIsRefusedHoweverItIsReached) {
    struct Case {
        bool dropDowns;
        QString typed;
        int downs;
    } cases[] = {
        {false, "ZZ", 0}, {false, "S03", 0},  // blocked: the exact look-up leaves it out
        {true, "ZZ", 0},                      // the list shows without rows
        {true, "S03", 0},                     // the list offers the blocked item
        {true, "S0", 2},                      // walked onto the blocked item
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        newBill();
        gItemCode = 0;
        CONTROLS.DropDownSearchYN = c.dropDowns;
        typeItemId(c.typed);
        for (int i = 0; i < c.downs; ++i) keyInItemBox(kDown);
        messages.expect("Id does not exist");
        leaveItemBox();
        expectRefused(c.typed);
        EXPECT_EQ(doc->txtItemName().Text, "");
        EXPECT_EQ(idListShown(), c.dropDowns);
    }
}

TEST_F(SalesItemLookupTest, AnItemIsFoundByItsNameAndABlockedOneIsRefused) {
    CONTROLS.DropDownSearchYN = true;
    doc->txtItemRefNo().Text = "S01";
    typeItemName("sha");
    EXPECT_EQ(doc->txtItemRefNo().Text, "");
    ASSERT_TRUE(idListShown());
    EXPECT_EQ(screen->idSearchUnder, "txtItemName");
    EXPECT_EQ(highlightedId(), "S02");
    int enter = kEnter;
    entry->txtItemName_KeyDown(enter, 0);  // Enter is not passed on
    EXPECT_TRUE(screen->focusMoves.isEmpty());
    entry->txtItemName_LostFocus();
    EXPECT_EQ(gItemCode, kShampoo);
    EXPECT_EQ(doc->txtItemRefNo().Text, "S02");
    EXPECT_EQ(doc->txtItemName().Text, "Shampoo");
    EXPECT_FALSE(idListShown());

    // Down in the name box walks the list: "Soap" then "Soap Blocked".
    newBill();
    typeItemName("Soap");
    int down = kDown;
    entry->txtItemName_KeyDown(down, 0);
    EXPECT_EQ(highlightedId(), "S03");
    messages.expect("Id does not exist");
    entry->txtItemName_LostFocus();
    expectRefused("S03");

    // Clearing the name hides the list.
    typeItemName("Sha");
    typeItemName(" ");
    EXPECT_FALSE(idListShown());
}

TEST_F(SalesItemLookupTest, F2PicksTheItemFromThePickListAndACancelEmptiesTheBox) {
    pickListChooses(kShampoo);
    keyInItemBox(kF2);
    EXPECT_EQ(askedSql, kItemPickList);
    EXPECT_EQ(gItemCode, kShampoo);
    EXPECT_EQ(doc->txtItemRefNo().Text, "S02");
    EXPECT_EQ(screen->focus, "txtItemQuantity");
    EXPECT_EQ(screen->selected.back(), "txtItemQuantity");
    EXPECT_FALSE(doc->line().ChildFormOpen);

    // A batch item goes to the batch box.
    CONTROLS.BatchNumberYN = true;
    pickListChooses(kTablet);
    entry->cmdItemSearch_Click();
    EXPECT_EQ(gItemCode, kTablet);
    EXPECT_EQ(screen->focus, "txtBatchNo");

    typeItemId("S0");
    pickListChooses(0);
    keyInItemBox(kF2);
    EXPECT_EQ(doc->txtItemRefNo().Text, "");
    EXPECT_EQ(gItemCode, 0);
}

TEST_F(SalesItemLookupTest, InsertAndTheNewItemButtonOpenTheItemMasterWithTheChildFormFlagRaised) {
    itemMasterOpens();
    keyInItemBox(kInsert);
    EXPECT_EQ(mastersMade, QStringList({"frmProductNormal"}));
    EXPECT_TRUE(childFormOpenWhileShown);
    EXPECT_FALSE(doc->line().ChildFormOpen);

    itemMasterOpens();
    entry->cmdNewItemAdd_Click();
    EXPECT_EQ(mastersMade.size(), 2);
    EXPECT_EQ(screen->focus, "txtItemRefNo");
    EXPECT_EQ(screen->selected.back(), "txtItemRefNo");
    EXPECT_EQ(gItemCode, 0);
}

TEST_F(SalesItemLookupTest, WhileALineIsTakenBackTheItemBoxIgnoresKeysAndItsButtonsRefuse) {
    loadItem("S01");
    doc->line().ItemEditMode = true;
    typeItemId("S02");
    for (const int key : {kF2, kInsert, kDown, kEnter}) keyInItemBox(key);
    leaveItemBox();
    EXPECT_EQ(gItemCode, kSoap);
    EXPECT_TRUE(screen->focusMoves.isEmpty());

    messages.expect("This operation not allowed in Item Edit mode");
    entry->cmdItemSearch_Click();
    messages.expect("This operation not allowed int Item Edit mode");
    entry->cmdNewItemAdd_Click();
    for (const ShownMessage& m : messages.shown()) {
        EXPECT_EQ(m.title, screen->caption());
        EXPECT_EQ(m.icon(), MsgIcon::Information);
    }
}

TEST_F(SalesItemLookupTest, EnterOnAnEmptyBoxLeavesTheLinesAndCtrlEnterGoesToTheName) {
    keyInItemBox(kEnter);
    EXPECT_EQ(screen->focus, "btnItemRemove");
    typeItemId("S01");
    screen->focusMoves.clear();
    keyInItemBox(kEnter);
    EXPECT_TRUE(screen->focusMoves.isEmpty());
    keyInItemBox(kEnter, kCtrl);
    EXPECT_EQ(screen->focus, "txtItemName");
}

TEST_F(SalesItemLookupTest, TheStockShownIsTheStockLessWhatTheOpenBillTakesPlusWhatTheSavedBillGivesBack) {
    CONTROLS.StockCheckingYN = true;
    // Soap: opening 10 + purchase 5. The saved bill S1 sold 5 + 1 + 2, leaving 7.
    // Tablet strips (12 to the strip): 30 bought in batch BT1; S1 sold 12, leaving 18.
    struct Case {
        const char* name;
        bool lookUp;
        Mode mode;
        int itemCode;
        QString id;
        QString shown;
    };
    const Case cases[] = {
        // lines 3 and 2 of soap, 1 of shampoo: 15 - 5
        {"new bill", false, Mode::New, kSoap, "S01", "10.00"},
        // a line lowered 5 to 3 gives 2, one raised 1 to 3 takes 2, a new one takes 4, a removed line (saved 2,
        // lowered to 1 before it went) gives its saved 2: 7 + 2 - 2 - 4 + 2
        {"saved bill", false, Mode::Editing, kSoap, "S01", "5.00"},
        {"new bill, lots", true, Mode::New, kSoap, "S01", "10.00"},
        {"saved bill, lots", true, Mode::Editing, kSoap, "S01", "5.00"},
        // a line of 1.00 (12): 30 - 12 = 18
        {"new bill, batches", true, Mode::New, kTablet, "T01", "1.06"},
        // a line lowered from 1.00 to 0.06 gives 6, a removed line saved 0.03 gives 3: 18 + 9 = 27
        {"saved bill, batches", true, Mode::Editing, kTablet, "T01", "2.03"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec("DELETE FROM SALESITEMS");
        newBill();
        CONTROLS.PriceLookUpYN = c.lookUp;
        CONTROLS.BatchNumberYN = c.itemCode == kTablet;
        SalesBuilder b(*doc);
        const bool editing = c.mode == Mode::Editing;
        if (c.itemCode == kSoap) {
            if (!editing) {
                b.line(soldLine(kSoap, 3, 0, 1));
                b.line(soldLine(kSoap, 2, 0, 2));
                b.line(soldLine(kShampoo, 1, 0, 3));
                b.lot(kSoap, 1, "OP", 40, 3);
                b.lot(kSoap, 2, "P1", 40, 2);
                b.lot(kShampoo, 3, "OP", 70, 1);
            } else {
                savedSale("S1", kSoap, 5, 50);
                savedSale("S1", kSoap, 1, 50);
                savedSale("S1", kSoap, 2, 50);
                b.line(soldLine(kSoap, 3, 5, 1));
                b.line(soldLine(kSoap, 3, 1, 2));
                b.line(soldLine(kSoap, 4, 0, 3));
                b.line(soldLine(kShampoo, 9, 0, 4));
                removedLine(soldLine(kSoap, 1, 2, 5));
                b.lot(kSoap, 1, "OP", 40, 3, 5);
                b.lot(kSoap, 2, "OP", 40, 3, 1);
                b.lot(kSoap, 3, "P1", 40, 4, 0);
                b.lot(kShampoo, 4, "OP", 70, 9, 0);
                b.lot(doc->lvwRemovedDupItem(), {kSoap, "OP", 40, 1, 5, "1", 2});
            }
        } else {
            if (!editing) {
                b.line(soldLine(kTablet, 1, 0, 1));
            } else {
                savedSale("S1", kTablet, 12, 120);
                b.line(soldLine(kTablet, 0.06, 1, 1));
                removedLine(soldLine(kTablet, 0.02, 0.03, 2));
            }
        }
        doc->setMode(c.mode);
        loadItem(c.id);
        EXPECT_EQ(doc->lblCurrentStk().Caption, c.shown);
        EXPECT_TRUE(doc->line().StockItem);
    }
}

TEST_F(SalesItemLookupTest, AStockCountOfSubUnitsShowsInUnitsWithItsSign) {
    CONTROLS.StockCheckingYN = true;
    struct Case {
        double onBill;
        QString shown;
    } cases[] = {{0, "2.05"}, {1.10, "0.07"}, {2.05, "0.00"}, {2.06, "-0.01"}, {3.00, "-0.07"}};
    for (const Case& c : cases) {
        newBill();
        if (c.onBill > 0) SalesBuilder(*doc).line(soldLine(kBiscuit, c.onBill, 0, 1, 120));
        loadItem("B01");
        EXPECT_EQ(doc->lblCurrentStk().Caption, c.shown) << c.onBill;
        EXPECT_TRUE(gSubQtyYN);
        EXPECT_EQ(gSubQuantity, 12);
        EXPECT_EQ(doc->lblUOM().Caption, "BOX");
    }
    loadItem("S01");
    EXPECT_FALSE(gSubQtyYN);
    EXPECT_EQ(gSubQuantity, 1);
    EXPECT_EQ(gQtyFormat, "0.00");
}

TEST_F(SalesItemLookupTest, ATaxInclusiveItemShowsItsRateBeforeTaxAndIsValuedAtQuantityOne) {
    CONTROLS.TaxType = true;
    doc->txtItemQuantity().Text = "0";
    loadItem("X01");
    EXPECT_TRUE(doc->line().RateIncludesTax);
    EXPECT_EQ(doc->line().InclusiveRate, 112);
    EXPECT_EQ(doc->txtTaxPrecentage().Text, "12");
    EXPECT_EQ(doc->txtItemRate().Text, "100.00");
    EXPECT_EQ(doc->txtTaxValue().Text, "12.00");
    EXPECT_EQ(doc->txtItemValue().Text, "100.00");
    EXPECT_FALSE(doc->txtDiscountPercent().Enabled);
    EXPECT_FALSE(doc->txtDiscountValue().Enabled);

    // An item whose rate excludes tax opens the discount boxes to the administrator.
    loadItem("S01");
    EXPECT_FALSE(doc->line().RateIncludesTax);
    EXPECT_EQ(doc->txtTaxValue().Text, "2.50");
    EXPECT_TRUE(doc->txtDiscountPercent().Enabled);
    EXPECT_TRUE(doc->txtDiscountValue().Enabled);
}

TEST_F(SalesItemLookupTest, TheRateBoxFollowsTheRateChangeRightAndTheDiscountBoxesTheItemDiscountRight) {
    struct Case {
        bool rateChange, itemDiscount;
    } cases[] = {{false, false}, {true, false}, {false, true}, {true, true}};
    for (const Case& c : cases) {
        exec("DELETE FROM SALESENTRYRIGHTS");
        newBill();
        generalUser(c.rateChange, c.itemDiscount);
        loadItem("S01");
        EXPECT_EQ(doc->txtItemRate().Enabled, c.rateChange);
        EXPECT_EQ(doc->txtDiscountPercent().Enabled, c.itemDiscount);
        EXPECT_EQ(doc->txtDiscountValue().Enabled, c.itemDiscount);
    }
}

TEST_F(SalesItemLookupTest, TheCustomersLastRateAndDiscountComeFirstAndTheItemsOwnDiscountFillsIn) {
    CONTROLS.DiscountPercentYN = true;
    doc->switches().LastRateMode = true;
    doc->setCustomerCode(500);
    doc->setPriceMode(PriceMode::Dealer);
    loadItem("S01");  // never sold to the customer: the dealer price and the item's discount
    EXPECT_EQ(doc->txtItemRate().Text, "45.00");
    EXPECT_EQ(doc->txtDiscountPercent().Text, "2.50");
    EXPECT_TRUE(doc->txtDiscountPercent().TabStop);

    exec("INSERT INTO SALES (SalesNo, SalesType, Customer, SortSalesNo) VALUES ('S9', 1, 500, 9)");
    exec(
        "INSERT INTO SALESITEMS (SalesNo, SalesType, ItemCode, ItemQuantity, ItemRate, DiscountPercent) "
        "VALUES ('S9', 1, ?, 1, 48, 3)",
        {kSoap});
    newBill();
    doc->switches().LastRateMode = true;
    doc->setCustomerCode(500);
    loadItem("S01");
    EXPECT_EQ(doc->txtItemRate().Text, "48.00");
    EXPECT_EQ(doc->txtDiscountPercent().Text, "3.00");

    // Shampoo allows no discount: its box leaves the tab order and keeps its text.
    loadItem("S02");
    EXPECT_FALSE(doc->txtDiscountPercent().TabStop);
}

TEST_F(SalesItemLookupTest, UnderPriceLookUpTheFirstRateRowIsTakenWithoutShowingTheList) {
    CONTROLS.PriceLookUpYN = true;
    CONTROLS.StockCheckingYN = true;
    doc->setPriceMode(PriceMode::Dealer);
    // The one sale price of soap: the opening lot and the purchase at 50, MRP 60, dealer 45.
    ListModel& rates = doc->lvwRate();
    const int row = rates.Add("50.00");
    for (const auto& [sub, text] : {std::pair{1, "15.00"}, {2, "60.00"}, {3, "45.00"}})
        rates.setSubItems(row, sub, text);
    loadItem("S01");
    EXPECT_EQ(doc->lvwRate().SelectedItem(), 1);
    EXPECT_EQ(doc->txtItemRate().Text, "45.00");
    EXPECT_EQ(doc->txtItemRate().Tag, "50.00");
    EXPECT_EQ(doc->txtMRPPrice().Text, "60.00");
    EXPECT_EQ(doc->lblCurrentStk().Caption, "15.00");
    EXPECT_FALSE(doc->line().RatePicked);
    EXPECT_FALSE(doc->lvwRateBox().Visible);
    EXPECT_TRUE(screen->focusMoves.isEmpty());
}

TEST_F(SalesItemLookupTest, TheRegionalNameTakesThePlaceOfTheNameOnlyWhenShownAndPresent) {
    exec("UPDATE ITEM SET ItemRegName = 'Sabun' WHERE ItemCode = ?", {kSoap});
    struct Case {
        bool shown;
        QString id;
        bool regionalVisible;
    } cases[] = {{true, "S01", true}, {true, "S02", false}, {false, "S01", false}};
    for (const Case& c : cases) {
        newBill();
        doc->switches().RegionalNameShown = c.shown;
        loadItem(c.id);
        EXPECT_EQ(doc->control("lblRegionlaName").Caption, c.id == "S01" ? "Sabun" : "");
        EXPECT_EQ(doc->control("lblRegionlaName").Visible, c.regionalVisible);
        EXPECT_EQ(doc->txtItemName().Visible, !c.regionalVisible);
    }
    // An item kept in no location leaves the location label as it was.
    loadItem("S01");
    loadItem("S02");
    EXPECT_EQ(doc->control("lblLocationName").Caption, "Shelf A");
}

TEST_F(SalesItemLookupTest, AnItemWithoutAUnitRowLoadsAndAMissingItemOnlyRefreshesTheOutstanding) {
    loadItem("L01");
    EXPECT_EQ(gItemCode, kLoose);
    EXPECT_EQ(doc->txtItemName().Text, "Loose item");
    EXPECT_EQ(doc->lblUOM().Caption, "");
    EXPECT_EQ(doc->txtItemRate().Text, "10.00");

    doc->control("lblCustOutStanding").Caption = "x";
    gItemCode = 999;
    entry->Restore_ItemInfo();
    EXPECT_EQ(doc->txtItemName().Text, "Loose item");
    EXPECT_EQ(doc->control("lblCustOutStanding").Caption, "0.00");
}

TEST_F(SalesItemLookupTest, ABatchTakenOverFromTheDropDownSetsBatchExpiryQuantityAndTheRateByPriceMode) {
    CONTROLS.DropDownSearchYN = true;
    CONTROLS.BatchNumberYN = true;
    struct Case {
        QString typed;  // "T01" is found exactly; "T0" only through the drop-down
        bool taxType;
        PriceMode mode;
        QString rate, value;
    } cases[] = {
        // 12 strips... 1.06 is 18 tablets: 120 / 12 x 18
        {"T01", true, PriceMode::Retail, "120.00", "180.00"},
        {"T0", true, PriceMode::Retail, "120.00", "180.00"},
        {"T01", true, PriceMode::Dealer, "110.00", "165.00"},
        {"T0", true, PriceMode::MRP, "130.00", "195.00"},
        // without item-wise tax the rate stays as loaded and the line is not valued again
        {"T0", false, PriceMode::Dealer, "110.00", "110.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        newBill();
        CONTROLS.TaxType = c.taxType;
        doc->setPriceMode(c.mode);
        typeItemId(c.typed);
        batchRows({{"BT1", "Mar-2027", "1.06", "120.00", "130.00", "100.00"},
                   {"BT2", "", "0.05", "125.00", "135.00", "115.00"}});
        doc->grdBatch().setTextMatrix(1, 5, "110.00");
        leaveItemBox();
        EXPECT_EQ(gItemCode, kTablet);
        EXPECT_EQ(doc->txtBatchNo().Text, "BT1");
        EXPECT_EQ(doc->dtpExpiryDate().Value, QDate(2027, 3, 1));
        EXPECT_EQ(doc->txtItemQuantity().Text, "1.06");
        EXPECT_EQ(doc->lblCurrentStk().Caption, "1.06");
        EXPECT_EQ(doc->txtItemRate().Text, c.rate);
        EXPECT_EQ(doc->txtItemValue().Text, c.value);
        if (c.taxType) {
            EXPECT_EQ(doc->txtMRPPrice().Text, "130.00");
            EXPECT_EQ(doc->txtDealerPrice().Text, "110.00");
            EXPECT_EQ(doc->txtTaxValue().Text, Format(Val(c.value) * 5 / 100, "0.00"));
        }
        EXPECT_FALSE(doc->grdBatchBox().Visible);
        EXPECT_EQ(doc->grdBatch().Rows(), 1);
        EXPECT_FALSE(doc->line().ClearingItem);
    }
}

TEST_F(SalesItemLookupTest, TheBatchDropDownIsWalkedRoundItsBatchesAndNeverOntoItsHeading) {
    CONTROLS.DropDownSearchYN = true;
    CONTROLS.BatchNumberYN = true;
    CONTROLS.StockCheckingYN = true;
    typeItemId("T0");
    batchRows({{"BT1", "Mar-2027", "1.00"}, {"BT2", "Apr-2027", "0.05"}});
    doc->line().StockItem = true;
    doc->line().BatchDropDownActive = true;
    const int walk[][2] = {{kDown, 2}, {kDown, 1}, {kUp, 2}, {kUp, 1}};
    for (const auto& step : walk) {
        keyInItemBox(step[0]);
        EXPECT_EQ(doc->grdBatch().Row(), step[1]);
        EXPECT_EQ(doc->grdBatch().TopRow(), step[1]);
        EXPECT_EQ(doc->grdBatch().ColSel(), doc->grdBatch().Cols() - 1);
    }
    EXPECT_TRUE(doc->grdBatchBox().Visible);

    // Left closes the batch drop-down and hands the arrows back to the item list.
    keyInItemBox(kLeft);
    EXPECT_FALSE(doc->grdBatchBox().Visible);
    EXPECT_EQ(doc->grdBatch().Rows(), 1);
    EXPECT_FALSE(doc->line().BatchDropDownActive);
}

TEST_F(SalesItemLookupTest, RightLoadsTheHighlightedItemsUnitAndFlagsAndOpensNothingForAnItemWithoutBatches) {
    CONTROLS.DropDownSearchYN = true;
    CONTROLS.BatchNumberYN = true;
    typeItemId("B0");
    keyInItemBox(kRight);
    EXPECT_EQ(gItemCode, kBiscuit);
    EXPECT_TRUE(gSubQtyYN);
    EXPECT_EQ(gSubQuantity, 12);
    EXPECT_TRUE(doc->line().StockItem);
    EXPECT_FALSE(doc->line().BatchItem);
    EXPECT_FALSE(doc->grdBatchBox().Visible);
    EXPECT_FALSE(doc->line().BatchDropDownActive);

    // A batch item whose stock is not checked: the batch drop-down closes again in the same key press.
    typeItemId("T0");
    keyInItemBox(kRight);
    EXPECT_TRUE(doc->line().BatchItem);
    EXPECT_TRUE(doc->line().BatchDropDownActive);
    EXPECT_FALSE(doc->grdBatchBox().Visible);
    EXPECT_EQ(doc->grdBatch().Rows(), 1);
}

TEST_F(SalesItemLookupTest, ArrowsWithOnlyTheBatchListOpenCloseItForAnItemWhoseStockIsNotChecked) {
    batchRows({{"BT1", "Mar-2027", "1.00"}});
    doc->line().StockItem = false;
    keyInItemBox(kDown);
    EXPECT_FALSE(doc->grdBatchBox().Visible);
    EXPECT_EQ(doc->grdBatch().Rows(), 1);
}

}  // namespace
}  // namespace kavrol::test
