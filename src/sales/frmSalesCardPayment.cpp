// The card payment of the sales bill: the part of the bill the card pays (the frame's balance box), the
// service charges on it and the card amount, which is the two together. The card part is money received
// with the bill: the bill's balance takes it off with the advance and the amount received, and the
// posting counts it with the cash. The charges are recorded with the bill only. Each step keeps the card
// amount equal to the card part plus the charges, so that the bill saved is the bill shown and loads the
// same (loading works the card part out as the card amount less the charges).
#include <algorithm>

#include "core/Err.h"
#include "core/NumText.h"
#include "sales/frmSales.h"

namespace kavrol {

namespace {

QString amount(double value) { return Format(value, QStringLiteral("0.00")); }

bool isNumber(const QString& text) {
    bool ok = false;
    text.trimmed().toDouble(&ok);
    return ok;
}

void upperTrimmed(QString& text) {
    if (!text.isEmpty()) text = text.toUpper().trimmed();
}

}  // namespace

void frmSales::setCardPart(double part) {
    doc_->header().txtBalanceAmount = amount(part);
    txtBalanceAmount_Change();
}

void frmSales::txtBalanceAmount_Change() {
    SalesDocument& doc = *doc_;
    DocumentControls& foot = doc.controls();
    doc.setCardAmount(Val(doc.header().txtBalanceAmount));
    foot.txtBalanceAmt().Text =
        amount(Val(foot.txtNetAmount().Text) -
               (Val(foot.txtAdvanceReceivedAmount().Text) + Val(foot.txtReceivedAmount().Text) + doc.CardAmount()));
}

void frmSales::txtCreditCardNo_LostFocus() { upperTrimmed(doc_->header().txtCreditCardNo); }

void frmSales::txtCardHolderName_LostFocus() { upperTrimmed(doc_->header().txtCardHolderName); }

void frmSales::txtBankName_LostFocus() { upperTrimmed(doc_->header().txtBankName); }

// The charges are the percentage of the card part, and the card is debited with both.
void frmSales::txtServiceChargesPercent_Change() {
    SalesHeader& h = doc_->header();
    if (Val(h.txtCreditCardAmount) <= 0) return;
    const double part = Val(h.txtBalanceAmount);
    h.txtServiceCharges = amount(Val(h.txtServiceChargesPercent) * part / 100);
    h.txtCreditCardAmount = amount(part + Val(h.txtServiceCharges));
}

void frmSales::txtServiceCharges_LostFocus() {
    SalesHeader& h = doc_->header();
    const double part = Val(h.txtBalanceAmount);
    // Charges with no card part to charge them on are none.
    if (!isNumber(h.txtServiceCharges) || Val(h.txtServiceCharges) <= 0 || part <= 0) {
        h.txtServiceCharges = amount(0);
        if (Val(h.txtCreditCardAmount) > 0) h.txtCreditCardAmount = amount(part);
        return;
    }
    h.txtServiceChargesPercent = amount(Val(h.txtServiceCharges) * 100 / part);
    // The charges again from the two-decimal percentage.
    h.txtServiceCharges = amount(Val(h.txtServiceChargesPercent) * part / 100);
    h.txtCreditCardAmount = amount(Val(h.txtServiceCharges) + part);
}

void frmSales::txtCreditCardAmount_LostFocus() {
    SalesHeader& h = doc_->header();
    const double part = Val(h.txtBalanceAmount), charges = Val(h.txtServiceCharges);
    const double whole = Round(part + charges, 2);
    double debit = isNumber(h.txtCreditCardAmount) ? std::max(0.0, Round(Val(h.txtCreditCardAmount), 2)) : 0.0;
    if (!isNumber(h.txtCreditCardAmount)) h.txtCreditCardAmount = amount(0);
    // No more than the card part and its charges.
    if (debit > whole) {
        h.txtCreditCardAmount = amount(whole);
        return;
    }
    if (debit == whole) return;
    // Less: the card pays less of the bill, the charges staying in their percentage.
    const double newPart = Round(debit / (1 + Val(h.txtServiceChargesPercent) / 100), 2);
    h.txtServiceCharges = amount(debit - newPart);
    h.txtCreditCardAmount = amount(debit);
    setCardPart(newPart);
}

void frmSales::Cal_CreditCardValues() {
    guarded("frmSales", "Cal_CreditCardValues", [this] {
        SalesDocument& doc = *doc_;
        SalesHeader& h = doc.header();
        DocumentControls& foot = doc.controls();
        const double net = Val(foot.txtNetAmount().Text);
        if (net <= 0) return;
        if (h.txtCreditCardNo.trimmed().isEmpty()) {
            h.txtCreditCardAmount = QStringLiteral("0");
            h.txtServiceCharges = QStringLiteral("0");
            setCardPart(0);
            return;
        }
        // The card pays what the advance and the amount received leave of the bill.
        const double part =
            std::max(0.0, net - Val(foot.txtAdvanceReceivedAmount().Text) - Val(foot.txtReceivedAmount().Text));
        setCardPart(part);
        const double percent = Val(h.txtServiceChargesPercent);
        h.txtServiceCharges = percent > 0 ? amount(part * percent / 100) : QStringLiteral("0");
        h.txtCreditCardAmount = amount(part + Val(h.txtServiceCharges));
    });
}

}  // namespace kavrol
