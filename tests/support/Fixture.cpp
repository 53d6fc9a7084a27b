#include "support/Fixture.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <atomic>

#include "core/Settings.h"
#include "platform/FormBase.h"
#include "platform/Program.h"

namespace kavrol::test {

namespace {
// The private database server of a test run (tools/with-postgres.sh), when there is one.
QString serverHost() { return qEnvironmentVariable("KAVROL_TEST_PG_HOST"); }
QString serverUser() { return qEnvironmentVariable("KAVROL_TEST_PG_USER", QStringLiteral("kavrol")); }
QString serverSpec(const QString& database) {
    return ConnectionSpec{QStringLiteral("QPSQL"), database, serverHost(), 0, {}}.toString();
}
void onMaintenanceDatabase(const QString& statement) {
    Connection admin;
    admin.Open(serverSpec(QStringLiteral("postgres")), serverUser(), {});
    admin.Execute(statement);
    admin.Close();
}
}  // namespace

bool KavrolTest::onServer() { return !serverHost().isEmpty(); }

void KavrolTest::SetUp() {
    Reset_RunTimeGlobals();
    Err.Clear();
    dir_ = std::make_unique<QTemporaryDir>();
    ASSERT_TRUE(dir_->isValid());
    qputenv("KAVROL_HOME", dir_->path().toUtf8());
    qunsetenv("KAVROL_DB_USER");
    qunsetenv("KAVROL_DB_PASSWORD");
    gEditionCode = 2;
    if (onServer()) {
        // A fresh company database per test, copied from the one the run made from the schema.
        static std::atomic<int> counter{0};
        serverDatabase_ = QStringLiteral("kt_%1_%2").arg(QCoreApplication::applicationPid()).arg(++counter);
        onMaintenanceDatabase(QStringLiteral("CREATE DATABASE %1 TEMPLATE %2")
                                  .arg(serverDatabase_, qEnvironmentVariable("KAVROL_TEST_PG_TEMPLATE",
                                                                             QStringLiteral("kavrol_template"))));
        QFile ini(dir_->filePath(QStringLiteral("Kavrol.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(QStringLiteral("[Database]\nConnectionString=%1\nUser=%2\n")
                      .arg(serverSpec(serverDatabase_), serverUser())
                      .toUtf8());
        ini.close();
        Assign_memVariables();
    } else {
        Assign_memVariables();
        CreateDataFile(gDataFile);
    }
    gConnection.Open(gConnectionString, gDbUser, gDbPassword);
    setMessageHandler(&messages);
    // A test never ends the test program; a failure that would end the real one fails the test.
    setEndHandler([](int) { ADD_FAILURE() << "The program would end here"; });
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
    QApplication::processEvents();
    EXPECT_EQ(messages.pending(), 0u) << "expected messages were not shown";
    EXPECT_TRUE(modals_.empty()) << "expected modal forms were not shown";
    setModalHandler(nullptr);
    setMessageHandler(nullptr);
    setEndHandler(nullptr);
    gConnection.Close();
    if (!serverDatabase_.isEmpty()) {
        try {
            onMaintenanceDatabase(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(serverDatabase_));
        } catch (const std::exception& e) {
            ADD_FAILURE() << "could not drop the test database: " << e.what();
        }
        serverDatabase_.clear();
    }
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
