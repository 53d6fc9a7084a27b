#pragma once
// Which print a saved sales bill gets from its screen: the invoice data report, the default stored
// sales layout through the print engine, the text invoice or the running bill, and on the quick bill the
// regional-language bill first. Both screens ask the print right of the Sales Entry screen
// (Check_UserRights "frmSales", 4) and print only a bill stored in SALES that the screen may load. The
// settings that choose are read afresh at every print.
#include <QString>

#include "printing/invoice/InvoicePrint.h"

namespace kavrol::salesprint {

// The body of the layout about to print shows "FREE QUANTITY": the print engine then folds each item's
// free lines into its paid line. Only the layout checks set it; their callers clear it first.
inline bool gLayoutHasFreeQuantity = false;

// Sets gLayoutHasFreeQuantity when a field of the layout body is named "FREE QUANTITY" (case-blind, the
// name as written up to its comma). True when the check ran to its end; a failure is logged with
// "Data_Check_Preformat" under the form's name and gives false.
bool Data_Check_Preformat(const QString& bodyText, const QString& formName = QStringLiteral("frmSales"));

// The normal sales bill's Print (also F11, F12 and the print after a save) and Preview buttons, after the
// line in hand is settled.
void printSalesBill(SalesDocument& bill, const BillScreenTexts& screen, bool preview);

// The quick bill's print choice (its Print button, F11 and its save); it always prints. withCompanyDetails
// is the quick bill's own, kept between prints: a running-bill print sets it, the invoice passes it on.
void printQuickBill(SalesDocument& bill, const BillScreenTexts& screen, bool& withCompanyDetails);

}  // namespace kavrol::salesprint
