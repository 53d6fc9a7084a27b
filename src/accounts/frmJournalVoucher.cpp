#include "accounts/frmJournalVoucher.h"

#include <QApplication>
#include <QDateEdit>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QToolButton>

#include "accounts/Journal.h"
#include "core/Database.h"
#include "core/DayOver.h"
#include "core/GridSearch.h"
#include "core/NumText.h"
#include "core/Public_Dec.h"
#include "core/Settings.h"
#include "core/modGenRoutines.h"
#include "core/numbering/DocNumbers.h"
#include "core/picklists/PickList.h"
#include "core/users/UserRights.h"
#include "platform/Controls.h"
#include "platform/GridView.h"
#include "platform/MsgBox.h"

namespace kavrol {

namespace {

const QString kFormName = QStringLiteral("frmJournalVoucher");
const QString kSeries = QStringLiteral("AccJournal");
const QString kCodingTable = QStringLiteral("CODINGTRANS");

// The accounts both lists offer and a typed reference may name: general accounts outside cash and bank.
const QString kOffered = QStringLiteral("AcSlYn = 0 AND GrCode <> ?");

// Leaving a box for another control of the program counts; the window losing activation (a message box,
// the pick-list) does not.
bool leftForAnotherControl(const QFocusEvent* e) {
    return e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason;
}

struct Account {
    int code = 0;
    QString ref;
    QString name;
};

// A typed reference among the offered accounts: as typed, else in any case.
bool findOffered(const QString& ref, Account& found) {
    const QString base = QStringLiteral("SELECT AcCode, AcName, AcRefName FROM ACCMASTER WHERE ") + kOffered;
    Recordset rs = gConnection.OpenRecordset(base + QStringLiteral(" AND AcRefName = ? ORDER BY AcCode"),
                                             {journal::CashBankGrCode, ref});
    if (rs.eof())
        rs = gConnection.OpenRecordset(base + QStringLiteral(" AND UPPER(AcRefName) = UPPER(?) ORDER BY AcCode"),
                                       {journal::CashBankGrCode, ref});
    if (rs.eof()) return false;
    found.code = rs["AcCode"].toInt();
    found.name = rs["AcName"].text().trimmed();
    found.ref = rs["AcRefName"].text().trimmed();
    return true;
}

}  // namespace

frmJournalVoucher::frmJournalVoucher(QWidget* parent)
    : frmJournalVoucher(std::make_unique<DocumentModel>(kFormName, DocumentControls::Foot::None), parent) {}

frmJournalVoucher::frmJournalVoucher(std::unique_ptr<DocumentModel> model, QWidget* parent)
    : DocumentForm(kFormName, *model, parent), model_(std::move(model)) {
    setCaption(QStringLiteral("Journal Voucher Entry"));
    buildScreen();
    handle("Form_Load", [this] { Form_Load(); });
}

frmJournalVoucher::~frmJournalVoucher() {
    releaseModel();
    qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
}

void frmJournalVoucher::buildScreen() {
    statusBar()->hide();
    auto* header = static_cast<QHBoxLayout*>(headerBand()->layout());
    txtVoucherNo = textBox(headerBand(), "txtVoucherNo", 20);
    cmdSearchVoucherNo = toolButton(headerBand(), "cmdSearchVoucherNo", QStyle::SP_FileDialogContentsView);
    cmdSearchVoucherNo->setFocusPolicy(Qt::ClickFocus);
    QLabel* noCaption = textLabel(headerBand(), QStringLiteral("Voucher No"), "lblVoucherNo");
    noCaption->setBuddy(txtVoucherNo);
    dtpVoucherDate = dateBox(headerBand(), "dtpVoucherDate");
    binder().bind(
        dtpVoucherDate, [this] { return model().date(); }, [this](const QDate& d) { model().setDate(d); });
    QLabel* dateCaption = textLabel(headerBand(), QStringLiteral("Date"), "lblVoucherDate");
    dateCaption->setBuddy(dtpVoucherDate);
    header->addWidget(noCaption);
    header->addWidget(txtVoucherNo);
    header->addWidget(cmdSearchVoucherNo);
    header->addSpacing(24);
    header->addWidget(dateCaption);
    header->addWidget(dtpVoucherDate);
    header->addStretch(1);

    auto* grid = new QGridLayout;
    static_cast<QBoxLayout*>(lineEntryBand()->layout())->addLayout(grid);
    const int idWidth = fontMetrics().horizontalAdvance(QStringLiteral("MMMMMMMMMM")) + 14;
    const int nameWidth = fontMetrics().horizontalAdvance(QStringLiteral("MMMMMMMMMMMMMMMMMMMMMMMM")) + 14;
    auto accountRow = [&](int row, const QString& caption, const char* idName, const char* nameName,
                          const char* searchName, const char* clearName, QLineEdit*& id, QLineEdit*& name,
                          QToolButton*& search, QToolButton*& clear) {
        id = textBox(lineEntryBand(), idName, 15);
        id->setFixedWidth(idWidth);
        name = textBox(lineEntryBand(), nameName, 50);
        name->setReadOnly(true);
        name->setFocusPolicy(Qt::ClickFocus);
        name->setMinimumWidth(nameWidth);
        search = toolButton(lineEntryBand(), searchName, QStyle::SP_FileDialogContentsView);
        clear = toolButton(lineEntryBand(), clearName, QStyle::SP_DialogResetButton);
        search->setFocusPolicy(Qt::ClickFocus);
        clear->setFocusPolicy(Qt::ClickFocus);
        QLabel* label = textLabel(lineEntryBand(), caption);
        label->setBuddy(id);
        grid->addWidget(label, row, 0);
        grid->addWidget(id, row, 1);
        grid->addWidget(name, row, 2);
        grid->addWidget(search, row, 3);
        grid->addWidget(clear, row, 4);
    };
    accountRow(0, QStringLiteral("Debit Account"), "txtDebitID", "txtDebitName", "btnSearchDebitCode",
               "btnClearDebitID", txtDebitID, txtDebitName, btnSearchDebitCode, btnClearDebitID);
    accountRow(1, QStringLiteral("Credit Account"), "txtCreditID", "txtCreditName", "btnSearchCreditCode",
               "btnAccountName", txtCreditID, txtCreditName, btnSearchCreditCode, btnAccountName);
    txtAmount = amountBox(lineEntryBand(), "txtAmount", 15);
    txtAmount->setFixedWidth(idWidth);
    txtAmount->setAlignment(Qt::AlignRight);
    QLabel* amountCaption = textLabel(lineEntryBand(), QStringLiteral("Amount"));
    amountCaption->setBuddy(txtAmount);
    grid->addWidget(amountCaption, 2, 0);
    grid->addWidget(txtAmount, 2, 1);
    txtNarration = textBox(lineEntryBand(), "txtNarration", 200);
    QLabel* narrationCaption = textLabel(lineEntryBand(), QStringLiteral("Narration"));
    narrationCaption->setBuddy(txtNarration);
    grid->addWidget(narrationCaption, 3, 0);
    grid->addWidget(txtNarration, 3, 1, 1, 4);
    grid->setColumnStretch(2, 1);
    setKeyFilter(txtAmount, [](int key) { return Check_Numeric(key); });

    auto* filler = new QWidget(this);
    filler->setFocusPolicy(Qt::NoFocus);
    setLineView(filler);

    grdIdSearch = createIdSearchGrid(this);

    auto* buttons = static_cast<QHBoxLayout*>(buttonBand()->layout());
    btnSave = saveButton();
    btnNew = commandButton(buttonBand(), "btnNew", QStringLiteral("&New"));
    btnRemove = commandButton(buttonBand(), "btnRemove", QStringLiteral("&Delete"));
    btnPrint = commandButton(buttonBand(), "btnPrint", QStringLiteral("&Print"));
    btnClose = commandButton(buttonBand(), "btnClose", QStringLiteral("&Close"));
    buttons->insertWidget(0, btnNew);
    buttons->insertWidget(2, btnRemove);
    buttons->insertWidget(3, btnPrint);
    buttons->insertWidget(4, btnClose);

    // The buttons in the order they stand, New first (the form base made Save before the others).
    const QList<QWidget*> tabs{txtVoucherNo, dtpVoucherDate, txtDebitID, txtCreditID, txtAmount, txtNarration,
                               btnNew,       btnSave,        btnRemove,  btnPrint,    btnClose};
    for (int i = 1; i < tabs.size(); ++i) setTabOrder(tabs[i - 1], tabs[i]);

    for (QWidget* w :
         {static_cast<QWidget*>(txtVoucherNo), static_cast<QWidget*>(txtDebitID), static_cast<QWidget*>(txtCreditID)})
        w->installEventFilter(this);

    connect(txtDebitID, &QLineEdit::textChanged, this,
            [this] { handle("txtDebitID_Change", [&] { accountChange(debit()); }); });
    connect(txtCreditID, &QLineEdit::textChanged, this,
            [this] { handle("txtCreditID_Change", [&] { accountChange(credit()); }); });
    connect(btnSearchDebitCode, &QToolButton::clicked, this, [this] { accountPick(debit()); });
    connect(btnSearchCreditCode, &QToolButton::clicked, this, [this] { accountPick(credit()); });
    connect(btnClearDebitID, &QToolButton::clicked, this,
            [this] { handle("btnClearDebitID_Click", [&] { accountClear(debit()); }); });
    connect(btnAccountName, &QToolButton::clicked, this,
            [this] { handle("btnAccountName_Click", [&] { accountClear(credit()); }); });
    connect(cmdSearchVoucherNo, &QToolButton::clicked, this,
            [this] { handle("cmdSearchVoucherNo_Click", [&] { txtVoucherNo_Search(); }); });
    connect(btnNew, &QPushButton::clicked, this, [this] { btnNew_Click(); });
    connect(btnSave, &QPushButton::clicked, this, [this] { btnSave_Click(); });
    connect(btnRemove, &QPushButton::clicked, this, [this] { btnRemove_Click(); });
    connect(btnPrint, &QPushButton::clicked, this, [this] { btnPrint_Click(); });
    connect(btnClose, &QPushButton::clicked, this,
            [this] { handle("btnClose_Click", [&] { Terminate(true, this); }); });
}

frmJournalVoucher::Side frmJournalVoucher::debit() {
    return {txtDebitID, txtDebitName, &DebitCode, QStringLiteral("Id does not exist"),
            QStringLiteral("Id does not exist")};
}

frmJournalVoucher::Side frmJournalVoucher::credit() {
    return {txtCreditID, txtCreditName, &CreditCode, QStringLiteral("Id Not Exist "), QStringLiteral(" ID Not Exist ")};
}

void frmJournalVoucher::Form_Load() {
    showNextNumber();
    model().setDate(gWorkingDate);
    model().setMode(DocumentModel::Mode::New);
    txtAmount->setText(QStringLiteral("0"));
    // Nothing to delete or print before a voucher is loaded.
    btnRemove->setEnabled(false);
    btnPrint->setEnabled(false);
}

void frmJournalVoucher::showNextNumber() { txtVoucherNo->setText(Gen_Code(kSeries, kCodingTable, false)); }

bool frmJournalVoucher::Form_KeyDown(QKeyEvent* key) {
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return DocumentForm::Form_KeyDown(key);
    switch (key->key()) {
        case Qt::Key_F3:
            btnNew_Click();
            return true;
        case Qt::Key_F10:
            btnSave_Click();
            return true;
        default:
            return DocumentForm::Form_KeyDown(key);
    }
}

bool frmJournalVoucher::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool plain = key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier;
        if (watched == txtVoucherNo) {
            if (plain && key->key() == Qt::Key_F2) {
                handle("txtVoucherNo_KeyDown", [&] { txtVoucherNo_Search(); });
                return true;
            }
            return false;
        }
        const Side side = watched == txtDebitID ? debit() : credit();
        const char* procedure = watched == txtDebitID ? "txtDebitID_KeyDown" : "txtCreditID_KeyDown";
        if (plain && key->key() == Qt::Key_F2) {
            handle(procedure, [&] { accountPick(side); });
            return true;
        }
        if (plain && (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) {
            handle(procedure, [&] { Grd_SearchNavigate(vbKeyCode(key), *grdIdSearch); });
            return true;
        }
        return false;
    }
    if (event->type() == QEvent::FocusOut && leftForAnotherControl(static_cast<QFocusEvent*>(event))) {
        if (watched == txtVoucherNo)
            handle("txtVoucherNo_LostFocus", [&] {
                if (!txtVoucherNo->text().trimmed().isEmpty()) Value_ReAssign();
            });
        else if (watched == txtDebitID)
            handle("txtDebitID_LostFocus", [&] { accountLostFocus(debit()); });
        else if (watched == txtCreditID)
            handle("txtCreditID_LostFocus", [&] { accountLostFocus(credit()); });
    }
    return false;
}

// ---- The account boxes -----------------------------------------------------------------------------------

void frmJournalVoucher::setReference(const Side& side, const QString& ref, const QString& name, int code) {
    SuppressSearch = true;
    side.id->setText(ref);
    SuppressSearch = false;
    side.name->setText(name);
    *side.code = code;
}

void frmJournalVoucher::accountPick(const Side& side) {
    const int chosen = ShowSearch(QStringLiteral("SELECT AcCode, AcName, AcRefName FROM ACCMASTER WHERE ") + kOffered +
                                      QStringLiteral(" ORDER BY AcName"),
                                  {journal::CashBankGrCode}, gSearchActive);
    *side.code = chosen;
    if (chosen == 0) return;
    if (GetData(QStringLiteral("ACCMASTER"), QStringLiteral("AcCode"), chosen, QString()))
        setReference(side, gLookupRef.trimmed(), gLookupName.trimmed(), gLookupCode);
    else
        setReference(side, QString(), QString(), 0);
    hideIdSearch();
}

void frmJournalVoucher::accountChange(const Side& side) {
    if (SuppressSearch) return;
    // An emptied box holds no account.
    if (side.id->text().trimmed().isEmpty()) {
        *side.code = 0;
        side.name->clear();
    }
    if (!CONTROLS.DropDownSearchYN) return;
    side.name->clear();
    Grd_Search(*grdIdSearch, QStringLiteral("JOURNAL"), QStringLiteral("AcRefName"), side.id->text().trimmed(), 0, 0, 0,
               0);
    placeBelow(grdIdSearch, side.id);
}

void frmJournalVoucher::hideIdSearch() {
    grdIdSearch->grid()->setRows(0);
    grdIdSearch->setVisible(false);
}

bool frmJournalVoucher::accountLostFocus(const Side& side) {
    const QString typed = side.id->text().trimmed();
    if (gSearchActive || typed.isEmpty()) return true;
    Account found;
    const bool known = findOffered(typed, found);
    const bool dropShown = grdIdSearch->isVisible() && grdIdSearch->grid()->Rows() > 0;
    if (dropShown) {
        GridModel& drop = *grdIdSearch->grid();
        const int row = drop.Row();
        setReference(side, drop.TextMatrix(row, 1).trimmed(), drop.TextMatrix(row, 2).trimmed(),
                     int(Val(drop.TextMatrix(row, 0))));
    } else if (known) {
        setReference(side, found.ref, found.name, found.code);
    } else {
        *side.code = 0;
        side.name->clear();
        hideIdSearch();
        MsgBox(CONTROLS.DropDownSearchYN ? side.notFoundOn : side.notFoundOff, vbInformation, Caption());
        refocusField(side.id);
        return false;
    }
    hideIdSearch();
    return true;
}

void frmJournalVoucher::accountClear(const Side& side) {
    setReference(side, QString(), QString(), 0);
    hideIdSearch();
    side.id->setFocus();
}

// ---- Bringing a voucher back ----------------------------------------------------------------------------

void frmJournalVoucher::txtVoucherNo_Search() {
    const QString chosen = ShowDocumentSearch(
        QStringLiteral("SELECT VoucherNo, VoucherDate, VoucherNo FROM ACCTRANS WHERE TransFlag = ? AND VoucherType = ? "
                       "ORDER BY SortVoucherNo DESC, VoucherDate DESC"),
        {journal::kJournalVoucher, journal::kAdjustment}, gSearchActive);
    if (chosen.trimmed().isEmpty()) return;
    txtVoucherNo->setFocus();
    txtVoucherNo->setText(chosen);
    Value_ReAssign();
}

void frmJournalVoucher::Value_ReAssign() {
    handle("Value_ReAssign", [&] {
        Recordset rs = gConnection.OpenRecordset(
            QStringLiteral("SELECT T.DrCode, T.CrCode, T.VoucherDate, T.Amount, T.Narration, T.SortVoucherNo, "
                           "D.AcRefName AS DebitCodeID, D.AcName AS DebitCodeName, C.AcRefName AS CreditCodeID, "
                           "C.AcName AS CreditCodeName FROM ACCTRANS T INNER JOIN ACCMASTER D ON D.AcCode = T.DrCode "
                           "INNER JOIN ACCMASTER C ON C.AcCode = T.CrCode WHERE T.VoucherNo = ? AND T.TransFlag = ? "
                           "AND T.VoucherType = ?"),
            {txtVoucherNo->text(), journal::kJournalVoucher, journal::kAdjustment});
        if (rs.eof()) {
            model().setMode(DocumentModel::Mode::New);
            btnRemove->setEnabled(false);
            return;
        }
        model().setMode(DocumentModel::Mode::Editing);
        btnRemove->setEnabled(true);
        setReference(debit(), rs["DebitCodeID"].text(), rs["DebitCodeName"].text(), rs["DrCode"].toInt());
        setReference(credit(), rs["CreditCodeID"].text(), rs["CreditCodeName"].text(), rs["CrCode"].toInt());
        hideIdSearch();
        model().setDate(rs["VoucherDate"].toDate());
        txtAmount->setText(Format(rs["Amount"].isNull() ? 0.0 : rs["Amount"].toDouble(), QStringLiteral("0.00")));
        txtNarration->setText(rs["Narration"].text());
        loadedSortNo_ = rs["SortVoucherNo"].isNull() ? QVariant() : rs["SortVoucherNo"].Value();
        btnPrint->setEnabled(true);
        btnSave->setEnabled(true);
        showModel();
        if (CONTROLS.DayOverProcessYN) Enable_Buttons(ChkDayOver(model().date()));
    });
}

void frmJournalVoucher::Enable_Buttons(bool enabled) {
    btnSave->setEnabled(enabled);
    btnRemove->setEnabled(enabled);
}

// ---- Saving and deleting --------------------------------------------------------------------------------

bool frmJournalVoucher::Data_Check() {
    bool ok = false;
    handle("Data_Check", [&] {
        if (!ChkDayOver(model().date())) return;
        if (DebitCode == 0 || CreditCode == 0) {
            MsgBox(QStringLiteral("Please select account name"), vbInformation, Caption());
            return;
        }
        if (DebitCode == CreditCode) {
            MsgBox(QStringLiteral(" Debit and  Credit Account Should not be same "), vbInformation, Caption());
            txtCreditID->setFocus();
            txtCreditID->selectAll();
            return;
        }
        if (Val(txtAmount->text()) == 0) {
            MsgBox(QStringLiteral("Please enter the voucher amount"), vbInformation, Caption());
            if (txtAmount->isEnabled()) {
                txtAmount->setFocus();
                txtAmount->selectAll();
            }
            return;
        }
        ok = true;
    });
    return ok;
}

void frmJournalVoucher::btnSave_Click() {
    handle("btnSave_Click", [&] {
        if (!btnSave->isEnabled()) return;
        const bool adding = !model().isEditing();
        if (!Check_UserRights(kFormName, adding ? kRightSave : kRightUpdate)) {
            MsgBox(QStringLiteral(" Access Denied "), vbInformation, Caption());
            return;
        }
        // A reference typed and not yet left is taken as leaving its box would take it.
        QWidget* focus = QApplication::focusWidget();
        if (focus == txtDebitID && !accountLostFocus(debit())) return;
        if (focus == txtCreditID && !accountLostFocus(credit())) return;
        if (!Data_Check()) return;
        if (adding) {
            insertVoucher();
            MsgBox(QStringLiteral("Voucher Saved Successfully"), vbInformation, Caption());
        } else {
            if (gUserType != 1) {
                MsgBox(QStringLiteral(" Access Denied "), vbInformation, Caption());
                return;
            }
            updateVoucher();
            MsgBox(QStringLiteral("Voucher details updated suceesfully"), vbInformation, Caption());
        }
        btnNew_Click();
    });
}

void frmJournalVoucher::insertVoucher() {
    DbTransaction transaction(gConnection);
    const QString number = Gen_Code(kSeries, kCodingTable, true);
    if (number.isEmpty()) raiseError(kErrInvalidProcedureCall, kFormName, QStringLiteral("No voucher number"));
    journal::JournalRow row;
    row.VoucherNo = number;
    row.VoucherDate = model().date();
    row.DrCode = DebitCode;
    row.CrCode = CreditCode;
    row.Amount = Val(txtAmount->text());
    row.Narration = txtNarration->text().trimmed();
    row.VoucherType = journal::kAdjustment;
    row.TransFlag = journal::kJournalVoucher;
    row.SortVoucherNo = gDocNo;
    row.VoucherMode = 1;
    row.RefNo = QString();  // a journal voucher settles no bill: Null
    journal::replaceRows(number, journal::kJournalVoucher, {row}, journal::kAdjustment);
    transaction.commit();
    txtVoucherNo->setText(number);
}

void frmJournalVoucher::updateVoucher() {
    journal::JournalRow row;
    row.VoucherNo = txtVoucherNo->text();
    row.VoucherDate = model().date();
    row.DrCode = DebitCode;
    row.CrCode = CreditCode;
    row.Amount = Val(txtAmount->text());
    row.Narration = txtNarration->text();
    row.VoucherType = journal::kAdjustment;
    row.TransFlag = journal::kJournalVoucher;
    row.SortVoucherNo = loadedSortNo_;
    row.VoucherMode = 1;
    row.RefNo = QString();
    DbTransaction transaction(gConnection);
    journal::rewriteRow(row);
    transaction.commit();
}

void frmJournalVoucher::btnRemove_Click() {
    handle("btnRemove_Click", [&] {
        if (!btnRemove->isEnabled()) return;
        if (!Check_UserRights(kFormName, kRightDelete)) {
            MsgBox(QStringLiteral("Access Denied "), vbInformation, Caption());
            return;
        }
        // Deleting a saved voucher is the administrator's, as changing it is.
        if (gUserType != 1) {
            MsgBox(QStringLiteral(" Access Denied "), vbInformation, Caption());
            return;
        }
        if (MsgBox(QStringLiteral("Are U wish to Delete this Voucher ?.."), vbYesNo, Caption()) != vbYes) return;
        DbTransaction transaction(gConnection);
        journal::deleteRows(txtVoucherNo->text().trimmed(), journal::kJournalVoucher, journal::kAdjustment);
        transaction.commit();
        MsgBox(QStringLiteral(" Voucher Deleted Successfully "), vbInformation, Caption());
        btnNew_Click();
    });
}

void frmJournalVoucher::btnPrint_Click() {
    // Journal vouchers are not printed from this screen; the right is asked all the same.
    if (!Check_UserRights(kFormName, kRightPrint)) MsgBox(QStringLiteral("Access Denied "), vbInformation, Caption());
}

void frmJournalVoucher::Clear_Fields() {
    model().setDate(gWorkingDate);
    setReference(debit(), QString(), QString(), 0);
    setReference(credit(), QString(), QString(), 0);
    hideIdSearch();
    txtAmount->setText(QStringLiteral("0.00"));
    txtNarration->clear();
    loadedSortNo_ = QVariant();
    btnSave->setEnabled(true);
    btnRemove->setEnabled(false);
    btnPrint->setEnabled(false);
}

void frmJournalVoucher::btnNew_Click() {
    handle("btnNew_Click", [&] {
        Clear_Fields();
        showNextNumber();
        model().setDate(gWorkingDate);
        model().setMode(DocumentModel::Mode::New);
        showModel();
        dtpVoucherDate->setFocus();
    });
}

}  // namespace kavrol
