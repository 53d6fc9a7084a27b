#pragma once
// What the print engine's look-ups share: a column name that the program's own tables of fields hand in,
// checked against the data file's schema before it is placed in a select list, and the first value of a
// read-only query.
#include <QString>
#include <QVariant>

#include "core/Database.h"

namespace kavrol {

// The column as it may stand in a select list of the table: refused ("No column ... in table ...") when it
// is no plain name or the table has no such column.
QString checkedColumn(const QString& table, const QString& column);
// The first column of the first row; an invalid value when there is no row.
QVariant firstValue(const QString& sql, const Binds& binds = {});
// The text of a value as the data file holds it: "" for Null and for no row, numbers in their plain form,
// dates as yyyy-MM-dd.
QString valueText(const QVariant& value);
// The named column of the first row of the table whose key column equals the key, as text.
QString columnText(const QString& table, const QString& column, const QString& keyColumn, const QVariant& key);

}  // namespace kavrol
