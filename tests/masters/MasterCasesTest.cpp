// What every one-screen master does alike, case by case: add, find, change, the duplicate ID, delete when in
// use and when free, the rights refusals, the header sort and the opening by another screen.
#include <QPointer>
#include <algorithm>

#include "MasterTestSupport.h"
#include "masters/frmAreaMaster.h"
#include "masters/frmCommodityCatagory.h"
#include "masters/frmItemMakeMaster.h"
#include "masters/frmLocation.h"
#include "masters/frmProductGroup.h"
#include "masters/frmStateMaster.h"
#include "masters/frmVatCategory.h"

namespace kavrol::test {
namespace {

struct MasterCase {
    const char* name;
    std::function<MasterForm*()> make;
    std::function<bool(bool&)> addModal;
    bool handsBack;  // AddModal gives the record added back to its caller
    const char* table;
    const char* code;
    const char* nameColumn;
    const char* ref;
    const char* ownColumns;  // further columns filled by the seed rows, and their values
    const char* ownValues;
    int firstCode;  // the code the first record added to a new data file takes
    const char* added;
    const char* changed;
    const char* duplicate;
    const char* confirm;
    const char* deleted;
    const char* inUse;
    const char* useSql;  // a row of another table that names the code
    // Refusals for a user who has no rights on the screen; an empty add refusal: anybody may add.
    const char* addRefused;
    const char* changeRefused;
    const char* deleteRefused;
    std::function<void(MasterForm*)> fillOwn;  // own fields that a save needs
};

template <class F>
std::function<MasterForm*()> maker() {
    return [] { return new F; };
}

void noOwn(MasterForm*) {}

void PrintTo(const MasterCase& c, std::ostream* os) { *os << c.name; }

const MasterCase kCases[] = {
    {"Group",
     maker<frmProductGroup>(),
     frmProductGroup::AddModal,
     true,
     "ITEMGROUP",
     "ItemGrCode",
     "ItemGrName",
     "ItemGrRefName",
     "",
     "",
     1,
     "Item Group Added!",
     "Item Group Details Updated!!",
     "Item Group Already Exist",
     "Are you sure want to Delete this Product?",
     "Item Group Removed!!",
     "Cannot Remove This Group. Because it contains one or more of your Entries!",
     "INSERT INTO ITEM (ItemCode, ItemGrCode) VALUES (1, ?)",
     "Access Denined",
     "Access Denied",
     "Access Denined",
     noOwn},
    {"Location",
     maker<frmLocation>(),
     frmLocation::AddModal,
     true,
     "LOCATION",
     "LocationCode",
     "LocationName",
     "LocationRef",
     "",
     "",
     1,
     "Successfully Saved",
     "Successfully Modified",
     "ID already exist",
     "Are You sure to Delete this Location?",
     "Successfully Removed",
     "Cannot Remove This Location. Because it contains one or more of your Entries!",
     "INSERT INTO ITEM (ItemCode, LocationCode) VALUES (1, ?)",
     "Access Denied",
     "Access Denied",
     "Access Denied",
     noOwn},
    {"Commodity",
     maker<frmCommodityCatagory>(),
     frmCommodityCatagory::AddModal,
     false,
     "ITEMCOMMODITY",
     "CommodityCode",
     "CommodityName",
     "CommodityID",
     ", CommodityPercentage",
     ", 5",
     1,
     "New Commodity Added",
     "Commodity Name Updated !!",
     "Commodity Name Already Exists..",
     "Are U Sure To Delete This Item Commodity !!",
     " Commodity Deleted Successfully ",
     "Cannot Remove This Commodity. Because it contains one or more of your Entries!",
     "INSERT INTO ITEM (ItemCode, CommodityCode) VALUES (1, ?)",
     "",
     " Access Denied ",
     "Accesss Denied",
     noOwn},
    {"Vat",
     maker<frmVatCategory>(),
     frmVatCategory::AddModal,
     false,
     "VATCATEGORY",
     "VATCategoryCode",
     "VATCategoryName",
     "VATCategoryID",
     ", VATCategoryPrefix, VATType",
     ", 'P', 1",
     101,
     "New Vat Added",
     "Vat Name Updated !!",
     "Vat Name Already Exists..",
     "Are U Sure To Delete This Item Vat !!",
     " Vat Deleted Successfully ",
     "Cannot Remove This Vat. Because it contains one or more of your Entries!",
     "INSERT INTO SALES (SalesNo, VATCategoryCode) VALUES ('S1', ?)",
     "",
     "Accesss Denied",
     "Access denied",
     [](MasterForm* f) { MasterFixture::type(static_cast<frmVatCategory*>(f)->txtPrefix, "P1"); }},
    {"Make",
     maker<frmItemMakeMaster>(),
     frmItemMakeMaster::AddModal,
     false,
     "ITEMMAKEMASTER",
     "ItemMakeCode",
     "ItemMakeName",
     "ItemMakeID",
     "",
     "",
     37,
     "New ItemMake Name Added!",
     "ItemMake Details Modified!!",
     "ItemMake Name Already Exist",
     "Are you sure to Remove this ItemMake!!",
     "ItemMake Removed!!",
     "Cannot Remove This ItemMake. Because it contains one or more of your Entries!",
     "INSERT INTO ITEM (ItemCode, ItemMakeCode) VALUES (1, ?)",
     "Access Denied",
     "Access Denied",
     "Access Denied",
     noOwn},
    {"State",
     maker<frmStateMaster>(),
     frmStateMaster::AddModal,
     false,
     "STATEMASTER",
     "StateCode",
     "StateName",
     "StateID",
     "",
     "",
     37,
     "New State Name Added!",
     "State Details Modified!!",
     "State Name Already Exist",
     "Are you sure to Remove this State!!",
     "State Removed!!",
     "Cannot Remove This State. Because it contains one or more of your Entries!",
     "INSERT INTO SUPPLIER (SuppCode, StateCode) VALUES (6000001, ?)",
     "Access Denied",
     "Access Denied",
     "Access Denied",
     noOwn},
    {"Area",
     maker<frmAreaMaster>(),
     frmAreaMaster::AddModal,
     false,
     "AREAMASTER",
     "AreaCode",
     "AreaName",
     "AreaID",
     "",
     "",
     37,
     "New Area Name Added!",
     "Area Details Modified!!",
     "Area Name Already Exist",
     "Are you sure to Remove this Area!!",
     "Area Removed!!",
     "Cannot Remove This Area. Because it contains one or more of your Entries!",
     "INSERT INTO CUSTOMER (CustCode, AreaCode) VALUES (30001, ?)",
     " Access Denied ",
     " Access Denied ",
     "Access Denied ",
     noOwn},
};

class MasterCasesTest : public MasterFixture, public ::testing::WithParamInterface<MasterCase> {
  protected:
    const MasterCase& c() const { return GetParam(); }
    void seed(int code, const QString& name, const QString& ref) {
        exec(QString("INSERT INTO %1 (%2, %3, %4%5) VALUES (?, ?, ?%6)")
                 .arg(c().table, c().code, c().nameColumn, c().ref, c().ownColumns, c().ownValues),
             {code, name, ref});
    }
    QVariant stored(int code, const char* column) {
        return scalar(QString("SELECT %1 FROM %2 WHERE %3 = ?").arg(column, c().table, c().code), {code});
    }
    int count(const QString& where = "1 = 1", const Binds& binds = {}) {
        return scalar(QString("SELECT COUNT(*) FROM %1 WHERE %2").arg(c().table, where), binds).toInt();
    }
    MasterForm* open() {
        MasterForm* f = c().make();
        show(f);
        return f;
    }
    void expectLoaded(MasterForm* f, int code, const QString& name) {
        EXPECT_EQ(f->FormMode, "C");
        EXPECT_EQ(f->currentCode(), code);
        EXPECT_EQ(f->txtName->text(), name);
        EXPECT_EQ(f->btnSave->text(), "&Update");
        EXPECT_TRUE(f->btnDelete->isEnabled());
        EXPECT_EQ(f->lvwList->SelectedItem(), f->listItemOf(code));
    }
    void expectNew(MasterForm* f) {
        EXPECT_EQ(f->FormMode, "A");
        EXPECT_EQ(f->btnSave->text(), "&Save");
        EXPECT_FALSE(f->btnDelete->isEnabled());
        EXPECT_TRUE(f->txtId->text().isEmpty());
        EXPECT_TRUE(f->txtName->text().isEmpty());
    }
};

TEST_P(MasterCasesTest, AddsTheRecordWithItsCode) {
    MasterForm* f = open();
    const int listed = f->lvwList->Count();
    expectNew(f);
    type(f->txtId, "ab1");
    type(f->txtName, "first one");
    EXPECT_EQ(f->txtId->text(), "AB1");  // typed letters come out in capitals
    c().fillOwn(f);
    messages.expect(c().added);
    save(f);
    EXPECT_EQ(stored(c().firstCode, c().ref).toString(), "AB1");
    EXPECT_EQ(stored(c().firstCode, c().nameColumn).toString(), "FIRST ONE");
    EXPECT_EQ(f->lvwList->Count(), listed + 1);
    const int item = f->listItemOf(c().firstCode);
    ASSERT_GT(item, 0);
    EXPECT_EQ(f->lvwList->cell(item, 2), "AB1");
    EXPECT_EQ(f->lvwList->cell(item, 0), QString::number(listed + 1));
    expectNew(f);
}

TEST_P(MasterCasesTest, FindsARecordByItsIdOnLeavingAndWithF2) {
    seed(201, "ALPHA", "A1");
    seed(202, "BETA", "B2");
    MasterForm* f = open();
    type(f->txtId, "b2");
    leave(f->txtId);
    expectLoaded(f, 202, "BETA");
    EXPECT_EQ(f->txtId->text(), "B2");

    key(f->txtName, Qt::Key_F3);
    expectNew(f);
    f->txtId->setFocus();
    pickNext("A1", f);
    key(f->txtId, Qt::Key_F2);
    expectLoaded(f, 201, "ALPHA");
    EXPECT_FALSE(gSearchActive);
}

TEST_P(MasterCasesTest, ChangesTheRecordOnScreen) {
    seed(201, "ALPHA", "A1");
    MasterForm* f = open();
    clickRow(f, f->listItemOf(201));
    expectLoaded(f, 201, "ALPHA");
    type(f->txtName, "renamed");
    messages.expect(c().changed);
    save(f);
    EXPECT_EQ(stored(201, c().nameColumn).toString(), "RENAMED");
    EXPECT_EQ(f->lvwList->cell(f->listItemOf(201), 3), "RENAMED");
    EXPECT_EQ(count(), f->lvwList->Count());
    expectNew(f);
}

TEST_P(MasterCasesTest, RefusesAnIdThatAnotherRecordHasOnAddAndOnChange) {
    seed(201, "ALPHA", "A1");
    seed(202, "BETA", "B2");
    const int rows = count();
    MasterForm* f = open();
    // F10 while the ID is still in its box: no look-up has turned the screen to changing.
    type(f->txtName, "other");
    c().fillOwn(f);
    type(f->txtId, "a1 ");
    messages.expect(c().duplicate);
    save(f);
    EXPECT_EQ(last().prompt, c().duplicate);
    EXPECT_EQ(count(), rows);
    EXPECT_EQ(f->FormMode, "A");

    clickRow(f, f->listItemOf(202));
    type(f->txtId, "A1");
    messages.expect(c().duplicate);
    save(f);
    EXPECT_EQ(stored(202, c().ref).toString(), "B2");
    EXPECT_EQ(f->FormMode, "C");
}

TEST_P(MasterCasesTest, KeepsARecordThatIsInUse) {
    seed(201, "ALPHA", "A1");
    exec(c().useSql, {201});
    MasterForm* f = open();
    clickRow(f, f->listItemOf(201));
    messages.expect(c().inUse);
    f->btnDelete->click();
    EXPECT_EQ(last().prompt, c().inUse);
    EXPECT_EQ(count(QString("%1 = 201").arg(c().code)), 1);
    EXPECT_EQ(f->FormMode, "C");
}

TEST_P(MasterCasesTest, DeletesAFreeRecordAndNumbersTheRestAgain) {
    seed(201, "ALPHA", "A1");
    seed(202, "BETA", "B2");
    seed(203, "GAMMA", "C3");
    MasterForm* f = open();
    const int listed = f->lvwList->Count();
    clickRow(f, f->listItemOf(202));
    messages.expect(c().confirm, vbYes).expect(c().deleted);
    f->btnDelete->click();
    EXPECT_EQ(count(QString("%1 = 202").arg(c().code)), 0);
    EXPECT_EQ(f->listItemOf(202), 0);
    QStringList serials;
    for (int i = 1; i < listed; ++i) serials << QString::number(i);
    EXPECT_EQ(column(f, 0), serials);
    expectNew(f);
}

TEST_P(MasterCasesTest, RefusesAUserWithoutRights) {
    seed(201, "ALPHA", "A1");
    const int rows = count();
    gUserCode = 7;
    gUserType = 2;
    MasterForm* f = open();
    type(f->txtId, "n1");
    type(f->txtName, "new one");
    c().fillOwn(f);
    const bool mayAdd = QString(c().addRefused).isEmpty();
    messages.expect(mayAdd ? c().added : c().addRefused);
    save(f);
    EXPECT_EQ(count(), mayAdd ? rows + 1 : rows);
    if (!mayAdd) {
        EXPECT_EQ(last().prompt, c().addRefused);
    }

    clickRow(f, f->listItemOf(201));
    type(f->txtName, "changed");
    messages.expect(c().changeRefused);
    save(f);
    EXPECT_EQ(last().prompt, c().changeRefused);
    EXPECT_EQ(last().icon(), MsgIcon::Critical);
    EXPECT_EQ(stored(201, c().nameColumn).toString(), "ALPHA");

    clickRow(f, f->listItemOf(201));
    messages.expect(c().deleteRefused);
    f->btnDelete->click();
    EXPECT_EQ(last().prompt, c().deleteRefused);
    EXPECT_EQ(count(QString("%1 = 201").arg(c().code)), 1);
}

TEST_P(MasterCasesTest, SortsByTheClickedColumnFlippingTheOrderOnEveryClick) {
    for (int i = 1; i <= 11; ++i)
        seed(200 + i, QString("NAME %1").arg(QChar('A' + (i * 7) % 11)), QString("R%1").arg(i));
    MasterForm* f = open();
    auto sorted = [](QStringList cells, bool ascending) {
        std::stable_sort(cells.begin(), cells.end(), [ascending](const QString& a, const QString& b) {
            const int c = QString::compare(a, b, Qt::CaseInsensitive);
            return ascending ? c < 0 : c > 0;
        });
        return cells;
    };
    clickHeader(f, 0);  // the first click sorts descending, the serials as text
    EXPECT_EQ(column(f, 0), sorted(column(f, 0), false));
    EXPECT_EQ(f->lvwList->cell(f->lvwList->Count(), 0), "1");
    clickHeader(f, 2);  // any column flips the order again
    EXPECT_EQ(column(f, 2), sorted(column(f, 2), true));
    clickHeader(f, 3);
    EXPECT_EQ(column(f, 3), sorted(column(f, 3), false));

    // A row added later takes its place in the order.
    type(f->txtId, "zz9");
    type(f->txtName, "m middle");
    c().fillOwn(f);
    messages.expect(c().added);
    save(f);
    EXPECT_EQ(column(f, 3), sorted(column(f, 3), false));
    EXPECT_TRUE(column(f, 3).contains("M MIDDLE"));
}

TEST_P(MasterCasesTest, AddsARecordForAnotherScreen) {
    QPointer<MasterForm> shown;
    onMaster([this, &shown](MasterForm* f) {
        shown = f;
        EXPECT_EQ(f->btnNew->isEnabled(), !c().handsBack);
        type(f->txtId, "hb1");
        type(f->txtName, "handed back");
        c().fillOwn(f);
        messages.expect(c().added);
        save(f);
        // A master that hands the record back hides for its caller; the others stay open for the next.
        EXPECT_EQ(f->isVisible(), !c().handsBack);
        if (f->isVisible()) {
            messages.expect("Are you sure to Exit ?", vbYes);
            key(f->txtId, Qt::Key_Escape);
        }
    });
    bool guard = false;
    EXPECT_EQ(c().addModal(guard), c().handsBack);
    EXPECT_FALSE(guard);
    EXPECT_TRUE(!shown || shown->isUnloaded());
    EXPECT_EQ(count(QString("%1 = 'HB1'").arg(c().ref)), 1);
    if (c().handsBack) {
        EXPECT_EQ(gNewName, "HANDED BACK");
        EXPECT_EQ(gNewMasterCode, c().firstCode);
    }
}

INSTANTIATE_TEST_SUITE_P(Masters, MasterCasesTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<MasterCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kavrol::test
