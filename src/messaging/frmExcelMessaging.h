#pragma once
// Bulk SMS: the mobile numbers of one column of a worksheet are read into a list, and one message goes
// to each of them through the SMS gateway.
#include <QSet>
#include <memory>

#include "platform/FormBase.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QStatusBar;
class QToolButton;

namespace kavrol {

class ProgressBar;
class SmsGateway;

class frmExcelMessaging : public KForm {
    Q_OBJECT
  public:
    explicit frmExcelMessaging(QWidget* parent = nullptr);
    ~frmExcelMessaging() override;

    void cmdFileOpen_Click();
    void btnProcess_Click();
    void txtMessage_Change();
    void cmdExcelSMS_Click();
    void cmdClose_Click();

    QLineEdit* txtExcelFile = nullptr;
    QToolButton* cmdFileOpen = nullptr;
    QLineEdit* txtSheetName = nullptr;
    QLineEdit* txtNumberColumn = nullptr;
    QLineEdit* txtStartRow = nullptr;
    QLineEdit* txtEndRow = nullptr;
    QPushButton* btnProcess = nullptr;
    QListWidget* lstMobileNumbers = nullptr;
    QCheckBox* chkCheckAll = nullptr;
    QPlainTextEdit* txtMessage = nullptr;
    QToolButton* cmdSearchMessage = nullptr;
    QLabel* lblTotalCharacters = nullptr;
    QPushButton* cmdExcelSMS = nullptr;
    QPushButton* cmdClose = nullptr;
    QGroupBox* Status = nullptr;
    QLabel* lblTotalNumbers = nullptr;
    QLabel* lblProcessedNumbers = nullptr;
    QLabel* lblStartDateTime = nullptr;
    QLabel* lblCurrentDateTime = nullptr;
    ProgressBar* prbTotalNumbers = nullptr;
    QStatusBar* stbExcel = nullptr;
    QLabel* stbPanel1 = nullptr;
    QLabel* stbPanel2 = nullptr;

  private:
    void buildScreen();
    // Appends the numbers of the range to the list; false when the range cannot be read.
    bool readRange();

    QSet<QString> listed_;  // the texts in lstMobileNumbers
    std::unique_ptr<SmsGateway> gateway_;
};

}  // namespace kavrol
