#pragma once
// Two-level quantities: an item with n sub-units to the unit shows a quantity as units, a point and a
// count of sub-units (with n = 12, 2.05 is two units and five sub-units, 2.10 two units and ten); the
// digits after the point are a count, not a fraction. Callers keep such quantities as a whole count of
// sub-units. The item's sub-quantity and decimals come in as arguments; callers keep the current-item
// globals (gSubQuantity, gQtyFormat, ...) in step themselves.
#include <QString>

namespace kavrol {

// The shown form turned into a count of sub-units: the quantity formatted with the item's decimals, the
// digits after its point read as sub-units, plus the whole units (the largest whole number not above
// the quantity) times subQuantity. With subQuantity 0 or less the quantity comes back unchanged.
// A failure is logged and gives 0.
double CONVERT_TO_SUBUOM(double quantity, int subQuantity, int formatDigits);

// A count, or a typed quantity, turned into the shown form: the digits after the first point as
// written are sub-units, whole units are carried out of them and the rest is written zero-padded.
// quantityText is left holding the result's text. With subQuantity below 2, or a value of 0 or less,
// the text stays as it is and its value is returned. A failure (letters after the point) is logged
// and gives 0.
double CONVERT_TO_UOM(QString& quantityText, int subQuantity);

// The names of an item's units in UOM: its sub-unit (ITEM.UOMSubCode), its base unit (ITEM.BaseUOMCode)
// and the unit it is counted in (ITEM.UOMCode). Empty when the item or the unit is missing; a failed read
// or a unit without a name is logged and gives empty text too.
QString Find_SubUOM(int itemCode);
QString Find_BaseUOM(int itemCode);
QString Find_UOM(int itemCode);

}  // namespace kavrol
