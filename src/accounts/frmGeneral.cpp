#include "accounts/frmGeneral.h"

#include <QApplication>
#include <QDateEdit>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "accounts/Journal.h"
#include "core/NumText.h"
#include "core/Public_Dec.h"
#include "core/modGenRoutines.h"
#include "core/picklists/PickList.h"
#include "core/users/UserRights.h"
#include "masters/AccountBoxes.h"
#include "platform/Controls.h"
#include "platform/MsgBox.h"

namespace kavrol {

namespace {

const QString kAccountPick = QStringLiteral("Select AcCode,AcName,AcRefName from ACCMASTER Where ") +
                             QStringLiteral(" AcSlYn = 0 AND AcMlCo = 0 Order By AcName");

bool leftForAnotherControl(const QFocusEvent* e) {
    return e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason;
}

QString amountText(double value) { return QString::number(value, 'g', 15); }

}  // namespace

frmGeneral::frmGeneral(QWidget* parent) : KForm(QStringLiteral("frmGeneral"), parent) {
    setCaption(QStringLiteral("General Accounts"));
    const QString addressTip = QStringLiteral("Enter the Address of the account holder");
    txtRefName = textBox(this, "txtRefName", 10, "Enter or Select Account ID");
    txtName = textBox(this, "txtName", 50, "Enter the Account Name");
    btnSearchAcc =
        toolButton(this, "btnSearchAcc", QStyle::SP_FileDialogContentsView, "Search for Account ID and Name");
    btnAccountCode = toolButton(this, "btnAccountCode", QStyle::SP_DialogResetButton, "Clear ID & Name");
    txtGrID = textBox(this, "txtGrID", 10, "Enter or Select Account ID");
    txtGrName = textBox(this, "txtGrName", 50, "Enter the Account Name");
    txtGrName->setReadOnly(true);
    txtGrName->setFocusPolicy(Qt::ClickFocus);
    btnSearchGrName =
        toolButton(this, "btnSearchGrName", QStyle::SP_FileDialogContentsView, "Search for Account ID and Name");
    btnClearGrName = toolButton(this, "btnClearGrName", QStyle::SP_DialogResetButton, "Clear ID & Name");
    for (QToolButton* b : {btnSearchAcc, btnAccountCode, btnSearchGrName, btnClearGrName})
        b->setFocusPolicy(Qt::ClickFocus);
    txtAddress1 = textBox(this, "txtAddress1", 50, addressTip);
    txtAddress2 = textBox(this, "txtAddress2", 50, addressTip);
    txtAddress3 = textBox(this, "txtAddress3", 50, addressTip);
    txtAddress4 = textBox(this, "txtAddress4", 50, addressTip);
    txtAddress5 = textBox(this, "txtAddress5", 50, addressTip);
    txtPhone = textBox(this, "txtPhone", 15, "Enter the Phone number of account holder");
    txtFax = textBox(this, "txtFax", 15, "Enter the Fax number of the account holder");
    txtMobileNo = textBox(this, "txtMobileNo", 15, "Enter the Mobile number of the Account holder");
    txtEMail = textBox(this, "txtEMail", 50, "Enter the E-mail ID of the Account holder");
    txtWebPage = textBox(this, "txtWebPage", 50, "Enter the Website address of the account holder");
    txtOpeningBalance = amountBox(this, "txtOpeningBalance", 10, "Opening balance");
    const QString sideTip = QStringLiteral("Select the Type of Accout (Debit/Credit)");
    auto* sides = new QWidget(this);
    optDebit = optionButton(sides, "optDebit", "&Debit", sideTip);
    optCredit = optionButton(sides, "optCredit", "&Credit", sideTip);
    auto* sideLine = new QHBoxLayout(sides);
    sideLine->setContentsMargins(0, 0, 0, 0);
    sideLine->addWidget(optDebit);
    sideLine->addWidget(optCredit);
    dtpAsOnDate = dateBox(this, "dtpAsOnDate");
    dtpAsOnDate->setToolTip(QStringLiteral("Select As on Date"));
    QGroupBox* types = frameBox(this, "fraAccountType", "Account Type");
    optGeneralLedger = optionButton(types, "optGeneralLedger", "&General Ledger", sideTip);
    optBankLedger = optionButton(types, "optBankLedger", "&Bank Account", sideTip);
    auto* typeLine = new QHBoxLayout(types);
    typeLine->addWidget(optGeneralLedger);
    typeLine->addWidget(optBankLedger);
    btnSave = commandButton(this, "btnSave", "&Save", "Click here to Save/Update");
    btnNew = commandButton(this, "btnNew", "&New", "Click here to Add New Account");
    btnRemove =
        commandButton(this, "btnRemove", "&Delete", "Click here to Remove the selected/Listed Account permanently");
    btnExit = commandButton(this, "btnExit", "&Close", "Click here to Close this window");

    QGroupBox* fraDetails = frameBox(this, "fraDetails");
    auto* grid = new QGridLayout(fraDetails);
    int row = 0;
    addBoxLine(this, grid, row, "Code && A/c Name",
               {{txtRefName, 2}, {txtName, 5}, {btnSearchAcc, 0}, {btnAccountCode, 0}});
    addBoxLine(this, grid, row, "Group Name",
               {{txtGrID, 2}, {txtGrName, 5}, {btnSearchGrName, 0}, {btnClearGrName, 0}});
    addBoxLine(this, grid, row, "Address", {{txtAddress1, 1}});
    for (QLineEdit* line : {txtAddress2, txtAddress3, txtAddress4, txtAddress5})
        addBoxLine(this, grid, row, nullptr, {{line, 1}});
    addBoxLine(this, grid, row, "Phone",
               {{txtPhone, 1},
                {textLabel(this, "Fax No"), 0},
                {txtFax, 1},
                {textLabel(this, "Mobile No"), 0},
                {txtMobileNo, 1}});
    addBoxLine(this, grid, row, "E-Mail ID", {{txtEMail, 1}, {textLabel(this, "Web Site"), 0}, {txtWebPage, 1}});
    addBoxLine(this, grid, row, "Op Balance",
               {{txtOpeningBalance, 1}, {sides, 0}, {textLabel(this, "As on"), 0}, {dtpAsOnDate, 1}});
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(types);
    buttons->addStretch();
    for (QPushButton* b : {btnSave, btnNew, btnRemove, btnExit}) buttons->addWidget(b);
    auto* page = new QVBoxLayout(this);
    page->addWidget(fraDetails);
    page->addLayout(buttons);
    StatusBar1 = accountStatusBar(this);
    page->addWidget(StatusBar1);

    chain_ = {txtRefName,  txtName, txtGrID,     txtAddress1, txtAddress2, txtAddress3,       txtAddress4,  txtAddress5,
              txtPhone,    txtFax,  txtMobileNo, txtEMail,    txtWebPage,  txtOpeningBalance, optDebit,     optCredit,
              dtpAsOnDate, btnSave, btnNew,      btnRemove,   btnExit,     optGeneralLedger,  optBankLedger};
    for (int i = 1; i < chain_.size(); ++i) setTabOrder(chain_[i - 1], chain_[i]);
    for (QLineEdit* b : {txtRefName, txtGrID, txtAddress1, txtAddress2, txtAddress3, txtAddress4, txtAddress5})
        b->installEventFilter(this);
    setKeyFilter(txtOpeningBalance, [](int key) { return Check_Numeric(key); });

    connect(btnSave, &QPushButton::clicked, this, [this] { btnSave_Click(); });
    connect(btnNew, &QPushButton::clicked, this, [this] { btnNew_Click(); });
    connect(btnRemove, &QPushButton::clicked, this, [this] { btnRemove_Click(); });
    connect(btnExit, &QPushButton::clicked, this, [this] { handle("btnExit_Click", [&] { Terminate(true, this); }); });
    connect(btnAccountCode, &QToolButton::clicked, this, [this] { btnAccountCode_Click(); });
    connect(btnSearchAcc, &QToolButton::clicked, this, [this] {
        txtRefName_Search();
        txtRefName->setFocus();
    });
    connect(btnClearGrName, &QToolButton::clicked, this,
            [this] { handle("btnClearGrName_Click", [&] { groupBoxes().clear(); }); });
    connect(btnSearchGrName, &QToolButton::clicked, this, [this] { txtGrID_Search(); });
    resize(640, 480);

    optGeneralLedger->setChecked(true);
    optDebit->setChecked(true);
    txtOpeningBalance->setText(QStringLiteral("0"));
    Form_Load();
}

bool frmGeneral::AddModal(bool& guardFlag) {
    return AddMasterRecord(new frmGeneral, guardFlag, true, [](KForm* form) {
        auto* f = static_cast<frmGeneral*>(form);
        f->btnNew->setEnabled(false);
        f->btnRemove->setEnabled(false);
    });
}

MasterIdBoxes frmGeneral::groupBoxes() {
    MasterIdBoxes b{txtGrID,
                    txtGrName,
                    &GroupCode,
                    "ACCGROUP",
                    "GrCode",
                    "GrID",
                    "Select GrCode,GrName,GrID from ACCGROUP Order By GrName",
                    "Group Master"};
    b.upperWhenLeft = true;
    return b;
}

void frmGeneral::Form_Load() {
    handle("Form_Load", [&] {
        gSearchActive = false;
        dtpAsOnDate->setDate(gWorkingDate);
        FormMode = QStringLiteral("A");
        btnRemove->setEnabled(false);
    });
}

void frmGeneral::Clear_Fields() {
    for (QLineEdit* b : {txtRefName, txtAddress1, txtAddress2, txtAddress3, txtAddress4, txtAddress5, txtPhone,
                         txtMobileNo, txtFax, txtEMail, txtWebPage, txtOpeningBalance})
        b->clear();
    dtpAsOnDate->setDate(gWorkingDate);
    AccountCode = 0;
}

void frmGeneral::btnNew_Click() {
    handle("btnNew_Click", [&] {
        FormMode = QStringLiteral("A");
        txtName->clear();
        txtRefName->setFocus();
        groupBoxes().reset();
        Clear_Fields();
        btnSave->setText(QStringLiteral("&Save"));
        btnRemove->setEnabled(false);
        optGeneralLedger->setEnabled(true);
        optBankLedger->setEnabled(true);
    });
}

void frmGeneral::btnAccountCode_Click() {
    handle("btnAccountCode_Click", [&] {
        txtRefName->clear();
        txtName->clear();
        AccountCode = 0;
        btnNew_Click();
        txtRefName->setFocus();
    });
}

void frmGeneral::txtRefName_Search() {
    handle("txtRefName_KeyDown", [&] {
        const int chosen = ShowSearch(kAccountPick, {}, gSearchActive);
        if (chosen == 0) return;
        AccountCode = chosen;
        picking_ = true;
        struct Done {
            bool& flag;
            ~Done() { flag = false; }
        } done{picking_};
        if (!Value_ReAssign()) {
            txtRefName->clear();
            txtName->clear();
            return;
        }
        showLoaded(true);
    });
}

void frmGeneral::txtRefName_LostFocus() {
    handle("txtRefName_LostFocus", [&] {
        txtRefName->setText(txtRefName->text().toUpper());
        if (gSearchActive || picking_ || txtRefName->text().trimmed().isEmpty()) return;
        // Only general, bank and cash accounts: a party's ID is no account of this screen.
        const int found = accounts::generalAccountByReference(txtRefName->text());
        if (found == 0) return;
        AccountCode = found;
        if (Value_ReAssign()) showLoaded(false);
    });
}

void frmGeneral::showLoaded(bool fromPick) {
    // The cash account keeps its type and stays; a typed ID offers Delete, which then refuses it.
    const bool cash = AccountCode == journal::CashAcCode;
    btnRemove->setEnabled(!(fromPick && cash) && btnNew->isEnabled());
    optGeneralLedger->setEnabled(!cash);
    optBankLedger->setEnabled(!cash);
}

bool frmGeneral::Value_ReAssign() {
    const std::optional<accounts::GeneralAccount> a = accounts::generalAccount(AccountCode);
    if (!a) {
        FormMode = QStringLiteral("A");
        Clear_Fields();
        AccountCode = 0;
        btnRemove->setEnabled(false);
        return false;
    }
    FormMode = QStringLiteral("C");
    btnRemove->setEnabled(true);
    btnSave->setText(QStringLiteral("&Update"));
    txtName->setText(a->name.trimmed());
    txtRefName->setText(a->reference.trimmed());
    AccountCode = a->code;
    QLineEdit* const addresses[] = {txtAddress1, txtAddress2, txtAddress3, txtAddress4, txtAddress5};
    for (int i = 0; i < 5; ++i) addresses[i]->setText(a->address[size_t(i)]);
    txtPhone->setText(a->phone);
    txtFax->setText(a->fax);
    txtEMail->setText(a->email);
    txtMobileNo->setText(a->mobile);
    txtWebPage->setText(a->webPage);
    (a->bank ? optBankLedger : optGeneralLedger)->setChecked(true);
    (a->credit ? optCredit : optDebit)->setChecked(true);
    txtOpeningBalance->setText(amountText(a->opening));
    dtpAsOnDate->setDate(a->asOn.isValid() ? a->asOn : gWorkingDate);
    groupBoxes().reset();
    if (a->groupCode > 0) groupBoxes().showCode(a->groupCode);
    return true;
}

void frmGeneral::txtGrID_Search() {
    handle("txtGrID_KeyDown", [&] { groupBoxes().pick(); });
}

accounts::GeneralAccount frmGeneral::screenAccount() const {
    accounts::GeneralAccount a;
    a.code = AccountCode;
    a.name = txtName->text();
    a.reference = txtRefName->text();
    a.opening = Val(txtOpeningBalance->text());
    a.credit = optCredit->isChecked();
    a.asOn = dtpAsOnDate->date();
    a.groupCode = GroupCode;
    a.bank = optBankLedger->isChecked();
    const QLineEdit* const addresses[] = {txtAddress1, txtAddress2, txtAddress3, txtAddress4, txtAddress5};
    for (int i = 0; i < 5; ++i) a.address[size_t(i)] = addresses[i]->text();
    a.phone = txtPhone->text();
    a.fax = txtFax->text();
    a.mobile = txtMobileNo->text();
    a.email = txtEMail->text();
    a.webPage = txtWebPage->text();
    return a;
}

void frmGeneral::btnSave_Click() {
    handle("btnSave_Click", [&] {
        // F10 in the ID box: the look-up that leaving it runs comes first.
        if (QApplication::focusWidget() == txtRefName) {
            const int before = AccountCode;
            txtRefName_LostFocus();
            if (AccountCode != before) return;
        }
        const bool adding = FormMode != QLatin1String("C");
        if (!Check_UserRights(formName(), adding ? kRightSave : kRightUpdate)) {
            MsgBox(QStringLiteral("Access Denied"), vbCritical, Caption());
            return;
        }
        const struct {
            QLineEdit* box;
            const char* message;
        } required[] = {{txtRefName, "Enter the Account ID to Save"}, {txtName, "Enter the Account Name to Save"}};
        for (const auto& r : required) {
            if (r.box->text().trimmed().isEmpty()) {
                MsgBox(QString::fromLatin1(r.message), vbInformation, Caption());
                r.box->setFocus();
                return;
            }
        }
        // A group ID changed without leaving its box is looked up now.
        if (!txtGrID->text().trimmed().isEmpty() && !groupBoxes().confirmMasterID()) return;
        if (txtGrID->text().trimmed().isEmpty() || GroupCode == 0) {
            MsgBox(QStringLiteral("Please select the Group Name"), vbInformation, Caption());
            txtGrID->setFocus();
            return;
        }
        txtName->setText(txtName->text().toUpper());
        txtRefName->setText(txtRefName->text().toUpper());
        if (!adding && gUserType != 1) {
            MsgBox(QStringLiteral("Accesss Denied"), vbCritical, Caption());
            return;
        }
        accounts::GeneralAccount account = screenAccount();
        std::optional<accounts::AccountSave> outcome;
        guarded("frmGeneral", "Value_Assign", [&] {
            outcome = adding ? accounts::insertGeneralAccount(account) : accounts::updateGeneralAccount(account);
        });
        if (!outcome) {
            MsgBox(QStringLiteral("The account could not be saved."), vbExclamation, Caption());
            return;
        }
        if (*outcome == accounts::AccountSave::IdTaken) {
            MsgBox(
                QStringLiteral("General Code Already Exist.") + QStringLiteral(" Please Choose Another General Code!!"),
                vbInformation, Caption());
            txtRefName->setFocus();
            return;
        }
        if (adding) {
            gDialogOk = true;
            gNewName = txtName->text();
            gNewMasterCode = account.code;
            gNewRefName = txtRefName->text();
            MsgBox(QStringLiteral("New Account Details Added!!!"), vbInformation, Caption());
        } else {
            MsgBox(QStringLiteral("Account Details are Updated!!"), vbInformation, Caption());
        }
        if (btnNew->isEnabled())
            btnNew_Click();
        else
            hide();  // opened by another screen to add: it reads the account handed back
    });
}

void frmGeneral::btnRemove_Click() {
    handle("btnRemove_Click", [&] {
        if (!Check_UserRights(formName(), kRightDelete)) {
            MsgBox(QStringLiteral("Access Denied"), vbCritical, Caption());
            return;
        }
        if (gUserType != 1) {
            MsgBox(QStringLiteral("Access denied"), vbCritical, QStringLiteral("Warning"));
            return;
        }
        if (gConnection.OpenRecordset(QStringLiteral("SELECT AcCode FROM ACCMASTER WHERE AcCode = ?"), {AccountCode})
                .eof()) {
            MsgBox(QStringLiteral("Account Not Found."), vbInformation);
            if (isActiveWindow()) txtRefName->setFocus();
            return;
        }
        const QString inUse =
            QStringLiteral("Cann't Be Removed") + QStringLiteral(" Since A/c. Name Exist In Transactions..");
        if (journal::journalNamesAccount(AccountCode)) {
            MsgBox(inUse, vbInformation);
            if (isActiveWindow()) txtName->setFocus();
            return;
        }
        if (MsgBox(QStringLiteral("Are you Sure To Remove?"), vbYesNo + vbQuestion) != vbYes) {
            MsgBox(QStringLiteral("Removing of Account Name Is Ignored"), vbCritical, Caption());
            return;
        }
        if (AccountCode == journal::CashAcCode) {
            MsgBox(QStringLiteral("Cash a/c. can't be removed"), vbExclamation, Caption());
            return;
        }
        // A journal row written since the check above keeps the account.
        if (!accounts::removeGeneralAccount(AccountCode)) {
            MsgBox(inUse, vbInformation);
            return;
        }
        btnNew_Click();
        MsgBox(QStringLiteral("Account Name Removed"), vbInformation, Caption());
    });
}

bool frmGeneral::Form_KeyDown(QKeyEvent* event) {
    if (event->modifiers() != Qt::NoModifier && event->modifiers() != Qt::KeypadModifier) return false;
    QWidget* focus = QApplication::focusWidget();
    switch (event->key()) {
        case Qt::Key_F2:
            if (focus == txtRefName) {
                txtRefName_Search();
                return true;
            }
            if (focus == txtGrID) {
                txtGrID_Search();
                return true;
            }
            return false;
        case Qt::Key_F3:
            btnNew_Click();
            return true;
        case Qt::Key_F10:
            btnSave_Click();
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (!focus || qobject_cast<QPushButton*>(focus) || !chain_.contains(focus)) return false;
            // The phone and fax boxes move on without selecting the next box's text.
            if (focus == txtPhone || focus == txtFax) {
                moveAlongChain(chain_, this, focus, false);
                if (auto* next = qobject_cast<QLineEdit*>(QApplication::focusWidget())) next->deselect();
            } else {
                moveAlongChain(chain_, this, focus, true);
            }
            return true;
        default:
            return false;
    }
}

bool frmGeneral::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (!box || event->type() != QEvent::FocusOut || !leftForAnotherControl(static_cast<QFocusEvent*>(event)))
        return KForm::eventFilter(watched, event);
    if (box == txtRefName) {
        txtRefName_LostFocus();
    } else if (box == txtGrID) {
        handle("txtGrID_LostFocus", [&] { groupBoxes().lostFocusMasterID(); });
    } else if (!box->text().isEmpty()) {
        box->setText(box->text().toUpper());
    }
    return KForm::eventFilter(watched, event);
}

}  // namespace kavrol
