#include "core/Screens.h"

#include <QHash>
#include <QPointer>

#include "platform/FormBase.h"

namespace kavrol::Screens {
namespace {
struct Entry {
    Factory factory;
    QPointer<QWidget> instance;
};
QHash<QString, Entry>& table() {
    static QHash<QString, Entry> screens;
    return screens;
}

bool isOpen(QWidget* w) {
    if (!w) return false;
    if (auto* form = qobject_cast<KForm*>(w)) return !form->isUnloaded();
    return true;
}
}  // namespace

void add(const QString& formName, Factory factory) { table()[formName].factory = std::move(factory); }

void remove(const QString& formName) { table().remove(formName); }

void clear() { table().clear(); }

bool has(const QString& formName) { return table().contains(formName); }

QStringList names() {
    QStringList all = table().keys();
    all.sort();
    return all;
}

QWidget* existing(const QString& formName) {
    auto it = table().find(formName);
    if (it == table().end() || !isOpen(it->instance)) return nullptr;
    return it->instance;
}

QWidget* instance(const QString& formName) {
    auto it = table().find(formName);
    if (it == table().end()) return nullptr;
    if (!isOpen(it->instance)) it->instance = it->factory ? it->factory() : nullptr;
    return it->instance;
}

bool show(const QString& formName, Mode mode, const std::function<void(QWidget*)>& prepare) {
    QWidget* w = instance(formName);
    if (!w) return false;
    if (prepare) prepare(w);
    if (mode == Mode::Modal) {
        showModal(w);
    } else if (auto* form = qobject_cast<KForm*>(w)) {
        form->Show();
    } else {
        w->show();
        w->raise();
        w->activateWindow();
    }
    return true;
}

}  // namespace kavrol::Screens
