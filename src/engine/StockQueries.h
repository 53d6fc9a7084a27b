#pragma once
// Stock of a non-batch item per lot and per sale price, summed afresh from the line tables on every call.
// A lot is the opening lot "OP" or one purchase line (PurchaseNo, ItemCode, ItemRate); sale and sales-return
// lines name theirs in PurchaseNo and PurchasePrice. Lines count in both series and whatever the entry type.
//
// Returns count once each: a sales-return line against the lot it names itself; a purchase-return line
// against the line of its purchase bill with its item and rate, or, when the bill has none, the bill's first
// line of the item in lot order. Sale prices come ascending, and within a price the oldest lot first
// (PurchaseDate, PurchaseNo, ItemRate).
//
// The builders give a statement with its bound values; the caller opens it on gConnection and reads its
// columns by name. A failure is logged and gives an empty statement.
#include <QString>

#include "core/Database.h"

namespace kavrol {

class SalesDocument;

struct StockStatement {
    QString sql;
    Binds binds;
    bool isEmpty() const { return sql.isEmpty(); }
};

// A lot that a saved bill being edited held when it was saved. The lot queries list such a lot even when
// its derived stock is 0 (the saved bill may have emptied it), so that what the bill gives back of it can
// be taken again; the callers then count the open bill with Get_FormStock.
struct HeldLot {
    QString purchaseNo;
    double purchasePrice = 0;
    bool operator==(const HeldLot&) const = default;
};
// The lots of the item that the bill held when saved: its lot rows and free rows with a saved quantity, of
// lines still on it or removed. None on a new bill.
QList<HeldLot> heldLots(SalesDocument& bill, int itemCode);

// The opening lot: none or one row of ItemCode, ItemOpStockNo, PurchaseRate, SaleRate, MRPSaleRate,
// DealerSaleRate, SalesedQty, SalesRetQty, when stock is left (or editedBill holds it); a sale rate above 0
// must be the item's. Whether the rates include tax, and the tax percentage, do not change it.
StockStatement Make_OpQry(int itemCode, double saleRate, bool rateTaxIncluded = false, double taxPercentage = 0,
                          SalesDocument* editedBill = nullptr);
// One row per sale price with stock, or with a lot that editedBill holds (all prices for a rate of 0 or
// less): Saleprice, PurchaseQty, PurchaseRetQty, SalesQty, SalesRetQty.
StockStatement Make_PriceQry(int itemCode, double saleRate, SalesDocument* editedBill = nullptr);
// The lots at one sale price with stock, or that editedBill holds: ItemCode, PurchaseNo, ItemRate,
// ItemRateBeforeTax, PurchaseQty, SaleRate, MRPPrice, DealerPrice, PurchaseRetQtty, SalesQty, SalesRetQty.
StockStatement Make_PurchaseStockQry(int itemCode, double saleRate, SalesDocument* editedBill = nullptr);
// Make_PriceQry and Make_PurchaseStockQry at each of its prices in one statement: the lots of every sale price
// the price query gives (only saleRate's when above 0), each as the lot query gives them, with its columns,
// prices ascending and within a price the oldest lot first. The lots' sums are worked out once, not once for
// the prices and again for each price's lots.
StockStatement purchaseLotsByPrice(int itemCode, double saleRate, SalesDocument* editedBill = nullptr);
// The item's stock at a sale rate: what is left of the opening lot (when the rate is the item's, never below
// 0) and of the first sale price the price query gives.
double Get_RateStock(int itemCode, double saleRate);

// The same in one godown, from the godown split rows. Each sale price once: Saleprice, Stock.
StockStatement Make_PriceQry_Godown(int itemCode, double saleRate, int godownCode, bool excludeBill,
                                    const QString& billNo);
// Every lot at the sale price, with or without stock in the godown: ItemCode, PurchaseNo, ItemRate,
// ItemRateBeforeTax, PurchaseQty1, SaleRate, MRPPrice, DealerPrice, PurchaseQty, SalesRetQty, SalesQty,
// PurchaseRetQty. With excludeBill, the sales of bill billNo (trimmed) are left out.
StockStatement Make_PurchaseStockQry_Godown(int itemCode, double saleRate, int godownCode, bool excludeBill,
                                            const QString& billNo);

// Hands Get_RateStock to the stock look-up of core (Find_Stock's rate-wise case); called at start-up.
void installStockQueries();

}  // namespace kavrol
