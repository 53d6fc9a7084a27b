#include "messaging/frmSalesSMS.h"

#include <QDate>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Public_Dec.h"
#include "core/Settings.h"
#include "messaging/SmsGateway.h"
#include "platform/Controls.h"

namespace kavrol {

namespace {

// A date as the operator or an earlier bill writes one, the year in four digits: 31/12/1990, 31-12-1990,
// 31.12.1990, 1990-12-31, 31-Dec-1990, 31 Dec 1990.
QDate birthDate(const QString& text) {
    static const char* const formats[] = {"d/M/yyyy",   "d-M-yyyy",   "d.M.yyyy",  "yyyy-M-d",
                                          "d-MMM-yyyy", "d MMM yyyy", "d/MMM/yyyy"};
    const QString t = text.trimmed();
    for (const char* format : formats) {
        const QDate date = QDate::fromString(t, QString::fromLatin1(format));
        if (date.isValid()) return date;
    }
    return {};
}

bool leftForAnotherControl(const QFocusEvent* e) {
    return e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason;
}

}  // namespace

frmSalesSMS::frmSalesSMS(QWidget* parent) : KForm(QStringLiteral("frmSalesSMS"), parent) {
    setCaption(QStringLiteral("Send SMS"));
    // Esc hides the dialog (Form_KeyDown); nothing unloads it, so its boxes stay for the caller.
    setEscapeAsksExit(false);
    setF4Closes(false);
    // Names (D'Souza) and messages keep their apostrophes: they reach the data file as bound values.
    setRefuseApostrophe(false);
    buildScreen();
}

frmSalesSMS::~frmSalesSMS() = default;

void frmSalesSMS::buildScreen() {
    txtMobileNumber = textBox(this, "txtMobileNumber");
    txtCustomerName = textBox(this, "txtCustomerName");
    txtCustomerDateOfBirth = textBox(this, "txtCustomerDateOfBirth");
    txtMessage = new QPlainTextEdit(this);
    txtMessage->setObjectName(QStringLiteral("txtMessage"));
    txtMessage->setTabChangesFocus(true);
    cmdSendSMS = commandButton(this, "cmdSendSMS", "&Ok");
    cmdCancel = commandButton(this, "cmdCancel", "&Cancel");

    auto* grid = new QGridLayout;
    grid->addWidget(textLabel(this, "Mobile Number"), 0, 0);
    grid->addWidget(txtMobileNumber, 0, 1);
    grid->addWidget(textLabel(this, "Name"), 1, 0);
    grid->addWidget(txtCustomerName, 1, 1);
    grid->addWidget(textLabel(this, "Date of Birth"), 2, 0);
    grid->addWidget(txtCustomerDateOfBirth, 2, 1);
    grid->addWidget(textLabel(this, "Message"), 3, 0, Qt::AlignTop);
    grid->addWidget(txtMessage, 3, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdSendSMS);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid, 1);
    layout->addLayout(buttons);

    setTabOrder(txtMobileNumber, txtCustomerName);
    setTabOrder(txtCustomerName, txtCustomerDateOfBirth);
    setTabOrder(txtCustomerDateOfBirth, txtMessage);
    setTabOrder(txtMessage, cmdSendSMS);
    setTabOrder(cmdSendSMS, cmdCancel);

    txtMobileNumber->installEventFilter(this);
    txtCustomerDateOfBirth->installEventFilter(this);
    connect(cmdSendSMS, &QPushButton::clicked, this, [this] { cmdSendSMS_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

bool frmSalesSMS::ask(OkAction action) {
    okAction_ = action;
    okChosen_ = false;
    txtMobileNumber->setFocus();
    ShowModal();
    return okChosen_;
}

QString frmSalesSMS::mobileNumber() const { return txtMobileNumber->text(); }
void frmSalesSMS::setMobileNumber(const QString& number) { txtMobileNumber->setText(number); }
QString frmSalesSMS::customerName() const { return txtCustomerName->text(); }
void frmSalesSMS::setCustomerName(const QString& name) { txtCustomerName->setText(name); }
QString frmSalesSMS::dateOfBirth() const { return txtCustomerDateOfBirth->text(); }
void frmSalesSMS::setDateOfBirth(const QString& date) { txtCustomerDateOfBirth->setText(date); }
QString frmSalesSMS::message() const { return txtMessage->toPlainText(); }
void frmSalesSMS::setMessage(const QString& message) { txtMessage->setPlainText(message); }

void frmSalesSMS::txtMobileNumber_LostFocus() {
    handle("txtMobileNumber_LostFocus", [&] {
        // The latest bill that carries the number brings back its name and birthday.
        const Recordset rs = gConnection.OpenRecordset(
            QStringLiteral("SELECT CustomerMobileNumber, CustomerDateOfBirth, CustomerDisplayName FROM SALES "
                           "WHERE CustomerMobileNumber = ? ORDER BY SalesDate DESC LIMIT 1"),
            {txtMobileNumber->text().trimmed()});
        if (rs.eof()) return;
        txtCustomerName->setText(rs["CustomerDisplayName"].text());
        const QDate born = birthDate(rs["CustomerDateOfBirth"].text());
        txtCustomerDateOfBirth->setText(born.isValid() ? born.toString(QStringLiteral("dd/MM/yyyy")) : QString());
    });
}

void frmSalesSMS::txtCustomerDateOfBirth_LostFocus() {
    handle("txtCustomerDateOfBirth_LostFocus", [&] {
        const QString text = txtCustomerDateOfBirth->text().trimmed();
        if (!text.isEmpty() && !birthDate(text).isValid()) txtCustomerDateOfBirth->clear();
    });
}

void frmSalesSMS::cmdSendSMS_Click() {
    handle("cmdSendSMS_Click", [&] {
        if (okAction_ == OkAction::Send) {
            gateway_ = newSmsGateway();
            gateway_->SetUserName(SMSSETTINGS.SMSUserName);
            gateway_->SetPassword(SMSSETTINGS.SMSPassword);
            gateway_->SendSMS(txtMobileNumber->text(), txtMessage->toPlainText(), SMSSETTINGS.SMSSenderID);
        }
        okChosen_ = true;
        hide();
    });
}

void frmSalesSMS::cmdCancel_Click() {
    handle("cmdCancel_Click", [&] { hide(); });
}

bool frmSalesSMS::queryUnload() {
    hide();
    return false;
}

bool frmSalesSMS::Form_KeyDown(QKeyEvent* event) {
    bool swallowed = false;
    handle("Form_KeyDown", [&] {
        const int key = event->key();
        if (key == Qt::Key_Escape) {
            cmdCancel_Click();
            swallowed = true;
        } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            QWidget* from = focusWidget();
            if (event->modifiers() & Qt::ControlModifier) {
                cmdSendSMS_Click();
                focusNextField(from);
                swallowed = true;
            } else if (from == txtMessage) {
                // The message box too moves on with Enter.
                focusNextField(from);
                swallowed = true;
            }
        }
    });
    return swallowed;
}

bool frmSalesSMS::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut && isVisible() && leftForAnotherControl(static_cast<QFocusEvent*>(event))) {
        if (watched == txtMobileNumber)
            txtMobileNumber_LostFocus();
        else if (watched == txtCustomerDateOfBirth)
            txtCustomerDateOfBirth_LostFocus();
    }
    return KForm::eventFilter(watched, event);
}

}  // namespace kavrol
