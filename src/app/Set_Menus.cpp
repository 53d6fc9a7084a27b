// The menus of a user other than the built-in administrator: the user's rights rows hide or show the
// items they name, and hiding an item whose command a section tool bar repeats disables its buttons.
#include <QAction>
#include <QToolBar>
#include <vector>

#include "app/frmMainKD.h"
#include "core/NumText.h"
#include "core/Public_Dec.h"

namespace kavrol {

namespace {

struct MenuKey {
    const char* key;
    const char* item;  // the item governed; nullptr for the same name as the key, "" for none
    char bar = 0;      // 'M' tbMaster, 'T' tbTransaction, 'R' tbReports
    std::vector<int> buttons{};
};

// The keys in their fixed order; the first whose key equals a row's name takes the row.
const std::vector<MenuKey>& keyTable() {
    static const std::vector<MenuKey> keys{
        // Masters
        {"MNUMASTERS", "mnuMasters"},
        {"MNUCOMPANY", "mnuCompany"},
        {"mnuMasterLine01b", nullptr},
        {"mnuStatutoryMaster", nullptr},
        {"mnuCommodity", nullptr},
        {"mnuVat", nullptr},
        {"mnuMasterLine01b2", nullptr},
        {"mnuCustomerMaster", nullptr, 'M', {1}},
        {"mnuSupplierMaster", nullptr, 'M', {2}},
        {"mnuMasterLine01", nullptr},
        {"mnustateMaster", nullptr},
        {"mnuAreaMaster", nullptr},
        {"mnuMasterLine01c", nullptr},
        {"mnuProduct", nullptr, 'M', {3, 4, 5}},
        {"mnuItemGroupMaster", nullptr, 'M', {3}},
        {"mnuLocationMaster", nullptr, 'M', {5}},
        {"mnuItemMakeMaster", nullptr},
        {"mnuMasterLine02bd", nullptr},
        {"mnuItemMaster", nullptr, 'M', {4}},
        {"mnuMasterLine02b", nullptr},
        {"mnuRateChange", nullptr},
        {"mnuAssesmentRateEntry", nullptr},
        {"mnuMasterLine02b1", nullptr},
        {"mnuFreeOffer", nullptr},
        {"mnuFreeOfferSalesAmount", nullptr},
        {"mnuMasterLine02b2", nullptr},
        {"mnuSaleBlock", nullptr},
        {"mnuMasterLine02ba", nullptr},
        {"mnuItemOpeningBalanceEntry", nullptr},
        {"mnuMasterLine02", nullptr},
        {"mnuAccountsMaster", nullptr, 'M', {6}},
        {"mnuAccountGroup", nullptr},
        {"mnuGeneralAccounts", nullptr, 'M', {6}},
        {"mnuMasterLine03", nullptr},
        {"mnuCounterMaster", nullptr, 'M', {7}},
        {"mnuSalesManMaster", nullptr, 'M', {8}},
        {"mnuOfferCardMaster", nullptr},
        {"mnuMasterLine02c", nullptr},
        {"mnuOpeningBalanceEntry", nullptr},
        // Transactions
        {"mnuTransactions", nullptr},
        {"mnuSalesEntryMenu", nullptr, 'T', {2}},
        {"mnuOrderEntry", nullptr, 'T', {1}},
        {"mnuOrderStatusEntry", nullptr},
        {"mnuLineSO", nullptr},
        {"mnuDeliveryChallan", nullptr},
        {"mnuEntryLineDC", nullptr},
        {"mnuSalesEntry", nullptr},
        {"mnuSalesReturn", nullptr},
        {"mnuEntryLine01", nullptr},
        {"mnuPurchaseEntryMenu", nullptr},
        {"mnuPOMaster", nullptr},
        {"mnuEntryPOLine", nullptr},
        {"mnuPurchaseEntry", nullptr, 'T', {3}},
        {"mnuPurchaseReturnEntry", nullptr},
        {"mnuEntryLine02", nullptr},
        {"mnuAccountsEntry", nullptr},
        {"mnuReceipts", nullptr, 'T', {4}},
        {"mnuPayments", nullptr, 'T', {5}},
        {"mnuJournalVoucher", nullptr, 'T', {6}},
        {"mnuItemTransfer", "mnuProductTransfer"},
        {"mnuItemTransferIN", "mnuProductTransferInEntry"},
        {"mnuItemTransferOUT", "mnuProductTransferOutEntry"},
        // Reports
        {"mnuReportS", nullptr},
        {"mnuReportSales", nullptr},
        {"mnuReportOrder", nullptr},
        {"mnuOrderReport", nullptr},
        {"mnuOrderPendingReport", nullptr, 'R', {4}},
        {"mnuOrderPendingVsStock", nullptr},
        {"mnuReportLine01SO", nullptr},
        {"mnuSalesRelatedReports", nullptr},
        {"mnuSalesReport2", nullptr, 'R', {1}},
        {"mnuSalesReport", nullptr},
        {"mnuCustomerSalesReport", nullptr},
        {"mnuItemTransferOutReport", "mnuItemTransferOut"},
        {"mnuReportLine01a2", nullptr},
        {"mnuSalesman", nullptr},
        {"mnuCreditCardSales", nullptr},
        {"mnuPrescriptionReport", ""},
        {"mnuReportLine01ab", nullptr},
        {"mnuCollectionReport", nullptr, 'R', {2}},
        {"mnuReportLine01a", nullptr},
        {"mnuOutstandingReport", nullptr, 'R', {3}},
        {"mnuOutstandingAgewiseReport", nullptr},
        {"mnuReportLine01b", nullptr},
        {"mnuOutstandingRemainder", nullptr},
        {"mnuReminderLetterReport", nullptr},
        {"mnuReportLine01bc", nullptr},
        {"mnuSalesReturnReportType2", nullptr},
        {"mnuReportLine01c", nullptr},
        {"mnuDCReport", nullptr},
        {"mnuReportLine01FO", nullptr},
        {"mnuFreeOfferReports", nullptr},
        {"mnuOfferReport", nullptr},
        {"mnuItemFreeOfferAmountwise", nullptr},
        {"mnuItemFreeOfferReport", nullptr},
        {"mnuReportLine01d", nullptr},
        {"mnuPurchaseReports", nullptr},
        {"mnuPurchaseOrderReport", nullptr},
        {"mnuPOReport", nullptr},
        {"mnuPurchaseOrderPendingReport", nullptr},
        {"mnuReportLine02", nullptr},
        {"mnuReportPurchase", nullptr},
        {"mnuPurchaseReport", nullptr, 'R', {5}},
        {"mnuPurchaseReturnReport", nullptr},
        {"mnuPaymentPending", nullptr},
        {"mnuItemTransferINReport", "mnuItemTransferIn"},
        {"mnuReportLine02d", nullptr},
        {"mnuAccountsReport", nullptr},
        {"mnuDailyReceiptsPayments", nullptr},
        {"mnuGeneralReceiptsPayments", nullptr},
        {"mnuReportLine02b", nullptr},
        {"mnuLedgerAccount", nullptr, 'R', {7}},
        {"mnuTrialBalance", nullptr},
        {"mnuProfitLoss", nullptr},
        {"mnuReportLine02c2", nullptr},
        {"mnuSalesTaxReport", nullptr},
        {"mnuSalesPurhcaseTaxReport", "mnuSalesAndPurchaseTaxReport"},
        {"mnuReportLine02c", nullptr},
        {"mnuVATReport", nullptr},
        {"mnuVATAnnexureI", nullptr},
        {"mnuVATAnnexureII", nullptr},
        {"mnuVATAnnexureIII", nullptr},
        {"mnuVATFormI", nullptr},
        {"mnuReportLine04", nullptr},
        {"mnuStockReport", nullptr},
        {"mnuStockReport1", nullptr, 'R', {8}},
        {"mnuSalesAndStockReport", nullptr},
        {"mnuStoreLedger", nullptr},
        {"mnuMinimumMaximumStockReport", nullptr},
        {"mnuLine06", nullptr},
        {"mnuPharmaStockReport", nullptr},
        {"mnuExpiryReport", nullptr},
        {"mnuReportLine03", nullptr},
        {"mnuMasterReport", nullptr},
        {"mnuCustomerReport", nullptr},
        {"mnuSupplierReport", nullptr},
        {"mnuItemReport", nullptr},
        {"mnuReportLine05", nullptr},
        {"mnuAdminReport", nullptr},
        {"mnuDeletedSales", nullptr},
        {"mnuDeletedPurchase", nullptr},
        {"mnuRateChangeReport", nullptr},
        {"mnuAnalysisLine01", nullptr},
        {"mnuAnalysisReport", nullptr},
        {"mnuDaySummary", nullptr},
        {"mnuItemwiseProfitAnalysis", nullptr},
        {"mnuGraphicalAnalysisReport", nullptr},
        // Tools
        {"mnuUtility", nullptr},
        {"mnuHouseKeeping", nullptr},
        {"mnuBackup", nullptr},
        {"mnuRestore", nullptr},
        {"mnuToolsLine002", nullptr},
        {"mnuDataControls", nullptr},
        {"mnuDayOverProcess", nullptr},
        {"mnuToolsLine00", nullptr},
        {"mnuNumberInitialization", nullptr},
        {"mnuRearrangeStocks", ""},
        {"mnuDataRefresh", nullptr},
        {"mnuToolsDataLine01", nullptr},
        {"mnuBackupControls", "mnuBackupControlS"},
        {"mnuSoftwareControls", nullptr},
        {"mnuBackUpControls", "mnuBackupControlS"},
        {"mnuTaxMasterSettings", nullptr},
        {"mnuSalesEntrySettings", nullptr},
        {"mnuSalesPrintSettings", nullptr},
        {"mnuCustomerLabelPrint", nullptr},
        {"mnuPreFormat", nullptr},
        {"mnuToolsDataLine01a2", nullptr},
        {"mnuBarCodePrint", nullptr},
        {"mnuToolsDataLine01a", nullptr},
        {"mnuQueryExecutor", nullptr},
        {"mnuSendErrorLog", nullptr},
        {"mnuToolsDataLine02", nullptr},
        {"mnupagesetup", ""},
        {"mnuToolsLine01", nullptr},
        {"mnuUserControls", nullptr},
        {"mnuUserMaintenance", nullptr},
        {"mnuPasswordCreation", nullptr},
        {"mnuToolsLine02", nullptr},
        {"mnuCounter", ""},
        {"mnuCounterSelection", nullptr},
        {"mnuSalesmanAssign", nullptr},
    };
    return keys;
}

}  // namespace

// The number of keys and the items they govern, for the rights tree and the tests.
int menuKeyCount() { return static_cast<int>(keyTable().size()); }
QString menuKeyItem(int index) {
    const MenuKey& k = keyTable().at(index);
    return k.item ? QString::fromLatin1(k.item) : QString::fromLatin1(k.key);
}
QString menuKey(int index) { return QString::fromLatin1(keyTable().at(index).key); }

void frmMainKD::Set_Menus() {
    guarded("frmMainKD", "Set_Menus", [&] {
        // Rights that cannot be read grant nothing: the user gets the menus of a user without rows.
        Recordset rs = guarded("frmMainKD", "Set_Menus", Recordset(), [&] {
            return gConnection.OpenRecordset(
                QStringLiteral("SELECT MenuName, MenuDisplay FROM FORMRIGHTS WHERE UserCode = ? ORDER BY SortOrder"),
                {gUserCode});
        });
        if (rs.RecordCount() < 1) {
            menuItem(QStringLiteral("mnuMasters"))->setVisible(false);
            for (const char* name : {"mnuTransactions", "mnuReportS", "mnuUtility"})
                menuItem(QString::fromLatin1(name))->setEnabled(false);
            return;
        }
        for (; !rs.eof(); rs.MoveNext()) {
            const QString name = rs["MenuName"].text().toUpper().trimmed();
            if (name.isEmpty()) continue;
            const MenuKey* entry = nullptr;
            for (const MenuKey& k : keyTable()) {
                if (QString::fromLatin1(k.key).toUpper() == name) {
                    entry = &k;
                    break;
                }
            }
            if (!entry) continue;
            if (entry->item && !*entry->item) continue;
            QAction* item = menuItem(entry->item ? QString::fromLatin1(entry->item) : QString::fromLatin1(entry->key));
            if (!item)
                raiseError(340, QStringLiteral("Kavrol"), QStringLiteral("Control array element does not exist"));
            const Field display = rs["MenuDisplay"];
            if (!display.isNull() && Val(display.text()) == 0) {
                item->setVisible(false);
                QToolBar* bar = entry->bar == 'M'   ? tbMaster
                                : entry->bar == 'T' ? tbTransaction
                                : entry->bar == 'R' ? tbReports
                                                    : nullptr;
                if (bar)
                    for (int b : entry->buttons) bar->actions().at(b - 1)->setEnabled(false);
            } else {
                item->setVisible(true);
            }
        }
    });
}

}  // namespace kavrol
