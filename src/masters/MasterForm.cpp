#include "masters/MasterForm.h"

#include <QApplication>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>

#include "core/NumText.h"
#include "core/Public_Dec.h"
#include "core/modGenCoding.h"
#include "core/modGenRoutines.h"
#include "core/numbering/Counters.h"
#include "core/picklists/PickList.h"
#include "platform/ListModel.h"

namespace kavrol {

namespace {
constexpr int kCodeColumn = 1, kIdColumn = 2, kNameColumn = 3;
const QString kOneOrMore = QStringLiteral(" one or more of your Entries!");

// Leaving a box for another control counts; the window losing activation (a message box, the pick-list)
// does not.
bool leftForAnotherControl(const QFocusEvent* e) {
    return e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason;
}

QPushButton* makeButton(QWidget* parent, const MasterSpec::Control& c) {
    auto* b = new QPushButton(c.text, parent);
    b->setObjectName(c.name);
    b->setToolTip(c.toolTip);
    return b;
}
}  // namespace

void MasterSpec::entryWording(const QString& noun, const QString& saveDenied, const QString& deleteDenied,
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
    deleteSteps.push_back({C::InUse, {}});
    duplicate = appMsg(noun + QStringLiteral(" Name Already Exist"));
    added = appMsg(QStringLiteral("New ") + noun + QStringLiteral(" Name Added!"));
    changed = appMsg(noun + QStringLiteral(" Details Modified!!"));
    inUse =
        captionMsg(QStringLiteral("Cannot Remove This ") + noun + QStringLiteral(". Because it contains") + kOneOrMore);
    confirmDelete =
        appMsg(QStringLiteral("Are you sure to Remove this ") + noun + QStringLiteral("!!"), vbYesNo + vbQuestion);
    declined = appMsg(QStringLiteral("Deletion Ignored!"));
    deleted = appMsg(noun + QStringLiteral(" Removed!!"), vbCritical);
}

void MasterSpec::categoryWording(const QString& noun) {
    using C = MasterStep::Check;
    using W = MasterStep::When;
    using F = MasterStep::Focus;
    saveSteps = {
        {C::EmptyId, captionMsg(QStringLiteral(" ") + noun + QStringLiteral(" Id Should not be Empty ")), W::Always,
         F::Id},
        {C::EmptyName, captionMsg(noun + QStringLiteral(" Name Should not be Empty")), W::Always, F::Name},
    };
    deleteSteps = {{C::InUse, {}}};
    duplicate = captionMsg(noun + QStringLiteral(" Name Already Exists.."), vbExclamation);
    duplicateFocus = F::Id;
    added = captionMsg(QStringLiteral("New ") + noun + QStringLiteral(" Added"));
    changed = captionMsg(noun + QStringLiteral(" Name Updated !!"));
    inUse =
        captionMsg(QStringLiteral("Cannot Remove This ") + noun + QStringLiteral(". Because it contains") + kOneOrMore);
    confirmDelete =
        captionMsg(QStringLiteral("Are U Sure To Delete This Item ") + noun + QStringLiteral(" !!"), vbYesNo);
    declined = captionMsg(noun + QStringLiteral(" Deletion Ignored"));
    deleteIgnored = captionMsg(QStringLiteral(" Delete Ignored "), vbExclamation);
    deleted = captionMsg(QStringLiteral(" ") + noun + QStringLiteral(" Deleted Successfully "));
    selectsAddedRow = true;
    handsBack = false;
    userCodeColumn = false;
    trim = {true, true, false};
    clearStartsNew = false;
    pickFocusesName = false;
}

MasterForm::MasterForm(MasterSpec spec, QWidget* parent) : KForm(spec.formName, parent), spec_(std::move(spec)) {
    setCaption(spec_.caption);
    if (spec_.enterOnlyInBoxes) setEnterMovesNext(false);

    lblTop = new QLabel(spec_.label.text, this);
    lblTop->setObjectName(spec_.label.name);
    txtId = new QLineEdit(this);
    txtId->setObjectName(spec_.idBox.name);
    txtId->setToolTip(spec_.idBox.toolTip);
    if (spec_.idMaxLength > 0) txtId->setMaxLength(spec_.idMaxLength);
    txtName = new QLineEdit(this);
    txtName->setObjectName(spec_.nameBox.name);
    txtName->setToolTip(spec_.nameBox.toolTip);
    if (spec_.nameMaxLength > 0) txtName->setMaxLength(spec_.nameMaxLength);
    btnSearch = makeButton(this, spec_.search);
    btnClear = makeButton(this, spec_.clear);
    btnNew = makeButton(this, spec_.btnNew);
    btnDelete = makeButton(this, spec_.btnDelete);
    btnSave = makeButton(this, spec_.btnSave);
    btnClose = makeButton(this, spec_.btnClose);
    for (QLineEdit* box : {txtId, txtName}) box->installEventFilter(this);

    lvwList = new ListModel(this);
    for (const auto& [heading, width] : spec_.columns) lvwList->addColumn(heading, width);
    lvwView = new QTableView(this);
    lvwView->setObjectName(spec_.listName);
    lvwView->setModel(lvwList);
    lvwView->verticalHeader()->hide();
    lvwView->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvwView->setSelectionMode(QAbstractItemView::SingleSelection);
    lvwView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvwView->horizontalHeader()->setSectionsClickable(true);
    for (int c = 0; c < lvwList->columnHeaderCount(); ++c) {
        const int twips = lvwList->columnWidth(c);
        lvwView->setColumnHidden(c, twips == 0);
        if (twips > 0) lvwView->setColumnWidth(c, twips / 15);
    }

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
    if (spec_.statusBar) {
        StatusBar1 = new QStatusBar(this);
        StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
        StatusBar1->setSizeGripEnabled(false);
        for (const char* hint : {"F1 - Help", "F2 - Search", "F3 - New", "F4 - Exit", "F10 - Save"})
            StatusBar1->addWidget(new QLabel(QString::fromLatin1(hint), StatusBar1));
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

    connect(btnNew, &QPushButton::clicked, this, [this] { btnNew_Click(); });
    connect(btnDelete, &QPushButton::clicked, this, [this] { btnDelete_Click(); });
    connect(btnSave, &QPushButton::clicked, this, [this] { btnSave_Click(); });
    connect(btnClose, &QPushButton::clicked, this, [this] { btnClose_Click(); });
    connect(btnSearch, &QPushButton::clicked, this, [this] { btnSearch_Click(); });
    connect(btnClear, &QPushButton::clicked, this, [this] { btnClear_Click(); });
    connect(lvwView, &QTableView::clicked, this, [this](const QModelIndex& index) { lvw_Click(index.row() + 1); });
    connect(lvwView->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int section) { lvw_ColumnClick(section); });
}

QHBoxLayout* MasterForm::ownRow() {
    auto* row = new QHBoxLayout;
    static_cast<QVBoxLayout*>(layout())->insertLayout(1 + ownRows_++, row);
    return row;
}

void MasterForm::finishSetup(const std::vector<QWidget*>& ownFields) {
    std::vector<QWidget*> chain{txtId, txtName};
    if (spec_.smallButtonsInTabOrder) {
        chain.push_back(btnSearch);
        chain.push_back(btnClear);
    } else {
        btnSearch->setFocusPolicy(Qt::ClickFocus);
        btnClear->setFocusPolicy(Qt::ClickFocus);
    }
    chain.insert(chain.end(), ownFields.begin(), ownFields.end());
    chain.push_back(btnSave);
    for (QPushButton* b : {btnNew, btnDelete, btnClose}) {
        if (spec_.buttonsInTabOrder)
            chain.push_back(b);
        else
            b->setFocusPolicy(Qt::ClickFocus);
    }
    chain.push_back(lvwView);
    for (size_t i = 1; i < chain.size(); ++i) setTabOrder(chain[i - 1], chain[i]);
    Form_Load();
}

int MasterForm::currentCode() const { return spec_.codeSlot ? *spec_.codeSlot : ownCode_; }
int& MasterForm::code() { return spec_.codeSlot ? *spec_.codeSlot : ownCode_; }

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

void MasterForm::Form_Load() {
    handle("Form_Load", [&] {
        FormMode = QStringLiteral("A");
        txtId->clear();
        txtName->clear();
        clearOwnFields();
        if (spec_.clearsSearchFlag) gSearchActive = false;
        btnSave->setText(QStringLiteral("&Save"));
        Load_ValuesInList();
        btnDelete->setEnabled(false);
        txtId->setFocus();
    });
}

void MasterForm::Load_ValuesInList() {
    const QByteArray object = spec_.formName.toLatin1();
    guarded(object.constData(), "Load_ValuesInList", [&] {
        requireIdentifier(spec_.table);
        requireIdentifier(spec_.nameColumn);
        Recordset rs = gConnection.OpenRecordset(
            QStringLiteral("SELECT * FROM %1 ORDER BY %2").arg(spec_.table, spec_.nameColumn));
        for (; !rs.eof(); rs.MoveNext()) {
            addListRow(rs[spec_.codeColumn].toInt(), stored(rs[spec_.refColumn].text(), spec_.trim.list),
                       stored(rs[spec_.nameColumn].text(), spec_.trim.list), ownListCellsOf(rs));
        }
    });
}

int MasterForm::addListRow(int code, const QString& id, const QString& name, const QStringList& own) {
    const int item = lvwList->Add(QString::number(lvwList->Count() + 1));
    lvwList->setSubItems(item, kCodeColumn, QString::number(code));
    lvwList->setSubItems(item, kIdColumn, id);
    lvwList->setSubItems(item, kNameColumn, name);
    for (int i = 0; i < own.size(); ++i) lvwList->setSubItems(item, kNameColumn + 1 + i, own[i]);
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
    handle(procedure(spec_.btnNew.name, "Click").constData(), [&] {
        FormMode = QStringLiteral("A");
        if (!spec_.newKeepsCode) code() = 0;
        txtId->clear();
        txtName->clear();
        clearOwnFields();
        btnSave->setText(QStringLiteral("&Save"));
        btnDelete->setEnabled(false);
        if (spec_.clearsSearchFlag) gSearchActive = false;
        txtId->setFocus();
    });
}

void MasterForm::btnClear_Click() {
    handle(procedure(spec_.clear.name, "Click").constData(), [&] {
        txtId->clear();
        txtName->clear();
        code() = 0;
        clearButtonOwn();
        if (spec_.clearStartsNew) btnNew_Click();
        txtId->setFocus();
    });
}

void MasterForm::btnClose_Click() {
    handle(procedure(spec_.btnClose.name, "Click").constData(), [&] { Terminate(true, this); });
}

void MasterForm::btnSearch_Click() {
    handle(procedure(spec_.search.name, "Click").constData(), [&] {
        if (spec_.searchFocus == MasterSpec::SearchFocus::IdBefore) txtId->setFocus();
        txtId_Search();
        if (spec_.searchFocus == MasterSpec::SearchFocus::IdAfter) txtId->setFocus();
    });
}

void MasterForm::txtId_Search() {
    handle(procedure(spec_.idBox.name, "KeyDown").constData(), [&] {
        const int chosen = ShowSearch(masterQuery(spec_.table), {}, gSearchActive);
        if (chosen == 0) {
            if (spec_.cancelledPickForgetsCode) code() = 0;
            return;
        }
        picking_ = true;
        struct Done {
            bool& flag;
            ~Done() { flag = false; }
        } done{picking_};
        (spec_.pickFocusesName ? txtName : txtId)->setFocus();
        if (GetData(spec_.table, spec_.codeColumn, chosen, QString())) {
            showFound();
        } else {
            txtId->clear();
            txtName->clear();
            code() = 0;
        }
    });
}

void MasterForm::txtId_LostFocus() {
    handle(procedure(spec_.idBox.name, "LostFocus").constData(), [&] {
        if (picking_ || gSearchActive) return;
        const QString id = txtId->text().trimmed();
        if (id.isEmpty()) return;
        if (GetData(spec_.table, spec_.refColumn, 0, id)) showFound();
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
    loadOwnFound(code(), item);
}

void MasterForm::lvw_Click(int item) {
    handle(procedure(spec_.listName, "Click").constData(), [&] {
        if (item < 1 || item > lvwList->Count()) return;
        selectListItem(item);
        FormMode = QStringLiteral("C");
        code() = int(Val(lvwList->SubItems(item, kCodeColumn)));
        txtId->setText(lvwList->SubItems(item, kIdColumn));
        txtName->setText(lvwList->SubItems(item, kNameColumn));
        loadOwnFromList(item);
        btnSave->setText(QStringLiteral("&Update"));
        btnDelete->setEnabled(!forCaller_);
    });
}

void MasterForm::lvw_ColumnClick(int column) {
    handle(procedure(spec_.listName, "ColumnClick").constData(), [&] {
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
    bool ok = true;
    switch (step.check) {
        case C::Rights:
            ok = Check_UserRights(spec_.formName, rightsAction);
            break;
        case C::Admin:
            ok = gUserType == 1;
            break;
        case C::CallerLock:
            ok = btnNew->isEnabled();
            if (!ok) btnDelete->setEnabled(false);
            break;
        case C::BuiltIn:
            ok = code() > spec_.builtInMax;
            break;
        case C::EmptyId:
            ok = !stored(txtId->text(), step.trimmed).isEmpty();
            break;
        case C::EmptyName:
            ok = !stored(txtName->text(), step.trimmed).isEmpty();
            break;
        case C::Missing: {
            const Recordset rs = gConnection.OpenRecordset(
                QStringLiteral("SELECT %1 FROM %2 WHERE %1 = ?").arg(spec_.codeColumn, spec_.table), {code()});
            ok = !rs.eof();
            break;
        }
        case C::InUse:
            return !Check_Exist(code());
        case C::Own:
            return ownCheck(step);
    }
    if (!ok) {
        showMsg(step.msg);
        focusTo(step.focus);
    }
    return ok;
}

void MasterForm::btnSave_Click() {
    handle(procedure(spec_.btnSave.name, "Click").constData(), [&] {
        const bool adding = FormMode != QLatin1String("C");
        for (const MasterStep& step : spec_.saveSteps)
            if (applies(step, adding) && !passes(step, adding ? kRightSave : kRightUpdate)) return;
        if (!(adding ? Insert_Record() : Update_Record())) return;
        btnDelete->setEnabled(false);
        // Opened by another screen to add one record (New disabled): it hides, and its caller reads it.
        if (btnNew->isEnabled())
            btnNew_Click();
        else
            hide();
    });
}

bool MasterForm::duplicateOf(const QString& id, int exceptCode) const {
    QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE UPPER(TRIM(%3)) = UPPER(?)")
                      .arg(spec_.codeColumn, spec_.table, spec_.refColumn);
    Binds binds{id.trimmed()};
    if (exceptCode != 0) {
        sql += QStringLiteral(" AND %1 <> ?").arg(spec_.codeColumn);
        binds << exceptCode;
    }
    return !gConnection.OpenRecordset(sql, binds).eof();
}

bool MasterForm::Insert_Record() {
    const QString id = stored(txtId->text(), spec_.trim.insert);
    const QString name = stored(txtName->text(), spec_.trim.insert);
    int newCode = 0;
    bool duplicate = false;
    {
        // The ID check, the code and the row are taken together, so that two counters never add one ID
        // or one code twice; the message waits until the data file is free again.
        DbTransaction transaction(gConnection);
        duplicate = duplicateOf(id, 0);
        if (!duplicate) {
            newCode = int(spec_.takeCode());
            if (newCode <= 0) raiseDbError(QStringLiteral("No code could be drawn for the new record."));
            QStringList columns{spec_.codeColumn, spec_.nameColumn, spec_.refColumn};
            Binds values{newCode, name, id};
            if (spec_.userCodeColumn) {
                columns << QStringLiteral("UserCode");
                values << gUserCode;
            }
            ownColumns(columns, values);
            for (const QString& c : columns) requireIdentifier(c);
            requireIdentifier(spec_.table);
            QStringList marks;
            for (int i = 0; i < columns.size(); ++i) marks << QStringLiteral("?");
            gConnection.Execute(
                QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                    .arg(spec_.table, columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
                values);
            transaction.commit();
        }
    }
    if (duplicate) {
        showMsg(spec_.duplicate);
        focusTo(spec_.duplicateFocus);
        return false;
    }
    code() = newCode;
    if (spec_.handsBack) {
        gNewName = name;
        gNewMasterCode = newCode;
        gDialogOk = true;
    }
    const int item = addListRow(newCode, stored(txtId->text(), spec_.trim.list),
                                stored(txtName->text(), spec_.trim.list), ownListCells());
    showMsg(spec_.added);
    if (spec_.selectsAddedRow) selectListItem(item);
    return true;
}

bool MasterForm::Update_Record() {
    const QString id = stored(txtId->text(), spec_.trim.update);
    const QString name = stored(txtName->text(), spec_.trim.update);
    bool duplicate = false;
    {
        DbTransaction transaction(gConnection);
        duplicate = duplicateOf(id, code());
        if (!duplicate) {
            QStringList columns{spec_.nameColumn, spec_.refColumn};
            Binds values{name, id};
            if (spec_.userCodeColumn) {
                columns << QStringLiteral("UserCode");
                values << gUserCode;
            }
            ownColumns(columns, values);
            QStringList sets;
            for (const QString& c : columns) {
                requireIdentifier(c);
                sets << c + QStringLiteral(" = ?");
            }
            values << code();
            const int rows =
                gConnection.Execute(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                                        .arg(spec_.table, sets.join(QStringLiteral(", ")), spec_.codeColumn),
                                    values);
            // A record deleted meanwhile (or none on screen) is no success.
            if (rows < 1) raiseDbError(QStringLiteral("The record to change is no longer stored."), 3021);
            transaction.commit();
        }
    }
    if (duplicate) {
        showMsg(spec_.duplicate);
        focusTo(spec_.duplicateFocus);
        return false;
    }
    if (const int item = listItemOf(code())) {
        lvwList->setSubItems(item, kIdColumn, stored(txtId->text(), spec_.trim.list));
        lvwList->setSubItems(item, kNameColumn, stored(txtName->text(), spec_.trim.list));
        const QStringList own = ownListCells();
        for (int i = 0; i < own.size(); ++i) lvwList->setSubItems(item, kNameColumn + 1 + i, own[i]);
        lvwList->Sort();
    }
    showMsg(spec_.changed);
    return true;
}

bool masterInUse(const QString& objectName, const MasterUsers& users, int code, bool* checked) {
    bool done = false;
    const QByteArray object = objectName.toLatin1();
    const bool used = guarded(object.constData(), "Check_Exist", true, [&] {
        for (const auto& [table, column] : users) {
            requireIdentifier(table);
            requireIdentifier(column);
            const Recordset rs = gConnection.OpenRecordset(
                QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(table, column), {code});
            if (!rs.eof() && rs.Fields(0).toDouble() > 0) {
                done = true;
                return true;
            }
        }
        done = true;
        return false;
    });
    if (checked) *checked = done;
    return used;
}

bool MasterForm::Check_Exist(int code) {
    bool checked = false;
    const bool used = masterInUse(spec_.formName, spec_.usedBy, code, &checked);
    if (used && checked) showMsg(spec_.inUse);
    return used;
}

void MasterForm::btnDelete_Click() {
    handle(procedure(spec_.btnDelete.name, "Click").constData(), [&] {
        for (const MasterStep& step : spec_.deleteSteps)
            if (!passes(step, kRightDelete)) return;
        if (showMsg(spec_.confirmDelete) != vbYes) {
            showMsg(spec_.declined);
            if (spec_.declinedStartsNew) btnNew_Click();
            return;
        }
        const int rows = gConnection.Execute(
            QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(spec_.table, spec_.codeColumn), {code()});
        if (rows < 1 && !spec_.deleteIgnored.text.isEmpty()) {
            showMsg(spec_.deleteIgnored);
        } else {
            showMsg(spec_.deleted);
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
            if (!spec_.f4Asks) return false;
            Terminate(true, this);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (!spec_.enterOnlyInBoxes) return false;
            if (auto* button = qobject_cast<QPushButton*>(focus)) {
                button->click();
                return true;
            }
            if (focus != txtId && focus != txtName) return false;
            if (spec_.enterSelectsText) {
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
    if (!box || (box != txtId && box != txtName)) return KForm::eventFilter(watched, event);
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

bool MasterForm::openForCaller(MasterForm* master, bool& guardFlag, bool takeBack) {
    return AddMasterRecord(master, guardFlag, takeBack, [takeBack](KForm* form) {
        if (!takeBack) return;
        auto* m = static_cast<MasterForm*>(form);
        m->forCaller_ = true;
        m->btnNew->setEnabled(false);
        m->btnDelete->setEnabled(false);
    });
}

}  // namespace kavrol
