#include "admin/frmTaxControls.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/modGenRoutines.h"
#include "platform/Controls.h"

namespace kavrol {
namespace {

QString nn(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

bool isOtherCharge(int slot) { return slot > 7; }
// Other charges count 01 to 03 in their own columns and captions.
QString ownNumber(int slot) { return nn(isOtherCharge(slot) ? slot - 7 : slot); }

QString switchColumn(int slot) {
    return isOtherCharge(slot) ? QStringLiteral("SalesOtherCharges%1YN").arg(ownNumber(slot))
                               : QStringLiteral("SalesTax%1YN").arg(ownNumber(slot));
}
QString labelColumn(int slot) {
    return (isOtherCharge(slot) ? QStringLiteral("SalesOtherChargesLabel") : QStringLiteral("SalesTaxLabel")) +
           ownNumber(slot);
}
QString percentageColumn(int slot) {
    return (isOtherCharge(slot) ? QStringLiteral("OtherChargesPercentage") : QStringLiteral("TaxPercentage")) +
           ownNumber(slot);
}
QString formulaColumn(int slot) {
    return (isOtherCharge(slot) ? QStringLiteral("CalcWithSalesOC") : QStringLiteral("CalcWithSalesTax")) +
           ownNumber(slot);
}
QString slotColumn(int slot, const char* suffix) {
    return QStringLiteral("SalesTax%1%2").arg(nn(slot), QLatin1String(suffix));
}

const char* const kSerialNames[] = {"lblZero", "lblPF",  "lblOne",   "lblTwo",   "lblThree", "lblFour",
                                    "lblFive", "lblSix", "lblSeven", "lblEight", "lblNine",  "lblTen"};

const QString kFormulaTip =
    QStringLiteral("To select the tax heading please click on thier serial number & use the mathematic operators");

}  // namespace

frmTaxControls::frmTaxControls(QWidget* parent)
    : SettingsForm(QStringLiteral("frmTaxControls"), QStringLiteral("Sales Entry Controls"),
                   QStringLiteral("frmTaxControls"), parent) {
    buildScreen();
    bindColumns();
    loadSettings();
}

void frmTaxControls::buildScreen() {
    auto* outer = new QVBoxLayout(this);
    QGroupBox* frame = frameBox(this, "fraTaxControls", "Tax Master Controls");
    outer->addWidget(frame);
    auto* grid = new QGridLayout(frame);

    for (int serial = 0; serial < 12; ++serial) {
        QLabel* label = textLabel(frame, QString::number(serial), kSerialNames[serial]);
        label->setAlignment(Qt::AlignCenter);
        label->installEventFilter(this);
        serialLabels_[serial] = label;
    }

    int row = 0;
    QLabel* lblTaxType = textLabel(frame, "Tax Type");
    grid->addWidget(lblTaxType, row, 0, 1, 2);
    chkItemWiseTax = checkBox(frame, "chkItemWiseTax", "Item Wise Tax Required ",
                              "Tax calculation type - Every item to be a different tax %");
    grid->addWidget(chkItemWiseTax, row, 2);
    grid->addWidget(textLabel(frame, "If itemwise not selected the tax will be calculate for whole Sales Value"), row,
                    3, 1, 7);

    ++row;
    grid->addWidget(serialLabels_[0], row, 0);
    QLabel* lblBasic = textLabel(frame, "Basic Value");
    lblBasic->setToolTip(QStringLiteral("Item value total"));
    grid->addWidget(lblBasic, row, 1, 1, 2);
    grid->addWidget(textLabel(frame, "If the calculate text = 0 that tax will be calculate from the Item Basic value"),
                    row, 3, 1, 7);

    ++row;
    grid->addWidget(textLabel(frame,
                              "For <Formula calculation> calculate with - to select other tax heading "
                              "please click on thier serial number"),
                    row, 0, 1, 10);

    ++row;
    const QStringList headings = {QStringLiteral("Sl."),
                                  QStringLiteral("Tax ID"),
                                  QStringLiteral("Tax Name"),
                                  QStringLiteral("%"),
                                  QStringLiteral("Calculate with"),
                                  QStringLiteral("Op"),
                                  QStringLiteral("VAT"),
                                  QStringLiteral("CST"),
                                  QStringLiteral("Sales"),
                                  QStringLiteral("Purchase")};
    for (int c = 0; c < headings.size(); ++c) {
        QLabel* heading = textLabel(frame, headings[c]);
        if (headings[c] == QLatin1String("Op")) heading->setToolTip(QStringLiteral("Operator"));
        grid->addWidget(heading, row, c);
    }

    ++row;
    grid->addWidget(serialLabels_[1], row, 0);
    chkPFChargesYN = checkBox(frame, "chkPFChargesYN", "Packing && Forwarding Charges");
    grid->addWidget(chkPFChargesYN, row, 1, 1, 2);
    txtPFChargesPercent = textBox(frame, "txtPFChargesPercent", 25);
    grid->addWidget(txtPFChargesPercent, row, 3);
    numericBoxes_ << txtPFChargesPercent;
    chkPFChargeAddWithTaxYN = checkBox(frame, "chkPFChargeAddWithTaxYN", "Calculate for Tax",
                                       "This packing & forwarding charges to be calculate for other taxes");
    grid->addWidget(chkPFChargeAddWithTaxYN, row, 4);

    const QString samples[] = {QStringLiteral(" - sample [0]+[1]+[2]"), QStringLiteral(" - sample ([0]+[1])/12.5"),
                               QStringLiteral(" - sample ([2]/[1])*[3]")};
    for (int n = 1; n <= kSlots; ++n) {
        ++row;
        Slot& s = slots_[n - 1];
        const QString own = ownNumber(n);
        const bool other = isOtherCharge(n);
        grid->addWidget(serialLabels_[n + 1], row, 0);
        s.chkYN = checkBox(frame, QLatin1String("chk") + switchColumn(n),
                           (other ? QStringLiteral("Others") : QStringLiteral("Tax")) + own);
        s.txtLabel = textBox(frame, QLatin1String("txt") + labelColumn(n), 28);
        s.txtPercentage = textBox(frame, QLatin1String("txt") + percentageColumn(n), 5);
        s.txtCalcWith = textBox(frame, QLatin1String("txt") + formulaColumn(n), 25,
                                n <= 3 ? kFormulaTip + samples[n - 1] : kFormulaTip);
        s.txtOperator = textBox(frame, QLatin1String("txt") + slotColumn(n, "Operator"), 5);
        s.txtOperator->setText(QStringLiteral("+"));
        s.chkVat = checkBox(frame, QStringLiteral("chkVat") + nn(n), QString());
        s.chkCST = checkBox(frame, QStringLiteral("chkCST") + nn(n), QString());
        s.chkSales = checkBox(frame, QLatin1String("chk") + slotColumn(n, "Sales"), QString());
        s.chkPurchase = checkBox(frame, QLatin1String("chk") + slotColumn(n, "Purchase"), QString());
        numericBoxes_ << s.txtPercentage;

        int c = 1;
        for (QWidget* w :
             {static_cast<QWidget*>(s.chkYN), static_cast<QWidget*>(s.txtLabel), static_cast<QWidget*>(s.txtPercentage),
              static_cast<QWidget*>(s.txtCalcWith), static_cast<QWidget*>(s.txtOperator),
              static_cast<QWidget*>(s.chkVat), static_cast<QWidget*>(s.chkCST), static_cast<QWidget*>(s.chkSales),
              static_cast<QWidget*>(s.chkPurchase)})
            grid->addWidget(w, row, c++);

        // A slot is either of the company's own state (VAT) or of another state (CST), never both; it may
        // be neither. Ticking one in code (the load included) counts as a click too.
        QCheckBox* vat = s.chkVat;
        QCheckBox* cst = s.chkCST;
        connect(vat, &QCheckBox::toggled, this, [this, vat, cst, n](bool on) {
            handle(QStringLiteral("chkVat%1_Click").arg(nn(n)).toLatin1().constData(), [&] {
                if (on) cst->setChecked(false);
            });
        });
        connect(cst, &QCheckBox::toggled, this, [this, vat, cst, n](bool on) {
            handle(QStringLiteral("chkCST%1_Click").arg(nn(n)).toLatin1().constData(), [&] {
                if (on) vat->setChecked(false);
            });
        });
    }
    for (QLineEdit* box : numericBoxes_) box->installEventFilter(this);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    addUpdateButtons(buttons);
    outer->addLayout(buttons);
}

void frmTaxControls::bindColumns() {
    bindCheck(chkItemWiseTax, QStringLiteral("TaxType"));
    bindCheck(chkPFChargesYN, QStringLiteral("PFChargesYN"));
    bindNumber(txtPFChargesPercent, QStringLiteral("PFChargesPercent"));
    bindCheck(chkPFChargeAddWithTaxYN, QStringLiteral("PFChargeAddWithTaxYN"));
    // VAT before CST: a slot stored with both loads as CST only.
    for (int n = 1; n <= kSlots; ++n) {
        const Slot& s = slots_[n - 1];
        bindCheck(s.chkYN, switchColumn(n));
        bindText(s.txtLabel, labelColumn(n));
        bindNumber(s.txtPercentage, percentageColumn(n));
        bindText(s.txtCalcWith, formulaColumn(n));
        bindCheck(s.chkVat, slotColumn(n, "VAT"));
        bindCheck(s.chkCST, slotColumn(n, "CST"));
        bindCheck(s.chkSales, slotColumn(n, "Sales"));
        bindCheck(s.chkPurchase, slotColumn(n, "Purchase"));
    }
    for (int n = 1; n <= kSlots; ++n) {
        QLineEdit* box = slots_[n - 1].txtOperator;
        bindCustom(
            slotColumn(n, "Operator"),
            [box](const Field& f) { box->setText(f.isNull() ? QStringLiteral("+") : trimBlanks(f.text())); },
            [box] { return QVariant(trimBlanks(box->text())); });
    }
}

void frmTaxControls::insertHeading(int serial) {
    // The labels take no focus, so the box the user was typing in still has it.
    if (auto* box = qobject_cast<QLineEdit*>(focusWidget())) box->insert(QStringLiteral("[%1]").arg(serial));
}

bool frmTaxControls::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && numericBoxes_.contains(watched)) {
        // Percentages take digits and the point only (Backspace and the other editing keys pass).
        const QString typed = static_cast<QKeyEvent*>(event)->text();
        if (typed.isEmpty() || !typed.at(0).isPrint()) return false;
        const QChar c = typed.at(0);
        return !((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.'));
    }
    const auto it = std::find(serialLabels_.begin(), serialLabels_.end(), watched);
    if (it == serialLabels_.end()) return SettingsForm::eventFilter(watched, event);
    const int serial = int(it - serialLabels_.begin());
    auto* mouse = dynamic_cast<QMouseEvent*>(event);
    if (!mouse || mouse->button() != Qt::LeftButton) return false;
    const QString procedure = QString::fromLatin1(kSerialNames[serial]) +
                              (serial == 8 ? QStringLiteral("_Click") : QStringLiteral("_DblClick"));
    // "8" answers a single click (on the press, so that the second half of a double click, which comes
    // as a double-click event, adds nothing); the others answer a double click.
    const bool act =
        serial == 8 ? event->type() == QEvent::MouseButtonPress : event->type() == QEvent::MouseButtonDblClick;
    if (act) handle(procedure.toLatin1().constData(), [&] { insertHeading(serial); });
    return false;
}

}  // namespace kavrol
