// The commission per salesman and item: lines built in the grid, saved for one or several salesmen,
// loaded back, copied to another salesman and deleted.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <tuple>

#include "MasterTest.h"
#include "masters/frmSalesManComissionAsignEntry.h"
#include "platform/GridModel.h"
#include "platform/GridView.h"
#include "platform/ListModel.h"

namespace kavrol::test {
namespace {

class SalesmanCommissionTest : public MasterTest {
  protected:
    void SetUp() override {
        MasterTest::SetUp();
        for (auto [code, name, ref] : {std::tuple{5, "RAVI", "R1"}, {6, "MANU", "M1"}, {7, "ZAKIR", "Z1"}})
            exec("INSERT INTO SALESMAN (SalesManCode, SalesManName, SalesManRefName) VALUES (?, ?, ?)",
                 {code, name, ref});
        for (auto [code, ref, name] :
             {std::tuple{101, "SOAP1", "SOAP SMALL"}, {102, "SOAP2", "SOAP LARGE"}, {103, "TEA", "TEA 250G"}})
            exec("INSERT INTO ITEM (ItemCode, ItemRefNo, ItemName) VALUES (?, ?, ?)", {code, ref, name});
    }
    frmSalesManComissionAsignEntry* openScreen() { return open(new frmSalesManComissionAsignEntry); }

    // The lines of a salesman as "item:percentage:amount", by item.
    QStringList saved(int salesman) {
        QStringList out;
        Recordset rs = query(
            "SELECT ItemCode, CommissionPercentage, CommissionAmount FROM SALESMANCOMMISSION WHERE SalesmanCode = ? "
            "ORDER BY ItemCode",
            {salesman});
        for (; !rs.eof(); rs.MoveNext())
            out << QString("%1:%2:%3")
                       .arg(rs.Fields(0).toInt())
                       .arg(rs.Fields(1).toDouble())
                       .arg(rs.Fields(2).toDouble());
        return out;
    }
    // The grid's lines as "Sl.|ref|percentage|amount".
    static QStringList lines(frmSalesManComissionAsignEntry* f) {
        QStringList out;
        for (int r = 1; r < f->grdItem->Rows(); ++r)
            out << QStringList{f->grdItem->TextMatrix(r, 0), f->grdItem->TextMatrix(r, 2), f->grdItem->TextMatrix(r, 4),
                               f->grdItem->TextMatrix(r, 5)}
                       .join("|");
        return out;
    }
    // Types the start of an item's reference and leaves the box: the highlighted drop-down line is taken.
    static void chooseItem(frmSalesManComissionAsignEntry* f, const QString& typed) {
        f->txtItemId->setFocus();
        f->txtItemId->clear();
        QTest::keyClicks(f->txtItemId, typed);
        QTest::keyClick(f->txtItemId, Qt::Key_Return);
    }
    // A line with a percentage, added with Enter in the percentage box.
    static void addPercent(frmSalesManComissionAsignEntry* f, const QString& typed, const QString& percent) {
        chooseItem(f, typed);
        f->txtComPercentage->setFocus();
        f->txtComPercentage->setText(percent);
        QTest::keyClick(f->txtComPercentage, Qt::Key_Return);
    }
    static int listItem(frmSalesManComissionAsignEntry* f, int code) {
        for (int i = 1; i <= f->lvwSalesman->Count(); ++i)
            if (f->lvwSalesman->SubItems(i, 2).toInt() == code) return i;
        return 0;
    }
};

TEST_F(SalesmanCommissionTest, LinesAreBuiltSavedForTheNamedSalesmanAndLoadedBack) {
    auto* f = openScreen();
    EXPECT_EQ(f->windowTitle(), "Salesman Commission");
    EXPECT_EQ(f->lvwSalesman->Count(), 3);
    EXPECT_EQ(f->txtComPercentage->text(), "0.00");
    EXPECT_FALSE(f->btnRemove->isEnabled());

    typeAndEnter(f->txtSalesmanId, "R1");
    EXPECT_EQ(f->txtSalesmanName->text(), "RAVI");
    EXPECT_EQ(f->CurrentSalesManCode, 5);
    EXPECT_FALSE(f->CommissionLoaded);

    // Typing a prefix shows the drop-down; leaving takes its highlighted line; Down moves it on.
    f->txtItemId->setFocus();
    QTest::keyClicks(f->txtItemId, "so");
    EXPECT_TRUE(f->grdIdSearch->isVisible());
    EXPECT_EQ(f->grdIdSearch->grid()->Rows(), 2);
    QTest::keyClick(f->txtItemId, Qt::Key_Down);
    QTest::keyClick(f->txtItemId, Qt::Key_Return);
    EXPECT_EQ(f->txtItemId->text(), "SOAP2");
    EXPECT_EQ(f->txtItemName->text(), "SOAP LARGE");
    EXPECT_EQ(gItemCode, 102);
    EXPECT_FALSE(f->grdIdSearch->isVisible());

    // Enter in the percentage box adds the line; the amount box goes to 0 as a percentage is typed.
    f->txtCommissionAmount->setText("3");
    f->txtComPercentage->setFocus();
    f->txtComPercentage->setText("5");
    EXPECT_EQ(f->txtCommissionAmount->text(), "0");
    QTest::keyClick(f->txtComPercentage, Qt::Key_Return);
    EXPECT_EQ(lines(f), QStringList{"1|SOAP2|5|0"});

    // An amount-only line needs Add; Enter in the percentage box with 0 adds nothing.
    chooseItem(f, "TEA");
    f->txtCommissionAmount->setText("0.25");
    EXPECT_EQ(f->txtComPercentage->text(), "0");
    f->txtComPercentage->setFocus();
    QTest::keyClick(f->txtComPercentage, Qt::Key_Return);
    EXPECT_EQ(lines(f).size(), 1);
    f->cmdItemAdd->click();
    EXPECT_EQ(lines(f), (QStringList{"1|SOAP2|5|0", "2|TEA|0|0.25"}));
    EXPECT_TRUE(f->txtItemId->hasFocus());

    // The same item twice, or a line without a commission, is refused.
    chooseItem(f, "SOAP2");
    f->txtComPercentage->setText("7");
    messages.expect(" Item already exist ");
    f->cmdItemAdd->click();
    f->txtComPercentage->setText("0");
    f->txtCommissionAmount->setText("0");
    messages.expect(" Comm should not be zero");
    f->cmdItemAdd->click();
    EXPECT_EQ(messages.shown().back().title, "Salesman Commission");
    EXPECT_EQ(messages.shown().back().icon(), MsgIcon::Critical);
    EXPECT_EQ(lines(f).size(), 2);

    // Saving needs a salesman ticked in the list, even with one named in the boxes.
    messages.expect("Please Select Sales man from List  ");
    f->btnSave->click();
    EXPECT_TRUE(saved(5).isEmpty());
    f->lvwSalesman->setChecked(listItem(f, 5), true);
    f->lvwSalesman->setChecked(listItem(f, 6), true);  // the named salesman alone is written
    messages.expect(" Saved successfully ");
    QTest::keyClick(f->txtItemId, Qt::Key_F10);
    EXPECT_EQ(saved(5), (QStringList{"102:5:0", "103:0:0.25"}));
    EXPECT_TRUE(saved(6).isEmpty());
    EXPECT_TRUE(lines(f).isEmpty());  // New
    EXPECT_EQ(f->txtSalesmanId->text(), "");

    // Named again, the saved lines load: the list shows only him ticked and is locked.
    typeAndEnter(f->txtSalesmanId, "R1");
    EXPECT_TRUE(f->CommissionLoaded);
    EXPECT_EQ(lines(f), (QStringList{"1|SOAP2|5|0", "2|TEA|0|0.25"}));
    EXPECT_EQ(f->btnSave->text(), "&Update");
    EXPECT_TRUE(f->btnRemove->isEnabled());
    EXPECT_FALSE(f->lvwView->isEnabled());
    EXPECT_TRUE(f->lvwSalesman->Checked(listItem(f, 5)));
    EXPECT_FALSE(f->lvwSalesman->Checked(listItem(f, 6)));
    f->chkCheckAll->setChecked(true);  // does nothing while the lines are loaded
    EXPECT_FALSE(f->lvwSalesman->Checked(listItem(f, 6)));

    // A line is changed by loading it; the change replaces the saved rows on the next save.
    f->grdItem->setRow(2);
    f->grdItem_Click();
    EXPECT_TRUE(f->EditingLine);
    EXPECT_EQ(f->cmdItemAdd->text(), "&Edit");
    EXPECT_FALSE(f->txtItemId->isEnabled());
    EXPECT_EQ(f->txtItemId->text(), "TEA");
    f->txtCommissionAmount->setText("0.5");
    f->cmdItemAdd->click();  // never conflicts with itself
    EXPECT_EQ(lines(f)[1], "2|TEA|0|0.5");
    EXPECT_FALSE(f->EditingLine);
    messages.expect(" Saved successfully ");
    f->btnSave->click();
    EXPECT_EQ(saved(5), (QStringList{"102:5:0", "103:0:0.5"}));

    // Delete removes the salesman's rows.
    typeAndEnter(f->txtSalesmanId, "R1");
    messages.expect("Are you wish to delete ", vbNo);
    f->btnRemove->click();
    EXPECT_EQ(saved(5).size(), 2);
    messages.expect("Are you wish to delete ", vbYes).expect(" Deleted successfully ");
    f->btnRemove->click();
    EXPECT_TRUE(saved(5).isEmpty());
    EXPECT_FALSE(f->CommissionLoaded);
    EXPECT_TRUE(f->lvwView->isEnabled());
}

TEST_F(SalesmanCommissionTest, WithoutANamedSalesmanEveryTickedSalesmanGetsTheLines) {
    exec(
        "INSERT INTO SALESMANCOMMISSION (SalesmanCode, ItemCode, CommissionPercentage, CommissionAmount) "
        "VALUES (6, 101, 9, 0)");
    exec(
        "INSERT INTO SALESMANCOMMISSION (SalesmanCode, ItemCode, CommissionPercentage, CommissionAmount) "
        "VALUES (7, 103, 1, 0)");
    auto* f = openScreen();
    addPercent(f, "SOAP1", "2");
    addPercent(f, "TEA", "3");
    f->lvwSalesman->setChecked(listItem(f, 5), true);
    f->lvwSalesman->setChecked(listItem(f, 6), true);
    messages.expect(" Saved successfully ");
    f->btnSave->click();
    EXPECT_EQ(saved(5), (QStringList{"101:2:0", "103:3:0"}));
    EXPECT_EQ(saved(6), (QStringList{"101:2:0", "103:3:0"}));  // its earlier line replaced
    EXPECT_EQ(saved(7), QStringList{"103:1:0"});               // not ticked: kept

    // An empty grid is refused.
    f->lvwSalesman->setChecked(listItem(f, 7), true);
    messages.expect(" Atlest one Item should required ");
    f->btnSave->click();
}

TEST_F(SalesmanCommissionTest, TheGridIsAssignedToThePickedSalesman) {
    exec(
        "INSERT INTO SALESMANCOMMISSION (SalesmanCode, ItemCode, CommissionPercentage, CommissionAmount) "
        "VALUES (7, 103, 1, 0)");
    auto* f = openScreen();
    addPercent(f, "SOAP1", "4");
    // A typed reference is not a pick.
    f->txtSalesManIDAssign->setText("Z1");
    messages.expect("Nothing to Assign");
    f->cmdAssign->click();

    pickListChooses(0, false);
    f->txtSalesManIDAssign->setFocus();
    QTest::keyClick(f->txtSalesManIDAssign, Qt::Key_F2);
    EXPECT_EQ(f->AssignSalesManCode, 0);
    pickListChooses(7, false);
    QTest::keyClick(f->txtSalesManIDAssign, Qt::Key_F2);
    EXPECT_EQ(f->txtSalesManNameAssign->text(), "ZAKIR");
    f->txtSalesManIDAssign->setText("R1");  // typed over: still the one picked
    messages.expect("Successfully Assigned");
    f->cmdAssign->click();
    EXPECT_EQ(saved(7), QStringList{"101:4:0"});
    EXPECT_TRUE(saved(5).isEmpty());
    EXPECT_EQ(lines(f).size(), 1);  // the screen stays as it is

    // An empty grid assigns nothing: the salesman keeps his lines.
    f->grdItem->setRow(1);
    f->grdItem_Click();
    f->cmdItemRemove->click();
    EXPECT_TRUE(lines(f).isEmpty());
    messages.expect("Nothing to Assign");
    f->cmdAssign->click();
    EXPECT_EQ(messages.shown().back().icon(), MsgIcon::Critical);
    EXPECT_EQ(saved(7), QStringList{"101:4:0"});
}

// Writing lines asks the Sales Man Master's right to add them (a salesman without saved lines) or to change
// them (one with saved lines); deleting asks its right to delete.
TEST_F(SalesmanCommissionTest, SavingAssigningAndDeletingAskTheSalesmanMastersRights) {
    exec(
        "INSERT INTO SALESMANCOMMISSION (SalesmanCode, ItemCode, CommissionPercentage, CommissionAmount) "
        "VALUES (6, 103, 1, 0)");
    enum class Act { SaveNew, SaveLoaded, SaveTickedWithOneSaved, AssignToUnsaved, AssignToSaved, Delete };
    const struct {
        Act act;
        int save, update, remove;
        bool allowed;
    } cases[] = {
        {Act::SaveNew, 0, 1, 1, false},
        {Act::SaveNew, 1, 0, 0, true},
        {Act::SaveLoaded, 1, 0, 1, false},
        {Act::SaveLoaded, 0, 1, 0, true},
        {Act::SaveTickedWithOneSaved, 1, 0, 1, false},
        {Act::SaveTickedWithOneSaved, 1, 1, 0, true},
        {Act::AssignToUnsaved, 0, 1, 1, false},
        {Act::AssignToUnsaved, 1, 0, 0, true},
        {Act::AssignToSaved, 1, 0, 1, false},
        {Act::AssignToSaved, 0, 1, 0, true},
        {Act::Delete, 1, 1, 0, false},
        {Act::Delete, 0, 0, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.act) << " " << c.save << c.update << c.remove);
        logInAs(2, "frmSalesMan", true, c.save, c.update, c.remove);
        auto* f = openScreen();
        const QStringList before5 = saved(5), before6 = saved(6);
        switch (c.act) {
            case Act::SaveNew:
                typeAndEnter(f->txtSalesmanId, "R1");
                addPercent(f, "SOAP1", "2");
                f->lvwSalesman->setChecked(listItem(f, 5), true);
                break;
            case Act::SaveLoaded:
                typeAndEnter(f->txtSalesmanId, "M1");
                ASSERT_TRUE(f->CommissionLoaded);
                break;
            case Act::SaveTickedWithOneSaved:
                addPercent(f, "SOAP1", "2");
                f->lvwSalesman->setChecked(listItem(f, 5), true);
                f->lvwSalesman->setChecked(listItem(f, 6), true);
                break;
            case Act::AssignToUnsaved:
            case Act::AssignToSaved:
                addPercent(f, "SOAP1", "2");
                pickListChooses(c.act == Act::AssignToSaved ? 6 : 5, false);
                f->txtSalesManIDAssign->setFocus();
                QTest::keyClick(f->txtSalesManIDAssign, Qt::Key_F2);
                break;
            case Act::Delete:
                typeAndEnter(f->txtSalesmanId, "M1");
                break;
        }
        if (!c.allowed) {
            messages.expect("Access Denied");
        } else if (c.act == Act::Delete) {
            messages.expect("Are you wish to delete ", vbYes).expect(" Deleted successfully ");
        } else {
            messages.expect(c.act == Act::AssignToUnsaved || c.act == Act::AssignToSaved ? "Successfully Assigned"
                                                                                         : " Saved successfully ");
        }
        if (c.act == Act::Delete)
            f->btnRemove->click();
        else if (c.act == Act::AssignToUnsaved || c.act == Act::AssignToSaved)
            f->cmdAssign->click();
        else
            f->btnSave->click();
        if (!c.allowed) {
            EXPECT_EQ(messages.shown().back().title, "Salesman Commission");
            EXPECT_EQ(messages.shown().back().icon(), MsgIcon::Critical);
            EXPECT_EQ(saved(5), before5);
            EXPECT_EQ(saved(6), before6);
        }
        // Back to the fixture's lines for the next case.
        exec("DELETE FROM SALESMANCOMMISSION");
        exec(
            "INSERT INTO SALESMANCOMMISSION (SalesmanCode, ItemCode, CommissionPercentage, CommissionAmount) "
            "VALUES (6, 103, 1, 0)");
        f->Unload();
    }
}

TEST_F(SalesmanCommissionTest, RemovingLinesRenumbersTheRest) {
    auto* f = openScreen();
    addPercent(f, "SOAP1", "1");
    addPercent(f, "SOAP2", "2");
    addPercent(f, "TEA", "3");
    // Remove does nothing until a line is loaded.
    f->cmdItemRemove->click();
    EXPECT_EQ(lines(f).size(), 3);
    f->grdItem->setRow(2);
    f->grdItem_Click();
    f->cmdItemRemove->click();
    EXPECT_EQ(lines(f), (QStringList{"1|SOAP1|1|0", "2|TEA|3|0"}));
    EXPECT_FALSE(f->EditingLine);
    EXPECT_TRUE(f->txtItemId->isEnabled());
    // The Delete key in the grid removes the current line.
    f->grdItem->setRow(1);
    f->grdItemView->setFocus();
    QTest::keyClick(f->grdItemView, Qt::Key_Delete);
    EXPECT_EQ(lines(f), QStringList{"1|TEA|3|0"});
    QTest::keyClick(f->grdItemView, Qt::Key_Delete);
    EXPECT_TRUE(lines(f).isEmpty());
}

TEST_F(SalesmanCommissionTest, UnknownReferencesAreRefusedAndAnUnsavedGridGoesWhenTheSalesmanIsLeftAgain) {
    auto* f = openScreen();
    messages.expect(" Id does not exist ");
    typeAndEnter(f->txtSalesmanId, "NOBODY");
    QApplication::processEvents();
    EXPECT_TRUE(f->txtSalesmanId->hasFocus());
    EXPECT_EQ(f->txtSalesmanId->selectedText(), "NOBODY");
    f->txtSalesmanId->clear();
    messages.expect(" Id does not exist ");
    chooseItem(f, "XYZ");
    EXPECT_EQ(f->grdIdSearch->grid()->Rows(), 0);
    QApplication::processEvents();
    EXPECT_TRUE(f->txtItemId->hasFocus());
    f->txtItemId->clear();

    typeAndEnter(f->txtSalesmanId, "M1");  // no saved lines
    addPercent(f, "TEA", "2");
    EXPECT_EQ(lines(f).size(), 1);
    f->txtSalesmanId->setFocus();
    QTest::keyClick(f->txtSalesmanId, Qt::Key_Return);  // left again: reloaded from the saved (none)
    EXPECT_TRUE(lines(f).isEmpty());
}

}  // namespace
}  // namespace kavrol::test
