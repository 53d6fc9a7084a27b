#include "engine/FreeItems.h"

#include <cmath>

#include "core/Database.h"
#include "core/Err.h"
#include "core/GridRows.h"
#include "core/ItemAttributes.h"
#include "core/ItemStock.h"
#include "core/NumText.h"
#include "core/Public_Dec.h"
#include "core/Settings.h"
#include "core/TaxBasis.h"
#include "engine/OpenBillStock.h"
#include "engine/SalesArithmetic.h"
#include "engine/StockQueries.h"
#include "engine/TaxLookups.h"
#include "engine/UnitConversion.h"
#include "platform/MsgBox.h"
#include "platform/RuntimeError.h"

namespace kavrol {

namespace {

using namespace SalesGridLayout;

const QString kFromLots = QStringLiteral(" - Free ");
const QString kWithoutStock = QStringLiteral(" -Free");
const QString kOpeningLot = QStringLiteral("OP");

bool same(double a, double b) { return std::fabs(a - b) < 1e-6; }

// Logs a fault under the routine's name and goes on.
void logFault(const char* procedure, const QString& text) {
    guarded("modSales", procedure, [&] { throw RuntimeError(5, QStringLiteral("modSales"), text); });
}

// The one free line of the item, 0 when it has none.
int freeLine(SalesDocument& doc, int itemCode) {
    GridModel& grid = doc.grdItem();
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r)
        if (int(Val(grid.TextMatrix(r, ItemCode))) == itemCode && !(Val(grid.TextMatrix(r, Rate)) > 0)) return r;
    return 0;
}

// Adds a count (below 0 to take off) to the item's free line: a line reaching 0 leaves the grid, an item
// without a line gets one named with the road's suffix. The document's unit is the free item's.
void addToFreeLine(SalesDocument& doc, int itemCode, double count, const QString& suffix) {
    GridModel& grid = doc.grdItem();
    const ItemUnit& unit = doc.itemUnit();
    const int row = freeLine(doc, itemCode);
    if (row > 0) {
        const double total = unit.count(Val(grid.TextMatrix(row, Quantity))) + count;
        if (total > 1e-6)
            grid.setTextMatrix(row, Quantity, Format(unit.shown(total), unit.QtyFormat));
        else if (grid.Rows() - 1 > grid.FixedRows())
            grid.RemoveItem(row);
        else
            grid.setRows(grid.FixedRows());
        return;
    }
    if (!(count > 1e-6)) return;
    grid.setRows(grid.Rows() + 1);
    const int last = grid.Rows() - 1;
    grid.setRow(last);
    grid.setTextMatrix(last, SlNo, QString::number(last));
    grid.setTextMatrix(last, ItemCode, QString::number(itemCode));
    if (GetData(QStringLiteral("ITEM"), QStringLiteral("ItemCode"), itemCode, QString())) {
        grid.setTextMatrix(last, ItemRefNo, gLookupRef);
        grid.setTextMatrix(last, ItemName, gLookupName + suffix);
        int firstColumn = ItemName;
        Set_GridRowsBackColor(grid, kFreeLineColor, last, firstColumn, UOM);
        grid.setTextMatrix(last, UOM, Find_UOM(itemCode));
    }
    grid.setTextMatrix(last, Quantity, Format(unit.shown(count), unit.QtyFormat));
}

// Adds a count to a free row's quantity.
void addToFreeRow(SalesDocument& doc, int item, double count) {
    ListModel& list = doc.lvwFreeItemInfo();
    FreeRow row = doc.freeRow(list, item);
    row.Quantity = doc.itemUnit().shown(doc.itemUnit().count(row.Quantity) + count);
    doc.setFreeRow(list, item, row);
}

// Books a count of the free item under its earning line and lot: onto the row that has them, else a new
// row; then onto the item's one free line.
void bookFree(SalesDocument& doc, const FreeRow& key, double count, const QString& suffix) {
    ListModel& list = doc.lvwFreeItemInfo();
    int found = 0;
    for (int item = 1; item <= list.Count() && found == 0; ++item) {
        const FreeRow row = doc.freeRow(list, item);
        if (row.BaseItemCode == key.BaseItemCode && row.ItemCode == key.ItemCode &&
            same(row.EarningRate, key.EarningRate) && row.PurchaseNo.trimmed() == key.PurchaseNo &&
            same(row.PurchasePrice, key.PurchasePrice))
            found = item;
    }
    if (found > 0) {
        addToFreeRow(doc, found, count);
    } else {
        FreeRow row = key;
        row.Quantity = doc.itemUnit().shown(count);
        row.SavedQuantity = 0;
        doc.addFreeRow(list, row);
    }
    addToFreeLine(doc, key.ItemCode, count, suffix);
}

// Takes a free row off the bill; a saved row of a stock-kept item is kept among the removed rows so that
// its lot gets its saved quantity back.
void dropFreeRow(SalesDocument& doc, int item, bool stockKept) {
    ListModel& list = doc.lvwFreeItemInfo();
    const FreeRow row = doc.freeRow(list, item);
    if (row.SavedQuantity > 0 && CONTROLS.StockCheckingYN && stockKept)
        doc.addFreeRow(doc.lvwRemovedFreeItemInfo(), row);
    list.Remove(item);
}

// The opening lot's price of an item: its purchase rate, before tax when its rates include tax.
double openingPrice(int itemCode, bool onlyRateTaxIncluded) {
    Recordset rs = gConnection.OpenRecordset(
        QStringLiteral("SELECT PurchaseRate, RateTaxIncluded FROM ITEM WHERE ItemCode = ?"), {itemCode});
    if (rs.eof()) return 0;
    const double rate = rs["PurchaseRate"].isNull() ? 0 : rs["PurchaseRate"].toDouble();
    const bool includesTax = onlyRateTaxIncluded ? !rs["RateTaxIncluded"].isNull() && rs["RateTaxIncluded"].toInt() == 1
                                                 : IsRateTax(itemCode, false);
    return includesTax ? Get_TaxRate(rate, Get_TaxPercentage(itemCode)) : rate;
}

double number(const Recordset& rs, const char* name) {
    const Field field = rs[name];
    return field.isNull() ? 0 : field.toDouble();
}

// Add_FreeItems_WithStock, with the free item's unit when the caller has looked it up already.
void freeWithStock(SalesDocument& doc, int boughtItemCode, int freeItemCode, int gridRow, double& freeQuantity,
                   double rate, const ItemUnit* freeUnit) {
    ItemUnitKeeper keeper(doc);
    guarded("modSales", "Add_FreeItems_WithStock", [&] {
        if (!(freeQuantity > 0)) return;
        doc.setItemUnit(freeUnit ? *freeUnit : SalesDocument::unitOf(freeItemCode));
        const QString row = QString::number(gridRow);
        if (!(Get_Stock(freeItemCode, 1) > 0)) {
            MsgBox(QStringLiteral("Stock does not exist for ") + row + QStringLiteral(" th Item "),
                   vbOKOnly | vbInformation);
            return;
        }
        const auto serve = [&](const QString& lot, double price, double available) {
            const double q = std::min(available, freeQuantity);
            FreeRow key;
            key.BaseItemCode = boughtItemCode;
            key.ItemCode = freeItemCode;
            key.EarningRate = rate;
            key.PurchaseNo = lot;
            key.PurchasePrice = price;
            bookFree(doc, key, q, kFromLots);
            freeQuantity -= q;
        };

        const StockStatement opening = Make_OpQry(freeItemCode, 0, false, 0, &doc);
        if (opening.isEmpty())
            throw RuntimeError(5, QStringLiteral("modSales"), QStringLiteral("No opening-lot query"));
        Recordset op = gConnection.OpenRecordset(opening.sql, opening.binds);
        if (!op.eof()) {
            const double stock = number(op, "ItemOpStockNo") - number(op, "SalesedQty") + number(op, "SalesRetQty");
            const double available = stock - Get_FormStock(doc, freeItemCode, kOpeningLot, 0, 0, 0);
            if (available > 1e-6)
                serve(kOpeningLot, openingPrice(freeItemCode, false), available);
            else if (stock > 1e-6)  // an opening lot listed only because the edited bill holds it tells nothing
                MsgBox(QStringLiteral(" Stock does not Exist for ") + row + QStringLiteral(" th Rows Item "),
                       vbOKOnly | vbInformation);
        }

        if (freeQuantity > 1e-6) {
            const StockStatement prices = Make_PriceQry(freeItemCode, 0, &doc);
            if (prices.isEmpty()) throw RuntimeError(5, QStringLiteral("modSales"), QStringLiteral("No price query"));
            Recordset pr = gConnection.OpenRecordset(prices.sql, prices.binds);
            for (; !pr.eof() && freeQuantity > 1e-6; pr.MoveNext()) {
                const double salePrice = number(pr, "Saleprice");
                const StockStatement lots = Make_PurchaseStockQry(freeItemCode, salePrice, &doc);
                if (lots.isEmpty()) throw RuntimeError(5, QStringLiteral("modSales"), QStringLiteral("No lot query"));
                Recordset lot = gConnection.OpenRecordset(lots.sql, lots.binds);
                for (; !lot.eof() && freeQuantity > 1e-6; lot.MoveNext()) {
                    const QString purchaseNo = lot["PurchaseNo"].text().trimmed();
                    const double itemRate = number(lot, "ItemRate");
                    const double stock = number(lot, "PurchaseQty") - number(lot, "PurchaseRetQtty") -
                                         number(lot, "SalesQty") + number(lot, "SalesRetQty");
                    const double available =
                        stock - Get_FormStock(doc, freeItemCode, purchaseNo, itemRate, 0, salePrice);
                    if (available > 1e-6) serve(purchaseNo, itemRate, available);
                }
            }
        }
        // What the lots could not serve is told once; what was served stays.
        if (freeQuantity > 1e-6)
            MsgBox(QStringLiteral("Stock does not exist for ") + row + QStringLiteral(" th Item "),
                   vbOKOnly | vbInformation);
    });
}

// Add_FreeItems_WithOutStock, likewise.
void freeWithoutStock(SalesDocument& doc, int boughtItemCode, int freeItemCode, double freeQuantity, double rate,
                      const ItemUnit* freeUnit) {
    ItemUnitKeeper keeper(doc);
    guarded("modSales", "Add_FreeItems_WithOutStock", [&] {
        if (!(freeQuantity > 0)) return;
        const double price = openingPrice(freeItemCode, true);
        doc.setItemUnit(freeUnit ? *freeUnit : SalesDocument::unitOf(freeItemCode));
        FreeRow key;
        key.BaseItemCode = boughtItemCode;
        key.ItemCode = freeItemCode;
        key.EarningRate = rate;
        key.PurchaseNo = kOpeningLot;
        key.PurchasePrice = price;
        bookFree(doc, key, freeQuantity, kWithoutStock);
    });
}

}  // namespace

QList<QuantityOffer> runningQuantityOffers(int soldItemCode, const QDate& billDate, int freeItemCode,
                                           const char* procedure) {
    QString sql = QStringLiteral(
        "SELECT SalesItemCode, SalesItemQuantity, FreeItemCode, FreeItemQuantity FROM ITEMFREEOFFER "
        "WHERE SalesItemCode = ? AND EffectiveDateFrom <= ? AND EffectiveDateTo >= ? "
        "AND COALESCE(Blocked, 0) <> 1");
    Binds binds{soldItemCode, billDate, billDate};
    if (freeItemCode > 0) {
        sql += QStringLiteral(" AND FreeItemCode = ?");
        binds.append(freeItemCode);
    }
    sql += QStringLiteral(" ORDER BY FreeRefNo, FreeItemCode");
    Recordset rs = gConnection.OpenRecordset(sql, binds);
    // Every offer read is of the item sold: its unit is looked up once.
    const ItemUnit soldUnit = rs.eof() ? ItemUnit{} : SalesDocument::unitOf(soldItemCode);
    QList<QuantityOffer> offers;
    for (; !rs.eof(); rs.MoveNext()) {
        QuantityOffer offer;
        offer.soldItem = rs["SalesItemCode"].toInt();
        offer.freeItem = rs["FreeItemCode"].toInt();
        offer.soldQuantity = soldUnit.count(number(rs, "SalesItemQuantity"));
        if (!(offer.soldQuantity > 0)) {
            if (procedure)
                logFault(procedure, QStringLiteral("Offer of item %1 for free item %2 asks for no quantity")
                                        .arg(offer.soldItem)
                                        .arg(offer.freeItem));
            continue;
        }
        offer.freeUnit = SalesDocument::unitOf(offer.freeItem);
        offer.freeQuantity = offer.freeUnit.count(number(rs, "FreeItemQuantity"));
        offers << offer;
    }
    return offers;
}

qint64 timesEarned(double quantity, double offerQuantity) {
    return offerQuantity > 0 ? qint64(std::floor(quantity / offerQuantity + 1e-9)) : 0;
}

void Add_FreeItems(SalesDocument& doc, int soldItemCode, int gridRow, double soldQuantity, double rate,
                   int freeItemCode) {
    ItemUnitKeeper keeper(doc);
    guarded("modSales", "Add_FreeItems", [&] {
        for (const QuantityOffer& offer :
             runningQuantityOffers(soldItemCode, doc.dtpSalesDate(), freeItemCode, "Add_FreeItems")) {
            if (offer.soldQuantity > soldQuantity + 1e-9) continue;
            const qint64 multiples = timesEarned(soldQuantity, offer.soldQuantity);
            if (multiples <= 0 || !(offer.freeQuantity > 0)) continue;
            double free = double(multiples) * offer.freeQuantity;
            if (CONTROLS.StockCheckingYN && IsStockRequired(offer.freeItem))
                freeWithStock(doc, offer.soldItem, offer.freeItem, gridRow, free, rate, &offer.freeUnit);
            else
                freeWithoutStock(doc, offer.soldItem, offer.freeItem, free, rate, &offer.freeUnit);
        }
    });
}

void Add_FreeItems_WithStock(SalesDocument& doc, int boughtItemCode, int freeItemCode, int gridRow,
                             double& freeQuantity, double rate) {
    freeWithStock(doc, boughtItemCode, freeItemCode, gridRow, freeQuantity, rate, nullptr);
}

void Add_FreeItems_WithOutStock(SalesDocument& doc, int boughtItemCode, int freeItemCode, int /*gridRow*/,
                                double freeQuantity, double rate) {
    freeWithoutStock(doc, boughtItemCode, freeItemCode, freeQuantity, rate, nullptr);
}

void Remove_FreeItems(SalesDocument& doc, int boughtItemCode, int freeItemCode, double rate, double& freeQuantity) {
    ItemUnitKeeper keeper(doc);
    guarded("modSlaes", "Remove_FreeItems", [&] {
        if (!(freeQuantity > 0)) return;
        doc.setItemUnit(freeItemCode);
        const bool stockKept = IsStockRequired(freeItemCode);
        ListModel& list = doc.lvwFreeItemInfo();
        for (int item = list.Count(); item >= 1 && freeQuantity > 1e-6; --item) {
            const FreeRow row = doc.freeRow(list, item);
            if (row.BaseItemCode != boughtItemCode || row.ItemCode != freeItemCode || !same(row.EarningRate, rate))
                continue;
            const double held = doc.itemUnit().count(row.Quantity);
            const double taken = std::min(held, freeQuantity);
            if (held <= freeQuantity + 1e-9)
                dropFreeRow(doc, item, stockKept);
            else
                addToFreeRow(doc, item, -taken);
            addToFreeLine(doc, freeItemCode, -taken, QString());
            freeQuantity -= taken;
        }
        if (freeQuantity < 1e-9) freeQuantity = 0;
    });
}

void Renumber_SlNo(SalesDocument& doc) {
    guarded("modSlaes", "Remove_FreeItems", [&] {
        GridModel& grid = doc.grdItem();
        const int last = grid.Rows() - 1;
        int counter = 0;
        for (int r = 1; r <= last; ++r) {
            if (Val(grid.TextMatrix(r, Rate)) > 0)
                grid.setTextMatrix(r, SlNo, QString::number(++counter) + QStringLiteral("."));
            else
                grid.setTextMatrix(r, SlNo, QStringLiteral(" "));
        }
    });
}

void Removed_FreeItems_For_SalesAmount(SalesDocument& doc, int freeItemCode, int key) {
    ItemUnitKeeper keeper(doc);
    guarded("modSales", "Removed_FreeItems_For_SalesAmount", [&] {
        doc.setItemUnit(freeItemCode);
        const bool stockKept = IsStockRequired(freeItemCode);
        ListModel& list = doc.lvwFreeItemInfo();
        for (int item = list.Count(); item >= 1; --item) {
            const FreeRow row = doc.freeRow(list, item);
            if (row.BaseItemCode != key || row.ItemCode != freeItemCode || !same(row.EarningRate, 0)) continue;
            const double held = doc.itemUnit().count(row.Quantity);
            dropFreeRow(doc, item, stockKept);
            addToFreeLine(doc, freeItemCode, -held, QString());
        }
    });
}

void Add_FreeItems_For_SalesAmount(SalesDocument& doc, int key) {
    ItemUnitKeeper keeper(doc);
    guarded("modSales", "Add_FreeItems_For_SalesAmount", [&] {
        Calculate_OfferAmount(doc);

        // Whatever an earlier call gave leaves first, so only the winning offer's goods stay.
        QList<int> given;
        ListModel& list = doc.lvwFreeItemInfo();
        for (int item = 1; item <= list.Count(); ++item) {
            const FreeRow row = doc.freeRow(list, item);
            if (row.BaseItemCode == key && same(row.EarningRate, 0) && !given.contains(row.ItemCode))
                given << row.ItemCode;
        }
        for (const int freeItem : given) Removed_FreeItems_For_SalesAmount(doc, freeItem, key);

        const QDate billDate = doc.dtpSalesDate();
        Recordset rs = gConnection.OpenRecordset(
            QStringLiteral("SELECT ITEM.StockRequired, ITEMFREESALES.FreeItemCode, ITEMFREESALES.FreeItemQuantity, "
                           "ITEMFREESALES.SalesAmount FROM ITEMFREESALES "
                           "JOIN ITEM ON ITEM.ItemCode = ITEMFREESALES.FreeItemCode "
                           "WHERE ITEMFREESALES.EffectiveDateFrom <= ? AND ITEMFREESALES.EffectiveDateTo >= ? "
                           "AND COALESCE(ITEMFREESALES.Blocked, 0) <> 1 AND ITEMFREESALES.SalesAmount IS NOT NULL "
                           "ORDER BY ITEMFREESALES.SalesAmount DESC, ITEMFREESALES.FreeRefNo"),
            {billDate, billDate});
        const double total = Val(doc.controls().txtItemTotalValue().Text);
        for (; !rs.eof(); rs.MoveNext()) {
            if (rs["SalesAmount"].toDouble() > total + 1e-9) continue;
            const int freeItem = rs["FreeItemCode"].toInt();
            if (rs["StockRequired"].isNull() || rs["FreeItemQuantity"].isNull()) {
                logFault("Add_FreeItems_For_SalesAmount",
                         QStringLiteral("Bill-amount offer of %1 for free item %2 is incomplete")
                             .arg(rs["SalesAmount"].toDouble())
                             .arg(freeItem));
                continue;
            }
            const ItemUnit freeUnit = SalesDocument::unitOf(freeItem);
            double free = freeUnit.count(rs["FreeItemQuantity"].toDouble());
            if (!(free > 0)) continue;
            if (CONTROLS.StockCheckingYN && rs["StockRequired"].toInt() != 0)
                freeWithStock(doc, key, freeItem, 0, free, 0, &freeUnit);
            else
                freeWithoutStock(doc, key, freeItem, free, 0, &freeUnit);
            return;
        }
    });
}

}  // namespace kavrol
