#include <QAction>
#include <QFile>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QToolBar>

#include "ShellFixture.h"
#include "app/frmMainKD.h"
#include "core/Settings.h"
#include "platform/FormBase.h"

namespace kavrol::test {
namespace {

using MainMenuTest = ShellTest;

// Every item of the menu tree in menu order, top menu by top menu, with its caption as the users know it
// and the item it stands under (none: on the menu bar). Separators are not items.
struct MenuItem {
    const char* name;
    const char* caption;
    const char* parent;
};
const MenuItem kMenu[] = {
    {"mnuMasters", "&Masters", ""},
    {"mnuCompany", "&Company Details", "mnuMasters"},
    {"mnuStatutoryMaster", "Statutory &Master", "mnuMasters"},
    {"mnuCommodity", "&Commodity Master", "mnuStatutoryMaster"},
    {"mnuVat", "&VAT Category Master", "mnuStatutoryMaster"},
    {"mnuSalesTypeMaster", "Sales &Type Master", "mnuMasters"},
    {"mnuCustomerMaster", "&Customer Master", "mnuMasters"},
    {"mnuSupplierMaster", "&Supplier Master", "mnuMasters"},
    {"mnustateMaster", "S&tate Master", "mnuMasters"},
    {"mnuAreaMaster", "&Area Master", "mnuMasters"},
    {"mnuProduct", "&Product Master", "mnuMasters"},
    {"mnuItemGroupMaster", "Item &Group Master", "mnuProduct"},
    {"mnuLocationMaster", "Item &Location Master", "mnuProduct"},
    {"mnuItemMakeMaster", "Item &Make Master", "mnuProduct"},
    {"mnuItemMaster", "&Item - Product Master", "mnuProduct"},
    {"mnuRateChange", "Item Rate &Change", "mnuProduct"},
    {"mnuAssesmentRateEntry", "Item & Assesment Rate Entry", "mnuProduct"},
    {"mnuFreeOffer", "Free &Offer for Sales", "mnuProduct"},
    {"mnuFreeOfferSalesAmount", "Free O&ffer for SalesAmount", "mnuProduct"},
    {"mnuSaleBlock", "&Block to Sell - (Bill Entry)", "mnuProduct"},
    {"mnuItemOpeningBalanceEntry", "Product &Opening Balance", "mnuProduct"},
    {"mnuAccountsMaster", "Account Master", "mnuMasters"},
    {"mnuAccountGroup", "&Account Group", "mnuAccountsMaster"},
    {"mnuGeneralAccounts", "&General Accounts", "mnuAccountsMaster"},
    {"mnuCounterMaster", "Co&unter Master", "mnuMasters"},
    {"mnuSalesManMaster", "&Sales-Man Master", "mnuMasters"},
    {"mnuOfferCardMaster", "&Offer Card Master", "mnuMasters"},
    {"mnuOpeningBalanceEntry", "Accounts Opening &Balance Entry", "mnuMasters"},
    {"mnuTransactions", "&Transactions", ""},
    {"mnuSalesEntryMenu", "&Sales Entry", "mnuTransactions"},
    {"mnuOrderEntry", "Sales &Order Entry", "mnuSalesEntryMenu"},
    {"mnuOrderStatusEntry", "Sales Order Stat&us Entry", "mnuSalesEntryMenu"},
    {"mnuDeliveryChallan", "&Delilvery Challan", "mnuSalesEntryMenu"},
    {"mnuSalesEntry", "&Sales Entry", "mnuSalesEntryMenu"},
    {"mnuSalesReturn", "Sales &Return", "mnuSalesEntryMenu"},
    {"mnuPurchaseEntryMenu", "&Purchase Entry", "mnuTransactions"},
    {"mnuPOMaster", "Purchase Order Entry", "mnuPurchaseEntryMenu"},
    {"mnuPurchaseEntry", "&Purchase Entry", "mnuPurchaseEntryMenu"},
    {"mnuPurchaseReturnEntry", "Purchase &Return Entry", "mnuPurchaseEntryMenu"},
    {"mnuAccountsEntry", "&Accounts Entry", "mnuTransactions"},
    {"mnuReceipts", "Rec&eipts Entry", "mnuAccountsEntry"},
    {"mnuPayments", "P&ayments Entry", "mnuAccountsEntry"},
    {"mnuJournalVoucher", "&Journal Voucher", "mnuAccountsEntry"},
    {"mnuCounterCashEntry", "&Counter Cash Entry", "mnuAccountsEntry"},
    {"mnuProductTransfer", "Product &Transfer", "mnuTransactions"},
    {"mnuProductTransferOutEntry", "Product Transfer &Out Entry", "mnuProductTransfer"},
    {"mnuProductTransferInEntry", "Product Transfer &In Entry", "mnuProductTransfer"},
    {"mnuReportS", "&Reports", ""},
    {"mnuReportSales", "&Sales Report", "mnuReportS"},
    {"mnuReportOrder", "&Sales Order Report", "mnuReportSales"},
    {"mnuOrderReport", "Sales O&rder Report", "mnuReportOrder"},
    {"mnuOrderPendingReport", "Order &Pending Report", "mnuReportOrder"},
    {"mnuOrderPendingVsStock", "Order Pending Vs &Stock ", "mnuReportOrder"},  // one trailing blank
    {"mnuSalesRelatedReports", "&Sales Related Reports", "mnuReportSales"},
    {"mnuSalesReport2", "&Sales Report Type 1", "mnuSalesRelatedReports"},
    {"mnuSalesReport", "Sales Report - &Type 2", "mnuSalesRelatedReports"},
    {"mnuCustomerSalesReport", "Customer wise Sales Report", "mnuSalesRelatedReports"},
    {"mnuItemTransferOut", "&Item Transfer Out Report", "mnuSalesRelatedReports"},
    {"mnuSalesman", "Sales &Man Report", "mnuSalesRelatedReports"},
    {"mnuCreditCardSales", "Credit Card Sales Report", "mnuSalesRelatedReports"},
    {"mnuCollectionReport", "&Collection Report", "mnuSalesRelatedReports"},
    {"mnuOutstandingReport", "&Outstanding Report", "mnuSalesRelatedReports"},
    {"mnuOutstandingAgewiseReport", "&Agewise Outstanding Report", "mnuSalesRelatedReports"},
    {"mnuOutstandingRemainder", "Outstanding &Reminder Prepration", "mnuSalesRelatedReports"},
    {"mnuReminderLetterReport", "Outstanding Reminder &Letter - Report", "mnuSalesRelatedReports"},
    {"mnuSalesReturnReportType2", "Sales Return Report", "mnuSalesRelatedReports"},
    {"mnuSalesBaseReminder", "Sales Base Reminder Report", "mnuSalesRelatedReports"},
    {"mnuDCReport", "&Delivery Challan Report - [DC]", "mnuReportSales"},
    {"mnuFreeOfferReports", "&Free Offer Reports", "mnuReportSales"},
    {"mnuOfferReport", "&Offer Card Sales Report", "mnuFreeOfferReports"},
    {"mnuItemFreeOfferAmountwise", "Item Free Offer Amount wise Report", "mnuFreeOfferReports"},
    {"mnuItemFreeOfferReport", "Item Free Offer Report", "mnuFreeOfferReports"},
    {"mnuPurchaseReports", "&Purchase Reports", "mnuReportS"},
    {"mnuPurchaseOrderReport", "&Purchase Order Report", "mnuPurchaseReports"},
    {"mnuPOReport", "Purchase Order  Report", "mnuPurchaseOrderReport"},  // two blanks
    {"mnuPurchaseOrderPendingReport", "Purchase Order &Pending Report", "mnuPurchaseOrderReport"},
    {"mnuReportPurchase", "&Purchase Report", "mnuPurchaseReports"},
    {"mnuPurchaseReport", "P&urchase Entry Report", "mnuReportPurchase"},
    {"mnuPurchaseReturnReport", "Purchase &Return Report", "mnuReportPurchase"},
    {"mnuPaymentPending", "Payment Pending Report", "mnuReportPurchase"},
    {"mnuItemTransferIn", "&Item Transfer In Report", "mnuReportPurchase"},
    {"mnuAccountsReport", "&Accounts Report", "mnuReportS"},
    {"mnuDailyReceiptsPayments", "Daily &Receipts && Payments", "mnuAccountsReport"},
    {"mnuGeneralReceiptsPayments", "&General Receipts && Payments", "mnuAccountsReport"},
    {"mnuLedgerAccount", "&Ledger Account Report", "mnuAccountsReport"},
    {"mnuTrialBalance", "&Trial Balance", "mnuAccountsReport"},
    {"mnuProfitLoss", "&Profit and Loss A/c.", "mnuAccountsReport"},
    {"mnuSalesTaxReport", "&Sales Tax Report", "mnuAccountsReport"},
    {"mnuSalesAndPurchaseTaxReport", "S&ales && Purchase Tax Report", "mnuAccountsReport"},
    {"mnuVATReport", "&VAT Return Report", "mnuAccountsReport"},
    {"mnuVATAnnexureI", "Annexure I", "mnuVATReport"},
    {"mnuVATAnnexureII", "Annexure II", "mnuVATReport"},
    {"mnuVATAnnexureIII", "Annexure III", "mnuVATReport"},
    {"mnuEfiling", "E Filing", "mnuVATReport"},
    {"mnuVATFormI", "Form I", "mnuVATReport"},
    {"mnuStockReport", "St&ock Report", "mnuReportS"},
    {"mnuStockReport1", "&Stock Report", "mnuStockReport"},
    {"mnuMinimumMaximumStockReport", "&Minimum && Maximum Stock", "mnuStockReport"},
    {"mnuSalesAndStockReport", "Sales and Stock Report", "mnuStockReport"},
    {"mnuStoreLedger", "S&tore Ledger ", "mnuStockReport"},  // one trailing blank
    {"mnuPharmaStockReport", "P&harma Stock Report", "mnuStockReport"},
    {"mnuExpiryReport", "&Expiry Date Report", "mnuStockReport"},
    {"mnuMasterReport", "&Master Report", "mnuReportS"},
    {"mnuCustomerReport", "&Customer Report", "mnuMasterReport"},
    {"mnuSupplierReport", "&Supplier Report", "mnuMasterReport"},
    {"mnuItemReport", "&Item Report", "mnuMasterReport"},
    {"mnuAdminReport", "&Administrative", "mnuReportS"},
    {"mnuDeletedSales", "Delet&ed Sales", "mnuAdminReport"},
    {"mnuDeletedPurchase", "Deleted &Purchase", "mnuAdminReport"},
    {"mnuRateChangeReport", "&Rate Change Report", "mnuAdminReport"},
    {"mnuAnalysisReport", "&Analysis Report", "mnuReportS"},
    {"mnuDaySummary", "&Day Summary", "mnuAnalysisReport"},
    {"mnuItemwiseProfitAnalysis", "Itemwise &Profit Analysis", "mnuAnalysisReport"},
    {"mnuGraphicalAnalysisReport", "&Graphical Analysis Report", "mnuAnalysisReport"},
    {"mnuUtility", "T&ools", ""},
    {"mnuHouseKeeping", "&House Keeping", "mnuUtility"},
    {"mnuBackup", "&Backup Database", "mnuHouseKeeping"},
    {"mnuRestore", "&Restore Database", "mnuHouseKeeping"},
    {"mnuCompactDataBase", "&Compact & Repair Database", "mnuHouseKeeping"},
    {"mnuDataControls", "&Data Controls", "mnuUtility"},
    {"mnuDayOverProcess", "&Day Over Process", "mnuDataControls"},
    {"mnuNumberInitialization", "Number &Initialization", "mnuDataControls"},
    {"mnuDataRefresh", "Data &Refresh - (Removal)", "mnuDataControls"},
    {"mnuPreFormat", "&Printed Format Setup", "mnuDataControls"},
    {"mnuBarCodePrint", "&BarCode Print - For Product Label", "mnuDataControls"},
    {"mnuCustomerLabelPrint", "Customer Address &Label Print", "mnuDataControls"},
    {"mnuQueryExecutor", "&Query Executor", "mnuDataControls"},
    {"mnuSendErrorLog", "&Send Error Log", "mnuDataControls"},
    {"mnuSoftwareControls", "&Software Controls Settings", "mnuUtility"},
    {"mnuBackupControlS", "&Backup Control Settings", "mnuSoftwareControls"},
    {"mnuCommonControls", "&Common Controls Settings", "mnuSoftwareControls"},
    {"mnuTaxMasterSettings", "&Tax Master Settings", "mnuSoftwareControls"},
    {"mnuSalesEntrySettings", "&Sales Entry Settings", "mnuSoftwareControls"},
    {"mnuSalesPrintSettings", "Sales &Print Settings", "mnuSoftwareControls"},
    {"mnuSMSModemSettings", "SMS &Modem Settings", "mnuSoftwareControls"},
    {"mnuSMSSettings", "SMS Settings", "mnuSoftwareControls"},
    {"mnuEmailSettings", "Email Settings", "mnuSoftwareControls"},
    {"mnuUserControls", "&User Controls", "mnuUtility"},
    {"mnuUserMaintenance", "&User Maintenance", "mnuUserControls"},
    {"mnuPasswordCreation", "&Password Updation", "mnuUserControls"},
    {"mnuUserRights", "User &Rights", "mnuUserControls"},
    {"mnuCounterSelection", "&Counter Selection", "mnuUtility"},
    {"mnuSalesmanAssign", "Sales Man &Assign", "mnuUtility"},
    {"mnuSalesManCommisionEntry", "Sales Man Commision Entry", "mnuUtility"},
    {"mnuHelp", "&Help", ""},
    {"mnuExit", "E&xit", ""},
};

// The items of a menu and of its sub-menus, depth first, as (name, text, parent).
void collectItems(const QList<QAction*>& actions, const QString& parent, std::vector<QStringList>& items) {
    for (QAction* a : actions) {
        if (a->isSeparator()) continue;
        items.push_back({a->objectName(), a->text(), parent});
        if (a->menu()) collectItems(a->menu()->actions(), a->objectName(), items);
    }
}

TEST_F(MainMenuTest, TheMenuBarHoldsEveryItemWithItsCaptionInItsPlace) {
    frmMainKD* main = mainFor(100001, 1, "Administrator");
    std::vector<QStringList> built;
    collectItems(main->menuBar()->actions(), QString(), built);
    std::vector<QStringList> expected;
    for (const MenuItem& item : kMenu)
        expected.push_back({item.name, qtCaption(QString::fromLatin1(item.caption)), item.parent});
    for (size_t i = 0; i < std::max(built.size(), expected.size()); ++i) {
        const QStringList want = i < expected.size() ? expected[i] : QStringList{};
        const QStringList got = i < built.size() ? built[i] : QStringList{};
        EXPECT_EQ(got, want) << "item " << i;
    }
    for (const MenuItem& item : kMenu) EXPECT_EQ(main->menuItem(item.name), main->findChild<QAction*>(item.name));

    // The two settings of the messaging side start switched off.
    EXPECT_FALSE(main->menuItem("mnuSMSModemSettings")->isEnabled());
    EXPECT_FALSE(main->menuItem("mnuEmailSettings")->isEnabled());
    // Every key of the per-user menus that names an item finds it in the tree.
    ASSERT_EQ(menuKeyCount(), 182);
    for (int i = 0; i < menuKeyCount(); ++i) {
        if (menuKeyItem(i).isEmpty()) continue;
        EXPECT_NE(main->menuItem(menuKeyItem(i)), nullptr) << menuKey(i).toStdString();
    }
}

// The text a menu draws, as Qt draws it: an "&" is not drawn and marks the character after it as the
// access key; "&&" draws one "&".
QString drawnText(const QString& text) {
    QString drawn;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size()) ++i;
        drawn += text[i];
    }
    return drawn;
}

TEST_F(MainMenuTest, MenusShowTheirAmpersandsAndMarkOnlyLettersAsKeys) {
    frmMainKD* main = mainFor(100001, 1, "Administrator");
    const struct {
        const char* item;
        const char* drawn;
        const char* key;
    } cases[] = {
        {"mnuCompactDataBase", "Compact & Repair Database", "Alt+C"},
        {"mnuAssesmentRateEntry", "Item & Assesment Rate Entry", ""},
        {"mnuDailyReceiptsPayments", "Daily Receipts & Payments", "Alt+R"},
        {"mnuSalesAndPurchaseTaxReport", "Sales & Purchase Tax Report", "Alt+A"},
        {"mnuUtility", "Tools", "Alt+O"},
    };
    for (const auto& c : cases) {
        const QString text = main->menuItem(c.item)->text();
        EXPECT_EQ(drawnText(text), c.drawn) << c.item;
        EXPECT_EQ(QKeySequence::mnemonic(text).toString(), c.key) << c.item;
    }
    // No item marks a blank (drawn as a stray underscore) or ends on a lone "&".
    for (const QString& name : main->menuItemNames()) {
        const QString text = main->menuItem(name)->text();
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i] != QLatin1Char('&')) continue;
            ASSERT_LT(i + 1, text.size()) << name.toStdString();
            EXPECT_FALSE(text[i + 1].isSpace()) << name.toStdString() << ": " << text.toStdString();
            if (text[i + 1] == QLatin1Char('&')) ++i;
        }
    }
}

TEST_F(MainMenuTest, CommandsOpenTheirScreenOnceAndModalWhereTheySay) {
    frmMainKD* main = mainFor(100001, 1, "Administrator");
    standIn("frmStateMaster");
    standIn("frmCustomer");
    main->menuClick("mnustateMaster");
    main->menuClick("mnustateMaster");
    EXPECT_EQ(StandInScreen::made, 1);  // the second click brings the open screen forward
    EXPECT_TRUE(!Screens::existing("frmStateMaster")->isHidden());

    QString modal;
    onModal([&](QWidget* form) {
        modal = form->objectName();
        form->close();
    });
    main->menuClick("mnuCustomerMaster");
    EXPECT_EQ(modal, "frmCustomer");

    // A screen that is not built yet opens nothing, and nothing fails.
    main->menuClick("mnuTrialBalance");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ERRENTRY").toInt(), 0);
}

TEST_F(MainMenuTest, AdministratorOnlyCommandsRefuseOtherUserTypes) {
    standIn("frmCommodityCatagory");
    standIn("frmBatchOpening");
    standIn("frmPassPrompt");
    frmMainKD* main = mainFor(5, 2);
    const struct {
        const char* item;
        const char* refusal;
    } cases[] = {{"mnuCommodity", " Access Denied"},
                 {"mnuItemOpeningBalanceEntry", "Access Denied"},
                 {"mnuOpeningBalanceEntry", "Access Denied"},
                 {"mnuDataRefresh", " Access Denied"},
                 {"mnuQueryExecutor", " Access Denied"}};
    for (const auto& c : cases) {
        messages.expect(c.refusal);
        main->menuClick(c.item);
        EXPECT_EQ(messages.shown().back().prompt, c.refusal) << c.item;
        EXPECT_EQ(messages.shown().back().title, "Warning");
        EXPECT_EQ(messages.shown().back().icon(), MsgIcon::Critical);
    }
    EXPECT_EQ(StandInScreen::made, 0);
    EXPECT_EQ(gPassPromptTarget, 0);

    // Any user of the administrator type passes, whatever the code.
    gUserType = 1;
    main->menuClick("mnuCommodity");
    main->menuClick("mnuDataRefresh");
    EXPECT_EQ(gPassPromptTarget, 1);
    EXPECT_TRUE(!Screens::existing("frmPassPrompt")->isHidden());
}

TEST_F(MainMenuTest, SalesEntryAndItemMasterFollowTheSettings) {
    standIn("frmSales");
    standIn("frmSalesBatch");
    standIn("frmProductQuick");
    frmMainKD* main = mainFor(100001, 1);
    CONTROLS.BillEntryQuickMode = false;
    main->menuClick("mnuSalesEntry");
    EXPECT_NE(Screens::existing("frmSales"), nullptr);
    EXPECT_EQ(Screens::existing("frmSalesBatch"), nullptr);
    CONTROLS.BillEntryQuickMode = true;
    main->tbTransaction_ButtonClick(2);
    EXPECT_NE(Screens::existing("frmSalesBatch"), nullptr);

    gProductForm = "frmProductQuick";
    QString modal;
    onModal([&](QWidget* form) {
        modal = form->objectName();
        form->close();
    });
    main->menuClick("mnuItemMaster");
    EXPECT_EQ(modal, "frmProductQuick");
    // From the short-cut panel the same screen opens beside the others.
    main->tbMaster_ButtonClick(4);
    EXPECT_TRUE(!Screens::existing("frmProductQuick")->isHidden());
}

TEST_F(MainMenuTest, ReceiptsAndPaymentsTurnTheOneVoucherScreen) {
    Screens::add("frmRecptPaymt", [] {
        auto* screen = new StandInScreen("frmRecptPaymt");
        auto* receipt = new QRadioButton(screen);
        receipt->setObjectName("optReceipt");
        auto* payment = new QRadioButton(screen);
        payment->setObjectName("optPayment");
        return screen;
    });
    frmMainKD* main = mainFor(100001, 1);
    main->menuClick("mnuReceipts");
    QWidget* screen = Screens::existing("frmRecptPaymt");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->windowTitle(), "Receipts");
    EXPECT_TRUE(screen->findChild<QRadioButton*>("optReceipt")->isChecked());
    onModal([&](QWidget* form) {
        EXPECT_EQ(form, screen);  // the same screen, now for payments
        EXPECT_EQ(form->windowTitle(), "Payment");
        EXPECT_TRUE(form->findChild<QRadioButton*>("optPayment")->isChecked());
    });
    main->menuClick("mnuPayments");
    EXPECT_EQ(StandInScreen::made, 1);
}

TEST_F(MainMenuTest, HelpAndTheCalculator) {
    QFile ini(folder() + "/Kavrol.ini");
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Programs]\nCalculator=no-such-calculator-here\n[Support]\nWeb=www.example.org\n");
    ini.close();
    frmMainKD* main = mainFor(100001, 1);
    messages.expect("Please visit www.example.org");
    main->menuClick("mnuHelp");
    EXPECT_EQ(messages.shown().back().title, main->windowTitle());
    messages.expect("Please visit www.example.org");
    main->Toolbar1_ButtonClick("HELP");
    messages.expect("no-such-calculator-here");
    main->Toolbar1_ButtonClick("CALC");
    // Every button of the main tool bar with its tool tip.
    QStringList tips;
    for (QAction* a : main->Toolbar1->actions()) tips << a->objectName() + "=" + a->toolTip();
    EXPECT_EQ(tips, QStringList({"CALC=Calculator", "PASS=Change user password", "LAST=Customer Last Visit Checking",
                                 "SMS=Excel SMS Send", "BANK=Search", "HELP=Help"}));
}

// ---- per-user menus ----

class SetMenusTest : public ShellTest {
  protected:
    void addRight(const QVariant& menuName, const QVariant& display, int sortOrder) {
        exec("INSERT INTO FORMRIGHTS (UserCode, MenuName, MenuDisplay, SortOrder) VALUES (5, ?, ?, ?)",
             {menuName, display, sortOrder});
    }
    QAction* button(QToolBar* bar, int n) { return bar->actions().at(n - 1); }
};

TEST_F(SetMenusTest, AUserWithoutRowsLosesTheMastersAndGetsTheOtherMenusGreyed) {
    frmMainKD* main = mainFor(5, 2);
    EXPECT_FALSE(main->menuItem("mnuMasters")->isVisible());
    for (const char* menu : {"mnuTransactions", "mnuReportS", "mnuUtility"}) {
        EXPECT_TRUE(main->menuItem(menu)->isVisible()) << menu;
        EXPECT_FALSE(main->menuItem(menu)->isEnabled()) << menu;
    }
    EXPECT_TRUE(main->menuItem("mnuHelp")->isEnabled());
    EXPECT_TRUE(main->menuItem("mnuExit")->isEnabled());
    EXPECT_FALSE(main->menuItem("mnuUserRights")->isVisible());
    for (QAction* a : main->tbMaster->actions()) EXPECT_TRUE(a->isEnabled());
}

TEST_F(SetMenusTest, RowsHideTheirItemsAndDisableTheMatchingButtons) {
    addRight("  mnucustomermaster  ", 0, 1);
    addRight("mnuAccountsMaster", 0, 2);
    addRight("mnuGeneralAccounts", 1, 3);
    addRight("mnuProduct", 0, 4);
    addRight("mnuItemGroupMaster", 1, 5);
    addRight("mnuSalesEntry", 0, 6);
    addRight("mnuSalesEntryMenu", 1, 7);
    addRight("mnuItemTransfer", 0, 8);
    addRight("mnuProductTransfer", 0, 9);      // a tree node, not a key: nothing
    addRight("mnuPrescriptionReport", 0, 10);  // a key without an item: nothing
    addRight("mnuTrialBalance", 0, 12);
    addRight("mnuTrialBalance", 1, 13);            // the later row decides
    addRight("mnuLedgerAccount", QVariant(), 14);  // an empty cell shows the item
    addRight("", 0, 15);
    addRight(QVariant(), 0, 16);
    addRight("mnuPaymentPending", 0, 17);
    addRight("mnuBackUpControls", 0, 18);
    addRight("mnuPharmaStockReport", 1, 19);
    frmMainKD* main = mainFor(5, 2);

    EXPECT_FALSE(main->menuItem("mnuCustomerMaster")->isVisible());
    EXPECT_FALSE(button(main->tbMaster, 1)->isEnabled());
    EXPECT_FALSE(main->menuItem("mnuAccountsMaster")->isVisible());
    EXPECT_TRUE(main->menuItem("mnuGeneralAccounts")->isVisible());
    EXPECT_FALSE(button(main->tbMaster, 6)->isEnabled());
    EXPECT_FALSE(main->menuItem("mnuProduct")->isVisible());
    for (int b : {3, 4, 5}) EXPECT_FALSE(button(main->tbMaster, b)->isEnabled()) << b;
    EXPECT_FALSE(main->menuItem("mnuSalesEntry")->isVisible());
    EXPECT_TRUE(button(main->tbTransaction, 2)->isEnabled());
    EXPECT_FALSE(main->menuItem("mnuProductTransfer")->isVisible());
    EXPECT_TRUE(main->menuItem("mnuTrialBalance")->isVisible());
    EXPECT_TRUE(main->menuItem("mnuLedgerAccount")->isVisible());
    EXPECT_TRUE(button(main->tbReports, 7)->isEnabled());
    EXPECT_FALSE(main->menuItem("mnuPaymentPending")->isVisible());
    EXPECT_TRUE(button(main->tbReports, 6)->isEnabled());  // no key touches it
    EXPECT_FALSE(main->menuItem("mnuBackupControlS")->isVisible());
    // Items of other users and items no row names keep their state; the menus stay usable.
    EXPECT_TRUE(main->menuItem("mnuMasters")->isVisible());
    EXPECT_TRUE(main->menuItem("mnuTransactions")->isEnabled());
    EXPECT_TRUE(main->menuItem("mnuSupplierMaster")->isVisible());
    // The batch settings concern the built-in administrator only: this user's row shows the item.
    EXPECT_TRUE(main->menuItem("mnuPharmaStockReport")->isVisible());
    EXPECT_FALSE(main->menuItem("mnuUserRights")->isVisible());
}

TEST_F(SetMenusTest, TheBuiltInAdministratorKeepsEveryItemAndTheBatchSettingsDecideTwo) {
    exec("INSERT INTO FORMRIGHTS (UserCode, MenuName, MenuDisplay, SortOrder) VALUES (100001, 'mnuCompany', 0, 1)");
    frmMainKD* main = mainFor(100001, 1);
    EXPECT_TRUE(main->menuItem("mnuCompany")->isVisible());
    EXPECT_TRUE(main->menuItem("mnuUserRights")->isVisible());
    EXPECT_FALSE(main->menuItem("mnuPharmaStockReport")->isVisible());
    EXPECT_FALSE(main->menuItem("mnuExpiryReport")->isVisible());

    CONTROLS.ExpDateYN = true;
    frmMainKD* again = mainFor(100001, 1);
    EXPECT_TRUE(again->menuItem("mnuPharmaStockReport")->isVisible());
    EXPECT_TRUE(again->menuItem("mnuExpiryReport")->isVisible());
}

TEST_F(SetMenusTest, UnreadableRightsAreLoggedAndGiveTheMenusOfAUserWithoutRows) {
    addRight("mnuCustomerMaster", 1, 1);
    exec("ALTER TABLE FORMRIGHTS RENAME TO FORMRIGHTS_AWAY");
    frmMainKD* main = mainFor(5, 2);
    EXPECT_FALSE(main->menuItem("mnuMasters")->isVisible());
    for (const char* menu : {"mnuTransactions", "mnuReportS", "mnuUtility"})
        EXPECT_FALSE(main->menuItem(menu)->isEnabled()) << menu;
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ERRENTRY WHERE FormName = 'frmMainKD' AND ModuleName = 'Set_Menus'").toInt(),
              1);
}

}  // namespace
}  // namespace kavrol::test
