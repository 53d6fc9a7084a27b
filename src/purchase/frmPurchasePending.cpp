// Handlers of roads not yet on this branch. Each says in the log that it is not in yet; the file goes
// when the roads join.
#include <QDebug>

#include "purchase/frmPurchase.h"

namespace kavrol {

namespace {

void notYet(const char* procedure) { qWarning() << "frmPurchase:" << procedure << "is not in yet"; }

}  // namespace

void frmPurchase::btnSave_Click() { notYet("btnSave_Click"); }
void frmPurchase::btnDelete_Click() { notYet("btnDelete_Click"); }
void frmPurchase::txtPurchaseNo_LostFocus() { notYet("txtPurchaseNo_LostFocus"); }
void frmPurchase::btnSearchPNO_Click() { notYet("btnSearchPNO_Click"); }
void frmPurchase::cmdPOSearch_Click() { notYet("cmdPOSearch_Click"); }
void frmPurchase::ReAssign_Qty() { notYet("ReAssign_Qty"); }
void frmPurchase::txtPurchaseNo_KeyDown(int&, int) { notYet("txtPurchaseNo_KeyDown"); }
void frmPurchase::txtLorryNo_KeyDown(int&, int) { notYet("txtLorryNo_KeyDown"); }
void frmPurchase::txtPONo_KeyDown(int&, int) { notYet("txtPONo_KeyDown"); }

}  // namespace kavrol
