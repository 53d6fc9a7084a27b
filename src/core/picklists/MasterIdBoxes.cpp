#include "core/picklists/MasterIdBoxes.h"

#include <QLineEdit>

#include "core/Public_Dec.h"
#include "platform/FormBase.h"
#include "platform/MsgBox.h"

namespace kavrol {

MasterIdBoxes MasterIdBoxes::State(QLineEdit* id, QLineEdit* name, int& code) {
    return {id,
            name,
            &code,
            "StateMASTER",
            "StateCode",
            "StateID",
            "Select StateCode,StateName,StateID from StateMASTER Order By StateName",
            "StateMaster"};
}

MasterIdBoxes MasterIdBoxes::Area(QLineEdit* id, QLineEdit* name, int& code) {
    return {id,
            name,
            &code,
            "AreaMASTER",
            "AreaCode",
            "AreaID",
            "Select AreaCode,AreaName,AreaID from AreaMASTER Order By AreaName",
            "AreaMaster"};
}

MasterIdBoxes MasterIdBoxes::SalesMan(QLineEdit* id, QLineEdit* name, int& code) {
    return {id,
            name,
            &code,
            "SALESMAN",
            "SalesManCode",
            "SalesManRefName",
            "Select SalesManCode,SalesManName,SalesManRefName from SALESMAN Order By SalesManName"};
}

bool MasterIdBoxes::showCode(int masterCode) const {
    if (GetData(QString::fromLatin1(table), QString::fromLatin1(codeField), masterCode, QString())) {
        id->setText(gLookupRef.trimmed());
        name->setText(gLookupName.trimmed());
        *code = gLookupCode;
        return true;
    }
    reset();
    return false;
}

bool MasterIdBoxes::showStored(int masterCode) const {
    if (!GetData(QString::fromLatin1(table), QString::fromLatin1(codeField), masterCode, QString())) return false;
    id->setText(gLookupRef);
    name->setText(gLookupName);
    return true;
}

bool MasterIdBoxes::findId() const {
    if (!GetData(QString::fromLatin1(table), QString::fromLatin1(idField), 0, id->text().trimmed())) return false;
    id->setText(gLookupRef.trimmed());
    name->setText(gLookupName.trimmed());
    *code = gLookupCode;
    return true;
}

void MasterIdBoxes::reset() const {
    id->clear();
    name->clear();
    *code = 0;
}

void MasterIdBoxes::clear() const {
    reset();
    id->setFocus();
}

void MasterIdBoxes::lostFocusMasterID() const {
    if (gSearchActive || id->text().trimmed().isEmpty()) return;
    findMasterID();
}

bool MasterIdBoxes::findMasterID() const {
    if (findId()) return true;
    *code = 0;
    const QString master = QString::fromLatin1(masterName);
    MsgBox(QStringLiteral(" ID Not Available in %1 ! ").arg(master) + QString::fromLatin1(lineBreak) +
               QStringLiteral("Please Insert the ID Info in %1 ").arg(master),
           vbCritical, QStringLiteral("Warning"));
    // Back into the box once the focus change that brought us here has finished, the wrong ID selected.
    refocusField(id);
    return false;
}

bool MasterIdBoxes::confirmMasterID() const {
    const QString typed = id->text().trimmed();
    if (typed.isEmpty()) {
        // Only the area may be left out (the state's boxes are checked before): no area shown, none stored.
        *code = 0;
        return true;
    }
    // The held code stands when it is the row the box shows.
    if (*code > 0 && GetData(QString::fromLatin1(table), QString::fromLatin1(codeField), *code, QString()) &&
        gLookupRef.trimmed().compare(typed, idCase) == 0)
        return true;
    return findMasterID();
}

}  // namespace kavrol
