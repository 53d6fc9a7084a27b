#include "core/ItemStock.h"

#include <QDir>

#include "core/NumText.h"
#include "core/Public_Dec.h"
#include "core/Settings.h"
#include "platform/MsgBox.h"
#include "platform/Sound.h"

namespace kavrol {

namespace {

RateStockFunction gRateStock;

// One line table and the column of its lines that holds the series of the line's document.
struct Movement {
    const char* alias;
    const char* lines;
    const char* seriesColumn;
};

constexpr Movement kMovements[] = {
    {"Purchase", "PURCHASEITEMS", "PurchaseType"},
    {"SalesReturn", "SALESRETURNITEMS", "Taxable"},
    {"Sales", "SALESITEMS", "SalesType"},
    {"PurchaseReturn", "PURCHASERETURNITEMS", "FormNo"},
};

// One SELECT over the item's row: its opening, the opening rows and the four line sums, each a
// correlated sub-select answered from the (ItemCode, series) and (ItemCode, BatchNo, series) indexes of
// the line tables alone. A line carries the series of its document, so one series needs no header.
struct StockQuery {
    QString sql;
    Binds binds;
};

StockQuery stockQuery(int itemCode, const QString* batchNo, bool filtered, short series) {
    StockQuery q;
    const QString batchOnLine = batchNo ? QStringLiteral(" AND L.BatchNo = ?") : QString();
    QString sql = QStringLiteral(
                      "SELECT COALESCE(I.ItemOpStockNo, 0) AS Opening, "
                      "(SELECT COALESCE(SUM(O.ItemQuantity), 0) FROM ITEMOPENING O WHERE O.ItemCode = I.ItemCode%1) "
                      "AS BatchOpening")
                      .arg(batchNo ? QStringLiteral(" AND O.BatchNo = ?") : QString());
    if (batchNo) q.binds << *batchNo;
    for (const Movement& m : kMovements) {
        sql += QStringLiteral(", (SELECT COALESCE(SUM(L.ItemQuantity), 0) FROM %1 L WHERE L.ItemCode = I.ItemCode%2")
                   .arg(QLatin1String(m.lines), batchOnLine);
        if (batchNo) q.binds << *batchNo;
        if (filtered) {
            sql += QStringLiteral(" AND L.%1 = ?").arg(QLatin1String(m.seriesColumn));
            q.binds << int(series);
        }
        sql += QStringLiteral(") AS %1").arg(QLatin1String(m.alias));
    }
    sql += QStringLiteral(" FROM ITEM I WHERE I.ItemCode = ?");
    q.binds << itemCode;
    q.sql = sql;
    return q;
}

double amount(const Recordset& rs, const char* column) {
    const Field f = rs[column];
    return f.isNull() ? 0.0 : f.toDouble();
}

double movements(const Recordset& rs) {
    return amount(rs, "Purchase") + amount(rs, "SalesReturn") - amount(rs, "Sales") - amount(rs, "PurchaseReturn");
}

// Rounded to the current item's decimals.
double asQuantity(double stock) { return Val(Format(stock, gQtyFormat)); }

}  // namespace

void setRateStockFunction(RateStockFunction function) { gRateStock = std::move(function); }

double Get_Stock(int itemCode, short series) {
    return guarded("Public_Dec", "Get_Stock", 0.0, [&] {
        const bool shared = CONTROLS.DCRequiredYN;
        const StockQuery q = stockQuery(itemCode, nullptr, !shared && series != 0, series);
        Recordset rs = gConnection.OpenRecordset(q.sql, q.binds);
        if (rs.eof()) return 0.0;
        double stock = movements(rs);
        // The opening stock belongs to the first series.
        if (series == 1 || shared) stock += amount(rs, "Opening") + amount(rs, "BatchOpening");
        return asQuantity(stock);
    });
}

double Find_StockBatch(int itemCode, const QString& batchNo, short series) {
    return guarded("Public_Dec", "Find_StockBatch", 0.0, [&] {
        const QString batch = batchNo.trimmed();
        const bool shared = CONTROLS.DCRequiredYN;
        const StockQuery q = stockQuery(itemCode, &batch, !shared && series != 0, series);
        Recordset rs = gConnection.OpenRecordset(q.sql, q.binds);
        if (rs.eof()) return 0.0;
        return asQuantity(amount(rs, "BatchOpening") + movements(rs));
    });
}

namespace {

double Get_RateStock(int itemCode, double saleRate) {
    return guarded("Public_Dec", "Get_RateStock", 0.0, [&] {
        if (!gRateStock)
            raiseError(kErrInvalidProcedureCall, QStringLiteral("Kavrol"),
                       QStringLiteral("The stock at a sale rate is not available"));
        return gRateStock(itemCode, saleRate);
    });
}

}  // namespace

double Find_Stock(int itemCode, short series, bool wholeStock, double saleRate, bool batchItem,
                  const QString& batchNo) {
    const bool priceLookUp = CONTROLS.PriceLookUpYN;
    const bool batchNumbers = CONTROLS.BatchNumberYN;
    if (batchNumbers && batchItem && !batchNo.trimmed().isEmpty()) return Find_StockBatch(itemCode, batchNo, series);
    if (priceLookUp && !wholeStock) {
        // A batch item without a batch number still counts as a whole when batch numbers are in use.
        if (!(batchNumbers && batchItem)) return Get_RateStock(itemCode, saleRate);
    }
    return Get_Stock(itemCode, series);
}

void Stock_Updation(bool add, int itemCode, double quantity) {
    guarded("Public_Dec", "Stock_Updation", [&] {
        gConnection.Execute(QStringLiteral("UPDATE ITEM SET CurrentStock = CurrentStock + ? WHERE ItemCode = ?"),
                            {add ? quantity : -quantity, itemCode});
        Recordset rs = gConnection.OpenRecordset(
            QStringLiteral("SELECT CurrentStock, ItemRefNo FROM ITEM WHERE ItemCode = ?"), {itemCode});
        if (rs.eof() || rs["CurrentStock"].isNull() || rs["CurrentStock"].toDouble() != 0.0) return;
        playSound(QDir(gAppPath).filePath(QStringLiteral("LotEmpty.Wav")), SoundWait::UntilEnd);
        MsgBox(QStringLiteral("Item Code : ") + rs["ItemRefNo"].text() + QStringLiteral(" Stock Over"),
               vbCritical + vbOKOnly, QStringLiteral("Stock Over"));
    });
}

bool Stock_Refresh() {
    return guarded("Public_Dec", "Stock_Refresh", false, [] {
        gConnection.Execute(QStringLiteral("UPDATE ITEM SET CurrentStock = CurrentStock"));
        gConnection.Execute(QStringLiteral("UPDATE ITEMSTOCK SET CurrentStock = CurrentStock"));
        return true;
    });
}

}  // namespace kavrol
