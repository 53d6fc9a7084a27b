#include "printing/engine/ColumnWidths.h"

#include <array>
#include <limits>
#include <utility>

#include "core/Err.h"
#include "core/Settings.h"

namespace kavrol {

namespace {

constexpr long kErrOverflow = 6;

// Each bill column: switched on, and its width.
std::array<std::pair<bool, short>, 14> billColumns() {
    const ControlsRecord& c = CONTROLS;
    return {{{c.SerialNumberPrint, c.SlNoColWidth},
             {c.ItemReferencePrint, c.ItemRefColWidth},
             {c.ItemNamePrint, c.ItemNameColWidth},
             {c.BatchNumberPrint, c.BatchNoColWidth},
             {c.ExpiryDatePrint, c.ExpiryDateColWidth},
             {c.QuantityPrint, c.QuantityColWidth},
             {c.UOMPrint, c.UOMColWidth},
             {c.ItemRatePrint, c.ItemRateColWidth},
             {c.DiscountPercentPrint, c.DiscountPercentColWidth},
             {c.DiscountValuePrint, c.DiscountValueColWidth},
             {c.ItemValuePrint, c.ItemValueColWidth},
             {c.LocationReferencePrint, c.LocationRefColWidth},
             {c.ItemWiseTaxPercentPrint, c.ItemWiseTaxPercentColWidth},
             {c.ItemWiseTaxValuePrint, c.ItemWiseTaxValueColWidth}}};
}

short addUp(bool widths) {
    int sum = 0;
    for (const auto& [on, width] : billColumns()) {
        if (!on) continue;
        sum += widths ? width : CONTROLS.SpaceBetweenColumns;
        if (sum > std::numeric_limits<short>::max())
            raiseError(kErrOverflow, QStringLiteral("Kavrol"), QStringLiteral("Overflow"));
    }
    return short(sum);
}

}  // namespace

short Get_Pagewidth() {
    return guarded("modPreFormat", "Get_Pagewidth", short(0), [] { return addUp(true); });
}

short Get_TotSpacewidth() {
    return guarded("modPreFormat", "Get_TotSpacewidth", short(0), [] { return addUp(false); });
}

}  // namespace kavrol
