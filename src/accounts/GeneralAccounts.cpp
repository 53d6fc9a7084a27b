#include "accounts/GeneralAccounts.h"

#include "accounts/AccountRecords.h"
#include "accounts/Journal.h"
#include "core/Database.h"
#include "core/Public_Dec.h"
#include "core/numbering/clsCoding.h"
#include "masters/MasterRows.h"

namespace kavrol::accounts {

namespace {

const QString kGeneralOnly = QStringLiteral("AcSlYn = 0 AND AcMlCo = 0");

bool idHeldByAnother(const GeneralAccount& account) {
    if (account.code == 0)
        return referenceTaken(gConnection, QStringLiteral("ACCMASTER"), QStringLiteral("AcRefName"), account.reference);
    return !gConnection
                .OpenRecordset(QStringLiteral("SELECT AcCode FROM ACCMASTER WHERE UPPER(TRIM(AcRefName)) = UPPER(?) "
                                              "AND AcCode <> ?"),
                               {account.reference.trimmed(), account.code})
                .eof();
}

ColumnValues columnsOf(const GeneralAccount& account) {
    const Opening o = openingOf(account.opening, account.credit);
    // The cash account stays in the cash and bank group.
    const bool cashOrBank = account.bank || account.code == journal::CashAcCode;
    ColumnValues row{{QStringLiteral("AcName"), account.name},
                     {QStringLiteral("AcRefName"), account.reference},
                     {QStringLiteral("AcSlYn"), 0},
                     {QStringLiteral("AcMlCo"), 0},
                     {QStringLiteral("AcOpBl"), o.AcOpBl},
                     {QStringLiteral("AcDrCr"), o.AcDrCr},
                     {QStringLiteral("NaOpBl"), o.NaOpBl},
                     {QStringLiteral("AsOnDate"), account.asOn},
                     {QStringLiteral("UserCode"), gUserCode},
                     {QStringLiteral("GrCode"), cashOrBank ? journal::CashBankGrCode : account.groupCode},
                     {QStringLiteral("Phone"), account.phone},
                     {QStringLiteral("FaxNo"), account.fax},
                     {QStringLiteral("MobileNo"), account.mobile},
                     {QStringLiteral("EMailID"), account.email},
                     {QStringLiteral("WebPage"), account.webPage}};
    for (int i = 0; i < 5; ++i) row.emplace_back(QStringLiteral("Address%1").arg(i + 1), account.address[size_t(i)]);
    return row;
}

}  // namespace

AccountSave insertGeneralAccount(GeneralAccount& account) {
    DbTransaction transaction(gConnection);
    GeneralAccount fresh = account;
    fresh.code = 0;
    if (idHeldByAnother(fresh)) return AccountSave::IdTaken;
    const int code = int(clsCoding().AccGeneral_Add(true));
    if (code <= 0) raiseDbError(QStringLiteral("No code could be drawn for the new account."));
    fresh.code = code;
    ColumnValues row{{QStringLiteral("AcCode"), code}};
    const ColumnValues rest = columnsOf(fresh);
    row.insert(row.end(), rest.begin(), rest.end());
    insertRow(gConnection, QStringLiteral("ACCMASTER"), row);
    transaction.commit();
    account.code = code;
    return AccountSave::Saved;
}

AccountSave updateGeneralAccount(const GeneralAccount& account) {
    DbTransaction transaction(gConnection);
    if (idHeldByAnother(account)) return AccountSave::IdTaken;
    if (updateRow(gConnection, QStringLiteral("ACCMASTER"), columnsOf(account), QStringLiteral("AcCode"),
                  account.code) < 1)
        raiseDbError(QStringLiteral("The account to change is no longer stored."), 3021);
    transaction.commit();
    return AccountSave::Saved;
}

std::optional<GeneralAccount> generalAccount(int code) {
    Recordset rs = gConnection.OpenRecordset(
        QStringLiteral("SELECT * FROM ACCMASTER WHERE AcCode = ? AND ") + kGeneralOnly, {code});
    if (rs.eof()) return std::nullopt;
    GeneralAccount a;
    a.code = rs[QStringLiteral("AcCode")].toInt();
    a.name = rs[QStringLiteral("AcName")].text();
    a.reference = rs[QStringLiteral("AcRefName")].text();
    a.opening = rs[QStringLiteral("AcOpBl")].isNull() ? 0 : rs[QStringLiteral("AcOpBl")].toDouble();
    const double signedOpening = rs[QStringLiteral("NaOpBl")].isNull() ? 0 : rs[QStringLiteral("NaOpBl")].toDouble();
    a.credit = openingIsCredit(signedOpening, rs[QStringLiteral("AcDrCr")].text());
    a.asOn = rs[QStringLiteral("AsOnDate")].isNull() ? QDate() : rs[QStringLiteral("AsOnDate")].toDate();
    a.groupCode = rs[QStringLiteral("GrCode")].isNull() ? 0 : rs[QStringLiteral("GrCode")].toInt();
    a.bank = a.groupCode == journal::CashBankGrCode;
    for (int i = 0; i < 5; ++i) a.address[size_t(i)] = rs[QStringLiteral("Address%1").arg(i + 1)].text();
    a.phone = rs[QStringLiteral("Phone")].text();
    a.fax = rs[QStringLiteral("FaxNo")].text();
    a.mobile = rs[QStringLiteral("MobileNo")].text();
    a.email = rs[QStringLiteral("EMailID")].text();
    a.webPage = rs[QStringLiteral("WebPage")].text();
    return a;
}

int generalAccountByReference(const QString& reference) {
    Recordset rs = gConnection.OpenRecordset(
        QStringLiteral("SELECT AcCode FROM ACCMASTER WHERE UPPER(TRIM(AcRefName)) = UPPER(?) AND ") + kGeneralOnly +
            QStringLiteral(" ORDER BY AcCode"),
        {reference.trimmed()});
    return rs.eof() ? 0 : rs.Fields(0).toInt();
}

bool removeGeneralAccount(int code) {
    DbTransaction transaction(gConnection);
    if (journal::journalNamesAccount(code)) return false;
    gConnection.Execute(QStringLiteral("DELETE FROM ACCMASTER WHERE AcCode = ?"), {code});
    transaction.commit();
    return true;
}

}  // namespace kavrol::accounts
