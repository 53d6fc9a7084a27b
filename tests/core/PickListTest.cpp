#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "core/picklists/PickList.h"
#include "core/picklists/frmItemNotes.h"
#include "core/picklists/frmItemReturnList.h"
#include "core/picklists/frmSearch.h"
#include "core/picklists/frmSearchItem.h"
#include "core/picklists/frmSearchVar.h"
#include "platform/GridModel.h"
#include "platform/ListModel.h"
#include "support/Fixture.h"
#include "support/RealBoxes.h"

namespace kavrol::test {
namespace {

class PickListTest : public KavrolTest {
  protected:
    void SetUp() override {
        KavrolTest::SetUp();
        // A shop with only the states below, in place of the ones a new data file ships.
        exec("DELETE FROM STATEMASTER");
        const char* rows[][3] = {{"11", "STAR AGENCIES", "ST1"},
                                 {"12", "CITY STORES", "cs2"},
                                 {"13", "FIRST CHOICE", "FC"},
                                 {"14", "CITY STORES", "CS3"},
                                 {"15", "NULL REF", nullptr}};
        for (const auto& r : rows)
            exec("INSERT INTO STATEMASTER (StateCode, StateName, StateID) VALUES (?, ?, ?)",
                 {QString(r[0]).toInt(), r[1], r[2] ? QVariant(r[2]) : QVariant()});
    }
    // Opens the pick-list on the states; the handler acts on the shown dialog.
    int pickState(std::function<void(frmSearch*)> act) {
        onModal([act](QWidget* w) {
            auto* f = static_cast<frmSearch*>(w);
            QApplication::setActiveWindow(f);
            act(f);
            if (!f->isUnloaded()) f->Unload();
        });
        return ShowSearch(masterQuery("STATEMASTER"), {}, gSearchActive);
    }
    static QStringList shownRows(QListWidget* list) {
        QStringList rows;
        for (int i = 0; i < list->count(); ++i) rows << list->item(i)->text();
        return rows;
    }
};

TEST_F(PickListTest, RowsShowThePaddedReferenceAndFilterByEitherBox) {
    pickState([](frmSearch* f) {
        EXPECT_EQ(f->lstSearch->count(), 5);
        EXPECT_TRUE(f->lstSearch->item(0)->text().endsWith("- CITY STORES"));  // ordered by name
        EXPECT_EQ(f->lstSearch->item(3)->text(), "               - NULL REF");
        f->txtName->setText("an");
        EXPECT_EQ(f->lstSearch->count(), 0);
        f->txtName->setText(" st");  // a blank first: names in which a word begins with ST
        QStringList rows = shownRows(f->lstSearch);
        rows.sort();
        EXPECT_EQ(rows, (QStringList{"CS3            - CITY STORES", "ST1            - STAR AGENCIES",
                                     "cs2            - CITY STORES"}));
        f->txtRef->setText("C");  // only the box typed in filters, case ignored
        EXPECT_EQ(f->lstSearch->count(), 3);
        EXPECT_EQ(f->txtName->text(), " st");
        f->txtRef->setText("");
        EXPECT_EQ(f->lstSearch->count(), 5);
    });
    EXPECT_FALSE(gSearchActive);
}

TEST_F(PickListTest, TheResultFollowsTheLastSelectedRow) {
    // Selecting a row, then filtering it away, still returns it.
    EXPECT_EQ(pickState([](frmSearch* f) {
                  f->lstSearch->setCurrentRow(4);
                  f->txtRef->setText("ZZZ");
                  QTest::mouseClick(f->cmdOk, Qt::LeftButton);
              }),
              11);
    // Ok without a selection gives 0; so does Esc after one.
    EXPECT_EQ(pickState([](frmSearch* f) { QTest::mouseClick(f->cmdOk, Qt::LeftButton); }), 0);
    EXPECT_EQ(pickState([](frmSearch* f) {
                  f->lstSearch->setCurrentRow(0);
                  QTest::keyClick(f->txtRef, Qt::Key_Escape);
              }),
              0);
    // F4 keeps the selection's code; Enter in the list picks the selected row.
    EXPECT_EQ(pickState([](frmSearch* f) {
                  f->lstSearch->setCurrentRow(2);
                  QTest::keyClick(f->txtRef, Qt::Key_F4);
              }),
              13);
    EXPECT_EQ(pickState([](frmSearch* f) {
                  QTest::keyClick(f->txtRef, Qt::Key_Down);
                  EXPECT_TRUE(f->lstSearch->hasFocus());
                  QTest::keyClick(f->lstSearch, Qt::Key_Down);
                  QTest::keyClick(f->lstSearch, Qt::Key_Down);
                  QTest::keyClick(f->lstSearch, Qt::Key_Return);
              }),
              13);
}

TEST_F(PickListTest, EmptyListsSayNotSelected) {
    pickState([this](frmSearch* f) {
        f->txtRef->setText("nothing");
        f->txtRef->setFocus();
        messages.expect("Not Selected");
        QTest::keyClick(f->txtRef, Qt::Key_Down);
        EXPECT_EQ(messages.shown().back().icon(), MsgIcon::Critical);
        EXPECT_TRUE(f->txtRef->hasFocus());
        f->txtName->setText("nothing");
        f->txtName->setFocus();
        messages.expect("Not Selected");
        QTest::keyClick(f->txtName, Qt::Key_Down);
        EXPECT_EQ(messages.shown().back().icon(), MsgIcon::Information);
        EXPECT_TRUE(f->cmdCancel->hasFocus());
        EXPECT_EQ(messages.shown().back().title, "Search");
        f->txtName->setText("");
        f->lstSearch->setFocus();
        f->lstSearch->clearSelection();
        messages.expect("Select the Data... in the List!!!");
        QTest::keyClick(f->lstSearch, Qt::Key_Return);
        EXPECT_FALSE(f->isUnloaded());
    });
}

TEST_F(PickListTest, KeysOnAPickListsOwnBoxCloseTheBoxAndNotThePickList) {
    // Enter on the master list's box: the list behind does not take it for a pick.
    pickState([](frmSearch* f) {
        f->txtName->setText("nothing");
        f->txtName->setFocus();
        RealBoxes boxes;
        boxes.answer({Qt::Key_Return});
        QTest::keyClick(f->txtName, Qt::Key_Tab);  // into the empty list
        EXPECT_EQ(boxes.shown(), QStringList{"Not Selected"});
        EXPECT_FALSE(f->isUnloaded());
        EXPECT_EQ(f->focusWidget(), f->cmdCancel);
    });
    // Esc and F4 on the document list's box: the list behind is not cancelled or closed.
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_F4}) {
        gSearchSQL = "SELECT SalesNo, CustomerDisplayName FROM SALES";
        QPointer<frmSearchVar> list = new frmSearchVar;
        list->show();
        QApplication::setActiveWindow(list);
        list->txtRef->setFocus();
        {
            RealBoxes boxes;
            boxes.answer({key});
            QTest::keyClick(list->txtRef, Qt::Key_Down);
            EXPECT_EQ(boxes.shown(), QStringList{"Not Selected"});
        }
        ASSERT_TRUE(list);
        EXPECT_FALSE(list->isUnloaded());
        list->Unload();
    }
}

TEST_F(PickListTest, PickMasterFillsTheBoxesFromTheChosenCode) {
    QLineEdit ref, name;
    int code = 0;
    onModal([](QWidget* w) {
        auto* f = static_cast<frmSearch*>(w);
        f->txtRef->setText("ST1");
        f->lstSearch->setCurrentRow(0);
        f->cmdOk->click();
    });
    EXPECT_TRUE(PickMaster("STATEMASTER", "StateCode > ?", {10}, gSearchActive, &ref, &name, code));
    EXPECT_EQ(code, 11);
    EXPECT_TRUE(gSearchBinds.isEmpty()) << "the values go with their query, not to the next pick-list";
    EXPECT_EQ(ref.text(), "ST1");
    EXPECT_EQ(name.text(), "STAR AGENCIES");
}

class DocumentPickListTest : public KavrolTest {
  protected:
    void SetUp() override {
        KavrolTest::SetUp();
        int sort = 0;
        for (const char* no : {"S120", "S12", "s13", "INV-2026 0001", "S1"})
            exec("INSERT INTO SALES (SalesNo, Customer, SortSalesNo) VALUES (?, 20001, ?)", {no, ++sort});
        sql =
            "SELECT SalesNo, CUSTOMER.CustName, SalesNo FROM SALES, CUSTOMER "
            "WHERE SALES.Customer = CUSTOMER.CustCode ORDER BY SortSalesNo";
    }
    QString sql;
};

TEST_F(DocumentPickListTest, FindsByPrefixAndReturnsTheNumberAsStored) {
    onModal([](QWidget* w) {
        auto* f = static_cast<frmSearchVar*>(w);
        EXPECT_EQ(f->Caption(), "Find");
        QTest::keyClicks(f->txtRef, "s1");
        EXPECT_EQ(f->lstSearch->currentRow(), 0);  // S120
        QTest::keyClicks(f->txtRef, "2");
        EXPECT_EQ(f->lstSearch->currentRow(), 0);
        f->txtRef->setText("S13");  // stored in small letters: never found
        EXPECT_EQ(f->lstSearch->currentRow(), -1);
        f->cmdOk->click();  // nothing highlighted: nothing happens
        EXPECT_FALSE(f->isUnloaded());
        f->txtRef->setText("inv");
        f->cmdOk->click();
    });
    EXPECT_EQ(ShowDocumentSearch(sql, {}, gSearchActive), "INV-2026 0001");

    onModal([](QWidget* w) {
        auto* f = static_cast<frmSearchVar*>(w);
        f->txtRef->setText("S1");
        QTest::keyClick(f->txtRef, Qt::Key_Escape);
    });
    EXPECT_EQ(ShowDocumentSearch(sql, {}, gSearchActive), "");
}

TEST_F(DocumentPickListTest, ChallanListKeepsTicksAfterOk) {
    gSearchSQL = sql;
    auto* f = new frmSearchDc;
    QPointer<frmSearchDc> guard(f);
    ASSERT_EQ(f->lstSearch->count(), 5);
    onModal([](QWidget* w) {
        auto* dc = static_cast<frmSearchDc*>(w);
        EXPECT_TRUE(dc->cmdCancel->hasFocus() || !dc->isActiveWindow());
        for (int row : {0, 2, 4}) dc->lstSearch->item(row)->setCheckState(Qt::Checked);
        dc->lstSearch->setCurrentRow(2);
        dc->cmdOk->click();
    });
    f->ShowModal();
    ASSERT_TRUE(guard);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(gLookupNo, "s13");
    EXPECT_EQ(f->tickedNumbers(), (QStringList{"S120", "s13", "S1"}));
    f->txtName->setText("a");  // a rebuilt list is unticked
    EXPECT_TRUE(f->tickedNumbers().isEmpty());
    f->Unload();
}

class ItemSearchTest : public KavrolTest {
  protected:
    void SetUp() override {
        KavrolTest::SetUp();
        const char* rows[][3] = {{"1", "B200", " BISCUIT "}, {"2", "A100", "APPLE JUICE"}, {"3", "C300", "BANANA"}};
        for (const auto& r : rows)
            exec("INSERT INTO ITEM (ItemCode, ItemRefNo, ItemName) VALUES (?, ?, ?)",
                 {QString(r[0]).toInt(), r[1], r[2]});
    }
};

TEST_F(ItemSearchTest, FiltersByOneBoxAtATimeAndWrapsWithTheArrows) {
    onModal([](QWidget* w) {
        auto* f = static_cast<frmSearchItem*>(w);
        // Both boxes hold text at opening: the ID box filters, ordered by reference.
        EXPECT_EQ(f->grid->Rows(), 1);
        EXPECT_EQ(f->grid->TextMatrix(0, 1), "B200");
        f->txtName->setText("a");  // the name box alone now filters, ordered by name
        ASSERT_EQ(f->grid->Rows(), 2);
        EXPECT_EQ(f->grid->TextMatrix(0, 2), "APPLE JUICE");
        QTest::keyClick(f->txtName, Qt::Key_Up);
        EXPECT_EQ(f->grid->Row(), 1);
        QTest::keyClick(f->txtName, Qt::Key_Down);
        EXPECT_EQ(f->grid->Row(), 0);
        f->txtName->setText("  ");
        EXPECT_EQ(f->grid->Rows(), 3);
        f->txtId->setText("b2");
        QTest::keyClick(f->txtId, Qt::Key_Return);
    });
    EXPECT_EQ(ShowItemSearch("2", "JUICE"), 1);
    EXPECT_EQ(gLookupRef, "B200");
    EXPECT_EQ(gLookupName, "BISCUIT");
    EXPECT_FALSE(gSearchActive2);
}

TEST_F(ItemSearchTest, AConditionLimitsTheRowsAndNothingFoundGivesZero) {
    onModal([](QWidget* w) {
        auto* f = static_cast<frmSearchItem*>(w);
        EXPECT_EQ(f->grid->Rows(), 1);
        EXPECT_TRUE(f->query().contains(" AND ") == false);
        f->txtId->setText("zzz");
        EXPECT_EQ(f->grid->Rows(), 0);
        QTest::keyClick(f->txtId, Qt::Key_Return);
    });
    gLookupRef = "old";
    EXPECT_EQ(ShowItemSearch("", "", "ItemCode IN (SELECT ItemCode FROM ITEM WHERE ItemCode = ?)", {3}), 0);
    EXPECT_EQ(gLookupRef, "");
    EXPECT_TRUE(gSearchCondition.isEmpty());
}

TEST_F(ItemSearchTest, MissingNamesSayErrorFromSearchQry) {
    auto* f = new frmSearchItem;
    gSearchTable.clear();
    messages.expect(" Error from Search Qry ");
    f->txtId->setText("a");
    EXPECT_EQ(f->grid->Rows(), 0);
    f->Unload();
}

TEST_F(KavrolTest, ItemNotesComeBackOnlyWithOk) {
    QString note = "old note";
    onModal([](QWidget* w) {
        auto* f = static_cast<frmItemNotes*>(w);
        EXPECT_EQ(f->txtItemNotes->toPlainText(), "old note");
        f->txtItemNotes->setPlainText(QString(300, 'x'));
        EXPECT_EQ(f->txtItemNotes->toPlainText().size(), 255);
        f->txtItemNotes->setPlainText("  new note ");
        f->btnOk->click();
    });
    EXPECT_TRUE(EditItemNotes(note, true));
    EXPECT_EQ(note, "new note");

    onModal([](QWidget* w) {
        auto* f = static_cast<frmItemNotes*>(w);
        f->txtItemNotes->setPlainText("typed but not kept");
        QTest::keyClick(f->txtItemNotes, Qt::Key_F4);
    });
    EXPECT_FALSE(EditItemNotes(note, true));
    EXPECT_EQ(note, "new note");
}

TEST_F(KavrolTest, ReturnListTicksOnlyLinesWithABalance) {
    frmItemReturnList list;
    list.setupColumns(false, "", false, true);
    EXPECT_EQ(list.lvwItems->columnHeading(4), "Batch No");
    EXPECT_EQ(list.lvwItems->columnWidth(3), 3000);
    EXPECT_EQ(list.lvwItems->columnWidth(4), 0);
    for (const char* balance : {"2", "0", "0.5", "-1", "x"}) {
        const int i = list.lvwItems->Add(QString::number(list.lvwItems->Count() + 1));
        list.lvwItems->setSubItems(i, 8, balance);
    }
    for (int i = 1; i <= 5; ++i)
        list.lvwItems->setData(list.lvwItems->index(i - 1, 0), Qt::Checked, Qt::CheckStateRole);
    EXPECT_TRUE(list.lvwItems->Checked(1));
    EXPECT_FALSE(list.lvwItems->Checked(2));
    EXPECT_TRUE(list.lvwItems->Checked(3));
    EXPECT_FALSE(list.lvwItems->Checked(4));
    EXPECT_FALSE(list.lvwItems->Checked(5));
    gDialogOk = false;
    list.btnOk->click();
    EXPECT_TRUE(gDialogOk);
    list.setupColumns(true, "Lot", true, true);
    EXPECT_EQ(list.Caption(), "Purchase Item Details");
    EXPECT_EQ(list.lvwItems->columnWidth(3), 1500);
}

}  // namespace
}  // namespace kavrol::test
