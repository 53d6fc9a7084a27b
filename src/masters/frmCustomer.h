#pragma once
// The customer master "Customer Information": a customer's details, its credit terms, dealer pricing and
// message switches, kept in CUSTOMER together with the customer's ledger account in ACCMASTER under the
// same code. Shown modally; an opener that disables New and Delete gets the screen back hidden after an
// add, with the new customer in the hand-back globals and in the ID and name boxes.
#include "masters/PartyForm.h"

namespace kavrol {

class frmCustomer : public PartyForm {
    Q_OBJECT
  public:
    explicit frmCustomer(QWidget* parent = nullptr);

    // Opens the screen modally from another screen's add-customer button. With takeBack its New and Delete
    // are disabled and the customer added comes back: true with gNewMasterCode, gNewName and gNewRefName.
    static bool AddModal(bool& guardFlag, bool takeBack);

    QLineEdit *txtOpeningBalance, *txtCustCreditLimit, *txtCustCreditDays;
    QCheckBox *chkDealer, *chkCustSTDDiscount;
    QCheckBox *chkSendSMS, *chkSMSonSO, *chkSMSonSales, *chkSMSonDC, *chkSMSonReceipt, *chkSMSonReminder;
    QCheckBox *chkSendEmail, *chkEmailonSO, *chkEmailOnSales, *chkEmailonDC, *chkEmailonReceipt, *chkEmailonReminder;
    // txtCommRate and txtCEDivision are the "Date of Birth" and "Wedding Date"; txtPAN, txtECC, txtCEX and
    // txtDlNo are in the hidden panel.
    QToolButton *btnSearchCustomer, *btnCustomerID;

    int CurrentCustCode = 0;

    void Form_Load();
    void btnSave_Click() override;
    void btnNew_Click() override;
    void btnRemove_Click() override;
    void Clear_Fields();
    // Loads the stored customer CurrentCustCode into the boxes; without such a customer nothing changes.
    void Restore_Item();

  protected:
    int& stateCode() override { return gStateCodeRef(); }
    int& partyCode() override { return CurrentCustCode; }
    bool loadParty() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    static int& gStateCodeRef();
    void buildScreen();
    // The customer as the boxes show it.
    CustomerRecord customerRecord();
    CustomerStore store_;
    bool restored_ = false;
};

}  // namespace kavrol
