#include "printing/invoice/InvoicePageBudget.h"

#include "core/AmountInWords.h"
#include "core/Database.h"
#include "core/NumText.h"
#include "core/Public_Dec.h"
#include "core/Settings.h"
#include "engine/SalesDocument.h"
#include "printing/invoice/InvoicePage.h"
#include "printing/invoice/InvoicePrintSettings.h"

namespace kavrol::salesprint {

namespace {

bool isOne(const Field& field) { return !field.isNull() && field.toDouble() == 1; }

short wholeOf(const Field& field) { return field.isNull() ? short(0) : short(Round(field.toDouble())); }

// The invoice's own settings, assigned together once the row is read.
void loadInvoiceSettings() {
    const Recordset rs = gConnection.OpenRecordset(QStringLiteral(
        "SELECT InvoiceHeading, TermsAndConditions, InvoiceHeadingYN, CompanyMessageYN, CompanySalesTaxYN, "
        "CustomerSalesTaxYN, CustomerOrderDetailsYN, TermsConditionsWordYN, TermsAndConditionsYN, "
        "PrintVerticalLinesYN, AuthorisedDesignationYN, AuthorisedPersonNameYN, InvoicePrintCompressedYN, "
        "InvoicePageLength, InvoiceEjectLength FROM CONTROLS"));
    if (rs.eof()) return;
    InvoicePrintSettings s = gInvoicePrint;
    s.InvoiceHeading = rs["InvoiceHeading"].text();
    s.TermsAndConditions = rs["TermsAndConditions"].text();
    s.InvoiceHeadingYN = isOne(rs["InvoiceHeadingYN"]);
    s.CompanyMessageYN = isOne(rs["CompanyMessageYN"]);
    s.CompanySalesTaxYN = isOne(rs["CompanySalesTaxYN"]);
    s.CustomerSalesTaxYN = isOne(rs["CustomerSalesTaxYN"]);
    s.CustomerOrderDetailsYN = isOne(rs["CustomerOrderDetailsYN"]);
    s.TermsConditionsWordYN = isOne(rs["TermsConditionsWordYN"]);
    s.TermsAndConditionsYN = isOne(rs["TermsAndConditionsYN"]);
    s.PrintVerticalLinesYN = isOne(rs["PrintVerticalLinesYN"]);
    s.AuthorisedDesignationYN = isOne(rs["AuthorisedDesignationYN"]);
    s.AuthorisedPersonNameYN = isOne(rs["AuthorisedPersonNameYN"]);
    const Field compressed = rs["InvoicePrintCompressedYN"];
    s.InvoicePrintCompressedYN = !compressed.isNull() && compressed.toDouble() != 0;
    s.InvoicePageLength = wholeOf(rs["InvoicePageLength"]);
    s.InvoiceEjectLength = wholeOf(rs["InvoiceEjectLength"]);
    gInvoicePrint = s;
}

void loadCompany() {
    const Recordset rs = gConnection.OpenRecordset(QStringLiteral(
        "SELECT CoName, CoMessage01, CoAdd1, CoAdd2, CoAdd3, CoAdd4, CoAdd5, CoPhone1, CoPhone2, FaxNumber, "
        "EMailID, WebPage, CoGST, CoCST, AuthorisedDesignation, AuthorisedPersonName FROM COMPANY"));
    if (rs.eof()) return;
    InvoiceCompany& co = gInvoiceRun.Company;
    co.CoName = rs["CoName"].text();
    co.CoMessage01 = rs["CoMessage01"].text();
    co.CoAdd1 = rs["CoAdd1"].text();
    co.CoAdd2 = rs["CoAdd2"].text();
    co.CoAdd3 = rs["CoAdd3"].text();
    co.CoAdd4 = rs["CoAdd4"].text();
    co.CoAdd5 = rs["CoAdd5"].text();
    co.CoPhone1 = rs["CoPhone1"].text();
    co.CoPhone2 = rs["CoPhone2"].text();
    co.FaxNumber = rs["FaxNumber"].text();
    co.EMailID = rs["EMailID"].text();
    co.WebPage = rs["WebPage"].text();
    co.CoGST = rs["CoGST"].text();
    co.CoCST = rs["CoCST"].text();
    co.CoGSTNull = rs["CoGST"].isNull();
    co.CoCSTNull = rs["CoCST"].isNull();
    gInvoicePrint.AuthorisedDesignation = rs["AuthorisedDesignation"].text();
    gInvoicePrint.AuthorisedPersonName = rs["AuthorisedPersonName"].text();
}

// The customer of the stored bill; a bill or customer that is missing leaves the fields empty.
void loadCustomer(const QString& salesNo) {
    const Recordset rs = gConnection.OpenRecordset(
        QStringLiteral("SELECT C.CustName, C.CustOffAdd1, C.CustOffAdd2, C.CustOffAdd3, C.CustOffAdd4, C.CustOffAdd5, "
                       "C.CustGST, C.CustCST FROM SALES S INNER JOIN CUSTOMER C ON C.CustCode = S.Customer "
                       "WHERE S.SalesNo = ?"),
        {salesNo});
    if (rs.eof()) return;
    InvoiceCustomer& cu = gInvoiceRun.Customer;
    cu.CustName = rs["CustName"].text();
    cu.CustOffAdd1 = rs["CustOffAdd1"].text();
    cu.CustOffAdd2 = rs["CustOffAdd2"].text();
    cu.CustOffAdd3 = rs["CustOffAdd3"].text();
    cu.CustOffAdd4 = rs["CustOffAdd4"].text();
    cu.CustOffAdd5 = rs["CustOffAdd5"].text();
    cu.CustGST = rs["CustGST"].text();
    cu.CustCST = rs["CustCST"].text();
}

// The terms without their line breaks, in pieces of the inner width; what passes ten pieces is dropped.
void cutTerms() {
    if (!gInvoicePrint.TermsAndConditionsYN) return;
    QString& terms = gInvoicePrint.TermsAndConditions;
    terms.remove(QStringLiteral("\r\n"));
    const int inner = gInvoiceRun.LineWidth - 2;
    gInvoiceRun.TermsLines.fill(QString());
    if (terms.size() > inner) {
        for (int k = 0; k < int(gInvoiceRun.TermsLines.size()); ++k)
            gInvoiceRun.TermsLines[size_t(k)] = terms.mid(qsizetype(k) * inner, inner);
    } else {
        gInvoiceRun.TermsLines[0] = terms;
    }
}

}  // namespace

int TotalItemPrintLines(SalesDocument& frm) {
    try {
        const int itemRows = frm.grdItem().Rows() - 1;
        if (itemRows < 1) return 0;
        gInvoiceRun = InvoicePrintRun{};
        gInvoiceRun.LineWidth = invoiceLineWidth();
        loadInvoiceSettings();
        loadCompany();
        loadCustomer(frm.number().trimmed());
        gInvoicePrint.CustomerOrderDetailsYN = false;
        for (int slot = 1; slot <= kTaxSlotCount; ++slot)
            if (invoiceSlotPrints(frm, slot)) ++gInvoiceRun.TaxSlotLines;
        cutTerms();
        double amount = Val(frm.controls().txtNetAmount().Text);
        if (CONTROLS.RoundYN) amount = Round(amount);
        gInvoiceRun.AmountInWords = QStringLiteral("Rupees in Words : (") + NtoW(amount) + QStringLiteral(")");

        // The lines a page prints besides its item box, counted from the lines themselves.
        const int foot = int(invoicePageFoot(frm, true).size());
        int heading = int(invoicePageHeading(frm, CONTROLS.DMPYN, false).size());
        int lines = gInvoicePrint.InvoicePageLength - foot - heading;
        if (gInvoicePrint.PageNumberYN && itemRows > lines) {
            ++heading;
            lines = gInvoicePrint.InvoicePageLength - foot - heading;
        }
        gInvoiceRun.ItemLinesPerPage = lines;
        gInvoiceRun.BodyPageNo = 1;
        return lines;
    } catch (...) {
        Err.setFrom(std::current_exception());
        ErrorHandler(SalesDocument::formName(frm.kind()), QStringLiteral("TotalItemPrintLines"));
        return 0;
    }
}

}  // namespace kavrol::salesprint
