#include "masters/frmAreaMaster.h"

#include "core/numbering/clsCoding.h"

namespace kavrol {

namespace {
MasterSpec areaSpec() {
    MasterSpec s;
    s.entryWording(QStringLiteral("Area"), QStringLiteral(" Access Denied "), QStringLiteral("Access Denied "), false);
    s.formName = QStringLiteral("frmAreaMaster");
    s.caption = QStringLiteral("Area Master");
    s.table = QStringLiteral("AREAMASTER");
    s.codeColumn = QStringLiteral("AreaCode");
    s.nameColumn = QStringLiteral("AreaName");
    s.refColumn = QStringLiteral("AreaID");
    s.takeCode = [] { return clsCoding().SalesMan_Add(true); };
    s.label = {QStringLiteral("Label1"), QStringLiteral("Area ID & Name"), {}};
    s.idBox = {QStringLiteral("txtAreaID"), {}, {}};
    s.nameBox = {QStringLiteral("txtAreaName"), {}, {}};
    s.idMaxLength = 15;
    s.nameMaxLength = 50;
    // The search and clear buttons bear the state master's names.
    s.search = {QStringLiteral("btnSearchState"), {}, {}};
    s.clear = {QStringLiteral("btnStateID"), {}, {}};
    s.btnNew = {QStringLiteral("btnNew"), QStringLiteral("&New"), {}};
    s.btnDelete = {QStringLiteral("btnRemove"), QStringLiteral("&Delete"), {}};
    s.btnSave = {QStringLiteral("btnSave"), QStringLiteral("&Save"), {}};
    s.btnClose = {QStringLiteral("btnExit"), QStringLiteral("&Close"), {}};
    s.listName = QStringLiteral("lvwArea");
    s.columns = {{"SI.No", 700}, {"Area Code", 0}, {"Area ID", 1600}, {"Area Name", 5100}};
    s.enterOnlyInBoxes = true;
    s.clearsSearchFlag = true;
    s.cancelledPickForgetsCode = true;
    s.searchFocus = MasterSpec::SearchFocus::Stay;
    s.trim = {true, true, true};
    s.usedBy = {{QStringLiteral("CUSTOMER"), QStringLiteral("AreaCode")},
                {QStringLiteral("SUPPLIER"), QStringLiteral("AreaCode")},
                {QStringLiteral("COMPANY"), QStringLiteral("AreaCode")}};
    return s;
}
}  // namespace

frmAreaMaster::frmAreaMaster(QWidget* parent) : MasterForm(areaSpec(), parent) { finishSetup({}); }

void frmAreaMaster::AddModal(bool& guardFlag) { openForCaller(new frmAreaMaster, guardFlag, false); }

}  // namespace kavrol
