#include <QLabel>
#include <QPushButton>

#include "SettingsScreenTest.h"
#include "admin/frmTaxControls.h"
#include "core/Settings.h"
#include "platform/TypingLimit.h"

namespace kavrol::test {
namespace {

class TaxControlsTest : public SettingsScreenTest {
  protected:
    frmTaxControls* form = nullptr;
    void openForm() { form = open<frmTaxControls>(); }
    QLineEdit* box(const char* name) { return control<QLineEdit>(form, name); }
    QCheckBox* check(const char* name) { return control<QCheckBox>(form, name); }
    QLabel* serial(const char* name) { return control<QLabel>(form, name); }
    void update() {
        messages.expect("Sucessfully Updated");
        control<QPushButton>(form, "btnUpdate")->click();
    }
};

TEST_F(TaxControlsTest, LoadShowsTheStoredRow) {
    store("TaxType", 1);
    store("PFChargesYN", 1);
    store("PFChargesPercent", 2.5);
    store("PFChargeAddWithTaxYN", 0);
    store("SalesTax02YN", 1);
    store("SalesTaxLabel02", "VAT 12.5");
    store("TaxPercentage02", 12.5);
    store("CalcWithSalesTax02", "[0]+[1]");
    store("SalesTax02VAT", 1);
    store("SalesTax02Sales", 1);
    store("SalesTax02Operator", " - ");
    store("SalesOtherCharges01YN", 1);
    store("SalesOtherChargesLabel01", "Freight");
    store("OtherChargesPercentage01", 4);
    store("CalcWithSalesOC01", "[9]*2");
    store("SalesTax08Purchase", 1);
    store("SalesTax08Operator", QVariant());  // Null shows "+"
    store("SalesTax09Operator", "");          // an empty operator stays empty
    store("SalesTax03VAT", 1);                // both kinds stored: CST wins, as it loads after VAT
    store("SalesTax03CST", 1);
    openForm();

    EXPECT_EQ(form->windowTitle(), "Sales Entry Controls");
    EXPECT_TRUE(check("chkItemWiseTax")->isChecked());
    EXPECT_TRUE(check("chkPFChargesYN")->isChecked());
    EXPECT_EQ(box("txtPFChargesPercent")->text(), "2.5");
    EXPECT_FALSE(check("chkPFChargeAddWithTaxYN")->isChecked());
    EXPECT_TRUE(check("chkSalesTax02YN")->isChecked());
    EXPECT_EQ(check("chkSalesTax02YN")->text(), "Tax02");
    EXPECT_EQ(box("txtSalesTaxLabel02")->text(), "VAT 12.5");
    EXPECT_EQ(box("txtTaxPercentage02")->text(), "12.5");
    EXPECT_EQ(box("txtCalcWithSalesTax02")->text(), "[0]+[1]");
    EXPECT_TRUE(check("chkVat02")->isChecked());
    EXPECT_FALSE(check("chkCST02")->isChecked());
    EXPECT_TRUE(check("chkSalesTax02Sales")->isChecked());
    EXPECT_FALSE(check("chkSalesTax02Purchase")->isChecked());
    EXPECT_EQ(box("txtSalesTax02Operator")->text(), "-");
    EXPECT_TRUE(check("chkSalesOtherCharges01YN")->isChecked());
    EXPECT_EQ(check("chkSalesOtherCharges01YN")->text(), "Others01");
    EXPECT_EQ(box("txtSalesOtherChargesLabel01")->text(), "Freight");
    EXPECT_EQ(box("txtOtherChargesPercentage01")->text(), "4");
    EXPECT_EQ(box("txtCalcWithSalesOC01")->text(), "[9]*2");
    EXPECT_TRUE(check("chkSalesTax08Purchase")->isChecked());
    EXPECT_EQ(box("txtSalesTax08Operator")->text(), "+");
    EXPECT_EQ(box("txtSalesTax09Operator")->text(), "");
    EXPECT_FALSE(check("chkVat03")->isChecked());
    EXPECT_TRUE(check("chkCST03")->isChecked());

    // The next Update stores the slot as CST only.
    update();
    EXPECT_EQ(scalar("SELECT SalesTax03VAT FROM CONTROLS").toInt(), 0);
    EXPECT_EQ(scalar("SELECT SalesTax03CST FROM CONTROLS").toInt(), 1);
}

TEST_F(TaxControlsTest, UpdateWritesWhatTheBoxesHoldAndOnlyItsColumns) {
    openForm();
    const Row before = controlsRow();
    check("chkItemWiseTax")->click();
    check("chkSalesTax05YN")->click();
    box("txtSalesTaxLabel05")->setText("  Cess  ");
    box("txtTaxPercentage05")->setText("12.5.1");
    box("txtTaxPercentage06")->setText(".");
    box("txtCalcWithSalesTax05")->setText(" ([0]+[2])/100 ");
    box("txtSalesTax05Operator")->setText(" - ");
    check("chkSalesTax10Sales")->click();
    box("txtOtherChargesPercentage03")->setText("7");
    update();

    const Row after = controlsRow();
    QStringList changed = changedColumns(before, after).values();
    changed.sort();
    QStringList expected = {"TaxType",
                            "SalesTax05YN",
                            "SalesTaxLabel05",
                            "TaxPercentage05",
                            "CalcWithSalesTax05",
                            "SalesTax05Operator",
                            "SalesTax10Sales",
                            "OtherChargesPercentage03"};
    // Columns the fresh row holds as Null come back as the form's values (0, empty, "+").
    for (const QString& column : settingsScreen("frmTaxControls").columns)
        if (before.value(column).isNull() && !expected.contains(column)) expected << column;
    expected.sort();
    EXPECT_EQ(changed, expected);
    EXPECT_EQ(after["TaxType"].toInt(), 1);
    EXPECT_EQ(after["SalesTax05YN"].toInt(), 1);
    EXPECT_EQ(after["SalesTaxLabel05"].toString(), "Cess");
    EXPECT_DOUBLE_EQ(after["TaxPercentage05"].toDouble(), 12.5);
    EXPECT_DOUBLE_EQ(after["TaxPercentage06"].toDouble(), 0);
    EXPECT_EQ(after["CalcWithSalesTax05"].toString(), "([0]+[2])/100");
    EXPECT_EQ(after["SalesTax05Operator"].toString(), "-");
    EXPECT_EQ(after["SalesTax10Sales"].toInt(), 1);
    EXPECT_DOUBLE_EQ(after["OtherChargesPercentage03"].toDouble(), 7);
    // The settings record follows at once.
    EXPECT_TRUE(CONTROLS.TaxType);
    EXPECT_TRUE(CONTROLS.SalesTax05YN);
    EXPECT_EQ(CONTROLS.SalesTaxLabel05, "Cess");
    // The form stays open with its values.
    EXPECT_FALSE(form->isUnloaded());
    EXPECT_EQ(box("txtSalesTaxLabel05")->text(), "  Cess  ");
}

TEST_F(TaxControlsTest, KeysOfTheForm) {
    openForm();
    QLineEdit* label = box("txtSalesTaxLabel01");
    label->clear();
    label->setFocus();
    // An apostrophe is refused; F10 updates with the text just typed.
    QTest::keyClicks(label, "Sales'Tax");
    EXPECT_EQ(label->text(), "SalesTax");
    messages.expect("Sucessfully Updated");
    QTest::keyClick(label, Qt::Key_F10);
    EXPECT_EQ(scalar("SELECT SalesTaxLabel01 FROM CONTROLS").toString(), "SalesTax");

    // Esc asks first; No keeps the form.
    messages.expect("Are you sure to Exit ?", vbNo);
    QTest::keyClick(label, Qt::Key_Escape);
    EXPECT_EQ(messages.shown().back().title, "Sales Entry Controls");
    EXPECT_FALSE(form->isUnloaded());
    // "&Close" asks the same; Yes closes.
    messages.expect("Are you sure to Exit ?", vbYes);
    control<QPushButton>(form, "btnCancel")->click();
    EXPECT_TRUE(form->isUnloaded());

    // F4 closes at once.
    openForm();
    QTest::keyClick(box("txtSalesTaxLabel02"), Qt::Key_F4);
    EXPECT_TRUE(form->isUnloaded());
}

TEST_F(TaxControlsTest, PercentageBoxesTakeDigitsAndThePointOnly) {
    openForm();
    for (const char* name : {"txtTaxPercentage03", "txtOtherChargesPercentage02", "txtPFChargesPercent"}) {
        QLineEdit* percent = box(name);
        percent->clear();
        percent->setFocus();
        QTest::keyClicks(percent, "1a2-.5 %");
        EXPECT_EQ(percent->text(), "12.5") << name;
        QTest::keyClick(percent, Qt::Key_Backspace);
        EXPECT_EQ(percent->text(), "12.") << name;
    }
    // Labels and formulas have no filter.
    QLineEdit* formula = box("txtCalcWithSalesTax03");
    formula->setFocus();
    QTest::keyClicks(formula, "([0]+[1])*a");
    EXPECT_EQ(formula->text(), "([0]+[1])*a");
}

TEST_F(TaxControlsTest, VatAndCstExcludeEachOther) {
    openForm();
    QCheckBox* vat = check("chkVat04");
    QCheckBox* cst = check("chkCST04");
    vat->click();
    EXPECT_TRUE(vat->isChecked());
    cst->click();
    EXPECT_TRUE(cst->isChecked());
    EXPECT_FALSE(vat->isChecked());
    vat->click();
    EXPECT_TRUE(vat->isChecked());
    EXPECT_FALSE(cst->isChecked());
    // Unticking one leaves the other as it is: a slot may have neither kind.
    vat->click();
    EXPECT_FALSE(vat->isChecked());
    EXPECT_FALSE(cst->isChecked());
    // Other slots are not touched.
    check("chkVat10")->click();
    check("chkCST09")->click();
    EXPECT_TRUE(check("chkVat10")->isChecked());
    EXPECT_TRUE(check("chkCST09")->isChecked());
}

TEST_F(TaxControlsTest, SerialNumbersInsertTheirHeadingAtTheCaret) {
    openForm();
    QLineEdit* formula = box("txtCalcWithSalesTax04");
    formula->setFocus();
    QTest::keyClicks(formula, "[0]+");
    QTest::mouseDClick(serial("lblOne"), Qt::LeftButton);  // serial "2"
    EXPECT_EQ(formula->text(), "[0]+[2]");

    // The heading goes in at the caret, replacing a selection.
    formula->setText("[0]*[3]/2");
    formula->setSelection(4, 3);
    QTest::mouseDClick(serial("lblNine"), Qt::LeftButton);  // serial "10"
    EXPECT_EQ(formula->text(), "[0]*[10]/2");
    formula->setCursorPosition(0);
    QTest::mouseDClick(serial("lblZero"), Qt::LeftButton);
    EXPECT_EQ(formula->text(), "[0][0]*[10]/2");

    // A single click does nothing, except on "8", where a whole double click still adds it once.
    formula->clear();
    QTest::mouseClick(serial("lblPF"), Qt::LeftButton);
    EXPECT_EQ(formula->text(), "");
    QTest::mouseClick(serial("lblSeven"), Qt::LeftButton);
    EXPECT_EQ(formula->text(), "[8]");
    formula->clear();
    QLabel* eight = serial("lblSeven");
    QTest::mousePress(eight, Qt::LeftButton);
    QTest::mouseRelease(eight, Qt::LeftButton);
    QTest::mouseDClick(eight, Qt::LeftButton);
    QTest::mouseRelease(eight, Qt::LeftButton);
    EXPECT_EQ(formula->text(), "[8]");

    // Every serial label, 0 to 11, gives its own heading.
    const char* names[] = {"lblZero", "lblPF",  "lblOne",   "lblTwo",   "lblThree", "lblFour",
                           "lblFive", "lblSix", "lblSeven", "lblEight", "lblNine",  "lblTen"};
    for (int n = 0; n < 12; ++n) {
        formula->clear();
        if (n == 8)
            QTest::mouseClick(serial(names[n]), Qt::LeftButton);
        else
            QTest::mouseDClick(serial(names[n]), Qt::LeftButton);
        EXPECT_EQ(formula->text(), QStringLiteral("[%1]").arg(n)) << names[n];
        EXPECT_EQ(serial(names[n])->text(), QString::number(n));
    }

    // Any text box with the focus takes it, the percentage boxes too (Update reads the number before it).
    QLineEdit* percent = box("txtTaxPercentage04");
    percent->clear();
    percent->setFocus();
    QTest::keyClicks(percent, "5");
    QTest::mouseDClick(serial("lblTwo"), Qt::LeftButton);
    EXPECT_EQ(percent->text(), "5[3]");
    // A check box with the focus takes nothing.
    check("chkVat04")->setFocus();
    QTest::mouseDClick(serial("lblTwo"), Qt::LeftButton);
    EXPECT_EQ(percent->text(), "5[3]");
    update();
    EXPECT_DOUBLE_EQ(scalar("SELECT TaxPercentage04 FROM CONTROLS").toDouble(), 5);
}

TEST_F(TaxControlsTest, CaptionsTipsAndLimits) {
    // A stored text longer than its box allows (only the embedded file can hold one) still shows, and is
    // written back, whole; typing stops at the limit.
    const QString longLabel = QStringLiteral("Value Added Tax on scheduled goods");
    if (!onServer()) store("SalesTaxLabel06", longLabel);
    openForm();
    if (!onServer()) {
        EXPECT_EQ(box("txtSalesTaxLabel06")->text(), longLabel);
    }
    QLineEdit* label = box("txtSalesTaxLabel05");
    label->clear();
    label->setFocus();
    QTest::keyClicks(label, longLabel);
    EXPECT_EQ(label->text(), longLabel.left(28));
    label->setText(longLabel.left(28));
    update();
    if (!onServer()) {
        EXPECT_EQ(scalar("SELECT SalesTaxLabel06 FROM CONTROLS").toString(), longLabel);
    }

    EXPECT_EQ(check("chkPFChargesYN")->text(), "Packing && Forwarding Charges");
    EXPECT_EQ(check("chkItemWiseTax")->toolTip(), "Tax calculation type - Every item to be a different tax %");
    EXPECT_EQ(box("txtCalcWithSalesTax02")->toolTip(),
              "To select the tax heading please click on thier serial number & use the mathematic operators - "
              "sample ([0]+[1])/12.5");
    EXPECT_EQ(box("txtCalcWithSalesOC03")->toolTip(),
              "To select the tax heading please click on thier serial number & use the mathematic operators");
    EXPECT_EQ(typingLimit(box("txtSalesTaxLabel07")), 28);
    EXPECT_EQ(typingLimit(box("txtTaxPercentage07")), 5);
    EXPECT_EQ(typingLimit(box("txtCalcWithSalesTax07")), 25);
    EXPECT_EQ(typingLimit(box("txtSalesTax07Operator")), 5);
    EXPECT_EQ(typingLimit(box("txtPFChargesPercent")), 25);
    EXPECT_EQ(control<QPushButton>(form, "btnUpdate")->text(), "&Update");
    EXPECT_EQ(control<QPushButton>(form, "btnCancel")->text(), "&Close");
}

}  // namespace
}  // namespace kavrol::test
