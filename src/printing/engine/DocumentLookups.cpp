#include "printing/engine/DocumentLookups.h"

#include <optional>

#include "core/Err.h"
#include "core/Public_Dec.h"
#include "printing/engine/FieldCatalogue.h"
#include "printing/engine/LookupQuery.h"

namespace kavrol {

namespace {

struct HeaderTable {
    QString table;
    QString key;
};

// The header row of the document kinds that have one.
std::optional<HeaderTable> headerTable(const QString& kind) {
    if (kind == QLatin1String("SALES") || kind == QLatin1String("DELIVERY") ||
        kind == QLatin1String("ITEM TRANSFER OUT"))
        return HeaderTable{QStringLiteral("SALES"), QStringLiteral("SalesNo")};
    if (kind == QLatin1String("SALESORDER"))
        return HeaderTable{QStringLiteral("ORDERENTRY"), QStringLiteral("OrderNo")};
    if (kind == QLatin1String("DC")) return HeaderTable{QStringLiteral("DC"), QStringLiteral("DCNo")};
    if (kind == QLatin1String("PO")) return HeaderTable{QStringLiteral("POMASTER"), QStringLiteral("PONumber")};
    return std::nullopt;
}

HeaderTable requireHeader(const QString& kind) {
    const std::optional<HeaderTable> header = headerTable(kind);
    if (!header)
        raiseError(3021, QStringLiteral("Kavrol"), QStringLiteral("No document table for the kind %1.").arg(kind));
    return *header;
}

bool isKot(const PrintState& run) { return run.docKind == QLatin1String("KOT"); }

// The column of the voucher's first journal row of the type.
QString voucherColumn(const PrintState& run, const QString& column, const char* voucherType) {
    return valueText(firstValue(QStringLiteral("SELECT %1 FROM ACCTRANS WHERE VoucherNo = ? AND VoucherType = ?")
                                    .arg(checkedColumn(QStringLiteral("ACCTRANS"), column)),
                                {run.docNo, QString::fromLatin1(voucherType)}));
}

// The challan's CustomerOrderNo taken as our sales order number, and the column of that order.
QString challanOrderColumn(const PrintState& run, const QString& orderColumn) {
    const QVariant orderNo = firstValue(QStringLiteral("SELECT CustomerOrderNo FROM DC WHERE DCNo = ?"), {run.docNo});
    if (!orderNo.isValid()) return QString();
    return columnText(QStringLiteral("ORDERENTRY"), orderColumn, QStringLiteral("OrderNo"),
                      valueText(orderNo).trimmed());
}

}  // namespace

QString Get_Sales(PrintState& run, const QString& column) {
    return guarded("modPreFormat", "Get_Sales", QString(), [&] {
        if (isKot(run)) {
            if (column == QLatin1String("TOTAL"))
                return valueText(firstValue(
                    QStringLiteral("SELECT SUM(ItemValue) FROM ORDERENTRYITEMS WHERE OrderNo = ?"), {run.docNo}));
            return columnText(QStringLiteral("ORDERENTRYITEMS"), column, QStringLiteral("OrderNo"), run.docNo);
        }
        const HeaderTable header = requireHeader(run.docKind);
        return columnText(header.table, column, header.key, run.docNo);
    });
}

double Get_SalesAmount(PrintState& run, const QVariant&) {
    return guarded("modPreFormat", "Get_SalesAmount", 0.0, [&] {
        const HeaderTable header = requireHeader(run.docKind);
        Recordset rs = gConnection.OpenRecordset(
            QStringLiteral("SELECT TotalPrice, SalesDiscount FROM %1 WHERE %2 = ?").arg(header.table, header.key),
            {run.docNo});
        if (rs.eof()) return 0.0;
        return rs.Fields(0).toDouble() - rs.Fields(1).toDouble();
    });
}

QString Get_SalesOrder(PrintState& run, const QString& column) {
    return guarded("modPreFormat", "Get_SalesOrder", QString(), [&] {
        const QString table = isKot(run) ? QStringLiteral("ORDERENTRYITEMS") : QStringLiteral("ORDERENTRY");
        return columnText(table, column, QStringLiteral("OrderNo"), run.docNo);
    });
}

QString Get_DC(PrintState& run, const QString& column) {
    return guarded("modPreFormat", "Get_DC", QString(), [&] {
        const QString derived = column.toUpper();
        if (derived == QLatin1String("CUSTOMERPONO")) return challanOrderColumn(run, QStringLiteral("CustomerOrderNo"));
        if (derived == QLatin1String("CUSTOMERPODATE"))
            return challanOrderColumn(run, QStringLiteral("CustomerOrderDate"));
        return columnText(QStringLiteral("DC"), column, QStringLiteral("DCNo"), run.docNo);
    });
}

QString Get_PO(PrintState& run, const QString& column) {
    return guarded("modPreFormat", "Get_PO", QString(), [&] {
        return columnText(QStringLiteral("POMASTER"), column, QStringLiteral("PONumber"), run.docNo);
    });
}

QString Get_Receipt(PrintState& run, const QString& column) {
    return guarded("modPreFormat", "Get_Receipt", QString(), [&] { return voucherColumn(run, column, "AR"); });
}

QString Get_Payment(PrintState& run, const QString& column) {
    return guarded("modPreFormat", "Get_Payment", QString(), [&] { return voucherColumn(run, column, "AP"); });
}

QVariant Get_TotalEarnedPoints(PrintState& run, int what) {
    const QString customer = Get_Sales(run, QStringLiteral("Customer"));
    return guarded("modPreFormat", "Get_TotalEarnedPoints", QVariant(), [&] {
        if (customer.trimmed().isEmpty())
            raiseError(kErrInvalidUseOfNull, QStringLiteral("Kavrol"), QStringLiteral("The document has no customer."));
        const int code = Field(QStringLiteral("Customer"), customer).toInt();
        // Every bill of the customer counts, whatever reward schemes are defined.
        Recordset rs = gConnection.OpenRecordset(
            QStringLiteral("SELECT COALESCE(SUM(S.RewardEarnedPoints), 0), COALESCE(SUM(S.RewardSpentPoints), 0) "
                           "FROM CUSTOMER C LEFT JOIN SALES S ON S.Customer = C.CustCode WHERE C.CustCode = ? "
                           "GROUP BY C.CustCode"),
            {code});
        if (rs.eof()) return QVariant();
        const double earned = rs.Fields(0).toDouble(), spent = rs.Fields(1).toDouble();
        switch (what) {
            case 1:
                return QVariant(earned);
            case 2:
                return QVariant(spent);
            case 3:
                return QVariant(earned - spent);
            default:
                return QVariant();
        }
    });
}

}  // namespace kavrol
