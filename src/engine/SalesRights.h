#pragma once
// What a user may do on the sales screens (SALESENTRYRIGHTS), and the cash a billing counter may hold
// and holds on a day.
#include <QDate>

namespace kavrol {

// The sales-entry rights, numbered as the screens ask for them.
enum SalesRight { RightRateChange = 1, RightSalesDiscount = 2, RightCreditSales = 3, RightItemDiscount = 4 };

// True when the user's SALESENTRYRIGHTS row holds the right, a value neither empty nor 0. A missing row,
// a right outside 1 to 4 (asked nothing) and a failed read answer False.
bool Is_Allowed(int right, int userCode);

// The counter's COUNTERMASTER.CashLimit; 0 for a missing counter, and (logged) for an empty limit.
double Get_CounterCashLimit(int counterCode);
// The cash the counter holds on the day: what its bills of the day received (either series, every entry
// type) less what it handed over that day (COUNTERCASH). 0 after a failure.
double Get_CounterCashBalance(int counterCode, const QDate& day);

// Whether the line-discount boxes open for the current user (gUserCode, gUserType): an administrator or a
// holder of the ItemDiscount right may give a line discount, but never on an item whose rate includes tax
// while item-wise tax (CONTROLS.TaxType) is on. A failed rights read keeps them shut.
bool lineDiscountAllowed(bool rateIncludesTax);

}  // namespace kavrol
