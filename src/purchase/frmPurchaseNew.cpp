// A new purchase bill: the bill on the screen is dropped (its busy marks let go) and an empty one of the
// same series takes its place with the next proposed number.
#include "core/Database.h"
#include "core/Err.h"
#include "core/Public_Dec.h"
#include "core/numbering/DocNumbers.h"
#include "purchase/frmPurchase.h"

namespace kavrol {

namespace {

// The VAT category of a purchase from the company's own state, which a new bill starts with.
constexpr int kInStateCategory = 55;

}  // namespace

void frmPurchase::btnNew_Click() {
    PurchaseDocument& doc = *doc_;
    doc.setMode(DocumentModel::Mode::New);
    ReAssign_Qty();
    guarded("frmPurchase", "Clear_Fields", [this] { Clear_Fields(); });
    setFocusTo(QStringLiteral("dtpPurchaseDate"));

    doc.VATCategoryCode = kInStateCategory;
    if (GetData(QStringLiteral("VATCATEGORY"), QStringLiteral("VATCategoryCode"), kInStateCategory, QString())) {
        doc.txtVATCategoryName().Text = gLookupName.trimmed();
        doc.txtVATCategoryID().Text = gLookupRef.trimmed();
        doc.VATCategoryCode = gLookupCode;
    }
    doc.LineEdit = false;
    for (TextBox* box : {&doc.txtItemRefNo(), &doc.txtItemName(), &doc.txtFreeQuantity()}) box->Enabled = true;
    doc.btnItemAdd().Caption = QStringLiteral("&Add");
    doc.btnItemRemove().Enabled = false;
    Load_Default_ChargesPrecentage();
    doc.setIsVAT(true);
}

void frmPurchase::Clear_Fields() {
    PurchaseDocument& doc = *doc_;
    DocumentControls& foot = doc.controls();
    doc.setNumber(Gen_Code(doc.PurchaseType() == 1 ? QStringLiteral("Purchase") : QStringLiteral("DPurchase"),
                           QStringLiteral("CODINGTRANS"), false));
    doc.setDate(gWorkingDate.isValid() ? gWorkingDate : QDate::currentDate());
    doc.txtCreditDays().Text = QStringLiteral("0");

    doc.txtPONo().Text.clear();
    doc.txtVATCategoryID().Text.clear();
    doc.txtVATCategoryName().Text.clear();
    doc.VATCategoryCode = 0;
    doc.FillingSupplier = true;
    doc.txtSuppRefName().Text.clear();
    doc.txtSupplier().Text.clear();
    doc.FillingSupplier = false;
    doc.txtLorryNo().Text.clear();
    // The bill's own supplier goes with it; gSuppCode, which other screens share, stays.
    doc.setSupplierCode(0);

    const QString zero = QStringLiteral("0.00");
    for (TextBox* box :
         {&foot.txtSalesDiscount(), &foot.txtSalesDiscountPercent(), &foot.txtPFChargesPercent(), &foot.txtPFCharges(),
          &foot.txtItemTotalValue(), &doc.txtPaidAmount(), &foot.txtNetAmount(), &foot.txtBalanceAmt()})
        box->Text = zero;
    for (int slot = 1; slot <= kTaxSlotCount; ++slot) {
        foot.percentBox(slot).Text = zero;
        foot.slotBox(slot).Text = zero;
    }
    doc.lblCurrentStk().Caption = zero;

    Clear_ItemDetails();
    doc.btnSave().Enabled = true;
    doc.btnDelete().Enabled = false;
    doc.lvwItem().Clear();
    doc.lvwRemovedItems().Clear();
    doc.sbrTotal(4).Text = gQtyFormat;
    doc.sbrTotal(7).Text = zero;
}

void frmPurchase::Enable_Buttons(bool enabled) {
    doc_->btnDelete().Enabled = enabled;
    doc_->btnSave().Enabled = enabled;
}

}  // namespace kavrol
