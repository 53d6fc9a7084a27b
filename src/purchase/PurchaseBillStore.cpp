#include "purchase/PurchaseBillStore.h"

#include <QLocale>
#include <QStringList>

#include "accounts/Journal.h"
#include "core/Database.h"
#include "core/Err.h"
#include "core/ItemAttributes.h"
#include "core/NumText.h"
#include "core/Public_Dec.h"
#include "core/RunningCounters.h"
#include "core/Settings.h"
#include "core/TaxBasis.h"
#include "core/numbering/DocNumbers.h"
#include "engine/PriceLookups.h"
#include "engine/UnitConversion.h"

namespace kavrol {

using namespace PurchaseListLayout;

namespace {

const QDate kNoExpiry(1900, 1, 1);

// Rounded to two decimals as the boxes show amounts.
double twoDecimals(double value) { return Val(Format(value, QStringLiteral("0.00"))); }
double amount(const QString& text) { return twoDecimals(Val(text)); }

QVariant dateOrNull(const QDate& date) {
    return date.isValid() ? QVariant(date) : QVariant(QMetaType(QMetaType::QDate));
}

// The last day of the month written in the line's "Exp. Date" column; 1 January 1900 for an empty column.
QDate expiryOf(PurchaseDocument& doc, int item, const PurchaseLine& line) {
    const QString text = doc.lvwItem().cell(item, ExpDate).trimmed();
    if (text.isEmpty()) return kNoExpiry;
    if (!line.ExpDate.isValid())
        raiseDbError(QStringLiteral("Type mismatch: the expiry \"%1\" is no month").arg(text), 13);
    return QDate(line.ExpDate.year(), line.ExpDate.month(), 1).addMonths(1).addDays(-1);
}

const QString kInsertItem = QStringLiteral(
    "INSERT INTO PURCHASEITEMS (PurchaseNo, PurchaseDate, ItemCode, BatchNo, ExpiryDate, ItemQuantity, ItemRate, "
    "TaxPercentage, ItemValue, SaleRate, UserCode, SerialNo, DiscountPercent, DiscountValue, PONumber, "
    "ItemRateBeforeTax, MRPPrice, DealerPrice, PurchaseType, EntryTypeIn) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
    "?, ?, ?, ?, ?, ?, ?, 0)");

// The rate-update rule: a first-series bill writes a marked line's rates into its item (only an item sold
// at its master prices while prices are looked up). The purchase rate follows the line's own item. A free
// line, at rate 0, is no purchase rate of the item.
void updateItemRates(PurchaseDocument& doc, const PurchaseLine& line) {
    if (doc.PurchaseType() != 1 || line.ItemAutoUpdate.value_or(0) != 1 || line.Rate == 0) return;
    if (CONTROLS.PriceLookUpYN && !Is_MasterPriceRequired(line.ItemCode)) return;
    const double purchaseRate = IsRateTax(line.ItemCode, true) ? line.ItemRateBeforeTax : line.Rate;
    gConnection.Execute(QStringLiteral("UPDATE ITEM SET SaleRate = ?, DealerSaleRate = ?, MRPSaleRate = ?, "
                                       "PurchaseRate = ?, ItemUnitPrice = ? WHERE ItemCode = ?"),
                        {twoDecimals(line.SaleRate), twoDecimals(line.DealerRate), twoDecimals(line.MRPRate),
                         twoDecimals(purchaseRate), twoDecimals(purchaseRate), line.ItemCode});
}

void writeHeader(PurchaseDocument& doc, const QString& purchaseNo, int sortPurchaseNo, bool updating) {
    DocumentControls& c = doc.controls();
    QStringList columns;
    Binds values;
    auto add = [&](const QString& column, const QVariant& value) {
        columns << column;
        values << value;
    };
    add(QStringLiteral("PurchaseNo"), purchaseNo);
    add(QStringLiteral("PurchaseDate"), dateOrNull(doc.date()));
    add(QStringLiteral("Supplier"), doc.SupplierCode());
    add(QStringLiteral("LorryNo"), doc.txtLorryNo().Text.trimmed());
    add(QStringLiteral("TotalPrice"), amount(c.txtItemTotalValue().Text));
    add(QStringLiteral("TotalCharges"), 0.0);
    add(QStringLiteral("SalesDiscountPercent"), amount(c.txtSalesDiscountPercent().Text));
    add(QStringLiteral("SalesDiscount"), amount(c.txtSalesDiscount().Text));
    add(QStringLiteral("PFChargesPercent"), amount(c.txtPFChargesPercent().Text));
    add(QStringLiteral("PFCharges"), amount(c.txtPFCharges().Text));
    for (int slot = 1; slot <= kTaxSlotCount; ++slot) {
        const bool tax = slot <= kTaxOnlySlotCount;
        const QString n = QStringLiteral("%1").arg(tax ? slot : slot - kTaxOnlySlotCount, 2, 10, QLatin1Char('0'));
        const QString stem = tax ? QStringLiteral("SalesTax") : QStringLiteral("SalesOtherCharges");
        add(stem + QStringLiteral("Percent") + n, amount(c.percentBox(slot).Text));
        add(stem + n, amount(c.slotBox(slot).Text));
    }
    add(QStringLiteral("RoundOffAmount"), amount(c.lblRoudedOffDiifferenceAmount().Caption));
    add(QStringLiteral("NetAmount"), amount(c.txtNetAmount().Text));
    add(QStringLiteral("PaidAmount"), amount(doc.txtPaidAmount().Text));
    add(QStringLiteral("UserCode"), gUserCode);
    add(QStringLiteral("VATCategoryCode"), doc.VATCategoryCode);
    add(QStringLiteral("PurchaseType"), doc.PurchaseType());
    if (!updating) add(QStringLiteral("SortPurchaseNo"), sortPurchaseNo);
    add(QStringLiteral("SuppDueDays"), Val(doc.txtCreditDays().Text));
    add(QStringLiteral("EntryTypeIn"), 0);
    if (!updating) {
        gConnection.Execute(QStringLiteral("INSERT INTO PURCHASE (%1) VALUES (%2)")
                                .arg(columns.join(QStringLiteral(", ")),
                                     QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", "))),
                            values);
        return;
    }
    QStringList sets;
    for (const QString& column : columns) sets << column + QStringLiteral(" = ?");
    values << purchaseNo;
    gConnection.Execute(
        QStringLiteral("UPDATE PURCHASE SET %1 WHERE PurchaseNo = ?").arg(sets.join(QStringLiteral(", "))), values);
}

bool stored(const QString& purchaseNo, bool forUpdate) {
    return !gConnection
                .OpenRecordset(QStringLiteral("SELECT PurchaseNo FROM PURCHASE WHERE PurchaseNo = ?") +
                                   (forUpdate ? gConnection.forUpdate() : QString()),
                               {purchaseNo})
                .eof();
}

// Whether the item's busy marks are the save's business: a stock-kept item, with stock checking on.
bool markedItem(int itemCode) { return CONTROLS.StockCheckingYN && IsStockRequired(itemCode); }

}  // namespace

QString purchaseOrderOf(const QString& poNoText) {
    const QString text = poNoText.trimmed();
    bool number = false;
    const double value = text.toDouble(&number);
    return (text.isEmpty() || (number && value == 0)) ? QStringLiteral("") : text;
}

bool purchaseBillStored(const QString& purchaseNo) {
    return guarded("frmPurchase", "btnSave_Click", false, [&] { return stored(purchaseNo.trimmed(), false); });
}

void Insert_PurchaseItems(PurchaseDocument& doc, const QString& purchaseNo) {
    gConnection.Execute(QStringLiteral("DELETE FROM PURCHASEITEMS WHERE PurchaseNo = ?"), {purchaseNo});
    const QVariant date = dateOrNull(doc.date());
    const QString poNumber = purchaseOrderOf(doc.txtPONo().Text);
    for (int item = 1; item <= doc.lineCount(); ++item) {
        const PurchaseLine line = doc.line(item);
        const ItemUnit unit = SalesDocument::unitOf(line.ItemCode);
        const double quantity = unit.SubQtyYN ? CONVERT_TO_SUBUOM(line.Quantity, unit.SubQuantity, unit.FormatDigits)
                                              : Val(Format(line.Quantity, unit.QtyFormat));
        const double taxPercent = doc.TaxType ? twoDecimals(line.TaxPercent.value_or(0)) : 0.0;
        gConnection.Execute(
            kInsertItem, {purchaseNo, date, line.ItemCode, line.BatchNo.trimmed(), expiryOf(doc, item, line), quantity,
                          twoDecimals(line.Rate), taxPercent, twoDecimals(line.Value), twoDecimals(line.SaleRate),
                          gUserCode, item, twoDecimals(line.DiscountPercentage), twoDecimals(line.DiscountValue),
                          poNumber, line.ItemRateBeforeTax, line.MRPRate, line.DealerRate, doc.PurchaseType()});
        updateItemRates(doc, line);
    }
}

void Acc_Replace(PurchaseDocument& doc, const QString& purchaseNo) {
    const double net = Val(doc.controls().txtNetAmount().Text);
    const double paid = Val(doc.txtPaidAmount().Text);
    auto row = [&](int dr, int cr, double value, const QString& type) {
        journal::JournalRow r = journal::documentRow(purchaseNo, doc.date(), dr, cr, value, journal::kPurchase, type,
                                                     gUserCode, doc.PurchaseType());
        r.RefNo = purchaseNo;
        r.Narration = doc.txtLorryNo().Text.trimmed();
        return r;
    };
    QList<journal::JournalRow> rows;
    rows << row(journal::PurchaseAcCode, doc.SupplierCode(), net, journal::kAdjustment);
    if (paid > 0) rows << row(doc.SupplierCode(), journal::CashAcCode, paid, journal::kPayment);
    journal::replaceRows(purchaseNo, journal::kPurchase, rows);
}

PurchaseSaveOutcome savePurchaseBill(PurchaseDocument& doc) {
    using Result = PurchaseSaveOutcome::Result;
    const bool updating = doc.isEditing();
    QString purchaseNo = doc.number().trimmed();
    try {
        DbTransaction transaction(gConnection);
        int sortPurchaseNo = 0;
        if (!updating) {
            const QString series = doc.PurchaseType() == 2 ? QStringLiteral("DPurchase") : QStringLiteral("Purchase");
            purchaseNo = Gen_Code(series, QStringLiteral("CODINGTRANS"), true).trimmed();
            sortPurchaseNo = gDocNo;
            if (purchaseNo.isEmpty()) raiseDbError(QStringLiteral("No purchase number could be taken"));
            if (stored(purchaseNo, false)) {
                // The number is used up: the series moves past it, so that the next save takes the next one.
                transaction.commit();
                doc.setNumber(purchaseNo);
                return {Result::NumberExists};
            }
        } else if (!stored(purchaseNo, true)) {
            return {Result::NotFound};
        }
        writeHeader(doc, purchaseNo, sortPurchaseNo, updating);
        Insert_PurchaseItems(doc, purchaseNo);
        Acc_Replace(doc, purchaseNo);
        transaction.commit();
    } catch (...) {
        Err.setFrom(std::current_exception());
        ErrorHandler(PurchaseDocument::formName(),
                     updating ? QStringLiteral("Value_Update") : QStringLiteral("Value_Assign"));
        return {Result::Failed};
    }
    doc.setNumber(purchaseNo);
    doc.setMode(DocumentModel::Mode::Editing);
    return {updating ? Result::Updated : Result::Saved};
}

bool takePurchaseMarks(PurchaseDocument& doc) {
    if (CONTROLS.ProcessType) return true;  // single user
    for (int item = 1; item <= doc.lineCount(); ++item) {
        const PurchaseLine line = doc.line(item);
        if (line.TableLockUpdated || !markedItem(line.ItemCode)) continue;
        if (!doc.isEditing()) {
            if (itemMarksHeld(line.ItemCode)) return false;
            continue;
        }
        if (!doc.MarkedItems.contains(line.ItemCode)) {
            bool taken = false;
            if (!takeItemMarks(line.ItemCode, taken)) return false;
            if (!taken) continue;  // no stock rows to mark
            doc.MarkedItems.insert(line.ItemCode);
        }
        doc.lvwItem().setSubItems(item, TableLockUpdated, QStringLiteral("1"));
    }
    return true;
}

void releasePurchaseMarks(PurchaseDocument& doc) {
    QSet<int> items = doc.MarkedItems;
    for (int item = 1; item <= doc.lineCount(); ++item) {
        const PurchaseLine line = doc.line(item);
        if (line.TableLockUpdated) items.insert(line.ItemCode);
    }
    for (const int itemCode : items) releaseItemMarks(itemCode);
    doc.MarkedItems.clear();
    // Lines that stay on the screen hold nothing any more.
    for (int item = 1; item <= doc.lineCount(); ++item) doc.lvwItem().setSubItems(item, TableLockUpdated, QString());
}

}  // namespace kavrol
