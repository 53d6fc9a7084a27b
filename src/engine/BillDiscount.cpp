#include "engine/BillDiscount.h"

#include <QScopeGuard>

#include "core/Err.h"
#include "core/ItemAttributes.h"
#include "core/NumText.h"
#include "core/Public_Dec.h"
#include "core/TaxBasis.h"
#include "engine/SalesArithmetic.h"
#include "engine/TaxSlots.h"
#include "engine/UnitConversion.h"

namespace kavrol {

namespace {

const QString kAmount = QStringLiteral("0.00");
const QString kZero = QStringLiteral("0");

}  // namespace

void spreadBillDiscount(SalesDocument& doc) {
    const QByteArray form = doc.controls().Name.toLatin1();
    guarded(form.constData(), "txtSalesDiscountPercent_LostFocus", [&] {
        using namespace SalesGridLayout;
        DocumentControls& frm = doc.controls();
        GridModel& grid = doc.grdItem();
        LineState& line = doc.line();
        const ItemUnitKeeper unitBack(doc);
        const bool rateIncludesTax = line.RateIncludesTax;
        const auto flagBack = qScopeGuard([&] { line.RateIncludesTax = rateIncludesTax; });
        const auto percent = [&] { return Val(frm.txtSalesDiscountPercent().Text); };

        for (int slot = 1; slot <= kTaxSlotCount; ++slot)
            if (Val(frm.slotBox(slot).Tag) == 1) frm.slotBox(slot).Text = kZero;
        // AddTax counts this box for a line whose tax comes out at 0 or below: such a line adds nothing.
        frm.txtTaxValue().Text = kZero;
        if (!(percent() > 0)) frm.txtSalesDiscount().Text = kZero;

        for (int r = grid.FixedRows(); r < grid.Rows(); ++r) {
            const int itemCode = int(Val(grid.TextMatrix(r, ItemCode)));
            Is_SubQty(itemCode);
            line.RateIncludesTax = IsRateTax(itemCode, false);
            // A two-level quantity as a fraction of units: 2.05 with 12 to the unit is 29/12.
            const double shown = Val(grid.TextMatrix(r, Quantity));
            const double q =
                gSubQtyYN ? CONVERT_TO_SUBUOM(shown, gSubQuantity, gFormatDigits) / double(gSubQuantity) : shown;
            const double inclusiveRate = Val(grid.TextMatrix(r, RateBeforeTax));
            const double rate = Val(grid.TextMatrix(r, Rate));
            const double value = Val(grid.TextMatrix(r, Value));
            const double taxPercent = Val(grid.TextMatrix(r, TaxPercent));
            const double d = percent();
            double tax = 0;
            if (line.RateIncludesTax)
                tax = d > 0 ? (inclusiveRate * q - q * inclusiveRate * d / 100) - (q * rate - q * (rate * d / 100))
                            : inclusiveRate * q - q * rate;
            else
                tax = d > 0 ? (value - d * value / 100) * taxPercent / 100 : value * taxPercent / 100;
            grid.setTextMatrix(r, TaxValue, Format(tax, kAmount));
            AddTax(taxPercent, itemCode, frm, doc.VatBill(), tax);
        }
        for (int slot = 1; slot <= kTaxOnlySlotCount; ++slot)
            frm.slotBox(slot).Text = Format(Val(frm.slotBox(slot).Text), kAmount);
        Cal_NetAmount(doc, doc.VatBill(), doc.SalesSeries());
    });
}

}  // namespace kavrol
