#pragma once
// Document numbers: a series' prefix followed by its next running number. Showing the next number
// takes nothing; taking it (write-back) advances the series atomically. The bare running number of
// the last call is left in gDocNo.
#include <QString>

namespace kavrol {

// The next number of a series of CODINGTRANS ("Sales", "Purchase", "AccJournal", ...). Only the
// "Sales" series is zero-padded, to CODINGTRANS.SalesFormatDigits digits.
QString Gen_Code(const QString& series, const QString& table, bool writeBack);

}  // namespace kavrol
