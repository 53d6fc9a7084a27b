#include "masters/frmVatCategory.h"

#include "core/numbering/clsCoding.h"
#include "platform/ListModel.h"

namespace kavrol {

namespace {
constexpr int kPrefixColumn = 4, kTypeColumn = 5;

MasterDef vatDef() {
    using C = MasterStep::Check;
    MasterDef s;
    s.names = {"frmVatCategory", "VAT Category", "VATCATEGORY", "VATCategoryCode", "VATCategoryName", "VATCategoryID"};
    s.controls = {
        "lblVATCategoryID",    "Categorry ID", "txtVATCategoryID", "txtVATCategoryName", "cmdVATCategoryInsert",
        "cmdVATCategoryClear", "lvwVAT"};
    s.categoryWording("Vat");
    s.takeCode = [] { return VAT_Add(true); };
    // The categories the data file comes with are not changed or deleted here.
    s.builtInMax = 100;
    const MasterMsg builtIn = captionMsg(" Default Vat So Should not be Delete / Update this Info ");
    s.saveSteps.insert(s.saveSteps.end(),
                       {{C::EmptyField, captionMsg("Prefix Should not be Empty")},
                        {C::Admin, captionMsg("Accesss Denied", vbCritical), MasterStep::When::Changing},
                        {C::BuiltIn, builtIn, MasterStep::When::Changing}});
    s.deleteSteps.insert(s.deleteSteps.begin(),
                         {{C::Admin, titledMsg("Access denied", vbCritical, "Warning")}, {C::BuiltIn, builtIn}});
    s.columns = {{"Sl.", 600}, {"", 0}, {"VAT ID", 1000}, {"VAT Name", 3000}, {"Prefix", 800}, {"Type", 1000}};
    s.options |= MasterOption::SmallButtonsInTabOrder | MasterOption::CancelledPickForgetsCode;
    s.searchFocus = MasterDef::SearchFocus::Stay;
    s.usedBy = {{"SALES", "VATCategoryCode"}};
    return s;
}

}  // namespace

frmVatCategory::frmVatCategory(QWidget* parent) : MasterScreen(vatDef(), parent) {
    lvwList->setColumnAlignment(kPrefixColumn, Qt::AlignRight);
    const auto type = addChoice("VATType", kTypeColumn, "fraVATType", "VAT Type",
                                {{"optPurchase", "Purchase", 1, "PURCHASE"}, {"optSales", "Sales", 2, "SALES"}});
    optPurchase = type[0];
    optSales = type[1];
    txtPrefix = addBox(MasterField::Kind::Text, "VATCategoryPrefix", kPrefixColumn, "lblPrefix", "Prefix", "txtPrefix");
    finishSetup();
}

}  // namespace kavrol
