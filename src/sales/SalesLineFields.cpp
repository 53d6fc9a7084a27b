// The strip's boxes: emptying it, the numeric boxes, notes, the rate list, quantity and rate.
#include "sales/SalesLineEntry.h"

namespace kavrol {

const QStringList& SalesLineEntry::numericBoxes() {
    static const QStringList names{"txtDiscountPercent", "txtDiscountValue", "txtItemQuantity", "txtItemRate",
                                   "txtItemValue",       "txtTaxPrecentage", "txtTaxValue"};
    return names;
}

void SalesLineEntry::Clear_ItemDetails() {}
void SalesLineEntry::txtDiscountPercent_LostFocus() {}
void SalesLineEntry::txtDiscountValue_LostFocus() {}
void SalesLineEntry::txtTaxPrecentage_LostFocus() {}
void SalesLineEntry::txtTaxValue_LostFocus() {}
void SalesLineEntry::btnItemNotes_Click() {}
void SalesLineEntry::cmdItemclear_Click() {}
void SalesLineEntry::lvwRate_KeyDown(int&, int) {}
void SalesLineEntry::lvwRate_DblClick() {}
QVariant SalesLineEntry::Get_SlPrice(int) { return {}; }
void SalesLineEntry::LvwRate_Process() {}
void SalesLineEntry::txtItemQuantity_KeyDown(int&, int) {}
void SalesLineEntry::txtItemQuantity_LostFocus() {}
void SalesLineEntry::txtItemRate_GotFocus() {}
void SalesLineEntry::txtItemRate_KeyDown(int&, int) {}
void SalesLineEntry::txtItemRate_LostFocus() {}

}  // namespace kavrol
