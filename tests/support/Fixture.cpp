#include "support/Fixture.h"

#include <QApplication>
#include <QPointer>

#include "core/Settings.h"
#include "platform/FormBase.h"

namespace kavrol::test {

void KavrolTest::SetUp() {
    Reset_RunTimeGlobals();
    Err.Clear();
    dir_ = std::make_unique<QTemporaryDir>();
    ASSERT_TRUE(dir_->isValid());
    qputenv("KAVROL_HOME", dir_->path().toUtf8());
    qunsetenv("KAVROL_DB_USER");
    qunsetenv("KAVROL_DB_PASSWORD");
    gEditionCode = 2;
    Assign_memVariables();
    CreateDataFile(gDataFile);
    gConnection.Open(gConnectionString, gDbUser, gDbPassword);
    setMessageHandler(&messages);
    // A test never ends the test program; a failure that would end the real one fails the test.
    setProgramEndHandler([] { ADD_FAILURE() << "The program would end here (settings could not be loaded)"; });
    setModalHandler([this](QWidget* form) {
        if (modals_.empty()) {
            ADD_FAILURE() << "Unexpected modal form " << form->objectName().toStdString();
            form->close();
            return;
        }
        auto handler = std::move(modals_.front());
        modals_.pop_front();
        handler(form);
    });
}

void KavrolTest::TearDown() {
    // Deleting a window deletes the windows it owns (menus, dialogs): look each one up again first.
    QList<QPointer<QWidget>> windows;
    for (QWidget* w : QApplication::topLevelWidgets()) windows << w;
    for (const QPointer<QWidget>& w : windows)
        if (w && !w->parentWidget()) delete w.data();
    for (const QPointer<QWidget>& w : windows) delete w.data();
    QApplication::processEvents();
    EXPECT_EQ(messages.pending(), 0u) << "expected messages were not shown";
    EXPECT_TRUE(modals_.empty()) << "expected modal forms were not shown";
    setModalHandler(nullptr);
    setMessageHandler(nullptr);
    setProgramEndHandler(nullptr);
    gConnection.Close();
    Reset_RunTimeGlobals();
    dir_.reset();
}

Recordset KavrolTest::query(const QString& sql, const Binds& binds) { return gConnection.OpenRecordset(sql, binds); }

QVariant KavrolTest::scalar(const QString& sql, const Binds& binds) {
    Recordset rs = query(sql, binds);
    return rs.eof() ? QVariant() : rs.Fields(0).Value();
}

void KavrolTest::exec(const QString& sql, const Binds& binds) { gConnection.Execute(sql, binds); }

void KavrolTest::onModal(std::function<void(QWidget*)> handler) { modals_.push_back(std::move(handler)); }

}  // namespace kavrol::test
