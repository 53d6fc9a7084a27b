// The purchase bill as it opens and starts a new bill: its state, the line list's columns and total row,
// the fields the settings show, and the foot's slots.
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

#include "PurchaseScreenFixture.h"
#include "core/numbering/DocNumbers.h"

namespace kavrol::test {

namespace {

class frmPurchaseLayoutTest : public PurchaseScreenTest {
  protected:
    // The slot settings of the cases below.
    void slotSettings() {
        exec(
            "UPDATE CONTROLS SET SalesTax01YN = 1, SalesTaxLabel01 = 'VAT', SalesTax01Operator = ' + ', "
            "TaxPercentage01 = 12.5, SalesTax02YN = 1, SalesTaxLabel02 = '', SalesTax02Operator = ' - ', "
            "TaxPercentage02 = 5, SalesTax03YN = 2, SalesTaxLabel03 = 'Cess', SalesTax03Operator = '+', "
            "TaxPercentage03 = 1, SalesTax04YN = 1, SalesTaxLabel04 = NULL, SalesTax04Operator = '+', "
            "TaxPercentage04 = 7, SalesTax05YN = 0, SalesTax06YN = 0, SalesTax07YN = 0, "
            "SalesOtherCharges01YN = 1, SalesOtherChargesLabel01 = 'Freight', SalesTax08Operator = '+', "
            "OtherChargesPercentage01 = 2, SalesOtherCharges02YN = 0, SalesTax09Operator = '-', "
            "OtherChargesPercentage02 = 3, SalesOtherCharges03YN = NULL, SalesTax10Operator = NULL, PFChargesYN = 1, "
            "PFChargesPercent = 7.5, "
            "SalesDiscountYN = 0");
        CONTROLS.SalesTaxLabel03 = "Cess";
        CONTROLS.SalesOtherChargesLabel02 = "TaxLabel02";
    }
};

}  // namespace

TEST_F(frmPurchaseLayoutTest, OpensANewBillOfTheFirstSeriesWithItsProposedNumber) {
    gWorkingDate = QDate(2025, 12, 31);
    open();
    EXPECT_EQ(doc().FormMode(), "A");
    EXPECT_EQ(doc().PurchaseType(), 1);
    EXPECT_TRUE(doc().IsVAT());
    EXPECT_EQ(doc().dtpPurchaseDate(), QDate(2025, 12, 31));
    EXPECT_EQ(doc().dtpPODate().Value, QDate(2025, 12, 31));
    // One day on, not one year.
    EXPECT_EQ(doc().dtpExpiryDate().Value, QDate(2026, 1, 1));
    EXPECT_EQ(doc().number(), Gen_Code("Purchase", "CODINGTRANS", false));
    EXPECT_EQ(w("txtPurchaseNo")->text(), doc().number());
    EXPECT_FALSE(w<QPushButton>("btnDelete")->isEnabled());
    EXPECT_TRUE(w("txtPONo")->isVisible());
    EXPECT_EQ(w("txtPONo")->text(), "0");
    EXPECT_EQ(doc().VATCategoryCode, 0);
    EXPECT_EQ(w("txtVATCategoryID")->text(), "");
}

TEST_F(frmPurchaseLayoutTest, TheListAndItsTotalRowFollowTheBatchAndExpirySettings) {
    struct Case {
        int batch, expiry;
        int nameWidth, panel1, panel2, panel3;
        bool batchShown, expiryShown;
    };
    const Case cases[] = {{1, 1, 3300, 5000, 1200, 1000, true, true},
                          {0, 1, 4500, 6200, 1, 1000, false, false},
                          {1, 0, 4300, 6000, 1200, 1, true, false},
                          {0, 0, 5500, 7200, 1, 1, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("batch %1 expiry %2").arg(c.batch).arg(c.expiry).toStdString());
        setting("BatchNumberYN", c.batch);
        setting("ExpDateYN", c.expiry);
        open();
        const ListModel& list = doc().lvwItem();
        ASSERT_EQ(list.columnHeaderCount(), 25);
        EXPECT_EQ(list.columnHeading(3), "Item Name");
        EXPECT_EQ(list.columnWidth(3), c.nameWidth);
        EXPECT_EQ(list.columnWidth(4), c.batch ? 1200 : 0);
        EXPECT_EQ(list.columnWidth(5), c.expiry ? 1000 : 0);
        EXPECT_EQ(doc().sbrTotal(1).Width, c.panel1);
        EXPECT_EQ(doc().sbrTotal(2).Width, c.panel2);
        EXPECT_EQ(doc().sbrTotal(3).Width, c.panel3);
        // The fields of the strip: the expiry goes with the batch.
        EXPECT_EQ(w("txtBatchNo")->isVisible(), c.batchShown);
        EXPECT_EQ(w<QLabel>("lblBatchNo")->isVisible(), c.batchShown);
        EXPECT_EQ(w<QWidget>("dtpExpiryDate")->isVisible(), c.expiryShown);
        EXPECT_EQ(w<QLabel>("lblExpiryDateLabel")->isVisible(), c.expiryShown);
        // The view hides what is 0 to 4 twips wide.
        QTableView* view = form->lvwItemView();
        EXPECT_EQ(view->isColumnHidden(4), c.batch == 0);
        EXPECT_EQ(view->isColumnHidden(5), c.expiry == 0);
        delete form;
        form = nullptr;
    }
}

TEST_F(frmPurchaseLayoutTest, TheListHasItsHeadingsWidthsAndAlignments) {
    setting("BatchNumberYN", 1);
    setting("ExpDateYN", 1);
    CONTROLS.RefNo = "Lot No";
    open();
    const ListModel& list = doc().lvwItem();
    const QStringList headings{"Sl.",
                               "Item Code",
                               "Item ID",
                               "Item Name",
                               "Lot No",
                               "Exp. Date",
                               "Quantity",
                               "UOM",
                               "Rate",
                               "Value",
                               "Sale Rate",
                               "DiffQty",
                               "DBQty",
                               "Tax % ",
                               "DiscountPercentage",
                               "DiscountValue",
                               "PONo",
                               "ItemRateBeforeTax",
                               "TableLockUpdated",
                               "ItemSubUOM",
                               "FormatString",
                               "SubQnty",
                               "MRPRate",
                               "DealerRate",
                               "ItemAutoUpdate"};
    const int widths[] = {500, 0, 1200, 3300, 1200, 1000, 1000, 1000, 1200, 1000, 1200, 0, 0,
                          0,   0, 0,    0,    3,    4,    2,    2,    0,    0,    0,    0};
    QTableView* view = form->lvwItemView();
    for (int col = 0; col < 25; ++col) {
        EXPECT_EQ(list.columnHeading(col), headings[col]) << col;
        EXPECT_EQ(list.columnWidth(col), widths[col]) << col;
        EXPECT_EQ(view->isColumnHidden(col), widths[col] < 5) << col;
        const bool right = col == 6 || col == 8 || col == 9 || col == 10;
        EXPECT_EQ(list.headerData(col, Qt::Horizontal, Qt::DisplayRole).toString(), headings[col]);
        doc().addLine(PurchaseLine{});
        const Qt::Alignment align = Qt::Alignment(list.data(list.index(0, col), Qt::TextAlignmentRole).toInt());
        EXPECT_EQ(bool(align & Qt::AlignRight), right) << col;
        doc().lvwItem().Clear();
    }
    const QString texts[] = {" Total  ===>", " ", " ", "0", " ", " ", " 0.00", " ", " "};
    const int panelWidths[] = {5000, 1200, 1000, 1000, 1000, 1200, 1000, 1200, 500};
    for (int panel = 1; panel <= 9; ++panel) {
        EXPECT_EQ(doc().sbrTotal(panel).Text, texts[panel - 1]) << panel;
        EXPECT_EQ(doc().sbrTotal(panel).Width, panelWidths[panel - 1]) << panel;
        EXPECT_EQ(doc().sbrTotal(panel).RightAligned, panel == 4 || panel == 7) << panel;
        EXPECT_EQ(w<QLabel>(QStringLiteral("sbrTotalPanel%1").arg(panel).toLatin1().constData())->text(),
                  texts[panel - 1]);
    }
}

TEST_F(frmPurchaseLayoutTest, TheBatchHeadingIsTheSettingsCaptionEvenWhileHidden) {
    setting("BatchNumberYN", 0);
    CONTROLS.RefNo = "Lot No";
    open();
    EXPECT_EQ(doc().lvwItem().columnHeading(4), "Lot No");
    EXPECT_EQ(w<QLabel>("lblBatchNo")->text(), "Lot No");
    EXPECT_FALSE(doc().txtBatchNo().Enabled);
}

TEST_F(frmPurchaseLayoutTest, SlotsShowTheirCaptionsOperatorsAndDeductionMark) {
    slotSettings();
    open();
    DocumentControls& foot = doc().controls();
    struct Slot {
        int slot;
        bool shown;
        const char* caption;
        const char* percent;
        const char* tag;
        bool deduction;
    };
    const Slot expected[] = {
        {1, true, "VAT +", "12.50", "+", false},
        {2, true, " -", "5.00", "-", true},
        // A switch holding 2 is off: hidden, no caption, "0", the operator still in the tag.
        {3, false, "", "0", "+", false},
        // A slot in use without a caption reads as one without one; the slots after it are set up too.
        {4, true, " +", "7.00", "+", false},
        {8, true, "Freight +", "2.00", "+", false},
        // An other charge that is off keeps the caption the screen gave it.
        {9, false, "TaxLabel02", "0", "-", false},
        {10, false, "", "0", "", false},
    };
    for (const Slot& s : expected) {
        SCOPED_TRACE(s.slot);
        EXPECT_EQ(foot.slotLabel(s.slot).Visible, s.shown);
        EXPECT_EQ(foot.percentBox(s.slot).Visible, s.shown);
        EXPECT_EQ(foot.slotBox(s.slot).Visible, s.shown);
        EXPECT_EQ(foot.slotLabel(s.slot).Caption, s.caption);
        EXPECT_EQ(foot.percentBox(s.slot).Text, s.percent);
        EXPECT_EQ(foot.percentBox(s.slot).Tag, s.tag);
        EXPECT_EQ(foot.isDeduction(s.slot), s.deduction);
    }
    EXPECT_TRUE(w(DocumentControls::percentBoxName(2).toLatin1().constData())->isVisible());
    EXPECT_FALSE(w(DocumentControls::percentBoxName(3).toLatin1().constData())->isVisible());
    EXPECT_TRUE(foot.txtPFChargesPercent().Visible);
    EXPECT_EQ(foot.txtPFChargesPercent().Text, "7.50");
    EXPECT_FALSE(foot.txtSalesDiscountPercent().Visible);
    EXPECT_FALSE(w("txtSalesDiscount")->isVisible());
}

TEST_F(frmPurchaseLayoutTest, NewSetsTheSlotsUpAgainFromTheSettingsAsTheyStandNow) {
    slotSettings();
    open();
    DocumentControls& foot = doc().controls();
    ASSERT_TRUE(foot.isDeduction(2));
    exec(
        "UPDATE CONTROLS SET SalesTax02Operator = '+', SalesTax03YN = 1, PFChargesYN = 0, SalesDiscountYN = 1, "
        "SalesTax02YN = 1");
    form->btnNew_Click();
    form->showModel();
    // The operator became "+": the mark of the earlier "-" goes.
    EXPECT_FALSE(foot.isDeduction(2));
    EXPECT_EQ(foot.slotLabel(2).Caption, " +");
    EXPECT_TRUE(foot.slotLabel(3).Visible);
    EXPECT_EQ(foot.slotLabel(3).Caption, "Cess +");
    EXPECT_EQ(foot.percentBox(3).Text, "1.00");
    EXPECT_FALSE(foot.txtPFChargesPercent().Visible);
    EXPECT_EQ(foot.txtPFChargesPercent().Text, "0");
    EXPECT_TRUE(w("txtSalesDiscountPercent")->isVisible());
    // The list's columns stay as they were laid out at opening.
    EXPECT_EQ(doc().lvwItem().columnHeaderCount(), 25);
}

TEST_F(frmPurchaseLayoutTest, LineTaxOffHidesTheTaxBoxesForAsLongAsTheScreenIsOpen) {
    for (int taxType : {0, 1}) {
        SCOPED_TRACE(taxType);
        setting("TaxType", taxType);
        open();
        EXPECT_EQ(doc().TaxType, taxType == 1);
        for (const char* name : {"txtTaxPrecentage", "txtTaxValue"}) EXPECT_EQ(w(name)->isVisible(), taxType == 1);
        for (const char* name : {"lblTaxPercentage", "lblTaxValue"})
            EXPECT_EQ(w<QLabel>(name)->isVisible(), taxType == 1);
        // A settings change while it is open counts from the next opening.
        setting("TaxType", 1 - taxType);
        form->btnNew_Click();
        form->showModel();
        EXPECT_EQ(w("txtTaxPrecentage")->isVisible(), taxType == 1);
        delete form;
        form = nullptr;
    }
}

TEST_F(frmPurchaseLayoutTest, SettingsSwitchTheLineDiscountsAndNotes) {
    setting("DiscountPercentYN", 1);
    setting("DiscountValueYN", 0);
    setting("ItemNotesYN", 2);
    setting("SalesDiscountYN", 0);
    open();
    EXPECT_TRUE(w("txtDiscountPercent")->isVisible());
    EXPECT_TRUE(w("txtDiscountPercent")->isEnabled());
    EXPECT_FALSE(w("txtDiscountValue")->isVisible());
    EXPECT_FALSE(doc().txtDiscountValue().Enabled);
    EXPECT_FALSE(w("txtItemNotes")->isVisible());
    EXPECT_FALSE(doc().controls().txtSalesDiscount().Enabled);
    EXPECT_TRUE(doc().DiscountPercentYN);
    EXPECT_FALSE(doc().ExpDateYN);
}

TEST_F(frmPurchaseLayoutTest, NewEmptiesTheBillAndKeepsTheSeries) {
    open();
    PurchaseDocument& d = doc();
    PurchaseLine line;
    line.ItemCode = 5;
    d.addLine(line);
    d.setSupplierCode(7);
    gSuppCode = 7;
    d.txtSuppRefName().Text = "S7";
    d.txtLorryNo().Text = "INV9";
    d.txtPaidAmount().Text = "12.00";
    d.controls().slotBox(1).Text = "3.00";
    d.setMode(DocumentModel::Mode::Editing);
    d.btnDelete().Enabled = true;
    gQtyFormat = "0.000";
    form->showModel();
    // Ctrl+M takes the bill to the second series; New stays in it.
    form->btnNew_Click();
    focusOn("txtCreditDays");
    press(Qt::Key_M, Qt::ControlModifier);
    form->btnNew_Click();
    form->showModel();
    EXPECT_EQ(d.FormMode(), "A");
    EXPECT_EQ(d.PurchaseType(), 2);
    EXPECT_EQ(d.number(), Gen_Code("DPurchase", "CODINGTRANS", false));
    EXPECT_EQ(d.txtPurchaseNo().BackColor, 12632256);
    EXPECT_EQ(d.lineCount(), 0);
    EXPECT_EQ(d.SupplierCode(), 0);
    EXPECT_EQ(gSuppCode, 7);
    EXPECT_EQ(w("txtSuppRefName")->text(), "");
    EXPECT_EQ(w("txtLorryNo")->text(), "");
    EXPECT_EQ(w("txtPONo")->text(), "");
    EXPECT_EQ(w("txtCreditDays")->text(), "0");
    EXPECT_EQ(d.VATCategoryCode, 55);
    EXPECT_EQ(w("txtVATCategoryID")->text(), "PVAT");
    EXPECT_EQ(w("txtVATCategoryName")->text(), "PURCHASE WITHIN STATE (VAT)");
    EXPECT_EQ(d.txtPaidAmount().Text, "0.00");
    EXPECT_EQ(d.controls().slotBox(1).Text, "0.00");
    EXPECT_EQ(d.controls().txtNetAmount().Text, "0.00");
    EXPECT_EQ(d.lblCurrentStk().Caption, "0.00");
    EXPECT_EQ(d.sbrTotal(4).Text, "0.000");
    EXPECT_EQ(d.sbrTotal(7).Text, "0.00");
    EXPECT_TRUE(w<QPushButton>("btnSave")->isEnabled());
    EXPECT_EQ(w<QPushButton>("btnSave")->text(), "&Save");
    EXPECT_FALSE(w<QPushButton>("btnDelete")->isEnabled());
    EXPECT_FALSE(w<QPushButton>("btnItemRemove")->isEnabled());
    EXPECT_EQ(focused(), "dtpPurchaseDate");
}

TEST_F(frmPurchaseLayoutTest, NewWithoutTheInStateCategoryLeavesTheBoxesEmptyAndTheCode) {
    exec("DELETE FROM VATCATEGORY WHERE VATCategoryCode = 55");
    open();
    form->btnNew_Click();
    form->showModel();
    EXPECT_EQ(doc().VATCategoryCode, 55);
    EXPECT_EQ(w("txtVATCategoryID")->text(), "");
}

}  // namespace kavrol::test
