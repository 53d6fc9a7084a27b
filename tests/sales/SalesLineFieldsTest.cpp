// The strip's boxes: emptying it, the numeric boxes, discount and notes, clearing the item box, the rate
// list, and the quantity and rate boxes.
#include <QPlainTextEdit>
#include <QPushButton>

#include "SalesLineFixture.h"
#include "core/NumText.h"
#include "core/Public_Dec.h"
#include "core/Settings.h"
#include "core/modGenRoutines.h"
#include "core/picklists/frmItemNotes.h"
#include "platform/FormBase.h"
#include "support/SalesBuilder.h"

namespace kavrol::test {
namespace {

using PriceMode = SalesDocument::PriceMode;
using namespace SalesGridLayout;

constexpr int kEnter = 13, kUp = 38, kDown = 40;

class SalesLineFieldsTest : public SalesLineTest {
  protected:
    // Fills the rate list as the engine would: sale price, stock, MRP, dealer.
    void rateRows(const QList<QStringList>& rows) {
        ListModel& list = doc->lvwRate();
        list.Clear();
        for (const QStringList& cells : rows) {
            const int item = list.Add(cells[0]);
            for (int sub = 1; sub < cells.size(); ++sub) list.setSubItems(item, sub, cells[sub]);
        }
    }
    void leaveQuantity(const QString& text) {
        doc->txtItemQuantity().Text = text;
        entry->txtItemQuantity_LostFocus();
    }
};

TEST_F(SalesLineFieldsTest, ClearingTheStripSetsItsTextsAndKeepsABillwiseSalesman) {
    struct Case {
        bool salesmanEntry, billwise, batchNumbers, expiryDates;
        bool salesmanKept, batchEnabled, expiryEnabled;
    } cases[] = {
        {true, false, false, false, false, false, false},  // a salesman per line goes with the line
        {true, true, true, false, true, true, false},      // the bill's salesman stays
        {false, false, true, true, true, true, true},      // no salesman entry
    };
    for (const Case& c : cases) {
        newBill();
        CONTROLS.BatchNumberYN = c.batchNumbers;
        CONTROLS.ExpDateYN = c.expiryDates;
        doc->switches().SalesmanEntry = c.salesmanEntry;
        doc->switches().SalesmanBillwise = c.billwise;
        loadItem("S01");
        doc->txtSalesManID().Text = "SM1";
        doc->txtSalesManName().Text = "Ravi";
        gSalesManCode = 4;
        doc->txtItemNotes().Text = "gift wrap";
        doc->txtBatchNo().Text = "B9";
        doc->line().ItemEditMode = true;
        doc->line().RatePicked = true;
        doc->btnItemAdd().Caption = "&Edit";
        rateRows({{"50.00", "10.00", "60.00", "45.00"}});
        doc->lvwRateBox().Visible = true;
        doc->grdBatchBox().Visible = true;

        entry->Clear_ItemDetails();

        EXPECT_EQ(gItemCode, 0);
        for (TextBox* box : {&doc->txtItemRefNo(), &doc->txtItemName(), &doc->txtItemNotes(), &doc->txtBatchNo()})
            EXPECT_EQ(box->Text, "");
        EXPECT_EQ(doc->lblUOM().Caption, "");
        EXPECT_EQ(doc->txtItemQuantity().Text, "0");
        for (TextBox* box :
             {&doc->txtItemRate(), &doc->txtDiscountPercent(), &doc->txtDiscountValue(), &doc->txtTaxPrecentage(),
              &doc->txtTaxValue(), &doc->txtItemValue(), &doc->txtMRPPrice(), &doc->txtDealerPrice()})
            EXPECT_EQ(box->Text, "0.00");
        EXPECT_EQ(doc->lblCurrentStk().Caption, "0.00");
        EXPECT_FALSE(doc->line().ItemEditMode);
        EXPECT_FALSE(doc->line().RatePicked);
        EXPECT_EQ(doc->btnItemAdd().Caption, "&Add");
        EXPECT_EQ(doc->txtSalesManID().Text, c.salesmanKept ? "SM1" : "");
        EXPECT_EQ(doc->txtSalesManName().Text, c.salesmanKept ? "Ravi" : "");
        EXPECT_EQ(gSalesManCode, c.salesmanKept ? 4 : 0);
        EXPECT_EQ(doc->txtBatchNo().Enabled, c.batchEnabled);
        EXPECT_EQ(doc->dtpExpiryDate().Enabled, c.expiryEnabled);
        EXPECT_TRUE(doc->txtItemRefNo().Enabled);
        EXPECT_FALSE(doc->lvwRateBox().Visible);
        EXPECT_EQ(doc->lvwRate().Count(), 0);
        // Emptying the item box hides both drop-downs.
        EXPECT_FALSE(doc->grdBatchBox().Visible);
        EXPECT_TRUE(screen->grdIdSearch().isHidden());
        EXPECT_FALSE(doc->line().ClearingItem);
    }
}

TEST_F(SalesLineFieldsTest, TheSevenNumericBoxesTakeDigitsThePointAndBackspaceOnly) {
    EXPECT_EQ(SalesLineEntry::numericBoxes(),
              QStringList({"txtDiscountPercent", "txtDiscountValue", "txtItemQuantity", "txtItemRate", "txtItemValue",
                           "txtTaxPrecentage", "txtTaxValue"}));
    struct Case {
        int key;
        bool kept;
    } cases[] = {{'0', true},  {'9', true},  {'.', true},  {8, true},
                 {'-', false}, {'a', false}, {',', false}, {' ', false}};
    for (const Case& c : cases) EXPECT_EQ(Check_Numeric(c.key), c.kept ? c.key : 0) << c.key;
    for (const TextBox* box :
         {&doc->txtItemQuantity(), &doc->txtItemRate(), &doc->txtDiscountPercent(), &doc->txtDiscountValue(),
          &doc->txtItemValue(), &doc->txtTaxPrecentage(), &doc->txtTaxValue()})
        EXPECT_TRUE(box->Enabled);
}

TEST_F(SalesLineFieldsTest, LeavingTheDiscountPercentOpensTheAmountOnlyToWhoMayGiveALineDiscount) {
    struct Case {
        int userType;
        bool itemDiscountRight;
        QString percent;
        bool amountOpen;
        QString value;
    } cases[] = {
        {1, false, "0", true, "150.00"},    // the administrator
        {2, true, "0", true, "150.00"},     // a holder of the item-discount right
        {2, false, "0", false, "150.00"},   // neither
        {1, false, "10", false, "135.00"},  // a percent fixes the amount for everyone
        {2, true, "10", false, "135.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.userType * 100 + c.itemDiscountRight);
        exec("DELETE FROM SALESENTRYRIGHTS");
        newBill();
        loadItem("S01");
        if (c.userType == 1)
            gUserType = 1;
        else
            generalUser(false, c.itemDiscountRight);
        doc->txtItemQuantity().Text = "3";
        doc->txtDiscountPercent().Text = c.percent;
        doc->txtDiscountValue().Enabled = !c.amountOpen;
        entry->txtDiscountPercent_LostFocus();
        EXPECT_EQ(doc->txtDiscountValue().Enabled, c.amountOpen);
        EXPECT_EQ(doc->txtItemValue().Text, c.value);
    }
}

TEST_F(SalesLineFieldsTest, TheNoteComesBackTrimmedOnOkAndStaysAsItWasOtherwise) {
    QString shownInDialog;
    doc->txtItemNotes().Text = "  handle with care ";
    onModal([&](QWidget* form) {
        auto* notes = static_cast<frmItemNotes*>(form);
        shownInDialog = notes->txtItemNotes->toPlainText();
        EXPECT_TRUE(doc->line().ChildFormOpen);
        notes->txtItemNotes->setPlainText("  fragile  ");
        notes->btnOk->click();
    });
    entry->btnItemNotes_Click();
    EXPECT_EQ(shownInDialog, "handle with care");
    EXPECT_EQ(doc->txtItemNotes().Text, "fragile");
    EXPECT_FALSE(doc->line().ChildFormOpen);

    // Closing without Ok (F4) keeps the line's note, whatever the dialog held.
    onModal([](QWidget* form) {
        auto* notes = static_cast<frmItemNotes*>(form);
        notes->txtItemNotes->setPlainText("changed");
        notes->Unload();
    });
    entry->btnItemNotes_Click();
    EXPECT_EQ(doc->txtItemNotes().Text, "fragile");
    EXPECT_FALSE(doc->line().ChildFormOpen);
}

TEST_F(SalesLineFieldsTest, ClearingTheItemBoxEmptiesTheItemOnlyAndIsRefusedWhileALineIsTakenBack) {
    loadItem("S01");
    doc->txtItemQuantity().Text = "3";
    doc->line().ItemEditMode = true;
    messages.expect("This operation not allowed int Item Edit mode");
    entry->cmdItemclear_Click();
    EXPECT_EQ(messages.shown().back().title, screen->caption());
    EXPECT_EQ(messages.shown().back().icon(), MsgIcon::Information);
    EXPECT_EQ(doc->txtItemRefNo().Text, "S01");
    EXPECT_EQ(gItemCode, kSoap);

    doc->line().ItemEditMode = false;
    entry->cmdItemclear_Click();
    EXPECT_EQ(doc->txtItemRefNo().Text, "");
    EXPECT_EQ(doc->txtItemName().Text, "");
    EXPECT_EQ(gItemCode, 0);
    EXPECT_EQ(doc->txtItemQuantity().Text, "3");
    EXPECT_EQ(screen->focus, "txtItemRefNo");
}

TEST_F(SalesLineFieldsTest, ThePickedRateRowGoesIntoTheLineByThePriceMode) {
    struct Case {
        PriceMode mode;
        bool rateIncludesTax;
        bool masterPrice;
        QString rate, price, stock;
    } cases[] = {
        {PriceMode::Retail, false, false, "45.50", "45.5", "12.00"},
        {PriceMode::Dealer, false, false, "40.00", "40", "12.00"},
        {PriceMode::MRP, false, false, "50.00", "50", "12.00"},
        {PriceMode::MRP, true, false, "50.00", "50.00", "12.00"},
        {PriceMode::Retail, false, true, "45.50", "45.5", "7.00"},  // a master-price item keeps its stock label
    };
    for (const Case& c : cases) {
        newBill();
        loadItem("S01");
        doc->setPriceMode(c.mode);
        doc->line().RateIncludesTax = c.rateIncludesTax;
        doc->line().MasterPriceItem = c.masterPrice;
        doc->line().InclusiveRate = 0;
        doc->lblCurrentStk().Caption = "7.00";
        doc->txtItemQuantity().Text = "2";
        doc->txtTaxPrecentage().Text = "0";
        rateRows({{"45.5", "12", "50", "40"}});
        doc->lvwRate().setSelectedItem(1);

        entry->LvwRate_Process();
        EXPECT_EQ(doc->txtItemRate().Text, c.rate);
        EXPECT_EQ(doc->txtItemRate().Tag, "45.50");
        EXPECT_EQ(doc->txtMRPPrice().Text, "50.00");
        EXPECT_EQ(doc->txtDealerPrice().Text, "40.00");
        EXPECT_EQ(doc->lblCurrentStk().Caption, c.stock);
        EXPECT_FALSE(doc->line().RatePicked);

        // Enter on the shown list picks the same row and values the line.
        doc->lvwRateBox().Visible = true;
        int key = kEnter;
        entry->lvwRate_KeyDown(key, 0);
        EXPECT_FALSE(doc->lvwRateBox().Visible);
        EXPECT_TRUE(doc->line().RatePicked);
        EXPECT_EQ(doc->txtItemRate().Text, c.rate);
        EXPECT_EQ(doc->control("lblPrice").Caption, c.price);
        EXPECT_EQ(doc->line().InclusiveRate, c.rateIncludesTax ? Val(c.rate) : 0);
        EXPECT_EQ(doc->txtItemValue().Text, Format(2 * Val(c.rate), "0.00"));
        EXPECT_EQ(screen->focus, "txtItemQuantity");
    }
}

TEST_F(SalesLineFieldsTest, TheRateListWalksWithDownAndUpAndEnterTakesTheDealerPriceWithTheSalePriceInTheTag) {
    // Without price look-up the rate box does not fill the list: an open list is walked round.
    doc->setPriceMode(PriceMode::Dealer);
    loadItem("S01");
    rateRows({{"50.00", "10.00", "60.00", "45.00"}, {"55.00", "5.00", "65.00", "48.00"}});
    doc->lvwRate().setSelectedItem(1);
    doc->lvwRateBox().Visible = true;
    const int walk[][2] = {{kDown, 2}, {kDown, 1}, {kUp, 2}, {kUp, 1}, {kUp, 2}};
    for (const auto& step : walk) {
        int key = step[0];
        entry->txtItemRate_KeyDown(key, 0);
        EXPECT_EQ(doc->lvwRate().SelectedItem(), step[1]);
    }
    int enter = kEnter;
    entry->lvwRate_KeyDown(enter, 0);
    EXPECT_EQ(doc->txtItemRate().Text, "48.00");
    EXPECT_EQ(doc->txtItemRate().Tag, "55.00");
    EXPECT_EQ(doc->txtMRPPrice().Text, "65.00");
    EXPECT_EQ(doc->txtDealerPrice().Text, "48.00");
    EXPECT_EQ(doc->lblCurrentStk().Caption, "5.00");
    EXPECT_TRUE(doc->line().RatePicked);
}

TEST_F(SalesLineFieldsTest, TheRateListTakesNothingWhenHiddenOrEmptyAndADoubleClickLeavesTheFocusInTheRateBox) {
    loadItem("S01");
    const QString rate = doc->txtItemRate().Text;
    int enter = kEnter;
    rateRows({{"55.00", "5.00", "65.00", "48.00"}});
    doc->lvwRate().setSelectedItem(1);
    entry->lvwRate_KeyDown(enter, 0);  // hidden
    doc->lvwRateBox().Visible = true;
    int other = kDown;
    entry->lvwRate_KeyDown(other, 0);  // not Enter
    EXPECT_EQ(doc->txtItemRate().Text, rate);
    EXPECT_FALSE(doc->line().RatePicked);

    // A double click on a hidden list that holds rows takes nothing, yet moves the focus to the rate box.
    doc->lvwRateBox().Visible = false;
    entry->lvwRate_DblClick();
    EXPECT_EQ(doc->txtItemRate().Text, rate);
    EXPECT_EQ(screen->focus, "txtItemRate");

    doc->lvwRateBox().Visible = true;
    entry->lvwRate_DblClick();
    EXPECT_EQ(doc->txtItemRate().Text, "55.00");
    EXPECT_EQ(screen->focus, "txtItemRate");
    EXPECT_EQ(screen->focusMoves.mid(screen->focusMoves.size() - 2), QStringList({"txtItemQuantity", "txtItemRate"}));

    // With rows but none selected the pick fails, logged; the list stays hidden.
    doc->lvwRate().setSelectedItem(0);
    doc->lvwRateBox().Visible = true;
    entry->lvwRate_KeyDown(enter, 0);
    EXPECT_FALSE(doc->lvwRateBox().Visible);
    EXPECT_EQ(
        scalar("SELECT COUNT(*) FROM ERRENTRY WHERE FormName = 'frmSales' AND ModuleName = 'lvwRate_KeyDown'").toInt(),
        1);
}

TEST_F(SalesLineFieldsTest, GetSlPriceReadsThePurchaseNumberOfTheGroupsFirstLotRow) {
    doc->setItemUnit(kSoap);
    doc->addLotRow(doc->lvwDupItem(), {kSoap, "OP", 40, 2, 1});
    doc->addLotRow(doc->lvwDupItem(), {kSoap, "117", 40, 1, 2});
    doc->addLotRow(doc->lvwDupItem(), {kSoap, "118", 40, 1, 2});
    EXPECT_EQ(entry->Get_SlPrice(2), QVariant(117.0));
    EXPECT_EQ(entry->Get_SlPrice(1), QVariant(0.0));
    EXPECT_FALSE(entry->Get_SlPrice(3).isValid());
}

TEST_F(SalesLineFieldsTest, AQuantityBeyondTheStockShownIsRefusedAndOneWithinItIsWrittenInTheItemsForm) {
    CONTROLS.StockCheckingYN = true;
    struct Case {
        QString id;
        QString typed;
        bool negativeAllowed;
        bool refused;
        QString shown;
    } cases[] = {
        {"S01", "16", false, true, "16"},                                             // stock 15
        {"S01", "15", false, false, "15.00"},   {"S01", "16", true, false, "16.00"},  // negative stock allowed
        {"S01", "0", false, false, "0"},        {"S01", "abc", false, false, "0"},
        {"B01", "2.06", false, true, "2.06"},                                           // stock 2.05: 29 packets
        {"B01", "2.05", false, false, "2.05"},  {"B01", "1.15", false, false, "2.03"},  // 27 packets
        {"L01", "500", false, false, "500.00"},                                         // keeps no stock
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.id + " " + c.typed).toStdString());
        CONTROLS.PurchaseOrderEntryYN = c.negativeAllowed;
        newBill();
        loadItem(c.id);
        screen->focusMoves.clear();
        doc->txtItemValue().Text = "9.99";
        if (c.refused) messages.expect("Stock does not exist ");
        leaveQuantity(c.typed);
        EXPECT_EQ(doc->txtItemQuantity().Text, c.shown);
        if (c.refused) {
            EXPECT_EQ(messages.shown().back().prompt, "Stock does not exist ");
            EXPECT_EQ(messages.shown().back().icon(), MsgIcon::Information);
            EXPECT_EQ(screen->focus, "txtItemQuantity");
            EXPECT_EQ(screen->selected.back(), "txtItemQuantity");
            EXPECT_EQ(doc->txtItemValue().Text, "9.99");  // not valued
        } else {
            EXPECT_TRUE(screen->focusMoves.isEmpty());
        }
    }
    EXPECT_EQ(messages.pending(), 0u);
}

TEST_F(SalesLineFieldsTest, TheStockIsNotCheckedWhileTheDropDownIsOpenTheItemBoxIsEmptyOrAFormShows) {
    CONTROLS.StockCheckingYN = true;
    CONTROLS.DropDownSearchYN = true;
    for (int variant = 0; variant < 3; ++variant) {
        newBill();
        loadItem("S01");
        if (variant == 0) typeItemId("S0");
        if (variant == 1) doc->txtItemRefNo().Text = " ";
        if (variant == 2) doc->line().ChildFormOpen = true;
        leaveQuantity("99");
        EXPECT_EQ(doc->txtItemQuantity().Text, "99.00") << variant;
    }
}

TEST_F(SalesLineFieldsTest, ALineTakenBackFromAChallanMayNotGoAboveTheChallansQuantity) {
    struct Case {
        bool takenBack;
        QString typed;
        bool refused;
    } cases[] = {
        {true, "6", true},
        {true, "4", false},
        {true, "5", false},
        {false, "6", false},  // a new line is not held to the current row's challan
    };
    for (const Case& c : cases) {
        newBill();
        SalesBuilder(*doc).line(soldLine(kSoap, 5, 5, 1, 50));
        doc->grdItem().setTextMatrix(1, DCNo, "DC7");
        doc->grdItem().setRow(1);
        loadItem("S01");
        doc->line().ItemEditMode = c.takenBack;
        doc->line().EditRow = c.takenBack ? 1 : 0;
        if (c.refused) messages.expect(" Quantity Exceeded from Restored DC Quantity ");
        leaveQuantity(c.typed);
        if (c.refused) {
            EXPECT_EQ(messages.shown().back().icon(), MsgIcon::Critical);
            EXPECT_EQ(screen->focus, "txtItemQuantity");
        } else {
            EXPECT_EQ(doc->txtItemValue().Text, Format(50 * Val(c.typed), "0.00"));
        }
    }
}

TEST_F(SalesLineFieldsTest, EnterInTheQuantityBoxValuesTheLine) {
    loadItem("S01");
    doc->txtItemQuantity().Text = "3";
    int key = kEnter;
    entry->txtItemQuantity_KeyDown(key, 0);
    EXPECT_EQ(doc->txtItemValue().Text, "150.00");
    EXPECT_TRUE(screen->focusMoves.isEmpty());

    doc->txtItemQuantity().Text = "0";
    entry->txtItemQuantity_KeyDown(key, 0);
    EXPECT_EQ(doc->txtItemValue().Text, "150.00");
}

TEST_F(SalesLineFieldsTest, WithAutomaticRatesEnterInTheQuantityBoxAddsTheLineAndGoesBackBeforeTheItemBox) {
    doc->switches().AutoRate = true;
    loadItem("S01");
    doc->txtItemQuantity().Text = "0";
    int key = kEnter;
    entry->txtItemQuantity_KeyDown(key, 0);
    EXPECT_TRUE(screen->focusMoves.isEmpty());
    doc->txtItemQuantity().Text = "3";
    entry->txtItemQuantity_KeyDown(key, 0);
    EXPECT_EQ(screen->focus, "txtDocumentThrough");
}

TEST_F(SalesLineFieldsTest, ARateTypedOverATaxInclusiveItemIsTakenAsTheRateWithTax) {
    CONTROLS.TaxType = true;
    loadItem("X01");  // 112 at 12 %
    entry->txtItemRate_GotFocus();
    doc->txtItemRate().Text = "224";
    entry->txtItemRate_LostFocus();
    EXPECT_EQ(doc->line().InclusiveRate, 224);
    EXPECT_EQ(doc->txtItemRate().Text, "200.00");
    EXPECT_EQ(doc->txtTaxValue().Text, "24.00");
    EXPECT_EQ(doc->txtItemValue().Text, "200.00");

    // Leaving again unchanged keeps both.
    entry->txtItemRate_GotFocus();
    entry->txtItemRate_LostFocus();
    EXPECT_EQ(doc->txtItemRate().Text, "200.00");
    EXPECT_EQ(doc->line().InclusiveRate, 224);

    // Any key in a rate box holding 0 forgets the inclusive rate.
    doc->txtItemRate().Text = "0";
    int key = 'a';
    entry->txtItemRate_KeyDown(key, 0);
    EXPECT_EQ(doc->line().InclusiveRate, 0);

    // With item-wise tax off the rate stands as typed.
    CONTROLS.TaxType = false;
    entry->txtItemRate_GotFocus();
    doc->txtItemRate().Text = "105";
    entry->txtItemRate_LostFocus();
    EXPECT_EQ(doc->txtItemRate().Text, "105");
}

TEST_F(SalesLineFieldsTest, DownInTheRateBoxOpensTheRateListOnlyForAStockItemUnderPriceLookUp) {
    CONTROLS.StockCheckingYN = true;
    CONTROLS.PriceLookUpYN = true;
    CONTROLS.BatchNumberYN = true;
    struct Case {
        QString id;
        bool takenBack;
        bool opens;
    } cases[] = {
        {"S01", false, true},
        {"S01", true, false},   // a line taken back
        {"T01", false, false},  // a batch item
        {"L01", false, false},  // keeps no stock
    };
    for (const Case& c : cases) {
        newBill();
        loadItem(c.id);
        doc->lvwRateBox().Visible = false;
        doc->line().ItemEditMode = c.takenBack;
        screen->focus.clear();
        int key = kDown;
        entry->txtItemRate_KeyDown(key, 0);
        EXPECT_EQ(doc->lvwRateBox().Visible, c.opens) << c.id.toStdString();
        EXPECT_EQ(screen->focus, c.opens ? "lvwRate" : "") << c.id.toStdString();
    }
}

}  // namespace
}  // namespace kavrol::test
