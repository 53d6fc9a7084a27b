#include "masters/MasterForm.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QStyle>
#include <QTableView>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "core/NumText.h"
#include "core/Public_Dec.h"
#include "core/modGenRoutines.h"
#include "core/numbering/Counters.h"
#include "core/picklists/PickList.h"
#include "core/users/UserRights.h"
#include "platform/Controls.h"
#include "platform/ListModel.h"
#include "platform/ListView.h"
#include "platform/TypingLimit.h"

namespace kavrol {

namespace {
constexpr int kCodeColumn = 1, kIdColumn = 2, kNameColumn = 3;
const QString kOneOrMore = QStringLiteral(" one or more of your Entries!");

// Leaving a box for another control counts; the window losing activation (a message box, the pick-list)
// does not.
bool leftForAnotherControl(const QFocusEvent* e) {
    return e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason;
}

QString numberText(double value) { return QString::number(value, 'g', 15); }
}  // namespace

void MasterDef::entryWording(const QString& noun, const QString& saveDenied, const QString& deleteDenied,
                             bool adminFirst) {
    using C = MasterStep::Check;
    using W = MasterStep::When;
    using F = MasterStep::Focus;
    const MasterMsg admin = captionMsg(QStringLiteral("Accesss Denied"), vbCritical);
    saveSteps = {
        {C::Rights, captionMsg(saveDenied, vbCritical)},
        {C::EmptyId, appMsg(noun + QStringLiteral(" ID is Empty")), W::Always, F::Id},
        {C::EmptyName, appMsg(noun + QStringLiteral(" Name is Empty")), W::Always, F::Name},
        {C::Admin, admin, W::Changing},
    };
    deleteSteps = {{C::Rights, captionMsg(deleteDenied, vbCritical)}};
    if (adminFirst)
        deleteSteps.push_back({C::Admin, titledMsg(QStringLiteral("Access denied"), vbCritical, "Warning")});
    deleteSteps.push_back(
        {C::EmptyId, appMsg(noun + QStringLiteral("ID is Empty!!"), vbOKOnly), W::Always, F::Id, false});
    deleteSteps.push_back(
        {C::EmptyName, appMsg(noun + QStringLiteral("Name is Empty!!"), vbOKOnly), W::Always, F::Name, false});
    deleteSteps.push_back({C::Missing, appMsg(QStringLiteral("Nothing To Remove")), W::Always, F::Id});
    if (!adminFirst) deleteSteps.push_back({C::Admin, admin});
    deleteSteps.push_back({C::InUse});
    texts.duplicate = appMsg(noun + QStringLiteral(" Name Already Exist"));
    texts.added = appMsg(QStringLiteral("New ") + noun + QStringLiteral(" Name Added!"));
    texts.changed = appMsg(noun + QStringLiteral(" Details Modified!!"));
    texts.inUse =
        captionMsg(QStringLiteral("Cannot Remove This ") + noun + QStringLiteral(". Because it contains") + kOneOrMore);
    texts.confirmDelete =
        appMsg(QStringLiteral("Are you sure to Remove this ") + noun + QStringLiteral("!!"), vbYesNo + vbQuestion);
    texts.declined = appMsg(QStringLiteral("Deletion Ignored!"));
    texts.deleted = appMsg(noun + QStringLiteral(" Removed!!"), vbCritical);
    options |= MasterOption::EnterInBoxesOnly | MasterOption::ClearsSearchFlag | MasterOption::CancelledPickForgetsCode;
}

void MasterDef::categoryWording(const QString& noun) {
    using C = MasterStep::Check;
    using W = MasterStep::When;
    using F = MasterStep::Focus;
    saveSteps = {
        {C::EmptyId, captionMsg(QStringLiteral(" ") + noun + QStringLiteral(" Id Should not be Empty ")), W::Always,
         F::Id},
        {C::EmptyName, captionMsg(noun + QStringLiteral(" Name Should not be Empty")), W::Always, F::Name},
    };
    deleteSteps = {{C::InUse}};
    texts.duplicate = captionMsg(noun + QStringLiteral(" Name Already Exists.."), vbExclamation);
    texts.added = captionMsg(QStringLiteral("New ") + noun + QStringLiteral(" Added"));
    texts.changed = captionMsg(noun + QStringLiteral(" Name Updated !!"));
    texts.inUse =
        captionMsg(QStringLiteral("Cannot Remove This ") + noun + QStringLiteral(". Because it contains") + kOneOrMore);
    texts.confirmDelete =
        captionMsg(QStringLiteral("Are U Sure To Delete This Item ") + noun + QStringLiteral(" !!"), vbYesNo);
    texts.declined = captionMsg(noun + QStringLiteral(" Deletion Ignored"));
    texts.deleteIgnored = captionMsg(QStringLiteral(" Delete Ignored "), vbExclamation);
    texts.deleted = captionMsg(QStringLiteral(" ") + noun + QStringLiteral(" Deleted Successfully "));
    duplicateFocus = F::Id;
    controls.btnDelete = QStringLiteral("btnDelete");
    trim = {true, true, false};
    options |= MasterOption::SelectsAddedRow | MasterOption::NoHandBack | MasterOption::NoUserCode |
               MasterOption::ClearKeepsMode | MasterOption::PickFocusesId;
}

MasterStore MasterDef::store() const {
    return MasterStore({names.form, names.table, names.code, names.name, names.ref}, takeCode, duplicates,
                       !has(MasterOption::NoUserCode), usedBy);
}

MasterForm::MasterForm(MasterDef def, QWidget* parent) : KForm(def.names.form, parent), def_(std::move(def)) {
    const MasterDef::Controls& c = def_.controls;
    const MasterDef::ToolTips& tips = def_.tips;
    setCaption(def_.names.caption);
    if (def_.has(MasterOption::EnterInBoxesOnly)) setEnterMovesNext(false);

    lblTop = textLabel(this, c.labelText, c.label);
    txtId = textBox(this, c.id, c.idMax, tips.id);
    txtName = textBox(this, c.name, c.nameMax, tips.name);
    btnSearch = commandButton(this, c.search, QString(), tips.search);
    btnSearch->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    btnClear = commandButton(this, c.clear, QString(), tips.clear);
    btnClear->setIcon(style()->standardIcon(QStyle::SP_DialogResetButton));
    btnNew = commandButton(this, "btnNew", "&New", tips.btnNew);
    btnDelete = commandButton(this, c.btnDelete, "&Delete", tips.btnDelete);
    btnSave = commandButton(this, "btnSave", "&Save", tips.btnSave);
    btnClose = commandButton(this, c.btnClose, "&Close", tips.btnClose);
    for (QLineEdit* box : {txtId, txtName}) box->installEventFilter(this);

    lvwList = new ListModel(this);
    for (const auto& [heading, width] : def_.columns) lvwList->addColumn(heading, width);
    lvwView = newListView(lvwList, c.list, this);
    lvwView->setSelectionMode(QAbstractItemView::SingleSelection);
    lvwView->horizontalHeader()->setSectionsClickable(true);

    auto* top = new QHBoxLayout;
    top->addWidget(lblTop);
    top->addWidget(txtId, 1);
    top->addWidget(txtName, 3);
    top->addWidget(btnSearch);
    top->addWidget(btnClear);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {btnNew, btnDelete, btnSave, btnClose}) buttons->addWidget(b);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
    layout->addWidget(lvwView, 1);
    if (def_.has(MasterOption::StatusBar)) {
        StatusBar1 = new QStatusBar(this);
        StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
        StatusBar1->setSizeGripEnabled(false);
        const QStringList panels = def_.statusPanels.isEmpty()
                                       ? QStringList{"F1 - Help", "F2 - Search", "F3 - New", "F4 - Exit", "F10 - Save"}
                                       : def_.statusPanels;
        for (const QString& hint : panels) StatusBar1->addWidget(new QLabel(hint, StatusBar1));
        auto* clock = new QLabel(QTime::currentTime().toString(QStringLiteral("hh:mm:ss AP")), StatusBar1);
        clock->setObjectName(QStringLiteral("Panel6"));
        StatusBar1->addPermanentWidget(clock);
        auto* timer = new QTimer(this);
        connect(timer, &QTimer::timeout, clock,
                [clock] { clock->setText(QTime::currentTime().toString(QStringLiteral("hh:mm:ss AP"))); });
        timer->start(1000);
        layout->addWidget(StatusBar1);
    }
    resize(640, 420);

    const std::pair<QPushButton*, void (MasterForm::*)()> clicks[] = {
        {btnNew, &MasterForm::btnNew_Click},       {btnDelete, &MasterForm::btnDelete_Click},
        {btnSave, &MasterForm::btnSave_Click},     {btnClose, &MasterForm::btnClose_Click},
        {btnSearch, &MasterForm::btnSearch_Click}, {btnClear, &MasterForm::btnClear_Click}};
    for (const auto& [button, handler] : clicks) connect(button, &QPushButton::clicked, this, handler);
    connect(lvwView, &QTableView::clicked, this, [this](const QModelIndex& index) { lvw_Click(index.row() + 1); });
    connect(lvwView->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int section) { lvw_ColumnClick(section); });
}

QHBoxLayout* MasterForm::ownRow() {
    auto* row = new QHBoxLayout;
    static_cast<QVBoxLayout*>(layout())->insertLayout(1 + ownRows_++, row);
    return row;
}

QLineEdit* MasterForm::addBox(MasterField::Kind kind, const QString& column, int listColumn, const QString& labelName,
                              const QString& labelText, const QString& boxName, int maxLength, bool numericKeys) {
    QLabel* label = textLabel(this, labelText, labelName);
    QLineEdit* box = kind == MasterField::Kind::Number && numericKeys ? numberBox(this, boxName, maxLength)
                                                                      : textBox(this, boxName, maxLength);
    QHBoxLayout* row = ownRow();
    row->addWidget(label);
    row->addWidget(box, 1);
    row->addStretch(2);
    fields_.push_back({kind, column, listColumn, box});
    return box;
}

std::vector<QRadioButton*> MasterForm::addChoice(const QString& column, int listColumn, const QString& frameName,
                                                 const QString& frameTitle, const std::vector<Option>& options) {
    QGroupBox* frame = frameBox(this, frameName, frameTitle);
    auto* inside = new QHBoxLayout(frame);
    MasterField f{MasterField::Kind::Choice, column, listColumn};
    std::vector<QRadioButton*> buttons;
    for (const Option& o : options) {
        QRadioButton* b = optionButton(frame, o.name, o.caption);
        inside->addWidget(b);
        f.choices.push_back({b, {o.value, o.listText}});
        buttons.push_back(b);
    }
    if (!buttons.empty()) buttons.front()->setChecked(true);
    QHBoxLayout* row = ownRow();
    row->addWidget(frame);
    row->addStretch();
    fields_.push_back(f);
    return buttons;
}

QTextEdit* MasterForm::addMemo(const QString& column, int listColumn, const QString& labelName,
                               const QString& labelText, const QString& boxName, int maxLength) {
    QLabel* label = textLabel(this, labelText, labelName);
    MultiLineBox* memo = multiLineBox(this, boxName, maxLength);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setFixedHeight(memo->fontMetrics().lineSpacing() * 3 + 12);
    QHBoxLayout* row = ownRow();
    row->addWidget(label);
    row->addWidget(memo, 1);
    MasterField f{};
    f.kind = MasterField::Kind::Memo;
    f.column = column;
    f.listColumn = listColumn;
    f.memo = memo;
    fields_.push_back(f);
    return memo;
}

QCheckBox* MasterForm::addCheck(const QString& column, int listColumn, const QString& name, const QString& caption) {
    QCheckBox* check = checkBox(this, name, caption);
    QHBoxLayout* row = ownRow();
    row->addWidget(check);
    row->addStretch();
    MasterField f{};
    f.kind = MasterField::Kind::Flag;
    f.column = column;
    f.listColumn = listColumn;
    f.check = check;
    fields_.push_back(f);
    return check;
}

bool MasterForm::beyondPercentLimit(const QLineEdit* box) const {
    const double value = Val(box->text());
    return def_.percentLimit.hundredAllowed ? value > 100 : value >= 100;
}

QString MasterForm::storedId(bool trimmed) const {
    const QString id = stored(txtId->text(), trimmed);
    return def_.has(MasterOption::IdUpperOnLeaving) ? id.toUpper() : id;
}

const MasterField* MasterForm::percentField() const {
    if (def_.percentLimit.msg.text.isEmpty()) return nullptr;
    for (const MasterField& f : fields_)
        if (f.kind == MasterField::Kind::Number) return &f;
    return nullptr;
}

void MasterForm::finishSetup() {
    const bool smallButtons = def_.has(MasterOption::SmallButtonsInTabOrder);
    std::vector<QWidget*> chain{txtId, txtName};
    for (QPushButton* b : {btnSearch, btnClear}) {
        if (smallButtons)
            chain.push_back(b);
        else
            b->setFocusPolicy(Qt::ClickFocus);
    }
    for (const MasterField& f : fields_) {
        if (f.box) chain.push_back(f.box);
        if (f.memo) chain.push_back(f.memo);
        for (const auto& choice : f.choices) chain.push_back(choice.first);
    }
    chain.push_back(btnSave);
    for (QPushButton* b : {btnNew, btnDelete, btnClose}) {
        if (def_.has(MasterOption::ButtonsOutOfTabOrder))
            b->setFocusPolicy(Qt::ClickFocus);
        else
            chain.push_back(b);
    }
    chain.push_back(lvwView);
    for (const MasterField& f : fields_)
        if (f.check) chain.push_back(f.check);
    if (const MasterField* percent = percentField()) percent->box->installEventFilter(this);
    for (size_t i = 1; i < chain.size(); ++i) setTabOrder(chain[i - 1], chain[i]);
    Form_Load();
}

int MasterForm::currentCode() const { return def_.codeSlot ? *def_.codeSlot : ownCode_; }
int& MasterForm::code() { return def_.codeSlot ? *def_.codeSlot : ownCode_; }

QByteArray MasterForm::procedure(const QString& control, const char* event) const {
    return (control + QLatin1Char('_') + QLatin1String(event)).toLatin1();
}

int MasterForm::showMsg(const MasterMsg& msg) {
    QString title;
    if (msg.title == MasterMsg::Title::Caption)
        title = Caption();
    else if (msg.title == MasterMsg::Title::Own)
        title = msg.ownTitle;
    return MsgBox(msg.text, msg.style, title);
}

// Own fields: what they store, what the list shows, and how a list row or a found record fills them.

QString MasterForm::fieldCell(const MasterField& f) const {
    switch (f.kind) {
        case MasterField::Kind::Text:
            return f.box->text();
        case MasterField::Kind::TrimmedText:
            return f.box->text().trimmed();
        case MasterField::Kind::Number:
            return numberText(Val(f.box->text()));
        case MasterField::Kind::Choice:
            for (const auto& [button, stored] : f.choices)
                if (button->isChecked()) return stored.second;
            return f.choices.front().second.second;
        case MasterField::Kind::Memo:
            return f.trimmed ? f.memo->toPlainText().trimmed() : f.memo->toPlainText();
        case MasterField::Kind::Flag:
            return f.check->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    }
    return {};
}

QString MasterForm::fieldCellOf(const MasterField& f, const Field& stored) const {
    if (stored.isNull() && !f.nullText.isNull()) return f.nullText;
    if (f.kind == MasterField::Kind::TrimmedText) return stored.text().trimmed();
    if (f.kind != MasterField::Kind::Choice) return stored.text();
    for (const auto& choice : f.choices) {
        if (stored.isNull()) break;
        if (f.textValue ? stored.text().trimmed() == choice.second.second : Val(stored.text()) == choice.second.first)
            return choice.second.second;
    }
    return f.choices.back().second.second;
}

ColumnValues MasterForm::fieldValues(bool updating) const {
    ColumnValues values;
    for (const MasterField& f : fields_) {
        const bool trim = f.trimmed || (updating && f.trimmedOnUpdate);
        QVariant value;
        switch (f.kind) {
            case MasterField::Kind::Text:
                value = trim ? f.box->text().trimmed() : f.box->text();
                break;
            case MasterField::Kind::TrimmedText:
                value = f.box->text().trimmed();
                break;
            case MasterField::Kind::Number:
                value = Val(f.box->text());
                break;
            case MasterField::Kind::Choice: {
                int chosen = f.choices.front().second.first;
                QString chosenText = f.choices.front().second.second;
                for (const auto& [button, stored] : f.choices)
                    if (button->isChecked()) {
                        chosen = stored.first;
                        chosenText = stored.second;
                    }
                value = f.textValue ? QVariant(chosenText) : QVariant(chosen);
                break;
            }
            case MasterField::Kind::Memo:
                value = trim ? f.memo->toPlainText().trimmed() : f.memo->toPlainText();
                break;
            case MasterField::Kind::Flag:
                value = f.check->isChecked() ? 1 : 0;
                break;
        }
        values.emplace_back(f.column, value);
    }
    return values;
}

void MasterForm::clearFields(bool clearButton) {
    for (MasterField& f : fields_) {
        if (!clearButton && f.memo) f.memo->clear();
        if (!clearButton && f.check) f.check->setChecked(false);
        if (!f.box) continue;
        if (!clearButton)
            f.box->setText(f.newText);
        else if (!f.clearText.isNull())
            f.box->setText(f.clearText);
    }
}

void MasterForm::loadField(const MasterField& f, const QString& cell, bool clicked) {
    switch (f.kind) {
        case MasterField::Kind::Text:
            f.box->setText(clicked ? cell.trimmed() : cell);
            break;
        case MasterField::Kind::TrimmedText:
            f.box->setText(cell.trimmed());
            break;
        case MasterField::Kind::Number:
            f.box->setText(clicked ? numberText(Val(cell)) : cell);
            break;
        case MasterField::Kind::Choice: {
            const QString text = clicked ? cell.trimmed() : cell;
            for (const auto& [button, stored] : f.choices)
                if (stored.second == text) {
                    button->setChecked(true);
                    return;
                }
            if (!clicked) f.choices.front().first->setChecked(true);
            break;
        }
        case MasterField::Kind::Memo:
            f.memo->setPlainText(cell);
            break;
        case MasterField::Kind::Flag:
            f.check->setChecked(clicked ? Val(cell) > 0 : Val(cell) == 1);
            break;
    }
}

void MasterForm::Form_Load() {
    handle("Form_Load", [&] {
        FormMode = QStringLiteral("A");
        txtId->clear();
        txtName->clear();
        clearFields(false);
        if (def_.has(MasterOption::ClearsSearchFlag)) gSearchActive = false;
        btnSave->setText(QStringLiteral("&Save"));
        Load_ValuesInList();
        btnDelete->setEnabled(false);
        txtId->setFocus();
    });
}

void MasterForm::Load_ValuesInList() {
    const QByteArray object = def_.names.form.toLatin1();
    guarded(object.constData(), "Load_ValuesInList", [&] {
        const MasterDef::Names& n = def_.names;
        requireIdentifier(n.table);
        requireIdentifier(n.name);
        Recordset rs = gConnection.OpenRecordset(QStringLiteral("SELECT * FROM %1 ORDER BY %2").arg(n.table, n.name));
        for (; !rs.eof(); rs.MoveNext())
            addListRow(rs[n.code].toInt(), stored(rs[n.ref].text(), def_.trim.list),
                       stored(rs[n.name].text(), def_.trim.list), &rs);
    });
}

int MasterForm::addListRow(int code, const QString& id, const QString& name, const Recordset* rs) {
    const int item = lvwList->Add(QString::number(lvwList->Count() + 1));
    lvwList->setSubItems(item, kCodeColumn, QString::number(code));
    lvwList->setSubItems(item, kIdColumn, id);
    lvwList->setSubItems(item, kNameColumn, name);
    for (const MasterField& f : fields_)
        lvwList->setSubItems(item, f.listColumn, rs ? fieldCellOf(f, (*rs)[f.column]) : fieldCell(f));
    lvwList->Sort();
    return listItemOf(code);
}

int MasterForm::listItemOf(int code) const {
    for (int i = 1; i <= lvwList->Count(); ++i)
        if (Val(lvwList->SubItems(i, kCodeColumn)) == code) return i;
    return 0;
}

void MasterForm::selectListItem(int item) {
    lvwList->setSelectedItem(item);
    if (item > 0)
        lvwView->selectRow(item - 1);
    else
        lvwView->clearSelection();
}

void MasterForm::btnNew_Click() {
    handle("btnNew_Click", [&] {
        FormMode = QStringLiteral("A");
        if (!def_.has(MasterOption::NewKeepsCode)) code() = 0;
        txtId->clear();
        txtName->clear();
        clearFields(false);
        for (const MasterField& f : fields_) {
            if (!f.noneOnNew) continue;
            for (const auto& choice : f.choices) {
                choice.first->setAutoExclusive(false);
                choice.first->setChecked(false);
                choice.first->setAutoExclusive(true);
            }
        }
        btnSave->setText(QStringLiteral("&Save"));
        btnDelete->setEnabled(false);
        if (def_.has(MasterOption::ClearsSearchFlag)) gSearchActive = false;
        txtId->setFocus();
    });
}

void MasterForm::btnClear_Click() {
    handle(procedure(def_.controls.clear, "Click").constData(), [&] {
        txtId->clear();
        txtName->clear();
        code() = 0;
        clearFields(true);
        if (!def_.has(MasterOption::ClearKeepsMode)) btnNew_Click();
        txtId->setFocus();
    });
}

void MasterForm::btnClose_Click() {
    handle(procedure(def_.controls.btnClose, "Click").constData(), [&] { Terminate(true, this); });
}

void MasterForm::btnSearch_Click() {
    handle(procedure(def_.controls.search, "Click").constData(), [&] {
        if (def_.searchFocus == MasterDef::SearchFocus::IdBefore) txtId->setFocus();
        txtId_Search();
        if (def_.searchFocus == MasterDef::SearchFocus::IdAfter) txtId->setFocus();
    });
}

void MasterForm::txtId_Search() {
    handle(procedure(def_.controls.id, "KeyDown").constData(), [&] {
        const int chosen = ShowSearch(masterQuery(def_.names.table), {}, gSearchActive);
        if (chosen == 0) {
            if (def_.has(MasterOption::CancelledPickForgetsCode) || def_.has(MasterOption::CancelledPickStartsAdding))
                code() = 0;
            if (def_.has(MasterOption::CancelledPickStartsAdding)) {
                FormMode = QStringLiteral("A");
                btnSave->setText(QStringLiteral("&Save"));
                btnDelete->setEnabled(false);
            }
            return;
        }
        picking_ = true;
        struct Done {
            bool& flag;
            ~Done() { flag = false; }
        } done{picking_};
        (def_.has(MasterOption::PickFocusesId) ? txtId : txtName)->setFocus();
        if (GetData(def_.names.table, def_.names.code, chosen, QString())) {
            showFound();
        } else {
            txtId->clear();
            txtName->clear();
            code() = 0;
        }
    });
}

void MasterForm::txtId_LostFocus() {
    handle(procedure(def_.controls.id, "LostFocus").constData(), [&] {
        if (picking_ || gSearchActive) return;
        if (txtId->text().trimmed().isEmpty()) return;
        if (def_.has(MasterOption::IdUpperOnLeaving)) txtId->setText(txtId->text().toUpper());
        const QString id = txtId->text().trimmed();
        if (GetData(def_.names.table, def_.names.ref, 0, id)) showFound();
    });
}

void MasterForm::showFound() {
    txtId->setText(gLookupRef.trimmed());
    txtName->setText(gLookupName.trimmed());
    code() = gLookupCode;
    FormMode = QStringLiteral("C");
    btnSave->setText(QStringLiteral("&Update"));
    btnDelete->setEnabled(!forCaller_);
    const int item = listItemOf(code());
    if (item > 0) selectListItem(item);
    for (const MasterField& f : fields_) {
        if (f.foundFromRecord) {
            const Recordset rs = gConnection.OpenRecordset(
                QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(f.column, def_.names.table, def_.names.code),
                {code()});
            if (!rs.eof()) loadField(f, fieldCellOf(f, rs.Fields(0)), false);
        } else if (item > 0) {
            // A record added at another counter since the list was read keeps what the field shows.
            loadField(f, lvwList->SubItems(item, f.listColumn), false);
        }
    }
}

void MasterForm::lvw_Click(int item) {
    handle(procedure(def_.controls.list, "Click").constData(), [&] {
        if (item < 1 || item > lvwList->Count()) return;
        selectListItem(item);
        FormMode = QStringLiteral("C");
        code() = int(Val(lvwList->SubItems(item, kCodeColumn)));
        txtId->setText(lvwList->SubItems(item, kIdColumn));
        txtName->setText(lvwList->SubItems(item, kNameColumn));
        for (const MasterField& f : fields_) loadField(f, lvwList->SubItems(item, f.listColumn), true);
        btnSave->setText(QStringLiteral("&Update"));
        btnDelete->setEnabled(!forCaller_);
    });
}

void MasterForm::lvw_ColumnClick(int column) {
    handle(procedure(def_.controls.list, "ColumnClick").constData(), [&] {
        if (def_.has(MasterOption::FixedOrder)) return;
        const int selected = lvwList->SelectedItem();
        lvwList->setSortKey(column);
        lvwList->setSortOrder(lvwList->SortOrder() == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder);
        lvwList->setSorted(true);
        if (selected > 0) selectListItem(lvwList->SelectedItem());
    });
}

bool MasterForm::applies(const MasterStep& step, bool adding) const {
    return step.when == MasterStep::When::Always || (step.when == MasterStep::When::Adding) == adding;
}

void MasterForm::focusTo(MasterStep::Focus focus) {
    if (focus == MasterStep::Focus::Id)
        txtId->setFocus();
    else if (focus == MasterStep::Focus::Name)
        txtName->setFocus();
}

bool MasterForm::passes(const MasterStep& step, short rightsAction) {
    using C = MasterStep::Check;
    QLineEdit* fieldBox = nullptr;
    bool ok = true;
    switch (step.check) {
        case C::Rights:
            ok = Check_UserRights(def_.names.form, rightsAction);
            break;
        case C::Admin:
            ok = gUserType == 1;
            break;
        case C::AdminOrRights:
            ok = gUserType == 1 || Check_UserRights(def_.names.form, rightsAction);
            break;
        case C::Listed:
            ok = lvwList->Count() > 0;
            break;
        case C::CallerLock:
            ok = btnNew->isEnabled();
            if (!ok) btnDelete->setEnabled(false);
            break;
        case C::BuiltIn:
            ok = code() > def_.builtInMax &&
                 std::find(def_.fixedCodes.begin(), def_.fixedCodes.end(), code()) == def_.fixedCodes.end();
            break;
        case C::EmptyId:
            ok = !stored(txtId->text(), step.trimmed).isEmpty();
            break;
        case C::EmptyName:
            ok = !stored(txtName->text(), step.trimmed).isEmpty();
            break;
        case C::EmptyField:
            for (const MasterField& f : fields_)
                if (f.box && !fieldBox) fieldBox = f.box;
            ok = !fieldBox || !stored(fieldBox->text(), step.trimmed).isEmpty();
            break;
        case C::Missing:
            ok = store_.exists(code());
            break;
        case C::InUse:
            return !Check_Exist(code());
        case C::Chosen:
            for (const MasterField& f : fields_) {
                if (f.kind != MasterField::Kind::Choice) continue;
                ok = std::any_of(f.choices.begin(), f.choices.end(),
                                 [](const auto& choice) { return choice.first->isChecked(); });
                break;
            }
            break;
        case C::PercentLimit:
            for (const MasterField& f : fields_)
                if (f.kind == MasterField::Kind::Number && !fieldBox) fieldBox = f.box;
            ok = !fieldBox || !beyondPercentLimit(fieldBox);
            break;
    }
    if (!ok) {
        if (!step.msg.text.isEmpty()) showMsg(step.msg);
        if (fieldBox) fieldBox->setFocus();
        focusTo(step.focus);
    }
    return ok;
}

void MasterForm::btnSave_Click() {
    handle("btnSave_Click", [&] {
        const bool adding = FormMode != QLatin1String("C");
        for (const MasterStep& step : def_.saveSteps)
            if (applies(step, adding) && !passes(step, adding ? kRightSave : kRightUpdate)) return;
        if (!(adding ? insertRecord() : updateRecord())) return;
        btnDelete->setEnabled(false);
        // Opened by another screen to add one record (New disabled): it hides, and its caller reads it.
        if (btnNew->isEnabled())
            btnNew_Click();
        else
            hide();
    });
}

MasterRecord MasterForm::screenRecord(bool trimmed, bool updating) const {
    MasterRecord record;
    record.code = currentCode();
    record.id = storedId(trimmed || def_.trim.id);
    record.name = stored(txtName->text(), trimmed);
    record.own = fieldValues(updating);
    for (const MasterField& f : fields_)
        if (f.exclusive && f.check && f.check->isChecked()) record.soleFlags << f.column;
    return record;
}

bool MasterForm::insertRecord() {
    MasterRecord record = screenRecord(def_.trim.insert, false);
    // The message waits until the data file is free again.
    if (!store_.insert(record)) {
        showMsg(def_.texts.duplicate);
        focusTo(def_.duplicateFocus);
        return false;
    }
    code() = record.code;
    if (!def_.has(MasterOption::NoHandBack)) {
        gNewName = record.name;
        gNewMasterCode = record.code;
        gDialogOk = true;
    }
    for (const MasterField& f : fields_)
        if (f.exclusive && f.check->isChecked())
            for (int i = 1; i <= lvwList->Count(); ++i) lvwList->setSubItems(i, f.listColumn, QStringLiteral("0"));
    const int item =
        addListRow(record.code, storedId(def_.trim.list), stored(txtName->text(), def_.trim.list), nullptr);
    showMsg(def_.texts.added);
    if (def_.has(MasterOption::SelectsAddedRow)) selectListItem(item);
    return true;
}

bool MasterForm::updateRecord() {
    if (!store_.update(screenRecord(def_.trim.update, true))) {
        showMsg(def_.texts.duplicate);
        focusTo(def_.duplicateFocus);
        return false;
    }
    for (const MasterField& f : fields_)
        if (f.exclusive && f.check->isChecked())
            for (int i = 1; i <= lvwList->Count(); ++i) lvwList->setSubItems(i, f.listColumn, QStringLiteral("0"));
    if (const int item = listItemOf(code())) {
        lvwList->setSubItems(item, kIdColumn, storedId(def_.trim.list));
        lvwList->setSubItems(item, kNameColumn, stored(txtName->text(), def_.trim.list));
        for (const MasterField& f : fields_) lvwList->setSubItems(item, f.listColumn, fieldCell(f));
        lvwList->Sort();
    }
    showMsg(def_.texts.changed);
    return true;
}

bool MasterForm::Check_Exist(int code) {
    bool checked = false;
    const bool used = store_.inUse(code, &checked);
    if (used && checked) showMsg(def_.texts.inUse);
    return used;
}

void MasterForm::btnDelete_Click() {
    handle(procedure(def_.controls.btnDelete, "Click").constData(), [&] {
        for (const MasterStep& step : def_.deleteSteps)
            if (!passes(step, kRightDelete)) return;
        if (showMsg(def_.texts.confirmDelete) != vbYes) {
            if (!def_.texts.declined.text.isEmpty()) showMsg(def_.texts.declined);
            if (def_.has(MasterOption::DeclinedStartsNew)) btnNew_Click();
            return;
        }
        const int rows = store_.remove(code());
        if (rows < 1 && !def_.texts.deleteIgnored.text.isEmpty()) {
            showMsg(def_.texts.deleteIgnored);
        } else {
            showMsg(def_.texts.deleted);
            if (const int item = listItemOf(code())) lvwList->Remove(item);
            for (int i = 1; i <= lvwList->Count(); ++i) lvwList->setText(i, QString::number(i));
        }
        btnNew_Click();
    });
}

bool MasterForm::Form_KeyDown(QKeyEvent* event) {
    if (event->modifiers() != Qt::NoModifier && event->modifiers() != Qt::KeypadModifier) return false;
    QWidget* focus = QApplication::focusWidget();
    switch (event->key()) {
        case Qt::Key_F2:
            if (focus != txtId) return false;
            txtId_Search();
            return true;
        case Qt::Key_F3:
            if (btnNew->isEnabled()) btnNew_Click();
            return true;
        case Qt::Key_F10:
            btnSave_Click();
            return true;
        case Qt::Key_F4:
            if (!def_.has(MasterOption::F4Asks)) return false;
            Terminate(true, this);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // A multi-line box starts a new line with Enter unless its master says Enter moves on.
            for (const MasterField& f : fields_) {
                if (!f.memo || f.memo != focus) continue;
                if (!f.enterMovesOn) return false;
                focusNextField(focus);
                return true;
            }
            if (!def_.has(MasterOption::EnterInBoxesOnly)) {
                // Enter is Tab here, on buttons and options too.
                if (!focus || qobject_cast<QAbstractItemView*>(focus)) return false;
                focusNextField(focus);
                return true;
            }
            if (auto* button = qobject_cast<QPushButton*>(focus)) {
                button->click();
                return true;
            }
            if (focus != txtId && focus != txtName) return false;
            if (!def_.has(MasterOption::EnterNoSelect)) {
                focusNextField(focus);
            } else {
                QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
                QApplication::sendEvent(focus, &tab);
                if (auto* now = qobject_cast<QLineEdit*>(QApplication::focusWidget())) now->deselect();
            }
            return true;
        default:
            return false;
    }
}

bool MasterForm::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (const MasterField* percent = percentField(); percent && box == percent->box) {
        if (event->type() == QEvent::FocusOut && leftForAnotherControl(static_cast<QFocusEvent*>(event)) &&
            beyondPercentLimit(box)) {
            handle(procedure(box->objectName(), "LostFocus").constData(), [&] {
                showMsg(def_.percentLimit.msg);
                if (def_.percentLimit.selects)
                    refocusField(box);
                else
                    QTimer::singleShot(0, box, [box] { box->setFocus(); });
            });
        }
        return false;
    }
    if (!box || (box != txtId && box != txtName)) return KForm::eventFilter(watched, event);
    if (box == txtName && def_.has(MasterOption::NameAsTyped)) return false;
    if (box == txtId && def_.has(MasterOption::IdUpperOnLeaving)) {
        if (event->type() == QEvent::FocusOut && leftForAnotherControl(static_cast<QFocusEvent*>(event)))
            txtId_LostFocus();
        return false;
    }
    if (event->type() == QEvent::KeyPress) {
        // The two boxes refuse the double quote and take every letter in upper case.
        const QString typed = static_cast<QKeyEvent*>(event)->text();
        if (typed == QLatin1String("\"")) return true;
        if (typed.size() == 1 && typed.at(0).isPrint() && typed != typed.toUpper()) {
            box->insert(typed.toUpper());
            return true;
        }
    } else if (event->type() == QEvent::FocusOut && box == txtId &&
               leftForAnotherControl(static_cast<QFocusEvent*>(event))) {
        txtId_LostFocus();
    }
    return false;
}

bool MasterForm::openForCaller(MasterForm* master, bool& guardFlag) {
    const bool takeBack = master->def_.has(MasterOption::CallerTakesBack);
    return AddMasterRecord(master, guardFlag, takeBack, [takeBack](KForm* form) {
        if (!takeBack) return;
        auto* m = static_cast<MasterForm*>(form);
        m->forCaller_ = true;
        m->btnNew->setEnabled(false);
        m->btnDelete->setEnabled(false);
    });
}

}  // namespace kavrol
