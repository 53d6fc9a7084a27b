// The item column table and line shapes of the built-in invoice, and the heading of its pages: page
// number, invoice heading, company, the company's tax numbers, the customer block and the column headings.
#include <algorithm>
#include <cmath>

#include "core/NumText.h"
#include "core/PrintLines.h"
#include "core/Settings.h"
#include "engine/SalesDocument.h"
#include "platform/Printer.h"
#include "printing/invoice/InvoicePage.h"
#include "printing/invoice/InvoicePageBudget.h"
#include "printing/invoice/InvoicePrintSettings.h"

namespace kavrol::salesprint {

namespace {

// Dot-matrix pitch codes at the head of the page-number and heading lines.
const QChar kCondensedOn(15);
const QChar kCondensedOff(18);

QString pitchCode() { return gInvoicePrint.InvoicePrintCompressedYN ? QString(kCondensedOn) : QString(kCondensedOff); }

QString centred(const QString& text) { return invoiceField(text, gInvoiceRun.LineWidth, 1); }

QStringList companyLines() {
    const InvoiceCompany& co = gInvoiceRun.Company;
    QStringList lines;
    auto add = [&](const QString& text) {
        if (!text.isEmpty()) lines << centred(text);
    };
    add(co.CoName);
    if (gInvoicePrint.CompanyMessageYN) add(co.CoMessage01);
    for (const QString* address : {&co.CoAdd1, &co.CoAdd2, &co.CoAdd3, &co.CoAdd4, &co.CoAdd5}) add(*address);

    const bool phone = !co.CoPhone1.isEmpty() || !co.CoPhone2.isEmpty();
    QString tel;
    if (phone) tel = QStringLiteral("Tel: ");
    tel += co.CoPhone1;
    if (!co.CoPhone2.isEmpty()) tel += QLatin1Char('/') + co.CoPhone2;
    if (!co.FaxNumber.isEmpty())
        tel += (phone ? QStringLiteral("  ") : QString()) + QStringLiteral("Fax: ") + co.FaxNumber;
    add(tel);

    QString mail;
    if (!co.EMailID.isEmpty()) mail = QStringLiteral("Email: ") + co.EMailID;
    if (!co.WebPage.isEmpty())
        mail += (co.EMailID.isEmpty() ? QString() : QStringLiteral("  ")) + QStringLiteral("Website: ") + co.WebPage;
    add(mail);
    return lines;
}

QString companyTaxLine() {
    const InvoiceCompany& co = gInvoiceRun.Company;
    const int rest = gInvoiceRun.LineWidth - 22;
    const int half = int(std::floor(rest / 2.0));
    return QStringLiteral("|") + invoiceField(co.CoGSTNull ? QString() : QStringLiteral("TIN NO: "), 10, 2) +
           invoiceField(co.CoGST, half, 0) +
           invoiceField(co.CoCSTNull ? QString() : QStringLiteral("CST NO: "), 10, 2) +
           invoiceField(co.CoCST, rest - half, 0) + QStringLiteral("|");
}

// "|", the left part in W - 33, three blanks, label in 10, the joint, the value in 16, "|".
QString customerLine(const QString& left, const QString& label, const QString& joint, const QString& value) {
    return QStringLiteral("|") + invoiceField(left, gInvoiceRun.LineWidth - 33, 0) + QStringLiteral("   ") +
           invoiceField(label, 10, 0) + joint + invoiceField(value, 16, 0) + QStringLiteral("|");
}

QString addressPart(const QString& address) { return QStringLiteral("     ") + address; }

QStringList customerLines(SalesDocument& frm) {
    const InvoiceCustomer& cu = gInvoiceRun.Customer;
    const bool taxNumbers = gInvoicePrint.CustomerSalesTaxYN;
    const QString taxJoint = taxNumbers ? QStringLiteral(": ") : QStringLiteral("  ");
    QStringList lines;
    lines << customerLine(QStringLiteral("To.  ") + cu.CustName, QStringLiteral("Invoice No : "), QStringLiteral(": "),
                          frm.number());
    lines << customerLine(addressPart(cu.CustOffAdd1), QStringLiteral("Date"), QStringLiteral(": "),
                          Format(frm.dtpSalesDate(), QStringLiteral("dd/MM/yyyy")));
    lines << customerLine(addressPart(cu.CustOffAdd2), taxNumbers ? QStringLiteral("TIN NO") : QString(), taxJoint,
                          taxNumbers ? cu.CustGST : QString());
    lines << customerLine(addressPart(cu.CustOffAdd3), taxNumbers ? QStringLiteral("CST NO") : QString(), taxJoint,
                          taxNumbers ? cu.CustCST : QString());
    for (const QString* address : {&cu.CustOffAdd4, &cu.CustOffAdd5})
        if (!address->isEmpty())
            lines << QStringLiteral("|") + invoiceField(addressPart(*address), gInvoiceRun.LineWidth - 33, 0) +
                         invoiceBlanks(31) + QStringLiteral("|");
    return lines;
}

QString columnHeadingLine() {
    const QString separator = invoiceColumnSeparator();
    QString line = QStringLiteral("|");
    for (int c = kSerialColumn; c < kAmountColumn; ++c) {
        const PrintColumn& column = gInvoicePrint.column(c);
        if (column.on)
            line += invoiceField(invoiceColumnHeading(c, column.width), column.width, invoiceColumnAlignment(c)) +
                    separator;
    }
    const PrintColumn& amount = gInvoicePrint.column(kAmountColumn);
    if (amount.on)
        line += invoiceField(invoiceColumnHeading(kAmountColumn, amount.width), amount.width, 2) + QStringLiteral("|");
    return line;
}

}  // namespace

QString invoiceColumnHeading(int column, short width) {
    switch (column) {
        case kSerialColumn:
            return QStringLiteral("Sl.");
        case kItemRefColumn:
            return QStringLiteral("ItemRef");
        case kItemNameColumn:
            return QStringLiteral("PARTICULARS");
        case kLocationColumn:
            return width > 7 ? QStringLiteral("Location") : QStringLiteral("Loc");
        case kBatchColumn:
            return CONTROLS.RefNo.isEmpty() ? QStringLiteral("Batch No") : CONTROLS.RefNo;
        case kExpiryColumn:
            return QStringLiteral("Exp.Date");
        case kQuantityColumn:
            return width > 8 ? QStringLiteral("Quantity") : QStringLiteral("Qnty");
        case kUomColumn:
            return QStringLiteral("UOM");
        case kRateColumn:
            return QStringLiteral("Rate");
        case kDiscountPercentColumn:
            return width > 5 ? QStringLiteral("Disc %") : QStringLiteral("D %");
        case kDiscountValueColumn:
            return width > 8 ? QStringLiteral("Disc.Val.") : QStringLiteral("D Val");
        case kTaxPercentColumn:
            return width > 5 ? QStringLiteral("Tax %") : QStringLiteral("T %");
        case kTaxValueColumn:
            return width > 8 ? QStringLiteral("Tax.Val.") : QStringLiteral("T Val");
        default:
            return QStringLiteral("Amount");
    }
}

int invoiceColumnAlignment(int column) {
    switch (column) {
        case kQuantityColumn:
        case kRateColumn:
        case kDiscountPercentColumn:
        case kDiscountValueColumn:
        case kTaxPercentColumn:
        case kTaxValueColumn:
        case kAmountColumn:
            return 2;
        default:
            return 0;
    }
}

QString invoiceColumnSeparator() {
    return gInvoicePrint.PrintVerticalLinesYN ? QStringLiteral("|") : invoiceBlanks(gInvoicePrint.SpaceBetweenColumns);
}

short invoiceLineWidth() {
    const int separator = int(invoiceColumnSeparator().size());
    int width = 0;
    for (int c = kSerialColumn; c < kAmountColumn; ++c) {
        const PrintColumn& column = gInvoicePrint.column(c);
        if (column.on) width += column.width + separator;
    }
    const PrintColumn& amount = gInvoicePrint.column(kAmountColumn);
    if (amount.on) width += amount.width;
    return short(width + 2);
}

QString invoiceField(const QString& text, int width, int mode) {
    return Align_Text(text, short(std::max(width, 0)), mode);
}

QString invoiceBlanks(int count) { return QString(std::max(count, 0), QLatin1Char(' ')); }

QString invoiceBoxedLine(const QString& text) {
    return QStringLiteral("|") + invoiceField(text, gInvoiceRun.LineWidth - 2, 0) + QStringLiteral("|");
}

QString invoiceRuleLine() {
    return QStringLiteral("|") + QString(std::max(gInvoiceRun.LineWidth - 2, 0), QLatin1Char('-')) +
           QStringLiteral("|");
}

QStringList invoicePageHeading(SalesDocument& frm, bool textMode, bool pageNumberLine) {
    const QString pitch = textMode ? pitchCode() : QString();
    QStringList lines;
    if (pageNumberLine)
        lines << pitch +
                     invoiceField(QStringLiteral("Page No.") + Format(double(gInvoiceRun.PageNo), QStringLiteral("00")),
                                  gInvoiceRun.LineWidth, 2);
    if (gInvoicePrint.InvoiceHeadingYN) {
        const QString& heading = gInvoicePrint.InvoiceHeading;
        lines << pitch + centred(heading) << centred(QString(heading.size(), QLatin1Char('-'))) << QString();
    }
    if (CONTROLS.HeadingOnInvoiceYN) lines << companyLines();
    if (gInvoicePrint.CompanySalesTaxYN) lines << invoiceRuleLine() << companyTaxLine();
    lines << invoiceRuleLine();
    lines << customerLines(frm);
    lines << invoiceRuleLine() << columnHeadingLine() << invoiceRuleLine();
    return lines;
}

void Print_InvoiceLine(const QString& text) {
    if (CONTROLS.DMPYN || !gInvoiceRun.Printer)
        PrintLine(CONTROLS.DMPYN, gInvoiceRun.FileNo, text);
    else
        PrintLineToObject(*gInvoiceRun.Printer, text);
}

}  // namespace kavrol::salesprint
