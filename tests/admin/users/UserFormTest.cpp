#include <QRadioButton>

#include "admin/frmUser.h"
#include "support/UsersFixture.h"

namespace kavrol::test {
namespace {

class UserFormTest : public UsersTest {
  protected:
    frmUser* form = nullptr;
    QLineEdit *login = nullptr, *name = nullptr, *pass = nullptr, *retype = nullptr;

    void openForm() {
        form = open<frmUser>();
        login = child(form, "txtLoginName");
        name = child(form, "txtUserName");
        pass = child(form, "txtPassword");
        retype = child(form, "txtReTypePwd");
        login->setFocus();
    }
    // Fills the four boxes as the user does, with Enter from box to box, and saves with F10.
    void enterUser(const QString& l, const QString& n, const QString& p, const QString& r) {
        type(login, l);
        press(login, Qt::Key_Return);
        type(name, n);
        press(name, Qt::Key_Return);
        type(pass, p);
        press(pass, Qt::Key_Return);
        type(retype, r);
        press(retype, Qt::Key_F10);
    }
    QString storedPassword(int code) {
        return scalar("SELECT LogInPass FROM USERRIGHTS WHERE UserCode = ?", {code}).toString();
    }
    int count(const char* table, int code) {
        return scalar(QString("SELECT COUNT(*) FROM %1 WHERE UserCode = ?").arg(table), {code}).toInt();
    }
};

TEST_F(UserFormTest, OpensAddingAnAdministratorWithEverySalesRight) {
    openForm();
    EXPECT_EQ(form->Caption(), "User Creation");
    EXPECT_EQ(form->FormMode(), "A");
    EXPECT_EQ(form->SelectedUserCode(), 0);
    EXPECT_TRUE(child<QRadioButton>(form, "optUserType1")->isChecked());
    for (const char* box : {"chkRatechange", "chkSalesDiscount", "chkCreditSales", "chkItemDiscount",
                            "chkSelesEntryUpdate", "chkSalesEntryDelete"})
        EXPECT_TRUE(child<QCheckBox>(form, box)->isChecked()) << box;
    EXPECT_EQ(pass->echoMode(), QLineEdit::Password);
    EXPECT_EQ(retype->echoMode(), QLineEdit::Password);
}

TEST_F(UserFormTest, CreatesAUserWhoseHashedPasswordLogsIn) {
    openForm();
    child<QCheckBox>(form, "chkCreditSales")->setChecked(false);
    child<QRadioButton>(form, "optUserType3")->setChecked(true);
    messages.expect("User Information updated Successfully !");
    enterUser("clerk", "Clerk One", "Pa55word", "Pa55word");
    EXPECT_EQ(messages.shown().back().title, "Kavrol");
    EXPECT_EQ(lastIcon(), MsgIcon::Information);

    Recordset rs = query("SELECT * FROM USERRIGHTS WHERE UserCode = 100002");
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs["LogInName"].toString(), "clerk");
    EXPECT_EQ(rs["UserName"].toString(), "Clerk One");
    EXPECT_EQ(rs["UserType"].toInt(), 3);
    const QString stored = rs["LogInPass"].toString();
    EXPECT_TRUE(isPasswordHash(stored));
    EXPECT_FALSE(stored.contains("Pa55word"));
    // The login compares what is typed with the stored hash: exactly, letter case included.
    EXPECT_TRUE(verifyPassword(stored, "Pa55word"));
    EXPECT_FALSE(verifyPassword(stored, "pa55word"));

    Recordset rights = query("SELECT * FROM SALESENTRYRIGHTS WHERE UserCode = 100002");
    ASSERT_EQ(rights.RecordCount(), 1);
    EXPECT_EQ(rights["Ratechange"].toInt(), 1);
    EXPECT_EQ(rights["CreditSales"].toInt(), 0);
    EXPECT_EQ(rights["SalesEntryUpdate"].toInt(), 1);

    // Then New: empty boxes, back to adding, the type and rights kept as defaults.
    EXPECT_TRUE(login->text().isEmpty() && name->text().isEmpty() && pass->text().isEmpty());
    EXPECT_EQ(form->FormMode(), "A");
    EXPECT_TRUE(child<QRadioButton>(form, "optUserType3")->isChecked());
    EXPECT_TRUE(login->hasFocus());

    // The next user takes the next code; an empty password is a password too, stored hashed.
    messages.expect("User Information updated Successfully !");
    enterUser("second", "Second", "", "");
    EXPECT_EQ(scalar("SELECT UserCode FROM USERRIGHTS WHERE LogInName = 'second'").toInt(), 100003);
    EXPECT_TRUE(isPasswordHash(storedPassword(100003)));
    EXPECT_TRUE(verifyPassword(storedPassword(100003), ""));
}

TEST_F(UserFormTest, RefusesBadInputWithItsMessages) {
    addUser(100002, "clerk", "Clerk One", "x");
    struct Case {
        const char *login, *name, *pass, *retype, *message;
    };
    const Case cases[] = {
        {"new", "New User", "abc", "ABC", "ReType Password Is Incorrect !!"},
        {"new", "   ", "abc", "abc", "UserName Not Be Empty"},
        {"new", "Clerk One", "abc", "abc", "User Name Already Exists"},
        {"  ", "New User", "abc", "abc", "LogIn Name Not Be Empty"},
    };
    openForm();
    for (const Case& c : cases) {
        messages.expect(c.message);
        enterUser(c.login, c.name, c.pass, c.retype);
        EXPECT_EQ(lastMessage(), c.message);
        EXPECT_EQ(lastIcon(), MsgIcon::Information);
    }
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM USERRIGHTS").toInt(), 2);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM SALESENTRYRIGHTS").toInt(), 1);
}

TEST_F(UserFormTest, LeavingAKnownLoginNameChangesThatUserAndBlankPasswordsKeepIt) {
    addUser(100002, "clerk", "Clerk One", "secret", 2);
    openForm();
    type(login, "  clerk");
    press(login, Qt::Key_Tab);
    EXPECT_EQ(form->FormMode(), "C");
    EXPECT_EQ(form->SelectedUserCode(), 100002);
    EXPECT_EQ(login->text(), "clerk");
    EXPECT_EQ(name->text(), "Clerk One");

    type(name, "Clerk Renamed");
    child<QRadioButton>(form, "optUserType3")->setChecked(true);
    child<QCheckBox>(form, "chkItemDiscount")->setChecked(false);
    messages.expect("User Information updated Successfully !");
    QTest::mouseClick(child<QPushButton>(form, "btnSave"), Qt::LeftButton);
    EXPECT_EQ(scalar("SELECT UserName FROM USERRIGHTS WHERE UserCode = 100002").toString(), "Clerk Renamed");
    EXPECT_EQ(scalar("SELECT UserType FROM USERRIGHTS WHERE UserCode = 100002").toInt(), 3);
    EXPECT_TRUE(verifyPassword(storedPassword(100002), "secret"));
    EXPECT_EQ(count("SALESENTRYRIGHTS", 100002), 1);
    EXPECT_EQ(scalar("SELECT ItemDiscount FROM SALESENTRYRIGHTS WHERE UserCode = 100002").toInt(), 0);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM USERRIGHTS").toInt(), 2);

    // A new password typed twice replaces the stored one.
    type(login, "clerk");
    press(login, Qt::Key_Tab);
    type(pass, "fresh");
    type(retype, "fresh");
    messages.expect("User Information updated Successfully !");
    press(retype, Qt::Key_F10);
    EXPECT_TRUE(verifyPassword(storedPassword(100002), "fresh"));
}

TEST_F(UserFormTest, F10InsideTheLoginBoxLooksTheNameUpFirst) {
    addUser(100002, "clerk", "Clerk One", "secret");
    openForm();
    type(name, "Someone Else");
    type(login, "clerk");
    messages.expect("User Information updated Successfully !");
    press(login, Qt::Key_F10);
    // No second user with the same login name: the known user was changed instead.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM USERRIGHTS WHERE LogInName = 'clerk'").toInt(), 1);
    EXPECT_EQ(scalar("SELECT UserName FROM USERRIGHTS WHERE UserCode = 100002").toString(), "Clerk One");
}

TEST_F(UserFormTest, PickingAUserLoadsItWithoutItsPassword) {
    addUser(100002, "clerk", "Clerk One", "secret", 3);
    exec("INSERT INTO SALESENTRYRIGHTS VALUES (100002, 0, 1, 0, 1, NULL, 1)");
    openForm();
    login->setFocus();
    pickListAnswers(100002);
    press(login, Qt::Key_F2);
    EXPECT_FALSE(gSearchActive);
    EXPECT_EQ(form->FormMode(), "C");
    EXPECT_EQ(form->SelectedUserCode(), 100002);
    EXPECT_EQ(login->text(), "clerk");
    EXPECT_EQ(name->text(), "Clerk One");
    EXPECT_TRUE(pass->text().isEmpty());
    EXPECT_TRUE(retype->text().isEmpty());
    EXPECT_TRUE(child<QRadioButton>(form, "optUserType3")->isChecked());
    EXPECT_EQ(child<QPushButton>(form, "btnSave")->text(), "&Udate");
    EXPECT_TRUE(child<QPushButton>(form, "btnRemove")->isEnabled());
    EXPECT_FALSE(child<QCheckBox>(form, "chkRatechange")->isChecked());
    EXPECT_TRUE(child<QCheckBox>(form, "chkSalesDiscount")->isChecked());
    EXPECT_FALSE(child<QCheckBox>(form, "chkSalesEntryDelete")->isChecked());  // Null
    EXPECT_TRUE(child<QCheckBox>(form, "chkSelesEntryUpdate")->isChecked());

    // A cancelled pick leaves the boxes but forgets the user: Delete then does nothing.
    pickListAnswers(0);
    press(login, Qt::Key_F2);
    EXPECT_EQ(form->SelectedUserCode(), 0);
    EXPECT_EQ(login->text(), "clerk");
    gUserType = 1;
    form->btnRemove_Click();
    EXPECT_EQ(count("USERRIGHTS", 100002), 1);
}

TEST_F(UserFormTest, AUserNamePickedWithBlanksFallsBackToAdding) {
    addUser(100002, "clerk", " Clerk One", "secret");
    openForm();
    login->setFocus();
    pickListAnswers(100002);
    press(login, Qt::Key_F2);
    EXPECT_EQ(form->FormMode(), "A");
    EXPECT_EQ(name->text(), "Clerk One");
    EXPECT_TRUE(login->text().isEmpty());
    EXPECT_FALSE(child<QPushButton>(form, "btnRemove")->isEnabled());
    EXPECT_EQ(child<QPushButton>(form, "btnSave")->text(), "&Save");
}

TEST_F(UserFormTest, RemovesTheUserWithAllItsRows) {
    addUser(100002, "clerk", "Clerk One", "secret");
    exec("INSERT INTO SALESENTRYRIGHTS VALUES (100002, 1, 1, 1, 1, 1, 1)");
    addRights(100002, "frmCustomer", 1, 1, 1, 1);
    gUserType = 1;
    openForm();
    type(login, "clerk");
    press(login, Qt::Key_Tab);

    messages.expect("Are U Want To Remove ?", vbNo).expect("Removing is Ignored");
    QTest::mouseClick(child<QPushButton>(form, "btnRemove"), Qt::LeftButton);
    EXPECT_EQ(count("USERRIGHTS", 100002), 1);

    messages.expect("Are U Want To Remove ?", vbYes).expect("UserName Is Removed");
    QTest::mouseClick(child<QPushButton>(form, "btnRemove"), Qt::LeftButton);
    for (const char* table : {"USERRIGHTS", "SALESENTRYRIGHTS", "FORMRIGHTS"}) EXPECT_EQ(count(table, 100002), 0);
    EXPECT_TRUE(name->text().isEmpty());

    // The freed code goes to the next user, who starts without any rights.
    messages.expect("User Information updated Successfully !");
    enterUser("other", "Other", "", "");
    EXPECT_EQ(scalar("SELECT UserCode FROM USERRIGHTS WHERE LogInName = 'other'").toInt(), 100002);
    EXPECT_EQ(count("FORMRIGHTS", 100002), 0);
}

TEST_F(UserFormTest, RemovalRefusals) {
    addUser(100002, "clerk", "Clerk One", "secret");
    openForm();
    // No user chosen.
    messages.expect("Please select an user to delete");
    QTest::mouseClick(child<QPushButton>(form, "btnRemove"), Qt::LeftButton);
    EXPECT_EQ(lastTitle(), "User Creation");

    // Only an administrator by type removes users.
    gUserType = 2;
    type(login, "clerk");
    press(login, Qt::Key_Tab);
    messages.expect("Access denied");
    QTest::mouseClick(child<QPushButton>(form, "btnRemove"), Qt::LeftButton);
    EXPECT_EQ(lastTitle(), "Warning");
    EXPECT_EQ(lastIcon(), MsgIcon::Critical);

    // The built-in administrator stays.
    gUserType = 1;
    type(login, "admin");
    press(login, Qt::Key_Tab);
    EXPECT_EQ(form->SelectedUserCode(), 100001);
    messages.expect("Can't remove the Administrator user name");
    QTest::mouseClick(child<QPushButton>(form, "btnRemove"), Qt::LeftButton);
    EXPECT_EQ(lastTitle(), "Administrator Message");
    EXPECT_EQ(count("USERRIGHTS", 100001), 1);
}

TEST_F(UserFormTest, TheRightsCheckGuardsSaveAndDelete) {
    addUser(100002, "clerk", "Clerk One", "secret", 1);
    addUser(100003, "other", "Other", "secret");
    gUserCode = 100002;
    gUserType = 1;
    openForm();
    messages.expect(" Access Denied ");
    enterUser("new", "New User", "a", "a");
    EXPECT_EQ(lastMessage(), " Access Denied ");
    EXPECT_EQ(lastTitle(), "User Creation");
    EXPECT_EQ(lastIcon(), MsgIcon::Critical);

    type(login, "other");
    press(login, Qt::Key_Tab);
    messages.expect("Access Denied ");
    QTest::mouseClick(child<QPushButton>(form, "btnRemove"), Qt::LeftButton);
    EXPECT_EQ(lastMessage(), "Access Denied ");

    // With the rights an administrator by type changes other users, but never the built-in one.
    addRights(100002, "frmUser", 1, 1, 1, 0);
    type(login, "other");
    press(login, Qt::Key_Tab);
    messages.expect("User Information updated Successfully !");
    press(login, Qt::Key_F10);
    type(login, "admin");
    press(login, Qt::Key_Tab);
    type(pass, "taken");
    type(retype, "taken");
    messages.expect(" Access Denied ");
    press(retype, Qt::Key_F10);
    EXPECT_TRUE(scalar("SELECT LogInPass FROM USERRIGHTS WHERE UserCode = 100001").isNull());
}

TEST_F(UserFormTest, TheBuiltInAdministratorSetsItsOwnPassword) {
    openForm();
    type(login, "admin");
    press(login, Qt::Key_Tab);
    type(pass, "Adm1n");
    type(retype, "Adm1n");
    messages.expect("User Information updated Successfully !");
    press(retype, Qt::Key_F10);
    EXPECT_TRUE(verifyPassword(storedPassword(100001), "Adm1n"));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM USERRIGHTS").toInt(), 1);
}

TEST_F(UserFormTest, ChangingAUserThatIsGoneWritesNothing) {
    addUser(100002, "clerk", "Clerk One", "secret");
    openForm();
    type(login, "clerk");
    press(login, Qt::Key_Tab);
    exec("DELETE FROM USERRIGHTS WHERE UserCode = 100002");
    press(name, Qt::Key_F10);
    EXPECT_EQ(count("USERRIGHTS", 100002), 0);
    EXPECT_EQ(count("SALESENTRYRIGHTS", 100002), 0);
    EXPECT_EQ(scalar("SELECT ModuleName FROM ERRENTRY").toString(), "btnSave_Click");
}

TEST_F(UserFormTest, KeysOfTheScreen) {
    openForm();
    type(login, "ab\"c'd");
    EXPECT_EQ(login->text(), "abcd");
    type(name, "Name");
    press(name, Qt::Key_F3);  // New
    EXPECT_TRUE(login->text().isEmpty() && name->text().isEmpty());
    EXPECT_TRUE(login->hasFocus());

    QPointer<frmUser> f = form;
    press(login, Qt::Key_Escape);  // closes without asking
    QApplication::processEvents();
    EXPECT_TRUE(!f || f->isUnloaded());

    openForm();
    f = form;
    messages.expect("Are you sure to Exit ?", vbNo);
    QTest::mouseClick(child<QPushButton>(form, "btnClose"), Qt::LeftButton);
    EXPECT_FALSE(f->isUnloaded());
    press(login, Qt::Key_F4);
    EXPECT_TRUE(!f || f->isUnloaded());
}

}  // namespace
}  // namespace kavrol::test
