#include "core/users/RightsCatalogue.h"

#include <QHash>
#include <initializer_list>

namespace kavrol {

namespace {

using Words = std::initializer_list<const char*>;
const Words kMaster = {"Save", "Update", "Delete"};
const Words kDocument = {"Save", "Update", "Delete", "Print"};
const Words kReport = {"Process", "Print", "Export"};

// Action nodes whose keys are the action word followed by a stem ("SaveCompany").
std::vector<RightsAction> stem(const char* name, Words words) {
    std::vector<RightsAction> actions;
    for (const char* w : words)
        actions.push_back({QString::fromLatin1(w) + QString::fromLatin1(name), QString::fromLatin1(w)});
    return actions;
}

// Action nodes written out key by key.
std::vector<RightsAction> keys(std::initializer_list<std::pair<const char*, const char*>> list) {
    std::vector<RightsAction> actions;
    for (const auto& [key, text] : list) actions.push_back({QString::fromLatin1(key), QString::fromLatin1(text)});
    return actions;
}

RightsEntry branch(const char* parent, const char* key, const char* text) {
    return {QString::fromLatin1(parent), QString::fromLatin1(key), QString::fromLatin1(text), QString(), {}};
}

RightsEntry screen(const char* parent, const char* key, const char* text, const char* form,
                   std::vector<RightsAction> actions) {
    return {QString::fromLatin1(parent), QString::fromLatin1(key), QString::fromLatin1(text), QString::fromLatin1(form),
            std::move(actions)};
}

std::vector<RightsEntry> buildCatalogue() {
    return {
        // Masters
        branch("", "mnuMasters", "Masters"),
        screen("mnuMasters", "mnuCompany", "Company Master", "frmCompany", stem("Company", kMaster)),
        branch("mnuMasters", "mnuStatutoryMaster", "Statutory Master"),
        screen("mnuStatutoryMaster", "mnuCommodity", "Commodity Master", "frmCommodityCatagory",
               stem("Commodity", kMaster)),
        screen("mnuStatutoryMaster", "mnuVat", "VatCategory Master", "frmVatCategory", stem("VatCategory", kMaster)),
        screen("mnuMasters", "mnuSalesTypeMaster", "SalesType Master", "frmSalesTypeMaster",
               stem("SalesType", kMaster)),
        screen("mnuMasters", "mnuCustomerMaster", "Customer Master", "frmCustomer", stem("Customer", kMaster)),
        screen("mnuMasters", "mnuSupplierMaster", "Supplier Master", "frmSupplier", stem("Supplier", kMaster)),
        screen("mnuMasters", "mnustateMaster", "State Master", "frmStateMaster", stem("State", kMaster)),
        screen("mnuMasters", "mnuAreaMaster", "Area Master", "frmAreaMaster", stem("Area", kMaster)),
        branch("mnuMasters", "mnuProduct", "Product"),
        screen("mnuProduct", "mnuItemGroupMaster", "ItemGroup Master", "frmProductGroup", stem("ItemGroup", kMaster)),
        screen("mnuProduct", "mnuLocationMaster", "Location Master", "frmLocation",
               keys({{"SaveItemLocation", "Save"}, {"UpdateLocation", "Update"}, {"DeleteLocation", "Delete"}})),
        screen("mnuProduct", "mnuItemMakeMaster", "Item Make Master", "frmItemMakeMaster", stem("ItemMake", kMaster)),
        screen("mnuProduct", "mnuItemMaster", "Product Master", "frmProduct", stem("Product", kMaster)),
        screen("mnuProduct", "mnuRateChange", "ItemRate Change", "frmRateChange", stem("ItemRate", kMaster)),
        screen("mnuProduct", "mnuAssesmentRateEntry", "Item Assesment Rate Entry", "frmAssesmentEntry",
               stem("ItemAssesmentRate", kMaster)),
        screen("mnuProduct", "mnuFreeOffer", "Free Offer For Sales", "frmFreeOffer",
               stem("FreeOfferForSales", kMaster)),
        screen("mnuProduct", "mnuFreeOfferSalesAmount", "FreeOffer For Sales Amount", "frmAmountWiseDiscount",
               stem("FreeOfferForSalesAmount", kMaster)),
        screen("mnuProduct", "mnuSaleBlock", "Block To Sell", "frmSaleBlock", stem("BlockToSell", kMaster)),
        screen("mnuProduct", "mnuItemOpeningBalanceEntry", "Product Opening Balance", "frmOpeningBalanceItems",
               stem("ProductOpening", kMaster)),
        branch("mnuMasters", "mnuAccountsMaster", "Account Master"),
        screen("mnuAccountsMaster", "mnuAccountGroup", "Account Group", "frmAccGroup", stem("AccountGroup", kMaster)),
        screen("mnuAccountsMaster", "mnuGeneralAccounts", "General Accounts", "frmGeneral",
               stem("GenaralAcccounts", kMaster)),
        screen("mnuMasters", "mnuGodownMaster", "Godown Master", "frmGodown", stem("Godown", kMaster)),
        screen("mnuMasters", "mnuCounterMaster", "Counter Master", "frmCounterMaster", stem("Counter", kMaster)),
        screen("mnuMasters", "mnuSalesManMaster", "Sales Man Master", "frmSalesMan", stem("SalesMan", kMaster)),
        screen("mnuMasters", "mnuDoctorMaster", "Doctor Master", "frmDoctorMaster", stem("DoctorMaster", kMaster)),
        screen("mnuMasters", "mnuOfferCardMaster", "Offer Card Master", "frmOfferCard",
               stem("OfferCardMaster", kMaster)),
        screen("mnuMasters", "mnuOpeningBalanceEntry", "Accounts Opening Balance Entry", "frmOpeningBalanceEntry",
               stem("AccountsOpeningBalanceEntry", kMaster)),

        // Transaction
        branch("", "mnuTransactions", "Transaction"),
        branch("mnuTransactions", "mnuSalesEntryMenu", "Sales Entry"),
        screen("mnuSalesEntryMenu", "mnuOrderEntry", "Sales Order Entry", "frmSalesOrderEntry",
               stem("SalesOrder", kDocument)),
        screen("mnuSalesEntryMenu", "mnuOrderStatusEntry", "Sales Order Status Entry", "frmOrderStatusEntry",
               stem("SalesOrderStatus", kDocument)),
        screen("mnuSalesEntryMenu", "mnuDeliveryChallan", "Delivery Challan", "frmDC",
               stem("DeliveryChellan", kDocument)),
        screen("mnuSalesEntryMenu", "mnuSalesEntry", "Sales Entry", "frmSales", stem("SalesEntry", kDocument)),
        screen("mnuSalesEntryMenu", "mnuSalesReturn", "Sales Return Entry", "frmSalesReturn",
               stem("SalesReturn", kDocument)),
        branch("mnuTransactions", "mnuPurchaseEntryMenu", "Purchase Entry"),
        screen("mnuPurchaseEntryMenu", "mnuPOMaster", "Purchase Order Entry", "frmPOMaster",
               stem("PurchaseOrderEntry", kDocument)),
        screen("mnuPurchaseEntryMenu", "mnuPurchaseEntry", "Purchase Entry", "frmPurchase",
               stem("PurchaseEntry", kDocument)),
        screen("mnuPurchaseEntryMenu", "mnuPurchaseReturnEntry", "Purchase Return Entry", "frmPurchaseReturn",
               stem("PurchaseReturnEntry", kDocument)),
        branch("mnuTransactions", "mnuAccountsEntry", "Accounts Entry"),
        screen("mnuAccountsEntry", "mnuReceipts", "Receipt Voucher Entry", "frmRecptPaymt",
               stem("Receipts", kDocument)),
        screen("mnuAccountsEntry", "mnuPayments", "Payment Voucher Entry", "frmRecptPaymt1",
               stem("Payments", kDocument)),
        screen("mnuAccountsEntry", "mnuJournalVoucher", "Journal Voucher Entry", "frmJournalVoucher",
               stem("JournelVoucher", kDocument)),
        branch("mnuTransactions", "mnuItemTransfer", "ItemTransfer"),
        screen("mnuItemTransfer", "mnuItemTransferIn", "Item Transfer IN", "frmItemTransferIn",
               stem("ItemTransferIn", kDocument)),
        screen("mnuItemTransfer", "mnuItemTransferOut", "Item Transfer OUT", "frmItemTransferOut",
               stem("ItemTransferOut", kDocument)),
        branch("mnuTransactions", "mnuProductTransfer", "Godown Transfer"),
        screen("mnuProductTransfer", "mnuProductTransferOutEntry", "Godown Transfer Entry", "frmGodownTransfer",
               stem("GodownTransferEntry", {"Save", "Delete"})),
        branch("mnuTransactions", "mnuChequeEntry", "Cheque Entry"),
        screen("mnuChequeEntry", "mnuChequeGivenEntry", "Post Dated Cheque Entry", "frmChequeEntry",
               stem("PostDatedChequeEntry", kMaster)),

        // Reports
        branch("", "mnuReports", "Reports"),
        branch("mnuReports", "mnuReportSales", "Sales Report"),
        branch("mnuReportSales", "mnuReportOrder", "Sales Order Report"),
        screen("mnuReportOrder", "mnuOrderReport", "Sales Order Report", "frmOrderEntryReport",
               stem("SalesOrderReport", kReport)),
        screen("mnuReportOrder", "mnuOrderPendingReport", "Order Pending Report", "frmOrderPendingReport",
               stem("OrderPendingReport", kReport)),
        screen("mnuReportOrder", "mnuOrderPendingVsStock", "Order Pending Vs Stock", "frmOrderPendingVsStock",
               stem("OrderPendingVsStock", kReport)),
        branch("mnuReportSales", "mnuSalesRelatedReports", "Sales Related Reports"),
        screen("mnuSalesRelatedReports", "mnuSalesReport2", "Sales Report Type-I", "frmSalesReport2",
               stem("SalesReportType-I", kReport)),
        screen("mnuSalesRelatedReports", "mnuSalesReport", "Sales Report Type-II", "frmSalesReport",
               stem("SalesReportType-II", kReport)),
        screen("mnuSalesRelatedReports", "mnuCustomerSalesReport", "Customer Wise Sales Report",
               "frmSalesCustomerReport", stem("CustomerWiseSalesReport", kReport)),
        screen("mnuSalesRelatedReports", "mnuItemTransferOutReport", "Item Transfer Out Report",
               "frmItemTransferOutReport", stem("ItemTransferOutReport", kReport)),
        screen("mnuSalesRelatedReports", "mnuSalesman", "Sales Man Report", "frmSalesmanReport",
               stem("SalesManReport", kReport)),
        screen("mnuSalesRelatedReports", "mnuCreditCardSales", "Credit Card Sales Report", "frmCreditCardSalesReport",
               stem("CreditCardSalesReport", kReport)),
        screen("mnuSalesRelatedReports", "mnuPrescriptionReport", "Medical Prescription Report",
               "frmPrescriptionReport", stem("PrescriptionReport", kReport)),
        screen("mnuSalesRelatedReports", "mnuCollectionReport", "Collection Report", "frmCollectionReport",
               stem("CollectionReport", kReport)),
        screen("mnuSalesRelatedReports", "mnuOutstandingReport", "Outstanding Report", "frmOutStandingReport",
               stem("OutstandingReport", kReport)),
        screen("mnuSalesRelatedReports", "mnuOutstandingAgewiseReport", "Agewise OutStanding Report",
               "frmOutstandingAgewiseReport", stem("AgewiseOutStandingReport", kReport)),
        screen("mnuSalesRelatedReports", "mnuOutstandingRemainder", "Outstanding Reminder Preparation",
               "frmOutStandingReminder", stem("OutstandingReminderPreparation", kReport)),
        screen("mnuSalesRelatedReports", "mnuReminderLetterReport", "Outstanding Reminder Letter Report",
               "frmOutStandingReminderReport", stem("OutstandingReminderLetter", kReport)),
        screen("mnuReportSales", "mnuSalesReturnReportType2", "Sales Return Report", "frmSalesReturnReport2",
               stem("SalesReturnReport", kReport)),
        screen("mnuReportSales", "mnuDCReport", "Delivery Challan Report", "frmDCReport",
               keys({{"processDeleveryChellanReport", "Process"},
                     {"PrintDeleveryChellanReport1", "Print"},
                     {"ExportDeleveryChellanReport1", "Export"}})),
        branch("mnuReportSales", "mnuFreeOfferReports", "Free Offer Report"),
        screen("mnuFreeOfferReports", "mnuOfferReport", "Offer Card Sales Report", "frmOfferReport",
               stem("OfferCardSalesReport", kReport)),
        screen("mnuFreeOfferReports", "mnuItemFreeOfferAmountwise", "Item Free Offer Amountwise", "frmFreeAmountWise",
               stem("ItemFreeOfferAmountwise", kReport)),
        screen("mnuFreeOfferReports", "mnuItemFreeOfferReport", "Item Free Offer Report", "frmFreeOfferReport",
               stem("ItemFreeOfferReport", kReport)),
        branch("mnuReports", "mnuPurchaseReports", "Purchase Report"),
        branch("mnuPurchaseReports", "mnuPurchaseOrderReport", "Purchase Order Report"),
        screen("mnuPurchaseOrderReport", "mnuPOReport", "Purchase Order Report", "frmPOMasterReport",
               stem("PurchaseOrderReport", kReport)),
        screen("mnuPurchaseOrderReport", "mnuPurchaseOrderPendingReport", "Purchase Order Pending Report",
               "frmPOPedingReport", stem("PurchaseOrderPendingReport", kReport)),
        branch("mnuPurchaseReports", "mnuReportPurchase", "Purchase Report"),
        screen("mnuReportPurchase", "mnuPurchaseReport", "Purchase Entry Report", "frmPurchaseReport",
               stem("PurchaseEntryReport", kReport)),
        screen("mnuReportPurchase", "mnuPurchaseReturnReport", "Purchase Return Report", "frmPurchaseReturnReport",
               keys({{"ProcessPurchaseReturnReport", "Process"},
                     {"PrintPurchaseReturnReport", "Print"},
                     {"ExportPurchaseReturnReport", "Export"}})),
        screen("mnuReportPurchase", "mnuPaymentPending", "Payment Pending Report", "frmPaymentPending",
               keys({{"ProcessPaymentPendingReport", "Process"},
                     {"PrintPaymentPendingReport", "Print"},
                     {"ExportPaymentPendingReport", "Export"}})),
        screen("mnuReportPurchase", "mnuItemTransferINReport", "Item Transfer IN Report", "frmItemTransferInReport",
               keys({{"ProcessItemTransferInReport", "Process"},
                     {"PrintItemTransferINReport", "Print"},
                     {"ExportItemTransferINReport", "Export"}})),

        branch("mnuReports", "mnuAccountsReport", "Accounts Report"),
        screen("mnuAccountsReport", "mnuDailyReceiptsPayments", "Daily Receipts & Payments", "frmRecptPaymtAsOn",
               keys({{"ProcessDailyReceipt&Payments", "Process"},
                     {"PrintDailyReceipt&Payments", "Print"},
                     {"ExportDailyReceipt&Payments", "Export"}})),
        screen("mnuAccountsReport", "mnuGeneralReceiptsPayments", "General Receipts & Payments", "frmRecptPaymtRep",
               keys({{"ProcessGenaralReceipt", "Process"},
                     {"PrintGenaralReceipt", "Print"},
                     {"ExportGenaralReceipt", "Export"}})),
        screen("mnuAccountsReport", "mnuLedgerAccount", "Ledger Account Report", "frmLedger",
               keys({{"ProcessLedgerAccount", "Process"},
                     {"PrintLedgerAccount", "Print"},
                     {"ExportLedgerAccount", "Export"}})),
        screen("mnuAccountsReport", "mnuTrialBalance", "Trial Balance", "frmTrialBalance",
               keys({{"ProcessTrialBalance", "Process"},
                     {"PrintTrialBalance", "Print"},
                     {"ExportTrialBalance", "Export"}})),
        screen("mnuAccountsReport", "mnuProfitLoss", "Profit and Loss A/C", "frmProfitLoss",
               keys({{"ProcessProfitandLoss", "Process"},
                     {"PrintProfitandLoss", "Print"},
                     {"ExportProfitandLoss", "Export"}})),
        screen("mnuAccountsReport", "mnuSalesTaxReport", "Sales Tax Report", "frmTaxReport",
               keys({{"ProcessSalesTaxReport", "Process"},
                     {"PrintSalesTaxReport", "Print"},
                     {"ExportSalesTaxReport", "Export"}})),
        screen("mnuAccountsReport", "mnuSalesPurhcaseTaxReport", "Sales And Purchase Tax Report",
               "frmSalesAndPurchaseTaxReport",
               keys({{"ProcessSalesAndPurchaseTaxReport", "Process"},
                     {"PrintSalesAndPurchaseTaxReport", "Print"},
                     {"ExportSalesAndPurchaseTaxReport", "Export"}})),
        branch("mnuAccountsReport", "mnuVATReport", "VAT Return Report"),
        screen("mnuVATReport", "mnuVATAnnexureI", "Annexure-I - [Purchase Entry]", "frmAnnexureI",
               keys({{"ProcessAnnexure-I", "Process"}, {"PrintAnnexure-I", "Print"}, {"ExportAnnexure-I", "Export"}})),
        screen(
            "mnuVATReport", "mnuVATAnnexureII", "Annexure-II - [Sales Entry]", "frmAnnexureII",
            keys({{"ProcessAnnexure-II", "Process"}, {"PrintAnnexure-II", "Print"}, {"ExportAnnexure-II", "Export"}})),
        screen("mnuVATReport", "mnuVATAnnexureIII", "Annexure-III - [Sales Return]", "frmAnnexureIII",
               keys({{"ProcessAnnexure-III", "Process"},
                     {"PrintAnnexure-III", "Print"},
                     {"ExportAnnexure-III", "Export"}})),
        screen("mnuVATReport", "mnuEFiling", "E-Filing", "frmEFiling", keys({{"E-Filing", "Export"}})),
        screen("mnuVATReport", "mnuVATFormI", "Form-I - [VAT Return File]", "frmFormI",
               keys({{"ProcessForm-I", "Process"}, {"PrintForm-I", "Print"}, {"ExportForm-I", "Export"}})),

        branch("mnuReports", "mnuStockReport", "Stock Report"),
        screen(
            "mnuStockReport", "mnuStockReport1", "Stock Report", "frmStockReport",
            keys({{"ProcessStockReport", "Process"}, {"PrintStockReport", "Print"}, {"ExportStockReport", "Export"}})),
        screen("mnuStockReport", "mnuSalesAndStockReport", "Sales and Stock Report", "frmSalesStockReport",
               keys({{"processSalesandStockReport", "Process"},
                     {"PrintSalesandStockReport", "Print"},
                     {"ExportSalesandStockReport", "Export"}})),
        screen(
            "mnuStockReport", "mnuStoreLedger", "Store Ledger", "frmStoreLedger",
            keys({{"ProcessStoreLedger", "Process"}, {"PrintStoreLedger", "Print"}, {"ExportStoreLedger", "Export"}})),
        screen("mnuStockReport", "mnuMinimumMaximumStockReport", "Minimum and Maximum Stock", "frmMiniMaxStockReport",
               keys({{"ProcessMinimumandMaximumStock", "Process"},
                     {"PrintMinimumandMaximumStock", "Print"},
                     {"ExportMinimumandMaximumStock", "Export"}})),
        screen("mnuStockReport", "mnuPharmaStockReport", "Pharma Stock Report", "frmStockReportPharma",
               keys({{"ProcessPharmaStockReport", "Process"},
                     {"PrintPharmaStockReport", "Print"},
                     {"ExportPharmaStockReport", "Export"}})),
        screen("mnuStockReport", "mnuGodownStockReport", "Godown Stock Report", "frmGodownStockReport",
               keys({{"ProcessGodownStockReport", "Process"}, {"ExportGodownStockReport", "Export"}})),
        screen("mnuStockReport", "mnuExpiryReport", "Expiry Date Report", "frmExpiryReport",
               keys({{"ProcessExpiryDateReport", "Process"},
                     {"PrintExpiryDateReport", "Print"},
                     {"ExportExpiryDateReport", "Export"}})),

        branch("mnuReports", "mnuMasterReport", "Master Report"),
        screen("mnuMasterReport", "mnuCustomerReport", "Customer Report", "frmCustomerReport",
               keys({{"ProcessCustomerReport", "Process"},
                     {"PrintCustomerReport", "Print"},
                     {"ExportCustomerReport", "Export"}})),
        screen("mnuMasterReport", "mnuSupplierReport", "Supplier Report", "frmSupplierReport",
               keys({{"ProcessSupplierReport", "Process"},
                     {"PrintSupplierReport", "Print"},
                     {"ExportSupplierReport", "Export"}})),
        screen("mnuMasterReport", "mnuItemReport", "Item Report", "frmItemReport",
               keys({{"ProcessItemReport", "Process"}, {"PrintItemReport", "Print"}, {"ExportItemReport", "Export"}})),

        branch("mnuReports", "mnuAdminReport", "Adminstrative Reports"),
        screen("mnuAdminReport", "mnuDeletedSales", "Deleted Sales Report", "frmDeletedSales",
               keys({{"ProcessDeletedSales", "Process"},
                     {"PrintDeletedSales", "Print"},
                     {"ExportDeletedSales", "Export"}})),
        screen("mnuAdminReport", "mnuDeletedPurchase", "Deleted Purchase Report", "frmDeletedPurchase",
               keys({{"ProcessDeletedPurchase", "Process"},
                     {"PrintDeletedPurchase", "Print"},
                     {"ExportDeletedPurchase", "Export"}})),
        screen("mnuAdminReport", "mnuRateChangeReport", "Rate Change Report", "frmRateChangeRep",
               keys({{"ProcessRateChangeReport", "Process"},
                     {"PrintRateChangeReport", "Print"},
                     {"ExportRateChangeReport", "Export"}})),

        branch("mnuReports", "mnuAnalysisReport", "Analysis Report"),
        screen("mnuAnalysisReport", "mnuChequeAlerts", "Cheque Alert", "frmChequeAlertReport",
               keys({{"ProcessChequeAlert", "Process"}, {"ExportChequeAlert", "Export"}})),
        screen("mnuAnalysisReport", "mnuDaySummary", "Day Summary", "frmDaySummary",
               keys({{"ProcessDaySummary", "Process"}, {"PrintDaySummary", "Print"}, {"ExportDaySummary", "Export"}})),
        screen("mnuAnalysisReport", "mnuItemwiseProfitAnalysis", "Itemwise Profit Analysis", "frmItemWiseProfit",
               keys({{"ProcessItemwiseProfitAnalysis", "Process"},
                     {"PrintItemwiseProfitAnalysis", "Print"},
                     {"ExportItemwiseProfitAnalysis", "Export"}})),
        screen("mnuAnalysisReport", "mnuGraphicalAnalysisReport", "Graphical Analysis Report", "frmReportGraph",
               keys({{"ProcessGraphicalAnalysis", "Process"},
                     {"PrintGraphicalAnalysis", "Print"},
                     {"ExportGraphicalAnalysis", "Export"}})),

        // Tools
        branch("", "mnuUtility", "Tools"),
        branch("mnuUtility", "mnuHouseKeeping", "House Keeping"),
        screen("mnuHouseKeeping", "mnuBackup", "Backup DataBase", "frmBackUp",
               keys({{"BackupBackupDataBase", "Backup"}})),
        screen("mnuHouseKeeping", "mnuRestore", "Restore DataBase", "frmRestore",
               keys({{"ReStoreRestoreDataBase", "ReStore"}})),
        branch("mnuUtility", "mnuDataControls", "Data Controls"),
        screen("mnuDataControls", "mnuDayOverProcess", "DayOver Process", "frmDayOver",
               keys({{"ProcessDayOverProcess", "Process"}})),
        screen("mnuDataControls", "mnuNumberInitialization", "Number Initialization", "frmNumberInitialize",
               keys({{"UpdateNumberInitialization", "Update"}, {"ExportNumberInitialization", "Export"}})),
        screen("mnuDataControls", "mnuRearrangeStocks", "Re-Arange Stocks", "frmReArrangeStocks",
               keys({{"ProcessRe-ArangeStocks", "Process"}})),
        screen("mnuDataControls", "mnuDataRefresh", "Data Refresh", "frmDataRefresh",
               keys({{"ProcessDataRefresh", "Process"}})),
        screen("mnuDataControls", "mnuPreFormat", "Sales PrePrinted Fromat Settings", "frmPreFormat",
               keys({{"PreFormatSave", "Save"},
                     {"PreFormatUpdate", "Update"},
                     {"PreFormatDelete", "Delete"},
                     {"PreFormatPrint", "Print"}})),
        screen("mnuDataControls", "mnuBarCodePrint", "Barcode Print For Product Label", "frmBarCodePrint",
               keys({{"BarCodePrintPrint", "Print"}})),
        screen("mnuDataControls", "mnuCustomerLabelPrint", "Customer Address Label Print", "frmLabelPrintSimple",
               keys({{"CustomerLabelPrint", "Process"}})),
        screen("mnuDataControls", "mnuQueryExecutor", "Query Executor", "frmQuery",
               keys({{"mnuQueryExecutorExecute", "Execute"}})),
        branch("mnuDataControls", "mnuSendErrorLog", "Send Error Log"),
        branch("mnuUtility", "mnuSoftwareControls", "Software Controls"),
        screen("mnuSoftwareControls", "mnuBackUpControls", "BackUp Control Settings", "frmBackupControls",
               keys({{"mnuBackUpControlsUpdate", "Update"}})),
        screen("mnuSoftwareControls", "mnuCommonControls", "Common Controls", "frmCommonControls",
               keys({{"mnuCommonControlsUpdate", "Update"}})),
        screen("mnuSoftwareControls", "mnuTaxMasterSettings", "Tax Controls", "frmTaxControls",
               keys({{"mnuTaxMasterSettingsUpdate", "Update"}})),
        screen("mnuSoftwareControls", "mnuSalesEntrySettings", "Sales Entry Controls", "frmSalesEntryControls",
               keys({{"mnuSalesEntrySettingsUpdate", "Update"}})),
        screen("mnuSoftwareControls", "mnuSalesPrintSettings", "Sales Print Controls", "frmSalesPrintControls",
               keys({{"mnuSalesPrintSettingsUpdate", "Update"}})),
        branch("mnuUtility", "mnuUserControls", "User Controls"),
        screen("mnuUserControls", "mnuUserMaintenance", "User Maintanance", "frmUser",
               keys({{"mnuUserMaintenanceSave", "Save"},
                     {"mnuUserMaintenanceUpdate", "Update"},
                     {"mnuUserMaintenanceDelete", "Delete"}})),
        screen("mnuUserControls", "mnuPasswordCreation", "Password Updation", "frmPassword",
               keys({{"mnuPasswordCreationSubmit", "Submit"}})),
        screen("mnuUtility", "mnuCounterSelection", "Counter Selection", "frmCounterSet",
               keys({{"mnuCounterSelectionSave", "Save"}})),
        screen("mnuUtility", "mnuSalesmanAssign", "Sales Man Assign", "frmSalesmanAssign",
               keys({{"mnuSalesmanAssignProcess", "Process"}, {"mnuSalesmanAssignUpdate", "Update"}})),
    };
}

}  // namespace

const std::vector<RightsEntry>& rightsCatalogue() {
    static const std::vector<RightsEntry> catalogue = buildCatalogue();
    return catalogue;
}

const std::vector<RightsNode>& rightsNodes() {
    static const std::vector<RightsNode> nodes = [] {
        std::vector<RightsNode> list;
        for (const RightsEntry& e : rightsCatalogue()) {
            list.push_back({int(list.size()) + 1, e.key, e.text, e.parent, e.formName, false});
            for (const RightsAction& a : e.actions)
                list.push_back({int(list.size()) + 1, a.key, a.text, e.key, {}, true});
        }
        return list;
    }();
    return nodes;
}

int rightsActionColumn(const QString& text) {
    static const QHash<QString, int> words{{"SAVE", 1},   {"PROCESS", 1}, {"BACKUP", 1}, {"EXECUTE", 1}, {"RESTORE", 1},
                                           {"UPDATE", 2}, {"DELETE", 3},  {"EXPORT", 3}, {"PRINT", 4}};
    return words.value(text.trimmed().toUpper(), 0);
}

int rightsGroupCode(const QString& text) {
    static const QHash<QString, int> groups{{"MASTERS", 1}, {"TRANSACTION", 2}, {"REPORTS", 3}, {"TOOLS", 4}};
    return groups.value(text.trimmed().toUpper(), 0);
}

std::vector<std::pair<int, int>> rightsLookAhead(const std::vector<RightsNodeView>& nodes, int position) {
    std::vector<std::pair<int, int>> actions;
    for (int p = position + 1; p <= position + 4 && p < int(nodes.size()); ++p) {
        const int column = rightsActionColumn(nodes[p].text);
        if (column == 0) break;
        actions.emplace_back(p, column);
    }
    return actions;
}

std::vector<RightsRowPlan> rightsRowPlan(const std::vector<RightsNodeView>& nodes) {
    std::vector<RightsRowPlan> rows;
    int group = 0;
    for (int i = 0; i < int(nodes.size());) {
        const RightsNodeView& node = nodes[i];
        RightsRowPlan row;
        row.position = i;
        // Empty, not Null: a row without a screen stores empty text.
        row.menuName = node.key.trimmed();
        row.formName = node.formName.isEmpty() ? QString(QLatin1String("")) : node.formName.trimmed();
        if (row.menuName.isNull()) row.menuName = QString(QLatin1String(""));
        if (row.formName.isEmpty()) {
            if (const int g = rightsGroupCode(node.text)) group = g;
            row.menuMasterCode = group;
            rows.push_back(std::move(row));
            ++i;
            continue;
        }
        row.menuMasterCode = group;
        row.actions = rightsLookAhead(nodes, i);
        i += 1 + int(row.actions.size());
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace kavrol
