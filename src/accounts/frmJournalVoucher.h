#pragma once
// The journal voucher: one adjustment between two ledger accounts outside the cash and bank group,
// written as one journal row (TransFlag "JV", VoucherType "AJ") under a number of the "AccJournal" series.
// The screen adds vouchers, loads a saved one by its number, changes it and deletes it (the last two for
// an administrator only). It sees journal vouchers only: another source's rows under the same number are
// never loaded, changed or deleted here.
#include <QVariant>
#include <memory>

#include "documents/DocumentForm.h"

class QDateEdit;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace kavrol {

class GridView;

class frmJournalVoucher : public DocumentForm {
    Q_OBJECT
  public:
    explicit frmJournalVoucher(QWidget* parent = nullptr);
    ~frmJournalVoucher() override;

    // The codes the checks and the save use (0: none chosen).
    int DebitCode = 0;
    int CreditCode = 0;
    bool SuppressSearch = false;
    QString FormMode() const { return model_->FormMode(); }

    QLineEdit* txtVoucherNo = nullptr;
    QToolButton* cmdSearchVoucherNo = nullptr;
    QDateEdit* dtpVoucherDate = nullptr;
    QLineEdit* txtDebitID = nullptr;
    QLineEdit* txtDebitName = nullptr;
    QToolButton* btnSearchDebitCode = nullptr;
    QToolButton* btnClearDebitID = nullptr;
    QLineEdit* txtCreditID = nullptr;
    QLineEdit* txtCreditName = nullptr;
    QToolButton* btnSearchCreditCode = nullptr;
    QToolButton* btnAccountName = nullptr;
    QLineEdit* txtAmount = nullptr;
    QLineEdit* txtNarration = nullptr;
    GridView* grdIdSearch = nullptr;
    QPushButton* btnNew = nullptr;
    QPushButton* btnSave = nullptr;
    QPushButton* btnRemove = nullptr;
    QPushButton* btnPrint = nullptr;
    QPushButton* btnClose = nullptr;

    void btnNew_Click();
    void btnSave_Click();
    void btnRemove_Click();
    void btnPrint_Click();
    bool Data_Check();
    void Value_ReAssign();
    void Enable_Buttons(bool enabled);
    void Clear_Fields();

  protected:
    bool Form_KeyDown(QKeyEvent* key) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // One side of the voucher: its boxes, the code it holds and what it says when a reference is wrong.
    struct Side {
        QLineEdit* id;
        QLineEdit* name;
        int* code;
        QString notFoundOff;
        QString notFoundOn;
    };
    frmJournalVoucher(std::unique_ptr<DocumentModel> model, QWidget* parent);
    void buildScreen();
    void Form_Load();
    Side debit();
    Side credit();
    void showNextNumber();
    void setReference(const Side& side, const QString& ref, const QString& name, int code);
    void accountPick(const Side& side);
    void accountChange(const Side& side);
    // Leaving an account box; false when the reference was refused and the focus sent back.
    bool accountLostFocus(const Side& side);
    void accountClear(const Side& side);
    void hideIdSearch();
    void txtVoucherNo_Search();
    void insertVoucher();
    void updateVoucher();

    std::unique_ptr<DocumentModel> model_;
    QVariant loadedSortNo_;
};

}  // namespace kavrol
