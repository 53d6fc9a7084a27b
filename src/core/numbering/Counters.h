#pragma once
// Counters of codes and document numbers: the next value of a counter column, taken atomically when
// it is taken, so that two counters never draw the same number. Reading without taking writes nothing.
#include <optional>

#include "core/Database.h"

namespace kavrol {

struct CounterSpec {
    QString table;
    QString column;
    QString keyColumn;  // empty: the table's one row
    QVariant key;
    bool nullAsZero = true;  // otherwise a Null counter is a failure ("Invalid use of Null")
};

// The counter plus one; with take, the counter is set to it in the same transaction. No row: nullopt.
std::optional<qint64> nextCounter(Connection& connection, const CounterSpec& counter, bool take);

// The highest value of a code column plus one (1 for an empty table). Called inside a transaction, the
// code stays this caller's until the transaction ends, so the row that takes it is inserted safely.
qint64 nextHighestCode(Connection& connection, const QString& table, const QString& column);

// Identifiers handed in by the program's own code; anything else is refused before it reaches SQL.
void requireIdentifier(const QString& name);

}  // namespace kavrol
