#include "platform/FormBase.h"

#include <QPushButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTimer>

#include "platform/MsgBox.h"

namespace kavrol {
namespace {
QPointer<QMdiArea> gMdiArea;
ModalHandler gModalHandler;

bool isTextBox(QObject* o) {
    if (qobject_cast<QLineEdit*>(o) || qobject_cast<QTextEdit*>(o) || qobject_cast<QPlainTextEdit*>(o)) return true;
    auto* combo = qobject_cast<QComboBox*>(o);
    return combo && combo->isEditable();
}

bool isMultiLine(QObject* o) {
    if (auto* t = qobject_cast<QTextEdit*>(o)) return !t->isReadOnly();
    if (auto* t = qobject_cast<QPlainTextEdit*>(o)) return !t->isReadOnly();
    return false;
}
}  // namespace

void setMdiArea(QMdiArea* area) { gMdiArea = area; }
QMdiArea* mdiArea() { return gMdiArea; }

ModalHandler setModalHandler(ModalHandler handler) {
    auto previous = std::move(gModalHandler);
    gModalHandler = std::move(handler);
    return previous;
}

void showModal(QWidget* form) {
    if (auto* kform = qobject_cast<KForm*>(form)) {
        kform->ShowModal();
        return;
    }
    QPointer<QWidget> guard(form);
    if (gModalHandler) {
        form->show();
        gModalHandler(form);
        return;
    }
    form->setWindowModality(Qt::ApplicationModal);
    form->show();
    QEventLoop loop;
    QObject::connect(form, &QObject::destroyed, &loop, &QEventLoop::quit);
    while (guard && guard->isVisible()) loop.processEvents(QEventLoop::WaitForMoreEvents);
}

void selectFieldText(QWidget* field) {
    if (auto* edit = qobject_cast<QLineEdit*>(field)) {
        edit->setCursorPosition(0);
        edit->selectAll();
    } else if (auto* combo = qobject_cast<QComboBox*>(field); combo && combo->lineEdit()) {
        combo->lineEdit()->selectAll();
    } else if (auto* spin = qobject_cast<QAbstractSpinBox*>(field)) {
        spin->selectAll();
    }
}

void refocusField(QWidget* field) {
    QTimer::singleShot(0, field, [field] {
        field->setFocus();
        selectFieldText(field);
    });
}

void focusNextField(QWidget* from) {
    if (!from) return;
    // Walk the tab order as Tab does; a key sent to the box itself would move a date box between its
    // day, month and year instead.
    QWidget* window = from->window();
    for (QWidget* w = from->nextInFocusChain(); w && w != from; w = w->nextInFocusChain()) {
        if (w->window() != window || !(w->focusPolicy() & Qt::TabFocus) || !w->isEnabled() || !w->isVisibleTo(window))
            continue;
        if (w->focusProxy()) continue;
        w->setFocus(Qt::TabFocusReason);
        selectFieldText(w);
        return;
    }
}

KForm::KForm(const QString& formName, QWidget* parent) : QWidget(parent) {
    setObjectName(formName);
    setAttribute(Qt::WA_DeleteOnClose, false);
}

KForm::~KForm() {
    if (modalLoop_) modalLoop_->quit();
}

void KForm::Show() {
    if (gMdiArea && !shownModal_) {
        QMdiSubWindow* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
        if (!frame) {
            frame = gMdiArea->addSubWindow(this);
            frame->setAttribute(Qt::WA_DeleteOnClose);
        }
        frame->show();
        gMdiArea->setActiveSubWindow(frame);
    }
    show();
    activateWindow();
}

void KForm::ShowModal() {
    shownModal_ = true;
    if (gModalHandler) {
        show();
        gModalHandler(this);
        return;
    }
    setWindowModality(Qt::ApplicationModal);
    show();
    activateWindow();
    QPointer<KForm> self(this);
    QEventLoop loop;
    modalLoop_ = &loop;
    while (self && !self->unloaded_ && self->isVisible()) loop.exec();
}

bool KForm::terminate(bool confirm) {
    if (confirm && MsgBox("Are you sure to Exit ?", vbYesNo + vbQuestion, Caption()) == vbNo) return false;
    Unload();
    return true;
}

void KForm::Unload() {
    if (unloaded_ || unloading_) return;
    unloading_ = true;
    finishUnload();
}

void KForm::finishUnload() {
    handle("Form_Unload", [this] { Form_Unload(); });
    unloaded_ = true;
    hide();
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        frame->hide();
        frame->deleteLater();
    } else {
        deleteLater();
    }
    if (modalLoop_) modalLoop_->quit();
    emit unloaded();
}

void KForm::setKeyFilter(QWidget* box, std::function<int(int)> filter) {
    keyFilters_.emplace_back(box, std::move(filter));
}

void KForm::handle(const char* procedure, const std::function<void()>& body) {
    try {
        body();
    } catch (...) {
        reportUnhandledError(formName(), QString::fromLatin1(procedure), std::current_exception());
    }
}

void KForm::closeEvent(QCloseEvent* event) {
    if (unloaded_ || unloading_) {
        event->accept();
        return;
    }
    bool allow = true;
    handle("Form_QueryUnload", [&] { allow = Form_QueryUnload(); });
    if (!allow) {
        event->ignore();
        return;
    }
    event->accept();
    unloading_ = true;
    finishUnload();
}

void KForm::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (modalLoop_) modalLoop_->quit();
}

bool KForm::Form_KeyDown(QKeyEvent*) { return false; }

bool KForm::previewKey(QObject* target, QKeyEvent* key) {
    if (Form_KeyDown(key)) return true;
    if (unloaded_ || unloading_) return true;
    switch (key->key()) {
        case Qt::Key_F4:
            if (f4Closes_ && key->modifiers() == Qt::NoModifier) {
                terminate(false);
                return true;
            }
            break;
        case Qt::Key_Escape:
            if (escapeAsksExit_) {
                terminate(true);
                return true;
            }
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (!enterMovesNext_ || isMultiLine(target) || qobject_cast<QAbstractItemView*>(target)) break;
            // Enter presses a push button; on a check box or option button it moves on, never toggling.
            if (auto* button = qobject_cast<QPushButton*>(target)) {
                button->click();
                return true;
            }
            if (auto* w = qobject_cast<QWidget*>(target)) focusNextField(w);
            return true;
        default: break;
    }
    if (refuseApostrophe_ && key->text() == QLatin1String("'") && isTextBox(target)) return true;
    if (key->text().size() == 1 && key->text()[0].isPrint()) {
        for (const auto& [box, filter] : keyFilters_)
            if (box && box == target && filter(key->text()[0].unicode()) == 0) return true;
    }
    return false;
}

}  // namespace kavrol
