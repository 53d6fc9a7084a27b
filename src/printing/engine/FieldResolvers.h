#pragma once
// The inside of the field catalogue: one entry per field name (engine/FieldCatalogue.cpp holds the one
// table of them), each naming the routine that resolves it and the fixed column or number it resolves
// with. The routines are grouped as the fields are: page, company, party, document and voucher fields
// (HeaderFields.cpp), item line fields (LineFields.cpp), totals, payment and charge fields
// (TotalFields.cpp).
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>

#include "printing/engine/PrintState.h"

namespace kavrol::fields {

// One call of the catalogue. A routine assigns text as it goes: a failure ends the call, which then
// returns the text assigned so far.
struct FieldCall {
    PrintState& run;
    QString name;  // upper-cased, as the table holds it
    bool lastPage;
    int width;
    QString text;
};

struct FieldEntry;
using FieldResolver = void (*)(FieldCall&, const FieldEntry&);

struct FieldEntry {
    const char* name;
    FieldResolver resolve;
    const char* column = nullptr;   // a column of the program's own; never layout text
    int n = 0;                      // a slot, a line or a kind of value, as the routine reads it
    const char* column2 = nullptr;  // a second column, where the routine reads two
    QString col() const { return QString::fromLatin1(column); }
    QString col2() const { return QString::fromLatin1(column2); }
};

// ---- Conversions ----

// The text as a number; "Type mismatch" for empty text and text that is no number.
double number(const QString& text);
// A party or item code read from text: a whole number, else "Type mismatch".
int wholeNumber(const QString& text);
// The item code of a line read leniently: the leading number, 0 when there is none.
int lenientCode(const QString& text);
// "0.00" of the text as a number; empty text stays empty.
QString amount(const QString& text);
QString amount(double value);
// A number without fixed decimals.
QString plain(double value);
// A stored date or date and time in the short date form ("dd/MM/yyyy", with " HH:mm:ss" when a time of
// day is stored); text that is no date comes back as it is.
QString dateText(const QString& stored);
// The stored date and time; "Type mismatch" for empty or other text.
QDateTime storedDateTime(const QString& stored);
// A stored date and time in the pattern ("dd/MM/yyyy", "HH:mm:ss", "MM/yy"); "" for empty text, text
// that is no date as it is.
QString dateIn(const QString& stored, const QString& pattern);

// ---- Kinds ----
bool kindIs(const FieldCall& call, const char* kind);
// "SALES", "DELIVERY"
bool saleOrDelivery(const FieldCall& call);

// ---- The routines of the table ----
// Page, company, party, document and voucher fields.
void pageNo(FieldCall&, const FieldEntry&);
void pageCount(FieldCall&, const FieldEntry&);
void salesHeading(FieldCall&, const FieldEntry&);
void company(FieldCall&, const FieldEntry&);
void stateName(FieldCall&, const FieldEntry&);
void customer(FieldCall&, const FieldEntry&);
void supplier(FieldCall&, const FieldEntry&);
void customerId(FieldCall&, const FieldEntry&);
void customerName(FieldCall&, const FieldEntry&);
void customerDisplayName(FieldCall&, const FieldEntry&);
void supplierName(FieldCall&, const FieldEntry&);
void customerOutstanding(FieldCall&, const FieldEntry&);
void nothing(FieldCall&, const FieldEntry&);
void salesman(FieldCall&, const FieldEntry&);  // n: 1 reference, 2 name
void sales(FieldCall&, const FieldEntry&);
void salesDate(FieldCall&, const FieldEntry&);
void salesOrderNo(FieldCall&, const FieldEntry&);
void salesOrderDate(FieldCall&, const FieldEntry&);
void entryDateTime(FieldCall&, const FieldEntry&);  // n: 1 date, 2 time
void dcNo(FieldCall&, const FieldEntry&);
void dcDate(FieldCall&, const FieldEntry&);
void customerPo(FieldCall&, const FieldEntry&);    // n: 1 number, 2 date
void bodyKey(FieldCall&, const FieldEntry&);       // the special name of the body records: the field's name
void usableNumber(FieldCall&, const FieldEntry&);  // column: the number, column2: its date; n: 1 number, 2 date
void ourOrderNo(FieldCall&, const FieldEntry&);
void ourOrderDate(FieldCall&, const FieldEntry&);
void po(FieldCall&, const FieldEntry&);
void poDate(FieldCall&, const FieldEntry&);
void despatch(FieldCall&, const FieldEntry&);  // n: the line
void freight(FieldCall&, const FieldEntry&);
void creditDays(FieldCall&, const FieldEntry&);
void dueDate(FieldCall&, const FieldEntry&);
void deliveryDays(FieldCall&, const FieldEntry&);
void itemDueDate(FieldCall&, const FieldEntry&);
void itemDeliveryDays(FieldCall&, const FieldEntry&);
void paymentTerms(FieldCall&, const FieldEntry&);  // n: the line
void receipt(FieldCall&, const FieldEntry&);       // n: 0 as stored, 1 date, 2 time
void payment(FieldCall&, const FieldEntry&);       // n: 0 as stored, 1 date, 2 time
void voucher(FieldCall&, const FieldEntry&);       // n: 0 as stored, 1 date, 3 amount
void refNo(FieldCall&, const FieldEntry&);
void refDate(FieldCall&, const FieldEntry&);
void voucherAccountName(FieldCall&, const FieldEntry&);  // column: DrCode or CrCode
void creditAddress(FieldCall&, const FieldEntry&);
void narration(FieldCall&, const FieldEntry&);    // n: the line
void tableOrSeat(FieldCall&, const FieldEntry&);  // column: TableCode or SeatCode; n: 1 reference, 2 name
void bodyColumn(FieldCall&, const FieldEntry&);   // the body record's column as stored

// Item line fields.
void slNo(FieldCall&, const FieldEntry&);
void itemRef(FieldCall&, const FieldEntry&);  // n: 1 reference, 2 name
void userName(FieldCall&, const FieldEntry&);
void regItemName(FieldCall&, const FieldEntry&);
void group(FieldCall&, const FieldEntry&);
void itemNotes(FieldCall&, const FieldEntry&);
void unitName(FieldCall&, const FieldEntry&);  // n: 1 unit, 2 sub-unit, 3 base unit
void masterSubQuantity(FieldCall&, const FieldEntry&);
void baseUomQuantity(FieldCall&, const FieldEntry&);
void rateBeforeTax(FieldCall&, const FieldEntry&);
void rateWithTax(FieldCall&, const FieldEntry&);
void subUomRate(FieldCall&, const FieldEntry&);
void baseUomRate(FieldCall&, const FieldEntry&);
void quantity(FieldCall&, const FieldEntry&);  // column: ItemQuantity or FreeQuantity
void batchNo(FieldCall&, const FieldEntry&);
void expiryDate(FieldCall&, const FieldEntry&);
void location(FieldCall&, const FieldEntry&);
void lineAmount(FieldCall&, const FieldEntry&);
void itemTaxValue(FieldCall&, const FieldEntry&);
void itemValue(FieldCall&, const FieldEntry&);
void salesDiscount(FieldCall&, const FieldEntry&);
void itemColumn(FieldCall&, const FieldEntry&);
void mrpSaleRate(FieldCall&, const FieldEntry&);
void mrpProfit(FieldCall&, const FieldEntry&);
void sumMrpProfit(FieldCall&, const FieldEntry&);

// Totals, payment and charge fields.
void quantityTotal(FieldCall&, const FieldEntry&);
void headerAmount(FieldCall&, const FieldEntry&);  // n: 1 on the last page only, 0 always
void exchangeAmount(FieldCall&, const FieldEntry&);
void balanceAmount(FieldCall&, const FieldEntry&);
void subTotal(FieldCall&, const FieldEntry&);
void total(FieldCall&, const FieldEntry&);
void billPoints(FieldCall&, const FieldEntry&);  // column as stored
void billBalancePoints(FieldCall&, const FieldEntry&);
void totalPoints(FieldCall&, const FieldEntry&);     // n: 1 earned, 2 spent, 3 balance
void rupeesInWords(FieldCall&, const FieldEntry&);   // n: the line
void chargesInWords(FieldCall&, const FieldEntry&);  // n: the line
void cexInWords(FieldCall&, const FieldEntry&);      // n: the line
void chargesName(FieldCall&, const FieldEntry&);     // column of CONTROLS
void chargesValue(FieldCall&, const FieldEntry&);    // column of the document
void chargesTaxable(FieldCall&, const FieldEntry&);  // column of CONTROLS: the slot's default percentage
void workingDate(FieldCall&, const FieldEntry&);
void clockTime(FieldCall&, const FieldEntry&);
void salesTime(FieldCall&, const FieldEntry&);
void chequeDate(FieldCall&, const FieldEntry&);
void salesAfterDiscount(FieldCall&, const FieldEntry&);
void totalItemDiscount(FieldCall&, const FieldEntry&);

// The two-line protocol: "" off the last page; the field's own name for width 0; else the line of the
// text for the width (a line-1 cell then keeps its width in run.line1Width for the line-2 cell).
void twoLines(FieldCall& call, int lineNo, const std::function<QString(PrintState&, int, int)>& line);

}  // namespace kavrol::fields

namespace kavrol {

// Every name of the field catalogue, in the order of its table.
QStringList fieldCatalogueNames();

}  // namespace kavrol
