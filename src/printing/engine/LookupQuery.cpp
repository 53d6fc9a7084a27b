#include "printing/engine/LookupQuery.h"

#include "core/Public_Dec.h"
#include "core/numbering/Counters.h"

namespace kavrol {

QString checkedColumn(const QString& table, const QString& column) {
    requireIdentifier(column);
    if (!gConnection.hasColumn(table, column))
        raiseDbError(QStringLiteral("No column %1 in table %2.").arg(column, table), -3265);
    return column;
}

QVariant firstValue(const QString& sql, const Binds& binds) {
    Recordset rs = gConnection.OpenRecordset(sql, binds);
    if (rs.eof()) return QVariant();
    const QVariant value = rs.Fields(0).Value();
    // A Null keeps its type: it is told apart from "no row" by isValid().
    return value.isValid() ? value : QVariant(QMetaType::fromType<QString>());
}

QString valueText(const QVariant& value) { return Field(QString(), value).text(); }

QString columnText(const QString& table, const QString& column, const QString& keyColumn, const QVariant& key) {
    return valueText(firstValue(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                                    .arg(checkedColumn(table, column), table, checkedColumn(table, keyColumn)),
                                {key}));
}

}  // namespace kavrol
