#include "core/Database.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <atomic>
#include <cmath>

#include "core/RunningCounters.h"
#include "core/TextMatch.h"

namespace kavrol {

namespace {
const QString kDbSource = QStringLiteral("Kavrol.Data");
const QString kRecordsetSource = QStringLiteral("Kavrol.Recordset");

[[noreturn]] void raiseSqlError(const QSqlError& error) {
    bool ok = false;
    long native = error.nativeErrorCode().toLong(&ok);
    long number = (ok && native != 0) ? -std::labs(native) : -1;
    QString text = error.text().trimmed();
    if (text.isEmpty()) text = QStringLiteral("The data file refused the statement");
    throw DbError(number, kDbSource, text);
}

[[noreturn]] void raiseNull(const QString& name) {
    (void)name;
    throw RuntimeError(kErrInvalidUseOfNull, kRecordsetSource, QStringLiteral("Invalid use of Null"));
}

[[noreturn]] void raiseMismatch() {
    throw RuntimeError(kErrTypeMismatch, kRecordsetSource, QStringLiteral("Type mismatch"));
}

double numberOf(const QVariant& v) {
    switch (v.typeId()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::ULongLong:
        case QMetaType::Double:
        case QMetaType::Float:
        case QMetaType::Bool:
            return v.toDouble();
        default:
            break;
    }
    bool ok = false;
    double d = v.toString().trimmed().toDouble(&ok);
    if (!ok) raiseMismatch();
    return d;
}

// Statements without values run as they stand: a server may refuse to prepare statements such as
// CREATE TABLE. Statements with values are always prepared and bound.
void run(QSqlQuery& q, const QString& sql, const Binds& binds) {
    if (binds.isEmpty()) {
        if (!q.exec(sql)) raiseSqlError(q.lastError());
        return;
    }
    if (!q.prepare(sql)) raiseSqlError(q.lastError());
    for (const QVariant& b : binds) q.addBindValue(b);
    if (!q.exec()) raiseSqlError(q.lastError());
}

bool changesSchema(const QString& sql) {
    const QStringView s = QStringView(sql).trimmed();
    for (const QStringView word : {u"CREATE", u"ALTER", u"DROP"})
        if (s.startsWith(word, Qt::CaseInsensitive)) return true;
    return false;
}
}  // namespace

void raiseDbError(const QString& description, long number) { throw DbError(number, kDbSource, description); }

// ---- Field ----

bool Field::isNull() const { return value_.isNull() || !value_.isValid(); }

int Field::toInt() const {
    if (isNull()) raiseNull(name_);
    double d = numberOf(value_);
    if (d > 2147483647.5 || d < -2147483648.5) throw RuntimeError(6, kRecordsetSource, QStringLiteral("Overflow"));
    // Conversions to whole numbers round half to even.
    return static_cast<int>(std::nearbyint(d));
}

double Field::toDouble() const {
    if (isNull()) raiseNull(name_);
    return numberOf(value_);
}

QString Field::toString() const {
    if (isNull()) raiseNull(name_);
    return text();
}

QString Field::text() const {
    if (isNull()) return QString();
    switch (value_.typeId()) {
        case QMetaType::Double:
        case QMetaType::Float: {
            double d = value_.toDouble();
            return QString::number(d, 'g', 15);
        }
        // As the file stores them, whichever back end read them.
        case QMetaType::QDate:
            return value_.toDate().toString(Qt::ISODate);
        case QMetaType::QDateTime:
            return value_.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        default:
            return value_.toString();
    }
}

QDate Field::toDate() const {
    if (isNull()) raiseNull(name_);
    if (value_.typeId() == QMetaType::QDate) return value_.toDate();
    if (value_.typeId() == QMetaType::QDateTime) return value_.toDateTime().date();
    const QString s = value_.toString().trimmed();
    QDate d = QDate::fromString(s.left(10), Qt::ISODate);
    if (!d.isValid()) d = QDate::fromString(s, QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid()) raiseMismatch();
    return d;
}

// ---- Recordset ----

Recordset::Recordset(QStringList names, QVector<QVector<QVariant>> rows)
    : open_(true), names_(std::move(names)), rows_(std::move(rows)) {}

void Recordset::Close() {
    open_ = false;
    names_.clear();
    rows_.clear();
    pos_ = 0;
}

void Recordset::requireRow() const {
    if (!open_)
        throw RuntimeError(3704, kRecordsetSource,
                           QStringLiteral("Operation is not allowed when the object is closed."));
    if (pos_ < 0 || pos_ >= rows_.size())
        throw RuntimeError(3021, kRecordsetSource,
                           QStringLiteral("Either BOF or EOF is True, or the current record has been deleted. "
                                          "Requested operation requires a current record."));
}

void Recordset::MoveNext() {
    if (pos_ >= rows_.size()) requireRow();
    ++pos_;
}

void Recordset::MovePrevious() {
    if (pos_ < 0) requireRow();
    --pos_;
}

void Recordset::setAbsolutePosition(int position) {
    if (position < 1 || position > rows_.size()) requireRow();
    pos_ = position - 1;
}

QString Recordset::GetString() {
    if (!open_)
        throw RuntimeError(3704, kRecordsetSource,
                           QStringLiteral("Operation is not allowed when the object is closed."));
    QString out;
    for (; pos_ >= 0 && pos_ < rows_.size(); ++pos_) {
        for (int i = 0; i < names_.size(); ++i) {
            if (i > 0) out += QLatin1Char('\t');
            out += Field(names_[i], rows_[pos_][i]).text();
        }
        out += QLatin1Char('\r');
    }
    return out;
}

QString Recordset::FieldName(int i) const {
    if (i < 0 || i >= names_.size())
        throw RuntimeError(3265, kRecordsetSource,
                           QStringLiteral("Item cannot be found in the collection corresponding to the requested "
                                          "name or ordinal."));
    return names_[i];
}

int Recordset::fieldIndex(const QString& name) const {
    for (int i = 0; i < names_.size(); ++i)
        if (names_[i].compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

Field Recordset::Fields(int i) const {
    const QString name = FieldName(i);
    requireRow();
    return Field(name, rows_[pos_][i]);
}

Field Recordset::Fields(const QString& name) const {
    int i = fieldIndex(name);
    if (i < 0) FieldName(-1);
    return Fields(i);
}

// ---- ConnectionSpec ----

ConnectionSpec ConnectionSpec::parse(const QString& connectionString) {
    ConnectionSpec spec;
    for (const QString& part : connectionString.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const int eq = part.indexOf(QLatin1Char('='));
        if (eq < 0) continue;
        const QString key = part.left(eq).trimmed().toUpper();
        const QString value = part.mid(eq + 1).trimmed();
        if (key == QLatin1String("DRIVER"))
            spec.driver = value;
        else if (key == QLatin1String("DATABASE"))
            spec.database = value;
        else if (key == QLatin1String("HOST"))
            spec.host = value;
        else if (key == QLatin1String("PORT"))
            spec.port = value.toInt();
        else if (key == QLatin1String("OPTIONS"))
            spec.options = value;
    }
    if (spec.driver.isEmpty()) spec.driver = QStringLiteral("QSQLITE");
    return spec;
}

QString ConnectionSpec::toString() const {
    QString s = QStringLiteral("DRIVER=%1;DATABASE=%2").arg(driver, database);
    if (!host.isEmpty()) s += QStringLiteral(";HOST=") + host;
    if (port) s += QStringLiteral(";PORT=") + QString::number(port);
    if (!options.isEmpty()) s += QStringLiteral(";OPTIONS=") + options;
    return s;
}

// ---- Connection ----

struct Connection::Catalogue {
    QHash<QString, QString> tables;               // upper-cased name -> the name as stored
    QHash<QString, QHash<QString, int>> columns;  // upper-cased table name -> its columns
};

Connection::Connection() {
    static std::atomic<int> counter{0};
    name_ = QStringLiteral("kavrol-%1").arg(++counter);
}

Connection::~Connection() { Close(); }

QSqlDatabase Connection::db() const { return QSqlDatabase::database(name_, false); }

void Connection::Open(const QString& connectionString, const QString& user, const QString& password) {
    Close();
    const ConnectionSpec spec = ConnectionSpec::parse(connectionString);
    if (!QSqlDatabase::isDriverAvailable(spec.driver))
        raiseDbError(QStringLiteral("The data driver %1 is not installed").arg(spec.driver));
    if (spec.driver == QLatin1String("QSQLITE")) {
        // Opening a missing file would make an empty one; a missing data file is a failure.
        if (spec.database.isEmpty() || !QFileInfo(spec.database).isFile())
            raiseDbError(QStringLiteral("Could not find file '%1'.").arg(spec.database));
    }
    {
        QSqlDatabase d = QSqlDatabase::addDatabase(spec.driver, name_);
        added_ = true;
        d.setDatabaseName(spec.database);
        if (!spec.host.isEmpty()) d.setHostName(spec.host);
        if (spec.port) d.setPort(spec.port);
        QString options = spec.options;
        if (spec.driver == QLatin1String("QSQLITE")) {
            options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000") + (options.isEmpty() ? QString() : ";" + options);
        } else {
            d.setUserName(user);
            d.setPassword(password);
            // The session names its counter, so other counters can tell that it runs (last, so it wins).
            if (spec.driver == QLatin1String("QPSQL"))
                options += (options.isEmpty() ? QString() : QStringLiteral(";")) + QStringLiteral("application_name=") +
                           counterSessionName();
        }
        d.setConnectOptions(options);
        if (!d.open()) {
            QSqlError e = d.lastError();
            d = QSqlDatabase();
            Close();
            raiseSqlError(e);
        }
    }
    try {
        if (driverName() == QLatin1String("QSQLITE")) {
            installCaseFolding(db());
            Execute(QStringLiteral("PRAGMA foreign_keys = OFF"));
            // Years of bills make a file of a few gigabytes; stock and outstanding sums walk large indexes,
            // so keep more of them in memory than the 2 MB SQLite keeps by default.
            Execute(QStringLiteral("PRAGMA cache_size = -65536"));
            // A file that is no database fails here rather than at the first screen.
            OpenRecordset(QStringLiteral("PRAGMA journal_mode = WAL"));
            OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM sqlite_master"));
        }
        rebuildFoldedIndexes(*this);
    } catch (...) {
        Close();
        throw;
    }
}

void Connection::Close() {
    if (!added_) return;
    {
        QSqlDatabase d = db();
        if (d.isOpen()) d.close();
    }
    QSqlDatabase::removeDatabase(name_);
    added_ = false;
    transactionDepth_ = 0;
    rollbackOnly_ = false;
    schemaChangedInTransaction_ = false;
    forgetSchema();
}

bool Connection::isOpen() const { return added_ && db().isOpen(); }

QString Connection::driverName() const { return added_ ? db().driverName() : QString(); }

bool Connection::isSQLite() const { return driverName() == QLatin1String("QSQLITE"); }

QString Connection::forUpdate() const { return isSQLite() ? QString() : QStringLiteral(" FOR UPDATE"); }

void Connection::requireOpen() const {
    if (!isOpen())
        throw DbError(3704, QStringLiteral("Kavrol.Connection"),
                      QStringLiteral("Operation is not allowed when the object is closed."));
}

Recordset Connection::OpenRecordset(const QString& sql, const Binds& binds) const {
    requireOpen();
    ++statements_;
    QSqlQuery q(db());
    q.setForwardOnly(true);
    run(q, sql, binds);
    QStringList names;
    const QSqlRecord rec = q.record();
    for (int i = 0; i < rec.count(); ++i) names << rec.fieldName(i);
    QVector<QVector<QVariant>> rows;
    while (q.next()) {
        QVector<QVariant> row(names.size());
        for (int i = 0; i < names.size(); ++i) row[i] = q.value(i);
        rows.push_back(std::move(row));
    }
    if (q.lastError().isValid()) raiseSqlError(q.lastError());
    return Recordset(names, std::move(rows));
}

int Connection::Execute(const QString& sql, const Binds& binds) const {
    requireOpen();
    ++statements_;
    if (changesSchema(sql)) {
        // Learnt again at the next question; a rollback undoes the change, so it forgets it again.
        forgetSchema();
        if (transactionDepth_ > 0) schemaChangedInTransaction_ = true;
    }
    QSqlQuery q(db());
    run(q, sql, binds);
    return q.numRowsAffected();
}

void Connection::BeginTrans() {
    requireOpen();
    if (transactionDepth_ == 0) {
        ++statements_;
        if (isSQLite()) {
            // Take the write lock at the start: a transaction that first reads and later writes could
            // otherwise fail when another counter writes in between.
            QSqlQuery q(db());
            if (!q.exec(QStringLiteral("BEGIN IMMEDIATE"))) raiseSqlError(q.lastError());
        } else if (!db().transaction()) {
            raiseSqlError(db().lastError());
        }
        rollbackOnly_ = false;
    }
    ++transactionDepth_;
}

void Connection::CommitTrans() {
    requireOpen();
    if (transactionDepth_ == 0) raiseDbError(QStringLiteral("No transaction is active."), 3020);
    if (--transactionDepth_ > 0) return;
    ++statements_;
    bool ok = rollbackOnly_ ? (db().rollback(), false) : db().commit();
    QSqlError e = db().lastError();
    if (!ok && !rollbackOnly_) db().rollback();
    const bool refused = rollbackOnly_;
    rollbackOnly_ = false;
    if (!ok && schemaChangedInTransaction_) forgetSchema();
    schemaChangedInTransaction_ = false;
    if (transactionEndHook_) transactionEndHook_();
    if (refused) raiseDbError(QStringLiteral("The save was abandoned by an earlier failure."), 3020);
    if (!ok) raiseSqlError(e);
}

void Connection::RollbackTrans() {
    if (transactionDepth_ == 0) return;
    if (--transactionDepth_ > 0) {
        rollbackOnly_ = true;
        return;
    }
    ++statements_;
    if (isOpen()) db().rollback();
    rollbackOnly_ = false;
    if (schemaChangedInTransaction_) forgetSchema();
    schemaChangedInTransaction_ = false;
    if (transactionEndHook_) transactionEndHook_();
}

void Connection::forgetSchema() const { catalogue_.reset(); }

void Connection::learnTables() const {
    requireOpen();
    if (catalogue_) return;
    auto learnt = std::make_unique<Catalogue>();
    ++statements_;
    for (const QString& t : db().tables()) learnt->tables.insert(t.toUpper(), t);
    catalogue_ = std::move(learnt);
}

const QHash<QString, int>* Connection::catalogueColumns(const QString& table) const {
    learnTables();
    const QString key = table.toUpper();
    const auto stored = catalogue_->tables.constFind(key);
    if (stored == catalogue_->tables.constEnd()) return nullptr;
    auto columns = catalogue_->columns.find(key);
    if (columns == catalogue_->columns.end()) {
        ++statements_;
        const QSqlRecord rec = db().record(*stored);
        QHash<QString, int> learnt;
        for (int i = 0; i < rec.count(); ++i) learnt.insert(rec.fieldName(i).toUpper(), rec.field(i).metaType().id());
        columns = catalogue_->columns.insert(key, learnt);
    }
    return &*columns;
}

bool Connection::hasTable(const QString& table) const {
    learnTables();
    return catalogue_->tables.contains(table.toUpper());
}

bool Connection::hasColumn(const QString& table, const QString& column) const {
    const QHash<QString, int>* columns = catalogueColumns(table);
    return columns && columns->contains(column.toUpper());
}

bool Connection::isNumericColumn(const QString& table, const QString& column) const {
    const QHash<QString, int>* columns = catalogueColumns(table);
    if (!columns) return false;
    switch (columns->value(column.toUpper(), QMetaType::UnknownType)) {
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::ULongLong:
        case QMetaType::Double:
            return true;
        default:
            return false;
    }
}

// ---- DbTransaction ----

DbTransaction::DbTransaction(Connection& connection) : connection_(connection) { connection_.BeginTrans(); }

DbTransaction::~DbTransaction() {
    if (!done_) connection_.RollbackTrans();
}

void DbTransaction::commit() {
    done_ = true;
    connection_.CommitTrans();
}

// ---- data file ----

QString schemaText() {
    QFile f(QStringLiteral(":/db/schema.sql"));
    if (!f.open(QIODevice::ReadOnly)) raiseDbError(QStringLiteral("The schema of the data file is missing."), 53);
    return QString::fromUtf8(f.readAll());
}

QStringList schemaStatements() {
    QStringList statements;
    QString current;
    for (const QString& line : schemaText().split(QLatin1Char('\n'))) {
        const QString t = line.trimmed();
        if (t.isEmpty() || t.startsWith(QLatin1String("--"))) continue;
        current += line + QLatin1Char('\n');
        if (t.endsWith(QLatin1Char(';'))) {
            current = current.trimmed();
            current.chop(1);
            statements << current;
            current.clear();
        }
    }
    if (!current.trimmed().isEmpty()) statements << current.trimmed();
    return statements;
}

void CreateServerDatabase(const QString& connectionString, const QString& user, const QString& password) {
    const ConnectionSpec spec = ConnectionSpec::parse(connectionString);
    if (spec.driver == QLatin1String("QSQLITE"))
        raiseDbError(QStringLiteral("A server database needs a server driver, not %1.").arg(spec.driver), 5);
    static const QRegularExpression name(QStringLiteral("^[a-z_][a-z0-9_]*$"));
    if (!name.match(spec.database).hasMatch())
        raiseDbError(
            QStringLiteral("'%1' is no valid database name (lower-case letters, digits and _).").arg(spec.database), 5);
    {
        ConnectionSpec maintenance = spec;
        maintenance.database = QStringLiteral("postgres");
        Connection admin;
        admin.Open(maintenance.toString(), user, password);
        // Code-point order, as the embedded file sorts: the prefix searches of the type-ahead lists rely on it.
        // Letters of every script upper-cased, as the embedded file's UPPER does.
        admin.Execute(
            QStringLiteral("CREATE DATABASE %1 TEMPLATE template0 ENCODING 'UTF8' LC_COLLATE 'C' LC_CTYPE 'C.UTF-8'")
                .arg(spec.database));
        admin.Close();
    }
    Connection c;
    c.Open(connectionString, user, password);
    DbTransaction transaction(c);
    for (const QString& statement : schemaStatements()) c.Execute(statement);
    transaction.commit();
    c.Close();
}

void CreateDataFile(const QString& path) {
    if (QFileInfo::exists(path)) raiseDbError(QStringLiteral("The data file '%1' already exists.").arg(path), 58);
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            raiseDbError(QStringLiteral("Cannot create the data file '%1': %2").arg(path, f.errorString()), 75);
        // Owner-only before anything is written into it.
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    try {
        Connection c;
        c.Open(ConnectionSpec{QStringLiteral("QSQLITE"), path, {}, 0, {}}.toString(), {}, {});
        c.BeginTrans();
        try {
            for (const QString& statement : schemaStatements()) c.Execute(statement);
            c.CommitTrans();
        } catch (...) {
            c.RollbackTrans();
            throw;
        }
        c.Close();
    } catch (...) {
        QFile::remove(path);
        QFile::remove(path + QStringLiteral("-wal"));
        QFile::remove(path + QStringLiteral("-shm"));
        throw;
    }
}

QString writeRefusal(Connection& connection) {
    try {
        DbTransaction probe(connection);
        connection.Execute(QStringLiteral("UPDATE CONTROLS SET AutoRateYN = AutoRateYN WHERE 1 = 0"));
    } catch (const DbError& e) {
        // The embedded file tells a file it may not write (SQLITE_READONLY, SQLITE_PERM) from one that is
        // busy; a server refuses a read-only session or a user without the right alike.
        const long code = std::labs(e.number()) & 0xff;
        if (!connection.isSQLite() || code == 8 || code == 3) return e.description();
    }
    return QString();
}

}  // namespace kavrol
