#pragma once
// The query class: each instance holds a connection of its own, offers a counted query and runs one
// statement at a time inside a transaction of its own. While a document save holds a transaction on
// the shared connection, instances work inside that transaction instead, so the save lands whole.
#include "core/Database.h"

namespace kavrol {

class clsADO {
public:
    clsADO();
    ~clsADO();
    clsADO(const clsADO&) = delete;
    clsADO& operator=(const clsADO&) = delete;

    QString SQL;
    Recordset rs;
    Connection Cn;

    // Runs one statement that returns no rows; returns whether it ran. A failed statement changes nothing.
    bool Execute(const QString& CmdStr, const Binds& binds = {});
    // Reads the rows of a query into rs and returns their count; 0 after a failure.
    int GetRecordSet(const QString& QueryStr, const Binds& binds = {});

private:
    Connection& target();
};

}  // namespace kavrol
