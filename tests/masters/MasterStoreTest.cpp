// The one-screen masters' store without a screen: what an add or a change refuses twice, the code drawn
// inside the add, the columns written, a flag only one record may hold, the use check and the removal.
#include "core/Public_Dec.h"
#include "masters/MasterStore.h"
#include "support/Fixture.h"
#include "support/Rows.h"

namespace kavrol::test {
namespace {

class MasterStoreTest : public KavrolTest {
  protected:
    static MasterStore areas(MasterStore::Duplicates duplicates = MasterStore::Duplicates::Id,
                             std::function<long()> takeCode = nextArea) {
        return MasterStore({"frmAreaMaster", "AREAMASTER", "AreaCode", "AreaName", "AreaID"}, std::move(takeCode),
                           duplicates, true, {{"CUSTOMER", "AreaCode"}, {"SUPPLIER", "AreaCode"}});
    }
    static long nextArea() { return nextTableCode(gConnection, "AREAMASTER", "AreaCode"); }
    static MasterRecord record(int code, const QString& id, const QString& name) {
        MasterRecord r;
        r.code = code;
        r.id = id;
        r.name = name;
        return r;
    }
    void seedAreas() {
        exec("DELETE FROM AREAMASTER");
        exec("INSERT INTO AREAMASTER (AreaCode, AreaName, AreaID) VALUES (1, 'ALPHA', ' A1 ')");
        exec("INSERT INTO AREAMASTER (AreaCode, AreaName, AreaID) VALUES (2, 'BETA', 'B1')");
    }
    int areaCount() { return scalar("SELECT COUNT(*) FROM AREAMASTER").toInt(); }
};

TEST_F(MasterStoreTest, EachMasterRefusesTwiceWhatItSaysAndNothingElse) {
    using D = MasterStore::Duplicates;
    struct Case {
        const char* what;
        D duplicates;
        bool idOnAdd, nameOnAdd, codeOnScreen, idOnChange;  // refused
    };
    const Case cases[] = {
        {"the ID", D::Id, true, false, false, true},
        {"the ID on adding", D::IdOnAdding, true, false, false, false},
        {"the name on adding", D::NameOnAdding, false, true, false, false},
        {"the record on screen", D::CodeOnAdding, false, false, true, false},
        {"nothing", D::None, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const MasterStore store = areas(c.duplicates);
        const struct {
            const char* attempt;
            MasterRecord record;
            bool adding, refused;
        } attempts[] = {
            {"an ID another record has, trimmed and in any case", record(0, "a1", "NEW"), true, c.idOnAdd},
            {"a name another record has", record(0, "C1", "ALPHA"), true, c.nameOnAdd},
            {"the record on screen added again", record(2, "C2", "AGAIN"), true, c.codeOnScreen},
            {"a record changed to another's ID", record(2, " A1", "BETA"), false, c.idOnChange},
        };
        for (const auto& a : attempts) {
            SCOPED_TRACE(a.attempt);
            seedAreas();
            MasterRecord r = a.record;
            const bool stored = a.adding ? store.insert(r) : store.update(r);
            EXPECT_EQ(stored, !a.refused);
            if (a.adding) {
                EXPECT_EQ(areaCount(), a.refused ? 2 : 3);
            } else {
                EXPECT_EQ(scalar("SELECT AreaID FROM AREAMASTER WHERE AreaCode = 2").toString(),
                          a.refused ? "B1" : " A1");
            }
        }
    }
}

TEST_F(MasterStoreTest, AnAddDrawsItsCodeInsideItsTransactionAndAChangeNeedsItsRecord) {
    seedAreas();
    gUserCode = 7;
    const MasterStore store = areas();
    MasterRecord added = record(0, "C1", "GAMMA");
    ASSERT_TRUE(store.insert(added));
    EXPECT_EQ(added.code, 3);
    const Row row = tableRow("AREAMASTER", "AreaCode = 3");
    EXPECT_EQ(row["AreaName"].toString(), "GAMMA");
    EXPECT_EQ(row["AreaID"].toString(), "C1");
    EXPECT_EQ(row["UserCode"].toInt(), 7);

    // No code to give: nothing is written.
    MasterRecord refused = record(0, "D1", "DELTA");
    EXPECT_ANY_THROW(areas(MasterStore::Duplicates::Id, [] { return 0L; }).insert(refused));
    EXPECT_EQ(areaCount(), 3);

    MasterRecord changed = record(3, "C9", "GAMMA NINE");
    ASSERT_TRUE(store.update(changed));
    EXPECT_EQ(tableRow("AREAMASTER", "AreaCode = 3")["AreaName"].toString(), "GAMMA NINE");
    // A record removed meanwhile is no success.
    exec("DELETE FROM AREAMASTER WHERE AreaCode = 3");
    EXPECT_ANY_THROW(store.update(changed));
    EXPECT_EQ(areaCount(), 2);
}

TEST_F(MasterStoreTest, AFlagOnlyOneRecordMayHoldIsClearedOnTheOthers) {
    // The doctors' UserCode column is their default mark.
    const MasterStore doctors({"frmDoctorMaster", "DOCTORMASTER", "DoctorCode", "DoctorName", "DoctorID"},
                              [] { return nextTableCode(gConnection, "DOCTORMASTER", "DoctorCode"); },
                              MasterStore::Duplicates::NameOnAdding, false, {});
    exec("INSERT INTO DOCTORMASTER (DoctorCode, DoctorName, DoctorID, UserCode) VALUES (1, 'DR A', 'A', 1)");
    MasterRecord b = record(0, "B", "DR B");
    b.own = {{"CommisionPercentage", 2.5}, {"UserCode", 1}};
    b.soleFlags = {"UserCode"};
    ASSERT_TRUE(doctors.insert(b));
    EXPECT_EQ(scalar("SELECT UserCode FROM DOCTORMASTER WHERE DoctorCode = 1").toInt(), 0);
    EXPECT_EQ(scalar("SELECT UserCode FROM DOCTORMASTER WHERE DoctorCode = 2").toInt(), 1);
    EXPECT_EQ(scalar("SELECT CommisionPercentage FROM DOCTORMASTER WHERE DoctorCode = 2").toDouble(), 2.5);

    MasterRecord a = record(1, "A", "DR A");
    a.own = {{"UserCode", 1}};
    a.soleFlags = {"UserCode"};
    ASSERT_TRUE(doctors.update(a));
    EXPECT_EQ(scalar("SELECT SUM(UserCode) FROM DOCTORMASTER").toInt(), 1);
    EXPECT_EQ(scalar("SELECT UserCode FROM DOCTORMASTER WHERE DoctorCode = 1").toInt(), 1);
}

TEST_F(MasterStoreTest, ARecordInUseIsToldAndAFreeOneIsRemoved) {
    seedAreas();
    const MasterStore store = areas();
    exec("INSERT INTO SUPPLIER (SuppCode, SuppName, SuppRefName, AreaCode) VALUES (5000001, 'S', 'S', 2)");
    bool checked = false;
    EXPECT_TRUE(store.inUse(2, &checked));
    EXPECT_TRUE(checked);
    EXPECT_FALSE(store.inUse(1, &checked));
    EXPECT_TRUE(store.exists(1));
    EXPECT_EQ(store.remove(1), 1);
    EXPECT_FALSE(store.exists(1));
    EXPECT_EQ(store.remove(1), 0);

    // A check that cannot be made counts as a use, logged under the master's name.
    exec("DROP TABLE SUPPLIER");
    EXPECT_TRUE(store.inUse(2, &checked));
    EXPECT_FALSE(checked);
    EXPECT_EQ(
        scalar("SELECT COUNT(*) FROM ERRENTRY WHERE FormName = 'frmAreaMaster' AND ModuleName = 'Check_Exist'").toInt(),
        1);
}

}  // namespace
}  // namespace kavrol::test
