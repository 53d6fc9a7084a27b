// Bills typed into the sales bill as the operator types them: keys into the focused box, Enter, Tab, the
// arrows, F2 and Insert, the mouse on the buttons and the grid. After each step the widgets must show what
// the model holds and the open bill's invariants must hold.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "SalesLineFixture.h"
#include "core/Public_Dec.h"
#include "core/Settings.h"
#include "platform/GridView.h"
#include "sales/SalesLineStrip.h"
#include "sales/frmSales.h"
#include "support/RealBoxes.h"

namespace kavrol::test {
namespace {

using Mode = DocumentModel::Mode;
namespace Col = SalesGridLayout;

class frmSalesTypingTest : public SalesLineTest {
  protected:
    void SetUp() override {
        SalesLineTest::SetUp();
        CONTROLS.StockCheckingYN = true;
    }

    SalesDocument& bill() { return form->document(); }

    QString text(const QString& name) { return w<QLineEdit>(name)->text(); }
    QString caption(const QString& name) { return w<QLabel>(name)->text(); }

    // The operator's hands: the mouse into a box or on a button, keys into whatever has the focus.
    // Each step ends with what it posted done, as it is before the operator's next key.
    void clickOn(const QString& name) {
        QTest::mouseClick(w(name), Qt::LeftButton);
        QApplication::processEvents();
    }
    static void type(const QString& keys) {
        QTest::keyClicks(QApplication::focusWidget(), keys);
        QApplication::processEvents();
    }
    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        QApplication::processEvents();
    }
    // A double click on a line of the grid, as the operator takes it back.
    void doubleClickLine(int row) {
        GridView& grid = form->grdItem();
        const QPoint at = grid.visualRect(bill().grdItem().index(row - 1, Col::ItemName)).center();
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, at);
        QApplication::processEvents();
    }
    // The item box from the empty strip: the ID typed, Enter to the name box, Enter to the quantity.
    void enterItem(const QString& id, const QString& quantity) {
        clickOn("txtItemRefNo");
        type(id);
        press(Qt::Key_Return);
        press(Qt::Key_Return);
        EXPECT_EQ(focused(), "txtItemQuantity");
        type(quantity);
    }

    // What the grid shows of a line: ID, name, quantity, rate, value.
    QString shownLine(int row) {
        QAbstractItemModel* shown = form->grdItem().model();
        QStringList cells;
        for (int col : {Col::ItemRefNo, Col::ItemName, Col::Quantity, Col::Rate, Col::Value})
            cells << shown->data(shown->index(row - 1, col)).toString();
        return cells.join(' ');
    }

    // Every strip box, label and button, every foot box and the grid show what the model holds, and the
    // open bill's invariants hold.
    void expectShown() {
        SalesDocument& doc = bill();
        for (const QString& name : SalesDocument::lineEntryNames()) {
            QWidget* widget = form->strip().control(name);
            if (!widget || !doc.hasControl(name) || name == "dtpExpiryDate") continue;
            const TextBox& box = doc.control(name);
            if (auto* edit = qobject_cast<QLineEdit*>(widget))
                EXPECT_EQ(edit->text(), box.Text) << name.toStdString();
            else if (auto* label = qobject_cast<QLabel*>(widget))
                EXPECT_EQ(label->text(), box.Caption) << name.toStdString();
            else if (auto* button = qobject_cast<QPushButton*>(widget))
                EXPECT_EQ(button->text(), box.Caption) << name.toStdString();
            EXPECT_EQ(widget->isHidden(), !box.Visible) << name.toStdString();
            EXPECT_EQ(widget->isEnabled(), box.Enabled) << name.toStdString();
        }
        for (const QString& name : DocumentControls::footBoxNames()) {
            if (!doc.controls().hasFootBox(name)) continue;
            auto* edit = form->findChild<QLineEdit*>(name);
            if (edit) {
                EXPECT_EQ(edit->text(), doc.controls().footBox(name).Text) << name.toStdString();
            }
        }
        EXPECT_EQ(form->grdItem().model()->rowCount(), doc.grdItem().Rows() - 1);
        EXPECT_EQ(doc.invariantFaults(), QStringList());
    }
};

TEST_F(frmSalesTypingTest, AnItemTypedByItsIdIsLoadedValuedAndAdded) {
    openForm();
    enterItem("S01", "3");
    SCOPED_TRACE("loaded");
    EXPECT_EQ(text("txtItemName"), "Soap");
    EXPECT_EQ(caption("lblUOM"), "NOS");
    EXPECT_EQ(caption("lblCurrentStk"), "15.00");
    EXPECT_EQ(text("txtItemQuantity"), "3");
    expectShown();

    press(Qt::Key_Return);
    EXPECT_EQ(focused(), "txtItemRate");
    EXPECT_EQ(text("txtItemValue"), "150.00");
    clickOn("btnItemAdd");
    EXPECT_EQ(shownLine(1), "S01 Soap 3.00 50.00 150.00");
    EXPECT_EQ(focused(), "txtItemRefNo");
    EXPECT_EQ(text("txtItemRefNo"), "");
    EXPECT_EQ(text("txtItemTotalValue"), "150.00");
    expectShown();
}

TEST_F(frmSalesTypingTest, TheTypeAheadListsArrowKeysAndTheNameBoxChooseTheItem) {
    CONTROLS.DropDownSearchYN = true;
    struct Case {
        const char* name;
        const char* box;
        QString typed;
        int downs;
        QString loaded;  // the name loaded; empty: refused
        QString kept;    // what the item box keeps when refused
    };
    const Case cases[] = {
        // By ID: S01, S02 and S03 listed in ID order, the first highlighted.
        {"first match", "txtItemRefNo", "S", 0, "Soap"},
        {"Down takes the next", "txtItemRefNo", "S", 1, "Shampoo"},
        {"blocked for sale", "txtItemRefNo", "S", 2, "", "S"},
        {"Down from the last returns to the first", "txtItemRefNo", "S", 3, "Soap"},
        // By name: Soap and Soap Blocked, by name.
        {"by name", "txtItemName", "Soap", 0, "Soap"},
        {"by name, Down", "txtItemName", "Bis", 0, "Biscuit box"},
        {"by name, blocked", "txtItemName", "Soap", 1, "", "S03"},
    };
    openForm();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bill().txtItemRefNo().Text.clear();
        bill().txtItemName().Text.clear();
        form->showModel();
        clickOn(c.box);
        type(c.typed);
        EXPECT_FALSE(form->grdIdSearch().isHidden());
        QWidget* typedInto = w(c.box);
        EXPECT_EQ(form->grdIdSearch().pos(), typedInto->mapTo(form.get(), QPoint(0, typedInto->height())));
        for (int i = 0; i < c.downs; ++i) press(Qt::Key_Down);
        expectShown();
        if (c.loaded.isEmpty()) messages.expect("Id does not exist");
        press(Qt::Key_Return);
        QTest::qWait(1);
        EXPECT_EQ(messages.pending(), 0u);
        if (c.loaded.isEmpty()) {
            EXPECT_EQ(focused(), "txtItemRefNo");
            EXPECT_EQ(text("txtItemRefNo"), c.kept);
            EXPECT_EQ(w<QLineEdit>("txtItemRefNo")->selectedText(), c.kept);
        } else {
            EXPECT_EQ(text("txtItemName"), c.loaded);
            EXPECT_EQ(text("txtItemQuantity"), "1");
            EXPECT_TRUE(form->grdIdSearch().isHidden());
        }
        expectShown();
        messages.clear();
    }
}

TEST_F(frmSalesTypingTest, F2PicksTheItemOrEmptiesTheBoxAndInsertOpensTheItemMaster) {
    openForm();
    struct Case {
        const char* name;
        int chosen;
        QString id, focus;
    };
    const Case cases[] = {{"picked", kShampoo, "S02", "txtItemQuantity"}, {"cancelled", 0, "", "txtItemRefNo"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clickOn("txtItemRefNo");
        type("ZZ");
        onModal([&](QWidget* search) {
            EXPECT_EQ(search->objectName(), "frmSearch");
            EXPECT_TRUE(bill().line().ChildFormOpen);
            // Every item but the one blocked for sale.
            EXPECT_EQ(scalar("SELECT COUNT(*) FROM (" + gSearchSQL + ") L").toInt(), 6);
            gLookupCode = c.chosen;
            search->close();
        });
        press(Qt::Key_F2);
        backToTheBill();
        EXPECT_FALSE(bill().line().ChildFormOpen);
        EXPECT_EQ(gItemCode, c.chosen);
        EXPECT_EQ(text("txtItemRefNo"), c.id);
        EXPECT_EQ(focused(), c.focus);
        expectShown();
    }
    EXPECT_EQ(text("txtItemName"), "Shampoo");
    EXPECT_EQ(caption("lblCurrentStk"), "4.00");

    bool raised = false;
    onModal([&](QWidget* master) {
        EXPECT_EQ(master->objectName(), "frmProductNormal");
        raised = bill().line().ChildFormOpen;
        static_cast<KForm*>(master)->Unload();
    });
    clickOn("txtItemRefNo");
    press(Qt::Key_Insert);
    backToTheBill();
    EXPECT_EQ(mastersMade, QStringList{"frmProductNormal"});
    EXPECT_TRUE(raised);
    EXPECT_FALSE(bill().line().ChildFormOpen);
    EXPECT_EQ(focused(), "txtItemRefNo");
    expectShown();
}

// The real message boxes: Enter on the box closes it and must not reach the bill behind it.
TEST_F(frmSalesTypingTest, AQuantityBeyondTheStockShownIsRefusedAndTheLimitAccepted) {
    struct Case {
        QString id, stock, refused, accepted, shown;
    };
    const Case cases[] = {
        {"S01", "15.00", "16", "15", "15.00"},
        // 29 packets at 12 to the box; 1.15 is 27 packets.
        {"B01", "2.05", "2.06", "1.15", "2.03"},
        {"B01", "2.05", "2.10", "2.05", "2.05"},
    };
    openForm();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id.toStdString() + " " + c.refused.toStdString());
        enterItem(c.id, c.refused);
        EXPECT_EQ(caption("lblCurrentStk"), c.stock);
        {
            RealBoxes boxes;
            boxes.answer({Qt::Key_Return});
            press(Qt::Key_Return);
            QTest::qWait(20);
            EXPECT_EQ(boxes.shown(), QStringList{"Stock does not exist "});
        }
        backToTheBill();
        EXPECT_EQ(focused(), "txtItemQuantity");
        EXPECT_EQ(text("txtItemQuantity"), c.refused);
        EXPECT_EQ(w<QLineEdit>("txtItemQuantity")->selectedText(), c.refused);
        expectShown();

        // The mouse on Add: the refusal of the quantity box's exit shows as the button is pressed, and the
        // button is let go over the box, away from the button; nothing is added.
        {
            RealBoxes boxes;
            boxes.answer({Qt::Key_Return});
            QTest::mousePress(w("btnItemAdd"), Qt::LeftButton);
            backToTheBill();
            QTest::mouseRelease(form.get(), Qt::LeftButton, {}, form->rect().center());
            QTest::qWait(20);
            EXPECT_EQ(boxes.shown(), QStringList{"Stock does not exist "});
        }
        EXPECT_EQ(bill().grdItem().Rows(), 1);
        EXPECT_EQ(focused(), "txtItemQuantity");
        EXPECT_EQ(w<QLineEdit>("txtItemQuantity")->selectedText(), c.refused);

        type(c.accepted);
        press(Qt::Key_Return);
        EXPECT_EQ(focused(), "txtItemRate");
        EXPECT_EQ(text("txtItemQuantity"), c.shown);
        expectShown();
        clickOn("cmdItemclear");
    }
}

TEST_F(frmSalesTypingTest, TheRateListPicksTheDealerPriceInDealerPriceMode) {
    CONTROLS.PriceLookUpYN = true;
    // A second purchase of soap priced higher.
    exec(
        "INSERT INTO PURCHASEITEMS (PurchaseNo, PurchaseDate, SerialNo, ItemCode, ItemQuantity, ItemRate, "
        "ItemRateBeforeTax, SaleRate, MRPPrice, DealerPrice, BatchNo, ExpiryDate, PurchaseType) VALUES "
        "('P1', ?, 3, ?, 4, 42, 42, 55, 65, 48, '', NULL, 1)",
        {QDate(2026, 11, 20), kSoap});
    openForm();
    bill().setPriceMode(SalesDocument::PriceMode::Dealer);
    form->showModel();
    enterItem("S01", "2");
    press(Qt::Key_Return);
    ASSERT_EQ(focused(), "txtItemRate");
    press(Qt::Key_Down);
    EXPECT_EQ(focused(), "lvwRate");
    auto* rates = w<QTableView>("lvwRate");
    EXPECT_FALSE(rates->isHidden());
    ASSERT_EQ(bill().lvwRate().Count(), 2);
    EXPECT_EQ(rates->currentIndex().row(), 0);
    expectShown();

    press(Qt::Key_Down);
    EXPECT_EQ(bill().lvwRate().SelectedItem(), 2);
    press(Qt::Key_Return);
    EXPECT_TRUE(rates->isHidden());
    EXPECT_EQ(text("txtItemRate"), "48.00");
    EXPECT_EQ(bill().txtItemRate().Tag, "55.00");
    EXPECT_EQ(text("txtMRPPrice"), "65.00");
    EXPECT_EQ(text("txtDealerPrice"), "48.00");
    EXPECT_EQ(caption("lblCurrentStk"), "4.00");
    EXPECT_TRUE(bill().line().RatePicked);
    EXPECT_EQ(focused(), "txtItemQuantity");
    EXPECT_EQ(text("txtItemValue"), "96.00");
    expectShown();

    // Down in the rate box opens the list afresh; a double click takes a row and stays in the rate box.
    press(Qt::Key_Return);
    ASSERT_EQ(focused(), "txtItemRate");
    press(Qt::Key_Down);
    ASSERT_EQ(focused(), "lvwRate");
    EXPECT_EQ(bill().lvwRate().SelectedItem(), 1);
    const QPoint first = rates->visualRect(bill().lvwRate().index(0, 0)).center();
    QTest::mouseClick(rates->viewport(), Qt::LeftButton, {}, first);
    QTest::mouseDClick(rates->viewport(), Qt::LeftButton, {}, first);
    QApplication::processEvents();
    EXPECT_TRUE(rates->isHidden());
    EXPECT_EQ(text("txtItemRate"), "45.00");
    EXPECT_EQ(bill().txtItemRate().Tag, "50.00");
    EXPECT_EQ(caption("lblCurrentStk"), "15.00");
    EXPECT_EQ(focused(), "txtItemRate");
    EXPECT_EQ(w<QLineEdit>("txtItemRate")->selectedText(), "45.00");
    EXPECT_EQ(text("txtItemValue"), "90.00");
    expectShown();
}

TEST_F(frmSalesTypingTest, ALineOfAnItemWithSubUnitsTakenBackCountsPackets) {
    openForm();
    enterItem("B01", "1.10");
    press(Qt::Key_Return);
    clickOn("btnItemAdd");
    enterItem("B01", "0.05");
    press(Qt::Key_Return);
    clickOn("btnItemAdd");
    EXPECT_EQ(shownLine(1), "B01 Biscuit box 1.10 120.00 220.00");
    expectShown();

    // 29 packets less line 2's 5: 24, two boxes.
    doubleClickLine(1);
    EXPECT_EQ(caption("lblCurrentStk"), "2.00");
    type("2.01");
    messages.expect("Stock does not exist ");
    press(Qt::Key_Return);
    EXPECT_EQ(focused(), "txtItemQuantity");
    // 1.12 is 24 packets.
    type("1.12");
    press(Qt::Key_Return);
    EXPECT_EQ(text("txtItemQuantity"), "2.00");
    clickOn("btnItemAdd");
    EXPECT_EQ(shownLine(1), "B01 Biscuit box 2.00 120.00 240.00");
    expectShown();
}

TEST_F(frmSalesTypingTest, TheSameItemAgainIsMergedIntoItsLine) {
    CONTROLS.IncludeItemYN = true;
    struct Case {
        const char* name;
        bool lookUp, stockChecking;
    };
    // Without price look-up only a master-price item merges; with it every item does.
    const Case cases[] = {{"master price, stock checked", false, true}, {"price look-up", true, false}};
    exec("UPDATE ITEM SET MasterPriceYN = 1 WHERE ItemCode = ?", {kSoap});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CONTROLS.PriceLookUpYN = c.lookUp;
        CONTROLS.StockCheckingYN = c.stockChecking;
        openForm();
        enterItem("S01", "3");
        clickOn("btnItemAdd");
        enterItem("S02", "1");
        clickOn("btnItemAdd");
        enterItem("S01", "4");
        EXPECT_EQ(bill().grdItem().Rows(), 3);
        clickOn("btnItemAdd");
        // The check took line 1 back with 3 + 4, and the button wrote it back.
        EXPECT_EQ(bill().grdItem().Rows(), 3);
        EXPECT_EQ(shownLine(1), "S01 Soap 7.00 50.00 350.00");
        EXPECT_EQ(shownLine(2), "S02 Shampoo 1.00 80.00 80.00");
        EXPECT_EQ(text("txtItemTotalValue"), "430.00");
        EXPECT_FALSE(bill().line().ItemEditMode);
        EXPECT_EQ(w<QPushButton>("btnItemAdd")->text(), "&Add");
        EXPECT_EQ(focused(), "txtItemRefNo");
        expectShown();
    }
}

TEST_F(frmSalesTypingTest, ALineTakenBackOnANewBillShowsItsStockIsEditedAndRemoved) {
    openForm();
    enterItem("S01", "3");
    clickOn("btnItemAdd");
    enterItem("S01", "5");
    clickOn("btnItemAdd");
    enterItem("S02", "2");
    clickOn("btnItemAdd");
    expectShown();

    // Soap: 15 on hand less line 2's 5.
    doubleClickLine(1);
    EXPECT_EQ(caption("lblCurrentStk"), "10.00");
    EXPECT_EQ(text("txtItemQuantity"), "3.00");
    EXPECT_EQ(w<QPushButton>("btnItemAdd")->text(), "&Edit");
    EXPECT_FALSE(w("txtItemRefNo")->isEnabled());
    EXPECT_EQ(focused(), "txtItemQuantity");
    EXPECT_EQ(w<QLineEdit>("txtItemQuantity")->selectedText(), "3.00");
    expectShown();

    type("11");
    messages.expect("Stock does not exist ");
    press(Qt::Key_Return);
    EXPECT_EQ(focused(), "txtItemQuantity");
    type("10");
    press(Qt::Key_Return);
    clickOn("btnItemAdd");
    EXPECT_EQ(shownLine(1), "S01 Soap 10.00 50.00 500.00");
    EXPECT_EQ(bill().grdItem().Rows(), 4);
    EXPECT_TRUE(w("txtItemRefNo")->isEnabled());
    EXPECT_EQ(focused(), "txtItemRefNo");
    EXPECT_EQ(text("txtItemTotalValue"), "910.00");
    expectShown();

    doubleClickLine(2);
    EXPECT_EQ(caption("lblCurrentStk"), "5.00");
    // No keeps the line taken back; Yes removes it.
    for (Qt::Key answer : {Qt::Key_N, Qt::Key_Y}) {
        {
            RealBoxes boxes;
            boxes.answer({answer});
            clickOn("btnItemRemove");
            EXPECT_EQ(boxes.shown(), QStringList{" Are U Wish to Remove the Selected Information"});
        }
        backToTheBill();
        if (answer == Qt::Key_N) {
            EXPECT_EQ(bill().grdItem().Rows(), 4);
            EXPECT_TRUE(bill().line().ItemEditMode);
            EXPECT_EQ(text("txtItemQuantity"), "5.00");
            expectShown();
        }
    }
    EXPECT_EQ(bill().grdItem().Rows(), 3);
    EXPECT_EQ(shownLine(2), "S02 Shampoo 2.00 80.00 160.00");
    EXPECT_EQ(text("txtItemTotalValue"), "660.00");
    EXPECT_EQ(w<QPushButton>("btnItemAdd")->text(), "&Add");
    EXPECT_EQ(focused(), "txtItemRefNo");
    expectShown();
}

TEST_F(frmSalesTypingTest, ALineTakenBackOnASavedBillCountsWhatTheBillGivesBack) {
    // The saved bill sold 5 and 1 of soap: 9 left of 15. On the screen its 5 is raised to 7, its 1 is
    // removed and a new line of 2 added.
    savedSale("S1", kSoap, 5, 50);
    savedSale("S1", kSoap, 1, 50);
    openForm();
    SalesDocument& doc = bill();
    doc.setMode(Mode::Editing);
    SalesBuilder b(doc);
    for (const SalesLine& line : {soldLine(kSoap, 7, 5, 0, 50), soldLine(kSoap, 2, 0, 0, 50)}) {
        const int row = b.line(line);
        doc.grdItem().setTextMatrix(row, Col::ItemRefNo, "S01");
        doc.grdItem().setTextMatrix(row, Col::ItemName, "Soap");
    }
    doc.grdRemovedItems().setRows(2);
    doc.grdRemovedItems().setTextMatrix(1, Col::ItemCode, QString::number(kSoap));
    doc.grdRemovedItems().setTextMatrix(1, Col::Quantity, "1");
    doc.grdRemovedItems().setTextMatrix(1, Col::RestoredQty, "1");
    form->showModel();

    // Line 1 may use the 9 left, its own saved 5 and the removed 1, less the new line's 2.
    doubleClickLine(1);
    EXPECT_EQ(caption("lblCurrentStk"), "13.00");
    EXPECT_EQ(focused(), "txtItemQuantity");
    expectShown();
    type("13");
    press(Qt::Key_Return);
    EXPECT_EQ(focused(), "txtItemRate");
    clickOn("btnItemAdd");
    EXPECT_EQ(doc.grdItem().TextMatrix(1, Col::Quantity), "13.00");
    expectShown();

    // Line 2 may use 9 + the removed 1 less what line 1 now takes beyond its saved 5.
    doubleClickLine(2);
    EXPECT_EQ(caption("lblCurrentStk"), "2.00");
    expectShown();

    // Line 2 was never saved: removed, it gives nothing back, and line 1 may use 9 + its 5 + the removed 1.
    messages.expect(" Are U Wish to Remove the Selected Information", vbYes);
    clickOn("btnItemRemove");
    EXPECT_EQ(doc.grdItem().Rows(), 2);
    EXPECT_EQ(doc.grdRemovedItems().Rows(), 3);
    expectShown();
    doubleClickLine(1);
    EXPECT_EQ(caption("lblCurrentStk"), "15.00");
    expectShown();
}

TEST_F(frmSalesTypingTest, TheItemBoxKeysAndTheSearchButtonLeaveTheFocusWhereTheBillWantsIt) {
    exec("UPDATE CONTROLS SET SalesDiscountYN = 1");
    openForm();
    // Ctrl+Enter passes over the name box; the item box's exit finds the item on the way.
    clickOn("txtItemRefNo");
    type("S02");
    press(Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(focused(), "txtItemQuantity");
    EXPECT_EQ(text("txtItemName"), "Shampoo");
    expectShown();

    // Tab leaves the box as Enter does.
    clickOn("cmdItemclear");
    clickOn("txtItemRefNo");
    type("S01");
    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), "txtItemName");
    EXPECT_EQ(text("txtItemName"), "Soap");
    expectShown();

    // Enter on the empty item box leaves the lines for the foot.
    clickOn("cmdItemclear");
    clickOn("txtItemRefNo");
    press(Qt::Key_Return);
    EXPECT_EQ(focused(), "txtSalesDiscountPercent");

    // The search button is F2.
    onModal([&](QWidget* search) {
        EXPECT_EQ(search->objectName(), "frmSearch");
        gLookupCode = kBiscuit;
        search->close();
    });
    clickOn("cmdItemSearch");
    backToTheBill();
    EXPECT_EQ(text("txtItemName"), "Biscuit box");
    EXPECT_EQ(focused(), "txtItemQuantity");
    EXPECT_EQ(w<QLineEdit>("txtItemQuantity")->selectedText(), "1");
    expectShown();
}

TEST_F(frmSalesTypingTest, WithRatesEnteredAutomaticallyEnterInTheQuantityAddsTheLine) {
    struct Case {
        const char* name;
        bool autoRate, autoQuantity;
        QString quantity;
        int lines;
        QString focus;
    };
    const Case cases[] = {
        {"Enter adds", true, false, "3", 1, "txtItemRefNo"},
        {"a quantity of 0 only moves on", true, false, "0", 0, "txtItemRate"},
        {"loading adds one", false, true, "", 1, "txtItemRefNo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CONTROLS.AutoRateYN = c.autoRate;
        exec("UPDATE CONTROLS SET AutoRateYN = ?, AutoQuantityYN = ?", {int(c.autoRate), int(c.autoQuantity)});
        openForm();
        clickOn("txtItemRefNo");
        type("S01");
        press(Qt::Key_Return);
        if (!c.autoQuantity) {
            press(Qt::Key_Return);
            type(c.quantity);
            press(Qt::Key_Return);
        }
        EXPECT_EQ(bill().grdItem().Rows(), 1 + c.lines);
        if (c.lines)
            EXPECT_EQ(shownLine(1).section(' ', 0, 2), "S01 Soap " + (c.autoQuantity ? "1.00" : c.quantity + ".00"));
        EXPECT_EQ(focused(), c.focus);
        expectShown();
    }
}

// The real message boxes again: Add with a line the checks refuse.
TEST_F(frmSalesTypingTest, AddRefusesAnIncompleteLineWithTheFocusOnWhatToCorrect) {
    struct Case {
        const char* name;
        QString id, quantity, message, focus;
    };
    const Case cases[] = {
        {"no item", "", "", " Item ID Should not be Empty ", "txtItemRefNo"},
        {"no quantity", "S01", "0", " Item Quantity Shoud not be Zero ", "txtItemQuantity"},
    };
    openForm();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.id.isEmpty()) {
            enterItem(c.id, c.quantity);
            press(Qt::Key_Return);
        }
        {
            RealBoxes boxes;
            boxes.answer({Qt::Key_Return});
            clickOn("btnItemAdd");
            EXPECT_EQ(boxes.shown(), QStringList{c.message});
        }
        backToTheBill();
        EXPECT_EQ(bill().grdItem().Rows(), 1);
        EXPECT_EQ(focused(), c.focus);
        EXPECT_EQ(text("txtItemRefNo"), c.id);
        expectShown();
    }
}

TEST_F(frmSalesTypingTest, ABatchTakenFromTheBatchListBesideTheItemListFillsTheLine) {
    exec("UPDATE CONTROLS SET BatchNumberYN = 1, ExpDateYN = 1");
    CONTROLS.BatchNumberYN = CONTROLS.ExpDateYN = true;
    CONTROLS.DropDownSearchYN = true;
    // A second batch of the tablet, expiring first.
    exec(
        "INSERT INTO PURCHASEITEMS (PurchaseNo, PurchaseDate, SerialNo, ItemCode, ItemQuantity, ItemRate, "
        "ItemRateBeforeTax, SaleRate, MRPPrice, DealerPrice, BatchNo, ExpiryDate, PurchaseType) VALUES "
        "('P1', ?, 4, ?, 6, 100, 100, 120, 130, 110, 'BT0', ?, 1)",
        {QDate(2026, 11, 2), kTablet, QDate(2027, 1, 31)});
    openForm();
    clickOn("txtItemRefNo");
    type("T");
    press(Qt::Key_Right);
    GridView* batches = form->strip().grdBatch();
    ASSERT_FALSE(batches->isHidden());
    EXPECT_EQ(batches->y(), form->grdIdSearch().y());
    EXPECT_GT(batches->x(), form->grdIdSearch().x() + form->grdIdSearch().width() - 1);
    EXPECT_EQ(bill().grdBatch().Rows(), 3);
    expectShown();

    // Down walks the batches and never the header row.
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    EXPECT_EQ(bill().grdBatch().Row(), 2);
    EXPECT_EQ(bill().grdBatch().TextMatrix(2, 0), "BT1");
    press(Qt::Key_Return);
    EXPECT_EQ(text("txtItemName"), "Tablet strip");
    EXPECT_EQ(text("txtBatchNo"), "BT1");
    EXPECT_EQ(text("txtItemQuantity"), "2.06");
    EXPECT_EQ(caption("lblCurrentStk"), "2.06");
    EXPECT_TRUE(batches->isHidden());
    EXPECT_TRUE(form->grdIdSearch().isHidden());
    expectShown();

    // Leaving the name box, which still names the item, loads nothing again: the batch stays taken.
    EXPECT_EQ(focused(), "txtItemName");
    press(Qt::Key_Return);
    EXPECT_EQ(focused(), "txtBatchNo");
    EXPECT_EQ(text("txtItemQuantity"), "2.06");
    EXPECT_EQ(caption("lblCurrentStk"), "2.06");
    clickOn("btnItemAdd");
    EXPECT_EQ(shownLine(1), "T01 Tablet strip 2.06 120.00 300.00");
    EXPECT_EQ(bill().grdItem().TextMatrix(1, Col::BatchNo), "BT1");
    EXPECT_EQ(focused(), "txtItemRefNo");
    expectShown();
}

TEST_F(frmSalesTypingTest, ATaxInclusiveItemKeepsTheSlotsTheSumOfTheLineTaxes) {
    exec(
        "UPDATE CONTROLS SET TaxType = 1, SalesTax01YN = 1, TaxPercentage01 = 12, SalesTax01VAT = 1, "
        "SalesTax01CST = 0, SalesTax01Sales = 1, SalesTax01Purchase = 0, SalesTax02YN = 1, TaxPercentage02 = 5, "
        "SalesTax02VAT = 1, SalesTax02CST = 0, SalesTax02Sales = 1, SalesTax02Purchase = 0");
    CONTROLS.TaxType = true;
    openForm();
    enterItem("X01", "2");
    EXPECT_EQ(text("txtItemRate"), "100.00");
    EXPECT_FALSE(w("txtDiscountPercent")->isEnabled());
    press(Qt::Key_Return);
    EXPECT_EQ(text("txtTaxValue"), "24.00");
    clickOn("btnItemAdd");
    auto slot = [this] { return text(DocumentControls::slotBoxName(1)); };
    EXPECT_EQ(slot(), "24.00");
    EXPECT_EQ(text("txtNetAmount"), "224.00");
    expectShown();

    enterItem("S01", "1");
    press(Qt::Key_Return);
    clickOn("btnItemAdd");
    EXPECT_EQ(text(DocumentControls::slotBoxName(2)), "2.50");
    expectShown();

    doubleClickLine(1);
    type("3");
    press(Qt::Key_Return);
    clickOn("btnItemAdd");
    EXPECT_EQ(slot(), "36.00");
    EXPECT_EQ(text("txtNetAmount"), "388.50");
    expectShown();

    doubleClickLine(1);
    messages.expect(" Are U Wish to Remove the Selected Information", vbYes);
    clickOn("btnItemRemove");
    EXPECT_EQ(slot(), "0.00");
    EXPECT_EQ(shownLine(1).section(' ', 0, 1), "S01 Soap");
    expectShown();
}

// Each line of the strip reads across: the captions on one level, the fields on the next, figures right.
TEST_F(frmSalesTypingTest, TheStripsCaptionsAndFieldsLineUp) {
    exec(
        "UPDATE CONTROLS SET BatchNumberYN = 1, ExpDateYN = 1, DiscountPercentYN = 1, DiscountValueYN = 1, "
        "TaxType = 1");
    CONTROLS.TaxType = true;
    openForm();
    const std::vector<std::vector<std::pair<QString, QString>>> lines = {
        {{"lblItemCode", "txtItemRefNo"},
         {"lblItemName", "txtItemName"},
         {"lblUOMLabel", "lblUOM"},
         {"", "txtMRPPrice"},
         {"", "txtDealerPrice"},
         {"", "btnItemAdd"}},
        {{"lblBatchNo", "txtBatchNo"}, {"lblExpiryDateLabel", "dtpExpiryDate"}, {"lblCurrentStock", "lblCurrentStk"}},
        {{"lblItemQuantity", "txtItemQuantity"},
         {"lblItemRate", "txtItemRate"},
         {"lblDiscountPercent", "txtDiscountPercent"},
         {"lblDiscountValue", "txtDiscountValue"},
         {"lblTaxPercentage", "txtTaxPrecentage"},
         {"lblTaxValue", "txtTaxValue"},
         {"lblItemValue", "txtItemValue"},
         {"", "btnItemRemove"}},
    };
    auto box = [this](const QString& name) {
        QWidget* widget = w(name);
        return QRect(widget->mapTo(form.get(), QPoint(0, 0)), widget->size());
    };
    for (const auto& line : lines) {
        const QRect firstCaption = box(line.front().first), firstField = box(line.front().second);
        for (const auto& [caption, field] : line) {
            SCOPED_TRACE(field.toStdString());
            if (!caption.isEmpty()) EXPECT_EQ(box(caption).top(), firstCaption.top());
            EXPECT_NEAR(box(field).center().y(), firstField.center().y(), 1);
            EXPECT_GT(box(field).top(), firstCaption.bottom() - 1);
        }
    }
    // Figures stand right.
    for (const char* figure : {"txtItemQuantity", "txtItemRate", "txtDiscountPercent", "txtDiscountValue",
                               "txtTaxPrecentage", "txtTaxValue", "txtItemValue", "txtMRPPrice", "txtDealerPrice"})
        EXPECT_TRUE(w<QLineEdit>(figure)->alignment() & Qt::AlignRight) << figure;
}

// The small buttons beside the item boxes act on the line where the operator stands: the box keeps the
// focus, its exit does not run first, and Enter goes on from it.
TEST_F(frmSalesTypingTest, TheSmallButtonsLeaveTheFocusInTheBox) {
    openForm();
    clickOn("txtItemRefNo");
    type("ZZ");
    onModal([&](QWidget* search) {
        gLookupCode = kShampoo;
        search->close();
    });
    clickOn("cmdItemSearch");
    backToTheBill();
    EXPECT_EQ(text("txtItemName"), "Shampoo");
    EXPECT_EQ(focused(), "txtItemQuantity");
    press(Qt::Key_Return);
    clickOn("btnItemAdd");

    doubleClickLine(1);
    messages.expect("This operation not allowed int Item Edit mode");
    clickOn("cmdItemclear");
    EXPECT_EQ(focused(), "txtItemQuantity");
    press(Qt::Key_Return);
    EXPECT_EQ(focused(), "txtItemRate");
    expectShown();
}

// Going back over the item boxes and on again chooses nothing: the line keeps what was typed into it.
TEST_F(frmSalesTypingTest, PassingBackOverTheItemBoxesKeepsTheLine) {
    openForm();
    enterItem("S02", "3");
    press(Qt::Key_Return);
    type("75");
    press(Qt::Key_Backtab);
    press(Qt::Key_Backtab);
    press(Qt::Key_Backtab);
    EXPECT_EQ(focused(), "txtItemRefNo");
    press(Qt::Key_Tab);
    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), "txtItemQuantity");
    EXPECT_EQ(text("txtItemQuantity"), "3.00");
    EXPECT_EQ(text("txtItemRate"), "75");
    EXPECT_EQ(text("txtItemValue"), "225.00");
    expectShown();

    // Another ID typed there is loaded as ever.
    press(Qt::Key_Backtab);
    press(Qt::Key_Backtab);
    type("S01");
    press(Qt::Key_Tab);
    EXPECT_EQ(text("txtItemName"), "Soap");
    EXPECT_EQ(text("txtItemQuantity"), "1");
    expectShown();
}

}  // namespace
}  // namespace kavrol::test
