#include "support/SalesBuilder.h"

#include "core/NumText.h"
#include "engine/TaxSlots.h"
#include "engine/UnitConversion.h"

namespace kavrol::test {

using namespace SalesGridLayout;

namespace {
const QString kAmount = QStringLiteral("0.00");
}

template <class F>
auto SalesBuilder::inUnitOf(int itemCode, F&& write) {
    const ItemUnit caller = doc_.itemUnit();
    doc_.setItemUnit(itemCode);
    const auto result = write(doc_.itemUnit());
    doc_.setItemUnit(caller);
    return result;
}

int SalesBuilder::line(const SalesLine& l) {
    return inUnitOf(l.itemCode, [&](const ItemUnit& unit) {
        GridModel& grid = doc_.grdItem();
        const int row = grid.Rows();
        grid.setRows(row + 1);
        const double value = unit.SubQtyYN ? l.rate / unit.SubQuantity *
                                                 CONVERT_TO_SUBUOM(l.quantity, unit.SubQuantity, unit.FormatDigits)
                                           : l.rate * l.quantity;
        grid.setTextMatrix(row, SlNo, QString::number(row) + QLatin1Char('.'));
        grid.setTextMatrix(row, ItemCode, QString::number(l.itemCode));
        grid.setTextMatrix(row, ItemName, l.name);
        grid.setTextMatrix(row, DisPercent, kAmount);
        grid.setTextMatrix(row, DisValue, kAmount);
        grid.setTextMatrix(row, TaxPercent, Format(l.taxPercent, kAmount));
        grid.setTextMatrix(row, TaxValue, Format(l.taxValue, kAmount));
        grid.setTextMatrix(row, BatchNo, l.batchNo);
        grid.setTextMatrix(row, Quantity, Format(l.quantity, unit.QtyFormat));
        grid.setTextMatrix(row, Rate, Format(l.rate, kAmount));
        grid.setTextMatrix(row, Value, Format(value, kAmount));
        grid.setTextMatrix(row, RestoredQty, Format(l.restoredQty, unit.QtyFormat));
        grid.setTextMatrix(row, PurchaseNo, l.purchaseNo);
        grid.setTextMatrix(row, PurchasePrice, Format(l.purchasePrice, kAmount));
        grid.setTextMatrix(row, MultiGroupCode, QString::number(l.group));
        grid.setTextMatrix(row, Checked, QStringLiteral("0"));
        if (doc_.controls().hasFootBoxes()) AddTax(l.taxPercent, l.itemCode, doc_.controls(), doc_.isVAT(), l.taxValue);
        return row;
    });
}

int SalesBuilder::lot(int itemCode, int group, const QString& purchaseNo, double purchasePrice, double quantity,
                      double restoredQty, double salesPrice) {
    LotRow row;
    row.ItemCode = itemCode;
    row.GroupCode = group;
    row.PurchaseNo = purchaseNo;
    row.PurchasePrice = purchasePrice;
    row.ItemQuantity = quantity;
    row.RestoredQty = restoredQty;
    row.SalesPrice = salesPrice;
    return lot(doc_.lvwDupItem(), row);
}

int SalesBuilder::lot(ListModel& list, const LotRow& row) {
    return inUnitOf(row.ItemCode, [&](const ItemUnit&) { return doc_.addLotRow(list, row); });
}

int SalesBuilder::free(int baseItemCode, int freeItemCode, double earningRate, double quantity,
                       const QString& purchaseNo, double purchasePrice, double savedQuantity) {
    FreeRow row;
    row.BaseItemCode = baseItemCode;
    row.ItemCode = freeItemCode;
    row.EarningRate = earningRate;
    row.Quantity = quantity;
    row.SavedQuantity = savedQuantity;
    row.PurchaseNo = purchaseNo;
    row.PurchasePrice = purchasePrice;
    const int item =
        inUnitOf(freeItemCode, [&](const ItemUnit&) { return doc_.addFreeRow(doc_.lvwFreeItemInfo(), row); });
    syncFreeLine(freeItemCode);
    return item;
}

int SalesBuilder::freeLine(int itemCode) const {
    const GridModel& grid = doc_.grdItem();
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r)
        if (int(Val(grid.TextMatrix(r, ItemCode))) == itemCode && !(Val(grid.TextMatrix(r, Rate)) > 0)) return r;
    return 0;
}

void SalesBuilder::syncFreeLine(int itemCode) {
    inUnitOf(itemCode, [&](const ItemUnit& unit) {
        double total = 0;
        ListModel& rows = doc_.lvwFreeItemInfo();
        for (int item = 1; item <= rows.Count(); ++item) {
            const FreeRow row = doc_.freeRow(rows, item);
            if (row.ItemCode != itemCode) continue;
            total +=
                unit.SubQtyYN ? CONVERT_TO_SUBUOM(row.Quantity, unit.SubQuantity, unit.FormatDigits) : row.Quantity;
        }
        double shown = total;
        if (unit.SubQtyYN) {
            QString text = QStringLiteral("0.") + QString::number(qint64(total));
            shown = CONVERT_TO_UOM(text, unit.SubQuantity);
        }
        int r = freeLine(itemCode);
        if (r == 0) {
            SalesLine freeLine;
            freeLine.itemCode = itemCode;
            freeLine.quantity = 0;
            freeLine.name = QStringLiteral("Free");
            r = line(freeLine);
        }
        doc_.grdItem().setTextMatrix(r, Quantity, Format(shown, unit.QtyFormat));
        return 0;
    });
}

}  // namespace kavrol::test
