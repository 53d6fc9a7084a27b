#include "printing/PrintDocuments.h"

#include <QDate>
#include <QDateTime>
#include <QStringList>

#include "core/Public_Dec.h"
#include "printing/engine/FieldCatalogue.h"

namespace kavrol::test {

namespace {

QDate day(int d, int m = 12, int y = 2026) { return QDate(y, m, d); }

}  // namespace

void PrintDocumentsTest::insert(const QString& table, const QVariantMap& row) {
    QStringList columns, marks;
    Binds binds;
    for (auto it = row.cbegin(); it != row.cend(); ++it) {
        columns << it.key();
        marks << QStringLiteral("?");
        binds << it.value();
    }
    exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, columns.join(", "), marks.join(", ")), binds);
}

void PrintDocumentsTest::salesLine(const QString& salesNo, const QVariantMap& row) {
    QVariantMap line{{"SalesNo", salesNo},   {"SalesDate", day(10)}, {"SalesType", 1},     {"EntryTypeOut", 0},
                     {"DiscountPercent", 0}, {"DiscountValue", 0},   {"TaxPercentage", 0}, {"BrandCode", 0}};
    for (auto it = row.cbegin(); it != row.cend(); ++it) line.insert(it.key(), it.value());
    insert("SALESITEMS", line);
}

void PrintDocumentsTest::addShop() {
    exec(
        "UPDATE COMPANY SET CoName = 'KAVROL STORES', CoMessage01 = 'Quality First', CoAdd1 = '12 Main Road', "
        "CoAdd2 = 'Market Lane', CoAdd3 = 'Kochi', CoAdd4 = NULL, CoAdd5 = '', StateCode = 17, "
        "CoPhone1 = '0484-220011', CoPhone2 = '9847000001', FaxNumber = '0484-220012', EMailID = 'shop@kavrol.in', "
        "WebPage = 'kavrol.in', CoPAN = 'ABCDE1234F', CoLicense = 'DL-20/21', CoGST = '32AAA', CoCST = 'CST-77', "
        "CoCEN = 'CEN-5', CoRange = 'Circle 3', DataUpdated = 1");
    insert("ITEMGROUP", {{"ItemGrCode", 1}, {"ItemGrName", "STATIONERY"}, {"ItemGrRefName", "STN"}});
    insert("ITEMGROUP", {{"ItemGrCode", 2}, {"ItemGrName", "TOILETRIES"}, {"ItemGrRefName", "TLT"}});
    for (const auto& [code, name] : {std::pair{1, "NOS"}, {2, "BOX"}, {3, "PCS"}, {4, "DOZ"}})
        insert("UOM", {{"UOMCode", code}, {"UOMName", name}});
    insert("LOCATION", {{"LocationCode", 1}, {"LocationName", "RACK A"}, {"LocationRef", "RA"}});
    insert("ITEM", {{"ItemCode", 1},
                    {"ItemName", "Pen"},
                    {"ItemRefNo", "PEN"},
                    {"ItemGrCode", 1},
                    {"LocationCode", 1},
                    {"PurchaseRate", 12.5},
                    {"SaleRate", 20},
                    {"MRPSaleRate", 25},
                    {"AssesmentRate", 18},
                    {"UOMCode", 1},
                    {"UOMSubCode", 0},
                    {"SubQuantity", 0},
                    {"FormatDigits", 0},
                    {"BaseUOMCode", 2},
                    {"BaseUOMQuantity", 10},
                    {"ItemRegName", "Pena"},
                    {"BatchNoRequired", 0},
                    {"RateTaxIncluded", 0},
                    {"EffectOnSales", 0}});
    insert("ITEM", {{"ItemCode", 2},
                    {"ItemName", "Soap"},
                    {"ItemRefNo", "SOAP"},
                    {"ItemGrCode", 2},
                    {"LocationCode", 0},
                    {"PurchaseRate", 30},
                    {"SaleRate", 40},
                    {"MRPSaleRate", 60},
                    {"AssesmentRate", 35},
                    {"UOMCode", 4},
                    {"UOMSubCode", 3},
                    {"SubQuantity", 12},
                    {"FormatDigits", 2},
                    {"BaseUOMCode", 4},
                    {"BaseUOMQuantity", QVariant()},
                    {"BatchNoRequired", 1},
                    {"RateTaxIncluded", 1},
                    {"EffectOnSales", 1}});
    insert("CUSTOMER", {{"CustCode", 5001},
                        {"CustName", "ACME TRADERS"},
                        {"CustRefName", "ACME"},
                        {"CustOffAdd1", "4 Harbour Road"},
                        {"CustOffAdd2", "Ernakulam"},
                        {"CustOffAdd3", QVariant()},
                        {"CustOffAdd4", ""},
                        {"CustOffAdd5", "Kerala"},
                        {"CustOffPhone", "0484-330011"},
                        {"CustMobileNo", "9847000002"},
                        {"CustGST", "32BBB"},
                        {"CustCST", "CST-88"},
                        {"CustKindAttn", "Mr. Menon"},
                        {"CustDesign", "Buyer"},
                        {"CustRange", "V-101"},
                        {"StateCode", 17}});
    insert("ACCMASTER", {{"AcCode", 5001},
                         {"AcName", "ACME TRADERS"},
                         {"AcRefName", "ACME"},
                         {"AcMlCo", 20009},
                         {"NaOpBl", 200},
                         {"Address1", "4 Harbour Road"},
                         {"Address2", "Ernakulam"}});
    insert("SUPPLIER", {{"SuppCode", 6001},
                        {"SuppName", "BEST SUPPLIES"},
                        {"SuppRefName", "BEST"},
                        {"SuppOffAdd1", "9 Mill Street"},
                        {"SuppOffAdd2", "Coimbatore"},
                        {"SuppOffAdd3", QVariant()},
                        {"SuppOffAdd4", ""},
                        {"SuppOffAdd5", "Tamil Nadu"},
                        {"SuppOffPhone", "0422-110022"},
                        {"SuppMobileNo", "9443000003"},
                        {"SuppGST", "33CCC"},
                        {"SuppCST", "CST-99"}});
    insert("ACCMASTER", {{"AcCode", 6001},
                         {"AcName", "BEST SUPPLIES"},
                         {"AcRefName", "BEST"},
                         {"AcMlCo", 20010},
                         {"NaOpBl", 0},
                         {"Address1", "9 Mill Street"},
                         {"Address2", "Coimbatore"}});
    insert("ACCMASTER",
           {{"AcCode", 20201}, {"AcName", "STATE BANK"}, {"AcRefName", "SBI"}, {"AcMlCo", 0}, {"NaOpBl", 0}});
    insert("SALESMAN", {{"SalesManCode", 301}, {"SalesManName", "Ravi Kumar"}, {"SalesManRefName", "RAVI"}});
    exec("UPDATE SALESTYPEMASTER SET SalesPrintHeading = 'CHEQUE BILL' WHERE SalesTypeCode = 2");
}

void PrintDocumentsTest::addDocuments() {
    // Sales bill S1: a paid Pen line, a Soap line in sub-units (29 is 2 dozen and 5) and a free Pen.
    insert("SALES", {{"SalesNo", "S1"},
                     {"SalesDate", day(10)},
                     {"CustomerOrderNo", " PO-9 "},
                     {"CustomerOrderDate", day(1)},
                     {"OurDCNumber", "0"},
                     {"OurDCDate", day(2)},
                     {"Customer", 5001},
                     {"CustomerDisplayName", "Acme (Counter)"},
                     {"DeliveryMode", "ROAD"},
                     {"NoOfPackages", "3"},
                     {"PaymentTerms", "Payment within thirty days of invoice"},
                     {"DocumentThrough", "DIRECT"},
                     {"CreditDays", 30},
                     {"FrieghtPaid", 150},
                     {"CreditCardNo", "CHQ123"},
                     {"BankName", "SBI"},
                     {"SalesTypeCode", 2},
                     {"ChequeDate", day(20)},
                     {"TotalPrice", 1000},
                     {"SalesDiscountPercent", 5},
                     {"SalesDiscount", 50},
                     {"PFCharges", 25},
                     {"SalesTaxPercent01", 5},
                     {"SalesTax01", 40},
                     {"SalesTax02", 30},
                     {"SalesTax03", QVariant()},
                     {"SalesTax04", 0},
                     {"SalesTax05", 0},
                     {"SalesTax06", 0},
                     {"SalesTax07", 0},
                     {"SalesOtherChargesPercent01", 0.75},
                     {"SalesOtherCharges01", 7.5},
                     {"SalesOtherCharges02", 0},
                     {"SalesOtherCharges03", 0},
                     {"CSTPercent", 1100},
                     {"CSTRs", 0},
                     {"OtherCharges", 0},
                     {"RoundOffAmount", 0.5},
                     {"NetAmount", 1000},
                     {"AdvanceReceivedAmount", 100},
                     {"ReceivedAmount", 600},
                     {"UserCode", 100001},
                     {"DoctorName", "Dr. Rao"},
                     {"RewardEarnedPoints", 120},
                     {"RewardSpentPoints", 45},
                     {"DespatchAddress01", "Warehouse 3"},
                     {"DespatchAddress02", "Port Road"},
                     {"DespatchAddress04", "Kochi"},
                     {"SalesTime", QDateTime(day(10), QTime(14, 5, 9))},
                     {"CashAmount", 500},
                     {"CardAmount", 100},
                     {"ChequeAmount", 0},
                     {"CoupenAmount", 25},
                     {"OtherCardAmount", 0},
                     {"SalesMan", 301},
                     {"SalesType", 1},
                     {"EntryTypeOut", 0}});
    salesLine("S1", {{"ItemCode", 1},
                     {"SerialNo", 1},
                     {"ItemQuantity", 5},
                     {"ItemRate", 100},
                     {"ItemRateBeforeTax", 100},
                     {"ItemValue", 500},
                     {"TaxPercentage", 5},
                     {"OrderNo", "O7"},
                     {"DCNo", "C1"},
                     {"Salesman", 301},
                     {"ItemNotes", "Blue ink\r\nfine tip"},
                     {"MRPPrice", 0},
                     {"DealerPrice", 90},
                     {"UserCode", 100001},
                     {"TableCode", 0},
                     {"SeatCode", 0},
                     {"ItemAddMethod", 3}});
    salesLine("S1", {{"ItemCode", 2},
                     {"SerialNo", 2},
                     {"ItemQuantity", 29},
                     {"ItemRate", 100},
                     {"ItemRateBeforeTax", 105},
                     {"ItemValue", 495},
                     {"TaxPercentage", 5},
                     {"DiscountPercent", 1},
                     {"DiscountValue", 5},
                     {"OrderNo", "0"},
                     {"DCNo", "C2"},
                     {"Salesman", 0},
                     {"ItemNotes", ""},
                     {"MRPPrice", 45.5},
                     {"DealerPrice", 95},
                     {"BatchNo", " B1 "},
                     {"ExpiryDate", day(30, 6, 2027)},
                     {"ItemAddMethod", 1}});
    salesLine("S1", {{"ItemCode", 1},
                     {"SerialNo", 3},
                     {"ItemQuantity", 1},
                     {"ItemRate", 0},
                     {"ItemValue", 0},
                     {"OrderNo", "O7"},
                     {"DCNo", "C1"},
                     {"ItemAddMethod", 5}});
    // An earlier bill of the customer, for the reward points over all of its bills.
    insert("SALES", {{"SalesNo", "S0"},
                     {"SalesDate", day(1)},
                     {"Customer", 5001},
                     {"RewardEarnedPoints", 30},
                     {"RewardSpentPoints", 5},
                     {"SalesType", 1},
                     {"EntryTypeOut", 0}});
    // Transfer out T1, stored as a flagged sale.
    insert("SALES", {{"SalesNo", "T1"},
                     {"SalesDate", day(11)},
                     {"Customer", 5001},
                     {"EntryTypeOut", 1},
                     {"DespatchAddress01", "Branch Kollam"},
                     {"DespatchAddress02", "Near Bus Stand"},
                     {"TotalPrice", 300},
                     {"NetAmount", 300},
                     {"ReceivedAmount", 0},
                     {"AdvanceReceivedAmount", 0},
                     {"SalesType", 1}});
    salesLine("T1", {{"ItemCode", 1}, {"SerialNo", 1}, {"ItemQuantity", 3}, {"ItemRate", 100}, {"ItemValue", 300}});

    // Sales order O7 and its challan C1; challan C2 names no order.
    insert("ORDERENTRY", {{"OrderNo", "O7"},
                          {"OrderDate", day(10)},
                          {"DueDateTimes", QDateTime(day(15), QTime(0, 0))},
                          {"Customer", 5001},
                          {"CustomerOrderNo", "CPO-55"},
                          {"CustomerOrderDate", day(5)},
                          {"TotalPrice", 700},
                          {"SalesDiscount", 20},
                          {"NetAmount", 680},
                          {"ReceivedAmount", 100},
                          {"CreditDays", 15},
                          {"EntryDateTime", QDateTime(day(10), QTime(9, 30, 15))},
                          {"DespatchAddress01", "Godown 2"},
                          {"DespatchAddress02", "Gate B"},
                          {"SalesMan", 301}});
    insert("ORDERENTRYITEMS", {{"OrderNo", "O7"},
                               {"OrderDate", day(10)},
                               {"SerialNo", 1},
                               {"ItemCode", 1},
                               {"ItemQuantity", 10},
                               {"ItemRate", 50},
                               {"ItemValue", 500},
                               {"DeliveryInDays", 3},
                               {"Salesman", 301}});
    insert("ORDERENTRYITEMS", {{"OrderNo", "O7"},
                               {"OrderDate", day(10)},
                               {"SerialNo", 2},
                               {"ItemCode", 2},
                               {"ItemQuantity", 24},
                               {"ItemRate", 100},
                               {"ItemValue", 200},
                               {"Salesman", 301}});
    insert("DC", {{"DCNo", "C1"},
                  {"DCDate", day(12)},
                  {"CustomerOrderNo", "O7"},
                  {"Customer", 5001},
                  {"DeliveryMode", "VAN"},
                  {"DespatchAddress01", "Dock 4"},
                  {"DespatchAddress02", "Bay 9"}});
    insert("DCITEMS", {{"DCNo", "C1"},
                       {"DCDate", day(12)},
                       {"SerialNo", 1},
                       {"ItemCode", 1},
                       {"ItemQuantity", 5},
                       {"ItemRate", 100},
                       {"ItemValue", 500}});
    insert("DC", {{"DCNo", "C2"}, {"DCDate", day(13)}, {"CustomerOrderNo", ""}, {"Customer", 5001}});

    // Purchase order P1.
    insert("POMASTER", {{"PONumber", "P1"},
                        {"PODate", day(1)},
                        {"Supplier", 6001},
                        {"LorryNo", "Q-12 dt 28/11"},
                        {"TotalPrice", 900},
                        {"SalesDiscount", 0},
                        {"NetAmount", 945},
                        {"DeliveryInDays", 7},
                        {"PaymentTerms", "Net 15"},
                        {"DespatchAddress01", "Store 1"},
                        {"DespatchAddress02", "Ring Road"}});
    insert("POITEMS", {{"PONumber", "P1"},
                       {"PODate", day(1)},
                       {"SerialNo", 1},
                       {"ItemCode", 1},
                       {"ItemQuantity", 30},
                       {"ItemRate", 30},
                       {"ItemValue", 900},
                       {"DeliveryInDays", 4}});
    insert("POITEMS", {{"PONumber", "P1"},
                       {"PODate", day(1)},
                       {"SerialNo", 2},
                       {"ItemCode", 2},
                       {"ItemQuantity", 12},
                       {"ItemRate", 0},
                       {"ItemValue", 0}});

    // The bill posted to the customer, receipt R1 against it, receipt R2 of two rows, a second-series debit,
    // and payment V1 to the supplier.
    auto journal = [&](const QVariantMap& row) {
        QVariantMap r{{"VoucherMode", 1}, {"TransFlag", "S"}, {"UserCode", 100001}};
        for (auto it = row.cbegin(); it != row.cend(); ++it) r.insert(it.key(), it.value());
        insert("ACCTRANS", r);
    };
    journal({{"VoucherNo", "S1"},
             {"VoucherDate", day(10)},
             {"DrCode", 5001},
             {"CrCode", 20101},
             {"Amount", 1000},
             {"VoucherType", "AJ"},
             {"RefNo", "0"}});
    journal({{"VoucherNo", "R1"},
             {"VoucherDate", day(11)},
             {"DrCode", 20001},
             {"CrCode", 5001},
             {"Amount", 600},
             {"ChequeNo", "CQ-1"},
             {"ChequeDate", day(11)},
             {"BankName", "SBI"},
             {"Narration", "Received against bill S1\r\nwith thanks"},
             {"RefNo", "S1"},
             {"RefDate", day(10)},
             {"VoucherType", "AR"},
             {"VoucherTime", QDateTime(day(11), QTime(10, 15, 30))}});
    for (double amount : {30.0, 20.0})
        journal({{"VoucherNo", "R2"},
                 {"VoucherDate", day(12)},
                 {"DrCode", 20001},
                 {"CrCode", 5001},
                 {"Amount", amount},
                 {"RefNo", "   "},
                 {"RefDate", day(12)},
                 {"VoucherType", "AR"}});
    journal({{"VoucherNo", "J9"},
             {"VoucherDate", day(12)},
             {"DrCode", 5001},
             {"CrCode", 20101},
             {"Amount", 300},
             {"VoucherType", "AJ"},
             {"VoucherMode", 2}});
    journal({{"VoucherNo", "V1"},
             {"VoucherDate", day(14)},
             {"DrCode", 6001},
             {"CrCode", 20201},
             {"Amount", 2500},
             {"ChequeNo", "CQ-9"},
             {"ChequeDate", day(15)},
             {"BankName", "STATE BANK"},
             {"Narration", "Paid for supplies"},
             {"RefNo", ""},
             {"VoucherType", "AP"},
             {"VoucherTime", QDateTime(day(14), QTime(16, 45, 0))}});
}

PrintState PrintDocumentsTest::run(const QString& kind, const QString& docNo) {
    PrintState state;
    state.docKind = kind;
    state.docNo = docNo.trimmed();
    QString party;
    if (kind == "SALES" || kind == "DELIVERY" || kind == "ITEM TRANSFER OUT")
        party = Get_Sales(state, "Customer");
    else if (kind == "KOT")
        party = Get_Sales(state, "SalesMan");
    else if (kind == "SALESORDER")
        party = Get_SalesOrder(state, "Customer");
    else if (kind == "DC")
        party = Get_DC(state, "Customer");
    else if (kind == "PO")
        party = Get_PO(state, "Supplier");
    else if (kind == "RECEIPT")
        party = Get_Receipt(state, "CrCode");
    else if (kind == "PAYMENT")
        party = Get_Payment(state, "DrCode");
    state.partyCode = party.toLongLong();
    return state;
}

QString PrintDocumentsTest::field(PrintState& run, const QString& name, bool lastPage, int width) {
    const QString first = Get_DBField(run, name, lastPage, 0);
    if (!first.isEmpty() && first == name.toUpper() && first.contains("LINE"))
        return Get_DBField(run, first, lastPage, width);
    return first;
}

QStringList PrintDocumentsTest::logged() {
    QStringList procedures;
    for (Recordset rs = query("SELECT ModuleName FROM ERRENTRY"); !rs.eof(); rs.MoveNext())
        procedures << rs.Fields(0).text();
    procedures.sort();
    return procedures;
}

}  // namespace kavrol::test
