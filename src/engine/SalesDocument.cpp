#include "engine/SalesDocument.h"

#include <QHash>
#include <QMap>
#include <cmath>

#include "core/ItemAttributes.h"
#include "core/NumText.h"
#include "core/Public_Dec.h"
#include "core/Settings.h"
#include "engine/SlotColumns.h"
#include "engine/UnitConversion.h"
#include "platform/RuntimeError.h"

namespace kavrol {

namespace {

const QString kAmount = QStringLiteral("0.00");

// The line-entry boxes of the transfer out; the bills carry every one.
const QStringList kTransferOutLineBoxes{QStringLiteral("txtItemQuantity"), QStringLiteral("txtItemRate"),
                                        QStringLiteral("txtBatchNo"),      QStringLiteral("lblBatchNo"),
                                        QStringLiteral("dtpExpiryDate"),   QStringLiteral("lblExpiryDateLabel"),
                                        QStringLiteral("lblCurrentStk")};

// Lot row cells: the text is the serial, sub-items 1 to 8, and the sales bill's ninth.
enum LotCell {
    LotItemCode = 1,
    LotPurchaseNo,
    LotPurchasePrice,
    LotItemQuantity,
    LotGroupCode,
    LotItemAddMode,
    LotRestoredQty,
    LotSalesPrice,
    LotGodownCode
};
// Godown row cells: the text is the serial.
enum GodownCell {
    GodownItemCode = 1,
    GodownCodeCell,
    GodownQuantity,
    GodownBatchNo,
    GodownItemRate,
    GodownFlag,
    GodownGroup
};
// Free row cells: the text is the item bought.
enum FreeCell { FreeItemCode = 1, FreeEarningRate, FreeQuantity, FreeSavedQuantity, FreePurchaseNo, FreePurchasePrice };

bool sameAmount(double a, double b) { return std::fabs(a - b) < 1e-6; }

// A quantity cell: its leading number, or strictly the whole text as a number.
double quantityCell(const QString& text, bool strict) {
    if (!strict) return Val(text);
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok) throw RuntimeError(kErrTypeMismatch, QStringLiteral("kavrol"), QStringLiteral("Type mismatch"));
    return value;
}

DocumentControls::Foot footOf(SalesDocument::Kind kind) {
    switch (kind) {
        case SalesDocument::Kind::Bill:
            return DocumentControls::Foot::AllButExchange;
        case SalesDocument::Kind::QuickBill:
            return DocumentControls::Foot::Full;
        case SalesDocument::Kind::TransferOut:
            break;
    }
    return DocumentControls::Foot::None;
}

void setHeaders(GridModel& grid, const QStringList& headers) {
    grid.setRows(1);
    grid.setCols(int(headers.size()));
    for (int col = 0; col < headers.size(); ++col) grid.setTextMatrix(0, col, headers[col]);
}

}  // namespace

const QStringList& SalesGridLayout::headers() {
    static const QStringList texts{QStringLiteral("Sl."),
                                   QStringLiteral("ItemCode"),
                                   QStringLiteral("Item ID"),
                                   QStringLiteral("Item Name"),
                                   QStringLiteral("UOM"),
                                   QStringLiteral("Dis%"),
                                   QStringLiteral("DisVal"),
                                   QStringLiteral("Tax%"),
                                   QStringLiteral("Tax Value"),
                                   QStringLiteral("BatchNo"),
                                   QStringLiteral("ExpDate"),
                                   QStringLiteral("Quantity"),
                                   QStringLiteral("Rate"),
                                   QStringLiteral("Value"),
                                   QStringLiteral("ItemNotes"),
                                   QStringLiteral("SalesManCode"),
                                   QStringLiteral("OrderNo"),
                                   QStringLiteral("DCNo"),
                                   QStringLiteral("RateBeforeTax"),
                                   QStringLiteral("Restored Qty"),
                                   QStringLiteral("PurchaseNo"),
                                   QStringLiteral("PurchasePrice"),
                                   QStringLiteral("MultiGroupCode"),
                                   QStringLiteral("Checked"),
                                   QStringLiteral("MRPPrice"),
                                   QStringLiteral("DealerPrice")};
    return texts;
}

const QStringList& SalesDocument::lineEntryNames() {
    static const QStringList names{
        QStringLiteral("txtItemQuantity"),  QStringLiteral("txtItemRate"),        QStringLiteral("txtDiscountPercent"),
        QStringLiteral("txtDiscountValue"), QStringLiteral("txtItemValue"),       QStringLiteral("txtTaxPrecentage"),
        QStringLiteral("txtTaxValue"),      QStringLiteral("txtBatchNo"),         QStringLiteral("lblBatchNo"),
        QStringLiteral("dtpExpiryDate"),    QStringLiteral("lblExpiryDateLabel"), QStringLiteral("lblDiscountPercent"),
        QStringLiteral("lblDiscountValue"), QStringLiteral("txtItemNotes"),       QStringLiteral("lblCurrentStk"),
        QStringLiteral("txtMRPPrice"),      QStringLiteral("txtDealerPrice"),     QStringLiteral("txtPurchaseNo"),
        QStringLiteral("txtPurchasePrice")};
    return names;
}

QString SalesDocument::formName(Kind kind) {
    switch (kind) {
        case Kind::Bill:
            return QStringLiteral("frmSales");
        case Kind::QuickBill:
            return QStringLiteral("frmSalesBatch");
        case Kind::TransferOut:
            break;
    }
    return QStringLiteral("frmItemTransferOut");
}

SalesDocument::SalesDocument(Kind kind, QObject* parent)
    : DocumentModel(formName(kind), footOf(kind), parent), kind_(kind) {
    for (const QString& name : lineEntryNames()) {
        if (name == QLatin1String("txtTaxValue") || name == QLatin1String("dtpExpiryDate")) continue;
        if (kind_ == Kind::TransferOut && !kTransferOutLineBoxes.contains(name)) continue;
        lineBoxes_[name];
    }
    // The texts and captions the form is designed with.
    for (auto& [name, box] : lineBoxes_)
        if (name != QLatin1String("txtItemNotes") && name != QLatin1String("txtBatchNo") && name.startsWith("txt"))
            box.Text = kAmount;
    txtItemQuantity().Text = QStringLiteral("1");
    for (const char* name : {"txtItemRefNo", "txtItemName", "lblUOM", "btnItemAdd", "btnItemRemove"})
        lineBoxes_[QString::fromLatin1(name)];
    if (kind_ != Kind::TransferOut)
        for (const char* name : {"txtSalesManID", "txtSalesManName", "lblLocationName", "lblRegionlaName",
                                 "lblCustOutStanding", "lblPrice"})
            lineBoxes_[QString::fromLatin1(name)];
    for (const char* name : {"grdBatch", "lvwRate"}) lineBoxes_[QString::fromLatin1(name)].Visible = false;
    lblBatchNo().Caption = QStringLiteral("Batch No");
    lblExpiryDateLabel().Caption = QStringLiteral("Expiry Date");
    lblCurrentStk().Caption = QStringLiteral("0");
    btnItemAdd().Caption = QStringLiteral("&Add");
    btnItemRemove().Caption = QStringLiteral("R&emove");
    if (kind_ != Kind::TransferOut) {
        lblDiscountPercent().Caption = QStringLiteral("Disc %");
        lblDiscountValue().Caption = QStringLiteral("Disc Value");
        txtTaxValue().Text = kAmount;
        txtPurchaseNo().Text.clear();
    }
    layOutGrids();
    controls().grdItem = &grdItem_;
    controls().lvwDupItem = &lvwDupItem_;
    controls().lvwRemovedDupItem = &lvwRemovedDupItem_;
}

void SalesDocument::layOutGrids() {
    const QStringList& headers = SalesGridLayout::headers();
    setHeaders(grdItem_, kind_ == Kind::TransferOut ? headers.mid(0, SalesGridLayout::kTransferOutColumns) : headers);
    setHeaders(grdRemovedItems_, headers.mid(0, SalesGridLayout::PurchasePrice + 1));

    QStringList batch;
    if (kind_ == Kind::Bill)
        batch = {"BatchNo", "Exp.Date", "Quantity", "Sale Price", "MRP", "Dealer", "Sl."};
    else if (kind_ == Kind::QuickBill)
        batch = {"Batch No", "Exp.Date", "Quantity", "Sale Rate", "MRP", "Dealer", "Sl."};
    else
        batch = QStringList(7, QString());
    setHeaders(grdBatch_, batch);

    const QStringList rate =
        kind_ == Kind::TransferOut ? QStringList(4, QString()) : QStringList{"SalePrice", "Qty", "MRP", "Dealer"};
    for (const QString& title : rate) lvwRate_.addColumn(title);

    QStringList lots{"Sl.",         "ItemCode",    "PurchaseNo", "PurchasePrice", "ItemQuantity", "MultiItemsGroupCode",
                     "ItemAddMode", "RestoredQty", "SalesPrice"};
    if (kind_ == Kind::Bill) lots << QStringLiteral("GodownCode");
    for (const QString& title : lots) {
        lvwDupItem_.addColumn(title);
        lvwRemovedDupItem_.addColumn(title);
    }
    if (kind_ == Kind::Bill)
        for (const char* title :
             {"Sl.", "ItemCode", "GodownCode", "ItemQuantity", "BatchNo", "ItemRate", "Flag", "MultiItemsGroupCode"})
            lvwGodownItems_.addColumn(QString::fromLatin1(title));
    for (int col = 0; col <= FreePurchasePrice; ++col) {
        lvwFreeItemInfo_.addColumn(QString());
        lvwRemovedFreeItemInfo_.addColumn(QString());
    }
}

TextBox& SalesDocument::lineBox(const QString& name) {
    const auto it = lineBoxes_.find(name);
    if (it == lineBoxes_.end()) noSuchControl(name);
    return it->second;
}

TextBox& SalesDocument::control(const QString& name) {
    if (name == QLatin1String("txtTaxValue")) return txtTaxValue();
    if (lineBoxes_.count(name)) return lineBoxes_[name];
    return controls().footBox(name);
}

bool SalesDocument::hasControl(const QString& name) const {
    if (name == QLatin1String("txtTaxValue")) return controls().hasTaxValueBox();
    if (name == QLatin1String("dtpExpiryDate") || name == QLatin1String("dtpSalesDate")) return true;
    return lineBoxes_.count(name) > 0 || controls().hasFootBox(name);
}

LotRow SalesDocument::lotRow(const ListModel& list, int item, bool strictQuantities) const {
    LotRow row;
    row.ItemCode = int(Val(list.SubItems(item, LotItemCode)));
    row.PurchaseNo = list.SubItems(item, LotPurchaseNo);
    row.PurchasePrice = Val(list.SubItems(item, LotPurchasePrice));
    row.ItemQuantity = quantityCell(list.SubItems(item, LotItemQuantity), strictQuantities);
    row.GroupCode = int(Val(list.SubItems(item, LotGroupCode)));
    row.ItemAddMode = list.SubItems(item, LotItemAddMode);
    row.RestoredQty = quantityCell(list.SubItems(item, LotRestoredQty), strictQuantities);
    row.SalesPrice = Val(list.SubItems(item, LotSalesPrice));
    if (kind_ == Kind::Bill) row.GodownCode = int(Val(list.SubItems(item, LotGodownCode)));
    return row;
}

void SalesDocument::setLotRow(ListModel& list, int item, const LotRow& row) {
    list.setSubItems(item, LotItemCode, QString::number(row.ItemCode));
    list.setSubItems(item, LotPurchaseNo, row.PurchaseNo);
    list.setSubItems(item, LotPurchasePrice, Format(row.PurchasePrice, kAmount));
    list.setSubItems(item, LotItemQuantity, Format(row.ItemQuantity, unit_.QtyFormat));
    list.setSubItems(item, LotGroupCode, QString::number(row.GroupCode));
    list.setSubItems(item, LotItemAddMode, row.ItemAddMode);
    list.setSubItems(item, LotRestoredQty, Format(row.RestoredQty, unit_.QtyFormat));
    list.setSubItems(item, LotSalesPrice, Format(row.SalesPrice, kAmount));
    if (kind_ == Kind::Bill) list.setSubItems(item, LotGodownCode, QString::number(row.GodownCode));
}

int SalesDocument::addLotRow(ListModel& list, const LotRow& row) {
    const int item = list.Add(QString::number(list.Count() + 1));
    setLotRow(list, item, row);
    return item;
}

FreeRow SalesDocument::freeRow(const ListModel& list, int item, bool strictQuantities) const {
    FreeRow row;
    row.BaseItemCode = int(Val(list.Text(item)));
    row.ItemCode = int(Val(list.SubItems(item, FreeItemCode)));
    row.EarningRate = Val(list.SubItems(item, FreeEarningRate));
    row.Quantity = quantityCell(list.SubItems(item, FreeQuantity), strictQuantities);
    row.SavedQuantity = quantityCell(list.SubItems(item, FreeSavedQuantity), strictQuantities);
    row.PurchaseNo = list.SubItems(item, FreePurchaseNo);
    row.PurchasePrice = Val(list.SubItems(item, FreePurchasePrice));
    return row;
}

void SalesDocument::setFreeRow(ListModel& list, int item, const FreeRow& row) {
    list.setText(item, QString::number(row.BaseItemCode));
    list.setSubItems(item, FreeItemCode, QString::number(row.ItemCode));
    list.setSubItems(item, FreeEarningRate, Format(row.EarningRate, kAmount));
    list.setSubItems(item, FreeQuantity, Format(row.Quantity, unit_.QtyFormat));
    list.setSubItems(item, FreeSavedQuantity, Format(row.SavedQuantity, unit_.QtyFormat));
    list.setSubItems(item, FreePurchaseNo, row.PurchaseNo);
    list.setSubItems(item, FreePurchasePrice, Format(row.PurchasePrice, kAmount));
}

int SalesDocument::addFreeRow(ListModel& list, const FreeRow& row) {
    const int item = list.Add(QString::number(row.BaseItemCode));
    setFreeRow(list, item, row);
    return item;
}

ListModel& SalesDocument::lvwGodownItems() {
    if (kind_ != Kind::Bill) noSuchControl(QStringLiteral("lvwGodownItems"));
    return lvwGodownItems_;
}

GodownRow SalesDocument::godownRow(int item) {
    const ListModel& list = lvwGodownItems();
    GodownRow row;
    row.ItemCode = int(Val(list.SubItems(item, GodownItemCode)));
    row.GodownCode = int(Val(list.SubItems(item, GodownCodeCell)));
    row.Quantity = Val(list.SubItems(item, GodownQuantity));
    row.BatchNo = list.SubItems(item, GodownBatchNo);
    row.ItemRate = Val(list.SubItems(item, GodownItemRate));
    row.Flag = list.SubItems(item, GodownFlag);
    row.GroupCode = int(Val(list.SubItems(item, GodownGroup)));
    return row;
}

void SalesDocument::setGodownRow(int item, const GodownRow& row) {
    ListModel& list = lvwGodownItems();
    const auto plain = [](double value) { return Format(value, QString()); };
    list.setSubItems(item, GodownItemCode, QString::number(row.ItemCode));
    list.setSubItems(item, GodownCodeCell, QString::number(row.GodownCode));
    list.setSubItems(item, GodownQuantity, plain(row.Quantity));
    list.setSubItems(item, GodownBatchNo, row.BatchNo);
    list.setSubItems(item, GodownItemRate, plain(row.ItemRate));
    list.setSubItems(item, GodownFlag, row.Flag);
    list.setSubItems(item, GodownGroup, QString::number(row.GroupCode));
}

int SalesDocument::addGodownRow(const GodownRow& row) {
    ListModel& list = lvwGodownItems();
    const int item = list.Add(QString::number(list.Count() + 1));
    setGodownRow(item, row);
    return item;
}

void SalesDocument::setPriceMode(PriceMode mode) {
    if (priceMode_ == mode) return;
    priceMode_ = mode;
    txtItemRate().BackColor = rateBoxColor();
    emit changed();
}

QString SalesDocument::priceCaptionSuffix() const {
    switch (priceMode_) {
        case PriceMode::Dealer:
            return QStringLiteral("- Dealer Price");
        case PriceMode::MRP:
            return QStringLiteral("- MRP");
        case PriceMode::Retail:
            break;
    }
    return QStringLiteral("- Retail Price");
}

qint64 SalesDocument::rateBoxColor() const {
    switch (priceMode_) {
        case PriceMode::Dealer:
            return kDealerRateColor;
        case PriceMode::MRP:
            return kMRPRateColor;
        case PriceMode::Retail:
            break;
    }
    return kDefaultBoxColor;
}

double ItemUnit::count(double shown) const {
    return SubQtyYN ? CONVERT_TO_SUBUOM(shown, SubQuantity, FormatDigits) : shown;
}

double ItemUnit::shown(double count) const {
    if (!SubQtyYN || count == 0) return count;
    if (count < 0) return -shown(-count);
    QString text = QStringLiteral("0.") + QString::number(std::llround(count));
    return CONVERT_TO_UOM(text, SubQuantity);
}

ItemUnit SalesDocument::unitOf(int itemCode) {
    const Recordset rs = gConnection.OpenRecordset(
        QStringLiteral("SELECT SubQuantity, FormatDigits FROM ITEM WHERE ItemCode = ?"), {itemCode});
    ItemUnit unit;
    if (rs.eof()) return unit;
    const Field sub = rs["SubQuantity"];
    const Field digits = rs["FormatDigits"];
    unit.FormatDigits = digits.isNull() ? short(0) : short(digits.toInt());
    unit.QtyFormat = Make_Digits(unit.FormatDigits);
    if (!sub.isNull() && sub.toDouble() > 1) {
        unit.SubQtyYN = true;
        unit.SubQuantity = short(sub.toInt());
    }
    return unit;
}

void setCurrentItemUnit(const ItemUnit& unit) {
    gSubQtyYN = unit.SubQtyYN;
    gSubQuantity = unit.SubQuantity;
    gFormatDigits = unit.FormatDigits;
    gQtyFormat = unit.QtyFormat;
}

void SalesDocument::setItemUnit(const ItemUnit& unit) {
    unit_ = unit;
    setCurrentItemUnit(unit);
}

void SalesDocument::setItemUnit(int itemCode) { setItemUnit(unitOf(itemCode)); }

QStringList SalesDocument::invariantFaults() {
    using namespace SalesGridLayout;
    QStringList faults;
    QHash<int, ItemUnit> units;
    // A shown quantity as a count in the item's own unit.
    const auto count = [&](int itemCode, double shown) {
        if (!units.contains(itemCode)) units.insert(itemCode, unitOf(itemCode));
        const ItemUnit& unit = units[itemCode];
        return unit.SubQtyYN ? CONVERT_TO_SUBUOM(shown, unit.SubQuantity, unit.FormatDigits) : shown;
    };

    // Free lines against the free rows, per free item.
    QHash<int, double> freeRows;
    for (int item = 1; item <= lvwFreeItemInfo_.Count(); ++item) {
        const FreeRow row = freeRow(lvwFreeItemInfo_, item);
        freeRows[row.ItemCode] += count(row.ItemCode, row.Quantity);
    }
    QHash<int, QList<int>> freeLines;
    // Sold lines' quantities per item and group.
    QHash<QPair<int, int>, double> lineQuantity, lotQuantity;
    for (int r = grdItem_.FixedRows(); r < grdItem_.Rows(); ++r) {
        const int itemCode = int(Val(grdItem_.TextMatrix(r, ItemCode)));
        const double quantity = count(itemCode, Val(grdItem_.TextMatrix(r, Quantity)));
        if (!(Val(grdItem_.TextMatrix(r, Rate)) > 0))
            freeLines[itemCode] << r;
        else
            lineQuantity[{itemCode, int(Val(grdItem_.TextMatrix(r, MultiGroupCode)))}] += quantity;
    }
    for (auto it = freeRows.cbegin(); it != freeRows.cend(); ++it) {
        const QList<int> rows = freeLines.value(it.key());
        if (rows.size() != 1) {
            faults << QStringLiteral("free item %1 has %2 free lines").arg(it.key()).arg(rows.size());
            continue;
        }
        const double shown = count(it.key(), Val(grdItem_.TextMatrix(rows[0], Quantity)));
        if (!sameAmount(shown, it.value()))
            faults << QStringLiteral("free line of item %1 holds %2, its free rows %3")
                          .arg(it.key())
                          .arg(shown)
                          .arg(it.value());
    }
    for (auto it = freeLines.cbegin(); it != freeLines.cend(); ++it)
        if (!freeRows.contains(it.key()))
            faults << QStringLiteral("free line of item %1 has no free row").arg(it.key());

    // Lot rows against their lines.
    for (int item = 1; item <= lvwDupItem_.Count(); ++item) {
        const LotRow row = lotRow(lvwDupItem_, item);
        lotQuantity[{row.ItemCode, row.GroupCode}] += count(row.ItemCode, row.ItemQuantity);
    }
    for (auto it = lotQuantity.cbegin(); it != lotQuantity.cend(); ++it) {
        const auto [itemCode, group] = it.key();
        if (!lineQuantity.contains(it.key()))
            faults << QStringLiteral("lot rows of item %1, group %2 have no line").arg(itemCode).arg(group);
        else if (!sameAmount(lineQuantity.value(it.key()), it.value()))
            faults << QStringLiteral("line of item %1, group %2 holds %3, its lot rows %4")
                          .arg(itemCode)
                          .arg(group)
                          .arg(lineQuantity.value(it.key()))
                          .arg(it.value());
    }

    // Line taxes against their slots. With item-wise tax off the charges recompute the slots of the bill's
    // kind, so only item-wise tax books line taxes into slots.
    if (!CONTROLS.TaxType || !controls().hasFootBoxes()) return faults;
    const Recordset rule = gConnection.OpenRecordset(taxslot::selectFromControls(taxslot::slotRuleColumns(true, true)));
    if (rule.RecordCount() < 1) return faults;
    QMap<int, double> slotTax;
    for (int r = grdItem_.FixedRows(); r < grdItem_.Rows(); ++r) {
        const double percent = Val(grdItem_.TextMatrix(r, TaxPercent));
        if (!(percent > 0)) continue;
        const int slot = taxslot::findSlot(rule, percent, isVAT(), controls().isSalesSide());
        if (slot > 0) slotTax[slot] += Val(grdItem_.TextMatrix(r, TaxValue));
    }
    for (auto it = slotTax.cbegin(); it != slotTax.cend(); ++it) {
        const QString held = Format(Val(controls().slotBox(it.key()).Text), kAmount);
        if (held != Format(it.value(), kAmount))
            faults << QStringLiteral("slot %1 holds %2, its lines' taxes %3")
                          .arg(it.key())
                          .arg(held, Format(it.value(), kAmount));
    }
    return faults;
}

}  // namespace kavrol
