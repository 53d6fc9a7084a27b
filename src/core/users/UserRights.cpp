#include "core/users/UserRights.h"

#include "core/NumText.h"
#include "core/Public_Dec.h"

namespace kavrol {

// Failures are logged under the module that held the routine, modGenCoding.
bool Check_UserRights(const QString& formName, short action) {
    return guarded("modGenCoding", "Check_UserRights", false, [&] {
        if (gUserCode == kBuiltInUserCode) return true;
        QString column;
        switch (action) {
            case kRightSave:
                column = QStringLiteral("DataSave");
                break;
            case kRightUpdate:
                column = QStringLiteral("DataUpdate");
                break;
            case kRightDelete:
                column = QStringLiteral("DataDelete");
                break;
            case kRightPrint:
                column = QStringLiteral("DataPrint");
                break;
            default:
                raiseError(kErrInvalidProcedureCall, QStringLiteral("modGenCoding"),
                           QStringLiteral("Invalid procedure call or argument"));
        }
        const Recordset rs = gConnection.OpenRecordset(
            QStringLiteral("SELECT %1 FROM FORMRIGHTS WHERE UserCode = ? AND FormName = ?").arg(column),
            {gUserCode, formName.trimmed()});
        if (rs.eof()) return false;
        // A Null flag cannot come from the rights form; it refuses like 0.
        return !rs.Fields(0).isNull() && Val(rs.Fields(0).text()) != 0;
    });
}

}  // namespace kavrol
