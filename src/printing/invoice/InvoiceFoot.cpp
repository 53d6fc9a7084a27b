// The foot of a page of the built-in invoice: the sub-total, the bill's amounts (blank rows on a continued
// page), the amount in words, the terms and the signature block.
#include <algorithm>
#include <array>

#include "core/NumText.h"
#include "core/Settings.h"
#include "engine/SalesDocument.h"
#include "printing/invoice/InvoicePage.h"
#include "printing/invoice/InvoicePageBudget.h"
#include "printing/invoice/InvoicePrintSettings.h"

namespace kavrol::salesprint {

namespace {

// "Rupees in Words : (": the words run on under its opening parenthesis.
constexpr int kWordsIndent = 19;
const QString kReceived = QStringLiteral("Received the above items in good order & condition");

// The totals stand under the item lines: the label under the columns between the name and the amount,
// each amount under the amount column.
struct TotalsWidths {
    int indent = 0;
    int label = 0;
    int amount = 0;
    bool amountOn = false;
};

TotalsWidths totalsWidths() {
    const int separator = int(invoiceColumnSeparator().size());
    TotalsWidths w;
    for (int c = kSerialColumn; c < kAmountColumn; ++c) {
        const PrintColumn& column = gInvoicePrint.column(c);
        if (!column.on) continue;
        (c <= kItemNameColumn ? w.indent : w.label) += column.width + separator;
    }
    const PrintColumn& amount = gInvoicePrint.column(kAmountColumn);
    w.amountOn = amount.on;
    w.amount = amount.on ? amount.width : 0;
    return w;
}

QString amountRow(const TotalsWidths& w, const QString& label, double amount) {
    return QStringLiteral("|") + invoiceBlanks(w.indent) + invoiceField(label, w.label - 1, 0) + QStringLiteral(":") +
           invoiceField(Format(amount, QStringLiteral("0.00")), w.amount, 2) + QStringLiteral("|");
}

QString totalsRule(const TotalsWidths& w) {
    return QStringLiteral("|") + invoiceBlanks(w.indent) + QString(std::max(w.label + w.amount, 0), QLatin1Char('-')) +
           QStringLiteral("|");
}

QString fillerRow(const TotalsWidths& w) {
    return QStringLiteral("|") + invoiceBlanks(w.indent + w.label) +
           (w.amountOn ? invoiceBlanks(w.amount) + QStringLiteral("|") : QString());
}

// " @12.5%" after a label; nothing for a percentage of 0 or less.
QString percentSuffix(const TextBox& box) {
    const double percent = Val(box.Text);
    return percent > 0 ? QStringLiteral(" @") + QString::number(percent, 'g', 15) + QStringLiteral("%") : QString();
}

const std::array<bool ControlsRecord::*, kTaxSlotCount> kSlotSwitches = {
    &ControlsRecord::SalesTax01YN,          &ControlsRecord::SalesTax02YN,
    &ControlsRecord::SalesTax03YN,          &ControlsRecord::SalesTax04YN,
    &ControlsRecord::SalesTax05YN,          &ControlsRecord::SalesTax06YN,
    &ControlsRecord::SalesTax07YN,          &ControlsRecord::SalesOtherCharges01YN,
    &ControlsRecord::SalesOtherCharges02YN, &ControlsRecord::SalesOtherCharges03YN};
const std::array<QString ControlsRecord::*, kTaxSlotCount> kSlotCaptions = {
    &ControlsRecord::SalesTaxLabel01,          &ControlsRecord::SalesTaxLabel02,
    &ControlsRecord::SalesTaxLabel03,          &ControlsRecord::SalesTaxLabel04,
    &ControlsRecord::SalesTaxLabel05,          &ControlsRecord::SalesTaxLabel06,
    &ControlsRecord::SalesTaxLabel07,          &ControlsRecord::SalesOtherChargesLabel01,
    &ControlsRecord::SalesOtherChargesLabel02, &ControlsRecord::SalesOtherChargesLabel03};

// The rows under the sub-total that the last page prints: discount, packing and forwarding, the slots,
// the rule and the total, then the round-off block.
QStringList billRows(SalesDocument& frm, const TotalsWidths& w) {
    DocumentControls& c = frm.controls();
    QStringList rows;
    if (CONTROLS.SalesDiscountYN && Val(c.txtSalesDiscount().Text) > 0)
        rows << amountRow(w, QStringLiteral("Discount ") + percentSuffix(c.txtSalesDiscountPercent()),
                          Val(c.txtSalesDiscount().Text));
    if (CONTROLS.PFChargesYN && Val(c.txtPFCharges().Text) > 0)
        rows << amountRow(w, QStringLiteral("Packing & Forwarding Charges ") + percentSuffix(c.txtPFChargesPercent()),
                          Val(c.txtPFCharges().Text));
    for (int slot = 1; slot <= kTaxSlotCount; ++slot)
        if (invoiceSlotPrints(frm, slot))
            rows << amountRow(w, CONTROLS.*kSlotCaptions[size_t(slot - 1)] + percentSuffix(c.percentBox(slot)),
                              Val(c.slotBox(slot).Text));
    const double net = Val(c.txtNetAmount().Text);
    rows << totalsRule(w) << amountRow(w, QStringLiteral("Total "), net);
    // The difference that Cal_NetAmount leaves is the rounded net less the net before rounding: negative
    // when the bill was rounded down.
    const double roundOff = Val(c.lblRoudedOffDiifferenceAmount().Caption);
    if (CONTROLS.RoundYN && roundOff != 0)
        rows << amountRow(w, QStringLiteral("Rounded Off"), roundOff) << totalsRule(w)
             << amountRow(w, QStringLiteral("Net Amount"), net);
    return rows;
}

QStringList wordsLines(bool lastPage) {
    const QString& words = gInvoiceRun.AmountInWords;
    const int inner = gInvoiceRun.LineWidth - 2;
    if (words.size() <= inner) return {invoiceBoxedLine(lastPage ? words : QString())};
    QStringList lines;
    lines << invoiceBoxedLine(lastPage ? words.left(inner) : QStringLiteral("Rupees in Words : "));
    lines << invoiceBoxedLine(lastPage ? invoiceBlanks(kWordsIndent) + words.mid(inner) : QString());
    // The third line starts at character 2W - 22.
    const int third = 2 * gInvoiceRun.LineWidth - 23;
    if (words.size() > third)
        lines << invoiceBoxedLine(lastPage ? invoiceBlanks(kWordsIndent) + words.mid(third) : QString());
    return lines;
}

QStringList termsLines() {
    QStringList lines;
    if (gInvoicePrint.TermsConditionsWordYN) lines << invoiceBoxedLine(QStringLiteral("TERMS & CONDITIONS"));
    if (gInvoicePrint.TermsAndConditionsYN && !gInvoicePrint.TermsAndConditions.isEmpty())
        for (const QString& piece : gInvoiceRun.TermsLines)
            if (!piece.isEmpty()) lines << invoiceBoxedLine(piece);
    if (gInvoicePrint.TermsConditionsWordYN || gInvoicePrint.TermsAndConditionsYN) lines << invoiceRuleLine();
    return lines;
}

QStringList signatureLines() {
    const int inner = gInvoiceRun.LineWidth - 2;
    const QString forCompany = QStringLiteral("For ") + gInvoiceRun.Company.CoName;
    const int width = int(std::max(
        {forCompany.size(), gInvoicePrint.AuthorisedDesignation.size(), gInvoicePrint.AuthorisedPersonName.size()}));
    const bool receiver = gInvoicePrint.ReceiverSignatureYN;
    const auto left = [&](const QString& text, bool shown) {
        return shown ? invoiceField(text, inner - width, 0) : invoiceBlanks(inner - width);
    };
    QStringList lines;
    if (receiver && forCompany.size() + 50 > gInvoiceRun.LineWidth)
        lines << invoiceBoxedLine(kReceived)
              << QStringLiteral("|") + invoiceField(forCompany, inner, 2) + QStringLiteral("|");
    else
        lines << QStringLiteral("|") + left(kReceived, receiver) + invoiceField(forCompany, width, 0) +
                     QStringLiteral("|");
    lines << invoiceBoxedLine(QString()) << invoiceBoxedLine(QString());
    if (gInvoicePrint.AuthorisedDesignationYN || receiver)
        lines << QStringLiteral("|") + left(QStringLiteral("Receiver's signature with seal"), receiver) +
                     (gInvoicePrint.AuthorisedDesignationYN
                          ? invoiceField(gInvoicePrint.AuthorisedDesignation, width, 0)
                          : invoiceBlanks(width)) +
                     QStringLiteral("|");
    if (gInvoicePrint.AuthorisedPersonNameYN)
        lines << QStringLiteral("|") + invoiceBlanks(inner - width) +
                     invoiceField(gInvoicePrint.AuthorisedPersonName, width, 0) + QStringLiteral("|");
    lines << invoiceRuleLine();
    return lines;
}

}  // namespace

bool invoiceSlotPrints(SalesDocument& frm, int slot) {
    return CONTROLS.*kSlotSwitches[size_t(slot - 1)] && Val(frm.controls().slotBox(slot).Text) > 0;
}

QStringList invoicePageFoot(SalesDocument& frm, bool lastPage) {
    const TotalsWidths w = totalsWidths();
    QStringList lines;
    lines << invoiceRuleLine();
    lines << amountRow(w, QStringLiteral("Sub Total"), gInvoiceRun.ValueTotal);
    const QStringList rows = billRows(frm, w);
    if (lastPage)
        lines << rows;
    else
        for (int i = 0; i < rows.size(); ++i) lines << fillerRow(w);
    lines << invoiceRuleLine() << wordsLines(lastPage) << invoiceRuleLine();
    lines << termsLines() << signatureLines();
    return lines;
}

}  // namespace kavrol::salesprint
