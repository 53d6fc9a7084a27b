// The save road of the purchase bill (the Save button and F10) with its data check and the busy marks of
// a stored bill being changed, and the deletion of a stored bill.
#include "core/DayOver.h"
#include "core/Err.h"
#include "core/ItemAttributes.h"
#include "core/Public_Dec.h"
#include "core/RunningCounters.h"
#include "core/Settings.h"
#include "core/users/UserRights.h"
#include "platform/MsgBox.h"
#include "purchase/PurchaseBillDelete.h"
#include "purchase/PurchaseBillStore.h"
#include "purchase/PurchaseLines.h"
#include "purchase/frmPurchase.h"

namespace kavrol {

namespace {

constexpr short kAdministratorType = 1;
constexpr int kDefaultVATCategory = 55;

}  // namespace

void frmPurchase::btnSave_Click() {
    PurchaseDocument& doc = *doc_;
    auto tell = [this](const QString& text, int style) {
        showModel();
        MsgBox(text, style, Caption());
    };

    // Lines brought from an order get their batch and expiry only now.
    if (!purchaseOrderOf(doc.txtPONo().Text).isEmpty() && CONTROLS.BatchNumberYN) {
        for (int item = 1; item <= doc.lineCount(); ++item) {
            const PurchaseLine line = doc.line(item);
            QString missing;
            if (IsBatchNoRequired(line.ItemCode) && line.BatchNo.trimmed().isEmpty())
                missing = QStringLiteral(" Batch no Should not be Empty ");
            else if (CONTROLS.ExpDateYN && IsExpiryDateRequired(line.ItemCode) &&
                     doc.lvwItem().cell(item, PurchaseListLayout::ExpDate).trimmed().isEmpty())
                missing = QStringLiteral(" Exp Date Should not be Empty ");
            if (missing.isEmpty()) continue;
            doc.lvwItem().setSelectedItem(item);
            tell(missing, vbInformation);
            return;
        }
    }
    if (!Check_UserRights(PurchaseDocument::formName(), doc.isEditing() ? kRightUpdate : kRightSave)) {
        tell(QStringLiteral(" Access Denied "), vbCritical);
        return;
    }
    if (!doc.btnSave().Enabled) return;
    if (!Data_Check()) return;
    if (!ChkDayOver(doc.date())) return;

    if (doc.isEditing()) {
        if (!purchaseBillStored(doc.number())) {
            // Another counter deleted the bill: it is saved again as a new one.
            doc.setMode(DocumentModel::Mode::New);
        } else if (gUserType != kAdministratorType) {
            tell(QStringLiteral(" Access Denied "), vbCritical);
            Enable_Buttons(false);
            return;
        } else {
            Enable_Buttons(true);
        }
    }

    using Result = PurchaseSaveOutcome::Result;
    const bool adding = !doc.isEditing();
    if (adding) Cal_NetAmount();
    const PurchaseSaveOutcome outcome = savePurchaseBill(doc);
    switch (outcome.result) {
        case Result::Saved:
            tell(QStringLiteral("New Purchase Details Added Successfully"), vbInformation);
            break;
        case Result::Updated:
            tell(QStringLiteral("Given Purchase Details Are Updated Successfully"), vbInformation);
            break;
        case Result::NumberExists:
            tell(QStringLiteral(" This Purchase No Already Exist"), vbCritical);
            if (doc.txtPurchaseNo().Enabled) setFocusTo(QStringLiteral("txtPurchaseNo"), true);
            tell(QStringLiteral("Error On Adding Purchase Details.."), vbExclamation);
            return;
        case Result::NotFound:
        case Result::Failed:
            tell(adding ? QStringLiteral("Error On Adding Purchase Details..")
                        : QStringLiteral("Error On Purchase Updating... Please Contact Vendor"),
                 vbExclamation);
            return;
    }
    btnNew_Click();
}

bool frmPurchase::Data_Check() {
    return guarded("frmPurchase", "Data_Check", false, [&] {
        PurchaseDocument& doc = *doc_;
        auto refuse = [&](const QString& text, int style, const QString& focus) {
            showModel();
            MsgBox(text, style, Caption());
            if (!focus.isEmpty()) setFocusTo(focus);
            return false;
        };
        if (doc.number().trimmed().isEmpty())
            return refuse(QStringLiteral("Please Give Proper Purchase Number"), vbExclamation,
                          QStringLiteral("txtPurchaseNo"));
        if (doc.txtSuppRefName().Text.trimmed().isEmpty())
            return refuse(QStringLiteral("Please Select Supplier Id  Correctly "), vbExclamation,
                          QStringLiteral("txtSuppRefName"));
        if (doc.SupplierCode() <= 0)
            return refuse(QStringLiteral("Supplier Code Should not be Zero "), vbInformation,
                          QStringLiteral("txtSuppRefName"));
        if (doc.lineCount() == 0)
            return refuse(QStringLiteral("Atleast One Item To Need For Creating Purchase '''"), vbExclamation,
                          QStringLiteral("txtItemRefNo"));
        if (doc.txtVATCategoryID().Text.trimmed().isEmpty()) {
            // The in-state category; its code is stored even when the category is not on file.
            doc.VATCategoryCode = kDefaultVATCategory;
            if (GetData(QStringLiteral("VATCATEGORY"), QStringLiteral("VATCategoryCode"), kDefaultVATCategory,
                        QString())) {
                doc.txtVATCategoryName().Text = gLookupName.trimmed();
                doc.txtVATCategoryID().Text = gLookupRef.trimmed();
                doc.VATCategoryCode = gLookupCode;
            }
        }
        if (doc.isEditing() && purchaseHasReturn(doc.number()))
            return refuse(PurchaseDeleteOutcome{PurchaseDeleteOutcome::Result::HasReturn}.message(), vbInformation,
                          QString());
        if (!takePurchaseMarks(doc)) return refuse(itemBusyMessage(), vbInformation, QString());
        return true;
    });
}

void frmPurchase::ReAssign_Qty() {
    guarded("frmPurchase", "ReAssign_Qty", [&] { releasePurchaseMarks(*doc_); });
}

void frmPurchase::btnDelete_Click() {
    PurchaseDocument& doc = *doc_;
    const QString purchaseNo = doc.number().trimmed();
    auto tell = [this](const QString& text, int style) {
        showModel();
        return MsgBox(text, style, Caption());
    };
    if (!Check_UserRights(PurchaseDocument::formName(), kRightDelete)) {
        tell(QStringLiteral("Access Denied "), vbCritical);
        return;
    }
    if (!doc.btnDelete().Enabled) return;
    if (purchaseHasReturn(purchaseNo)) {
        tell(PurchaseDeleteOutcome{PurchaseDeleteOutcome::Result::HasReturn}.message(), vbInformation);
        return;
    }
    if (doc.lineCount() == 0) {
        tell(QStringLiteral("Item Should not be Blank "), vbInformation);
        return;
    }
    if (!ChkDayOver(doc.date())) return;
    if (const std::optional<PurchaseDeleteOutcome> refused = purchaseDeleteRefusal(purchaseNo)) {
        tell(refused->message(), refused->icon());
        return;
    }
    // A line whose goods have gone out since is shown before the question.
    if (CONTROLS.StockCheckingYN) {
        for (int item = 1; item <= doc.lineCount(); ++item) {
            if (Check_Stock(doc, doc.line(item))) continue;
            doc.lvwItem().setSelectedItem(item);
            lvwItem_Click();
            break;
        }
    }
    if (tell(QStringLiteral("Are U Sure Want To Remove This Purchase No.!!"), vbQuestion + vbYesNo) != vbYes) return;
    const PurchaseDeleteOutcome outcome = deletePurchaseBill(purchaseNo);
    if (outcome.result != PurchaseDeleteOutcome::Result::Deleted) {
        tell(outcome.message(), outcome.icon());
        return;
    }
    tell(QStringLiteral("Given Purchase Number Is Deleted Successfully"), vbInformation);
    btnNew_Click();
}

}  // namespace kavrol
