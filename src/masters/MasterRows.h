#pragma once
// Writing master rows: the codes that masters take as their table's highest code plus one, and whole
// rows written from a list of columns and values.
#include <QString>
#include <QVariant>
#include <utility>
#include <vector>

#include "core/Database.h"

namespace kavrol {

using ColumnValues = std::vector<std::pair<QString, QVariant>>;

// The highest value of the column plus one, at least `lowest`. Drawn inside the transaction that inserts
// the row, so the code stays the caller's until the row is stored; refused outside a transaction.
int nextTableCode(Connection& connection, const QString& table, const QString& column, int lowest = 1);

// INSERT INTO table (columns) VALUES (?, ...).
void insertRow(Connection& connection, const QString& table, const ColumnValues& values);
// UPDATE table SET column = ?, ... WHERE keyColumn = ?; returns the rows changed.
int updateRow(Connection& connection, const QString& table, const ColumnValues& values, const QString& keyColumn,
              const QVariant& key);

// Whether a row of the table already holds the reference, trimmed and in any letter case. Asked inside the
// transaction that adds the row: on a server the table is first locked against other counters' writes until
// the save ends (SQLite's transaction holds the write lock), so of two counters adding the same reference at
// once the second finds the first's.
bool referenceTaken(Connection& connection, const QString& table, const QString& refColumn, const QString& reference);

}  // namespace kavrol
