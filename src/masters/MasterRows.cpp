#include "masters/MasterRows.h"

#include <QStringList>
#include <algorithm>

#include "core/numbering/Counters.h"

namespace kavrol {

int nextTableCode(Connection& connection, const QString& table, const QString& column, int lowest) {
    if (!connection.inTransaction()) raiseDbError(QStringLiteral("A new code is drawn inside a transaction."), -3265);
    return int(std::max<qint64>(lowest, nextHighestCode(connection, table, column)));
}

void insertRow(Connection& connection, const QString& table, const ColumnValues& values) {
    requireIdentifier(table);
    QStringList columns, marks;
    Binds binds;
    for (const auto& [column, value] : values) {
        requireIdentifier(column);
        columns << column;
        marks << QStringLiteral("?");
        binds << value;
    }
    connection.Execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                           .arg(table, columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
                       binds);
}

int updateRow(Connection& connection, const QString& table, const ColumnValues& values, const QString& keyColumn,
              const QVariant& key) {
    requireIdentifier(table);
    requireIdentifier(keyColumn);
    QStringList sets;
    Binds binds;
    for (const auto& [column, value] : values) {
        requireIdentifier(column);
        sets << column + QStringLiteral(" = ?");
        binds << value;
    }
    binds << key;
    return connection.Execute(
        QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?").arg(table, sets.join(QStringLiteral(", ")), keyColumn), binds);
}

bool referenceTaken(Connection& connection, const QString& table, const QString& refColumn, const QString& reference) {
    requireIdentifier(table);
    requireIdentifier(refColumn);
    if (!connection.inTransaction())
        raiseDbError(QStringLiteral("A reference is checked inside the save's transaction."), -3265);
    if (!connection.isSQLite())
        connection.Execute(QStringLiteral("LOCK TABLE %1 IN SHARE ROW EXCLUSIVE MODE").arg(table));
    const Recordset rs = connection.OpenRecordset(
        QStringLiteral("SELECT COUNT(*) FROM %1 WHERE UPPER(TRIM(%2)) = UPPER(?)").arg(table, refColumn),
        {reference.trimmed()});
    return !rs.eof() && rs.Fields(0).toInt() > 0;
}

}  // namespace kavrol
