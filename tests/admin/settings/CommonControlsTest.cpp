#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "SettingsScreenTest.h"
#include "admin/frmCommonControls.h"
#include "admin/frmSalesPrintControls.h"
#include "core/Settings.h"
#include "support/FakePrinters.h"

namespace kavrol::test {
namespace {

// The boxes the user can change, with their columns.
const std::pair<const char*, const char*> kBoxes[] = {
    {"chkOrderBill", "OrderBillYN"},
    {"chkOrderStatusEntryYN", "OrderStatusEntryYN"},
    {"chkPurchaseOrderEntryYN", "PurchaseOrderEntryYN"},
    {"chkDCRequiredYN", "DCRequiredYN"},
    {"chkDayOverProcessYN", "DayOverProcessYN"},
    {"chkCounterYN", "CounterYN"},
    {"chkAutoCounterYN", "AutoCounterYN"},
    {"chkAfterSaveMessageYN", "AfterSaveMessageYN"},
    {"chkAfterSaveAutoPrintYN", "AfterSaveAutoPrintYN"},
    {"chkZeroDisplay", "ZeroValueDisplay"},
    {"chkLastPurchaseRateYN", "LastPurchaseRateYN"},
    {"chkAutoOrderEntry", "AutoOrderEntry"},
    {"chkAutoBillEntry", "AutoBillEntry"},
    {"chkAutoDCEntry", "AutoDCEntry"},
    {"chkAutoReceiptEntry", "AutoReceiptEntry"},
    {"chkDropDownSearchYN", "DropDownSearchYN"},
    {"chkBillToBill", "BillToBillYN"},
    {"chkPrintEject", "PrintEject"},
    {"chkMainScreenShortCutYN", "MainScreenShortCutYN"},
    {"chkBarCodeYN", "BarCodeYN"},
};

class CommonControlsTest : public SettingsScreenTest {
  protected:
    void SetUp() override {
        SettingsScreenTest::SetUp();
        printers.systemDefault = "EPSON LX-300";
        printers.installed = {"EPSON LX-300", "HP LaserJet", "TVS Label"};
    }
    frmCommonControls* open() { return SettingsScreenTest::open<frmCommonControls>(); }
    QCheckBox* box(QWidget* f, const char* name) { return control<QCheckBox>(f, name); }
    QLineEdit* text(QWidget* f, const char* name) { return control<QLineEdit>(f, name); }
    QRadioButton* option(QWidget* f, const char* name) { return control<QRadioButton>(f, name); }
    void update(QWidget* f) {
        messages.expect("Sucessfully Updated");
        QTest::mouseClick(control<QPushButton>(f, "btnUpdate"), Qt::LeftButton);
    }
    void click(QWidget* f, const char* button) { QTest::mouseClick(control<QPushButton>(f, button), Qt::LeftButton); }

    FakePrinters printers;
};

TEST_F(CommonControlsTest, ScreenShowsItsCaptionsAndTips) {
    auto* f = open();
    EXPECT_EQ(f->windowTitle(), "Common Controls");
    EXPECT_EQ(control<QGroupBox>(f, "fraCommonControls")->title(), "Common Software Controls");
    EXPECT_EQ(box(f, "chkAfterSaveAutoPrintYN")->text(), "Automatically Print  Process Start, After Save Process");
    EXPECT_EQ(box(f, "chkOrderBill")->toolTip(), "Sales Order  Entry Required or Not");
    EXPECT_EQ(text(f, "txtInvoiceHeading")->toolTip(), "Chr$(27); Chr$(112); Chr$(0)");
    EXPECT_TRUE(box(f, "chkBarCodeYN")->toolTip().isEmpty());
    EXPECT_TRUE(control<QGroupBox>(f, "fraKOTPrinter")->isHidden());
    EXPECT_TRUE(control<QGroupBox>(f, "fraProcessType")->isHidden());
    EXPECT_FALSE(control<QGroupBox>(f, "fraProcessType")->isEnabled());
}

// Over the rounds, box i shows the bits of i + 1, a pattern no other box shares.
TEST_F(CommonControlsTest, LoadShowsEachColumnInItsBox) {
    for (int bit = 0; bit < 5; ++bit) {
        SCOPED_TRACE(bit);
        const int half = bit % 2;
        int i = 0;
        for (const auto& [name, column] : kBoxes)
            exec(QStringLiteral("UPDATE CONTROLS SET %1 = ?").arg(column), {((++i >> bit) & 1) ? 1 : 0});
        exec(
            "UPDATE CONTROLS SET PriceLookUpYN = ?, DMPYN = ?, ProcessType = ?, DefaultPrinterName = ?, "
            "KOTPrinterName = ?, CashDrawerCode = ?",
            {half, half, half ? 2 : 1, "Laser 'A'", "KOT-2", "27,112"});
        auto* f = open();
        i = 0;
        for (const auto& [name, column] : kBoxes) EXPECT_EQ(box(f, name)->isChecked(), ((++i >> bit) & 1) == 1) << name;
        EXPECT_EQ(box(f, "chkPriceLookUpRequired")->isChecked(), half == 1);
        EXPECT_FALSE(box(f, "chkPriceLookUpRequired")->isEnabled());
        EXPECT_TRUE(option(f, half ? "optDMP" : "optOthers")->isChecked());
        EXPECT_TRUE(option(f, half ? "optMultiUser" : "optSingleUser")->isChecked());
        EXPECT_EQ(text(f, "txtFootNoteMessage")->text(), "Laser 'A'");
        EXPECT_EQ(text(f, "txtSoftAddMessage")->text(), "KOT-2");
        EXPECT_EQ(text(f, "txtInvoiceHeading")->text(), "27,112");
        EXPECT_EQ(text(f, "txtBarCodePrinter")->text(), "TVSE");
        f->Unload();
    }
}

TEST_F(CommonControlsTest, UpdateWritesWhatTheScreenShows) {
    exec(
        "UPDATE CONTROLS SET GodownRequired = 1, ChequeAlertsYN = 1, ProcessType = 2, DMPYN = 1, "
        "DefaultPrinterName = 'EPSON', KOTPrinterName = 'KOT', CashDrawerCode = 'x'");
    auto* f = open();
    EXPECT_FALSE(box(f, "chkGodownRequired")->isChecked());
    EXPECT_FALSE(box(f, "chkGodownRequired")->isEnabled());
    EXPECT_FALSE(box(f, "chkChequeAlertsYN")->isChecked());
    EXPECT_FALSE(box(f, "chkChequeAlertsYN")->isEnabled());
    for (const auto& [name, column] : kBoxes) box(f, name)->setChecked(!box(f, name)->isChecked());
    option(f, "optOthers")->setChecked(true);
    // Apostrophes can be typed here; blanks around the names are not stored.
    QLineEdit* printer = text(f, "txtFootNoteMessage");
    printer->clear();
    printer->setFocus();
    QTest::keyClicks(printer, "  Ram's Laser  ");
    EXPECT_EQ(printer->text(), "  Ram's Laser  ");
    text(f, "txtInvoiceHeading")->setText(" 27;112;0 ");

    update(f);

    const Row after = controlsRow();
    for (const auto& [name, column] : kBoxes)
        EXPECT_EQ(after[column].toInt(), box(f, name)->isChecked() ? 1 : 0) << column;
    EXPECT_EQ(after["GodownRequired"].toInt(), 0);
    EXPECT_EQ(after["ChequeAlertsYN"].toInt(), 0);
    // Kept as they were.
    EXPECT_EQ(after["PriceLookUpYN"].toInt(), 0);
    EXPECT_EQ(after["ProcessType"].toInt(), 2);
    EXPECT_EQ(after["KOTPrinterName"].toString(), "KOT");
    EXPECT_EQ(after["DMPYN"].toInt(), 0);
    EXPECT_EQ(after["DefaultPrinterName"].toString(), "Ram's Laser");
    EXPECT_EQ(after["CashDrawerCode"].toString(), "27;112;0");

    EXPECT_FALSE(CONTROLS.ProcessType);
    EXPECT_EQ(CONTROLS.DropDownSearchYN, box(f, "chkDropDownSearchYN")->isChecked());
    EXPECT_FALSE(f->isUnloaded());
}

TEST_F(CommonControlsTest, OddStoredValuesLoadAndSaveByTheirRules) {
    struct Case {
        QVariant dmp, eject, process;
        const char *printerType, *processOption;
        int savedDmp, savedEject, savedProcess;
    };
    const Case cases[] = {
        {0, 2, 0, "optOthers", "optSingleUser", 0, 0, 1},
        {2, 1, 2, "optOthers", "optMultiUser", 0, 1, 2},
        {1, QVariant(), QVariant(), "optDMP", "optSingleUser", 1, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dmp.toString().toStdString());
        exec("UPDATE CONTROLS SET DMPYN = ?, PrintEject = ?, ProcessType = ?", {c.dmp, c.eject, c.process});
        auto* f = open();
        EXPECT_TRUE(option(f, c.printerType)->isChecked());
        EXPECT_TRUE(option(f, c.processOption)->isChecked());
        update(f);
        EXPECT_EQ(scalar("SELECT DMPYN FROM CONTROLS").toInt(), c.savedDmp);
        EXPECT_EQ(scalar("SELECT PrintEject FROM CONTROLS").toInt(), c.savedEject);
        EXPECT_EQ(scalar("SELECT ProcessType FROM CONTROLS").toInt(), c.savedProcess);
        EXPECT_EQ(CONTROLS.ProcessType, c.savedProcess == 1);
        f->Unload();
    }
}

TEST_F(CommonControlsTest, NullsLoadAsDefaultsAndLeaveTheOtherFieldsLoaded) {
    int i = 0;
    for (const auto& [name, column] : kBoxes)
        exec(QStringLiteral("UPDATE CONTROLS SET %1 = ?").arg(column), {(i++ % 3 == 0) ? QVariant() : QVariant(1)});
    exec("UPDATE CONTROLS SET DefaultPrinterName = NULL, KOTPrinterName = NULL, CashDrawerCode = NULL, DMPYN = NULL");
    auto* f = open();
    i = 0;
    for (const auto& [name, column] : kBoxes) EXPECT_EQ(box(f, name)->isChecked(), i++ % 3 != 0) << name;
    EXPECT_TRUE(option(f, "optOthers")->isChecked());
    EXPECT_EQ(text(f, "txtFootNoteMessage")->text(), "PRINTER");
    EXPECT_EQ(text(f, "txtInvoiceHeading")->text(), "Chr$(27); Chr$(112); Chr$(0)");
    update(f);
    EXPECT_EQ(scalar("SELECT DefaultPrinterName FROM CONTROLS").toString(), "PRINTER");
    EXPECT_EQ(scalar("SELECT KOTPrinterName FROM CONTROLS").toString(), "KOT");
    EXPECT_EQ(scalar("SELECT CashDrawerCode FROM CONTROLS").toString(), "Chr$(27); Chr$(112); Chr$(0)");
}

TEST_F(CommonControlsTest, F10UpdatesAndEscapeAsksFirst) {
    QPointer<frmCommonControls> f = open();
    box(f, "chkBarCodeYN")->setChecked(true);
    messages.expect("Sucessfully Updated");
    QTest::keyClick(text(f, "txtFootNoteMessage"), Qt::Key_F10);
    EXPECT_EQ(scalar("SELECT BarCodeYN FROM CONTROLS").toInt(), 1);

    messages.expect("Are you sure to Exit ?", vbNo);
    QTest::keyClick(text(f, "txtFootNoteMessage"), Qt::Key_Escape);
    ASSERT_FALSE(f->isUnloaded());
    EXPECT_EQ(messages.shown().back().title, "Common Controls");
    messages.expect("Are you sure to Exit ?", vbYes);
    click(f, "btnCancel");
    EXPECT_TRUE(f->isUnloaded());

    QPointer<frmCommonControls> g = open();
    QTest::keyClick(text(g, "txtFootNoteMessage"), Qt::Key_F4);
    EXPECT_TRUE(g->isUnloaded());
}

TEST_F(CommonControlsTest, TestPageGoesToTheChosenPrinter) {
    auto* f = open();
    printers.dialogChoice = "HP LaserJet";
    click(f, "cmdDefaultPrinterTest");
    EXPECT_EQ(text(f, "txtFootNoteMessage")->text(), "HP LaserJet");
    EXPECT_EQ(gDefaultPrinter, "HP LaserJet");
    ASSERT_EQ(printers.jobs.size(), 1u);
    EXPECT_EQ(printers.jobs[0].printer, "HP LaserJet");
    EXPECT_EQ(printers.jobs[0].lines,
              (QStringList{"This is a Test Page", "from Kavrol Software", "for Default Print"}));

    // Cancelled: the page still prints, on the printer current before; the default printer stays.
    printers.dialogChoice.clear();
    click(f, "cmdBarCodePrinterTest");
    EXPECT_EQ(printers.dialogsShown, 2);
    EXPECT_EQ(text(f, "txtBarCodePrinter")->text(), "HP LaserJet");
    EXPECT_EQ(gDefaultPrinter, "HP LaserJet");
    ASSERT_EQ(printers.jobs.size(), 2u);
    EXPECT_EQ(printers.jobs[1].printer, "HP LaserJet");
    EXPECT_EQ(printers.jobs[1].lines.back(), "for BarCode Printer");

    // Nothing of the bar-code printer is stored.
    update(f);
    f->Unload();
    EXPECT_EQ(text(open(), "txtBarCodePrinter")->text(), "TVSE");
}

TEST_F(CommonControlsTest, OpenDrawerSendsTheCharactersTheCodeNamesToTheDefaultPrinter) {
    auto* f = open();
    gDefaultPrinter = "TVS Label";
    const std::pair<QString, QByteArray> cases[] = {
        {"Chr$(27); Chr$(112); Chr$(0)", QByteArray("\x1bp\0", 3)},
        {" chr$(27);chr$(112);chr$(0);chr$(25);chr$(250) ", QByteArray("\x1bp\0\x19\xfa", 5)},
        {"Chr(27)", "\x1b"},
        {"Chr(27), Chr(7)", "\x1b\x07"},
        {"Chr$(27) & \"p\" & Chr$(0) + Chr$( 60 )", QByteArray("\x1bp\0<", 4)},
        // Anything else goes out as it stands.
        {"27,112,0", "27,112,0"},
        {"OPEN DRAWER", "OPEN DRAWER"},
        {"Chr$(27); Chr$(300)", "Chr$(27); Chr$(300)"},
        {"Chr$(27) and Chr$(7)", "Chr$(27) and Chr$(7)"},
        {"Chr$(27", "Chr$(27"},
    };
    for (const auto& [code, bytes] : cases) {
        SCOPED_TRACE(code.toStdString());
        text(f, "txtInvoiceHeading")->setText(code);
        click(f, "cmdCashDrawer");
        EXPECT_EQ(gCashDrawerCode, code);
        ASSERT_FALSE(printers.jobs.empty());
        EXPECT_EQ(printers.jobs.back().printer, "TVS Label");
        EXPECT_EQ(printers.jobs.back().raw, bytes + "\r\n");
    }

    // No installed printer by that name (case counts): the current printer takes it.
    const size_t sent = printers.jobs.size();
    gDefaultPrinter = "tvs label";
    click(f, "cmdCashDrawer");
    ASSERT_EQ(printers.jobs.size(), sent + 1);
    EXPECT_EQ(printers.jobs.back().printer, "TVS Label");
}

// The printers and the drawer code had shared their columns with the sales print's foot note, company add
// message and invoice heading: each screen's Update overwrote the other's.
TEST_F(CommonControlsTest, ThePrintersAndTheSalesPrintTextsKeepTheirOwnColumns) {
    exec(
        "UPDATE CONTROLS SET FootNoteMessage = 'Thank You', SoftAddMessage = 'Kavrol Billing', "
        "InvoiceHeading = 'TAX INVOICE'");
    auto* common = open();
    text(common, "txtFootNoteMessage")->setText("HP LaserJet");
    text(common, "txtInvoiceHeading")->setText("Chr$(27); Chr$(112); Chr$(0)");
    update(common);
    common->Unload();
    EXPECT_EQ(gDefaultPrinter, "HP LaserJet");
    EXPECT_EQ(gCashDrawerCode, "Chr$(27); Chr$(112); Chr$(0)");
    EXPECT_EQ(scalar("SELECT FootNoteMessage FROM CONTROLS").toString(), "Thank You");
    EXPECT_EQ(scalar("SELECT SoftAddMessage FROM CONTROLS").toString(), "Kavrol Billing");
    EXPECT_EQ(scalar("SELECT InvoiceHeading FROM CONTROLS").toString(), "TAX INVOICE");

    auto* salesPrint = SettingsScreenTest::open<frmSalesPrintControls>();
    EXPECT_EQ(text(salesPrint, "txtFootNoteMessage")->text(), "Thank You");
    EXPECT_EQ(text(salesPrint, "txtInvoiceHeading")->text(), "TAX INVOICE");
    text(salesPrint, "txtFootNoteMessage")->setText("Visit Again");
    text(salesPrint, "txtInvoiceHeading")->setText("CASH BILL");
    update(salesPrint);
    salesPrint->Unload();
    EXPECT_EQ(gDefaultPrinter, "HP LaserJet");
    EXPECT_EQ(gKOTPrinter, "KOT");
    EXPECT_EQ(gCashDrawerCode, "Chr$(27); Chr$(112); Chr$(0)");

    auto* again = open();
    EXPECT_EQ(text(again, "txtFootNoteMessage")->text(), "HP LaserJet");
    EXPECT_EQ(text(again, "txtSoftAddMessage")->text(), "KOT");
    EXPECT_EQ(text(again, "txtInvoiceHeading")->text(), "Chr$(27); Chr$(112); Chr$(0)");
}

TEST_F(CommonControlsTest, APrinterFailureIsLoggedAndPrintsNothing) {
    auto* f = open();
    printers.dialogChoice = "HP LaserJet";
    printers.failJobs = true;
    click(f, "cmdDefaultPrinterTest");
    EXPECT_TRUE(printers.jobs.empty());
    EXPECT_EQ(text(f, "txtFootNoteMessage")->text(), "HP LaserJet");
    EXPECT_EQ(scalar("SELECT ModuleName FROM ERRENTRY WHERE FormName = 'frmCommonControls'").toString(),
              "cmdDefaultPrinterTest_Click");
}

TEST_F(CommonControlsTest, WithoutASettingsRowTheInitialStateStays) {
    exec("DELETE FROM CONTROLS");
    auto* f = open();
    EXPECT_EQ(text(f, "txtFootNoteMessage")->text(), "EPSON");
    EXPECT_EQ(text(f, "txtInvoiceHeading")->text(), "Chr$(27); Chr$(112); Chr$(0)");
    EXPECT_TRUE(box(f, "chkPrintEject")->isChecked());
    EXPECT_TRUE(box(f, "chkMainScreenShortCutYN")->isChecked());
    EXPECT_TRUE(option(f, "optDMP")->isChecked());
}

}  // namespace
}  // namespace kavrol::test
