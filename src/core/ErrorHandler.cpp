#include "core/ErrorHandler.h"

#include <QTime>
#include <vector>

#include "core/Err.h"
#include "core/Public_Dec.h"
#include "platform/MsgBox.h"

namespace kavrol {

namespace {

struct LogEntry {
    long number;
    QDate date;
    QString time, description, object, procedure;
    int userCode;
};

// Entries caught while a document save holds its transaction wait until the transaction ends,
// so that a rolled-back save does not take its own error rows with it. Kept with the thread's connection.
thread_local std::vector<LogEntry> gDeferred;
thread_local bool gHookInstalled = false;

void writeEntry(const LogEntry& e) {
    const Recordset rs = gConnection.OpenRecordset(
        QStringLiteral("SELECT ErrNo FROM ERRENTRY WHERE ErrDate = ? AND FormName = ? AND ErrDescription = ?"),
        {e.date, e.object, e.description});
    if (rs.RecordCount() > 0) return;
    gConnection.Execute(QStringLiteral("INSERT INTO ERRENTRY (ErrNo, ErrDate, ErrTime, ErrDescription, FormName, "
                                       "ModuleName, UserCode) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                        {qlonglong(e.number), e.date, e.time, e.description, e.object, e.procedure, e.userCode});
}

void showLoggingFailure() {
    if (Err.Number <= 0) return;
    if (gUserCode == kBuiltInUserCode) {
        MsgBox(QString::number(Err.Number) + QLatin1Char(' ') + Err.Description, vbOKOnly, Err.Source);
    } else {
        MsgBox(QStringLiteral("UnHandled Error Occured") + QStringLiteral("\r\n") + Err.Description, vbCritical,
               QStringLiteral("Error"));
    }
}

void writeOrReport(const LogEntry& entry) {
    try {
        writeEntry(entry);
    } catch (...) {
        Err.setFrom(std::current_exception());
        showLoggingFailure();
    }
    Err.Clear();
}

void flushDeferred() {
    if (gConnection.inTransaction()) return;
    std::vector<LogEntry> pending;
    pending.swap(gDeferred);
    for (const LogEntry& e : pending) writeOrReport(e);
}

}  // namespace

void ErrorHandler(const QString& objectName, const QString& procedureName) {
    try {
        LogEntry entry;
        entry.number = Err.Number;
        entry.date = gWorkingDate;
        entry.time = QTime::currentTime().toString(QStringLiteral("HH:mm:ss"));
        entry.description = Err.Description;
        entry.description.replace(QLatin1Char('\''), QLatin1Char('`'));
        entry.object = objectName;
        entry.procedure = procedureName;
        entry.userCode = gUserCode;
        if (gConnection.inTransaction()) {
            if (!gHookInstalled) {
                gConnection.setTransactionEndHook(flushDeferred);
                gHookInstalled = true;
            }
            gDeferred.push_back(entry);
            Err.Clear();
            return;
        }
        writeOrReport(entry);
    } catch (...) {
        // The handler never raises to its caller.
    }
    Err.Clear();
}

void installErrorReporting() {
    setUnhandledErrorReporter([](const QString& object, const QString& procedure, const std::exception_ptr& error) {
        Err.setFrom(error);
        ErrorHandler(object, procedure);
    });
}

}  // namespace kavrol
