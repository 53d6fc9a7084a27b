#pragma once
// Case-blind matching of what the operator types, alike on the embedded data file and on the server: one
// upper-casing of every letter (not only A to Z), and LIKE patterns in which the operator's %, _ and !
// stand for themselves.
#include <QString>

class QSqlDatabase;

namespace kavrol {

class Connection;

// "UPPER(column) LIKE UPPER(?) ESCAPE '!'": the condition of a column matching a pattern made below, in any
// letter case. The escape is '!' rather than a backslash, which a server may read as an escape of its own.
QString likeCondition(const QString& column);
// The typed text with %, _ and the escape character escaped: a LIKE pattern that matches the text itself.
QString likeEscaped(const QString& typed);
// The pattern of a column that holds the typed text anywhere.
QString containsPattern(const QString& typed);

// Makes UPPER on a connection to an embedded data file upper-case every letter, one character for one, as
// the server's UPPER does (SQLite's own UPPER changes only A to Z). Registered as deterministic, so the
// indexes on upper-cased columns are built with it.
void installCaseFolding(const QSqlDatabase& db);

// Indexes on upper-cased columns that SQLite's own UPPER built hold other keys than the folding above gives
// to letters outside A to Z, which a later write would find corrupt. They are built again once, under the
// names the schema now gives them (ix_..._fold_... for ix_..._upper_...); a server's keep their keys and
// are only renamed.
void rebuildFoldedIndexes(Connection& connection);

}  // namespace kavrol
