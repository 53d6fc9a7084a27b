// What the five settings screens do alike: Update asks for the update right (all but the report print
// settings), writes exactly its own columns, and writes nothing without a settings row.
#include <QPushButton>

#include "SettingsScreenTest.h"
#include "admin/frmCommonControls.h"
#include "admin/frmReportPrintControls.h"
#include "admin/frmSalesEntryControls.h"
#include "admin/frmSalesPrintControls.h"
#include "admin/frmTaxControls.h"

namespace kavrol::test {

namespace {

QString nn(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

QStringList taxColumns() {
    QStringList c = {"TaxType", "PFChargesYN", "PFChargesPercent", "PFChargeAddWithTaxYN"};
    for (int n = 1; n <= 7; ++n)
        c << "SalesTax" + nn(n) + "YN"
          << "SalesTaxLabel" + nn(n) << "TaxPercentage" + nn(n) << "CalcWithSalesTax" + nn(n);
    for (int m = 1; m <= 3; ++m)
        c << "SalesOtherCharges" + nn(m) + "YN"
          << "SalesOtherChargesLabel" + nn(m) << "OtherChargesPercentage" + nn(m) << "CalcWithSalesOC" + nn(m);
    for (int n = 1; n <= 10; ++n)
        for (const char* s : {"Operator", "VAT", "CST", "Sales", "Purchase"}) c << "SalesTax" + nn(n) + s;
    return c;
}

template <class Form>
SettingsForm* make() {
    return new Form;
}

}  // namespace

const std::vector<SettingsScreen>& settingsScreens() {
    static const std::vector<SettingsScreen> screens = {
        {"frmCommonControls",
         "Common Controls",
         true,
         make<frmCommonControls>,
         {"OrderBillYN",
          "OrderStatusEntryYN",
          "PurchaseOrderEntryYN",
          "DCRequiredYN",
          "DayOverProcessYN",
          "CounterYN",
          "AutoCounterYN",
          "AfterSaveMessageYN",
          "AfterSaveAutoPrintYN",
          "ZeroValueDisplay",
          "LastPurchaseRateYN",
          "AutoOrderEntry",
          "AutoBillEntry",
          "AutoDCEntry",
          "AutoReceiptEntry",
          "DropDownSearchYN",
          "BillToBillYN",
          "PrintEject",
          "MainScreenShortCutYN",
          "BarCodeYN",
          "PriceLookUpYN",
          "GodownRequired",
          "ChequeAlertsYN",
          "ProcessType",
          "DMPYN",
          "KOTPrinterName",
          "DefaultPrinterName",
          "CashDrawerCode"},
         "chkCounterYN",
         "CounterYN"},
        {"frmTaxControls", "Sales Entry Controls", true, make<frmTaxControls>, taxColumns(), "chkItemWiseTax",
         "TaxType"},
        {"frmSalesEntryControls",
         "Sales Entry Controls",
         true,
         make<frmSalesEntryControls>,
         {"AutoRateYN",
          "AutoQuantityYN",
          "LastCustomerSaleRate",
          "QuantityRoundOff",
          "RoundYN",
          "CustCreditLimitYN",
          "StockCheckingYN",
          "MinimumStockAlert",
          "MaximumStockAlert",
          "NillStockSoundYN",
          "ItemNotesYN",
          "ToPayYN",
          "NormalBill",
          "RetrieveDCYN",
          "IncludeItemYN",
          "SalesManYN",
          "DoctorEntryYN",
          "BatchNumberYN",
          "ExpDateYN",
          "DiscountPercentYN",
          "DiscountValueYN",
          "LocationYN",
          "SalesDiscountYN",
          "ExciseInvoiceType",
          "SalesSMSRequired",
          "MultipleSalesReceiptRequired",
          "InvoiceHeadingYN",
          "SoftAddPrint",
          "BillEntryQuickMode",
          "SalesManBillwiseYN",
          "SalesNumberGeneration",
          "SalesSMSMessage"},
         "chkAutoRateYN",
         "AutoRateYN"},
        {"frmSalesPrintControls",
         "Sales Print Settings",
         true,
         make<frmSalesPrintControls>,
         {"PreFormatBillYN",
          "InvoiceYN",
          "Heading",
          "HeadingOnInvoiceYN",
          "Estimation",
          "PrintVerticalLinesYN",
          "InvoicePrintCompressedYN",
          "FootNoteMessageYN",
          "ItemLineGapYN",
          "OutStandingOnBillYN",
          "LinesBetweenBills",
          "InvoicePageLength",
          "InvoiceEjectLength",
          "InvoiceHeadingYN",
          "InvoiceHeading",
          "CompanyMessageYN",
          "CompanySalesTaxYN",
          "CustomerSalesTaxYN",
          "CustomerOrderDetailsYN",
          "TermsAndConditionsYN",
          "TermsConditionsWordYN",
          "AuthorisedDesignationYN",
          "AuthorisedPersonNameYN",
          "ReceiverSignatureYN",
          "FootNoteMessage",
          "TermsAndConditions",
          "SoftAddPrint",
          "SoftAddMessage",
          "RegionalLanguagePrintYN",
          "PharmaBill",
          "SpaceBetweenColumnsPrint",
          "SpaceBetweenColumns",
          "SerialNumberPrint",
          "SlNoColWidth",
          "ItemReferencePrint",
          "ItemRefColWidth",
          "ItemNamePrint",
          "ItemNameColWidth",
          "BatchNumberPrint",
          "BatchNoColWidth",
          "ExpiryDatePrint",
          "ExpiryDateColWidth",
          "QuantityPrint",
          "QuantityColWidth",
          "UOMPrint",
          "UOMColWidth",
          "ItemRatePrint",
          "ItemRateColWidth",
          "DiscountPercentPrint",
          "DiscountPercentColWidth",
          "DiscountValuePrint",
          "DiscountValueColWidth",
          "ItemWiseTaxPercentPrint",
          "ItemWiseTaxPercentColWidth",
          "ItemWiseTaxValuePrint",
          "ItemWiseTaxValueColWidth",
          "ItemValuePrint",
          "ItemValueColWidth",
          "PrintLocationRefYN",
          "LocationRefColWidth",
          "LocationReferencePrint"},
         "chkHeading",
         "Heading"},
        // No menu opens this screen and the rights tree has no node for it: any user's Update writes.
        {"frmReportPrintControls",
         "Report Print Settings",
         false,
         make<frmReportPrintControls>,
         {"DateYN", "PageNumberYN", "DoubleColumnPrint", "PrintCompanyDetailsYN", "ReportHeadingYN", "PageLength",
          "EjectLength", "ColumnSpace", "ReminderLetterText"},
         "chkReportHeadingYN",
         "ReportHeadingYN"},
    };
    return screens;
}

const SettingsScreen& settingsScreen(const QString& formName) {
    for (const SettingsScreen& s : settingsScreens())
        if (formName == QLatin1String(s.formName)) return s;
    throw std::logic_error("no settings screen " + formName.toStdString());
}

namespace {

class SettingsScreensTest : public SettingsScreenTest {
  protected:
    SettingsForm* open(const SettingsScreen& screen) { return show(screen.make()); }
    void clickUpdate(QWidget* form) { control<QPushButton>(form, "btnUpdate")->click(); }
};

TEST_F(SettingsScreensTest, TheScreensAndTheirColumns) {
    const std::pair<const char*, int> counts[] = {{"frmCommonControls", 28},
                                                  {"frmTaxControls", 94},
                                                  {"frmSalesEntryControls", 32},
                                                  {"frmSalesPrintControls", 61},
                                                  {"frmReportPrintControls", 9}};
    ASSERT_EQ(settingsScreens().size(), std::size(counts));
    for (const auto& [name, count] : counts) EXPECT_EQ(settingsScreen(name).columns.size(), count) << name;
}

TEST_F(SettingsScreensTest, UpdateWritesExactlyItsColumns) {
    const Row fresh = controlsRow();
    for (const SettingsScreen& screen : settingsScreens()) {
        SCOPED_TRACE(screen.formName);
        // Each screen loads the row as a new data file has it, not the previous screen's sentinels.
        for (auto it = fresh.cbegin(); it != fresh.cend(); ++it) store(it.key(), it.value());
        SettingsForm* form = open(screen);
        EXPECT_EQ(form->windowTitle(), screen.caption);
        expectUpdateWritesExactly(
            [&] {
                messages.expect("Sucessfully Updated");
                clickUpdate(form);
            },
            screen.columns);
        EXPECT_EQ(messages.shown().back().title, screen.caption);
        EXPECT_EQ(messages.shown().back().icon(), MsgIcon::Information);
        EXPECT_FALSE(form->isUnloaded());
        form->Unload();
    }
}

// A user who is not the built-in administrator, without a rights row, with the right refused and with
// it granted.
TEST_F(SettingsScreensTest, UpdateNeedsTheUpdateRight) {
    struct Case {
        QVariant right;  // invalid: no FORMRIGHTS row
        bool granted;
    };
    const Case cases[] = {{QVariant(), false}, {0, false}, {1, true}};
    for (const SettingsScreen& screen : settingsScreens()) {
        // The row as the screen writes it, so that a later Update changes only what the user changed.
        gUserCode = kBuiltInUserCode;
        messages.expect("Sucessfully Updated");
        clickUpdate(open(screen));
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(screen.formName) + " right " + c.right.toString().toStdString());
            exec("DELETE FROM FORMRIGHTS");
            if (c.right.isValid())
                exec("INSERT INTO FORMRIGHTS (UserCode, FormName, DataUpdate) VALUES (?, ?, ?)",
                     {7, screen.formName, c.right});
            store(screen.checkColumn, 0);
            gUserCode = 7;
            const Row before = controlsRow();
            SettingsForm* form = open(screen);
            control<QCheckBox>(form, screen.checkBox)->setChecked(true);
            const bool writes = c.granted || !screen.checksRights;
            messages.expect(writes ? "Sucessfully Updated" : "Access Denied");
            clickUpdate(form);
            EXPECT_EQ(messages.shown().back().title, screen.caption);
            if (writes) {
                EXPECT_EQ(changedColumns(before, controlsRow()), QSet<QString>{screen.checkColumn});
            } else {
                EXPECT_EQ(messages.shown().back().prompt, "Access Denied");
                EXPECT_EQ(messages.shown().back().icon(), MsgIcon::Critical);
                EXPECT_EQ(controlsRow(), before);
            }
            EXPECT_FALSE(form->isUnloaded());
            form->Unload();
        }
    }
}

TEST_F(SettingsScreensTest, WithoutASettingsRowNothingIsWritten) {
    exec("DELETE FROM CONTROLS");
    for (const SettingsScreen& screen : settingsScreens()) {
        SCOPED_TRACE(screen.formName);
        SettingsForm* form = open(screen);
        messages.expect("could not be saved");
        clickUpdate(form);
        EXPECT_EQ(messages.shown().back().title, screen.caption);
        EXPECT_EQ(messages.shown().back().icon(), MsgIcon::Critical);
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM CONTROLS").toInt(), 0);
        EXPECT_FALSE(form->isUnloaded());
        form->Unload();
    }
}

}  // namespace
}  // namespace kavrol::test
