#pragma once
// The batch list (grdBatch) of the sales screens: the stock of each batch of an item, opening rows first,
// then the purchase groups by expiry.
//
// One rule gives a batch's rows their stock, so that they add up to the batch's stock (Find_StockBatch):
// the batch's sales less its sales returns are set against its rows once, in list order, each row giving
// at most what it holds (a surplus of returns goes back to the first row); its purchase returns are set the
// same way against its purchase groups only. What the open bill takes of the batch, less what a saved bill
// being edited gives back, is then set against the rows that have stock in the same way.
#include <QDate>
#include <QString>
#include <vector>

#include "engine/SalesDocument.h"

namespace kavrol {

// A row of an item's batch stock as the stored documents leave it: an opening batch (ITEMOPENING) or a
// group of purchase lines equal in batch, expiry, sale rate, MRP and dealer price (empty values equal).
struct BatchStockRow {
    QString batchNo;  // trimmed
    QDate expiry;     // null when there is none
    double stock = 0;
    double saleRate = 0, mrp = 0, dealer = 0;
    bool opening = false;
};

// The rows with stock of the batches whose number begins with batchText (every batch when it is blank),
// in list order: opening rows, then purchase groups, each by expiry (none last), then batch number.
// Purchases and movements count in the series as Find_StockBatch counts them; opening rows in both.
// Quantities are as stored (counts of sub-units for an item with sub-units). Throws on a failed query.
std::vector<BatchStockRow> batchStockRows(int itemCode, const QString& batchText, int series);

// Lists the batches whose number begins with batchText (every batch when it is empty). billMode is the
// bill's series.
void Find_Restore_BatchStock(int itemCode, const QString& batchText, SalesDocument& form, bool lineEditing,
                             int billMode);

}  // namespace kavrol
