#include <QRegularExpression>

#include "core/AmountInWords.h"
#include "core/Public_Dec.h"
#include "printing/PrintDocuments.h"
#include "printing/engine/FieldCatalogue.h"
#include "printing/engine/FieldResolvers.h"

namespace kavrol::test {
namespace {

class FieldCatalogueTest : public PrintDocumentsTest {
  protected:
    void SetUp() override {
        PrintDocumentsTest::SetUp();
        addShop();
        addDocuments();
        gWorkingDate = QDate(2026, 12, 18);
        exec(
            "UPDATE CONTROLS SET SalesTaxLabel01 = 'VAT 5%', SalesTaxLabel02 = 'VAT 14.5%', "
            "SalesOtherChargesLabel01 = 'Freight', SalesOtherChargesLabel03 = 'Insurance', SalesTax09Operator = '-', "
            "TaxPercentage01 = 5, OtherChargesPercentage01 = 12.5");
    }

    struct Expect {
        const char* name;
        QString text;
    };
    // The fields in order on one run, each with what it shows.
    void check(PrintState& state, const std::vector<Expect>& fields, const char* what) {
        for (const Expect& f : fields) EXPECT_EQ(field(state, f.name), f.text) << what << ": " << f.name;
    }
};

const QString blanks20(20, ' ');

// Every field of the catalogue, resolved in the catalogue's order on the first body record of sales bill
// S1 (the Pen line; the free Pen line folds into it), page 1 of 2, the last-page flag on, two-line cells 20
// wide.
const std::vector<std::pair<const char*, QString>> kEveryField = {
    {"PAGE NO", "1"},
    {"TOTAL PAGE COUNT", "2"},
    {"SALES HEADING", "CHEQUE BILL"},
    {"COMPANY NAME", "KAVROL STORES"},
    {"COMPANY SLOGAN", "Quality First"},
    {"COMPANY ADDRESSLINE01", "12 Main Road"},
    {"COMPANY ADDRESSLINE02", "Market Lane"},
    {"COMPANY ADDRESSLINE03", "Kochi"},
    {"COMPANY ADDRESSLINE04", ""},  // Null
    {"COMPANY ADDRESSLINE05", ""},
    {"FAX NO", "0484-220012"},
    {"PHONE NO1", "0484-220011"},
    {"PHONE NO2", "9847000001"},
    {"EMAIL ID", "shop@kavrol.in"},
    {"WEB SITE", "kavrol.in"},
    {"PAN NO", "ABCDE1234F"},
    {"CENTRAL EXISE NO", "CEN-5"},
    {"ASSESMENT CIRCLE", "Circle 3"},
    {"LICENSE NUMBER", "DL-20/21"},
    {"OUR TINNO", "32AAA"},
    {"OUR CSTNO", "CST-77"},
    {"STATE NAME", "KERALA"},
    {"CUSTOMER ADDRESSLINE01", "4 Harbour Road"},
    {"CUSTOMER ADDRESSLINE02", "Ernakulam"},
    {"CUSTOMER ADDRESSLINE03", ""},
    {"CUSTOMER ADDRESSLINE04", ""},
    {"CUSTOMER ADDRESSLINE05", "Kerala"},
    {"CUSTOMER PHONE01", "0484-330011"},
    {"CUSTOMER PHONE02", "9847000002"},
    {"CUSTOMER TINNO", "32BBB"},
    {"CUSTOMER CSTNO", "CST-88"},
    {"CUSTOMER KINDATT", "Mr. Menon"},
    {"CUSTOMER DESIG", "Buyer"},
    {"CUSTOMER VENDORCODE", "V-101"},
    {"SUPPLIER ADDRESSLINE01", ""},  // the party is a customer: no supplier has its code
    {"SUPPLIER ADDRESSLINE02", ""},
    {"SUPPLIER ADDRESSLINE03", ""},
    {"SUPPLIER ADDRESSLINE04", ""},
    {"SUPPLIER ADDRESSLINE05", ""},
    {"SUPPLIER PHONE01", ""},
    {"SUPPLIER PHONE02", ""},
    {"SUPPLIER TINNO", ""},
    {"SUPPLIER CSTNO", ""},
    {"CUSTOMER ID", "ACME"},
    {"CUSTOMER NAME", "ACME TRADERS"},
    {"CUSTOMER DISPLAYNAME", "Acme (Counter)"},
    {"SUPPLIER NAME", ""},
    {"CUSTOMER OUTSTANDING", "550.00"},  // 200 + 1000 - 600 - 30 - 20, first series only
    {"SUPPLIER OUTSTANDING", ""},
    {"SALESMAN ID", "RAVI"},
    {"SALESMAN NAME", "Ravi Kumar"},
    {"DOCTOR NAME", "Dr. Rao"},
    {"INVOICE NO", "S1"},
    {"INVOICE DATE", "10/12/2026"},
    {"SALES ORDER NO", ""},  // no order numbered S1
    {"SALES ORDER DATE", ""},
    {"ENTRY DATE", ""},
    {"ENTRY TIME", ""},
    {"DC NO", "C1"},
    {"DC DATE", "12/12/2026"},
    {"CUSTOMER PONO", "CPO-55"},  // challan C1 was made from order O7
    {"CUSTOMER PODATE", "05/12/2026"},
    {"OUR CUMULATIVE DCNO", "C1,C2."},
    {"OUR CUMULATIVE ORDERNO", "0,O7."},
    {"CUSTOMER ORDERNO", " PO-9 "},  // as stored
    {"CUSTOMER ORDERDATE", "01/12/2026"},
    {"OUR DCNO", ""},  // "0" is no number
    {"OUR DCDATE", ""},
    {"OUR ORDERNO", "O7"},
    {"OUR ORDERDATE", "10/12/2026"},
    {"PO NO", ""},
    {"PO DATE", ""},
    {"QUOTATION NO&DT", ""},
    {"DESPATCH ADDRESSLINE01", "Warehouse 3"},
    {"DESPATCH ADDRESSLINE02", "Port Road"},
    {"DESPATCH ADDRESSLINE03", ""},
    {"DESPATCH ADDRESSLINE04", "Kochi"},
    {"DELIVERY MODE", "ROAD"},
    {"DOCUMENT THROUGH", "DIRECT"},
    {"NO OF PACKAGES", "3"},
    {"FRIEGHT CHARGES", "150.00"},
    {"CREDIT DAYS", "30"},
    {"DUE DATE", ""},
    {"DELIVERY DAYS", ""},  // no order dates: logged
    {"ITEM DUE DATE", ""},
    {"ITEM DELIVERY DAYS", ""},
    {"PAYMENT TERMS LINE01", "Payment within " + QString(15, ' ')},
    {"PAYMENT TERMS LINE02", "thirty days of invoice"},
    {"RECEIPT NO", ""},
    {"RECEIPT DATE", ""},
    {"RECEIPT TIME", ""},
    {"PAYMENT NO", ""},
    {"PAYMENT DATE", ""},
    {"PAYMNET DATE", ""},
    {"PAYMENT TIME", ""},
    {"CHEQUE NO", ""},
    {"CHEQUE DATE", ""},
    {"BANK NAME", ""},
    {"AMOUNT", ""},
    {"REF NO", ""},
    {"REF DATE", ""},
    {"DEBIT NAME", ""},  // no voucher: no account code, logged
    {"CREDIT NAME", ""},
    {"CREDIT ADDRESSLINE01", ""},
    {"CREDIT ADDRESSLINE02", ""},
    {"CREDIT ADDRESSLINE03", ""},
    {"CREDIT ADDRESSLINE04", ""},
    {"NARRATION LINE01", ""},
    {"NARRATION LINE02", blanks20},
    {"TABLE ID", ""},
    {"TABLE NAME", ""},
    {"SEAT ID", ""},
    {"SEAT NAME", ""},
    {"TABLE NO", "0"},
    {"SEAT NO", "100001"},
    {"SL NO", "1"},
    {"ITEM ID", "PEN"},
    {"ITEM NAME", "Pen"},
    {"USERNAME", "Administrator"},
    {"REGITEM NAME", "Pena"},
    {"GROUP ID", "STN"},
    {"GROUP NAME", "STATIONERY"},
    {"ITEM NOTES LINE01", "Blue ink fine tip"},
    {"ITEM NOTES LINE02", "Blue ink fine tip"},
    {"ITEM NOTES LINE03", "Blue ink fine tip"},
    {"UOM", "NOS"},
    {"SUBUOM", ""},
    {"BASEUOM", "BOX"},
    {"MASTERSUBQUANTITY", "0"},
    {"BASEUOMQUANTITY", "50"},  // 5 pieces of 10 to the box
    {"ITEMRATEBEFORETAX", "100"},
    {"ITEMRATEWITHTAX", "105.00"},
    {"SUBUOMRATE", "100.00"},
    {"BASEUOMRATE", "10.00"},
    {"ITEM QUANTITY", "5"},
    {"FREE QUANTITY", "1"},
    {"BATCH NO", ""},
    {"EXPIRY DATE", ""},
    {"LOCATION", "RACK A"},
    {"ITEM DISC PERCENTAGE", "0.00"},
    {"ITEM DISC VALUE", "0.00"},
    {"ITEM TAX PERCENTAGE", "5.00"},
    {"ITEM TAX VALUE", "25.00"},
    {"ITEM RATE", "100.00"},
    {"ITEM VALUE", "500.00"},
    {"SALES DISCOUNTPERCENTAGE", "5.00"},
    {"SALES DISCOUNTVALUE", "50.00"},
    {"PURCHASE RATE", "12.5"},
    {"SALE RATE", "20"},
    {"DEALER SALERATE", "90"},
    {"MRP SALERATE", "25.00"},  // the item's MRP: the line has none
    {"ASSESMENT RATE", "18"},
    {"ITEMWISE MRP PROFIT", "0.00"},
    {"SUM MRP PROFIT", "0.00"},
    {"QUANTITY TOTAL", "56.00"},  // 50 base units, 5 and 1 free
    {"ADVANCE AMOUNT", "100.00"},
    {"RECEIVED AMOUNT", "600.00"},
    {"EXCHANGEAMOUNT", "0.00"},
    {"BALANCE AMOUNT", "300.00"},
    {"SUB TOTAL", "500.00"},
    {"TOTAL", "1000.00"},
    {"ROUNDED OF RS", "0.50"},
    {"NET AMOUNT", "1000.00"},
    {"BILL EARNED POINTS", "120"},
    {"BILL SPENT POINTS", "45"},
    {"BILL BALANCE POINTS", "75"},
    {"TOTAL EARNED POINTS", "150"},
    {"TOTAL SPENT POINTS", "50"},
    {"TOTAL BALANCE POINTS", "100"},
    {"RUPEES IN WORDS LINE01", "One Thousand Only"},
    {"RUPEES IN WORDS LINE02", blanks20},
    {"CASH AMOUNT", "500.00"},
    {"CREDIT AMOUNT", "0.00"},
    {"CARD AMOUNT", "100.00"},
    {"COUPEN AMOUNT", "25.00"},
    {"OTHER AMOUNT", "0.00"},
    {"CHARGES1AMOUNTINWORDSLINE1", "Forty Only"},
    {"CHARGES1AMOUNTINWORDSLINE2", blanks20},
    {"CHARGES2AMOUNTINWORDSLINE1", "Thirty Only"},
    {"CHARGES2AMOUNTINWORDSLINE2", blanks20},
    {"CHARGES3AMOUNTINWORDSLINE1", " Only"},  // Null counts 0
    {"CHARGES3AMOUNTINWORDSLINE2", blanks20},
    {"CHARGES4AMOUNTINWORDSLINE1", " Only"},
    {"CHARGES4AMOUNTINWORDSLINE2", blanks20},
    {"CHARGES5AMOUNTINWORDSLINE1", " Only"},
    {"CHARGES5AMOUNTINWORDSLINE2", blanks20},
    {"CHARGES6AMOUNTINWORDSLINE1", " Only"},
    {"CHARGES6AMOUNTINWORDSLINE2", blanks20},
    {"CHARGES7AMOUNTINWORDSLINE1", " Only"},
    {"CHARGES7AMOUNTINWORDSLINE2", blanks20},
    {"CHARGES8AMOUNTINWORDSLINE1", "Seven & Ps. Fifty " + QString(18, ' ')},
    {"CHARGES8AMOUNTINWORDSLINE2", "Only"},
    {"CHARGES9AMOUNTINWORDSLINE1", " Only"},
    {"CHARGES9AMOUNTINWORDSLINE2", blanks20},
    {"CHARGES10AMOUNTINWORDSLINE1", " Only"},
    {"CHARGES10AMOUNTINWORDSLINE2", blanks20},
    {"CEX AMOUNT IN WORDS LINE01", "Seventy Only"},
    {"CEX AMOUNT IN WORDS LINE02", blanks20},
    {"PACKING AND FORWARDING", "25.00"},
    {"CHARGESNAME1", "VAT 5%"},
    {"CHARGESNAME2", "VAT 14.5%"},
    {"CHARGESNAME3", "TaxLabel03"},
    {"CHARGESNAME4", "TaxLabel04"},
    {"CHARGESNAME5", "TaxLabel05"},
    {"CHARGESNAME6", "TaxLabel06"},
    {"CHARGESNAME7", "TaxLabel07"},
    {"CHARGESNAME8", "Freight"},
    {"CHARGESNAME9", "TaxLabel02"},
    {"CHARGESNAME10", "Insurance"},
    {"CHARGESOPERATOR1", "+"},
    {"CHARGESOPERATOR2", "+"},
    {"CHARGESOPERATOR3", "+"},
    {"CHARGESOPERATOR4", "+"},
    {"CHARGESOPERATOR5", "+"},
    {"CHARGESOPERATOR6", "+"},
    {"CHARGESOPERATOR7", "+"},
    {"CHARGESOPERATOR8", "+"},
    {"CHARGESOPERATOR9", "-"},
    {"CHARGESOPERATOR09", "-"},
    {"CHARGESOPERATOR10", "+"},
    {"CHARGESVALUE1", "40.00"},
    {"CHARGESVALUE2", "30.00"},
    {"CHARGESVALUE3", ""},  // Null: logged
    {"CHARGESVALUE4", "0.00"},
    {"CHARGESVALUE5", "0.00"},
    {"CHARGESVALUE6", "0.00"},
    {"CHARGESVALUE7", "0.00"},
    {"CHARGESVALUE8", "7.50"},
    {"CHARGESVALUE9", "0.00"},
    {"CHARGESVALUE10", "0.00"},
    {"CHARGESTAXABLE1", "995.00"},  // the two lines at 5%
    {"CHARGESTAXABLE2", "0.00"},
    {"CHARGESTAXABLE3", "0.00"},
    {"CHARGESTAXABLE4", "0.00"},
    {"CHARGESTAXABLE5", "0.00"},
    {"CHARGESTAXABLE6", "0.00"},
    {"CHARGESTAXABLE7", "0.00"},
    {"CHARGESTAXABLE8", "0.00"},
    {"CHARGESTAXABLE9", "0.00"},
    {"CHARGESTAXABLE10", "0.00"},
    {"CHARGESPERCENTAGE1", "5.00"},
    {"CHARGESPERCENTAGE2", ""},
    {"CHARGESPERCENTAGE3", ""},
    {"CHARGESPERCENTAGE4", ""},
    {"CHARGESPERCENTAGE5", ""},
    {"CHARGESPERCENTAGE6", ""},
    {"CHARGESPERCENTAGE7", ""},
    {"CHARGESPERCENTAGE8", "0.75"},
    {"CHARGESPERCENTAGE9", ""},
    {"CHARGESPERCENTAGE10", ""},
    {"DATE", "18/12/2026"},
    {"TIME", "(the clock)"},
    {"SALES TIME", "14:05:09"},
    {"CHEQUENO", "CHQ123"},
    {"CHEQUEDATE", "20/12/2026"},
    {"CHEQUEBANK", "SBI"},
    {"TENDERED", "1100.00"},
    {"BALANCETOPAY", "0.00"},
    {"SALESAFTERDISCOUNT", "950.00"},
    {"TOTALITEMDISCOUNT", "5.00"},
};

TEST_F(FieldCatalogueTest, EveryFieldNameResolvesOnASalesBill) {
    QStringList names;
    for (const auto& [name, text] : kEveryField) names << name;
    EXPECT_EQ(names.size(), 260) << "259 fields, slot 9's operator under two names";
    EXPECT_EQ(fieldCatalogueNames(), names);

    PrintState state = run("SALES", "S1");
    state.freeQuantity = true;
    ASSERT_EQ(Get_RecCount(state, "S1"), 2);
    state.pageNo = 1;
    state.pageCount = 2;
    state.recordNo = 1;
    for (const auto& [name, text] : kEveryField) {
        const QString shown = field(state, name);
        if (QLatin1String(name) == QLatin1String("TIME"))
            EXPECT_TRUE(QRegularExpression("^\\d\\d:\\d\\d:\\d\\d$").match(shown).hasMatch()) << shown.toStdString();
        else
            EXPECT_EQ(shown, text) << name;
    }
    EXPECT_EQ(state.partyCode, 5001) << "a credit address found no voucher";
    EXPECT_EQ(state.orderNo, "O7");
    // What could not be resolved on a sales bill was logged by the catalogue, and nothing else was.
    for (const QString& procedure : logged()) EXPECT_EQ(procedure, "Get_DBField");
    EXPECT_FALSE(logged().isEmpty());
}

}  // namespace
}  // namespace kavrol::test
