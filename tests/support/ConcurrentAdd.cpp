#include "support/ConcurrentAdd.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <chrono>
#include <cstring>

#include "core/Public_Dec.h"

namespace kavrol::test {

namespace {

constexpr int kBusyTimeoutMs = 5000;  // as the data file's connections wait for one another

sqlite3* handleOf(const QSqlDatabase& db) {
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid() || std::strcmp(handle.typeName(), "sqlite3*") != 0) return nullptr;
    return *static_cast<sqlite3* const*>(handle.constData());
}

// This counter's connection, waiting for the other counter's write lock: noted, then it waits on.
int onBusy(void* waited, int tries) {
    static_cast<std::atomic<bool>*>(waited)->store(true);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    return tries < kBusyTimeoutMs / 2;
}

}  // namespace

ConcurrentAdd::ConcurrentAdd(const QStringList& statements) {
    if (gConnection.isSQLite())
        sqlite3_busy_handler(handleOf(QSqlDatabase::database(gConnection.name(), false)), onBusy, &saveWaited_);
    thread_ = std::thread([this, statements] { run(statements); });
    std::unique_lock lock(mutex_);
    started_.wait(lock, [this] { return ready_; });
    if (!failure_.isEmpty()) ADD_FAILURE() << "the other counter's rows: " << failure_.toStdString();
}

ConcurrentAdd::~ConcurrentAdd() {
    finishing_ = true;
    thread_.join();
    if (gConnection.isSQLite())
        sqlite3_busy_timeout(handleOf(QSqlDatabase::database(gConnection.name(), false)), kBusyTimeoutMs);
    if (!failure_.isEmpty()) ADD_FAILURE() << "the other counter: " << failure_.toStdString();
}

void ConcurrentAdd::run(const QStringList& statements) {
    const QString name = QStringLiteral("concurrent-counter");
    {
        const ConnectionSpec spec = ConnectionSpec::parse(gConnectionString);
        QSqlDatabase db = QSqlDatabase::addDatabase(spec.driver, name);
        db.setDatabaseName(spec.database);
        db.setHostName(spec.host);
        if (spec.port) db.setPort(spec.port);
        db.setUserName(gDbUser);
        db.setPassword(gDbPassword);
        const bool onFile = spec.driver == QLatin1String("QSQLITE");
        bool ok = db.open();
        QSqlQuery q(db);
        ok = ok && q.exec(QString::fromLatin1(onFile ? "BEGIN IMMEDIATE" : "BEGIN"));
        for (const QString& statement : statements) ok = ok && q.exec(statement);
        {
            std::lock_guard lock(mutex_);
            if (!ok) failure_ = q.lastError().text() + db.lastError().text();
            ready_ = true;
        }
        started_.notify_one();
        // Held until this counter's save waits for it (a server shows the wait among its locks).
        while (ok && !saveWaited_ && !finishing_) {
            if (!onFile &&
                // A wait for a row the other counter wrote is a wait on its transaction, a lock of no database:
                // the waiting session tells which database it works on.
                q.exec(QStringLiteral("SELECT COUNT(*) FROM pg_locks l JOIN pg_stat_activity a ON a.pid = l.pid "
                                      "WHERE NOT l.granted AND a.datname = current_database()")) &&
                q.next() && q.value(0).toInt() > 0)
                saveWaited_ = true;
            else
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        if (ok && !q.exec(QStringLiteral("COMMIT"))) failure_ = q.lastError().text();
        q.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

}  // namespace kavrol::test
