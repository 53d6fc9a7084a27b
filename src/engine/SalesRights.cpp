#include "engine/SalesRights.h"

#include "core/Public_Dec.h"
#include "core/Settings.h"

namespace kavrol {

namespace {

const char* rightColumn(int right) {
    switch (right) {
        case RightRateChange:
            return "Ratechange";
        case RightSalesDiscount:
            return "SalesDiscount";
        case RightCreditSales:
            return "CreditSales";
        case RightItemDiscount:
            return "ItemDiscount";
        default:
            return nullptr;
    }
}

constexpr short kAdministrator = 1;

}  // namespace

bool Is_Allowed(int right, int userCode) {
    return guarded("modSales", "Is_Allowed", false, [&] {
        const char* column = rightColumn(right);
        if (!column) return false;
        Recordset rs = gConnection.OpenRecordset(
            QStringLiteral("SELECT %1 FROM SALESENTRYRIGHTS WHERE UserCode = ?").arg(QLatin1String(column)),
            {userCode});
        if (rs.eof() || rs.Fields(0).isNull()) return false;
        return rs.Fields(0).toDouble() != 0;
    });
}

double Get_CounterCashLimit(int counterCode) {
    return guarded("modSales", "Get_CounterCashLimit", 0.0, [&] {
        Recordset rs = gConnection.OpenRecordset(
            QStringLiteral("SELECT CashLimit FROM COUNTERMASTER WHERE CounterCode = ?"), {counterCode});
        return rs.eof() ? 0.0 : rs["CashLimit"].toDouble();
    });
}

double Get_CounterCashBalance(int counterCode, const QDate& day) {
    return guarded("modSales", "Get_CounterCashBalance", 0.0, [&] {
        Recordset received =
            gConnection.OpenRecordset(QStringLiteral("SELECT COALESCE(SUM(ReceivedAmount), 0) AS Received FROM SALES "
                                                     "WHERE Counter = ? AND SalesDate = ?"),
                                      {counterCode, day});
        Recordset handedOver =
            gConnection.OpenRecordset(QStringLiteral("SELECT COALESCE(SUM(Amount), 0) AS HandedOver FROM COUNTERCASH "
                                                     "WHERE CounterCode = ? AND EntryDate = ?"),
                                      {counterCode, day});
        return received["Received"].toDouble() - handedOver["HandedOver"].toDouble();
    });
}

bool lineDiscountAllowed(bool rateIncludesTax) {
    if (rateIncludesTax && CONTROLS.TaxType) return false;
    return gUserType == kAdministrator || Is_Allowed(RightItemDiscount, gUserCode);
}

}  // namespace kavrol
