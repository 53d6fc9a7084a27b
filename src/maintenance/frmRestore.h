#pragma once
// The restore screen: puts a chosen backup file in place of the data file when its countdown ends,
// keeps the file it replaces as a backup, and ends the program so that the next start opens it.
#include "maintenance/BackupRestoreForm.h"

namespace kavrol {

class frmRestore : public BackupRestoreForm {
    Q_OBJECT
  public:
    explicit frmRestore(QWidget* parent = nullptr);
    void btnRestore_Click();
    bool restorePending() const { return RestorePending; }

  protected:
    bool Form_KeyDown(QKeyEvent* event) override;
    void Form_Unload() override;
    void finishCountdown() override;
    bool saveDialog() const override { return false; }

  private:
    void reopenConnection();
    bool RestorePending = false;
    // Whether the restore released a connection that was open, to be opened again when no restore
    // takes place after all.
    bool releasedOpenConnection_ = false;
    bool done_ = false;
};

}  // namespace kavrol
