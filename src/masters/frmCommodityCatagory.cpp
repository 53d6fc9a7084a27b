#include "masters/frmCommodityCatagory.h"

#include <QLineEdit>

#include "core/NumText.h"
#include "core/numbering/clsCoding.h"
#include "platform/ListModel.h"

namespace kavrol {

namespace {
constexpr int kTaxColumn = 4;

MasterDef commodityDef() {
    MasterDef s;
    s.names = {"frmCommodityCatagory", "Commodity Catagory ", "ITEMCOMMODITY",
               "CommodityCode",        "CommodityName",       "CommodityID"};
    s.controls = {"lblCommodityID",     "Commodity ID", "txtCommodityID", "txtCommodityName",
                  "cmdCommodityInsert", "cmdCommClear", "lvwCommodity"};
    s.categoryWording("Commodity");
    s.usedBy = {{"ITEM", "CommodityCode"}};
    // Rights go by the user type alone: anybody may add, an administrator changes and deletes.
    s.saveSteps.insert(s.saveSteps.begin(), {MasterStep::Check::Admin, captionMsg(" Access Denied ", vbCritical),
                                             MasterStep::When::Changing});
    s.deleteSteps.insert(s.deleteSteps.begin(), {MasterStep::Check::Admin, captionMsg("Accesss Denied", vbCritical)});
    s.takeCode = [] { return COMMODITY_Add(true); };
    s.tips.clear = "Clear ID & Name";
    s.tips.btnSave = "Click here to Save or Update the Information";
    s.options |= MasterOption::F4Asks | MasterOption::ButtonsOutOfTabOrder;
    s.searchFocus = MasterDef::SearchFocus::IdBefore;
    s.columns = {{"Sl.", 600}, {"ComCode", 0}, {"Commodity ID", 1500}, {"Commodity Name", 3500}, {"Tax %", 1000}};
    return s;
}

}  // namespace

frmCommodityCatagory::frmCommodityCatagory(QWidget* parent) : MasterScreen(commodityDef(), parent) {
    lvwList->setColumnAlignment(kTaxColumn, Qt::AlignRight);
    txtPercentage = addBox(MasterField::Kind::Number, "CommodityPercentage", kTaxColumn, "lblPercentage", "Percentage",
                           "txtPercentage");
    field(0).clearText = QStringLiteral("0");
    // No tax goes above a hundred per cent.
    connect(txtPercentage, &QLineEdit::textChanged, this, [this](const QString& text) {
        handle("txtPercentage_Change", [&] {
            if (Val(text) > 100) txtPercentage->setText(QStringLiteral("0"));
        });
    });
    finishSetup();
}

}  // namespace kavrol
