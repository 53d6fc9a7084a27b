#pragma once
// What the backup and the restore screens share: the path of the backup file, its choice in a file
// dialog, and the progress countdown that runs on a timer after the action button.
#include <QTimer>

#include "platform/FormBase.h"

class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QToolButton;

namespace kavrol {

class BackupRestoreForm : public KForm {
    Q_OBJECT
  public:
    void Form_Load();
    void btnChange_Click();
    void btnClose_Click();
    // One tick of the countdown (every 500 ms while Timer1 runs).
    void Timer1_Timer();

    QPlainTextEdit* txtPath = nullptr;
    QToolButton* btnChange = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QPushButton* btnAction = nullptr;  // "&Backup" or "&Restore"
    QPushButton* btnClose = nullptr;
    QTimer Timer1;

  protected:
    BackupRestoreForm(const QString& formName, const QString& caption, const QString& actionName,
                      const QString& actionCaption, QWidget* parent);
    QString path() const;
    void focusPath();
    void startCountdown(const QString& doneMessage);
    // The step at the end of the countdown.
    virtual void finishCountdown() = 0;
    virtual bool saveDialog() const = 0;

    QString DoneMessage;
};

}  // namespace kavrol
