#include "admin/frmPassPrompt.h"
#include "support/UsersFixture.h"

namespace kavrol::test {
namespace {

class PassPromptTest : public UsersTest {
  protected:
    QPointer<frmPassPrompt> prompt;
    QLineEdit* box = nullptr;

    void setAdminPassword(const QVariant& stored) {
        exec("UPDATE USERRIGHTS SET LogInPass = ? WHERE UserCode = 100001", {stored});
    }
    void openPrompt(short target) {
        gPassPromptTarget = target;
        prompt = open<frmPassPrompt>();
        box = child(prompt, "txtLoginPass");
        box->setFocus();
    }
    void enter(const QString& text) {
        type(box, text);
        press(box, Qt::Key_Return);
    }
    bool promptOpen() const { return prompt && !prompt->isUnloaded(); }
};

TEST_F(PassPromptTest, OpensTheDataRefreshModallyOnlyAfterTheRightPassword) {
    setAdminPassword(hashPassword("Secret"));
    openPrompt(1);
    EXPECT_EQ(prompt->Caption(), "Enter Admin Password");
    EXPECT_EQ(box->echoMode(), QLineEdit::Password);

    for (const char* wrong : {"wrong", "secret", "SECRET"}) {
        messages.expect("Incorrect Password");
        enter(wrong);
        EXPECT_EQ(lastTitle(), "Authentication Failed");
        EXPECT_EQ(lastIcon(), MsgIcon::Critical);
        EXPECT_TRUE(promptOpen());
        EXPECT_TRUE(box->hasFocus());
        EXPECT_EQ(box->text(), wrong);
    }
    EXPECT_TRUE(made.empty());

    bool shownModally = false;
    onModal([&](QWidget* screen) {
        EXPECT_EQ(screen->objectName(), "frmDataRefresh");
        EXPECT_FALSE(promptOpen());  // the prompt is gone first
        shownModally = true;
        screen->close();
    });
    enter("  Secret ");  // blanks around the right password do not matter
    EXPECT_TRUE(shownModally);
    EXPECT_EQ(made, std::vector<QString>{"frmDataRefresh"});
}

TEST_F(PassPromptTest, OpensTheEstimateTransferWithoutWaiting) {
    setAdminPassword(hashPassword("Secret"));
    openPrompt(3);
    type(box, "Secret");
    QTest::mouseClick(child<QPushButton>(prompt, "cmdOk"), Qt::LeftButton);
    ASSERT_EQ(made, std::vector<QString>{"frmEstimateTransfer"});
    QApplication::processEvents();
    EXPECT_FALSE(promptOpen());
    bool found = false;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "frmEstimateTransfer") {
            found = true;
            EXPECT_TRUE(w->isVisible());
            EXPECT_FALSE(qobject_cast<KForm*>(w)->isShownModal());
        }
    EXPECT_TRUE(found);
}

TEST_F(PassPromptTest, AnyOtherTargetOpensNothing) {
    setAdminPassword(hashPassword("Secret"));
    openPrompt(2);
    enter("Secret");
    QApplication::processEvents();
    EXPECT_FALSE(promptOpen());
    EXPECT_TRUE(made.empty());
}

TEST_F(PassPromptTest, ItIsAlwaysTheBuiltInAdministratorsPassword) {
    setAdminPassword(hashPassword("Secret"));
    addUser(100002, "boss", "Boss", "Mine", 1);
    gUserCode = 100002;
    gUserType = 1;
    openPrompt(3);
    messages.expect("Incorrect Password");
    enter("Mine");
    enter("Secret");
    EXPECT_EQ(made, std::vector<QString>{"frmEstimateTransfer"});
}

TEST_F(PassPromptTest, WithoutAStoredPasswordABlankEntryIsRight) {
    setAdminPassword(QVariant());  // as the data file ships
    openPrompt(3);
    enter("   ");
    EXPECT_EQ(made, std::vector<QString>{"frmEstimateTransfer"});
}

TEST_F(PassPromptTest, APasswordStoredWithBlanksCanNeverBeMatched) {
    setAdminPassword(hashPassword(" Secret"));
    openPrompt(3);
    messages.expect("Incorrect Password").expect("Incorrect Password");
    enter(" Secret");
    enter("Secret");
    EXPECT_TRUE(made.empty());
}

TEST_F(PassPromptTest, WithoutTheAdministratorsRowNothingHappens) {
    exec("DELETE FROM USERRIGHTS WHERE UserCode = 100001");
    openPrompt(1);
    enter("");
    enter("anything");
    EXPECT_TRUE(promptOpen());
    EXPECT_TRUE(made.empty());
    EXPECT_TRUE(messages.shown().empty());
    // Closing its window opens nothing.
    messages.expect("Are you sure to Exit ?", vbNo);
    press(box, Qt::Key_Escape);
    EXPECT_TRUE(promptOpen());
    prompt->close();
    QApplication::processEvents();
    EXPECT_FALSE(promptOpen());
    EXPECT_TRUE(made.empty());
}

}  // namespace
}  // namespace kavrol::test
