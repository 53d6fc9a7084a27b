// The customer screen's rows: its save road (the customer as the boxes show it, handed to the customer
// store, and the store's outcome in the screen's words), the loading of a stored customer into the boxes,
// and its removal road.
#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/NumText.h"
#include "core/Public_Dec.h"
#include "masters/frmCustomer.h"
#include "platform/MsgBox.h"

namespace kavrol {

namespace {

// The switch boxes with the record's switches.
const std::pair<QCheckBox * frmCustomer::*, bool CustomerRecord::*> kSwitches[] = {
    {&frmCustomer::chkDealer, &CustomerRecord::dealer},
    {&frmCustomer::chkCustSTDDiscount, &CustomerRecord::lastSaleRate},
    {&frmCustomer::chkSendSMS, &CustomerRecord::sendSms},
    {&frmCustomer::chkSMSonSO, &CustomerRecord::smsOnOrder},
    {&frmCustomer::chkSMSonSales, &CustomerRecord::smsOnSales},
    {&frmCustomer::chkSMSonDC, &CustomerRecord::smsOnChallan},
    {&frmCustomer::chkSMSonReceipt, &CustomerRecord::smsOnReceipt},
    {&frmCustomer::chkSMSonReminder, &CustomerRecord::smsOnReminder},
    {&frmCustomer::chkSendEmail, &CustomerRecord::sendEmail},
    {&frmCustomer::chkEmailonSO, &CustomerRecord::emailOnOrder},
    {&frmCustomer::chkEmailOnSales, &CustomerRecord::emailOnSales},
    {&frmCustomer::chkEmailonDC, &CustomerRecord::emailOnChallan},
    {&frmCustomer::chkEmailonReceipt, &CustomerRecord::emailOnReceipt},
    {&frmCustomer::chkEmailonReminder, &CustomerRecord::emailOnReminder},
};

// A stored number as the box shows it: plain, without fixed decimals.
QString plainNumber(double value) { return QString::number(value, 'g', 15); }

}  // namespace

void frmCustomer::btnSave_Click() {
    handle("btnSave_Click", [&] {
        bool addingMode = false;
        if (!partyReadyToSave(Caption(), addingMode)) return;
        txtName->setText(txtName->text().trimmed().toUpper());
        txtRefName->setText(txtRefName->text().trimmed().toUpper());
        if (!addingMode) {
            if (gUserType != 1) {
                MsgBox(QStringLiteral("Accesss Denied"), vbCritical, Caption());
                return;
            }
            // Opened by a document form to add a customer: a loaded customer is not changed from there.
            if (!btnNew->isEnabled()) {
                btnRemove->setEnabled(false);
                return;
            }
        }

        CustomerRecord customer = customerRecord();
        const PartySave outcome = store_.save(customer, addingMode);
        CurrentCustCode = customer.code;
        if (outcome == PartySave::DefaultCustomer) {
            MsgBox(QStringLiteral("Customer Can't be Updated or Changed!!!") + QStringLiteral("\r") +
                       QStringLiteral("This Customer is Default Setting...."),
                   vbCritical, QStringLiteral("Warning...."));
            return;
        }
        if (partyIdRefused(outcome)) return;
        // A save that failed stored nothing: the entries stay on the screen to be saved again.
        if (outcome == PartySave::Failed) {
            if (addingMode) MsgBox(QStringLiteral("Customer information not saved"), vbCritical, Caption());
            return;
        }
        if (addingMode) {
            gDialogOk = true;
            gNewName = txtName->text();
            gNewMasterCode = CurrentCustCode;
            gNewRefName = txtRefName->text();
            MsgBox(QStringLiteral("Customer information Added"), vbInformation, Caption());
        } else {
            MsgBox(QStringLiteral("Customer Details are Updated!!"), vbInformation, Caption());
            btnSave->setText(QStringLiteral("&Save"));
            txtRefName->setFocus();
        }
        if (btnNew->isEnabled()) {
            btnNew_Click();
        } else {
            // The opener reads the new customer from the hidden screen.
            hide();
        }
    });
}

CustomerRecord frmCustomer::customerRecord() {
    CustomerRecord customer;
    fillParty(customer);
    customer.openingBalance = Val(txtOpeningBalance->text());
    customer.creditLimit = Val(txtCustCreditLimit->text());
    customer.creditDays = Val(txtCustCreditDays->text());
    for (const auto& [box, on] : kSwitches) customer.*on = (this->*box)->isChecked();
    return customer;
}

void frmCustomer::Restore_Item() {
    handle("Restore_Item", [&] {
        const std::optional<CustomerRecord> customer = store_.load(CurrentCustCode);
        if (!customer) return;
        txtName->setText(customer->name.trimmed());
        txtRefName->setText(customer->reference.trimmed());
        CurrentCustCode = customer->code;
        txtAdd1->setText(customer->address1.trimmed());
        txtAdd2->setText(customer->address2.trimmed());
        txtAdd3->setText(customer->address3.trimmed());
        txtAdd4->setText(customer->address4.trimmed());
        showPartyMasters(*customer, true);
        showPartyTexts(*customer);
        txtPAN->setText(customer->pan.trimmed());
        showOpening(*customer, txtOpeningBalance, QString());
        txtCustCreditLimit->setText(plainNumber(customer->creditLimit));
        txtCustCreditDays->setText(plainNumber(customer->creditDays));
        for (const auto& [box, on] : kSwitches) (this->*box)->setChecked(*customer.*on);
        restored_ = true;
    });
}

void frmCustomer::btnRemove_Click() {
    handle("btnRemove_Click", [&] {
        if (!partyMayRemove()) return;
        switch (store_.removal(CurrentCustCode)) {
            case PartyRemoval::Missing:
                MsgBox(QStringLiteral("Please Select proper Customer Name to Delete!!"), vbInformation, Caption());
                txtRefName->setFocus();
                return;
            case PartyRemoval::CashCustomer:
                MsgBox(QStringLiteral("This Is Default Customer And Cannot be Remove"), vbInformation, Caption());
                txtName->setFocus();
                return;
            case PartyRemoval::InUse:
                partyInUse();
                return;
            case PartyRemoval::DefaultCustomer:
                MsgBox(QStringLiteral("Customer Name Cannot be Deleted!!!") + QStringLiteral("\r") +
                           QStringLiteral("This Name is Default to the Setting!!!!"),
                       vbCritical, QStringLiteral("Warning...."));
                return;
            case PartyRemoval::Allowed:
                break;
        }
        if (MsgBox(QStringLiteral("Are you sure to Remove the Customer? "), vbYesNo + vbQuestion, Caption()) != vbYes) {
            MsgBox(QStringLiteral("Deletion of Customer Ignored!"), vbInformation, Caption());
            return;
        }
        // The customer and its ledger account go together or not at all.
        if (!removeParty(store_)) return;
        MsgBox(QStringLiteral("Existing Customer Removed!"), vbCritical, Caption());
        btnNew_Click();
    });
}

}  // namespace kavrol
