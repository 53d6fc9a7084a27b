#include "engine/OpenBillStock.h"

#include "core/Err.h"
#include "core/NumText.h"
#include "core/Public_Dec.h"
#include "core/Settings.h"
#include "engine/PriceLookups.h"
#include "engine/UnitConversion.h"
#include "platform/MsgBox.h"

namespace kavrol {

using namespace SalesGridLayout;

namespace {

// A shown quantity as a count in the current item's unit.
double countOf(double shown) { return gSubQtyYN ? CONVERT_TO_SUBUOM(shown, gSubQuantity, gFormatDigits) : shown; }

// A quantity cell of a grid: for an item with sub-units the whole text must be a number.
double gridQuantity(const GridModel& grid, int row, int col) {
    const QString text = grid.TextMatrix(row, col);
    if (!gSubQtyYN) return Val(text);
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok) throw RuntimeError(kErrTypeMismatch, QStringLiteral("kavrol"), QStringLiteral("Type mismatch"));
    return countOf(value);
}

bool sameCode(const GridModel& grid, int row, int itemCode) { return Val(grid.TextMatrix(row, ItemCode)) == itemCode; }

// What a line or row takes: in full on a new bill, beyond its saved quantity on a saved one.
double taken(bool editing, double quantity, double saved) {
    if (!editing || !(saved > 0)) return quantity;
    return quantity > saved ? quantity - saved : 0;
}

// What a line or row still on a saved bill gives back: what it holds below its saved quantity.
double givenBack(double quantity, double saved) { return saved > 0 && quantity < saved ? saved - quantity : 0; }

// The lot filter of the open bill's lot and free rows.
struct LotFilter {
    int itemCode;
    QString purchaseNo;
    double purchasePrice;
    int groupCode;
    double salePrice;

    bool matchesNothing() const { return purchasePrice < 0; }
    bool byNumber() const { return !purchaseNo.trimmed().isEmpty(); }
    bool byGroup() const { return groupCode > 0; }
    bool bySale() const { return salePrice > 0; }
    bool byPrice() const { return int(byNumber()) + int(byGroup()) + int(bySale()) >= 2; }

    bool matches(const LotRow& row) const {
        return row.ItemCode == itemCode && (!byNumber() || row.PurchaseNo.trimmed() == purchaseNo) &&
               (!byGroup() || row.GroupCode == groupCode) && (!bySale() || row.SalesPrice == salePrice) &&
               (!byPrice() || row.PurchasePrice == purchasePrice);
    }
    // A free row belongs to no line's group; its lot's sale price is looked up only when asked for.
    bool matches(const FreeRow& row) const {
        if (row.ItemCode != itemCode || byGroup()) return false;
        if (byNumber() && row.PurchaseNo.trimmed() != purchaseNo) return false;
        if (byPrice() && row.PurchasePrice != purchasePrice) return false;
        return !bySale() || Get_SalePrice(itemCode, row.PurchaseNo.trimmed(), row.PurchasePrice) == salePrice;
    }
};

// The quantity a lot row stands for; throws on a quantity cell that cannot be read.
double lotRowQuantity(SalesDocument& form, bool removed, int item) {
    const LotRow row = form.lotRow(removed ? form.lvwRemovedDupItem() : form.lvwDupItem(), item, gSubQtyYN);
    const double saved = countOf(row.RestoredQty);
    if (removed) return saved;
    const double quantity = countOf(row.ItemQuantity);
    if (!form.isEditing()) return quantity;
    return quantity > saved ? quantity - saved : 0;
}

double removedQuantity(SalesDocument& form, const LotFilter& filter) {
    double total = 0;
    if (filter.matchesNothing()) return total;
    for (ListModel* list : {&form.lvwDupItem(), &form.lvwRemovedDupItem()}) {
        const bool removed = list == &form.lvwRemovedDupItem();
        for (int item = 1; item <= list->Count(); ++item) {
            if (!filter.matches(form.lotRow(*list, item))) continue;
            if (removed) {
                total += lotRowQuantity(form, true, item);
            } else {
                const LotRow row = form.lotRow(*list, item, gSubQtyYN);
                total += givenBack(countOf(row.ItemQuantity), countOf(row.RestoredQty));
            }
        }
    }
    for (ListModel* list : {&form.lvwFreeItemInfo(), &form.lvwRemovedFreeItemInfo()}) {
        const bool removed = list == &form.lvwRemovedFreeItemInfo();
        for (int item = 1; item <= list->Count(); ++item) {
            if (!filter.matches(form.freeRow(*list, item))) continue;
            const FreeRow row = form.freeRow(*list, item, gSubQtyYN);
            total +=
                removed ? countOf(row.SavedQuantity) : givenBack(countOf(row.Quantity), countOf(row.SavedQuantity));
        }
    }
    return total;
}

}  // namespace

void Add_GrdRemoved(int row, SalesDocument& form) {
    guarded("modSales", "Add_GrdRemoved", [&] {
        GridModel& removed = form.grdRemovedItems();
        removed.setCols(MultiGroupCode + 1);
        removed.setRows(removed.Rows() + 1);
        const int last = removed.Rows() - 1;
        removed.setRow(last);
        removed.setTextMatrix(last, SlNo, QString::number(last));
        for (int col = ItemCode; col <= MultiGroupCode; ++col)
            removed.setTextMatrix(last, col, form.grdItem().TextMatrix(row, col));
    });
}

void Add_LvwRemoved(int row, SalesDocument& form) {
    guarded("modSales", "Add_LvwRemoved", [&] {
        LotRow copy = form.lotRow(form.lvwDupItem(), row);
        copy.GodownCode = 0;
        form.addLotRow(form.lvwRemovedDupItem(), copy);
    });
}

void Remove_Lvw_Dup(int groupCode, int itemCode, SalesDocument& form) {
    guarded("modSales", "Remove_Lvw_Dup", [&] {
        ListModel& list = form.lvwDupItem();
        for (int item = list.Count(); item >= 1; --item) {
            const LotRow row = form.lotRow(list, item);
            if (row.GroupCode == groupCode && row.ItemCode == itemCode) list.Remove(item);
        }
    });
}

double Get_FormQty(int itemCode, SalesDocument& form, DocumentModel::Mode mode, bool lineEdit, bool batchItem,
                   const QString& batchNo, bool wholeStock, int lineGroup, double salePrice, const QString& purchaseNo,
                   double purchasePrice) {
    return guarded("Public_Dec", "Get_FormQty", kAllStockHeld, [&] {
        const bool editing = mode == DocumentModel::Mode::Editing;
        const bool batchRoad = CONTROLS.BatchNumberYN && batchItem;
        double total = 0;

        if (!batchRoad && CONTROLS.PriceLookUpYN) {
            ListModel& list = form.lvwDupItem();
            const bool byLot = !editing && !lineEdit && !purchaseNo.trimmed().isEmpty();
            const bool otherLine = lineEdit && (!editing || wholeStock);
            for (int item = 1; item <= list.Count(); ++item) {
                const LotRow row = form.lotRow(list, item);
                if (row.ItemCode != itemCode) continue;
                if (otherLine && row.GroupCode == lineGroup) continue;
                if (byLot) {
                    if (row.PurchaseNo.trimmed().compare(purchaseNo.trimmed(), Qt::CaseInsensitive) != 0 ||
                        row.PurchasePrice != purchasePrice)
                        continue;
                } else if (!wholeStock && row.SalesPrice != salePrice) {
                    continue;
                }
                const LotRow strict = form.lotRow(list, item, gSubQtyYN);
                total +=
                    taken(editing, countOf(strict.ItemQuantity), row.RestoredQty > 0 ? countOf(strict.RestoredQty) : 0);
            }
            return total;
        }

        // The grid roads: which batches count, and whether the line taken back is left out.
        const bool lookUpBatch = batchRoad && CONTROLS.PriceLookUpYN;
        const bool exactBatch = lookUpBatch && !editing && lineEdit;
        const bool notCurrent = lineEdit && !(lookUpBatch && editing);
        const QString wanted = lookUpBatch && !editing && !lineEdit ? batchNo.trimmed() : batchNo;
        const auto batchMatches = [&](const QString& cell) {
            if (!batchRoad) return true;
            if (!exactBatch && batchNo.trimmed().isEmpty()) return true;
            return cell.trimmed().compare(wanted, Qt::CaseInsensitive) == 0;
        };
        const GridModel& grid = form.grdItem();
        for (int r = 1; r < grid.Rows(); ++r) {
            if (!sameCode(grid, r, itemCode) || !batchMatches(grid.TextMatrix(r, BatchNo))) continue;
            if (notCurrent && r == grid.Row()) continue;
            const bool saved = Val(grid.TextMatrix(r, RestoredQty)) > 0;
            total += taken(editing, gridQuantity(grid, r, Quantity), saved ? gridQuantity(grid, r, RestoredQty) : 0);
        }
        return total;
    });
}

double Get_RemovedFormQty(int itemCode, SalesDocument& form, DocumentModel::Mode mode, bool lineEdit, bool batchItem,
                          const QString& batchNo, bool wholeStock, int lineGroup, double salePrice) {
    return guarded("Public_Dec", "Get_RemovedFormQty", -kAllStockHeld, [&] {
        double total = 0;
        if (mode != DocumentModel::Mode::Editing) return total;
        const bool batchRoad = CONTROLS.BatchNumberYN && batchItem;

        if (!batchRoad && CONTROLS.PriceLookUpYN) {
            const bool otherLine = lineEdit && wholeStock && !CONTROLS.BatchNumberYN;
            const auto matches = [&](const LotRow& row) {
                return row.ItemCode == itemCode && (wholeStock || row.SalesPrice == salePrice);
            };
            ListModel& list = form.lvwDupItem();
            for (int item = 1; item <= list.Count(); ++item) {
                const LotRow row = form.lotRow(list, item);
                if (!matches(row) || (otherLine && row.GroupCode == lineGroup)) continue;
                const LotRow strict = form.lotRow(list, item, gSubQtyYN);
                total += givenBack(countOf(strict.ItemQuantity), countOf(strict.RestoredQty));
            }
            ListModel& removed = form.lvwRemovedDupItem();
            for (int item = 1; item <= removed.Count(); ++item)
                if (matches(form.lotRow(removed, item))) total += lotRowQuantity(form, true, item);
            return total;
        }

        const bool mark = batchRoad && CONTROLS.PriceLookUpYN;
        const bool notCurrent = lineEdit && !mark;
        const auto batchMatches = [&](const QString& cell) {
            return !batchRoad || cell.trimmed().toUpper() == batchNo.toUpper();
        };
        GridModel& grid = form.grdItem();
        for (int r = 1; r < grid.Rows(); ++r) {
            if (!sameCode(grid, r, itemCode) || !batchMatches(grid.TextMatrix(r, BatchNo))) continue;
            if (notCurrent && r == grid.Row()) continue;
            const double back = givenBack(gridQuantity(grid, r, Quantity), gridQuantity(grid, r, RestoredQty));
            if (back > 0 && mark) grid.setTextMatrix(r, Checked, QStringLiteral("1"));
            total += back;
        }
        // A removed line gives back what the saved bill held for it.
        const GridModel& removed = form.grdRemovedItems();
        for (int r = 1; r < removed.Rows(); ++r)
            if (sameCode(removed, r, itemCode) && batchMatches(removed.TextMatrix(r, BatchNo)))
                total += gridQuantity(removed, r, RestoredQty);
        return total;
    });
}

double Get_FormStock(SalesDocument& form, int itemCode, const QString& purchaseNo, double purchasePrice, int groupCode,
                     double salePrice) {
    return guarded("modSales", "Get_FormStock", kAllStockHeld, [&] {
        const LotFilter filter{itemCode, purchaseNo, purchasePrice, groupCode, salePrice};
        double total = 0;
        if (!filter.matchesNothing()) {
            ListModel& lots = form.lvwDupItem();
            for (int item = 1; item <= lots.Count(); ++item)
                if (filter.matches(form.lotRow(lots, item))) total += lotRowQuantity(form, false, item);
            // Free goods from a lot take from it as the paid lines do.
            ListModel& free = form.lvwFreeItemInfo();
            for (int item = 1; item <= free.Count(); ++item) {
                if (!filter.matches(form.freeRow(free, item))) continue;
                const FreeRow row = form.freeRow(free, item, gSubQtyYN);
                total += taken(form.isEditing(), countOf(row.Quantity), countOf(row.SavedQuantity));
            }
        }
        if (form.isEditing()) total -= Get_Removed_Qty(form, itemCode, purchaseNo, purchasePrice, groupCode, salePrice);
        return total;
    });
}

double Get_LvwDupQty(SalesDocument& form, const QString& kind, int row) {
    const bool removed = kind == QLatin1String("REMOVED");
    if (!removed && kind != QLatin1String("DUP")) {
        MsgBox(QStringLiteral("Error on Get_LvwDupQty from modeSales"), vbOKOnly | vbInformation);
        return 0;
    }
    if ((removed ? form.lvwRemovedDupItem() : form.lvwDupItem()).Count() == 0) {
        MsgBox(removed ? QStringLiteral("lvwRemovedDupItem.listitems.Count=0")
                       : QStringLiteral("lvwDupItem.listitems.Count=0"));
        return 0;
    }
    return guarded("modSales", "Get_LvwDupQty", removed ? -kAllStockHeld : kAllStockHeld,
                   [&] { return lotRowQuantity(form, removed, row); });
}

double Get_Removed_Qty(SalesDocument& form, int itemCode, const QString& purchaseNo, double purchasePrice,
                       int groupCode, double salePrice) {
    return guarded("modSales", "Get_Removed_Qty", -kAllStockHeld, [&] {
        return removedQuantity(form, LotFilter{itemCode, purchaseNo, purchasePrice, groupCode, salePrice});
    });
}

}  // namespace kavrol
