#include "core/numbering/Counters.h"

#include <QRegularExpression>
#include <cmath>

namespace kavrol {

void requireIdentifier(const QString& name) {
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$|^\"[A-Za-z_][A-Za-z0-9_]*\"$"));
    if (!identifier.match(name).hasMatch()) raiseDbError(QStringLiteral("Invalid name '%1'.").arg(name), -3265);
}

std::optional<qint64> nextCounter(Connection& connection, const CounterSpec& counter, bool take) {
    requireIdentifier(counter.table);
    requireIdentifier(counter.column);
    if (!counter.keyColumn.isEmpty()) requireIdentifier(counter.keyColumn);
    const QString where =
        counter.keyColumn.isEmpty() ? QString() : QStringLiteral(" WHERE %1 = ?").arg(counter.keyColumn);
    const Binds keyBinds = counter.keyColumn.isEmpty() ? Binds{} : Binds{counter.key};

    auto draw = [&]() -> std::optional<qint64> {
        const Recordset rs = connection.OpenRecordset(
            QStringLiteral("SELECT %1 FROM %2%3%4")
                .arg(counter.column, counter.table, where, take ? connection.forUpdate() : QString()),
            keyBinds);
        if (rs.eof()) return std::nullopt;
        const Field f = rs.Fields(0);
        const double last = (f.isNull() && counter.nullAsZero) ? 0.0 : f.toDouble();
        const qint64 next = std::llround(last) + 1;
        if (take) {
            Binds binds{next};
            binds += keyBinds;
            connection.Execute(QStringLiteral("UPDATE %1 SET %2 = ?%3").arg(counter.table, counter.column, where),
                               binds);
        }
        return next;
    };
    if (!take) return draw();
    DbTransaction transaction(connection);
    const auto next = draw();
    transaction.commit();
    return next;
}

qint64 nextHighestCode(Connection& connection, const QString& table, const QString& column) {
    requireIdentifier(table);
    requireIdentifier(column);
    // Inside a save's transaction the code is taken together with the row that uses it: on a server no
    // other counter adds to the table until the save ends (SQLite's transaction holds the write lock).
    if (connection.inTransaction() && !connection.isSQLite())
        connection.Execute(QStringLiteral("LOCK TABLE %1 IN SHARE ROW EXCLUSIVE MODE").arg(table));
    const Recordset rs = connection.OpenRecordset(QStringLiteral("SELECT MAX(%1) FROM %2").arg(column, table));
    if (rs.eof() || rs.Fields(0).isNull()) return 1;
    return std::llround(rs.Fields(0).toDouble()) + 1;
}

}  // namespace kavrol
