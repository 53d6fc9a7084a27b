#include "admin/frmSalesEntryControls.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

#include "core/FormFactory.h"
#include "core/Public_Dec.h"
#include "core/Settings.h"
#include "core/modGenRoutines.h"
#include "platform/Controls.h"
#include "platform/MsgBox.h"

namespace kavrol {
namespace {

struct CheckRow {
    const char* name;
    const char* caption;
    const char* tip;
};

const CheckRow kLeftColumn[] = {
    {"chkAutoRateYN", "Auto &Rate Entry", "Auto Rate Entry"},
    {"chkAutoQuantityYN", "Auto &Quantity as One", nullptr},
    {"chkLastCustomerSaleRate", "Last customer item sale rate",
     "When you choose one customer & select the item, the rate will be last sale rate for the particular "
     "customer"},
    {"chkQuantityRoundOff", "Quantity RoundOff", "Quantity Round Off"},
    {"chkBillRoundYN", "&Sales Bill Amount  Roundoff", "Bill RoundOff"},
    {"chkCustCreditLimitYN", "&Check Credit Limit", "Check Credit Limit for the particular selected customer"},
    {"chkStockCheckingYN", "&Stock Checking", "Over all the software the stock checking option required"},
    {"chkMinimumStockAlert", "&Minimum Stock Alert", "When Stock Arrived Minimum Level Get an Alert"},
    {"chkMaximumStockAlert", "Ma&ximum Stock Alert", "When Stock Arrived Maximum Level Get an Alert"},
    {"chkNillStockSoundYN", "&Nill Stock Alert Sound", "Sound Intimation for Nil Stock"},
    {"chkItemNotesYN", "Item &Notes Required", "Every sales items we can give some brief note about the item"},
    {"chkToPayYN", "\"Balance To Pay\" - &Message Show",
     "If the sales type is Running Bill, after the print (One screen will be display for calculation, how much "
     "we hav to pay to customer as balance)"},
    {"chkRetrieveDCYN", "Product Master as Easy && Quick Mode", nullptr},
    {"chkIncludeItemYN", "Include in Same Item",
     "When we select any item any serial number, if the item & sale rate is same that will be included in one "
     "row"},
};

// The right column below the salesman row.
const CheckRow kRightColumn[] = {
    {"chkDoctor", "Doctor Entry Required", "If the bill type is medical, the doctor name can be select"},
    {"chkBatchNumberYN", "&Batch Number Required", "Batch Number"},
    {"chkExpiryDateYN", "Expiry Date Required", "Expiry Date Required on item"},
    {"chkDiscountPercentYN", "&Item Wise Discount Percentage", "Item Discount Percent"},
    {"chkDiscountValueYN", "Item Wise Discount &Value", "Item Discount Value"},
    {"chkLocationYN", "Item &Location Identification", "Pick the location of the item"},
    {"chkSalesDiscountYN", "Overall Sales &Discount", "Sales Discount"},
    {"chkOSonPOS", "Outstanding on POS Screen", nullptr},
    {"chkNormalBill", "Cursor Position at Customer ID", nullptr},
    {"chkSalesSMSRequired", "SMS Required on Sales POS", nullptr},
    {"chkMultipleSalesReceiptRequired", "Multiple Sales Receipt Mode Required on POS", nullptr},
    {"chkInvoiceHeadingYN", "Weigh Scale Interface with POS", nullptr},
};

// Check boxes and their columns, in the order the row is read: the batch, expiry, doctor and reward
// boxes come last, so that the batch box's reaction cannot clear the expiry value just read.
const std::pair<const char*, const char*> kCheckColumns[] = {
    {"chkAutoRateYN", "AutoRateYN"},
    {"chkAutoQuantityYN", "AutoQuantityYN"},
    {"chkLastCustomerSaleRate", "LastCustomerSaleRate"},
    {"chkQuantityRoundOff", "QuantityRoundOff"},
    {"chkBillRoundYN", "RoundYN"},
    {"chkCustCreditLimitYN", "CustCreditLimitYN"},
    {"chkStockCheckingYN", "StockCheckingYN"},
    {"chkMinimumStockAlert", "MinimumStockAlert"},
    {"chkMaximumStockAlert", "MaximumStockAlert"},
    {"chkNillStockSoundYN", "NillStockSoundYN"},
    {"chkItemNotesYN", "ItemNotesYN"},
    {"chkToPayYN", "ToPayYN"},
    {"chkNormalBill", "NormalBill"},
    {"chkRetrieveDCYN", "RetrieveDCYN"},
    {"chkIncludeItemYN", "IncludeItemYN"},
    {"chkSalesManYN", "SalesManYN"},
    {"chkDiscountPercentYN", "DiscountPercentYN"},
    {"chkDiscountValueYN", "DiscountValueYN"},
    {"chkLocationYN", "LocationYN"},
    {"chkSalesDiscountYN", "SalesDiscountYN"},
    {"chkOSonPOS", "ExciseInvoiceType"},
    {"chkSalesSMSRequired", "SalesSMSRequired"},
    {"chkMultipleSalesReceiptRequired", "MultipleSalesReceiptRequired"},
    {"chkInvoiceHeadingYN", "InvoiceHeadingYN"},
};

const std::pair<const char*, const char*> kCheckColumnsLast[] = {
    {"chkBatchNumberYN", "BatchNumberYN"},
    {"chkExpiryDateYN", "ExpDateYN"},
    {"chkDoctor", "DoctorEntryYN"},
    {"chkSoftAddPrint", "SoftAddPrint"},
};

// A screen built elsewhere; its absence from this build is a failure of the handler that wanted it.
KForm* openForm(const char* formName) {
    KForm* form = createForm(QString::fromLatin1(formName));
    if (!form)
        raiseError(91, QStringLiteral("Kavrol"),
                   QStringLiteral("The screen %1 is not available").arg(QString::fromLatin1(formName)));
    return form;
}

void setBold(QWidget* w) {
    QFont f = w->font();
    f.setBold(true);
    w->setFont(f);
}

}  // namespace

frmSalesEntryControls::frmSalesEntryControls(QWidget* parent)
    : SettingsForm(QStringLiteral("frmSalesEntryControls"), QStringLiteral("Sales Entry Controls"),
                   QStringLiteral("frmSalesEntryControls"), parent) {
    // Enter has no meaning on this screen (it starts a new line in the SMS text).
    setEnterMovesNext(false);
    buildScreen();
    bindColumns();
    loadSettings();
}

QCheckBox* frmSalesEntryControls::check(const char* name) const {
    return findChild<QCheckBox*>(QString::fromLatin1(name));
}

void frmSalesEntryControls::buildScreen() {
    QFont verdana(QStringLiteral("Verdana"));
    verdana.setPointSizeF(8.25);
    setFont(verdana);

    fraSalesEntryControls = frameBox(this, "fraSalesEntryControls", "Sales Entry Controls");
    fraSalesEntryControls->setStyleSheet(
        QStringLiteral("QGroupBox#fraSalesEntryControls { color: #800000; font-weight: bold; }"));
    auto* columns = new QHBoxLayout(fraSalesEntryControls);

    // Left column.
    auto* left = new QVBoxLayout;
    for (const CheckRow& row : kLeftColumn)
        left->addWidget(checkBox(fraSalesEntryControls, row.name, row.caption, row.tip));
    QCheckBox* stockChecking = check("chkStockCheckingYN");
    stockChecking->setStyleSheet(QStringLiteral("QCheckBox { color: #FFFFC0; background-color: #FF0000; }"));
    stockChecking->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    chkRetrieveDCYN = check("chkRetrieveDCYN");
    setBold(chkRetrieveDCYN);
    auto* rewardRow = new QHBoxLayout;
    cmdRewardEntry = commandButton(fraSalesEntryControls, "cmdRewardEntry", "...");
    cmdRewardEntry->setFixedWidth(cmdRewardEntry->fontMetrics().horizontalAdvance(QStringLiteral("....")) + 8);
    chkSoftAddPrint = checkBox(fraSalesEntryControls, "chkSoftAddPrint", "Reward Points Display in POS");
    rewardRow->addWidget(cmdRewardEntry);
    rewardRow->addWidget(chkSoftAddPrint);
    rewardRow->addStretch();
    left->addLayout(rewardRow);
    left->addStretch();

    // Right column: the salesman row with its frame beside it, the check boxes, then two frames.
    auto* right = new QVBoxLayout;
    auto* salesManRow = new QHBoxLayout;
    chkSalesManYN = checkBox(fraSalesEntryControls, "chkSalesManYN", "&Sales Man Entry",
                             "check this box if you need to enter the Sales Man in the Bill");
    fraSalesManEntry = frameBox(fraSalesEntryControls, "fraSalesManEntry", "Sales Man");
    auto* salesManOptions = new QHBoxLayout(fraSalesManEntry);
    optSalesManBillWiseYN =
        optionButton(fraSalesManEntry, "optSalesManBillWiseYN", "&Bill wise", "One salesman for one bill");
    optSalesManItemwiseYN =
        optionButton(fraSalesManEntry, "optSalesManItemwiseYN", "&Item wise",
                     "Multiple sales man for one bill, item to item can be select a different sales man");
    salesManOptions->addWidget(optSalesManBillWiseYN);
    salesManOptions->addWidget(optSalesManItemwiseYN);
    salesManRow->addWidget(chkSalesManYN);
    salesManRow->addWidget(fraSalesManEntry);
    salesManRow->addStretch();
    right->addLayout(salesManRow);
    for (const CheckRow& row : kRightColumn)
        right->addWidget(checkBox(fraSalesEntryControls, row.name, row.caption, row.tip));
    chkDoctor = check("chkDoctor");
    chkBatchNumberYN = check("chkBatchNumberYN");
    chkExpiryDateYN = check("chkExpiryDateYN");
    chkSalesSMSRequired = check("chkSalesSMSRequired");

    fraSalesBillEntryScreen = frameBox(fraSalesEntryControls, "fraSalesBillEntryScreen", "Sales Bill Entry Screen");
    auto* billScreenOptions = new QHBoxLayout(fraSalesBillEntryScreen);
    optBillEntryQuickMode = optionButton(fraSalesBillEntryScreen, "optBillEntryQuickMode", "POS - Mode");
    optBillEntryNormalMode = optionButton(fraSalesBillEntryScreen, "optBillEntryNormalMode", "Invoice Mode");
    setBold(optBillEntryQuickMode);
    setBold(optBillEntryNormalMode);
    billScreenOptions->addWidget(optBillEntryQuickMode);
    billScreenOptions->addWidget(optBillEntryNormalMode);
    right->addWidget(fraSalesBillEntryScreen);

    fraSalesNumberGeneration = frameBox(fraSalesEntryControls, "fraSalesNumberGeneration", "Sales Number Generation");
    auto* numberOptions = new QHBoxLayout(fraSalesNumberGeneration);
    optCommonNumber = optionButton(fraSalesNumberGeneration, "optCommonNumber", "Common Number");
    optCounterWise = optionButton(fraSalesNumberGeneration, "optCounterWise", "Counter wise");
    optSalesTypeWise = optionButton(fraSalesNumberGeneration, "optSalesTypeWise", "Sales Type wise");
    numberOptions->addWidget(optCommonNumber);
    numberOptions->addWidget(optCounterWise);
    numberOptions->addWidget(optSalesTypeWise);
    right->addWidget(fraSalesNumberGeneration);
    right->addStretch();

    columns->addLayout(left);
    columns->addLayout(right);

    // Bottom strip.
    auto* bottom = new QHBoxLayout;
    lblSalesSMSMessage = textLabel(this, "Sales SMS Message", "lblSalesSMSMessage");
    txtSalesSMSMessage = new QTextEdit(this);
    txtSalesSMSMessage->setObjectName(QStringLiteral("txtSalesSMSMessage"));
    txtSalesSMSMessage->setAcceptRichText(false);
    txtSalesSMSMessage->setTabChangesFocus(true);
    txtSalesSMSMessage->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtSalesSMSMessage->setFixedHeight(txtSalesSMSMessage->fontMetrics().lineSpacing() * 3 + 12);
    bottom->addWidget(lblSalesSMSMessage);
    bottom->addWidget(txtSalesSMSMessage, 1);
    addUpdateButtons(bottom, &btnUpdate, &btnCancel);
    // A focused button takes Enter as a press.
    btnUpdate->setAutoDefault(true);
    btnCancel->setAutoDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fraSalesEntryControls, 1);
    layout->addLayout(bottom);

    // Initial state, before the row is read.
    optCommonNumber->setChecked(true);
    optSalesManBillWiseYN->setChecked(true);
    optBillEntryQuickMode->setChecked(true);
    cmdRewardEntry->setVisible(false);

    // A value set in code counts as a click: the reactions follow the boxes' values, loading included.
    connect(chkBatchNumberYN, &QCheckBox::toggled, this,
            [this] { handle("chkBatchNumberYN_Click", [this] { chkBatchNumberYN_Click(); }); });
    connect(chkSalesManYN, &QCheckBox::toggled, this,
            [this] { handle("chkSalesManYN_Click", [this] { chkSalesManYN_Click(); }); });
    connect(chkSalesSMSRequired, &QCheckBox::toggled, this,
            [this] { handle("chkSalesSMSRequired_Click", [this] { chkSalesSMSRequired_Click(); }); });
    connect(chkSoftAddPrint, &QCheckBox::toggled, this,
            [this] { handle("chkSoftAddPrint_Click", [this] { chkSoftAddPrint_Click(); }); });
    connect(cmdRewardEntry, &QPushButton::clicked, this,
            [this] { handle("cmdRewardEntry_Click", [this] { cmdRewardEntry_Click(); }); });
    connect(txtSalesSMSMessage, &QTextEdit::textChanged, this, [this] { limitSmsText(); });
}

void frmSalesEntryControls::bindColumns() {
    for (const auto& [name, column] : kCheckColumns) bindCheck(check(name), QString::fromLatin1(column));
    bindOptionsOr(QStringLiteral("BillEntryQuickMode"), {{optBillEntryQuickMode, 1}, {optBillEntryNormalMode, 2}},
                  optBillEntryNormalMode);
    bindOptionsOr(QStringLiteral("SalesManBillwiseYN"), {{optSalesManBillWiseYN, 1}, {optSalesManItemwiseYN, 2}},
                  optSalesManItemwiseYN);
    bindOptionsOr(QStringLiteral("SalesNumberGeneration"),
                  {{optCommonNumber, 1}, {optCounterWise, 2}, {optSalesTypeWise, 3}}, optCommonNumber);
    bindText(txtSalesSMSMessage, QStringLiteral("SalesSMSMessage"), false);
    for (const auto& [name, column] : kCheckColumnsLast) bindCheck(check(name), QString::fromLatin1(column));
}

void frmSalesEntryControls::afterLoad() {
    fraSalesManEntry->setVisible(chkSalesManYN->isChecked());
    if (!chkSalesSMSRequired->isChecked()) txtSalesSMSMessage->clear();
    lblSalesSMSMessage->setVisible(chkSalesSMSRequired->isChecked());
    txtSalesSMSMessage->setVisible(chkSalesSMSRequired->isChecked());
    // The batch rule is not applied to the loaded values: the expiry box shows its own column.
    chkBatchNumberYN->setEnabled(true);
    chkExpiryDateYN->setEnabled(true);
    chkDoctor->setEnabled(true);
    chkRetrieveDCYN->setEnabled(true);
    fraSalesBillEntryScreen->setEnabled(true);
    cmdRewardEntry->setVisible(chkSoftAddPrint->isChecked());
}

void frmSalesEntryControls::afterWrite() {
    CONTROLS.SalesNumberGeneration = optCommonNumber->isChecked() ? 1 : optCounterWise->isChecked() ? 2 : 3;
}

void frmSalesEntryControls::chkBatchNumberYN_Click() {
    if (chkBatchNumberYN->isChecked()) {
        chkExpiryDateYN->setEnabled(true);
    } else {
        chkExpiryDateYN->setChecked(false);
        chkExpiryDateYN->setEnabled(false);
    }
}

void frmSalesEntryControls::chkSalesManYN_Click() { fraSalesManEntry->setVisible(chkSalesManYN->isChecked()); }

void frmSalesEntryControls::chkSalesSMSRequired_Click() {
    lblSalesSMSMessage->setVisible(chkSalesSMSRequired->isChecked());
    txtSalesSMSMessage->setVisible(chkSalesSMSRequired->isChecked());
}

void frmSalesEntryControls::chkSoftAddPrint_Click() { cmdRewardEntry->setVisible(chkSoftAddPrint->isChecked()); }

void frmSalesEntryControls::cmdRewardEntry_Click() {
    if (!chkSoftAddPrint->isChecked()) return;
    openForm("frmRewardPoints")->ShowModal();
}

// The box takes at most kSmsMaxLength characters: what goes beyond is refused where it was typed or
// pasted.
void frmSalesEntryControls::limitSmsText() {
    const int excess = txtSalesSMSMessage->toPlainText().size() - kSmsMaxLength;
    if (excess <= 0) return;
    QTextCursor cursor = txtSalesSMSMessage->textCursor();
    const int position = cursor.position();
    if (position >= excess) {
        cursor.setPosition(position - excess);
        cursor.setPosition(position, QTextCursor::KeepAnchor);
    } else {
        cursor.setPosition(kSmsMaxLength);
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    }
    cursor.removeSelectedText();
    txtSalesSMSMessage->setTextCursor(cursor);
}

bool frmSalesEntryControls::Form_KeyDown(QKeyEvent* event) {
    if (event->key() == Qt::Key_T && (event->modifiers() & Qt::ControlModifier)) {
        if (gUserType == 1) {
            gPassPromptTarget = 3;
            openForm("frmPassPrompt")->Show();
        } else {
            MsgBox(QStringLiteral(" Access Denied"), vbCritical, QStringLiteral("Warning"));
        }
        return true;
    }
    return SettingsForm::Form_KeyDown(event);
}

}  // namespace kavrol
