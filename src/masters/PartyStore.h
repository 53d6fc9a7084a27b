#pragma once
// A party's rows without a screen: the customer or supplier row with its ledger account row in ACCMASTER
// under the same code, written in one transaction, loaded and removed together; and the checks a save and a
// removal make on the data file (the ID against the other kind's accounts, and inside the save's transaction
// against the parties of the kind; the fixed customers; the rows that name a party). A screen fills a record
// from its boxes, hands it over and turns the outcome into its own messages.
//
// A failure of the writing is logged under the party screen's name as Value_Assign and comes back as
// Failed; a use check that cannot be made is logged as Check_Exist and counts as a use; any other failure of
// the data file is thrown to the caller's guard.
#include <QDate>
#include <QString>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "core/Database.h"
#include "masters/MasterRows.h"

namespace kavrol {

// What the customer and supplier rows share. Texts are stored trimmed.
struct PartyRecord {
    int code = 0;  // the party changed; a new party gets its code from the save
    QString name, reference;
    QString address1, address2, address3, address4;
    QString phone, mobile, fax, email, webPage, tin, cst, range, kindAttn, designation;
    QString commRate, ceDivision, pan, ecc, cex, licence;
    int stateCode = 0, areaCode = 0;
    std::optional<double> openingBalance;  // loaded empty when none is stored; saved as 0 then
    bool openingDebit = true;
    QDate openingAsOn;  // invalid when none is stored
    // Loaded only: the ID and name of the party's state, empty when the state master lacks it.
    QString stateId, stateName;
};

struct CustomerRecord : PartyRecord {
    double creditLimit = 0;
    double creditDays = 0;  // stored as whole days
    bool dealer = false;
    bool lastSaleRate = false;  // the last rate sold at is offered on a bill (CustSTDDiscount)
    bool sendSms = false, smsOnOrder = false, smsOnSales = false, smsOnChallan = false, smsOnReceipt = false,
         smsOnReminder = false;
    bool sendEmail = false, emailOnOrder = false, emailOnSales = false, emailOnChallan = false, emailOnReceipt = false,
         emailOnReminder = false;
};

struct SupplierRecord : PartyRecord {
    double dueDays = 0;  // stored rounded to whole days
    int countryCode = 0;
    bool lastPurchaseRate = false;  // the last rate bought at is offered on a purchase (SuppSTDDiscount)
};

enum class PartySave {
    Saved,
    OtherKindHasId,   // an account of the other kind of party has the ID
    IdTaken,          // a party of the kind has the ID (given to it at another counter meanwhile)
    DefaultCustomer,  // the default customer is never changed
    Failed,           // logged; nothing stored, and a new party's code is as before
};

enum class PartyRemoval {
    Allowed,
    Missing,          // no such party is stored
    CashCustomer,     // the cash customer stays
    InUse,            // a row names the party, or that could not be told
    DefaultCustomer,  // the default customer stays
};

class PartyStore {
  public:
    // The ledger's control accounts of the customer and supplier accounts (AcMlCo).
    static constexpr int kCustomerControlAcCode = 20009;
    static constexpr int kSupplierControlAcCode = 20010;

    // Whether a document, a journal row or a cheque names the party (its code is its account's too).
    bool inUse(int code) const;
    // Removes the party and its ledger account together or not at all.
    void remove(int code) const;

  protected:
    struct Kind {
        const char* formName;  // the party screen, under whose name failures are logged
        const char* table;
        const char* codeField;
        const char* refField;
        const char* columnPrefix;  // Cust: CustOffAdd1
        int controlAcCode;         // of the kind's accounts
        int otherControlAcCode;    // of the other kind's accounts, whose IDs the kind may not take
        std::vector<std::pair<const char*, const char*>> usedBy;  // tables and columns that name a party
    };
    explicit PartyStore(Kind kind) : kind_(std::move(kind)) {}

    // The ID check against the other kind, then the party row (the kind's own columns after the shared
    // ones) and its account row in one transaction; a new party draws its code there.
    PartySave saveRows(PartyRecord& party, bool adding, const ColumnValues& own,
                       const std::function<int()>& drawCode) const;
    // The stored party with its state's ID and name, the shared columns read into party; eof when none. A
    // party whose state is missing from the state master is read all the same.
    Recordset loadRows(int code, PartyRecord& party) const;
    bool exists(int code) const;

  private:
    Kind kind_;
};

class CustomerStore : public PartyStore {
  public:
    // The fixed customers: the cash customer (also the cash account) and the default customer.
    static constexpr int kCashAcCode = 20001;
    static constexpr int kDefaultCustCode = 4000000;

    CustomerStore();
    // A new customer takes the highest code plus one, never below 4000001.
    PartySave save(CustomerRecord& customer, bool adding) const;
    std::optional<CustomerRecord> load(int code) const;
    PartyRemoval removal(int code) const;
};

class SupplierStore : public PartyStore {
  public:
    SupplierStore();
    // A new supplier takes the next code of the supplier counter; a save that fails gives it back.
    PartySave save(SupplierRecord& supplier, bool adding) const;
    std::optional<SupplierRecord> load(int code) const;
    PartyRemoval removal(int code) const;
};

}  // namespace kavrol
