// The supplier's rows: the save road of the supplier screen, the writing of the SUPPLIER row with its
// ledger account row, and the loading of a stored supplier into the screen.
#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/NumText.h"
#include "core/Public_Dec.h"
#include "core/clsADO.h"
#include "core/modGenCoding.h"
#include "core/numbering/clsCoding.h"
#include "masters/MasterRows.h"
#include "masters/frmSupplier.h"
#include "platform/MsgBox.h"

namespace kavrol {

namespace {

constexpr int kCustomerControlAcCode = 20009;
constexpr int kSupplierControlAcCode = 20010;

QVariant trimmedText(const QLineEdit* box) { return QVariant(QStringLiteral("") + box->text().trimmed()); }

}  // namespace

bool frmSupplier::clashesWithCustomer(const QString& id) {
    clsADO ado;
    const int found =
        ado.GetRecordSet(QStringLiteral("SELECT AcCode FROM ACCMASTER WHERE AcMlCo = ? AND AcRefName = ?"),
                         {kCustomerControlAcCode, id});
    if (found < 1) return false;
    MsgBox(QStringLiteral(" Given Supplier Id Already Exists in Customer Master .") +
               QStringLiteral(" Please Choose Another Supplier ID!!"),
           vbCritical, Caption());
    txtRefName->setFocus();
    txtRefName->selectAll();
    return true;
}

void frmSupplier::btnSave_Click() {
    handle("btnSave_Click", [&] {
        // F10 in the ID box: the look-up that leaving the box runs comes first.
        if (Party_LookupBeforeSave()) return;
        const bool addingMode = FormMode == QLatin1String("A");
        if (!Check_UserRights(QStringLiteral("frmSupplier"), addingMode ? kRightSave : kRightUpdate)) {
            MsgBox(QStringLiteral("Access Denied"), vbCritical, Caption());
            return;
        }
        const std::initializer_list<std::pair<QLineEdit*, const char*>> required = {
            {txtRefName, "Enter the Supplier ID to Save"},
            {txtName, "Enter the Supplier Name to Save"},
            {txtStateID, "Enter the State ID to Save"},
            {txtStateName, "Enter the State Name to Save"}};
        for (const auto& [box, message] : required) {
            if (box->text().trimmed().isEmpty()) {
                MsgBox(QString::fromLatin1(message), vbInformation, QStringLiteral("frmSupplier"));
                box->setFocus();
                return;
            }
        }
        // A state or area ID that names no row is not saved as state or area 0.
        if (!Confirm_Masters()) return;
        txtName->setText(txtName->text().toUpper());
        txtRefName->setText(txtRefName->text().toUpper());

        bool stored = false;
        if (addingMode) {
            if (clashesWithCustomer(txtRefName->text().trimmed())) return;
            bool adding = true;
            stored = Value_Assign(adding);
            if (stored) {
                gDialogOk = true;
                gNewName = txtName->text();
                gNewMasterCode = gNewCode;
                gNewRefName = txtRefName->text().trimmed();
                MsgBox(QStringLiteral("Supplier Name Added!!"), vbInformation);
            }
        } else {
            if (gUserType != 1) {
                MsgBox(QStringLiteral("Accesss Denied"), vbCritical, Caption());
                return;
            }
            if (clashesWithCustomer(txtRefName->text().trimmed())) return;
            bool adding = false;
            stored = Value_Assign(adding);
            if (stored) MsgBox(QStringLiteral("Supplier Details are Updated!!"), vbInformation);
        }
        // A save that failed stored nothing: the entries stay on the screen to be saved again.
        if (stored) btnNew_Click();
    });
}

bool frmSupplier::Value_Assign(bool& adding) {
    const int codeBefore = CurrentSuppCode;
    const bool ok = guarded("frmSupplier", "Value_Assign", false, [&] {
        DbTransaction transaction(gConnection);
        if (adding) {
            // Drawn inside the save's transaction: a save that fails gives its code back.
            clsCoding coding;
            const long code = coding.Supplier_Add(true);
            if (code <= 0) raiseError(3021, QStringLiteral("frmSupplier"), QStringLiteral("No supplier code to give"));
            CurrentSuppCode = int(code);
        }
        const double opening = Val(txtOpeningBal->text());
        const ColumnValues supplier = {
            {QStringLiteral("SuppName"), trimmedText(txtName)},
            {QStringLiteral("SuppRefName"), trimmedText(txtRefName)},
            {QStringLiteral("SuppArea"), CurrentAreaCode},
            {QStringLiteral("SuppState"), CurrentStateCode},
            {QStringLiteral("SuppCountry"), CountryCode},
            {QStringLiteral("SuppOffAdd1"), trimmedText(txtAdd1)},
            {QStringLiteral("SuppOffAdd2"), trimmedText(txtAdd2)},
            {QStringLiteral("SuppOffAdd3"), trimmedText(txtAdd3)},
            {QStringLiteral("SuppOffAdd4"), trimmedText(txtAdd4)},
            {QStringLiteral("SuppOffPhone"), trimmedText(txtPhone)},
            {QStringLiteral("SuppFaxNo"), trimmedText(txtFax)},
            {QStringLiteral("SuppEmailId"), trimmedText(txtEMail)},
            {QStringLiteral("SuppWebPage"), trimmedText(txtWebPage)},
            {QStringLiteral("SuppMobileNo"), trimmedText(txtMobile)},
            {QStringLiteral("SuppPAN"), trimmedText(txtPAN)},
            {QStringLiteral("SuppCEX"), trimmedText(txtCEX)},
            {QStringLiteral("SuppECC"), trimmedText(txtECC)},
            {QStringLiteral("SuppRange"), trimmedText(txtRange)},
            {QStringLiteral("SuppCEDivision"), trimmedText(txtCEDivision)},
            {QStringLiteral("SuppCommRate"), trimmedText(txtCommRate)},
            {QStringLiteral("SuppGST"), trimmedText(txtGST)},
            {QStringLiteral("SuppCST"), trimmedText(txtCST)},
            {QStringLiteral("SuppLisence"), trimmedText(txtDlNo)},
            {QStringLiteral("SuppKindAttn"), trimmedText(txtKindAttn)},
            {QStringLiteral("SuppDesign"), trimmedText(txtDesgn)},
            {QStringLiteral("OpeningBalance"), Round(opening, 2)},
            {QStringLiteral("SuppDueDays"), qint64(Round(Val(txtCreditDays->text())))},
            {QStringLiteral("OpeningSign"), optCredit->isChecked() ? QStringLiteral("C") : QStringLiteral("D")},
            {QStringLiteral("OpeningAsOn"), dtpOpeningAsOn->date()},
            {QStringLiteral("UserCode"), gUserCode},
            {QStringLiteral("StateCode"), CurrentStateCode},
            {QStringLiteral("AreaCode"), CurrentAreaCode},
            {QStringLiteral("SuppSTDDiscount"), chkSuppSTDDiscount->isChecked() ? 1 : 0},
        };
        const bool debit = optDebit->isChecked();
        const ColumnValues account = {
            {QStringLiteral("AcName"), trimmedText(txtName)},
            {QStringLiteral("AcRefName"), trimmedText(txtRefName)},
            {QStringLiteral("AcSLYN"), 0},
            {QStringLiteral("AcMlCo"), kSupplierControlAcCode},
            {QStringLiteral("AcOpBl"), opening},
            {QStringLiteral("AcDrCr"), debit ? QStringLiteral("D") : QStringLiteral("C")},
            {QStringLiteral("Address1"), trimmedText(txtAdd1)},
            {QStringLiteral("Address2"), trimmedText(txtAdd2)},
            {QStringLiteral("Address3"), trimmedText(txtAdd3)},
            {QStringLiteral("Address4"), trimmedText(txtAdd4)},
            {QStringLiteral("NaOpBl"), debit ? opening : -opening},
            {QStringLiteral("AsOnDate"), dtpOpeningAsOn->date()},
            {QStringLiteral("UserCode"), gUserCode},
        };
        if (adding) {
            ColumnValues row = {{QStringLiteral("SuppCode"), CurrentSuppCode}};
            row.insert(row.end(), supplier.begin(), supplier.end());
            insertRow(gConnection, QStringLiteral("SUPPLIER"), row);
        } else if (updateRow(gConnection, QStringLiteral("SUPPLIER"), supplier, QStringLiteral("SuppCode"),
                             CurrentSuppCode) < 1) {
            // Removed at another counter meanwhile: there is no row to write into.
            raiseError(3021, QStringLiteral("frmSupplier"), QStringLiteral("Either BOF or EOF is True"));
        }
        // An account row that went missing (the year-end refresh removes some) is made again, as for customers.
        if (adding || updateRow(gConnection, QStringLiteral("ACCMASTER"), account, QStringLiteral("AcCode"),
                                CurrentSuppCode) < 1) {
            ColumnValues row = {{QStringLiteral("AcCode"), CurrentSuppCode}};
            row.insert(row.end(), account.begin(), account.end());
            insertRow(gConnection, QStringLiteral("ACCMASTER"), row);
        }
        transaction.commit();
        return true;
    });
    if (!ok && adding) CurrentSuppCode = codeBefore;
    return ok;
}

void frmSupplier::RestoreItem() {
    handle("RestoreItem", [&] {
        // A supplier whose state is missing from the state master still loads, its state boxes empty (the
        // save then asks for a state), so that the screen never shows one supplier's ID over another's
        // details.
        const Recordset rs = gConnection.OpenRecordset(
            QStringLiteral("SELECT SUPPLIER.*, STATEMASTER.StateID AS SuppStateID, STATEMASTER.StateName AS "
                           "SuppStateName FROM SUPPLIER LEFT JOIN STATEMASTER ON SUPPLIER.StateCode = "
                           "STATEMASTER.StateCode WHERE SUPPLIER.SuppCode = ?"),
            {CurrentSuppCode});
        if (rs.eof()) {
            FormMode = QStringLiteral("A");
            Clear_Fields();
            btnRemove->setEnabled(false);
            CurrentSuppCode = 0;
            return;
        }
        FormMode = QStringLiteral("C");
        btnRemove->setEnabled(true);
        CurrentSuppCode = rs["SuppCode"].toInt();
        CurrentStateCode = rs["StateCode"].isNull() ? 0 : rs["StateCode"].toInt();
        CurrentAreaCode = rs["AreaCode"].isNull() ? 0 : rs["AreaCode"].toInt();
        // The area boxes show this supplier's area or none, never the one shown before.
        txtAreaID->clear();
        txtAreaName->clear();
        if (CurrentAreaCode > 0 &&
            GetData(QStringLiteral("AREAMASTER"), QStringLiteral("AreaCode"), CurrentAreaCode, QString())) {
            txtAreaID->setText(gLookupRef);
            txtAreaName->setText(gLookupName);
        }
        txtStateID->setText(rs["SuppStateID"].text());
        txtStateName->setText(rs["SuppStateName"].text());
        txtAdd1->setText(rs["SuppOffAdd1"].text());
        txtAdd2->setText(rs["SuppOffAdd2"].text());
        txtAdd3->setText(rs["SuppOffAdd3"].text());
        txtAdd4->setText(rs["SuppOffAdd4"].text());
        txtPhone->setText(rs["SuppOffPhone"].text());
        txtMobile->setText(rs["SuppMobileNo"].text());
        txtFax->setText(rs["SuppFaxNo"].text());
        txtEMail->setText(rs["SuppEmailId"].text());
        txtWebPage->setText(rs["SuppWebPage"].text());
        txtGST->setText(rs["SuppGST"].text());
        txtCST->setText(rs["SuppCST"].text());
        txtRange->setText(rs["SuppRange"].text());
        txtKindAttn->setText(rs["SuppKindAttn"].text());
        txtDesgn->setText(rs["SuppDesign"].text());
        txtPAN->setText(rs["SuppPAN"].text());
        txtCEX->setText(rs["SuppCEX"].text());
        txtECC->setText(rs["SuppECC"].text());
        txtCEDivision->setText(rs["SuppCEDivision"].text());
        txtCommRate->setText(rs["SuppCommRate"].text());
        txtDlNo->setText(rs["SuppLisence"].text());
        if (rs["OpeningSign"].text() == QLatin1String("D"))
            optDebit->setChecked(true);
        else
            optCredit->setChecked(true);
        txtOpeningBal->setText(rs["OpeningBalance"].isNull()
                                   ? QStringLiteral("0")
                                   : Format(rs["OpeningBalance"].toDouble(), QStringLiteral("0.00")));
        // A supplier without an as-on date shows the working date.
        dtpOpeningAsOn->setDate(rs["OpeningAsOn"].isNull() ? gWorkingDate : rs["OpeningAsOn"].toDate());
        txtCreditDays->setText(rs["SuppDueDays"].isNull() ? QStringLiteral("0") : rs["SuppDueDays"].text());
        chkSuppSTDDiscount->setChecked(!rs["SuppSTDDiscount"].isNull() && Val(rs["SuppSTDDiscount"].text()) == 1);
        restored_ = true;
    });
}

}  // namespace kavrol
