#include "accounts/frmAccGroup.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "accounts/Journal.h"
#include "core/numbering/clsCoding.h"

namespace kavrol {

namespace {
MasterDef accGroupDef() {
    using C = MasterStep::Check;
    using W = MasterStep::When;
    using F = MasterStep::Focus;
    MasterDef s;
    s.names = {"frmAccGroup", "Account Group", "ACCGROUP", "GrCode", "GrName", "GrID"};
    s.takeCode = [] { return clsCoding().AccGroup_Add(true); };
    s.controls = {
        "lblName", "&Group Name", "txtItemGroupID", "txtItemGroup", "btnGroupName", "btnAccountGroup", "lvwAccGroup", 9,
        0,         "btnDelete",   "btnClose"};
    s.tips = {"Account Group ID",   "Account Group Name",          "Search for Account Group ID and Account Group Name",
              "Clear ID & Name",    "Click here to New",           "Click here to Delete",
              "Click here to Save", "Click here to Close the Form"};
    s.columns = {
        {"Sl.", 1000}, {"AccGrCode", 0}, {"Acc Group ID ", 1440}, {"Acc Group Name", 3000}, {"Acc Group Type", 0}};
    s.options = MasterOption::StatusBar | MasterOption::ClearKeepsMode | MasterOption::NoHandBack |
                MasterOption::NoUserCode | MasterOption::NameAsTyped | MasterOption::SelectsAddedRow |
                MasterOption::FixedOrder;
    s.statusPanels = {"F1 - Help", "F2 - Browse", "F3 - New", "F4 - Exit", "F10 - Save "};
    s.trim.id = true;
    s.trim.list = true;
    // The cash and bank group holds the cash account and every bank account.
    s.fixedCodes = {journal::CashBankGrCode};
    const MasterMsg inUse =
        appMsg(QStringLiteral("Cann't Be Removed") + QStringLiteral(" Since A/c. Group Exist In Accounts.."));
    s.saveSteps = {{C::Rights, captionMsg("Access Denied", vbCritical), W::Adding},
                   {C::Rights, captionMsg("Access Denied", vbCritical), W::Changing},
                   {C::EmptyId, captionMsg("Please Give Account Group ID"), W::Always, F::Id},
                   {C::EmptyName, captionMsg("Please Give Account Group Name "), W::Always, F::Name},
                   {C::Chosen, captionMsg(" Please Click the Account Type ", vbExclamation)},
                   {C::Admin, captionMsg(" Access Denied ", vbCritical), W::Changing}};
    s.deleteSteps = {{C::Rights, captionMsg("Access Denied", vbCritical)},
                     {C::Admin, captionMsg(" Access Denied ", vbCritical)},
                     {C::BuiltIn, inUse},
                     {C::InUse}};
    s.duplicateFocus = F::Id;
    s.texts = {captionMsg("Account Group ID Already Exist", vbExclamation),
               captionMsg("Account Group Added!!"),
               captionMsg("Account Group Information Updated!!"),
               inUse,
               captionMsg("Are you sure to delete the Group?", vbYesNo + vbQuestion),
               MasterMsg(),
               captionMsg("Account Group Deleted")};
    s.usedBy = {{"ACCMASTER", "GrCode"}};
    return s;
}
}  // namespace

frmAccGroup::frmAccGroup(QWidget* parent) : MasterScreen(accGroupDef(), parent) {
    const auto types = addChoice("GrType", 4, "fraGroupType", "Group Type",
                                 {{"optAssets", "&Assets", 0, "A"},
                                  {"optLiability", "&Liability", 1, "L"},
                                  {"optIncome", "&Income", 2, "I"},
                                  {"optExpenditure", "&Expenditure", 3, "E"},
                                  {"optTrading", "&Trading", 4, "T"}});
    lblTop->setBuddy(txtId);
    field(0).textValue = true;
    field(0).foundFromRecord = true;
    field(0).noneOnNew = true;
    optAssets = types[0];
    optLiability = types[1];
    optIncome = types[2];
    optExpenditure = types[3];
    optTrading = types[4];
    const char* tips[] = {"Group Type Assets", "Group Type Liability", "Group Type Income", "Group Type Expenditure",
                          "Group Type Trading"};
    for (size_t i = 0; i < types.size(); ++i) types[i]->setToolTip(QString::fromLatin1(tips[i]));
    finishSetup();
}

bool frmAccGroup::Form_KeyDown(QKeyEvent* event) {
    const bool plain = event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier;
    if (plain && event->key() == Qt::Key_Escape) {
        handle("Form_KeyDown", [&] {
            if (MsgBox(QStringLiteral("Are u Sure want to Exit!"), vbYesNo, QString()) == vbYes) Unload();
        });
        return true;
    }
    if (plain && event->key() == Qt::Key_F4) {
        Unload();
        return true;
    }
    return MasterScreen::Form_KeyDown(event);
}

}  // namespace kavrol
