#include "masters/frmCommodityCatagory.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include "core/NumText.h"
#include "core/modGenRoutines.h"
#include "core/numbering/clsCoding.h"
#include "platform/ListModel.h"

namespace kavrol {

namespace {
constexpr int kTaxColumn = 4;

// A percentage as the list shows it: the number without trailing zeros.
QString percentText(double value) { return QString::number(value, 'g', 15); }

MasterSpec commoditySpec() {
    using C = MasterStep::Check;
    using W = MasterStep::When;
    MasterSpec s;
    s.categoryWording(QStringLiteral("Commodity"));
    s.saveSteps.insert(s.saveSteps.begin(),
                       {C::Admin, captionMsg(QStringLiteral(" Access Denied "), vbCritical), W::Changing});
    s.deleteSteps.insert(s.deleteSteps.begin(), {C::Admin, captionMsg(QStringLiteral("Accesss Denied"), vbCritical)});
    s.formName = QStringLiteral("frmCommodityCatagory");
    s.caption = QStringLiteral("Commodity Catagory ");
    s.table = QStringLiteral("ITEMCOMMODITY");
    s.codeColumn = QStringLiteral("CommodityCode");
    s.nameColumn = QStringLiteral("CommodityName");
    s.refColumn = QStringLiteral("CommodityID");
    s.takeCode = [] { return COMMODITY_Add(true); };
    s.label = {QStringLiteral("lblCommodityID"), QStringLiteral("Commodity ID"), {}};
    s.idBox = {QStringLiteral("txtCommodityID"), {}, {}};
    s.nameBox = {QStringLiteral("txtCommodityName"), {}, {}};
    s.search = {QStringLiteral("cmdCommodityInsert"), {}, {}};
    s.clear = {QStringLiteral("cmdCommClear"), {}, QStringLiteral("Clear ID & Name")};
    s.btnNew = {QStringLiteral("btnNew"), QStringLiteral("&New"), {}};
    s.btnDelete = {QStringLiteral("btnDelete"), QStringLiteral("&Delete"), {}};
    s.btnSave = {QStringLiteral("btnSave"), QStringLiteral("&Save"),
                 QStringLiteral("Click here to Save or Update the Information")};
    s.btnClose = {QStringLiteral("btnExit"), QStringLiteral("&Close"), {}};
    s.listName = QStringLiteral("lvwCommodity");
    s.columns = {{"Sl.", 600}, {"ComCode", 0}, {"Commodity ID", 1500}, {"Commodity Name", 3500}, {"Tax %", 1000}};
    s.f4Asks = true;
    s.buttonsInTabOrder = false;
    s.searchFocus = MasterSpec::SearchFocus::IdBefore;
    s.usedBy = {{QStringLiteral("ITEM"), QStringLiteral("CommodityCode")}};
    return s;
}
}  // namespace

frmCommodityCatagory::frmCommodityCatagory(QWidget* parent) : MasterForm(commoditySpec(), parent) {
    lvwList->setColumnAlignment(kTaxColumn, Qt::AlignRight);
    auto* row = ownRow();
    auto* label = new QLabel(QStringLiteral("Percentage"), this);
    label->setObjectName(QStringLiteral("lblPercentage"));
    txtPercentage = new QLineEdit(this);
    txtPercentage->setObjectName(QStringLiteral("txtPercentage"));
    row->addWidget(label);
    row->addWidget(txtPercentage);
    row->addStretch(3);
    setKeyFilter(txtPercentage, Check_Numeric);
    // No tax goes above a hundred per cent.
    connect(txtPercentage, &QLineEdit::textChanged, this, [this](const QString& text) {
        handle("txtPercentage_Change", [&] {
            if (Val(text) > 100) txtPercentage->setText(QStringLiteral("0"));
        });
    });
    finishSetup({txtPercentage});
}

void frmCommodityCatagory::AddModal(bool& guardFlag) { openForCaller(new frmCommodityCatagory, guardFlag, false); }

void frmCommodityCatagory::clearOwnFields() { txtPercentage->clear(); }
void frmCommodityCatagory::clearButtonOwn() { txtPercentage->setText(QStringLiteral("0")); }

void frmCommodityCatagory::loadOwnFromList(int item) {
    txtPercentage->setText(percentText(Val(lvwList->SubItems(item, kTaxColumn))));
}

void frmCommodityCatagory::loadOwnFound(int, int item) {
    if (item > 0) txtPercentage->setText(lvwList->SubItems(item, kTaxColumn));
}

void frmCommodityCatagory::ownColumns(QStringList& columns, Binds& values) const {
    columns << QStringLiteral("CommodityPercentage");
    values << Val(txtPercentage->text());
}

QStringList frmCommodityCatagory::ownListCells() const { return {percentText(Val(txtPercentage->text()))}; }

QStringList frmCommodityCatagory::ownListCellsOf(const Recordset& rs) const {
    return {rs["CommodityPercentage"].text()};
}

}  // namespace kavrol
