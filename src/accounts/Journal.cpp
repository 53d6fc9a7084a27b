#include "accounts/Journal.h"

#include "core/Database.h"
#include "core/Public_Dec.h"

namespace kavrol::journal {

bool journalNamesAccount(int acCode) {
    Recordset rs = gConnection.OpenRecordset(
        QStringLiteral("SELECT 1 FROM ACCTRANS WHERE DrCode = ? UNION ALL SELECT 1 FROM ACCTRANS WHERE CrCode = ?"),
        {acCode, acCode});
    return !rs.eof();
}

}  // namespace kavrol::journal
