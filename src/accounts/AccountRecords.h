#pragma once
// The opening balance of an account (ACCMASTER): the amount without its sign in AcOpBl, the side in AcDrCr
// ("D" or "C"; anything but "C" reads as debit) and the signed amount in NaOpBl, which every balance uses.
// Writers keep AcDrCr in step with the sign of NaOpBl.
#include <QString>
#include <cmath>

namespace kavrol::accounts {

struct Opening {
    double AcOpBl = 0;
    QString AcDrCr = QStringLiteral("D");
    double NaOpBl = 0;
};

// The three columns of an opening of the amount (its sign ignored) on the side.
inline Opening openingOf(double amount, bool credit) {
    Opening o;
    o.AcOpBl = std::fabs(amount);
    o.AcDrCr = credit ? QStringLiteral("C") : QStringLiteral("D");
    o.NaOpBl = credit ? -o.AcOpBl : o.AcOpBl;
    return o;
}

// The side an account's opening shows: from the sign of NaOpBl, from AcDrCr when NaOpBl is 0.
inline bool openingIsCredit(double naOpBl, const QString& acDrCr) {
    if (naOpBl < 0) return true;
    if (naOpBl > 0) return false;
    return acDrCr.trimmed().toUpper() == QLatin1String("C");
}

}  // namespace kavrol::accounts
