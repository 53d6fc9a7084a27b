#include "admin/frmCommonControls.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/CashDrawer.h"
#include "core/Public_Dec.h"
#include "core/Settings.h"
#include "core/modGenRoutines.h"
#include "platform/Controls.h"
#include "platform/Printer.h"

namespace kavrol {
namespace {

struct CheckRow {
    const char* name;
    const char* caption;
    const char* column;
    const char* tip;
};

const CheckRow kLeftColumn[] = {
    {"chkOrderBill", "Sales Order Entry Required", "OrderBillYN", "Sales Order  Entry Required or Not"},
    {"chkOrderStatusEntryYN", "Sales Order Status Entry Required", "OrderStatusEntryYN", nullptr},
    {"chkPurchaseOrderEntryYN", "Negative Stock Allowed", "PurchaseOrderEntryYN",
     "Negative stock can be allowed in sales entry"},
    {"chkDCRequiredYN", "Stock Transfer (Mode 1 to 2)", "DCRequiredYN", "Stock calculation from both modes"},
    {"chkDayOverProcessYN", "Day Over Process Required", "DayOverProcessYN",
     "If this option selected after completion the entry for a particular day, that can't be delete (or) modify"},
    {"chkCounterYN", "&Counter Selection Required", "CounterYN", "Multiple Counter Operation Required"},
    {"chkAutoCounterYN", "Auto Counter when software load", "AutoCounterYN",
     "When software load, based on the system name the counter will be select automatically"},
    {"chkAfterSaveMessageYN", "After Save Confirmation Message Display Required", "AfterSaveMessageYN",
     "After Save Confirmation Message Display Required"},
    {"chkAfterSaveAutoPrintYN", "Automatically Print  Process Start, After Save Process", "AfterSaveAutoPrintYN",
     "Automatically Print  Process Start, After Save Process"},
    {"chkZeroDisplay", "Zero Tax Value to be Displayed", "ZeroValueDisplay",
     "if the tax value is zero also will display (even on print)"},
    {"chkLastPurchaseRateYN", "Auto Last Purchase Rate", "LastPurchaseRateYN", "Last Rate Purchase"},
    {"chkAutoOrderEntry", "Sales Order Number Automatic Generation", "AutoOrderEntry",
     "Sales Order number will be generate automatically"},
    {"chkAutoBillEntry", "Sales Number Automatic Generation", "AutoBillEntry",
     "Sales (Bill / Invoice) number will be generate automatically"},
    {"chkAutoDCEntry", "DC Number Automatic Generation", "AutoDCEntry", "DC number will be generate automatically"},
    {"chkAutoReceiptEntry", "Receipt Number Automatic Generation", "AutoReceiptEntry",
     "Receipt voucher number will be generate automatically"},
    {"chkDropDownSearchYN", "Dropdown Search Required", "DropDownSearchYN", nullptr},
    {"chkBillToBill", "Bill To Bill Receipt Entry", "BillToBillYN", nullptr},
};

// The right column's check boxes, below the printer type.
const CheckRow kRightColumn[] = {
    {"chkPrintEject", "Paper Eject Required after Print required", "PrintEject",
     "After print process complete the remain paper will be reject automatically from the printer"},
    {"chkMainScreenShortCutYN", "Main Screen Shotcuts required", "MainScreenShortCutYN", nullptr},
    {"chkPriceLookUpRequired", "Price Look Up Required", "PriceLookUpYN", nullptr},
    {"chkBarCodeYN", "BarCode use in sales", "BarCodeYN", nullptr},
    {"chkGodownRequired", "Godown Method Required", "GodownRequired", nullptr},
    {"chkChequeAlertsYN", "Cheque Alerts Required", "ChequeAlertsYN", nullptr},
};

}  // namespace

frmCommonControls::frmCommonControls(QWidget* parent)
    : SettingsForm(QStringLiteral("frmCommonControls"), QStringLiteral("Common Controls"),
                   QStringLiteral("frmCommonControls"), parent) {
    // Printer names and codes may hold any character; Enter has no meaning on this screen.
    setRefuseApostrophe(false);
    setEnterMovesNext(false);
    buildScreen();
    bindColumns();
    loadSettings();
}

QCheckBox* frmCommonControls::check(const char* name) const { return findChild<QCheckBox*>(QString::fromLatin1(name)); }

void frmCommonControls::buildScreen() {
    QFont verdana(QStringLiteral("Verdana"));
    verdana.setPointSizeF(8.25);
    setFont(verdana);

    fraCommonControls = frameBox(this, "fraCommonControls", "Common Software Controls");
    fraCommonControls->setStyleSheet(
        QStringLiteral("QGroupBox#fraCommonControls { color: #800000; font-weight: bold; }"));
    auto* columns = new QHBoxLayout(fraCommonControls);

    auto* left = new QVBoxLayout;
    for (const CheckRow& row : kLeftColumn)
        left->addWidget(checkBox(fraCommonControls, row.name, row.caption, row.tip));
    left->addStretch();

    auto* right = new QVBoxLayout;
    fraPrinterType = frameBox(fraCommonControls, "fraPrinterType", "Printer Type");
    auto* printerType = new QHBoxLayout(fraPrinterType);
    optDMP = optionButton(fraPrinterType, "optDMP", "Dot Matrix", "Click here to select the Dot Matrix Printer");
    optOthers = optionButton(fraPrinterType, "optOthers", "Others - Jet Type",
                             "Click here to print with other (Laser / Inkjet) printer");
    printerType->addWidget(optDMP);
    printerType->addWidget(optOthers);
    right->addWidget(fraPrinterType);
    for (const CheckRow& row : kRightColumn)
        right->addWidget(checkBox(fraCommonControls, row.name, row.caption, row.tip));

    const QString maroonCaption = QStringLiteral("QGroupBox { color: #800000; }");
    fraPrinterName = frameBox(fraCommonControls, "fraPrinterName", "Printer Configuration");
    fraPrinterName->setStyleSheet(maroonCaption);
    auto* printerGrid = new QGridLayout(fraPrinterName);
    txtFootNoteMessage = textBox(fraPrinterName, "txtFootNoteMessage");
    cmdDefaultPrinterTest = commandButton(fraPrinterName, "cmdDefaultPrinterTest", "Print Test Page");
    txtBarCodePrinter = textBox(fraPrinterName, "txtBarCodePrinter");
    cmdBarCodePrinterTest = commandButton(fraPrinterName, "cmdBarCodePrinterTest", "Print Test Page");
    const int nameWidth = txtFootNoteMessage->fontMetrics().horizontalAdvance(QString(24, QLatin1Char('X')));
    txtFootNoteMessage->setMinimumWidth(nameWidth);
    txtBarCodePrinter->setMinimumWidth(nameWidth);
    printerGrid->addWidget(textLabel(fraPrinterName, "Default Printer Name"), 0, 0);
    printerGrid->addWidget(txtFootNoteMessage, 0, 1);
    printerGrid->addWidget(cmdDefaultPrinterTest, 0, 2);
    printerGrid->addWidget(textLabel(fraPrinterName, "Barcode Printer Name"), 1, 0);
    printerGrid->addWidget(txtBarCodePrinter, 1, 1);
    printerGrid->addWidget(cmdBarCodePrinterTest, 1, 2);
    right->addWidget(fraPrinterName);

    fraCashDrawer = frameBox(fraCommonControls, "fraCashDrawer", "Cash Drawer Configuration");
    fraCashDrawer->setStyleSheet(maroonCaption);
    auto* drawerGrid = new QGridLayout(fraCashDrawer);
    txtInvoiceHeading = textBox(fraCashDrawer, "txtInvoiceHeading", 0, kCashDrawerInitialCode);
    cmdCashDrawer = commandButton(fraCashDrawer, "cmdCashDrawer", "Open Drawer");
    drawerGrid->addWidget(textLabel(fraCashDrawer, "Cash Drawer Open"), 0, 0);
    drawerGrid->addWidget(txtInvoiceHeading, 0, 1);
    drawerGrid->addWidget(cmdCashDrawer, 1, 1, Qt::AlignRight);
    right->addWidget(fraCashDrawer);

    // Never shown in this system; its column still passes through loading and Update.
    fraKOTPrinter = frameBox(fraCommonControls, "fraKOTPrinter", "&KOT Printer Configuration");
    auto* kotGrid = new QGridLayout(fraKOTPrinter);
    txtSoftAddMessage = textBox(fraKOTPrinter, "txtSoftAddMessage");
    cmdKOTPrinterTest = commandButton(fraKOTPrinter, "cmdKOTPrinterTest", "Print Test Page");
    kotGrid->addWidget(textLabel(fraKOTPrinter, "KOT Printer Name"), 0, 0);
    kotGrid->addWidget(txtSoftAddMessage, 0, 1);
    kotGrid->addWidget(cmdKOTPrinterTest, 0, 2);
    right->addWidget(fraKOTPrinter);
    right->addStretch();

    // Hidden and disabled: the user cannot change the process type here.
    fraProcessType = frameBox(fraCommonControls, "fraProcessType", "Process Type");
    auto* processType = new QVBoxLayout(fraProcessType);
    optSingleUser = optionButton(fraProcessType, "optSingleUser", "Single User");
    optMultiUser = optionButton(fraProcessType, "optMultiUser", "Multi User");
    processType->addWidget(optSingleUser);
    processType->addWidget(optMultiUser);
    fraProcessType->setVisible(false);
    fraProcessType->setEnabled(false);

    columns->addLayout(left);
    columns->addLayout(right);
    columns->addWidget(fraProcessType, 0, Qt::AlignTop);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    addUpdateButtons(buttons, &btnUpdate, &btnCancel);
    // A focused button takes Enter as a press.
    btnUpdate->setAutoDefault(true);
    btnCancel->setAutoDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fraCommonControls, 1);
    layout->addLayout(buttons);

    // Initial state, before the row is read.
    check("chkPrintEject")->setChecked(true);
    check("chkMainScreenShortCutYN")->setChecked(true);
    check("chkPriceLookUpRequired")->setEnabled(false);
    optDMP->setChecked(true);
    optSingleUser->setChecked(true);
    txtFootNoteMessage->setText(QStringLiteral("EPSON"));
    txtBarCodePrinter->setText(QStringLiteral("TVSE"));
    txtInvoiceHeading->setText(kCashDrawerInitialCode);
    txtSoftAddMessage->setText(QStringLiteral("KOT"));
    fraKOTPrinter->setVisible(false);

    connect(cmdDefaultPrinterTest, &QPushButton::clicked, this,
            [this] { handle("cmdDefaultPrinterTest_Click", [this] { cmdDefaultPrinterTest_Click(); }); });
    connect(cmdBarCodePrinterTest, &QPushButton::clicked, this,
            [this] { handle("cmdBarCodePrinterTest_Click", [this] { cmdBarCodePrinterTest_Click(); }); });
    connect(cmdCashDrawer, &QPushButton::clicked, this,
            [this] { handle("cmdCashDrawer_Click", [this] { cmdCashDrawer_Click(); }); });
}

void frmCommonControls::bindColumns() {
    for (const CheckRow& row : kLeftColumn) bindCheck(check(row.name), QString::fromLatin1(row.column));
    bindOptionsOr(QStringLiteral("ProcessType"), {{optSingleUser, 1}, {optMultiUser, 2}}, optSingleUser);
    bindOptionsOr(QStringLiteral("DMPYN"), {{optDMP, 1}, {optOthers, 0}}, optOthers);
    for (const CheckRow& row : kRightColumn) bindCheck(check(row.name), QString::fromLatin1(row.column));
    // The printers and the drawer code have columns of their own; the foot note, the company add message
    // and the invoice heading belong to the sales print settings.
    bindText(txtSoftAddMessage, QStringLiteral("KOTPrinterName"), QStringLiteral("KOT"));
    bindText(txtFootNoteMessage, QStringLiteral("DefaultPrinterName"), QStringLiteral("PRINTER"));
    bindText(txtInvoiceHeading, QStringLiteral("CashDrawerCode"), kCashDrawerInitialCode);
}

void frmCommonControls::afterLoad() {
    // Godown allocation and cheque alerts are not part of this system: they are always saved off.
    for (const char* name : {"chkChequeAlertsYN", "chkGodownRequired"}) {
        check(name)->setEnabled(false);
        check(name)->setChecked(false);
    }
}

void frmCommonControls::afterWrite() { CONTROLS.ProcessType = optSingleUser->isChecked(); }

void frmCommonControls::cmdDefaultPrinterTest_Click() {
    printTestPage(txtFootNoteMessage, QStringLiteral("for Default Print"));
}

void frmCommonControls::cmdBarCodePrinterTest_Click() {
    printTestPage(txtBarCodePrinter, QStringLiteral("for BarCode Printer"));
}

void frmCommonControls::printTestPage(QLineEdit* nameBox, const QString& lastLine) {
    // Cancelling the dialog prints on the printer that was current before.
    showPrintDialog(this);
    const QString chosen = currentPrinterDeviceName();
    nameBox->setText(chosen);
    if (nameBox == txtFootNoteMessage) gDefaultPrinter = chosen;
    selectPrinter(nameBox->text().trimmed());
    printLines({QStringLiteral("This is a Test Page"), QStringLiteral("from Kavrol Software"), lastLine});
}

void frmCommonControls::cmdCashDrawer_Click() {
    gCashDrawerCode = txtInvoiceHeading->text();
    selectPrinter(gDefaultPrinter);
    // The characters the code names, followed by a line end.
    printRaw(cashDrawerBytes(gCashDrawerCode) + QByteArrayLiteral("\r\n"));
}

}  // namespace kavrol
