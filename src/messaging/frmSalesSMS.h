#pragma once
// The Send SMS dialog: sends one message to a customer's mobile number through the SMS gateway, and
// holds the customer's name, mobile number and date of birth for the bill being saved. Every way out
// hides it: the boxes keep what they hold until the caller reads them.
#include <memory>

#include "platform/FormBase.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace kavrol {

class SmsGateway;

class frmSalesSMS : public KForm {
    Q_OBJECT
  public:
    explicit frmSalesSMS(QWidget* parent = nullptr);
    ~frmSalesSMS() override;

    // What "&Ok" (and Ctrl+Enter) does: send the message, then hide; or only hide, keeping the boxes
    // for a caller that sends once its bill is stored.
    enum class OkAction { Send, Gather };
    // Shows the dialog modally with what the boxes hold. Returns whether it was left by "&Ok" (with
    // OkAction::Send, once the gateway took the message); false after "&Cancel", Esc or the close box.
    bool ask(OkAction action);
    OkAction okAction() const { return okAction_; }

    // The boxes, as the caller fills and reads them.
    QString mobileNumber() const;
    void setMobileNumber(const QString& number);
    QString customerName() const;
    void setCustomerName(const QString& name);
    QString dateOfBirth() const;
    void setDateOfBirth(const QString& date);
    QString message() const;
    void setMessage(const QString& message);

    void txtMobileNumber_LostFocus();
    void txtCustomerDateOfBirth_LostFocus();
    void cmdSendSMS_Click();
    void cmdCancel_Click();

    QLineEdit* txtMobileNumber = nullptr;
    QLineEdit* txtCustomerName = nullptr;
    QLineEdit* txtCustomerDateOfBirth = nullptr;
    QPlainTextEdit* txtMessage = nullptr;
    QPushButton* cmdSendSMS = nullptr;
    QPushButton* cmdCancel = nullptr;

  protected:
    bool Form_KeyDown(QKeyEvent* event) override;
    bool queryUnload() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildScreen();

    OkAction okAction_ = OkAction::Send;
    bool okChosen_ = false;
    std::unique_ptr<SmsGateway> gateway_;
};

}  // namespace kavrol
