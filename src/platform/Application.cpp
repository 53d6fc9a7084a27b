#include "platform/Application.h"

#include <QKeyEvent>

#include "platform/FormBase.h"

namespace kavrol {

namespace {
// The window a key was typed into. A pop-up (a combo box's list) belongs to the window it drops from;
// a message box, input box or any other dialog is a window of its own.
QWidget* typingWindow(QWidget* w) {
    QWidget* window = w->window();
    while (window->windowType() == Qt::Popup && window->parentWidget()) window = window->parentWidget()->window();
    return window;
}
}  // namespace

KApplication::KApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool KApplication::notify(QObject* receiver, QEvent* event) {
    try {
        if (event->type() == QEvent::KeyPress && receiver->isWidgetType()) {
            for (QObject* o = receiver; o; o = o->parent()) {
                if (auto* form = qobject_cast<KForm*>(o)) {
                    // A box shown over the form is parented to it but answers its own keys.
                    if (typingWindow(static_cast<QWidget*>(receiver)) != form->window()) break;
                    bool swallowed = false;
                    form->handle("Form_KeyDown",
                                 [&] { swallowed = form->previewKey(receiver, static_cast<QKeyEvent*>(event)); });
                    if (swallowed) return true;
                    break;
                }
            }
        }
        return QApplication::notify(receiver, event);
    } catch (...) {
        reportUnhandledError(receiver ? receiver->objectName() : QString(), QStringLiteral("notify"),
                             std::current_exception());
        return false;
    }
}

}  // namespace kavrol
