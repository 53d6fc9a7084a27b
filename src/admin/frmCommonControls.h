#pragma once
// The common settings screen: the system-wide switches that belong to no one document, the printer type,
// the default printer's name with a test page (and one for a bar-code printer), and the cash drawer's
// open code with a button that sends it.
#include "core/settings/SettingsForm.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kavrol {

class frmCommonControls : public SettingsForm {
    Q_OBJECT
  public:
    explicit frmCommonControls(QWidget* parent = nullptr);

    static inline const QString kCashDrawerInitialCode = QStringLiteral("Chr$(27); Chr$(112); Chr$(0)");

  protected:
    void afterLoad() override;
    void afterWrite() override;

  private:
    void buildScreen();
    void bindColumns();
    void cmdDefaultPrinterTest_Click();
    void cmdBarCodePrinterTest_Click();
    void cmdCashDrawer_Click();
    // Shows the print dialog, names the printer in the box, and prints the test page on it.
    void printTestPage(QLineEdit* nameBox, const QString& lastLine);

    QCheckBox* check(const char* name) const;

    QGroupBox* fraCommonControls = nullptr;
    QGroupBox* fraPrinterType = nullptr;
    QGroupBox* fraPrinterName = nullptr;
    QGroupBox* fraCashDrawer = nullptr;
    QGroupBox* fraKOTPrinter = nullptr;
    QGroupBox* fraProcessType = nullptr;
    QRadioButton* optDMP = nullptr;
    QRadioButton* optOthers = nullptr;
    QRadioButton* optSingleUser = nullptr;
    QRadioButton* optMultiUser = nullptr;
    QLineEdit* txtFootNoteMessage = nullptr;
    QLineEdit* txtBarCodePrinter = nullptr;
    QLineEdit* txtInvoiceHeading = nullptr;
    QLineEdit* txtSoftAddMessage = nullptr;
    QPushButton* cmdDefaultPrinterTest = nullptr;
    QPushButton* cmdBarCodePrinterTest = nullptr;
    QPushButton* cmdKOTPrinterTest = nullptr;
    QPushButton* cmdCashDrawer = nullptr;
    QPushButton* btnUpdate = nullptr;
    QPushButton* btnCancel = nullptr;
};

}  // namespace kavrol
