#pragma once
// The sales entry settings screen: how bill lines are filled in and checked, which fields the sales
// documents carry, which bill screen the sales entry menu opens, how bill numbers are drawn, and the
// extras of the quick bill.
#include "core/settings/SettingsForm.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTextEdit;

namespace kavrol {

class frmSalesEntryControls : public SettingsForm {
    Q_OBJECT
  public:
    explicit frmSalesEntryControls(QWidget* parent = nullptr);

    static constexpr int kSmsMaxLength = 160;

  protected:
    void afterLoad() override;
    void afterWrite() override;
    bool Form_KeyDown(QKeyEvent* event) override;

  private:
    void buildScreen();
    void bindColumns();
    void cmdRewardEntry_Click();
    void chkBatchNumberYN_Click();
    void chkSalesManYN_Click();
    void chkSalesSMSRequired_Click();
    void chkSoftAddPrint_Click();
    void limitSmsText();

    QCheckBox* check(const char* name) const;

    QGroupBox* fraSalesEntryControls = nullptr;
    QGroupBox* fraSalesManEntry = nullptr;
    QGroupBox* fraSalesBillEntryScreen = nullptr;
    QGroupBox* fraSalesNumberGeneration = nullptr;
    QCheckBox* chkBatchNumberYN = nullptr;
    QCheckBox* chkExpiryDateYN = nullptr;
    QCheckBox* chkDoctor = nullptr;
    QCheckBox* chkRetrieveDCYN = nullptr;
    QCheckBox* chkSalesManYN = nullptr;
    QCheckBox* chkSalesSMSRequired = nullptr;
    QCheckBox* chkSoftAddPrint = nullptr;
    QPushButton* cmdRewardEntry = nullptr;
    QRadioButton* optSalesManBillWiseYN = nullptr;
    QRadioButton* optSalesManItemwiseYN = nullptr;
    QRadioButton* optBillEntryQuickMode = nullptr;
    QRadioButton* optBillEntryNormalMode = nullptr;
    QRadioButton* optCommonNumber = nullptr;
    QRadioButton* optCounterWise = nullptr;
    QRadioButton* optSalesTypeWise = nullptr;
    QLabel* lblSalesSMSMessage = nullptr;
    QTextEdit* txtSalesSMSMessage = nullptr;
    QPushButton* btnUpdate = nullptr;
    QPushButton* btnCancel = nullptr;
};

}  // namespace kavrol
