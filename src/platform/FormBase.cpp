#include "platform/FormBase.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextEdit>
#include <QTimer>
#include <algorithm>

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

// The least size at which every control of the widget keeps its room: its layout's minimum, or, for a
// widget that places its controls itself, the size it was given (or else the extent of its controls).
QSize leastSize(const QWidget* w) {
    QSize least = w->minimumSizeHint();
    if (!least.isValid()) {
        const QRect controls = w->childrenRect();
        least = w->testAttribute(Qt::WA_Resized)
                    ? w->size()
                    : QSize(std::max(0, controls.right() + 1), std::max(0, controls.bottom() + 1));
    }
    return least.expandedTo(w->minimumSize());
}

// The size the widget opens at when it has the room.
QSize preferredSize(const QWidget* w) {
    if (w->testAttribute(Qt::WA_Resized)) return w->size().expandedTo(leastSize(w));
    const QSize hint = w->sizeHint();
    return hint.isValid() ? hint.expandedTo(leastSize(w)) : leastSize(w);
}

// Holds a form that is larger than the room it has: the form keeps the size its controls need and the
// window scrolls. The holder follows the form: its caption, its showing and hiding, its closing.
class FormScroller : public QScrollArea {
  public:
    explicit FormScroller(KForm* form) : formSize_(preferredSize(form)) {
        setObjectName(form->objectName() + QStringLiteral("_scroller"));
        setFrameShape(QFrame::NoFrame);
        setFocusPolicy(Qt::NoFocus);
        setWidgetResizable(true);
        setWindowTitle(form->windowTitle());
        setWidget(form);
        form->installEventFilter(this);
        // Enter moves the focus from field to field; the field it reaches comes into view.
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
            if (now && widget() && widget()->isAncestorOf(now)) ensureWidgetVisible(now);
        });
    }

    // The size it opens at: the form's own, with room for the scroll bars, as far as the room allows.
    QSize preferredIn(const QSize& room) const {
        const QSize bars(verticalScrollBar()->sizeHint().width(), horizontalScrollBar()->sizeHint().height());
        return (formSize_ + bars).boundedTo(room);
    }

  protected:
    void closeEvent(QCloseEvent* event) override {
        if (widget() && !widget()->close())
            event->ignore();
        else
            event->accept();
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == widget()) {
            switch (event->type()) {
                case QEvent::WindowTitleChange:
                    setWindowTitle(widget()->windowTitle());
                    break;
                case QEvent::ShowToParent:
                    show();
                    break;
                case QEvent::HideToParent:
                    hide();
                    break;
                default:
                    break;
            }
        }
        return QScrollArea::eventFilter(watched, event);
    }

  private:
    QSize formSize_;  // as it would open with room enough
};

// A label without a buddy shows its text as it stands, where a button or a menu shows "&&" as "&": the
// screens' captions are written for both.
void showSingleAmpersands(QLabel* label) {
    if (label->buddy() || label->textFormat() == Qt::RichText) return;
    QString text = label->text();
    if (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text)) return;
    if (text.contains(QLatin1String("&&"))) label->setText(text.replace(QLatin1String("&&"), QLatin1String("&")));
}

// The window a form opens over: the main window once it is on screen, else the window in use.
QWidget* windowToOpenOver(const QWidget* form) {
    if (gMdiArea && gMdiArea->window()->isVisible()) return gMdiArea->window();
    QWidget* active = QApplication::activeWindow();
    if (active && active != form && active->isVisible() && !form->isAncestorOf(active)) return active;
    return nullptr;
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

QString qtCaption(const QString& caption) {
    QString text;
    text.reserve(caption.size() + 2);
    for (qsizetype i = 0; i < caption.size(); ++i) {
        text += caption[i];
        if (caption[i] != QLatin1Char('&')) continue;
        if (i + 1 < caption.size() && caption[i + 1] == QLatin1Char('&')) {
            text += caption[++i];
        } else if (i + 1 == caption.size() || caption[i + 1].isSpace()) {
            text += QLatin1Char('&');
        }
    }
    return text;
}

KForm::KForm(const QString& formName, QWidget* parent) : QWidget(parent) {
    setObjectName(formName);
    setAttribute(Qt::WA_DeleteOnClose, false);
}

KForm::~KForm() {
    destroying_ = true;
    if (modalLoop_) modalLoop_->quit();
}

void KForm::Show() {
    showCaptions();
    if (gMdiArea && !shownModal_) {
        QMdiSubWindow* frame = subWindow();
        if (!frame) frame = addToMdiArea();
        frame->show();
        gMdiArea->setActiveSubWindow(frame);
    } else if (!isVisible()) {
        placeAsWindow();
    }
    show();
    outer()->show();
    activateWindow();
}

void KForm::ShowModal() {
    shownModal_ = true;
    showCaptions();
    if (!isVisible()) placeAsWindow();
    if (gModalHandler) {
        show();
        outer()->show();
        gModalHandler(this);
        return;
    }
    outer()->setWindowModality(Qt::ApplicationModal);
    show();
    outer()->show();
    activateWindow();
    QPointer<KForm> self(this);
    QEventLoop loop;
    modalLoop_ = &loop;
    while (self && !self->unloaded_ && self->isVisible()) loop.exec();
}

QMdiSubWindow* KForm::subWindow() const {
    const QWidget* holder = scroller_ ? static_cast<const QWidget*>(scroller_.data()) : this;
    return qobject_cast<QMdiSubWindow*>(holder->parentWidget());
}

QWidget* KForm::outer() { return scroller_ ? static_cast<QWidget*>(scroller_.data()) : this; }

QWidget* KForm::fitInto(const QSize& room) {
    if (scroller_) return scroller_;
    const QSize least = leastSize(this);
    if (least.width() <= room.width() && least.height() <= room.height()) return this;
    scroller_ = new FormScroller(this);
    return scroller_;
}

QMdiSubWindow* KForm::addToMdiArea() {
    // Until the main window is on screen its document area has no size to fit into.
    if (!gMdiArea->isVisible()) {
        QMdiSubWindow* frame = gMdiArea->addSubWindow(this);
        frame->setAttribute(Qt::WA_DeleteOnClose);
        return frame;
    }
    auto* frame = new QMdiSubWindow;
    frame->setAttribute(Qt::WA_DeleteOnClose);
    gMdiArea->addSubWindow(frame);
    const QSize area = gMdiArea->viewport()->size();
    const QSize decoration = frame->size() - frame->contentsRect().size();  // title bar and borders
    const QSize room = area - decoration;
    QWidget* holder = fitInto(room);
    frame->setWidget(holder);
    const QSize size =
        holder == this ? preferredSize(this).boundedTo(room) : static_cast<FormScroller*>(holder)->preferredIn(room);
    frame->resize(size + decoration);
    frame->move(std::clamp(frame->x(), 0, std::max(0, area.width() - frame->width())),
                std::clamp(frame->y(), 0, std::max(0, area.height() - frame->height())));
    return frame;
}

void KForm::placeAsWindow() {
    if (!isWindow() && !scroller_) return;
    QWidget* over = windowToOpenOver(this);
    QScreen* screen = over ? over->screen() : this->screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect available = screen->availableGeometry();
    // Title bar and borders, as the window manager gives them to the program's windows.
    const QSize decoration = over ? over->frameGeometry().size() - over->size() : QSize(0, 0);
    const QSize room = available.size() - decoration;
    QWidget* window = fitInto(room);
    const QSize size =
        window == this ? preferredSize(this).boundedTo(room) : static_cast<FormScroller*>(window)->preferredIn(room);
    window->resize(size);
    QRect frame(QPoint(0, 0), size + decoration);
    frame.moveCenter(over ? over->frameGeometry().center() : available.center());
    window->move(
        std::clamp(frame.left(), available.left(), std::max(available.left(), available.right() + 1 - frame.width())),
        std::clamp(frame.top(), available.top(), std::max(available.top(), available.bottom() + 1 - frame.height())));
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
    if (auto* frame = subWindow()) {
        frame->hide();
        frame->deleteLater();
    } else {
        outer()->deleteLater();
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
    // A control that loses the focus while the form is being destroyed still runs its handler; the form's
    // own part is gone by then.
    if (destroying_) return;
    try {
        handled(procedure);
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
    handle("queryUnload", [&] { allow = queryUnload(); });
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

void KForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    showCaptions();
}

void KForm::showCaptions() {
    if (captionsShown_) return;
    captionsShown_ = true;
    for (QLabel* label : findChildren<QLabel*>()) showSingleAmpersands(label);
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
        default:
            break;
    }
    if (refuseApostrophe_ && key->text() == QLatin1String("'") && isTextBox(target)) return true;
    if (key->text().size() == 1 && key->text()[0].isPrint()) {
        for (const auto& [box, filter] : keyFilters_)
            if (box && box == target && filter(key->text()[0].unicode()) == 0) return true;
    }
    return false;
}

}  // namespace kavrol
