#include "support/OtherCounter.h"

#include <QDeadlineTimer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QUuid>
#include <stdexcept>

#include "core/Public_Dec.h"
#include "core/RunningCounters.h"

namespace kavrol::test {

OtherCounter::OtherCounter(const QString& counter) {
    const ConnectionSpec spec = ConnectionSpec::parse(gConnectionString);
    if (gConnection.isSQLite()) {
        lock_ = std::make_unique<CounterLock>(spec.database, counter);
        return;
    }
    // A process id no program of this machine has.
    session_ = QStringLiteral("other-counter-") + QUuid::createUuid().toString(QUuid::Id128);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), session_);
    db.setHostName(spec.host);
    if (spec.port) db.setPort(spec.port);
    db.setDatabaseName(spec.database);
    db.setUserName(gDbUser);
    db.setPassword(gDbPassword);
    db.setConnectOptions(QStringLiteral("application_name=") + counter + QStringLiteral("/0"));
    if (!db.open()) throw std::runtime_error(db.lastError().text().toStdString());
    QSqlQuery pid(QStringLiteral("SELECT pg_backend_pid()"), db);
    if (pid.next()) backend_ = pid.value(0).toInt();
}

OtherCounter::~OtherCounter() {
    if (session_.isEmpty()) return;
    QSqlDatabase::database(session_, false).close();
    QSqlDatabase::removeDatabase(session_);
    // The server ends the session's process a moment after the client goes: the program has ended once it has.
    try {
        QDeadlineTimer deadline(5000);
        while (
            !deadline.hasExpired() &&
            gConnection.OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE pid = ?"), {backend_})
                    .Fields(0)
                    .toInt() > 0)
            QThread::msleep(10);
    } catch (...) {
    }
}

}  // namespace kavrol::test
