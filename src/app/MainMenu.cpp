// The menu bar of the main window: every item with its name (the key of the user's rights rows) and
// caption, and what a click on it does.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <vector>

#include "app/frmMainKD.h"
#include "core/Installation.h"
#include "core/Public_Dec.h"
#include "core/Screens.h"
#include "platform/FormBase.h"
#include "platform/MsgBox.h"

namespace kavrol {

namespace {

enum Kind { Sub, Line, Form, Special, NoCommand };
enum Flags { None = 0, Modal = 1, Admin = 2, AdminNoBlank = 4, StartsOff = 8 };

struct MenuDef {
    int level;  // 0 on the menu bar, 1 under a top menu, ...
    const char* name;
    const char* caption;
    Kind kind;
    const char* form = nullptr;
    int flags = None;
};

// Every item in menu order; separators carry the names the rights rows know them by.
const std::vector<MenuDef>& menuTable() {
    static const std::vector<MenuDef> table{
        {0, "mnuMasters", "&Masters", Sub},
        {1, "mnuCompany", "&Company Details", Form, "frmCompany", Modal},
        {1, "mnuMasterLine01b", "-", Line},
        {1, "mnuStatutoryMaster", "Statutory &Master", Sub},
        {2, "mnuCommodity", "&Commodity Master", Form, "frmCommodityCatagory", Admin},
        {2, "mnuVat", "&VAT Category Master", Form, "frmVatCategory", Admin},
        {1, "mnuStatuatoryMasterLine", "-", Line},
        {1, "mnuSalesTypeMaster", "Sales &Type Master", Form, "frmSalesTypeMaster"},
        {1, "mnuMasterLine01b2", "-", Line},
        {1, "mnuCustomerMaster", "&Customer Master", Form, "frmCustomer", Modal},
        {1, "mnuSupplierMaster", "&Supplier Master", Form, "frmSupplier", Modal},
        {1, "mnuMasterLine01", "-", Line},
        {1, "mnustateMaster", "S&tate Master", Form, "frmStateMaster"},
        {1, "mnuAreaMaster", "&Area Master", Form, "frmAreaMaster", Modal},
        {1, "mnuMasterLine01c", "-", Line},
        {1, "mnuProduct", "&Product Master", Sub},
        {2, "mnuItemGroupMaster", "Item &Group Master", Form, "frmProductGroup", Modal},
        {2, "mnuLocationMaster", "Item &Location Master", Form, "frmLocation", Modal},
        {2, "mnuItemMakeMaster", "Item &Make Master", Form, "frmItemMakeMaster"},
        {2, "mnuMasterLine02bd", "-", Line},
        {2, "mnuItemMaster", "&Item - Product Master", Special},
        {2, "mnuMasterLine02b", "-", Line},
        {2, "mnuRateChange", "Item Rate &Change", Form, "frmRateChange"},
        {2, "mnuAssesmentRateEntry", "Item & Assesment Rate Entry", Form, "frmAssesmentEntry", Modal},
        {2, "mnuMasterLine02b1", "-", Line},
        {2, "mnuFreeOffer", "Free &Offer for Sales", Form, "frmFreeOffer"},
        {2, "mnuFreeOfferSalesAmount", "Free O&ffer for SalesAmount", Form, "frmAmountWiseDiscount", Modal},
        {2, "mnuMasterLine02b2", "-", Line},
        {2, "mnuSaleBlock", "&Block to Sell - (Bill Entry)", Form, "frmSaleBlock"},
        {2, "mnuMasterLine02ba", "-", Line},
        {2, "mnuItemOpeningBalanceEntry", "Product &Opening Balance", Form, "frmBatchOpening", AdminNoBlank},
        {1, "mnuMasterLine02", "-", Line},
        {1, "mnuAccountsMaster", "Account Master", Sub},
        {2, "mnuAccountGroup", "&Account Group", Form, "frmAccGroup", Modal},
        {2, "mnuAccountMasterLine", "-", Line},
        {2, "mnuGeneralAccounts", "&General Accounts", Form, "frmGeneral", Modal},
        {1, "mnuMasterLine03", "-", Line},
        {1, "mnuCounterMaster", "Co&unter Master", Form, "frmCounterMaster"},
        {1, "mnuSalesManMaster", "&Sales-Man Master", Form, "frmSalesMan"},
        {1, "mnuOfferCardMaster", "&Offer Card Master", Form, "frmOfferCard"},
        {1, "mnuMasterLine02c", "-", Line},
        {1, "mnuOpeningBalanceEntry", "Accounts Opening &Balance Entry", Form, "frmOpeningBalanceEntry", AdminNoBlank},

        {0, "mnuTransactions", "&Transactions", Sub},
        {1, "mnuSalesEntryMenu", "&Sales Entry", Sub},
        {2, "mnuOrderEntry", "Sales &Order Entry", Form, "frmSalesOrderEntry"},
        {2, "mnuOrderStatusEntry", "Sales Order Stat&us Entry", Form, "frmOrderStatusEntry"},
        {2, "mnuLineSO", "-", Line},
        {2, "mnuDeliveryChallan", "&Delilvery Challan", Form, "frmDC"},
        {2, "mnuEntryLineDC", "-", Line},
        {2, "mnuSalesEntry", "&Sales Entry", Special},
        {2, "mnuSalesOrderLine", "-", Line},
        {2, "mnuSalesReturn", "Sales &Return", Form, "frmSalesReturn"},
        {1, "mnuEntryLine01", "-", Line},
        {1, "mnuPurchaseEntryMenu", "&Purchase Entry", Sub},
        {2, "mnuPOMaster", "Purchase Order Entry", Form, "frmPOMaster"},
        {2, "mnuEntryPOLine", "-", Line},
        {2, "mnuPurchaseEntry", "&Purchase Entry", Form, "frmPurchase"},
        {2, "mnuPurchaseReturnEntry", "Purchase &Return Entry", Form, "frmPurchaseReturn"},
        {1, "mnuEntryLine02", "-", Line},
        {1, "mnuAccountsEntry", "&Accounts Entry", Sub},
        {2, "mnuReceipts", "Rec&eipts Entry", Special},
        {2, "mnuPayments", "P&ayments Entry", Special},
        {2, "mnuJournalVoucher", "&Journal Voucher", Form, "frmJournalVoucher"},
        {2, "mnuAccountsEntryLine", "-", Line},
        {2, "mnuCounterCashEntry", "&Counter Cash Entry", Form, "frmCounterCashPaid"},
        {1, "mnuEntryLine03", "-", Line},
        {1, "mnuProductTransfer", "Product &Transfer", Sub},
        {2, "mnuProductTransferOutEntry", "Product Transfer &Out Entry", Form, "frmItemTransferOut"},
        {2, "mnuProductTransferLine01", "-", Line},
        {2, "mnuProductTransferInEntry", "Product Transfer &In Entry", Form, "frmItemTransferIn"},

        {0, "mnuReportS", "&Reports", Sub},
        {1, "mnuReportSales", "&Sales Report", Sub},
        {2, "mnuReportOrder", "&Sales Order Report", Sub},
        {3, "mnuOrderReport", "Sales O&rder Report", Form, "frmOrderEntryReport"},
        {3, "mnuOrderPendingReport", "Order &Pending Report", Form, "frmOrderPendingReport"},
        {3, "mnuOrderPendingVsStock", "Order Pending Vs &Stock ", Form, "frmOrderPendingVsStock"},
        {2, "mnuReportLine01SO", "-", Line},
        {2, "mnuSalesRelatedReports", "&Sales Related Reports", Sub},
        {3, "mnuSalesReport2", "&Sales Report Type 1", Form, "frmSalesReport2"},
        {3, "mnuSalesReport", "Sales Report - &Type 2", Form, "frmSalesReport"},
        {3, "mnuCustomerSalesReport", "Customer wise Sales Report", Form, "frmSalesCustomerReport"},
        {3, "mnuItemTransferOut", "&Item Transfer Out Report", Form, "frmItemTransferOutReport"},
        {3, "mnuReportLine01a2", "-", Line},
        {3, "mnuSalesman", "Sales &Man Report", Form, "frmSalesmanReport"},
        {3, "mnuCreditCardSales", "Credit Card Sales Report", Form, "frmCreditCardSalesReport"},
        {3, "mnuReportLine01ab", "-", Line},
        {3, "mnuCollectionReport", "&Collection Report", Form, "frmCollectionReport"},
        {3, "mnuReportLine01a", "-", Line},
        {3, "mnuOutstandingReport", "&Outstanding Report", Form, "frmOutStandingReport"},
        {3, "mnuOutstandingAgewiseReport", "&Agewise Outstanding Report", Form, "frmOutstandingAgewiseReport"},
        {3, "mnuReportLine01b", "-", Line},
        {3, "mnuOutstandingRemainder", "Outstanding &Reminder Prepration", Form, "frmOutStandingReminder"},
        {3, "mnuReminderLetterReport", "Outstanding Reminder &Letter - Report", Form, "frmOutStandingReminderReport"},
        {3, "mnuReportLine01bc", "-", Line},
        {3, "mnuSalesReturnReportType2", "Sales Return Report", Form, "frmSalesReturnReport2"},
        {3, "mnuSalesBaseReminder", "Sales Base Reminder Report", Form, "frmSalesBaseReminder"},
        {2, "mnuReportLine01c", "-", Line},
        {2, "mnuDCReport", "&Delivery Challan Report - [DC]", Form, "frmDCReport"},
        {2, "mnuReportLine01FO", "-", Line},
        {2, "mnuFreeOfferReports", "&Free Offer Reports", Sub},
        {3, "mnuOfferReport", "&Offer Card Sales Report", Form, "frmOfferReport"},
        {3, "mnuItemFreeOfferAmountwise", "Item Free Offer Amount wise Report", Form, "frmFreeAmountWise"},
        {3, "mnuItemFreeOfferReport", "Item Free Offer Report", Form, "frmFreeOfferReport"},
        {1, "mnuReportLine01d", "-", Line},
        {1, "mnuPurchaseReports", "&Purchase Reports", Sub},
        {2, "mnuPurchaseOrderReport", "&Purchase Order Report", Sub},
        {3, "mnuPOReport", "Purchase Order  Report", Form, "frmPOMasterReport"},
        {3, "mnuPurchaseOrderReportLine", "-", Line},
        {3, "mnuPurchaseOrderPendingReport", "Purchase Order &Pending Report", Form, "frmPOPedingReport"},
        {2, "mnuReportLine02", "-", Line},
        {2, "mnuReportPurchase", "&Purchase Report", Sub},
        {3, "mnuPurchaseReport", "P&urchase Entry Report", Form, "frmPurchaseReport"},
        {3, "mnuPurchaseReportLine", "-", Line},
        {3, "mnuPurchaseReturnReport", "Purchase &Return Report", Form, "frmPurchaseReturnReport"},
        {3, "mnuPaymentPending", "Payment Pending Report", Form, "frmPaymentPending"},
        {3, "mnuItemTransferIn", "&Item Transfer In Report", Form, "frmItemTransferInReport"},
        {1, "mnuReportLine02d", "-", Line},
        {1, "mnuAccountsReport", "&Accounts Report", Sub},
        {2, "mnuDailyReceiptsPayments", "Daily &Receipts && Payments", Form, "frmRecptPaymtAsOn"},
        {2, "mnuGeneralReceiptsPayments", "&General Receipts && Payments", Form, "frmRecptPaymtRep"},
        {2, "mnuReportLine02b", "-", Line},
        {2, "mnuLedgerAccount", "&Ledger Account Report", Form, "frmLedger"},
        {2, "mnuTrialBalance", "&Trial Balance", Form, "frmTrialBalance"},
        {2, "mnuProfitLoss", "&Profit and Loss A/c.", Form, "frmProfitLoss"},
        {2, "mnuReportLine02c2", "-", Line},
        {2, "mnuSalesTaxReport", "&Sales Tax Report", Form, "frmTaxReport"},
        {2, "mnuSalesAndPurchaseTaxReport", "S&ales && Purchase Tax Report", Form, "frmSalesAndPurchaseTaxReport"},
        {2, "mnuReportLine02c", "-", Line},
        {2, "mnuVATReport", "&VAT Return Report", Sub},
        {3, "mnuVATAnnexureI", "Annexure I", Form, "frmAnnexureI"},
        {3, "mnuVATAnnexureII", "Annexure II", Form, "frmAnnexureII"},
        {3, "mnuVATAnnexureIII", "Annexure III", Form, "frmAnnexureIII"},
        {3, "mnuEfiling", "E Filing", Form, "frmEFiling", Modal},
        {3, "mnuVatReturnReportLine", "-", Line},
        {3, "mnuVATFormI", "Form I", Form, "frmFormI"},
        {1, "mnuReportLine04", "-", Line},
        {1, "mnuStockReport", "St&ock Report", Sub},
        {2, "mnuStockReport1", "&Stock Report", Form, "frmStockReport"},
        {2, "mnuMinimumMaximumStockReport", "&Minimum && Maximum Stock", Form, "frmMiniMaxStockReport"},
        {2, "mnuSalesAndStockReport", "Sales and Stock Report", Form, "frmSalesStockReport"},
        {2, "mnuStoreLedger", "S&tore Ledger ", Form, "frmStoreLedger"},
        {2, "mnuLine06", "-", Line},
        {2, "mnuPharmaStockReport", "P&harma Stock Report", Form, "frmStockReportPharma"},
        {2, "mnuExpiryReport", "&Expiry Date Report", Form, "frmExpiryReport"},
        {1, "mnuReportLine03", "-", Line},
        {1, "mnuMasterReport", "&Master Report", Sub},
        {2, "mnuCustomerReport", "&Customer Report", Form, "frmCustomerReport"},
        {2, "mnuSupplierReport", "&Supplier Report", Form, "frmSupplierReport"},
        {2, "mnuMasterReportLine", "-", Line},
        {2, "mnuItemReport", "&Item Report", Form, "frmItemReport"},
        {1, "mnuReportLine05", "-", Line},
        {1, "mnuAdminReport", "&Administrative", Sub},
        {2, "mnuDeletedSales", "Delet&ed Sales", Form, "frmDeletedSales", Admin},
        {2, "mnuDeletedPurchase", "Deleted &Purchase", Form, "frmDeletedPurchase", Admin},
        {2, "mnuAdministrativeLine", "-", Line},
        {2, "mnuRateChangeReport", "&Rate Change Report", Form, "frmRateChangeRep"},
        {1, "mnuAnalysisLine01", "-", Line},
        {1, "mnuAnalysisReport", "&Analysis Report", Sub},
        {2, "mnuDaySummary", "&Day Summary", Form, "frmDaySummary"},
        {2, "mnuItemwiseProfitAnalysis", "Itemwise &Profit Analysis", Form, "frmProfitReport"},
        {2, "mnuGraphicalLine", "-", Line},
        {2, "mnuGraphicalAnalysisReport", "&Graphical Analysis Report", Form, "frmReportGraph"},

        {0, "mnuUtility", "T&ools", Sub},
        {1, "mnuHouseKeeping", "&House Keeping", Sub},
        {2, "mnuBackup", "&Backup Database", Form, "frmBackUp", Modal},
        {2, "mnuRestore", "&Restore Database", Form, "frmRestore", Modal},
        {2, "mnuHouseKeepingLine", "-", Line},
        {2, "mnuCompactDataBase", "&Compact & Repair Database", Form, "frmCompactMDB", Modal},
        {2, "mnuHouseKeepingLine02", "-", Line},
        {1, "mnuToolsLine002", "-", Line},
        {1, "mnuDataControls", "&Data Controls", Sub},
        {2, "mnuDayOverProcess", "&Day Over Process", Form, "frmDayOver"},
        {2, "mnuToolsLine00", "-", Line},
        {2, "mnuNumberInitialization", "Number &Initialization", Form, "frmNumberInitialize", Admin},
        {2, "mnuDataRefresh", "Data &Refresh - (Removal)", Special, nullptr, Admin},
        {2, "mnuToolsDataLine01", "-", Line},
        {2, "mnuPreFormat", "&Printed Format Setup", Form, "frmPreFormat", Admin},
        {2, "mnuToolsDataLine01a2", "-", Line},
        {2, "mnuBarCodePrint", "&BarCode Print - For Product Label", Form, "frmBarCodePrint"},
        {2, "mnuCustomerLabelPrint", "Customer Address &Label Print", NoCommand},
        {2, "mnuToolsDataLine01a", "-", Line},
        {2, "mnuQueryExecutor", "&Query Executor", Form, "frmQuery", Admin | Modal},
        {2, "mnuToolsDataLine01c", "-", Line},
        {2, "mnuSendErrorLog", "&Send Error Log", Special},
        {1, "mnuToolsDataLine02", "-", Line},
        {1, "mnuSoftwareControls", "&Software Controls Settings", Sub},
        {2, "mnuBackupControlS", "&Backup Control Settings", Form, "frmBackupControls"},
        {2, "mnuBackupControlSettingsLine", "-", Line},
        {2, "mnuCommonControls", "&Common Controls Settings", Form, "frmCommonControls"},
        {2, "mnuTaxMasterSettings", "&Tax Master Settings", Form, "frmTaxControls"},
        {2, "mnuSalesEntrySettings", "&Sales Entry Settings", Form, "frmSalesEntryControls"},
        {2, "mnuSalesPrintSettings", "Sales &Print Settings", Form, "frmSalesPrintControls"},
        {2, "mnuSoftwareSettingsLine", "-", Line},
        {2, "mnuSMSModemSettings", "SMS &Modem Settings", Form, "frmComSettings", StartsOff},
        {2, "mnuSoftwareSettingsLine02", "-", Line},
        {2, "mnuSMSSettings", "SMS Settings", Form, "frmSMSSettings", AdminNoBlank},
        {2, "mnuEmailSettings", "Email Settings", Form, "frmEmailSettings", StartsOff},
        {1, "mnuToolsLine01", "-", Line},
        {1, "mnuUserControls", "&User Controls", Sub},
        {2, "mnuUserMaintenance", "&User Maintenance", Form, "frmUser", Admin},
        {2, "mnuPasswordCreation", "&Password Updation", Form, "frmPassword"},
        {2, "mnuToolsSeperator3", "-", Line},
        {2, "mnuUserRights", "User &Rights", Form, "frmUserRights"},
        {1, "mnuToolsLine02", "-", Line},
        {1, "mnuCounterSelection", "&Counter Selection", Form, "frmCounterSet", Admin},
        {1, "mnuSalesmanAssign", "Sales Man &Assign", Form, "frmSalesmanAssign", Modal},
        {1, "mnuSalesManCommisionEntry", "Sales Man Commision Entry", Form, "frmSalesManComissionAsignEntry"},

        {0, "mnuHelp", "&Help", Special},
        {0, "mnuExit", "E&xit", Special},
    };
    return table;
}

const MenuDef* findDef(const QString& name) {
    for (const MenuDef& d : menuTable())
        if (name == QLatin1String(d.name)) return &d;
    return nullptr;
}

}  // namespace

void frmMainKD::buildMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("menuBar"));
    std::vector<QMenu*> parents;  // parents[level - 1] holds the sub-menu of that level
    for (const MenuDef& d : menuTable()) {
        const QString name = QString::fromLatin1(d.name);
        const QString caption = qtCaption(QString::fromLatin1(d.caption));
        parents.resize(d.level);
        QAction* action = nullptr;
        if (d.kind == Sub) {
            auto* menu = new QMenu(caption, d.level == 0 ? static_cast<QWidget*>(bar) : parents.back());
            menu->setObjectName(name + QStringLiteral("_menu"));
            if (d.level == 0)
                bar->addMenu(menu);
            else
                parents.back()->addMenu(menu);
            action = menu->menuAction();
            parents.push_back(menu);
        } else if (d.kind == Line) {
            action = parents.back()->addSeparator();
        } else {
            action = new QAction(caption, this);
            if (d.level == 0)
                bar->addAction(action);
            else
                parents.back()->addAction(action);
            connect(action, &QAction::triggered, this, [this, name] { menuClick(name); });
        }
        action->setObjectName(name);
        if (d.flags & StartsOff) action->setEnabled(false);
        items_.insert(name, action);
    }
}

QAction* frmMainKD::menuItem(const QString& name) const { return items_.value(name); }

QStringList frmMainKD::menuItemNames() const {
    QStringList names;
    for (const MenuDef& d : menuTable()) names << QString::fromLatin1(d.name);
    return names;
}

void frmMainKD::command(const QString& handler, const std::function<void()>& body) {
    try {
        body();
    } catch (...) {
        Err.setFrom(std::current_exception());
        ErrorHandler(QStringLiteral("frmMainKD"), handler);
    }
}

bool frmMainKD::adminGuard(const QString& refusal) {
    if (gUserType == 1) return true;
    MsgBox(refusal, vbCritical + vbOKOnly, QStringLiteral("Warning"));
    return false;
}

void frmMainKD::openScreen(const QString& formName, bool modal) {
    Screens::show(formName, modal ? Screens::Mode::Modal : Screens::Mode::Modeless);
}

void frmMainKD::openSalesEntry() {
    openScreen(CONTROLS.BillEntryQuickMode ? QStringLiteral("frmSalesBatch") : QStringLiteral("frmSales"), false);
}

void frmMainKD::openVoucherScreen(bool receipt) {
    Screens::show(QStringLiteral("frmRecptPaymt"), receipt ? Screens::Mode::Modeless : Screens::Mode::Modal,
                  [receipt](QWidget* screen) {
                      const QString option = receipt ? QStringLiteral("optReceipt") : QStringLiteral("optPayment");
                      if (auto* button = screen->findChild<QRadioButton*>(option)) button->setChecked(true);
                      screen->setWindowTitle(receipt ? QStringLiteral("Receipts") : QStringLiteral("Payment"));
                  });
}

void frmMainKD::menuClick(const QString& name) {
    const MenuDef* d = findDef(name);
    if (!d) return;
    command(name + QStringLiteral("_Click"), [&] {
        if (d->flags & Admin && !adminGuard(QStringLiteral(" Access Denied"))) return;
        if (d->flags & AdminNoBlank && !adminGuard(QStringLiteral("Access Denied"))) return;
        if (d->kind == Form) {
            openScreen(QString::fromLatin1(d->form), d->flags & Modal);
            return;
        }
        if (name == QLatin1String("mnuSalesEntry")) {
            openSalesEntry();
        } else if (name == QLatin1String("mnuItemMaster")) {
            if (!gProductForm.isEmpty()) openScreen(gProductForm, true);
        } else if (name == QLatin1String("mnuReceipts")) {
            openVoucherScreen(true);
        } else if (name == QLatin1String("mnuPayments")) {
            openVoucherScreen(false);
        } else if (name == QLatin1String("mnuDataRefresh")) {
            gPassPromptTarget = 1;
            openScreen(QStringLiteral("frmPassPrompt"), false);
        } else if (name == QLatin1String("mnuSendErrorLog")) {
            CreateErrorLog();
        } else if (name == QLatin1String("mnuHelp")) {
            MsgBox(QStringLiteral("Please visit ") + SupportWebAddress(), vbInformation + vbOKOnly, windowTitle());
        } else if (name == QLatin1String("mnuExit")) {
            close();
        }
    });
}

}  // namespace kavrol
