#include "core/RunningCounters.h"

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <memory>

#include "core/Public_Dec.h"
#include "core/TextMatch.h"
#include "platform/SysInfo.h"

namespace kavrol {

namespace {

constexpr int kLongestCounterName = 48;

QString counterName(const QString& text) {
    QString name;
    for (const QChar c : text.trimmed().left(kLongestCounterName)) {
        const bool plain = (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
                           (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
                           (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.') ||
                           c == QLatin1Char('-') || c == QLatin1Char('_');
        name += plain ? c : QLatin1Char('_');
    }
    return name.isEmpty() ? QStringLiteral("_") : name;
}

QString lockPath(const QString& dataFile, const QString& counter) {
    return QFileInfo(dataFile).absoluteFilePath() + QLatin1Char('.') + counterName(counter) + QStringLiteral(".lock");
}

QString dataFile() { return ConnectionSpec::parse(gConnectionString).database; }

// The lock file this program holds as its counter's, while it runs.
std::unique_ptr<CounterLock>& ownLock() {
    static std::unique_ptr<CounterLock> lock;
    return lock;
}

struct flock wholeFile(short type) {
    struct flock lock;
    std::memset(&lock, 0, sizeof lock);
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    return lock;
}

// Sessions on the server whose application_name names the counter, other than this program's own.
int otherSessions(const QString& counter) {
    const Recordset rs = gConnection.OpenRecordset(
        QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE datname = current_database() "
                       "AND application_name LIKE ? ESCAPE '!' AND application_name <> ?"),
        {likeEscaped(counterName(counter)) + QStringLiteral("/%"), counterSessionName()});
    return rs.eof() ? 0 : rs.Fields(0).toInt();
}

QString placeholders(qsizetype count) { return QStringList(count, QStringLiteral("?")).join(QStringLiteral(", ")); }

}  // namespace

QString thisCounter() { return counterName(computerName()); }

QString counterSessionName() {
    return thisCounter() + QLatin1Char('/') + QString::number(QCoreApplication::applicationPid());
}

bool counterRunning(const QString& counter) {
    if (counterName(counter) == thisCounter()) return true;
    if (gConnection.isSQLite()) return CounterLock::held(dataFile(), counter);
    if (gConnection.driverName() != QLatin1String("QPSQL")) return true;
    return otherSessions(counter) > 0;
}

void startCounter() {
    const QString me = thisCounter();
    bool othersRunning = false;
    if (gConnection.isSQLite()) {
        const QString file = dataFile();
        ownLock().reset();
        othersRunning = CounterLock::held(file, me);
        ownLock() = std::make_unique<CounterLock>(file, me);
    } else {
        othersRunning = otherSessions(me) > 0;
    }
    // Another program of this counter still runs: the marks may be its own.
    if (!othersRunning) freeCounterMarks(me);
}

void freeCounterMarks(const QString& counter) {
    gConnection.Execute(
        QStringLiteral("UPDATE ITEMSTOCK SET Selected = 0, SelectedBy = NULL, SelectedAt = NULL WHERE SelectedBy = ?"),
        {counterName(counter)});
}

// ---- CounterLock ----

CounterLock::CounterLock(const QString& dataFile, const QString& counter) {
    const QByteArray path = QFile::encodeName(lockPath(dataFile, counter));
    fd_ = ::open(path.constData(), O_RDONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd_ < 0)
        raiseError(75, QStringLiteral("Kavrol.Counters"),
                   QStringLiteral("Path/File access error: %1: %2")
                       .arg(QString::fromLocal8Bit(path), QString::fromLocal8Bit(std::strerror(errno))));
    struct flock lock = wholeFile(F_RDLCK);
    if (::fcntl(fd_, F_OFD_SETLK, &lock) != 0) {
        const int error = errno;
        ::close(fd_);
        fd_ = -1;
        raiseError(70, QStringLiteral("Kavrol.Counters"),
                   QStringLiteral("Permission denied: %1: %2")
                       .arg(QString::fromLocal8Bit(path), QString::fromLocal8Bit(std::strerror(error))));
    }
}

CounterLock::~CounterLock() {
    if (fd_ >= 0) ::close(fd_);
}

bool CounterLock::held(const QString& dataFile, const QString& counter) {
    const QByteArray path = QFile::encodeName(lockPath(dataFile, counter));
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno != ENOENT;
    // Asks whether a lock stands in the way of an exclusive one, without taking any.
    struct flock probe = wholeFile(F_WRLCK);
    const int rc = ::fcntl(fd, F_OFD_GETLK, &probe);
    ::close(fd);
    return rc != 0 || probe.l_type != F_UNLCK;
}

// ---- the item's marks ----

namespace {

// Whether a running counter holds a mark on one of the item's stock rows; the holders whose marks hold
// nothing are gathered in stopped.
bool heldByRunningCounter(int itemCode, Binds& stopped) {
    for (Recordset holders = gConnection.OpenRecordset(
             QStringLiteral(
                 "SELECT DISTINCT COALESCE(SelectedBy, '') FROM ITEMSTOCK WHERE ItemCode = ? AND Selected = 1"),
             {itemCode});
         !holders.eof(); holders.MoveNext()) {
        const QString holder = holders.Fields(0).text();
        if (!holder.isEmpty() && counterRunning(holder)) return true;
        stopped << holder;
    }
    return false;
}

}  // namespace

bool itemMarksHeld(int itemCode) {
    Binds stopped;
    return heldByRunningCounter(itemCode, stopped);
}

bool takeItemMarks(int itemCode, bool& taken) {
    taken = false;
    const Recordset rows =
        gConnection.OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM ITEMSTOCK WHERE ItemCode = ?"), {itemCode});
    if (rows.eof() || rows.Fields(0).toInt() == 0) return true;
    Binds stopped;  // holders whose marks hold nothing
    if (heldByRunningCounter(itemCode, stopped)) return false;
    // Taken in one statement, only while no other mark holds: of two counters saving at once one wins.
    QString free = QStringLiteral("COALESCE(Selected, 0) <> 1");
    QString holding = QStringLiteral("held.Selected = 1");
    if (!stopped.isEmpty()) {
        free = QStringLiteral("(%1 OR COALESCE(SelectedBy, '') IN (%2))").arg(free, placeholders(stopped.size()));
        holding += QStringLiteral(" AND COALESCE(held.SelectedBy, '') NOT IN (%1)").arg(placeholders(stopped.size()));
    }
    Binds binds{thisCounter(), QDateTime::currentDateTime(), itemCode};
    binds += stopped;
    binds << itemCode;
    binds += stopped;
    const int set = gConnection.Execute(
        QStringLiteral("UPDATE ITEMSTOCK SET Selected = 1, SelectedBy = ?, SelectedAt = ? WHERE ItemCode = ? AND %1 "
                       "AND NOT EXISTS (SELECT 1 FROM ITEMSTOCK held WHERE held.ItemCode = ? AND %2)")
            .arg(free, holding),
        binds);
    taken = set > 0;
    return taken;
}

void releaseItemMarks(int itemCode) {
    gConnection.Execute(QStringLiteral("UPDATE ITEMSTOCK SET Selected = 0, SelectedBy = NULL, SelectedAt = NULL "
                                       "WHERE ItemCode = ? AND SelectedBy = ?"),
                        {itemCode, thisCounter()});
}

QString itemBusyMessage() {
    return QStringLiteral("Please Wait , ") + QStringLiteral("\r\n") +
           QStringLiteral("Another User Selected this Product , ") + QStringLiteral("\r\n") +
           QStringLiteral("Try Again ");
}

}  // namespace kavrol
