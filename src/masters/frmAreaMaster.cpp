#include "masters/frmAreaMaster.h"

#include "core/numbering/clsCoding.h"

namespace kavrol {

namespace {
MasterDef areaDef() {
    MasterDef s;
    s.entryWording("Area", " Access Denied ", "Access Denied ", false);
    s.trim = {.insert = true, .update = true, .list = true};
    s.searchFocus = MasterDef::SearchFocus::Stay;
    s.names = {"frmAreaMaster", "Area Master", "AREAMASTER", "AreaCode", "AreaName", "AreaID"};
    s.usedBy = {{"CUSTOMER", "AreaCode"}, {"SUPPLIER", "AreaCode"}, {"COMPANY", "AreaCode"}};
    s.takeCode = [] { return clsCoding().SalesMan_Add(true); };
    // The search and clear buttons bear the state master's names.
    s.controls = {"Label1", "Area ID & Name", "txtAreaID", "txtAreaName", "btnSearchState", "btnStateID", "lvwArea", 15,
                  50};
    s.columns = {{"SI.No", 700}, {"Area Code", 0}, {"Area ID", 1600}, {"Area Name", 5100}};
    return s;
}
}  // namespace

frmAreaMaster::frmAreaMaster(QWidget* parent) : MasterScreen(areaDef(), parent) { finishSetup(); }

}  // namespace kavrol
