#pragma once
// Stock is never posted: the stock of an item or of one of its batches is summed afresh from the opening
// stock and the lines of purchases, sales returns, sales and purchase returns each time it is asked for.
// Beside it stand the side records ITEM.CurrentStock and ITEMSTOCK.CurrentStock, which only the sales
// return (on removing lines) and the stock tools touch here.
//
// Series: 1 the first, 2 the second, 0 both. With the shared-stock switch (CONTROLS.DCRequiredYN) on, the
// series passed changes nothing. A line's series is the one written on the line itself (SALESITEMS.SalesType,
// PURCHASEITEMS.PurchaseType, SALESRETURNITEMS.Taxable, PURCHASERETURNITEMS.FormNo), which the document
// save copies from its header onto every line. Figures are rounded to the current item's decimals (gQtyFormat), so the
// caller makes the item current with Is_SubQty first.
#include <QString>
#include <functional>

namespace kavrol {

double Get_Stock(int itemCode, short series);
// The stock of one batch; its opening rows count in both series, the item's own opening in neither.
double Find_StockBatch(int itemCode, const QString& batchNo, short series);
// The figure a document line needs: per batch, per sale rate (price look-up) or for the whole item.
double Find_Stock(int itemCode, short series, bool wholeStock, double saleRate, bool batchItem, const QString& batchNo);

// Adds to (add) or takes from the item's CurrentStock in one relative update; when the result is exactly 0
// it plays "LotEmpty.Wav" and warns "Stock Over".
void Stock_Updation(bool add, int itemCode, double quantity);
// The simple stock update of the stock re-arrangement tool: rewrites every CurrentStock with its own value.
bool Stock_Refresh();

// The stock of an item at a sale rate belongs to the stock queries of the business layer, which install
// it here at start-up.
using RateStockFunction = std::function<double(int itemCode, double saleRate)>;
void setRateStockFunction(RateStockFunction function);

}  // namespace kavrol
