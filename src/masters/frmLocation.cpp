#include "masters/frmLocation.h"

#include "core/Public_Dec.h"
#include "core/numbering/clsCoding.h"

namespace kavrol {

namespace {
MasterSpec locationSpec() {
    using C = MasterStep::Check;
    using W = MasterStep::When;
    using F = MasterStep::Focus;
    MasterSpec s;
    s.formName = QStringLiteral("frmLocation");
    s.caption = QStringLiteral("Location Master");
    s.table = QStringLiteral("LOCATION");
    s.codeColumn = QStringLiteral("LocationCode");
    s.nameColumn = QStringLiteral("LocationName");
    s.refColumn = QStringLiteral("LocationRef");
    s.takeCode = [] { return clsCoding().Location_Add(true); };
    s.label = {QStringLiteral("lblLocation"), QStringLiteral("Location ID & Name"), {}};
    s.idBox = {QStringLiteral("txtLocationCode"), {}, QStringLiteral("Enter or Select Location ID")};
    s.nameBox = {QStringLiteral("txtLocationName"), {}, QStringLiteral("Enter Location Name")};
    s.nameMaxLength = 50;
    s.search = {QStringLiteral("btnSearchLocation"), {}, QStringLiteral("Search for Location ID and Name")};
    s.clear = {QStringLiteral("btnLocationID"), {}, QStringLiteral("Clear ID & Name")};
    s.btnNew = {QStringLiteral("btnNew"), QStringLiteral("&New"), QStringLiteral("Click to Add New Location")};
    s.btnDelete = {QStringLiteral("btnRemove"), QStringLiteral("&Delete"),
                   QStringLiteral("Click to Delete the Location")};
    s.btnSave = {QStringLiteral("btnSave"), QStringLiteral("&Save"), QStringLiteral("Click to Save the Location")};
    s.btnClose = {QStringLiteral("btnClose"), QStringLiteral("&Close"), QStringLiteral("Click here to Close")};
    s.listName = QStringLiteral("lvwLocation");
    s.columns = {{"SI.No", 700}, {"LocationCode", 0}, {"LocationID", 1600}, {"Location Name", 5100}};
    s.statusBar = true;
    s.enterOnlyInBoxes = true;
    s.enterSelectsText = false;
    s.clearsSearchFlag = true;
    s.codeSlot = &gLocationCode;
    const MasterMsg denied = captionMsg(QStringLiteral("Access Denied"), vbCritical);
    s.saveSteps = {
        {C::Rights, denied},
        {C::EmptyId, captionMsg(QStringLiteral("Please Enter the Location ID")), W::Always, F::Id},
        {C::EmptyName, captionMsg(QStringLiteral("Please Enter the Location Name")), W::Always, F::Id},
        {C::Admin, captionMsg(QStringLiteral("Accesss Denied"), vbCritical), W::Changing},
    };
    s.duplicate = captionMsg(QStringLiteral("ID already exist"));
    s.added = captionMsg(QStringLiteral("Successfully Saved"));
    s.changed = captionMsg(QStringLiteral("Successfully Modified"));
    s.deleteSteps = {
        {C::Rights, denied},
        {C::Admin, titledMsg(QStringLiteral("Access denied"), vbCritical, QStringLiteral("Warning"))},
        {C::EmptyId, captionMsg(QStringLiteral("Location ID is Empty")), W::Always, F::Id},
        {C::EmptyName, captionMsg(QStringLiteral("Location Name is Empty")), W::Always, F::Id},
        {C::InUse, {}},
    };
    s.usedBy = {{QStringLiteral("ITEM"), QStringLiteral("LocationCode")}};
    s.inUse = captionMsg(QStringLiteral("Cannot Remove This Location. Because it contains") +
                         QStringLiteral(" one or more of your Entries!"));
    s.confirmDelete = titledMsg(QStringLiteral("Are You sure to Delete this Location?"), vbYesNo + vbQuestion,
                                QStringLiteral("Delete..."));
    s.declined = titledMsg(QStringLiteral("Deletion Ignored!!"), vbInformation, QStringLiteral("Deletion Ignored"));
    s.declinedStartsNew = true;
    s.deleted = captionMsg(QStringLiteral("Successfully Removed"), vbCritical);
    return s;
}
}  // namespace

frmLocation::frmLocation(QWidget* parent) : MasterForm(locationSpec(), parent) { finishSetup({}); }

bool frmLocation::AddModal(bool& guardFlag) { return openForCaller(new frmLocation, guardFlag, true); }

}  // namespace kavrol
