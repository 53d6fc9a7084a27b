#pragma once
// The query class: instances share the thread's open connection (gConnection), offer a counted query and
// run one statement at a time. While a document save holds a transaction on that connection, instances
// work inside that transaction, so the save lands whole. Only where the thread has no open connection
// does an instance open one of its own.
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
