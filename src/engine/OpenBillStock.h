#pragma once
// The open bill's stock book: what the lines of a sales bill, quick bill or transfer out on the screen
// take of an item, a batch or a stock lot, and what a saved bill being edited gives back. The stock
// queries know only what is saved; the screens show and allow stock + given back - taken. Quantities
// are counts of sub-units while the current item (gSubQtyYN, gSubQuantity) has sub-units.
//
// A failure while summing is logged and counts as the bill holding all of the stock: the taken
// quantity is kAllStockHeld and the given-back quantity -kAllStockHeld, so the caller allows nothing.
#include <QString>
#include <limits>

#include "engine/SalesDocument.h"

namespace kavrol {

inline constexpr double kAllStockHeld = std::numeric_limits<double>::infinity();

// Copies grdItem's row (columns 1 to 22) into a new row of grdRemovedItems, numbered in column 0.
void Add_GrdRemoved(int row, SalesDocument& form);
// Copies the lot row at that position of lvwDupItem (all but the godown) to lvwRemovedDupItem; the
// caller removes the source row.
void Add_LvwRemoved(int row, SalesDocument& form);
// Removes the lot rows of one line from lvwDupItem: those of its item and its group number.
void Remove_Lvw_Dup(int groupCode, int itemCode, SalesDocument& form);

// What the open bill takes of the item (one batch, or lots), the line being edited left out where the
// road says so. On a saved bill being edited only what a line holds beyond its saved quantity counts.
double Get_FormQty(int itemCode, SalesDocument& form, DocumentModel::Mode mode, bool lineEdit, bool batchItem,
                   const QString& batchNo, bool wholeStock, int lineGroup, double salePrice, const QString& purchaseNo,
                   double purchasePrice);

// What a saved bill being edited gives back of the item (one batch, or lots at a sale price): what its
// lines hold below their saved quantity, and what its removed lines were saved with. 0 on a new bill.
// On the batch road with price look-up on, a line that gives back is marked 1 in grdItem's Checked column.
double Get_RemovedFormQty(int itemCode, SalesDocument& form, DocumentModel::Mode mode, bool lineEdit, bool batchItem,
                          const QString& batchNo, bool wholeStock, int lineGroup, double salePrice);

// What the open bill holds of the lots that match (purchase number when not blank, group above 0, sale
// price above 0; the purchase price when two of those apply; nothing when the price is below 0): its lot
// rows and its free rows from those lots. On a saved bill being edited, what they take beyond their saved
// quantities less what the bill gives back of the same lots; that may be below 0.
double Get_FormStock(SalesDocument& form, int itemCode, const QString& purchaseNo, double purchasePrice, int groupCode,
                     double salePrice);

// The quantity one lot row stands for: kind "DUP" (lvwDupItem) or "REMOVED" (lvwRemovedDupItem), item
// position from 1. Tells of an empty list or an unknown kind.
double Get_LvwDupQty(SalesDocument& form, const QString& kind, int row);

// What a saved bill being edited gives back of the lots that match (the filter of Get_FormStock): lot and
// free rows lowered below their saved quantity, and the saved quantities of removed lot and free rows.
double Get_Removed_Qty(SalesDocument& form, int itemCode, const QString& purchaseNo, double purchasePrice,
                       int groupCode, double salePrice);

}  // namespace kavrol
