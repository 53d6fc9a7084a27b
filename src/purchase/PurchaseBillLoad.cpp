#include "purchase/PurchaseBillLoad.h"

#include "core/Err.h"
#include "core/ItemAttributes.h"
#include "core/NumText.h"
#include "core/Public_Dec.h"
#include "core/TaxBasis.h"
#include "engine/TaxLookups.h"

namespace kavrol {

using namespace PurchaseListLayout;

namespace {

const QString kAmount = QStringLiteral("0.00");
// The expiry a line without one is stored with.
const QDate kNoExpiry(1900, 1, 1);

double number(const Field& f) { return f.isNull() ? 0 : Val(f.text()); }
QString amount(const Field& f) { return Format(number(f), kAmount); }

// An ordinary purchase: no transfer in, no opening stock.
const QString kOrdinary = QStringLiteral("COALESCE(P.EntryTypeIn, 0) = 0");

void setHeader(PurchaseDocument& doc, const Recordset& rs) {
    DocumentControls& c = doc.controls();
    doc.setMode(DocumentModel::Mode::Editing);
    doc.btnDelete().Enabled = true;
    doc.setDate(rs["PurchaseDate"].isNull() ? QDate() : rs["PurchaseDate"].toDate());

    int supplier = rs["Supplier"].isNull() ? 0 : rs["Supplier"].toInt();
    doc.setIsVAT(Get_SupStateCode(supplier) == Get_CoStateCode());
    doc.FillingSupplier = true;
    if (supplier > 0 && GetData(QStringLiteral("SUPPLIER"), QStringLiteral("SuppCode"), supplier, QString())) {
        doc.txtSuppRefName().Text = gLookupRef;
        doc.txtSupplier().Text = gLookupName;
    } else {
        doc.txtSuppRefName().Text.clear();
        doc.txtSupplier().Text.clear();
        supplier = 0;
    }
    doc.FillingSupplier = false;
    doc.setSupplierCode(supplier);
    gSuppCode = supplier;

    doc.txtLorryNo().Text = rs["LorryNo"].isNull() ? QString() : rs["LorryNo"].text();
    c.txtSalesDiscountPercent().Text = amount(rs["SalesDiscountPercent"]);
    c.txtSalesDiscount().Text = amount(rs["SalesDiscount"]);
    c.txtPFChargesPercent().Text = amount(rs["PFChargesPercent"]);
    c.txtPFCharges().Text = amount(rs["PFCharges"]);
    for (int slot = 1; slot <= kTaxSlotCount; ++slot) {
        const bool tax = slot <= kTaxOnlySlotCount;
        const QString n = QStringLiteral("%1").arg(tax ? slot : slot - kTaxOnlySlotCount, 2, 10, QLatin1Char('0'));
        const QString stem = tax ? QStringLiteral("SalesTax") : QStringLiteral("SalesOtherCharges");
        c.percentBox(slot).Text = amount(rs[stem + QStringLiteral("Percent") + n]);
        c.slotBox(slot).Text = amount(rs[stem + n]);
    }
    doc.txtPaidAmount().Text = amount(rs["PaidAmount"]);
    c.txtNetAmount().Text = amount(rs["NetAmount"]);
    c.txtBalanceAmt().Text = Format(number(rs["NetAmount"]) - number(rs["PaidAmount"]), kAmount);
    // What the bill was saved with, not the difference the foot would work out now.
    c.lblRoudedOffDiifferenceAmount().Caption = Format(number(rs["RoundOffAmount"]), QString());

    doc.VATCategoryCode = rs["VATCategoryCode"].isNull() ? 0 : rs["VATCategoryCode"].toInt();
    const int series = rs["PurchaseType"].isNull() ? 1 : rs["PurchaseType"].toInt();
    doc.setPurchaseType(series);
    doc.txtPurchaseNo().BackColor = PurchaseDocument::seriesColor(series);
    if (doc.VATCategoryCode > 0 &&
        GetData(QStringLiteral("VATCATEGORY"), QStringLiteral("VATCategoryCode"), doc.VATCategoryCode, QString())) {
        doc.txtVATCategoryName().Text = gLookupName.trimmed();
        doc.txtVATCategoryID().Text = gLookupRef.trimmed();
    }
    const double days = number(rs["SuppDueDays"]);
    doc.txtCreditDays().Text = Format(days, QString());
}

}  // namespace

bool purchaseBillLoadable(const QString& purchaseNo) {
    return guarded("frmPurchase", "Value_ReAssign", false, [&] {
        return !gConnection
                    .OpenRecordset(
                        QStringLiteral("SELECT P.PurchaseNo FROM PURCHASE P WHERE P.PurchaseNo = ? AND ") + kOrdinary,
                        {purchaseNo.trimmed()})
                    .eof();
    });
}

PurchaseLoadResult loadPurchaseBill(PurchaseDocument& doc, const QString& purchaseNo) {
    const QString n = purchaseNo.trimmed();
    PurchaseLoadResult result = PurchaseLoadResult::Failed;
    guarded("frmPurchase", "Value_ReAssign", [&] {
        const Recordset rs = gConnection.OpenRecordset(
            QStringLiteral("SELECT * FROM PURCHASE P WHERE P.PurchaseNo = ? AND ") + kOrdinary, {n});
        if (rs.eof()) {
            result = PurchaseLoadResult::NotFound;
            return;
        }
        doc.setNumber(n);
        setHeader(doc, rs);
        result = Restore_PurchaseItems(doc, n) ? PurchaseLoadResult::Loaded : PurchaseLoadResult::NoLines;
    });
    return result;
}

bool Restore_PurchaseItems(PurchaseDocument& doc, const QString& purchaseNo) {
    return guarded("frmPurchase", "Restore_PurchaseItems", false, [&] {
        doc.lvwItem().Clear();
        // A line keeps its place whatever became of its item or unit, so that saving the bill again keeps it.
        Recordset rs = gConnection.OpenRecordset(
            QStringLiteral(
                "SELECT PI.ItemCode, PI.BatchNo, PI.ExpiryDate, PI.ItemQuantity, PI.ItemRate, PI.ItemValue, "
                "PI.SaleRate AS LineSaleRate, PI.TaxPercentage, PI.DiscountPercent, PI.DiscountValue, PI.PONumber, "
                "PI.ItemRateBeforeTax, PI.MRPPrice, PI.DealerPrice, I.ItemRefNo, I.ItemName, U.UOMName "
                "FROM PURCHASEITEMS PI LEFT JOIN ITEM I ON I.ItemCode = PI.ItemCode "
                "LEFT JOIN UOM U ON U.UOMCode = I.UOMCode WHERE PI.PurchaseNo = ? ORDER BY PI.PurchaseNo, PI.SerialNo"),
            {purchaseNo.trimmed()});
        if (rs.eof()) return false;
        for (; !rs.eof(); rs.MoveNext()) {
            PurchaseLine line;
            line.ItemCode = rs["ItemCode"].isNull() ? 0 : rs["ItemCode"].toInt();
            const ItemUnit unit = SalesDocument::unitOf(line.ItemCode);
            doc.setItemUnit(unit);
            doc.CurrentItemCode = line.ItemCode;
            doc.ItemBatchRequired = IsBatchNoRequired(line.ItemCode);
            doc.ItemExpiryRequired = IsExpiryDateRequired(line.ItemCode);
            line.ItemRefNo = rs["ItemRefNo"].text();
            line.ItemName = rs["ItemName"].text();
            line.BatchNo = rs["BatchNo"].text();
            const QDate expiry = rs["ExpiryDate"].isNull() ? QDate() : rs["ExpiryDate"].toDate();
            // The date a line without expiry is stored with shows as none, so that the bill saves the same.
            if (doc.ItemExpiryRequired && expiry.isValid() && expiry != kNoExpiry)
                line.ExpDate = QDate(expiry.year(), expiry.month(), 1);
            line.setUnit(unit);
            line.Quantity = unit.shown(number(rs["ItemQuantity"]));
            line.DBQty = line.Quantity;
            line.UOM = rs["UOMName"].text();
            line.Rate = number(rs["ItemRate"]);
            line.Value = number(rs["ItemValue"]);
            line.SaleRate = number(rs["LineSaleRate"]);
            if (doc.TaxType) line.TaxPercent = number(rs["TaxPercentage"]);
            line.DiscountPercentage = number(rs["DiscountPercent"]);
            line.DiscountValue = number(rs["DiscountValue"]);
            line.PONo = rs["PONumber"].text();
            line.ItemRateBeforeTax = number(rs["ItemRateBeforeTax"]);
            line.MRPRate = number(rs["MRPPrice"]);
            line.DealerRate = number(rs["DealerPrice"]);
            doc.addLine(line);
        }
        return true;
    });
}

namespace {

// The series' ordinary purchases listed with the given columns, the bill's supplier's only when one is
// chosen.
DocumentQuery billSearch(PurchaseDocument& doc, const QString& columns) {
    DocumentQuery q{QStringLiteral("SELECT %1 FROM PURCHASE P INNER JOIN SUPPLIER S ON P.Supplier = S.SuppCode WHERE "
                                   "P.PurchaseType = ? AND ")
                            .arg(columns) +
                        kOrdinary,
                    {doc.PurchaseType()}};
    if (!doc.txtSuppRefName().Text.trimmed().isEmpty()) {
        q.sql += QStringLiteral(" AND S.SuppCode = ?");
        q.binds << doc.SupplierCode();
    }
    return q;
}

}  // namespace

DocumentQuery purchaseNoSearch(PurchaseDocument& doc) {
    DocumentQuery q = billSearch(doc, QStringLiteral("P.PurchaseNo, S.SuppName, P.PurchaseNo"));
    if (!doc.txtLorryNo().Text.trimmed().isEmpty()) {
        q.sql += QStringLiteral(" AND UPPER(TRIM(P.LorryNo)) = UPPER(?)");
        q.binds << doc.txtLorryNo().Text.trimmed();
    }
    q.sql += QStringLiteral(" ORDER BY P.SortPurchaseNo DESC");
    return q;
}

DocumentQuery supplierInvoiceSearch(PurchaseDocument& doc) {
    DocumentQuery q = billSearch(doc, QStringLiteral("P.PurchaseNo, COALESCE(P.LorryNo, ''), S.SuppName"));
    q.sql += QStringLiteral(" ORDER BY P.SortPurchaseNo");
    return q;
}

}  // namespace kavrol
