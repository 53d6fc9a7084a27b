// The supplier screen's rows: its save road (the supplier as the boxes show it, handed to the supplier
// store, and the store's outcome in the screen's words), the loading of a stored supplier into the boxes,
// and its removal road.
#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/NumText.h"
#include "core/Public_Dec.h"
#include "masters/frmSupplier.h"
#include "platform/MsgBox.h"

namespace kavrol {

void frmSupplier::btnSave_Click() {
    handle("btnSave_Click", [&] {
        bool addingMode = false;
        if (!partyReadyToSave(QStringLiteral("frmSupplier"), addingMode)) return;
        txtName->setText(txtName->text().toUpper());
        txtRefName->setText(txtRefName->text().toUpper());
        if (!addingMode && gUserType != 1) {
            MsgBox(QStringLiteral("Accesss Denied"), vbCritical, Caption());
            return;
        }

        SupplierRecord supplier = supplierRecord();
        const PartySave outcome = store_.save(supplier, addingMode);
        CurrentSuppCode = supplier.code;
        if (partyIdRefused(outcome)) return;
        // A save that failed stored nothing: the entries stay on the screen to be saved again.
        if (outcome != PartySave::Saved) return;
        if (addingMode) {
            gDialogOk = true;
            gNewName = txtName->text();
            gNewMasterCode = CurrentSuppCode;
            gNewRefName = txtRefName->text().trimmed();
            MsgBox(QStringLiteral("Supplier Name Added!!"), vbInformation);
        } else {
            MsgBox(QStringLiteral("Supplier Details are Updated!!"), vbInformation);
        }
        btnNew_Click();
    });
}

SupplierRecord frmSupplier::supplierRecord() {
    SupplierRecord supplier;
    fillParty(supplier);
    supplier.openingBalance = Val(txtOpeningBal->text());
    supplier.dueDays = Val(txtCreditDays->text());
    supplier.countryCode = CountryCode;
    supplier.lastPurchaseRate = chkSuppSTDDiscount->isChecked();
    return supplier;
}

void frmSupplier::RestoreItem() {
    handle("RestoreItem", [&] {
        const std::optional<SupplierRecord> supplier = store_.load(CurrentSuppCode);
        if (!supplier) {
            FormMode = QStringLiteral("A");
            Clear_Fields();
            btnRemove->setEnabled(false);
            CurrentSuppCode = 0;
            return;
        }
        FormMode = QStringLiteral("C");
        btnRemove->setEnabled(true);
        CurrentSuppCode = supplier->code;
        showPartyMasters(*supplier, false);
        txtAdd1->setText(supplier->address1);
        txtAdd2->setText(supplier->address2);
        txtAdd3->setText(supplier->address3);
        txtAdd4->setText(supplier->address4);
        showPartyTexts(*supplier);
        txtPAN->setText(supplier->pan);
        showOpening(*supplier, txtOpeningBal, QStringLiteral("0"));
        txtCreditDays->setText(QString::number(supplier->dueDays, 'g', 15));
        chkSuppSTDDiscount->setChecked(supplier->lastPurchaseRate);
        restored_ = true;
    });
}

void frmSupplier::btnRemove_Click() {
    handle("btnRemove_Click", [&] {
        if (!partyMayRemove()) return;
        switch (store_.removal(CurrentSuppCode)) {
            case PartyRemoval::Missing:
                MsgBox(QStringLiteral("Please Give Proper Supplier Name."), vbInformation);
                txtRefName->setFocus();
                return;
            case PartyRemoval::InUse:
                partyInUse();
                return;
            default:
                break;
        }
        if (MsgBox(QStringLiteral("Are you sure to delete this Supplier?"), vbYesNo + vbQuestion) != vbYes) {
            MsgBox(QStringLiteral("Removing of Supplier Is Ignored!"), vbInformation);
            return;
        }
        // The supplier and its ledger account go together or not at all.
        if (!removeParty(store_)) return;
        MsgBox(QStringLiteral("Supplier Removed!!"), vbCritical);
        btnNew_Click();
    });
}

}  // namespace kavrol
