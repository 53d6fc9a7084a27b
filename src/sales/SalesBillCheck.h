#pragma once
// The last gate before a sales bill is written: the checks of the bill on the screen in their order, each
// refusal with its message, its icon and the control the focus goes to. It writes nothing and shows no box
// of its own (the day-over check excepted, which tells its own reason); the screen turns a refusal into
// its message box and focus.
#include <QString>

#include "engine/SalesDocument.h"

namespace kavrol {

// The walk-in cash customer, who may leave no balance on credit.
inline constexpr int kCashCustomerCode = 4000000;

// What the check reads besides the bill.
struct SalesBillCheckInput {
    QString customerReference;      // the text of txtCustRefName
    bool creditSalesRight = false;  // the user's SALESENTRYRIGHTS.CreditSales, as read when the screen opened
};

// The customer's credit limit and outstanding amount the credit-limit test leaves behind.
struct SalesCreditFigures {
    double creditLimit = 0;
    double outstanding = 0;
};

struct SalesBillRefusal {
    // Which check refused, 1 to 15 in their order; 0 when the bill may be saved, -1 when the check itself
    // failed (logged, nothing to show).
    int check = 0;
    QString message;  // empty: nothing to show
    int icon = 0;     // vbExclamation, vbInformation or vbCritical
    QString focus;    // the control to put the focus in; empty: it stays where it is
    bool selectText = false;
    int gridRow = 0;  // the grid line to select
    bool passed() const { return check == 0; }
};

// The customer's credit days (0 when the customer is not on file); sets the credit limit, rounded to two
// decimals (0 for no customer). A failed read is logged, answers 0 and leaves the limit as it was.
int Get_CreditDays(int customerCode, double& creditLimit);

// Checks the bill: number, customer, amounts and lines, the administrator's edit, a negative balance or
// amount received on a new bill, credit for the cash customer, the credit limit, the day over, a sales
// return against the bill, the credit-sales right and, last, the stock lots of the lot-wise lines. On a
// saved bill the credit limit counts the bill's new balance in place of its stored one.
SalesBillRefusal checkSalesBill(SalesDocument& doc, const SalesBillCheckInput& input, SalesCreditFigures& figures);

}  // namespace kavrol
