#include "core/Settings.h"

#include <QGuiApplication>
#include <cmath>
#include <cstdlib>

#include "core/Database.h"
#include "core/Err.h"
#include "core/Public_Dec.h"
#include "core/Secrets.h"
#include "platform/MsgBox.h"
#include "platform/Printer.h"
#include "platform/Program.h"

namespace kavrol {

namespace {

// The value of a column as a number; nullopt for Null and for anything that is not a number. A column
// the row does not have is a failure of the whole load, so it is looked up outside the conversion.
std::optional<double> numberIn(const Recordset& rs, const char* column) {
    const Field f = rs[column];
    if (f.isNull()) return std::nullopt;
    try {
        return f.toDouble();
    } catch (const RuntimeError&) {
        return std::nullopt;
    }
}

// A number rounded half to even into [low, high]; nullopt when it does not fit.
std::optional<long> whole(std::optional<double> value, long low, long high) {
    if (!value || !std::isfinite(*value)) return std::nullopt;
    const double r = std::nearbyint(*value);
    if (r < double(low) || r > double(high)) return std::nullopt;
    return long(r);
}

void onIf1(const Recordset& rs, const char* column, bool& member) {
    const auto v = numberIn(rs, column);
    member = v && *v == 1;
}

void onAbove0(const Recordset& rs, const char* column, bool& member) {
    const auto v = numberIn(rs, column);
    member = v && *v > 0;
}

void whole16(const Recordset& rs, const char* column, short& member, short fallback) {
    member = short(whole(numberIn(rs, column), -32768, 32767).value_or(fallback));
}

void whole32(const Recordset& rs, const char* column, int& member, int fallback) {
    member = int(whole(numberIn(rs, column), -2147483648L, 2147483647L).value_or(fallback));
}

// "number, else d": the value when above 0, else the default.
void numberElse(const Recordset& rs, const char* column, short& member, short fallback) {
    const auto v = numberIn(rs, column);
    member = (v && *v > 0) ? short(whole(v, -32768, 32767).value_or(fallback)) : fallback;
}

void text(const Recordset& rs, const char* column, QString& member, const QString& whenNull = QString()) {
    const Field f = rs[column];
    member = f.isNull() ? whenNull : f.text();
}

void loadControls(const Recordset& rs) {
    ControlsRecord& c = CONTROLS;
    // Sales entry.
    onIf1(rs, "AutoRateYN", c.AutoRateYN);
    onIf1(rs, "LastCustomerSaleRate", c.LastCustomerSaleRate);
    onIf1(rs, "QuantityRoundOff", c.QuantityRoundOff);
    onIf1(rs, "RoundYN", c.RoundYN);
    onIf1(rs, "CustCreditLimitYN", c.CustCreditLimitYN);
    onIf1(rs, "StockCheckingYN", c.StockCheckingYN);
    onIf1(rs, "MinimumStockAlert", c.MinimumStockAlert);
    onIf1(rs, "MaximumStockAlert", c.MaximumStockAlert);
    onIf1(rs, "ItemNotesYN", c.ItemNotesYN);
    onIf1(rs, "ToPayYN", c.ToPayYN);
    whole32(rs, "NormalBill", c.NormalBill, 0);
    onIf1(rs, "RetrieveDCYN", c.RetrieveDCYN);
    onIf1(rs, "IncludeItemYN", c.IncludeItemYN);
    onIf1(rs, "SalesManYN", c.SalesManYN);
    onIf1(rs, "SalesManBillwiseYN", c.SalesManBillwiseYN);
    onIf1(rs, "BatchNumberYN", c.BatchNumberYN);
    onIf1(rs, "ExpDateYN", c.ExpDateYN);
    onIf1(rs, "DiscountPercentYN", c.DiscountPercentYN);
    onIf1(rs, "DiscountValueYN", c.DiscountValueYN);
    onIf1(rs, "LocationYN", c.LocationYN);
    onIf1(rs, "SalesDiscountYN", c.SalesDiscountYN);
    onIf1(rs, "ExciseInvoiceType", c.ExciseInvoiceType);
    onIf1(rs, "BillEntryQuickMode", c.BillEntryQuickMode);
    // A Null series choice takes the common series, the only one that needs no further setting up.
    whole16(rs, "SalesNumberGeneration", c.SalesNumberGeneration, 1);
    onIf1(rs, "SalesSMSRequired", c.SalesSMSRequired);
    onIf1(rs, "MultipleSalesReceiptRequired", c.MultipleSalesReceiptRequired);
    text(rs, "SalesSMSMessage", c.SalesSMSMessage);
    onIf1(rs, "SoftAddPrint", c.SoftAddPrint);

    // Common settings.
    onIf1(rs, "OrderStatusEntryYN", c.OrderStatusEntryYN);
    onIf1(rs, "PurchaseOrderEntryYN", c.PurchaseOrderEntryYN);
    onIf1(rs, "DCRequiredYN", c.DCRequiredYN);
    onIf1(rs, "DayOverProcessYN", c.DayOverProcessYN);
    onIf1(rs, "CounterYN", c.CounterYN);
    onIf1(rs, "AutoCounterYN", c.AutoCounterYN);
    whole32(rs, "ZeroValueDisplay", c.ZeroValueDisplay, 0);
    onIf1(rs, "DropDownSearchYN", c.DropDownSearchYN);
    onIf1(rs, "BillToBillYN", c.BillToBillYN);
    onIf1(rs, "ProcessType", c.ProcessType);
    onIf1(rs, "DMPYN", c.DMPYN);
    onIf1(rs, "PrintEject", c.PrintEject);
    onIf1(rs, "PriceLookUpYN", c.PriceLookUpYN);
    onIf1(rs, "BarCodeYN", c.BarCodeYN);
    text(rs, "FootNoteMessage", c.FootNoteMessage);
    text(rs, "InvoiceHeading", c.InvoiceHeading);

    // Report print.
    onIf1(rs, "DateYN", c.DateYN);
    onIf1(rs, "PageNumberYN", c.PageNumberYN);
    onIf1(rs, "DoubleColumnPrint", c.DoubleColumnPrint);
    onIf1(rs, "PrintCompanyDetailsYN", c.PrintCompanyDetailsYN);
    onIf1(rs, "ReportHeadingYN", c.ReportHeadingYN);
    numberElse(rs, "PageLength", c.PageLength, 50);
    numberElse(rs, "EjectLength", c.EjectLength, 0);
    numberElse(rs, "ColumnSpace", c.ColumnSpace, 2);

    // Tax slots.
    onIf1(rs, "TaxType", c.TaxType);
    onAbove0(rs, "PFChargesYN", c.PFChargesYN);
    onAbove0(rs, "SalesTax01YN", c.SalesTax01YN);
    onAbove0(rs, "SalesTax02YN", c.SalesTax02YN);
    onAbove0(rs, "SalesTax03YN", c.SalesTax03YN);
    onAbove0(rs, "SalesTax04YN", c.SalesTax04YN);
    onAbove0(rs, "SalesTax05YN", c.SalesTax05YN);
    onAbove0(rs, "SalesTax06YN", c.SalesTax06YN);
    onAbove0(rs, "SalesTax07YN", c.SalesTax07YN);
    text(rs, "SalesTaxLabel01", c.SalesTaxLabel01, QStringLiteral("TaxLabel01"));
    text(rs, "SalesTaxLabel02", c.SalesTaxLabel02, QStringLiteral("TaxLabel02"));
    text(rs, "SalesTaxLabel03", c.SalesTaxLabel03, QStringLiteral("TaxLabel03"));
    text(rs, "SalesTaxLabel04", c.SalesTaxLabel04, QStringLiteral("TaxLabel04"));
    text(rs, "SalesTaxLabel05", c.SalesTaxLabel05, QStringLiteral("TaxLabel05"));
    text(rs, "SalesTaxLabel06", c.SalesTaxLabel06, QStringLiteral("TaxLabel06"));
    text(rs, "SalesTaxLabel07", c.SalesTaxLabel07, QStringLiteral("TaxLabel07"));
    onAbove0(rs, "SalesOtherCharges01YN", c.SalesOtherCharges01YN);
    onAbove0(rs, "SalesOtherCharges02YN", c.SalesOtherCharges02YN);
    onAbove0(rs, "SalesOtherCharges03YN", c.SalesOtherCharges03YN);
    text(rs, "SalesOtherChargesLabel01", c.SalesOtherChargesLabel01, QStringLiteral("TaxLabel01"));
    text(rs, "SalesOtherChargesLabel02", c.SalesOtherChargesLabel02, QStringLiteral("TaxLabel02"));
    text(rs, "SalesOtherChargesLabel03", c.SalesOtherChargesLabel03, QStringLiteral("TaxLabel03"));

    // Sales print.
    onIf1(rs, "PreFormatBillYN", c.PreFormatBillYN);
    onIf1(rs, "InvoiceYN", c.InvoiceYN);
    onIf1(rs, "Heading", c.Heading);
    onIf1(rs, "HeadingOnInvoiceYN", c.HeadingOnInvoiceYN);
    onIf1(rs, "Estimation", c.Estimation);
    onIf1(rs, "InvoicePrintCompressedYN", c.InvoicePrintCompressedYN);
    onIf1(rs, "FootNoteMessageYN", c.FootNoteMessageYN);
    whole16(rs, "LinesBetweenBills", c.LinesBetweenBills, 0);
    onIf1(rs, "CompanyMessageYN", c.CompanyMessageYN);
    numberElse(rs, "SpaceBetweenColumns", c.SpaceBetweenColumns, 0);
    whole32(rs, "PharmaBill", c.PharmaBill, 0);
    onIf1(rs, "RegionalLanguagePrintYN", c.RegionalLanguagePrintYN);
    onIf1(rs, "SerialNumberPrint", c.SerialNumberPrint);
    numberElse(rs, "SlNoColWidth", c.SlNoColWidth, 0);
    onIf1(rs, "ItemReferencePrint", c.ItemReferencePrint);
    numberElse(rs, "ItemRefColWidth", c.ItemRefColWidth, 0);
    onIf1(rs, "ItemNamePrint", c.ItemNamePrint);
    numberElse(rs, "ItemNameColWidth", c.ItemNameColWidth, 0);
    onIf1(rs, "BatchNumberPrint", c.BatchNumberPrint);
    numberElse(rs, "BatchNoColWidth", c.BatchNoColWidth, 0);
    onIf1(rs, "ExpiryDatePrint", c.ExpiryDatePrint);
    numberElse(rs, "ExpiryDateColWidth", c.ExpiryDateColWidth, 0);
    onIf1(rs, "QuantityPrint", c.QuantityPrint);
    numberElse(rs, "QuantityColWidth", c.QuantityColWidth, 0);
    onIf1(rs, "UOMPrint", c.UOMPrint);
    numberElse(rs, "UOMColWidth", c.UOMColWidth, 0);
    onIf1(rs, "ItemRatePrint", c.ItemRatePrint);
    numberElse(rs, "ItemRateColWidth", c.ItemRateColWidth, 0);
    onIf1(rs, "DiscountPercentPrint", c.DiscountPercentPrint);
    numberElse(rs, "DiscountPercentColWidth", c.DiscountPercentColWidth, 0);
    onIf1(rs, "DiscountValuePrint", c.DiscountValuePrint);
    numberElse(rs, "DiscountValueColWidth", c.DiscountValueColWidth, 0);
    onIf1(rs, "ItemWiseTaxPercentPrint", c.ItemWiseTaxPercentPrint);
    numberElse(rs, "ItemWiseTaxPercentColWidth", c.ItemWiseTaxPercentColWidth, 0);
    onIf1(rs, "ItemWiseTaxValuePrint", c.ItemWiseTaxValuePrint);
    numberElse(rs, "ItemWiseTaxValueColWidth", c.ItemWiseTaxValueColWidth, 0);
    onIf1(rs, "ItemValuePrint", c.ItemValuePrint);
    numberElse(rs, "ItemValueColWidth", c.ItemValueColWidth, 0);
    onIf1(rs, "LocationReferencePrint", c.LocationReferencePrint);
    numberElse(rs, "LocationRefColWidth", c.LocationRefColWidth, 0);

    // Edited by no settings screen.
    text(rs, "RefNo", c.RefNo);
    if (c.RefNo.isEmpty()) c.RefNo = QStringLiteral("Batch No");

    // Godown allocation belongs to other editions.
    c.GodownRequired = false;

    text(rs, "DefaultPrinterName", gDefaultPrinter, QStringLiteral("PRINTER"));
    text(rs, "KOTPrinterName", gKOTPrinter, QStringLiteral("KOT"));
    text(rs, "CashDrawerCode", gCashDrawerCode, QStringLiteral("Chr(27)"));
}

void loadSms(const Recordset& rs) {
    text(rs, "SMSGatewayName", SMSSETTINGS.SMSGatewayName);
    text(rs, "SMSUserName", SMSSETTINGS.SMSUserName);
    QString stored;
    text(rs, "SMSPassword", stored);
    SMSSETTINGS.SMSPassword = revealSecretOrMissing(stored, kSmsPasswordColumn, QStringLiteral("Public_Dec"),
                                                    QStringLiteral("Initial_Settings"));
    text(rs, "SMSSenderID", SMSSETTINGS.SMSSenderID);
}

void loadEmail(const Recordset& rs) {
    EmailSettingsRecord& e = EMAILSETTINGS;
    text(rs, "SMTPServerName", e.SMTPServerName);
    text(rs, "SMTPUserName", e.SMTPUserName);
    text(rs, "SMTPPassword", e.SMTPPassword);
    text(rs, "POP3ServerName", e.POP3ServerName);
    text(rs, "EmailCCAddress", e.EmailCCAddress);
    text(rs, "EmailBCCAddress", e.EmailBCCAddress);
    text(rs, "EmailSenderID", e.EmailSenderID);
    whole32(rs, "SMTPPortNumber", e.SMTPPortNumber, 0);
    whole16(rs, "SMTPSSLRequired", e.SMTPSSLRequired, 0);
    whole32(rs, "POP3PortNumber", e.POP3PortNumber, 0);
    whole16(rs, "POP3SSLRequired", e.POP3SSLRequired, 0);
    whole16(rs, "EmailCCRequired", e.EmailCCRequired, 0);
    whole16(rs, "EmailBCCRequired", e.EmailBCCRequired, 0);
}

// The hourglass for the length of a load, whatever way it ends.
struct WaitCursor {
    const bool shown = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
    WaitCursor() {
        if (shown) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~WaitCursor() {
        if (shown) QGuiApplication::restoreOverrideCursor();
    }
};

void endProgram() { End(EXIT_FAILURE); }

}  // namespace

void Initial_Settings() {
    bool failed = false;
    {
        WaitCursor hourglass;
        try {
            const Recordset controls = gConnection.OpenRecordset(QStringLiteral("SELECT * FROM CONTROLS"));
            if (!controls.eof()) {
                loadControls(controls);
                // With no installed printer of that exact name the current printer stays.
                selectPrinter(gDefaultPrinter);
            }
            const Recordset sms = gConnection.OpenRecordset(QStringLiteral("SELECT * FROM SMSSETTINGS"));
            if (!sms.eof()) loadSms(sms);
            const Recordset email = gConnection.OpenRecordset(QStringLiteral("SELECT * FROM EMAILSETTINGS"));
            if (!email.eof()) loadEmail(email);

            gPrintToPort = true;
            gPrintLeftMargin = 1;
            gPrintRightMargin = 1;
            gHeadingGapLines = 2;
            gReportWidth = CONTROLS.DoubleColumnPrint ? 128 : 78;

            if (gUserType == 3 && gMainForm) {
                auto* mainWindow = dynamic_cast<SettingsMainWindow*>(gMainForm.data());
                if (!mainWindow)
                    raiseError(438, QStringLiteral("Kavrol"),
                               QStringLiteral("Object doesn't support this property or method"));
                mainWindow->disableDataEntryControls();
            }
            gProductForm =
                CONTROLS.RetrieveDCYN ? QStringLiteral("frmProductQuick") : QStringLiteral("frmProductNormal");
        } catch (...) {
            Err.setFrom(std::current_exception());
            failed = true;
        }
    }
    if (!failed) return;
    // The error state is kept aside while the message is up, so that the log gets the load's failure.
    const ErrObject failure = Err;
    MsgBox(QStringLiteral("Kavrol unable to initialize the settings, ") + QStringLiteral("\r\n") +
               QStringLiteral("Please contact your Kavrol dealer for support."),
           vbCritical, QStringLiteral("Kavrol Warning"));
    Err = failure;
    ErrorHandler(QStringLiteral("Public_Dec"), QStringLiteral("Initial_Settings"));
    gConnection.Close();
    endProgram();
}

void resetSettings() {
    CONTROLS = ControlsRecord{};
    SMSSETTINGS = SmsSettingsRecord{};
    EMAILSETTINGS = EmailSettingsRecord{};
    gDefaultPrinter.clear();
    gKOTPrinter.clear();
    gCashDrawerCode.clear();
    gPrintToPort = false;
    gPrintLeftMargin = 0;
    gPrintRightMargin = 0;
    gHeadingGapLines = 0;
    setCurrentPrinterName(QString());
}

}  // namespace kavrol
