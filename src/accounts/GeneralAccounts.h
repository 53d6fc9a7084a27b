#pragma once
// The general, bank and cash accounts of ACCMASTER (AcSlYn 0, AcMlCo 0) as the ledger account master keeps
// them: a new account under the next CODING.AccGeneral code, a changed one, one read back by its code or
// its ID, and its removal. Each write is one transaction; an ID that any other account holds (a party's
// too) is refused inside it. Failures of the data file are thrown to the caller's guard.
#include <QDate>
#include <QString>
#include <array>
#include <optional>

namespace kavrol::accounts {

struct GeneralAccount {
    int code = 0;
    QString name, reference;
    double opening = 0;  // without its sign
    bool credit = false;
    QDate asOn;
    int groupCode = 0;
    bool bank = false;  // stored in the cash and bank group whatever group was chosen
    std::array<QString, 5> address;
    QString phone, fax, mobile, email, webPage;
};

enum class AccountSave { Saved, IdTaken };

// Adds the account under a new code (given to account.code); nothing is written, and no code taken, when
// another account holds its ID.
AccountSave insertGeneralAccount(GeneralAccount& account);
// Rewrites the stored account account.code; a row no longer stored is a failure.
AccountSave updateGeneralAccount(const GeneralAccount& account);
// The general, bank or cash account with the code or with the ID (trimmed, any case).
std::optional<GeneralAccount> generalAccount(int code);
int generalAccountByReference(const QString& reference);
// Removes the account; false when a journal row names it (then nothing is removed).
bool removeGeneralAccount(int code);

}  // namespace kavrol::accounts
