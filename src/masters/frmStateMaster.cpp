#include "masters/frmStateMaster.h"

#include "core/Public_Dec.h"
#include "core/numbering/clsCoding.h"

namespace kavrol {

namespace {
MasterDef stateDef() {
    MasterDef s;
    s.entryWording("State", "Access Denied", "Access Denied", true);
    // New keeps gStateCode: the customer master reads the state last shown here.
    s.options |= MasterOption::NewKeepsCode;
    s.codeSlot = &gStateCode;
    s.names = {"frmStateMaster", "State Master", "STATEMASTER", "StateCode", "StateName", "StateID"};
    s.takeCode = [] { return clsCoding().SalesMan_Add(true); };
    s.controls = {
        "Label1", "State ID & Name", "txtStateID", "txtStateName", "btnSearchState", "btnStateID", "lvwState", 15, 50};
    s.columns = {{"SI.No", 700}, {"StateCode", 0}, {"StateID", 1600}, {"State Name", 5100}, {"FontName", 1440}};
    s.trim = {.insert = false, .update = true, .list = true};
    s.usedBy = {{"CUSTOMER", "StateCode"}, {"SUPPLIER", "StateCode"}, {"COMPANY", "StateCode"}};
    return s;
}
}  // namespace

frmStateMaster::frmStateMaster(QWidget* parent) : MasterScreen(stateDef(), parent) {
    txtRegionalFontName = addBox(MasterField::Kind::TrimmedText, "RegionalFontName", 4, "Label2", "Regional FontName",
                                 "txtRegionalFontName", 50);
    field(0).foundFromRecord = true;
    finishSetup();
}

}  // namespace kavrol
