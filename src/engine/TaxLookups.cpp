#include "engine/TaxLookups.h"

#include "core/NumText.h"
#include "core/Public_Dec.h"
#include "core/modGenRoutines.h"
#include "engine/SlotColumns.h"

namespace kavrol {

double Get_TaxPercentage(int itemCode) {
    return guarded("Public_Dec", "Get_TaxPercentage", 0.0, [&] {
        const Recordset rs = gConnection.OpenRecordset(
            QStringLiteral("SELECT ITEMCOMMODITY.CommodityPercentage FROM ITEMCOMMODITY, ITEM "
                           "WHERE ITEMCOMMODITY.CommodityCode = ITEM.CommodityCode AND ITEM.ItemCode = ?"),
            {itemCode});
        if (rs.RecordCount() <= 0) return 0.0;
        return rs.Fields(0).toDouble();
    });
}

double Get_TaxRate(double rate, double taxPercent) {
    return guarded("modGenRoutines", "Get_TaxRate", rate, [&] {
        const double divisor = taxPercent / 100 + 1;
        if (divisor == 0) return rate;
        return rate / divisor;
    });
}

void Load_Default_ChargesPercentage(DocumentControls& frm) {
    Recordset rs;
    guarded("modGenRoutines", "Load_Default_ChargesPercentage", [&] {
        QStringList names{QStringLiteral("PFChargesPercent")};
        for (int slot = 1; slot <= kTaxSlotCount; ++slot) names << taxslot::columns(slot).percent;
        rs = gConnection.OpenRecordset(taxslot::selectFromControls(names));
        if (rs.RecordCount() > 0) {
            const QString pattern = QStringLiteral("0.00");
            frm.txtPFChargesPercent().Text = Format(rs["PFChargesPercent"].toDouble(), pattern);
            for (int slot = 1; slot <= kTaxSlotCount; ++slot)
                frm.percentBox(slot).Text = Format(rs[taxslot::columns(slot).percent].toDouble(), pattern);
        }
        Terminate_RecSet(rs);
    });
}

int Get_SupStateCode(int suppCode) {
    return guarded("Public_Dec", "Get_SupStateCode", 0, [&] {
        const Recordset rs = gConnection.OpenRecordset(
            QStringLiteral("SELECT StateCode, SuppGST FROM SUPPLIER WHERE SuppCode = ?"), {suppCode});
        if (rs.RecordCount() <= 0) return 0;
        return rs["StateCode"].toInt();
    });
}

int Get_CustStateCode(int custCode) {
    return guarded("Public_Dec", "Get_CustStateCode", 0, [&] {
        const Recordset rs = gConnection.OpenRecordset(
            QStringLiteral("SELECT StateCode, CustGST FROM CUSTOMER WHERE CustCode = ?"), {custCode});
        if (rs.RecordCount() <= 0) return 0;
        return rs["StateCode"].toInt();
    });
}

}  // namespace kavrol
