// The offer card master: its cards added, found, changed and removed by users with and without the rights,
// the one ID per card, the discount limit, and a save that fails.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>

#include "masters/MasterTestSupport.h"
#include "sales/frmOfferCard.h"
#include "support/Rows.h"

namespace kavrol::test {
namespace {

class OfferCardTest : public MasterFixture {
  protected:
    void SetUp() override {
        MasterFixture::SetUp();
        // One card, code 5, and a counter that gives 6 next.
        exec(
            "INSERT INTO OFFERCARDMASTER (CardCode, CardName, CardID, DisPercentage, UserCode) "
            "VALUES (5, 'GOLD', 'G1', 10, 1)");
        exec("UPDATE CODING SET OfferCard = 5");
    }
    static Row card(int code) { return tableRow("OFFERCARDMASTER", "CardCode = ?", {code}); }
    int cards() { return scalar("SELECT COUNT(*) FROM OFFERCARDMASTER").toInt(); }
    int counter() { return scalar("SELECT OfferCard FROM CODING").toInt(); }
    static QStringList listRow(frmOfferCard* f, int item) {
        QStringList cells;
        for (int c = 0; c < 5; ++c) cells << f->lvwList->cell(item, c);
        return cells;
    }
    // A new card's boxes filled without leaving the ID box, from which F10 then saves.
    static void fillNew(frmOfferCard* f, const QString& id, const QString& name, const QString& percent) {
        f->txtName->setText(name);
        f->txtDisPercentage->setText(percent);
        f->txtId->setFocus();
        f->txtId->setText(id);
    }
    static void expectNewScreen(frmOfferCard* f) {
        EXPECT_EQ(f->txtId->text(), "");
        EXPECT_EQ(f->txtName->text(), "");
        EXPECT_EQ(f->txtDisPercentage->text(), "0");
        EXPECT_EQ(f->btnSave->text(), "&Save");
        EXPECT_FALSE(f->btnDelete->isEnabled());
        EXPECT_EQ(f->currentCode(), 0);
    }
    void expectDenied() {
        EXPECT_EQ(last().title, "Warning");
        EXPECT_EQ(last().icon(), MsgIcon::Critical);
    }
};

// ---- Every road by every kind of user ----------------------------------------------------------------------

struct UserCase {
    const char* label;
    short userType;
    int userCode;
    bool rightsRow;  // a FORMRIGHTS row giving every right on the screen
    bool adds;
    bool changes;  // updates and deletes
};

std::ostream& operator<<(std::ostream& os, const UserCase& c) { return os << c.label; }

class OfferCardUsersTest : public OfferCardTest, public ::testing::WithParamInterface<UserCase> {};

TEST_P(OfferCardUsersTest, AddFindChangeAndDelete) {
    const UserCase& c = GetParam();
    gUserType = c.userType;
    gUserCode = c.userCode;
    if (c.rightsRow)
        exec(
            "INSERT INTO FORMRIGHTS (UserCode, FormName, DataSave, DataUpdate, DataDelete, DataPrint) "
            "VALUES (?, 'frmOfferCard', 1, 1, 1, 1)",
            {c.userCode});
    auto* f = open<frmOfferCard>();
    EXPECT_EQ(listRow(f, 1), (QStringList{"1", "5", "G1", "GOLD", "10"}));
    expectNewScreen(f);

    // Adding: the ID is upper-cased when its box is left.
    type(f->txtId, "s1");
    leave(f->txtId);
    EXPECT_EQ(f->txtId->text(), "S1");
    EXPECT_EQ(f->btnSave->text(), "&Save");
    type(f->txtName, " Silver ");
    type(f->txtDisPercentage, "12.5");
    messages.expect(c.adds ? " Informations are Saved Successfully " : "Access denied");
    save(f);
    if (c.adds) {
        EXPECT_EQ(last().title, "Offer Card ");
        EXPECT_EQ(last().icon(), MsgIcon::Information);
        const Row added = card(6);
        EXPECT_EQ(added["CardID"].toString(), "S1");
        EXPECT_EQ(added["CardName"].toString(), "Silver");
        EXPECT_DOUBLE_EQ(added["DisPercentage"].toDouble(), 12.5);
        EXPECT_EQ(added["UserCode"].toInt(), c.userCode);
        EXPECT_EQ(counter(), 6);
        const int item = f->listItemOf(6);
        EXPECT_EQ(listRow(f, item), (QStringList{"2", "6", "S1", "Silver", "12.5"}));
        EXPECT_EQ(f->lvwList->SelectedItem(), item);
        expectNewScreen(f);
    } else {
        expectDenied();
        EXPECT_EQ(cards(), 1);
        EXPECT_EQ(counter(), 5);
        EXPECT_EQ(f->txtId->text(), "S1");  // the screen keeps what was typed
    }

    // Found by its ID, typed in any case.
    f->btnNew->click();
    type(f->txtId, "g1");
    leave(f->txtId);
    EXPECT_EQ(f->txtId->text(), "G1");
    EXPECT_EQ(f->txtName->text(), "GOLD");
    EXPECT_EQ(f->txtDisPercentage->text(), "10");
    EXPECT_EQ(f->currentCode(), 5);
    EXPECT_EQ(f->btnSave->text(), "&Update");
    EXPECT_TRUE(f->btnDelete->isEnabled());
    EXPECT_EQ(f->lvwList->SelectedItem(), f->listItemOf(5));

    type(f->txtName, "GOLD PLUS");
    type(f->txtDisPercentage, "15");
    messages.expect(c.changes ? " Informations are Update Successfully " : "Access denied");
    save(f);
    if (c.changes) {
        EXPECT_EQ(card(5)["CardName"].toString(), "GOLD PLUS");
        EXPECT_DOUBLE_EQ(card(5)["DisPercentage"].toDouble(), 15);
        EXPECT_EQ(card(5)["UserCode"].toInt(), c.userCode);
        EXPECT_EQ(listRow(f, f->listItemOf(5)), (QStringList{"1", "5", "G1", "GOLD PLUS", "15"}));
        EXPECT_EQ(f->lvwList->SelectedItem(), f->listItemOf(5));
        expectNewScreen(f);
    } else {
        expectDenied();
        EXPECT_EQ(card(5)["CardName"].toString(), "GOLD");
        EXPECT_EQ(card(5)["UserCode"].toInt(), 1);
    }

    // Found by a click on its row.
    f->btnNew->click();
    clickRow(f, f->listItemOf(5));
    EXPECT_EQ(f->txtId->text(), "G1");
    EXPECT_EQ(f->txtName->text(), c.changes ? "GOLD PLUS" : "GOLD");
    EXPECT_EQ(f->txtDisPercentage->text(), c.changes ? "15" : "10");
    EXPECT_EQ(f->currentCode(), 5);
    EXPECT_EQ(f->btnSave->text(), "&Update");
    EXPECT_TRUE(f->btnDelete->isEnabled());

    const int rowsBefore = f->lvwList->Count();
    if (c.changes)
        messages.expect("Are u wish to Delete the Selected Item ", vbYes).expect(" Information deleted Successfully ");
    else
        messages.expect("Access denied");
    f->btnDelete->click();
    if (c.changes) {
        EXPECT_TRUE(card(5).isEmpty());
        EXPECT_EQ(f->listItemOf(5), 0);
        EXPECT_EQ(f->lvwList->Count(), rowsBefore - 1);
        expectNewScreen(f);
    } else {
        expectDenied();
        EXPECT_FALSE(card(5).isEmpty());
        EXPECT_EQ(f->lvwList->Count(), rowsBefore);
    }
}

INSTANTIATE_TEST_SUITE_P(Users, OfferCardUsersTest,
                         ::testing::Values(UserCase{"BuiltInAdministrator", 1, 100001, false, true, true},
                                           UserCase{"AdministratorWithoutRights", 1, 7, false, true, true},
                                           UserCase{"UserWithRights", 2, 7, true, true, false},
                                           UserCase{"UserWithoutRights", 2, 7, false, false, false},
                                           UserCase{"DataEntryWithRights", 3, 7, true, true, false}),
                         [](const auto& info) { return std::string(info.param.label); });

// ---- The screen -------------------------------------------------------------------------------------------

TEST_F(OfferCardTest, OpensEmptyWithItsListAndKeys) {
    exec("INSERT INTO OFFERCARDMASTER (CardCode, CardName, CardID, DisPercentage) VALUES (3, 'ALPHA', 'A1', NULL)");
    auto* f = open<frmOfferCard>();
    EXPECT_EQ(f->objectName(), "frmOfferCard");
    EXPECT_EQ(f->windowTitle(), "Offer Card ");
    EXPECT_EQ(column(f, 3), (QStringList{"ALPHA", "GOLD"}));  // by name
    EXPECT_EQ(column(f, 4), (QStringList{"0", "10"}));
    EXPECT_EQ(f->lvwView->columnWidth(1), 0);
    QStringList headings;
    for (int c = 0; c < 5; ++c) headings << f->lvwList->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    EXPECT_EQ(headings, (QStringList{"SI.No", "CardCode", "CardID", "CardName", "Dis (%)"}));
    QStringList panels;
    for (auto* label : f->StatusBar1->findChildren<QLabel*>()) panels << label->text();
    EXPECT_EQ(panels.mid(0, 5), (QStringList{"F1 - Help", "F2 - Search", "F3 - New", "F4 - Exit", "F10 - Save"}));
    EXPECT_TRUE(f->txtId->hasFocus());

    // Enter moves on and selects; a header click leaves the order alone.
    type(f->txtId, "new");
    key(f->txtId, Qt::Key_Return);
    EXPECT_TRUE(f->txtName->hasFocus());
    EXPECT_EQ(f->txtId->text(), "NEW");
    clickHeader(f, 3);
    EXPECT_EQ(column(f, 3), (QStringList{"ALPHA", "GOLD"}));

    // A card without a percentage shows 0 however it is found.
    clickRow(f, 1);
    EXPECT_EQ(f->txtDisPercentage->text(), "0");
    f->btnNew->click();
    type(f->txtId, "A1");
    leave(f->txtId);
    EXPECT_EQ(f->txtDisPercentage->text(), "0");

    // The percentage box takes digits and the point, five of them at most.
    type(f->txtDisPercentage, "1a2.5x9-7");
    EXPECT_EQ(f->txtDisPercentage->text(), "12.59");

    // Esc does nothing; F4 asks first.
    key(f->txtName, Qt::Key_Escape);
    EXPECT_FALSE(f->isUnloaded());
    messages.expect("Are you sure to Exit ?", vbNo);
    key(f->txtName, Qt::Key_F4);
    EXPECT_EQ(last().title, "Offer Card ");
    EXPECT_FALSE(f->isUnloaded());
    messages.expect("Are you sure to Exit ?", vbYes);
    f->btnClose->click();
    EXPECT_TRUE(f->isUnloaded());
}

TEST_F(OfferCardTest, PickListClearAndCancelLeaveNoCardToChange) {
    auto* f = open<frmOfferCard>();
    pickNext("G1", f);
    f->txtId->setFocus();
    key(f->txtId, Qt::Key_F2);
    EXPECT_EQ(f->txtId->text(), "G1");
    EXPECT_EQ(f->txtName->text(), "GOLD");
    EXPECT_EQ(f->txtDisPercentage->text(), "10");
    EXPECT_EQ(f->currentCode(), 5);
    EXPECT_EQ(f->lvwList->SelectedItem(), 1);
    EXPECT_FALSE(gSearchActive);

    // A cancelled pick-list keeps the boxes but forgets the card: saving now adds, and the ID is taken.
    pickNext("", f);
    key(f->txtId, Qt::Key_F2);
    EXPECT_EQ(f->txtId->text(), "G1");
    EXPECT_EQ(f->currentCode(), 0);
    EXPECT_EQ(f->btnSave->text(), "&Save");
    EXPECT_FALSE(f->btnDelete->isEnabled());
    messages.expect("Card ID already exists");
    save(f);
    EXPECT_EQ(cards(), 1);

    // The search button picks as F2 does; the clear button starts a new card.
    pickNext("G1", f);
    f->btnSearch->click();
    EXPECT_EQ(f->currentCode(), 5);
    EXPECT_TRUE(f->btnDelete->isEnabled());
    f->txtDisPercentage->setText("50");
    f->btnClear->click();
    expectNewScreen(f);
    EXPECT_TRUE(f->txtId->hasFocus());
    EXPECT_EQ(card(5)["DisPercentage"].toDouble(), 10);
}

TEST_F(OfferCardTest, NoTwoCardsShareAnId) {
    auto* f = open<frmOfferCard>();
    // F10 straight from the ID box: the ID is still compared trimmed and in any case.
    fillNew(f, " g1 ", "OTHER", "5");
    messages.expect("Card ID already exists");
    save(f);
    EXPECT_EQ(last().title, "Offer Card ");
    EXPECT_EQ(last().icon(), MsgIcon::Information);
    EXPECT_TRUE(f->txtId->hasFocus());
    EXPECT_EQ(cards(), 1);
    EXPECT_EQ(counter(), 5);  // no code taken

    // A new ID saved that way is stored upper-cased and trimmed; the name goes as typed, apostrophe too.
    f->btnNew->click();
    fillNew(f, " abc ", " O'NEIL CARD ", "7");
    messages.expect(" Informations are Saved Successfully ");
    save(f);
    EXPECT_EQ(card(6)["CardID"].toString(), "ABC");
    EXPECT_EQ(card(6)["CardName"].toString(), "O'NEIL CARD");
    EXPECT_EQ(listRow(f, f->listItemOf(6)).mid(2), (QStringList{"ABC", "O'NEIL CARD", "7"}));

    // Changing a card to another card's ID is refused too; its own ID passes.
    clickRow(f, f->listItemOf(6));
    f->txtId->setFocus();
    f->txtId->setText("g1");
    messages.expect("Card ID already exists");
    save(f);
    EXPECT_EQ(card(6)["CardID"].toString(), "ABC");
    f->txtId->setText("abc");
    messages.expect(" Informations are Update Successfully ");
    save(f);
    EXPECT_EQ(card(6)["CardID"].toString(), "ABC");
    EXPECT_EQ(cards(), 2);
}

TEST_F(OfferCardTest, EmptyIdOrNameIsRefused) {
    auto* f = open<frmOfferCard>();
    fillNew(f, "  ", "NAME", "5");
    messages.expect(" Card ID Should not be Empty ");
    save(f);
    EXPECT_EQ(last().title, "Offer Card ");
    EXPECT_TRUE(f->txtId->hasFocus());
    fillNew(f, "N1", "   ", "5");
    messages.expect(" Card Name Should not be Empty ");
    save(f);
    EXPECT_TRUE(f->txtName->hasFocus());
    EXPECT_EQ(cards(), 1);
    EXPECT_EQ(counter(), 5);
}

TEST_F(OfferCardTest, DiscountAboveAHundredIsRefusedOnLeavingAndOnSaving) {
    auto* f = open<frmOfferCard>();
    struct Case {
        const char* text;
        bool typed;  // typed into the box; else put there whole (the box takes five characters)
        bool refused;
    };
    int n = 0;
    for (const Case& c : {Case{"100", true, false}, Case{"100.01", false, true}, Case{"101", true, true},
                          Case{"99.99", true, false}, Case{"0", true, false}}) {
        SCOPED_TRACE(c.text);
        auto enter = [&] {
            f->txtDisPercentage->setFocus();
            if (c.typed)
                type(f->txtDisPercentage, c.text);
            else
                f->txtDisPercentage->setText(c.text);
        };
        // Leaving the box.
        enter();
        if (c.refused) messages.expect(" Discount exceeded ");
        leave(f->txtDisPercentage);
        QApplication::processEvents();
        EXPECT_EQ(f->txtDisPercentage->hasFocus(), c.refused);
        if (c.refused) {
            EXPECT_EQ(last().title, "Offer Card ");
            EXPECT_EQ(last().icon(), MsgIcon::Information);
            EXPECT_EQ(f->txtDisPercentage->selectedText(), c.text);
        }
        // F10 straight from the box.
        const QString id = QString("P%1").arg(++n);
        f->txtId->setText(id);
        f->txtName->setText("NAME");
        enter();
        messages.expect(c.refused ? " Discount exceeded " : " Informations are Saved Successfully ");
        save(f);
        const Row stored = tableRow("OFFERCARDMASTER", "CardID = ?", {id});
        EXPECT_EQ(stored.isEmpty(), c.refused);
        if (c.refused) {
            EXPECT_TRUE(f->txtDisPercentage->hasFocus());
            f->btnNew->click();
        } else {
            EXPECT_DOUBLE_EQ(stored["DisPercentage"].toDouble(), QString(c.text).toDouble());
        }
    }
    EXPECT_EQ(counter(), 8);  // three cards added, none for the refused ones
}

TEST_F(OfferCardTest, AFailedInsertTakesNoCode) {
    refuseInserts("OFFERCARDMASTER");
    auto* f = open<frmOfferCard>();
    fillNew(f, "N1", "NEW CARD", "5");
    save(f);  // logged, nothing shown
    EXPECT_EQ(cards(), 1);
    EXPECT_EQ(counter(), 5);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ERRENTRY WHERE FormName = 'frmOfferCard' AND ModuleName = 'btnSave_Click'")
                  .toInt(),
              1);
    EXPECT_EQ(f->txtId->text(), "N1");  // the screen stays as it was
    EXPECT_EQ(f->lvwList->Count(), 1);
}

TEST_F(OfferCardTest, DeleteNeedsAListedCard) {
    // A card added at another counter is found by its ID, but with no row listed the delete does nothing.
    exec("DELETE FROM OFFERCARDMASTER");
    auto* f = open<frmOfferCard>();
    exec("INSERT INTO OFFERCARDMASTER (CardCode, CardName, CardID, DisPercentage) VALUES (9, 'LATE', 'L1', 3)");
    type(f->txtId, "L1");
    leave(f->txtId);
    EXPECT_EQ(f->txtDisPercentage->text(), "3");
    EXPECT_TRUE(f->btnDelete->isEnabled());
    f->btnDelete->click();  // no question, no message
    EXPECT_FALSE(card(9).isEmpty());

    // Removed meanwhile by another counter: the delete says so in its other words.
    f->btnNew->click();
    f->Load_ValuesInList();
    clickRow(f, 1);
    exec("DELETE FROM OFFERCARDMASTER WHERE CardCode = 9");
    messages.expect("Are u wish to Delete the Selected Item ", vbYes).expect(" Deleted successfully ");
    f->btnDelete->click();
    messages.expect("Are u wish to Delete the Selected Item ", vbNo);
    clickRow(f, 1);
    f->btnDelete->click();
    EXPECT_EQ(f->btnSave->text(), "&Update");  // a declined delete leaves the card on screen
}

TEST_F(OfferCardTest, DiscountPercentageOfACard) {
    exec("INSERT INTO OFFERCARDMASTER (CardCode, CardName, CardID, DisPercentage) VALUES (7, 'NONE', 'N', NULL)");
    EXPECT_DOUBLE_EQ(frmOfferCard::Get_DisPercentage(5), 10);
    EXPECT_DOUBLE_EQ(frmOfferCard::Get_DisPercentage(7), 0);
    EXPECT_DOUBLE_EQ(frmOfferCard::Get_DisPercentage(99), 0);
}

}  // namespace
}  // namespace kavrol::test
