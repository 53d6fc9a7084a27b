// The page-layout bills of a sales bill: the invoice data report of the normal bill and the regional-language
// bill of the quick bill, filled from the bill's model and the data file, printed without a dialog or
// previewed in a window of their own.
#include <QPrintPreviewDialog>

#include "core/Settings.h"
#include "engine/SalesDocument.h"
#include "printing/PrintFixture.h"
#include "printing/invoice/InvoiceReports.h"
#include "printing/report/rptInvoice.h"
#include "printing/report/rptRegionalPrint.h"
#include "support/FakePrinters.h"

namespace kavrol::test {
namespace {

using Kind = SalesDocument::Kind;
using namespace SalesGridLayout;
using salesprint::Print_rptInvoice;
using salesprint::Regional_Print;

constexpr int kCustomer = 101;

// A line as the bill's grid shows it.
struct GridLine {
    QString itemCode, name, uom, discount, tax, quantity, rate, value;
};

class InvoiceReportsTest : public KavrolTest {
  protected:
    void SetUp() override {
        KavrolTest::SetUp();
        setPrintPreviewObserver([this](QWidget* w) { previews.push_back(w); });
        exec(
            "UPDATE COMPANY SET CoName = ?, CoAdd1 = ?, CoAdd2 = ?, CoAdd3 = ?, CoAdd4 = ?, CoAdd5 = ?, CoGST = ?, "
            "CoCST = ?, CoPhone1 = ?, CoPhone2 = NULL",
            {"Sri Kavrol Traders", "12, Big Bazaar Street", "Town Hall", "Coimbatore", "641001", "Tamil Nadu",
             "33001122334", "CST 778/2010", "0422-2345678"});
        exec(
            "INSERT INTO CUSTOMER (CustCode, CustRefName, CustName, CustOffAdd1, CustOffAdd2, CustOffAdd3, "
            "CustOffAdd4, CustOffPhone, CustMobileNo, CustGST, CustCST) VALUES (?, 'C101', ?, ?, ?, ?, NULL, ?, ?, ?, "
            "NULL)",
            {kCustomer, "Meena Stores", "4, Market Road", "Gandhipuram", "Coimbatore", "0422-2555111", "9842012345",
             "33998877665"});
        // Slot 01 VAT, 02 CST, 03 both (VAT wins), 04 neither, 05 switched off, 06 VAT, 07 CST.
        exec(
            "UPDATE CONTROLS SET SalesTax01YN = 1, SalesTax01VAT = 1, SalesTax01CST = 0, SalesTax02YN = 1, "
            "SalesTax02VAT = 0, SalesTax02CST = 1, SalesTax03YN = 1, SalesTax03VAT = 1, SalesTax03CST = 1, "
            "SalesTax04YN = 1, SalesTax04VAT = 0, SalesTax04CST = 0, SalesTax05YN = 0, SalesTax05VAT = 1, "
            "SalesTax05CST = 0, SalesTax06YN = 1, SalesTax06VAT = 1, SalesTax06CST = 0, SalesTax07YN = 1, "
            "SalesTax07VAT = 0, SalesTax07CST = 1");
        for (const auto& [code, name, regional] : std::vector<std::tuple<int, QString, QVariant>>{
                 {1, "Basmati Rice 5 Kg", "m);rp 5 fpNyh"},
                 {2, "Toor Dal", QVariant()},
                 {3, "Gingelly Oil 1 Ltr", "   "},
                 {4, "Jaggery Powder Organic Premium Pack 500 g", "ntng;gk; J}s; Mh;fhdpf; gpuPkpak; 500 fpuhk;"}})
            exec(
                "INSERT INTO ITEM (ItemCode, ItemRefNo, ItemName, ItemRegName, SubQuantity, FormatDigits) VALUES (?, "
                "?, ?, ?, 1, 2)",
                {code, QStringLiteral("I%1").arg(code), name, regional});
        // The saved bill: slot 06 switched on but 0.00 on the bill, slot 05 carrying an amount while off.
        exec(
            "INSERT INTO SALES (SalesNo, SalesDate, SalesTime, Customer, SalesType, TotalPrice, NetAmount, EntryType, "
            "EntryTypeOut, UserCode, SalesTax01, SalesTaxPercent01, SalesTax02, SalesTaxPercent02, SalesTax03, "
            "SalesTaxPercent03, SalesTax04, SalesTaxPercent04, SalesTax05, SalesTaxPercent05, SalesTax06, "
            "SalesTaxPercent06, SalesTax07, SalesTaxPercent07) VALUES ('B7', ?, ?, ?, 1, 1090, 1163, 0, 0, 100001, "
            "50, 12.5, 16, 4, 5, 5, 3, 1, 2, 2, 0, 14.5, 0.4, 2)",
            {QDate(2024, 4, 1), QDateTime(QDate(2024, 4, 1), QTime(10, 20, 30)), kCustomer});
        exec(
            "INSERT INTO SALESITEMS (SalesNo, SalesDate, ItemCode, ItemQuantity, ItemRate, ItemValue, SerialNo, "
            "ItemAddMethod, SalesType, EntryTypeOut) VALUES ('B7', ?, 1, 2, 450, 900, 1, 1, 1, 0)",
            {QDate(2024, 4, 1)});
    }

    void TearDown() override {
        setPrintPreviewObserver(nullptr);
        for (QWidget* w : previews) w->close();
        printers_.reset();
        KavrolTest::TearDown();
    }

    // The printer "Counter" in place of the system's, the current printer.
    FakePrinters& counterPrinter() {
        printers_ = std::make_unique<FakePrinters>();
        printers_->installed = {QStringLiteral("Counter")};
        printers_->systemDefault = QStringLiteral("Counter");
        return *printers_;
    }
    // The print preview windows opened.
    std::vector<QWidget*> previews;

    // The bill of the fixture as its screen holds it.
    static void fill(SalesDocument& doc, const std::vector<GridLine>& lines) {
        doc.setNumber(QStringLiteral(" B7 "));
        doc.setCustomerCode(kCustomer);
        GridModel& grid = doc.grdItem();
        grid.setRows(int(lines.size()) + 1);
        for (int row = 1; row <= int(lines.size()); ++row) {
            const GridLine& l = lines[size_t(row - 1)];
            grid.setTextMatrix(row, SlNo, QStringLiteral("%1.").arg(row));
            grid.setTextMatrix(row, ItemCode, l.itemCode);
            grid.setTextMatrix(row, ItemName, l.name);
            grid.setTextMatrix(row, UOM, l.uom);
            grid.setTextMatrix(row, DisPercent, l.discount);
            grid.setTextMatrix(row, TaxPercent, l.tax);
            grid.setTextMatrix(row, Quantity, l.quantity);
            grid.setTextMatrix(row, Rate, l.rate);
            grid.setTextMatrix(row, Value, l.value);
        }
        doc.controls().txtItemTotalValue().Text = QStringLiteral("1090.00");
        doc.controls().txtNetAmount().Text = QStringLiteral("1163.00");
    }
    static std::vector<GridLine> fixtureLines() {
        return {{"1", "Basmati Rice 5 Kg ", "Bag", "0.00", "5.00", "2", "450.00", "900.00"},
                {"2", " Toor Dal", "Kg", "2.50", "5.00", "1.5", "120.00", "175.50"},
                {"3", "Gingelly Oil 1 Ltr", "Ltr", "0.00", "14.50", "1", "14.50", "14.50"},
                {"9", "Carry Bag", "No", "0.00", "0.00", "1", "0.00", "0.00"}};
    }
    // The bill's rows, to show that printing leaves them alone.
    QString storedBill() {
        return query("SELECT * FROM SALES ORDER BY SalesNo").GetString() +
               query("SELECT * FROM SALESITEMS ORDER BY SalesNo, SerialNo").GetString();
    }
    int logged(const QString& form, const QString& procedure) {
        return scalar("SELECT COUNT(*) FROM ERRENTRY WHERE FormName = ? AND ModuleName = ?", {form, procedure}).toInt();
    }

  private:
    std::unique_ptr<FakePrinters> printers_;
};

TEST_F(InvoiceReportsTest, TheInvoiceReportLaysOutTheSavedBillWithTheScreensLinesAndTotals) {
    SalesDocument doc(Kind::Bill);
    fill(doc, fixtureLines());
    const BandReport report = rptInvoice(doc);
    EXPECT_EQ(report.Caption, "Invoice");
    expectGolden(QStringLiteral("rptInvoice.txt"), report.layoutText(report.a4PageHeight()));
}

TEST_F(InvoiceReportsTest, TheRegionalBillLaysOutRegionalNamesInTheirFont) {
    SalesDocument doc(Kind::QuickBill);
    fill(doc, fixtureLines());
    doc.grdItem().setRows(6);
    // An item name of more than 30 characters: the line's field holds its first 30.
    doc.grdItem().setTextMatrix(5, ItemCode, "4");
    doc.grdItem().setTextMatrix(5, ItemName, "Jaggery Powder Organic Premium Pack 500 g");
    doc.grdItem().setTextMatrix(5, Quantity, "3");
    doc.grdItem().setTextMatrix(5, Rate, "60.00");
    doc.grdItem().setTextMatrix(5, Value, "180.00");
    doc.controls().txtPFCharges().Text = QStringLiteral("10.00");
    doc.controls().slotBox(1).Text = QStringLiteral("58.00");
    doc.controls().slotBox(8).Text = QStringLiteral("5.00");
    doc.controls().txtReceivedAmount().Text = QStringLiteral("1000.00");
    doc.controls().txtBalanceAmt().Text = QStringLiteral("63.00");
    doc.header().txtCreditCardAmount = QStringLiteral("100.00");
    const BandReport report = rptRegionalPrint(doc);
    EXPECT_EQ(report.Caption, "Sales Bill");
    expectGolden(QStringLiteral("rptRegionalPrint.txt"), report.layoutText(report.a4PageHeight()));
}

TEST_F(InvoiceReportsTest, TheRegionalBillShowsItsTaxAndCardLinesOnlyWhenTheyHaveAnAmount) {
    struct Case {
        const char* what;
        QString pf, slot3, otherCharges2, card;
        bool taxShown;
        QString taxAmount;
        bool cardShown;
    };
    const Case cases[] = {
        {"no charges, cash with change", "", "0.00", "0.00", "0.00", false, "0.00", false},
        {"packing only", "7.50", "", "", "", true, "7.50", false},
        {"a tax slot and another charge, part by card", "0.00", "12.25", "2.75", "300.00", true, "15.00", true},
        {"a negative charge", "-5.00", "", "", "", false, "-5.00", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SalesDocument doc(Kind::QuickBill);
        fill(doc, fixtureLines());
        doc.controls().txtPFCharges().Text = c.pf;
        doc.controls().slotBox(3).Text = c.slot3;
        doc.controls().slotBox(9).Text = c.otherCharges2;
        doc.header().txtCreditCardAmount = c.card;
        doc.controls().txtReceivedAmount().Text = QStringLiteral("1200");
        doc.controls().txtBalanceAmt().Text = QStringLiteral("-37");
        BandReport report = rptRegionalPrint(doc);
        const auto shown = [&](const char* name) {
            return report.control(QStringLiteral("Section5"), QString::fromLatin1(name)).Visible;
        };
        const auto caption = [&](const char* name) {
            return report.control(QStringLiteral("Section5"), QString::fromLatin1(name)).Caption;
        };
        EXPECT_EQ(shown("lblTaxLabel"), c.taxShown);
        EXPECT_EQ(shown("lblTaxAmount"), c.taxShown);
        EXPECT_EQ(caption("lblTaxAmount"), c.taxAmount);
        EXPECT_EQ(caption("lblTaxLabel"), "Tax Amount  :");
        for (const char* name : {"lblReceivedLabel", "lblReceivedAmount", "lblBalanceLabel", "lblBalanceAmount"})
            EXPECT_EQ(shown(name), c.cardShown) << name;
        EXPECT_EQ(caption("lblReceivedAmount"), c.cardShown ? "1200.00" : "");
        EXPECT_EQ(caption("lblBalanceAmount"), c.cardShown ? "-37.00" : "");
        EXPECT_TRUE(shown("Label9"));
        EXPECT_TRUE(shown("lblNetAmount"));
    }
}

TEST_F(InvoiceReportsTest, AnUnsavedBillOrAMissingCustomerLeavesTheirLabelsEmpty) {
    for (Kind kind : {Kind::Bill, Kind::QuickBill}) {
        SCOPED_TRACE(SalesDocument::formName(kind).toStdString());
        SalesDocument doc(kind);
        fill(doc, {});
        doc.setNumber(QStringLiteral("B8"));
        doc.setCustomerCode(555);
        BandReport report = kind == Kind::Bill ? rptInvoice(doc) : rptRegionalPrint(doc);
        QStringList empty = kind == Kind::Bill ? QStringList{"Section4.lblInvoiceNo",     "Section4.lblInvoiceDate",
                                                             "Section4.lblInvoiceTime",   "Section4.lblCustomerName",
                                                             "Section4.lblCustContactNo", "Section4.lblCustTINNo",
                                                             "Section4.lblCustCSTNo"}
                                               : QStringList{"Section4.lblSalesNo", "Section4.lblSalesDate",
                                                             "Section4.lblSalesTime", "Section4.lblCustName"};
        for (int i = 1; i <= (kind == Kind::Bill ? 4 : 3); ++i) empty << QStringLiteral("Section4.lblCustAdd%1").arg(i);
        if (kind == Kind::Bill)
            for (int slot = 1; slot <= 7; ++slot)
                empty << QStringLiteral("Section3.lblTax%1Name").arg(slot)
                      << QStringLiteral("Section3.lblTax%1").arg(slot);
        for (const QString& label : empty)
            EXPECT_EQ(report.control(label.section(".", 0, 0), label.section(".", 1)).Caption, "")
                << label.toStdString();
        // No lines: the headings and the totals alone, on one page.
        const std::vector<BandReport::Page> pages = report.layOut(report.a4PageHeight());
        ASSERT_EQ(pages.size(), 1u);
        for (const BandReport::Band& b : pages[0]) EXPECT_EQ(b.record, -1);
        EXPECT_EQ(pages[0].size(), 4u);
    }
}

TEST_F(InvoiceReportsTest, ALongBillRepeatsTheHeadingsAndTotalsOnEveryPageAndTheHeaderOnTheFirst) {
    SalesDocument doc(Kind::Bill);
    std::vector<GridLine> lines;
    for (int i = 1; i <= 90; ++i) lines.push_back({"2", QStringLiteral("Item %1").arg(i), "Kg", "", "", "1", "1", "1"});
    fill(doc, lines);
    const BandReport report = rptInvoice(doc);
    const std::vector<BandReport::Page> pages = report.layOut(report.a4PageHeight());
    ASSERT_EQ(pages.size(), 3u);
    int details = 0;
    for (size_t p = 0; p < pages.size(); ++p) {
        QStringList sections;
        for (const BandReport::Band& b : pages[p]) {
            if (b.record >= 0) {
                EXPECT_EQ(b.record, details++);
                continue;
            }
            sections << b.section->name();
        }
        const QStringList expected = p == 0   ? QStringList{"Section4", "Section2", "Section3"}
                                     : p == 2 ? QStringList{"Section2", "Section5", "Section3"}
                                              : QStringList{"Section2", "Section3"};
        EXPECT_EQ(sections, expected) << "page " << p + 1;
    }
    EXPECT_EQ(details, 90);

    // Printed into a PDF file in place of the current printer: the same three pages.
    const QString pdf = folder() + QStringLiteral("/invoice.pdf");
    setCurrentPrinterToPdf(pdf);
    Print_rptInvoice(doc, true);
    installCurrentPrinter(nullptr);
    EXPECT_EQ(pdfPages(pdf), 3);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ERRENTRY").toInt(), 0);
}

TEST_F(InvoiceReportsTest, BothBillsPrintOnTheCurrentPrinterWithoutADialogOrPreviewInAWindowOfTheirOwn) {
    FakePrinters& printers = counterPrinter();
    const QString before = storedBill();
    for (Kind kind : {Kind::Bill, Kind::QuickBill}) {
        SalesDocument doc(kind);
        fill(doc, fixtureLines());
        const auto run = kind == Kind::Bill ? Print_rptInvoice : Regional_Print;
        run(doc, true);
        ASSERT_EQ(printers.jobs.size(), kind == Kind::Bill ? 1u : 2u);
        EXPECT_EQ(printers.jobs.back().printer, "Counter");
        EXPECT_EQ(printers.jobs.back().pages, 1);
        EXPECT_TRUE(previews.empty());

        run(doc, false);
        ASSERT_EQ(previews.size(), 1u);
        QWidget* window = previews[0];
        EXPECT_NE(qobject_cast<QPrintPreviewDialog*>(window), nullptr);
        EXPECT_EQ(window->windowTitle(), kind == Kind::Bill ? "Invoice" : "Sales Bill");
        EXPECT_FALSE(window->isModal());
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(printers.jobs.size(), kind == Kind::Bill ? 1u : 2u);
        window->close();
        previews.clear();
    }
    EXPECT_EQ(printers.dialogsShown, 0);
    EXPECT_EQ(storedBill(), before);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ERRENTRY").toInt(), 0);
}

TEST_F(InvoiceReportsTest, AFailureIsLoggedUnderTheBillScreenAndNothingIsPrintedOrShown) {
    FakePrinters& printers = counterPrinter();
    SalesDocument bill(Kind::Bill);
    fill(bill, fixtureLines());
    SalesDocument quick(Kind::QuickBill);
    fill(quick, fixtureLines());

    // The invoice needs the settings row, the regional bill the company row.
    exec("DELETE FROM CONTROLS");
    exec("DELETE FROM COMPANY");
    for (bool toPrinter : {true, false}) {
        Print_rptInvoice(bill, toPrinter);
        Regional_Print(quick, toPrinter);
    }
    EXPECT_EQ(logged("frmSales", "Print_rptInvoice"), 1);  // logged once a day
    EXPECT_EQ(logged("frmSalesBatch", "Regional_Print"), 1);
    EXPECT_TRUE(printers.jobs.empty());
    EXPECT_TRUE(previews.empty());
}

TEST_F(InvoiceReportsTest, APrinterThatCannotBeUsedIsToldAndNothingIsLogged) {
    FakePrinters& printers = counterPrinter();
    SalesDocument bill(Kind::Bill);
    fill(bill, fixtureLines());
    SalesDocument quick(Kind::QuickBill);
    fill(quick, fixtureLines());
    const QString driverFault = "Please Install the Proper Printer Driver, Before start printing....";
    // A printer that refuses the job, then no printer at all.
    printers.failJobs = true;
    messages.expect(driverFault);
    Regional_Print(quick, true);
    printers.failJobs = false;
    printers.installed.clear();
    printers.systemDefault.clear();
    setCurrentPrinterName(QString());
    messages.expect(driverFault);
    Print_rptInvoice(bill, true);
    for (const ShownMessage& shown : messages.shown()) EXPECT_EQ(shown.title, "Printer Driver Fault");
    EXPECT_EQ(messages.shown().size(), 2u);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ERRENTRY").toInt(), 0);
    EXPECT_TRUE(printers.jobs.empty());
}

TEST_F(InvoiceReportsTest, AnAmountTooLargeForWordsLeavesTheWordsEmptyAndTheInvoiceStillPrints) {
    FakePrinters& printers = counterPrinter();
    SalesDocument doc(Kind::Bill);
    fill(doc, fixtureLines());
    doc.controls().txtNetAmount().Text = QStringLiteral("1000000000.00");
    messages.expect("Helo the Computer is not able to understand what number you are giving!");
    Print_rptInvoice(doc, true);
    ASSERT_EQ(printers.jobs.size(), 1u);
    messages.expect("Helo the Computer is not able to understand what number you are giving!");
    BandReport report = rptInvoice(doc);
    EXPECT_EQ(report.control(QStringLiteral("Section3"), QStringLiteral("lblRsInWords")).Caption, "");
    EXPECT_EQ(report.control(QStringLiteral("Section3"), QStringLiteral("lblNetAmount")).Caption, "1000000000.00");
}

}  // namespace
}  // namespace kavrol::test
