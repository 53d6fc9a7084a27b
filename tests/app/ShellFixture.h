#pragma once
// The fixture of the program's own screens: the screens built so far are registered, the end of the
// program is recorded instead of ending the test, and file dialogs are answered from a script.
#include <QPointer>
#include <QStringList>
#include <deque>

#include "app/ScreenTable.h"
#include "platform/CommonDialog.h"
#include "platform/FormBase.h"
#include "support/Fixture.h"

namespace kavrol {
class frmMainKD;
}

namespace kavrol::test {

class FileDialogScript : public FileDialogHandler {
  public:
    // The next dialog is answered with the path (empty: cancelled).
    void answer(const QString& path) { answers_.push_back(path); }
    QString choose(const FileDialogCall& call) override;
    std::vector<FileDialogCall> calls;
    size_t pending() const { return answers_.size(); }

  private:
    std::deque<QString> answers_;
};

// A screen that a later work builds, standing in for it in these tests: it records that it was shown.
class StandInScreen : public KForm {
    Q_OBJECT
  public:
    explicit StandInScreen(const QString& name);
    static int made;
};

class ShellTest : public KavrolTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // A user row with a hashed password; returns its code.
    int addUser(int code, const QString& login, const QString& password, int type);
    // A loaded main window for the user (identity set as the login sets it), not shown.
    frmMainKD* mainFor(int userCode, int userType, const QString& userName = QStringLiteral("Tester"));
    // Registers a stand-in for a screen that is not built here.
    void standIn(const QString& formName);

    int ended = 0;
    FileDialogScript dialogs;
};

}  // namespace kavrol::test
