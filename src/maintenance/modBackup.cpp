#include "maintenance/modBackup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>
#include <filesystem>
#include <system_error>

#include "core/Public_Dec.h"
#include "core/TextMatch.h"

namespace kavrol {
namespace {

const QString kSource = QStringLiteral("modBackup");

bool onFile() { return ConnectionSpec::parse(gConnectionString).driver == QLatin1String("QSQLITE"); }

QString tempNameBeside(const QString& path) {
    return path + QStringLiteral(".part-") + QUuid::createUuid().toString(QUuid::Id128).left(8);
}

void ownerOnly(const QString& path) { QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner); }

// Moves from over to, replacing to in one step.
void replaceFile(const QString& from, const QString& to) {
    std::error_code ec;
    std::filesystem::rename(std::filesystem::path(from.toStdString()), std::filesystem::path(to.toStdString()), ec);
    if (ec)
        raiseError(75, kSource,
                   QStringLiteral("Path/File access error: %1 (%2)").arg(to, QString::fromStdString(ec.message())));
}

// The server's own tools, started with the connection's server, user and password.
QByteArray runServerTool(const QString& program, QStringList args, bool withDatabase) {
    const ConnectionSpec spec = ConnectionSpec::parse(gConnectionString);
    if (!spec.host.isEmpty()) args << QStringLiteral("--host") << spec.host;
    if (spec.port) args << QStringLiteral("--port") << QString::number(spec.port);
    if (!gDbUser.isEmpty()) args << QStringLiteral("--username") << gDbUser;
    args << QStringLiteral("--no-password");
    if (withDatabase) args << QStringLiteral("--dbname") << spec.database;
    QProcess tool;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PGPASSWORD"), gDbPassword);
    tool.setProcessEnvironment(env);
    tool.start(program, args);
    if (!tool.waitForStarted())
        raiseError(53, kSource, QStringLiteral("The server program %1 was not found.").arg(program));
    tool.waitForFinished(-1);
    const QByteArray out = tool.readAllStandardOutput();
    if (tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
        raiseError(75, kSource,
                   QStringLiteral("%1 failed: %2").arg(program, QString::fromLocal8Bit(tool.readAllStandardError()).trimmed()));
    return out;
}

void dumpServer(const QString& target) {
    runServerTool(QStringLiteral("pg_dump"), {QStringLiteral("--format=custom"), QStringLiteral("--file"), target}, true);
}

// The tables every data file of this system carries.
const QStringList kRequiredTables{"CONTROLS", "COMPANY",  "USERRIGHTS", "FORMRIGHTS", "ITEM",
                                  "SALES",    "PURCHASE", "ACCMASTER",  "ERRENTRY"};

// Whether the file is a server dump of a company database: its table of contents lists the tables.
bool isKavrolServerDump(const QString& path) {
    QByteArray listing;
    try {
        listing = runServerTool(QStringLiteral("pg_restore"), {QStringLiteral("--list"), path}, false);
    } catch (const RuntimeError&) {
        return false;
    }
    const QString text = QString::fromLocal8Bit(listing).toUpper();
    for (const QString& t : kRequiredTables)
        if (!text.contains(QStringLiteral(" TABLE PUBLIC ") + t + QLatin1Char(' '))) return false;
    return true;
}

// Puts the dump in place of the company database in one transaction: a failure leaves it as it was.
void restoreServer(const QString& source) {
    runServerTool(QStringLiteral("pg_restore"),
                  {QStringLiteral("--clean"), QStringLiteral("--if-exists"), QStringLiteral("--no-owner"),
                   QStringLiteral("--single-transaction"), QStringLiteral("--exit-on-error"), source},
                  true);
}

}  // namespace

QString BackupStamp(const QDateTime& at) { return at.toString(QStringLiteral("ddMMyyyyHHmmss")); }

QString BackupFileName(const QDateTime& at) {
    return QStringLiteral("Kavrol_") + BackupStamp(at) + QStringLiteral(".Bak");
}

QString BackupFolder() { return QDir(gAppPath).filePath(QStringLiteral("Backup")); }

QString FreeBackupPath(const QString& folder, const QString& name) {
    const QDir dir(folder);
    QString path = dir.filePath(name);
    const QFileInfo info(name);
    const QString base = info.completeBaseName();
    const QString suffix = info.suffix().isEmpty() ? QString() : QStringLiteral(".") + info.suffix();
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = dir.filePath(QStringLiteral("%1_%2%3").arg(base).arg(n).arg(suffix));
    return path;
}

void Backup_DataFile(const QString& target) {
    const QFileInfo info(target);
    if (!info.dir().exists())
        raiseError(kErrPathNotFound, kSource, QStringLiteral("Path not found: %1").arg(info.dir().path()));
    const QString temp = tempNameBeside(info.absoluteFilePath());
    try {
        if (onFile()) {
            // VACUUM INTO reads the file through the connection, so the copy is consistent even while
            // other counters write to it.
            gConnection.Execute(QStringLiteral("VACUUM INTO ?"), {temp});
        } else {
            dumpServer(temp);
        }
        ownerOnly(temp);
        replaceFile(temp, info.absoluteFilePath());
    } catch (...) {
        QFile::remove(temp);
        throw;
    }
}

bool IsKavrolDataFile(const QString& path) {
    if (!QFileInfo(path).isFile()) return false;
    if (!onFile()) return isKavrolServerDump(path);
    // Look at a copy: opening the chosen file itself could change it.
    QTemporaryDir dir;
    if (!dir.isValid()) return false;
    const QString copy = dir.filePath(QStringLiteral("check.db"));
    if (!QFile::copy(path, copy)) return false;
    const QString name = QStringLiteral("kavrol-check-") + QUuid::createUuid().toString(QUuid::Id128);
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(copy);
        if (db.open()) {
            // The file's indexes on upper-cased columns are read with the program's own UPPER.
            installCaseFolding(db);
            QSqlQuery q(db);
            // The tables every data file of this system carries.
            const QStringList& required = kRequiredTables;
            QStringList found;
            if (q.exec(QStringLiteral("SELECT UPPER(name) FROM sqlite_master WHERE type = 'table'")))
                while (q.next()) found << q.value(0).toString();
            ok = !found.isEmpty();
            for (const QString& t : required) ok = ok && found.contains(t);
            q.finish();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

QString Restore_DataFile(const QString& source) {
    if (gConnection.isOpen())
        raiseError(kErrInvalidProcedureCall, kSource, QStringLiteral("The data file is still open."));
    if (!onFile()) {
        if (!QFileInfo(source).isFile())
            raiseError(kErrFileNotFound, kSource, QStringLiteral("File not found: %1").arg(source));
        if (!isKavrolServerDump(source))
            raiseError(kErrInvalidProcedureCall, kSource, QStringLiteral("%1 is not a Kavrol data file.").arg(source));
        // The database it replaces is kept as a dump in the backup folder first.
        QDir().mkpath(BackupFolder());
        const QString kept = FreeBackupPath(BackupFolder(), BackupFileName(QDateTime::currentDateTime()));
        dumpServer(kept);
        ownerOnly(kept);
        restoreServer(source);
        return kept;
    }
    if (gConnection.isOpen())
        raiseError(kErrInvalidProcedureCall, kSource, QStringLiteral("The data file is still open."));
    const QString data = QFileInfo(gDataFile).absoluteFilePath();
    // A write-ahead log left beside the file means another connection still works on it.
    if (QFileInfo(data + QStringLiteral("-wal")).size() > 0)
        raiseError(70, kSource, QStringLiteral("Permission denied: the data file is in use by another connection."));
    if (!QFileInfo(source).isFile())
        raiseError(kErrFileNotFound, kSource, QStringLiteral("File not found: %1").arg(source));

    const QString temp = tempNameBeside(data);
    QString kept;
    try {
        if (!QFile::copy(source, temp)) raiseError(75, kSource, QStringLiteral("Path/File access error: %1").arg(temp));
        if (!IsKavrolDataFile(temp))
            raiseError(kErrInvalidProcedureCall, kSource, QStringLiteral("%1 is not a Kavrol data file.").arg(source));
        ownerOnly(temp);
        if (QFileInfo::exists(data)) {
            QDir().mkpath(BackupFolder());
            kept = FreeBackupPath(BackupFolder(), BackupFileName(QDateTime::currentDateTime()));
            if (!QFile::copy(data, kept))
                raiseError(75, kSource, QStringLiteral("Path/File access error: %1").arg(kept));
            ownerOnly(kept);
        }
        replaceFile(temp, data);
    } catch (...) {
        QFile::remove(temp);
        throw;
    }
    QFile::remove(data + QStringLiteral("-shm"));
    QFile::remove(data + QStringLiteral("-wal"));
    return kept;
}

}  // namespace kavrol
