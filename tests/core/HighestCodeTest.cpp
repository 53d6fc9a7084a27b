#include <QSet>
#include <thread>

#include "core/numbering/Counters.h"
#include "support/Fixture.h"

namespace kavrol::test {
namespace {

class HighestCodeTest : public KavrolTest {};

// Two counters adding items at the same moment, each taking the highest code plus one inside the
// transaction that inserts the row.
TEST_F(HighestCodeTest, CodesTakenWithTheirRowsAreNeverShared) {
    const QString connection = gConnectionString, user = gDbUser, password = gDbPassword;
    std::vector<qint64> taken[2];
    int failures[2] = {0, 0};
    auto worker = [&](int which) {
        Connection c;
        c.Open(connection, user, password);
        for (int i = 0; i < 150; ++i) {
            try {
                DbTransaction transaction(c);
                const qint64 code = nextHighestCode(c, "ITEM", "ItemCode");
                c.Execute("INSERT INTO ITEM (ItemCode, ItemName, ItemRefNo) VALUES (?, ?, ?)",
                          {code, QString("ITEM %1").arg(code), QString("R%1").arg(code)});
                transaction.commit();
                taken[which].push_back(code);
            } catch (const std::exception&) {
                ++failures[which];
            }
        }
        c.Close();
    };
    std::thread a(worker, 0), b(worker, 1);
    a.join();
    b.join();
    EXPECT_EQ(failures[0] + failures[1], 0);
    QSet<qint64> all;
    for (const auto& list : taken)
        for (qint64 n : list) all.insert(n);
    EXPECT_EQ(all.size(), 300);
    EXPECT_EQ(scalar("SELECT MAX(ItemCode) FROM ITEM").toInt(), 300);
}

}  // namespace
}  // namespace kavrol::test
