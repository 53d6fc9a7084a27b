#include "core/DayOver.h"

#include "core/Public_Dec.h"
#include "core/Settings.h"
#include "platform/MsgBox.h"

namespace kavrol {

bool ChkDayOver(const QDate& date) {
    return guarded("Public_Dec", "ChkDayOver", false, [&] {
        if (!CONTROLS.DayOverProcessYN) return true;
        Recordset rs = gConnection.OpenRecordset(QStringLiteral("SELECT DayOver FROM CODINGTRANS"));
        // No row or no closing date yet: no date compares with it, and nothing is said.
        if (rs.eof() || rs["DayOver"].text().trimmed().isEmpty()) return false;
        const QDate closed = rs["DayOver"].toDate();
        if (date <= closed) {
            MsgBox(QStringLiteral("Day Over Process completed"), vbOKOnly + vbCritical);
            return false;
        }
        if (date == closed.addDays(1)) return true;
        MsgBox(QStringLiteral("Day Over Process not completed"), vbOKOnly + vbCritical);
        return false;
    });
}

}  // namespace kavrol
