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
#include <QStatusBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/NumText.h"
#include "core/Public_Dec.h"
#include "core/clsADO.h"
#include "core/modGenCoding.h"
#include "core/modGenRoutines.h"
#include "core/picklists/PickList.h"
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
    : PartyForm({"frmCustomer", "Customer Information", "CUSTOMER", "CustCode", "CustRefName", kCustomerPickList,
                 "btnSearchCustomer", "btnCustomerID", 10, 25, 10, 25, true, false, true, false},
                parent) {
    buildScreen();
    Form_Load();
}

void frmCustomer::buildScreen() {
    btnSearchCustomer = partySearchButton();
    btnCustomerID = partyClearButton();
    txtOpeningBalance = newBox("txtOpeningBalance", 15);
    txtCustCreditLimit = newBox("txtCustCreditLimit", 10);
    txtCustCreditDays = newBox("txtCustCreditDays", 3);
    for (QLineEdit* b : {txtOpeningBalance, txtCustCreditLimit, txtCustCreditDays}) b->setAlignment(Qt::AlignRight);
    chkDealer = newCheck("chkDealer", "Dealer");
    chkCustSTDDiscount = newCheck("chkCustSTDDiscount", "Last Product Sales Rate on Sales Entry");
    txtCommRate = newBox("txtCommRate", 10);
    txtCEDivision = newBox("txtCEDivision", 10);

    auto* smsFrame = new QGroupBox(QStringLiteral("SMS Communication Setup"), this);
    smsFrame->setObjectName(QStringLiteral("fraSMS"));
    chkSendSMS = newCheck("chkSendSMS", "Send SMS", smsFrame);
    chkSMSonSO = newCheck("chkSMSonSO", "Sales Order", smsFrame);
    chkSMSonSales = newCheck("chkSMSonSales", "Sales", smsFrame);
    chkSMSonDC = newCheck("chkSMSonDC", "DC", smsFrame);
    chkSMSonReceipt = newCheck("chkSMSonReceipt", "Receipt", smsFrame);
    chkSMSonReminder = newCheck("chkSMSonReminder", "Reminder", smsFrame);
    auto* smsLayout = new QGridLayout(smsFrame);
    smsLayout->addWidget(chkSendSMS, 0, 0, 1, 3);
    smsLayout->addWidget(chkSMSonSO, 1, 0);
    smsLayout->addWidget(chkSMSonSales, 1, 1);
    smsLayout->addWidget(chkSMSonDC, 1, 2);
    smsLayout->addWidget(chkSMSonReceipt, 2, 0);
    smsLayout->addWidget(chkSMSonReminder, 2, 1);

    auto* emailFrame = new QGroupBox(QStringLiteral("Email Communication Setup"), this);
    emailFrame->setObjectName(QStringLiteral("fraEmail"));
    chkSendEmail = newCheck("chkSendEmail", "Send Email", emailFrame);
    chkEmailonSO = newCheck("chkEmailonSO", "Sales Order", emailFrame);
    chkEmailOnSales = newCheck("chkEmailOnSales", "Sales", emailFrame);
    chkEmailonDC = newCheck("chkEmailonDC", "DC", emailFrame);
    chkEmailonReceipt = newCheck("chkEmailonReceipt", "Receipt", emailFrame);
    chkEmailonReminder = newCheck("chkEmailonReminder", "Reminder", emailFrame);
    auto* emailLayout = new QGridLayout(emailFrame);
    emailLayout->addWidget(chkSendEmail, 0, 0, 1, 3);
    emailLayout->addWidget(chkEmailonSO, 1, 0);
    emailLayout->addWidget(chkEmailOnSales, 1, 1);
    emailLayout->addWidget(chkEmailonDC, 1, 2);
    emailLayout->addWidget(chkEmailonReceipt, 2, 0);
    emailLayout->addWidget(chkEmailonReminder, 2, 1);

    // The panel outside the screen: its boxes load, clear and save with the rest but are never seen.
    txtPAN = newBox("txtPAN", 0, Picture1);
    txtECC = newBox("txtECC", 0, Picture1);
    txtCEX = newBox("txtCEX", 0, Picture1);
    txtDlNo = newBox("txtDlNo", 0, Picture1);
    auto* hidden = new QGridLayout(Picture1);
    hidden->addWidget(newLabel("PAN", Picture1), 0, 0);
    hidden->addWidget(txtPAN, 0, 1);
    hidden->addWidget(newLabel("ECC", Picture1), 1, 0);
    hidden->addWidget(txtECC, 1, 1);
    hidden->addWidget(newLabel("CEX RegNo", Picture1), 2, 0);
    hidden->addWidget(txtCEX, 2, 1);
    hidden->addWidget(newLabel("DL No", Picture1), 3, 0);
    hidden->addWidget(txtDlNo, 3, 1);
    hidden->addWidget(newLabel("Division", Picture1), 4, 0);
    hidden->addWidget(newLabel("Comm Rate", Picture1), 5, 0);
    for (QLineEdit* b : {txtPAN, txtECC, txtCEX, txtDlNo}) b->setFocusPolicy(Qt::NoFocus);

    auto* grid = new QGridLayout;
    int row = 0;
    auto line = [&](const char* caption, std::initializer_list<std::pair<QWidget*, int>> widgets) {
        if (caption) grid->addWidget(newLabel(caption), row, 0);
        auto* h = new QHBoxLayout;
        for (const auto& [w, stretch] : widgets) h->addWidget(w, stretch);
        grid->addLayout(h, row++, 1);
    };
    line("ID & Name", {{txtRefName, 2}, {btnSearchCustomer, 0}, {btnCustomerID, 0}, {txtName, 5}});
    line("Address", {{txtAdd1, 1}});
    line(nullptr, {{txtAdd2, 1}});
    line(nullptr, {{txtAdd3, 1}});
    line(nullptr, {{txtAdd4, 1}});
    line("Area ID", {{txtAreaID, 2}, {txtAreaName, 5}, {btnAddArea, 0}, {btnSearchArea, 0}, {btnAreaID, 0}});
    line("State ID", {{txtStateID, 2}, {txtStateName, 5}, {btnAddState, 0}, {btnSearchState, 0}, {btnStateID, 0}});
    line("Phone", {{txtPhone, 1}, {newLabel("Mobile No"), 0}, {txtMobile, 1}, {newLabel("Fax No"), 0}, {txtFax, 1}});
    line("E-Mail ID", {{txtEMail, 1}, {newLabel("Web Site"), 0}, {txtWebPage, 1}});
    line("TIN No", {{txtGST, 1}, {newLabel("CST No"), 0}, {txtCST, 1}});
    line("Vendor Code", {{txtRange, 1}, {newLabel("Kind Attn"), 0}, {txtKindAttn, 1}});
    line("Designation", {{txtDesgn, 1},
                         {newLabel("Date of Birth"), 0},
                         {txtCommRate, 1},
                         {newLabel("Wedding Date"), 0},
                         {txtCEDivision, 1}});
    line("Opening Bal",
         {{txtOpeningBalance, 1}, {optDebit, 0}, {optCredit, 0}, {newLabel("As on"), 0}, {dtpOpeningAsOn, 1}});
    line("Credit Limit",
         {{txtCustCreditLimit, 1}, {chkDealer, 0}, {newLabel("Credit Days"), 0}, {txtCustCreditDays, 1}});
    line(nullptr, {{chkCustSTDDiscount, 1}});
    auto* frames = new QHBoxLayout;
    frames->addWidget(smsFrame);
    frames->addWidget(emailFrame);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {btnSave, btnNew, btnRemove, btnExit}) buttons->addWidget(b);

    auto* page = new QVBoxLayout(this);
    page->addLayout(grid);
    page->addLayout(frames);
    page->addWidget(Picture1);
    page->addLayout(buttons);
    page->addWidget(newStatusBar());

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

    setKeyFilter(txtCustCreditDays, [](int c) { return c >= '0' && c <= '9' ? c : 0; });
    setKeyFilter(txtCustCreditLimit, Check_Numeric);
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
        Show_CompanyState();
        txtRefName->setFocus();
    });
}

void frmCustomer::btnNew_Click() {
    handle("btnNew_Click", [&] {
        FormMode = QStringLiteral("A");
        txtName->clear();
        Clear_Fields();
        Show_CompanyState();
        if (QApplication::activeWindow() == window()) txtRefName->setFocus();
        btnSave->setText(QStringLiteral("&Save"));
        btnRemove->setEnabled(false);
        CurrentCustCode = 0;
    });
}

void frmCustomer::Clear_Fields() {
    handle("Clear_Fields", [&] {
        txtAreaID->clear();
        txtAreaName->clear();
        CurrentAreaCode = 0;
        for (QLineEdit* b :
             {txtRefName, txtStateID, txtStateName, txtName,       txtAdd1,     txtAdd2,    txtAdd3,     txtAdd4,
              txtPhone,   txtMobile,  txtFax,       txtEMail,      txtGST,      txtCST,     txtPAN,      txtECC,
              txtCEX,     txtDlNo,    txtRange,     txtCEDivision, txtCommRate, txtWebPage, txtKindAttn, txtDesgn})
            b->clear();
        txtCustCreditDays->setText(QStringLiteral("0"));
        txtOpeningBalance->setText(QStringLiteral("0"));
        txtCustCreditLimit->setText(QStringLiteral("0"));
        dtpOpeningAsOn->setDate(gWorkingDate);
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

bool frmCustomer::Check_Exist(int custCode) {
    // A count that cannot be made counts as a customer in use, and says so.
    const bool used = guarded("frmCustomer", "Check_Exist", true, [&] {
        for (const char* table : {"SALES", "ORDERENTRY", "SALESRETURN"}) {
            const Recordset rs = gConnection.OpenRecordset(
                QStringLiteral("SELECT COUNT(Customer) FROM %1 WHERE Customer = ?").arg(QLatin1String(table)),
                {custCode});
            if (!rs.eof() && !rs.Fields(0).isNull() && rs.Fields(0).toDouble() > 0) return true;
        }
        return false;
    });
    if (used)
        MsgBox(QStringLiteral("Cannot Remove This Customer. Because it contains") +
                   QStringLiteral(" one or more of your Entries!"),
               vbInformation, Caption());
    return used;
}

void frmCustomer::btnRemove_Click() {
    handle("btnRemove_Click", [&] {
        if (!Check_UserRights(QStringLiteral("frmCustomer"), kRightDelete)) {
            MsgBox(QStringLiteral("Access Denied"), vbCritical, Caption());
            return;
        }
        if (gUserType != 1) {
            MsgBox(QStringLiteral("Access denied"), vbCritical, QStringLiteral("Warning"));
            return;
        }
        clsADO ado;
        if (ado.GetRecordSet(QStringLiteral("Select CustCode From Customer Where CustCode = ?"), {CurrentCustCode}) <
            1) {
            MsgBox(QStringLiteral("Please Select proper Customer Name to Delete!!"), vbInformation, Caption());
            txtRefName->setFocus();
            return;
        }
        CurrentCustCode = ado.rs["CustCode"].toInt();
        if (CurrentCustCode == kCashAcCode) {
            MsgBox(QStringLiteral("This Is Default Customer And Cannot be Remove"), vbInformation, Caption());
            txtName->setFocus();
            return;
        }
        if (Check_Exist(CurrentCustCode)) return;
        if (CurrentCustCode == kDefaultCustCode) {
            MsgBox(QStringLiteral("Customer Name Cannot be Deleted!!!") + QStringLiteral("\r") +
                       QStringLiteral("This Name is Default to the Setting!!!!"),
                   vbCritical, QStringLiteral("Warning...."));
            return;
        }
        if (MsgBox(QStringLiteral("Are you sure to Remove the Customer? "), vbYesNo + vbQuestion, Caption()) != vbYes) {
            MsgBox(QStringLiteral("Deletion of Customer Ignored!"), vbInformation, Caption());
            return;
        }
        // The customer and its ledger account go together or not at all.
        const bool removed = guarded("frmCustomer", "btnRemove_Click", false, [&] {
            DbTransaction transaction(gConnection);
            gConnection.Execute(QStringLiteral("DELETE FROM CUSTOMER WHERE CustCode = ?"), {CurrentCustCode});
            gConnection.Execute(QStringLiteral("DELETE FROM ACCMASTER WHERE AcCode = ?"), {CurrentCustCode});
            transaction.commit();
            return true;
        });
        if (!removed) return;
        MsgBox(QStringLiteral("Existing Customer Removed!"), vbCritical, Caption());
        btnNew_Click();
    });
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
