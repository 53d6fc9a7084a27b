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
#include "core/numbering/clsCoding.h"
#include "core/users/UserRights.h"
#include "masters/MasterRows.h"
#include "masters/frmSupplier.h"
#include "platform/MsgBox.h"

namespace kavrol {

void frmSupplier::btnSave_Click() {
    handle("btnSave_Click", [&] {
        bool addingMode = false;
        if (!partyReadyToSave(QStringLiteral("frmSupplier"), addingMode)) return;
        txtName->setText(txtName->text().toUpper());
        txtRefName->setText(txtRefName->text().toUpper());

        bool stored = false;
        if (addingMode) {
            if (partyIdTaken()) return;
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
            if (partyIdTaken()) return;
            bool adding = false;
            stored = Value_Assign(adding);
            if (stored) MsgBox(QStringLiteral("Supplier Details are Updated!!"), vbInformation);
        }
        // A save that failed stored nothing: the entries stay on the screen to be saved again.
        if (stored) btnNew_Click();
    });
}

bool frmSupplier::Value_Assign(bool& adding) {
    const double opening = Val(txtOpeningBal->text());
    const ColumnValues own = {
        {QStringLiteral("SuppArea"), CurrentAreaCode},
        {QStringLiteral("SuppState"), CurrentStateCode},
        {QStringLiteral("SuppCountry"), CountryCode},
        {QStringLiteral("OpeningBalance"), Round(opening, 2)},
        {QStringLiteral("SuppDueDays"), qint64(Round(Val(txtCreditDays->text())))},
        {QStringLiteral("OpeningSign"), optCredit->isChecked() ? QStringLiteral("C") : QStringLiteral("D")},
        {QStringLiteral("OpeningAsOn"), dtpOpeningAsOn->date()},
        {QStringLiteral("UserCode"), gUserCode},
        {QStringLiteral("StateCode"), CurrentStateCode},
        {QStringLiteral("AreaCode"), CurrentAreaCode},
        {QStringLiteral("SuppSTDDiscount"), chkSuppSTDDiscount->isChecked() ? 1 : 0},
    };
    ColumnValues supplier = partyTextColumns();
    supplier.insert(supplier.end(), own.begin(), own.end());
    auto drawCode = [] {
        // Drawn inside the save's transaction: a save that fails gives its code back.
        clsCoding coding;
        const long code = coding.Supplier_Add(true);
        if (code <= 0) raiseError(3021, QStringLiteral("frmSupplier"), QStringLiteral("No supplier code to give"));
        return int(code);
    };
    return writeParty(adding, drawCode, supplier, opening);
}

void frmSupplier::RestoreItem() {
    handle("RestoreItem", [&] {
        const Recordset rs = openParty();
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
        showPartyMasters(rs, false);
        txtAdd1->setText(rs["SuppOffAdd1"].text());
        txtAdd2->setText(rs["SuppOffAdd2"].text());
        txtAdd3->setText(rs["SuppOffAdd3"].text());
        txtAdd4->setText(rs["SuppOffAdd4"].text());
        showPartyTexts(rs);
        txtPAN->setText(rs["SuppPAN"].text());
        showOpening(rs, txtOpeningBal, QStringLiteral("0"));
        txtCreditDays->setText(rs["SuppDueDays"].isNull() ? QStringLiteral("0") : rs["SuppDueDays"].text());
        chkSuppSTDDiscount->setChecked(!rs["SuppSTDDiscount"].isNull() && Val(rs["SuppSTDDiscount"].text()) == 1);
        restored_ = true;
    });
}

}  // namespace kavrol
