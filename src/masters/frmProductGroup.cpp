#include "masters/frmProductGroup.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include "core/Public_Dec.h"
#include "core/numbering/clsCoding.h"

namespace kavrol {

namespace {
MasterDef groupDef() {
    using C = MasterStep::Check;
    using W = MasterStep::When;
    MasterDef s;
    s.names = {"frmProductGroup", "Product Group", "ITEMGROUP", "ItemGrCode", "ItemGrName", "ItemGrRefName"};
    s.takeCode = [] { return clsCoding().ItemGroup_Add(); };
    s.controls = {
        "Label2", "Group ID & Name", "txtRefName", "txtItemGrName", "btnSearchGroup", "btnGroupID", "lvwItemGroup", 10,
        50};
    s.tips = {"Enter or Select Group ID",     "Enter Group Name",
              "Search for Group ID and Name", "Clear ID & Name",
              "Click here to Add New Group",  "Click here to Remove the selected/Listed Group permanently",
              "Click here to Save/Update",    "Click here to Close this Window"};
    s.columns = {{"SI.No", 700}, {"GroupCode", 0}, {"GroupID", 1440}, {"Group Name", 5000}};
    s.options = MasterOption::StatusBar | MasterOption::CallerTakesBack;
    s.codeSlot = &gItemGroupCode;
    // The name is asked for before the ID, and both send the focus to the ID box.
    s.saveSteps = {{C::Rights, captionMsg("Access Denined", vbCritical), W::Adding},
                   {C::Rights, captionMsg("Access Denied", vbCritical), W::Changing},
                   {C::EmptyName, appMsg("Enter the Group Name"), W::Always, MasterStep::Focus::Id},
                   {C::EmptyId, appMsg("Enter the Group ID"), W::Always, MasterStep::Focus::Id},
                   {C::Admin, captionMsg("Accesss Denied", vbCritical), W::Changing},
                   {C::CallerLock, captionMsg("You Can't Update at this Level. Exiting ...!!!   "), W::Changing}};
    s.duplicateFocus = MasterStep::Focus::Id;
    s.deleteSteps = {{C::Rights, captionMsg("Access Denined", vbCritical)},
                     {C::Admin, titledMsg("Access denied", vbCritical, "Warning")},
                     {C::EmptyName, appMsg("Nothing To Remove!!"), W::Always, MasterStep::Focus::Id},
                     {C::Missing, appMsg("Nothing To Remove")},
                     {C::InUse}};
    s.texts = {appMsg("Item Group Already Exist"),
               appMsg("Item Group Added!"),
               appMsg("Item Group Details Updated!!"),
               captionMsg("Cannot Remove This Group. Because it contains one or more of your Entries!"),
               appMsg("Are you sure want to Delete this Product?", vbYesNo + vbQuestion),
               appMsg("Removing Item Group Ignored !!"),
               appMsg("Item Group Removed!!", vbCritical)};
    s.usedBy = {{"ITEM", "ItemGrCode"}};
    return s;
}
}  // namespace

frmProductGroup::frmProductGroup(QWidget* parent) : MasterScreen(groupDef(), parent) { finishSetup(); }

bool frmProductGroup::Form_KeyDown(QKeyEvent* event) {
    // Down in the ID box puts the caret at the end of the ID.
    if (event->key() == Qt::Key_Down && QApplication::focusWidget() == txtId) {
        txtId->end(false);
        return true;
    }
    return MasterForm::Form_KeyDown(event);
}

}  // namespace kavrol
