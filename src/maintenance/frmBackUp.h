#pragma once
// The backup screen: copies the data file to a backup file that the user names.
#include "maintenance/BackupRestoreForm.h"

namespace kavrol {

class frmBackUp : public BackupRestoreForm {
    Q_OBJECT
  public:
    explicit frmBackUp(QWidget* parent = nullptr);
    void btnBackup_Click();

  protected:
    bool Form_KeyDown(QKeyEvent* event) override;
    void finishCountdown() override;
    bool saveDialog() const override { return true; }
};

}  // namespace kavrol
