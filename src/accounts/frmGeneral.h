#pragma once
// The ledger account master "General Accounts": general ledger, bank and cash accounts of ACCMASTER, with
// their group, address, contact boxes and opening balance. Shown modally from the menu and the master tool
// bar; another screen opens it to add one account (AddModal) and takes the account back.
#include "accounts/GeneralAccounts.h"
#include "core/picklists/MasterIdBoxes.h"
#include "platform/FormBase.h"

class QDateEdit;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStatusBar;
class QToolButton;

namespace kavrol {

class frmGeneral : public KForm {
    Q_OBJECT
  public:
    explicit frmGeneral(QWidget* parent = nullptr);

    // Opens the screen modally to add one account: true when an account was added and handed back in
    // gNewMasterCode and gNewName.
    static bool AddModal(bool& guardFlag);

    QLineEdit *txtRefName, *txtName, *txtGrID, *txtGrName;
    QToolButton *btnSearchAcc, *btnAccountCode, *btnSearchGrName, *btnClearGrName;
    QLineEdit *txtAddress1, *txtAddress2, *txtAddress3, *txtAddress4, *txtAddress5;
    QLineEdit *txtPhone, *txtFax, *txtMobileNo, *txtEMail, *txtWebPage, *txtOpeningBalance;
    QRadioButton *optDebit, *optCredit, *optGeneralLedger, *optBankLedger;
    QDateEdit* dtpAsOnDate;
    QPushButton *btnSave, *btnNew, *btnRemove, *btnExit;
    QStatusBar* StatusBar1;

    QString FormMode = QStringLiteral("A");
    int AccountCode = 0;
    int GroupCode = 0;

    void Form_Load();
    void btnNew_Click();
    void btnSave_Click();
    void btnRemove_Click();
    void btnAccountCode_Click();
    // F2 in the account and group ID boxes.
    void txtRefName_Search();
    void txtGrID_Search();
    void txtRefName_LostFocus();
    // Shows the stored account AccountCode; false (the screen back to adding) when there is none.
    bool Value_ReAssign();

  protected:
    bool Form_KeyDown(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Clear_Fields();
    void showLoaded(bool fromPick);
    accounts::GeneralAccount screenAccount() const;
    MasterIdBoxes groupBoxes();
    QList<QWidget*> chain_;
    bool picking_ = false;
};

}  // namespace kavrol
