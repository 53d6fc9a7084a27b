#include "engine/MinimumStock.h"

#include "core/Err.h"
#include "core/NumText.h"
#include "core/Public_Dec.h"
#include "engine/UnitConversion.h"

namespace kavrol {

bool IsMinimumStock(int& itemCode, SalesDocument& form) {
    return guarded("modSales", "IsMinimumStock", false, [&] {
        Recordset rs = gConnection.OpenRecordset(
            QStringLiteral("SELECT MinimumStock, SubQuantity, FormatDigits FROM ITEM WHERE ItemCode = ? AND "
                           "StockRequired = 1"),
            {itemCode});
        if (rs.eof()) return false;
        const double minimum = rs["MinimumStock"].isNull() ? 0.0 : rs["MinimumStock"].toDouble();
        if (!(minimum > 0)) return true;
        double stock = Val(form.lblCurrentStk().Caption);
        double quantity = Val(form.txtItemQuantity().Text);
        double level = minimum;
        // An item with sub-units shows units and sub-units after the point (2.05 is two boxes and five pieces),
        // so the three figures are compared as counts of sub-units, not as decimals.
        const int subQuantity = rs["SubQuantity"].isNull() ? 0 : int(rs["SubQuantity"].toDouble());
        if (subQuantity > 1) {
            const int digits = rs["FormatDigits"].isNull() ? 0 : rs["FormatDigits"].toInt();
            stock = CONVERT_TO_SUBUOM(stock, subQuantity, digits);
            quantity = CONVERT_TO_SUBUOM(quantity, subQuantity, digits);
            level = CONVERT_TO_SUBUOM(level, subQuantity, digits);
        }
        // Decimal figures leave binary noise (15.3 - 5.3 is not exactly 10), which must not lift an equal level.
        return Round(stock - quantity, 6) > Round(level, 6);
    });
}

}  // namespace kavrol
