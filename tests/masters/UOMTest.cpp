// The unit of measurement master: a unit is added and handed back to the item screen that asked for it,
// never added twice, and deleted only by the administrator when no item counts in it.
#include <QComboBox>
#include <QLineEdit>

#include "MasterTestSupport.h"
#include "masters/frmUOM.h"

namespace kavrol::test {
namespace {

class UOMTest : public MasterFixture {
  protected:
    void unit(int code, const QString& name) { exec("INSERT INTO UOM (UOMCode, UOMName) VALUES (?, ?)", {code, name}); }
    // Picks the entry of the list as the operator does: a click on it.
    static void pick(frmUOM* f, const QString& name) {
        const int index = f->cmbUOM->findText(name);
        ASSERT_GE(index, 0);
        f->cmbUOM->setCurrentIndex(index);
        emit f->cmbUOM->activated(index);
    }
    // Shows the master for an item screen; the handler works on it.
    bool addFor(const std::function<void(frmUOM*)>& work) {
        onModal([work](QWidget* w) {
            auto* f = static_cast<frmUOM*>(w);
            show(f);
            work(f);
        });
        bool guard = false;
        return frmUOM::AddModal(guard);
    }
};

TEST_F(UOMTest, ANewUnitTakesTheNextCodeAndGoesBackToTheItemScreen) {
    unit(1, "NOS");
    unit(2, "BOX");
    unit(5, "KG");
    EXPECT_TRUE(addFor([this](frmUOM* f) {
        EXPECT_EQ(f->Caption(), "Unit Of Messurement");
        EXPECT_EQ(f->cmbUOM->count(), 3);
        EXPECT_EQ(f->cmbUOM->itemText(0), "BOX");  // by name
        type(f->cmbUOM->lineEdit(), "ltr");
        leave(f->cmbUOM->lineEdit());  // leaving the box turns the name to capitals
        EXPECT_EQ(f->cmbUOM->currentText(), "LTR");
        messages.expect("Unit of Measurement Added!");
        f->btnSave->click();
        EXPECT_TRUE(f->isUnloaded());  // closed without the exit question
    }));
    EXPECT_EQ(gNewMasterCode, 6);
    EXPECT_EQ(gNewName, "LTR");
    EXPECT_EQ(scalar("SELECT UOMName FROM UOM WHERE UOMCode = 6").toString(), "LTR");

    // Closed without a save: nothing comes back.
    EXPECT_FALSE(addFor([this](frmUOM* f) {
        messages.expect("Are U Want To Exit ?", vbYes);
        key(f->cmbUOM, Qt::Key_Escape);
        EXPECT_EQ(last().icon(), MsgIcon::None);
        EXPECT_TRUE(f->isUnloaded());
    }));
    EXPECT_EQ(gNewMasterCode, 0);
}

TEST_F(UOMTest, AUnitIsNeverAddedTwiceAndAnEmptyBoxSavesNothing) {
    unit(1, "NOS");
    auto* f = open<frmUOM>();
    messages.expect("Nothing to save");
    f->btnSave->click();
    pick(f, "NOS");
    messages.expect("UOM Already Exist!");
    f->btnSave->click();
    f->cmbUOM->setEditText("nos");
    messages.expect("UOM Already Exist!");
    f->btnSave->click();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM UOM").toInt(), 1);
    EXPECT_FALSE(f->isUnloaded());
    f->btnNew->click();
    EXPECT_TRUE(f->cmbUOM->currentText().isEmpty());
}

TEST_F(UOMTest, OnlyTheAdministratorDeletesAUnitNoItemUses) {
    unit(1, "NOS");
    unit(2, "BOX");
    unit(3, "STRIP");
    unit(4, "KG");
    unit(6, "PACK");
    exec("INSERT INTO ITEM (ItemCode, UOMCode) VALUES (1, 1)");
    exec("INSERT INTO ITEM (ItemCode, UOMCode, UOMSubCode) VALUES (2, 4, 3)");
    exec("INSERT INTO ITEM (ItemCode, UOMCode, BaseUOMCode) VALUES (3, 4, 2)");
    auto* f = open<frmUOM>();
    gUserType = 2;
    pick(f, "PACK");
    messages.expect("Access denied");
    f->btnRemove->click();
    EXPECT_EQ(last().title, "Warning");
    gUserType = 1;

    // As unit, sub-unit or base unit of an item, a unit is in use.
    for (const char* name : {"NOS", "STRIP", "BOX"}) {
        pick(f, name);
        messages.expect("This UOM Already Used in Item ");
        f->btnRemove->click();
    }
    f->cmbUOM->setEditText("GRAM");  // not a unit of the list: nothing happens
    f->btnRemove->click();
    f->cmbUOM->setEditText("");
    messages.expect("Nothing to delete");
    f->btnRemove->click();

    pick(f, "PACK");
    messages.expect("Are you sure to remove", vbNo);
    f->btnRemove->click();
    messages.expect("Are you sure to remove", vbYes).expect("Removed successfully");
    f->btnRemove->click();
    EXPECT_EQ(f->cmbUOM->findText("PACK"), -1);
    EXPECT_FALSE(f->isUnloaded());
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM UOM").toInt(), 4);

    // The highest code was deleted: the next unit takes it again.
    f->cmbUOM->setEditText("DOZEN");
    messages.expect("Unit of Measurement Added!");
    f->btnSave->click();
    EXPECT_EQ(scalar("SELECT UOMCode FROM UOM WHERE UOMName = 'DOZEN'").toInt(), 5);
}

TEST_F(UOMTest, ADeleteTheDataFileRefusesSaysNothingOfSuccess) {
    unit(1, "NOS");
    refuseDeletes("UOM");
    auto* f = open<frmUOM>();
    pick(f, "NOS");
    messages.expect("Are you sure to remove", vbYes);
    f->btnRemove->click();
    EXPECT_EQ(last().prompt, "Are you sure to remove");
    EXPECT_EQ(f->cmbUOM->findText("NOS"), 0);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ERRENTRY WHERE FormName = 'frmUOM'").toInt(), 1);
}

TEST_F(UOMTest, TheFirstUnitOfAnEmptyTableIsOneAndF4ClosesAtOnce) {
    auto* f = open<frmUOM>();
    f->cmbUOM->setEditText("PCS");
    messages.expect("Unit of Measurement Added!");
    f->btnSave->click();
    EXPECT_EQ(scalar("SELECT UOMCode FROM UOM").toInt(), 1);
    auto* g = open<frmUOM>();
    key(g->cmbUOM, Qt::Key_F4);
    EXPECT_TRUE(g->isUnloaded());
}

}  // namespace
}  // namespace kavrol::test
