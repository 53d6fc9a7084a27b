#pragma once
// Writing master rows: the codes that masters take as their table's highest code plus one, and whole
// rows written from a list of columns and values.
//
// A highest-plus-one code is drawn inside the transaction that inserts the row; on a database server
// the table is locked for writing first, so two counters adding at the same moment never draw the same
// code (the embedded file's transaction already holds the write lock).
#include <QString>
#include <QVariant>
#include <utility>
#include <vector>

#include "core/Database.h"

namespace kavrol {

using ColumnValues = std::vector<std::pair<QString, QVariant>>;

// Locks the table against other writers until the caller's transaction ends. Call inside a transaction.
void lockForNewCode(Connection& connection, const QString& table);

// The highest value of the column plus one, at least `lowest`; drawn under the lock above.
int nextTableCode(Connection& connection, const QString& table, const QString& column, int lowest = 1);

// INSERT INTO table (columns) VALUES (?, ...).
void insertRow(Connection& connection, const QString& table, const ColumnValues& values);
// UPDATE table SET column = ?, ... WHERE keyColumn = ?; returns the rows changed.
int updateRow(Connection& connection, const QString& table, const ColumnValues& values, const QString& keyColumn,
              const QVariant& key);

}  // namespace kavrol
