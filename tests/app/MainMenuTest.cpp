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

// Every item of the menu tree with its caption, as the users know them.
const std::vector<std::pair<const char*, const char*>> kMenu = {
    {"mnuMasters", "&Masters"},
    {"mnuCompany", "&Company Details"},
    {"mnuStatutoryMaster", "Statutory &Master"},
    {"mnuCommodity", "&Commodity Master"},
    {"mnuVat", "&VAT Category Master"},
    {"mnuSalesTypeMaster", "Sales &Type Master"},
    {"mnuCustomerMaster", "&Customer Master"},
    {"mnuSupplierMaster", "&Supplier Master"},
    {"mnustateMaster", "S&tate Master"},
    {"mnuAreaMaster", "&Area Master"},
    {"mnuProduct", "&Product Master"},
    {"mnuItemGroupMaster", "Item &Group Master"},
    {"mnuLocationMaster", "Item &Location Master"},
    {"mnuItemMakeMaster", "Item &Make Master"},
    {"mnuItemMaster", "&Item - Product Master"},
    {"mnuRateChange", "Item Rate &Change"},
    {"mnuAssesmentRateEntry", "Item & Assesment Rate Entry"},
    {"mnuFreeOffer", "Free &Offer for Sales"},
    {"mnuFreeOfferSalesAmount", "Free O&ffer for SalesAmount"},
    {"mnuSaleBlock", "&Block to Sell - (Bill Entry)"},
    {"mnuItemOpeningBalanceEntry", "Product &Opening Balance"},
    {"mnuAccountsMaster", "Account Master"},
    {"mnuAccountGroup", "&Account Group"},
    {"mnuGeneralAccounts", "&General Accounts"},
    {"mnuCounterMaster", "Co&unter Master"},
    {"mnuSalesManMaster", "&Sales-Man Master"},
    {"mnuOfferCardMaster", "&Offer Card Master"},
    {"mnuOpeningBalanceEntry", "Accounts Opening &Balance Entry"},
    {"mnuTransactions", "&Transactions"},
    {"mnuSalesEntryMenu", "&Sales Entry"},
    {"mnuOrderEntry", "Sales &Order Entry"},
    {"mnuOrderStatusEntry", "Sales Order Stat&us Entry"},
    {"mnuDeliveryChallan", "&Delilvery Challan"},
    {"mnuSalesEntry", "&Sales Entry"},
    {"mnuSalesReturn", "Sales &Return"},
    {"mnuPurchaseEntryMenu", "&Purchase Entry"},
    {"mnuPOMaster", "Purchase Order Entry"},
    {"mnuPurchaseEntry", "&Purchase Entry"},
    {"mnuPurchaseReturnEntry", "Purchase &Return Entry"},
    {"mnuAccountsEntry", "&Accounts Entry"},
    {"mnuReceipts", "Rec&eipts Entry"},
    {"mnuPayments", "P&ayments Entry"},
    {"mnuJournalVoucher", "&Journal Voucher"},
    {"mnuCounterCashEntry", "&Counter Cash Entry"},
    {"mnuProductTransfer", "Product &Transfer"},
    {"mnuProductTransferOutEntry", "Product Transfer &Out Entry"},
    {"mnuProductTransferInEntry", "Product Transfer &In Entry"},
    {"mnuReportS", "&Reports"},
    {"mnuReportSales", "&Sales Report"},
    {"mnuReportOrder", "&Sales Order Report"},
    {"mnuOrderReport", "Sales O&rder Report"},
    {"mnuOrderPendingReport", "Order &Pending Report"},
    {"mnuOrderPendingVsStock", "Order Pending Vs &Stock "},
    {"mnuSalesRelatedReports", "&Sales Related Reports"},
    {"mnuSalesReport2", "&Sales Report Type 1"},
    {"mnuSalesReport", "Sales Report - &Type 2"},
    {"mnuCustomerSalesReport", "Customer wise Sales Report"},
    {"mnuItemTransferOut", "&Item Transfer Out Report"},
    {"mnuSalesman", "Sales &Man Report"},
    {"mnuCreditCardSales", "Credit Card Sales Report"},
    {"mnuCollectionReport", "&Collection Report"},
    {"mnuOutstandingReport", "&Outstanding Report"},
    {"mnuOutstandingAgewiseReport", "&Agewise Outstanding Report"},
    {"mnuOutstandingRemainder", "Outstanding &Reminder Prepration"},
    {"mnuReminderLetterReport", "Outstanding Reminder &Letter - Report"},
    {"mnuSalesReturnReportType2", "Sales Return Report"},
    {"mnuSalesBaseReminder", "Sales Base Reminder Report"},
    {"mnuDCReport", "&Delivery Challan Report - [DC]"},
    {"mnuFreeOfferReports", "&Free Offer Reports"},
    {"mnuOfferReport", "&Offer Card Sales Report"},
    {"mnuItemFreeOfferAmountwise", "Item Free Offer Amount wise Report"},
    {"mnuItemFreeOfferReport", "Item Free Offer Report"},
    {"mnuPurchaseReports", "&Purchase Reports"},
    {"mnuPurchaseOrderReport", "&Purchase Order Report"},
    {"mnuPOReport", "Purchase Order  Report"},
    {"mnuPurchaseOrderPendingReport", "Purchase Order &Pending Report"},
    {"mnuReportPurchase", "&Purchase Report"},
    {"mnuPurchaseReport", "P&urchase Entry Report"},
    {"mnuPurchaseReturnReport", "Purchase &Return Report"},
    {"mnuPaymentPending", "Payment Pending Report"},
    {"mnuItemTransferIn", "&Item Transfer In Report"},
    {"mnuAccountsReport", "&Accounts Report"},
    {"mnuDailyReceiptsPayments", "Daily &Receipts && Payments"},
    {"mnuGeneralReceiptsPayments", "&General Receipts && Payments"},
    {"mnuLedgerAccount", "&Ledger Account Report"},
    {"mnuTrialBalance", "&Trial Balance"},
    {"mnuProfitLoss", "&Profit and Loss A/c."},
    {"mnuSalesTaxReport", "&Sales Tax Report"},
    {"mnuSalesAndPurchaseTaxReport", "S&ales && Purchase Tax Report"},
    {"mnuVATReport", "&VAT Return Report"},
    {"mnuVATAnnexureI", "Annexure I"},
    {"mnuVATAnnexureII", "Annexure II"},
    {"mnuVATAnnexureIII", "Annexure III"},
    {"mnuEfiling", "E Filing"},
    {"mnuVATFormI", "Form I"},
    {"mnuStockReport", "St&ock Report"},
    {"mnuStockReport1", "&Stock Report"},
    {"mnuMinimumMaximumStockReport", "&Minimum && Maximum Stock"},
    {"mnuSalesAndStockReport", "Sales and Stock Report"},
    {"mnuStoreLedger", "S&tore Ledger "},
    {"mnuPharmaStockReport", "P&harma Stock Report"},
    {"mnuExpiryReport", "&Expiry Date Report"},
    {"mnuMasterReport", "&Master Report"},
    {"mnuCustomerReport", "&Customer Report"},
    {"mnuSupplierReport", "&Supplier Report"},
    {"mnuItemReport", "&Item Report"},
    {"mnuAdminReport", "&Administrative"},
    {"mnuDeletedSales", "Delet&ed Sales"},
    {"mnuDeletedPurchase", "Deleted &Purchase"},
    {"mnuRateChangeReport", "&Rate Change Report"},
    {"mnuAnalysisReport", "&Analysis Report"},
    {"mnuDaySummary", "&Day Summary"},
    {"mnuItemwiseProfitAnalysis", "Itemwise &Profit Analysis"},
    {"mnuGraphicalAnalysisReport", "&Graphical Analysis Report"},
    {"mnuUtility", "T&ools"},
    {"mnuHouseKeeping", "&House Keeping"},
    {"mnuBackup", "&Backup Database"},
    {"mnuRestore", "&Restore Database"},
    {"mnuCompactDataBase", "&Compact & Repair Database"},
    {"mnuDataControls", "&Data Controls"},
    {"mnuDayOverProcess", "&Day Over Process"},
    {"mnuNumberInitialization", "Number &Initialization"},
    {"mnuDataRefresh", "Data &Refresh - (Removal)"},
    {"mnuPreFormat", "&Printed Format Setup"},
    {"mnuBarCodePrint", "&BarCode Print - For Product Label"},
    {"mnuCustomerLabelPrint", "Customer Address &Label Print"},
    {"mnuQueryExecutor", "&Query Executor"},
    {"mnuSendErrorLog", "&Send Error Log"},
    {"mnuSoftwareControls", "&Software Controls Settings"},
    {"mnuBackupControlS", "&Backup Control Settings"},
    {"mnuCommonControls", "&Common Controls Settings"},
    {"mnuTaxMasterSettings", "&Tax Master Settings"},
    {"mnuSalesEntrySettings", "&Sales Entry Settings"},
    {"mnuSalesPrintSettings", "Sales &Print Settings"},
    {"mnuSMSModemSettings", "SMS &Modem Settings"},
    {"mnuSMSSettings", "SMS Settings"},
    {"mnuEmailSettings", "Email Settings"},
    {"mnuUserControls", "&User Controls"},
    {"mnuUserMaintenance", "&User Maintenance"},
    {"mnuPasswordCreation", "&Password Updation"},
    {"mnuUserRights", "User &Rights"},
    {"mnuCounterSelection", "&Counter Selection"},
    {"mnuSalesmanAssign", "Sales Man &Assign"},
    {"mnuSalesManCommisionEntry", "Sales Man Commision Entry"},
    {"mnuHelp", "&Help"},
    {"mnuExit", "E&xit"},
};

TEST_F(MainMenuTest, EveryMenuItemStandsWithItsCaption) {
    frmMainKD* main = mainFor(100001, 1, "Administrator");
    for (const auto& [name, caption] : kMenu) {
        QAction* item = main->findChild<QAction*>(name);
        ASSERT_NE(item, nullptr) << name;
        EXPECT_EQ(item->text(), qtCaption(QString::fromLatin1(caption))) << name;
    }
    // The six items of the menu bar, in order.
    QStringList bar;
    for (QAction* a : main->menuBar()->actions()) bar << a->objectName();
    EXPECT_EQ(bar, QStringList({"mnuMasters", "mnuTransactions", "mnuReportS", "mnuUtility", "mnuHelp", "mnuExit"}));
    // Placed under their sub-menus.
    EXPECT_TRUE(main->menuItem("mnuProduct")->menu()->actions().contains(main->menuItem("mnuItemMaster")));
    EXPECT_TRUE(main->menuItem("mnuVATReport")->menu()->actions().contains(main->menuItem("mnuEfiling")));
    EXPECT_TRUE(main->menuItem("mnuReportOrder")->menu()->actions().contains(main->menuItem("mnuOrderReport")));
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
