#include "masters/ItemStore.h"

#include <QStringList>

#include "core/NumText.h"
#include "core/Public_Dec.h"
#include "core/RunningCounters.h"
#include "core/Settings.h"
#include "core/clsADO.h"
#include "core/numbering/clsCoding.h"
#include "masters/MasterRows.h"
#include "masters/MasterStore.h"

namespace kavrol {

namespace {

constexpr short kAdministrator = 1;

// Columns of the ITEM row a save owns, in the order it writes them.
const char* const kItemColumns[] = {"ItemCode",
                                    "ItemGrCode",
                                    "ItemName",
                                    "ItemRefNo",
                                    "CommodityCode",
                                    "CommodityRefName",
                                    "LocationCode",
                                    "ItemMakeCode",
                                    "ItemMake",
                                    "ItemUnitPrice",
                                    "AssesmentRate",
                                    "PurchaseRate",
                                    "SaleRate",
                                    "DealerSaleRate",
                                    "MRPSaleRate",
                                    "ItemDiscountAvailable",
                                    "ItemDiscountPercentage",
                                    "UOMCode",
                                    "ItemOpStockNo",
                                    "AsOnDate",
                                    "Quantity",
                                    "StockRequired",
                                    "BatchNoRequired",
                                    "ExpDateRequired",
                                    "UserCode",
                                    "MinimumStock",
                                    "MaximumStock",
                                    "RateTaxIncluded",
                                    "EffectOnPurchase",
                                    "EffectOnSales",
                                    "PharmaItem",
                                    "SheduledItem",
                                    "ItemRegName",
                                    "UOMSubCode",
                                    "SubQuantity",
                                    "FormatDigits",
                                    "MasterPriceYN",
                                    "ProfitPercentage",
                                    "BaseUOMCode",
                                    "BaseUOMQuantity"};

// Text as the row keeps it: trimmed, and empty rather than Null.
QVariant textValue(const QString& text) {
    const QString t = text.trimmed();
    return t.isNull() ? QVariant(QString(QLatin1String(""))) : QVariant(t);
}

int flag(bool on) { return on ? 1 : 0; }

QVariant monthEnd(const QDate& date) {
    if (!date.isValid()) return QVariant(QMetaType::fromType<QDate>());
    return QDate(date.year(), date.month(), 1).addMonths(1).addDays(-1);
}

// A change of stock worth writing (binary noise of the subtraction dropped).
double stockChange(double now, double before) { return RoundAway(now - before, 6); }

// Holds the item's busy flag from its taking to the end of the save; a release that fails is logged as the
// item master's save logs it.
struct BusyFlag {
    const QByteArray& formName;
    int itemCode;
    bool taken = false;
    ~BusyFlag() {
        if (!taken) return;
        const int code = itemCode;
        guarded(formName.constData(), "btnSave_Click", [code] { releaseItemMarks(code); });
    }
};

}  // namespace

ItemStore::ItemStore(const QString& formName) : formName_(formName.toLatin1()) {}

// ITEMSTOCK is kept (and the item held against other counters) on a multi-user installation with stock
// checking, for an item whose stock is maintained.
bool ItemStore::stockSideRecordsKept(const ItemRecord& item) const {
    return !CONTROLS.ProcessType && CONTROLS.StockCheckingYN && item.stockRequired;
}

ItemSave ItemStore::save(ItemRecord& item, bool adding) const {
    BusyFlag busy{formName_, item.code};
    // A flag of a counter that no longer runs holds nothing; one of a running counter does.
    if (!adding && stockSideRecordsKept(item) && !takeItemMarks(item.code, busy.taken)) return ItemSave::Busy;
    if (adding) {
        clsADO ado;
        if (ado.GetRecordSet(QStringLiteral("SELECT ItemCode FROM ITEM WHERE ItemRefNo = ?"),
                             {textValue(item.reference.toUpper())}) > 0)
            return ItemSave::Duplicate;
    } else if (gUserType != kAdministrator) {
        return ItemSave::ChangeRefused;
    }

    // The ITEM row, its opening batches and its stock side records land together or not at all.
    DbTransaction transaction(gConnection);
    // Another counter may have added the reference since it was looked at.
    if (adding && referenceTaken(gConnection, QStringLiteral("ITEM"), QStringLiteral("ItemRefNo"), item.reference))
        return ItemSave::Duplicate;
    if (!writeItem(item, adding)) return ItemSave::Failed;
    if (item.batchNoRequired && !writeOpening(item)) return ItemSave::Failed;
    writeStockChange(item, adding);
    transaction.commit();
    return ItemSave::Saved;
}

bool ItemStore::writeItem(ItemRecord& item, bool adding) const {
    return guarded(formName_.constData(), "Value_Assign", false, [&] {
        if (adding) {
            const long code = ItemCode_Add();
            if (code <= 0)
                raiseError(kErrInvalidProcedureCall, QString::fromLatin1(formName_),
                           QStringLiteral("No code could be taken for the new item"));
            item.code = int(code);
        }
        const Binds values{item.code,
                           item.groupCode,
                           textValue(item.name),
                           textValue(item.reference.toUpper()),
                           item.commodityCode,
                           textValue(item.commodityRefName),
                           item.locationCode,
                           item.makeCode,
                           textValue(item.make),
                           item.purchasePrice,
                           item.purchasePrice,
                           item.purchasePrice,
                           item.saleRate,
                           item.dealerSaleRate,
                           item.mrpSaleRate,
                           flag(item.discountAvailable),
                           item.discountPercent,
                           item.unitCode,
                           item.openingStock,
                           item.asOnDate,
                           item.quantity,
                           flag(item.stockRequired),
                           flag(item.batchNoRequired),
                           flag(item.expiryDateRequired),
                           gUserCode,
                           item.minimumStock,
                           item.maximumStock,
                           flag(item.rateIncludesTax),
                           flag(item.effectOnPurchase),
                           flag(item.effectOnSales),
                           flag(item.pharma),
                           flag(item.scheduled),
                           textValue(item.regionalName),
                           item.subUnitCode,
                           item.subQuantity,
                           item.formatDigits,
                           flag(item.masterPrice),
                           item.profitPercent,
                           item.baseUnitCode,
                           item.baseUnitQuantity};
        QStringList columns, sets;
        for (const char* c : kItemColumns) {
            columns << QString::fromLatin1(c);
            sets << QString::fromLatin1(c) + QStringLiteral(" = ?");
        }
        if (adding) {
            gConnection.Execute(QStringLiteral("INSERT INTO ITEM (%1) VALUES (%2)")
                                    .arg(columns.join(QStringLiteral(", ")),
                                         QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", "))),
                                values);
        } else {
            Binds binds = values;
            binds << item.code;
            const int written = gConnection.Execute(
                QStringLiteral("UPDATE ITEM SET %1 WHERE ItemCode = ?").arg(sets.join(QStringLiteral(", "))), binds);
            if (written == 0)
                raiseError(3021, QString::fromLatin1(formName_),
                           QStringLiteral("The item was deleted at another counter"));
        }
        return true;
    });
}

bool ItemStore::writeOpening(const ItemRecord& item) const {
    return guarded(formName_.constData(), "Save_Ope", false, [&] {
        // A list that failed to load does not hold every stored batch: the stored ones stay as they are.
        if (!item.openingComplete) return true;
        gConnection.Execute(QStringLiteral("DELETE FROM ITEMOPENING WHERE ItemCode = ?"), {item.code});
        for (const ItemOpeningBatch& batch : item.opening)
            gConnection.Execute(
                QStringLiteral("INSERT INTO ITEMOPENING (ItemCode, Batchno, ExpiryDate, ItemQuantity, "
                               "SaleRate) VALUES (?, ?, ?, ?, ?)"),
                {item.code, textValue(batch.batchNo), monthEnd(batch.expiry), batch.quantity, batch.saleRate});
        return true;
    });
}

// A change of opening stock goes into the side records by its difference.
void ItemStore::writeStockChange(const ItemRecord& item, bool adding) const {
    if (!stockSideRecordsKept(item)) return;
    if (!adding) {
        if (item.batchNoRequired) {
            for (const ItemOpeningBatch& b : item.opening) {
                const double change = stockChange(b.quantity, b.quantityBefore);
                if (change == 0) continue;
                const QVariant batch = textValue(b.batchNo);
                const int changed = gConnection.Execute(
                    QStringLiteral("UPDATE ITEMSTOCK SET CurrentStock = COALESCE(CurrentStock, 0) + ?, Selected = 0 "
                                   "WHERE ItemCode = ? AND BatchNo = ?"),
                    {change, item.code, batch});
                if (changed == 0)
                    gConnection.Execute(
                        QStringLiteral("INSERT INTO ITEMSTOCK (ItemCode, BatchNo, ExpiryDate, CurrentStock, TempStock, "
                                       "SaleRate, Selected) VALUES (?, ?, ?, ?, ?, ?, 0)"),
                        {item.code, batch, monthEnd(b.expiry), change, change, b.saleRate});
            }
        } else {
            // The item's own stock row (no batch) moves by the difference; batch rows are not its to change.
            const double change = stockChange(item.openingStock, item.openingStockBefore);
            if (change != 0) {
                const int changed = gConnection.Execute(
                    QStringLiteral("UPDATE ITEMSTOCK SET CurrentStock = COALESCE(CurrentStock, 0) + ?, Selected = 0 "
                                   "WHERE ItemCode = ? AND COALESCE(BatchNo, '') = ''"),
                    {change, item.code});
                if (changed == 0)
                    gConnection.Execute(
                        QStringLiteral("INSERT INTO ITEMSTOCK (ItemCode, BatchNo, ExpiryDate, CurrentStock, TempStock, "
                                       "SaleRate, Selected) VALUES (?, '', ?, ?, ?, ?, 0)"),
                        {item.code, QDate(1900, 1, 1), change, change, item.saleRate});
            }
        }
    }
    releaseItemMarks(item.code);
}

bool ItemStore::exists(int code) const {
    return !gConnection.OpenRecordset(QStringLiteral("SELECT ItemCode FROM ITEM WHERE ItemCode = ?"), {code}).eof();
}

bool ItemStore::inUse(int code, bool* checked) const {
    // A check that cannot be made refuses the deletion.
    static const MasterUsers places = {
        {"SALESITEMS", "ItemCode"},       {"ORDERENTRYITEMS", "ItemCode"},     {"SALESRETURNITEMS", "ItemCode"},
        {"PURCHASEITEMS", "ItemCode"},    {"PURCHASERETURNITEMS", "ItemCode"}, {"DCITEMS", "ItemCode"},
        {"POITEMS", "ItemCode"},          {"ITEMFREEOFFER", "SalesItemCode"},  {"ITEMFREEOFFER", "FreeItemCode"},
        {"ITEMFREESALES", "FreeItemCode"}};
    return masterInUse(QString::fromLatin1(formName_), places, code, checked);
}

void ItemStore::remove(int code) const {
    DbTransaction transaction(gConnection);
    for (const char* table : {"ITEM", "ITEMOPENING", "ITEMSTOCK", "SALESMANCOMMISSION", "ITEMRATECHANGE"})
        gConnection.Execute(QStringLiteral("DELETE FROM %1 WHERE ItemCode = ?").arg(QLatin1String(table)), {code});
    transaction.commit();
}

}  // namespace kavrol
