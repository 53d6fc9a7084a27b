// A user's sales-entry rights, the line-discount rule, and a counter's cash limit and balance.
#include <QDate>
#include <vector>

#include "TaxEngineFixture.h"
#include "core/Settings.h"
#include "engine/SalesRights.h"

namespace kavrol::test {
namespace {

class SalesRightsTest : public TaxEngineTest {
  protected:
    void addRights(int userCode, const QVariant& rate, const QVariant& bill, const QVariant& credit,
                   const QVariant& item) {
        exec(
            "INSERT INTO SALESENTRYRIGHTS (UserCode, Ratechange, SalesDiscount, CreditSales, ItemDiscount) "
            "VALUES (?, ?, ?, ?, ?)",
            {userCode, rate, bill, credit, item});
    }
    void addBill(const QString& no, int counter, const QDate& day, double received) {
        exec("INSERT INTO SALES (SalesNo, SalesDate, Counter, ReceivedAmount) VALUES (?, ?, ?, ?)",
             {no, day, counter, received});
    }
    void addHandOver(int entry, int counter, const QDate& day, double amount) {
        exec("INSERT INTO COUNTERCASH (EntryNumber, CounterCode, EntryDate, Amount) VALUES (?, ?, ?, ?)",
             {entry, counter, day, amount});
    }
    void addCounter(int counter, const QVariant& limit) {
        exec("INSERT INTO COUNTERMASTER (CounterCode, CounterName, CashLimit) VALUES (?, ?, ?)",
             {counter, QString("Counter %1").arg(counter), limit});
    }
};

TEST_F(SalesRightsTest, EachRightIsItsOwnColumnAndCountsWhenNeitherEmptyNorZero) {
    addRights(11, 1, 0, 2, nullInt());
    addRights(12, nullInt(), 5, 0, 1);
    struct Case {
        int right, user;
        bool expected;
    };
    const std::vector<Case> cases = {
        {1, 11, true},   {2, 11, false},  {3, 11, true},  {4, 11, false},  // 2 counts as granted
        {1, 12, false},  {2, 12, true},   {3, 12, false}, {4, 12, true},
        {1, 404, false}, {4, 404, false},  // no row: no right
    };
    for (const Case& c : cases) EXPECT_EQ(Is_Allowed(c.right, c.user), c.expected) << c.right << " of " << c.user;
    EXPECT_EQ(loggedTotal(), 0);
}

TEST_F(SalesRightsTest, ARightOutsideOneToFourIsRefusedWithoutAQuery) {
    addRights(11, 1, 1, 1, 1);
    const int before = gConnection.statementCount();
    for (int right : {0, 5, -1}) EXPECT_FALSE(Is_Allowed(right, 11)) << right;
    EXPECT_EQ(gConnection.statementCount(), before);
    EXPECT_EQ(loggedTotal(), 0);
}

TEST_F(SalesRightsTest, AFailedReadIsLoggedAndRefuses) {
    addRights(11, 1, 1, 1, 1);
    exec("DROP TABLE SALESENTRYRIGHTS");
    EXPECT_FALSE(Is_Allowed(1, 11));
    EXPECT_EQ(logged("modSales", "Is_Allowed"), 1);
}

TEST_F(SalesRightsTest, LineDiscountOpensForAnAdministratorOrTheItemDiscountRight) {
    addRights(11, 1, 1, 1, 0);  // every right but the line discount
    addRights(12, 0, 0, 0, 1);
    struct Case {
        int user;
        short type;
        bool taxType, rateIncludesTax, expected;
    };
    const std::vector<Case> cases = {
        {11, 2, false, false, false},  {12, 2, false, false, true},
        {404, 2, false, false, false}, {11, 1, false, false, true},  // an administrator needs no right
        {12, 2, true, false, true},    {12, 2, false, true, true},   // tax-inclusive matters only with item-wise tax
        {12, 2, true, true, false},    {11, 1, true, true, false},
    };
    for (const Case& c : cases) {
        gUserCode = c.user;
        gUserType = c.type;
        CONTROLS.TaxType = c.taxType;
        EXPECT_EQ(lineDiscountAllowed(c.rateIncludesTax), c.expected)
            << "user " << c.user << " type " << c.type << " TaxType " << c.taxType << " incl " << c.rateIncludesTax;
    }
    exec("DROP TABLE SALESENTRYRIGHTS");
    gUserCode = 12;
    gUserType = 2;
    CONTROLS.TaxType = false;
    EXPECT_FALSE(lineDiscountAllowed(false));
    EXPECT_EQ(logged("modSales", "Is_Allowed"), 1);
}

TEST_F(SalesRightsTest, TheBalanceIsTheDaysReceiptsLessItsHandOversAgainstTheLimit) {
    const QDate day(2026, 3, 14);
    addCounter(1, 100.0);
    addCounter(2, 99.0);
    addBill("B1", 1, day, 300);
    addBill("B2", 1, day, 200);
    addHandOver(1, 1, day, 400);
    addBill("B3", 1, day.addDays(-1), 1000);  // another day
    addBill("B4", 2, day, 70);                // another counter
    addHandOver(2, 1, day.addDays(1), 25);
    addHandOver(3, 2, day, 5);

    const double balance = Get_CounterCashBalance(1, day);
    EXPECT_DOUBLE_EQ(balance, 100);
    EXPECT_FALSE(balance > Get_CounterCashLimit(1));  // limit 100: the next bill is accepted
    exec("UPDATE COUNTERMASTER SET CashLimit = 99 WHERE CounterCode = 1");
    EXPECT_TRUE(balance > Get_CounterCashLimit(1));  // limit 99: refused
    EXPECT_DOUBLE_EQ(Get_CounterCashBalance(2, day), 65);
    EXPECT_DOUBLE_EQ(Get_CounterCashBalance(1, day.addDays(1)), -25);  // hand-over only
    EXPECT_DOUBLE_EQ(Get_CounterCashBalance(3, day), 0);
    EXPECT_EQ(loggedTotal(), 0);
}

TEST_F(SalesRightsTest, AMissingCounterHasNoLimitAndAnEmptyLimitIsLogged) {
    addCounter(1, nullDouble());
    EXPECT_DOUBLE_EQ(Get_CounterCashLimit(404), 0);
    EXPECT_EQ(loggedTotal(), 0);
    EXPECT_DOUBLE_EQ(Get_CounterCashLimit(1), 0);
    EXPECT_EQ(logged("modSales", "Get_CounterCashLimit"), 1);
}

TEST_F(SalesRightsTest, AFailedBalanceIsLoggedAndGivesZero) {
    addBill("B1", 1, QDate(2026, 3, 14), 300);
    exec("DROP TABLE COUNTERCASH");
    EXPECT_DOUBLE_EQ(Get_CounterCashBalance(1, QDate(2026, 3, 14)), 0);
    EXPECT_EQ(logged("modSales", "Get_CounterCashBalance"), 1);
}

}  // namespace
}  // namespace kavrol::test
