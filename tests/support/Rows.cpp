#include "support/Rows.h"

#include <QRegularExpression>

#include "core/Public_Dec.h"

namespace kavrol::test {

int SchemaColumn::textLength() const {
    static const QRegularExpression length(QStringLiteral("VARCHAR\\((\\d+)\\)"));
    const auto m = length.match(type);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

QVector<SchemaColumn> schemaColumns(const QString& table) {
    static const QRegularExpression head(QStringLiteral("^CREATE TABLE (\\w+) \\("));
    static const QRegularExpression column(QStringLiteral("^\\s*\"?(\\w+)\"?\\s+([A-Z][A-Z ]*[A-Z](\\(\\d+\\))?)"));
    QVector<SchemaColumn> columns;
    for (const QString& statement : schemaStatements()) {
        const auto h = head.match(statement);
        if (!h.hasMatch() || h.captured(1).compare(table, Qt::CaseInsensitive) != 0) continue;
        const QStringList lines = statement.split(QLatin1Char('\n'));
        for (int i = 1; i < lines.size(); ++i) {
            const auto c = column.match(lines[i]);
            if (!c.hasMatch() || c.captured(1) == QLatin1String("PRIMARY")) continue;
            columns.push_back({c.captured(1), c.captured(2)});
        }
    }
    return columns;
}

Row tableRow(const QString& table, const QString& where, const Binds& binds) {
    const Recordset rs =
        gConnection.OpenRecordset(QStringLiteral("SELECT * FROM %1%2")
                                      .arg(table, where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where),
                                  binds);
    Row row;
    if (rs.eof()) return row;
    const QVector<SchemaColumn> columns = schemaColumns(table);
    for (int i = 0; i < rs.FieldCount(); ++i) {
        QString name = rs.FieldName(i);
        for (const SchemaColumn& c : columns)
            if (c.name.compare(name, Qt::CaseInsensitive) == 0) name = c.name;
        row[name] = rs.Fields(i).Value();
    }
    return row;
}

namespace {
bool sameValue(const QVariant& a, const QVariant& b) {
    if (a.isNull() || b.isNull()) return a.isNull() && b.isNull();
    if (a.toString() == b.toString()) return true;
    bool numberA = false, numberB = false;
    const double x = a.toDouble(&numberA), y = b.toDouble(&numberB);
    return numberA && numberB && x == y;
}
}  // namespace

QSet<QString> changedColumns(const Row& before, const Row& after) {
    QSet<QString> changed;
    for (auto it = before.begin(); it != before.end(); ++it)
        if (!sameValue(it.value(), after.value(it.key()))) changed.insert(it.key());
    return changed;
}

}  // namespace kavrol::test
