#include "masters/frmSalesMan.h"

#include <QLineEdit>
#include <QTextEdit>

#include "core/numbering/clsCoding.h"
#include "platform/ListModel.h"

namespace kavrol {

namespace {
MasterDef salesManDef() {
    using C = MasterStep::Check;
    using W = MasterStep::When;
    using F = MasterStep::Focus;
    const MasterMsg limit = appMsg("Percentage Value must Fall within 100!!!!");
    const MasterMsg notAdmin = captionMsg("Accesss Denied", vbCritical);
    MasterDef s;
    s.names = {"frmSalesMan", "Sales-Man Master", "SALESMAN", "SalesManCode", "SalesManName", "SalesManRefName"};
    // One counter numbers salesmen, makes, states, areas and counters: salesman codes rise with gaps.
    s.takeCode = [] { return clsCoding().SalesMan_Add(true); };
    s.controls = {"lblSalesMan",
                  "Sales-Man ID & Name",
                  "txtSalesManRef",
                  "txtSalesManName",
                  "btnSearchSalesMan",
                  "btnSalesManID",
                  "lstSalesman",
                  10,
                  50};
    s.tips = {"Enter or Select  the SalesManID",     "Enter the SalesManName",
              "Search for SalesManID & Name",        "Clear ID & Name",
              "Click here to Add new SalesManEntry", "Click here to Delete the Selected/Listed SalesManName",
              "Click here to Save/Update",           "Click here to Close this window"};
    s.columns = {{"SI.No", 700},          {"SalesManCode", 0},     {"SalesManID", 1600},
                 {"SalesMan Name", 4100}, {"Commision (%)", 1600}, {"Address", 0}};
    s.options = MasterOption::StatusBar | MasterOption::ClearsSearchFlag | MasterOption::NoUserCode |
                MasterOption::CallerTakesBack;
    // An ID typed that a salesman has loads that salesman; the add itself refuses only a second add of
    // the record on screen (a screen shown again after it hid for its caller).
    s.duplicates = MasterDef::Duplicates::CodeOnAdding;
    s.trim = {.insert = true, .update = true, .list = true};
    s.percentLimit.msg = limit;
    s.saveSteps = {{C::Rights, captionMsg("Access Denied", vbCritical)},
                   {C::EmptyId, appMsg("Sales Man ID Should not be Empty !!"), W::Always, F::Id},
                   {C::EmptyName, appMsg("Sales Man Name Should not be Empty !!"), W::Always, F::Name},
                   {C::PercentLimit, limit},
                   {C::Admin, notAdmin, W::Changing}};
    s.deleteSteps = {{C::Rights, captionMsg("Access Denied", vbCritical)},
                     {C::EmptyId, appMsg("Nothing To Remove!!", vbOKOnly), W::Always, F::Id},
                     {C::Missing, appMsg("Nothing To Remove"), W::Always, F::Id},
                     {C::Admin, notAdmin},
                     {C::InUse}};
    s.texts = {appMsg("Sales-Man Name Already Exist"),
               appMsg("New Sales-Man Name Added!"),
               appMsg("Sales-Man Details Modified!!"),
               appMsg("Cann't Be Removed Since Its Exists In Some Other Entries..!", vbCritical),
               appMsg("Are you Sure want To Remove this SalesMan?", vbYesNo + vbQuestion),
               appMsg("Deletion of SalesMan is Ignored"),
               appMsg("SalesMan Name Removed!!", vbCritical)};
    // Bills and orders keep a salesman; lines, challans, returns, customers and commissions do not.
    s.usedBy = {{"SALES", "SalesMan"}, {"ORDERENTRY", "SalesMan"}};
    return s;
}
}  // namespace

frmSalesMan::frmSalesMan(QWidget* parent) : MasterScreen(salesManDef(), parent) {
    txtCommisionPercentage = addBox(MasterField::Kind::Number, "CommisionPercentage", 4, "lblCommision", "Commision %",
                                    "txtCommisionPercentage", 5, false);
    txtCommisionPercentage->setAlignment(Qt::AlignRight);
    txtCommisionPercentage->setToolTip(QStringLiteral("Enter the Commision for the SalesMan"));
    txtAddress = addMemo("SalesManAddress", 5, "lblAddress", "Address", "txtAddress", 100);
    txtAddress->setToolTip(QStringLiteral("Enter the Address for the SalesMan"));
    field(0).newText = QStringLiteral("0");
    field(0).nullText = QStringLiteral("0");
    field(0).foundFromRecord = true;
    field(1).nullText = QStringLiteral("");
    field(1).trimmed = true;
    field(1).foundFromRecord = true;
    // The list keeps itself in the text order of its first column ("10" before "2").
    lvwList->setSorted(true);
    finishSetup();
}

}  // namespace kavrol
