// Loading a stored purchase bill onto the screen (the number box, its pick-list and that of the supplier
// invoice box) and bringing a pending purchase order into the bill.
#include "core/Public_Dec.h"
#include "core/picklists/PickList.h"
#include "platform/MsgBox.h"
#include "purchase/PurchaseBillLoad.h"
#include "purchase/PurchaseOrderIn.h"
#include "purchase/frmPurchase.h"

namespace kavrol {

void frmPurchase::txtPurchaseNo_KeyDown(int& keyCode, int /*shift*/) {
    if (keyCode == PurchaseKeys::kKeyF2) {
        const DocumentQuery bills = purchaseNoSearch(*doc_);
        loadChosenBill(bills.sql, bills.binds);
    }
}

void frmPurchase::btnSearchPNO_Click() {
    int key = PurchaseKeys::kKeyF2;
    txtPurchaseNo_KeyDown(key, 0);
}

void frmPurchase::txtLorryNo_KeyDown(int& keyCode, int /*shift*/) {
    if (keyCode == PurchaseKeys::kKeyF2) {
        const DocumentQuery bills = supplierInvoiceSearch(*doc_);
        loadChosenBill(bills.sql, bills.binds);
    }
}

void frmPurchase::loadChosenBill(const QString& sql, const QVariantList& binds) {
    const QString chosen = ShowDocumentSearch(sql, binds, doc_->SearchOpen);
    if (chosen.trimmed().isEmpty()) return;
    doc_->setNumber(chosen);
    txtPurchaseNo_LostFocus();
}

void frmPurchase::txtPurchaseNo_LostFocus() {
    PurchaseDocument& doc = *doc_;
    const QString purchaseNo = doc.number().trimmed();
    if (doc.SearchOpen || purchaseNo.isEmpty()) return;
    // The bill on display is not read again over the changes made to it.
    if (doc.isEditing() && doc.txtPurchaseNo().Tag == purchaseNo) return;
    Value_ReAssign();
}

void frmPurchase::Value_ReAssign() {
    PurchaseDocument& doc = *doc_;
    const QString purchaseNo = doc.number().trimmed();
    if (!purchaseBillLoadable(purchaseNo)) {
        doc.setMode(DocumentModel::Mode::New);
        // A new bill goes on at its date, unless the operator went to another box of the screen.
        const QString focused = focusedControl();
        if (focused.isEmpty() || focused == QLatin1String("txtPurchaseNo"))
            setFocusTo(QStringLiteral("dtpPurchaseDate"));
        return;
    }
    // The screen leaves the bill it showed.
    ReAssign_Qty();
    const PurchaseLoadResult loaded = loadPurchaseBill(doc, purchaseNo);
    if (loaded == PurchaseLoadResult::Loaded) {
        doc.txtPurchaseNo().Tag = purchaseNo;
        Is_SupplierLastRate();
        txtCreditDays_LostFocus();
    } else if (loaded == PurchaseLoadResult::NoLines) {
        showModel();
        MsgBox(QStringLiteral("Purchase Items Details Not Available For This PurchaseNo."), vbExclamation, Caption());
        btnNew_Click();
    }
    Cal_Total();
}

void frmPurchase::txtPONo_KeyDown(int& keyCode, int /*shift*/) {
    if (keyCode != PurchaseKeys::kKeyF2) return;
    PurchaseDocument& doc = *doc_;
    const DocumentQuery q = pendingOrderSearch(doc);
    doc.txtPONo().Text = ShowDocumentSearch(q.sql, q.binds, doc.SearchOpen);
    if (doc.txtPONo().Text.trimmed().isEmpty()) return;
    Restore_POItems();
}

void frmPurchase::cmdPOSearch_Click() {
    int key = PurchaseKeys::kKeyF2;
    txtPONo_KeyDown(key, 0);
}

void frmPurchase::Restore_POItems() {
    if (kavrol::Restore_POItems(*doc_)) {
        Is_SupplierLastRate();
        Get_SuppDueDays();
        txtCreditDays_LostFocus();
    }
    // The totals follow the lines, also when the order brought none in place of those it replaced.
    Cal_NetAmount();
}

}  // namespace kavrol
