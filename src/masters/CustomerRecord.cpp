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
#include "core/modGenCoding.h"
#include "masters/MasterRows.h"
#include "masters/frmCustomer.h"
#include "platform/MsgBox.h"

namespace kavrol {

namespace {

constexpr int kCustomerControlAcCode = 20009;
constexpr int kSupplierControlAcCode = 20010;
constexpr int kFirstCustomerCode = 4000001;

QVariant trimmedText(const QLineEdit* box) { return QVariant(QStringLiteral("") + box->text().trimmed()); }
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

bool frmCustomer::clashesWithSupplier(const QString& id) {
    clsADO ado;
    const int found =
        ado.GetRecordSet(QStringLiteral("SELECT AcCode FROM ACCMASTER WHERE AcMlCo = ? AND AcRefName = ?"),
                         {kSupplierControlAcCode, id});
    if (found < 1) return false;
    MsgBox(QStringLiteral(" Given Customer Id Already Exists in Supplier Master .") +
               QStringLiteral(" Please Choose Another Customer ID!!"),
           vbCritical, Caption());
    txtRefName->setFocus();
    txtRefName->selectAll();
    return true;
}

void frmCustomer::btnSave_Click() {
    handle("btnSave_Click", [&] {
        // F10 in the ID box: the look-up that leaving the box runs comes first.
        if (Party_LookupBeforeSave()) return;
        const bool addingMode = FormMode == QLatin1String("A");
        if (!Check_UserRights(QStringLiteral("frmCustomer"), addingMode ? kRightSave : kRightUpdate)) {
            MsgBox(QStringLiteral("Access Denied"), vbCritical, Caption());
            return;
        }
        if (txtRefName->text().trimmed().isEmpty()) {
            MsgBox(QStringLiteral("Enter the Customer ID to Save"), vbInformation, Caption());
            txtRefName->setFocus();
            return;
        }
        if (txtName->text().trimmed().isEmpty()) {
            MsgBox(QStringLiteral("Enter the Customer Name to Save"), vbInformation, Caption());
            txtName->setFocus();
            return;
        }
        if (txtStateID->text().trimmed().isEmpty()) {
            MsgBox(QStringLiteral("Enter the State ID to Save"), vbInformation, QStringLiteral("frmCustomer"));
            txtStateID->setFocus();
            return;
        }
        if (txtStateName->text().trimmed().isEmpty()) {
            MsgBox(QStringLiteral("Enter the State Name to Save"), vbInformation, QStringLiteral("frmCustomer"));
            txtStateName->setFocus();
            return;
        }
        if (!Confirm_Masters()) return;
        txtName->setText(txtName->text().trimmed().toUpper());
        txtRefName->setText(txtRefName->text().trimmed().toUpper());

        bool stored = false;
        if (addingMode) {
            if (clashesWithSupplier(txtRefName->text())) return;
            bool adding = true;
            stored = Value_Assign(adding);
            if (stored) {
                gDialogOk = true;
                gNewName = txtName->text();
                gNewMasterCode = CurrentCustCode;
                gNewRefName = txtRefName->text();
                MsgBox(QStringLiteral("Customer information Added"), vbInformation, Caption());
            } else {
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
            if (clashesWithSupplier(txtRefName->text())) return;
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
    const int codeBefore = CurrentCustCode;
    const bool ok = guarded("frmCustomer", "Value_Assign", false, [&] {
        DbTransaction transaction(gConnection);
        if (adding) {
            const int code = Customer_Add();
            if (code <= 0) raiseError(3021, QStringLiteral("frmCustomer"), QStringLiteral("No customer code to give"));
            CurrentCustCode = code;
        }
        const double opening = Val(txtOpeningBalance->text());
        const QString side = optDebit->isChecked() ? QStringLiteral("D") : QStringLiteral("C");
        const ColumnValues customer = {
            {QStringLiteral("CustName"), trimmedText(txtName)},
            {QStringLiteral("CustRefName"), trimmedText(txtRefName)},
            {QStringLiteral("CustOffAdd1"), trimmedText(txtAdd1)},
            {QStringLiteral("CustOffAdd2"), trimmedText(txtAdd2)},
            {QStringLiteral("CustOffAdd3"), trimmedText(txtAdd3)},
            {QStringLiteral("CustOffAdd4"), trimmedText(txtAdd4)},
            {QStringLiteral("StateCode"), gStateCode},
            {QStringLiteral("AreaCode"), CurrentAreaCode},
            {QStringLiteral("CustOffPhone"), trimmedText(txtPhone)},
            {QStringLiteral("CustFaxNo"), trimmedText(txtFax)},
            {QStringLiteral("CustEmailId"), trimmedText(txtEMail)},
            {QStringLiteral("CustWebPage"), trimmedText(txtWebPage)},
            {QStringLiteral("CustMobileNo"), trimmedText(txtMobile)},
            {QStringLiteral("CustGST"), trimmedText(txtGST)},
            {QStringLiteral("CustCST"), trimmedText(txtCST)},
            {QStringLiteral("CustRange"), trimmedText(txtRange)},
            {QStringLiteral("CustKindAttn"), trimmedText(txtKindAttn)},
            {QStringLiteral("CustDesign"), trimmedText(txtDesgn)},
            {QStringLiteral("CustCommRate"), trimmedText(txtCommRate)},
            {QStringLiteral("CustCEDivision"), trimmedText(txtCEDivision)},
            {QStringLiteral("CustPAN"), trimmedText(txtPAN)},
            {QStringLiteral("CustECC"), trimmedText(txtECC)},
            {QStringLiteral("CustCEX"), trimmedText(txtCEX)},
            {QStringLiteral("CustLisence"), trimmedText(txtDlNo)},
            {QStringLiteral("OpeningBalance"), opening},
            {QStringLiteral("OpeningSign"), side},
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
        const ColumnValues account = {
            {QStringLiteral("AcName"), trimmedText(txtName)},
            {QStringLiteral("AcRefName"), trimmedText(txtRefName)},
            {QStringLiteral("AcSLYN"), 0},
            {QStringLiteral("AcMlCo"), kCustomerControlAcCode},
            {QStringLiteral("AcOpBl"), opening},
            {QStringLiteral("AcDrCr"), side},
            {QStringLiteral("Address1"), trimmedText(txtAdd1)},
            {QStringLiteral("Address2"), trimmedText(txtAdd2)},
            {QStringLiteral("Address3"), trimmedText(txtAdd3)},
            {QStringLiteral("Address4"), trimmedText(txtAdd4)},
            {QStringLiteral("NaOpBl"), side == QLatin1String("D") ? opening : -opening},
            {QStringLiteral("AsOnDate"), dtpOpeningAsOn->date()},
            {QStringLiteral("UserCode"), gUserCode},
        };
        if (adding) {
            ColumnValues row = {{QStringLiteral("CustCode"), CurrentCustCode}};
            row.insert(row.end(), customer.begin(), customer.end());
            insertRow(gConnection, QStringLiteral("CUSTOMER"), row);
        } else if (updateRow(gConnection, QStringLiteral("CUSTOMER"), customer, QStringLiteral("CustCode"),
                             CurrentCustCode) < 1) {
            // Removed at another counter meanwhile: there is no row to write into.
            raiseError(3021, QStringLiteral("frmCustomer"), QStringLiteral("Either BOF or EOF is True"));
        }
        // An account row that went missing is made again.
        if (adding || updateRow(gConnection, QStringLiteral("ACCMASTER"), account, QStringLiteral("AcCode"),
                                CurrentCustCode) < 1) {
            ColumnValues row = {{QStringLiteral("AcCode"), CurrentCustCode}};
            row.insert(row.end(), account.begin(), account.end());
            insertRow(gConnection, QStringLiteral("ACCMASTER"), row);
        }
        transaction.commit();
        return true;
    });
    if (!ok && adding) CurrentCustCode = codeBefore;
    return ok;
}

void frmCustomer::Restore_Item() {
    handle("Restore_Item", [&] {
        // A customer whose state is missing from the state master still loads (its state boxes empty), so
        // that the screen never shows one customer's ID over another's details.
        const Recordset rs = gConnection.OpenRecordset(
            QStringLiteral("SELECT CUSTOMER.*, STATEMASTER.StateID AS CustStateID, STATEMASTER.StateName AS "
                           "CustStateName FROM CUSTOMER LEFT JOIN STATEMASTER ON CUSTOMER.StateCode = "
                           "STATEMASTER.StateCode WHERE CUSTOMER.CustCode = ?"),
            {CurrentCustCode});
        if (rs.eof()) return;
        txtName->setText(rs["CustName"].text().trimmed());
        txtRefName->setText(rs["CustRefName"].text().trimmed());
        CurrentCustCode = rs["CustCode"].toInt();
        txtAdd1->setText(rs["CustOffAdd1"].text().trimmed());
        txtAdd2->setText(rs["CustOffAdd2"].text().trimmed());
        txtAdd3->setText(rs["CustOffAdd3"].text().trimmed());
        txtAdd4->setText(rs["CustOffAdd4"].text().trimmed());

        gStateCode = rs["StateCode"].isNull() ? 0 : rs["StateCode"].toInt();
        CurrentAreaCode = rs["AreaCode"].isNull() ? 0 : rs["AreaCode"].toInt();
        // The area boxes show this customer's area or none, never the one shown before.
        txtAreaID->clear();
        txtAreaName->clear();
        if (CurrentAreaCode > 0 &&
            GetData(QStringLiteral("AREAMASTER"), QStringLiteral("AreaCode"), CurrentAreaCode, QString())) {
            txtAreaID->setText(gLookupRef);
            txtAreaName->setText(gLookupName);
        }
        txtStateID->setText(rs["CustStateID"].text().trimmed());
        txtStateName->setText(rs["CustStateName"].text().trimmed());

        txtPhone->setText(rs["CustOffPhone"].text());
        txtFax->setText(rs["CustFaxNo"].text());
        txtEMail->setText(rs["CustEmailId"].text());
        txtWebPage->setText(rs["CustWebPage"].text());
        txtMobile->setText(rs["CustMobileNo"].text());
        txtPAN->setText(rs["CustPAN"].text().trimmed());
        txtGST->setText(rs["CustGST"].text());
        txtCST->setText(rs["CustCST"].text());
        txtDlNo->setText(rs["CustLisence"].text());
        txtCEX->setText(rs["CustCEX"].text());
        txtECC->setText(rs["CustECC"].text());
        txtRange->setText(rs["CustRange"].text());
        txtCEDivision->setText(rs["CustCEDivision"].text());
        txtCommRate->setText(rs["CustCommRate"].text());
        txtKindAttn->setText(rs["CustKindAttn"].text());
        txtDesgn->setText(rs["CustDesign"].text());

        txtOpeningBalance->setText(rs["OpeningBalance"].isNull()
                                       ? QString()
                                       : Format(rs["OpeningBalance"].toDouble(), QStringLiteral("0.00")));
        if (rs["OpeningSign"].text() == QLatin1String("D"))
            optDebit->setChecked(true);
        else
            optCredit->setChecked(true);
        // A customer without an as-on date shows the working date.
        dtpOpeningAsOn->setDate(rs["OpeningAsOn"].isNull() ? gWorkingDate : rs["OpeningAsOn"].toDate());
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
