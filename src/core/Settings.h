#pragma once
// The settings of the installation: the one CONTROLS row (and the SMS and e-mail settings) copied into
// the process-wide settings record after login and after every settings screen saves.
//
// Screens read the members; a column without a member here is read from the row by the screen that
// needs it. Before the first load every member is off, 0 or empty.
#include <QString>
#include <functional>

namespace kavrol {

// One member per copied CONTROLS column, named as the column. The comment after a member says how the
// column loads when it is not plainly "on when it holds 1":
//   "> 0"      on when the column is above 0;
//   "else d"   the column's value when above 0, else d (Null too);
//   "whole"    the column's value as a whole number (Null or unreadable: the default shown);
//   text       the column's text, Null giving the default shown.
// Numbers are rounded half to even; a Null, unreadable or out-of-range value loads as the default.
struct ControlsRecord {
    // Sales entry.
    bool AutoRateYN = false;
    bool LastCustomerSaleRate = false;
    bool QuantityRoundOff = false;
    bool RoundYN = false;
    bool CustCreditLimitYN = false;
    bool StockCheckingYN = false;
    bool MinimumStockAlert = false;
    bool MaximumStockAlert = false;
    bool ItemNotesYN = false;
    bool ToPayYN = false;
    int NormalBill = 0;         // whole, default 0; quick bill starts in the customer box when 1
    bool RetrieveDCYN = false;  // item master opens as the quick screen
    bool IncludeItemYN = false;
    bool SalesManYN = false;
    bool SalesManBillwiseYN = false;  // stored 1 bill-wise, 2 item-wise
    bool BatchNumberYN = false;
    bool ExpDateYN = false;
    bool DiscountPercentYN = false;
    bool DiscountValueYN = false;
    bool LocationYN = false;
    bool SalesDiscountYN = false;
    bool ExciseInvoiceType = false;   // customer outstanding shown on the quick bill
    bool BillEntryQuickMode = false;  // stored 1 quick bill, 2 invoice screen
    short SalesNumberGeneration = 0;  // whole, default 1: 1 common, 2 counter-wise, 3 sales-type-wise
    bool SalesSMSRequired = false;
    bool MultipleSalesReceiptRequired = false;
    QString SalesSMSMessage;    // Null: empty
    bool SoftAddPrint = false;  // two meanings: reward points on the quick bill / company add line printed

    // Common settings.
    bool OrderStatusEntryYN = false;
    bool PurchaseOrderEntryYN = false;  // negative stock allowed
    bool DCRequiredYN = false;          // both series share one stock
    bool DayOverProcessYN = false;
    bool CounterYN = false;
    bool AutoCounterYN = false;
    int ZeroValueDisplay = 0;  // whole, default 0; zero tax values printed when 1
    bool DropDownSearchYN = false;
    bool BillToBillYN = false;
    bool ProcessType = false;  // stored 1 single user, 2 multi user
    bool DMPYN = false;        // text-mode printing
    bool PrintEject = false;
    bool PriceLookUpYN = false;
    bool BarCodeYN = false;
    bool GodownRequired = false;  // always off in this system, whatever the column holds
    QString FootNoteMessage;      // Null: empty
    QString InvoiceHeading;       // Null: empty

    // Report print.
    bool DateYN = false;
    bool PageNumberYN = false;
    bool DoubleColumnPrint = false;
    bool PrintCompanyDetailsYN = false;
    bool ReportHeadingYN = false;
    short PageLength = 0;   // else 50
    short EjectLength = 0;  // else 0
    short ColumnSpace = 0;  // else 2

    // Tax slots 01 to 07 and other charges 01 to 03 (slots 08 to 10).
    bool TaxType = false;      // item-wise tax
    bool PFChargesYN = false;  // > 0
    bool SalesTax01YN = false, SalesTax02YN = false, SalesTax03YN = false, SalesTax04YN = false, SalesTax05YN = false,
         SalesTax06YN = false, SalesTax07YN = false;  // > 0
    // Null: "TaxLabel01" to "TaxLabel07".
    QString SalesTaxLabel01, SalesTaxLabel02, SalesTaxLabel03, SalesTaxLabel04, SalesTaxLabel05, SalesTaxLabel06,
        SalesTaxLabel07;
    bool SalesOtherCharges01YN = false, SalesOtherCharges02YN = false, SalesOtherCharges03YN = false;  // > 0
    // Null: "TaxLabel01" to "TaxLabel03".
    QString SalesOtherChargesLabel01, SalesOtherChargesLabel02, SalesOtherChargesLabel03;

    // Sales print.
    bool PreFormatBillYN = false;
    bool InvoiceYN = false;  // 1 "Invoice", 0 "Running Bill"
    bool Heading = false;
    bool HeadingOnInvoiceYN = false;
    bool Estimation = false;
    bool InvoicePrintCompressedYN = false;
    bool FootNoteMessageYN = false;
    short LinesBetweenBills = 0;  // whole, default 0
    bool CompanyMessageYN = false;
    short SpaceBetweenColumns = 0;  // else 0
    int PharmaBill = 0;             // whole, default 0; copies of a quick bill (0 prints one)
    bool RegionalLanguagePrintYN = false;
    // Bill columns: printed or not, and width in characters (else 0).
    bool SerialNumberPrint = false;
    short SlNoColWidth = 0;
    bool ItemReferencePrint = false;
    short ItemRefColWidth = 0;
    bool ItemNamePrint = false;
    short ItemNameColWidth = 0;
    bool BatchNumberPrint = false;
    short BatchNoColWidth = 0;
    bool ExpiryDatePrint = false;
    short ExpiryDateColWidth = 0;
    bool QuantityPrint = false;
    short QuantityColWidth = 0;
    bool UOMPrint = false;
    short UOMColWidth = 0;
    bool ItemRatePrint = false;
    short ItemRateColWidth = 0;
    bool DiscountPercentPrint = false;
    short DiscountPercentColWidth = 0;
    bool DiscountValuePrint = false;
    short DiscountValueColWidth = 0;
    bool ItemWiseTaxPercentPrint = false;
    short ItemWiseTaxPercentColWidth = 0;
    bool ItemWiseTaxValuePrint = false;
    short ItemWiseTaxValueColWidth = 0;
    bool ItemValuePrint = false;
    short ItemValueColWidth = 0;
    bool LocationReferencePrint = false;
    short LocationRefColWidth = 0;

    // Edited by no settings screen.
    QString RefNo;  // caption of the batch-number field: the column's text, "Batch No" when empty or Null
};

// The SMS gateway account (SMSSETTINGS). The password is a secret: never shown or logged. It is loaded
// clear from its protected form (core/Secrets.h); one that does not open on this counter loads empty.
struct SmsSettingsRecord {
    QString SMSGatewayName;  // shown by the settings screen only
    QString SMSUserName;
    QString SMSPassword;
    QString SMSSenderID;
};

// The mail settings (EMAILSETTINGS). The password is a secret: never shown or logged, and kept as stored
// (its protected form). Port numbers are kept whole so that every valid port (up to 65535) survives the load.
struct EmailSettingsRecord {
    QString SMTPServerName;
    QString SMTPUserName;
    QString SMTPPassword;
    QString POP3ServerName;
    QString EmailCCAddress;
    QString EmailBCCAddress;
    QString EmailSenderID;
    int SMTPPortNumber = 0;
    short SMTPSSLRequired = 0;
    int POP3PortNumber = 0;
    short POP3SSLRequired = 0;
    short EmailCCRequired = 0;
    short EmailBCCRequired = 0;
};

inline ControlsRecord CONTROLS;
inline SmsSettingsRecord SMSSETTINGS;
inline EmailSettingsRecord EMAILSETTINGS;

// Printing values set by every load. gReportWidth (Public_Dec.h) is set there too: 128 with double-column
// report print, else 78.
inline QString gDefaultPrinter;      // DefaultPrinterName, "PRINTER" when Null; becomes the current printer
inline QString gKOTPrinter;          // KOTPrinterName, "KOT" when Null
inline QString gCashDrawerCode;      // CashDrawerCode, "Chr(27)" when Null
inline bool gPrintToPort = false;    // text printing goes straight to the printer's port (else the print file)
inline short gPrintLeftMargin = 0;   // blanks before each text print line
inline short gPrintRightMargin = 0;  // blanks after each text print line
inline short gHeadingGapLines = 0;   // blank lines before the heading of the receipt and payment report

// What the loader needs of the main window. The main window implements it; the loader finds it through
// gMainForm.
class SettingsMainWindow {
  public:
    virtual ~SettingsMainWindow() = default;
    // Turns off, for a data-entry user, the menus mnuMasters, mnuTransactions, mnuReportS and mnuUtility,
    // the frames ReportFrame, MasterFrame and TransactionFrame, the tool bars tbMaster and tbReports and
    // buttons 1, 3, 4, 5 and 6 of the tool bar tbTransaction. Nothing is turned on again. Throws when one
    // of them cannot be reached.
    virtual void disableDataEntryControls() = 0;
};

// Loads CONTROLS, SMSSETTINGS and EMAILSETTINGS into the settings record and the printing globals,
// makes the configured printer the current one, narrows the main window for a data-entry user and
// chooses the item master screen. A failure (a table or column missing, the main window unreachable)
// shows "Kavrol unable to initialize the settings, ", logs it, closes the shared connection and ends
// the program; a Null or unreadable value only loads as its column's default.
void Initial_Settings();

// Puts the settings record, the messaging records and the printing globals back to their state before
// the first load (Reset_RunTimeGlobals calls it).
void resetSettings();

}  // namespace kavrol
