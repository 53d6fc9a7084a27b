#pragma once
// The rate and price questions the bill screens ask the data file about one item, lot or batch, and the
// open bill about its line groups.
#include <QString>

namespace kavrol {

// The price types of an item's master rates.
enum PriceType { PriceRetail = 1, PriceDealer = 2, PriceMRP = 3, PricePurchase = 4 };

// The item's master rate of that type (ITEM.SaleRate, DealerSaleRate, MRPSaleRate, PurchaseRate); 0 for a
// missing item or a type outside 1 to 4. An empty rate is logged and gives 0.
double Get_ItemRate(int itemCode, int priceType);

// The sale price of a stock lot: for the opening lot, named exactly "OP", the item's SaleRate; otherwise the
// SaleRate of the item's purchase line of that number bought at that price. 0 when nothing matches.
double Get_SalePrice(int itemCode, const QString& purchaseNo, double purchasePrice);

// The sale price of a batch (the number trimmed): its opening batch's when there is one, else its first
// purchase line's in key order. 0 when neither has it.
double Get_SalePriceFromBatch(int itemCode, const QString& batchNo);

// True when the item is sold at its master price (ITEM.MasterPriceYN is 1).
bool Is_MasterPriceRequired(int itemCode);

class SalesDocument;

// The next line group number: the highest on the open bill plus one, so 1 on an empty bill. With
// CONTROLS.PriceLookUpYN on the grid's MultiGroupCode column counts, with it off the lot rows' groups.
// Numbers freed by removed lines come back only when no higher one is left. A failure is logged and gives 1.
int Get_MultiGrCode(SalesDocument& doc);

// The sale price that the open bill's first lot row of that group records; 0 when no lot row has the group.
double Get_SalePriceFromLvwDup(int groupCode, SalesDocument& doc);

}  // namespace kavrol
