#include "core/DayOver.h"
#include "core/Settings.h"
#include "support/Fixture.h"

namespace kavrol::test {
namespace {

class DayOverTest : public KavrolTest {
  protected:
    void setGuard(bool on) { CONTROLS.DayOverProcessYN = on; }
};

TEST_F(DayOverTest, OnlyTheDayAfterTheClosedDayIsOpen) {
    setGuard(true);
    exec("UPDATE CODINGTRANS SET DayOver = ?", {QDate(2025, 12, 10)});
    struct Case {
        QDate date;
        bool open;
        const char* message;
    } cases[] = {
        {QDate(2025, 1, 1), false, "Day Over Process completed"},
        {QDate(2025, 12, 9), false, "Day Over Process completed"},
        {QDate(2025, 12, 10), false, "Day Over Process completed"},
        {QDate(2025, 12, 11), true, nullptr},
        {QDate(2025, 12, 12), false, "Day Over Process not completed"},
        {QDate(2026, 3, 1), false, "Day Over Process not completed"},
    };
    for (const Case& c : cases) {
        messages.clear();
        if (c.message) messages.expect(c.message);
        EXPECT_EQ(ChkDayOver(c.date), c.open) << c.date.toString(Qt::ISODate).toStdString();
        if (c.message) {
            ASSERT_EQ(messages.shown().size(), 1u);
            EXPECT_EQ(messages.shown()[0].prompt, c.message);
            EXPECT_EQ(messages.shown()[0].icon(), MsgIcon::Critical);
            EXPECT_EQ(messages.shown()[0].title, applicationTitle());
        } else {
            EXPECT_TRUE(messages.shown().empty());
        }
    }
}

TEST_F(DayOverTest, WithoutTheSettingEveryDateIsOpenAndNothingIsRead) {
    exec("UPDATE CODINGTRANS SET DayOver = ?", {QDate(2025, 12, 10)});
    exec("DROP TABLE CODINGTRANS");
    for (const QDate& d : {QDate(2025, 12, 9), QDate(2025, 12, 11), QDate(2030, 1, 1)}) EXPECT_TRUE(ChkDayOver(d));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ERRENTRY").toInt(), 0);
}

TEST_F(DayOverTest, NoClosingDateOrNoRowRefusesSilently) {
    setGuard(true);
    exec("UPDATE CODINGTRANS SET DayOver = NULL");
    EXPECT_FALSE(ChkDayOver(QDate(2025, 12, 11)));
    exec("DELETE FROM CODINGTRANS");
    EXPECT_FALSE(ChkDayOver(QDate(2025, 12, 11)));
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ERRENTRY").toInt(), 0);

    // A missing table is a logged failure, and the date is refused.
    exec("DROP TABLE CODINGTRANS");
    EXPECT_FALSE(ChkDayOver(QDate(2025, 12, 11)));
    EXPECT_EQ(
        scalar("SELECT COUNT(*) FROM ERRENTRY WHERE FormName = 'Public_Dec' AND ModuleName = 'ChkDayOver'").toInt(), 1);
}

}  // namespace
}  // namespace kavrol::test
