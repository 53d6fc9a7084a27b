#include "admin/UserScreens.h"

#include <QEvent>
#include <QFocusEvent>
#include <QPointer>
#include <QWidget>

#include "core/Public_Dec.h"
#include "core/picklists/PickList.h"
#include "platform/FormBase.h"

namespace kavrol {

int showUserPickList() { return ShowSearch(QString::fromLatin1(kUserPickListSQL), {}, gSearchActive); }

namespace {

class LostFocusFilter : public QObject {
  public:
    LostFocusFilter(KForm* form, QWidget* box, const char* procedure, std::function<void()> handler)
        : QObject(box), form_(form), procedure_(procedure), handler_(std::move(handler)) {}

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::FocusOut || !form_ || form_->isUnloaded()) return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return false;
        form_->handle(procedure_, handler_);
        return false;
    }

  private:
    QPointer<KForm> form_;
    const char* procedure_;
    std::function<void()> handler_;
};

}  // namespace

void onLostFocus(KForm* form, QWidget* box, const char* procedure, std::function<void()> handler) {
    box->installEventFilter(new LostFocusFilter(form, box, procedure, std::move(handler)));
}

}  // namespace kavrol
