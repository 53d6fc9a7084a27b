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

}  // namespace kavrol
