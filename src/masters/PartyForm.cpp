#include "masters/PartyForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QStyle>
#include <QTime>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/Public_Dec.h"
#include "core/TaxBasis.h"
#include "core/modGenRoutines.h"
#include "core/picklists/PickList.h"
#include "masters/AccountBoxes.h"
#include "masters/frmAreaMaster.h"
#include "masters/frmStateMaster.h"
#include "platform/Controls.h"
#include "platform/MsgBox.h"

namespace kavrol {

namespace {

// Leaving a box for another control counts; the window losing activation (a message box, a pick-list,
// another program) does not.
bool leftForAnotherControl(const QFocusEvent* e) {
    return e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason;
}

}  // namespace

PartyForm::PartyForm(const PartySetup& setup, QWidget* parent)
    : KForm(QString::fromLatin1(setup.formName), parent), setup_(setup) {
    setCaption(QString::fromLatin1(setup.caption));

    txtRefName = textBox(this, "txtRefName", 15);
    txtName = textBox(this, "txtName", 50);
    txtAdd1 = textBox(this, "txtAdd1", 50);
    txtAdd2 = textBox(this, "txtAdd2", 50);
    txtAdd3 = textBox(this, "txtAdd3", 50);
    txtAdd4 = textBox(this, "txtAdd4", 50);
    txtAreaID = textBox(this, "txtAreaID", setup.areaIdLength);
    txtAreaName = textBox(this, "txtAreaName", setup.areaNameLength);
    txtStateID = textBox(this, "txtStateID", setup.stateIdLength);
    txtStateName = textBox(this, "txtStateName", setup.stateNameLength);
    btnAddArea = toolButton(this, "btnAddArea", QStyle::SP_FileDialogNewFolder);
    btnSearchArea = toolButton(this, "btnSearchArea", QStyle::SP_FileDialogContentsView);
    btnAreaID = toolButton(this, "btnAreaID", QStyle::SP_DialogResetButton, "Clear ID & Name");
    btnAddState = toolButton(this, "btnAddState", QStyle::SP_FileDialogNewFolder);
    btnSearchState = toolButton(this, "btnSearchState", QStyle::SP_FileDialogContentsView);
    btnStateID = toolButton(this, "btnStateID", QStyle::SP_DialogResetButton, "Clear ID & Name");
    searchParty_ = toolButton(this, setup.searchButton, QStyle::SP_FileDialogContentsView);
    clearParty_ = toolButton(this, setup.clearButton, QStyle::SP_DialogResetButton, "Clear ID & Name");
    // Tab passes the picture buttons by on the screens that say so; a click still takes the focus, so the
    // box left behind runs its look-up first.
    for (QToolButton* b :
         {btnAddArea, btnSearchArea, btnAreaID, btnAddState, btnSearchState, btnStateID, searchParty_, clearParty_})
        b->setFocusPolicy(setup.smallButtonsInTabOrder ? Qt::StrongFocus : Qt::ClickFocus);
    txtPhone = textBox(this, "txtPhone", 15);
    txtMobile = textBox(this, "txtMobile", 15);
    txtFax = textBox(this, "txtFax", 15);
    txtEMail = textBox(this, "txtEMail", 50);
    txtWebPage = textBox(this, "txtWebPage", 50);
    txtGST = textBox(this, "txtGST", 50);
    txtCST = textBox(this, "txtCST", 50);
    txtRange = textBox(this, "txtRange", 15);
    txtKindAttn = textBox(this, "txtKindAttn", 50);
    txtDesgn = textBox(this, "txtDesgn", 50);

    optDebit = optionButton(this, "optDebit", "De&bit");
    optCredit = optionButton(this, "optCredit", "&Credit");
    optDebit->setChecked(true);
    dtpOpeningAsOn = dateBox(this, "dtpOpeningAsOn");

    btnSave = commandButton(this, "btnSave", "&Save");
    btnNew = commandButton(this, "btnNew", "&New");
    btnRemove = commandButton(this, "btnRemove", "&Delete");
    btnExit = commandButton(this, "btnExit", "&Close");
    btnRemove->setEnabled(false);

    Picture1 = new QWidget(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setVisible(false);

    for (QLineEdit* b : {txtRefName, txtStateID, txtAreaID, txtAdd1, txtAdd2, txtAdd3, txtAdd4})
        b->installEventFilter(this);
    for (QLineEdit* b : {txtName}) b->installEventFilter(this);

    connect(btnSave, &QPushButton::clicked, this, [this] { btnSave_Click(); });
    connect(btnNew, &QPushButton::clicked, this, [this] { btnNew_Click(); });
    connect(btnRemove, &QPushButton::clicked, this, [this] { btnRemove_Click(); });
    connect(btnExit, &QPushButton::clicked, this, [this] { btnExit_Click(); });
    const QByteArray searchProc = QByteArray(setup.searchButton) + "_Click";
    const QByteArray clearProc = QByteArray(setup.clearButton) + "_Click";
    connect(searchParty_, &QToolButton::clicked, this,
            [this, searchProc] { handle(searchProc.constData(), [&] { partySearch(true); }); });
    connect(clearParty_, &QToolButton::clicked, this,
            [this, clearProc] { handle(clearProc.constData(), [&] { partyClear(); }); });
    connect(btnSearchState, &QToolButton::clicked, this,
            [this] { handle("btnSearchState_Click", [&] { searchMaster(Master::State); }); });
    connect(btnSearchArea, &QToolButton::clicked, this,
            [this] { handle("btnSearchArea_Click", [&] { searchMaster(Master::Area); }); });
    connect(btnStateID, &QToolButton::clicked, this,
            [this] { handle("btnStateID_Click", [&] { boxes(Master::State).clear(); }); });
    connect(btnAreaID, &QToolButton::clicked, this,
            [this] { handle("btnAreaID_Click", [&] { boxes(Master::Area).clear(); }); });
    connect(btnAddState, &QToolButton::clicked, this,
            [this] { handle("btnAddState_Click", [&] { addMaster(Master::State, true); }); });
    connect(btnAddArea, &QToolButton::clicked, this,
            [this] { handle("btnAddArea_Click", [&] { addMaster(Master::Area, true); }); });
}

QStatusBar* PartyForm::newStatusBar() { return accountStatusBar(this); }

void PartyForm::setTabChain(const QList<QWidget*>& chain) {
    tabChain_ = chain;
    for (int i = 1; i < chain.size(); ++i) setTabOrder(chain[i - 1], chain[i]);
    for (QLineEdit* b : selectOnFocus_) b->installEventFilter(this);
}

void PartyForm::addLine(QGridLayout* grid, int& row, const char* caption,
                        std::initializer_list<std::pair<QWidget*, int>> widgets) {
    addBoxLine(this, grid, row, caption, widgets);
}

void PartyForm::addPartyLines(QGridLayout* grid, int& row) {
    addLine(grid, row, "ID & Name", {{txtRefName, 2}, {searchParty_, 0}, {clearParty_, 0}, {txtName, 5}});
    addLine(grid, row, "Address", {{txtAdd1, 1}});
    addLine(grid, row, nullptr, {{txtAdd2, 1}});
    addLine(grid, row, nullptr, {{txtAdd3, 1}});
    addLine(grid, row, nullptr, {{txtAdd4, 1}});
    addLine(grid, row, "Area ID",
            {{txtAreaID, 2}, {txtAreaName, 5}, {btnAddArea, 0}, {btnSearchArea, 0}, {btnAreaID, 0}});
    addLine(grid, row, "State ID",
            {{txtStateID, 2}, {txtStateName, 5}, {btnAddState, 0}, {btnSearchState, 0}, {btnStateID, 0}});
}

void PartyForm::addContactLines(QGridLayout* grid, int& row, const char* phoneCaption) {
    addLine(grid, row, phoneCaption,
            {{txtPhone, 1},
             {textLabel(this, "Mobile No"), 0},
             {txtMobile, 1},
             {textLabel(this, "Fax No"), 0},
             {txtFax, 1}});
    addLine(grid, row, "E-Mail ID", {{txtEMail, 1}, {textLabel(this, "Web Site"), 0}, {txtWebPage, 1}});
    addLine(grid, row, "TIN No", {{txtGST, 1}, {textLabel(this, "CST No"), 0}, {txtCST, 1}});
}

void PartyForm::layOutPage(QGridLayout* grid, QLayout* below) {
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {btnSave, btnNew, btnRemove, btnExit}) buttons->addWidget(b);
    auto* page = new QVBoxLayout(this);
    page->addLayout(grid);
    if (below) page->addLayout(below);
    page->addWidget(Picture1);
    page->addLayout(buttons);
    page->addWidget(newStatusBar());
}

void PartyForm::btnExit_Click() {
    handle("btnExit_Click", [&] { Terminate(true, this); });
}

// ---- The party ID --------------------------------------------------------------------------------------

void PartyForm::partySearch(bool fromButton) {
    const QString sql = QString::fromLatin1(setup_.pickSql);
    if (ShowSearch(sql, {}, gSearchActive) == 0) {
        if (fromButton && !setup_.searchButtonBackToId)
            txtName->setFocus();
        else if (fromButton)
            txtRefName->setFocus();
        return;
    }
    const int chosen = gLookupCode;
    partyCode() = chosen;
    // Still marked open while the focus moves, so that leaving the ID box does not look it up again.
    gSearchActive = true;
    (fromButton && setup_.searchButtonBackToId ? txtRefName : txtName)->setFocus();
    gSearchActive = false;
    if (GetData(QString::fromLatin1(setup_.table), QString::fromLatin1(setup_.codeField), chosen, QString())) {
        partyFound();
    } else {
        txtRefName->clear();
        txtName->clear();
        partyCode() = 0;
    }
}

void PartyForm::partyLostFocus() {
    const QString id = txtRefName->text().trimmed();
    if (gSearchActive || id.isEmpty()) return;
    // An ID that no party has is the ID of the party being entered: no message.
    if (GetData(QString::fromLatin1(setup_.table), QString::fromLatin1(setup_.refField), 0, id)) partyFound();
}

void PartyForm::partyFound() {
    txtRefName->setText(gLookupRef.trimmed());
    txtName->setText(gLookupName.trimmed());
    partyCode() = gLookupCode;
    if (!loadParty()) return;
    btnSave->setText(QStringLiteral("&Update"));
    btnRemove->setEnabled(true);
    FormMode = QStringLiteral("C");
}

void PartyForm::partyClear() {
    txtRefName->clear();
    txtName->clear();
    partyCode() = 0;
    btnNew_Click();
    txtRefName->setFocus();
}

bool PartyForm::partyLookupBeforeSave() {
    if (QApplication::focusWidget() != txtRefName) return false;
    const int codeBefore = partyCode();
    const QString modeBefore = FormMode;
    partyLostFocus();
    return partyCode() != codeBefore || FormMode != modeBefore;
}

// ---- State and area ------------------------------------------------------------------------------------

MasterIdBoxes PartyForm::boxes(Master which) {
    return which == Master::State ? MasterIdBoxes::State(txtStateID, txtStateName, stateCode())
                                  : MasterIdBoxes::Area(txtAreaID, txtAreaName, CurrentAreaCode);
}

void PartyForm::clearPartyBoxes() {
    boxes(Master::Area).reset();
    for (QLineEdit* b :
         {txtRefName, txtStateID, txtStateName, txtName,       txtAdd1,     txtAdd2,    txtAdd3,     txtAdd4,
          txtPhone,   txtMobile,  txtFax,       txtEMail,      txtGST,      txtCST,     txtPAN,      txtECC,
          txtCEX,     txtDlNo,    txtRange,     txtCEDivision, txtCommRate, txtWebPage, txtKindAttn, txtDesgn})
        b->clear();
    dtpOpeningAsOn->setDate(gWorkingDate);
}

void PartyForm::showCompanyState() {
    stateCode() = Get_CoStateCode();
    if (stateCode() != 0) boxes(Master::State).showStored(stateCode());
}

void PartyForm::searchMaster(Master which) {
    const MasterIdBoxes b = boxes(which);
    if (ShowSearch(QString::fromLatin1(b.searchSql), {}, gSearchActive) == 0) {
        b.id->setFocus();
        return;
    }
    *b.code = gLookupCode;
    gSearchActive = true;
    (which == Master::Area && !setup_.areaPickMovesToName ? b.id : b.name)->setFocus();
    gSearchActive = false;
    b.showCode(*b.code);
}

void PartyForm::addMaster(Master which, bool fromButton) {
    const MasterIdBoxes b = boxes(which);
    // The state master sets the shared state code while it is open; the boxes here still show this
    // screen's state, so its code is kept apart. Nothing comes back: the state or area added there is
    // then picked or typed here.
    const int heldState = stateCode();
    bool notGuarded = false;
    bool& guard = fromButton ? gSearchActive : notGuarded;
    if (which == Master::State)
        frmStateMaster::AddModal(guard);
    else
        frmAreaMaster::AddModal(guard);
    stateCode() = heldState;
    if (fromButton) b.id->setFocus();
}

bool PartyForm::confirmMasters() {
    return boxes(Master::State).confirmMasterID() && boxes(Master::Area).confirmMasterID();
}

// ---- Keys ----------------------------------------------------------------------------------------------

void PartyForm::moveOn(QWidget* from, bool selectText) { moveAlongChain(tabChain_, this, from, selectText); }

bool PartyForm::Form_KeyDown(QKeyEvent* event) {
    if (event->modifiers() != Qt::NoModifier && event->modifiers() != Qt::KeypadModifier) return false;
    QWidget* target = QApplication::focusWidget();
    switch (event->key()) {
        case Qt::Key_F3:
            // New works also when a caller disabled the New button.
            btnNew_Click();
            return true;
        case Qt::Key_F10:
            btnSave_Click();
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter: {
            if (!target || !tabChain_.contains(target) || qobject_cast<QPushButton*>(target)) return false;
            // The Debit and Credit options move on without selecting anything.
            moveOn(target, !qobject_cast<QRadioButton*>(target));
            return true;
        }
        default:
            return false;
    }
}

bool PartyForm::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (!box) return false;
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool plain = key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier;
        if (box == txtRefName && plain && key->key() == Qt::Key_F2) {
            handle("txtRefName_KeyDown", [&] { partySearch(false); });
            return true;
        }
        if (box == txtRefName && plain && key->key() == Qt::Key_Down && setup_.downArrowLeavesId) {
            moveOn(txtRefName, false);
            return true;
        }
        if ((box == txtStateID || box == txtAreaID) && plain &&
            (key->key() == Qt::Key_F2 || key->key() == Qt::Key_Insert)) {
            const Master which = box == txtStateID ? Master::State : Master::Area;
            handle(which == Master::State ? "txtStateID_KeyDown" : "txtAreaID_KeyDown", [&] {
                if (key->key() == Qt::Key_F2)
                    searchMaster(which);
                else
                    addMaster(which, false);
            });
            return true;
        }
        if (box == txtRefName || box == txtName || box == txtStateID || box == txtAreaID) {
            const QString typed = key->text();
            if (typed == QLatin1String("\"")) return true;
            if (!typed.isEmpty() && typed.at(0).isPrint() && typed != typed.toUpper()) {
                box->insert(typed.toUpper());
                return true;
            }
        }
        return false;
    }
    if (event->type() == QEvent::FocusIn && selectOnFocus_.contains(box)) {
        QTimer::singleShot(0, box, [box] {
            if (box->hasFocus()) selectFieldText(box);
        });
        return false;
    }
    if (event->type() == QEvent::FocusOut && leftForAnotherControl(static_cast<QFocusEvent*>(event))) {
        if (box == txtAdd1 || box == txtAdd2 || box == txtAdd3 || box == txtAdd4) {
            if (!box->text().isEmpty()) box->setText(box->text().toUpper());
        } else if (box == txtRefName) {
            handle("txtRefName_LostFocus", [&] { partyLostFocus(); });
        } else if (box == txtStateID) {
            handle("txtStateID_LostFocus", [&] { boxes(Master::State).lostFocusMasterID(); });
        } else if (box == txtAreaID) {
            handle("txtAreaID_LostFocus", [&] { boxes(Master::Area).lostFocusMasterID(); });
        }
    }
    return false;
}

}  // namespace kavrol
