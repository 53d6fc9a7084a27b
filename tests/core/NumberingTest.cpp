#include <QGroupBox>
#include <QLineEdit>
#include <QSet>
#include <QTest>
#include <thread>

#include "admin/frmNumberInitialize.h"
#include "core/numbering/Counters.h"
#include "core/numbering/DocNumbers.h"
#include "core/numbering/clsCoding.h"
#include "support/Fixture.h"

namespace kavrol::test {
namespace {

class NumberingTest : public KavrolTest {};

TEST_F(NumberingTest, GenCodeMakesPrefixPaddingAndTheBareNumber) {
    struct Case {
        const char* series;
        QVariant last;
        QVariant prefix;
        int digits;
        const char* expected;
        int docNo;
    } cases[] = {
        {"Sales", 41, "", 5, "00042", 42},
        {"Sales", 1234, " S ", 3, "S1235", 1235},
        {"Sales", QVariant(), QVariant(), 0, "1", 1},
        {"Sales", 8, "INV/", 0, "INV/9", 9},
        {"DSales", 41, "E", 5, "E42", 42},  // the second series is never padded
        {"Purchase", 7, "P", 5, "P8", 8},
        {"AccJournal", 0, QVariant(), 4, "1", 1},
    };
    for (const Case& c : cases) {
        exec(QString("UPDATE CODINGTRANS SET %1 = ?, %1Prefix = ?, SalesFormatDigits = ?").arg(c.series),
             {c.last, c.prefix, c.digits});
        gDocNo = 0;
        EXPECT_EQ(Gen_Code(c.series, "CODINGTRANS", false), c.expected) << c.series;
        EXPECT_EQ(gDocNo, c.docNo);
        EXPECT_EQ(Gen_Code(c.series, "CODINGTRANS", false), c.expected) << "a preview takes nothing";
        EXPECT_EQ(Gen_Code(c.series, " CODINGTRANS ", true), c.expected);
        // The series holds the bare number, never the prefix or the zeros.
        EXPECT_EQ(scalar(QString("SELECT %1 FROM CODINGTRANS").arg(c.series)).toInt(), c.docNo);
    }
}

TEST_F(NumberingTest, GenCodeFailuresReturnWhatWasBuilt) {
    exec("UPDATE CODINGTRANS SET Sales = 4, SalesPrefix = 'S', SalesFormatDigits = NULL");
    EXPECT_EQ(Gen_Code("Sales", "CODINGTRANS", false), "5");  // digits unreadable: the bare number
    exec("UPDATE CODINGTRANS SET SalesFormatDigits = 2");
    EXPECT_EQ(Gen_Code("ItemTransferInNo", "CODINGTRANS", false), "1");  // a series without a prefix column
    EXPECT_EQ(Gen_Code("NoSuchSeries", "CODINGTRANS", true), "");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ERRENTRY WHERE FormName = 'GenCode' AND ModuleName = 'Gen_Code'").toInt(),
              3);
    exec("DELETE FROM CODINGTRANS");
    gDocNo = 77;
    EXPECT_EQ(Gen_Code("Sales", "CODINGTRANS", true), "");
    EXPECT_EQ(gDocNo, 77);
}

TEST_F(NumberingTest, TwoCountersTakingNumbersAtOnceNeverGetTheSameOne) {
    exec("UPDATE CODINGTRANS SET Purchase = 0");
    const QString connection = gConnectionString, user = gDbUser, password = gDbPassword;
    std::vector<qint64> taken[2];
    auto worker = [&](int which) {
        Connection c;
        c.Open(connection, user, password);
        for (int i = 0; i < 500; ++i)
            taken[which].push_back(*nextCounter(c, {"CODINGTRANS", "Purchase", {}, {}, true}, true));
        c.Close();
    };
    std::thread a(worker, 0), b(worker, 1);
    a.join();
    b.join();
    QSet<qint64> all;
    for (const auto& list : taken)
        for (qint64 n : list) all.insert(n);
    EXPECT_EQ(all.size(), 1000);
    EXPECT_EQ(scalar("SELECT Purchase FROM CODINGTRANS").toInt(), 1000);
}

TEST_F(NumberingTest, TwoCountersSavingBillsAtOnceLoseNothing) {
    // Each counter saves bills as the document screens do: the number is taken and the bill written in
    // one transaction, while the other counter does the same.
    exec("UPDATE CODINGTRANS SET Sales = 0, SalesPrefix = 'S'");
    const QString connection = gConnectionString, user = gDbUser, password = gDbPassword;
    auto counter = [&](int counterCode) {
        Connection c;
        c.Open(connection, user, password);
        for (int i = 0; i < 200; ++i) {
            DbTransaction save(c);
            const qint64 number = *nextCounter(c, {"CODINGTRANS", "Sales", {}, {}, true}, true);
            c.Execute("INSERT INTO SALES (SalesNo, SortSalesNo, Counter, SalesDate) VALUES (?, ?, ?, ?)",
                      {QString("S%1").arg(number), number, counterCode, QDate(2026, 12, 17)});
            c.Execute("INSERT INTO SALESITEMS (SalesNo, SerialNo, ItemCode, SalesDate) VALUES (?, 1, 1, ?)",
                      {QString("S%1").arg(number), QDate(2026, 12, 17)});
            save.commit();
        }
        c.Close();
    };
    std::thread a(counter, 1), b(counter, 2);
    a.join();
    b.join();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM SALES").toInt(), 400);
    EXPECT_EQ(scalar("SELECT COUNT(DISTINCT SalesNo) FROM SALES").toInt(), 400);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM SALESITEMS").toInt(), 400);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM SALES WHERE Counter = 2").toInt(), 200);
    EXPECT_EQ(scalar("SELECT Sales FROM CODINGTRANS").toInt(), 400);
}

TEST_F(NumberingTest, CountersOnThreadsNumberBillsOnConnectionsOfTheirOwn) {
    // Each thread opens the shared connection for itself; the routines that use it work there as they do on
    // the main thread, and the main thread's connection is left alone.
    exec("UPDATE CODINGTRANS SET Sales = 0, SalesPrefix = 'S', SalesFormatDigits = 0");
    const QString connection = gConnectionString, user = gDbUser, password = gDbPassword;
    std::vector<QString> taken[2];
    auto counter = [&](int which) {
        gConnection.Open(connection, user, password);
        for (int i = 0; i < 100; ++i) {
            DbTransaction save(gConnection);
            const QString number = Gen_Code("Sales", "CODINGTRANS", true);
            gConnection.Execute("INSERT INTO SALES (SalesNo, SortSalesNo, Counter, SalesDate) VALUES (?, ?, ?, ?)",
                                {number, i, which + 1, QDate(2026, 12, 17)});
            save.commit();
            taken[which].push_back(number);
        }
        gConnection.Close();
    };
    std::thread a(counter, 0), b(counter, 1);
    a.join();
    b.join();
    QSet<QString> all;
    for (const auto& list : taken)
        for (const QString& n : list) all.insert(n);
    EXPECT_EQ(all.size(), 200);
    EXPECT_TRUE(all.contains("S1") && all.contains("S200"));
    ASSERT_TRUE(gConnection.isOpen());
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM SALES").toInt(), 200);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ERRENTRY").toInt(), 0);
}

TEST_F(NumberingTest, MasterCodesComeFromCountersOrTheHighestCode) {
    exec("UPDATE CODING SET SalesMan = 57, PreFormatNo = NULL, Location = 3");
    clsCoding coding;
    EXPECT_EQ(coding.SalesMan_Add(true), 58);  // a salesman
    EXPECT_EQ(coding.SalesMan_Add(true), 59);  // then a counter: one sequence
    EXPECT_EQ(gNewCode, 59);
    EXPECT_EQ(scalar("SELECT SalesMan FROM CODING").toInt(), 59);

    EXPECT_EQ(coding.PreformatNo_Add(false), 1);  // a Null counter gives 1
    EXPECT_EQ(coding.PreformatNo_Add(false), 1);
    EXPECT_TRUE(scalar("SELECT PreFormatNo FROM CODING").isNull());

    EXPECT_EQ(coding.Location_Add(false), 4);  // saving a location draws twice
    EXPECT_EQ(coding.Location_Add(true), 4);
    EXPECT_EQ(scalar("SELECT Location FROM CODING").toInt(), 4);

    EXPECT_EQ(coding.ItemGroup_Add(true), 1);  // highest code of an empty table; writes nothing
    exec("INSERT INTO ITEM (ItemCode, ItemName, ItemRefNo) VALUES (41, 'SOAP', 'S1')");
    EXPECT_EQ(coding.Product_Add(), 42);
    EXPECT_EQ(ItemCode_Add(), 42);
    EXPECT_EQ(gNewCode, 42);
    EXPECT_EQ(coding.User_Add(false), 1);

    // A code still named by rows a deleted item leaves behind is not given again.
    const struct {
        const char* table;
        const char* columns;
        const char* values;
    } leftBehind[] = {{"ITEMOPENING", "ItemCode", "50"},
                      {"ITEMSTOCK", "ItemCode, BatchNo", "50, 'B1'"},
                      {"SALESMANCOMMISSION", "ItemCode", "50"},
                      {"ITEMRATECHANGE", "ItemCode", "50"},
                      {"POITEMS", "ItemCode, PONumber, SerialNo", "50, 'PO1', 1"},
                      {"DELETEDSALESITEMS", "ItemCode", "50"},
                      {"DELETEDPURCHASEITEMS", "ItemCode", "50"}};
    for (const auto& r : leftBehind) {
        exec(QString("INSERT INTO %1 (%2) VALUES (%3)").arg(r.table, r.columns, r.values));
        EXPECT_EQ(ItemCode_Add(), 51) << r.table;
        exec(QString("DELETE FROM %1").arg(r.table));
    }
    EXPECT_EQ(ItemCode_Add(), 42);

    gNewCode = 5;
    exec("UPDATE CODING SET VAT = 100, COMMODITY = NULL");
    EXPECT_EQ(VAT_Add(true), 101);
    EXPECT_EQ(COMMODITY_Add(false), 1);
    EXPECT_EQ(gNewCode, 5) << "the commodity and VAT counters leave gNewCode alone";
    EXPECT_EQ(scalar("SELECT VAT FROM CODING").toInt(), 101);
}

class NumberInitializeTest : public KavrolTest {
  protected:
    frmNumberInitialize* open() {
        auto* f = new frmNumberInitialize;
        f->Show();
        return f;
    }
};

TEST_F(NumberInitializeTest, LoadsAndSavesTheSeries) {
    exec("UPDATE CODINGTRANS SET Sales = 12, SalesPrefix = 'S', PONumber = NULL, CashBill = 9, Shortage = 4");
    auto* f = open();
    EXPECT_EQ(f->box("txtSales")->text(), "12");
    EXPECT_EQ(f->box("txtSalesPrefix")->text(), "S");
    EXPECT_EQ(f->box("txtPONumber")->text(), "0");
    EXPECT_FALSE(f->fraDummy->isVisible());
    f->box("txtSales")->setText("100");
    f->box("txtPONumber")->setText("12x5");
    f->box("txtDSalesPrefix")->setText("");  // an empty prefix: a series without one
    messages.expect("Updated Successfully");
    f->btnUpdate_Click();
    Recordset rs = query("SELECT Sales, PONumber, CashBill, Shortage, DSalesPrefix, SalesPrefix FROM CODINGTRANS");
    EXPECT_EQ(rs["Sales"].toInt(), 100);
    EXPECT_DOUBLE_EQ(rs["PONumber"].toDouble(), 12);
    EXPECT_EQ(rs["CashBill"].toInt(), 0);
    EXPECT_EQ(rs["Shortage"].toInt(), 4);  // carried through unchanged
    EXPECT_EQ(rs["DSalesPrefix"].toString(), "");
}

TEST_F(NumberInitializeTest, RefusesMissingAndRepeatedPrefixes) {
    auto* f = open();
    f->box("txtPurchasePrefix")->setText("");
    messages.expect(" Purchase Prefix Should not be Empty ");
    f->btnUpdate_Click();

    f->box("txtPurchasePrefix")->setText(" so ");  // same as the order prefix, other case and blanks
    f->box("txtOrderPrefix")->setText("SO");
    messages.expect(" Prfix Should not be Same ");
    f->btnUpdate_Click();

    f->box("txtPurchasePrefix")->setText("1");  // prefixes that are numbers never clash
    f->box("txtOrderPrefix")->setText("1");
    messages.expect("Updated Successfully");
    f->btnUpdate_Click();
    EXPECT_EQ(scalar("SELECT PurchasePrefix FROM CODINGTRANS").toString(), "1");

    gUserCode = 100002;
    messages.expect(" Access Denied ");
    f->btnUpdate_Click();
    EXPECT_EQ(messages.shown().back().icon(), MsgIcon::Critical);
}

TEST_F(NumberInitializeTest, NumberBoxesTakeDigitsAndCtrlMShowsTheSecondSeries) {
    auto* f = open();
    QApplication::setActiveWindow(f);
    QLineEdit* sales = f->box("txtSales");
    sales->setFocus();
    sales->clear();
    QTest::keyClicks(sales, "1a2.5");
    EXPECT_EQ(sales->text(), "12.5");
    sales->setText("abc");
    emit sales->editingFinished();
    EXPECT_EQ(sales->text(), "0");

    QTest::keyClick(sales, Qt::Key_M, Qt::ControlModifier);
    EXPECT_FALSE(f->fraDummy->isVisible()) << "only an administrator";
    gUserType = 1;
    QTest::keyClick(sales, Qt::Key_M, Qt::ControlModifier);
    EXPECT_TRUE(f->fraDummy->isVisible());
}

}  // namespace
}  // namespace kavrol::test
