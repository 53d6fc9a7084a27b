#include "masters/frmSupplier.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/Public_Dec.h"
#include "core/clsADO.h"
#include "core/modGenCoding.h"
#include "core/modGenRoutines.h"
#include "core/picklists/PickList.h"
#include "platform/MsgBox.h"

namespace kavrol {

frmSupplier::frmSupplier(QWidget* parent)
    : PartyForm({"frmSupplier", "Supplier", "SUPPLIER", "SuppCode", "SuppRefName",
                 "Select SuppCode,SuppName,SuppRefName from SUPPLIER Order By SuppName", "btnSearchSupplier",
                 "btnSupplierID", 15, 50, 15, 50, false, true, false, true},
                parent) {
    buildScreen();
    Form_Load();
}

void frmSupplier::buildScreen() {
    btnSearchSupplier = partySearchButton();
    btnSupplierID = partyClearButton();
    txtOpeningBal = newBox("txtOpeningBal", 10);
    txtCreditDays = newBox("txtCreditDays", 10);
    for (QLineEdit* b : {txtOpeningBal, txtCreditDays}) {
        b->setAlignment(Qt::AlignRight);
        setKeyFilter(b, Check_Numeric);
    }
    chkSuppSTDDiscount = newCheck("chkSuppSTDDiscount", "Last Purchase Rate on Purchase Entry");

    // The panel the screen never shows: its boxes load and save with the rest and cannot be edited.
    txtPAN = newBox("txtPAN", 0, Picture1);
    txtCEDivision = newBox("txtCEDivision", 0, Picture1);
    txtECC = newBox("txtECC", 0, Picture1);
    txtCEX = newBox("txtCEX", 0, Picture1);
    txtCommRate = newBox("txtCommRate", 0, Picture1);
    txtDlNo = newBox("txtDlNo", 0, Picture1);
    auto* hidden = new QGridLayout(Picture1);
    int r = 0;
    const std::initializer_list<std::pair<const char*, QLineEdit*>> panel = {
        {"PAN", txtPAN},       {"Division", txtCEDivision}, {"ECC", txtECC},
        {"CEX RegNo", txtCEX}, {"Comm. Rate", txtCommRate}, {"DL No", txtDlNo}};
    for (const auto& [caption, box] : panel) {
        hidden->addWidget(newLabel(caption, Picture1), r, 0);
        hidden->addWidget(box, r++, 1);
        box->setFocusPolicy(Qt::NoFocus);
    }

    auto* grid = new QGridLayout;
    int row = 0;
    auto line = [&](const char* caption, std::initializer_list<std::pair<QWidget*, int>> widgets) {
        if (caption) grid->addWidget(newLabel(caption), row, 0);
        auto* h = new QHBoxLayout;
        for (const auto& [w, stretch] : widgets) h->addWidget(w, stretch);
        grid->addLayout(h, row++, 1);
    };
    line("ID & Name", {{txtRefName, 2}, {btnSearchSupplier, 0}, {btnSupplierID, 0}, {txtName, 5}});
    line("Address", {{txtAdd1, 1}});
    line(nullptr, {{txtAdd2, 1}});
    line(nullptr, {{txtAdd3, 1}});
    line(nullptr, {{txtAdd4, 1}});
    line("Area ID", {{txtAreaID, 2}, {txtAreaName, 5}, {btnAddArea, 0}, {btnSearchArea, 0}, {btnAreaID, 0}});
    line("State ID", {{txtStateID, 2}, {txtStateName, 5}, {btnAddState, 0}, {btnSearchState, 0}, {btnStateID, 0}});
    line("Phone No", {{txtPhone, 1}, {newLabel("Mobile No"), 0}, {txtMobile, 1}, {newLabel("Fax No"), 0}, {txtFax, 1}});
    line("E-Mail ID", {{txtEMail, 1}, {newLabel("Web Site"), 0}, {txtWebPage, 1}});
    line("TIN No", {{txtGST, 1}, {newLabel("CST No"), 0}, {txtCST, 1}});
    line("License No", {{txtRange, 1}, {newLabel("Kind Attn"), 0}, {txtKindAttn, 1}});
    line("Designation", {{txtDesgn, 1}});
    line("Opening Bal",
         {{txtOpeningBal, 1}, {optDebit, 0}, {optCredit, 0}, {newLabel("As On"), 0}, {dtpOpeningAsOn, 1}});
    line("Credit Days", {{txtCreditDays, 1}, {chkSuppSTDDiscount, 2}});

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {btnSave, btnNew, btnRemove, btnExit}) buttons->addWidget(b);
    auto* page = new QVBoxLayout(this);
    page->addLayout(grid);
    page->addWidget(Picture1);
    page->addLayout(buttons);
    page->addWidget(newStatusBar());

    setSelectOnFocus({txtRefName, txtName, txtAdd1, txtAdd2, txtAdd3, txtAdd4, txtPhone, txtMobile, txtFax, txtEMail,
                      txtWebPage, txtGST, txtCST, txtRange, txtKindAttn, txtDesgn, txtOpeningBal});
    setTabChain({txtRefName,    txtName,     txtAdd1,       txtAdd2,      txtAdd3,   txtAdd4,
                 txtAreaID,     txtAreaName, txtStateID,    txtStateName, txtPhone,  txtMobile,
                 txtFax,        txtEMail,    txtWebPage,    txtGST,       txtCST,    txtRange,
                 txtKindAttn,   txtDesgn,    txtOpeningBal, optDebit,     optCredit, dtpOpeningAsOn,
                 txtCreditDays, btnSave,     btnNew,        btnRemove,    btnExit,   chkSuppSTDDiscount});
}

void frmSupplier::AddModal(bool& guardFlag) { AddMasterRecord(new frmSupplier, guardFlag, false); }

void frmSupplier::Form_Load() {
    handle("Form_Load", [&] {
        FormMode = QStringLiteral("A");
        dtpOpeningAsOn->setDate(gWorkingDate);
        CurrentAreaCode = 0;
        CurrentStateCode = 0;
        CountryCode = 0;
        move(3400 / 15, 1250 / 15);
        txtOpeningBal->setText(QStringLiteral("0"));
        txtCreditDays->setText(QStringLiteral("0"));
        Show_CompanyState();
    });
}

void frmSupplier::btnNew_Click() {
    handle("btnNew_Click", [&] {
        FormMode = QStringLiteral("A");
        txtRefName->clear();
        Clear_Fields();
        Show_CompanyState();
        btnSave->setText(QStringLiteral("&Save"));
        btnRemove->setEnabled(false);
        txtRefName->setFocus();
        CurrentSuppCode = 0;
    });
}

void frmSupplier::Clear_Fields() {
    handle("Clear_Fields", [&] {
        txtAreaID->clear();
        txtAreaName->clear();
        CurrentAreaCode = 0;
        txtCreditDays->setText(QStringLiteral("0"));
        for (QLineEdit* b : {txtRefName, txtStateID,  txtStateName, txtAdd1,      txtName,  txtAdd2,       txtAdd3,
                             txtAdd4,    txtPhone,    txtMobile,    txtFax,       txtEMail, txtGST,        txtCST,
                             txtDlNo,    txtPAN,      txtCEX,       txtECC,       txtRange, txtCEDivision, txtCommRate,
                             txtWebPage, txtKindAttn, txtDesgn,     txtOpeningBal})
            b->clear();
        dtpOpeningAsOn->setDate(gWorkingDate);
        chkSuppSTDDiscount->setChecked(false);
    });
}

bool frmSupplier::loadParty() {
    restored_ = false;
    RestoreItem();
    return restored_;
}

bool frmSupplier::Check_Exist(int suppCode) {
    // A count that cannot be made counts as a supplier in use, and says so.
    const bool used = guarded("frmSupplier", "Check_Exist", true, [&] {
        for (const char* table : {"PURCHASE", "PURCHASERETURN"}) {
            const Recordset rs = gConnection.OpenRecordset(
                QStringLiteral("SELECT COUNT(Supplier) FROM %1 WHERE Supplier = ?").arg(QLatin1String(table)),
                {suppCode});
            if (!rs.eof() && !rs.Fields(0).isNull() && rs.Fields(0).toDouble() > 0) return true;
        }
        return false;
    });
    if (used)
        MsgBox(QStringLiteral("Cannot Remove This Supplier. Because it contains") +
                   QStringLiteral(" one or more of your Entries!"),
               vbInformation, Caption());
    return used;
}

void frmSupplier::btnRemove_Click() {
    handle("btnRemove_Click", [&] {
        if (!Check_UserRights(QStringLiteral("frmSupplier"), kRightDelete)) {
            MsgBox(QStringLiteral("Access Denied"), vbCritical, Caption());
            return;
        }
        if (gUserType != 1) {
            MsgBox(QStringLiteral("Access denied"), vbCritical, QStringLiteral("Warning"));
            return;
        }
        clsADO ado;
        if (ado.GetRecordSet(QStringLiteral("Select SuppCode From SUPPLIER where SuppCode = ?"), {CurrentSuppCode}) <
            1) {
            MsgBox(QStringLiteral("Please Give Proper Supplier Name."), vbInformation);
            txtRefName->setFocus();
            return;
        }
        if (Check_Exist(CurrentSuppCode)) return;
        if (MsgBox(QStringLiteral("Are you sure to delete this Supplier?"), vbYesNo + vbQuestion) != vbYes) {
            MsgBox(QStringLiteral("Removing of Supplier Is Ignored!"), vbInformation);
            return;
        }
        CurrentSuppCode = ado.rs["SuppCode"].toInt();
        // The supplier and its ledger account go together or not at all.
        const bool removed = guarded("frmSupplier", "btnRemove_Click", false, [&] {
            DbTransaction transaction(gConnection);
            gConnection.Execute(QStringLiteral("DELETE FROM SUPPLIER WHERE SuppCode = ?"), {CurrentSuppCode});
            gConnection.Execute(QStringLiteral("DELETE FROM ACCMASTER WHERE AcCode = ?"), {CurrentSuppCode});
            transaction.commit();
            return true;
        });
        if (!removed) return;
        MsgBox(QStringLiteral("Supplier Removed!!"), vbCritical);
        btnNew_Click();
    });
}

}  // namespace kavrol
