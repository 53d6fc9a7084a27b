#include "engine/PriceLookups.h"

#include <algorithm>

#include "core/Err.h"
#include "core/NumText.h"
#include "core/Public_Dec.h"
#include "core/Settings.h"
#include "engine/SalesDocument.h"

namespace kavrol {

namespace {

const char* rateColumn(int priceType) {
    switch (priceType) {
        case PriceRetail:
            return "SaleRate";
        case PriceDealer:
            return "DealerSaleRate";
        case PriceMRP:
            return "MRPSaleRate";
        case PricePurchase:
            return "PurchaseRate";
        default:
            return nullptr;
    }
}

// The first row's SaleRate; 0 without a row, an error for an empty one.
double firstSaleRate(const Recordset& rs) { return rs.eof() ? 0.0 : rs["SaleRate"].toDouble(); }

}  // namespace

double Get_ItemRate(int itemCode, int priceType) {
    return guarded("modSales", "Get_ItemRate", 0.0, [&] {
        const char* column = rateColumn(priceType);
        if (!column) return 0.0;
        Recordset rs = gConnection.OpenRecordset(
            QStringLiteral("SELECT %1 FROM ITEM WHERE ItemCode = ?").arg(QLatin1String(column)), {itemCode});
        return rs.eof() ? 0.0 : rs.Fields(0).toDouble();
    });
}

double Get_SalePrice(int itemCode, const QString& purchaseNo, double purchasePrice) {
    return guarded("modSales", "Get_SalePrice", 0.0, [&] {
        if (purchaseNo == QLatin1String("OP"))
            return firstSaleRate(
                gConnection.OpenRecordset(QStringLiteral("SELECT SaleRate FROM ITEM WHERE ItemCode = ?"), {itemCode}));
        return firstSaleRate(gConnection.OpenRecordset(
            QStringLiteral("SELECT SaleRate FROM PURCHASEITEMS WHERE ItemCode = ? AND ItemRate = ? AND PurchaseNo = ? "
                           "ORDER BY SerialNo"),
            {itemCode, purchasePrice, purchaseNo}));
    });
}

double Get_SalePriceFromBatch(int itemCode, const QString& batchNo) {
    return guarded("modSales", "Get_SalePriceFromBatch", 0.0, [&] {
        const QString batch = batchNo.trimmed();
        Recordset opening = gConnection.OpenRecordset(
            QStringLiteral("SELECT SaleRate FROM ITEMOPENING WHERE ItemCode = ? AND BatchNo = ?"), {itemCode, batch});
        if (!opening.eof()) return firstSaleRate(opening);
        return firstSaleRate(gConnection.OpenRecordset(
            QStringLiteral("SELECT SaleRate FROM PURCHASEITEMS WHERE ItemCode = ? AND BatchNo = ? "
                           "ORDER BY PurchaseNo, SerialNo"),
            {itemCode, batch}));
    });
}

bool Is_MasterPriceRequired(int itemCode) {
    return guarded("modSales", "Is_MasterPriceRequired", false, [&] {
        Recordset rs =
            gConnection.OpenRecordset(QStringLiteral("SELECT MasterPriceYN FROM ITEM WHERE ItemCode = ?"), {itemCode});
        return !rs.eof() && !rs.Fields(0).isNull() && rs.Fields(0).toDouble() == 1.0;
    });
}

int Get_MultiGrCode(SalesDocument& doc) {
    return guarded("modSales", "Get_MultiGrCode", 1, [&] {
        double highest = 0;
        if (CONTROLS.PriceLookUpYN) {
            GridModel& grid = doc.grdItem();
            for (int r = grid.FixedRows(); r < grid.Rows(); ++r)
                highest = std::max(highest, Round(Val(grid.TextMatrix(r, SalesGridLayout::MultiGroupCode))));
        } else {
            ListModel& lots = doc.lvwDupItem();
            for (int item = 1; item <= lots.Count(); ++item)
                highest = std::max(highest, double(doc.lotRow(lots, item).GroupCode));
        }
        return int(highest) + 1;
    });
}

double Get_SalePriceFromLvwDup(int groupCode, SalesDocument& doc) {
    return guarded("modSales", "Get_SalePriceFromLvwDup", 0.0, [&] {
        ListModel& lots = doc.lvwDupItem();
        for (int item = 1; item <= lots.Count(); ++item) {
            const LotRow row = doc.lotRow(lots, item);
            if (row.GroupCode == groupCode) return row.SalesPrice;
        }
        return 0.0;
    });
}

}  // namespace kavrol
