#pragma once
// The reward master "Reward Master": the reward-point scheme of the business (sales/RewardScheme.h),
// opened modally from the sales entry settings while reward points are shown at the counter. Of the keys
// only Enter acts (the form base's next field); the window's close button closes it.
#include "platform/FormBase.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace kavrol {

class frmRewardPoints : public KForm {
    Q_OBJECT
  public:
    explicit frmRewardPoints(QWidget* parent = nullptr);

    void RestoreReward();
    void cmdUpdate_Click();

    QLineEdit *txtRewardPointValue, *txtRewardAmount;
    QPushButton* cmdUpdate;
    // Out of sight: they carry the stored ID and name through an update unchanged.
    QLabel *lblRewardID, *lblRewardName;
    QLineEdit *txtRewardID, *txtRewardName;
};

}  // namespace kavrol
