#pragma once
// A data file made by an earlier version of the program gains, when it is opened, what the schema built
// into the program (db/schema.sql) has and the file lacks: tables (with the rows a new file ships in
// them), columns, keys and indexes. The schema text stays the one definition of them all; a column
// that older files must gain with values of its own gets a fill rule below.
#include <QString>
#include <QStringList>
#include <vector>

#include "core/Database.h"

namespace kavrol {

// A column that existing data files gain filled: the statement runs once, in the upgrade's transaction,
// right after the column is added (it may read the file's other columns, and the columns the schema lists
// before this one).
struct ColumnFill {
    const char* table;
    const char* column;
    const char* statement;
};
const std::vector<ColumnFill>& columnFills();

// Refuses a file that holds none of the schema's tables: it is no data file of this system (an empty file
// opens as an empty database), and upgrading it would make a new one.
void requireSchemaTables(const Connection& connection);

// The statements that would bring the open data file up to the schema, in the order they run; empty when
// the file lacks nothing. Refuses a file that holds none of the schema's tables.
QStringList schemaUpgradeStatements(const Connection& connection);

// Runs those statements in one transaction (all of them land or none). Counters that open the file at the
// same moment upgrade it once. Returns the number of statements run: 0 when the file lacked nothing, and
// then nothing was written.
int UpgradeDataFile(Connection& connection);

// The tables, each with its columns, that every data file of this system has had (db/baseline-columns.txt):
// nothing the upgrade adds is among them, so a file lacking one of them is no whole data file.
struct BaselineTable {
    QString name;
    QStringList columns;
};
const std::vector<BaselineTable>& baselineTables();

}  // namespace kavrol
