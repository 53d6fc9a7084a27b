// The line button: checking, adding, editing, taking back and removing bill lines with their free lines.
#include "sales/SalesLineEntry.h"

namespace kavrol {

void SalesLineEntry::btnItemAdd_Click() {}
bool SalesLineEntry::Grid_Data_Check() { return false; }
void SalesLineEntry::Add_Item(bool, int) {}
void SalesLineEntry::Edit_Item(bool) {}
void SalesLineEntry::Edit_FreeItems(int, double, double, int, double) {}
void SalesLineEntry::RemFreeItems(int, double, double) {}
void SalesLineEntry::btnItemRemove_Click() {}
void SalesLineEntry::grdItem_DblClick() {}
void SalesLineEntry::grdItem_Click() {}

}  // namespace kavrol
