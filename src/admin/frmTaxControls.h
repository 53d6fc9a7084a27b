#pragma once
// The tax and charge slots of the documents: seven taxes, three other charges, the packing and
// forwarding charge and the tax type, all columns of the one CONTROLS row.
#include <array>

#include "core/settings/SettingsForm.h"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace kavrol {

class frmTaxControls : public SettingsForm {
    Q_OBJECT
  public:
    static constexpr int kSlots = 10;  // 01 to 07 taxes, 08 to 10 the other charges 01 to 03

    explicit frmTaxControls(QWidget* parent = nullptr);

    // Puts "[serial]" at the caret of the box that has the focus, replacing any selection.
    void insertHeading(int serial);

    struct Slot {
        QCheckBox* chkYN = nullptr;
        QLineEdit* txtLabel = nullptr;
        QLineEdit* txtPercentage = nullptr;
        QLineEdit* txtCalcWith = nullptr;
        QLineEdit* txtOperator = nullptr;
        QCheckBox* chkVat = nullptr;
        QCheckBox* chkCST = nullptr;
        QCheckBox* chkSales = nullptr;
        QCheckBox* chkPurchase = nullptr;
    };
    // Slot 1 to 10.
    const Slot& slot(int number) const { return slots_[number - 1]; }

    QCheckBox* chkItemWiseTax = nullptr;
    QCheckBox* chkPFChargesYN = nullptr;
    QLineEdit* txtPFChargesPercent = nullptr;
    QCheckBox* chkPFChargeAddWithTaxYN = nullptr;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildScreen();
    void bindColumns();

    std::array<Slot, kSlots> slots_;
    std::array<QLabel*, 12> serialLabels_{};  // serial numbers 0 to 11
    QList<QLineEdit*> numericBoxes_;
};

}  // namespace kavrol
