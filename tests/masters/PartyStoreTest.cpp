// The party stores without a screen, checked on both kinds where they act alike: a party is added, loaded,
// changed and removed together with its ledger account, and a failure leaves neither row behind; then what
// only the customer or only the supplier store does.
#include <functional>
#include <memory>

#include "core/Public_Dec.h"
#include "masters/PartyStore.h"
#include "support/ConcurrentAdd.h"
#include "support/Fixture.h"
#include "support/Rows.h"

namespace kavrol::test {
namespace {

struct Document {
    const char* table;
    const char* insert;  // names the party with one value
};

// One kind of party as a test drives it: its store's save, load and removal over the shared record.
struct PartyKind {
    const char* label;
    std::function<std::unique_ptr<PartyRecord>()> make;
    std::function<PartySave(PartyRecord&, bool)> save;
    std::function<std::optional<PartyRecord>(int)> load;
    std::function<PartyRemoval(int)> removal;
    std::function<void(int)> remove;
    const char* formName;
    const char* table;
    const char* codeColumn;
    const char* refColumn;
    const char* nameColumn;
    const char* add1Column;
    int ownControl;    // AcMlCo of this kind's accounts
    int otherControl;  // AcMlCo of the other kind's accounts
    int firstCode;     // the code the first party added gets
    std::vector<Document> documents;
};

std::ostream& operator<<(std::ostream& os, const PartyKind& k) { return os << k.label; }

template <class Store, class Record>
PartyKind kindOf(PartyKind k) {
    k.make = [] { return std::make_unique<Record>(); };
    k.save = [](PartyRecord& p, bool adding) { return Store().save(static_cast<Record&>(p), adding); };
    k.load = [](int code) -> std::optional<PartyRecord> {
        const std::optional<Record> r = Store().load(code);
        if (!r) return std::nullopt;
        return PartyRecord(*r);
    };
    k.removal = [](int code) { return Store().removal(code); };
    k.remove = [](int code) { Store().remove(code); };
    return k;
}

const PartyKind kCustomer = kindOf<CustomerStore, CustomerRecord>(
    {"customer",
     {},
     {},
     {},
     {},
     {},
     "frmCustomer",
     "CUSTOMER",
     "CustCode",
     "CustRefName",
     "CustName",
     "CustOffAdd1",
     20009,
     20010,
     4000001,
     {{"SALES", "INSERT INTO SALES (SalesNo, Customer) VALUES ('B1', ?)"},
      {"ORDERENTRY", "INSERT INTO ORDERENTRY (OrderNo, Customer) VALUES ('O1', ?)"},
      {"SALESRETURN", "INSERT INTO SALESRETURN (SalesReturnNo, Customer) VALUES ('R1', ?)"},
      {"DC", "INSERT INTO DC (DCNo, Customer) VALUES ('DC1', ?)"},
      {"DELETEDSALES", "INSERT INTO DELETEDSALES (SalesNo, Customer) VALUES ('B0', ?)"},
      {"LETTERTRANSACTION", "INSERT INTO LETTERTRANSACTION (LetterNo, PartyCode) VALUES (1, ?)"},
      {"ACCTRANS", "INSERT INTO ACCTRANS (VoucherNo, DrCode, CrCode, VoucherType) VALUES ('J1', ?, 20001, 'AJ')"},
      {"ACCTRANS", "INSERT INTO ACCTRANS (VoucherNo, DrCode, CrCode, VoucherType) VALUES ('R1', 20001, ?, 'AR')"},
      {"CHEQUEENTRYITEMS", "INSERT INTO CHEQUEENTRYITEMS (ChequeNumber, PartyCode) VALUES ('C1', ?)"}}});

const PartyKind kSupplier = kindOf<SupplierStore, SupplierRecord>(
    {"supplier",
     {},
     {},
     {},
     {},
     {},
     "frmSupplier",
     "SUPPLIER",
     "SuppCode",
     "SuppRefName",
     "SuppName",
     "SuppOffAdd1",
     20010,
     20009,
     5000001,
     {{"PURCHASE", "INSERT INTO PURCHASE (PurchaseNo, Supplier) VALUES ('P1', ?)"},
      {"PURCHASERETURN", "INSERT INTO PURCHASERETURN (PurchaseReturnNo, Supplier) VALUES ('PR1', ?)"},
      {"POMASTER", "INSERT INTO POMASTER (PONumber, Supplier) VALUES ('PO1', ?)"},
      {"DELETEDPURCHASE", "INSERT INTO DELETEDPURCHASE (PurchaseNo, Supplier) VALUES ('P0', ?)"},
      {"SALES", "INSERT INTO SALES (SalesNo, Customer, EntryTypeOut) VALUES ('T1', ?, 1)"},  // a transfer out
      {"DELETEDSALES", "INSERT INTO DELETEDSALES (SalesNo, Customer) VALUES ('T0', ?)"},
      {"ACCTRANS", "INSERT INTO ACCTRANS (VoucherNo, DrCode, CrCode, VoucherType) VALUES ('PY1', ?, 20001, 'AP')"},
      {"ACCTRANS", "INSERT INTO ACCTRANS (VoucherNo, DrCode, CrCode, VoucherType) VALUES ('J1', 20102, ?, 'AJ')"},
      {"CHEQUEENTRYITEMS", "INSERT INTO CHEQUEENTRYITEMS (ChequeNumber, PartyCode) VALUES ('C1', ?)"}}});

class PartyStoreTest : public KavrolTest {
  protected:
    void SetUp() override {
        KavrolTest::SetUp();
        exec("DELETE FROM STATEMASTER");
        exec("INSERT INTO STATEMASTER (StateCode, StateName, StateID) VALUES (1, ' KERALA ', 'KL')");
    }
    Row party(const PartyKind& k, int code) {
        return tableRow(k.table, QStringLiteral("%1 = ?").arg(k.codeColumn), {code});
    }
    Row account(int code) { return tableRow("ACCMASTER", "AcCode = ?", {code}); }
    // A stored party of the kind, with its account.
    void storeParty(const PartyKind& k, int code, const QString& ref, const QString& name) {
        exec(QStringLiteral("INSERT INTO %1 (%2, %3, %4, %5, StateCode, AreaCode, OpeningBalance, OpeningSign) "
                            "VALUES (?, ?, ?, 'OLD ROAD', 1, 10, 250, 'D')")
                 .arg(k.table, k.codeColumn, k.nameColumn, k.refColumn, k.add1Column),
             {code, name, ref});
        exec(
            "INSERT INTO ACCMASTER (AcCode, AcName, AcRefName, AcSLYN, AcMlCo, AcOpBl, AcDrCr, NaOpBl) "
            "VALUES (?, ?, ?, 0, ?, 250, 'D', 250)",
            {code, name, ref, k.ownControl});
    }
    // A new party of the kind in state 1.
    static std::unique_ptr<PartyRecord> newParty(const PartyKind& k, const QString& ref, const QString& name) {
        std::unique_ptr<PartyRecord> p = k.make();
        p->reference = ref;
        p->name = name;
        p->stateCode = 1;
        p->openingBalance = 0.0;
        p->openingAsOn = QDate(2024, 4, 1);
        return p;
    }
    int errors(const char* form, const char* procedure) {
        return scalar("SELECT COUNT(*) FROM ERRENTRY WHERE FormName = ? AND ModuleName = ?", {form, procedure}).toInt();
    }
};

class PartyKindsTest : public PartyStoreTest, public ::testing::WithParamInterface<PartyKind> {
  protected:
    const PartyKind& kind() const { return GetParam(); }
};

TEST_P(PartyKindsTest, AnAddWritesThePartyAndItsAccountUnderTheNextCode) {
    const PartyKind& k = kind();
    auto p = newParty(k, " P01 ", " ACME TRADERS ");
    p->address1 = "MARKET ROAD ";
    p->phone = " 0484 2333";
    p->areaCode = 10;
    p->openingBalance = 1500.0;
    p->openingDebit = false;
    ASSERT_EQ(k.save(*p, true), PartySave::Saved);
    EXPECT_EQ(p->code, k.firstCode);

    const Row row = party(k, k.firstCode);
    EXPECT_EQ(row[k.refColumn].toString(), "P01");
    EXPECT_EQ(row[k.nameColumn].toString(), "ACME TRADERS");
    EXPECT_EQ(row[k.add1Column].toString(), "MARKET ROAD");
    EXPECT_EQ(row[QString(k.table == std::string("CUSTOMER") ? "Cust" : "Supp") + "OffPhone"].toString(), "0484 2333");
    EXPECT_EQ(row["StateCode"].toInt(), 1);
    EXPECT_EQ(row["AreaCode"].toInt(), 10);
    EXPECT_EQ(row["OpeningBalance"].toDouble(), 1500);
    EXPECT_EQ(row["OpeningSign"].toString(), "C");
    EXPECT_EQ(row["OpeningAsOn"].toDate(), QDate(2024, 4, 1));
    EXPECT_EQ(row["UserCode"].toInt(), gUserCode);
    const Row a = account(k.firstCode);
    EXPECT_EQ(a["AcName"].toString(), "ACME TRADERS");
    EXPECT_EQ(a["AcRefName"].toString(), "P01");
    EXPECT_EQ(a["AcSlYn"].toInt(), 0);
    EXPECT_EQ(a["AcMlCo"].toInt(), k.ownControl);
    EXPECT_EQ(a["AcOpBl"].toDouble(), 1500);
    EXPECT_EQ(a["AcDrCr"].toString(), "C");
    EXPECT_EQ(a["NaOpBl"].toDouble(), -1500);
    EXPECT_EQ(a["Address1"].toString(), "MARKET ROAD");
    EXPECT_EQ(a["AsOnDate"].toDate(), QDate(2024, 4, 1));
    EXPECT_EQ(a["UserCode"].toInt(), gUserCode);
    EXPECT_TRUE(a["GrCode"].isNull());

    // The next party takes the next code; a debit balance stays positive on the account.
    auto next = newParty(k, "P02", "SECOND");
    next->openingBalance = 250.0;
    ASSERT_EQ(k.save(*next, true), PartySave::Saved);
    EXPECT_EQ(next->code, k.firstCode + 1);
    EXPECT_EQ(party(k, k.firstCode + 1)["OpeningSign"].toString(), "D");
    EXPECT_EQ(account(k.firstCode + 1)["NaOpBl"].toDouble(), 250);
}

TEST_P(PartyKindsTest, AnAccountThatCannotBeWrittenLeavesNoPartyBehind) {
    const PartyKind& k = kind();
    // A general account already holds the code the party would get.
    exec("INSERT INTO ACCMASTER (AcCode, AcName, AcRefName, AcSLYN, AcMlCo) VALUES (?, 'TAKEN', 'TAKEN', 0, 0)",
         {k.firstCode});
    const QVariant counterBefore = scalar("SELECT Supplier FROM CODING");
    auto p = newParty(k, "P01", "ACME");
    EXPECT_EQ(k.save(*p, true), PartySave::Failed);
    EXPECT_EQ(p->code, 0) << "a new party's code is as before";
    EXPECT_TRUE(party(k, k.firstCode).isEmpty());
    EXPECT_EQ(account(k.firstCode)["AcName"].toString(), "TAKEN");
    EXPECT_EQ(scalar("SELECT Supplier FROM CODING"), counterBefore);  // the supplier code is given back
    EXPECT_EQ(errors(k.formName, "Value_Assign"), 1);
}

TEST_P(PartyKindsTest, AnIdHeldByAnAccountOfTheOtherKindIsRefused) {
    const PartyKind& k = kind();
    exec("INSERT INTO ACCMASTER (AcCode, AcName, AcRefName, AcSLYN, AcMlCo) VALUES (7000001, 'OTHER', 'P01', 0, ?)",
         {k.otherControl});
    storeParty(k, k.firstCode + 5, "P02", "KNOWN");
    auto p = newParty(k, " P01", "ACME");
    EXPECT_EQ(k.save(*p, true), PartySave::OtherKindHasId);
    EXPECT_TRUE(party(k, k.firstCode).isEmpty());

    // Changing a party to that ID is refused alike.
    auto changed = newParty(k, "P01", "KNOWN");
    changed->code = k.firstCode + 5;
    EXPECT_EQ(k.save(*changed, false), PartySave::OtherKindHasId);
    EXPECT_EQ(party(k, k.firstCode + 5)[k.refColumn].toString(), "P02");
}

TEST_P(PartyKindsTest, AnIdAddedAtAnotherCounterWhileThisOneSavesIsRefused) {
    const PartyKind& k = kind();
    const QVariant counterBefore = scalar("SELECT Supplier FROM CODING");
    auto p = newParty(k, "P07", "MINE");
    {
        const int theirs = k.firstCode + 9;
        ConcurrentAdd other({QString("INSERT INTO %1 (%2, %3, %4) VALUES (%5, 'THEIRS', 'P07')")
                                 .arg(k.table, k.codeColumn, k.nameColumn, k.refColumn, QString::number(theirs)),
                             QString("INSERT INTO ACCMASTER (AcCode, AcName, AcRefName, AcSLYN, AcMlCo) VALUES (%1, "
                                     "'THEIRS', 'P07', 0, %2)")
                                 .arg(theirs)
                                 .arg(k.ownControl)});
        EXPECT_EQ(k.save(*p, true), PartySave::IdTaken);
        EXPECT_TRUE(other.saveWaited());
    }
    EXPECT_EQ(p->code, 0);
    EXPECT_EQ(scalar(QString("SELECT COUNT(*) FROM %1 WHERE %2 = 'P07'").arg(k.table, k.refColumn)).toInt(), 1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ACCMASTER WHERE AcRefName = 'P07'").toInt(), 1);
    EXPECT_EQ(scalar("SELECT Supplier FROM CODING"), counterBefore);
}

TEST_P(PartyKindsTest, AChangeRewritesBothRowsAndAMissingAccountIsMadeAgain) {
    const PartyKind& k = kind();
    storeParty(k, k.firstCode + 1, "P01", "ACME");
    storeParty(k, k.firstCode + 2, "P02", "BETA");
    exec("DELETE FROM ACCMASTER WHERE AcCode = ?", {k.firstCode + 2});
    for (int i : {1, 2}) {
        SCOPED_TRACE(i);
        const int code = k.firstCode + i;
        auto p = newParty(k, QString("P0%1").arg(i), QString("RENAMED %1").arg(i));
        p->code = code;
        p->address1 = "NEW ROAD";
        ASSERT_EQ(k.save(*p, false), PartySave::Saved);
        EXPECT_EQ(party(k, code)[k.nameColumn].toString(), QString("RENAMED %1").arg(i));
        EXPECT_EQ(party(k, code)[k.add1Column].toString(), "NEW ROAD");
        EXPECT_EQ(account(code)["AcName"].toString(), QString("RENAMED %1").arg(i));
        EXPECT_EQ(account(code)["Address1"].toString(), "NEW ROAD");
        EXPECT_EQ(account(code)["AcMlCo"].toInt(), k.ownControl);
    }

    // A party removed at another counter meanwhile is no success.
    auto gone = newParty(k, "P09", "GONE");
    gone->code = k.firstCode + 9;
    EXPECT_EQ(k.save(*gone, false), PartySave::Failed);
    EXPECT_TRUE(account(k.firstCode + 9).isEmpty());
}

TEST_P(PartyKindsTest, APartyLoadsAsStoredWithItsStateOrWithoutOne) {
    const PartyKind& k = kind();
    storeParty(k, k.firstCode + 1, " P01 ", " ACME ");
    exec(QString("UPDATE %1 SET OpeningSign = NULL, OpeningBalance = NULL WHERE %2 = ?").arg(k.table, k.codeColumn),
         {k.firstCode + 1});
    const std::optional<PartyRecord> p = k.load(k.firstCode + 1);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->code, k.firstCode + 1);
    EXPECT_EQ(p->reference, " P01 ");
    EXPECT_EQ(p->name, " ACME ");
    EXPECT_EQ(p->address1, "OLD ROAD");
    EXPECT_EQ(p->stateCode, 1);
    EXPECT_EQ(p->stateId, "KL");
    EXPECT_EQ(p->stateName, " KERALA ");
    EXPECT_EQ(p->areaCode, 10);
    EXPECT_FALSE(p->openingBalance) << "none stored";
    EXPECT_FALSE(p->openingDebit) << "an empty side counts as credit";
    EXPECT_FALSE(p->openingAsOn.isValid());

    // A party whose state the state master lacks loads all the same, without a state ID or name.
    exec(QString("UPDATE %1 SET StateCode = 99, OpeningBalance = 12.5, OpeningSign = 'D' WHERE %2 = ?")
             .arg(k.table, k.codeColumn),
         {k.firstCode + 1});
    const std::optional<PartyRecord> q = k.load(k.firstCode + 1);
    ASSERT_TRUE(q);
    EXPECT_EQ(q->stateCode, 99);
    EXPECT_EQ(q->stateId, "");
    EXPECT_EQ(q->openingBalance.value_or(0), 12.5);
    EXPECT_TRUE(q->openingDebit);
    EXPECT_FALSE(k.load(k.firstCode + 2));
}

TEST_P(PartyKindsTest, RemovalIsRefusedWhileARowNamesThePartyAndTakesBothRows) {
    const PartyKind& k = kind();
    const int code = k.firstCode + 1;
    storeParty(k, code, "P01", "ACME");
    EXPECT_EQ(k.removal(code + 5), PartyRemoval::Missing);
    for (const Document& d : k.documents) {
        SCOPED_TRACE(d.table);
        exec(d.insert, {code});
        EXPECT_EQ(k.removal(code), PartyRemoval::InUse);
        exec(QString("DELETE FROM %1").arg(d.table));
    }
    // Another party's journal rows do not keep this one.
    exec("INSERT INTO ACCTRANS (VoucherNo, DrCode, CrCode, Amount) VALUES ('J1', ?, 20001, 10)", {code + 1});
    EXPECT_EQ(k.removal(code), PartyRemoval::Allowed);
    k.remove(code);
    EXPECT_TRUE(party(k, code).isEmpty());
    EXPECT_TRUE(account(code).isEmpty());
}

TEST_P(PartyKindsTest, AUseCheckThatFailsCountsAsInUse) {
    const PartyKind& k = kind();
    storeParty(k, k.firstCode + 1, "P01", "ACME");
    exec(QString("DROP TABLE %1").arg(k.documents.back().table));
    EXPECT_EQ(k.removal(k.firstCode + 1), PartyRemoval::InUse);
    EXPECT_EQ(errors(k.formName, "Check_Exist"), 1);
}

INSTANTIATE_TEST_SUITE_P(Parties, PartyKindsTest, ::testing::Values(kCustomer, kSupplier),
                         [](const auto& info) { return std::string(info.param.label); });

// ---- What only the customer store does --------------------------------------------------------------------

TEST_F(PartyStoreTest, CustomerCodesRiseFromTheDefaultCustomer) {
    for (const char* ref : {"C1", "C2"}) {
        auto c = newParty(kCustomer, ref, "NAME");
        ASSERT_EQ(kCustomer.save(*c, true), PartySave::Saved);
    }
    EXPECT_EQ(party(kCustomer, 4000001)["CustRefName"].toString(), "C1");
    EXPECT_EQ(party(kCustomer, 4000002)["CustRefName"].toString(), "C2");
    // With the fixed rows gone, new codes still start above the default customer.
    exec("DELETE FROM CUSTOMER");
    exec("DELETE FROM ACCMASTER WHERE AcMlCo = 20009");
    auto c = newParty(kCustomer, "C3", "THIRD");
    ASSERT_EQ(kCustomer.save(*c, true), PartySave::Saved);
    EXPECT_EQ(c->code, 4000001);
    EXPECT_EQ(account(4000001)["AcRefName"].toString(), "C3");
}

TEST_F(PartyStoreTest, TheFixedCustomersStay) {
    const CustomerStore store;
    // The default customer is never changed nor removed; with documents naming it, they are what counts.
    CustomerRecord renamed = *store.load(CustomerStore::kDefaultCustCode);
    renamed.name = "RENAMED";
    EXPECT_EQ(store.save(renamed, false), PartySave::DefaultCustomer);
    EXPECT_EQ(party(kCustomer, 4000000)["CustName"].toString(), "GENERAL CUSTOMER");
    EXPECT_EQ(store.removal(CustomerStore::kDefaultCustCode), PartyRemoval::DefaultCustomer);
    exec("INSERT INTO SALES (SalesNo, Customer) VALUES ('B1', 4000000)");
    EXPECT_EQ(store.removal(CustomerStore::kDefaultCustCode), PartyRemoval::InUse);

    // The cash customer is refused before its documents are counted, and its changes are stored.
    EXPECT_EQ(store.removal(CustomerStore::kCashAcCode), PartyRemoval::CashCustomer);
    CustomerRecord cash = *store.load(CustomerStore::kCashAcCode);
    cash.phone = "0484 1";
    EXPECT_EQ(store.save(cash, false), PartySave::Saved);
    EXPECT_EQ(party(kCustomer, 20001)["CustOffPhone"].toString(), "0484 1");
}

TEST_F(PartyStoreTest, CustomerTermsAndSwitchesAreStoredAndLoadedBack) {
    CustomerRecord c;
    c.reference = "C7";
    c.name = "SEVEN";
    c.stateCode = 1;
    c.creditLimit = 5000;
    c.creditDays = 30.7;  // whole days are stored
    c.dealer = true;
    c.lastSaleRate = c.sendSms = c.smsOnSales = c.smsOnReminder = c.sendEmail = c.emailOnReceipt = true;
    ASSERT_EQ(CustomerStore().save(c, true), PartySave::Saved);
    const Row row = party(kCustomer, c.code);
    EXPECT_EQ(row["CustCreditLimit"].toDouble(), 5000);
    EXPECT_EQ(row["CustCreditDays"].toInt(), 30);
    EXPECT_EQ(row["CustomerType"].toInt(), 1);
    for (const char* column :
         {"CustSTDDiscount", "SendSMS", "SMSonSales", "SMSonReminder", "SendEmail", "EmailonReceipt"})
        EXPECT_EQ(row[column].toInt(), 1) << column;
    for (const char* column :
         {"SMSonSO", "SMSonDC", "SMSonReceipt", "EmailonSO", "EmailonSales", "EmailonDC", "EmailonReminder"})
        EXPECT_EQ(row[column].toInt(), 0) << column;

    // A switch stored as 2, or empty, loads as off; empty terms load as 0.
    exec("UPDATE CUSTOMER SET SMSonDC = 2, SendSMS = NULL, CustCreditLimit = NULL WHERE CustCode = ?", {c.code});
    const CustomerRecord loaded = *CustomerStore().load(c.code);
    EXPECT_FALSE(loaded.smsOnChallan);
    EXPECT_FALSE(loaded.sendSms);
    EXPECT_TRUE(loaded.smsOnSales);
    EXPECT_TRUE(loaded.dealer);
    EXPECT_EQ(loaded.creditLimit, 0);
    EXPECT_EQ(loaded.creditDays, 30);
}

// ---- What only the supplier store does --------------------------------------------------------------------

TEST_F(PartyStoreTest, SupplierCodesComeFromTheSupplierCounter) {
    exec("UPDATE CODING SET Supplier = 5000040");
    for (const char* ref : {"S1", "S2"}) {
        auto s = newParty(kSupplier, ref, "NAME");
        ASSERT_EQ(kSupplier.save(*s, true), PartySave::Saved);
    }
    EXPECT_EQ(party(kSupplier, 5000041)["SuppRefName"].toString(), "S1");
    EXPECT_EQ(party(kSupplier, 5000042)["SuppRefName"].toString(), "S2");
    EXPECT_EQ(scalar("SELECT Supplier FROM CODING").toInt(), 5000042);
}

TEST_F(PartyStoreTest, TheOpeningBalanceIsRoundedOnTheSupplierAndKeptWholeOnTheAccount) {
    struct Case {
        double opening;
        bool debit;
        double balance;
        const char* sign;
        double naOpBl;
    };
    const Case cases[] = {
        {1500.456, false, 1500.46, "C", -1500.456},
        {250, true, 250, "D", 250},
        {0, false, 0, "C", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opening);
        SupplierRecord s;
        s.reference = QString("S%1").arg(c.opening);
        s.name = "NAME";
        s.openingBalance = c.opening;
        s.openingDebit = c.debit;
        s.dueDays = 44.5;  // rounded to whole days, half to even
        ASSERT_EQ(SupplierStore().save(s, true), PartySave::Saved);
        const Row row = party(kSupplier, s.code);
        EXPECT_DOUBLE_EQ(row["OpeningBalance"].toDouble(), c.balance);
        EXPECT_EQ(row["OpeningSign"].toString(), c.sign);
        EXPECT_EQ(row["SuppDueDays"].toInt(), 44);
        const Row a = account(s.code);
        EXPECT_DOUBLE_EQ(a["AcOpBl"].toDouble(), c.opening);
        EXPECT_EQ(a["AcDrCr"].toString(), c.sign);
        EXPECT_DOUBLE_EQ(a["NaOpBl"].toDouble(), c.naOpBl);
    }
}

}  // namespace
}  // namespace kavrol::test
