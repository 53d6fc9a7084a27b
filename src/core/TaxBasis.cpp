#include "core/TaxBasis.h"

#include "core/Public_Dec.h"

namespace kavrol {

int Get_CoStateCode() {
    return guarded("Public_Dec", "Get_CoStateCode", 0, [] {
        Recordset rs = gConnection.OpenRecordset(QStringLiteral("SELECT StateCode FROM COMPANY"));
        if (rs.eof() || rs["StateCode"].isNull()) return 0;
        return rs["StateCode"].toInt();
    });
}

bool IsRateTax(int itemCode, bool purchaseSide) {
    return guarded("modGenRoutines", "IsRateTax", false, [&] {
        Recordset rs = gConnection.OpenRecordset(
            QStringLiteral("SELECT RateTaxIncluded, EffectOnPurchase, EffectOnSales FROM ITEM WHERE ItemCode = ?"),
            {itemCode});
        if (rs.eof()) return false;
        auto isOne = [&](const char* column) { return !rs[column].isNull() && rs[column].toDouble() == 1.0; };
        return isOne("RateTaxIncluded") && isOne(purchaseSide ? "EffectOnPurchase" : "EffectOnSales");
    });
}

}  // namespace kavrol
