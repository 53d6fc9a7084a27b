#include "messaging/AccountSettingsForm.h"

#include <QKeyEvent>

#include "core/modGenRoutines.h"

namespace kavrol {

AccountSettingsForm::AccountSettingsForm(const QString& formName, const QString& caption, QWidget* parent)
    : KForm(formName, parent) {
    setCaption(caption);
    setRefuseApostrophe(false);
}

void AccountSettingsForm::cmdClose_Click() {
    handle("cmdClose_Click", [&] { Terminate(true, this); });
}

bool AccountSettingsForm::Form_KeyDown(QKeyEvent* event) {
    if (event->text() == QLatin1String("&")) return true;
    if (event->modifiers() != Qt::NoModifier) return false;
    if (event->key() == Qt::Key_F10) {
        cmdSave_Click();
        return true;
    }
    if (event->key() == Qt::Key_F4) {
        cmdClose_Click();
        return true;
    }
    return false;
}

QString passwordToStore(const QString& typed, const QString& stored, const SecretColumn& column) {
    const QString password = typed.trimmed();
    if (!password.isEmpty()) return protectSecret(password, column);
    if (stored.isEmpty() || isProtectedSecret(stored)) return stored;
    return protectSecret(stored, column);
}

}  // namespace kavrol
