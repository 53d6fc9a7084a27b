// The customer's rows: the save road of the customer screen, the writing of the CUSTOMER row with its
// ledger account row, the next customer code and the loading of a stored customer into the screen.
#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/NumText.h"
#include "core/Public_Dec.h"
#include "core/clsADO.h"
#include "core/users/UserRights.h"
#include "masters/MasterRows.h"
#include "masters/frmCustomer.h"
#include "platform/MsgBox.h"

namespace kavrol {

namespace {

constexpr int kFirstCustomerCode = 4000001;

QVariant flag(const QCheckBox* box) { return box->isChecked() ? 1 : 0; }
bool isOne(const Field& f) { return !f.isNull() && Val(f.text()) == 1; }
// A stored number as the box shows it: plain, without fixed decimals.
QString plainNumber(const Field& f) {
    return f.isNull() ? QStringLiteral("0") : QString::number(f.toDouble(), 'g', 15);
}

}  // namespace

int frmCustomer::Customer_Add() {
    return guarded("frmCustomer", "Customer_Add", 0, [&] {
        return nextTableCode(gConnection, QStringLiteral("CUSTOMER"), QStringLiteral("CustCode"), kFirstCustomerCode);
    });
}

void frmCustomer::btnSave_Click() {
    handle("btnSave_Click", [&] {
        bool addingMode = false;
        if (!partyReadyToSave(Caption(), addingMode)) return;
        txtName->setText(txtName->text().trimmed().toUpper());
        txtRefName->setText(txtRefName->text().trimmed().toUpper());

        bool stored = false;
        if (addingMode) {
            if (partyIdTaken()) return;
            bool adding = true;
            stored = Value_Assign(adding);
            if (stored) {
                gDialogOk = true;
                gNewName = txtName->text();
                gNewMasterCode = CurrentCustCode;
                gNewRefName = txtRefName->text();
                MsgBox(QStringLiteral("Customer information Added"), vbInformation, Caption());
            } else if (!idRefused_) {
                MsgBox(QStringLiteral("Customer information not saved"), vbCritical, Caption());
            }
        } else {
            if (gUserType != 1) {
                MsgBox(QStringLiteral("Accesss Denied"), vbCritical, Caption());
                return;
            }
            // Opened by a document form to add a customer: a loaded customer is not changed from there.
            if (!btnNew->isEnabled()) {
                btnRemove->setEnabled(false);
                return;
            }
            if (CurrentCustCode == kDefaultCustCode) {
                MsgBox(QStringLiteral("Customer Can't be Updated or Changed!!!") + QStringLiteral("\r") +
                           QStringLiteral("This Customer is Default Setting...."),
                       vbCritical, QStringLiteral("Warning...."));
                return;
            }
            if (partyIdTaken()) return;
            bool adding = false;
            stored = Value_Assign(adding);
            if (stored) {
                MsgBox(QStringLiteral("Customer Details are Updated!!"), vbInformation, Caption());
                btnSave->setText(QStringLiteral("&Save"));
                txtRefName->setFocus();
            }
        }
        // A save that failed stored nothing: the entries stay on the screen to be saved again.
        if (!stored) return;
        if (btnNew->isEnabled()) {
            btnNew_Click();
        } else {
            // The opener reads the new customer from the hidden screen.
            hide();
        }
    });
}

bool frmCustomer::Value_Assign(bool& adding) {
    const double opening = Val(txtOpeningBalance->text());
    const ColumnValues own = {
        {QStringLiteral("StateCode"), gStateCode},
        {QStringLiteral("AreaCode"), CurrentAreaCode},
        {QStringLiteral("OpeningBalance"), opening},
        {QStringLiteral("OpeningSign"), optDebit->isChecked() ? QStringLiteral("D") : QStringLiteral("C")},
        {QStringLiteral("OpeningAsOn"), dtpOpeningAsOn->date()},
        {QStringLiteral("CustCreditLimit"), Val(txtCustCreditLimit->text())},
        {QStringLiteral("CustCreditDays"), int(Val(txtCustCreditDays->text()))},
        {QStringLiteral("CustomerType"), chkDealer->isChecked() ? 1 : 0},
        {QStringLiteral("UserCode"), gUserCode},
        {QStringLiteral("SendSMS"), flag(chkSendSMS)},
        {QStringLiteral("SMSonSO"), flag(chkSMSonSO)},
        {QStringLiteral("SMSonSales"), flag(chkSMSonSales)},
        {QStringLiteral("SMSonDC"), flag(chkSMSonDC)},
        {QStringLiteral("SMSonReceipt"), flag(chkSMSonReceipt)},
        {QStringLiteral("SMSonReminder"), flag(chkSMSonReminder)},
        {QStringLiteral("SendEmail"), flag(chkSendEmail)},
        {QStringLiteral("EmailonSO"), flag(chkEmailonSO)},
        {QStringLiteral("EmailonSales"), flag(chkEmailOnSales)},
        {QStringLiteral("EmailonDC"), flag(chkEmailonDC)},
        {QStringLiteral("EmailonReceipt"), flag(chkEmailonReceipt)},
        {QStringLiteral("EmailonReminder"), flag(chkEmailonReminder)},
        {QStringLiteral("CustSTDDiscount"), flag(chkCustSTDDiscount)},
    };
    ColumnValues customer = partyTextColumns();
    customer.insert(customer.end(), own.begin(), own.end());
    auto drawCode = [this] {
        const int code = Customer_Add();
        if (code <= 0) raiseError(3021, QStringLiteral("frmCustomer"), QStringLiteral("No customer code to give"));
        return code;
    };
    return writeParty(adding, drawCode, customer, opening);
}

void frmCustomer::Restore_Item() {
    handle("Restore_Item", [&] {
        const Recordset rs = openParty();
        if (rs.eof()) return;
        txtName->setText(rs["CustName"].text().trimmed());
        txtRefName->setText(rs["CustRefName"].text().trimmed());
        CurrentCustCode = rs["CustCode"].toInt();
        txtAdd1->setText(rs["CustOffAdd1"].text().trimmed());
        txtAdd2->setText(rs["CustOffAdd2"].text().trimmed());
        txtAdd3->setText(rs["CustOffAdd3"].text().trimmed());
        txtAdd4->setText(rs["CustOffAdd4"].text().trimmed());
        showPartyMasters(rs, true);
        showPartyTexts(rs);
        txtPAN->setText(rs["CustPAN"].text().trimmed());
        showOpening(rs, txtOpeningBalance, QString());
        txtCustCreditLimit->setText(plainNumber(rs["CustCreditLimit"]));
        txtCustCreditDays->setText(plainNumber(rs["CustCreditDays"]));

        chkDealer->setChecked(isOne(rs["CustomerType"]));
        chkSendSMS->setChecked(isOne(rs["SendSMS"]));
        chkSMSonSO->setChecked(isOne(rs["SMSonSO"]));
        chkSMSonSales->setChecked(isOne(rs["SMSonSales"]));
        chkSMSonDC->setChecked(isOne(rs["SMSonDC"]));
        chkSMSonReceipt->setChecked(isOne(rs["SMSonReceipt"]));
        chkSMSonReminder->setChecked(isOne(rs["SMSonReminder"]));
        chkSendEmail->setChecked(isOne(rs["SendEmail"]));
        chkEmailonSO->setChecked(isOne(rs["EmailonSO"]));
        chkEmailOnSales->setChecked(isOne(rs["EmailonSales"]));
        chkEmailonDC->setChecked(isOne(rs["EmailonDC"]));
        chkEmailonReceipt->setChecked(isOne(rs["EmailonReceipt"]));
        chkEmailonReminder->setChecked(isOne(rs["EmailonReminder"]));
        chkCustSTDDiscount->setChecked(isOne(rs["CustSTDDiscount"]));
        restored_ = true;
    });
}

}  // namespace kavrol
