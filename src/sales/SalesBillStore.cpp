#include "sales/SalesBillStore.h"

#include <QDateTime>
#include <QLocale>
#include <cmath>

#include "accounts/Journal.h"
#include "core/Database.h"
#include "core/Err.h"
#include "core/ItemAttributes.h"
#include "core/NumText.h"
#include "core/Public_Dec.h"
#include "core/Settings.h"
#include "core/TaxBasis.h"
#include "core/numbering/DocNumbers.h"
#include "engine/TaxLookups.h"

namespace kavrol {

using namespace SalesGridLayout;

namespace {

const QDate kNoExpiry(1900, 1, 1);

double amount(const QString& text) { return Round(Val(text), 2); }

QVariant dateOrNull(const QDate& date) {
    return date.isValid() ? QVariant(date) : QVariant(QMetaType(QMetaType::QDate));
}

// Whether the line of the item takes its stock lot by lot (stored as its lot rows).
bool takesLots(int itemCode) {
    return CONTROLS.PriceLookUpYN && CONTROLS.StockCheckingYN && IsStockRequired(itemCode) &&
           !IsBatchNoRequired(itemCode);
}

// Whether a line row of the item carries its batch's lot rather than the opening lot.
bool carriesBatchLot(int itemCode) {
    if (!IsBatchNoRequired(itemCode)) return false;
    return CONTROLS.PriceLookUpYN || CONTROLS.BatchNumberYN;
}

struct Lot {
    QString purchaseNo;
    double price = 0;
};

Lot openingLot(int itemCode) {
    const Recordset rs =
        gConnection.OpenRecordset(QStringLiteral("SELECT PurchaseRate FROM ITEM WHERE ItemCode = ?"), {itemCode});
    double price = rs.eof() ? 0 : Val(rs.Fields(0).text());
    if (IsRateTax(itemCode, false)) price = Round(Get_TaxRate(price, Get_TaxPercentage(itemCode)), 2);
    return {QStringLiteral("OP"), price};
}

// The opening batch, else the earliest purchase of the batch (then the lowest purchase number), else the
// opening lot.
Lot batchLot(int itemCode, const QString& batch) {
    const Recordset opening = gConnection.OpenRecordset(
        QStringLiteral("SELECT COUNT(*) FROM ITEMOPENING WHERE ItemCode = ? AND BatchNo = ?"), {itemCode, batch});
    if (!opening.eof() && opening.Fields(0).toInt() > 0) return openingLot(itemCode);
    const Recordset bought = gConnection.OpenRecordset(
        QStringLiteral("SELECT PI.PurchaseNo, PI.ItemRate FROM PURCHASEITEMS PI LEFT JOIN PURCHASE P "
                       "ON P.PurchaseNo = PI.PurchaseNo WHERE PI.ItemCode = ? AND PI.BatchNo = ? "
                       "ORDER BY CASE WHEN P.PurchaseDate IS NULL THEN 1 ELSE 0 END, P.PurchaseDate, PI.PurchaseNo"),
        {itemCode, batch});
    if (bought.eof()) return openingLot(itemCode);
    return {bought.Fields(0).text().trimmed(), Round(Val(bought.Fields(1).text()), 2)};
}

QDate expiryOf(const QString& batch, const QString& text) {
    if (batch.isEmpty()) return kNoExpiry;
    const QString t = text.trimmed();
    const QLocale c = QLocale::c();
    for (const char* pattern : {"MMM-yyyy", "dd/MM/yyyy", "dd-MM-yyyy", "yyyy-MM-dd", "dd-MMM-yyyy", "MM/yyyy"}) {
        const QDate date = c.toDate(t, QString::fromLatin1(pattern));
        if (date.isValid()) return date;
    }
    return kNoExpiry;
}

// A line-entry quantity in its stored form: sub-units for an item with sub-units, else rounded to the
// item's decimals (lot rows unrounded).
double storedQuantity(const ItemUnit& unit, double shown, bool rounded) {
    if (unit.SubQtyYN) return unit.count(shown);
    return rounded ? Val(Format(shown, unit.QtyFormat)) : shown;
}

// Whether the grid line is the display of free goods: rate 0 with free rows of its item behind it.
bool isFreeLine(SalesDocument& doc, int row) {
    GridModel& grid = doc.grdItem();
    if (Val(grid.TextMatrix(row, Rate)) != 0) return false;
    const int item = int(Val(grid.TextMatrix(row, ItemCode)));
    ListModel& free = doc.lvwFreeItemInfo();
    for (int i = 1; i <= free.Count(); ++i)
        if (doc.freeRow(free, i).ItemCode == item) return true;
    return false;
}

const QString kInsertItem = QStringLiteral(
    "INSERT INTO SALESITEMS (SalesNo, SalesDate, OrderNo, DCNo, Salesman, ItemCode, ItemNotes, BrandCode, BatchNo, "
    "ExpiryDate, ItemQuantity, ItemRate, DiscountPercent, DiscountValue, TaxPercentage, ItemValue, UserCode, SerialNo, "
    "ItemRateBeforeTax, PurchaseNo, PurchasePrice, ItemAddMethod, DealerPrice, GodownCode, BaseItemCode, "
    "EntryTypeOut, SalesType) VALUES (?, ?, ?, ?, ?, ?, ?, 0, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, "
    "?)");

QVariant nullNumber() { return QVariant(QMetaType(QMetaType::Double)); }
QVariant nullInt() { return QVariant(QMetaType(QMetaType::Int)); }

void insertHeader(SalesDocument& doc, const QString& salesNo, int counter, const QVariant& sortSalesNo, bool editing) {
    const SalesHeader& h = doc.header();
    DocumentControls& c = doc.controls();
    const bool cardSale = !h.txtCreditCardNo.trimmed().isEmpty() && Val(h.txtBalanceAmount) > 0;
    QStringList columns;
    Binds values;
    auto add = [&](const char* column, const QVariant& value) {
        columns << QString::fromLatin1(column);
        values << value;
    };
    auto text = [](const QString& t) { return t.trimmed(); };
    add("SalesNo", salesNo);
    add("SalesDate", dateOrNull(doc.date()));
    add("CustomerOrderNo", text(h.txtCustomerOrderNo));
    add("CustomerOrderDate", dateOrNull(h.dtpCustomerOrderDate));
    add("OurDCNumber", text(h.txtOurDCNumber));
    add("OurDCDate", dateOrNull(h.dtpOurDCDate));
    add("Customer", doc.CustomerCode());
    add("CustomerDisplayName", text(h.txtCustomer));
    add("DeliveryMode", text(h.txtDeliveryMode));
    add("NoOfPackages", text(h.txtNoOfPackages));
    add("PaymentTerms", text(h.txtPaymentTerms));
    add("DocumentThrough", text(h.txtDocumentThrough));
    add("CreditDays", Val(h.txtCreditDays));
    add("FrieghtPaid", QString(""));
    add("ItemHeading", QString(""));
    add("Taxable", 0);
    add("CreditBill", cardSale ? 2 : 0);
    add("CreditCardNo", text(h.txtCreditCardNo));
    add("CardHolderName", text(h.txtCardHolderName));
    add("BankName", text(h.txtBankName));
    add("ServiceChargesPercent", amount(h.txtServiceChargesPercent));
    add("ServiceCharges", amount(h.txtServiceCharges));
    add("CreditCardAmount", amount(h.txtCreditCardAmount));
    add("OtherRemarks", text(h.txtRemarks));
    add("Counter", counter);
    add("SalesMan", h.SalesMan);
    add("SalesRepCode", 0);
    add("DoctorCode", h.DoctorCode);
    add("SalesType", doc.SalesSeries());
    add("TotalPrice", amount(c.sbrTotalPanel(4).Text));
    add("SalesDiscountPercent", amount(c.txtSalesDiscountPercent().Text));
    add("SalesDiscount", amount(c.txtSalesDiscount().Text));
    add("PFCharges", amount(c.txtPFCharges().Text));
    add("PFChargesPercent", amount(c.txtPFChargesPercent().Text));
    for (int slot = 1; slot <= kTaxOnlySlotCount; ++slot) {
        const QString n = QStringLiteral("%1").arg(slot, 2, 10, QLatin1Char('0'));
        columns << QStringLiteral("SalesTaxPercent") + n << QStringLiteral("SalesTax") + n;
        values << amount(c.percentBox(slot).Text) << amount(c.slotBox(slot).Text);
    }
    for (int slot = kTaxOnlySlotCount + 1; slot <= kTaxSlotCount; ++slot) {
        const QString n = QStringLiteral("%1").arg(slot - kTaxOnlySlotCount, 2, 10, QLatin1Char('0'));
        columns << QStringLiteral("SalesOtherChargesPercent") + n << QStringLiteral("SalesOtherCharges") + n;
        values << amount(c.percentBox(slot).Text) << amount(c.slotBox(slot).Text);
    }
    add("CSTPercent", 0);
    add("CSTRs", 0);
    add("SalesTaxPercent", 0);
    add("SalesTaxRs", 0);
    add("OtherCharges", 0);
    add("OfferCardCode", h.OfferCardCode);
    add("OfferCardNumber", text(h.txtOfferCardNo));
    add("OfferCardHolderName", text(h.txtOfferCardHolderName));
    add("OfferCardDiscountAmount", Val(c.txtOfferDiscountAmount().Text));
    add("TotalCharges", 0);
    add("RoundOffAmount", amount(c.lblRoudedOffDiifferenceAmount().Caption));
    add("NetAmount", amount(c.txtNetAmount().Text));
    add("AdvanceReceivedAmount", amount(c.txtAdvanceReceivedAmount().Text));
    add("ReceivedAmount", amount(c.txtReceivedAmount().Text));
    add("UserCode", gUserCode);
    add("EntryType", 0);
    add("VATCategoryCode", h.VATCategoryCode);
    if (!editing) add("SortSalesNo", sortSalesNo);
    add("DoctorName", text(h.txtDoctorName));
    add("RewardEarnedPoints", Val(c.txtEarnedPoints().Text));
    add("RewardSpentPoints", Val(h.txtSpentsPoints));
    add("RewardSpentAmount", Val(h.txtSpentAmount));
    add("DespatchAddress01", text(h.txtDespatchAddress01));
    add("DespatchAddress02", text(h.txtDespatchAddress02));
    add("DespatchAddress03", text(h.txtDespatchAddress03));
    add("DespatchAddress04", text(h.txtDespatchAddress04));
    add("SalesTypeCode", h.SalesTypeCode);
    add("ChequeDate", dateOrNull(h.dtpChequeDate));
    const QDateTime now = QDateTime::currentDateTime();
    add("SalesTime", QDateTime(now.date(), QTime(now.time().hour(), now.time().minute(), now.time().second())));
    if (!editing) {
        QStringList marks;
        for (int i = 0; i < columns.size(); ++i) marks << QStringLiteral("?");
        gConnection.Execute(
            QStringLiteral("INSERT INTO SALES (%1) VALUES (%2)").arg(columns.join(", "), marks.join(", ")), values);
    } else {
        QStringList sets;
        for (const QString& column : columns) sets << column + QStringLiteral(" = ?");
        values << salesNo;
        gConnection.Execute(QStringLiteral("UPDATE SALES SET %1 WHERE SalesNo = ?").arg(sets.join(", ")), values);
    }
}

bool salesNoExists(const QString& salesNo) {
    return !gConnection.OpenRecordset(QStringLiteral("SELECT SalesNo FROM SALES WHERE SalesNo = ?"), {salesNo}).eof();
}

}  // namespace

QString SalesSaveOutcome::message() const {
    switch (result) {
        case Result::Saved:
            return QStringLiteral("Informations are saved successfully ");
        case Result::Updated:
            return QStringLiteral("Informations are updated successfully ");
        case Result::NumberExists:
            return QStringLiteral(" This Sales No Already Exist");
        case Result::NotFound:
            return QStringLiteral(" This Sales No Not Found ");
        case Result::Failed:
            break;
    }
    return QStringLiteral("The bill could not be saved; nothing was written.");
}

namespace {

// The values of one SALESITEMS row that differ between line, lot and free rows, in the insert's order.
struct SalesItemRow {
    QVariant orderNo, dcNo, salesman, item, notes, batch, expiry, quantity, rate, disPercent, disValue, taxPercent,
        value, serial, rateBeforeTax, purchaseNo, purchasePrice, addMode, taxValue, godown, baseItem;
};

}  // namespace

void writeSalesItems(SalesDocument& doc, const QString& salesNo) {
    gConnection.Execute(QStringLiteral("DELETE FROM SALESITEMS WHERE SalesNo = ?"), {salesNo});
    GridModel& grid = doc.grdItem();
    const QVariant date = dateOrNull(doc.date());
    const int series = doc.SalesSeries();
    // Lines are numbered as they are stored: the free lines, which only show the free rows, take no number,
    // so that a loaded bill (which shows them last) is stored again the same.
    int serial = 0;
    // One stored row: the bill's number, date, user and series are the same on every row.
    auto insertRow = [&](const SalesItemRow& r) {
        gConnection.Execute(kInsertItem, {salesNo,   date,         r.orderNo,       r.dcNo,       r.salesman,
                                          r.item,    r.notes,      r.batch,         r.expiry,     r.quantity,
                                          r.rate,    r.disPercent, r.disValue,      r.taxPercent, r.value,
                                          gUserCode, r.serial,     r.rateBeforeTax, r.purchaseNo, r.purchasePrice,
                                          r.addMode, r.taxValue,   r.godown,        r.baseItem,   series});
    };
    for (int row = 1; row < grid.Rows(); ++row) {
        if (isFreeLine(doc, row)) continue;
        ++serial;
        auto cell = [&](int col) { return grid.TextMatrix(row, col); };
        const int item = int(Val(cell(ItemCode)));
        const ItemUnit unit = SalesDocument::unitOf(item);
        const QString batch = cell(BatchNo).trimmed();
        const QString orderNo = cell(OrderNo).trimmed(), dcNo = cell(DCNo).trimmed();
        const int salesman = int(Val(cell(SalesManCode)));
        const double rate = amount(cell(Rate)), disPercent = amount(cell(DisPercent));
        const double taxPercent = amount(cell(TaxPercent)), taxValue = Val(cell(TaxValue));
        const double rateBeforeTax = Val(cell(RateBeforeTax));
        if (takesLots(item)) {
            const int group = int(Val(cell(MultiGroupCode)));
            ListModel& lots = doc.lvwDupItem();
            for (int i = 1; i <= lots.Count(); ++i) {
                const LotRow lot = doc.lotRow(lots, i);
                if (lot.GroupCode != group) continue;
                const double q = storedQuantity(unit, lot.ItemQuantity, false);
                const double gross = unit.SubQtyYN ? rate / unit.SubQuantity * q : q * rate;
                const double discount = disPercent / 100 * gross;
                insertRow({orderNo,
                           dcNo,
                           salesman,
                           item,
                           cell(ItemNotes),
                           cell(BatchNo),
                           QVariant(kNoExpiry),
                           q,
                           rate,
                           disPercent,
                           Round(discount, 2),
                           taxPercent,
                           Round(gross - discount, 2),
                           serial,
                           rateBeforeTax,
                           lot.PurchaseNo.trimmed(),
                           lot.PurchasePrice,
                           int(Val(lot.ItemAddMode)),
                           taxValue,
                           lot.GodownCode,
                           0});
            }
            continue;
        }
        const Lot lot = carriesBatchLot(item) ? batchLot(item, batch) : openingLot(item);
        insertRow({orderNo,
                   dcNo,
                   salesman,
                   item,
                   cell(ItemNotes),
                   cell(BatchNo),
                   QVariant(expiryOf(batch, cell(ExpDate))),
                   storedQuantity(unit, Val(cell(Quantity)), true),
                   rate,
                   disPercent,
                   amount(cell(DisValue)),
                   taxPercent,
                   amount(cell(Value)),
                   serial,
                   rateBeforeTax,
                   lot.purchaseNo,
                   lot.price,
                   1,
                   taxValue,
                   nullInt(),
                   0});
    }
    ListModel& free = doc.lvwFreeItemInfo();
    for (int i = 1; i <= free.Count(); ++i) {
        const FreeRow f = doc.freeRow(free, i);
        const ItemUnit unit = SalesDocument::unitOf(f.ItemCode);
        insertRow({QStringLiteral("0"),
                   QStringLiteral("0"),
                   0,
                   f.ItemCode,
                   QString(""),
                   QString(""),
                   QVariant(kNoExpiry),
                   storedQuantity(unit, f.Quantity, true),
                   0,
                   0,
                   0,
                   0,
                   0,
                   10000,
                   f.EarningRate,
                   f.PurchaseNo.trimmed(),
                   f.PurchasePrice,
                   1,
                   nullNumber(),
                   nullInt(),
                   f.BaseItemCode});
    }
}

void postSalesBill(SalesDocument& doc, const QString& salesNo) {
    DocumentControls& c = doc.controls();
    const double net = Val(c.txtNetAmount().Text), advance = Val(c.txtAdvanceReceivedAmount().Text);
    // The part of the bill the card pays is money received with the bill, as the cash is.
    const double received = Val(c.txtReceivedAmount().Text) + doc.CardAmount();
    const double sale = net - advance;
    const QDateTime now = QDateTime::currentDateTime();
    const QDateTime stamp(now.date(), QTime(now.time().hour(), now.time().minute(), now.time().second()));
    QList<journal::JournalRow> rows;
    auto row = [&](int dr, int cr, double value, const QString& type) {
        journal::JournalRow r;
        r.VoucherNo = salesNo;
        r.VoucherDate = doc.date();
        r.DrCode = dr;
        r.CrCode = cr;
        r.Amount = value;
        r.TransFlag = journal::kSale;
        r.VoucherType = type;
        r.UserCode = gUserCode;
        r.VoucherMode = doc.SalesSeries();
        r.VoucherTime = stamp;
        return r;
    };
    if (sale > 0) rows << row(doc.CustomerCode(), journal::SalesAcCode, sale, journal::kAdjustment);
    if (received > 0) {
        journal::JournalRow r = row(journal::CashAcCode, doc.CustomerCode(), received, journal::kReceipt);
        r.RefNo = salesNo;
        r.RefDate = dateOrNull(doc.date());
        rows << r;
    }
    journal::replaceRows(salesNo, journal::kSale, rows);
}

SalesSaveOutcome saveSalesBill(SalesDocument& doc, bool autoNumber) {
    using Result = SalesSaveOutcome::Result;
    const bool editing = doc.isEditing();
    QString salesNo = doc.number().trimmed();
    int counter = gCounterCode;
    try {
        DbTransaction transaction(gConnection);
        QVariant sortSalesNo;
        if (!editing) {
            const int series = doc.SalesSeries();
            if (autoNumber && (series == 1 || series == 2)) {
                salesNo = Add_SalesNumber(true, doc.header().SalesTypeCode, series == 2).trimmed();
                if (salesNo.isEmpty()) raiseDbError(QStringLiteral("No sales number could be taken"));
            }
            if (salesNoExists(salesNo)) return {Result::NumberExists};
            const Recordset rs = gConnection.OpenRecordset(QStringLiteral("SELECT MAX(SortSalesNo) FROM SALES"));
            sortSalesNo = (rs.eof() || rs.Fields(0).isNull()) ? 1 : int(rs.Fields(0).toDouble()) + 1;
        } else {
            const Recordset rs = gConnection.OpenRecordset(
                QStringLiteral("SELECT Counter FROM SALES WHERE SalesNo = ?") + gConnection.forUpdate(), {salesNo});
            if (rs.eof()) return {Result::NotFound};
            counter = rs.Fields(0).isNull() ? 0 : rs.Fields(0).toInt();
        }
        insertHeader(doc, salesNo, counter, sortSalesNo, editing);
        writeSalesItems(doc, salesNo);
        if (doc.header().SalesTypeCode != kUnpostedSalesTypeCode) postSalesBill(doc, salesNo);
        transaction.commit();
    } catch (...) {
        Err.setFrom(std::current_exception());
        ErrorHandler(SalesDocument::formName(doc.kind()), QStringLiteral("Save_Sales"));
        // Another counter saved the number first: the same refusal as the check before the insert.
        if (!editing) {
            const bool clash = guarded("frmSales", "Save_Sales", false, [&] { return salesNoExists(salesNo); });
            if (clash) return {Result::NumberExists};
        }
        return {Result::Failed};
    }
    doc.header().Counter = counter;
    doc.setNumber(salesNo);
    return {editing ? Result::Updated : Result::Saved};
}

int lineWithBrokenLots(SalesDocument& doc) {
    GridModel& grid = doc.grdItem();
    for (int row = 1; row < grid.Rows(); ++row) {
        const int item = int(Val(grid.TextMatrix(row, ItemCode)));
        if (isFreeLine(doc, row) || !takesLots(item)) continue;
        const ItemUnit unit = SalesDocument::unitOf(item);
        const int group = int(Val(grid.TextMatrix(row, MultiGroupCode)));
        ListModel& lots = doc.lvwDupItem();
        double taken = 0;
        bool any = false;
        for (int i = 1; i <= lots.Count(); ++i) {
            const LotRow lot = doc.lotRow(lots, i);
            if (lot.GroupCode != group) continue;
            any = true;
            taken += unit.count(lot.ItemQuantity);
        }
        if (!any || std::abs(taken - unit.count(Val(grid.TextMatrix(row, Quantity)))) > 1e-6) return row;
    }
    return 0;
}

QString brokenLotsMessage(int gridRow) {
    return QStringLiteral(
               "The stock lots of line %1 do not add up to its quantity: take the line back and add it "
               "again.")
        .arg(gridRow);
}

}  // namespace kavrol
