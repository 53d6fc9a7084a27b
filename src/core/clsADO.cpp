#include "core/clsADO.h"

#include "core/Public_Dec.h"

namespace kavrol {

clsADO::clsADO() {
    guarded("clsADO", "Class_Initialize", [&] {
        if (!gConnection.isOpen()) Cn.Open(gConnectionString, gDbUser, gDbPassword);
    });
}

clsADO::~clsADO() {
    guarded("clsADO", "Class_Terminate", [&] {
        SQL.clear();
        if (rs.isOpen()) rs.Close();
        if (Cn.isOpen()) Cn.Close();
    });
}

Connection& clsADO::target() { return gConnection.isOpen() ? gConnection : Cn; }

bool clsADO::Execute(const QString& CmdStr, const Binds& binds) {
    return guarded("clsADO", "Execute", false, [&] {
        Connection& c = target();
        // One statement alone lands whole or not at all; inside a save its failure abandons the save.
        if (!c.inTransaction()) {
            c.Execute(CmdStr, binds);
            return true;
        }
        DbTransaction transaction(c);
        c.Execute(CmdStr, binds);
        transaction.commit();
        return true;
    });
}

int clsADO::GetRecordSet(const QString& QueryStr, const Binds& binds) {
    rs = Recordset();
    return guarded("clsADO", "GetRecordSet", 0, [&] {
        rs = target().OpenRecordset(QueryStr, binds);
        return rs.RecordCount();
    });
}

}  // namespace kavrol
