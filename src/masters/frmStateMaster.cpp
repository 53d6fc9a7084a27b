#include "masters/frmStateMaster.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include "core/Public_Dec.h"
#include "core/numbering/clsCoding.h"
#include "platform/ListModel.h"

namespace kavrol {

namespace {
constexpr int kFontColumn = 4;

MasterSpec stateSpec() {
    MasterSpec s;
    s.entryWording(QStringLiteral("State"), QStringLiteral("Access Denied"), QStringLiteral("Access Denied"), true);
    s.formName = QStringLiteral("frmStateMaster");
    s.caption = QStringLiteral("State Master");
    s.table = QStringLiteral("STATEMASTER");
    s.codeColumn = QStringLiteral("StateCode");
    s.nameColumn = QStringLiteral("StateName");
    s.refColumn = QStringLiteral("StateID");
    s.takeCode = [] { return clsCoding().SalesMan_Add(true); };
    s.label = {QStringLiteral("Label1"), QStringLiteral("State ID & Name"), {}};
    s.idBox = {QStringLiteral("txtStateID"), {}, {}};
    s.nameBox = {QStringLiteral("txtStateName"), {}, {}};
    s.idMaxLength = 15;
    s.nameMaxLength = 50;
    s.search = {QStringLiteral("btnSearchState"), {}, {}};
    s.clear = {QStringLiteral("btnStateID"), {}, {}};
    s.btnNew = {QStringLiteral("btnNew"), QStringLiteral("&New"), {}};
    s.btnDelete = {QStringLiteral("btnRemove"), QStringLiteral("&Delete"), {}};
    s.btnSave = {QStringLiteral("btnSave"), QStringLiteral("&Save"), {}};
    s.btnClose = {QStringLiteral("btnExit"), QStringLiteral("&Close"), {}};
    s.listName = QStringLiteral("lvwState");
    s.columns = {{"SI.No", 700}, {"StateCode", 0}, {"StateID", 1600}, {"State Name", 5100}, {"FontName", 1440}};
    s.enterOnlyInBoxes = true;
    s.clearsSearchFlag = true;
    s.cancelledPickForgetsCode = true;
    s.newKeepsCode = true;
    s.codeSlot = &gStateCode;
    s.trim = {false, true, true};
    s.usedBy = {{QStringLiteral("CUSTOMER"), QStringLiteral("StateCode")},
                {QStringLiteral("SUPPLIER"), QStringLiteral("StateCode")},
                {QStringLiteral("COMPANY"), QStringLiteral("StateCode")}};
    return s;
}
}  // namespace

frmStateMaster::frmStateMaster(QWidget* parent) : MasterForm(stateSpec(), parent) {
    auto* label = new QLabel(QStringLiteral("Regional FontName"), this);
    label->setObjectName(QStringLiteral("Label2"));
    txtRegionalFontName = new QLineEdit(this);
    txtRegionalFontName->setObjectName(QStringLiteral("txtRegionalFontName"));
    txtRegionalFontName->setMaxLength(50);
    auto* row = ownRow();
    row->addWidget(label);
    row->addWidget(txtRegionalFontName, 1);
    finishSetup({txtRegionalFontName});
}

void frmStateMaster::AddModal(bool& guardFlag) { openForCaller(new frmStateMaster, guardFlag, false); }

void frmStateMaster::clearOwnFields() { txtRegionalFontName->clear(); }

void frmStateMaster::loadOwnFromList(int item) {
    txtRegionalFontName->setText(lvwList->SubItems(item, kFontColumn).trimmed());
}

void frmStateMaster::loadOwnFound(int code, int) {
    const Recordset rs = gConnection.OpenRecordset(
        QStringLiteral("SELECT RegionalFontName FROM STATEMASTER WHERE StateCode = ?"), {code});
    txtRegionalFontName->setText(rs.eof() ? QString() : rs.Fields(0).text().trimmed());
}

void frmStateMaster::ownColumns(QStringList& columns, Binds& values) const {
    columns << QStringLiteral("RegionalFontName");
    values << txtRegionalFontName->text().trimmed();
}

QStringList frmStateMaster::ownListCells() const { return {txtRegionalFontName->text().trimmed()}; }

QStringList frmStateMaster::ownListCellsOf(const Recordset& rs) const {
    return {rs["RegionalFontName"].text().trimmed()};
}

}  // namespace kavrol
