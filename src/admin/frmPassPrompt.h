#pragma once
// "Enter Admin Password": asks for the built-in administrator's password before one of the screens
// that remove or move data opens. gPassPromptTarget names the screen: 1 the data refresh (modal),
// 3 the estimate transfer. The screens are made through the form factory (core/FormFactory.h).
#include "platform/FormBase.h"

class QLineEdit;
class QPushButton;

namespace kavrol {

class frmPassPrompt : public KForm {
    Q_OBJECT
  public:
    explicit frmPassPrompt(QWidget* parent = nullptr);

    void cmdOk_Click();
    void txtLoginPass_KeyDown(int keyCode);

  protected:
    bool Form_KeyDown(QKeyEvent* event) override;

  private:
    QLineEdit* txtLoginPass;
    QPushButton* cmdOk;
};

}  // namespace kavrol
