// The line list: adding, merging a repeated item, taking a line back, changing and removing it, with the
// slots holding the taxes the lines book.
#include <QPlainTextEdit>
#include <QPushButton>
#include <functional>

#include "PurchaseLineFixture.h"
#include "core/Settings.h"
#include "core/picklists/frmItemNotes.h"
#include "platform/FormBase.h"
#include "platform/MsgBox.h"

namespace kavrol::test {
namespace {

using namespace PurchaseListLayout;

class PurchaseLinesTest : public PurchaseLineTest {
  protected:
    void SetUp() override {
        PurchaseLineTest::SetUp();
        CONTROLS.IncludeItemYN = true;
    }
    void TearDown() override {
        CONTROLS.IncludeItemYN = false;
        PurchaseLineTest::TearDown();
    }
    void addItem(const QString& id, const QString& typed) {
        loadItem(id);
        quantity(typed);
        add();
    }
    QStringList shownLine(int item) {
        return {cell(item, SlNo), cell(item, ItemRefNo), cell(item, Quantity), cell(item, Rate), cell(item, Value)};
    }
};

TEST_F(PurchaseLinesTest, ARepeatedItemJoinsItsLineBySubUnits) {
    addItem("B01", "2.05");
    addItem("P01", "1");
    addItem("B01", "1.10");
    ASSERT_EQ(doc->lineCount(), 2);
    // 29 + 22 = 51 packets: 4 boxes and 3 packets, valued 24 / 12 x 51 less 10 %.
    EXPECT_EQ(shownLine(1), QStringList({"1", "B01", "4.03", "24.00", "91.80"}));
    EXPECT_EQ(shownLine(2), QStringList({"2", "P01", "1", "40.00", "36.00"}));
    EXPECT_EQ(slotTexts().mid(0, 3), QStringList({"6.39", "0.00", "0.00"}));
    EXPECT_FALSE(doc->LineEdit);
    EXPECT_EQ(doc->btnItemAdd().Caption, "&Add");
    EXPECT_EQ(screen->focus, "txtItemRefNo");
}

TEST_F(PurchaseLinesTest, OnlyTheSameItemRateBatchAndTaxJoin) {
    struct Case {
        const char* name;
        bool include;
        std::function<void()> second;
        int lines;
    };
    const Case cases[] = {
        {"same item and rate", true, [&] { addItem("P01", "2"); }, 1},
        {"merging off", false, [&] { addItem("P01", "2"); }, 2},
        {"another rate", true,
         [&] {
             loadItem("P01");
             setBox("txtItemRate", "41");
             entry->txtItemRate_LostFocus();
             add();
         },
         2},
        {"another tax percentage", true,
         [&] {
             loadItem("P01");
             setBox("txtTaxPrecentage", "18");
             add();
         },
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        newBill();
        CONTROLS.IncludeItemYN = c.include;
        addItem("P01", "1");
        c.second();
        EXPECT_EQ(doc->lineCount(), c.lines);
        EXPECT_EQ(slotTexts(), bookedSlotTexts());
    }
}

TEST_F(PurchaseLinesTest, ALineTakenBackIsWrittenBackAndMergesIntoNoOther) {
    addItem("P01", "1");
    addItem("P02", "1");
    addItem("P01", "1");  // joins line 1
    ASSERT_EQ(doc->lineCount(), 2);
    takeBack(2);
    EXPECT_TRUE(doc->LineEdit);
    EXPECT_EQ(doc->btnItemAdd().Caption, "&Edit");
    EXPECT_TRUE(doc->btnItemRemove().Enabled);
    for (const char* box :
         {"txtItemRefNo", "txtItemName", "txtFreeQuantity", "cmdItemSearch", "cmdItemclear", "cmdNewItemAdd"})
        EXPECT_FALSE(doc->control(box).Enabled) << box;
    EXPECT_EQ(doc->txtItemRefNo().Text, "P02");
    EXPECT_EQ(doc->txtItemRate().Text, "100.00");
    EXPECT_EQ(doc->txtTaxValue().Text, "18.00");
    EXPECT_EQ(doc->RateWithTax, 118);
    EXPECT_TRUE(doc->RateIncludesTax);
    EXPECT_EQ(screen->focus, "txtItemQuantity");
    quantity("3");
    add();
    ASSERT_EQ(doc->lineCount(), 2);
    EXPECT_EQ(shownLine(2), QStringList({"2", "P02", "3.00", "100.00", "300.00"}));
    EXPECT_EQ(shownLine(1), QStringList({"1", "P01", "2", "40.00", "72.00"}));
    EXPECT_EQ(slotTexts().mid(0, 2), QStringList({"3.60", "54.00"}));
    for (const char* box : {"txtItemRefNo", "txtItemName", "txtFreeQuantity", "cmdItemSearch"})
        EXPECT_TRUE(doc->control(box).Enabled) << box;
}

TEST_F(PurchaseLinesTest, TheSlotsHoldTheTaxesTheLinesBook) {
    struct Step {
        const char* name;
        std::function<void()> run;
        QStringList amounts;  // slots 01 to 03
    };
    const Step steps[] = {
        {"add, exclusive", [&] { addItem("P01", "2"); }, {"3.60", "0.00", "0.00"}},
        {"add, inclusive", [&] { addItem("P02", "1"); }, {"3.60", "18.00", "0.00"}},
        {"add, two levels", [&] { addItem("B01", "1.06"); }, {"5.22", "18.00", "0.00"}},
        {"merge", [&] { addItem("P01", "1"); }, {"7.02", "18.00", "0.00"}},
        {"change",
         [&] {
             takeBack(2);
             quantity("3");
             add();
         },
         {"7.02", "54.00", "0.00"}},
        {"change of the tax percentage",
         [&] {
             takeBack(2);
             entry->txtTaxPrecentage_GotFocus();
             setBox("txtTaxPrecentage", "5");
             entry->txtTaxPrecentage_LostFocus();
             add();
         },
         {"23.88", "0.00", "0.00"}},
        {"remove",
         [&] {
             takeBack(3);
             messages.expect("Are U Sure To Remove This Item ?", vbYes);
             entry->btnItemRemove_Click();
         },
         {"22.26", "0.00", "0.00"}},
        {"remove answered No",
         [&] {
             takeBack(1);
             messages.expect("Are U Sure To Remove This Item ?", vbNo);
             entry->btnItemRemove_Click();
         },
         {"22.26", "0.00", "0.00"}},
        {"the other kind",
         [&] {
             doc->moveLineTaxes(true, true, true, false);
             doc->setIsVAT(false);
         },
         {"0.00", "0.00", "22.26"}},
        {"and back",
         [&] {
             doc->moveLineTaxes(true, false, true, true);
             doc->setIsVAT(true);
         },
         {"22.26", "0.00", "0.00"}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        s.run();
        EXPECT_EQ(messages.pending(), 0u);
        EXPECT_EQ(slotTexts().mid(0, 3), s.amounts);
        EXPECT_EQ(slotTexts(), bookedSlotTexts());
    }
    EXPECT_EQ(doc->lineCount(), 2);
    EXPECT_EQ(cell(2, SlNo), "2");
}

TEST_F(PurchaseLinesTest, TheSecondSeriesBooksNoTax) {
    doc->setPurchaseType(2);
    addItem("P01", "2");
    EXPECT_EQ(cell(1, TaxPercent), "");
    EXPECT_EQ(cell(1, Value), "80.00");
    takeBack(1);
    quantity("3");
    add();
    takeBack(1);
    messages.expect("Are U Sure To Remove This Item ?", vbYes);
    entry->btnItemRemove_Click();
    EXPECT_EQ(slotTexts(), QStringList(10, "0.00"));
    EXPECT_EQ(messages.pending(), 0u);
}

TEST_F(PurchaseLinesTest, RemoveTakesOutTheLinesOwnTaxNotWhatTheBoxesShow) {
    addItem("P01", "2");
    addItem("B01", "1.06");
    takeBack(1);
    setBox("txtTaxValue", "99.00");
    setBox("txtItemQuantity", "7");
    messages.expect("Are U Sure To Remove This Item ?", vbYes);
    entry->btnItemRemove_Click();
    EXPECT_EQ(doc->controls().slotBox(1).Text, "1.62");
    ASSERT_EQ(doc->lineCount(), 1);
    EXPECT_EQ(shownLine(1), QStringList({"1", "B01", "1.06", "24.00", "32.40"}));
    EXPECT_EQ(doc->lvwRemovedItems().Count(), 1);
    EXPECT_EQ(doc->lvwRemovedItems().SubItems(1, ItemRefNo), "P01");
    EXPECT_FALSE(doc->LineEdit);
    EXPECT_EQ(doc->txtItemRefNo().Text, "");
}

TEST_F(PurchaseLinesTest, RemoveTellsOfAPaidAmountAboveTheNetAmount) {
    addItem("P01", "2");
    doc->txtPaidAmount().Text = "50.00";
    takeBack(1);
    messages.expect("Are U Sure To Remove This Item ?", vbYes)
        .expect("Paid Amount must be less than the NetAmount")
        .expect("Balance Amount Should not be in Negative Balance");
    doc->controls().txtNetAmount().Text = "10.00";
    doc->controls().txtBalanceAmt().Text = "-40";
    entry->btnItemRemove_Click();
    EXPECT_EQ(messages.pending(), 0u);
    ASSERT_EQ(messages.shown().size(), 3u);
    EXPECT_NE(messages.shown()[1].title, "Purchase");
    EXPECT_EQ(messages.shown()[2].style & vbCritical, vbCritical);
    EXPECT_EQ(screen->focus, "txtPaidAmount");
    EXPECT_EQ(doc->controls().txtBalanceAmt().Text, "-50");
}

TEST_F(PurchaseLinesTest, TheTakeBackShowsTheLinesOwnColumns) {
    addItem("B01", "2.05");
    PurchaseLine line = doc->line(1);
    line.PONo = "PO7";
    line.DBQty = 2.05;
    doc->setLine(1, line);
    loadItem("P01");  // another item's unit and flags in the fields
    doc->txtPONo().Text = "0";
    exec("UPDATE ITEM SET RunDateYN = 0 WHERE ItemCode = ?", {kBox});
    takeBack(1);
    EXPECT_EQ(doc->itemUnit(), (ItemUnit{true, 12, 2, "0.00"}));
    EXPECT_EQ(doc->CurrentItemCode, kBox);
    EXPECT_EQ(doc->txtItemQuantity().Text, "2.05");
    EXPECT_EQ(doc->lblUOM().Caption, "BOX");
    EXPECT_EQ(doc->txtPONo().Text, "PO7");
    EXPECT_EQ(doc->txtDiscountPercent().Text, "10");
    EXPECT_EQ(doc->txtDiscountValue().Text, "5.8");
    EXPECT_EQ(doc->txtTaxPrecentage().Text, "5");
    EXPECT_EQ(doc->txtTaxValue().Text, "2.61");
    EXPECT_EQ(doc->ItemRunDateYN, 0);
    // A loaded bill's changed line carries its quantity change.
    doc->setMode(DocumentModel::Mode::Editing);
    quantity("3.01");
    add();
    EXPECT_EQ(cell(1, DiffQty), "0.08");
    EXPECT_EQ(cell(1, DBQty), "2.05");
    EXPECT_EQ(cell(1, PONo), "PO7");
    // A line of the screen's own leaves the order number box as it is.
    addItem("P01", "1");
    doc->txtPONo().Text = "PO7";
    takeBack(2);
    EXPECT_EQ(doc->txtPONo().Text, "PO7");
}

TEST_F(PurchaseLinesTest, ClearingTheFieldsLeavesTheItemAndTheFreeQuantity) {
    loadItem("T01");
    setBox("txtBatchNo", "BT1");
    setBox("txtFreeQuantity", "3");
    doc->txtItemNotes().Text = "note";
    entry->Clear_ItemDetails();
    for (const char* box : {"txtItemRefNo", "txtItemName", "txtBatchNo"}) EXPECT_EQ(doc->control(box).Text, "") << box;
    EXPECT_EQ(doc->txtItemQuantity().Text, "1");
    for (const char* box : {"txtItemRate", "txtItemValue", "txtSaleRate", "txtTaxPrecentage", "txtTaxValue",
                            "txtDiscountPercent", "txtDiscountValue", "txtMRPPrice", "txtDealerprice"})
        EXPECT_EQ(doc->control(box).Text, "0.00") << box;
    EXPECT_EQ(doc->txtFreeQuantity().Text, "3");
    EXPECT_EQ(doc->txtItemNotes().Text, "note");
    EXPECT_EQ(doc->CurrentItemCode, kTablet);
    EXPECT_EQ(doc->dtpExpiryDate().Value, gWorkingDate);
    EXPECT_EQ(doc->RateWithTax, 0);
}

TEST_F(PurchaseLinesTest, TheItemNoteIsEditedInItsDialogAndLostWhenTheDialogIsClosed) {
    doc->txtItemNotes().Text = "fragile";
    entry->btnItemNotes_Click();  // notes off: no dialog
    EXPECT_EQ(doc->txtItemNotes().Text, "fragile");

    CONTROLS.ItemNotesYN = true;
    onModal([&](QWidget* w) {
        auto* dialog = static_cast<frmItemNotes*>(w);
        EXPECT_TRUE(doc->SearchOpen);
        EXPECT_EQ(dialog->txtItemNotes->toPlainText(), "fragile");
        dialog->txtItemNotes->setPlainText("keep dry");
        dialog->btnOk->click();
    });
    entry->btnItemNotes_Click();
    EXPECT_EQ(doc->txtItemNotes().Text, "keep dry");
    EXPECT_FALSE(doc->SearchOpen);

    onModal([](QWidget* w) { static_cast<KForm*>(w)->Unload(); });
    entry->btnItemNotes_Click();
    EXPECT_EQ(doc->txtItemNotes().Text, "");
    CONTROLS.ItemNotesYN = false;
}

}  // namespace
}  // namespace kavrol::test
