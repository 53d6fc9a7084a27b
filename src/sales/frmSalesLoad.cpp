// The opening of the sales bill: the settings and rights it reads once, the line grid's layout, the sales
// types, the default VAT category and the first proposed number.
#include <QApplication>
#include <QComboBox>

#include "core/Database.h"
#include "core/ItemAttributes.h"
#include "core/Public_Dec.h"
#include "core/Settings.h"
#include "core/numbering/DocNumbers.h"
#include "engine/SalesLayout.h"
#include "engine/SalesRights.h"
#include "sales/frmSales.h"

namespace kavrol {

namespace {

constexpr int kAlignLeftCenter = 1;
constexpr int kAlignRightCenter = 7;
constexpr int kDefaultVatCategory = 2;

QString twoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// A setting is on exactly when its column holds 1; Null and every other value are off.
bool isOne(const Recordset& rs, const char* column) { return !rs[column].isNull() && rs[column].toDouble() == 1; }

}  // namespace

void frmSales::Form_Load() {
    SalesDocument& doc = *doc_;
    // Every foot box starts at nothing.
    DocumentControls& foot = doc.controls();
    for (TextBox* box : {&foot.txtSalesDiscountPercent(), &foot.txtSalesDiscount(), &foot.txtPFChargesPercent(),
                         &foot.txtPFCharges(), &foot.txtItemTotalValue(), &foot.txtNetAmount(),
                         &foot.txtAdvanceReceivedAmount(), &foot.txtReceivedAmount(), &foot.txtBalanceAmt()})
        box->Text = QStringLiteral("0.00");
    for (int slot = 1; slot <= kTaxSlotCount; ++slot) {
        foot.percentBox(slot).Text = QStringLiteral("0.00");
        foot.slotBox(slot).Text = QStringLiteral("0.00");
    }
    // The captions the bill is designed with; the layout step renames the slots it turns on.
    DocumentControls& controls = doc.controls();
    controls.lblSalesDiscount().Caption = QStringLiteral("Sales &Discount %");
    controls.lblPFCharges().Caption = QStringLiteral("Pack && Forward Charges");
    for (int slot = 1; slot <= kTaxSlotCount; ++slot)
        controls.slotLabel(slot).Caption = slot <= kTaxOnlySlotCount
                                               ? QStringLiteral("Sales Tax ") + twoDigits(slot)
                                               : QStringLiteral("Others ") + twoDigits(slot - kTaxOnlySlotCount);
    controls.lblOrderNo().Caption = QStringLiteral("Sales Order No");
    // The offer card and the reward points sit in frames that other keys open.
    for (TextBox* box : {&controls.txtOfferSalesAmount(), &controls.txtOfferDisPercentage(),
                         &controls.txtOfferDiscountAmount(), &controls.txtEarnedPoints()})
        box->Visible = false;

    Form_Control_Align(doc);
    const QDate working = gWorkingDate.isValid() ? gWorkingDate : QDate::currentDate();
    doc.setDate(working);
    customerOrderDate_ = working;
    ourDCDate_ = working;
    Align_All_Controls_ForBillWiseSalesMan();
    Set_SoftControls();
    doc.setSalesSeries(1);
    headerBox(QStringLiteral("lblSalesTypeGodown")).Caption = QStringLiteral("1");
    doc.setVatBill(true);
    doc.setCustomerCode(0);
    doc.setPriceMode(SalesDocument::PriceMode::Retail);
    showDefaultVatCategory();
    doc.setVatBill(true);
    doc.setNumber(Gen_Code(QStringLiteral("Sales"), QStringLiteral("CODINGTRANS"), false));
    Grid_Align();
    entry_->grdBatch_Align();
    loadSalesTypes();
    doc.setNumber(Add_SalesNumber(false, salesTypeCode_, false));
    doc.setMode(DocumentModel::Mode::New);
    // The first bill after opening asks before it is saved, as every later one does.
    askBeforeSave_ = true;
}

void frmSales::showEvent(QShowEvent* event) {
    DocumentForm::showEvent(event);
    // The screen opens in its first field.
    if (!opened_) {
        opened_ = true;
        if (!isAncestorOf(QApplication::focusWidget())) cmbSalesType_->setFocus(Qt::OtherFocusReason);
    }
}

void frmSales::Align_All_Controls_ForBillWiseSalesMan() {
    SalesDocument& doc = *doc_;
    linePanel_ = salesLinePanel(doc.lblBatchNo().Visible, doc.lblExpiryDateLabel().Visible,
                                doc.lblDiscountPercent().Visible || doc.lblDiscountValue().Visible, CONTROLS.TaxType);
    if (linePanel_.showBothDiscounts)
        for (const char* name : {"lblDiscountPercent", "txtDiscountPercent", "lblDiscountValue", "txtDiscountValue"})
            doc.control(QString::fromLatin1(name)).Visible = true;
    strip_->arrange(linePanel_, picSales_);

    // A foot slot switched off goes to the holder whole; the others keep their places, gaps and all.
    DocumentControls& controls = doc.controls();
    QList<std::array<QString, 3>> footSlots{
        {QStringLiteral("lblPFCharges"), QStringLiteral("txtPFChargesPercent"), QStringLiteral("txtPFCharges")},
        {QStringLiteral("lblSalesDiscount"), QStringLiteral("txtSalesDiscountPercent"),
         QStringLiteral("txtSalesDiscount")}};
    for (int slot = 1; slot <= kTaxSlotCount; ++slot)
        footSlots.append({DocumentControls::slotLabelName(slot), DocumentControls::percentBoxName(slot),
                          DocumentControls::slotBoxName(slot)});
    for (const auto& names : footSlots) {
        if (controls.footBox(names[0]).Visible) continue;
        for (const QString& name : names)
            if (QWidget* w = footBand()->findChild<QWidget*>(name)) w->setParent(picSales_);
    }
    showModel();
}

void frmSales::Set_SoftControls() {
    SalesScreenSettings s;
    SalesDocument& doc = *doc_;
    DocumentControls& controls = doc.controls();
    const Recordset rs = gConnection.OpenRecordset(QStringLiteral(
        "SELECT AfterSaveMessageYN, RegionalLanguagePrintYN, OrderBillYN, AutoBillEntry, LastCustomerSaleRate, "
        "AutoRateYN, AutoQuantityYN, SalesManYN, SalesManBillwiseYN, AfterSaveAutoPrintYN FROM CONTROLS"));
    if (!rs.eof()) {
        s.AfterSaveMessage = isOne(rs, "AfterSaveMessageYN");
        s.RegionalPrint = isOne(rs, "RegionalLanguagePrintYN");
        TextBox& regional = headerBox(QStringLiteral("lblRegionlaName"));
        regional.Visible = s.RegionalPrint;
        if (s.RegionalPrint) regional.Caption = Get_RegionalFontName();
        // The sales order's number, search and date (the date and its label are the order frame's, on the
        // screen of the orders).
        const bool orders = isOne(rs, "OrderBillYN");
        controls.lblOrderNo().Visible = orders;
        controls.txtOrderNo().Visible = orders;
        controls.cmdOrderNoSearch().Visible = orders;
        s.AutoBillEntry = isOne(rs, "AutoBillEntry");
        s.LastSaleRate = isOne(rs, "LastCustomerSaleRate");
        s.AutoRate = isOne(rs, "AutoRateYN");
        const bool administrator = gUserType == 1;
        doc.txtItemRate().Enabled = !s.AutoRate || administrator;
        if (!administrator) doc.txtItemRate().Enabled = Is_Allowed(RightRateChange, gUserCode);
        s.AutoQuantity = isOne(rs, "AutoQuantityYN");
        s.SalesManEntry = isOne(rs, "SalesManYN");
        s.SalesManBillwise = s.SalesManEntry && isOne(rs, "SalesManBillwiseYN");
        s.AfterSaveAutoPrint = isOne(rs, "AfterSaveAutoPrintYN");
    }
    const Recordset rights = gConnection.OpenRecordset(
        QStringLiteral(
            "SELECT SalesEntryDelete, SalesEntryUpdate, CreditSales FROM SALESENTRYRIGHTS WHERE UserCode = ?"),
        {gUserCode});
    if (!rights.eof()) {
        s.SalesEntryDelete = isOne(rights, "SalesEntryDelete");
        s.SalesEntryUpdate = isOne(rights, "SalesEntryUpdate");
        s.CreditSales = isOne(rights, "CreditSales");
    }
    settings_ = s;

    BillSwitches& switches = doc.switches();
    switches.AutoRate = s.AutoRate;
    switches.AutoQuantityOne = s.AutoQuantity;
    switches.SalesmanEntry = s.SalesManEntry;
    switches.SalesmanBillwise = s.SalesManBillwise;
    switches.LastRateMode = s.LastSaleRate;
    switches.RegionalNameShown = s.RegionalPrint;
}

void frmSales::Grid_Align() {
    using namespace SalesGridLayout;
    const bool batches = CONTROLS.BatchNumberYN;
    const bool expiry = batches && CONTROLS.ExpDateYN;
    const QStringList& titles = headers();

    GridModel& grid = doc_->grdItem();
    grid.Clear();
    grid.setRows(2);
    grid.setFixedRows(1);
    grid.setRows(1);
    grid.setCols(kColumns);
    for (int col = 0; col < kColumns; ++col) {
        grid.setTextMatrix(0, col, titles[col]);
        grid.setColWidth(col, 0);
    }
    grid.setColWidth(SlNo, 500);
    grid.setColWidth(ItemRefNo, 1300);
    grid.setColWidth(ItemName, batches ? 3700 : 3700 + 2600);
    grid.setColWidth(UOM, 1000);
    grid.setColWidth(BatchNo, batches ? 1300 : 0);
    grid.setColWidth(ExpDate, expiry ? 1300 : 0);
    grid.setColWidth(Quantity, 1100);
    grid.setColWidth(Rate, 1100);
    grid.setColWidth(Value, 1500);
    for (int col = 0; col <= PurchasePrice; ++col)
        grid.setColAlignment(col,
                             col <= UOM || col == BatchNo || col == ExpDate ? kAlignLeftCenter : kAlignRightCenter);

    DocumentControls& controls = doc_->controls();
    const QString panels[] = {QStringLiteral("Total ==>"), QStringLiteral(" "), QString(), QStringLiteral(" ")};
    for (int panel = 1; panel <= 4; ++panel) controls.sbrTotalPanel(panel).Text = panels[panel - 1];

    GridModel& removed = doc_->grdRemovedItems();
    removed.Clear();
    removed.setRows(2);
    removed.setFixedRows(1);
    removed.setRows(1);
    removed.setCols(PurchasePrice + 1);
    const int removedWidths[] = {
        500,  0, 1500, 6000, 1000, 0, 0, 0, 0, batches ? 1500 : 0, expiry ? 1500 : 0, 1500, 1500,
        2000, 0, 0,    0,    0,    0, 0, 0, 0};
    for (int col = 0; col <= PurchasePrice; ++col) {
        removed.setTextMatrix(0, col, titles[col]);
        removed.setColWidth(col, removedWidths[col]);
        removed.setColAlignment(col, grid.ColAlignment(col));
    }
}

void frmSales::loadSalesTypes() {
    cmbSalesType_->clear();
    salesTypeCode_ = 1;
    Recordset rs = gConnection.OpenRecordset(
        QStringLiteral("SELECT SalesTypeCode, SalesTypeName FROM SALESTYPEMASTER ORDER BY SalesTypeCode"));
    for (; !rs.eof(); rs.MoveNext())
        cmbSalesType_->addItem(rs["SalesTypeName"].toString(), rs["SalesTypeCode"].toInt());
    selectDefaultSalesType();
}

void frmSales::selectDefaultSalesType() {
    salesTypeCode_ = 1;
    const int count = cmbSalesType_->count();
    if (count == 0) return;
    int index = cmbSalesType_->findData(1);
    if (index < 0) index = count >= 2 ? 1 : 0;
    cmbSalesType_->setCurrentIndex(index);
    salesTypeCode_ = cmbSalesType_->itemData(index).toInt();
}

void frmSales::showDefaultVatCategory() {
    vatCategoryCode_ = kDefaultVatCategory;
    const Recordset rs = gConnection.OpenRecordset(
        QStringLiteral("SELECT VATCategoryID, VATCategoryName FROM VATCATEGORY WHERE VATCategoryCode = ?"),
        {kDefaultVatCategory});
    if (rs.eof()) return;
    headerBox(QStringLiteral("txtVATCategoryID")).Text = rs["VATCategoryID"].toString().trimmed();
    headerBox(QStringLiteral("txtVATCategoryName")).Text = rs["VATCategoryName"].toString().trimmed();
}

}  // namespace kavrol
