#pragma once
// The account group master "Account Group" (ACCGROUP): the groups that ledger accounts belong to, each with
// the type that places its accounts in the final accounts. Shown modally from the menu.
#include "masters/MasterForm.h"

namespace kavrol {

class frmAccGroup : public MasterScreen<frmAccGroup> {
  public:
    explicit frmAccGroup(QWidget* parent = nullptr);

    QRadioButton *optAssets, *optLiability, *optIncome, *optExpenditure, *optTrading;

  protected:
    bool Form_KeyDown(QKeyEvent* event) override;
};

}  // namespace kavrol
