#pragma once
// The backup settings: whether the main window offers a backup when the program closes, and where.
#include "platform/FormBase.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace kavrol {

class frmBackupControls : public KForm {
    Q_OBJECT
  public:
    explicit frmBackupControls(QWidget* parent = nullptr);

    void Form_Load();
    void chkAutoBackupYN_Click();
    void btnBrowse_Click();
    void btnUpdate_Click();
    void cmdClose_Click();

    QCheckBox* chkAutoBackupYN;
    QGroupBox* fraBackupOption;
    QRadioButton* optOnceInaDay;
    QRadioButton* optOnExit;
    QCheckBox* chkSafetyBackupYN;
    QLineEdit* txtBackupFileLocation;
    QToolButton* btnBrowse;
    QPushButton* btnUpdate;
    QPushButton* cmdClose;

  protected:
    bool Form_KeyDown(QKeyEvent* event) override;
};

}  // namespace kavrol
