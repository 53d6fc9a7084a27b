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
void frmPurchase::btnSave_Click() { notYet("btnSave_Click"); }
void frmPurchase::btnDelete_Click() { notYet("btnDelete_Click"); }
void frmPurchase::txtPurchaseNo_LostFocus() { notYet("txtPurchaseNo_LostFocus"); }
void frmPurchase::btnSearchPNO_Click() { notYet("btnSearchPNO_Click"); }
void frmPurchase::cmdSupplierRefSearch_Click() { notYet("cmdSupplierRefSearch_Click"); }
void frmPurchase::cmdSupplierRefClear_Click() { notYet("cmdSupplierRefClear_Click"); }
void frmPurchase::cmdPOSearch_Click() { notYet("cmdPOSearch_Click"); }
void frmPurchase::ReAssign_Qty() { notYet("ReAssign_Qty"); }
void frmPurchase::txtSuppRefName_KeyDown(int&, int) { notYet("txtSuppRefName_KeyDown"); }
void frmPurchase::txtSupplier_KeyDown(int&, int) { notYet("txtSupplier_KeyDown"); }
void frmPurchase::txtVATCategoryID_KeyDown(int&, int) { notYet("txtVATCategoryID_KeyDown"); }
void frmPurchase::txtPurchaseNo_KeyDown(int&, int) { notYet("txtPurchaseNo_KeyDown"); }
void frmPurchase::txtLorryNo_KeyDown(int&, int) { notYet("txtLorryNo_KeyDown"); }
void frmPurchase::txtPONo_KeyDown(int&, int) { notYet("txtPONo_KeyDown"); }
void frmPurchase::txtCreditDays_KeyPress(int&) { notYet("txtCreditDays_KeyPress"); }
void frmPurchase::Form_KeyPress(int&) { notYet("Form_KeyPress"); }
void frmPurchase::takeSupplier(int) { notYet("takeSupplier"); }
bool frmPurchase::Form_KeyDown(QKeyEvent* key) { return lineKeyDown(key) || DocumentForm::Form_KeyDown(key); }
void frmPurchase::Form_Unload() {}
bool frmPurchase::queryUnload() { return true; }
void frmPurchase::Form_Load() { notYet("Form_Load"); }

}  // namespace kavrol
