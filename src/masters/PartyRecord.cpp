// The party's rows, as the customer and supplier screens share them: the checks before a save, the
// party row with its ledger account row, loading and removing them.
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/NumText.h"
#include "core/Public_Dec.h"
#include "core/clsADO.h"
#include "core/users/UserRights.h"
#include "masters/PartyForm.h"
#include "platform/MsgBox.h"

namespace kavrol {

namespace {

QVariant trimmedText(const QLineEdit* box) { return QVariant(QStringLiteral("") + box->text().trimmed()); }

// The text columns of the party row after the prefix (CustOffAdd1), with their boxes. Those loaded as
// stored load so on both screens; the customer's screen trims the others.
struct TextColumn {
    const char* column;
    QLineEdit* PartyForm::*box;
    bool loadedAsStored;
};
const TextColumn kTextColumns[] = {
    {"Name", &PartyForm::txtName, false},        {"RefName", &PartyForm::txtRefName, false},
    {"OffAdd1", &PartyForm::txtAdd1, false},     {"OffAdd2", &PartyForm::txtAdd2, false},
    {"OffAdd3", &PartyForm::txtAdd3, false},     {"OffAdd4", &PartyForm::txtAdd4, false},
    {"OffPhone", &PartyForm::txtPhone, true},    {"FaxNo", &PartyForm::txtFax, true},
    {"EmailId", &PartyForm::txtEMail, true},     {"WebPage", &PartyForm::txtWebPage, true},
    {"MobileNo", &PartyForm::txtMobile, true},   {"GST", &PartyForm::txtGST, true},
    {"CST", &PartyForm::txtCST, true},           {"Range", &PartyForm::txtRange, true},
    {"KindAttn", &PartyForm::txtKindAttn, true}, {"Design", &PartyForm::txtDesgn, true},
    {"CommRate", &PartyForm::txtCommRate, true}, {"CEDivision", &PartyForm::txtCEDivision, true},
    {"PAN", &PartyForm::txtPAN, false},          {"ECC", &PartyForm::txtECC, true},
    {"CEX", &PartyForm::txtCEX, true},           {"Lisence", &PartyForm::txtDlNo, true},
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

bool PartyForm::partyIdTaken() {
    clsADO ado;
    const int found =
        ado.GetRecordSet(QStringLiteral("SELECT AcCode FROM ACCMASTER WHERE AcMlCo = ? AND AcRefName = ?"),
                         {setup_.otherControlAcCode, txtRefName->text().trimmed()});
    if (found < 1) return false;
    partyIdClash(QString::fromLatin1(setup_.otherPartyWord));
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

ColumnValues PartyForm::partyTextColumns() const {
    ColumnValues columns;
    for (const TextColumn& c : kTextColumns)
        columns.emplace_back(QLatin1String(setup_.columnPrefix) + QLatin1String(c.column), trimmedText(this->*c.box));
    return columns;
}

bool PartyForm::writeParty(bool adding, const std::function<int()>& drawCode, const ColumnValues& columns,
                           double opening) {
    int& code = partyCode();
    const int codeBefore = code;
    idRefused_ = false;
    const bool ok = guarded(setup_.formName, "Value_Assign", false, [&] {
        DbTransaction transaction(gConnection);
        // Another counter may have added a party of this kind with the ID since the ID box was left.
        if (adding && referenceTaken(gConnection, QString::fromLatin1(setup_.table),
                                     QString::fromLatin1(setup_.refField), txtRefName->text())) {
            idRefused_ = true;
            return false;
        }
        if (adding) code = drawCode();
        const bool debit = optDebit->isChecked();
        const ColumnValues account = {
            {QStringLiteral("AcName"), trimmedText(txtName)},
            {QStringLiteral("AcRefName"), trimmedText(txtRefName)},
            {QStringLiteral("AcSLYN"), 0},
            {QStringLiteral("AcMlCo"), setup_.controlAcCode},
            {QStringLiteral("AcOpBl"), opening},
            {QStringLiteral("AcDrCr"), debit ? QStringLiteral("D") : QStringLiteral("C")},
            {QStringLiteral("Address1"), trimmedText(txtAdd1)},
            {QStringLiteral("Address2"), trimmedText(txtAdd2)},
            {QStringLiteral("Address3"), trimmedText(txtAdd3)},
            {QStringLiteral("Address4"), trimmedText(txtAdd4)},
            {QStringLiteral("NaOpBl"), debit ? opening : -opening},
            {QStringLiteral("AsOnDate"), dtpOpeningAsOn->date()},
            {QStringLiteral("UserCode"), gUserCode},
        };
        const QString table = QString::fromLatin1(setup_.table);
        const QString codeField = QString::fromLatin1(setup_.codeField);
        if (adding) {
            ColumnValues row = {{codeField, code}};
            row.insert(row.end(), columns.begin(), columns.end());
            insertRow(gConnection, table, row);
        } else if (updateRow(gConnection, table, columns, codeField, code) < 1) {
            // Removed at another counter meanwhile: there is no row to write into.
            raiseError(3021, QString::fromLatin1(setup_.formName), QStringLiteral("Either BOF or EOF is True"));
        }
        // An account row that went missing (the year-end refresh removes some) is made again.
        if (adding ||
            updateRow(gConnection, QStringLiteral("ACCMASTER"), account, QStringLiteral("AcCode"), code) < 1) {
            ColumnValues row = {{QStringLiteral("AcCode"), code}};
            row.insert(row.end(), account.begin(), account.end());
            insertRow(gConnection, QStringLiteral("ACCMASTER"), row);
        }
        transaction.commit();
        return true;
    });
    if (!ok && adding) code = codeBefore;
    // Said once the transaction has ended: the data file stays free for the other counters meanwhile.
    if (idRefused_) partyIdClash(QString::fromLatin1(setup_.partyWord));
    return ok;
}

// ---- Loading ---------------------------------------------------------------------------------------------

Recordset PartyForm::openParty() {
    return gConnection.OpenRecordset(
        QStringLiteral("SELECT %1.*, STATEMASTER.StateID AS PartyStateID, STATEMASTER.StateName AS PartyStateName "
                       "FROM %1 LEFT JOIN STATEMASTER ON %1.StateCode = STATEMASTER.StateCode WHERE %1.%2 = ?")
            .arg(QLatin1String(setup_.table), QLatin1String(setup_.codeField)),
        {partyCode()});
}

void PartyForm::showPartyMasters(const Recordset& rs, bool trimStateBoxes) {
    stateCode() = rs["StateCode"].isNull() ? 0 : rs["StateCode"].toInt();
    CurrentAreaCode = rs["AreaCode"].isNull() ? 0 : rs["AreaCode"].toInt();
    // The area boxes show this party's area or none, never the one shown before.
    txtAreaID->clear();
    txtAreaName->clear();
    if (CurrentAreaCode > 0) boxes(Master::Area).showStored(CurrentAreaCode);
    const QString stateId = rs["PartyStateID"].text();
    const QString stateName = rs["PartyStateName"].text();
    txtStateID->setText(trimStateBoxes ? stateId.trimmed() : stateId);
    txtStateName->setText(trimStateBoxes ? stateName.trimmed() : stateName);
}

void PartyForm::showPartyTexts(const Recordset& rs) {
    for (const TextColumn& c : kTextColumns)
        if (c.loadedAsStored)
            (this->*c.box)->setText(rs[QLatin1String(setup_.columnPrefix) + QLatin1String(c.column)].text());
}

void PartyForm::showOpening(const Recordset& rs, QLineEdit* openingBox, const QString& whenNull) {
    openingBox->setText(
        rs["OpeningBalance"].isNull() ? whenNull : Format(rs["OpeningBalance"].toDouble(), QStringLiteral("0.00")));
    if (rs["OpeningSign"].text() == QLatin1String("D"))
        optDebit->setChecked(true);
    else
        optCredit->setChecked(true);
    // A party without an as-on date shows the working date.
    dtpOpeningAsOn->setDate(rs["OpeningAsOn"].isNull() ? gWorkingDate : rs["OpeningAsOn"].toDate());
}

// ---- Removing --------------------------------------------------------------------------------------------

bool PartyForm::partyInUse(int code, std::initializer_list<std::pair<const char*, const char*>> places) {
    // The party's code is also its account's code. A count that cannot be made counts as a party in use,
    // and says so.
    const QString word = QString::fromLatin1(setup_.partyWord);
    const bool used = guarded(setup_.formName, "Check_Exist", true, [&] {
        for (const auto& [table, column] : places) {
            const Recordset rs = gConnection.OpenRecordset(QStringLiteral("SELECT COUNT(%1) FROM %2 WHERE %1 = ?")
                                                               .arg(QLatin1String(column), QLatin1String(table)),
                                                           {code});
            if (!rs.eof() && !rs.Fields(0).isNull() && rs.Fields(0).toDouble() > 0) return true;
        }
        return false;
    });
    if (used)
        MsgBox(QStringLiteral("Cannot Remove This %1. Because it contains").arg(word) +
                   QStringLiteral(" one or more of your Entries!"),
               vbInformation, Caption());
    return used;
}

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

bool PartyForm::removeParty() {
    return guarded(setup_.formName, "btnRemove_Click", false, [&] {
        DbTransaction transaction(gConnection);
        gConnection.Execute(QStringLiteral("DELETE FROM %1 WHERE %2 = ?")
                                .arg(QLatin1String(setup_.table), QLatin1String(setup_.codeField)),
                            {partyCode()});
        gConnection.Execute(QStringLiteral("DELETE FROM ACCMASTER WHERE AcCode = ?"), {partyCode()});
        transaction.commit();
        return true;
    });
}

}  // namespace kavrol
