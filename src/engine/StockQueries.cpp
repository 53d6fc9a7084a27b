#include "engine/StockQueries.h"

#include <algorithm>

#include "core/ItemStock.h"
#include "core/Public_Dec.h"
#include "engine/SalesDocument.h"

namespace kavrol {

namespace {

const QString kOpeningLot = QStringLiteral("OP");
// Sums of doubles leave noise: a lot or price whose stock is below this holds none.
constexpr double kNoStock = 1e-9;

// Sale and return lines name a lot by purchase number and rate only, so one bill's lines of the item at one
// rate are one lot: its first line stands for it with their quantities together.
const QString kLaterLineOfLot = QStringLiteral(
    "EXISTS (SELECT 1 FROM PURCHASEITEMS D WHERE D.PurchaseNo = P.PurchaseNo AND D.ItemCode = P.ItemCode "
    "AND D.ItemRate = P.ItemRate AND D.SerialNo < P.SerialNo)");

// The lot a purchase-return line T of header H counts against: the line of H's purchase bill with T's item
// and rate, else that bill's first line of the item in lot order.
const QString kReturnedLotRate = QStringLiteral(
    "CASE WHEN EXISTS (SELECT 1 FROM PURCHASEITEMS X WHERE X.PurchaseNo = H.PurchaseNo AND X.ItemCode = T.ItemCode "
    "AND X.ItemRate = T.ItemRate) THEN T.ItemRate ELSE (SELECT F.ItemRate FROM PURCHASEITEMS F "
    "WHERE F.PurchaseNo = H.PurchaseNo AND F.ItemCode = T.ItemCode "
    "ORDER BY F.PurchaseDate, F.PurchaseNo, F.ItemRate LIMIT 1) END");

// The item's lots (at one sale price when rateFilter) as the table LOTS of a WITH clause, one row per lot
// with its movements. Materialized, so that each lot's sums are worked out once, not again for the filter
// or the grouping by sale price. A lot's sales are a range of the (ItemCode, PurchaseNo, PurchasePrice,
// ItemQuantity) index; summing them per lot this way reads fewer entries than grouping all of the item's
// sales by lot and joining the groups, which SQLite does more slowly. A missing sale rate counts as 0.
StockStatement lotTable(int itemCode, double saleRate, bool rateFilter) {
    StockStatement s;
    s.sql =
        QStringLiteral(
            "LOTS AS MATERIALIZED (SELECT P.ItemCode, P.PurchaseNo, P.PurchaseDate, P.SerialNo, P.ItemRate, "
            "P.ItemRateBeforeTax, "
            "(SELECT COALESCE(SUM(Q.ItemQuantity), 0) FROM PURCHASEITEMS Q WHERE Q.PurchaseNo = P.PurchaseNo "
            "AND Q.ItemCode = P.ItemCode AND Q.ItemRate = P.ItemRate) AS PurchaseQty, "
            "COALESCE(P.SaleRate, 0) AS SaleRate, P.MRPPrice, P.DealerPrice, "
            "%1 AS PurchaseRetQtty, %2 AS SalesQty, %3 AS SalesRetQty "
            "FROM PURCHASEITEMS P WHERE P.ItemCode = ? AND NOT %4")
            // The bill's returns first: read from the item's side, SQLite walks every return of the item per lot.
            .arg(QStringLiteral("(SELECT COALESCE(SUM(T.ItemQuantity), 0) FROM PURCHASERETURN H "
                                "CROSS JOIN PURCHASERETURNITEMS T WHERE T.PurchaseReturnNo = H.PurchaseReturnNo "
                                "AND H.PurchaseNo = P.PurchaseNo AND T.ItemCode = P.ItemCode AND P.ItemRate = %1)")
                     .arg(kReturnedLotRate),
                 QStringLiteral(
                     "(SELECT COALESCE(SUM(S.ItemQuantity), 0) FROM SALESITEMS S WHERE S.ItemCode = P.ItemCode "
                     "AND S.PurchaseNo = P.PurchaseNo AND S.PurchasePrice = P.ItemRate)"),
                 QStringLiteral("(SELECT COALESCE(SUM(R.ItemQuantity), 0) FROM SALESRETURNITEMS R WHERE R.ItemCode = "
                                "P.ItemCode AND R.PurchaseNo = P.PurchaseNo AND R.PurchasePrice = P.ItemRate)"),
                 kLaterLineOfLot);
    s.binds << itemCode;
    if (rateFilter) {
        // As COALESCE(P.SaleRate, 0) = ?, in a form the (ItemCode, SaleRate) index serves.
        s.sql += saleRate == 0 ? QStringLiteral(" AND (P.SaleRate IS NULL OR P.SaleRate = ?)")
                               : QStringLiteral(" AND P.SaleRate = ?");
        s.binds << saleRate;
    }
    s.sql += QStringLiteral(")");
    return s;
}

const QString kLotOrder = QStringLiteral("STMT.PurchaseDate, STMT.PurchaseNo, STMT.ItemRate, STMT.SerialNo");

// The held lots as a condition on the lot columns of alias A, with their binds; empty for none.
QString heldCondition(const QList<HeldLot>& held, const QString& alias, Binds& binds) {
    QStringList terms;
    for (const HeldLot& lot : held) {
        if (lot.purchaseNo.compare(kOpeningLot, Qt::CaseInsensitive) == 0) continue;
        terms << QStringLiteral("(%1.PurchaseNo = ? AND %1.ItemRate = ?)").arg(alias);
        binds << lot.purchaseNo << lot.purchasePrice;
    }
    return terms.join(QStringLiteral(" OR "));
}

StockStatement priceRows(int itemCode, double saleRate, const QList<HeldLot>& held = {}) {
    const StockStatement lots = lotTable(itemCode, saleRate, saleRate > 0);
    StockStatement s;
    s.sql = QStringLiteral(
                "WITH %1 SELECT * FROM (SELECT L.SaleRate AS Saleprice, SUM(L.PurchaseQty) AS PurchaseQty, "
                "SUM(L.PurchaseRetQtty) AS PurchaseRetQty, SUM(L.SalesQty) AS SalesQty, "
                "SUM(L.SalesRetQty) AS SalesRetQty FROM LOTS L GROUP BY L.SaleRate) STMT "
                "WHERE (STMT.PurchaseQty + STMT.SalesRetQty) - (STMT.PurchaseRetQty + STMT.SalesQty) > ?")
                .arg(lots.sql);
    s.binds = lots.binds;
    s.binds << kNoStock;
    const QString heldTerms = heldCondition(held, QStringLiteral("H"), s.binds);
    if (!heldTerms.isEmpty())
        s.sql += QStringLiteral(" OR STMT.Saleprice IN (SELECT H.SaleRate FROM LOTS H WHERE %1)").arg(heldTerms);
    s.sql += QStringLiteral(" ORDER BY STMT.Saleprice");
    return s;
}

double number(const Recordset& rs, const char* column) {
    const Field f = rs[column];
    return f.isNull() ? 0.0 : f.toDouble();
}

// The four godown sums of the purchase line P in the godown bound first, then (for the sales) the bill
// left out when excludeBill. A split row names no lot: it reaches one through a line of its document with
// its item and rate that names the lot, and counts once for each lot it reaches.
struct GodownSums {
    QString purchased, salesReturned, sold, purchaseReturned;
};

GodownSums godownSums(bool excludeBill) {
    GodownSums g;
    g.purchased = QStringLiteral(
        "(SELECT COALESCE(SUM(PG.ItemQuantity), 0) FROM PURCHASEITEMSGODOWN PG WHERE PG.GodownCode = ? "
        "AND PG.ItemCode = P.ItemCode AND PG.PurchaseNo = P.PurchaseNo AND PG.ItemRate = P.ItemRate)");
    g.salesReturned = QStringLiteral(
        "(SELECT COALESCE(SUM(RG.ItemQuantity), 0) FROM SALESRETURNITEMSGODOWN RG WHERE RG.GodownCode = ? "
        "AND RG.ItemCode = P.ItemCode AND EXISTS (SELECT 1 FROM SALESRETURNITEMS R "
        "WHERE R.SalesReturnNo = RG.SalesReturnNo AND R.ItemCode = RG.ItemCode AND R.ItemRate = RG.ItemRate "
        "AND R.PurchaseNo = P.PurchaseNo AND R.PurchasePrice = P.ItemRate))");
    g.sold = QStringLiteral(
                 "(SELECT COALESCE(SUM(SG.ItemQuantity), 0) FROM SALESITEMSGODOWN SG WHERE SG.GodownCode = ? "
                 "AND SG.ItemCode = P.ItemCode%1 AND EXISTS (SELECT 1 FROM SALESITEMS S "
                 "WHERE S.SalesNo = SG.SalesNo AND S.ItemCode = SG.ItemCode AND S.ItemRate = SG.ItemRate "
                 "AND S.PurchaseNo = P.PurchaseNo AND S.PurchasePrice = P.ItemRate))")
                 .arg(excludeBill ? QStringLiteral(" AND SG.SalesNo <> ?") : QString());
    g.purchaseReturned = QStringLiteral(
        "(SELECT COALESCE(SUM(TG.ItemQuantity), 0) FROM PURCHASERETURNITEMSGODOWN TG WHERE TG.GodownCode = ? "
        "AND TG.ItemCode = P.ItemCode AND TG.ItemRate = P.ItemRate "
        "AND EXISTS (SELECT 1 FROM PURCHASERETURN H WHERE H.PurchaseReturnNo = TG.PurchaseReturnNo "
        "AND H.PurchaseNo = P.PurchaseNo) "
        "AND EXISTS (SELECT 1 FROM PURCHASERETURNITEMS T WHERE T.PurchaseReturnNo = TG.PurchaseReturnNo "
        "AND T.ItemCode = TG.ItemCode AND T.ItemRate = TG.ItemRate))");
    return g;
}

}  // namespace

QList<HeldLot> heldLots(SalesDocument& bill, int itemCode) {
    QList<HeldLot> held;
    if (!bill.isEditing()) return held;
    const auto hold = [&](const QString& purchaseNo, double purchasePrice) {
        const HeldLot lot{purchaseNo.trimmed(), purchasePrice};
        if (!held.contains(lot)) held << lot;
    };
    for (ListModel* list : {&bill.lvwDupItem(), &bill.lvwRemovedDupItem()})
        for (int item = 1; item <= list->Count(); ++item) {
            const LotRow row = bill.lotRow(*list, item);
            if (row.ItemCode == itemCode && row.RestoredQty > 0) hold(row.PurchaseNo, row.PurchasePrice);
        }
    for (ListModel* list : {&bill.lvwFreeItemInfo(), &bill.lvwRemovedFreeItemInfo()})
        for (int item = 1; item <= list->Count(); ++item) {
            const FreeRow row = bill.freeRow(*list, item);
            if (row.ItemCode == itemCode && row.SavedQuantity > 0) hold(row.PurchaseNo, row.PurchasePrice);
        }
    return held;
}

StockStatement Make_OpQry(int itemCode, double saleRate, bool /*rateTaxIncluded*/, double /*taxPercentage*/,
                          SalesDocument* editedBill) {
    return guarded("modSales", "Make_OpQry", StockStatement{}, [&] {
        StockStatement s;
        s.sql = QStringLiteral(
            "SELECT * FROM (SELECT I.ItemCode, I.ItemOpStockNo, I.PurchaseRate, I.SaleRate, I.MRPSaleRate, "
            "I.DealerSaleRate, "
            "(SELECT COALESCE(SUM(S.ItemQuantity), 0) FROM SALESITEMS S WHERE S.ItemCode = I.ItemCode "
            "AND S.PurchaseNo = ?) AS SalesedQty, "
            "(SELECT COALESCE(SUM(R.ItemQuantity), 0) FROM SALESRETURNITEMS R WHERE R.ItemCode = I.ItemCode "
            "AND R.PurchaseNo = ?) AS SalesRetQty "
            "FROM ITEM I WHERE I.ItemCode = ?");
        s.binds << kOpeningLot << kOpeningLot << itemCode;
        if (saleRate > 0) {
            s.sql += QStringLiteral(" AND I.SaleRate = ?");
            s.binds << saleRate;
        }
        s.sql += QStringLiteral(") STMT");
        bool openingHeld = false;
        if (editedBill)
            for (const HeldLot& lot : heldLots(*editedBill, itemCode))
                openingHeld = openingHeld || lot.purchaseNo.compare(kOpeningLot, Qt::CaseInsensitive) == 0;
        if (!openingHeld) {
            s.sql +=
                QStringLiteral(" WHERE (COALESCE(STMT.ItemOpStockNo, 0) - STMT.SalesedQty) + STMT.SalesRetQty > ?");
            s.binds << kNoStock;
        }
        return s;
    });
}

StockStatement Make_PriceQry(int itemCode, double saleRate, SalesDocument* editedBill) {
    return guarded("modSales", "Make_PriceQry", StockStatement{}, [&] {
        return priceRows(itemCode, saleRate, editedBill ? heldLots(*editedBill, itemCode) : QList<HeldLot>{});
    });
}

StockStatement Make_PurchaseStockQry(int itemCode, double saleRate, SalesDocument* editedBill) {
    return guarded("modSales", "Make_PurchaseStockQry", StockStatement{}, [&] {
        const StockStatement lots = lotTable(itemCode, saleRate, true);
        StockStatement s;
        s.sql = QStringLiteral(
                    "WITH %1 SELECT * FROM LOTS STMT WHERE (STMT.PurchaseQty - STMT.PurchaseRetQtty) - "
                    "(STMT.SalesQty - STMT.SalesRetQty) > ?")
                    .arg(lots.sql);
        s.binds = lots.binds;
        s.binds << kNoStock;
        const QString heldTerms =
            editedBill ? heldCondition(heldLots(*editedBill, itemCode), QStringLiteral("STMT"), s.binds) : QString();
        if (!heldTerms.isEmpty()) s.sql += QStringLiteral(" OR ") + heldTerms;
        s.sql += QStringLiteral(" ORDER BY ") + kLotOrder;
        return s;
    });
}

StockStatement purchaseLotsByPrice(int itemCode, double saleRate, SalesDocument* editedBill) {
    return guarded("modSales", "purchaseLotsByPrice", StockStatement{}, [&] {
        const QList<HeldLot> held = editedBill ? heldLots(*editedBill, itemCode) : QList<HeldLot>{};
        const StockStatement lots = lotTable(itemCode, saleRate, saleRate > 0);
        StockStatement s;
        s.binds = lots.binds;
        // The prices of Make_PriceQry.
        QString prices = QStringLiteral(
            "SELECT L.SaleRate FROM LOTS L GROUP BY L.SaleRate "
            "HAVING (SUM(L.PurchaseQty) + SUM(L.SalesRetQty)) - (SUM(L.PurchaseRetQtty) + SUM(L.SalesQty)) > ?");
        s.binds << kNoStock;
        const QString heldPrices = heldCondition(held, QStringLiteral("H"), s.binds);
        if (!heldPrices.isEmpty())
            prices += QStringLiteral(" OR L.SaleRate IN (SELECT H.SaleRate FROM LOTS H WHERE %1)").arg(heldPrices);
        // The lots of Make_PurchaseStockQry at each of them.
        s.sql = QStringLiteral(
                    "WITH %1 SELECT * FROM LOTS STMT WHERE STMT.SaleRate IN (%2) AND ((STMT.PurchaseQty - "
                    "STMT.PurchaseRetQtty) - (STMT.SalesQty - STMT.SalesRetQty) > ?")
                    .arg(lots.sql, prices);
        s.binds << kNoStock;
        const QString heldTerms = heldCondition(held, QStringLiteral("STMT"), s.binds);
        if (!heldTerms.isEmpty()) s.sql += QStringLiteral(" OR ") + heldTerms;
        s.sql += QStringLiteral(") ORDER BY STMT.SaleRate, ") + kLotOrder;
        return s;
    });
}

double Get_RateStock(int itemCode, double saleRate) {
    return guarded("Public_Dec", "Get_RateStock", 0.0, [&] {
        // The opening lot counts only at the item's own sale rate.
        double opening = 0;
        Recordset op = gConnection.OpenRecordset(
            QStringLiteral(
                "SELECT I.ItemOpStockNo, "
                "(SELECT COALESCE(SUM(S.ItemQuantity), 0) FROM SALESITEMS S WHERE S.ItemCode = I.ItemCode "
                "AND S.PurchaseNo = ?) AS SalesedQty, "
                "(SELECT COALESCE(SUM(R.ItemQuantity), 0) FROM SALESRETURNITEMS R WHERE R.ItemCode = I.ItemCode "
                "AND R.PurchaseNo = ?) AS SaleseRetQty "
                "FROM ITEM I WHERE I.ItemCode = ? AND I.SaleRate = ?"),
            {kOpeningLot, kOpeningLot, itemCode, saleRate});
        if (!op.eof())
            opening =
                std::max(0.0, number(op, "ItemOpStockNo") - number(op, "SalesedQty") + number(op, "SaleseRetQty"));

        const StockStatement prices = priceRows(itemCode, saleRate);
        Recordset rs = gConnection.OpenRecordset(prices.sql, prices.binds);
        if (rs.eof()) return opening;
        return opening + number(rs, "PurchaseQty") - number(rs, "PurchaseRetQty") - number(rs, "SalesQty") +
               number(rs, "SalesRetQty");
    });
}

StockStatement Make_PriceQry_Godown(int itemCode, double saleRate, int godownCode, bool /*excludeBill*/,
                                    const QString& /*billNo*/) {
    return guarded("modSales", "Make_PriceQry_Godown", StockStatement{}, [&] {
        const GodownSums g = godownSums(false);
        StockStatement s;
        s.sql = QStringLiteral(
                    "SELECT * FROM (SELECT COALESCE(P.SaleRate, 0) AS Saleprice, SUM((%1 + %2) - (%3 + %4)) AS Stock "
                    "FROM PURCHASEITEMS P WHERE P.ItemCode = ?")
                    .arg(g.purchased, g.salesReturned, g.sold, g.purchaseReturned);
        s.binds << godownCode << godownCode << godownCode << godownCode << itemCode;
        if (saleRate > 0) {
            s.sql += QStringLiteral(" AND COALESCE(P.SaleRate, 0) = ?");
            s.binds << saleRate;
        }
        s.sql += QStringLiteral(" GROUP BY COALESCE(P.SaleRate, 0)) STMT WHERE STMT.Stock > ? ORDER BY STMT.Saleprice");
        s.binds << kNoStock;
        return s;
    });
}

StockStatement Make_PurchaseStockQry_Godown(int itemCode, double saleRate, int godownCode, bool excludeBill,
                                            const QString& billNo) {
    return guarded("modSales", "Make_PurchaseStockQry_Godown", StockStatement{}, [&] {
        const GodownSums g = godownSums(excludeBill);
        StockStatement s;
        s.sql = QStringLiteral(
                    "SELECT * FROM (SELECT P.ItemCode, P.PurchaseNo, P.PurchaseDate, P.SerialNo, P.ItemRate, "
                    "P.ItemRateBeforeTax, P.ItemQuantity AS PurchaseQty1, COALESCE(P.SaleRate, 0) AS SaleRate, "
                    "P.MRPPrice, P.DealerPrice, %1 AS PurchaseQty, %2 AS SalesRetQty, %3 AS SalesQty, "
                    "%4 AS PurchaseRetQty FROM PURCHASEITEMS P WHERE P.ItemCode = ? AND COALESCE(P.SaleRate, 0) = ?) "
                    "STMT ORDER BY %5")
                    .arg(g.purchased, g.salesReturned, g.sold, g.purchaseReturned, kLotOrder);
        s.binds << godownCode << godownCode << godownCode;
        // A bill without a number yet leaves nothing out (bound as NULL it would leave every sale out).
        if (excludeBill) s.binds << (billNo.isNull() ? QStringLiteral("") : billNo.trimmed());
        s.binds << godownCode << itemCode << saleRate;
        return s;
    });
}

void installStockQueries() { setRateStockFunction(&Get_RateStock); }

}  // namespace kavrol
