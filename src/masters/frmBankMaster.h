#pragma once
// The bank master "Bank Master": the banks that card and cheque payments name (BANKMASTER). Shown without
// blocking from the main window's bank button, and modally (AddModal) from Insert in the bank name box of
// the quick bill's split receipt.
#include "masters/MasterForm.h"

namespace kavrol {

class frmBankMaster : public MasterScreen<frmBankMaster> {
  public:
    explicit frmBankMaster(QWidget* parent = nullptr);

    // The next bank code: the highest stored plus one (1 for none), also left in gNewCode. Drawn inside the
    // insert's transaction.
    static long BankCode_Add();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace kavrol
