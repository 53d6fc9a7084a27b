#include <QRegularExpression>
#include <QSqlDatabase>

#include "core/clsADO.h"
#include "core/modGenRoutines.h"
#include "support/Fixture.h"

namespace kavrol::test {
namespace {

class DataAccessTest : public KavrolTest {
  protected:
    void SetUp() override {
        KavrolTest::SetUp();
        // A shop with only the states below, in place of the ones a new data file ships.
        exec("DELETE FROM STATEMASTER");
        exec("INSERT INTO STATEMASTER (StateCode, StateName, StateID) VALUES (1, 'KERALA', 'KL')");
        exec("INSERT INTO STATEMASTER (StateCode, StateName, StateID) VALUES (2, 'GOA', NULL)");
        exec("INSERT INTO STATEMASTER (StateCode, StateName, StateID) VALUES (0, 'ZERO', 'Z0')");
        exec("INSERT INTO STATEMASTER (StateCode, StateName, StateID) VALUES (7, 'O''NEIL STATE', 'O''N')");
        exec("INSERT INTO STATEMASTER (StateCode, StateName, StateID) VALUES (8, NULL, 'NN')");
    }
    int errorRows(const QString& object, const QString& procedure) {
        return scalar("SELECT COUNT(*) FROM ERRENTRY WHERE FormName = ? AND ModuleName = ?", {object, procedure})
            .toInt();
    }
    void setLookups(int code, const QString& name, const QString& ref) {
        gLookupCode = code;
        gLookupName = name;
        gLookupRef = ref;
    }
};

TEST_F(DataAccessTest, GetDataFillsTheLookupGlobalsFromTheFirstThreeColumns) {
    EXPECT_TRUE(GetData("STATEMASTER", "StateCode", 1, ""));
    EXPECT_EQ(gLookupCode, 1);
    EXPECT_EQ(gLookupName, "KERALA");
    EXPECT_EQ(gLookupRef, "KL");

    // Names are trimmed and upper-cased; a text key is compared exactly, apostrophe included.
    EXPECT_TRUE(GetData(" statemaster ", " stateid ", 0, "O'N"));
    EXPECT_EQ(gLookupCode, 7);
    EXPECT_EQ(gLookupName, "O'NEIL STATE");

    // A reference matches whatever the letter case typed.
    EXPECT_TRUE(GetData("STATEMASTER", "StateID", 0, "kl"));
    EXPECT_EQ(gLookupCode, 1);

    // A Null reference reads as empty text.
    EXPECT_TRUE(GetData("STATEMASTER", "StateCode", 2, ""));
    EXPECT_EQ(gLookupRef, "");
    EXPECT_EQ(errorRows("Public_Dec", "GetData"), 0);
}

TEST_F(DataAccessTest, GetDataWithoutAMatchLeavesTheGlobalsAlone) {
    struct Case {
        const char* field;
        int number;
        const char* text;
    };
    // Number 0 always searches by the text, so the row whose code is 0 is not found by number.
    for (const Case& c :
         {Case{"StateCode", 99, ""}, Case{"StateCode", 0, ""}, Case{"StateID", 0, "XX"}, Case{"StateID", 0, "K L"}}) {
        setLookups(55, "before", "ref");
        EXPECT_FALSE(GetData("STATEMASTER", c.field, c.number, c.text)) << c.field << " " << c.text;
        EXPECT_EQ(gLookupCode, 55);
        EXPECT_EQ(gLookupName, "before");
        EXPECT_EQ(gLookupRef, "ref");
    }
}

TEST_F(DataAccessTest, GetDataFailuresAreLoggedAndReturnFalse) {
    // A Null name fails after the code was taken: the code keeps its new value.
    setLookups(55, "before", "ref");
    EXPECT_FALSE(GetData("STATEMASTER", "StateCode", 8, ""));
    EXPECT_EQ(gLookupCode, 8);
    EXPECT_EQ(gLookupName, "before");

    // Names that are not the schema's never reach the SQL.
    EXPECT_FALSE(GetData("STATEMASTER", "NoSuchColumn", 1, ""));
    EXPECT_FALSE(GetData("STATEMASTER WHERE 1=1; DROP TABLE ITEM", "StateCode", 1, ""));
    EXPECT_FALSE(GetData("STATEMASTER", "StateCode = StateCode OR StateCode", 1, ""));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ITEM").toInt(), 0);
    EXPECT_GE(errorRows("Public_Dec", "GetData"), 1);
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(DataAccessTest, GetData1ReadsTextKeyedRowsAndKeepsTheCode) {
    exec("INSERT INTO ACCTRANS (VoucherNo, VoucherDate, DrCode, CrCode, Amount) VALUES ('R''1', ?, 20001, 4000000, 50)",
         {QDate(2026, 4, 1)});
    exec("INSERT INTO ACCTRANS (VoucherNo, VoucherDate, DrCode) VALUES ('R2', ?, NULL)", {QDate(2026, 4, 2)});
    setLookups(77, "", "");
    EXPECT_TRUE(GetData1("ACCTRANS", "VoucherNo", 0, "R'1"));
    EXPECT_EQ(gLookupCode, 77);
    EXPECT_EQ(gLookupName, "2026-04-01");
    EXPECT_EQ(gLookupRef, "20001");
    // Unlike GetData, a Null third column is a failure.
    EXPECT_FALSE(GetData1("ACCTRANS", "VoucherNo", 0, "R2"));
    EXPECT_EQ(errorRows("Public_Dec", "GetData1"), 1);
}

TEST_F(DataAccessTest, GetRecordSetCountsRowsAndReportsFailures) {
    clsADO ado;
    EXPECT_EQ(ado.GetRecordSet("SELECT StateName FROM STATEMASTER WHERE StateCode > ? ORDER BY StateCode", {0}), 4);
    EXPECT_EQ(ado.rs["statename"].toString(), "KERALA");
    ado.rs.MoveNext();
    EXPECT_EQ(ado.rs.Fields(0).toString(), "GOA");

    EXPECT_EQ(ado.GetRecordSet("SELECT * FROM STATEMASTER WHERE StateCode = ?", {12345}), 0);
    EXPECT_TRUE(ado.rs.isOpen());
    EXPECT_TRUE(ado.rs.eof());

    EXPECT_EQ(ado.GetRecordSet("SELECT * FROM NOSUCHTABLE"), 0);
    EXPECT_FALSE(ado.rs.isOpen());
    EXPECT_EQ(errorRows("clsADO", "GetRecordSet"), 1);
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(DataAccessTest, ExecuteTellsWhetherTheStatementRanAndAFailureChangesNothing) {
    clsADO ado;
    EXPECT_TRUE(ado.Execute("UPDATE STATEMASTER SET StateName = ? WHERE StateCode = ?", {"KERALAM", 1}));
    EXPECT_EQ(scalar("SELECT StateName FROM STATEMASTER WHERE StateCode = 1").toString(), "KERALAM");

    EXPECT_FALSE(ado.Execute("UPDATE STATEMASTR SET StateName = 'X'"));
    // The second row breaks the key, so the first does not land either.
    EXPECT_FALSE(
        ado.Execute("INSERT INTO STATEMASTER (StateCode, StateName, StateID) "
                    "SELECT 50, 'NEW', 'NW' UNION ALL SELECT 1, 'DUP', 'DP'"));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM STATEMASTER").toInt(), 5);
    EXPECT_EQ(errorRows("clsADO", "Execute"), 2);
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(DataAccessTest, StatementsInsideASaveLandTogetherOrNotAtAll) {
    {
        DbTransaction save(gConnection);
        clsADO ado;
        EXPECT_TRUE(ado.Execute("DELETE FROM STATEMASTER WHERE StateCode = 1"));
        EXPECT_EQ(ado.GetRecordSet("SELECT * FROM STATEMASTER WHERE StateCode = 1"), 0);
        // Left without commit: rolled back.
    }
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM STATEMASTER WHERE StateCode = 1").toInt(), 1);
    {
        DbTransaction save(gConnection);
        clsADO ado;
        EXPECT_TRUE(ado.Execute("DELETE FROM STATEMASTER WHERE StateCode = 1"));
        save.commit();
    }
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM STATEMASTER WHERE StateCode = 1").toInt(), 0);
}

TEST_F(DataAccessTest, TheQueryClassWorksOnTheThreadsOpenConnection) {
    const qsizetype connections = QSqlDatabase::connectionNames().size();
    const int before = gConnection.statementCount();
    {
        clsADO ado;
        EXPECT_EQ(ado.GetRecordSet("SELECT StateName FROM STATEMASTER WHERE StateCode = ?", {1}), 1);
        EXPECT_TRUE(ado.Execute("UPDATE STATEMASTER SET StateName = ? WHERE StateCode = ?", {"KERALAM", 1}));
        EXPECT_EQ(QSqlDatabase::connectionNames().size(), connections);
    }
    // No connection of its own to open, and a single statement needs no transaction around it.
    EXPECT_EQ(gConnection.statementCount() - before, 2);

    // A thread without an open connection: the instance opens one of its own.
    gConnection.Close();
    {
        clsADO ado;
        EXPECT_EQ(ado.GetRecordSet("SELECT StateName FROM STATEMASTER WHERE StateCode = ?", {1}), 1);
        EXPECT_EQ(ado.rs.Fields(0).toString(), "KERALAM");
        EXPECT_TRUE(ado.Execute("UPDATE STATEMASTER SET StateName = ? WHERE StateCode = ?", {"KERALA", 1}));
    }
    gConnection.Open(gConnectionString, gDbUser, gDbPassword);
    EXPECT_EQ(scalar("SELECT StateName FROM STATEMASTER WHERE StateCode = 1").toString(), "KERALA");
}

TEST_F(DataAccessTest, TheSchemaIsLearntOncePerConnectionAndAgainAfterAChange) {
    EXPECT_TRUE(GetData("STATEMASTER", "StateID", 0, "KL"));
    const int before = gConnection.statementCount();
    EXPECT_TRUE(GetData("STATEMASTER", "StateID", 0, "KL"));
    EXPECT_TRUE(GetData("STATEMASTER", "StateCode", 1, ""));
    EXPECT_EQ(gConnection.statementCount() - before, 2) << "the look-ups' own queries only";

    // Changes made through the connection are seen at once; those of a rolled-back save are forgotten.
    EXPECT_FALSE(gConnection.hasColumn("STATEMASTER", "Extra"));
    exec("ALTER TABLE STATEMASTER ADD COLUMN Extra INTEGER");
    EXPECT_TRUE(gConnection.isNumericColumn("statemaster", "extra"));
    exec("UPDATE STATEMASTER SET Extra = 5 WHERE StateCode = 2");
    EXPECT_TRUE(GetData("STATEMASTER", "Extra", 5, ""));
    EXPECT_EQ(gLookupName, "GOA");
    {
        DbTransaction save(gConnection);
        exec("ALTER TABLE STATEMASTER ADD COLUMN Undone VARCHAR(10)");
        exec("CREATE TABLE UNDONE (Code INTEGER)");
        EXPECT_TRUE(gConnection.hasColumn("STATEMASTER", "Undone"));
        EXPECT_TRUE(gConnection.hasTable("UNDONE"));
    }
    EXPECT_FALSE(gConnection.hasColumn("STATEMASTER", "Undone"));
    EXPECT_FALSE(gConnection.hasTable("UNDONE"));
    EXPECT_TRUE(gConnection.hasColumn("STATEMASTER", "Extra"));

    // A data file changed while the connection was closed (a restore) is learnt afresh.
    gConnection.Close();
    {
        Connection other;
        other.Open(gConnectionString, gDbUser, gDbPassword);
        other.Execute("ALTER TABLE STATEMASTER ADD COLUMN Later INTEGER");
    }
    gConnection.Open(gConnectionString, gDbUser, gDbPassword);
    EXPECT_TRUE(gConnection.hasColumn("STATEMASTER", "Later"));
    EXPECT_EQ(errorRows("Public_Dec", "GetData"), 0);
}

TEST_F(DataAccessTest, TerminateAsksOnlyWhenToldTo) {
    auto* form = new KForm("frmTest");
    form->setCaption("Test Form");
    form->Show();
    QPointer<KForm> ref(form);

    messages.expect("Are you sure to Exit ?", vbNo);
    Terminate(true, ref);
    ASSERT_TRUE(ref);
    EXPECT_FALSE(ref->isUnloaded());
    EXPECT_EQ(messages.shown().back().title, "Test Form");
    EXPECT_EQ(messages.shown().back().icon(), MsgIcon::Question);

    Terminate(false, ref);
    EXPECT_FALSE(ref);
    EXPECT_EQ(messages.shown().size(), 1u);

    Terminate(false, ref);  // nothing to close: logged, not raised
    EXPECT_EQ(errorRows("modGenRoutines", "Terminate"), 1);
}

TEST_F(DataAccessTest, TerminateRecSetClosesOpenAndClosedRecordsets) {
    Recordset rs = query("SELECT * FROM STATEMASTER");
    ASSERT_TRUE(rs.isOpen());
    Terminate_RecSet(rs);
    EXPECT_FALSE(rs.isOpen());
    Terminate_RecSet(rs);
    EXPECT_FALSE(rs.isOpen());
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ERRENTRY").toInt(), 0);
}

TEST_F(DataAccessTest, FieldConversionsRefuseNullAndNonNumbers) {
    Recordset rs = query("SELECT NULL AS a, 'abc' AS b, '12' AS c, 2.5 AS d, 3.5 AS e");
    EXPECT_TRUE(rs["a"].isNull());
    EXPECT_EQ(rs["a"].text(), "");
    EXPECT_THROW(rs["a"].toInt(), RuntimeError);
    EXPECT_THROW(rs["a"].toString(), RuntimeError);
    EXPECT_THROW(rs["b"].toDouble(), RuntimeError);
    EXPECT_EQ(rs["c"].toInt(), 12);
    EXPECT_EQ(rs["d"].toInt(), 2);  // whole-number conversion rounds half to even
    EXPECT_EQ(rs["e"].toInt(), 4);
    EXPECT_THROW(rs["nosuch"], RuntimeError);
    rs.MoveNext();
    EXPECT_THROW(rs["c"], RuntimeError);
}

}  // namespace
}  // namespace kavrol::test
