#include "maintenance/modBackup.h"

#include <sys/file.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QUuid>
#include <filesystem>
#include <system_error>

#include "core/Public_Dec.h"
#include "core/SchemaUpgrade.h"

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

// The names tempNameBeside gives.
bool isPartName(const QString& fileName) {
    static const QRegularExpression shape(QStringLiteral(R"(\.part-[0-9a-f]{8}$)"));
    return shape.match(fileName).hasMatch();
}

// The file a copy is written into before it takes its name: made empty and owner-only before anything
// is written into it, and locked for as long as it is written, so that the next backup can tell one left
// behind by a copy that never finished. Removed unless it took its name.
class PartFile {
  public:
    explicit PartFile(const QString& target) {
        for (int attempt = 0; attempt < 5; ++attempt) {
            path_ = tempNameBeside(target);
            file_.setFileName(path_);
            if (!file_.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                            QFileDevice::ReadOwner | QFileDevice::WriteOwner))
                continue;
            // A clean-up may have taken the new file for a leftover before the lock: then it is gone.
            if (::flock(file_.handle(), LOCK_EX) == 0 && stillNamed()) return;
            file_.close();
        }
        raiseError(75, kSource, QStringLiteral("Path/File access error: %1 (%2)").arg(path_, file_.errorString()));
    }
    ~PartFile() {
        if (!moved_) QFile::remove(path_);
        file_.close();
    }
    PartFile(const PartFile&) = delete;
    PartFile& operator=(const PartFile&) = delete;

    const QString& path() const { return path_; }
    void moveTo(const QString& target) {
        replaceFile(path_, target);
        moved_ = true;
    }

  private:
    bool stillNamed() const {
        struct stat held = {};
        struct stat named = {};
        return ::fstat(file_.handle(), &held) == 0 && ::stat(QFile::encodeName(path_).constData(), &named) == 0 &&
               held.st_dev == named.st_dev && held.st_ino == named.st_ino;
    }
    QString path_;
    QFile file_;
    bool moved_ = false;
};

// Removes the part-files in the folder that no copy is writing: a copy holds its part-file's lock.
void removeLeftoverParts(const QDir& folder) {
    for (const QFileInfo& info : folder.entryInfoList(QDir::Files | QDir::Hidden)) {
        if (!isPartName(info.fileName())) continue;
        QFile part(info.absoluteFilePath());
        if (!part.open(QIODevice::ReadOnly)) continue;
        if (::flock(part.handle(), LOCK_EX | LOCK_NB) == 0) QFile::remove(info.absoluteFilePath());
        part.close();
    }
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
                   QStringLiteral("%1 failed: %2")
                       .arg(program, QString::fromLocal8Bit(tool.readAllStandardError()).trimmed()));
    return out;
}

void dumpServer(const QString& target) {
    runServerTool(QStringLiteral("pg_dump"), {QStringLiteral("--format=custom"), QStringLiteral("--file"), target},
                  true);
}

QString notKavrolFile(const QString& detail) {
    return QStringLiteral("The file is not a Kavrol data file.") + QStringLiteral("\r") + detail;
}

QString damagedFile(const QString& detail) {
    return QStringLiteral("The file is damaged.") + QStringLiteral("\r") + detail;
}

// The tables and columns of a whole data file that the found ones (upper-cased) lack; empty when none.
QString lackingColumns(const QHash<QString, QSet<QString>>& found) {
    QStringList lacking;
    for (const BaselineTable& table : baselineTables()) {
        const auto columns = found.constFind(table.name.toUpper());
        if (columns == found.constEnd()) {
            lacking << QStringLiteral("the table %1").arg(table.name);
            continue;
        }
        for (const QString& column : table.columns)
            if (!columns->contains(column.toUpper()))
                lacking << QStringLiteral("the column %1.%2").arg(table.name, column);
    }
    if (lacking.isEmpty()) return QString();
    QString text = QStringLiteral("It lacks ") + lacking.mid(0, 3).join(QStringLiteral(", "));
    if (lacking.size() > 3) text += QStringLiteral(" and %1 more").arg(lacking.size() - 3);
    return text + QLatin1Char('.');
}

const QString kNoSettingsRow = QStringLiteral("It holds no settings row (CONTROLS).");

// Why the data file at path cannot take the data file's place (empty when it can): it must open, pass the
// integrity check, and hold every table and column of a data file and the settings row.
QString dataFileDefect(const QString& path) {
    // Look at a copy: opening the chosen file itself could change it.
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("check.db"));
    if (!dir.isValid() || !QFile::copy(path, copy)) return notKavrolFile(QStringLiteral("It cannot be read."));
    Connection c;
    try {
        c.Open(ConnectionSpec{QStringLiteral("QSQLITE"), copy, {}, 0, {}}.toString(), {}, {});
    } catch (const RuntimeError& e) {
        return notKavrolFile(e.description());
    }
    try {
        QStringList problems;
        for (Recordset rs = c.OpenRecordset(QStringLiteral("PRAGMA integrity_check")); !rs.eof(); rs.MoveNext())
            problems << rs[0].text();
        if (problems != QStringList{QStringLiteral("ok")})
            return damagedFile(problems.mid(0, 3).join(QStringLiteral("\r")));
        QHash<QString, QSet<QString>> found;
        for (Recordset rs = c.OpenRecordset(QStringLiteral("SELECT m.name, p.name FROM sqlite_master m "
                                                           "JOIN pragma_table_info(m.name) p WHERE m.type = 'table'"));
             !rs.eof(); rs.MoveNext())
            found[rs[0].text().toUpper()].insert(rs[1].text().toUpper());
        if (const QString lacking = lackingColumns(found); !lacking.isEmpty()) return notKavrolFile(lacking);
        if (c.OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM CONTROLS")).Fields(0).toInt() == 0)
            return notKavrolFile(kNoSettingsRow);
    } catch (const RuntimeError& e) {
        return damagedFile(e.description());
    }
    return QString();
}

// The same for a server dump of a company database: its table of contents must read, all its data must
// read back, and its tables and settings row be those of a whole company database.
QString serverDumpDefect(const QString& path) {
    const auto restoreTool = [&](QStringList args) {
        return QString::fromUtf8(runServerTool(QStringLiteral("pg_restore"), args << path, false));
    };
    try {
        restoreTool({QStringLiteral("--list")});
    } catch (const RuntimeError& e) {
        return notKavrolFile(e.description());
    }
    try {
        restoreTool({QStringLiteral("--file=/dev/null")});
    } catch (const RuntimeError& e) {
        return damagedFile(e.description());
    }
    QHash<QString, QSet<QString>> found;
    static const QRegularExpression createTable(QStringLiteral(R"(^CREATE TABLE (?:\w+\.)?("[^"]+"|\w+) \($)"));
    QSet<QString>* columns = nullptr;
    for (const QString& line :
         restoreTool({QStringLiteral("--schema-only"), QStringLiteral("--file=-")}).split(QLatin1Char('\n'))) {
        if (const QRegularExpressionMatch m = createTable.match(line); m.hasMatch()) {
            columns = &found[m.captured(1).remove(QLatin1Char('"')).toUpper()];
        } else if (line.startsWith(QLatin1Char(')'))) {
            columns = nullptr;
        } else if (columns) {
            const QString name = line.trimmed().section(QLatin1Char(' '), 0, 0);
            columns->insert(QString(name).remove(QLatin1Char('"')).toUpper());
        }
    }
    if (const QString lacking = lackingColumns(found); !lacking.isEmpty()) return notKavrolFile(lacking);
    // The settings table's data: its COPY line, a line per row, and the end mark.
    int rows = -1;
    for (const QString& line :
         restoreTool({QStringLiteral("--data-only"), QStringLiteral("--table=controls"), QStringLiteral("--file=-")})
             .split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("COPY "))) {
            rows = 0;
        } else if (line == QLatin1String("\\.")) {
            break;
        } else if (rows >= 0) {
            ++rows;
        }
    }
    if (rows <= 0) return notKavrolFile(kNoSettingsRow);
    return QString();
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

void backupDataFile(const QString& target) {
    const QFileInfo info(target);
    if (!info.dir().exists())
        raiseError(kErrPathNotFound, kSource, QStringLiteral("Path not found: %1").arg(info.dir().path()));
    removeLeftoverParts(info.dir());
    PartFile part(info.absoluteFilePath());
    if (onFile()) {
        // VACUUM INTO reads the file through the connection, so the copy is consistent even while other
        // counters write to it. It writes into the empty part-file made for it.
        gConnection.Execute(QStringLiteral("VACUUM INTO ?"), {part.path()});
    } else {
        dumpServer(part.path());
    }
    part.moveTo(info.absoluteFilePath());
}

QString BackupDefect(const QString& path) {
    if (!QFileInfo(path).isFile()) return notKavrolFile(QStringLiteral("File not found: %1").arg(path));
    return onFile() ? dataFileDefect(path) : serverDumpDefect(path);
}

bool IsKavrolDataFile(const QString& path) { return BackupDefect(path).isEmpty(); }

QString restoreDataFile(const QString& source) {
    if (gConnection.isOpen())
        raiseError(kErrInvalidProcedureCall, kSource, QStringLiteral("The data file is still open."));
    if (!onFile()) {
        if (!QFileInfo(source).isFile())
            raiseError(kErrFileNotFound, kSource, QStringLiteral("File not found: %1").arg(source));
        if (const QString defect = serverDumpDefect(source); !defect.isEmpty())
            raiseError(kErrInvalidProcedureCall, kSource, defect);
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
        if (const QString defect = dataFileDefect(temp); !defect.isEmpty())
            raiseError(kErrInvalidProcedureCall, kSource, defect);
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
