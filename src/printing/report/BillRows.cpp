#include "printing/report/BillRows.h"

#include "core/Public_Dec.h"
#include "engine/SalesDocument.h"
#include "printing/engine/FieldResolvers.h"

namespace kavrol {

BillRows BillRows::read(SalesDocument& doc) {
    BillRows rows;
    rows.company = gConnection.OpenRecordset(QStringLiteral("SELECT * FROM COMPANY"));
    rows.customer =
        gConnection.OpenRecordset(QStringLiteral("SELECT * FROM CUSTOMER WHERE CustCode = ?"), {doc.CustomerCode()});
    rows.sales =
        gConnection.OpenRecordset(QStringLiteral("SELECT * FROM SALES WHERE SalesNo = ?"), {doc.number().trimmed()});
    return rows;
}

QString BillRows::salesDate() const { return fields::dateIn(sales["SalesDate"].text(), QStringLiteral("dd/MM/yyyy")); }

QString BillRows::salesTime() const { return fields::dateIn(sales["SalesTime"].text(), QStringLiteral("HH:mm:ss")); }

}  // namespace kavrol
