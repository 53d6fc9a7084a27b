#include "core/picklists/MasterIdBoxes.h"

#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

#include "core/Public_Dec.h"
#include "core/picklists/PickList.h"
#include "platform/Controls.h"
#include "platform/FormBase.h"

namespace kavrol {

namespace {

// Leaving a box for another control of the program counts; the window losing activation (a message box,
// the pick-list, another program) does not.
bool leftForAnotherControl(const QFocusEvent* e) {
    return e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason;
}

QString formCaption(QWidget* widget) {
    for (; widget; widget = widget->parentWidget())
        if (auto* form = qobject_cast<KForm*>(widget)) return form->Caption();
    return QString();
}

}  // namespace

MasterIdBoxes MasterIdBoxes::State(QLineEdit* id, QLineEdit* name, int& code) {
    return {id,
            name,
            &code,
            "StateMASTER",
            "StateCode",
            "StateID",
            "Select StateCode,StateName,StateID from StateMASTER Order By StateName",
            "StateMaster"};
}

MasterIdBoxes MasterIdBoxes::Area(QLineEdit* id, QLineEdit* name, int& code) {
    return {id,
            name,
            &code,
            "AreaMASTER",
            "AreaCode",
            "AreaID",
            "Select AreaCode,AreaName,AreaID from AreaMASTER Order By AreaName",
            "AreaMaster"};
}

MasterIdBoxes MasterIdBoxes::SalesMan(QLineEdit* id, QLineEdit* name, int& code) {
    return {id,
            name,
            &code,
            "SALESMAN",
            "SalesManCode",
            "SalesManRefName",
            "Select SalesManCode,SalesManName,SalesManRefName from SALESMAN Order By SalesManName"};
}

bool& MasterIdBoxes::searchFlag() const { return searchActive ? *searchActive : gSearchActive; }

void MasterIdBoxes::fill() const {
    id->setText(trimmed ? gLookupRef.trimmed() : gLookupRef);
    name->setText(trimmed ? gLookupName.trimmed() : gLookupName);
    *code = gLookupCode;
}

bool MasterIdBoxes::showCode(int masterCode) const {
    if (masterCode > 0 && GetData(QString::fromLatin1(table), QString::fromLatin1(codeField), masterCode, QString())) {
        fill();
        return true;
    }
    reset();
    return false;
}

bool MasterIdBoxes::showStored(int masterCode) const {
    if (!GetData(QString::fromLatin1(table), QString::fromLatin1(codeField), masterCode, QString())) return false;
    id->setText(gLookupRef);
    name->setText(gLookupName);
    return true;
}

bool MasterIdBoxes::findId() const {
    if (!GetData(QString::fromLatin1(table), QString::fromLatin1(idField), 0, id->text().trimmed())) return false;
    fill();
    return true;
}

void MasterIdBoxes::reset() const {
    id->clear();
    name->clear();
    *code = 0;
}

void MasterIdBoxes::clear() const {
    reset();
    id->setFocus();
}

bool MasterIdBoxes::pick(QWidget* focusAfter) const {
    bool& open = searchFlag();
    const int chosen = ShowSearch(QString::fromLatin1(searchSql), {}, open);
    if (chosen <= 0) return false;
    // Still marked open while the focus moves, so that leaving the ID box looks nothing up.
    open = true;
    struct Done {
        bool& open;
        ~Done() { open = false; }
    } done{open};
    showCode(chosen);
    if (focusAfter) focusAfter->setFocus();
    return true;
}

void MasterIdBoxes::lostFocusMasterID() const {
    if (searchFlag() || id->text().trimmed().isEmpty()) return;
    // IDs kept in capitals are looked up as the box will show them.
    if (upperWhenLeft) id->setText(id->text().toUpper());
    findMasterID();
}

bool MasterIdBoxes::findMasterID() const {
    if (findId()) return true;
    if (miss != Miss::KeepRow) *code = 0;
    if (miss == Miss::ForgetName) name->clear();
    QString message = notFound;
    if (message.isEmpty()) {
        const QString master = QString::fromLatin1(masterName);
        message = QStringLiteral(" ID Not Available in %1 ! ").arg(master) + QString::fromLatin1(lineBreak) +
                  QStringLiteral("Please Insert the ID Info in %1 ").arg(master);
    }
    MsgBox(message, notFoundStyle, notFoundTitle.isEmpty() ? formCaption(id) : notFoundTitle);
    // Back into the box once the focus change that brought us here has finished, the wrong ID selected.
    refocusField(id);
    return false;
}

bool MasterIdBoxes::confirmMasterID() const {
    const QString typed = id->text().trimmed();
    if (typed.isEmpty()) {
        // An area may be left out (the state's boxes are checked before): no area shown, none stored.
        if (emptyForgetsCode) *code = 0;
        return true;
    }
    // The held code stands when it is the row the box shows.
    if (*code > 0 && GetData(QString::fromLatin1(table), QString::fromLatin1(codeField), *code, QString()) &&
        gLookupRef.trimmed().compare(typed, idCase) == 0)
        return true;
    if (upperWhenLeft) id->setText(id->text().toUpper());
    return findMasterID();
}

// ---- MasterIdRow ----

MasterIdRow::MasterIdRow(KForm* form, const Setup& setup, const MasterIdBoxes& lookup, QWidget* parent)
    : QWidget(parent), form_(form), setup_(setup), boxes_(lookup) {
    id = textBox(this, setup.idBox, setup.idLength);
    name = textBox(this, setup.nameBox, setup.nameLength);
    name->setReadOnly(true);
    add = toolButton(this, setup.addButton, QStyle::SP_FileDialogNewFolder);
    search = toolButton(this, setup.searchButton, QStyle::SP_FileDialogContentsView);
    clear = toolButton(this, setup.clearButton, QStyle::SP_DialogResetButton);
    // Picture buttons: Enter walks from box to box past them, and a click leaves the focus where it is.
    for (QToolButton* b : {add, search, clear}) b->setFocusPolicy(Qt::NoFocus);
    boxes_.id = id;
    boxes_.name = name;
    boxes_.code = &code;

    auto* line = new QHBoxLayout(this);
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(id, 1);
    line->addWidget(name, 3);
    line->addWidget(add);
    line->addWidget(search);
    line->addWidget(clear);

    id->installEventFilter(this);
    connect(add, &QToolButton::clicked, this, [this] { emit addRequested(); });
    connect(clear, &QToolButton::clicked, this, [this] { form_->handle(setup_.clearButton, [&] { boxes_.clear(); }); });
}

QByteArray MasterIdRow::procedure(const char* event) const { return QByteArray(setup_.idBox) + '_' + event; }

bool MasterIdRow::eventFilter(QObject* watched, QEvent* event) {
    if (watched != id) return false;
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_F2) {
            form_->handle(procedure("KeyDown").constData(), [&] { pick(); });
            return true;
        }
        if (key->key() == Qt::Key_Insert) {
            emit addRequested();
            return true;
        }
        const QString typed = key->text();
        if (setup_.refuseDoubleQuote && typed == QLatin1String("\"")) return true;
        if (setup_.upperAsTyped && typed.size() == 1 && typed.at(0).isPrint() && typed != typed.toUpper()) {
            id->insert(typed.toUpper());
            return true;
        }
        return false;
    }
    if (event->type() == QEvent::FocusOut && leftForAnotherControl(static_cast<QFocusEvent*>(event)))
        form_->handle(procedure("LostFocus").constData(), [&] { boxes_.lostFocusMasterID(); });
    return false;
}

}  // namespace kavrol
