// What the operator types is looked for as typed, in any letter case, alike on both back ends: %, _, \ and
// ! are no wildcards or escapes, and letters outside A to Z match their other case.
#include <QLineEdit>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <QWidget>

#include "core/GridSearch.h"
#include "core/TextMatch.h"
#include "core/picklists/frmSearchItem.h"
#include "masters/frmZERI.h"
#include "platform/GridModel.h"
#include "platform/GridView.h"
#include "support/Fixture.h"

namespace kavrol::test {
namespace {

class TextMatchTest : public KavrolTest {
  protected:
    void SetUp() override {
        KavrolTest::SetUp();
        host = new QWidget;
        view = createIdSearchGrid(host);
        const std::pair<int, const char*> customers[] = {
            {4000001, "100% PURE"},    {4000002, "A_B STORES"},  {4000003, "BACK\\SLASH"},  {4000004, "WOW! MART"},
            {4000005, "ÉCOLE STORES"}, {4000006, "café royal"},  {4000007, "МОСКВА ТРЕЙД"}, {4000008, "ΑΘΉΝΑ ΕΜΠΟΡΙΚΉ"},
            {4000009, "Straße Laden"}, {4000010, "PLAIN STORES"}};
        for (const auto& [code, name] : customers)
            exec("INSERT INTO CUSTOMER (CustCode, CustRefName, CustName) VALUES (?, ?, ?)",
                 {code, "C" + QString::number(code % 100), QString::fromUtf8(name)});
        const std::pair<int, const char*> items[] = {{1, "éc1"}, {2, "ÉC2"}, {3, "EC3"},
                                                     {4, "жк4"}, {5, "A%1"}, {6, "AB1"}};
        for (const auto& [code, ref] : items)
            exec("INSERT INTO ITEM (ItemCode, ItemRefNo, ItemName) VALUES (?, ?, ?)",
                 {code, QString::fromUtf8(ref), "ITEM " + QString::number(code)});
    }
    void TearDown() override {
        delete host;
        KavrolTest::TearDown();
    }
    // The codes the type-ahead list shows for the typed text.
    QStringList found(const char* kind, const char* field, const char* typed) {
        Grd_Search(*view, kind, field, QString::fromUtf8(typed), 1500, 300, 0, 0);
        QStringList codes;
        for (int r = 0; r < view->grid()->Rows(); ++r) codes << view->grid()->TextMatrix(r, 0);
        codes.sort();
        return codes;
    }

    QWidget* host = nullptr;
    GridView* view = nullptr;
};

TEST_F(TextMatchTest, TypedTextIsLookedForAsTypedInAnyLetterCase) {
    struct Case {
        const char* kind;
        const char* field;
        const char* typed;
        QStringList expected;
    };
    const Case cases[] = {
        // Names that hold the text.
        {"CUSTOMER", "NAME", "%", {"4000001"}},
        {"CUSTOMER", "NAME", "0%", {"4000001"}},
        {"CUSTOMER", "NAME", "_", {"4000002"}},
        {"CUSTOMER", "NAME", "\\", {"4000003"}},
        {"CUSTOMER", "NAME", "!", {"4000004"}},
        {"CUSTOMER", "NAME", "k\\s", {"4000003"}},
        {"CUSTOMER", "NAME", "é", {"4000005", "4000006"}},
        {"CUSTOMER", "NAME", "CAFÉ", {"4000006"}},
        {"CUSTOMER", "NAME", "москва", {"4000007"}},
        {"CUSTOMER", "NAME", "αθήνα", {"4000008"}},
        {"CUSTOMER", "NAME", "STRAßE", {"4000009"}},
        {"CUSTOMER", "NAME", "strasse", {}},
        {"CUSTOMER", "NAME", "stores", {"4000002", "4000005", "4000010"}},
        // References that start with the text.
        {"ITEM", "ItemRefNo", "éc", {"1", "2"}},
        {"ITEM", "ItemRefNo", "ÉC2", {"2"}},
        {"ITEM", "ItemRefNo", "ЖК", {"4"}},
        {"ITEM", "ItemRefNo", "a%", {"5"}},
        {"ITEM", "ItemRefNo", "a_", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.typed);
        EXPECT_EQ(found(c.kind, c.field, c.typed), c.expected);
    }
}

TEST_F(TextMatchTest, ThePickListAndTheGenericListTakeTheTypedTextAsItStands) {
    // The item pick-list filtered by name.
    gSearchCodeField = "CustCode";
    gSearchRefField = "CustRefName";
    gSearchNameField = "CustName";
    gSearchTable = "CUSTOMER";
    auto* pickList = new frmSearchItem;
    ASSERT_TRUE(pickList->Make_SearchQry(true, "CustName", "%"));
    pickList->Fill_Grid();
    EXPECT_EQ(pickList->grid->Rows(), 1);
    EXPECT_EQ(pickList->grid->TextMatrix(0, 0), "4000001");
    ASSERT_TRUE(pickList->Make_SearchQry(true, "CustName", "é"));
    pickList->Fill_Grid();
    EXPECT_EQ(pickList->grid->Rows(), 2);

    // The generic-name list: a name holding "_" is no name with any one character there.
    exec("INSERT INTO ITEMGENERIC (GenericCode, GenericName) VALUES (1, 'PARA_CETAMOL'), (2, 'PARAXCETAMOL')");
    exec("INSERT INTO ITEMMAKEMASTER (ItemMakeCode, ItemMakeName) VALUES (1, 'CIPLA')");
    exec("INSERT INTO UOM (UOMCode, UOMName) VALUES (1, 'NOS')");
    exec("UPDATE ITEM SET GenericCode = ItemCode, ItemMakeCode = 1, UomSubCode = 1 WHERE ItemCode IN (1, 2)");
    auto* generic = new frmZERI;
    generic->txtGenericName->setText("a_c");
    EXPECT_EQ(generic->grdZERI->Rows(), 2);  // the heading and one item
    EXPECT_EQ(generic->grdZERI->TextMatrix(1, 1), "PARA_CETAMOL");
}

// A data file made before the program upper-cased every letter: its indexes on upper-cased columns were
// built by SQLite's own UPPER, whose keys differ for letters outside A to Z.
TEST_F(TextMatchTest, IndexesOfAnOlderFileAreBuiltAgainUnderTheirNewNames) {
    const QString old = "ix_item_upper_itemname", now = "ix_item_fold_itemname";
    gConnection.Close();
    if (onServer()) {
        Connection c;
        c.Open(gConnectionString, gDbUser, gDbPassword);
        c.Execute("ALTER INDEX " + now + " RENAME TO " + old);
        c.Close();
    } else {
        {
            QSqlDatabase raw = QSqlDatabase::addDatabase("QSQLITE", "older-program");
            raw.setDatabaseName(gDataFile);
            ASSERT_TRUE(raw.open());
            QSqlQuery q(raw);
            ASSERT_TRUE(q.exec("DROP INDEX " + now));
            ASSERT_TRUE(q.exec("CREATE INDEX " + old + " ON ITEM (UPPER(TRIM(ItemName)))"));
            ASSERT_TRUE(q.exec("UPDATE ITEM SET ItemName = 'élan' WHERE ItemCode = 1"));
            raw.close();
        }
        QSqlDatabase::removeDatabase("older-program");
    }
    gConnection.Open(gConnectionString, gDbUser, gDbPassword);
    const QString indexes = onServer() ? "SELECT indexname FROM pg_indexes WHERE indexname IN (?, ?)"
                                       : "SELECT name FROM sqlite_master WHERE type = 'index' AND name IN (?, ?)";
    EXPECT_EQ(scalar(indexes, {old, now}).toString(), now);
    EXPECT_EQ(query(indexes, {old, now}).RecordCount(), 1);
    if (onServer()) return;
    EXPECT_EQ(scalar("PRAGMA integrity_check").toString(), "ok");
    EXPECT_EQ(found("ITEM", "NAME", "ÉL"), QStringList{"1"});
    exec("DELETE FROM ITEM WHERE ItemCode = 1");  // a stale key would make this "database disk image is malformed"
    EXPECT_EQ(scalar("PRAGMA integrity_check").toString(), "ok");
}

}  // namespace
}  // namespace kavrol::test
