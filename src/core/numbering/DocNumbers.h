#pragma once
// Document numbers: a series' prefix followed by its next running number. Showing the next number
// takes nothing; taking it (write-back) advances the series atomically. The bare running number of
// the last call is left in gDocNo.
#include <QString>

namespace kavrol {

// The next number of a series of CODINGTRANS ("Sales", "Purchase", "AccJournal", ...). Only the
// "Sales" series is zero-padded, to CODINGTRANS.SalesFormatDigits digits.
QString Gen_Code(const QString& series, const QString& table, bool writeBack);

// The next sales bill number of the family the settings choose (1 common, 2 per counter, 3 per sales
// type), of the first or the second series; with update the series advances. Leaves the next sort
// number of SALES in gDocNo. The sales type family also sets the invoice heading of the type.
QString Add_SalesNumber(bool update, int salesTypeCode, bool secondSeries);
// The same for the series of one billing counter.
QString Gen_CounterSalesNo(bool update, int counterCode, bool secondSeries);

}  // namespace kavrol
