#include "core/AmountInWords.h"
#include "core/Public_Dec.h"
#include "core/Settings.h"
#include "printing/PrintDocuments.h"
#include "printing/engine/FieldCatalogue.h"
#include "support/Rows.h"

namespace kavrol::test {
namespace {

class FieldKindsTest : public PrintDocumentsTest {
  protected:
    void SetUp() override {
        PrintDocumentsTest::SetUp();
        addShop();
        addDocuments();
    }
};

struct KindCase {
    const char* kind;
    const char* docNo;
    int record;
    const char* field;
    QString text;
};

// Each kind word on its own fixture document; the records are rendered in order, as a body is.
const KindCase kKinds[] = {
    {"SALESORDER", "O7", 1, "CUSTOMER NAME", "ACME TRADERS"},
    {"SALESORDER", "O7", 1, "CUSTOMER ID", "ACME"},
    {"SALESORDER", "O7", 1, "CUSTOMER ADDRESSLINE01", "4 Harbour Road"},
    {"SALESORDER", "O7", 1, "SALES ORDER NO", "O7"},
    {"SALESORDER", "O7", 1, "SALES ORDER DATE", "10/12/2026"},
    {"SALESORDER", "O7", 1, "ENTRY DATE", "10/12/2026"},
    {"SALESORDER", "O7", 1, "ENTRY TIME", "09:30:15"},
    {"SALESORDER", "O7", 1, "DUE DATE", "15/12/2026"},
    {"SALESORDER", "O7", 1, "DELIVERY DAYS", "5"},
    {"SALESORDER", "O7", 1, "ITEM DUE DATE", "13/12/2026"},
    {"SALESORDER", "O7", 1, "ITEM DELIVERY DAYS", "3"},
    {"SALESORDER", "O7", 1, "DESPATCH ADDRESSLINE01", "Godown 2"},
    {"SALESORDER", "O7", 1, "DESPATCH ADDRESSLINE02", "Gate B"},
    {"SALESORDER", "O7", 1, "CREDIT DAYS", "15"},
    {"SALESORDER", "O7", 1, "ITEM NAME", "Pen"},
    {"SALESORDER", "O7", 1, "ITEM QUANTITY", "10"},
    {"SALESORDER", "O7", 1, "ITEM VALUE", "500.00"},
    {"SALESORDER", "O7", 1, "CUSTOMER PONO", ""},
    {"SALESORDER", "O7", 2, "ITEM NAME", "Soap"},
    {"SALESORDER", "O7", 2, "ITEM QUANTITY", "2.00"},  // 24 pieces: two dozen
    {"SALESORDER", "O7", 2, "ITEM DELIVERY DAYS", "0"},
    {"SALESORDER", "O7", 2, "ITEM VALUE", "200.00"},
    {"SALESORDER", "O7", 2, "SUB TOTAL", "700.00"},
    {"SALESORDER", "O7", 2, "QUANTITY TOTAL", "12.00"},
    {"SALESORDER", "O7", 2, "TOTAL", "700.00"},
    {"SALESORDER", "O7", 2, "NET AMOUNT", "680.00"},
    {"SALESORDER", "O7", 2, "BALANCE AMOUNT", "580.00"},
    {"SALESORDER", "O7", 2, "SALESAFTERDISCOUNT", "680.00"},

    {"DC", "C1", 1, "CUSTOMER NAME", "ACME TRADERS"},
    {"DC", "C1", 1, "DC NO", "C1"},
    {"DC", "C1", 1, "DC DATE", "12/12/2026"},
    {"DC", "C1", 1, "CUSTOMER PONO", "CPO-55"},
    {"DC", "C1", 1, "customer podate", "05/12/2026"},
    {"DC", "C1", 1, "DESPATCH ADDRESSLINE01", "Dock 4"},
    {"DC", "C1", 1, "DESPATCH ADDRESSLINE02", "Bay 9"},
    {"DC", "C1", 1, "DELIVERY MODE", "VAN"},
    {"DC", "C1", 1, "ITEM NAME", "Pen"},
    {"DC", "C1", 1, "ITEM QUANTITY", "5"},
    {"DC", "C1", 1, "CREDIT DAYS", ""},
    {"DC", "C2", 0, "CUSTOMER PONO", ""},  // a challan that names no order

    {"PO", "P1", 1, "SUPPLIER NAME", "BEST SUPPLIES"},
    {"PO", "P1", 1, "SUPPLIER ADDRESSLINE01", "9 Mill Street"},
    {"PO", "P1", 1, "SUPPLIER ADDRESSLINE02", "Coimbatore"},
    {"PO", "P1", 1, "SUPPLIER ADDRESSLINE03", ""},
    {"PO", "P1", 1, "SUPPLIER ADDRESSLINE05", "Tamil Nadu"},
    {"PO", "P1", 1, "SUPPLIER PHONE01", "0422-110022"},
    {"PO", "P1", 1, "SUPPLIER PHONE02", "9443000003"},
    {"PO", "P1", 1, "SUPPLIER TINNO", "33CCC"},
    {"PO", "P1", 1, "SUPPLIER CSTNO", "CST-99"},
    {"PO", "P1", 1, "CUSTOMER NAME", ""},
    {"PO", "P1", 1, "CUSTOMER ADDRESSLINE01", ""},
    {"PO", "P1", 1, "PO NO", "P1"},
    {"PO", "P1", 1, "PO DATE", "01/12/2026"},
    {"PO", "P1", 1, "QUOTATION NO&DT", "Q-12 dt 28/11"},
    {"PO", "P1", 1, "DUE DATE", "08/12/2026"},
    {"PO", "P1", 1, "ITEM DUE DATE", "05/12/2026"},
    {"PO", "P1", 1, "ITEM DELIVERY DAYS", "4"},
    {"PO", "P1", 1, "DESPATCH ADDRESSLINE01", "Store 1"},
    {"PO", "P1", 1, "DESPATCH ADDRESSLINE02", "Ring Road"},
    {"PO", "P1", 1, "PAYMENT TERMS LINE01", "Net 15"},
    {"PO", "P1", 1, "ITEM RATE", "30.00"},
    {"PO", "P1", 2, "ITEM DELIVERY DAYS", "0"},
    {"PO", "P1", 2, "NET AMOUNT", "945.00"},

    {"RECEIPT", "R1", 1, "RECEIPT NO", "R1"},
    {"RECEIPT", "R1", 1, "RECEIPT DATE", "11/12/2026"},
    {"RECEIPT", "R1", 1, "RECEIPT TIME", "10:15:30"},
    {"RECEIPT", "R1", 1, "PAYMENT NO", ""},
    {"RECEIPT", "R1", 1, "CHEQUE NO", "CQ-1"},
    {"RECEIPT", "R1", 1, "CHEQUE DATE", "11/12/2026"},
    {"RECEIPT", "R1", 1, "BANK NAME", "SBI"},
    {"RECEIPT", "R1", 1, "AMOUNT", "600.00"},
    {"RECEIPT", "R1", 1, "REF NO", "S1"},
    {"RECEIPT", "R1", 1, "REF DATE", "10/12/2026"},
    {"RECEIPT", "R1", 1, "DEBIT NAME", "CASH"},
    {"RECEIPT", "R1", 1, "CREDIT NAME", "ACME TRADERS"},
    {"RECEIPT", "R1", 1, "CUSTOMER NAME", "ACME TRADERS"},
    {"RECEIPT", "R1", 1, "CREDIT ADDRESSLINE01", "4 Harbour Road"},
    {"RECEIPT", "R1", 1, "CREDIT ADDRESSLINE02", "Ernakulam"},
    {"RECEIPT", "R1", 1, "CREDIT ADDRESSLINE03", ""},
    {"RECEIPT", "R1", 1, "RUPEES IN WORDS LINE01", "Six Hundred Only"},
    {"RECEIPT", "R2", 1, "REF NO", ""},  // all blanks
    {"RECEIPT", "R2", 1, "REF DATE", ""},

    {"PAYMENT", "V1", 1, "PAYMENT NO", "V1"},
    {"PAYMENT", "V1", 1, "PAYMENT DATE", "14/12/2026"},
    {"PAYMENT", "V1", 1, "PAYMNET DATE", "14/12/2026"},
    {"PAYMENT", "V1", 1, "PAYMENT TIME", "16:45:00"},
    {"PAYMENT", "V1", 1, "RECEIPT NO", ""},
    {"PAYMENT", "V1", 1, "CHEQUE NO", "CQ-9"},
    {"PAYMENT", "V1", 1, "CHEQUE DATE", "15/12/2026"},
    {"PAYMENT", "V1", 1, "BANK NAME", "STATE BANK"},
    {"PAYMENT", "V1", 1, "AMOUNT", "2500.00"},
    {"PAYMENT", "V1", 1, "REF NO", ""},
    {"PAYMENT", "V1", 1, "DEBIT NAME", "BEST SUPPLIES"},
    {"PAYMENT", "V1", 1, "CREDIT NAME", "STATE BANK"},
    {"PAYMENT", "V1", 1, "CUSTOMER NAME", "BEST SUPPLIES"},
    {"PAYMENT", "V1", 1, "SUPPLIER ADDRESSLINE01", "9 Mill Street"},
    {"PAYMENT", "V1", 1, "CREDIT ADDRESSLINE01", "9 Mill Street"},
    {"PAYMENT", "V1", 1, "NARRATION LINE01", "Paid for supplies"},

    {"ITEM TRANSFER OUT", "T1", 1, "INVOICE NO", "T1"},
    {"ITEM TRANSFER OUT", "T1", 1, "CUSTOMER NAME", ""},
    {"ITEM TRANSFER OUT", "T1", 1, "CUSTOMER ADDRESSLINE01", "4 Harbour Road"},  // its customer is looked up
    {"ITEM TRANSFER OUT", "T1", 1, "DESPATCH ADDRESSLINE01", "Branch Kollam"},
    {"ITEM TRANSFER OUT", "T1", 1, "DESPATCH ADDRESSLINE02", ""},
    {"ITEM TRANSFER OUT", "T1", 1, "ITEM NAME", "Pen"},
    {"ITEM TRANSFER OUT", "T1", 1, "ITEM QUANTITY", "3"},
    {"ITEM TRANSFER OUT", "T1", 1, "BALANCE AMOUNT", "300.00"},
    {"ITEM TRANSFER OUT", "T1", 1, "RUPEES IN WORDS LINE01", "Three Hundred Only"},

    {"CHEQUE PRINT", "V1", 0, "PAYMENT NO", "V1"},
    {"CHEQUE PRINT", "V1", 0, "AMOUNT", "2500.00"},
    {"CHEQUE PRINT", "V1", 0, "CHEQUE NO", "CQ-9"},
    {"CHEQUE PRINT", "V1", 0, "CUSTOMER NAME", ""},
    {"CHEQUE PRINT", "V1", 0, "CUSTOMER ADDRESSLINE01", ""},  // no party
    {"CHEQUE PRINT", "V1", 0, "NARRATION LINE01", "Paid for supplies"},

    {"KOT", "O7", 1, "SALES ORDER NO", "O7"},
    {"KOT", "O7", 1, "SALES ORDER DATE", "10/12/2026"},
    {"KOT", "O7", 1, "SALESMAN NAME", "Ravi Kumar"},
    {"KOT", "O7", 1, "ITEM NAME", "Pen"},
    {"KOT", "O7", 2, "ITEM NAME", "Soap"},
    {"KOT", "O7", 2, "TOTAL", "700.00"},
    {"KOT", "O7", 2, "RUPEES IN WORDS LINE01", ""},
    {"KOT", "O7", 2, "RUPEES IN WORDS LINE02", QString(20, ' ')},

    {"DELIVERY", "S1", 1, "CUSTOMER NAME", "ACME TRADERS"},
    {"DELIVERY", "S1", 1, "CUSTOMER DISPLAYNAME", "Acme (Counter)"},
    {"DELIVERY", "S1", 1, "DC NO", "C1"},
    {"DELIVERY", "S1", 1, "DC DATE", "12/12/2026"},
    {"DELIVERY", "S1", 1, "DESPATCH ADDRESSLINE02", "Port Road"},
    {"DELIVERY", "S1", 1, "CREDIT DAYS", "30"},
    {"DELIVERY", "S1", 1, "BALANCE AMOUNT", ""},
    {"DELIVERY", "S1", 2, "DC NO", "C2"},
    {"DELIVERY", "S1", 2, "DC DATE", "13/12/2026"},
    {"DELIVERY", "S1", 2, "CUSTOMER PONO", ""},
};

TEST_F(FieldKindsTest, EachKindReadsItsOwnDocument) {
    const QList<Row> before = {tableRow("SALES", "SalesNo = 'S1'"),
                               tableRow("SALESITEMS", "SalesNo = 'S1' AND SerialNo = 1"), tableRow("ORDERENTRY"),
                               tableRow("ACCTRANS", "VoucherNo = 'V1'")};
    QString kind, docNo;
    PrintState state;
    for (const KindCase& c : kKinds) {
        if (kind != c.kind || docNo != c.docNo) {
            kind = c.kind;
            docNo = c.docNo;
            state = run(kind, docNo);
            Get_RecCount(state, docNo);
        }
        state.recordNo = c.record;
        EXPECT_EQ(field(state, c.field), c.text)
            << c.kind << " " << c.docNo << " record " << c.record << ": " << c.field;
    }
    EXPECT_TRUE(logged().isEmpty()) << logged().join(", ").toStdString();
    const QList<Row> after = {tableRow("SALES", "SalesNo = 'S1'"),
                              tableRow("SALESITEMS", "SalesNo = 'S1' AND SerialNo = 1"), tableRow("ORDERENTRY"),
                              tableRow("ACCTRANS", "VoucherNo = 'V1'")};
    for (int i = 0; i < before.size(); ++i) EXPECT_TRUE(changedColumns(before[i], after[i]).isEmpty());
}

TEST_F(FieldKindsTest, NamesMatchInAnyCaseButNotWithBlanks) {
    PrintState state = run("SALES", "S1");
    EXPECT_EQ(field(state, "company name"), "KAVROL STORES");
    EXPECT_EQ(field(state, "Company Name"), "KAVROL STORES");
    EXPECT_EQ(field(state, " COMPANY NAME"), "");
    EXPECT_EQ(field(state, "COMPANY NAME "), "");
    EXPECT_EQ(field(state, "NO SUCH FIELD"), "");
    EXPECT_TRUE(logged().isEmpty());
}

TEST_F(FieldKindsTest, FieldsOfTheDocumentsEndPrintOnlyOnTheLastPage) {
    PrintState state = run("SALES", "S1");
    Get_RecCount(state, "S1");
    state.recordNo = 1;
    state.qtyTotal = 12.5;
    state.valueTotal = 995;
    struct Case {
        const char* field;
        QString lastPage;
        QString earlierPage;
    } cases[] = {
        {"QUANTITY TOTAL", "12.50", ""},
        {"NET AMOUNT", "1000.00", ""},
        {"TOTAL", "1000.00", ""},
        {"BALANCE AMOUNT", "300.00", ""},
        {"SALES DISCOUNTVALUE", "50.00", ""},
        {"CHARGESVALUE1", "40.00", ""},
        {"SUB TOTAL", "995.00", "995.00"},
        {"CHARGESNAME1", "TaxLabel01", "TaxLabel01"},
        {"CHARGESOPERATOR1", "+", "+"},
        {"SALES TIME", "14:05:09", "14:05:09"},
        {"CHEQUENO", "CHQ123", "CHQ123"},
        {"TENDERED", "1100.00", "1100.00"},
        {"INVOICE NO", "S1", "S1"},
        {"RUPEES IN WORDS LINE01", "RUPEES IN WORDS LINE01", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Get_DBField(state, c.field, true, 0), c.lastPage) << c.field;
        EXPECT_EQ(Get_DBField(state, c.field, false, 0), c.earlierPage) << c.field << " on an earlier page";
    }
    // A quantity total rounded to a whole number.
    CONTROLS.QuantityRoundOff = true;
    EXPECT_EQ(Get_DBField(state, "QUANTITY TOTAL", true, 0), "13");
    EXPECT_TRUE(logged().isEmpty());
}

TEST_F(FieldKindsTest, AmountFieldsTellTheRendererWhetherTheirLineMayBeLeftOut) {
    PrintState state = run("SALES", "S1");
    Get_RecCount(state, "S1");
    state.recordNo = 1;
    struct Case {
        const char* field;
        bool lastPage;
        QString text;
        bool zeroCheck;
        double amount;
    } cases[] = {
        {"CHARGESVALUE1", true, "40.00", true, 40},
        {"CHARGESVALUE4", true, "0.00", true, 0},
        {"CHARGESVALUE8", false, "", true, 7.5},  // the amount counts on every page
        {"EXCHANGEAMOUNT", true, "0.00", true, 0},
        {"EXCHANGEAMOUNT", false, "", true, 0},
        {"SALES DISCOUNTVALUE", true, "50.00", true, 50},
        {"SALES DISCOUNTPERCENTAGE", false, "", true, 0},
        {"ITEM VALUE", true, "500.00", false, 0},  // any other field clears them
        {"CHARGESVALUE3", true, "", true, 0},      // a Null amount
    };
    for (const Case& c : cases) {
        state.zeroCheck = !c.zeroCheck;
        state.checkAmount = 99;
        EXPECT_EQ(Get_DBField(state, c.field, c.lastPage, 0), c.text) << c.field;
        EXPECT_EQ(state.zeroCheck, c.zeroCheck) << c.field;
        EXPECT_DOUBLE_EQ(state.checkAmount, c.amount) << c.field;
    }
    state.zeroCheck = true;
    EXPECT_EQ(Get_DBField(state, "NO SUCH FIELD", true, 0), "");
    EXPECT_FALSE(state.zeroCheck);
    EXPECT_EQ(logged(), QStringList({"Get_DBField"}));
}

TEST_F(FieldKindsTest, RunningTotalsGrowEachTimeTheirFieldIsResolved) {
    PrintState state = run("SALES", "S1");
    Get_RecCount(state, "S1");
    state.recordNo = 1;
    field(state, "ITEM VALUE");
    field(state, "ITEM VALUE");
    EXPECT_EQ(field(state, "SUB TOTAL"), "1000.00");
    state.recordNo = 2;
    EXPECT_EQ(field(state, "ITEM QUANTITY"), "2.05");  // 29 pieces of 12 to the dozen
    EXPECT_EQ(field(state, "ITEM QUANTITY"), "2.05");
    EXPECT_EQ(field(state, "QUANTITY TOTAL"), "4.10");
    EXPECT_EQ(field(state, "SL NO"), "2");
    // A fresh run starts again from nothing.
    PrintState next = run("SALES", "S1");
    EXPECT_EQ(field(next, "SUB TOTAL"), "0.00");
    EXPECT_EQ(field(next, "OUR ORDERDATE"), "") << "no order number found yet in this run";
}

TEST_F(FieldKindsTest, TheLineFieldsOfAnItemCountedInUnitsAndSubUnits) {
    PrintState state = run("SALES", "S1");
    Get_RecCount(state, "S1");
    state.recordNo = 2;  // Soap: 29 pieces at 12 to the dozen, rate 105 entered with tax, 100 without
    struct Case {
        const char* field;
        QString text;
    } cases[] = {
        {"ITEM ID", "SOAP"},
        {"GROUP NAME", "TOILETRIES"},
        {"UOM", "DOZ"},
        {"SUBUOM", "PCS"},
        {"MASTERSUBQUANTITY", "12"},
        {"ITEM QUANTITY", "2.05"},
        {"SUBUOMRATE", "8.33"},
        {"ITEM TAX VALUE", "12.08"},  // 29 x (105/12) - (100/12) x 29
        {"BATCH NO", "B1"},
        {"EXPIRY DATE", "06/27"},
        {"LOCATION", ""},
        {"MRP SALERATE", "45.50"},
        {"ITEMWISE MRP PROFIT", "0.00"},  // 45.5 / 12 x 29 is below the value 495
        {"ITEM DISC VALUE", "5.00"},
        {"REGITEM NAME", ""},
        {"SALESMAN NAME", ""},
        {"CUSTOMER PONO", ""},
        {"FREE QUANTITY", "0.00"},
    };
    for (const Case& c : cases) EXPECT_EQ(field(state, c.field), c.text) << c.field;
    EXPECT_TRUE(logged().isEmpty()) << logged().join(", ").toStdString();
    // The item names no count of base units: the quantity shows as stored and the rate per sub-unit unrounded.
    EXPECT_EQ(field(state, "BASEUOMQUANTITY"), "29");
    EXPECT_EQ(field(state, "BASEUOMRATE"), "8.33333333333333");
    EXPECT_EQ(logged(), QStringList({"Get_DBField"}));
}

TEST_F(FieldKindsTest, RatesTaxesAndProfitsOfALine) {
    insert("ITEM", {{"ItemCode", 3},
                    {"ItemName", "Ink"},
                    {"MRPSaleRate", 60},
                    {"SubQuantity", 0},
                    {"FormatDigits", 0},
                    {"RateTaxIncluded", 1},
                    {"EffectOnSales", 1}});
    insert("ITEM", {{"ItemCode", 4}, {"ItemName", "Cap"}, {"SubQuantity", 12}, {"FormatDigits", 2}});
    struct Case {
        QVariantMap line;
        const char* field;
        QString text;
    } cases[] = {
        {{{"ItemCode", 3}, {"ItemQuantity", 2}, {"MRPPrice", 0}, {"ItemValue", 100}}, "ITEMWISE MRP PROFIT", "20.00"},
        {{{"ItemCode", 3}, {"ItemQuantity", 2}, {"MRPPrice", 0}, {"ItemValue", 130}}, "ITEMWISE MRP PROFIT", "0.00"},
        {{{"ItemCode", 3}, {"ItemQuantity", 2}, {"ItemRateBeforeTax", 105}, {"ItemRate", 100}},
         "ITEM TAX VALUE",
         "10.00"},
        {{{"ItemCode", 3}, {"ItemQuantity", 2}, {"ItemRateBeforeTax", 100}, {"ItemRate", 100}},
         "ITEM TAX VALUE",
         "0.00"},
        {{{"ItemCode", 1}, {"ItemValue", 200}, {"TaxPercentage", 5}}, "ITEM TAX VALUE", "10.00"},
        {{{"ItemCode", 4}, {"ItemRate", 24}}, "SUBUOMRATE", "2.00"},
        {{{"ItemCode", 1}, {"ItemRate", 12.5}}, "SUBUOMRATE", "12.50"},
        {{{"ItemCode", 1}, {"ItemRate", 12.5}, {"TaxPercentage", 4}}, "ITEMRATEWITHTAX", "13.00"},
        {{{"ItemCode", 1}, {"MRPPrice", 45.5}}, "MRP SALERATE", "45.50"},
        {{{"ItemCode", 1}, {"ItemNotes", "first line\r\nsecond line"}}, "ITEM NOTES LINE02", "first line second line"},
    };
    int bill = 0;
    for (const Case& c : cases) {
        const QString salesNo = QString("L%1").arg(++bill);
        QVariantMap line = c.line;
        line.insert("SerialNo", 1);
        salesLine(salesNo, line);
        PrintState state = run("SALES", salesNo);
        Get_RecCount(state, salesNo);
        state.recordNo = 1;
        EXPECT_EQ(field(state, c.field), c.text) << c.field << " on " << salesNo.toStdString();
        if (QLatin1String(c.field) == QLatin1String("ITEMWISE MRP PROFIT"))
            EXPECT_EQ(field(state, "SUM MRP PROFIT"), c.text);
    }
    EXPECT_TRUE(logged().isEmpty()) << logged().join(", ").toStdString();
}

TEST_F(FieldKindsTest, FailuresLeaveTheTextAssignedSoFar) {
    PrintState state = run("SALES", "S1");
    Get_RecCount(state, "S1");
    state.recordNo = 1;
    // A sales bill has no voucher: the credit address finds no account and the party stays the customer's.
    EXPECT_EQ(field(state, "CREDIT ADDRESSLINE01"), "");
    EXPECT_EQ(state.partyCode, 5001);
    EXPECT_EQ(logged(), QStringList({"Get_DBField"}));
    exec("DELETE FROM ERRENTRY");
    // A header look-up for a kind without a header table fails in the look-up.
    PrintState receipt = run("RECEIPT", "R1");
    EXPECT_EQ(field(receipt, "INVOICE NO"), "");
    EXPECT_EQ(logged(), QStringList({"Get_Sales"}));
    exec("DELETE FROM ERRENTRY");
    EXPECT_EQ(field(receipt, "AMOUNT"), "600.00");
    PrintState missing = run("RECEIPT", "NONE");
    EXPECT_EQ(field(missing, "AMOUNT"), "") << "no receipt: empty, not 0.00";
    PrintState noCustomer = run("SALES", "NONE");
    EXPECT_EQ(field(noCustomer, "CUSTOMER OUTSTANDING"), "0.00");
    EXPECT_TRUE(logged().isEmpty());
    // The points of a bill whose points are empty.
    exec("UPDATE SALES SET RewardEarnedPoints = NULL WHERE SalesNo = 'S1'");
    EXPECT_EQ(field(state, "BILL BALANCE POINTS"), "");
    EXPECT_EQ(logged(), QStringList({"Get_DBField"}));
}

}  // namespace
}  // namespace kavrol::test
