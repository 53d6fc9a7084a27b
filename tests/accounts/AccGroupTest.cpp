// The account group master: codes from the counter, IDs unique among groups, changes and removals for the
// administrator only, and the groups that stay (the cash and bank group, a group an account names).
#include <QLabel>
#include <QRadioButton>
#include <QStatusBar>

#include "AccountMastersTest.h"
#include "accounts/frmAccGroup.h"

namespace kavrol::test {
namespace {

class AccGroupTest : public AccountMastersTest {
  public:
    // The cases of the table work through these.
    using AccountMastersTest::account;
    using AccountMastersTest::refuseInserts;
    using KavrolTest::exec;
    using KavrolTest::messages;
};

int row(MasterForm* f, const QString& id) {
    for (int i = 1; i <= f->lvwList->Count(); ++i)
        if (f->lvwList->cell(i, 2) == id) return i;
    return 0;
}

TEST_F(AccGroupTest, SavesAndRemovesGroupsAsTheRulesAllow) {
    static const QString inUse = "Cann't Be Removed Since A/c. Group Exist In Accounts..";
    struct Case {
        const char* what;
        bool generalUser;
        std::function<void(AccGroupTest&, frmAccGroup*)> act;
        QStringList groups;  // GrCode:GrID:GrName:GrType of every group afterwards, in code order
        QStringList listed;  // the list's running numbers and IDs afterwards
        int counter;         // CODING.AccGroup afterwards
    };
    const QStringList before = {"1:RAW:RAW MATERIAL:T", "2:FA:FIXED ASSETS:A", "3:EXP:EXPENSES:E",
                                "10001:CASHBANK:CASH & BANK:A"};
    const QStringList listedBefore = {"1 CASHBANK", "2 EXP", "3 FA", "4 RAW"};
    const std::vector<Case> cases = {
        {"added under the counter's next code; the name as typed, the ID trimmed",
         false,
         [](AccGroupTest& t, frmAccGroup* f) {
             type(f->txtId, " sal ");
             type(f->txtName, " Sales accounts");
             f->optIncome->setChecked(true);
             t.messages.expect("Account Group Added!!");
             save(f);
             EXPECT_FALSE(f->optIncome->isChecked());
         },
         {"1:RAW:RAW MATERIAL:T", "2:FA:FIXED ASSETS:A", "3:EXP:EXPENSES:E", "41:SAL: Sales accounts:I",
          "10001:CASHBANK:CASH & BANK:A"},
         listedBefore + QStringList{"5 SAL"},
         41},
        {"an insert the data file refuses spends no code", false,
         [](AccGroupTest& t, frmAccGroup* f) {
             t.refuseInserts("ACCGROUP");
             type(f->txtId, "SAL");
             type(f->txtName, "SALES");
             save(f);
             EXPECT_EQ(f->txtId->text(), "SAL");
         },
         before, listedBefore, 40},
        {"New sets no type, and a save asks for one", false,
         [](AccGroupTest& t, frmAccGroup* f) {
             key(f->txtId, Qt::Key_F3);
             EXPECT_FALSE(f->optAssets->isChecked());
             type(f->txtId, "SAL");
             type(f->txtName, "SALES");
             t.messages.expect(" Please Click the Account Type ");
             save(f);
         },
         before, listedBefore, 40},
        {"an ID another group holds, F10 pressed in the ID box", false,
         [](AccGroupTest& t, frmAccGroup* f) {
             type(f->txtName, "MORE ASSETS");
             type(f->txtId, " fa ");
             t.messages.expect("Account Group ID Already Exist");
             save(f);
         },
         before, listedBefore, 40},
        {"a changed ID another group holds", false,
         [](AccGroupTest& t, frmAccGroup* f) {
             clickRow(f, row(f, "EXP"));
             type(f->txtId, "Raw");
             t.messages.expect("Account Group ID Already Exist");
             save(f);
         },
         before, listedBefore, 40},
        {"changed by the administrator",
         false,
         [](AccGroupTest& t, frmAccGroup* f) {
             clickRow(f, row(f, "EXP"));
             EXPECT_TRUE(f->optExpenditure->isChecked());
             type(f->txtName, "DIRECT EXPENSES");
             f->optTrading->setChecked(true);
             t.messages.expect("Account Group Information Updated!!");
             save(f);
         },
         {"1:RAW:RAW MATERIAL:T", "2:FA:FIXED ASSETS:A", "3:EXP:DIRECT EXPENSES:T", "10001:CASHBANK:CASH & BANK:A"},
         {"1 CASHBANK", "2 EXP", "3 FA", "4 RAW"},
         40},
        {"a change refused to a general user", true,
         [](AccGroupTest& t, frmAccGroup* f) {
             clickRow(f, row(f, "EXP"));
             type(f->txtName, "DIRECT EXPENSES");
             t.messages.expect(" Access Denied ");
             save(f);
         },
         before, listedBefore, 40},
        {"removed by the administrator, the list renumbered",
         false,
         [](AccGroupTest& t, frmAccGroup* f) {
             clickRow(f, row(f, "EXP"));
             t.messages.expect("Are you sure to delete the Group?", vbYes).expect("Account Group Deleted");
             f->btnDelete->click();
         },
         {"1:RAW:RAW MATERIAL:T", "2:FA:FIXED ASSETS:A", "10001:CASHBANK:CASH & BANK:A"},
         {"1 CASHBANK", "2 FA", "3 RAW"},
         40},
        {"a removal refused to a general user", true,
         [](AccGroupTest& t, frmAccGroup* f) {
             clickRow(f, row(f, "EXP"));
             t.messages.expect(" Access Denied ");
             f->btnDelete->click();
         },
         before, listedBefore, 40},
        {"a group an account names stays", false,
         [](AccGroupTest& t, frmAccGroup* f) {
             t.account(7, "RENT", "RENT", 3);
             clickRow(f, row(f, "EXP"));
             t.messages.expect(inUse);
             f->btnDelete->click();
         },
         before, listedBefore, 40},
        {"the cash and bank group stays, named by no account", false,
         [](AccGroupTest& t, frmAccGroup* f) {
             t.exec("UPDATE ACCMASTER SET GrCode = 0");
             clickRow(f, row(f, "CASHBANK"));
             t.messages.expect(inUse);
             f->btnDelete->click();
         },
         before, listedBefore, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        exec("DELETE FROM ACCGROUP WHERE GrCode <> 10001");
        exec("UPDATE CODING SET AccGroup = 40");
        group(1, "RAW", "RAW MATERIAL", "T");
        group(2, "FA", "FIXED ASSETS", "A");
        group(3, "EXP", "EXPENSES", "E");
        if (c.generalUser) logInAsGeneralUser("frmAccGroup");
        auto* f = open<frmAccGroup>();
        c.act(*this, f);
        EXPECT_EQ(messages.pending(), 0u);
        QStringList groups;
        for (Recordset rs = query("SELECT GrCode, GrID, GrName, GrType FROM ACCGROUP ORDER BY GrCode"); !rs.eof();
             rs.MoveNext())
            groups << QString("%1:%2:%3:%4").arg(rs[0].text(), rs[1].text(), rs[2].text(), rs[3].text());
        EXPECT_EQ(groups, c.groups);
        QStringList listed;
        for (int i = 1; i <= f->lvwList->Count(); ++i) listed << f->lvwList->cell(i, 0) + " " + f->lvwList->cell(i, 2);
        EXPECT_EQ(listed, c.listed);
        EXPECT_EQ(scalar("SELECT AccGroup FROM CODING").toInt(), c.counter);
        delete f;
        // Each case starts from the same groups, user and data file.
        exec("DELETE FROM ACCMASTER WHERE AcCode = 7");
        exec("UPDATE ACCMASTER SET GrCode = 10001 WHERE AcCode = 20001");
        exec("DELETE FROM FORMRIGHTS WHERE UserCode = 7");
        gUserCode = 100001;
        gUserType = 1;
        if (onServer()) {
            exec("DROP TRIGGER IF EXISTS keep_out ON ACCGROUP");
            exec("DROP FUNCTION IF EXISTS keep_out()");
        } else {
            exec("DROP TRIGGER IF EXISTS keep_out");
        }
    }
}

TEST_F(AccGroupTest, EscapeAsksUnderTheApplicationsTitleAndTheListHidesCodeAndType) {
    auto* f = open<frmAccGroup>();
    EXPECT_EQ(f->Caption(), "Account Group");
    EXPECT_EQ(f->lvwView->columnWidth(1), 0);
    EXPECT_EQ(f->lvwView->columnWidth(4), 0);
    EXPECT_EQ(f->lvwList->cell(1, 2), "CASHBANK");
    QStringList panels;
    for (QLabel* panel : f->StatusBar1->findChildren<QLabel*>()) panels << panel->text();
    EXPECT_TRUE(panels.contains("F2 - Browse"));
    EXPECT_TRUE(panels.contains("F10 - Save "));
    messages.expect("Are u Sure want to Exit!", vbNo);
    key(f->txtId, Qt::Key_Escape);
    EXPECT_EQ(last().title, applicationTitle());
    EXPECT_FALSE(f->isUnloaded());
    messages.expect("Are u Sure want to Exit!", vbYes);
    key(f->txtId, Qt::Key_Escape);
    EXPECT_TRUE(f->isUnloaded());
}

}  // namespace
}  // namespace kavrol::test
