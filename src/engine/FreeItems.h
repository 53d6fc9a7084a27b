#pragma once
// Free goods of a sales bill: the item quantity offers a line earns, the bill-amount offers the item total
// reaches, and taking them off again. Free goods are kept once, as free rows (lvwFreeItemInfo), each
// carrying the item bought (or the bill-amount key) and the rate of the line that earned it; each free item
// has one free line in grdItem showing the sum of its rows, with a rate that is not above 0.
//
// Quantities handed in and out are counts of sub-units for an item with sub-units. Every routine that looks
// up another item hands the document's current unit (and the g... globals) back as it found them.
#include "engine/SalesDocument.h"

namespace kavrol {

// The name cell's colour of a free line.
inline constexpr qint64 kFreeLineColor = 65280;

// A running item quantity offer: its quantities as counts of each item's unit.
struct QuantityOffer {
    int soldItem = 0;
    int freeItem = 0;
    double soldQuantity = 0;
    double freeQuantity = 0;
    ItemUnit freeUnit;
};
// The offers of the sold item (only those of freeItemCode when it is above 0) running on the bill date:
// EffectiveDateFrom <= date <= EffectiveDateTo and not blocked. An offer that asks for no quantity is
// left out, and logged under procedure unless it is null.
QList<QuantityOffer> runningQuantityOffers(int soldItemCode, const QDate& billDate, int freeItemCode,
                                           const char* procedure);
// Whole times a quantity earns an offer's quantity.
qint64 timesEarned(double quantity, double offerQuantity);

// Applies the running offers of the sold item (only those of freeItemCode when it is above 0) to the sold
// quantity: whole multiples of each offer's quantity earn its free quantity, drawn from stock lots when
// stock checking is on and the free item is stock-kept, otherwise booked without stock.
void Add_FreeItems(SalesDocument& doc, int soldItemCode, int gridRow, double soldQuantity, double rate,
                   int freeItemCode);
// Draws the free quantity from the free item's lots, the opening lot first, each lot's availability less
// what the open bill takes of it. On return freeQuantity holds what the lots could not serve; that part
// is told once.
void Add_FreeItems_WithStock(SalesDocument& doc, int boughtItemCode, int freeItemCode, int gridRow,
                             double& freeQuantity, double rate);
// Books the free quantity against the opening lot at the free item's purchase rate (before tax).
void Add_FreeItems_WithOutStock(SalesDocument& doc, int boughtItemCode, int freeItemCode, int gridRow,
                                double freeQuantity, double rate);
// Takes freeQuantity of the free item off the rows earned by the item bought at the rate, last row first,
// and off the free line. On return freeQuantity holds what no row held.
void Remove_FreeItems(SalesDocument& doc, int boughtItemCode, int freeItemCode, double rate, double& freeQuantity);
// Numbers the paid lines "1.", "2.", ...; free lines get a blank.
void Renumber_SlNo(SalesDocument& doc);
// Takes away every bill-amount row of any free item, then gives the free item of the highest running
// offer that the item total (after the offer-card discount) reaches.
void Add_FreeItems_For_SalesAmount(SalesDocument& doc, int key = kBillAmountKey);
// Takes away every bill-amount row of the free item and its share of the free line.
void Removed_FreeItems_For_SalesAmount(SalesDocument& doc, int freeItemCode, int key = kBillAmountKey);

}  // namespace kavrol
