#include "core/CustomerOutstanding.h"
#include "core/Settings.h"
#include "support/Fixture.h"

namespace kavrol::test {
namespace {

class CustomerOutstandingTest : public KavrolTest {
  protected:
    void SetUp() override {
        KavrolTest::SetUp();
        gWorkingDate = QDate(2025, 6, 30);
    }
    void customer(int code, QVariant acOpBl, QVariant naOpBl, bool withAccount = true) {
        exec("INSERT INTO CUSTOMER (CustCode, CustName, CustRefName) VALUES (?, ?, ?)",
             {code, QString("CUSTOMER %1").arg(code), QString("C%1").arg(code)});
        if (withAccount)
            exec("INSERT INTO ACCMASTER (AcCode, AcName, AcMlCo, AcOpBl, NaOpBl) VALUES (?, ?, 20009, ?, ?)",
                 {code, QString("CUSTOMER %1").arg(code), acOpBl, naOpBl});
    }
    void bill(const QString& no, int customer, const QDate& date, double amount, int series) {
        exec("INSERT INTO SALES (SalesNo, Customer, SalesDate, NetAmount, SalesType) VALUES (?, ?, ?, ?, ?)",
             {no, customer, date, amount, series});
    }
    void journal(int dr, int cr, const char* type, const QString& refNo, const QDate& date, double amount,
                 int mode = 1) {
        static int voucher = 0;
        exec(
            "INSERT INTO ACCTRANS (VoucherNo, VoucherDate, DrCode, CrCode, Amount, VoucherType, RefNo, "
            "VoucherMode) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
            {QString("V%1").arg(++voucher), date, dr, cr, amount, QString(type), refNo, mode});
    }
    void salesReturn(const QString& no, const QString& salesNo) {
        exec("INSERT INTO SALESRETURN (SalesReturnNo, SalesNo) VALUES (?, ?)", {no, salesNo});
    }
    void setBillToBill(bool on) { CONTROLS.BillToBillYN = on; }
    int errors() { return scalar("SELECT COUNT(*) FROM ERRENTRY").toInt(); }
};

// Customer 5001 with an opening of 1000, bills in both series (one after the working date), receipts
// against bills, on account and on an order, a bill returned twice, and refunds on returns; customer 5002
// adds noise.
TEST_F(CustomerOutstandingTest, SumsTheCustomersJournalAsOnTheWorkingDate) {
    customer(5001, 1000, 1000);
    customer(5002, 0, 0);
    const QDate may(2025, 5, 1), june(2025, 6, 1), july(2025, 7, 5);
    bill("S1", 5001, may, 1000, 1);
    bill("S2", 5001, may.addDays(9), 400, 1);
    bill("E1", 5001, may.addDays(14), 300, 2);
    bill("S3", 5001, july, 800, 1);  // after the working date
    bill("S4", 5002, may, 5000, 1);
    exec("INSERT INTO ORDERENTRY (OrderNo, Customer) VALUES ('O1', 5001)");
    salesReturn("R1", "S1");
    salesReturn("R2", "S1");
    salesReturn("R3", "E1");

    journal(5001, 20101, "AJ", "S1", may, 1000);  // the bill's own posting counts nowhere here
    journal(20001, 5001, "AR", "S1", may.addDays(19), 600);
    journal(20001, 5001, "AR", "E1", may.addDays(19), 100, 2);
    journal(20001, 5001, "AR", "S2", july, 50);  // after the working date
    journal(20001, 5001, "AR", "0", QDate(2025, 4, 1), 250);
    journal(20001, 5001, "AR", "0", july.addDays(5), 100);  // on account: counts whatever its date
    journal(20001, 5001, "AR", "O1", may.addDays(4), 120);
    journal(20101, 5001, "AJ", "S1", june, 200);
    journal(20101, 5001, "AJ", "S1", june.addDays(14), 50);
    journal(20101, 5001, "AJ", "E1", june, 30, 2);
    journal(20101, 5001, "AJ", "S1", july, 70);              // credit after the working date
    journal(5001, 20001, "AP", "S1", july.addDays(10), 40);  // refund: counts whatever its date
    journal(5001, 20001, "AP", "E1", june, 10, 2);
    journal(20001, 5002, "AR", "S4", may, 999);

    struct Case {
        bool billToBill;
        short series;
        double outstanding;
    } cases[] = {
        // opening 1000, on account 350; both series: bills 1700, received 700, advance 120, returns 280,
        // refunds 50.
        {true, 0, 1700 - 700 - 120 + (1000 - 350) - 280 + 50},
        {false, 0, 1000 + 1700 + 50 - 350 - 700 - 120 - 280},
        // First series: bills 1400, received 600, returns 250 (the bill returned twice counts its credits
        // once), refunds 40; advance and on account whatever the series.
        {true, 1, 1400 - 600 - 120 + 650 - 250 + 40},
        {false, 1, 1000 + 1400 + 40 - 350 - 600 - 120 - 250},
        {true, 2, 300 - 100 - 120 + 650 - 30 + 10},
        {false, 2, 1000 + 300 + 10 - 350 - 100 - 120 - 30},
    };
    for (const Case& c : cases) {
        setBillToBill(c.billToBill);
        EXPECT_DOUBLE_EQ(Customer_Outstanding(5001, c.series), c.outstanding)
            << "bill to bill " << c.billToBill << " series " << c.series;
    }
    setBillToBill(true);
    EXPECT_DOUBLE_EQ(Customer_Outstanding(5002, 0), 5000 - 999);
    EXPECT_EQ(errors(), 0);
}

TEST_F(CustomerOutstandingTest, ReceiptsOnAccountSettleOnlyTheOpeningBillByBill) {
    // Opening 1000, 1500 received on account, no bills.
    customer(5001, 1000, 1000);
    journal(20001, 5001, "AR", "0", QDate(2025, 6, 1), 1500);
    setBillToBill(true);
    EXPECT_DOUBLE_EQ(Customer_Outstanding(5001, 0), 0);
    setBillToBill(false);
    EXPECT_DOUBLE_EQ(Customer_Outstanding(5001, 0), -500);
}

TEST_F(CustomerOutstandingTest, OpeningCountsOnlyWithAnOpeningAmount) {
    // No opening amount, whatever the signed balance says; a bill of 1000, 300 credited on its return and
    // 200 of that paid back.
    customer(5001, 0, 700);
    bill("S1", 5001, QDate(2025, 5, 1), 1000, 1);
    salesReturn("R1", "S1");
    journal(20101, 5001, "AJ", "S1", QDate(2025, 5, 2), 300);
    journal(5001, 20001, "AP", "S1", QDate(2025, 5, 3), 200);
    for (bool billToBill : {true, false}) {
        setBillToBill(billToBill);
        EXPECT_DOUBLE_EQ(Customer_Outstanding(5001, 0), 900) << billToBill;
    }
    // Without an account, or without a customer, there is nothing owed.
    customer(5003, 0, 0, false);
    bill("S2", 5003, QDate(2025, 5, 1), 1000, 1);
    EXPECT_DOUBLE_EQ(Customer_Outstanding(5003, 0), 0);
    EXPECT_DOUBLE_EQ(Customer_Outstanding(5999, 0), 0);
    EXPECT_EQ(errors(), 0);
}

TEST_F(CustomerOutstandingTest, LedgerBalanceIsOpeningPlusDebitsLessCredits) {
    customer(5001, 400, -400);
    journal(5001, 20101, "AJ", "S1", QDate(2025, 5, 1), 1000, 1);
    journal(5001, 20101, "AJ", "E1", QDate(2025, 5, 1), 300, 2);
    journal(20001, 5001, "AR", "S1", QDate(2025, 5, 2), 250, 1);
    journal(20001, 5001, "AR", "E1", QDate(2026, 1, 1), 100, 2);  // no date limit
    journal(20001, 5002, "AR", "X", QDate(2025, 5, 2), 999, 1);
    struct Case {
        int account;
        short series;
        double balance;
    } cases[] = {{5001, 0, -400 + 1300 - 350},
                 {5001, 1, -400 + 1000 - 250},
                 {5001, 2, -400 + 300 - 100},
                 {5002, 0, -999},
                 {5999, 0, 0}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(Customer_Outstanding_Mano(c.account, c.series), c.balance) << c.account << " " << c.series;
}

// Records what the outstanding view asks of the open-bill list.
struct FakeBillList : OpenBillList {
    struct Log {
        QString fill;
        int account = 0, kind = -1, series = -1;
        QDate asOn;
        bool acceptVisibleWhenShown = true;
        bool acceptVisibleAfter = false;
        int shown = 0;
    };
    FakeBillList(Log& log, int rows) : log(log), rows(rows) {}
    void ShowMe(int account, short kind, short series) override { record("ShowMe", account, kind, series, {}); }
    void ShowMe1(int account, int kind, short series, const QDate& asOn) override {
        record("ShowMe1", account, kind, series, asOn);
    }
    int billCount() const override { return rows; }
    void setAcceptVisible(bool visible) override {
        accept = visible;
        log.acceptVisibleAfter = visible;
    }
    void showModal() override {
        ++log.shown;
        log.acceptVisibleWhenShown = accept;
    }
    void record(const char* fill, int account, int kind, int series, const QDate& asOn) {
        log.fill = fill;
        log.account = account;
        log.kind = kind;
        log.series = series;
        log.asOn = asOn;
    }
    Log& log;
    int rows;
    bool accept = true;
};

TEST_F(CustomerOutstandingTest, OpenBillsAreShownForLookingOnly) {
    customer(5001, 0, 0);
    exec("INSERT INTO ACCMASTER (AcCode, AcName, AcMlCo) VALUES (6001, 'SUPPLIER', 20010)");
    struct Case {
        bool billToBill;
        int account;
        int rows;
        const char* fill;
        int kind;
        int shown;
    } cases[] = {
        {true, 5001, 3, "ShowMe", 1, 1}, {false, 5001, 3, "ShowMe1", 1, 1},
        {true, 6001, 2, "ShowMe", 0, 1},  // not a customer account: listed as a supplier
        {true, 5001, 0, "ShowMe", 1, 0},  // nothing open: nothing shown
        {true, 7001, 3, "", -1, 0},       // no account: nothing asked
    };
    for (const Case& c : cases) {
        FakeBillList::Log log;
        setOpenBillListFactory([&] { return std::make_unique<FakeBillList>(log, c.rows); });
        setBillToBill(c.billToBill);
        Restore_OutStandingDetails(c.account, 1, 2);
        EXPECT_EQ(log.fill, c.fill) << c.account;
        EXPECT_EQ(log.kind, c.kind) << c.account;
        EXPECT_EQ(log.shown, c.shown) << c.account;
        if (*c.fill) {
            EXPECT_EQ(log.account, c.account);
            EXPECT_EQ(log.series, 2);
        }
        if (std::string(c.fill) == "ShowMe1") {
            EXPECT_EQ(log.asOn, gWorkingDate);
        }
        if (c.shown) {
            EXPECT_FALSE(log.acceptVisibleWhenShown);
            EXPECT_TRUE(log.acceptVisibleAfter);
        }
    }
    setOpenBillListFactory(nullptr);
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_EQ(errors(), 0);
}

}  // namespace
}  // namespace kavrol::test
