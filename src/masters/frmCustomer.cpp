#include "masters/frmCustomer.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>
#include <tuple>

#include "core/NumText.h"
#include "core/Public_Dec.h"
#include "core/modGenRoutines.h"
#include "core/picklists/PickList.h"
#include "core/users/UserRights.h"
#include "platform/Controls.h"
#include "platform/MsgBox.h"

namespace kavrol {

namespace {

const char* const kCustomerPickList = "Select CustCode,CustName,CustRefName from CUSTOMER Order By CustName";

bool leftForAnotherControl(const QFocusEvent* e) {
    return e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason;
}

}  // namespace

int& frmCustomer::gStateCodeRef() { return gStateCode; }

frmCustomer::frmCustomer(QWidget* parent)
    : PartyForm({.formName = "frmCustomer",
                 .caption = "Customer Information",
                 .table = "CUSTOMER",
                 .codeField = "CustCode",
                 .refField = "CustRefName",
                 .pickSql = kCustomerPickList,
                 .searchButton = "btnSearchCustomer",
                 .clearButton = "btnCustomerID",
                 .areaIdLength = 10,
                 .areaNameLength = 25,
                 .stateIdLength = 10,
                 .stateNameLength = 25,
                 .smallButtonsInTabOrder = true,
                 .downArrowLeavesId = false,
                 .areaPickMovesToName = true,
                 .searchButtonBackToId = false,
                 .partyWord = "Customer",
                 .otherPartyWord = "Supplier"},
                parent) {
    buildScreen();
    Form_Load();
}

void frmCustomer::buildScreen() {
    btnSearchCustomer = partySearchButton();
    btnCustomerID = partyClearButton();
    txtOpeningBalance = textBox(this, "txtOpeningBalance", 15);
    txtCustCreditLimit = amountBox(this, "txtCustCreditLimit", 10);
    txtCustCreditDays = textBox(this, "txtCustCreditDays", 3);
    for (QLineEdit* b : {txtOpeningBalance, txtCustCreditDays}) b->setAlignment(Qt::AlignRight);
    setKeyFilter(txtCustCreditDays, [](int c) { return c >= '0' && c <= '9' ? c : 0; });
    chkDealer = checkBox(this, "chkDealer", "Dealer");
    chkCustSTDDiscount = checkBox(this, "chkCustSTDDiscount", "Last Product Sales Rate on Sales Entry");
    txtCommRate = textBox(this, "txtCommRate", 10);
    txtCEDivision = textBox(this, "txtCEDivision", 10);

    // The two message frames: the switch across the top, the documents it covers below it.
    auto messageFrame = [this](const char* name, const char* title,
                               std::initializer_list<std::tuple<QCheckBox**, const char*, const char*>> checks) {
        QGroupBox* frame = frameBox(this, name, title);
        auto* layout = new QGridLayout(frame);
        int at = 0;
        for (const auto& [check, checkName, caption] : checks) {
            *check = checkBox(frame, checkName, caption);
            if (at == 0)
                layout->addWidget(*check, 0, 0, 1, 3);
            else
                layout->addWidget(*check, 1 + (at - 1) / 3, (at - 1) % 3);
            ++at;
        }
        return frame;
    };
    QGroupBox* smsFrame = messageFrame("fraSMS", "SMS Communication Setup",
                                       {{&chkSendSMS, "chkSendSMS", "Send SMS"},
                                        {&chkSMSonSO, "chkSMSonSO", "Sales Order"},
                                        {&chkSMSonSales, "chkSMSonSales", "Sales"},
                                        {&chkSMSonDC, "chkSMSonDC", "DC"},
                                        {&chkSMSonReceipt, "chkSMSonReceipt", "Receipt"},
                                        {&chkSMSonReminder, "chkSMSonReminder", "Reminder"}});
    QGroupBox* emailFrame = messageFrame("fraEmail", "Email Communication Setup",
                                         {{&chkSendEmail, "chkSendEmail", "Send Email"},
                                          {&chkEmailonSO, "chkEmailonSO", "Sales Order"},
                                          {&chkEmailOnSales, "chkEmailOnSales", "Sales"},
                                          {&chkEmailonDC, "chkEmailonDC", "DC"},
                                          {&chkEmailonReceipt, "chkEmailonReceipt", "Receipt"},
                                          {&chkEmailonReminder, "chkEmailonReminder", "Reminder"}});

    // The panel outside the screen: its boxes load, clear and save with the rest but are never seen.
    txtPAN = textBox(Picture1, "txtPAN");
    txtECC = textBox(Picture1, "txtECC");
    txtCEX = textBox(Picture1, "txtCEX");
    txtDlNo = textBox(Picture1, "txtDlNo");
    auto* hidden = new QGridLayout(Picture1);
    hidden->addWidget(textLabel(Picture1, "PAN"), 0, 0);
    hidden->addWidget(txtPAN, 0, 1);
    hidden->addWidget(textLabel(Picture1, "ECC"), 1, 0);
    hidden->addWidget(txtECC, 1, 1);
    hidden->addWidget(textLabel(Picture1, "CEX RegNo"), 2, 0);
    hidden->addWidget(txtCEX, 2, 1);
    hidden->addWidget(textLabel(Picture1, "DL No"), 3, 0);
    hidden->addWidget(txtDlNo, 3, 1);
    hidden->addWidget(textLabel(Picture1, "Division"), 4, 0);
    hidden->addWidget(textLabel(Picture1, "Comm Rate"), 5, 0);
    for (QLineEdit* b : {txtPAN, txtECC, txtCEX, txtDlNo}) b->setFocusPolicy(Qt::NoFocus);

    auto* grid = new QGridLayout;
    int row = 0;
    addPartyLines(grid, row);
    addContactLines(grid, row, "Phone");
    addLine(grid, row, "Vendor Code", {{txtRange, 1}, {textLabel(this, "Kind Attn"), 0}, {txtKindAttn, 1}});
    addLine(grid, row, "Designation",
            {{txtDesgn, 1},
             {textLabel(this, "Date of Birth"), 0},
             {txtCommRate, 1},
             {textLabel(this, "Wedding Date"), 0},
             {txtCEDivision, 1}});
    addLine(
        grid, row, "Opening Bal",
        {{txtOpeningBalance, 1}, {optDebit, 0}, {optCredit, 0}, {textLabel(this, "As on"), 0}, {dtpOpeningAsOn, 1}});
    addLine(grid, row, "Credit Limit",
            {{txtCustCreditLimit, 1}, {chkDealer, 0}, {textLabel(this, "Credit Days"), 0}, {txtCustCreditDays, 1}});
    addLine(grid, row, nullptr, {{chkCustSTDDiscount, 1}});
    auto* frames = new QHBoxLayout;
    frames->addWidget(smsFrame);
    frames->addWidget(emailFrame);
    layOutPage(grid, frames);

    setSelectOnFocus({txtRefName, txtName, txtAdd1, txtAdd2, txtAdd3, txtAdd4, txtPhone, txtMobile, txtFax, txtEMail,
                      txtWebPage, txtGST, txtCST, txtRange, txtKindAttn, txtDesgn, txtOpeningBalance,
                      txtCustCreditLimit, txtCustCreditDays});
    setTabChain({txtRefName,
                 txtName,
                 txtAdd1,
                 txtAdd2,
                 txtAdd3,
                 txtAdd4,
                 txtAreaID,
                 txtAreaName,
                 btnAddArea,
                 btnSearchArea,
                 btnAreaID,
                 txtStateID,
                 txtStateName,
                 btnAddState,
                 btnSearchState,
                 btnStateID,
                 txtPhone,
                 txtMobile,
                 txtFax,
                 txtEMail,
                 txtWebPage,
                 txtGST,
                 txtCST,
                 txtRange,
                 txtKindAttn,
                 txtDesgn,
                 txtOpeningBalance,
                 optDebit,
                 optCredit,
                 dtpOpeningAsOn,
                 txtCustCreditLimit,
                 chkDealer,
                 txtCustCreditDays,
                 chkCustSTDDiscount,
                 btnSave,
                 btnNew,
                 btnRemove,
                 btnExit,
                 btnSearchCustomer,
                 btnCustomerID,
                 chkSendSMS,
                 chkSMSonSO,
                 chkSMSonSales,
                 chkSMSonDC,
                 chkSMSonReceipt,
                 chkEmailonReceipt,
                 chkEmailonDC,
                 chkEmailOnSales,
                 chkEmailonSO,
                 chkSendEmail,
                 chkSMSonReminder,
                 chkEmailonReminder,
                 txtCommRate,
                 txtCEDivision});

    for (QLineEdit* b : {txtOpeningBalance, txtCustCreditLimit, txtCustCreditDays}) b->installEventFilter(this);
}

bool frmCustomer::AddModal(bool& guardFlag, bool takeBack) {
    return AddMasterRecord(new frmCustomer, guardFlag, takeBack, [takeBack](KForm* form) {
        if (!takeBack) return;
        auto* f = static_cast<frmCustomer*>(form);
        f->btnNew->setEnabled(false);
        f->btnRemove->setEnabled(false);
    });
}

void frmCustomer::Form_Load() {
    handle("Form_Load", [&] {
        gSearchActive = false;
        FormMode = QStringLiteral("A");
        dtpOpeningAsOn->setDate(gWorkingDate);
        txtOpeningBalance->setText(QStringLiteral("0"));
        txtCustCreditLimit->setText(QStringLiteral("0"));
        txtCustCreditDays->setText(QStringLiteral("0"));
        showCompanyState();
        txtRefName->setFocus();
    });
}

void frmCustomer::btnNew_Click() {
    handle("btnNew_Click", [&] {
        FormMode = QStringLiteral("A");
        txtName->clear();
        Clear_Fields();
        showCompanyState();
        if (QApplication::activeWindow() == window()) txtRefName->setFocus();
        btnSave->setText(QStringLiteral("&Save"));
        btnRemove->setEnabled(false);
        CurrentCustCode = 0;
    });
}

void frmCustomer::Clear_Fields() {
    handle("Clear_Fields", [&] {
        clearPartyBoxes();
        txtCustCreditDays->setText(QStringLiteral("0"));
        txtOpeningBalance->setText(QStringLiteral("0"));
        txtCustCreditLimit->setText(QStringLiteral("0"));
        for (QCheckBox* c : {chkDealer, chkSendSMS, chkSMSonSO, chkSMSonSales, chkSMSonDC, chkSMSonReceipt,
                             chkSMSonReminder, chkSendEmail, chkEmailonSO, chkEmailOnSales, chkEmailonDC,
                             chkEmailonReceipt, chkEmailonReminder, chkCustSTDDiscount})
            c->setChecked(false);
    });
}

bool frmCustomer::loadParty() {
    restored_ = false;
    Restore_Item();
    return restored_;
}

bool frmCustomer::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut && leftForAnotherControl(static_cast<QFocusEvent*>(event))) {
        if (watched == txtCustCreditDays) {
            handle("txtCustCreditDays_LostFocus", [&] {
                if (Val(txtCustCreditDays->text()) < 0) {
                    MsgBox(QStringLiteral("Invalid Entry - Credit Days"), vbCritical, QStringLiteral("frmCustomer"));
                    txtCustCreditDays->setText(QStringLiteral("0"));
                }
            });
        } else if (watched == txtCustCreditLimit) {
            handle("txtCustCreditLimit_LostFocus", [&] {
                if (Val(txtCustCreditLimit->text()) < 0) {
                    MsgBox(QStringLiteral("Invalid value"), vbCritical, Caption());
                    txtCustCreditLimit->setText(QStringLiteral("0"));
                }
            });
        } else if (watched == txtOpeningBalance) {
            handle("txtOpeningBalance_LostFocus", [&] {
                bool numeric = false;
                const double value = txtOpeningBalance->text().trimmed().toDouble(&numeric);
                txtOpeningBalance->setText(Format(numeric ? value : 0.0, QStringLiteral("0.00")));
            });
        }
    }
    return PartyForm::eventFilter(watched, event);
}

}  // namespace kavrol
