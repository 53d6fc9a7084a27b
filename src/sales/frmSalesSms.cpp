// The SMS to the bill's customer: the invoice message (the SMS button, and the save's question once the
// bill is written) and the despatch message. Both take the bill as the screen shows it and go out through
// the SMS gateway client only to a customer who takes SMS on sales and has a mobile number.
#include "core/Database.h"
#include "core/Err.h"
#include "core/NumText.h"
#include "core/Public_Dec.h"
#include "core/Settings.h"
#include "messaging/SmsGateway.h"
#include "platform/MsgBox.h"
#include "sales/frmSales.h"

namespace kavrol {

namespace {

// The mobile number of a customer who takes SMS on sales; empty when he takes none or has no number.
QString smsOnSalesNumber(int customerCode) {
    const Recordset rs = gConnection.OpenRecordset(
        QStringLiteral("SELECT SendSMS, SMSOnSales, CustMobileNo FROM CUSTOMER WHERE CustCode = ?"), {customerCode});
    if (rs.eof()) return {};
    auto on = [&rs](int column) { return !rs.Fields(column).isNull() && rs.Fields(column).toDouble() == 1; };
    return on(0) && on(1) ? rs.Fields(2).text().trimmed() : QString();
}

}  // namespace

void frmSales::cmdSendSMS_Click() {
    SalesDocument& doc = *doc_;
    sendSms("cmdSendSMS_Click", QStringLiteral("Dear ") + headerBox(QStringLiteral("txtCustomer")).Text.trimmed() +
                                    QStringLiteral(" your sales invoice ") + doc.number().trimmed() +
                                    QStringLiteral(" dated ") + doc.date().toString(QStringLiteral("dd/MM/yyyy")) +
                                    QStringLiteral(" prepared for Rs. ") +
                                    Format(Val(doc.controls().txtNetAmount().Text), QStringLiteral("0.00")) +
                                    QStringLiteral(" Thanks from ") + gCoName);
}

void frmSales::cmdCourierSMS_Click() {
    SalesDocument& doc = *doc_;
    sendSms("cmdCourierSMS_Click",
            QStringLiteral("Dear ") + headerBox(QStringLiteral("txtCustomer")).Text.trimmed() +
                QStringLiteral(" your Sales invoice ") + doc.number().trimmed() + QStringLiteral(" dated ") +
                doc.date().toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" Material Despatched through ") +
                headerBox(QStringLiteral("txtDeliveryMode")).Text.trimmed() + QStringLiteral(" Track ID ") +
                headerBox(QStringLiteral("txtDocumentThrough")).Text.trimmed() + QStringLiteral(" Thanks from ") +
                gCoName);
}

void frmSales::sendSms(const char* procedure, const QString& message) {
    const QString mobile = smsOnSalesNumber(doc_->CustomerCode());
    if (mobile.isEmpty()) return;
    try {
        smsGateway_ = newSmsGateway();
        smsGateway_->SetUserName(SMSSETTINGS.SMSUserName);
        smsGateway_->SetPassword(SMSSETTINGS.SMSPassword);
        smsGateway_->SendSMS(mobile, message, SMSSETTINGS.SMSSenderID);
    } catch (...) {
        // The gateway's failure names its host and status, never the account.
        Err.setFrom(std::current_exception());
        ErrorHandler(QStringLiteral("frmSales"), QString::fromLatin1(procedure));
        MsgBox(QStringLiteral("Message Send Failed"), vbInformation, Caption());
        return;
    }
    MsgBox(QStringLiteral("Message send sucessfully"), vbInformation, Caption());
}

void frmSales::sendSaleSms() {
    guarded("frmSales", "btnSave_Click", [this] {
        if (smsOnSalesNumber(doc_->CustomerCode()).isEmpty()) return;
        if (MsgBox(QStringLiteral("Do you like to send a SMS for Sales Reference"), vbQuestion + vbYesNo) == vbYes)
            cmdSendSMS_Click();
    });
}

}  // namespace kavrol
