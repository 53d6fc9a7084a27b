#include "ShellFixture.h"

#include "app/frmMainKD.h"
#include "core/Passwords.h"
#include "platform/Program.h"

namespace kavrol::test {

int StandInScreen::made = 0;

StandInScreen::StandInScreen(const QString& name) : KForm(name) {
    setCaption(name);
    ++made;
}

QString FileDialogScript::choose(const FileDialogCall& call) {
    calls.push_back(call);
    if (answers_.empty()) {
        ADD_FAILURE() << "Unexpected file dialog " << call.filter.toStdString();
        return {};
    }
    QString a = answers_.front();
    answers_.pop_front();
    return a;
}

void ShellTest::SetUp() {
    KavrolTest::SetUp();
    Screens::clear();
    Screens::registerBuiltScreens();
    StandInScreen::made = 0;
    setEndHandler([this](int) { ++ended; });
    setFileDialogHandler(&dialogs);
}

void ShellTest::TearDown() {
    EXPECT_EQ(dialogs.pending(), 0u) << "expected file dialogs were not shown";
    setFileDialogHandler(nullptr);
    setEndHandler(nullptr);
    Screens::clear();
    KavrolTest::TearDown();
}

int ShellTest::addUser(int code, const QString& login, const QString& password, int type) {
    exec("INSERT INTO USERRIGHTS (UserCode, LogInName, UserName, LogInPass, UserType) VALUES (?, ?, ?, ?, ?)",
         {code, login, login + " name", hashPassword(password), type});
    return code;
}

frmMainKD* ShellTest::mainFor(int userCode, int userType, const QString& userName) {
    gUserCode = userCode;
    gUserType = static_cast<short>(userType);
    gUserName = userName;
    auto* main = new frmMainKD;
    gMainForm = main;
    main->ensureLoaded();
    return main;
}

void ShellTest::standIn(const QString& formName) {
    Screens::add(formName, [formName] { return new StandInScreen(formName); });
}

}  // namespace kavrol::test
