// The make, state and area masters: the shared code counter, what each keeps trimmed, the states' fonts and
// gStateCode, the order of their delete checks, and deletes that cannot be made.
#include "MasterTestSupport.h"
#include "masters/frmAreaMaster.h"
#include "masters/frmItemMakeMaster.h"
#include "masters/frmStateMaster.h"

namespace kavrol::test {
namespace {

class EntryMastersTest : public MasterFixture {
  protected:
    void SetUp() override {
        MasterFixture::SetUp();
        // A shop with only the states each test adds, in place of the ones a new data file ships.
        exec("DELETE FROM STATEMASTER");
    }
    void state(int code, const QString& name, const QString& id, const QVariant& font = {}) {
        exec("INSERT INTO STATEMASTER (StateCode, StateName, StateID, RegionalFontName) VALUES (?, ?, ?, ?)",
             {code, name, id, font});
    }
    void area(int code, const QString& name, const QString& id) {
        exec("INSERT INTO AREAMASTER (AreaCode, AreaName, AreaID) VALUES (?, ?, ?)", {code, name, id});
    }
    void make(int code, const QString& name, const QString& id) {
        exec("INSERT INTO ITEMMAKEMASTER (ItemMakeCode, ItemMakeName, ItemMakeID) VALUES (?, ?, ?)", {code, name, id});
    }
    int errors(const QString& form, const QString& procedure) {
        return scalar("SELECT COUNT(*) FROM ERRENTRY WHERE FormName = ? AND ModuleName = ?", {form, procedure}).toInt();
    }
};

TEST_F(EntryMastersTest, MakesStatesAndAreasDrawOneCounter) {
    exec("UPDATE CODING SET SalesMan = 40");
    auto* m = open<frmItemMakeMaster>();
    enter(m, "lux", "lux brand", "New ItemMake Name Added!");
    auto* s = open<frmStateMaster>();
    enter(s, "kl", "kerala", "New State Name Added!");
    EXPECT_EQ(scalar("SELECT ItemMakeCode FROM ITEMMAKEMASTER").toInt(), 41);
    EXPECT_EQ(scalar("SELECT StateCode FROM STATEMASTER").toInt(), 42);
    EXPECT_EQ(scalar("SELECT SalesMan FROM CODING").toInt(), 42);
    EXPECT_EQ(gStateCode, 42);
    EXPECT_EQ(gNewMasterCode, 42);
    EXPECT_EQ(gNewName, "KERALA");
}

TEST_F(EntryMastersTest, AStateIsStoredAsTypedAndTrimmedOnChangeWithItsFont) {
    auto* f = open<frmStateMaster>();
    type(f->txtId, " tn ");
    type(f->txtName, "tamil nadu ");
    type(f->txtRegionalFontName, "  Latha  ");
    messages.expect("New State Name Added!");
    save(f);
    EXPECT_EQ(scalar("SELECT StateID FROM STATEMASTER").toString(), " TN ");
    EXPECT_EQ(scalar("SELECT StateName FROM STATEMASTER").toString(), "TAMIL NADU ");
    EXPECT_EQ(scalar("SELECT RegionalFontName FROM STATEMASTER").toString(), "Latha");
    EXPECT_EQ(f->lvwList->cell(1, 2), "TN");
    EXPECT_EQ(f->lvwList->cell(1, 4), "Latha");
    EXPECT_TRUE(f->txtRegionalFontName->text().isEmpty());

    clickRow(f, 1);
    EXPECT_EQ(f->txtRegionalFontName->text(), "Latha");
    messages.expect("State Details Modified!!");
    save(f);
    EXPECT_EQ(scalar("SELECT StateID FROM STATEMASTER").toString(), "TN");
    EXPECT_EQ(scalar("SELECT StateName FROM STATEMASTER").toString(), "TAMIL NADU");

    // New keeps the state in gStateCode; the clear button forgets it.
    EXPECT_EQ(gStateCode, 37);
    f->btnClear->click();
    EXPECT_EQ(gStateCode, 0);
}

TEST_F(EntryMastersTest, APickedStateBringsItsFontFromTheTable) {
    auto* f = open<frmStateMaster>();
    state(5, "GOA", "GA", " Nirmala ");  // added elsewhere after the list was read
    f->txtId->setFocus();
    pickNext("GA", f);
    key(f->txtId, Qt::Key_F2);
    EXPECT_EQ(gStateCode, 5);
    EXPECT_EQ(f->txtRegionalFontName->text(), "Nirmala");
    EXPECT_EQ(f->FormMode, "C");
    EXPECT_TRUE(f->txtName->hasFocus());
}

TEST_F(EntryMastersTest, AStateNamedByTheCompanyOrACustomerStays) {
    state(1, "KERALA", "KL");
    state(2, "GOA", "GA");
    exec("UPDATE COMPANY SET StateCode = 1");
    exec("INSERT INTO CUSTOMER (CustCode, StateCode) VALUES (30001, 2)");
    auto* f = open<frmStateMaster>();
    for (int code : {1, 2}) {
        clickRow(f, f->listItemOf(code));
        messages.expect("Cannot Remove This State. Because it contains one or more of your Entries!");
        f->btnDelete->click();
        EXPECT_EQ(last().title, "State Master");
    }
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM STATEMASTER").toInt(), 2);
}

TEST_F(EntryMastersTest, AUseCheckThatFailsKeepsTheRecord) {
    state(1, "KERALA", "KL");
    exec("ALTER TABLE SUPPLIER RENAME TO SUPPLIER_AWAY");
    auto* f = open<frmStateMaster>();
    clickRow(f, 1);
    f->btnDelete->click();  // the check fails: logged, nothing asked, nothing deleted
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM STATEMASTER").toInt(), 1);
    EXPECT_EQ(errors("frmStateMaster", "Check_Exist"), 1);
    EXPECT_EQ(f->FormMode, "C");
}

TEST_F(EntryMastersTest, ADeleteTheDataFileRefusesIsNotReportedAsDone) {
    make(7, "LUX", "LX");
    refuseDeletes("ITEMMAKEMASTER");
    auto* f = open<frmItemMakeMaster>();
    clickRow(f, 1);
    messages.expect("Are you sure to Remove this ItemMake!!", vbYes);
    f->btnDelete->click();
    EXPECT_EQ(last().prompt, "Are you sure to Remove this ItemMake!!");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ITEMMAKEMASTER").toInt(), 1);
    EXPECT_EQ(f->lvwList->Count(), 1);
    EXPECT_EQ(errors("frmItemMakeMaster", "btnRemove_Click"), 1);
}

TEST_F(EntryMastersTest, ACancelledPickLeavesTheMakeOnScreenButNothingToRemove) {
    make(7, "LUX", "LX");
    auto* f = open<frmItemMakeMaster>();
    clickRow(f, 1);
    f->txtId->setFocus();
    pickNext("", f);
    key(f->txtId, Qt::Key_F2);
    EXPECT_EQ(f->txtName->text(), "LUX");
    EXPECT_EQ(f->btnSave->text(), "&Update");
    messages.expect("Nothing To Remove");
    f->btnDelete->click();
    // The ID box was emptied by hand: the delete says so before anything else.
    clickRow(f, 1);
    f->txtName->clear();
    messages.expect("ItemMakeName is Empty!!");
    f->btnDelete->click();
    EXPECT_EQ(last().icon(), MsgIcon::None);
    EXPECT_TRUE(f->txtName->hasFocus());
}

TEST_F(EntryMastersTest, DeleteChecksComeInEachMastersOrderForAUserWhoIsNoAdministrator) {
    area(3, "NORTH", "N");
    state(4, "GOA", "GA");
    gUserCode = 9;
    gUserType = 2;
    for (const char* form : {"frmAreaMaster", "frmStateMaster"})
        exec(
            "INSERT INTO FORMRIGHTS (UserCode, MenuName, FormName, DataSave, DataUpdate, DataDelete) "
            "VALUES (9, ?, ?, 1, 1, 1)",
            {form, form});
    // The area master looks at the boxes and the record first.
    auto* a = open<frmAreaMaster>();
    clickRow(a, 1);
    a->txtId->clear();
    messages.expect("AreaID is Empty!!");
    a->btnDelete->click();
    clickRow(a, 1);
    messages.expect("Accesss Denied");
    a->btnDelete->click();
    EXPECT_EQ(last().title, "Area Master");
    // The state master refuses at once.
    auto* s = open<frmStateMaster>();
    clickRow(s, 1);
    s->txtId->clear();
    messages.expect("Access denied");
    s->btnDelete->click();
    EXPECT_EQ(last().title, "Warning");
}

TEST_F(EntryMastersTest, AnAreaIsStoredTrimmedAndItsIdComparedTrimmed) {
    area(3, "NORTH", "N1");
    auto* f = open<frmAreaMaster>();
    type(f->txtName, " south ");
    type(f->txtId, " s1 ");
    messages.expect("New Area Name Added!");
    save(f);
    EXPECT_EQ(scalar("SELECT AreaID FROM AREAMASTER WHERE AreaName = 'SOUTH'").toString(), "S1");
    EXPECT_EQ(gNewName, "SOUTH");
    type(f->txtName, "north again");
    type(f->txtId, "n1  ");
    messages.expect("Area Name Already Exist");
    save(f);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM AREAMASTER").toInt(), 2);

    // The clear button returns a shown area to adding.
    clickRow(f, 1);
    f->btnClear->click();
    EXPECT_EQ(f->FormMode, "A");
    EXPECT_FALSE(f->btnDelete->isEnabled());
    EXPECT_EQ(f->currentCode(), 0);
}

}  // namespace
}  // namespace kavrol::test
