#include "masters/frmProductGroup.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include "core/Public_Dec.h"
#include "core/numbering/clsCoding.h"

namespace kavrol {

namespace {
MasterSpec groupSpec() {
    using C = MasterStep::Check;
    using W = MasterStep::When;
    using F = MasterStep::Focus;
    MasterSpec s;
    s.formName = QStringLiteral("frmProductGroup");
    s.caption = QStringLiteral("Product Group");
    s.table = QStringLiteral("ITEMGROUP");
    s.codeColumn = QStringLiteral("ItemGrCode");
    s.nameColumn = QStringLiteral("ItemGrName");
    s.refColumn = QStringLiteral("ItemGrRefName");
    s.takeCode = [] { return clsCoding().ItemGroup_Add(); };
    s.label = {QStringLiteral("Label2"), QStringLiteral("Group ID & Name"), {}};
    s.idBox = {QStringLiteral("txtRefName"), {}, QStringLiteral("Enter or Select Group ID")};
    s.nameBox = {QStringLiteral("txtItemGrName"), {}, QStringLiteral("Enter Group Name")};
    s.idMaxLength = 10;
    s.nameMaxLength = 50;
    s.search = {QStringLiteral("btnSearchGroup"), {}, QStringLiteral("Search for Group ID and Name")};
    s.clear = {QStringLiteral("btnGroupID"), {}, QStringLiteral("Clear ID & Name")};
    s.btnNew = {QStringLiteral("btnNew"), QStringLiteral("&New"), QStringLiteral("Click here to Add New Group")};
    s.btnDelete = {QStringLiteral("btnRemove"), QStringLiteral("&Delete"),
                   QStringLiteral("Click here to Remove the selected/Listed Group permanently")};
    s.btnSave = {QStringLiteral("btnSave"), QStringLiteral("&Save"), QStringLiteral("Click here to Save/Update")};
    s.btnClose = {QStringLiteral("btnExit"), QStringLiteral("&Close"),
                  QStringLiteral("Click here to Close this Window")};
    s.listName = QStringLiteral("lvwItemGroup");
    s.columns = {{"SI.No", 700}, {"GroupCode", 0}, {"GroupID", 1440}, {"Group Name", 5000}};
    s.statusBar = true;
    s.codeSlot = &gItemGroupCode;
    s.saveSteps = {
        {C::Rights, captionMsg(QStringLiteral("Access Denined"), vbCritical), W::Adding},
        {C::Rights, captionMsg(QStringLiteral("Access Denied"), vbCritical), W::Changing},
        {C::EmptyName, appMsg(QStringLiteral("Enter the Group Name")), W::Always, F::Id},
        {C::EmptyId, appMsg(QStringLiteral("Enter the Group ID")), W::Always, F::Id},
        {C::Admin, captionMsg(QStringLiteral("Accesss Denied"), vbCritical), W::Changing},
        {C::CallerLock, captionMsg(QStringLiteral("You Can't Update at this Level. Exiting ...!!!   ")), W::Changing},
    };
    s.duplicate = appMsg(QStringLiteral("Item Group Already Exist"));
    s.duplicateFocus = F::Id;
    s.added = appMsg(QStringLiteral("Item Group Added!"));
    s.changed = appMsg(QStringLiteral("Item Group Details Updated!!"));
    s.deleteSteps = {
        {C::Rights, captionMsg(QStringLiteral("Access Denined"), vbCritical)},
        {C::Admin, titledMsg(QStringLiteral("Access denied"), vbCritical, QStringLiteral("Warning"))},
        {C::EmptyName, appMsg(QStringLiteral("Nothing To Remove!!")), W::Always, F::Id},
        {C::Missing, appMsg(QStringLiteral("Nothing To Remove"))},
        {C::InUse, {}},
    };
    s.usedBy = {{QStringLiteral("ITEM"), QStringLiteral("ItemGrCode")}};
    s.inUse = captionMsg(QStringLiteral("Cannot Remove This Group. Because it contains") +
                         QStringLiteral(" one or more of your Entries!"));
    s.confirmDelete = appMsg(QStringLiteral("Are you sure want to Delete this Product?"), vbYesNo + vbQuestion);
    s.declined = appMsg(QStringLiteral("Removing Item Group Ignored !!"));
    s.deleted = appMsg(QStringLiteral("Item Group Removed!!"), vbCritical);
    return s;
}
}  // namespace

frmProductGroup::frmProductGroup(QWidget* parent) : MasterForm(groupSpec(), parent) { finishSetup({}); }

bool frmProductGroup::AddModal(bool& guardFlag) { return openForCaller(new frmProductGroup, guardFlag, true); }

bool frmProductGroup::Form_KeyDown(QKeyEvent* event) {
    // Down in the ID box puts the caret at the end of the ID.
    if (event->key() == Qt::Key_Down && QApplication::focusWidget() == txtId) {
        txtId->end(false);
        return true;
    }
    return MasterForm::Form_KeyDown(event);
}

}  // namespace kavrol
