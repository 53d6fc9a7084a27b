#pragma once
// The page-layout bills of a sales bill, drawn on the current printer: the invoice data report of the
// normal bill ("Invoice") and the regional-language bill of the quick bill ("Sales Bill", item names in
// the regional font). Each fills its report from the bill's model and the database and prints all pages
// on the current printer without a dialog (toPrinter true) or shows them in a print preview window
// (toPrinter false). They change no stored data; failures are logged.
namespace kavrol {
class SalesDocument;
}

namespace kavrol::salesprint {

// The invoice data report of the normal sales bill.
void Print_rptInvoice(SalesDocument& frm, bool toPrinter);

// The regional-language bill of the quick bill.
void Regional_Print(SalesDocument& frm, bool toPrinter);

}  // namespace kavrol::salesprint
