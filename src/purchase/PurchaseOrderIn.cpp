#include "purchase/PurchaseOrderIn.h"

#include "core/Err.h"
#include "core/ItemAttributes.h"
#include "core/NumText.h"
#include "core/Public_Dec.h"
#include "core/TaxBasis.h"
#include "engine/TaxLookups.h"

namespace kavrol {

namespace {

double number(const Field& f) { return f.isNull() ? 0 : Val(f.text()); }

// What stored purchase lines naming the order bought of the order line's item.
const QString kPurchased = QStringLiteral(
    "(SELECT SUM(PI.ItemQuantity) FROM PURCHASEITEMS PI WHERE PI.PONumber = I.PONumber AND PI.ItemCode = "
    "I.ItemCode)");

void takeOrderHeader(PurchaseDocument& doc, const Recordset& rs) {
    const int supplier = rs["Supplier"].toInt();
    doc.setSupplierCode(supplier);
    gSuppCode = supplier;
    doc.FillingSupplier = true;
    doc.txtSuppRefName().Text = rs["SuppRefName"].text();
    doc.txtSupplier().Text = rs["SuppName"].text();
    doc.FillingSupplier = false;
    doc.dtpPODate().Value = rs["PODate"].isNull() ? QDate() : rs["PODate"].toDate();
    doc.setIsVAT(Get_SupStateCode(supplier) == Get_CoStateCode());
    const int category = rs["VATCategoryCode"].isNull() ? 0 : rs["VATCategoryCode"].toInt();
    if (category > 0 &&
        GetData(QStringLiteral("VATCATEGORY"), QStringLiteral("VATCategoryCode"), category, QString())) {
        doc.txtVATCategoryID().Text = gLookupRef;
        doc.txtVATCategoryName().Text = gLookupName;
        doc.VATCategoryCode = gLookupCode;
    }
}

}  // namespace

DocumentQuery pendingOrderSearch(PurchaseDocument& doc) {
    DocumentQuery q{QStringLiteral("SELECT M.PONumber, S.SuppName, M.PONumber FROM POMASTER M INNER JOIN SUPPLIER S ON "
                                   "M.Supplier = S.SuppCode WHERE EXISTS (SELECT 1 FROM POITEMS I WHERE I.PONumber = "
                                   "M.PONumber AND I.ItemQuantity > COALESCE(") +
                        kPurchased + QStringLiteral(", 0))"),
                    {}};
    if (!doc.txtSuppRefName().Text.trimmed().isEmpty()) {
        q.sql += QStringLiteral(" AND M.Supplier = ?");
        q.binds << doc.SupplierCode();
    }
    q.sql += QStringLiteral(" ORDER BY M.PODate, M.PONumber");
    return q;
}

bool Restore_POItems(PurchaseDocument& doc) {
    return guarded("frmPurchase", "Restore_POItems", false, [&] {
        // The lines the order replaces take their taxes out of the slots with them.
        doc.moveLineTaxes(doc.taxesBooked(), doc.IsVAT(), false, doc.IsVAT());
        doc.lvwItem().Clear();
        Recordset rs = gConnection.OpenRecordset(
            QStringLiteral(
                "SELECT M.Supplier, M.PODate, M.VATCategoryCode, S.SuppRefName, S.SuppName, "
                "I.PONumber, I.ItemCode, I.ItemQuantity, I.ItemRate, I.SaleRate, I.TaxPercentage, I.DiscountPercent, "
                "I.ItemRateBeforeTax, T.ItemRefNo, T.ItemName, T.SubQuantity, T.RateTaxIncluded, U.UOMName, ") +
                kPurchased +
                QStringLiteral(
                    " AS Purchased FROM POMASTER M INNER JOIN POITEMS I ON I.PONumber = M.PONumber INNER JOIN "
                    "SUPPLIER S ON S.SuppCode = M.Supplier INNER JOIN ITEM T ON T.ItemCode = I.ItemCode INNER JOIN UOM "
                    "U ON U.UOMCode = T.UOMCode WHERE M.PONumber = ? ORDER BY I.SerialNo"),
            {doc.txtPONo().Text.trimmed()});
        if (rs.eof()) return false;
        takeOrderHeader(doc, rs);
        for (; !rs.eof(); rs.MoveNext()) {
            const double left = number(rs["ItemQuantity"]) - number(rs["Purchased"]);
            if (left <= 0) continue;
            PurchaseLine line;
            line.ItemCode = rs["ItemCode"].toInt();
            const ItemUnit unit = SalesDocument::unitOf(line.ItemCode);
            doc.setItemUnit(unit);
            line.ItemRefNo = rs["ItemRefNo"].text();
            line.ItemName = rs["ItemName"].text();
            line.setUnit(unit);
            line.SubQnty = int(number(rs["SubQuantity"]));
            line.Quantity = unit.SubQtyYN ? unit.shown(left) : Val(Format(left, unit.QtyFormat));
            line.UOM = rs["UOMName"].text();
            line.Rate = number(rs["ItemRate"]);
            line.SaleRate = number(rs["SaleRate"]);
            const double gross = unit.SubQtyYN ? left * line.Rate / unit.SubQuantity : line.Rate * line.Quantity;
            line.Value = Val(Format(gross, QStringLiteral("0.00")));
            if (number(rs["RateTaxIncluded"]) == 0) {
                line.DiscountPercentage = number(rs["DiscountPercent"]);
                line.DiscountValue = gross * line.DiscountPercentage / 100;
                line.Value = gross - line.DiscountValue;
            }
            line.DiffQty = QStringLiteral("0");
            line.DBQty = line.Quantity;
            line.TaxPercent = number(rs["TaxPercentage"]);
            line.PONo = rs["PONumber"].text();
            line.ItemRateBeforeTax = number(rs["ItemRateBeforeTax"]);
            doc.addLine(line);
        }
        // Each line's tax as its columns give it, so that taking a line out takes out the same.
        doc.moveLineTaxes(false, doc.IsVAT(), doc.taxesBooked(), doc.IsVAT());
        return true;
    });
}

}  // namespace kavrol
