// The page, company, party, document-header and voucher fields of the catalogue.
#include "core/CustomerOutstanding.h"
#include "core/NumText.h"
#include "core/Public_Dec.h"
#include "printing/engine/BodyRecords.h"
#include "printing/engine/FieldCatalogue.h"
#include "printing/engine/FieldResolvers.h"
#include "printing/engine/LookupQuery.h"
#include "printing/engine/MasterLookups.h"
#include "printing/engine/TextLines.h"

namespace kavrol::fields {

namespace {

// The reference (n 1) or name (n 2) of the master row of the code: the third or second column of the
// table's row, "" when there is none.
QString masterRef(const char* table, const char* keyColumn, int code, int n) {
    if (!GetData(QString::fromLatin1(table), QString::fromLatin1(keyColumn), code, QString())) return QString();
    return n == 1 ? gLookupRef : gLookupName;
}

QString partyName(const char* table, const char* keyColumn, const QString& code) {
    return masterRef(table, keyColumn, wholeNumber(code), 2);
}

bool usable(const QString& stored) { return !stored.trimmed().isEmpty() && stored != QLatin1String("0"); }

// The voucher of the run: the receipt for "RECEIPT", else the payment.
QString voucherColumn(FieldCall& call, const QString& column) {
    return kindIs(call, "RECEIPT") ? Get_Receipt(call.run, column) : Get_Payment(call.run, column);
}

// A date plus a count of days (fractions are parts of a day).
QString datePlusDays(const QString& date, double days) {
    return dateText(storedDateTime(date).addSecs(qint64(days * 86400)).toString(Qt::ISODate));
}

}  // namespace

void pageNo(FieldCall& call, const FieldEntry&) { call.text = QString::number(call.run.pageNo); }

void pageCount(FieldCall& call, const FieldEntry&) { call.text = QString::number(call.run.pageCount); }

void salesHeading(FieldCall& call, const FieldEntry&) { call.text = Get_SalesHeading(call.run.docNo); }

void company(FieldCall& call, const FieldEntry& e) { call.text = Get_Company(e.col()); }

void stateName(FieldCall& call, const FieldEntry&) {
    const QString state = Get_Company(QStringLiteral("StateCode"));
    if (!state.isEmpty()) call.text = Get_StateName(wholeNumber(state));
}

void customer(FieldCall& call, const FieldEntry& e) { call.text = Get_Customer(e.col(), call.run.partyCode); }

void supplier(FieldCall& call, const FieldEntry& e) { call.text = Get_Supplier(e.col(), call.run.partyCode); }

void customerId(FieldCall& call, const FieldEntry&) {
    call.text = masterRef("CUSTOMER", "CustCode", wholeNumber(Get_Sales(call.run, QStringLiteral("Customer"))), 1);
}

void customerName(FieldCall& call, const FieldEntry&) {
    const QString column = QStringLiteral("Customer");
    if (saleOrDelivery(call))
        call.text = partyName("CUSTOMER", "CustCode", Get_Sales(call.run, column));
    else if (kindIs(call, "SALESORDER"))
        call.text = partyName("CUSTOMER", "CustCode", Get_SalesOrder(call.run, column));
    else if (kindIs(call, "DC"))
        call.text = partyName("CUSTOMER", "CustCode", Get_DC(call.run, column));
    else if (kindIs(call, "RECEIPT"))
        call.text = partyName("ACCMASTER", "AcCode", Get_Receipt(call.run, QStringLiteral("CrCode")));
    else if (kindIs(call, "PAYMENT"))
        call.text = partyName("ACCMASTER", "AcCode", Get_Payment(call.run, QStringLiteral("DrCode")));
}

void customerDisplayName(FieldCall& call, const FieldEntry&) {
    if (saleOrDelivery(call)) call.text = Get_Sales(call.run, QStringLiteral("CustomerDisplayName"));
}

void supplierName(FieldCall& call, const FieldEntry&) {
    if (kindIs(call, "PO")) call.text = partyName("SUPPLIER", "SuppCode", Get_PO(call.run, QStringLiteral("Supplier")));
}

void customerOutstanding(FieldCall& call, const FieldEntry&) {
    const int code = lenientCode(Get_Sales(call.run, QStringLiteral("Customer")));
    // First-series vouchers only.
    call.text = amount(Customer_Outstanding_Mano(code, 1));
}

void nothing(FieldCall&, const FieldEntry&) {}

void salesman(FieldCall& call, const FieldEntry& e) {
    bool isNumber = false;
    const double code = Get_SalesItems(call.run, QStringLiteral("Salesman")).toDouble(&isNumber);
    if (isNumber && code > 0) call.text = masterRef("SALESMAN", "SalesManCode", int(code), e.n);
}

void sales(FieldCall& call, const FieldEntry& e) { call.text = Get_Sales(call.run, e.col()); }

void salesDate(FieldCall& call, const FieldEntry& e) { call.text = dateText(Get_Sales(call.run, e.col())); }

void salesOrderNo(FieldCall& call, const FieldEntry&) {
    call.text = kindIs(call, "KOT") ? call.run.docNo : Get_SalesOrder(call.run, QStringLiteral("OrderNo"));
}

void salesOrderDate(FieldCall& call, const FieldEntry&) {
    call.text = dateText(Get_SalesOrder(call.run, QStringLiteral("OrderDate")));
}

void entryDateTime(FieldCall& call, const FieldEntry& e) {
    const QString stored = Get_SalesOrder(call.run, QStringLiteral("EntryDateTime"));
    call.text = dateIn(stored, e.n == 1 ? QStringLiteral("dd/MM/yyyy") : QStringLiteral("HH:mm:ss"));
}

void dcNo(FieldCall& call, const FieldEntry&) {
    call.text = saleOrDelivery(call) ? Get_SalesItems(call.run, QStringLiteral("DCNo"))
                                     : Get_DC(call.run, QStringLiteral("DCNo"));
}

void dcDate(FieldCall& call, const FieldEntry&) {
    if (!saleOrDelivery(call)) {
        call.text = dateText(Get_DC(call.run, QStringLiteral("DCDate")));
        return;
    }
    const QString challan = Get_SalesItems(call.run, QStringLiteral("DCNo"));
    call.text = dateText(valueText(firstValue(QStringLiteral("SELECT DCDate FROM DC WHERE DCNo = ?"), {challan})));
}

void customerPo(FieldCall& call, const FieldEntry& e) {
    if (saleOrDelivery(call))
        call.text =
            Get_SalesItems(call.run, e.n == 1 ? QStringLiteral("Customer PONo") : QStringLiteral("Customer PODate"));
    else if (kindIs(call, "DC"))
        call.text = Get_DC(call.run, e.n == 1 ? QStringLiteral("CUSTOMERPONO") : QStringLiteral("CUSTOMERPODATE"));
    if (e.n == 2) call.text = dateText(call.text);
}

void bodyKey(FieldCall& call, const FieldEntry&) { call.text = Get_SalesItems(call.run, call.name); }

void usableNumber(FieldCall& call, const FieldEntry& e) {
    const QString stored = Get_Sales(call.run, e.col());
    if (!usable(stored)) return;
    call.text = e.n == 1 ? stored : dateText(Get_Sales(call.run, e.col2()));
}

void ourOrderNo(FieldCall& call, const FieldEntry&) {
    call.run.orderNo = Get_SalesItems(call.run, QStringLiteral("OrderNo")).trimmed();
    call.text = call.run.orderNo;
}

void ourOrderDate(FieldCall& call, const FieldEntry&) {
    // The order that the last "OUR ORDERNO" cell of the run found, in place of the document.
    const QString document = call.run.docNo;
    call.run.docNo = call.run.orderNo;
    const QString date = Get_SalesOrder(call.run, QStringLiteral("OrderDate"));
    call.run.docNo = document;
    call.text = dateText(date);
}

void po(FieldCall& call, const FieldEntry& e) { call.text = Get_PO(call.run, e.col()); }

void poDate(FieldCall& call, const FieldEntry& e) { call.text = dateText(Get_PO(call.run, e.col())); }

void despatch(FieldCall& call, const FieldEntry& e) {
    const QString column = QStringLiteral("DespatchAddress%1").arg(e.n, 2, 10, QLatin1Char('0'));
    if (saleOrDelivery(call) || (kindIs(call, "ITEM TRANSFER OUT") && e.n == 1))
        call.text = Get_Sales(call.run, column);
    else if (kindIs(call, "DC"))
        call.text = Get_DC(call.run, column);
    else if (kindIs(call, "SALESORDER"))
        call.text = Get_SalesOrder(call.run, column);
    else if (kindIs(call, "PO"))
        call.text = Get_PO(call.run, column);
}

void freight(FieldCall& call, const FieldEntry&) {
    call.text = amount(Get_Sales(call.run, QStringLiteral("FrieghtPaid")));
}

void creditDays(FieldCall& call, const FieldEntry&) {
    if (saleOrDelivery(call))
        call.text = Get_Sales(call.run, QStringLiteral("CreditDays"));
    else if (kindIs(call, "SALESORDER"))
        call.text = Get_SalesOrder(call.run, QStringLiteral("CreditDays"));
}

void dueDate(FieldCall& call, const FieldEntry&) {
    if (kindIs(call, "SALESORDER"))
        call.text = dateText(Get_SalesOrder(call.run, QStringLiteral("DueDateTimes")));
    else if (kindIs(call, "PO"))
        call.text = datePlusDays(Get_Sales(call.run, QStringLiteral("PODate")),
                                 Val(Get_Sales(call.run, QStringLiteral("DeliveryInDays"))));
}

void deliveryDays(FieldCall& call, const FieldEntry&) {
    const QDateTime due = storedDateTime(Get_SalesOrder(call.run, QStringLiteral("DueDateTimes")));
    const QDateTime ordered = storedDateTime(Get_SalesOrder(call.run, QStringLiteral("OrderDate")));
    call.text = plain(double(ordered.secsTo(due)) / 86400);
}

void itemDueDate(FieldCall& call, const FieldEntry&) {
    QString date;
    if (kindIs(call, "SALESORDER"))
        date = Get_SalesOrder(call.run, QStringLiteral("OrderDate"));
    else if (kindIs(call, "PO"))
        date = Get_Sales(call.run, QStringLiteral("PODate"));
    else
        return;
    call.text = datePlusDays(date, Val(Get_SalesItems(call.run, QStringLiteral("DeliveryInDays"))));
}

void itemDeliveryDays(FieldCall& call, const FieldEntry&) {
    if (kindIs(call, "SALESORDER") || kindIs(call, "PO"))
        call.text = plain(Val(Get_SalesItems(call.run, QStringLiteral("DeliveryInDays"))));
}

void paymentTerms(FieldCall& call, const FieldEntry& e) { twoLines(call, e.n, Get_PaymentTerms); }

void receipt(FieldCall& call, const FieldEntry& e) {
    const QString stored = Get_Receipt(call.run, e.col());
    call.text = e.n == 1 ? dateText(stored) : e.n == 2 ? dateIn(stored, QStringLiteral("HH:mm:ss")) : stored;
}

void payment(FieldCall& call, const FieldEntry& e) {
    const QString stored = Get_Payment(call.run, e.col());
    call.text = e.n == 1 ? dateText(stored) : e.n == 2 ? dateIn(stored, QStringLiteral("HH:mm:ss")) : stored;
}

void voucher(FieldCall& call, const FieldEntry& e) {
    const QString stored = voucherColumn(call, e.col());
    call.text = e.n == 1 ? dateText(stored) : e.n == 3 ? amount(stored) : stored;
}

void refNo(FieldCall& call, const FieldEntry&) {
    const QString stored = voucherColumn(call, QStringLiteral("RefNo"));
    if (!stored.trimmed().isEmpty()) call.text = stored;
}

void refDate(FieldCall& call, const FieldEntry&) {
    if (!voucherColumn(call, QStringLiteral("RefNo")).trimmed().isEmpty())
        call.text = dateText(voucherColumn(call, QStringLiteral("RefDate")));
}

void voucherAccountName(FieldCall& call, const FieldEntry& e) {
    call.text = partyName("ACCMASTER", "AcCode", voucherColumn(call, e.col()));
}

void creditAddress(FieldCall& call, const FieldEntry& e) {
    const QString side = kindIs(call, "RECEIPT") ? QStringLiteral("CrCode") : QStringLiteral("DrCode");
    call.run.partyCode = wholeNumber(voucherColumn(call, side));
    call.text = Get_Account(e.col(), call.run.partyCode);
}

void narration(FieldCall& call, const FieldEntry& e) { twoLines(call, e.n, Get_Narration); }

void tableOrSeat(FieldCall& call, const FieldEntry& e) {
    const int code = lenientCode(Get_SalesItems(call.run, e.col()));
    if (code <= 0) return;
    if (e.col() == QLatin1String("TableCode"))
        call.text = masterRef("TABLEMASTER", "TableCode", code, e.n);
    else
        call.text = masterRef("SEATMASTER", "SeatCode", code, e.n);
}

void bodyColumn(FieldCall& call, const FieldEntry& e) { call.text = Get_SalesItems(call.run, e.col()); }

}  // namespace kavrol::fields
