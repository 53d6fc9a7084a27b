#include "printing/engine/BodyRecords.h"

#include <QMap>
#include <algorithm>
#include <optional>

#include "core/Err.h"
#include "core/Public_Dec.h"
#include "core/Settings.h"
#include "printing/engine/FieldCatalogue.h"
#include "printing/engine/LookupQuery.h"

namespace kavrol {

namespace {

bool isBillKind(const QString& kind) {
    return kind == QLatin1String("SALES") || kind == QLatin1String("DELIVERY") ||
           kind == QLatin1String("ITEM TRANSFER OUT");
}

// The line table of a kind and its document-number column; none for kinds without line rows.
std::optional<std::pair<QString, QString>> lineTable(const QString& kind) {
    if (isBillKind(kind)) return std::pair{QStringLiteral("SALESITEMS"), QStringLiteral("SalesNo")};
    if (kind == QLatin1String("SALESORDER") || kind == QLatin1String("KOT"))
        return std::pair{QStringLiteral("ORDERENTRYITEMS"), QStringLiteral("OrderNo")};
    if (kind == QLatin1String("DC")) return std::pair{QStringLiteral("DCITEMS"), QStringLiteral("DCNo")};
    if (kind == QLatin1String("PO")) return std::pair{QStringLiteral("POITEMS"), QStringLiteral("PONumber")};
    return std::nullopt;
}

void readRows(BodyRecords& body, const QString& sql, const Binds& binds) {
    Recordset rs = gConnection.OpenRecordset(sql, binds);
    for (int i = 0; i < rs.FieldCount(); ++i) body.columns << rs.FieldName(i).toUpper();
    for (; !rs.eof(); rs.MoveNext()) {
        QVector<QVariant> row;
        row.reserve(body.columns.size());
        for (int i = 0; i < body.columns.size(); ++i) row << rs.Fields(i).Value();
        body.rows << row;
    }
    body.freeMark.fill(BodyRecords::Unmarked, body.rows.size());
    body.taken.fill(false, body.rows.size());
}

// A rate that is no number (Null) makes its line neither paid nor free.
std::optional<double> rateOf(const BodyRecords& body, int row) {
    const QVariant v = body.value(row, QStringLiteral("ItemRate"));
    if (v.isNull() || !v.isValid()) return std::nullopt;
    return Field(QStringLiteral("ItemRate"), v).toDouble();
}

bool sameItem(const BodyRecords& body, int a, int b) {
    const QVariant x = body.value(a, QStringLiteral("ItemCode")), y = body.value(b, QStringLiteral("ItemCode"));
    return !x.isNull() && !y.isNull() && x.toLongLong() == y.toLongLong();
}

// The free lines of an item that has a paid line leave the body: their quantity is printed on the first paid
// record of the item. Paid lines of the item at other rates are marked 2 and stay records.
void markFreeLines(BodyRecords& body) {
    for (int r = 0; r < body.rows.size(); ++r) {
        const std::optional<double> rate = rateOf(body, r);
        if (!rate || *rate <= 0 || body.freeMark[r] > 0) continue;
        for (int o = 0; o < body.rows.size(); ++o) {
            if (!sameItem(body, r, o)) continue;
            const std::optional<double> other = rateOf(body, o);
            if (!other) continue;
            if (*other <= 0)
                body.freeMark[o] = BodyRecords::FoldedFree;
            else if (*other != *rate && body.freeMark[o] <= 0)
                body.freeMark[o] = BodyRecords::OtherRatePaid;
        }
    }
}

// The row of the current body record; nullopt before the first record and when there are none.
std::optional<int> currentRow(const PrintState& run) {
    const BodyRecords& body = *run.body;
    if (run.recordNo < 1 || body.records.isEmpty()) return std::nullopt;
    return body.records[qMin(run.recordNo, int(body.records.size())) - 1];
}

QString numberText(double value) { return valueText(value); }

QString freeQuantity(PrintState& run) {
    BodyRecords& body = *run.body;
    const std::optional<int> current = currentRow(run);
    if (!current) return QString();
    double sum = 0;
    for (int r = 0; r < body.rows.size(); ++r) {
        const std::optional<double> rate = rateOf(body, r);
        if (!sameItem(body, r, *current) || !rate || *rate > 0 || body.taken[r]) continue;
        const QVariant q = body.value(r, QStringLiteral("ItemQuantity"));
        if (!q.isNull()) sum += Field(QStringLiteral("ItemQuantity"), q).toDouble();
        body.taken[r] = true;
    }
    return numberText(sum);
}

// "C1,C2." from the distinct numbers of the bill's lines, blanks and Nulls left out.
QString cumulative(const BodyRecords& body, const QString& column) {
    QMap<QString, bool> distinct;  // sorted as the database hands distinct values back; Null first
    for (int r = 0; r < body.rows.size(); ++r) {
        const QVariant v = body.value(r, column);
        distinct.insert(v.isNull() ? QString() : valueText(v), v.isNull());
    }
    QString text;
    bool lastShown = false;
    for (auto it = distinct.cbegin(); it != distinct.cend(); ++it) {
        lastShown = !it.value() && !it.key().trimmed().isEmpty();
        if (!lastShown) continue;
        if (!text.trimmed().isEmpty()) text += QLatin1Char(',');
        text += it.key();
    }
    if (lastShown) text += QLatin1Char('.');
    return text;
}

// The customer's own order reference behind the record's challan, or else behind its sales order.
QString customerOrder(const PrintState& run, const QString& column) {
    const std::optional<int> current = currentRow(run);
    if (!current) return QString();
    const BodyRecords& body = *run.body;
    auto usable = [](const QString& no) { return !no.isEmpty() && no != QLatin1String("0"); };
    QString orderNo;
    const QString dcNo = valueText(body.value(*current, QStringLiteral("DCNo"))).trimmed();
    if (usable(dcNo)) {
        const QVariant found = firstValue(QStringLiteral("SELECT CustomerOrderNo FROM DC WHERE DCNo = ?"), {dcNo});
        orderNo = valueText(found).trimmed();
    } else {
        orderNo = valueText(body.value(*current, QStringLiteral("OrderNo"))).trimmed();
    }
    if (!usable(orderNo)) return QString();
    return columnText(QStringLiteral("ORDERENTRY"), column, QStringLiteral("OrderNo"), orderNo);
}

}  // namespace

QVariant BodyRecords::value(int row, const QString& column) const {
    const int c = columns.indexOf(column.toUpper());
    if (c < 0) raiseError(3265, QStringLiteral("Kavrol"), QStringLiteral("Item not found in this collection."));
    return rows.at(row).at(c);
}

int Get_RecCount(PrintState& run, const QString& docNo) {
    return guarded("modPreFormat", "Get_RecCount", 0, [&] {
        run.body = std::make_shared<BodyRecords>();
        BodyRecords& body = *run.body;
        const QString number = docNo.trimmed();
        if (run.docKind == QLatin1String("RECEIPT") || run.docKind == QLatin1String("PAYMENT")) {
            body.count =
                firstValue(QStringLiteral("SELECT COUNT(*) FROM ACCTRANS WHERE VoucherNo = ?"), {number}).toInt();
            return body.count;
        }
        const auto table = lineTable(run.docKind);
        if (!table) return 0;
        body.billKind = isBillKind(run.docKind);
        body.lineRows = true;
        if (body.billKind && CONTROLS.PriceLookUpYN) {
            // A fill that failed prints no body rather than a body missing lines.
            if (!Save_SalesItemsTempForPrint(body.work, number)) return 0;
            run.workKey = body.work.runKey();
            readRows(body,
                     QStringLiteral("SELECT * FROM SALESITEMSPRINT WHERE RunKey = ? AND SalesNo = ? ORDER BY SerialNo"),
                     {run.workKey, number});
        } else {
            readRows(body,
                     QStringLiteral("SELECT * FROM %1 WHERE %2 = ? ORDER BY SerialNo").arg(table->first, table->second),
                     {number});
        }
        const bool folding = body.billKind && run.freeQuantity;
        if (folding) markFreeLines(body);
        for (int r = 0; r < body.rows.size(); ++r)
            if (!folding || body.freeMark[r] != BodyRecords::FoldedFree) body.records << r;
        body.count = int(body.records.size());
        return body.count;
    });
}

void releaseBodyRecords(PrintState& run) {
    if (run.body) run.body->work.release();
    run.workKey.clear();
}

QString Get_SalesItems(PrintState& run, const QString& name) {
    return guarded("modPreFormat", "Get_SalesItems", QString(), [&] {
        if (!run.body) Get_RecCount(run, run.docNo);
        const BodyRecords& body = *run.body;
        if (!body.lineRows)
            raiseError(3265, QStringLiteral("Kavrol"), QStringLiteral("The document has no line rows."));
        if (body.billKind) {
            const QString key = name.toUpper();
            if (key == QLatin1String("FREEQUANTITY")) return freeQuantity(run);
            if (key == QLatin1String("CUSTOMER PONO")) return customerOrder(run, QStringLiteral("CustomerOrderNo"));
            if (key == QLatin1String("CUSTOMER PODATE")) return customerOrder(run, QStringLiteral("CustomerOrderDate"));
            if (key == QLatin1String("OUR CUMULATIVE DCNO")) return cumulative(body, QStringLiteral("DCNo"));
            if (key == QLatin1String("OUR CUMULATIVE ORDERNO")) return cumulative(body, QStringLiteral("OrderNo"));
        }
        const std::optional<int> current = currentRow(run);
        if (!current) {
            if (!body.columns.contains(name.toUpper()))
                raiseError(3265, QStringLiteral("Kavrol"), QStringLiteral("Item not found in this collection."));
            return QString();
        }
        return valueText(body.value(*current, name));
    });
}

double Get_TotalItemDiscount(const QString& salesNo) {
    return guarded("modPreFormat", "Get_TotalItemDiscount", 0.0, [&] {
        const QVariant sum =
            firstValue(QStringLiteral("SELECT SUM(DiscountValue) FROM SALESITEMS WHERE SalesNo = ?"), {salesNo});
        return sum.isNull() ? 0.0 : Field(QStringLiteral("DiscountValue"), sum).toDouble();
    });
}

}  // namespace kavrol
