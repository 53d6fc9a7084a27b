#pragma once
// What a table holds of one purchase bill, as text, for comparing the bill's rows with their copies.
#include <QStringList>

#include "core/Public_Dec.h"

namespace kavrol::test {

// The columns of the bill's rows in the table, a row's values joined by "|", the rows in the order of the
// columns.
inline QStringList purchaseRows(const QString& table, const QString& columns, const QString& purchaseNo = "P42") {
    QStringList out;
    for (Recordset rs = gConnection.OpenRecordset(
             QString("SELECT %1 FROM %2 WHERE PurchaseNo = ? ORDER BY %1").arg(columns, table), {purchaseNo});
         !rs.eof(); rs.MoveNext()) {
        QStringList row;
        for (int i = 0; i < rs.FieldCount(); ++i) row << rs.Fields(i).text();
        out << row.join('|');
    }
    return out;
}

}  // namespace kavrol::test
