#include "admin/frmPassword.h"
#include "support/UsersFixture.h"

namespace kavrol::test {
namespace {

class PasswordFormTest : public UsersTest {
  protected:
    QPointer<frmPassword> form;
    QLineEdit *oldPass = nullptr, *newPass = nullptr;

    void openAs(int user) {
        gUserCode = user;
        form = open<frmPassword>();
        oldPass = child(form, "txtOldPass");
        newPass = child(form, "txtNewPass");
    }
    // Types into the old-password box and leaves it with Enter.
    void tryOld(const QString& text) {
        type(oldPass, text);
        press(oldPass, Qt::Key_Return);
    }
    QString stored(int user) {
        return scalar("SELECT LogInPass FROM USERRIGHTS WHERE UserCode = ?", {user}).toString();
    }
    bool open_() const { return form && !form->isUnloaded(); }
};

TEST_F(PasswordFormTest, ChangesTheUsersOwnPasswordOnceTheOldOneIsRight) {
    addUser(100002, "clerk", "Clerk", "Old-One");
    addUser(100003, "other", "Other", "Old-One");
    openAs(100002);
    EXPECT_EQ(form->Caption(), "Password Change");
    EXPECT_EQ(child(form, "txtUserName")->text(), "clerk");
    EXPECT_TRUE(newPass->isReadOnly());
    EXPECT_FALSE(child<QPushButton>(form, "btnSubMit")->isEnabled());
    EXPECT_EQ(oldPass->toolTip(), "Enter the Old Password");

    // F10 before any check: the new-password box is still locked, nothing happens.
    type(oldPass, "Old-One");
    press(oldPass, Qt::Key_F10);
    EXPECT_TRUE(open_());
    EXPECT_TRUE(messages.shown().empty());

    press(oldPass, Qt::Key_Return);
    EXPECT_FALSE(newPass->isReadOnly());
    EXPECT_TRUE(newPass->hasFocus());
    type(newPass, "New Pass");
    messages.expect("Login Password Successfully Changed!!");
    press(newPass, Qt::Key_F10);
    EXPECT_EQ(lastTitle(), "Password Change");
    EXPECT_EQ(lastIcon(), MsgIcon::Information);
    QApplication::processEvents();
    EXPECT_FALSE(open_());

    EXPECT_TRUE(isPasswordHash(stored(100002)));
    EXPECT_TRUE(verifyPassword(stored(100002), "New Pass"));
    EXPECT_FALSE(verifyPassword(stored(100002), "new pass"));
    EXPECT_TRUE(verifyPassword(stored(100003), "Old-One"));  // nobody else's
}

TEST_F(PasswordFormTest, ThreeWrongOldPasswordsAndTheNextLeavingCloses) {
    addUser(100002, "clerk", "Clerk", "Right");
    openAs(100002);
    tryOld("wrong");
    tryOld("RIGHT");  // letter case counts
    EXPECT_TRUE(newPass->isReadOnly());
    tryOld("Right");  // right after wrong ones: opens, and the count stays
    EXPECT_FALSE(newPass->isReadOnly());
    EXPECT_EQ(form->WrongPasswordCount(), 2);
    tryOld("wrong again");  // a wrong one locks again
    EXPECT_TRUE(newPass->isReadOnly());
    EXPECT_EQ(form->WrongPasswordCount(), 3);
    EXPECT_TRUE(open_());

    // The next leaving closes the screen, whatever was typed.
    messages.expect("Password Wrong. Quiting....");
    tryOld("Right");
    EXPECT_EQ(lastTitle(), "Kavrol");
    QApplication::processEvents();
    EXPECT_FALSE(open_());
    EXPECT_TRUE(verifyPassword(stored(100002), "Right"));
}

TEST_F(PasswordFormTest, TheShippedAdministratorWithoutAPasswordSetsOne) {
    ASSERT_TRUE(scalar("SELECT LogInPass FROM USERRIGHTS WHERE UserCode = 100001").isNull());
    openAs(100001);
    EXPECT_EQ(child(form, "txtUserName")->text(), "admin");
    tryOld("");
    EXPECT_FALSE(newPass->isReadOnly());
    type(newPass, "");  // an empty new password is accepted too
    type(newPass, "Adm1n");
    messages.expect("Login Password Successfully Changed!!");
    QTest::mouseClick(child<QPushButton>(form, "btnSubMit"), Qt::LeftButton);
    EXPECT_TRUE(verifyPassword(stored(100001), "Adm1n"));
}

TEST_F(PasswordFormTest, AUserWithoutARowCanChangeNothing) {
    openAs(100009);
    EXPECT_TRUE(child(form, "txtUserName")->text().isEmpty());
    tryOld("");
    EXPECT_TRUE(newPass->isReadOnly());
    EXPECT_EQ(form->WrongPasswordCount(), 0);
}

TEST_F(PasswordFormTest, CancelAndEscapeAskF4ClosesAtOnce) {
    addUser(100002, "clerk", "Clerk", "Right");
    openAs(100002);
    // Leaving the old box for the Cancel button checks it first, as any leaving does.
    messages.expect("Are you sure to Exit ?", vbNo);
    QTest::mouseClick(child<QPushButton>(form, "btnCancel"), Qt::LeftButton);
    EXPECT_TRUE(open_());
    messages.expect("Are you sure to Exit ?", vbYes);
    press(oldPass, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(open_());

    openAs(100002);
    press(oldPass, Qt::Key_F4);
    QApplication::processEvents();
    EXPECT_FALSE(open_());
}

}  // namespace
}  // namespace kavrol::test
