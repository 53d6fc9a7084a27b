#include "masters/frmItemMakeMaster.h"

#include "core/numbering/clsCoding.h"

namespace kavrol {

namespace {
MasterSpec makeSpec() {
    MasterSpec s;
    s.entryWording(QStringLiteral("ItemMake"), QStringLiteral("Access Denied"), QStringLiteral("Access Denied"), false);
    s.formName = QStringLiteral("frmItemMakeMaster");
    s.caption = QStringLiteral("Item Make Master");
    s.table = QStringLiteral("ITEMMAKEMASTER");
    s.codeColumn = QStringLiteral("ItemMakeCode");
    s.nameColumn = QStringLiteral("ItemMakeName");
    s.refColumn = QStringLiteral("ItemMakeID");
    s.takeCode = [] { return clsCoding().SalesMan_Add(true); };
    s.label = {QStringLiteral("Label1"), QStringLiteral("Make ID & Name"), {}};
    s.idBox = {QStringLiteral("txtItemMakeID"), {}, {}};
    s.nameBox = {QStringLiteral("txtItemMakeName"), {}, {}};
    s.idMaxLength = 15;
    s.nameMaxLength = 50;
    s.search = {QStringLiteral("btnSearchItemMake"), {}, {}};
    s.clear = {QStringLiteral("btnItemMakeId"), {}, {}};
    s.btnNew = {QStringLiteral("btnNew"), QStringLiteral("&New"), {}};
    s.btnDelete = {QStringLiteral("btnRemove"), QStringLiteral("&Delete"), {}};
    s.btnSave = {QStringLiteral("btnSave"), QStringLiteral("&Save"), {}};
    s.btnClose = {QStringLiteral("btnExit"), QStringLiteral("&Close"), {}};
    s.listName = QStringLiteral("lvwItemMake");
    s.columns = {{"SI.No", 700}, {"", 0}, {"Make ID", 1600}, {"Make Name", 5100}};
    s.statusBar = true;
    s.enterOnlyInBoxes = true;
    s.smallButtonsInTabOrder = true;
    s.clearsSearchFlag = true;
    s.cancelledPickForgetsCode = true;
    s.usedBy = {{QStringLiteral("ITEM"), QStringLiteral("ItemMakeCode")}};
    return s;
}
}  // namespace

frmItemMakeMaster::frmItemMakeMaster(QWidget* parent) : MasterForm(makeSpec(), parent) { finishSetup({}); }

void frmItemMakeMaster::AddModal(bool& guardFlag) { openForCaller(new frmItemMakeMaster, guardFlag, false); }

}  // namespace kavrol
