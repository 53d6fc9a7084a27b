#pragma once
// The supplier master "Supplier": a supplier's details, kept in SUPPLIER together with the supplier's
// ledger account in ACCMASTER under the same code. Shown modally from the menu and the add-supplier
// buttons of the purchase documents; every save ends with a fresh screen for the next supplier.
#include "masters/PartyForm.h"

namespace kavrol {

class frmSupplier : public PartyForm {
    Q_OBJECT
  public:
    explicit frmSupplier(QWidget* parent = nullptr);

    // Opens the screen modally from another screen's add-supplier button; nothing is handed back to it.
    static void AddModal(bool& guardFlag);

    QLineEdit *txtOpeningBal, *txtCreditDays;
    QCheckBox* chkSuppSTDDiscount;
    // txtPAN, txtCEDivision, txtECC, txtCEX, txtCommRate and txtDlNo are in the panel the screen never shows.
    QToolButton *btnSearchSupplier, *btnSupplierID;

    int CurrentSuppCode = 0;
    int CurrentStateCode = 0;
    int CountryCode = 0;

    void Form_Load();
    void btnSave_Click() override;
    void btnNew_Click() override;
    void btnRemove_Click() override;
    void Clear_Fields();
    // Loads the supplier CurrentSuppCode; without such a supplier the screen returns to adding.
    void RestoreItem();

  protected:
    int& stateCode() override { return CurrentStateCode; }
    int& partyCode() override { return CurrentSuppCode; }
    bool loadParty() override;

  private:
    void buildScreen();
    // The supplier as the boxes show it.
    SupplierRecord supplierRecord();
    SupplierStore store_;
    bool restored_ = false;
};

}  // namespace kavrol
