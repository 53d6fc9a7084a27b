#include "masters/MasterLookupRow.h"

#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>

#include "core/Public_Dec.h"
#include "core/picklists/PickList.h"
#include "platform/FormBase.h"
#include "platform/TypingLimit.h"

namespace kavrol {

namespace {

// Leaving a box for another control of the program counts; the window losing activation (a message box,
// the pick-list, another program) does not.
bool leftForAnotherControl(const QFocusEvent* e) {
    return e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason;
}

QToolButton* pictureButton(QWidget* parent, const char* name, QStyle::StandardPixmap icon) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setIcon(parent->style()->standardIcon(icon));
    // Picture buttons: Enter walks from box to box past them, and a click leaves the focus where it is.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

}  // namespace

MasterLookupRow::MasterLookupRow(KForm* form, const LookupRowSetup& setup, QWidget* parent)
    : QWidget(parent), form_(form), setup_(setup) {
    ref = new QLineEdit(this);
    ref->setObjectName(QString::fromLatin1(setup.refBox));
    setTypingLimit(ref, setup.refLength);
    name = new QLineEdit(this);
    name->setObjectName(QString::fromLatin1(setup.nameBox));
    setTypingLimit(name, setup.nameLength);
    // The name is the master's: it comes with the code, never typed apart from it.
    name->setReadOnly(true);
    add = pictureButton(this, setup.addButton, QStyle::SP_FileDialogNewFolder);
    search = pictureButton(this, setup.searchButton, QStyle::SP_FileDialogContentsView);
    clear = pictureButton(this, setup.clearButton, QStyle::SP_DialogResetButton);

    auto* line = new QHBoxLayout(this);
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(ref, 1);
    line->addWidget(name, 3);
    line->addWidget(add);
    line->addWidget(search);
    line->addWidget(clear);

    ref->installEventFilter(this);
    connect(add, &QToolButton::clicked, this, [this] { emit addRequested(); });
    connect(clear, &QToolButton::clicked, this, [this] { form_->handle(setup_.clearButton, [&] { Clear(); }); });
}

QString MasterLookupRow::procedure(const char* control, const char* event) const {
    return QString::fromLatin1(control) + QLatin1Char('_') + QLatin1String(event);
}

bool MasterLookupRow::eventFilter(QObject* watched, QEvent* event) {
    if (watched != ref) return false;
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const QByteArray keyDown = procedure(setup_.refBox, "KeyDown").toLatin1();
        if (key->key() == Qt::Key_F2) {
            form_->handle(keyDown.constData(), [&] { Pick(); });
            return true;
        }
        if (key->key() == Qt::Key_Insert) {
            emit addRequested();
            return true;
        }
        const QString typed = key->text();
        if (setup_.refuseDoubleQuote && typed == QLatin1String("\"")) return true;
        if (setup_.upperAsTyped && typed.size() == 1 && typed.at(0).isPrint() && typed != typed.toUpper()) {
            ref->insert(typed.toUpper());
            return true;
        }
        return false;
    }
    if (event->type() == QEvent::FocusOut && leftForAnotherControl(static_cast<QFocusEvent*>(event))) {
        const QByteArray lostFocus = procedure(setup_.refBox, "LostFocus").toLatin1();
        form_->handle(lostFocus.constData(), [&] { refLostFocus(); });
    }
    return false;
}

bool MasterLookupRow::Pick() {
    const int chosen = ShowSearch(QString::fromLatin1(setup_.searchSql), {}, gSearchActive2);
    if (chosen <= 0) return false;
    // Still marked open while the focus moves, so that leaving the box looks nothing up.
    gSearchActive2 = true;
    struct Done {
        ~Done() { gSearchActive2 = false; }
    } done;
    showMasterCode(chosen);
    if (focusAfterPick_) focusAfterPick_->setFocus();
    return true;
}

bool MasterLookupRow::showMasterCode(int masterCode) {
    if (masterCode > 0 &&
        GetData(QString::fromLatin1(setup_.table), QString::fromLatin1(setup_.codeColumn), masterCode, QString())) {
        fill();
        return true;
    }
    Reset();
    return false;
}

void MasterLookupRow::fill() {
    ref->setText(setup_.trimmed ? gLookupRef.trimmed() : gLookupRef);
    name->setText(setup_.trimmed ? gLookupName.trimmed() : gLookupName);
    code = gLookupCode;
}

void MasterLookupRow::Clear() {
    Reset();
    ref->setFocus();
}

void MasterLookupRow::Reset() {
    ref->clear();
    name->clear();
    code = 0;
}

void MasterLookupRow::refLostFocus() {
    if (gSearchActive2 || ref->text().trimmed().isEmpty()) return;
    // References kept in capitals are looked up as the box will show them.
    if (setup_.upperWhenLeft) ref->setText(ref->text().toUpper());
    findTyped();
}

bool MasterLookupRow::findTyped() {
    if (GetData(QString::fromLatin1(setup_.table), QString::fromLatin1(setup_.refColumn), 0, ref->text().trimmed())) {
        fill();
        return true;
    }
    if (!setup_.keepCodeOnMiss) {
        code = 0;
        name->clear();
    }
    MsgBox(setup_.notFound, setup_.notFoundStyle,
           setup_.notFoundTitle.isEmpty() ? form_->Caption() : setup_.notFoundTitle);
    // Back into the box once the focus change that brought us here has finished, the wrong text selected.
    refocusField(ref);
    return false;
}

bool MasterLookupRow::Confirm() {
    const QString typed = ref->text().trimmed();
    if (typed.isEmpty()) return true;
    if (code > 0 &&
        GetData(QString::fromLatin1(setup_.table), QString::fromLatin1(setup_.codeColumn), code, QString()) &&
        gLookupRef.trimmed() == typed)
        return true;
    if (setup_.upperWhenLeft) ref->setText(ref->text().toUpper());
    return findTyped();
}

}  // namespace kavrol
