#include "core/users/UserRights.h"
#include "support/UsersFixture.h"

namespace kavrol::test {
namespace {

class RightsCheckTest : public UsersTest {
  protected:
    void SetUp() override {
        UsersTest::SetUp();
        addUser(100002, "clerk", "Clerk", "x", 2);
        addUser(100003, "boss", "Boss", "x", 1);      // an administrator by type, not the built-in one
        addUser(100004, "newbie", "Newbie", "x", 2);  // no rows at all
        addRights(100002, "frmCustomer", 1, 0, 1, 0);
        addRights(100002, "frmRecptPaymt", 1, 1, 1, 1);
        addRights(100002, "frmRecptPaymt1", 0, 0, 0, 0);
        addRights(100002, "frmSales", 1, 0, 0, 1);
        addRights(100002, "frmOddFlags", QVariant(), 2, QVariant(), -1);
        addRights(100003, "frmCompany", 0, 1, 1, 1);
    }
    int errors() { return scalar("SELECT COUNT(*) FROM ERRENTRY").toInt(); }
};

TEST_F(RightsCheckTest, AnswersFromTheUsersRowForTheScreen) {
    struct Case {
        int user;
        const char* form;
        short action;
        bool allowed;
    };
    const Case cases[] = {
        // the built-in administrator: everything, rows or not
        {100001, "frmCustomer", 1, true},
        {100001, "frmBalanceSheet", 3, true},
        {100001, "frmProfitReport", 4, true},
        // a row's flags, action by action
        {100002, "frmCustomer", 1, true},
        {100002, "frmCustomer", 2, false},
        {100002, "frmCustomer", 3, true},
        {100002, "frmCustomer", 4, false},
        // the name is looked up without its blanks
        {100002, "  frmCustomer ", 1, true},
        // a screen without a node has no row
        {100002, "frmBalanceSheet", 1, false},
        // both sales bills ask as frmSales; receipts and payments have rights of their own
        {100002, "frmSales", 1, true},
        {100002, "frmSales", 2, false},
        {100002, "frmRecptPaymt", 1, true},
        {100002, "frmRecptPaymt1", 1, false},
        // a Null flag refuses; any other value than 0 allows
        {100002, "frmOddFlags", 1, false},
        {100002, "frmOddFlags", 2, true},
        {100002, "frmOddFlags", 3, false},
        {100002, "frmOddFlags", 4, true},
        // an administrator by type gets only what the rows say, and other users' rows play no part
        {100003, "frmCompany", 1, false},
        {100003, "frmCompany", 2, true},
        {100003, "frmCustomer", 1, false},
        // nothing at all for a user without rows
        {100004, "frmCustomer", 1, false},
        {100004, "frmCompany", 2, false},
    };
    for (const Case& c : cases) {
        gUserCode = c.user;
        EXPECT_EQ(Check_UserRights(c.form, c.action), c.allowed)
            << "user " << c.user << " form '" << c.form << "' action " << c.action;
    }
    EXPECT_EQ(errors(), 0);
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(RightsCheckTest, AnActionOutsideOneToFourRefusesAndIsLoggedOncePerDay) {
    gUserCode = 100002;
    EXPECT_FALSE(Check_UserRights("frmCustomer", 0));
    EXPECT_FALSE(Check_UserRights("frmCustomer", 5));
    EXPECT_EQ(errors(), 1);
    EXPECT_EQ(scalar("SELECT FormName FROM ERRENTRY").toString(), "modGenCoding");
    EXPECT_EQ(scalar("SELECT ModuleName FROM ERRENTRY").toString(), "Check_UserRights");
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(RightsCheckTest, TheBuiltInAdministratorPassesWithoutReadingTheTable) {
    exec("DROP TABLE FORMRIGHTS");
    gUserCode = 100001;
    EXPECT_TRUE(Check_UserRights("frmCustomer", 1));
    EXPECT_EQ(errors(), 0);
    // Anyone else is refused, and the failure is logged.
    gUserCode = 100002;
    EXPECT_FALSE(Check_UserRights("frmCustomer", 1));
    EXPECT_EQ(errors(), 1);
}

TEST_F(RightsCheckTest, SeesARowAsSoonAsItIsWritten) {
    gUserCode = 100004;
    EXPECT_FALSE(Check_UserRights("frmCustomer", 1));
    addRights(100004, "frmCustomer", 1, 0, 0, 0);
    EXPECT_TRUE(Check_UserRights("frmCustomer", 1));
}

}  // namespace
}  // namespace kavrol::test
