#pragma once
// The run of one built-in invoice and its page line budget. Every page of the invoice is exactly
// InvoicePageLength lines (then InvoiceEjectLength blank lines): the heading, the item box and the foot.
// TotalItemPrintLines sets the run up afresh for each print and answers how many lines the item box of a
// page takes: the page length less exactly the lines that the heading and the foot of this bill print.
#include <QString>
#include <array>

namespace kavrol {
class PrintObject;
class SalesDocument;
}  // namespace kavrol

namespace kavrol::salesprint {

// The company's texts as the invoice prints them (COMPANY, read once per print; Null reads as empty).
struct InvoiceCompany {
    QString CoName, CoMessage01, CoAdd1, CoAdd2, CoAdd3, CoAdd4, CoAdd5;
    QString CoPhone1, CoPhone2, FaxNumber, EMailID, WebPage;
    QString CoGST, CoCST;
    // A Null tax number prints without its label.
    bool CoGSTNull = true, CoCSTNull = true;
};

// The bill's customer (CUSTOMER of SALES.Customer); all empty when the bill or its customer is missing.
struct InvoiceCustomer {
    QString CustName, CustOffAdd1, CustOffAdd2, CustOffAdd3, CustOffAdd4, CustOffAdd5, CustGST, CustCST;
};

struct InvoicePrintRun {
    short LineWidth = 0;       // W: every boxed line, both bars included
    int ItemLinesPerPage = 0;  // the item box of one page
    short PageNo = 0;          // printed after "Page No.", raised at the top of every page
    int BodyPageNo = 1;        // the page being printed, 1 for the first
    short LeftMargin = 0;
    QString Line;          // the line being built
    int TaxSlotLines = 0;  // tax and charge slots the last page prints
    // The amounts of the item lines printed so far; each page's sub-total and the next page's brought
    // forward amount.
    double ValueTotal = 0;
    bool BroughtForwardDue = false;
    QString AmountInWords;
    std::array<QString, 10> TermsLines;
    int NextRow = 1;                 // grid row of the next item line
    int FileNo = 0;                  // the open text output
    PrintObject* Printer = nullptr;  // on the page printer: the current printer or the page preview
    InvoiceCompany Company;
    InvoiceCustomer Customer;
};

inline InvoicePrintRun gInvoiceRun;

// Sets up gInvoiceRun for the bill and returns the item lines of one page; 0 or less when the page is
// too short for its heading and foot. A grid without item lines gives 0 and changes nothing. Reads the
// invoice's settings into gInvoicePrint (Set_PrintVariables has run just before), the company and the
// bill's customer. A failure is logged with the form's name and gives 0.
int TotalItemPrintLines(SalesDocument& frm);

}  // namespace kavrol::salesprint
