// Finding the item of the line and loading it into the strip.
#include "sales/SalesLineEntry.h"

namespace kavrol {

void SalesLineEntry::txtItemRefNo_Change() {}
void SalesLineEntry::txtItemRefNo_KeyDown(int&, int) {}
void SalesLineEntry::txtItemRefNo_LostFocus() {}
void SalesLineEntry::cmdItemSearch_Click() {}
void SalesLineEntry::cmdNewItemAdd_Click() {}
void SalesLineEntry::txtItemName_Change() {}
void SalesLineEntry::txtItemName_KeyDown(int&, int) {}
void SalesLineEntry::txtItemName_LostFocus() {}
void SalesLineEntry::Restore_ItemInfo() {}

}  // namespace kavrol
