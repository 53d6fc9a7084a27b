#include "masters/frmBankMaster.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "core/Public_Dec.h"
#include "masters/MasterRows.h"

namespace kavrol {

namespace {
MasterDef bankDef() {
    using C = MasterStep::Check;
    using W = MasterStep::When;
    using F = MasterStep::Focus;
    MasterDef s;
    s.names = {"frmBankMaster", "Bank Master", "BANKMASTER", "BankCode", "BankName", "BankID"};
    s.takeCode = [] { return frmBankMaster::BankCode_Add(); };
    s.controls = {
        "lblBank", "Bank ID & Name", "txtBankID", "txtBankName", "btnSearchGroup", "btnGroupID", "lvwBankMaster", 10,
        50};
    s.tips = {"", "", "", "Clear ID & Name", "", "", "Click here to Save/Update", "Click here to Close this Window"};
    s.columns = {{"SI.", 700}, {"BankCode", 0}, {"Bank ID", 1600}, {"Bank Name", 4100}};
    s.options = MasterOption::StatusBar | MasterOption::NoUserCode;
    s.duplicates = MasterDef::Duplicates::IdOnAdding;
    s.duplicateFocus = F::Id;
    s.saveSteps = {{C::Rights, captionMsg("Access Denined", vbCritical), W::Adding},
                   {C::Rights, captionMsg("Access Denied", vbCritical), W::Changing},
                   {C::EmptyName, appMsg("Enter the Bank Name"), W::Always, F::Id},
                   {C::EmptyId, appMsg("Enter the BnkD"), W::Always, F::Id},
                   {C::Admin, captionMsg("Accesss Denied", vbCritical), W::Changing}};
    // No document is searched for the bank before it goes.
    s.deleteSteps = {{C::Rights, captionMsg("Access Denined", vbCritical)},
                     {C::Admin, titledMsg("Access denied", vbCritical, "Warning")},
                     {C::EmptyName, appMsg("Nothing To Remove!!"), W::Always, F::Id},
                     {C::Missing, appMsg("Nothing To Remove")}};
    s.texts = {appMsg("Item Bank ID Already Exist"),
               appMsg("Item Bank Information Added!"),
               appMsg("Bank Details Updated!!"),
               MasterMsg(),
               appMsg("Are you sure want to Delete this Bank Information?", vbYesNo + vbQuestion),
               appMsg("Removing Bank Information Ignored !!"),
               appMsg("Bank Information Removed!!", vbCritical)};
    return s;
}
}  // namespace

frmBankMaster::frmBankMaster(QWidget* parent) : MasterScreen(bankDef(), parent) { finishSetup(); }

long frmBankMaster::BankCode_Add() {
    gNewCode = nextTableCode(gConnection, QStringLiteral("BANKMASTER"), QStringLiteral("BankCode"));
    return gNewCode;
}

bool frmBankMaster::eventFilter(QObject* watched, QEvent* event) {
    // Down in the ID box takes the caret to the end of the text and loads nothing.
    if (watched == txtId && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down) {
        txtId->end(false);
        return true;
    }
    return MasterScreen::eventFilter(watched, event);
}

}  // namespace kavrol
