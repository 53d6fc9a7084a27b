#include "platform/Application.h"

#include <QKeyEvent>

#include "platform/FormBase.h"

namespace kavrol {

KApplication::KApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool KApplication::notify(QObject* receiver, QEvent* event) {
    try {
        if (event->type() == QEvent::KeyPress && receiver->isWidgetType()) {
            for (QObject* o = receiver; o; o = o->parent()) {
                if (auto* form = qobject_cast<KForm*>(o)) {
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
