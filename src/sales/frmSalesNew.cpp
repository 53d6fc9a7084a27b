// A new bill, the close button, the sales type and the settling of the line in hand; and the buttons whose
// work the printing brings.
#include <QComboBox>

#include "core/Public_Dec.h"
#include "core/numbering/DocNumbers.h"
#include "engine/TaxLookups.h"
#include "sales/frmSales.h"

namespace kavrol {

void frmSales::btnNew_Click() {
    SalesDocument& doc = *doc_;
    Align_All_Controls_ForBillWiseSalesMan();
    doc.lvwGodownItems().Clear();
    doc.lvwFreeItemInfo().Clear();
    doc.lvwRemovedFreeItemInfo().Clear();
    doc.line().LineGroupCode = 0;
    doc.grdItem().setRows(1);
    doc.grdRemovedItems().setRows(1);
    doc.lvwDupItem().Clear();
    doc.lvwRemovedDupItem().Clear();
    doc.lvwRate().Clear();
    doc.lvwRateBox().Visible = false;

    doc.setMode(DocumentModel::Mode::New);
    for (const char* name : {"btnRemove", "btnPrint", "cmdPreview"})
        headerBox(QString::fromLatin1(name)).Enabled = false;
    doc.line().EditRow = 0;
    doc.controls().lblBillAmount().Caption = QStringLiteral("0.0");

    gSalesManCode = 0;
    doc.setCustomerCode(0);
    gItemCode = 0;
    gDoctorCode = 0;

    selectDefaultSalesType();
    doc.setNumber(Add_SalesNumber(false, salesTypeCode_, doc.SalesSeries() == 2));

    for (const char* name : {"txtCustomer", "txtCustRefName", "lblAddr1", "lblAddr2", "lblAddr3", "lblAddr4",
                             "lblAddr5", "txtCustomerOrderNo", "txtOurDCNumber", "txtDeliveryMode", "txtPaymentTerms",
                             "txtNoOfPackages", "txtDocumentThrough"}) {
        TextBox& box = headerBox(QString::fromLatin1(name));
        box.Text.clear();
        box.Caption.clear();
    }
    showDefaultVatCategory();
    doc.setDate(gWorkingDate.isValid() ? gWorkingDate : QDate::currentDate());
    doc.controls().txtOrderNo().Text.clear();

    DocumentControls& controls = doc.controls();
    QList<TextBox*> foot{&controls.txtSalesDiscountPercent(),
                         &controls.txtPFChargesPercent(),
                         &controls.txtSalesDiscount(),
                         &controls.txtPFCharges(),
                         &controls.txtItemTotalValue(),
                         &controls.txtNetAmount(),
                         &controls.txtAdvanceReceivedAmount(),
                         &controls.txtReceivedAmount(),
                         &controls.txtBalanceAmt()};
    for (int slot = 1; slot <= kTaxSlotCount; ++slot) foot << &controls.percentBox(slot) << &controls.slotBox(slot);
    for (TextBox* box : foot) box->Text = QStringLiteral("0.00");
    Load_Default_ChargesPercentage(controls);
    entry_->Clear_ItemDetails();
    doc.line().RatePicked = false;

    clearStoredHeader();
    doc.txtSalesManID().Text.clear();
    doc.txtSalesManName().Text.clear();
    gSalesManCode = 0;
    gDoctorCode = 0;
    clearHeaderLookups();
    customerOrderDate_ = QDate::currentDate();
    ourDCDate_ = QDate::currentDate();
    headerBox(QStringLiteral("txtCreditDays")).Text = QStringLiteral("0");
    controls.sbrTotalPanel(2).Text = QStringLiteral("0");
    doc.grdItem().setRows(1);
    askBeforeSave_ = true;
    // The received box follows the amount due again until the operator types into it.
    doc.setReceivedFollowsNet(true);
    clearCardFrames();
    showModel();
    setFocusTo(QStringLiteral("txtCustRefName"));
}

void frmSales::btnExit_Click() { Unload(); }

void frmSales::cmbSalesType_Click() {
    const int index = cmbSalesType_->currentIndex();
    if (index < 0) return;
    salesTypeCode_ = cmbSalesType_->itemData(index).toInt();
    // The proposal is of the screen's own series.
    if (doc_->Tag() == QLatin1String("0"))
        doc_->setNumber(Add_SalesNumber(false, salesTypeCode_, doc_->SalesSeries() == 2));
}

void frmSales::Lost_Focus() {
    entry_->txtItemQuantity_LostFocus();
    entry_->txtItemRate_GotFocus();
    entry_->txtItemRate_LostFocus();
}

void frmSales::btnPrint_Click() {
    Lost_Focus();
    printBill(false);
}

void frmSales::cmdPreview_Click() {
    Lost_Focus();
    printBill(true);
}

}  // namespace kavrol
