// The item group and location masters: their hand-back to the item screens, their codes and their own keys
// and messages.
#include <QLabel>
#include <QStatusBar>

#include "ItemScreenStub.h"
#include "MasterTestSupport.h"

namespace kavrol::test {
namespace {

class GroupAndLocationTest : public MasterFixture {
  protected:
    void group(int code, const QString& name, const QString& ref) {
        exec("INSERT INTO ITEMGROUP (ItemGrCode, ItemGrName, ItemGrRefName) VALUES (?, ?, ?)", {code, name, ref});
    }
    ItemScreenStub* openStub() {
        auto* stub = new ItemScreenStub;
        show(stub);
        return stub;
    }
    void location(int code, const QString& name, const QString& ref) {
        exec("INSERT INTO LOCATION (LocationCode, LocationName, LocationRef) VALUES (?, ?, ?)", {code, name, ref});
    }
};

TEST_F(GroupAndLocationTest, InsertOnTheGroupBoxAddsAGroupAndTakesItBack) {
    group(4, "SOAPS", "SP");
    auto* stub = openStub();
    onMaster([this](MasterForm* f) {
        EXPECT_FALSE(f->btnNew->isEnabled());
        EXPECT_FALSE(f->btnDelete->isEnabled());
        // A stored group can be looked at, not changed or deleted, from here.
        clickRow(f, 1);
        EXPECT_FALSE(f->btnDelete->isEnabled());
        key(f->txtId, Qt::Key_F3);  // New is not there to press
        EXPECT_EQ(f->FormMode, "C");
        messages.expect("You Can't Update at this Level. Exiting ...!!!   ");
        save(f);
        EXPECT_EQ(last().title, "Product Group");
        EXPECT_TRUE(f->isVisible());
        f->btnClear->click();
        enter(f, "tp", "tooth paste", "Item Group Added!");
        EXPECT_FALSE(f->isVisible());
    });
    stub->txtGroupID->setFocus();
    key(stub->txtGroupID, Qt::Key_Insert);
    EXPECT_EQ(stub->groupCode, 5);
    EXPECT_EQ(stub->txtGroupName->text(), "TOOTH PASTE");
    EXPECT_EQ(stub->focusWidget(), stub->txtGroupID);
    EXPECT_EQ(scalar("SELECT ItemGrName FROM ITEMGROUP WHERE ItemGrCode = 4").toString(), "SOAPS");

    // Closed without a save: nothing comes back.
    onModal([](QWidget* w) { key(static_cast<MasterForm*>(w)->txtId, Qt::Key_F4); });
    stub->groupCode = 0;
    key(stub->txtGroupID, Qt::Key_Insert);
    EXPECT_EQ(stub->groupCode, 0);
    EXPECT_FALSE(gDialogOk);
}

TEST_F(GroupAndLocationTest, GroupCodesFollowTheHighestAndItsBoxesKeepTheirLimits) {
    group(3, "A", "A");
    group(7, "B", "B");
    auto* f = open<frmProductGroup>();
    EXPECT_EQ(f->Caption(), "Product Group");
    type(f->txtId, "ab'c\"def-ghijkl");
    EXPECT_EQ(f->txtId->text(), "ABCDEF-GHI");  // ten characters, no quotes
    type(f->txtName, "o'brien \"best\"");
    EXPECT_EQ(f->txtName->text(), "OBRIEN BEST");
    messages.expect("Item Group Added!");
    save(f);
    EXPECT_EQ(scalar("SELECT ItemGrRefName FROM ITEMGROUP WHERE ItemGrCode = 8").toString(), "ABCDEF-GHI");
    EXPECT_EQ(gItemGroupCode, 0);  // New after the add

    // The name is asked for before the ID, under the application's title, and the focus goes to the ID box.
    type(f->txtId, "x");
    f->txtName->setFocus();
    messages.expect("Enter the Group Name");
    save(f);
    EXPECT_EQ(last().title, applicationTitle());
    EXPECT_TRUE(f->txtId->hasFocus());

    // Down in the ID box puts the caret at its end.
    f->txtId->setCursorPosition(0);
    key(f->txtId, Qt::Key_Down);
    EXPECT_EQ(f->txtId->cursorPosition(), 1);

    QStringList panels;
    for (QLabel* l : f->StatusBar1->findChildren<QLabel*>()) panels << l->text();
    for (const char* p : {"F1 - Help", "F2 - Search", "F3 - New", "F4 - Exit", "F10 - Save"})
        EXPECT_TRUE(panels.contains(p)) << p;
}

TEST_F(GroupAndLocationTest, GroupDeleteRoad) {
    group(1, "SOAPS", "SP");
    auto* f = open<frmProductGroup>();
    clickRow(f, 1);
    EXPECT_EQ(gItemGroupCode, 1);
    f->txtName->clear();
    messages.expect("Nothing To Remove!!");
    f->btnDelete->click();
    clickRow(f, 1);
    messages.expect("Are you sure want to Delete this Product?", vbNo).expect("Removing Item Group Ignored !!");
    f->btnDelete->click();
    EXPECT_EQ(f->FormMode, "C");
    // Rights to delete are not enough for a user who is not an administrator.
    gUserCode = 9;
    gUserType = 2;
    exec(
        "INSERT INTO FORMRIGHTS (UserCode, MenuName, FormName, DataSave, DataUpdate, DataDelete) "
        "VALUES (9, 'mnuItemGroup', 'frmProductGroup', 1, 1, 1)");
    messages.expect("Access denied");
    f->btnDelete->click();
    EXPECT_EQ(last().title, "Warning");
    messages.expect("Accesss Denied");
    save(f);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ITEMGROUP").toInt(), 1);
}

TEST_F(GroupAndLocationTest, LocationCodesComeFromTheirCounterAndADeclinedDeleteClearsTheScreen) {
    exec("UPDATE CODING SET Location = 40");
    auto* f = open<frmLocation>();
    enter(f, "rack-1", "first rack", "Successfully Saved");
    EXPECT_EQ(scalar("SELECT LocationName FROM LOCATION WHERE LocationCode = 41").toString(), "FIRST RACK");
    EXPECT_EQ(scalar("SELECT Location FROM CODING").toInt(), 41);

    clickRow(f, 1);
    EXPECT_EQ(gLocationCode, 41);
    messages.expect("Are You sure to Delete this Location?", vbNo).expect("Deletion Ignored!!");
    f->btnDelete->click();
    EXPECT_EQ(last().title, "Deletion Ignored");
    EXPECT_EQ(f->FormMode, "A");
    EXPECT_TRUE(f->txtId->text().isEmpty());
    EXPECT_TRUE(f->txtId->hasFocus());

    // The ID is asked for before the name, both under the caption.
    type(f->txtName, "no id");
    messages.expect("Please Enter the Location ID");
    save(f);
    EXPECT_EQ(last().title, "Location Master");
    EXPECT_TRUE(f->txtId->hasFocus());
}

TEST_F(GroupAndLocationTest, EnterInTheLocationBoxesMovesOnWithoutSelecting) {
    auto* f = open<frmLocation>();
    f->txtName->setText("KEPT");
    const QString longId = "a very long location id beyond fifty characters of text, all of it kept";
    type(f->txtId, longId);
    EXPECT_EQ(f->txtId->text(), longId.toUpper());
    key(f->txtId, Qt::Key_Return);
    EXPECT_TRUE(f->txtName->hasFocus());
    EXPECT_FALSE(f->txtName->hasSelectedText());
    type(f->txtName, QString(60, 'n'));
    EXPECT_EQ(f->txtName->text().size(), 50);
}

TEST_F(GroupAndLocationTest, TheAddButtonMayChangeALocationAndThenTakesNothingBack) {
    location(3, "TOP SHELF", "TS");
    auto* stub = openStub();
    onMaster([this](MasterForm* f) {
        clickRow(f, 1);
        type(f->txtName, "upper shelf");
        messages.expect("Successfully Modified");
        save(f);
        EXPECT_FALSE(f->isVisible());
    });
    stub->cmdAddLocation->click();
    EXPECT_EQ(stub->locationCode, 0);
    EXPECT_EQ(stub->focusWidget(), stub->txtLocationID);
    EXPECT_EQ(scalar("SELECT LocationName FROM LOCATION WHERE LocationCode = 3").toString(), "UPPER SHELF");

    onMaster([this](MasterForm* f) { enter(f, "bin", "bottom bin", "Successfully Saved"); });
    stub->cmdAddLocation->click();
    EXPECT_EQ(stub->locationCode, 1);
    EXPECT_EQ(stub->txtLocationID->text(), "BOTTOM BIN");
}

}  // namespace
}  // namespace kavrol::test
