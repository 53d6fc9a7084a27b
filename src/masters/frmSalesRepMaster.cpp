#include "masters/frmSalesRepMaster.h"

#include <QLineEdit>
#include <QTextEdit>

#include "core/numbering/clsCoding.h"

namespace kavrol {

namespace {
MasterDef salesRepDef() {
    using C = MasterStep::Check;
    using W = MasterStep::When;
    using F = MasterStep::Focus;
    const MasterMsg limit = appMsg("Percentage Value must Fall within 100!!!!");
    const MasterMsg notAdmin = captionMsg("Accesss Denied", vbCritical);
    MasterDef s;
    s.names = {"frmSalesRepMaster", "Sales-Rep Master", "SALESREPMASTER", "SalesRepCode", "SalesRepName", "SalesRepID"};
    s.takeCode = [] { return clsCoding().SalesRep_Add(true); };
    s.controls = {"lblSalesRep",
                  "Sales-Rep ID & Name",
                  "txtSalesRepID",
                  "txtSalesRepName",
                  "btnSearchSalesRep",
                  "btnSalesRepID",
                  "lstSalesRep",
                  10,
                  25};
    s.tips = {"Enter or Select Sales Rep ID",
              "Enter the SalesRepName",
              "Search for SalesRepID & Name",
              "Clear ID & Name",
              "Click here to Add new SalesRep Entry",
              "Click here to Delete the Selected/Listed SalesRep Name",
              "Click here to Save/Update",
              "Click here to Close this window"};
    s.columns = {{"SI.No", 700},          {"SalesRepCode", 0}, {"SalesRepID", 1600}, {"SalesRep Name", 4100},
                 {"Commision (%)", 1440}, {"PhoneNo.", 1000},  {"Address", 1440}};
    s.options = MasterOption::StatusBar | MasterOption::FixedOrder | MasterOption::ClearsSearchFlag |
                MasterOption::CallerTakesBack;
    // Neither the ID nor the name is kept unique; only a second add of the record on screen is refused.
    s.duplicates = MasterDef::Duplicates::CodeOnAdding;
    s.percentLimit.msg = limit;
    s.saveSteps = {{C::Rights, captionMsg(" Access Denied ", vbInformation)},
                   {C::EmptyId, appMsg("Nothing to Save!!"), W::Always, F::Id, false},
                   {C::PercentLimit, limit},
                   {C::Admin, notAdmin, W::Changing}};
    s.deleteSteps = {{C::Rights, captionMsg("Access Denied ", vbInformation)},
                     {C::EmptyId, appMsg("Nothing To Remove!!", vbOKOnly), W::Always, F::Id, false},
                     {C::Missing, appMsg("Nothing To Remove"), W::Always, F::Id},
                     {C::Admin, notAdmin},
                     {C::InUse}};
    s.texts = {appMsg("Sales-Rep Name Already Exist"),
               appMsg("New Sales-Rep Name Added!"),
               appMsg("Sales-rep Details Modified!!"),
               appMsg("Cann't Be Removed Since Its Exists In Some Other Entries..!", vbCritical),
               appMsg("Are you Sure want To Remove this?", vbYesNo + vbQuestion),
               appMsg("Deletion of SalesRep is Ignored!!"),
               appMsg(" SalesRep  Removed!!", vbCritical)};
    s.usedBy = {{"SALES", "SalesRepCode"}};
    return s;
}
}  // namespace

frmSalesRepMaster::frmSalesRepMaster(QWidget* parent) : MasterScreen(salesRepDef(), parent) {
    txtCommisionPercentage = addBox(MasterField::Kind::Number, "CommisionPercentage", 4, "lblCommision", "Commision %",
                                    "txtCommisionPercentage", 5, false);
    txtPhoneNumber =
        addBox(MasterField::Kind::Text, "PhoneNumber", 5, "lblPhone", "Phone Number", "txtPhoneNumber", 15);
    txtPhoneNumber->setToolTip(QStringLiteral("Enter the Phone No"));
    for (QLineEdit* b : {txtCommisionPercentage, txtPhoneNumber}) b->setAlignment(Qt::AlignRight);
    txtAddress = addMemo("SalesRepAddress", 6, "lblAddress", "Address", "txtAddress", 100);
    field(0).newText = QStringLiteral("0");
    field(0).nullText = QStringLiteral("0");
    field(1).nullText = QStringLiteral("");
    field(2).nullText = QStringLiteral("");
    field(2).enterMovesOn = true;
    for (int i = 0; i < 3; ++i) field(i).foundFromRecord = true;
    finishSetup();
}

}  // namespace kavrol
