#pragma once
// The login: checks the login name and password against the users, makes sure the company details
// are set up, fills the identity of the run, loads the settings, and after its hand-over timer chooses
// the billing counter and opens the main window.
#include <QTimer>

#include "platform/FormBase.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace kavrol {

class frmWelComeKD : public KForm {
    Q_OBJECT
  public:
    explicit frmWelComeKD(QWidget* parent = nullptr);

    void Form_Load();
    void Load_CompanyDetails();
    void cmdOk_Click();
    void cmdCancel_Click();
    // One tick of the hand-over timer; the hundredth chooses the counter and opens the main window.
    void tmr1_Timer();

    // Shows the form, loading it the first time.
    void Show();

    int failedAttempts() const { return failures_; }
    int ticks() const { return ticks_; }

    QLineEdit* txtUserName;
    QLineEdit* txtPassword;
    QPushButton* cmdOk;
    QPushButton* cmdCancel;
    QLabel* lblVersion;
    QTimer tmr1;

  protected:
    bool Form_KeyDown(QKeyEvent* event) override;

  private:
    void countFailure();
    bool loaded_ = false;
    short failures_ = 0;
    int ticks_ = 0;
};

// Chooses the billing counter of this run and shows the main window (the login's hand-over).
void chooseCounter();

}  // namespace kavrol
