// The totals, amounts in words, payment, charge and date fields of the catalogue.
#include <QTime>

#include "core/NumText.h"
#include "core/Public_Dec.h"
#include "core/Settings.h"
#include "printing/engine/BodyRecords.h"
#include "printing/engine/DocumentLookups.h"
#include "printing/engine/FieldCatalogue.h"
#include "printing/engine/FieldResolvers.h"
#include "printing/engine/MasterLookups.h"
#include "printing/engine/TaxTotals.h"
#include "printing/engine/TextLines.h"

namespace kavrol::fields {

namespace {

QString header(FieldCall& call, const char* column) { return Get_Sales(call.run, QString::fromLatin1(column)); }

// The amount rounded to paise, as a number: the zero-value rule compares it with 0.
double roundedAmount(const QString& stored) { return number(amount(number(stored))); }

}  // namespace

void quantityTotal(FieldCall& call, const FieldEntry&) {
    if (!call.lastPage) return;
    call.text = Format(call.run.qtyTotal, CONTROLS.QuantityRoundOff ? QStringLiteral("0") : QStringLiteral("0.00"));
}

void headerAmount(FieldCall& call, const FieldEntry& e) {
    if (e.n == 1 && !call.lastPage) return;
    call.text = amount(Get_Sales(call.run, e.col()));
}

void exchangeAmount(FieldCall& call, const FieldEntry&) {
    call.run.zeroCheck = true;
    if (!call.lastPage) return;
    const QString stored = header(call, "OtherCharges");
    call.text = amount(stored);
    call.run.checkAmount = number(stored);
}

void balanceAmount(FieldCall& call, const FieldEntry&) {
    if (!call.lastPage) return;
    if (kindIs(call, "SALES") || kindIs(call, "ITEM TRANSFER OUT"))
        call.text = amount(Val(header(call, "NetAmount")) -
                           (Val(header(call, "ReceivedAmount")) + Val(header(call, "AdvanceReceivedAmount"))));
    else if (kindIs(call, "SALESORDER"))
        call.text = amount(Val(Get_SalesOrder(call.run, QStringLiteral("NetAmount"))) -
                           Val(Get_SalesOrder(call.run, QStringLiteral("ReceivedAmount"))));
}

void subTotal(FieldCall& call, const FieldEntry&) { call.text = amount(call.run.valueTotal); }

void total(FieldCall& call, const FieldEntry&) {
    if (kindIs(call, "KOT"))
        call.text = amount(header(call, "TOTAL"));
    else if (call.lastPage)
        call.text = amount(header(call, "TotalPrice"));
}

void billPoints(FieldCall& call, const FieldEntry& e) {
    if (call.lastPage) call.text = Get_Sales(call.run, e.col());
}

void billBalancePoints(FieldCall& call, const FieldEntry&) {
    if (!call.lastPage) return;
    call.text = plain(number(header(call, "RewardEarnedPoints")) - number(header(call, "RewardSpentPoints")));
}

void totalPoints(FieldCall& call, const FieldEntry& e) {
    if (!call.lastPage) return;
    const QVariant points = Get_TotalEarnedPoints(call.run, e.n);
    if (points.isValid()) call.text = plain(points.toDouble());
}

void rupeesInWords(FieldCall& call, const FieldEntry& e) { twoLines(call, e.n, Get_RupeesinWord); }

void chargesInWords(FieldCall& call, const FieldEntry& e) {
    const QString name = call.name;
    twoLines(call, e.n,
             [&](PrintState& run, int lineNo, int width) { return Get_AmountinWords(run, name, lineNo, width); });
}

void cexInWords(FieldCall& call, const FieldEntry& e) { twoLines(call, e.n, Get_CEXRupeesinWord); }

void chargesName(FieldCall& call, const FieldEntry& e) { call.text = Get_ChargesName(e.col()); }

void chargesValue(FieldCall& call, const FieldEntry& e) {
    call.run.zeroCheck = true;
    const double value = roundedAmount(Get_Sales(call.run, e.col()));
    call.run.checkAmount = value;
    if (call.lastPage) call.text = amount(value);
}

void chargesTaxable(FieldCall& call, const FieldEntry& e) {
    const double value = roundedAmount(Get_SalesTaxSum(call.run, QStringLiteral("ItemValue"), e.col()));
    if (call.lastPage) call.text = amount(value);
}

void workingDate(FieldCall& call, const FieldEntry&) { call.text = Format(gWorkingDate, QStringLiteral("dd/MM/yyyy")); }

void clockTime(FieldCall& call, const FieldEntry&) {
    call.text = QTime::currentTime().toString(QStringLiteral("HH:mm:ss"));
}

void salesTime(FieldCall& call, const FieldEntry&) {
    call.text = dateIn(header(call, "SalesTime"), QStringLiteral("HH:mm:ss"));
}

void chequeDate(FieldCall& call, const FieldEntry&) {
    // Both conditions are looked at every time: an unreadable sales type fails the field.
    const bool cheque = !header(call, "CreditCardNo").trimmed().isEmpty();
    const bool secondType = number(header(call, "SalesTypeCode")) == 2;
    if (cheque && secondType) call.text = dateText(header(call, "ChequeDate"));
}

void salesAfterDiscount(FieldCall& call, const FieldEntry&) {
    if (call.lastPage) call.text = amount(Get_SalesAmount(call.run, QStringLiteral("SalesDiscount")));
}

void totalItemDiscount(FieldCall& call, const FieldEntry&) {
    if (call.lastPage) call.text = amount(Get_TotalItemDiscount(call.run.docNo));
}

}  // namespace kavrol::fields
