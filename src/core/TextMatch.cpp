#include "core/TextMatch.h"

#include <sqlite3.h>

#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QStringList>
#include <cstring>
#include <new>

#include "core/Database.h"

namespace kavrol {

namespace {

constexpr QChar kEscape = QLatin1Char('!');

// UPPER as the data file's connection runs it: each character to its upper-case letter, where it has one
// of its own (the server's UPPER maps one character to one too, so "ß" stays "ß").
void foldUpper(sqlite3_context* context, int, sqlite3_value** values) {
    if (sqlite3_value_type(values[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(values[0]));
    const int size = sqlite3_value_bytes(values[0]);
    if (!text) {
        sqlite3_result_error_nomem(context);
        return;
    }
    bool ascii = true;
    for (int i = 0; i < size && ascii; ++i) ascii = (static_cast<unsigned char>(text[i]) & 0x80) == 0;
    try {
        if (ascii) {
            // Most references and names: no conversion needed.
            auto* out = static_cast<char*>(sqlite3_malloc(size + 1));
            if (!out) throw std::bad_alloc();
            for (int i = 0; i < size; ++i) out[i] = (text[i] >= 'a' && text[i] <= 'z') ? char(text[i] - 32) : text[i];
            out[size] = 0;
            sqlite3_result_text(context, out, size, sqlite3_free);
            return;
        }
        QList<uint> characters = QString::fromUtf8(text, size).toUcs4();
        for (uint& c : characters) c = QChar::toUpper(char32_t(c));
        const QByteArray folded =
            QString::fromUcs4(reinterpret_cast<const char32_t*>(characters.constData()), characters.size()).toUtf8();
        sqlite3_result_text(context, folded.constData(), int(folded.size()), SQLITE_TRANSIENT);
    } catch (...) {
        sqlite3_result_error_nomem(context);
    }
}

struct FoldedIndex {
    QString name;       // as the schema names it now
    QString before;     // as files made before named it
    QString statement;  // the schema's CREATE INDEX
};

const QList<FoldedIndex>& foldedIndexes() {
    static const QList<FoldedIndex> indexes = [] {
        QList<FoldedIndex> found;
        static const QRegularExpression create(QStringLiteral("^CREATE INDEX IF NOT EXISTS (ix_\\w+_fold_\\w+) ON"),
                                               QRegularExpression::CaseInsensitiveOption);
        for (const QString& statement : schemaStatements()) {
            const QRegularExpressionMatch m = create.match(statement.trimmed());
            if (!m.hasMatch()) continue;
            const QString name = m.captured(1).toLower();
            found.append({name, QString(name).replace(QStringLiteral("_fold_"), QStringLiteral("_upper_")), statement});
        }
        return found;
    }();
    return indexes;
}

QStringList existingIndexes(const Connection& connection, const QStringList& names) {
    const QString marks = QStringList(names.size(), QStringLiteral("?")).join(QStringLiteral(", "));
    const QString sql =
        connection.isSQLite()
            ? QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND name IN (%1)").arg(marks)
            : QStringLiteral(
                  "SELECT indexname FROM pg_indexes WHERE schemaname = current_schema() "
                  "AND indexname IN (%1)")
                  .arg(marks);
    Binds binds;
    for (const QString& n : names) binds << n;
    QStringList existing;
    for (Recordset rs = connection.OpenRecordset(sql, binds); !rs.eof(); rs.MoveNext()) existing << rs.Fields(0).text();
    return existing;
}

}  // namespace

QString likeCondition(const QString& column) {
    return QStringLiteral("UPPER(%1) LIKE UPPER(?) ESCAPE '%2'").arg(column, kEscape);
}

QString likeEscaped(const QString& typed) {
    QString escaped;
    escaped.reserve(typed.size() + 4);
    for (const QChar c : typed) {
        if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == kEscape) escaped += kEscape;
        escaped += c;
    }
    return escaped;
}

QString containsPattern(const QString& typed) { return QStringLiteral("%") + likeEscaped(typed) + QStringLiteral("%"); }

void installCaseFolding(const QSqlDatabase& db) {
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    sqlite3* connection = nullptr;
    if (handle.isValid() && std::strcmp(handle.typeName(), "sqlite3*") == 0)
        connection = *static_cast<sqlite3* const*>(handle.constData());
    if (!connection) raiseDbError(QStringLiteral("The data file's connection offers no handle for its functions."));
    const int rc =
        sqlite3_create_function_v2(connection, "upper", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS,
                                   nullptr, foldUpper, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        raiseDbError(QStringLiteral("The data file's upper-casing could not be set: %1")
                         .arg(QString::fromUtf8(sqlite3_errstr(rc))));
}

void rebuildFoldedIndexes(Connection& connection) {
    const QList<FoldedIndex>& indexes = foldedIndexes();
    if (indexes.isEmpty()) return;
    QStringList names;
    for (const FoldedIndex& index : indexes) names << index.before;
    if (existingIndexes(connection, names).isEmpty()) return;

    // Looked at again inside the transaction (under the data file's write lock): another counter may have
    // done it meanwhile.
    DbTransaction transaction(connection);
    const QStringList before = existingIndexes(connection, names);
    names.clear();
    for (const FoldedIndex& index : indexes) names << index.name;
    const QStringList now = existingIndexes(connection, names);
    for (const FoldedIndex& index : indexes) {
        if (!before.contains(index.before, Qt::CaseInsensitive)) continue;
        if (connection.isSQLite() || now.contains(index.name, Qt::CaseInsensitive)) {
            connection.Execute(QStringLiteral("DROP INDEX IF EXISTS %1").arg(index.before));
            connection.Execute(index.statement);
        } else {
            connection.Execute(QStringLiteral("ALTER INDEX IF EXISTS %1 RENAME TO %2").arg(index.before, index.name));
        }
    }
    transaction.commit();
}

}  // namespace kavrol
