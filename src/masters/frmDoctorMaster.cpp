#include "masters/frmDoctorMaster.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTextEdit>

#include "core/numbering/clsCoding.h"

namespace kavrol {

namespace {
MasterDef doctorDef() {
    using C = MasterStep::Check;
    using W = MasterStep::When;
    using F = MasterStep::Focus;
    const MasterMsg limit = appMsg("Percentage Value must Fall within 100!!!!");
    MasterDef s;
    s.names = {"frmDoctorMaster", "Doctor Master", "DOCTORMASTER", "DoctorCode", "DoctorName", "DoctorID"};
    s.takeCode = [] { return clsCoding().Doctor_Add(true); };
    s.controls = {"lblDoctor",
                  "Doctor ID & Name",
                  "txtDoctorID",
                  "txtDoctorName",
                  "btnSearchDoctor",
                  "btnDoctorID",
                  "lstDoctor",
                  10,
                  50};
    s.tips = {"Enter or Select Doctor ID",          "Enter the Doctor Name",
              "Search for DoctorID & Name",         "Clear ID & Name",
              "Click here to Add new Doctor Entry", "Click here to Delete the Selected/Listed Doctor Name",
              "Click here to Save/Update",          "Click here to Close this window"};
    s.columns = {{"SI.No", 700},          {"DoctorCode", 0},   {"Doctor ID", 1600}, {"Doctor Name", 4100},
                 {"Commision (%)", 1600}, {"Phone No.", 1600}, {"Address", 2500},   {"Default", 0}};
    // The doctors' UserCode column holds the default mark, not a user.
    s.options =
        MasterOption::StatusBar | MasterOption::FixedOrder | MasterOption::ClearsSearchFlag | MasterOption::NoUserCode;
    s.duplicates = MasterDef::Duplicates::NameOnAdding;
    s.trim = {.insert = false, .update = true, .list = false};
    s.percentLimit.msg = limit;
    s.saveSteps = {{C::Rights, captionMsg("Access Denied", vbCritical)},
                   {C::EmptyId, appMsg("Select the DoctorID to Save!!"), W::Always, F::Id},
                   {C::EmptyName, appMsg("Select the DoctorName Save!!"), W::Always, F::Name},
                   {C::PercentLimit, limit},
                   {C::Admin, captionMsg(" Access Denied ", vbCritical), W::Changing}};
    // No administrator is asked and no bill is searched: bills keep the code of a doctor removed.
    s.deleteSteps = {{C::Rights, captionMsg("Access Denied", vbCritical)},
                     {C::EmptyId, appMsg("Nothing To Remove!!", vbOKOnly), W::Always, F::Id},
                     {C::Missing, appMsg("Nothing To Remove"), W::Always, F::Id}};
    s.texts = {appMsg("Doctor Name Already Exist"),
               appMsg("New Doctor Name Added!"),
               appMsg("Doctor Details Modified!!"),
               MasterMsg(),
               appMsg("Are you Sure want To Remove this?", vbYesNo + vbQuestion),
               appMsg("Deletion of Doctor is Ignored!!"),
               appMsg("Doctor Name Removed!!", vbCritical)};
    return s;
}
}  // namespace

frmDoctorMaster::frmDoctorMaster(QWidget* parent) : MasterScreen(doctorDef(), parent) {
    txtCommisionPercentage = addBox(MasterField::Kind::Number, "CommisionPercentage", 4, "lblCommision", "Commision %",
                                    "txtCommisionPercentage", 5, false);
    txtCommisionPercentage->setToolTip(QStringLiteral("Enter the Commision for the Doctor"));
    txtPhoneNumber =
        addBox(MasterField::Kind::Text, "PhoneNumber", 5, "lblPhone", "Phone Number", "txtPhoneNumber", 25);
    txtPhoneNumber->setToolTip(QStringLiteral("Enter the Phone No"));
    txtAddress = addMemo("DoctorAddress", 6, "lblAddress", "Address", "txtAddress", 100);
    txtAddress->setToolTip(QStringLiteral("Enter the Address for the Doctor"));
    chkSetAsDefault = addCheck("UserCode", 7, "chkSetAsDefault", "Set as Default ");
    field(0).newText = QStringLiteral("0");
    field(0).nullText = QStringLiteral("0");
    field(1).nullText = QStringLiteral("");
    field(2).nullText = QStringLiteral("");
    field(2).enterMovesOn = true;
    field(1).trimmedOnUpdate = true;
    field(2).trimmedOnUpdate = true;
    field(3).nullText = QStringLiteral("");
    field(3).exclusive = true;
    for (int i = 0; i < 4; ++i) field(i).foundFromRecord = true;
    finishSetup();
}

}  // namespace kavrol
