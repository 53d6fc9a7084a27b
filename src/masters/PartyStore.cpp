#include "masters/PartyStore.h"

#include "core/NumText.h"
#include "core/Public_Dec.h"
#include "core/clsADO.h"
#include "core/numbering/clsCoding.h"

namespace kavrol {

namespace {

constexpr int kFirstCustomerCode = 4000001;

QVariant trimmed(const QString& text) { return QVariant(QStringLiteral("") + text.trimmed()); }
int flag(bool on) { return on ? 1 : 0; }
bool isOne(const Field& f) { return !f.isNull() && Val(f.text()) == 1; }
double numberOr0(const Field& f) { return f.isNull() ? 0.0 : f.toDouble(); }

// The text columns of the party row after the kind's prefix (CustOffAdd1).
const std::pair<const char*, QString PartyRecord::*> kTextColumns[] = {
    {"Name", &PartyRecord::name},         {"RefName", &PartyRecord::reference},
    {"OffAdd1", &PartyRecord::address1},  {"OffAdd2", &PartyRecord::address2},
    {"OffAdd3", &PartyRecord::address3},  {"OffAdd4", &PartyRecord::address4},
    {"OffPhone", &PartyRecord::phone},    {"FaxNo", &PartyRecord::fax},
    {"EmailId", &PartyRecord::email},     {"WebPage", &PartyRecord::webPage},
    {"MobileNo", &PartyRecord::mobile},   {"GST", &PartyRecord::tin},
    {"CST", &PartyRecord::cst},           {"Range", &PartyRecord::range},
    {"KindAttn", &PartyRecord::kindAttn}, {"Design", &PartyRecord::designation},
    {"CommRate", &PartyRecord::commRate}, {"CEDivision", &PartyRecord::ceDivision},
    {"PAN", &PartyRecord::pan},           {"ECC", &PartyRecord::ecc},
    {"CEX", &PartyRecord::cex},           {"Lisence", &PartyRecord::licence},
};

// The customer's switches, stored 1 or 0.
const std::pair<const char*, bool CustomerRecord::*> kCustomerFlags[] = {
    {"SendSMS", &CustomerRecord::sendSms},
    {"SMSonSO", &CustomerRecord::smsOnOrder},
    {"SMSonSales", &CustomerRecord::smsOnSales},
    {"SMSonDC", &CustomerRecord::smsOnChallan},
    {"SMSonReceipt", &CustomerRecord::smsOnReceipt},
    {"SMSonReminder", &CustomerRecord::smsOnReminder},
    {"SendEmail", &CustomerRecord::sendEmail},
    {"EmailonSO", &CustomerRecord::emailOnOrder},
    {"EmailonSales", &CustomerRecord::emailOnSales},
    {"EmailonDC", &CustomerRecord::emailOnChallan},
    {"EmailonReceipt", &CustomerRecord::emailOnReceipt},
    {"EmailonReminder", &CustomerRecord::emailOnReminder},
    {"CustSTDDiscount", &CustomerRecord::lastSaleRate},
};

}  // namespace

// ---- Saving ----------------------------------------------------------------------------------------------

PartySave PartyStore::saveRows(PartyRecord& party, bool adding, const ColumnValues& own,
                               const std::function<int()>& drawCode) const {
    clsADO ado;
    if (ado.GetRecordSet(QStringLiteral("SELECT AcCode FROM ACCMASTER WHERE AcMlCo = ? AND AcRefName = ?"),
                         {kind_.otherControlAcCode, party.reference.trimmed()}) >= 1)
        return PartySave::OtherKindHasId;

    const int codeBefore = party.code;
    bool idTaken = false;
    const bool ok = guarded(kind_.formName, "Value_Assign", false, [&] {
        DbTransaction transaction(gConnection);
        // Another counter may have added a party of this kind with the ID since the screen looked it up.
        if (adding && referenceTaken(gConnection, QString::fromLatin1(kind_.table), QString::fromLatin1(kind_.refField),
                                     party.reference)) {
            idTaken = true;
            return false;
        }
        if (adding) party.code = drawCode();
        const double opening = party.openingBalance.value_or(0);
        ColumnValues columns;
        for (const auto& [column, text] : kTextColumns)
            columns.emplace_back(QLatin1String(kind_.columnPrefix) + QLatin1String(column), trimmed(party.*text));
        columns.insert(columns.end(),
                       {{QStringLiteral("StateCode"), party.stateCode},
                        {QStringLiteral("AreaCode"), party.areaCode},
                        {QStringLiteral("OpeningSign"), party.openingDebit ? QStringLiteral("D") : QStringLiteral("C")},
                        {QStringLiteral("OpeningAsOn"), party.openingAsOn},
                        {QStringLiteral("UserCode"), gUserCode}});
        columns.insert(columns.end(), own.begin(), own.end());
        const ColumnValues account = {
            {QStringLiteral("AcName"), trimmed(party.name)},
            {QStringLiteral("AcRefName"), trimmed(party.reference)},
            {QStringLiteral("AcSLYN"), 0},
            {QStringLiteral("AcMlCo"), kind_.controlAcCode},
            {QStringLiteral("AcOpBl"), opening},
            {QStringLiteral("AcDrCr"), party.openingDebit ? QStringLiteral("D") : QStringLiteral("C")},
            {QStringLiteral("Address1"), trimmed(party.address1)},
            {QStringLiteral("Address2"), trimmed(party.address2)},
            {QStringLiteral("Address3"), trimmed(party.address3)},
            {QStringLiteral("Address4"), trimmed(party.address4)},
            {QStringLiteral("NaOpBl"), party.openingDebit ? opening : -opening},
            {QStringLiteral("AsOnDate"), party.openingAsOn},
            {QStringLiteral("UserCode"), gUserCode},
        };
        const QString table = QString::fromLatin1(kind_.table);
        const QString codeField = QString::fromLatin1(kind_.codeField);
        if (adding) {
            ColumnValues row = {{codeField, party.code}};
            row.insert(row.end(), columns.begin(), columns.end());
            insertRow(gConnection, table, row);
        } else if (updateRow(gConnection, table, columns, codeField, party.code) < 1) {
            // Removed at another counter meanwhile: there is no row to write into.
            raiseError(3021, QString::fromLatin1(kind_.formName), QStringLiteral("Either BOF or EOF is True"));
        }
        // An account row that went missing (the year-end refresh removes some) is made again.
        if (adding ||
            updateRow(gConnection, QStringLiteral("ACCMASTER"), account, QStringLiteral("AcCode"), party.code) < 1) {
            ColumnValues row = {{QStringLiteral("AcCode"), party.code}};
            row.insert(row.end(), account.begin(), account.end());
            insertRow(gConnection, QStringLiteral("ACCMASTER"), row);
        }
        transaction.commit();
        return true;
    });
    if (ok) return PartySave::Saved;
    if (adding) party.code = codeBefore;
    return idTaken ? PartySave::IdTaken : PartySave::Failed;
}

// ---- Loading ---------------------------------------------------------------------------------------------

Recordset PartyStore::loadRows(int code, PartyRecord& party) const {
    Recordset rs = gConnection.OpenRecordset(
        QStringLiteral("SELECT %1.*, STATEMASTER.StateID AS PartyStateID, STATEMASTER.StateName AS PartyStateName "
                       "FROM %1 LEFT JOIN STATEMASTER ON %1.StateCode = STATEMASTER.StateCode WHERE %1.%2 = ?")
            .arg(QLatin1String(kind_.table), QLatin1String(kind_.codeField)),
        {code});
    if (rs.eof()) return rs;
    party.code = rs[QLatin1String(kind_.codeField)].toInt();
    for (const auto& [column, text] : kTextColumns)
        party.*text = rs[QLatin1String(kind_.columnPrefix) + QLatin1String(column)].text();
    party.stateCode = rs["StateCode"].isNull() ? 0 : rs["StateCode"].toInt();
    party.areaCode = rs["AreaCode"].isNull() ? 0 : rs["AreaCode"].toInt();
    party.stateId = rs["PartyStateID"].text();
    party.stateName = rs["PartyStateName"].text();
    if (!rs["OpeningBalance"].isNull()) party.openingBalance = rs["OpeningBalance"].toDouble();
    party.openingDebit = rs["OpeningSign"].text() == QLatin1String("D");
    if (!rs["OpeningAsOn"].isNull()) party.openingAsOn = rs["OpeningAsOn"].toDate();
    return rs;
}

// ---- Removing --------------------------------------------------------------------------------------------

bool PartyStore::exists(int code) const {
    return !gConnection
                .OpenRecordset(QStringLiteral("SELECT %1 FROM %2 WHERE %1 = ?")
                                   .arg(QLatin1String(kind_.codeField), QLatin1String(kind_.table)),
                               {code})
                .eof();
}

bool PartyStore::inUse(int code) const {
    // A count that cannot be made counts as a party in use.
    return guarded(kind_.formName, "Check_Exist", true, [&] {
        for (const auto& [table, column] : kind_.usedBy) {
            const Recordset rs = gConnection.OpenRecordset(QStringLiteral("SELECT COUNT(%1) FROM %2 WHERE %1 = ?")
                                                               .arg(QLatin1String(column), QLatin1String(table)),
                                                           {code});
            if (!rs.eof() && !rs.Fields(0).isNull() && rs.Fields(0).toDouble() > 0) return true;
        }
        return false;
    });
}

void PartyStore::remove(int code) const {
    DbTransaction transaction(gConnection);
    gConnection.Execute(
        QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(QLatin1String(kind_.table), QLatin1String(kind_.codeField)),
        {code});
    gConnection.Execute(QStringLiteral("DELETE FROM ACCMASTER WHERE AcCode = ?"), {code});
    transaction.commit();
}

// ---- Customers -------------------------------------------------------------------------------------------

CustomerStore::CustomerStore()
    : PartyStore({.formName = "frmCustomer",
                  .table = "CUSTOMER",
                  .codeField = "CustCode",
                  .refField = "CustRefName",
                  .columnPrefix = "Cust",
                  .controlAcCode = kCustomerControlAcCode,
                  .otherControlAcCode = kSupplierControlAcCode,
                  // Documents, copies of deleted bills, letters, journal rows (receipts among them) and cheques.
                  .usedBy = {{"SALES", "Customer"},
                             {"ORDERENTRY", "Customer"},
                             {"SALESRETURN", "Customer"},
                             {"DC", "Customer"},
                             {"DELETEDSALES", "Customer"},
                             {"LETTERTRANSACTION", "PartyCode"},
                             {"ACCTRANS", "DrCode"},
                             {"ACCTRANS", "CrCode"},
                             {"CHEQUEENTRYITEMS", "PartyCode"}}}) {}

PartySave CustomerStore::save(CustomerRecord& customer, bool adding) const {
    if (!adding && customer.code == kDefaultCustCode) return PartySave::DefaultCustomer;
    ColumnValues own = {
        {QStringLiteral("OpeningBalance"), customer.openingBalance.value_or(0)},
        {QStringLiteral("CustCreditLimit"), customer.creditLimit},
        {QStringLiteral("CustCreditDays"), int(customer.creditDays)},
        {QStringLiteral("CustomerType"), flag(customer.dealer)},
    };
    for (const auto& [column, on] : kCustomerFlags) own.emplace_back(QLatin1String(column), flag(customer.*on));
    auto drawCode = [] {
        const int code = guarded("frmCustomer", "Customer_Add", 0, [] {
            return nextTableCode(gConnection, QStringLiteral("CUSTOMER"), QStringLiteral("CustCode"),
                                 kFirstCustomerCode);
        });
        if (code <= 0) raiseError(3021, QStringLiteral("frmCustomer"), QStringLiteral("No customer code to give"));
        return code;
    };
    return saveRows(customer, adding, own, drawCode);
}

std::optional<CustomerRecord> CustomerStore::load(int code) const {
    CustomerRecord customer;
    const Recordset rs = loadRows(code, customer);
    if (rs.eof()) return std::nullopt;
    customer.creditLimit = numberOr0(rs["CustCreditLimit"]);
    customer.creditDays = numberOr0(rs["CustCreditDays"]);
    customer.dealer = isOne(rs["CustomerType"]);
    for (const auto& [column, on] : kCustomerFlags) customer.*on = isOne(rs[QLatin1String(column)]);
    return customer;
}

PartyRemoval CustomerStore::removal(int code) const {
    if (!exists(code)) return PartyRemoval::Missing;
    if (code == kCashAcCode) return PartyRemoval::CashCustomer;
    if (inUse(code)) return PartyRemoval::InUse;
    if (code == kDefaultCustCode) return PartyRemoval::DefaultCustomer;
    return PartyRemoval::Allowed;
}

// ---- Suppliers -------------------------------------------------------------------------------------------

SupplierStore::SupplierStore()
    : PartyStore({.formName = "frmSupplier",
                  .table = "SUPPLIER",
                  .codeField = "SuppCode",
                  .refField = "SuppRefName",
                  .columnPrefix = "Supp",
                  .controlAcCode = kSupplierControlAcCode,
                  .otherControlAcCode = kCustomerControlAcCode,
                  // Documents (a transfer out names its supplier as the bill's customer), copies of deleted
                  // bills, journal rows (payments among them) and cheques.
                  .usedBy = {{"PURCHASE", "Supplier"},
                             {"PURCHASERETURN", "Supplier"},
                             {"POMASTER", "Supplier"},
                             {"DELETEDPURCHASE", "Supplier"},
                             {"SALES", "Customer"},
                             {"DELETEDSALES", "Customer"},
                             {"ACCTRANS", "DrCode"},
                             {"ACCTRANS", "CrCode"},
                             {"CHEQUEENTRYITEMS", "PartyCode"}}}) {}

PartySave SupplierStore::save(SupplierRecord& supplier, bool adding) const {
    const ColumnValues own = {
        {QStringLiteral("OpeningBalance"), Round(supplier.openingBalance.value_or(0), 2)},
        {QStringLiteral("SuppArea"), supplier.areaCode},
        {QStringLiteral("SuppState"), supplier.stateCode},
        {QStringLiteral("SuppCountry"), supplier.countryCode},
        {QStringLiteral("SuppDueDays"), qint64(Round(supplier.dueDays))},
        {QStringLiteral("SuppSTDDiscount"), flag(supplier.lastPurchaseRate)},
    };
    auto drawCode = [] {
        // Drawn inside the save's transaction: a save that fails gives its code back.
        clsCoding coding;
        const long code = coding.Supplier_Add(true);
        if (code <= 0) raiseError(3021, QStringLiteral("frmSupplier"), QStringLiteral("No supplier code to give"));
        return int(code);
    };
    return saveRows(supplier, adding, own, drawCode);
}

std::optional<SupplierRecord> SupplierStore::load(int code) const {
    SupplierRecord supplier;
    const Recordset rs = loadRows(code, supplier);
    if (rs.eof()) return std::nullopt;
    supplier.dueDays = numberOr0(rs["SuppDueDays"]);
    supplier.countryCode = rs["SuppCountry"].isNull() ? 0 : rs["SuppCountry"].toInt();
    supplier.lastPurchaseRate = isOne(rs["SuppSTDDiscount"]);
    return supplier;
}

PartyRemoval SupplierStore::removal(int code) const {
    if (!exists(code)) return PartyRemoval::Missing;
    if (inUse(code)) return PartyRemoval::InUse;
    return PartyRemoval::Allowed;
}

}  // namespace kavrol
