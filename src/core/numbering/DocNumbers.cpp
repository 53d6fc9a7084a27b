#include "core/numbering/DocNumbers.h"

#include "core/Public_Dec.h"
#include "core/numbering/Counters.h"

namespace kavrol {

QString Gen_Code(const QString& series, const QString& table, bool writeBack) {
    QString result;
    const QString column = series.trimmed();
    const QString tableName = table.trimmed();
    guarded("GenCode", "Gen_Code", [&] {
        const auto next = nextCounter(gConnection, {tableName, column, {}, {}, true}, writeBack);
        if (next) {
            result = QString::number(*next);
            gDocNo = int(*next);
            if (column == QLatin1String("Sales")) {
                const Recordset digits =
                    gConnection.OpenRecordset(QStringLiteral("SELECT SalesFormatDigits FROM CODINGTRANS"));
                if (!digits.eof()) result = result.rightJustified(digits.Fields(0).toInt(), QLatin1Char('0'));
            }
        }
        requireIdentifier(column + QStringLiteral("Prefix"));
        requireIdentifier(tableName);
        const Recordset prefix = gConnection.OpenRecordset(
            QStringLiteral("SELECT %1Prefix FROM %2").arg(column, tableName));
        if (!prefix.eof()) result = prefix.Fields(0).text().trimmed() + result;
    });
    return result;
}

}  // namespace kavrol
