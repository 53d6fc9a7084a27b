#include "core/numbering/DocNumbers.h"

#include "core/Public_Dec.h"
#include "core/Settings.h"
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
        const Recordset prefix =
            gConnection.OpenRecordset(QStringLiteral("SELECT %1Prefix FROM %2").arg(column, tableName));
        if (!prefix.eof()) result = prefix.Fields(0).text().trimmed() + result;
    });
    return result;
}

namespace {

// The next sort number of the sales bills: the largest SortSalesNo plus one.
void setNextSortSalesNo() {
    const Recordset rs = gConnection.OpenRecordset(QStringLiteral("SELECT MAX(SortSalesNo) FROM SALES"));
    gDocNo = (rs.eof() || rs.Fields(0).isNull()) ? 1 : int(rs.Fields(0).toDouble()) + 1;
}

// The number of a counter or sales type series: its prefix (none when Null, blank or "0"; otherwise as
// stored) and the next number padded to the series' digits. Empty when the row is missing.
QString takeFromSeriesRow(const QString& table, const QString& keyColumn, int key, bool secondSeries, bool update,
                          QString* heading) {
    const QString series = secondSeries ? QStringLiteral("DSales") : QStringLiteral("Sales");
    QString text;
    DbTransaction transaction(gConnection);
    const Recordset rs =
        gConnection.OpenRecordset(QStringLiteral("SELECT %1, %1Prefix, %1FormatDigits%2 FROM %3 WHERE %4 = ?%5")
                                      .arg(series, heading ? QStringLiteral(", SalesPrintHeading") : QString(), table,
                                           keyColumn, gConnection.forUpdate()),
                                  {key});
    if (rs.eof()) {
        transaction.commit();
        return text;
    }
    if (heading) *heading = rs["SalesPrintHeading"].text();
    const QString prefix = rs.Fields(1).text();
    const QString shownPrefix =
        (prefix.trimmed().isEmpty() || prefix.trimmed() == QLatin1String("0")) ? QString() : prefix;
    const qint64 next = qint64(rs.Fields(0).toDouble()) + 1;  // a Null series is a failure
    const int digits = rs.Fields(2).toInt();
    text = shownPrefix + QString::number(next).rightJustified(std::max(digits, 0), QLatin1Char('0'));
    if (update)
        gConnection.Execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?").arg(table, series, keyColumn),
                            {next, key});
    transaction.commit();
    return text;
}

}  // namespace

QString Gen_CounterSalesNo(bool update, int counterCode, bool secondSeries) {
    QString result;
    guarded("modGenCoding", "Gen_CounterSalesNo", [&] {
        result = takeFromSeriesRow(QStringLiteral("COUNTERMASTER"), QStringLiteral("CounterCode"), counterCode,
                                   secondSeries, update, nullptr);
        setNextSortSalesNo();
    });
    return result;
}

QString Add_SalesNumber(bool update, int salesTypeCode, bool secondSeries) {
    QString result;
    guarded("modGenCoding", "Add_SalesNumber", [&] {
        switch (CONTROLS.SalesNumberGeneration) {
            case 1:
                result = Gen_Code(secondSeries ? QStringLiteral("DSales") : QStringLiteral("Sales"),
                                  QStringLiteral("CODINGTRANS"), update);
                setNextSortSalesNo();
                break;
            case 2:
                result = Gen_CounterSalesNo(update, gCounterCode, secondSeries);
                break;
            case 3: {
                QString heading;
                // The type's own heading replaces the settings' one even when the number fails later.
                auto applyHeading = [&] {
                    if (!heading.trimmed().isEmpty()) CONTROLS.InvoiceHeading = heading;
                };
                try {
                    result = takeFromSeriesRow(QStringLiteral("SALESTYPEMASTER"), QStringLiteral("SalesTypeCode"),
                                               salesTypeCode, secondSeries, update, &heading);
                } catch (...) {
                    applyHeading();
                    throw;
                }
                applyHeading();
                setNextSortSalesNo();
                break;
            }
            default:
                break;
        }
    });
    return result;
}

}  // namespace kavrol
