// The reward master: the one scheme shown and replaced, the right to replace it, a replacement that fails,
// and its opening from the sales entry settings.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "admin/frmSalesEntryControls.h"
#include "app/ScreenTable.h"
#include "core/FormFactory.h"
#include "masters/MasterTestSupport.h"
#include "sales/frmRewardPoints.h"
#include "support/Rows.h"

namespace kavrol::test {
namespace {

class RewardPointsTest : public MasterFixture {
  protected:
    frmRewardPoints* openReward() {
        auto* f = new frmRewardPoints;
        show(f);
        return f;
    }
    void storeScheme(const QVariant& id, const QVariant& name, const QVariant& point, const QVariant& amount) {
        exec(
            "INSERT INTO REWARDMASTER (RewardCode, RewadID, RewardName, RewardPointValue, RewardType, "
            "RewardAmountPerPoint) VALUES (1, ?, ?, ?, 1, ?)",
            {id, name, point, amount});
    }
    int schemes() { return scalar("SELECT COUNT(*) FROM REWARDMASTER").toInt(); }
    static Row scheme() { return tableRow("REWARDMASTER"); }
    void update(frmRewardPoints* f) {
        messages.expect("Reward Informations Updated Sucessfully");
        f->cmdUpdate->click();
        EXPECT_EQ(last().title, "Reward Master");
        EXPECT_EQ(last().icon(), MsgIcon::Information);
    }
};

TEST_F(RewardPointsTest, FirstUseShowsTheDefaultsAndUpdatesLeaveOneRow) {
    auto* f = openReward();
    EXPECT_EQ(f->windowTitle(), "Reward Master");
    EXPECT_EQ(f->txtRewardPointValue->text(), "1");
    EXPECT_EQ(f->txtRewardAmount->text(), "0.00");
    for (QWidget* hidden : {static_cast<QWidget*>(f->txtRewardID), static_cast<QWidget*>(f->txtRewardName),
                            static_cast<QWidget*>(f->lblRewardID), static_cast<QWidget*>(f->lblRewardName)})
        EXPECT_FALSE(hidden->isVisible());

    update(f);
    Row r = scheme();
    EXPECT_EQ(r["RewardCode"].toInt(), 1);
    EXPECT_EQ(r["RewadID"].toString(), "");
    EXPECT_EQ(r["RewardName"].toString(), "");
    EXPECT_DOUBLE_EQ(r["RewardPointValue"].toDouble(), 1);
    EXPECT_EQ(r["RewardType"].toInt(), 1);
    EXPECT_DOUBLE_EQ(r["RewardAmountPerPoint"].toDouble(), 0);

    f->txtRewardPointValue->setText("2.5");
    f->txtRewardAmount->setText("100");
    update(f);
    EXPECT_EQ(schemes(), 1);
    EXPECT_DOUBLE_EQ(scheme()["RewardPointValue"].toDouble(), 2.5);
    EXPECT_DOUBLE_EQ(scheme()["RewardAmountPerPoint"].toDouble(), 100);
    EXPECT_EQ(f->txtRewardAmount->text(), "100");  // the boxes stay as typed
}

TEST_F(RewardPointsTest, TheStoredSchemeShowsAndTravelsThroughAnUpdate) {
    struct Case {
        double point, amount;  // below 0: empty
        const char* pointText;
        const char* amountText;
    };
    for (const Case& c : {Case{2.5, 2.5, "2.5", "2.50"}, Case{-1, -1, "1", "0.00"}, Case{3, 12.375, "3", "12.38"}}) {
        SCOPED_TRACE(c.pointText);
        exec("DELETE FROM REWARDMASTER");
        storeScheme(" R1 ", "GOLD CLUB", c.point, c.amount);
        if (c.point < 0) exec("UPDATE REWARDMASTER SET RewardPointValue = NULL, RewardAmountPerPoint = NULL");
        auto* f = openReward();
        EXPECT_EQ(f->txtRewardPointValue->text(), c.pointText);
        EXPECT_EQ(f->txtRewardAmount->text(), c.amountText);
        EXPECT_EQ(f->txtRewardID->text(), " R1 ");
        EXPECT_EQ(f->txtRewardName->text(), "GOLD CLUB");
        update(f);
        EXPECT_EQ(scheme()["RewadID"].toString(), "R1");  // trimmed
        EXPECT_EQ(scheme()["RewardName"].toString(), "GOLD CLUB");
        delete f;
    }
    // Text without a leading number stores 0.
    auto* f = openReward();
    f->txtRewardPointValue->setText("abc");
    f->txtRewardAmount->setText("12.5 rupees");
    update(f);
    EXPECT_DOUBLE_EQ(scheme()["RewardPointValue"].toDouble(), 0);
    EXPECT_DOUBLE_EQ(scheme()["RewardAmountPerPoint"].toDouble(), 12.5);
}

TEST_F(RewardPointsTest, AFailingInsertKeepsTheSchemeBefore) {
    storeScheme("R1", "GOLD CLUB", 1, 50);
    refuseInserts("REWARDMASTER");
    auto* f = openReward();
    f->txtRewardAmount->setText("75");
    f->cmdUpdate->click();  // logged, nothing shown
    EXPECT_EQ(schemes(), 1);
    EXPECT_DOUBLE_EQ(scheme()["RewardAmountPerPoint"].toDouble(), 50);
    EXPECT_EQ(
        scalar("SELECT COUNT(*) FROM ERRENTRY WHERE FormName = 'frmRewardPoints' AND ModuleName = 'cmdUpdate_Click'")
            .toInt(),
        1);
}

TEST_F(RewardPointsTest, UpdatingNeedsTheRightToChangeTheSalesEntrySettings) {
    storeScheme("R1", "GOLD CLUB", 1, 50);
    struct Case {
        const char* label;
        short userType;
        int userCode;
        int saveRight, updateRight;  // -1: no rights row
        bool allowed;
    };
    for (const Case& c :
         {Case{"built-in administrator", 1, 100001, -1, -1, true},
          Case{"administrator without a row", 1, 7, -1, -1, true}, Case{"user with the update right", 2, 7, 0, 1, true},
          Case{"user with the save right only", 2, 7, 1, 0, false}, Case{"user without a row", 2, 7, -1, -1, false}}) {
        SCOPED_TRACE(c.label);
        gUserType = c.userType;
        gUserCode = c.userCode;
        exec("DELETE FROM FORMRIGHTS WHERE UserCode = 7");
        if (c.saveRight >= 0)
            exec(
                "INSERT INTO FORMRIGHTS (UserCode, FormName, DataSave, DataUpdate, DataDelete, DataPrint) "
                "VALUES (7, 'frmSalesEntryControls', ?, ?, 1, 1)",
                {c.saveRight, c.updateRight});
        auto* f = openReward();
        f->txtRewardAmount->setText(c.label);  // no number: stores 0
        if (c.allowed) {
            update(f);
            EXPECT_DOUBLE_EQ(scheme()["RewardAmountPerPoint"].toDouble(), 0);
            exec("UPDATE REWARDMASTER SET RewardAmountPerPoint = 50");
        } else {
            messages.expect(" Access Denied ");
            f->cmdUpdate->click();
            EXPECT_EQ(last().title, "Reward Master");
            EXPECT_EQ(last().icon(), MsgIcon::Critical);
            EXPECT_DOUBLE_EQ(scheme()["RewardAmountPerPoint"].toDouble(), 50);
        }
        delete f;
    }
}

TEST_F(RewardPointsTest, OnlyEnterActs) {
    auto* f = openReward();
    f->txtRewardPointValue->setFocus();
    key(f->txtRewardPointValue, Qt::Key_Return);
    EXPECT_TRUE(f->txtRewardAmount->hasFocus());
    EXPECT_EQ(f->txtRewardAmount->selectedText(), "0.00");
    key(f->txtRewardAmount, Qt::Key_Escape);
    key(f->txtRewardAmount, Qt::Key_F4);
    EXPECT_FALSE(f->isUnloaded());
    EXPECT_TRUE(f->isVisible());
    key(f->txtRewardAmount, Qt::Key_Return);
    EXPECT_TRUE(f->cmdUpdate->hasFocus());
}

TEST_F(RewardPointsTest, TheSalesEntrySettingsOpenItModallyWhileRewardPointsShow) {
    Screens::clear();
    Screens::registerBuiltScreens();
    exec("UPDATE CONTROLS SET SoftAddPrint = 1");
    storeScheme("R1", "GOLD CLUB", 1, 25);
    auto* settings = new frmSalesEntryControls;
    show(settings);
    auto* button = settings->findChild<QPushButton*>("cmdRewardEntry");
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isVisible());
    QString amount;
    bool modal = false;
    onModal([&](QWidget* w) {
        auto* reward = qobject_cast<frmRewardPoints*>(w);
        ASSERT_NE(reward, nullptr);
        modal = reward->isShownModal();
        amount = reward->txtRewardAmount->text();
        reward->Unload();
    });
    button->click();
    EXPECT_TRUE(modal);
    EXPECT_EQ(amount, "25.00");
    Screens::clear();
    setFormFactory(nullptr);
}

}  // namespace
}  // namespace kavrol::test
