#include <QDateTime>
#include <QStringList>

#include "core/RunningCounters.h"
#include "support/Fixture.h"
#include "support/OtherCounter.h"

namespace kavrol::test {
namespace {

class RunningCountersTest : public KavrolTest {
  protected:
    // A stock row of the item, marked busy by the holder (Null: no holder recorded).
    void mark(int itemCode, const QVariant& holder) {
        exec(
            "INSERT INTO ITEMSTOCK (ItemCode, BatchNo, CurrentStock, Selected, SelectedBy, SelectedAt) "
            "VALUES (?, 'B1', 0, 1, ?, ?)",
            {itemCode, holder, QDateTime(QDate(2020, 1, 1), QTime(9, 30))});
    }
    // "item|Selected|SelectedBy" of every stock row.
    QStringList marks() {
        QStringList out;
        for (Recordset rs = query("SELECT ItemCode, Selected, SelectedBy FROM ITEMSTOCK ORDER BY ItemCode, BatchNo");
             !rs.eof(); rs.MoveNext())
            out << rs["ItemCode"].text() + "|" + rs["Selected"].text() + "|" + rs["SelectedBy"].text();
        return out;
    }
    QString dataFile() const { return ConnectionSpec::parse(gConnectionString).database; }
};

TEST_F(RunningCountersTest, ACounterRunsWhileAProgramOfItRuns) {
    EXPECT_TRUE(counterRunning(thisCounter()));
    EXPECT_FALSE(counterRunning("PC2"));
    {
        const OtherCounter pc2("PC2");
        EXPECT_TRUE(counterRunning("PC2"));
        EXPECT_FALSE(counterRunning("PC3"));
        EXPECT_FALSE(counterRunning("PC_2")) << "a name is no pattern";
        {
            const OtherCounter secondProgram("PC2");  // two programs on one computer are one counter
            EXPECT_TRUE(counterRunning("PC2"));
        }
        EXPECT_TRUE(counterRunning("PC2")) << "the first program still runs";
    }
    // Ended, however it ended: the system let go of what it held.
    EXPECT_FALSE(counterRunning("PC2"));
}

TEST_F(RunningCountersTest, AtStartACounterFreesTheMarksItLeftUnlessAnotherProgramOfItRuns) {
    mark(1, thisCounter());
    mark(2, "PC2");
    mark(3, QVariant(QMetaType::fromType<QString>()));
    const QStringList left = {"1|1|" + thisCounter(), "2|1|PC2", "3|1|"};
    {
        // A second program on this computer: the marks may be the first one's, in use.
        const OtherCounter firstProgram(thisCounter());
        startCounter();
        EXPECT_EQ(marks(), left);
    }
    startCounter();
    // Only its own: another counter's marks are free once that counter is known not to run, not cleared.
    EXPECT_EQ(marks(), (QStringList{"1|0|", "2|1|PC2", "3|1|"}));
    EXPECT_TRUE(scalar("SELECT SelectedAt FROM ITEMSTOCK WHERE ItemCode = 1").isNull());
    // The counter now shows that it runs.
    if (!onServer()) {
        EXPECT_TRUE(CounterLock::held(dataFile(), thisCounter()));
    }
}

TEST_F(RunningCountersTest, AnItemsMarksNameTheirCounterAndTimeAndGoBackToIt) {
    exec("INSERT INTO ITEMSTOCK (ItemCode, BatchNo, CurrentStock, Selected) VALUES (1, 'B1', 0, 0), (1, 'B2', 0, 0)");
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    bool taken = false;
    ASSERT_TRUE(takeItemMarks(1, taken));
    EXPECT_TRUE(taken);
    EXPECT_EQ(marks(), (QStringList{"1|1|" + thisCounter(), "1|1|" + thisCounter()}));
    const QDateTime at = scalar("SELECT MIN(SelectedAt) FROM ITEMSTOCK").toDateTime();
    EXPECT_GE(at, before);
    EXPECT_LE(at, QDateTime::currentDateTime().addSecs(1));

    // Held by this counter, the item is not taken twice.
    EXPECT_FALSE(takeItemMarks(1, taken));
    EXPECT_FALSE(taken);
    releaseItemMarks(1);
    EXPECT_EQ(marks(), (QStringList{"1|0|", "1|0|"}));

    // An item without stock rows has nothing to mark.
    EXPECT_TRUE(takeItemMarks(2, taken));
    EXPECT_FALSE(taken);
}

}  // namespace
}  // namespace kavrol::test
