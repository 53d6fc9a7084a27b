#include "core/SchemaUpgrade.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

namespace kavrol {

namespace {

// Columns that older data files gain with values of their own. A column without a rule here is added
// empty (Null), which every reader takes as its default.
const std::vector<ColumnFill> kColumnFills = {
    // The default printer, the KOT printer and the cash-drawer code had shared the columns of the foot
    // note, the company add message and the invoice heading; they start from what those hold.
    {"CONTROLS", "DefaultPrinterName", "UPDATE CONTROLS SET DefaultPrinterName = FootNoteMessage"},
    {"CONTROLS", "KOTPrinterName", "UPDATE CONTROLS SET KOTPrinterName = SoftAddMessage"},
    {"CONTROLS", "CashDrawerCode", "UPDATE CONTROLS SET CashDrawerCode = InvoiceHeading"},
};

// ---- the schema as its text defines it ----

struct SchemaColumn {
    QString key;         // the name upper-cased, quotes removed
    QString definition;  // name and type as written, without key words
};

struct SchemaKey {
    QStringList keys;     // the column names upper-cased
    QStringList written;  // the column names as written
};

struct SchemaTable {
    QString name;  // as written
    QString key;
    QString create;
    std::vector<SchemaColumn> columns;
    std::vector<SchemaKey> uniqueKeys;  // the primary key and the unique ones
    QStringList inserts;                // the rows a new data file ships in it
};

struct SchemaIndex {
    QString key;
    QString statement;
};

struct Schema {
    std::vector<SchemaTable> tables;
    std::vector<SchemaIndex> indexes;
};

[[noreturn]] void notUnderstood(const QString& statement) {
    raiseDbError(QStringLiteral("The upgrade of the data file does not understand the schema statement: %1")
                     .arg(statement.simplified().left(120)));
}

QString identifierKey(QString name) {
    name = name.trimmed();
    if (name.size() >= 2 && name.startsWith(QLatin1Char('"')) && name.endsWith(QLatin1Char('"')))
        name = name.mid(1, name.size() - 2);
    return name.toUpper();
}

// The parts of a list between the commas outside parentheses and quotes.
QStringList splitTopLevel(const QString& text) {
    QStringList parts;
    QString current;
    int depth = 0;
    bool quoted = false;
    for (const QChar ch : text) {
        if (ch == QLatin1Char('"')) quoted = !quoted;
        if (!quoted) {
            if (ch == QLatin1Char('(')) ++depth;
            if (ch == QLatin1Char(')')) --depth;
            if (ch == QLatin1Char(',') && depth == 0) {
                parts << current.trimmed();
                current.clear();
                continue;
            }
        }
        current += ch;
    }
    if (!current.trimmed().isEmpty()) parts << current.trimmed();
    return parts;
}

SchemaKey keyOf(const QStringList& written) {
    SchemaKey key;
    for (const QString& column : written) {
        key.written << column.trimmed();
        key.keys << identifierKey(column);
    }
    return key;
}

SchemaTable parseTable(const QString& statement) {
    static const QRegularExpression shape(
        QStringLiteral(R"(^CREATE\s+TABLE\s+(?:IF\s+NOT\s+EXISTS\s+)?("[^"]+"|\S+)\s*\((.*)\)\s*$)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression tableKey(
        QStringLiteral(R"(^(PRIMARY\s+KEY|UNIQUE)\s*\((.*)\)$)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression otherConstraint(QStringLiteral(R"(^(CONSTRAINT|FOREIGN\s+KEY|CHECK)\b)"),
                                                    QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression columnKey(QStringLiteral(R"(\s+(PRIMARY\s+KEY|UNIQUE)\b)"),
                                              QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression columnName(QStringLiteral(R"(^("[^"]+"|\S+))"));
    const QRegularExpressionMatch m = shape.match(statement.trimmed());
    if (!m.hasMatch()) notUnderstood(statement);
    SchemaTable table;
    table.name = m.captured(1);
    table.key = identifierKey(table.name);
    table.create = statement;
    for (const QString& item : splitTopLevel(m.captured(2))) {
        const QRegularExpressionMatch k = tableKey.match(item);
        if (k.hasMatch()) {
            table.uniqueKeys.push_back(keyOf(splitTopLevel(k.captured(2))));
            continue;
        }
        if (otherConstraint.match(item).hasMatch()) notUnderstood(statement);
        const QString name = columnName.match(item).captured(1);
        QString definition = item;
        if (definition.contains(columnKey)) {
            table.uniqueKeys.push_back(keyOf({name}));
            definition.remove(columnKey);
        }
        table.columns.push_back({identifierKey(name), definition.simplified()});
    }
    return table;
}

Schema parseSchema() {
    static const QRegularExpression createTable(QStringLiteral(R"(^CREATE\s+TABLE\b)"),
                                                QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression createIndex(
        QStringLiteral(R"(^CREATE\s+(?:UNIQUE\s+)?INDEX\s+(?:IF\s+NOT\s+EXISTS\s+)?(\S+)\s+ON\s+(\S+))"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression insert(QStringLiteral(R"(^INSERT\s+INTO\s+("[^"]+"|[^\s(]+))"),
                                           QRegularExpression::CaseInsensitiveOption);
    Schema schema;
    QHash<QString, size_t> tableAt;
    for (const QString& statement : schemaStatements()) {
        if (createTable.match(statement).hasMatch()) {
            SchemaTable table = parseTable(statement);
            tableAt.insert(table.key, schema.tables.size());
            schema.tables.push_back(std::move(table));
        } else if (const QRegularExpressionMatch m = createIndex.match(statement); m.hasMatch()) {
            schema.indexes.push_back({identifierKey(m.captured(1)), statement});
        } else if (const QRegularExpressionMatch m = insert.match(statement); m.hasMatch()) {
            const auto at = tableAt.constFind(identifierKey(m.captured(1)));
            if (at == tableAt.constEnd()) notUnderstood(statement);
            schema.tables[*at].inserts << statement;
        } else {
            notUnderstood(statement);
        }
    }
    return schema;
}

const Schema& builtInSchema() {
    static const Schema schema = parseSchema();
    return schema;
}

// ---- what the data file has ----

struct Catalogue {
    QHash<QString, QSet<QString>> columns;            // table -> its columns, upper-cased
    QHash<QString, QList<QSet<QString>>> uniqueKeys;  // table -> column sets of its unique indexes and key
    QSet<QString> indexes;
};

Catalogue readCatalogue(const Connection& c) {
    Catalogue cat;
    auto upper = [](const Field& f) { return f.text().toUpper(); };
    QHash<QString, QHash<QString, QSet<QString>>> keyColumns;  // table -> index -> columns
    if (c.isSQLite()) {
        Recordset rs = c.OpenRecordset(
            QStringLiteral("SELECT m.name, p.name, p.pk FROM sqlite_master m JOIN pragma_table_info(m.name) p "
                           "WHERE m.type = 'table'"));
        for (; !rs.eof(); rs.MoveNext()) {
            cat.columns[upper(rs[0])].insert(upper(rs[1]));
            if (rs[2].toInt() > 0) keyColumns[upper(rs[0])][QString()].insert(upper(rs[1]));
        }
        rs = c.OpenRecordset(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index'"));
        for (; !rs.eof(); rs.MoveNext()) cat.indexes.insert(upper(rs[0]));
        rs = c.OpenRecordset(
            QStringLiteral("SELECT m.name, l.name, i.name FROM sqlite_master m JOIN pragma_index_list(m.name) l "
                           "JOIN pragma_index_info(l.name) i WHERE m.type = 'table' AND l.\"unique\" = 1"));
        for (; !rs.eof(); rs.MoveNext()) keyColumns[upper(rs[0])][upper(rs[1])].insert(upper(rs[2]));
    } else {
        const QString here = QStringLiteral("(SELECT oid FROM pg_namespace WHERE nspname = current_schema())");
        Recordset rs = c.OpenRecordset(
            QStringLiteral("SELECT c.relname, a.attname FROM pg_class c JOIN pg_attribute a ON a.attrelid = c.oid "
                           "WHERE c.relnamespace = %1 AND c.relkind IN ('r', 'p') AND a.attnum > 0 "
                           "AND NOT a.attisdropped")
                .arg(here));
        for (; !rs.eof(); rs.MoveNext()) cat.columns[upper(rs[0])].insert(upper(rs[1]));
        rs = c.OpenRecordset(
            QStringLiteral("SELECT c.relname FROM pg_class c WHERE c.relnamespace = %1 AND c.relkind = 'i'").arg(here));
        for (; !rs.eof(); rs.MoveNext()) cat.indexes.insert(upper(rs[0]));
        rs = c.OpenRecordset(
            QStringLiteral("SELECT t.relname, i.relname, a.attname FROM pg_index x "
                           "JOIN pg_class t ON t.oid = x.indrelid JOIN pg_class i ON i.oid = x.indexrelid "
                           "JOIN pg_attribute a ON a.attrelid = t.oid AND a.attnum = ANY (x.indkey) "
                           "WHERE x.indisunique AND t.relnamespace = %1")
                .arg(here));
        for (; !rs.eof(); rs.MoveNext()) keyColumns[upper(rs[0])][upper(rs[1])].insert(upper(rs[2]));
    }
    for (auto table = keyColumns.cbegin(); table != keyColumns.cend(); ++table)
        for (const QSet<QString>& columns : table.value()) cat.uniqueKeys[table.key()] << columns;
    return cat;
}

void requireAnySchemaTable(const Catalogue& cat) {
    for (const SchemaTable& table : builtInSchema().tables)
        if (cat.columns.contains(table.key)) return;
    raiseDbError(QStringLiteral("The file holds none of the tables of a Kavrol data file."), 3343);
}

QString keyIndexName(const SchemaTable& table, const SchemaKey& key) {
    return (QStringLiteral("uk_") + table.key + QLatin1Char('_') + key.keys.join(QLatin1Char('_'))).toLower();
}

}  // namespace

const std::vector<ColumnFill>& columnFills() { return kColumnFills; }

const std::vector<BaselineTable>& baselineTables() {
    static const std::vector<BaselineTable> tables = [] {
        QFile f(QStringLiteral(":/db/baseline-columns.txt"));
        if (!f.open(QIODevice::ReadOnly))
            raiseDbError(QStringLiteral("The list of the columns of a data file is missing."), 53);
        std::vector<BaselineTable> list;
        for (const QString& line : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
            if (line.trimmed().startsWith(QLatin1Char('#'))) continue;
            for (const QString& word : line.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                if (word.endsWith(QLatin1Char(':')))
                    list.push_back({word.chopped(1), {}});
                else if (!list.empty())
                    list.back().columns << word;
            }
        }
        return list;
    }();
    return tables;
}

void requireSchemaTables(const Connection& connection) { requireAnySchemaTable(readCatalogue(connection)); }

QStringList schemaUpgradeStatements(const Connection& connection) {
    const Schema& schema = builtInSchema();
    const Catalogue cat = readCatalogue(connection);
    requireAnySchemaTable(cat);

    QStringList steps;
    for (const SchemaTable& table : schema.tables) {
        if (!cat.columns.contains(table.key)) {
            steps << table.create;
            steps << table.inserts;
            continue;
        }
        const QSet<QString>& has = cat.columns[table.key];
        for (const SchemaColumn& column : table.columns) {
            if (has.contains(column.key)) continue;
            steps << QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(table.name, column.definition);
            for (const ColumnFill& fill : kColumnFills)
                if (identifierKey(QString::fromLatin1(fill.table)) == table.key &&
                    identifierKey(QString::fromLatin1(fill.column)) == column.key)
                    steps << QString::fromUtf8(fill.statement);
        }
        const QList<QSet<QString>> keys = cat.uniqueKeys.value(table.key);
        for (const SchemaKey& key : table.uniqueKeys) {
            const QSet<QString> wanted(key.keys.cbegin(), key.keys.cend());
            if (keys.contains(wanted)) continue;
            // A key cannot be added to a table that exists; a unique index keeps it just the same.
            steps << QStringLiteral("CREATE UNIQUE INDEX IF NOT EXISTS %1 ON %2 (%3)")
                         .arg(keyIndexName(table, key), table.name, key.written.join(QStringLiteral(", ")));
        }
    }
    for (const SchemaIndex& index : schema.indexes)
        if (!cat.indexes.contains(index.key)) steps << index.statement;
    return steps;
}

int UpgradeDataFile(Connection& connection) {
    if (schemaUpgradeStatements(connection).isEmpty()) return 0;
    DbTransaction transaction(connection);
    // Another counter may be upgrading the same file: the one that waited finds it done. (The embedded
    // file's transaction holds the write lock already.)
    if (!connection.isSQLite())
        connection.Execute(QStringLiteral("SELECT pg_advisory_xact_lock(?)"), {qlonglong(0x4b6176726f6c)});
    const QStringList steps = schemaUpgradeStatements(connection);
    for (const QString& step : steps) connection.Execute(step);
    transaction.commit();
    return steps.size();
}

}  // namespace kavrol
