#include "engine/RateLists.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <vector>

#include "core/Err.h"
#include "core/NumText.h"
#include "core/Public_Dec.h"
#include "engine/OpenBillStock.h"
#include "engine/StockQueries.h"
#include "engine/UnitConversion.h"

namespace kavrol {

namespace {

const QString kAmount = QStringLiteral("0.00");
const QString kOpeningLot = QStringLiteral("OP");

double number(const Recordset& rs, const char* column) {
    const Field f = rs[column];
    return f.isNull() ? 0.0 : f.toDouble();
}

// An amount as the list shows it, read back as a number: what the row's text says.
double shownAmount(double value) { return Val(Format(value, kAmount)); }

// A count in the current item's unit (sub-units for an item with sub-units), in the shown form.
double shownStock(double count) {
    if (!gSubQtyYN) return count;
    QString text = QStringLiteral("0.") + QString::number(std::llround(count));
    return CONVERT_TO_UOM(text, gSubQuantity);
}

double countOf(double shown) { return gSubQtyYN ? CONVERT_TO_SUBUOM(shown, gSubQuantity, gFormatDigits) : shown; }

// One row of the list being built. Rows at or below nothing are kept while building, so that what a saved
// bill frees can still join them, and left out when the list is written.
struct RateRow {
    double price = 0;
    double count = 0;
    QString mrp, dealer;
    bool plainPrice = false;  // the text as a plain number (12.5), not "0.00"
    bool plainStock = false;  // the stock as a plain number, not in the item's quantity format
};

struct Master {
    bool found = false;
    double saleRate = 0, mrp = 0, dealer = 0;
};

Master readMaster(int itemCode) {
    Master m;
    Recordset rs = gConnection.OpenRecordset(
        QStringLiteral("SELECT SaleRate, PurchaseRate, MRPSaleRate, DealerSaleRate FROM ITEM WHERE ItemCode = ?"),
        {itemCode});
    if (rs.eof()) return m;
    m.found = true;
    m.saleRate = number(rs, "SaleRate");
    m.mrp = shownAmount(number(rs, "MRPSaleRate"));
    m.dealer = shownAmount(number(rs, "DealerSaleRate"));
    return m;
}

// The opening lot while it has stock left: its sale price (the master's, as shown) and its derived stock.
struct Opening {
    bool found = false;
    double price = 0, stock = 0;
};

Opening readOpening(int itemCode, double saleRate, bool rateIncludesTax, double taxPercentage, SalesDocument& form) {
    Opening o;
    const StockStatement q = Make_OpQry(itemCode, saleRate, rateIncludesTax, taxPercentage, &form);
    if (q.isEmpty()) raiseError(kErrInvalidProcedureCall, QStringLiteral("modSales"), QStringLiteral("No query"));
    Recordset rs = gConnection.OpenRecordset(q.sql, q.binds);
    if (rs.eof()) return o;
    o.found = true;
    o.price = shownAmount(number(rs, "SaleRate"));
    o.stock = number(rs, "ItemOpStockNo") - number(rs, "SalesedQty") + number(rs, "SalesRetQty");
    return o;
}

struct PriceRow {
    double price = 0, stock = 0;
};

// The sale prices with stock, or with a lot that the saved bill being edited holds, ascending, as the price
// query gives them.
std::vector<PriceRow> readPrices(int itemCode, SalesDocument& form) {
    const StockStatement q = Make_PriceQry(itemCode, 0, &form);
    if (q.isEmpty()) raiseError(kErrInvalidProcedureCall, QStringLiteral("modSales"), QStringLiteral("No query"));
    std::vector<PriceRow> rows;
    for (Recordset rs = gConnection.OpenRecordset(q.sql, q.binds); !rs.eof(); rs.MoveNext())
        rows.push_back({number(rs, "SalePrice"), number(rs, "PurchaseQty") + number(rs, "SalesRetQty") -
                                                     number(rs, "SalesQty") - number(rs, "PurchaseRetQty")});
    return rows;
}

// The MRP and dealer price of the first purchase line at each sale price, read in one pass.
QHash<double, std::pair<double, double>> purchasePrices(int itemCode) {
    QHash<double, std::pair<double, double>> prices;
    Recordset rs = gConnection.OpenRecordset(
        QStringLiteral("SELECT COALESCE(SaleRate, 0) AS SaleRate, MRPPrice, DealerPrice FROM PURCHASEITEMS "
                       "WHERE ItemCode = ? ORDER BY PurchaseDate, PurchaseNo, SerialNo"),
        {itemCode});
    for (; !rs.eof(); rs.MoveNext()) {
        const double rate = number(rs, "SaleRate");
        if (!prices.contains(rate)) prices.insert(rate, {number(rs, "MRPPrice"), number(rs, "DealerPrice")});
    }
    return prices;
}

// The MRP and dealer price of the purchase line that a lot row names, as stored; 0 and 0 when it is gone.
std::pair<QString, QString> lotPrices(int itemCode, const LotRow& lot) {
    Recordset rs = gConnection.OpenRecordset(
        QStringLiteral("SELECT MRPPrice, DealerPrice FROM PURCHASEITEMS WHERE ItemCode = ? AND PurchaseNo = ? AND "
                       "ItemRate = ? AND SaleRate = ? ORDER BY SerialNo"),
        {itemCode, lot.PurchaseNo.trimmed(), lot.PurchasePrice, lot.SalesPrice});
    if (rs.eof()) return {QStringLiteral("0"), QStringLiteral("0")};
    return {Format(number(rs, "MRPPrice"), QString()), Format(number(rs, "DealerPrice"), QString())};
}

void writeRows(ListModel& list, const std::vector<RateRow>& rows) {
    for (const RateRow& row : rows) {
        if (!(row.count > 0)) continue;
        const int item = list.Add(row.plainPrice ? Format(row.price, QString()) : Format(row.price, kAmount));
        const double shown = shownStock(row.count);
        list.setSubItems(item, 1, row.plainStock ? Format(shown, QString()) : Format(shown, gQtyFormat));
        list.setSubItems(item, 2, row.mrp);
        list.setSubItems(item, 3, row.dealer);
    }
}

// What a saved bill being edited frees at sale prices that the price query does not list (the transfer out
// only): lowered lot rows give back what they hold below their saved quantity, removed ones their saved
// quantity. The opening lot's rows are left out while the opening lot is in the list, which counts them.
void addFreedRows(int itemCode, SalesDocument& form, const std::vector<PriceRow>& prices, bool openingCounted,
                  std::vector<RateRow>& rows) {
    QSet<double> listed;
    for (const PriceRow& p : prices) listed.insert(p.price);
    for (ListModel* list : {&form.lvwDupItem(), &form.lvwRemovedDupItem()}) {
        const bool removed = list == &form.lvwRemovedDupItem();
        for (int item = 1; item <= list->Count(); ++item) {
            const LotRow lot = form.lotRow(*list, item);
            if (lot.ItemCode != itemCode || listed.contains(lot.SalesPrice)) continue;
            if (openingCounted && lot.PurchaseNo.trimmed() == kOpeningLot) continue;
            const LotRow strict = form.lotRow(*list, item, gSubQtyYN);
            const double saved = countOf(strict.RestoredQty);
            const double freed = removed ? saved : saved - countOf(strict.ItemQuantity);
            if (!(freed > 0)) continue;
            const double price = shownAmount(lot.SalesPrice);
            auto same = std::find_if(rows.begin(), rows.end(), [&](const RateRow& r) { return r.price == price; });
            if (same != rows.end()) {
                same->count = std::max(same->count, 0.0) + freed;
                same->plainStock = false;
                continue;
            }
            const auto [mrp, dealer] = lotPrices(itemCode, lot);
            rows.push_back({price, freed, mrp, dealer, true, true});
        }
    }
}

// The one filling of both lists. The opening lot stands at its sale price among the ascending price rows:
// merged into a row of the same price, whose correction for the open bill then counts its lines, or as a
// row of its own, from which what the open bill holds of "OP" is taken off.
void fillRateList(int itemCode, SalesDocument& form, bool rateIncludesTax, bool transferOut) {
    ListModel& list = form.lvwRate();
    list.Clear();
    const Master master = readMaster(itemCode);
    Opening opening;
    if (master.found) {
        const double tax =
            form.hasControl(QStringLiteral("txtTaxPrecentage")) ? Val(form.txtTaxPrecentage().Text) : 0.0;
        opening = readOpening(itemCode, master.saleRate, rateIncludesTax, tax, form);
    }
    const double openingLeft =
        opening.found ? opening.stock - Get_FormStock(form, itemCode, kOpeningLot, 0, 0, 0) : 0.0;
    const auto openingRow = [&](bool plain) {
        const QString mrp = plain ? Format(master.mrp, QString()) : Format(master.mrp, kAmount);
        const QString dealer = plain ? Format(master.dealer, QString()) : Format(master.dealer, kAmount);
        return RateRow{opening.price, openingLeft, mrp, dealer, false, false};
    };

    std::vector<RateRow> rows;
    const std::vector<PriceRow> prices = readPrices(itemCode, form);
    if (prices.empty()) {
        if (opening.found) rows.push_back(openingRow(!transferOut));
    } else {
        const QHash<double, std::pair<double, double>> firstPrices = purchasePrices(itemCode);
        bool placed = !opening.found || !(opening.price > 0);
        for (const PriceRow& p : prices) {
            bool merged = false;
            if (!placed && opening.price <= p.price) {
                placed = true;
                merged = opening.price == p.price;
                if (!merged) rows.push_back(openingRow(true));
            }
            const double held = Get_FormStock(form, itemCode, QString(), 0, 0, p.price);
            const auto mrp = firstPrices.value(p.price, {0.0, 0.0});
            rows.push_back({p.price, p.stock + (merged ? opening.stock : 0.0) - held, Format(mrp.first, kAmount),
                            Format(mrp.second, kAmount), false, false});
        }
        // Priced above every price row: it follows the last one.
        if (!placed) rows.push_back(openingRow(false));
    }
    if (transferOut && form.isEditing()) addFreedRows(itemCode, form, prices, opening.found, rows);
    writeRows(list, rows);
}

}  // namespace

void Fill_Rate_New(int& itemCode, SalesDocument& form, bool& rateIncludesTax) {
    guarded("modSales", "Fill_Rate_New", [&] { fillRateList(itemCode, form, rateIncludesTax, false); });
}

void Fill_Rate(int& itemCode, SalesDocument& form, bool& rateIncludesTax) {
    guarded("modSales", "Fill_Rate", [&] { fillRateList(itemCode, form, rateIncludesTax, true); });
}

}  // namespace kavrol
