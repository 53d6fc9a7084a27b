#pragma once
// The sales bill's own copy of the print settings of its built-in text prints (the invoice and the running
// bill). It is reloaded from CONTROLS at the start of every such print, so that a change saved on the
// sales print settings screen, on this counter or another, counts at the next print without a new login.
// These prints read only this copy for the settings it holds, never the settings globals of the login.
#include <QString>

namespace kavrol::salesprint {

// One print column of an item line: on, and its width in characters (0 when off).
struct PrintColumn {
    bool on = false;
    short width = 0;
    bool operator==(const PrintColumn&) const = default;
};

struct InvoicePrintSettings {
    // ---- Loaded by Set_PrintVariables ----
    bool CompanySalesTaxYN = false;
    bool CustomerSalesTaxYN = false;
    bool CustomerOrderDetailsYN = false;
    short SpaceBetweenColumns = 0;  // blanks between two item columns; 0 unless SpaceBetweenColumnsPrint
    bool OutStandingOnBillYN = false;
    bool AuthorisedDesignationYN = false;
    bool AuthorisedPersonNameYN = false;
    bool InvoicePrintCompressedYN = false;
    bool ReceiverSignatureYN = false;
    bool ItemLineGapYN = false;
    bool PageNumberYN = false;
    // The fourteen item columns in the order an item line prints them. The two tax columns are off unless
    // CONTROLS.TaxType is 1.
    PrintColumn SerialNumber;        // SerialNumberPrint, SlNoColWidth
    PrintColumn ItemReference;       // ItemReferencePrint, ItemRefColWidth
    PrintColumn ItemName;            // ItemNamePrint, ItemNameColWidth
    PrintColumn LocationReference;   // LocationReferencePrint, LocationRefColWidth
    PrintColumn BatchNumber;         // BatchNumberPrint, BatchNoColWidth
    PrintColumn ExpiryDate;          // ExpiryDatePrint, ExpiryDateColWidth
    PrintColumn Quantity;            // QuantityPrint, QuantityColWidth
    PrintColumn UOM;                 // UOMPrint, UOMColWidth
    PrintColumn ItemRate;            // ItemRatePrint, ItemRateColWidth
    PrintColumn DiscountPercent;     // DiscountPercentPrint, DiscountPercentColWidth
    PrintColumn DiscountValue;       // DiscountValuePrint, DiscountValueColWidth
    PrintColumn ItemWiseTaxPercent;  // ItemWiseTaxPercentPrint, ItemWiseTaxPercentColWidth
    PrintColumn ItemWiseTaxValue;    // ItemWiseTaxValuePrint, ItemWiseTaxValueColWidth
    PrintColumn ItemValue;           // ItemValuePrint, ItemValueColWidth
    bool PrintVerticalLinesYN = false;

    // ---- Loaded for the invoice by its page line budget (TotalItemPrintLines); Set_PrintVariables
    // leaves them as they are ----
    bool InvoiceHeadingYN = false;
    QString InvoiceHeading;
    bool CompanyMessageYN = false;
    bool TermsConditionsWordYN = false;
    bool TermsAndConditionsYN = false;
    QString TermsAndConditions;
    short InvoicePageLength = 0;
    short InvoiceEjectLength = 0;
    QString AuthorisedDesignation;
    QString AuthorisedPersonName;

    // The fourteen columns in print order (serial number first, amount last).
    static constexpr int kColumns = 14;
    PrintColumn& column(int index);
    const PrintColumn& column(int index) const;

    bool operator==(const InvoicePrintSettings&) const = default;
};

// The copy, for the life of the program: everything off, 0 and empty until the first load.
inline InvoicePrintSettings gInvoicePrint;

// Reloads the item columns and switches above from the CONTROLS row, the whole set at once: a width that is
// Null counts 0, and a row that cannot be read (logged with "modSales", "Set_PrintVariables") leaves the
// copy as it was, never part new and part old. Without a row the copy stays as it is.
void Set_PrintVariables();

}  // namespace kavrol::salesprint
