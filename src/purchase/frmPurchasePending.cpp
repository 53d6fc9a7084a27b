// Handlers of roads not yet on this branch. Each says in the log that it is not in yet; the file goes
// when the roads join.
#include <QDebug>

#include "purchase/frmPurchase.h"

namespace kavrol {

namespace {

void notYet(const char* procedure) { qWarning() << "frmPurchase:" << procedure << "is not in yet"; }

}  // namespace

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
void frmPurchase::txtItemRefNo_KeyDown(int&, int) { notYet("txtItemRefNo_KeyDown"); }
void frmPurchase::txtItemName_KeyDown(int&, int) { notYet("txtItemName_KeyDown"); }
void frmPurchase::footBox_LostFocus(const QString&) { notYet("footBox_LostFocus"); }
bool Check_Stock(PurchaseDocument&, const PurchaseLine&) { return true; }

}  // namespace kavrol
