#include "accounts/Journal.h"
#include "core/CustomerOutstanding.h"
#include "core/Database.h"
#include "support/Fixture.h"

namespace kavrol::test {
namespace {

using journal::JournalRow;

class JournalTest : public KavrolTest {
  protected:
    void account(int code, double naOpBl) {
        exec(
            "INSERT INTO ACCMASTER (AcCode, AcName, AcRefName, AcSlYn, GrCode, AcOpBl, NaOpBl) VALUES (?, ?, ?, 0, "
            "10005, ?, ?)",
            {code, QString("ACCOUNT %1").arg(code), QString("A%1").arg(code), std::abs(naOpBl), naOpBl});
    }
    static JournalRow row(const QString& no, const QString& flag, const QString& type, int dr, int cr, double amount,
                          const QDate& date = QDate(2025, 5, 1), int mode = 1) {
        return journal::documentRow(no, date, dr, cr, amount, flag, type, QVariant(), mode);
    }
    void post(const QList<JournalRow>& rows) {
        DbTransaction t(gConnection);
        for (const JournalRow& r : rows) journal::replaceRows(r.VoucherNo, r.TransFlag, {r}, r.VoucherType);
        t.commit();
    }
    int rowCount(const QString& no) {
        return scalar("SELECT COUNT(*) FROM ACCTRANS WHERE VoucherNo = ?", {no}).toInt();
    }
};

// 9001 opens at 100 debit; 9002 at 300 credit; 9003 has no opening and stands only as CrCode; 9004 has no
// row at all. Dates: April, May and July 2025; series 2 rows marked.
TEST_F(JournalTest, BalancesByTheRuleAsWorkedByHand) {
    account(9001, 100);
    account(9002, -300);
    account(9003, 0);
    account(9004, 40);
    const QDate apr(2025, 4, 10), may(2025, 5, 15), jul(2025, 7, 1);
    post({row("J1", "JV", "AJ", 9001, 9002, 200, apr),      //
          row("J2", "JV", "AJ", 9001, 9002, 50, may, 2),    // series 2
          row("J3", "JV", "AJ", 9002, 9001, 400, may),      //
          row("J4", "JV", "AJ", 9001, 9003, 70, jul),       // after May
          row("J5", "JV", "AJ", 9002, 9003, 30, apr, 2)});  // series 2
    const QDate endMay(2025, 5, 31);
    struct Case {
        int account;
        short series;
        QDate upTo;
        double balance;
    } cases[] = {
        // 100 + (200 + 50) - 400
        {9001, 0, endMay, -50},
        {9001, 1, endMay, 100 + 200 - 400},
        {9001, 2, endMay, 100 + 50},  // the opening counts in every series
        {9001, 0, {}, 100 + 200 + 50 + 70 - 400},
        {9001, 0, QDate(2025, 4, 9), 100},  // before every row
        {9002, 0, endMay, -300 + 400 + 30 - 200 - 50},
        {9002, 1, endMay, -300 + 400 - 200},
        {9003, 0, endMay, -30},
        {9003, 0, {}, -30 - 70},
        {9003, 1, {}, -70},
        {9004, 0, endMay, 40},
        {9004, 2, {}, 40},
        {9999, 0, {}, 0},  // no such account
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(accountBalance(c.account, c.series, c.upTo), c.balance)
            << c.account << " series " << c.series << " up to " << c.upTo.toString(Qt::ISODate).toStdString();
    // Without a date the plain ledger balance is the same rule.
    EXPECT_DOUBLE_EQ(Customer_Outstanding_Mano(9001, 0), accountBalance(9001, 0));
}

TEST_F(JournalTest, EveryRowBalancedSoTheBalancesAddUpToTheOpenings) {
    const int codes[] = {9001, 9002, 9003, 9004, 9005};
    const double openings[] = {100, -300, 0, 250.5, -50.5};
    for (int i = 0; i < 5; ++i) account(codes[i], openings[i]);
    QList<JournalRow> rows;
    for (int i = 0; i < 40; ++i)
        rows << row(QString("P%1").arg(i), i % 2 ? "S" : "P", i % 3 ? "AJ" : "AR", codes[i % 5], codes[(i * 3 + 1) % 5],
                    10.25 * (i + 1), QDate(2025, 4, 1).addDays(i), 1 + i % 2);
    post(rows);
    for (short series : {0, 1, 2}) {
        double total = 0;
        for (int code : codes) total += accountBalance(code, series);
        EXPECT_NEAR(total, 100 - 300 + 250.5 - 50.5, 1e-9) << "series " << series;
    }
}

TEST_F(JournalTest, WritersTouchOnlyTheirOwnSourcesRows) {
    account(9001, 0);
    account(9002, 0);
    // A purchase and a receipt that share the voucher's number, and a sale's two kinds.
    post({row("X1", "P", "AJ", 9001, 9002, 11), row("X1", "RV", "AR", 9001, 9002, 22),
          row("X1", "JV", "AJ", 9001, 9002, 33)});
    {
        DbTransaction t(gConnection);
        journal::replaceRows("X1", "JV", {row("X1", "JV", "AJ", 9002, 9001, 44), row("X1", "JV", "AJ", 9002, 9001, 5)});
        t.commit();
    }
    EXPECT_EQ(rowCount("X1"), 4);
    QList<JournalRow> mine = journal::rowsOf("X1", "JV");
    ASSERT_EQ(mine.size(), 2);
    EXPECT_DOUBLE_EQ(mine[0].Amount + mine[1].Amount, 49);
    EXPECT_DOUBLE_EQ(journal::rowsOf("X1", "P").value(0).Amount, 11);
    EXPECT_DOUBLE_EQ(journal::rowsOf("X1", "RV").value(0).Amount, 22);

    // Rewriting in place keeps the other kinds of the same source; a missing row is added.
    JournalRow money = row("S1", "S", "AR", 20001, 9001, 60);
    money.RefNo = "S1";
    money.RefDate = QDate(2025, 5, 1);
    post({row("S1", "S", "AJ", 9001, 20101, 100), money});
    money.Amount = 75;
    JournalRow refund = row("S1", "SR", "AP", 9001, 20001, 5);
    {
        DbTransaction t(gConnection);
        journal::rewriteRow(money);
        journal::rewriteRow(refund);
        t.commit();
    }
    EXPECT_DOUBLE_EQ(journal::rowsOf("S1", "S", "AR").value(0).Amount, 75);
    EXPECT_EQ(journal::rowsOf("S1", "S", "AR").value(0).RefNo, "S1");
    EXPECT_DOUBLE_EQ(journal::rowsOf("S1", "S", "AJ").value(0).Amount, 100);
    EXPECT_EQ(journal::rowsOf("S1", "SR").size(), 1);
    EXPECT_EQ(rowCount("S1"), 3);

    {
        DbTransaction t(gConnection);
        journal::deleteRows("X1", "JV");
        journal::deleteRows("S1", "S", "AR");
        t.commit();
    }
    EXPECT_EQ(rowCount("X1"), 2);
    EXPECT_EQ(journal::rowsOf("X1", "JV").size(), 0);
    EXPECT_EQ(journal::rowsOf("S1", "S").size(), 1);
    EXPECT_EQ(journal::rowsOf("S1", "SR").size(), 1);

    // A write that is not committed leaves nothing behind.
    {
        DbTransaction t(gConnection);
        journal::deleteRows("X1", "P");
    }
    EXPECT_EQ(journal::rowsOf("X1", "P").size(), 1);
}

TEST_F(JournalTest, RowReadBackAsWrittenWithNullsKept) {
    JournalRow r = row("RV7", "RV", "AR", 20001, 4000001, 123.5);
    r.ChequeNo = QString("CH1");
    r.ChequeDate = QDate(2025, 5, 3);
    r.BankName = QString("");
    r.Narration = QString(" ");
    r.RefNo = "B9";
    r.RefDate = QDate(2025, 4, 30);
    r.UserCode = 3;
    r.SortVoucherNo = 7;
    r.VoucherMode = 2;
    r.VoucherTime = QDateTime(QDate(2025, 5, 3), QTime(10, 11, 12));
    post({r, row("J1", "JV", "AJ", 1, 2, 1)});
    const JournalRow back = journal::rowsOf("RV7", "RV", "AR").value(0);
    EXPECT_EQ(back.ChequeNo.toString(), "CH1");
    EXPECT_EQ(back.ChequeDate.toDate(), QDate(2025, 5, 3));
    EXPECT_EQ(back.Narration.toString(), " ");
    EXPECT_EQ(back.RefNo, "B9");
    EXPECT_EQ(back.UserCode.toInt(), 3);
    EXPECT_EQ(back.SortVoucherNo.toInt(), 7);
    EXPECT_EQ(back.VoucherMode, 2);
    EXPECT_DOUBLE_EQ(back.Amount, 123.5);
    const JournalRow plain = journal::rowsOf("J1", "JV").value(0);
    EXPECT_TRUE(plain.ChequeNo.isNull() || !plain.ChequeNo.isValid());
    EXPECT_FALSE(plain.UserCode.isValid());
    EXPECT_FALSE(plain.RefDate.isValid());
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ACCTRANS WHERE VoucherNo = 'J1' AND Narration IS NULL AND UserCode IS NULL "
                     "AND VoucherTime IS NULL")
                  .toInt(),
              1);
}

TEST_F(JournalTest, RefNoRule) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "0"},          {"   ", "0"},   {"0", "0"},        {" 0 ", "0"}, {"OPENING", "0"},        {"opening", "0"},
        {" Opening ", "0"}, {"S12", "S12"}, {"  S12 ", "S12"}, {"00", "00"}, {"OPENINGS", "OPENINGS"}};
    for (const auto& [typed, stored] : cases) EXPECT_EQ(journal::refNoOf(typed), stored) << typed;
}

TEST_F(JournalTest, SettlementSumsReceiptsAgainstTheBillOnly) {
    account(4001, 0);
    JournalRow a = row("R1", "RV", "AR", 20001, 4001, 100);
    a.RefNo = "B1";
    JournalRow b = row("R2", "RV", "AR", 20001, 4001, 25);
    b.RefNo = "B1";
    JournalRow onAccount = row("R3", "RV", "AR", 20001, 4001, 7);
    JournalRow otherBill = row("R4", "RV", "AR", 20001, 4001, 9);
    otherBill.RefNo = "B2";
    JournalRow refund = row("R5", "PV", "AP", 4001, 20001, 3);
    refund.RefNo = "B1";
    JournalRow otherParty = row("R6", "RV", "AR", 20001, 4002, 50);
    otherParty.RefNo = "B1";
    JournalRow own = row("B1", "S", "AJ", 4001, 20101, 500);
    own.RefNo = "B1";
    post({a, b, onAccount, otherBill, refund, otherParty, own});
    EXPECT_DOUBLE_EQ(receivedAgainstBill(4001, "B1"), 125);
    EXPECT_DOUBLE_EQ(receivedAgainstBill(4001, "B2"), 9);
    EXPECT_DOUBLE_EQ(receivedAgainstBill(4001, "B3"), 0);
}

TEST_F(JournalTest, AccountInUseOnEitherSide) {
    post({row("J1", "JV", "AJ", 9001, 9002, 1)});
    EXPECT_TRUE(journal::journalNamesAccount(9001));
    EXPECT_TRUE(journal::journalNamesAccount(9002));
    EXPECT_FALSE(journal::journalNamesAccount(9003));
}

}  // namespace
}  // namespace kavrol::test
