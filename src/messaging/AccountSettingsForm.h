#pragma once
// What the SMS gateway and e-mail settings screens share: F10 saves, F4 asks "Are you sure to Exit ?" as
// Esc and Close do, the apostrophe may be typed and "&" may not; and the rule of their password boxes,
// which load empty (a password is never shown) and, left blank, keep the stored password.
#include "core/Secrets.h"
#include "platform/FormBase.h"

namespace kavrol {

class AccountSettingsForm : public KForm {
    Q_OBJECT
  public:
    AccountSettingsForm(const QString& formName, const QString& caption, QWidget* parent = nullptr);

    virtual void cmdSave_Click() = 0;
    void cmdClose_Click();

  protected:
    bool Form_KeyDown(QKeyEvent* event) override;
};

// What a save writes into a password column: a typed password (trimmed) protected; with a blank box the
// stored value, a plain one of an older data file protected now; nothing stored stays empty.
QString passwordToStore(const QString& typed, const QString& stored, const SecretColumn& column);

}  // namespace kavrol
