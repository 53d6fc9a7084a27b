#pragma once
// How sales bills and invoices print: print type, stored layouts, headings and texts, the page setup of
// text printing and the item columns with their widths, all columns of the one CONTROLS row.
#include <vector>

#include "core/settings/SettingsForm.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTextEdit;

namespace kavrol {

class MultiLineBox;

class frmSalesPrintControls : public SettingsForm {
    Q_OBJECT
  public:
    explicit frmSalesPrintControls(QWidget* parent = nullptr);

    void btnDefault_Click();

    // One printed item column: its switch, its width box and the width "Load &Default" gives it (-1: none).
    struct ItemColumn {
        QCheckBox* chk = nullptr;
        QLineEdit* txtWidth = nullptr;
        int defaultWidth = -1;
    };
    const std::vector<ItemColumn>& itemColumns() const { return itemColumns_; }

  protected:
    void afterLoad() override;

  private:
    void buildScreen();
    void bindColumns();
    QCheckBox* addCheck(QWidget* parent, const char* name, const QString& caption, const QString& tip,
                        bool checked = false);
    QLineEdit* addNumberBox(QWidget* parent, const char* name, const QString& tip);

    QCheckBox* chkPreformatBillYN = nullptr;
    QGroupBox* fraPrintType = nullptr;
    QRadioButton* optBillEntry = nullptr;
    QRadioButton* optInvoiceEntry = nullptr;
    QCheckBox* chkInvoiceHeadingYN = nullptr;
    QLineEdit* txtInvoiceHeading = nullptr;
    QCheckBox* chkTermsConditionsWordYN = nullptr;
    MultiLineBox* txtTermsAndConditions = nullptr;
    QCheckBox* chkBatchNumberPrint = nullptr;
    QLineEdit* txtBatchNoColWidth = nullptr;
    QCheckBox* chkExpiryDatePrint = nullptr;
    QLineEdit* txtExpiryDateColWidth = nullptr;
    // The frames that a stored print layout makes irrelevant.
    std::vector<QGroupBox*> layoutFrames_;
    std::vector<ItemColumn> itemColumns_;
};

}  // namespace kavrol
