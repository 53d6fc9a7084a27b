#include "printing/InvoiceFixture.h"

#include "core/NumText.h"
#include "core/Settings.h"
#include "engine/SalesArithmetic.h"
#include "engine/SalesLayout.h"
#include "platform/TextFiles.h"
#include "printing/engine/PrintRun.h"
#include "printing/invoice/InvoicePrint.h"
#include "sales/SalesBillLoad.h"
#include "sales/SalesBillStore.h"
#include "support/SalesBuilder.h"

namespace kavrol::test {

namespace {

struct Item {
    int code;
    const char* ref;
    const char* name;
    const char* unit;
    int digits;
    double quantity;
    double rate;
    double tax;
    const char* batch;
};

// Rates and quantities that bring a bill to paise, so that the round-off shows.
const Item kItems[] = {
    {1, "ALM01", "Steel Almirah 4 Door", "NOS", 0, 2, 12500.35, 5, "A1"},
    {2, "CHR02", "Plastic Chair Armless", "NOS", 0, 4, 645.50, 12.5, ""},
    {3, "ROD03", "Steel Rod 12mm", "KGS", 3, 12.5, 64.45, 5, "R7"},
    {4, "TBL04", "Teak Dining Table Six Seater Set", "SET", 0, 1, 23999.99, 5, ""},
};

}  // namespace

void InvoiceTest::SetUp() {
    PrintTest::SetUp();
    exec(
        "INSERT INTO CUSTOMER (CustCode, CustRefName, CustName, CustGST, CustCST) VALUES (?, 'R1', 'Ravi Stores', "
        "'33987654321', '778899')",
        {kInvoiceCustomer});
    exec("INSERT INTO ACCMASTER (AcCode, AcName, AcOpBl, NaOpBl) VALUES (?, 'Ravi Stores', 0, 0)", {kInvoiceCustomer});
    exec("INSERT INTO LOCATION (LocationCode, LocationName, LocationRef) VALUES (1, 'Godown 1', 'G1')");
    for (const Item& item : kItems) {
        exec("INSERT INTO UOM (UOMCode, UOMName) VALUES (?, ?)", {item.code, item.unit});
        exec(
            "INSERT INTO ITEM (ItemCode, ItemRefNo, ItemName, SubQuantity, FormatDigits, LocationCode, SaleRate, "
            "UOMCode) VALUES (?, ?, ?, 1, ?, ?, ?, ?)",
            {item.code, item.ref, item.name, item.digits, item.code == 1 ? QVariant(1) : QVariant(), item.rate,
             item.code});
    }
    gUserCode = kBuiltInUserCode;
    gUserType = 1;
    setUpShop();
}

void InvoiceTest::setUpShop() {
    exec(
        "UPDATE COMPANY SET CoName = 'Sri Ganesh Furnitures', CoMessage01 = 'Dealers in Steel & Wood Furniture', "
        "CoAdd1 = '12 East Masi Street', CoAdd2 = 'Madurai 625001', CoAdd3 = NULL, CoAdd4 = '', CoAdd5 = NULL, "
        "CoPhone1 = '0452-2345678', CoPhone2 = '94430 12345', FaxNumber = '0452-2345679', "
        "EMailID = 'ganesh@example.in', WebPage = NULL, CoGST = '33012345678', CoCST = '774411', "
        "AuthorisedDesignation = 'Partner', AuthorisedPersonName = 'K. Murugan'");
    exec(
        "UPDATE CUSTOMER SET CustOffAdd1 = '14 Main Road', CustOffAdd2 = 'Anna Nagar', CustOffAdd3 = 'Madurai', "
        "CustOffAdd4 = NULL, CustOffAdd5 = 'Tamil Nadu' WHERE CustCode = ?",
        {kInvoiceCustomer});
    // The bill's foot: VAT at 5 % and 12.5 % in slots 1 and 2, freight at 1 % in slot 8.
    setControls({{"TaxType", 1},
                 {"RoundYN", 1},
                 {"SalesDiscountYN", 1},
                 {"PFChargesYN", 1},
                 {"PFChargesPercent", 1.5},
                 {"SalesTax01YN", 1},
                 {"SalesTaxLabel01", "VAT"},
                 {"TaxPercentage01", 5},
                 {"SalesTax01VAT", 1},
                 {"SalesTax01Sales", 1},
                 {"SalesTax01Operator", "+"},
                 {"SalesTax02YN", 1},
                 {"SalesTaxLabel02", "VAT"},
                 {"TaxPercentage02", 12.5},
                 {"SalesTax02VAT", 1},
                 {"SalesTax02Sales", 1},
                 {"SalesTax02Operator", "+"},
                 {"SalesOtherCharges01YN", 1},
                 {"SalesOtherChargesLabel01", "Freight"},
                 {"OtherChargesPercentage01", 1},
                 {"SalesTax08Operator", "+"},
                 {"HeadingOnInvoiceYN", 1}});
    CONTROLS.TaxType = true;
    CONTROLS.RoundYN = true;
    CONTROLS.SalesDiscountYN = true;
    CONTROLS.PFChargesYN = true;
    CONTROLS.SalesTax01YN = true;
    CONTROLS.SalesTax02YN = true;
    CONTROLS.SalesOtherCharges01YN = true;
    CONTROLS.SalesTaxLabel01 = "VAT";
    CONTROLS.SalesTaxLabel02 = "VAT";
    CONTROLS.SalesOtherChargesLabel01 = "Freight";
    CONTROLS.HeadingOnInvoiceYN = true;
    CONTROLS.RefNo = "Batch No";

    // The invoice's own settings.
    setControls({{"InvoiceHeadingYN", 1},
                 {"InvoiceHeading", "TAX INVOICE"},
                 {"CompanyMessageYN", 1},
                 {"CompanySalesTaxYN", 1},
                 {"CustomerSalesTaxYN", 1},
                 {"PageNumberYN", 1},
                 {"InvoicePrintCompressedYN", 1},
                 {"TermsConditionsWordYN", 1},
                 {"TermsAndConditionsYN", 1},
                 {"TermsAndConditions",
                  "1. Goods once sold will not be taken back or exchanged.\r\n2. Interest at 18% a year is charged "
                  "on bills unpaid after 30 days.\r\n3. Subject to Madurai jurisdiction."},
                 {"ReceiverSignatureYN", 1},
                 {"AuthorisedDesignationYN", 1},
                 {"AuthorisedPersonNameYN", 1},
                 {"ItemLineGapYN", 0}});
    taxLayout();
    pageLength(66);
}

void InvoiceTest::TearDown() {
    doc.reset();
    PrintTest::TearDown();
}

void InvoiceTest::setControls(const QVariantMap& values) {
    for (auto it = values.begin(); it != values.end(); ++it)
        exec(QStringLiteral("UPDATE CONTROLS SET %1 = ?").arg(it.key()), {it.value()});
}

void InvoiceTest::taxLayout() {
    setControls({{"SerialNumberPrint", 1},
                 {"SlNoColWidth", 3},
                 {"ItemReferencePrint", 1},
                 {"ItemRefColWidth", 5},
                 {"ItemNamePrint", 1},
                 {"ItemNameColWidth", 16},
                 {"LocationReferencePrint", 1},
                 {"LocationRefColWidth", 5},
                 {"BatchNumberPrint", 1},
                 {"BatchNoColWidth", 5},
                 {"ExpiryDatePrint", 0},
                 {"ExpiryDateColWidth", 8},
                 {"QuantityPrint", 1},
                 {"QuantityColWidth", 6},
                 {"UOMPrint", 1},
                 {"UOMColWidth", 3},
                 {"ItemRatePrint", 1},
                 {"ItemRateColWidth", 9},
                 {"DiscountPercentPrint", 0},
                 {"DiscountPercentColWidth", 6},
                 {"DiscountValuePrint", 0},
                 {"DiscountValueColWidth", 9},
                 {"ItemWiseTaxPercentPrint", 1},
                 {"ItemWiseTaxPercentColWidth", 5},
                 {"ItemWiseTaxValuePrint", 1},
                 {"ItemWiseTaxValueColWidth", 9},
                 {"ItemValuePrint", 1},
                 {"ItemValueColWidth", 11},
                 {"PrintVerticalLinesYN", 1},
                 {"SpaceBetweenColumnsPrint", 0},
                 {"SpaceBetweenColumns", 0}});
}

void InvoiceTest::plainLayout() {
    taxLayout();
    setControls({{"SlNoColWidth", 4},
                 {"ItemReferencePrint", 0},
                 {"LocationReferencePrint", 0},
                 {"BatchNumberPrint", 0},
                 {"QuantityColWidth", 9},
                 {"UOMColWidth", 4},
                 {"ItemWiseTaxPercentPrint", 0},
                 {"ItemWiseTaxValuePrint", 0},
                 {"PrintVerticalLinesYN", 0},
                 {"SpaceBetweenColumnsPrint", 1},
                 {"SpaceBetweenColumns", 1}});
}

void InvoiceTest::pageLength(int lines, int eject) {
    setControls({{"InvoicePageLength", lines}, {"InvoiceEjectLength", eject}});
}

void InvoiceTest::newBill() {
    doc = std::make_unique<SalesDocument>(SalesDocument::Kind::Bill);
    doc->setNumber("INV/41");
    doc->setDate(QDate(2024, 4, 5));
    doc->setCustomerCode(kInvoiceCustomer);
    doc->header().SalesTypeCode = 1;
    doc->header().txtCustomer = "Ravi Stores";
    Form_Control_Align(*doc);
}

void InvoiceTest::reloadBill() {
    auto reloaded = std::make_unique<SalesDocument>(SalesDocument::Kind::Bill);
    // The bill screen lays its foot out before it loads a bill.
    Form_Control_Align(*reloaded);
    ASSERT_EQ(loadSalesBill(*reloaded, "INV/41"), SalesLoadResult::Loaded);
    doc = std::move(reloaded);
}

void InvoiceTest::billOf(int count, double rateBump) {
    if (!doc) newBill();
    SalesBuilder builder(*doc);
    for (int i = 0; i < count; ++i) {
        const Item& item = kItems[i % 4];
        SalesLine line;
        line.itemCode = item.code;
        line.quantity = item.quantity;
        line.rate = item.rate + rateBump;
        line.taxPercent = item.tax;
        line.taxValue = Round(item.quantity * line.rate * item.tax / 100, 2);
        line.batchNo = item.batch;
        line.name = item.name;
        const int row = builder.line(line);
        doc->grdItem().setTextMatrix(row, SalesGridLayout::ItemRefNo, item.ref);
        doc->grdItem().setTextMatrix(row, SalesGridLayout::UOM, item.unit);
    }
    doc->controls().txtSalesDiscountPercent().Text = "2";
    doc->controls().txtPFChargesPercent().Text = "1.5";
    doc->controls().percentBox(8).Text = "1";
    Cal_NetAmount(*doc, true, 1);
}

void InvoiceTest::saveBill() { ASSERT_TRUE(saveSalesBill(*doc, false).written()); }

QString InvoiceTest::printInvoice() {
    salesprint::Default_InvoicePrint(true, *doc, true);
    EXPECT_FALSE(isFileOpen(1));
    return escaped(portBytes());
}

QString InvoiceTest::previewInvoice() {
    salesprint::Default_InvoicePrint(false, *doc, true);
    return escaped(previewBytes());
}

QStringList InvoiceTest::pagesOf(const QString& text, int length, int eject) {
    QStringList lines = text.split('\n');
    EXPECT_EQ(lines.takeLast(), QString());  // the last line's end
    const int page = length + eject;
    EXPECT_EQ(lines.size() % page, 0) << lines.size() << " lines";
    QStringList pages;
    for (int start = 0; start + page <= lines.size(); start += page) {
        const QStringList all = lines.mid(start, page);
        for (int i = length; i < page; ++i) EXPECT_EQ(all[i], QString()) << "eject line " << i;
        // A page's last line closes its box.
        EXPECT_TRUE(all[length - 1].startsWith("|--")) << all[length - 1].toStdString();
        pages << all.mid(0, length).join('\n');
    }
    return pages;
}

QStringList InvoiceTest::storedBill() {
    QStringList out;
    for (const QString& table : {QStringLiteral("SALES"), QStringLiteral("SALESITEMS")}) {
        Recordset rs = query("SELECT * FROM " + table + " ORDER BY SalesNo, " +
                             (table == "SALES" ? "SalesDate" : "SerialNo, ItemCode, ItemQuantity"));
        for (; !rs.eof(); rs.MoveNext()) {
            QStringList row;
            for (int c = 0; c < rs.FieldCount(); ++c) row << rs.FieldName(c) + "=" + rs.Fields(c).text();
            out << table + ": " + row.join('|');
        }
    }
    return out;
}

}  // namespace kavrol::test
