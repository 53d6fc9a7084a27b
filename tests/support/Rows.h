#pragma once
// Whole rows of a table for before/after comparisons, keyed by the column names as the schema spells
// them, whichever back end the tests run on (a server may hand names back in lower case).
#include <QMap>
#include <QSet>
#include <QStringList>
#include <QVariant>

#include "core/Database.h"

namespace kavrol::test {

using Row = QMap<QString, QVariant>;

struct SchemaColumn {
    QString name;
    QString type;  // as declared: INTEGER, DOUBLE PRECISION, VARCHAR(10), TEXT, DATE, ...
    bool isText() const { return type.startsWith(QLatin1String("VARCHAR")) || type == QLatin1String("TEXT"); }
    int textLength() const;  // the VARCHAR length, 0 when not fixed
};

// The columns of a table as the schema declares them, in order.
QVector<SchemaColumn> schemaColumns(const QString& table);

// The first row of a query on one table ("SELECT * FROM table [WHERE ...]"); empty when none.
Row tableRow(const QString& table, const QString& where = QString(), const Binds& binds = {});

// Columns whose value differs (numbers compared as numbers, so that 1 and 1.0 are equal).
QSet<QString> changedColumns(const Row& before, const Row& after);

}  // namespace kavrol::test
