#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

#include "SettingsScreenTest.h"
#include "admin/frmSalesPrintControls.h"
#include "core/Settings.h"

namespace kavrol::test {
namespace {

const char* const kLayoutFrames[] = {"fraPrintType", "fraPrefromated", "fraPageSetUp",  "fraTerms",
                                     "fraFormat",    "fraFootNote",    "fraColumnSpace"};

class SalesPrintControlsTest : public SettingsScreenTest {
  protected:
    frmSalesPrintControls* form = nullptr;
    void openForm() { form = open<frmSalesPrintControls>(); }
    QLineEdit* box(const char* name) { return control<QLineEdit>(form, name); }
    QCheckBox* check(const char* name) { return control<QCheckBox>(form, name); }
    QRadioButton* option(const char* name) { return control<QRadioButton>(form, name); }
    QGroupBox* frame(const char* name) { return control<QGroupBox>(form, name); }
    QTextEdit* terms() { return control<QTextEdit>(form, "txtTermsAndConditions"); }
    void update() {
        messages.expect("Sucessfully Updated");
        control<QPushButton>(form, "btnUpdate")->click();
    }
    void loadDefaults(int answer) {
        messages.expect("Are you sure to reset with Software's default setting", answer);
        control<QPushButton>(form, "btnDefault")->click();
        EXPECT_EQ(messages.shown().back().title, "Confirmation");
        EXPECT_EQ(messages.shown().back().icon(), MsgIcon::None);
    }
};

TEST_F(SalesPrintControlsTest, LoadShowsTheStoredRow) {
    store("Heading", 1);
    store("PrintVerticalLinesYN", 0);
    store("LinesBetweenBills", 3);
    store("InvoicePageLength", 66);
    store("InvoiceEjectLength", 4.5);
    store("TermsAndConditions", "1. Goods once sold\n2. Subject to Chennai");
    store("InvoiceHeadingYN", 1);
    store("InvoiceHeading", "TAX INVOICE");
    store("CustomerSalesTaxYN", 1);
    store("FootNoteMessage", "Seasons Greetings");
    store("SoftAddPrint", 1);
    store("SoftAddMessage", "Kavrol");
    store("QuantityPrint", 0);
    store("QuantityColWidth", 10);
    store("ItemRateColWidth", 7);
    store("PrintLocationRefYN", 1);
    store("LocationRefColWidth", 6);
    store("RegionalLanguagePrintYN", 1);
    store("PharmaBill", 2);
    openForm();

    EXPECT_EQ(form->windowTitle(), "Sales Print Settings");
    EXPECT_TRUE(check("chkHeading")->isChecked());
    EXPECT_FALSE(check("chkPrintVerticalLinesYN")->isChecked());
    EXPECT_EQ(box("txtLinesBetweenBills")->text(), "3");
    EXPECT_EQ(box("txtInvoicePageLength")->text(), "66");
    EXPECT_EQ(box("txtInvoiceEjectLength")->text(), "4.5");
    EXPECT_EQ(terms()->toPlainText(), "1. Goods once sold\n2. Subject to Chennai");
    EXPECT_TRUE(check("chkInvoiceHeadingYN")->isChecked());
    EXPECT_EQ(box("txtInvoiceHeading")->text(), "TAX INVOICE");
    EXPECT_TRUE(box("txtInvoiceHeading")->isEnabled());
    EXPECT_TRUE(check("chkCustomerSalesTaxYN")->isChecked());
    EXPECT_EQ(box("txtFootNoteMessage")->text(), "Seasons Greetings");
    EXPECT_TRUE(check("chkCompanyAdd")->isChecked());
    EXPECT_EQ(box("txtCompanyAddMessage")->text(), "Kavrol");
    EXPECT_FALSE(frame("fraCompanyAdd")->isVisible());
    EXPECT_FALSE(check("chkQuantityPrint")->isChecked());
    EXPECT_EQ(box("txtQuantityColWidth")->text(), "10");
    EXPECT_EQ(box("txtItemRateColWidth")->text(), "7");
    EXPECT_TRUE(check("chkLocationReferencePrint")->isChecked());
    EXPECT_EQ(box("txtLocationRefColWidth")->text(), "6");
    EXPECT_TRUE(check("chkRegionalName")->isChecked());
    EXPECT_EQ(box("txtPharmaBill")->text(), "2");
    // "Product Name" and "Item Value" are never the user's to switch.
    EXPECT_FALSE(check("chkItemNamePrint")->isEnabled());
    EXPECT_FALSE(check("chkItemValuePrint")->isEnabled());
    // Terms box: its word switch is off, and the loaded off changes nothing.
    EXPECT_TRUE(terms()->isEnabled());
}

TEST_F(SalesPrintControlsTest, PrintTypeFollowsInvoiceThenTheSalesScreenMode) {
    struct Case {
        int invoice, quickMode;
        bool runningBill, invoiceShown;
    };
    for (const Case c : {Case{0, 0, false, false}, Case{0, 1, true, false}, Case{0, 2, true, false},
                         Case{1, 0, false, true}, Case{1, 1, false, true}}) {
        store("InvoiceYN", c.invoice);
        store("BillEntryQuickMode", c.quickMode);
        openForm();
        EXPECT_EQ(option("optBillEntry")->isChecked(), c.runningBill) << c.invoice << "/" << c.quickMode;
        EXPECT_EQ(option("optInvoiceEntry")->isChecked(), c.invoiceShown) << c.invoice << "/" << c.quickMode;
        update();
        EXPECT_EQ(scalar("SELECT InvoiceYN FROM CONTROLS").toInt(), c.invoice);
        EXPECT_EQ(scalar("SELECT BillEntryQuickMode FROM CONTROLS").toInt(), c.quickMode);
        form->Unload();
    }
    // Choosing "Running Bill" stores 0.
    store("InvoiceYN", 1);
    openForm();
    option("optBillEntry")->click();
    EXPECT_FALSE(option("optInvoiceEntry")->isChecked());
    update();
    EXPECT_EQ(scalar("SELECT InvoiceYN FROM CONTROLS").toInt(), 0);
}

TEST_F(SalesPrintControlsTest, PreformatBillDisablesTheLayoutFrames) {
    store("PreFormatBillYN", 1);
    openForm();
    // The print type frame is enabled again after the load; the other six stay off.
    for (const char* name : kLayoutFrames)
        EXPECT_EQ(frame(name)->isEnabled(), QLatin1String(name) == QLatin1String("fraPrintType")) << name;
    EXPECT_FALSE(control<QPushButton>(form, "btnDefault")->isEnabled());
    // Unticking and ticking again disables all seven; the rest of the window is not affected.
    QCheckBox* preformat = check("chkPreformatBillYN");
    preformat->click();
    for (const char* name : kLayoutFrames) EXPECT_TRUE(frame(name)->isEnabled()) << name;
    preformat->click();
    for (const char* name : kLayoutFrames) EXPECT_FALSE(frame(name)->isEnabled()) << name;
    EXPECT_TRUE(check("chkRegionalName")->isEnabled());
    EXPECT_TRUE(box("txtPharmaBill")->isEnabled());
    EXPECT_TRUE(control<QPushButton>(form, "btnUpdate")->isEnabled());
    // Values inside disabled frames are still written.
    update();
    EXPECT_EQ(scalar("SELECT PreFormatBillYN FROM CONTROLS").toInt(), 1);
    EXPECT_EQ(scalar("SELECT InvoicePrintCompressedYN FROM CONTROLS").toInt(), 0);
}

TEST_F(SalesPrintControlsTest, InvoiceHeadingAndTermsFollowTheirSwitches) {
    store("InvoiceHeading", "BILL OF SUPPLY");
    store("TermsConditionsWordYN", 1);
    openForm();
    QLineEdit* heading = box("txtInvoiceHeading");
    EXPECT_FALSE(heading->isEnabled());
    EXPECT_TRUE(terms()->isEnabled());
    check("chkInvoiceHeadingYN")->click();
    EXPECT_TRUE(heading->isEnabled());
    check("chkInvoiceHeadingYN")->click();
    EXPECT_FALSE(heading->isEnabled());
    check("chkTermsConditionsWordYN")->click();
    EXPECT_FALSE(terms()->isEnabled());
    // A disabled box's text is written like any other.
    update();
    EXPECT_EQ(scalar("SELECT InvoiceHeading FROM CONTROLS").toString(), "BILL OF SUPPLY");
    EXPECT_EQ(scalar("SELECT InvoiceHeadingYN FROM CONTROLS").toInt(), 0);
}

TEST_F(SalesPrintControlsTest, BatchAndExpiryColumnsAlwaysOpenOff) {
    store("BatchNumberPrint", 1);
    store("BatchNoColWidth", 12);
    store("ExpiryDatePrint", 1);
    store("ExpiryDateColWidth", 10);
    openForm();
    for (const auto& [chk, width] : {std::pair{"chkBatchNumberPrint", "txtBatchNoColWidth"},
                                     std::pair{"chkExpiryDatePrint", "txtExpiryDateColWidth"}}) {
        EXPECT_FALSE(check(chk)->isChecked()) << chk;
        EXPECT_FALSE(check(chk)->isEnabled()) << chk;
        EXPECT_EQ(box(width)->text(), "0") << width;
    }
    update();
    for (const char* column : {"BatchNumberPrint", "BatchNoColWidth", "ExpiryDatePrint", "ExpiryDateColWidth"})
        EXPECT_EQ(scalar(QStringLiteral("SELECT %1 FROM CONTROLS").arg(column)).toDouble(), 0) << column;
}

TEST_F(SalesPrintControlsTest, LoadDefaultPutsTheDefaultWidths) {
    for (const char* column : {"SpaceBetweenColumns", "SlNoColWidth", "ItemRefColWidth", "ItemNameColWidth",
                               "QuantityColWidth", "UOMColWidth", "ItemRateColWidth", "DiscountPercentColWidth",
                               "DiscountValueColWidth", "ItemValueColWidth", "LocationRefColWidth"})
        store(column, 1);
    store("SerialNumberPrint", 0);
    store("ItemWiseTaxPercentColWidth", 6);
    store("ItemWiseTaxValueColWidth", 8);
    openForm();
    check("chkSerialNumberPrint")->click();
    // No keeps the boxes as they are.
    loadDefaults(vbNo);
    EXPECT_EQ(box("txtDiscountValueColWidth")->text(), "1");
    loadDefaults(vbYes);
    const std::pair<const char*, const char*> widths[] = {
        {"txtSpaceBetweenColumns", "2"},      {"txtSlNoColWidth", "4"},
        {"txtItemRefColWidth", "8"},          {"txtItemNameColWidth", "15"},
        {"txtBatchNoColWidth", "12"},         {"txtExpiryDateColWidth", "10"},
        {"txtQuantityColWidth", "10"},        {"txtUOM", "4"},
        {"txtItemRateColWidth", "7"},         {"txtDiscountPercentColWidth", "5"},
        {"txtDiscountValueColWidth", "9"},    {"txtItemWiseTaxPercentColWidth", "6"},
        {"txtItemWiseTaxValueColWidth", "8"}, {"txtItemValueColWidth", "11"},
        {"txtLocationRefColWidth", "6"},
    };
    for (const auto& [name, width] : widths) EXPECT_EQ(box(name)->text(), width) << name;
    // The switches are left alone, and nothing is stored before Update.
    EXPECT_TRUE(check("chkSerialNumberPrint")->isChecked());
    EXPECT_EQ(scalar("SELECT DiscountValueColWidth FROM CONTROLS").toDouble(), 1);
    update();
    EXPECT_EQ(scalar("SELECT DiscountValueColWidth FROM CONTROLS").toDouble(), 9);
    EXPECT_EQ(scalar("SELECT DiscountPercentColWidth FROM CONTROLS").toDouble(), 5);
    EXPECT_EQ(scalar("SELECT ItemWiseTaxPercentColWidth FROM CONTROLS").toDouble(), 6);
    EXPECT_EQ(scalar("SELECT ItemWiseTaxValueColWidth FROM CONTROLS").toDouble(), 8);
    EXPECT_EQ(scalar("SELECT BatchNoColWidth FROM CONTROLS").toDouble(), 12);
    EXPECT_EQ(scalar("SELECT SerialNumberPrint FROM CONTROLS").toInt(), 1);
}

TEST_F(SalesPrintControlsTest, NumbersAndTextsAsStored) {
    openForm();
    const Row before = controlsRow();
    box("txtQuantityColWidth")->setText("1a");
    box("txtUOM")->setText("ab");
    box("txtItemRateColWidth")->setText(".5");
    box("txtInvoicePageLength")->setText("-3");
    box("txtLinesBetweenBills")->setText("2");
    box("txtPharmaBill")->setText("3x");
    box("txtFootNoteMessage")->setText("  Happy  Diwali  ");
    terms()->setPlainText("  Line one\nLine two\n  ");
    box("txtInvoiceHeading")->setText(" TAX INVOICE ");
    update();
    const Row after = controlsRow();
    EXPECT_DOUBLE_EQ(after["QuantityColWidth"].toDouble(), 1);
    EXPECT_DOUBLE_EQ(after["UOMColWidth"].toDouble(), 0);
    EXPECT_DOUBLE_EQ(after["ItemRateColWidth"].toDouble(), 0.5);
    EXPECT_DOUBLE_EQ(after["InvoicePageLength"].toDouble(), -3);
    EXPECT_EQ(after["LinesBetweenBills"].toInt(), 2);
    EXPECT_EQ(after["PharmaBill"].toInt(), 3);
    EXPECT_EQ(after["FootNoteMessage"].toString(), "Happy  Diwali");
    EXPECT_EQ(after["TermsAndConditions"].toString(), "Line one\nLine two\n");
    EXPECT_EQ(after["InvoiceHeading"].toString(), "TAX INVOICE");
    // The settings record follows; the foot note is no printer name.
    EXPECT_EQ(CONTROLS.FootNoteMessage, "Happy  Diwali");
    EXPECT_EQ(gDefaultPrinter, "PRINTER");
    EXPECT_EQ(CONTROLS.PharmaBill, 3);
    EXPECT_FALSE(form->isUnloaded());
    // The hidden company add line goes back as it was loaded.
    EXPECT_EQ(after["SoftAddPrint"], before["SoftAddPrint"]);
    EXPECT_EQ(after["SoftAddMessage"], before["SoftAddMessage"]);
}

TEST_F(SalesPrintControlsTest, TheLocationBoxSwitchesTheLocationColumnOfTheTextPrints) {
    store("PrintLocationRefYN", 0);
    store("LocationReferencePrint", 0);
    openForm();
    check("chkLocationReferencePrint")->setChecked(true);
    update();
    EXPECT_EQ(scalar("SELECT PrintLocationRefYN FROM CONTROLS").toInt(), 1);
    EXPECT_EQ(scalar("SELECT LocationReferencePrint FROM CONTROLS").toInt(), 1);
    openForm();
    check("chkLocationReferencePrint")->setChecked(false);
    update();
    EXPECT_EQ(scalar("SELECT PrintLocationRefYN FROM CONTROLS").toInt(), 0);
    EXPECT_EQ(scalar("SELECT LocationReferencePrint FROM CONTROLS").toInt(), 0);
}

TEST_F(SalesPrintControlsTest, KeysOfTheForm) {
    openForm();
    QLineEdit* footNote = box("txtFootNoteMessage");
    footNote->clear();
    footNote->setFocus();
    QTest::keyClicks(footNote, "Don't forget");
    EXPECT_EQ(footNote->text(), "Dont forget");
    messages.expect("Sucessfully Updated");
    QTest::keyClick(footNote, Qt::Key_F10);
    EXPECT_EQ(scalar("SELECT FootNoteMessage FROM CONTROLS").toString(), "Dont forget");

    messages.expect("Are you sure to Exit ?", vbNo);
    QTest::keyClick(footNote, Qt::Key_Escape);
    EXPECT_EQ(messages.shown().back().title, "Sales Print Settings");
    EXPECT_FALSE(form->isUnloaded());
    messages.expect("Are you sure to Exit ?", vbYes);
    control<QPushButton>(form, "btnCancel")->click();
    EXPECT_TRUE(form->isUnloaded());

    openForm();
    QTest::keyClick(box("txtPharmaBill"), Qt::Key_F4);
    EXPECT_TRUE(form->isUnloaded());
}

}  // namespace
}  // namespace kavrol::test
