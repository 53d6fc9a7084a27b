#include "masters/frmLocation.h"

#include "core/Public_Dec.h"
#include "core/numbering/clsCoding.h"

namespace kavrol {

namespace {
MasterDef locationDef() {
    using C = MasterStep::Check;
    const MasterMsg denied = captionMsg("Access Denied", vbCritical);
    const auto toId = MasterStep::Focus::Id;
    MasterDef s;
    s.names = {"frmLocation", "Location Master", "LOCATION", "LocationCode", "LocationName", "LocationRef"};
    s.takeCode = [] { return clsCoding().Location_Add(true); };
    s.controls = {"lblLocation",
                  "Location ID & Name",
                  "txtLocationCode",
                  "txtLocationName",
                  "btnSearchLocation",
                  "btnLocationID",
                  "lvwLocation",
                  0,
                  50,
                  "btnRemove",
                  "btnClose"};
    s.tips = {"Enter or Select Location ID",     "Enter Location Name",
              "Search for Location ID and Name", "Clear ID & Name",
              "Click to Add New Location",       "Click to Delete the Location",
              "Click to Save the Location",      "Click here to Close"};
    s.columns = {{"SI.No", 700}, {"LocationCode", 0}, {"LocationID", 1600}, {"Location Name", 5100}};
    s.options = MasterOption::StatusBar | MasterOption::EnterInBoxesOnly | MasterOption::EnterNoSelect |
                MasterOption::ClearsSearchFlag | MasterOption::DeclinedStartsNew | MasterOption::CallerTakesBack;
    s.codeSlot = &gLocationCode;
    s.saveSteps = {{C::Rights, denied},
                   {C::EmptyId, captionMsg("Please Enter the Location ID"), MasterStep::When::Always, toId},
                   {C::EmptyName, captionMsg("Please Enter the Location Name"), MasterStep::When::Always, toId},
                   {C::Admin, captionMsg("Accesss Denied", vbCritical), MasterStep::When::Changing}};
    // No check that the location on screen is still stored: a delete of a vanished one still says so.
    s.deleteSteps = {{C::Rights, denied},
                     {C::Admin, titledMsg("Access denied", vbCritical, "Warning")},
                     {C::EmptyId, captionMsg("Location ID is Empty"), MasterStep::When::Always, toId},
                     {C::EmptyName, captionMsg("Location Name is Empty"), MasterStep::When::Always, toId},
                     {C::InUse}};
    s.texts = {captionMsg("ID already exist"),
               captionMsg("Successfully Saved"),
               captionMsg("Successfully Modified"),
               captionMsg("Cannot Remove This Location. Because it contains one or more of your Entries!"),
               titledMsg("Are You sure to Delete this Location?", vbYesNo + vbQuestion, "Delete..."),
               titledMsg("Deletion Ignored!!", vbInformation, "Deletion Ignored"),
               captionMsg("Successfully Removed", vbCritical)};
    s.usedBy = {{"ITEM", "LocationCode"}};
    return s;
}
}  // namespace

frmLocation::frmLocation(QWidget* parent) : MasterScreen(locationDef(), parent) { finishSetup(); }

}  // namespace kavrol
