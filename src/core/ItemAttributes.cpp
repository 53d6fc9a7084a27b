#include "core/ItemAttributes.h"

#include "core/NumText.h"
#include "core/Public_Dec.h"
#include "core/TaxBasis.h"

namespace kavrol {

namespace {

// True only when the item exists and the column holds 1.
bool itemFlag(int itemCode, const char* column) {
    Recordset rs = gConnection.OpenRecordset(
        QStringLiteral("SELECT %1 FROM ITEM WHERE ItemCode = ?").arg(QLatin1String(column)), {itemCode});
    if (rs.eof() || rs.Fields(0).isNull()) return false;
    return rs.Fields(0).toDouble() == 1.0;
}

bool isOne(const Field& f) { return !f.isNull() && f.toDouble() == 1.0; }

}  // namespace

bool IsBatchNoRequired(int itemCode) {
    return guarded("modGenRoutines", "IsBatchNoRequired", false, [&] { return itemFlag(itemCode, "BatchNoRequired"); });
}

bool IsExpiryDateRequired(int itemCode) {
    return guarded("modGenRoutines", "IsExpiryDateRequired", false,
                   [&] { return itemFlag(itemCode, "ExpDateRequired"); });
}

bool IsStockRequired(int itemCode) {
    return guarded("modGenRoutines", "IsStockRequired", false, [&] { return itemFlag(itemCode, "StockRequired"); });
}

bool IsBatchNoExists(int itemCode, const QString& batchNo) {
    return guarded("modGenRoutines", "IsBatchNoExists", false, [&] {
        Recordset rs = gConnection.OpenRecordset(
            QStringLiteral("SELECT BatchNo FROM ITEMOPENING WHERE ItemCode = ? AND BatchNo = ?"),
            {itemCode, batchNo.trimmed()});
        return rs.RecordCount() >= 1;
    });
}

bool IsScheduledPharmaItem(int itemCode) {
    return guarded("Public_Dec", "IsScheduledPharmaItem", false, [&] {
        Recordset rs = gConnection.OpenRecordset(
            QStringLiteral("SELECT BatchNoRequired, PharmaItem, SheduledItem FROM ITEM WHERE ItemCode = ?"),
            {itemCode});
        if (rs.eof()) return false;
        return isOne(rs["BatchNoRequired"]) && isOne(rs["PharmaItem"]) && isOne(rs["SheduledItem"]);
    });
}

short Get_FormatDigits(int itemCode) {
    return guarded("Public_Dec", "Get_FormatDigits", short(0), [&] {
        Recordset rs =
            gConnection.OpenRecordset(QStringLiteral("SELECT FormatDigits FROM ITEM WHERE ItemCode = ?"), {itemCode});
        if (rs.eof() || rs["FormatDigits"].isNull()) return short(0);
        return short(rs["FormatDigits"].toInt());
    });
}

bool Is_SubQty(const QVariant& itemCode) {
    return guarded("Public_Dec", "Is_SubQty", false, [&] {
        bool ok = false;
        const double code = itemCode.toString().trimmed().toDouble(&ok);
        if (!ok) raiseError(kErrTypeMismatch, QStringLiteral("Kavrol"), QStringLiteral("Type mismatch"));
        Recordset rs = gConnection.OpenRecordset(
            QStringLiteral("SELECT SubQuantity, FormatDigits FROM ITEM WHERE ItemCode = ?"), {code});
        if (rs.eof()) {
            gFormatDigits = 0;
            gSubQuantity = 1;
            gQtyFormat = Make_Digits(0);
            gSubQtyYN = false;
            return false;
        }
        const Field sub = rs["SubQuantity"];
        if (!sub.isNull() && sub.toDouble() > 1) {
            // The globals are set one by one: a Null in FormatDigits stops here, the rest keep their values.
            gSubQuantity = short(sub.toInt());
            gFormatDigits = short(rs["FormatDigits"].toInt());
            gQtyFormat = Make_Digits(gFormatDigits);
            gSubQtyYN = true;
            return true;
        }
        gFormatDigits = short(rs["FormatDigits"].toInt());
        gSubQuantity = 1;
        gQtyFormat = Make_Digits(gFormatDigits);
        gSubQtyYN = false;
        return false;
    });
}

QString Make_Digits(short decimals) { return decimalsPattern(decimals); }

QString Put_Zero(short count) { return count > 0 ? QString(count, QLatin1Char('0')) : QString(); }

QString Get_RegionalName(int itemCode) {
    return guarded("Public_Dec", "Get_RegionalName", QString(), [&] {
        Recordset rs =
            gConnection.OpenRecordset(QStringLiteral("SELECT ItemRegName FROM ITEM WHERE ItemCode = ?"), {itemCode});
        return rs.eof() ? QString() : rs["ItemRegName"].text();
    });
}

QString Get_RegionalFontName() {
    return guarded("Public_Dec", "Get_RegionalFontName", QString(), [&] {
        const int state = Get_CoStateCode();
        Recordset rs = gConnection.OpenRecordset(
            QStringLiteral("SELECT RegionalFontName FROM STATEMASTER WHERE StateCode = ?"), {state});
        if (rs.eof() || rs["RegionalFontName"].text().trimmed().isEmpty()) return QStringLiteral("Verdana");
        return rs["RegionalFontName"].text();
    });
}

double Last_SaleRate(int customerCode, int itemCode, short series) {
    return guarded("Public_Dec", "Last_SaleRate", 0.0, [&] {
        Recordset bought = gConnection.OpenRecordset(
            QStringLiteral(
                "SELECT SALES.SalesNo FROM SALES INNER JOIN SALESITEMS ON SALESITEMS.SalesNo = SALES.SalesNo "
                "WHERE SALES.Customer = ? AND SALESITEMS.ItemCode = ? LIMIT 1"),
            {customerCode, itemCode});
        if (bought.eof()) return 0.0;

        const bool oneSeries = series > 0;
        const QString seriesOuter = oneSeries ? QStringLiteral(" AND SALES.SalesType = ?") : QString();
        const QString seriesInner = oneSeries ? QStringLiteral(" AND S2.SalesType = ?") : QString();
        Binds binds{customerCode, itemCode};
        if (oneSeries) binds << int(series);
        binds << customerCode << itemCode;
        if (oneSeries) binds << int(series);
        Recordset rs = gConnection.OpenRecordset(
            QStringLiteral("SELECT COALESCE(SALESITEMS.ItemRate, 0) AS ItemRate, "
                           "COALESCE(SALESITEMS.DiscountPercent, 0) AS DiscountPercent, "
                           "COALESCE(SALESITEMS.ItemRateBeforeTax, 0) AS ItemRateBeforeTax "
                           "FROM SALESITEMS INNER JOIN SALES ON SALES.SalesNo = SALESITEMS.SalesNo "
                           "WHERE SALES.Customer = ? AND SALESITEMS.ItemCode = ?%1 AND SALES.SortSalesNo = "
                           "(SELECT COALESCE(MAX(S2.SortSalesNo), 0) FROM SALES S2 INNER JOIN SALESITEMS I2 "
                           "ON I2.SalesNo = S2.SalesNo WHERE S2.Customer = ? AND I2.ItemCode = ?%2)")
                .arg(seriesOuter, seriesInner),
            binds);
        if (rs.eof()) {
            gLastDiscountPercent = 0;
            return 0.0;
        }
        const double rate = IsRateTax(itemCode, false) ? rs["ItemRateBeforeTax"].toDouble() : rs["ItemRate"].toDouble();
        gLastDiscountPercent = Val(Format(rs["DiscountPercent"].toDouble(), QStringLiteral("0.00")));
        return Val(Format(rate, QStringLiteral("0.00")));
    });
}

}  // namespace kavrol
