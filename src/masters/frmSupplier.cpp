#include "masters/frmSupplier.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "core/Public_Dec.h"
#include "core/modGenRoutines.h"
#include "core/picklists/PickList.h"
#include "core/users/UserRights.h"
#include "platform/Controls.h"
#include "platform/MsgBox.h"

namespace kavrol {

frmSupplier::frmSupplier(QWidget* parent)
    : PartyForm({.formName = "frmSupplier",
                 .caption = "Supplier",
                 .table = "SUPPLIER",
                 .codeField = "SuppCode",
                 .refField = "SuppRefName",
                 .pickSql = "Select SuppCode,SuppName,SuppRefName from SUPPLIER Order By SuppName",
                 .searchButton = "btnSearchSupplier",
                 .clearButton = "btnSupplierID",
                 .areaIdLength = 15,
                 .areaNameLength = 50,
                 .stateIdLength = 15,
                 .stateNameLength = 50,
                 .smallButtonsInTabOrder = false,
                 .downArrowLeavesId = true,
                 .areaPickMovesToName = false,
                 .searchButtonBackToId = true,
                 .partyWord = "Supplier",
                 .otherPartyWord = "Customer"},
                parent) {
    buildScreen();
    Form_Load();
}

void frmSupplier::buildScreen() {
    btnSearchSupplier = partySearchButton();
    btnSupplierID = partyClearButton();
    txtOpeningBal = amountBox(this, "txtOpeningBal", 10);
    txtCreditDays = amountBox(this, "txtCreditDays", 10);
    chkSuppSTDDiscount = checkBox(this, "chkSuppSTDDiscount", "Last Purchase Rate on Purchase Entry");

    // The panel the screen never shows: its boxes load and save with the rest and cannot be edited.
    txtPAN = textBox(Picture1, "txtPAN");
    txtCEDivision = textBox(Picture1, "txtCEDivision");
    txtECC = textBox(Picture1, "txtECC");
    txtCEX = textBox(Picture1, "txtCEX");
    txtCommRate = textBox(Picture1, "txtCommRate");
    txtDlNo = textBox(Picture1, "txtDlNo");
    auto* hidden = new QGridLayout(Picture1);
    int r = 0;
    const std::initializer_list<std::pair<const char*, QLineEdit*>> panel = {
        {"PAN", txtPAN},       {"Division", txtCEDivision}, {"ECC", txtECC},
        {"CEX RegNo", txtCEX}, {"Comm. Rate", txtCommRate}, {"DL No", txtDlNo}};
    for (const auto& [caption, box] : panel) {
        hidden->addWidget(textLabel(Picture1, caption), r, 0);
        hidden->addWidget(box, r++, 1);
        box->setFocusPolicy(Qt::NoFocus);
    }

    auto* grid = new QGridLayout;
    int row = 0;
    addPartyLines(grid, row);
    addContactLines(grid, row, "Phone No");
    addLine(grid, row, "License No", {{txtRange, 1}, {textLabel(this, "Kind Attn"), 0}, {txtKindAttn, 1}});
    addLine(grid, row, "Designation", {{txtDesgn, 1}});
    addLine(grid, row, "Opening Bal",
            {{txtOpeningBal, 1}, {optDebit, 0}, {optCredit, 0}, {textLabel(this, "As On"), 0}, {dtpOpeningAsOn, 1}});
    addLine(grid, row, "Credit Days", {{txtCreditDays, 1}, {chkSuppSTDDiscount, 2}});
    layOutPage(grid);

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
        showCompanyState();
    });
}

void frmSupplier::btnNew_Click() {
    handle("btnNew_Click", [&] {
        FormMode = QStringLiteral("A");
        txtRefName->clear();
        Clear_Fields();
        showCompanyState();
        btnSave->setText(QStringLiteral("&Save"));
        btnRemove->setEnabled(false);
        txtRefName->setFocus();
        CurrentSuppCode = 0;
    });
}

void frmSupplier::Clear_Fields() {
    handle("Clear_Fields", [&] {
        clearPartyBoxes();
        txtCreditDays->setText(QStringLiteral("0"));
        txtOpeningBal->clear();
        chkSuppSTDDiscount->setChecked(false);
    });
}

bool frmSupplier::loadParty() {
    restored_ = false;
    RestoreItem();
    return restored_;
}

}  // namespace kavrol
