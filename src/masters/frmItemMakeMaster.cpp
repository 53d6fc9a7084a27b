#include "masters/frmItemMakeMaster.h"

#include "core/numbering/clsCoding.h"

namespace kavrol {

namespace {
MasterDef makeDef() {
    MasterDef s;
    s.entryWording("ItemMake", "Access Denied", "Access Denied", false);
    s.names = {"frmItemMakeMaster", "Item Make Master", "ITEMMAKEMASTER", "ItemMakeCode", "ItemMakeName", "ItemMakeID"};
    // Makes share their counter with salesmen, counters, states and areas.
    s.takeCode = [] { return clsCoding().SalesMan_Add(true); };
    s.options |= MasterOption::StatusBar | MasterOption::SmallButtonsInTabOrder;
    s.controls = {"Label1",
                  "Make ID & Name",
                  "txtItemMakeID",
                  "txtItemMakeName",
                  "btnSearchItemMake",
                  "btnItemMakeId",
                  "lvwItemMake",
                  15,
                  50};
    s.columns = {{"SI.No", 700}, {"", 0}, {"Make ID", 1600}, {"Make Name", 5100}};
    s.usedBy = {{"ITEM", "ItemMakeCode"}};
    return s;
}
}  // namespace

frmItemMakeMaster::frmItemMakeMaster(QWidget* parent) : MasterScreen(makeDef(), parent) { finishSetup(); }

}  // namespace kavrol
