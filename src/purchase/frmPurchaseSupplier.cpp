// The supplier of the purchase bill and what taking one sets (its code, credit days, last-rate flag, VAT
// category and VAT or CST kind), the VAT category chosen by hand, the due date and the supplier's invoice
// number. The supplier and category boxes are ID/name pairs over MasterIdBoxes on the screen's model.
#include <QLineEdit>
#include <limits>

#include "core/Database.h"
#include "core/Err.h"
#include "core/FormFactory.h"
#include "core/NumText.h"
#include "core/Public_Dec.h"
#include "core/Settings.h"
#include "core/TaxBasis.h"
#include "core/picklists/MasterIdBoxes.h"
#include "core/picklists/PickList.h"
#include "engine/TaxLookups.h"
#include "platform/GridView.h"
#include "platform/RuntimeError.h"
#include "purchase/frmPurchase.h"

namespace kavrol {

using namespace PurchaseKeys;

namespace {

// The VAT categories of a purchase from the company's own state and from another state.
constexpr int kInStateCategory = 55;
constexpr int kOutOfStateCategory = 54;

// The latest date a date box takes.
const QDate kLastDate(9999, 12, 31);

}  // namespace

MasterIdBoxes frmPurchase::supplierBoxes() {
    MasterIdBoxes b = MasterIdBoxes::Supplier(findChild<QLineEdit*>(QStringLiteral("txtSuppRefName")),
                                              findChild<QLineEdit*>(QStringLiteral("txtSupplier")), supplierCode_);
    b.dropDown = grdIdSearch_;
    b.idText = &doc_->txtSuppRefName().Text;
    b.nameText = &doc_->txtSupplier().Text;
    b.searchActive = &doc_->SearchOpen;
    return b.onBillHeader();
}

MasterIdBoxes frmPurchase::vatCategoryBoxes() {
    MasterIdBoxes b = MasterIdBoxes::PurchaseVatCategory(findChild<QLineEdit*>(QStringLiteral("txtVATCategoryID")),
                                                         findChild<QLineEdit*>(QStringLiteral("txtVATCategoryName")),
                                                         doc_->VATCategoryCode);
    b.idText = &doc_->txtVATCategoryID().Text;
    b.nameText = &doc_->txtVATCategoryName().Text;
    b.searchActive = &doc_->SearchOpen;
    b.onBillHeader();
    b.notFound = QStringLiteral(" ID Not Exist ");
    return b;
}

void frmPurchase::showIdSearchUnder(const char* box) {
    if (!grdIdSearch_->isHidden()) placeBelow(grdIdSearch_, widgetNamed(QString::fromLatin1(box)));
}

void frmPurchase::takeSupplier(int suppCode) {
    PurchaseDocument& doc = *doc_;
    doc.setSupplierCode(suppCode);
    gSuppCode = suppCode;
    Get_SuppDueDays();
    Is_SupplierLastRate();
    Set_VAT();
}

void frmPurchase::showSupplier(int suppCode) {
    PurchaseDocument& doc = *doc_;
    if (!GetData(QStringLiteral("SUPPLIER"), QStringLiteral("SuppCode"), suppCode, QString())) return;
    doc.FillingSupplier = true;
    doc.txtSuppRefName().Text = gLookupRef.trimmed();
    doc.txtSupplier().Text = gLookupName.trimmed();
    doc.FillingSupplier = false;
}

void frmPurchase::closeIdSearch() {
    grdIdSearch_->grid()->setRows(0);
    grdIdSearch_->setVisible(false);
}

// ---- the supplier boxes ----

void frmPurchase::txtSuppRefName_Change() {
    if (!CONTROLS.DropDownSearchYN || doc_->FillingSupplier) return;
    supplierBoxes().typeAhead();
    showIdSearchUnder("txtSuppRefName");
}

void frmPurchase::txtSupplier_Change() {
    PurchaseDocument& doc = *doc_;
    if (doc.txtSupplier().Text.trimmed().isEmpty()) {
        closeIdSearch();
        return;
    }
    if (CONTROLS.BarCodeYN || !CONTROLS.DropDownSearchYN || doc.FillingSupplier) return;
    doc.txtSuppRefName().Text.clear();
    supplierBoxes().typeAheadByName();
    showIdSearchUnder("txtSuppRefName");
}

void frmPurchase::txtSuppRefName_KeyDown(int& keyCode, int /*shift*/) {
    if (keyCode == kKeyF2) {
        const int chosen = ShowSearch(QString::fromLatin1(supplierBoxes().searchSql), {}, doc_->SearchOpen);
        if (chosen <= 0) {
            // A cancelled pick-list leaves the bill without a supplier and the boxes as they are.
            doc_->setSupplierCode(0);
            gSuppCode = 0;
            return;
        }
        closeIdSearch();
        if (GetData(QStringLiteral("SUPPLIER"), QStringLiteral("SuppCode"), chosen, QString())) {
            showSupplier(chosen);
            takeSupplier(chosen);
            if (doc_->txtItemRefNo().Enabled) setFocusTo(QStringLiteral("txtItemRefNo"));
        } else {
            doc_->txtSuppRefName().Text.clear();
            doc_->txtSupplier().Text.clear();
            doc_->setSupplierCode(0);
            gSuppCode = 0;
        }
    } else if (keyCode == kKeyInsert) {
        btnSupplierAdd_Click();
    }
    supplierBoxes().navigate(keyCode);
}

void frmPurchase::txtSuppRefName_LostFocus() {
    PurchaseDocument& doc = *doc_;
    if (doc.SearchOpen || doc.txtSuppRefName().Text.trimmed().isEmpty()) return;
    supplierCode_ = doc.SupplierCode();
    // The highlighted row of an open list wins over the typed ID; the boxes then show that row.
    const MasterIdBoxes::Left left = supplierBoxes().lostFocusMasterID();
    if (left != MasterIdBoxes::Left::Typed && left != MasterIdBoxes::Left::FromList) return;
    takeSupplier(supplierCode_);
}

void frmPurchase::txtSupplier_KeyDown(int& keyCode, int /*shift*/) {
    if (keyCode == kKeyEnter) {
        txtSupplier_LostFocus();
        return;
    }
    supplierBoxes().navigate(keyCode);
}

void frmPurchase::txtSupplier_LostFocus() {
    PurchaseDocument& doc = *doc_;
    if (doc.SearchOpen || doc.txtSupplier().Text.trimmed().isEmpty() || !CONTROLS.DropDownSearchYN) return;
    const MasterIdBoxes b = supplierBoxes();
    if (!b.listShowsRows()) return;
    const GridModel& grid = *grdIdSearch_->grid();
    const int chosen = int(Val(grid.TextMatrix(grid.Row(), 0)));
    closeIdSearch();
    if (!GetData(QStringLiteral("SUPPLIER"), QStringLiteral("SuppCode"), chosen, QString())) return;
    showSupplier(chosen);
    takeSupplier(chosen);
    if (doc.txtItemRefNo().Enabled) setFocusTo(QStringLiteral("txtItemRefNo"));
}

void frmPurchase::btnSearchSupplier_Click() {
    int keyCode = kKeyF2;
    txtSuppRefName_KeyDown(keyCode, 0);
}

void frmPurchase::btnSupplierAdd_Click() { openMaster("frmSupplier"); }

void frmPurchase::btnSupplierID_Click() {
    PurchaseDocument& doc = *doc_;
    doc.setSupplierCode(0);
    gSuppCode = 0;
    doc.FillingSupplier = true;
    doc.txtSuppRefName().Text.clear();
    doc.txtSupplier().Text.clear();
    doc.FillingSupplier = false;
    closeIdSearch();
    setFocusTo(QStringLiteral("txtSuppRefName"));
}

void frmPurchase::openMaster(const char* formName) {
    showModel();
    KForm* master = createForm(QString::fromLatin1(formName));
    if (!master)
        Err.Raise(5, PurchaseDocument::formName(), QString::fromLatin1(formName) + QStringLiteral(" is not available"));
    AddMasterRecord(master, doc_->SearchOpen, false);
}

// ---- what a supplier brings ----

void frmPurchase::Set_VAT() {
    guarded("frmPurchase", "Set_VAT", [&] {
        PurchaseDocument& doc = *doc_;
        const int supplierState = Get_SupStateCode(doc.SupplierCode());
        const int companyState = Get_CoStateCode();
        doc.VATCategoryCode = supplierState == companyState ? kInStateCategory : kOutOfStateCategory;
        if (GetData(QStringLiteral("VATCATEGORY"), QStringLiteral("VATCategoryCode"), doc.VATCategoryCode, QString())) {
            doc.txtVATCategoryName().Text = gLookupName.trimmed();
            doc.txtVATCategoryID().Text = gLookupRef.trimmed();
            doc.VATCategoryCode = gLookupCode;
        }
        const bool vat = supplierState == companyState;
        if (vat == doc.IsVAT()) return;
        // The bill never mixes the two kinds: each line's booked tax moves to the slot of the new kind.
        const bool booked = doc.taxesBooked();
        doc.moveLineTaxes(booked, doc.IsVAT(), booked, vat);
        doc.setIsVAT(vat);
        if (booked && doc.lineCount() > 0) Cal_NetAmount();
    });
}

void frmPurchase::Is_SupplierLastRate() {
    doc_->SupplierLastRate = guarded("frmPurchase", "Is_SupplierLastRate", false, [&] {
        const Recordset rs = gConnection.OpenRecordset(
            QStringLiteral("SELECT SuppSTDDiscount FROM SUPPLIER WHERE SuppCode = ?"), {doc_->SupplierCode()});
        return !rs.eof() && !rs["SuppSTDDiscount"].isNull() && rs["SuppSTDDiscount"].toDouble() == 1;
    });
}

void frmPurchase::Get_SuppDueDays() {
    const Recordset rs = gConnection.OpenRecordset(
        QStringLiteral("SELECT SuppDueDays FROM SUPPLIER WHERE SuppCode = ?"), {doc_->SupplierCode()});
    int days = 0;
    if (!rs.eof() && !rs["SuppDueDays"].isNull()) {
        const double stored = rs["SuppDueDays"].toDouble();
        // The credit days are a 16-bit number: a larger stored value ends the caller here.
        if (stored > std::numeric_limits<short>::max() || stored < std::numeric_limits<short>::min())
            raiseError(6, QStringLiteral("frmPurchase"), QStringLiteral("Overflow"));
        days = int(stored);
    }
    doc_->txtCreditDays().Text = QString::number(days);
}

void frmPurchase::txtCreditDays_KeyPress(int& keyAscii) {
    if (!(keyAscii == 8 || (keyAscii >= '0' && keyAscii <= '9'))) keyAscii = 0;
}

void frmPurchase::txtCreditDays_LostFocus() {
    PurchaseDocument& doc = *doc_;
    const QDate base = doc.dtpPODate().Value;
    const double days = Val(doc.txtCreditDays().Text);
    // A due date the date box cannot show leaves the due date as it was.
    if (!base.isValid() || days > double(base.daysTo(kLastDate))) return;
    doc.dtpFinalDate().Value = base.addDays(qint64(days));
}

void frmPurchase::txtLorryNo_LostFocus() { doc_->txtLorryNo().Text = doc_->txtLorryNo().Text.toUpper(); }

void frmPurchase::cmdSupplierRefSearch_Click() {
    int keyCode = kKeyF2;
    txtLorryNo_KeyDown(keyCode, 0);
}

void frmPurchase::cmdSupplierRefClear_Click() {
    doc_->txtLorryNo().Text.clear();
    setFocusTo(QStringLiteral("txtLorryNo"));
}

// ---- the VAT category ----

void frmPurchase::txtVATCategoryID_KeyDown(int& keyCode, int /*shift*/) {
    if (keyCode != kKeyF2) return;
    PurchaseDocument& doc = *doc_;
    const MasterIdBoxes b = vatCategoryBoxes();
    const int chosen = ShowSearch(QString::fromLatin1(b.searchSql), {}, doc.SearchOpen);
    doc.VATCategoryCode = chosen;
    if (chosen <= 0) return;
    setFocusTo(QStringLiteral("txtVATCategoryID"));
    // The row chosen, or empty boxes when it is gone.
    b.showCode(chosen);
}

void frmPurchase::txtVATCategoryID_LostFocus() {
    PurchaseDocument& doc = *doc_;
    if (doc.SearchOpen || doc.txtVATCategoryID().Text.trimmed().isEmpty()) return;
    MasterIdBoxes b = vatCategoryBoxes();
    // A typed ID shows its row as stored.
    b.trimmed = false;
    b.findMasterID();
}

void frmPurchase::cmdVATCategoryInsert_Click() {
    int keyCode = kKeyF2;
    txtVATCategoryID_KeyDown(keyCode, 0);
}

void frmPurchase::cmdVATCategoryClear_Click() {
    vatCategoryBoxes().reset();
    setFocusTo(QStringLiteral("txtVATCategoryID"));
}

void frmPurchase::cmdAddVat_Click() { openMaster("frmVatCategory"); }

}  // namespace kavrol
