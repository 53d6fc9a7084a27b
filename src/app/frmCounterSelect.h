#pragma once
// The counter selection: the user chooses the billing counter of this run, and the main window opens.
#include "platform/FormBase.h"

class QComboBox;
class QPushButton;
class QToolButton;

namespace kavrol {

class frmCounterSelect : public KForm {
    Q_OBJECT
  public:
    explicit frmCounterSelect(QWidget* parent = nullptr);

    // Loads the form and shows it modally; with no counter to offer it confirms at once instead.
    static void Choose();

    void Form_Load();
    void Load_cmbCounter();
    void Form_Activate();
    void btnOk_Click();
    void btnCounterAdd_Click();

    QComboBox* cmbCounter;
    QPushButton* btnOk;
    QToolButton* btnCounterAdd;

  protected:
    bool Form_KeyDown(QKeyEvent* event) override;
};

}  // namespace kavrol
