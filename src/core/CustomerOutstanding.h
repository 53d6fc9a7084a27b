#pragma once
// What a customer owes, as the sales screens show it, check it against the credit limit and print it,
// and the view of a party's open bills. They read and never write.
#include <QDate>
#include <QString>
#include <functional>
#include <memory>

namespace kavrol {

// The amount owed as on the working date, by the settlement method of the settings (bill by bill or
// running balance); series 1 or 2, 0 for both. 0 when the customer has no account.
double Customer_Outstanding(int customerCode, short series);
// The plain ledger balance of an account: opening plus debits less credits (positive = debit).
double Customer_Outstanding_Mano(int accountCode, short series);

// The balance of an account up to a date (every row when the date is null): the signed opening NaOpBl plus
// the journal's debits less its credits; a series (1 or 2; 0 for both) takes only that VoucherMode's rows,
// and the opening counts whatever the series. Positive is a debit balance. Throws on a database failure.
double accountBalance(int acCode, short series, const QDate& upTo = {});
// What the customer paid against the bill: the receipt ("AR") rows crediting the customer whose RefNo is
// the bill's number. Throws on a database failure.
double receivedAgainstBill(int customerCode, const QString& billNo);

// The open-bill list of the receipts and payments screens, as the outstanding view uses it.
class OpenBillList {
  public:
    virtual ~OpenBillList() = default;
    // Fills the bill-by-bill list (party kind 1 = customer, any other = supplier; series 0 = both).
    virtual void ShowMe(int accountCode, short partyKind, short series) = 0;
    // Fills the running-balance list as on the date.
    virtual void ShowMe1(int accountCode, int partyKind, short series, const QDate& asOn) = 0;
    // Rows in the list after a fill.
    virtual int billCount() const = 0;
    virtual void setAcceptVisible(bool visible) = 0;
    virtual void showModal() = 0;
};

// The receipts and payments screens install the list at start-up.
void setOpenBillListFactory(std::function<std::unique_ptr<OpenBillList>()> factory);

// Shows the party's open bills (without Accept) when it has any; nothing when it has none.
void Restore_OutStandingDetails(int accountCode, int partyKind, short series);

}  // namespace kavrol
