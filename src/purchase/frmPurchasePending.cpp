// Handlers of roads not yet on this branch. Each says in the log that it is not in yet; the file goes
// when the roads join.
#include <QDebug>

#include "purchase/frmPurchase.h"

namespace kavrol {

namespace {

void notYet(const char* procedure) { qWarning() << "frmPurchase:" << procedure << "is not in yet"; }

}  // namespace

void frmPurchase::Set_SoftControl_Variables() { notYet("Set_SoftControl_Variables"); }
void frmPurchase::Form_Control_Align() { notYet("Form_Control_Align"); }
void frmPurchase::grdItem_Align() { notYet("grdItem_Align"); }
void frmPurchase::Load_Default_ChargesPrecentage() { notYet("Load_Default_ChargesPrecentage"); }
void frmPurchase::txtSuppRefName_Change() { notYet("txtSuppRefName_Change"); }
void frmPurchase::txtSuppRefName_LostFocus() { notYet("txtSuppRefName_LostFocus"); }
void frmPurchase::txtSupplier_Change() { notYet("txtSupplier_Change"); }
void frmPurchase::txtSupplier_LostFocus() { notYet("txtSupplier_LostFocus"); }
void frmPurchase::btnSupplierID_Click() { notYet("btnSupplierID_Click"); }
void frmPurchase::btnSearchSupplier_Click() { notYet("btnSearchSupplier_Click"); }
void frmPurchase::btnSupplierAdd_Click() { notYet("btnSupplierAdd_Click"); }
void frmPurchase::Set_VAT() { notYet("Set_VAT"); }
void frmPurchase::Is_SupplierLastRate() { notYet("Is_SupplierLastRate"); }
void frmPurchase::Get_SuppDueDays() { notYet("Get_SuppDueDays"); }
void frmPurchase::txtCreditDays_LostFocus() { notYet("txtCreditDays_LostFocus"); }
void frmPurchase::txtLorryNo_LostFocus() { notYet("txtLorryNo_LostFocus"); }
void frmPurchase::txtVATCategoryID_Change() { notYet("txtVATCategoryID_Change"); }
void frmPurchase::txtVATCategoryID_LostFocus() { notYet("txtVATCategoryID_LostFocus"); }
void frmPurchase::cmdVATCategoryInsert_Click() { notYet("cmdVATCategoryInsert_Click"); }
void frmPurchase::cmdVATCategoryClear_Click() { notYet("cmdVATCategoryClear_Click"); }
void frmPurchase::cmdAddVat_Click() { notYet("cmdAddVat_Click"); }
void frmPurchase::dtpPurchaseDate_LostFocus() { notYet("dtpPurchaseDate_LostFocus"); }
void frmPurchase::btnNew_Click() { notYet("btnNew_Click"); }
void frmPurchase::Clear_Fields() { notYet("Clear_Fields"); }
void frmPurchase::Enable_Buttons(bool) { notYet("Enable_Buttons"); }
void frmPurchase::btnItemAdd_Click() { notYet("btnItemAdd_Click"); }
void frmPurchase::lvwItem_Click() { notYet("lvwItem_Click"); }
void frmPurchase::btnItemRemove_Click() { notYet("btnItemRemove_Click"); }
void frmPurchase::Clear_ItemDetails() { notYet("Clear_ItemDetails"); }
void frmPurchase::btnItemNotes_Click() { notYet("btnItemNotes_Click"); }
void frmPurchase::btnExit_Click() { notYet("btnExit_Click"); }
void frmPurchase::txtItemRefNo_Change() { notYet("txtItemRefNo_Change"); }
void frmPurchase::txtItemRefNo_LostFocus() { notYet("txtItemRefNo_LostFocus"); }
void frmPurchase::txtItemName_Change() { notYet("txtItemName_Change"); }
void frmPurchase::txtItemName_LostFocus() { notYet("txtItemName_LostFocus"); }
void frmPurchase::cmdItemSearch_Click() { notYet("cmdItemSearch_Click"); }
void frmPurchase::cmdItemclear_Click() { notYet("cmdItemclear_Click"); }
void frmPurchase::cmdNewItemAdd_Click() { notYet("cmdNewItemAdd_Click"); }
void frmPurchase::txtBatchNo_LostFocus() { notYet("txtBatchNo_LostFocus"); }
void frmPurchase::txtItemQuantity_LostFocus() { notYet("txtItemQuantity_LostFocus"); }
void frmPurchase::txtFreeQuantity_LostFocus() { notYet("txtFreeQuantity_LostFocus"); }
void frmPurchase::txtItemRate_GotFocus() { notYet("txtItemRate_GotFocus"); }
void frmPurchase::txtItemRate_LostFocus() { notYet("txtItemRate_LostFocus"); }
void frmPurchase::txtDiscountPercent_LostFocus() { notYet("txtDiscountPercent_LostFocus"); }
void frmPurchase::txtDiscountValue_LostFocus() { notYet("txtDiscountValue_LostFocus"); }
void frmPurchase::txtTaxPrecentage_GotFocus() { notYet("txtTaxPrecentage_GotFocus"); }
void frmPurchase::txtTaxPrecentage_LostFocus() { notYet("txtTaxPrecentage_LostFocus"); }
void frmPurchase::txtMRPPrice_LostFocus() { notYet("txtMRPPrice_LostFocus"); }
void frmPurchase::Cal_ItemValue() { notYet("Cal_ItemValue"); }
void frmPurchase::Cal_Total() { notYet("Cal_Total"); }
void frmPurchase::Cal_NetAmount() { notYet("Cal_NetAmount"); }
void frmPurchase::txtSuppRefName_KeyDown(int&, int) { notYet("txtSuppRefName_KeyDown"); }
void frmPurchase::txtSupplier_KeyDown(int&, int) { notYet("txtSupplier_KeyDown"); }
void frmPurchase::txtVATCategoryID_KeyDown(int&, int) { notYet("txtVATCategoryID_KeyDown"); }
void frmPurchase::txtItemRefNo_KeyDown(int&, int) { notYet("txtItemRefNo_KeyDown"); }
void frmPurchase::txtItemName_KeyDown(int&, int) { notYet("txtItemName_KeyDown"); }
void frmPurchase::txtCreditDays_KeyPress(int&) { notYet("txtCreditDays_KeyPress"); }
void frmPurchase::Form_KeyPress(int&) { notYet("Form_KeyPress"); }
void frmPurchase::takeSupplier(int) { notYet("takeSupplier"); }
void frmPurchase::footBox_LostFocus(const QString&) { notYet("footBox_LostFocus"); }
double bookedTax(const PurchaseLine&) { return 0; }
bool taxesBooked(const PurchaseDocument& doc) { return doc.TaxType && doc.PurchaseType() == 1; }
void bookLineTaxes(PurchaseDocument&, bool, bool) { notYet("bookLineTaxes"); }
bool Check_Stock(PurchaseDocument&, const PurchaseLine&) { return true; }
bool frmPurchase::Form_KeyDown(QKeyEvent* key) { return DocumentForm::Form_KeyDown(key); }
void frmPurchase::Form_Unload() {}
bool frmPurchase::queryUnload() { return true; }
void frmPurchase::Form_Load() { notYet("Form_Load"); }

}  // namespace kavrol
