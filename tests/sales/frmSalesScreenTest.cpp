// The sales bill as it opens: the settings and rights it reads, the sales types, the default VAT category,
// the proposed number and the line grid's layout.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "core/Public_Dec.h"
#include "core/Settings.h"
#include "platform/GridModel.h"
#include "sales/SalesLineFixture.h"
#include "sales/SalesLineStrip.h"

namespace kavrol::test {
namespace {

class frmSalesScreenTest : public SalesLineTest {
  protected:
    void SetUp() override {
        SalesLineTest::SetUp();
        CONTROLS.SalesNumberGeneration = 1;
    }
    template <class W = QWidget>
    W* w(const char* name) {
        auto* widget = form->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    void reopen() {
        form.reset();
        openForm();
    }
    QStringList salesTypes() {
        QStringList names;
        auto* combo = w<QComboBox>("cmbSalesType");
        for (int i = 0; i < combo->count(); ++i) names << combo->itemText(i);
        return names;
    }
};

TEST_F(frmSalesScreenTest, TheRateBoxOpensForTheAdministratorOrByTheRateChangeRight) {
    struct Case {
        const char* name;
        int userType;
        bool rightsRow;
        QVariant rateChange;
        int autoRate;
        bool enabled;
    };
    const Case cases[] = {
        {"administrator, rates automatic", 1, false, {}, 1, true},
        {"administrator, rates typed", 1, false, {}, 0, true},
        {"user without a rights row", 2, false, {}, 0, false},
        {"user with the right 0", 2, true, 0, 0, false},
        {"user with the right Null", 2, true, {}, 0, false},
        {"user with the right, rates automatic", 2, true, 1, 1, true},
        {"user with the right, rates typed", 2, true, 1, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec("DELETE FROM SALESENTRYRIGHTS");
        gUserType = short(c.userType);
        gUserCode = 7;
        if (c.rightsRow) exec("INSERT INTO SALESENTRYRIGHTS (UserCode, Ratechange) VALUES (7, ?)", {c.rateChange});
        exec("UPDATE CONTROLS SET AutoRateYN = ?", {c.autoRate});
        reopen();
        EXPECT_EQ(form->document().txtItemRate().Enabled, c.enabled);
        EXPECT_EQ(w("txtItemRate")->isEnabled(), c.enabled);
        EXPECT_EQ(form->settings().AutoRate, c.autoRate == 1);
    }
}

TEST_F(frmSalesScreenTest, TheSettingsAreOnOnlyWhenTheirColumnHoldsOne) {
    struct Case {
        const char* name;
        QVariant salesMan, billwise, orders;
        bool entry, perBill, ordersShown;
    };
    const Case cases[] = {
        {"salesman per bill", 1, 1, 1, true, true, true},
        {"per bill without salesman entry", 0, 1, 0, false, false, false},
        {"salesman per line", 1, 0, 2, true, false, false},
        {"Null settings", {}, {}, {}, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec("UPDATE CONTROLS SET SalesManYN = ?, SalesManBillwiseYN = ?, OrderBillYN = ?",
             {c.salesMan, c.billwise, c.orders});
        reopen();
        const SalesScreenSettings& s = form->settings();
        EXPECT_EQ(s.SalesManEntry, c.entry);
        EXPECT_EQ(s.SalesManBillwise, c.perBill);
        EXPECT_EQ(form->document().switches().SalesmanBillwise, c.perBill);
        for (const char* name : {"lblOrderNo", "txtOrderNo", "cmdOrderNoSearch"})
            EXPECT_EQ(!w(name)->isHidden(), c.ordersShown) << name;
    }
}

TEST_F(frmSalesScreenTest, TheUsersDeleteAndUpdateRightsAreHisOwnRows) {
    gUserType = 2;
    gUserCode = 7;
    exec(
        "INSERT INTO SALESENTRYRIGHTS (UserCode, SalesEntryDelete, SalesEntryUpdate) VALUES (7, 1, 0), (8, 0, 1), "
        "(9, 1, 1)");
    openForm();
    EXPECT_TRUE(form->settings().SalesEntryDelete);
    EXPECT_FALSE(form->settings().SalesEntryUpdate);
    gUserCode = 10;
    reopen();
    EXPECT_FALSE(form->settings().SalesEntryDelete);
    EXPECT_FALSE(form->settings().SalesEntryUpdate);
}

TEST_F(frmSalesScreenTest, TheSalesTypeOfCodeOneIsChosenElseTheSecondElseTheFirst) {
    struct Case {
        const char* name;
        QList<std::pair<int, const char*>> types;
        QStringList listed;
        QString chosen;
        int code;
    };
    const Case cases[] = {
        {"code 1 among others",
         {{1, "Retail"}, {2, "Wholesale"}, {4, "Sample"}},
         {"Retail", "Wholesale", "Sample"},
         "Retail",
         1},
        {"no code 1: the second",
         {{2, "Wholesale"}, {3, "Export"}, {4, "Sample"}},
         {"Wholesale", "Export", "Sample"},
         "Export",
         3},
        {"a single type", {{4, "Sample"}}, {"Sample"}, "Sample", 4},
        {"no types", {}, {}, "", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec("DELETE FROM SALESTYPEMASTER");
        for (const auto& [code, name] : c.types)
            exec("INSERT INTO SALESTYPEMASTER (SalesTypeCode, SalesTypeName, SalesTypeID) VALUES (?, ?, ?)",
                 {code, QString::fromLatin1(name), QString::fromLatin1(name).left(3)});
        reopen();
        EXPECT_EQ(salesTypes(), c.listed);
        EXPECT_EQ(w<QComboBox>("cmbSalesType")->currentText(), c.chosen);
        EXPECT_EQ(form->salesTypeCode(), c.code);
        // The opening and New run to their ends however short the list.
        EXPECT_EQ(form->document().Tag(), "0");
        EXPECT_FALSE(form->document().number().isEmpty());
        form->document().setMode(DocumentModel::Mode::Editing);
        form->btnNew_Click();
        EXPECT_EQ(form->document().Tag(), "0");
        EXPECT_EQ(w<QComboBox>("cmbSalesType")->currentText(), c.chosen);
        EXPECT_EQ(form->salesTypeCode(), c.code);
        EXPECT_EQ(QApplication::focusWidget(), w("txtCustRefName"));
    }
}

TEST_F(frmSalesScreenTest, TheOpeningShowsTheDefaultVatCategoryTheSeriesAndTheNextNumber) {
    exec("UPDATE CODINGTRANS SET Sales = 41");
    exec("UPDATE VATCATEGORY SET VATCategoryName = ' Local Sale ', VATCategoryID = ' LS ' WHERE VATCategoryCode = 2");
    openForm();
    EXPECT_EQ(form->vatCategoryCode(), 2);
    EXPECT_EQ(w<QLineEdit>("txtVATCategoryID")->text(), "LS");
    EXPECT_EQ(w<QLineEdit>("txtVATCategoryName")->text(), "Local Sale");
    EXPECT_EQ(w<QLineEdit>("txtSalesNo")->text(), form->document().number());
    EXPECT_TRUE(form->document().number().endsWith("42")) << form->document().number().toStdString();
    EXPECT_EQ(w<QLabel>("lblSalesTypeGodown")->text(), "1");
    EXPECT_TRUE(w("lblSalesTypeGodown")->isHidden());
    EXPECT_TRUE(w("lblRegionlaName")->isHidden());
    // It opens in its first field with every foot box at nothing.
    EXPECT_EQ(QApplication::focusWidget(), w("cmbSalesType"));
    for (const char* name : {"txtNetAmount", "txtReceivedAmount", "txtBalanceAmt", "txtItemTotalValue"})
        EXPECT_EQ(w<QLineEdit>(name)->text(), "0.00") << name;

    // Without the row the boxes stay empty and the code is still 2.
    exec("DELETE FROM VATCATEGORY");
    reopen();
    EXPECT_EQ(form->vatCategoryCode(), 2);
    EXPECT_EQ(w<QLineEdit>("txtVATCategoryID")->text(), "");
}

TEST_F(frmSalesScreenTest, TheGridShowsItsColumnsByTheBatchAndExpirySettings) {
    using namespace SalesGridLayout;
    struct Case {
        const char* name;
        bool batches, expiry;
        int itemName, batch, exp, removedBatch, removedExp;
    };
    const Case cases[] = {
        {"batches and expiry", true, true, 3700, 1300, 1300, 1500, 1500},
        {"batches without expiry", true, false, 3700, 1300, 0, 1500, 0},
        {"expiry without batches", false, true, 6300, 0, 0, 0, 0},
        {"neither", false, false, 6300, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CONTROLS.BatchNumberYN = c.batches;
        CONTROLS.ExpDateYN = c.expiry;
        reopen();
        GridModel& grid = form->document().grdItem();
        EXPECT_EQ(grid.Rows(), 1);
        EXPECT_EQ(grid.Cols(), kColumns);
        QList<int> widths;
        for (int col = 0; col < kColumns; ++col) widths << grid.ColWidth(col);
        EXPECT_EQ(widths, QList<int>({500,  0, 1300, c.itemName, 1000, 0, 0, 0, 0, c.batch, c.exp, 1100, 1100,
                                      1500, 0, 0,    0,          0,    0, 0, 0, 0, 0,       0,     0,    0}));
        GridModel& removed = form->document().grdRemovedItems();
        EXPECT_EQ(removed.Rows(), 1);
        EXPECT_EQ(removed.Cols(), 22);
        QList<int> removedWidths;
        for (int col = 0; col < 22; ++col) removedWidths << removed.ColWidth(col);
        EXPECT_EQ(removedWidths,
                  QList<int>({500,  0, 1500, 6000, 1000, 0, 0, 0, 0, c.removedBatch, c.removedExp, 1500, 1500,
                              2000, 0, 0,    0,    0,    0, 0, 0, 0}));
    }
    QStringList headings;
    for (int col = 0; col < kColumns; ++col) headings << form->document().grdItem().TextMatrix(0, col);
    EXPECT_EQ(headings, headers());
    for (int col : {int(SlNo), int(ItemName), int(UOM), int(BatchNo), int(ExpDate)})
        EXPECT_EQ(form->document().grdItem().ColAlignment(col), 1) << col;
    for (int col : {int(DisPercent), int(TaxValue), int(Quantity), int(Value), int(PurchasePrice)})
        EXPECT_EQ(form->document().grdItem().ColAlignment(col), 7) << col;
    const QStringList panels{"Total ==>", " ", "", " "};
    for (int panel = 1; panel <= 4; ++panel)
        EXPECT_EQ(form->document().controls().sbrTotalPanel(panel).Text, panels[panel - 1]) << panel;
}

// The twelve arrangements of the line fields, as the settings choose them when the bill opens: the columns
// of the two rows under the item row, left to right, and the groups parked out of sight and out of the tab
// chain with their values kept.
TEST_F(frmSalesScreenTest, TheLineFieldsStandInTheLayoutTheSettingsChoose) {
    struct Case {
        int layout;
        bool batch, expiry, discount, tax;
        QString row1, row2, parked;
    };
    const Case cases[] = {
        {1, false, false, false, false, "quantity rate value stock remove", "", "batch expiry discount tax"},
        {2, false, false, false, true, "quantity rate taxPercent taxValue value stock remove", "",
         "batch expiry discount"},
        {3, true, false, false, false, "batch", "quantity rate value stock remove", "expiry discount tax"},
        {4, true, false, false, true, "batch", "quantity rate taxPercent taxValue value stock remove",
         "expiry discount"},
        {5, true, true, false, false, "batch expiry", "quantity rate value stock remove", "discount tax"},
        {6, true, true, false, true, "batch expiry", "quantity rate taxPercent taxValue value stock remove",
         "discount"},
        {7, false, false, true, false, "quantity rate discountPercent discountValue value stock remove", "",
         "batch expiry tax"},
        {8, false, false, true, true, "quantity stock",
         "rate discountPercent discountValue taxPercent taxValue value remove", "batch expiry"},
        {9, true, false, true, false, "batch", "quantity rate discountPercent discountValue value stock remove",
         "expiry tax"},
        {10, true, false, true, true, "batch stock remove",
         "quantity rate discountPercent discountValue taxPercent taxValue value", "expiry"},
        {11, true, true, true, false, "batch expiry", "quantity rate discountPercent discountValue value stock remove",
         "tax"},
        {12, true, true, true, true, "batch expiry stock",
         "quantity rate discountPercent discountValue taxPercent taxValue value remove", ""},
    };
    const std::pair<const char*, QStringList> groups[] = {
        {"batch", {"lblBatchNo", "txtBatchNo"}},
        {"expiry", {"lblExpiryDateLabel", "dtpExpiryDate"}},
        {"discount", {"lblDiscountPercent", "txtDiscountPercent", "lblDiscountValue", "txtDiscountValue"}},
        {"tax", {"lblTaxPercentage", "txtTaxPrecentage", "lblTaxValue", "txtTaxValue"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        // Only the discount value is switched on: the layouts that show the discount show both boxes.
        exec(
            "UPDATE CONTROLS SET BatchNumberYN = ?, ExpDateYN = ?, DiscountPercentYN = 0, DiscountValueYN = ?, "
            "TaxType = ?",
            {int(c.batch), int(c.expiry), int(c.discount), int(c.tax)});
        CONTROLS.TaxType = c.tax;
        reopen();
        SalesLineStrip& strip = form->strip();
        EXPECT_EQ(form->linePanel().layout, c.layout);
        EXPECT_EQ(strip.columnsOfRow(1).join(' '), c.row1);
        EXPECT_EQ(strip.columnsOfRow(2).join(' '), c.row2);
        EXPECT_EQ(strip.rowOf("add"), 0);
        QStringList parked;
        for (const auto& [group, names] : groups) {
            const bool isParked = form->picSales()->isAncestorOf(w(names.first().toLatin1().constData()));
            if (isParked) parked << QString::fromLatin1(group);
            for (const QString& name : names) {
                QWidget* widget = w(name.toLatin1().constData());
                EXPECT_EQ(form->picSales()->isAncestorOf(widget), isParked) << name.toStdString();
                if (isParked) EXPECT_FALSE(widget->isVisibleTo(form.get())) << name.toStdString();
            }
        }
        EXPECT_EQ(parked.join(' '), c.parked);
        if (c.discount && c.layout != 10)
            EXPECT_TRUE(form->document().lblDiscountPercent().Visible && form->document().txtDiscountPercent().Visible);
        if (c.layout == 10) EXPECT_FALSE(form->document().txtDiscountPercent().Visible);
    }
    // Expiry without batches matches none of them: nothing moves and nothing is parked.
    const SalesLinePanel none = salesLinePanel(false, true, true, true);
    EXPECT_EQ(none.layout, 0);
    EXPECT_TRUE(none.parked.isEmpty());
}

TEST_F(frmSalesScreenTest, AParkedFieldKeepsItsValueAndTabPassesItBy) {
    exec("UPDATE CONTROLS SET BatchNumberYN = 0, DiscountPercentYN = 0, DiscountValueYN = 0, TaxType = 0");
    openForm();
    SalesDocument& doc = form->document();
    doc.txtTaxPrecentage().Text = QStringLiteral("5.00");
    form->showModel();
    EXPECT_EQ(w<QLineEdit>("txtTaxPrecentage")->text(), "5.00");
    EXPECT_EQ(form->strip().control("txtTaxPrecentage"), w("txtTaxPrecentage"));
    QStringList stops;
    QWidget* at = w("txtItemQuantity");
    at->setFocus();
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        stops << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(stops, QStringList({"txtItemRate", "txtItemValue", "btnItemAdd"}));

    // A second run (a new bill) leaves everything where the first put it.
    const QStringList row1 = form->strip().columnsOfRow(1);
    form->strip().arrange(form->linePanel(), form->picSales());
    EXPECT_EQ(form->strip().columnsOfRow(1), row1);
}

TEST_F(frmSalesScreenTest, AFootSlotSwitchedOffIsParkedWholeAndTheOthersStay) {
    exec("UPDATE CONTROLS SET SalesDiscountYN = 1, PFChargesYN = 0, SalesTax01YN = 1, SalesTax02YN = 0");
    openForm();
    auto parked = [this](const char* name) { return form->picSales()->isAncestorOf(w(name)); };
    for (const char* name : {"lblPFCharges", "txtPFChargesPercent", "txtPFCharges", "lblSalesTaxLabel02",
                             "txtSalesTaxPercent02", "txtSalesTax02"})
        EXPECT_TRUE(parked(name)) << name;
    for (const char* name : {"lblSalesDiscount", "txtSalesDiscountPercent", "txtSalesDiscount", "lblSalesTaxLabel01",
                             "txtSalesTaxPercent01", "txtSalesTax01", "txtNetAmount", "txtReceivedAmount"}) {
        EXPECT_FALSE(parked(name)) << name;
        EXPECT_TRUE(form->footBand()->isAncestorOf(w(name))) << name;
    }
}

TEST_F(frmSalesScreenTest, NewEmptiesTheBillAndProposesTheNextNumberOfTheScreensSeries) {
    exec("UPDATE CODINGTRANS SET Sales = 41, DSales = 7, DSalesPrefix = 'E'");
    gWorkingDate = QDate(2026, 12, 1);
    openForm();
    SalesDocument& doc = form->document();
    const QString first = doc.number();
    // A bill half typed on a loaded bill.
    doc.setMode(DocumentModel::Mode::Editing);
    doc.grdItem().setRows(3);
    doc.addLotRow(doc.lvwDupItem(), LotRow{});
    doc.setCustomerCode(12);
    doc.setReceivedFollowsNet(false);
    doc.controls().txtNetAmount().Text = QStringLiteral("150.00");
    form->headerBox("txtCustomer").Text = QStringLiteral("Ravi");
    form->headerBox("txtCustRefName").Text = QStringLiteral("R1");
    form->headerBox("lblAddr1").Caption = QStringLiteral("Main Road");
    form->headerBox("txtCreditDays").Text = QStringLiteral("30");
    form->headerBox("txtNoOfPackages").Text = QStringLiteral("4");
    form->headerBox("btnRemove").Enabled = true;
    doc.setDate(QDate(2026, 11, 20));

    form->btnNew_Click();
    EXPECT_EQ(doc.Tag(), "0");
    EXPECT_EQ(doc.grdItem().Rows(), 1);
    EXPECT_EQ(doc.lvwDupItem().Count(), 0);
    EXPECT_EQ(doc.CustomerCode(), 0);
    EXPECT_TRUE(doc.ReceivedFollowsNet());
    EXPECT_TRUE(form->askBeforeSave());
    EXPECT_EQ(doc.controls().txtNetAmount().Text, "0.00");
    EXPECT_EQ(w<QLineEdit>("txtCustomer")->text(), "");
    EXPECT_EQ(w<QLineEdit>("txtCustRefName")->text(), "");
    EXPECT_EQ(w<QLabel>("lblAddr1")->text(), "");
    EXPECT_EQ(w<QLineEdit>("txtCreditDays")->text(), "0");
    EXPECT_EQ(w<QLineEdit>("txtNoOfPackages")->text(), "");
    EXPECT_FALSE(w("btnRemove")->isEnabled());
    EXPECT_EQ(doc.dtpSalesDate(), QDate(2026, 12, 1));
    EXPECT_EQ(form->customerOrderDate(), QDate::currentDate());
    EXPECT_EQ(form->ourDCDate(), QDate::currentDate());
    EXPECT_EQ(doc.controls().sbrTotalPanel(2).Text, "0");
    EXPECT_EQ(QApplication::focusWidget(), w("txtCustRefName"));
    // Nothing is taken: the same number again, and again after a second New.
    EXPECT_EQ(doc.number(), first);
    form->btnNew_Click();
    EXPECT_EQ(doc.number(), first);

    // A screen in the second series stays in it.
    doc.setSalesSeries(2);
    form->btnNew_Click();
    EXPECT_EQ(doc.SalesSeries(), 2);
    EXPECT_EQ(doc.number(), "E8");
}

TEST_F(frmSalesScreenTest, ASalesTypeProposesItsNumberInTheScreensSeriesOnANewBillOnly) {
    CONTROLS.SalesNumberGeneration = 3;
    exec("DELETE FROM SALESTYPEMASTER");
    exec(
        "INSERT INTO SALESTYPEMASTER (SalesTypeCode, SalesTypeName, SalesTypeID, Sales, SalesPrefix, "
        "SalesFormatDigits, DSales, DSalesPrefix, DSalesFormatDigits) VALUES (1, 'Retail', 'R', 10, 'R', 0, 20, 'ER', "
        "0), (3, 'Export', 'X', 50, 'X', 0, 70, 'EX', 0)");
    openForm();
    SalesDocument& doc = form->document();
    EXPECT_EQ(doc.number(), "R11");
    auto pick = [this](const QString& name) {
        auto* combo = w<QComboBox>("cmbSalesType");
        combo->setCurrentIndex(combo->findText(name));
        form->cmbSalesType_Click();
    };
    pick("Export");
    EXPECT_EQ(form->salesTypeCode(), 3);
    EXPECT_EQ(doc.number(), "X51");
    doc.setSalesSeries(2);
    pick("Retail");
    EXPECT_EQ(doc.number(), "ER21");
    // A loaded bill keeps its number.
    doc.setMode(DocumentModel::Mode::Editing);
    doc.setNumber(QStringLiteral("ER5"));
    pick("Export");
    EXPECT_EQ(form->salesTypeCode(), 3);
    EXPECT_EQ(doc.number(), "ER5");
}

TEST_F(frmSalesScreenTest, TheSaveButtonAsksBeforeItSavesAndCloseUnloads) {
    openForm();
    form->document().grdItem().setRows(2);
    messages.expect(" Are you wish to Save this Informations ?...", vbNo);
    QTest::mouseClick(w<QPushButton>("btnSave"), Qt::LeftButton);
    EXPECT_EQ(messages.pending(), 0u);
    EXPECT_EQ(form->document().grdItem().Rows(), 2);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ERRENTRY").toInt(), 0);

    QTest::mouseClick(w<QPushButton>("btnExit"), Qt::LeftButton);
    EXPECT_TRUE(form->isUnloaded());
}

}  // namespace
}  // namespace kavrol::test
