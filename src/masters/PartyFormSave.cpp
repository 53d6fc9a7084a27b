// The party screens' side of their rows: the checks before a save, the party as the boxes show it for the
// party store, the store's outcomes in the screens' words, a loaded party shown in the boxes, and removal.
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/NumText.h"
#include "core/Public_Dec.h"
#include "core/users/UserRights.h"
#include "masters/PartyForm.h"
#include "platform/MsgBox.h"

namespace kavrol {

namespace {

// The text boxes with the record's texts. Those loaded as stored load so on both screens; the customer's
// screen trims the others.
struct TextBox {
    QLineEdit* PartyForm::*box;
    QString PartyRecord::*text;
    bool loadedAsStored;
};
const TextBox kTextBoxes[] = {
    {&PartyForm::txtName, &PartyRecord::name, false},
    {&PartyForm::txtRefName, &PartyRecord::reference, false},
    {&PartyForm::txtAdd1, &PartyRecord::address1, false},
    {&PartyForm::txtAdd2, &PartyRecord::address2, false},
    {&PartyForm::txtAdd3, &PartyRecord::address3, false},
    {&PartyForm::txtAdd4, &PartyRecord::address4, false},
    {&PartyForm::txtPhone, &PartyRecord::phone, true},
    {&PartyForm::txtFax, &PartyRecord::fax, true},
    {&PartyForm::txtEMail, &PartyRecord::email, true},
    {&PartyForm::txtWebPage, &PartyRecord::webPage, true},
    {&PartyForm::txtMobile, &PartyRecord::mobile, true},
    {&PartyForm::txtGST, &PartyRecord::tin, true},
    {&PartyForm::txtCST, &PartyRecord::cst, true},
    {&PartyForm::txtRange, &PartyRecord::range, true},
    {&PartyForm::txtKindAttn, &PartyRecord::kindAttn, true},
    {&PartyForm::txtDesgn, &PartyRecord::designation, true},
    {&PartyForm::txtCommRate, &PartyRecord::commRate, true},
    {&PartyForm::txtCEDivision, &PartyRecord::ceDivision, true},
    {&PartyForm::txtPAN, &PartyRecord::pan, false},
    {&PartyForm::txtECC, &PartyRecord::ecc, true},
    {&PartyForm::txtCEX, &PartyRecord::cex, true},
    {&PartyForm::txtDlNo, &PartyRecord::licence, true},
};

}  // namespace

// ---- Saving ----------------------------------------------------------------------------------------------

bool PartyForm::partyReadyToSave(const QString& idNameTitle, bool& addingMode) {
    // F10 in the ID box: the look-up that leaving the box runs comes first.
    if (partyLookupBeforeSave()) return false;
    addingMode = FormMode == QLatin1String("A");
    const QString form = QString::fromLatin1(setup_.formName);
    if (!Check_UserRights(form, addingMode ? kRightSave : kRightUpdate)) {
        MsgBox(QStringLiteral("Access Denied"), vbCritical, Caption());
        return false;
    }
    const QString word = QString::fromLatin1(setup_.partyWord);
    const struct {
        QLineEdit* box;
        QString message;
        QString title;
    } required[] = {{txtRefName, QStringLiteral("Enter the %1 ID to Save").arg(word), idNameTitle},
                    {txtName, QStringLiteral("Enter the %1 Name to Save").arg(word), idNameTitle},
                    {txtStateID, QStringLiteral("Enter the State ID to Save"), form},
                    {txtStateName, QStringLiteral("Enter the State Name to Save"), form}};
    for (const auto& r : required) {
        if (r.box->text().trimmed().isEmpty()) {
            MsgBox(r.message, vbInformation, r.title);
            r.box->setFocus();
            return false;
        }
    }
    // A state or area ID that names no row is not saved as state or area 0.
    return confirmMasters();
}

void PartyForm::fillParty(PartyRecord& party) {
    party.code = partyCode();
    for (const TextBox& b : kTextBoxes) party.*b.text = (this->*b.box)->text();
    party.stateCode = stateCode();
    party.areaCode = CurrentAreaCode;
    party.openingDebit = optDebit->isChecked();
    party.openingAsOn = dtpOpeningAsOn->date();
}

bool PartyForm::partyIdRefused(PartySave outcome) {
    if (outcome == PartySave::OtherKindHasId)
        partyIdClash(QString::fromLatin1(setup_.otherPartyWord));
    else if (outcome == PartySave::IdTaken)
        partyIdClash(QString::fromLatin1(setup_.partyWord));
    else
        return false;
    return true;
}

void PartyForm::partyIdClash(const QString& masterWord) {
    const QString word = QString::fromLatin1(setup_.partyWord);
    MsgBox(QStringLiteral(" Given %1 Id Already Exists in %2 Master .").arg(word, masterWord) +
               QStringLiteral(" Please Choose Another %1 ID!!").arg(word),
           vbCritical, Caption());
    txtRefName->setFocus();
    txtRefName->selectAll();
}

// ---- Loading ---------------------------------------------------------------------------------------------

void PartyForm::showPartyMasters(const PartyRecord& party, bool trimStateBoxes) {
    stateCode() = party.stateCode;
    CurrentAreaCode = party.areaCode;
    // The area boxes show this party's area or none, never the one shown before.
    txtAreaID->clear();
    txtAreaName->clear();
    if (CurrentAreaCode > 0) boxes(Master::Area).showStored(CurrentAreaCode);
    txtStateID->setText(trimStateBoxes ? party.stateId.trimmed() : party.stateId);
    txtStateName->setText(trimStateBoxes ? party.stateName.trimmed() : party.stateName);
}

void PartyForm::showPartyTexts(const PartyRecord& party) {
    for (const TextBox& b : kTextBoxes)
        if (b.loadedAsStored) (this->*b.box)->setText(party.*b.text);
}

void PartyForm::showOpening(const PartyRecord& party, QLineEdit* openingBox, const QString& whenNull) {
    openingBox->setText(party.openingBalance ? Format(*party.openingBalance, QStringLiteral("0.00")) : whenNull);
    if (party.openingDebit)
        optDebit->setChecked(true);
    else
        optCredit->setChecked(true);
    // A party without an as-on date shows the working date.
    dtpOpeningAsOn->setDate(party.openingAsOn.isValid() ? party.openingAsOn : gWorkingDate);
}

// ---- Removing --------------------------------------------------------------------------------------------

bool PartyForm::partyMayRemove() {
    if (!Check_UserRights(QString::fromLatin1(setup_.formName), kRightDelete)) {
        MsgBox(QStringLiteral("Access Denied"), vbCritical, Caption());
        return false;
    }
    if (gUserType != 1) {
        MsgBox(QStringLiteral("Access denied"), vbCritical, QStringLiteral("Warning"));
        return false;
    }
    return true;
}

void PartyForm::partyInUse() {
    MsgBox(QStringLiteral("Cannot Remove This %1. Because it contains").arg(QString::fromLatin1(setup_.partyWord)) +
               QStringLiteral(" one or more of your Entries!"),
           vbInformation, Caption());
}

bool PartyForm::removeParty(const PartyStore& store) {
    return guarded(setup_.formName, "btnRemove_Click", false, [&] {
        store.remove(partyCode());
        return true;
    });
}

}  // namespace kavrol
