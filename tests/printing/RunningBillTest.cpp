#include <QRegularExpression>
#include <algorithm>
#include <cstdio>
#include <functional>

#include "core/NumText.h"
#include "core/Public_Dec.h"
#include "core/Settings.h"
#include "engine/SalesDocument.h"
#include "platform/Program.h"
#include "platform/TextFiles.h"
#include "printing/PrintFixture.h"
#include "printing/engine/PrintRun.h"
#include "printing/invoice/InvoicePrint.h"
#include "printing/invoice/InvoicePrintSettings.h"
#include "printing/invoice/OpenPrintDocument.h"
#include "printing/invoice/PagePreview.h"
#include "support/FakePrinters.h"

namespace kavrol::test {
namespace {

using namespace salesprint;
using namespace SalesGridLayout;

constexpr int kCustomer = 30001;

// The running bill of a bill model: two items of a small shop, a customer on file, the shop's settings
// as the sales print settings screen leaves them, and the foot as the bill screen works it out.
class RunningBillTest : public PrintTest {
  public:
    using PrintTest::exec;
    using PrintTest::folder;
    void SetUp() override {
        PrintTest::SetUp();
        gInvoicePrint = InvoicePrintSettings{};
        exec("INSERT INTO LOCATION (LocationCode, LocationName) VALUES (1, 'Rack 4')");
        exec(
            "INSERT INTO ITEM (ItemCode, ItemRefNo, ItemName, SubQuantity, FormatDigits, LocationCode, ItemRegName) "
            "VALUES (1, 'P01', 'Pen Blue', 1, 0, 1, NULL), (2, 'N02', 'Notebook Long Size', 1, 2, NULL, 'nehl;Gf')");
        exec("INSERT INTO CUSTOMER (CustCode, CustRefName, CustName) VALUES (?, 'R1', 'Ravi Stores')", {kCustomer});
        exec("INSERT INTO ACCMASTER (AcCode, AcName, AcOpBl, NaOpBl) VALUES (?, 'Ravi Stores', 1, 250)", {kCustomer});
        exec(
            "UPDATE CONTROLS SET SerialNumberPrint = 1, SlNoColWidth = 3, ItemNamePrint = 1, ItemNameColWidth = 14, "
            "QuantityPrint = 1, QuantityColWidth = 6, ItemRatePrint = 1, ItemRateColWidth = 7, ItemValuePrint = 1, "
            "ItemValueColWidth = 9, SpaceBetweenColumnsPrint = 1, SpaceBetweenColumns = 1, "
            "CustomerOrderDetailsYN = 1, CompanySalesTaxYN = 1, InvoicePrintCompressedYN = 0, TaxType = 0");
        CONTROLS.InvoiceHeading = "CASH BILL";
        CONTROLS.Heading = true;
        CONTROLS.CompanyMessageYN = true;
        CONTROLS.SalesTaxLabel01 = "VAT";
        CONTROLS.RefNo = "Batch No";
        CONTROLS.LinesBetweenBills = 2;
        CONTROLS.PrintEject = true;
        gWorkingDate = QDate(2024, 4, 1);
        gCoName = "Sri Traders";
        gCoMessage01 = "Wholesale and Retail";
        gCoAdd1 = "12 Main Road";
        gCoAdd2 = "Madurai";
        gCoPhone1 = "0452-2345";
        gCoPhone2 = "98400 12345";
        gCoFaxNumber = "0452-2346";
        gCoEMailID = "sri@traders.in";
        gCoGST = "33123";
        gCoCST = "CST9";

        bill = std::make_unique<SalesDocument>(SalesDocument::Kind::Bill);
        bill->setNumber("41");
        bill->setDate(QDate(2024, 4, 1));
        bill->setCustomerCode(kCustomer);
        addLine(1, "P01", "Pen Blue", "10", "5.00", "50.00");
        addLine(2, "N02", "Notebook Long Size", "2.50", "20.00", "50.00");
        foot("100.00", "105.00");
        c().slotBox(1).Text = "5.00";
        c().percentBox(1).Text = "5.00";
        screen.Caption = "Sales Entry";
        screen.txtCustRefName = "R1";
        screen.txtCustomer = "Ravi Stores";
        screen.lblAddr = {"Main Road", "Madurai", "", "", ""};
    }
    void TearDown() override {
        endOpenPrintDocument();
        bill.reset();
        PrintTest::TearDown();
    }

    DocumentControls& c() { return bill->controls(); }
    void addLine(int code, const QString& ref, const QString& name, const QString& qty, const QString& rate,
                 const QString& value) {
        GridModel& g = bill->grdItem();
        const int row = g.Rows();
        g.setRows(row + 1);
        g.setTextMatrix(row, SlNo, QString::number(row));
        g.setTextMatrix(row, ItemCode, QString::number(code));
        g.setTextMatrix(row, ItemRefNo, ref);
        g.setTextMatrix(row, ItemName, name);
        g.setTextMatrix(row, UOM, "NOS");
        g.setTextMatrix(row, DisPercent, "0.00");
        g.setTextMatrix(row, DisValue, "0.00");
        g.setTextMatrix(row, TaxPercent, "5.00");
        g.setTextMatrix(row, Quantity, qty);
        g.setTextMatrix(row, Rate, rate);
        g.setTextMatrix(row, Value, value);
    }
    // The item total and the net amount, paid exactly in cash.
    void foot(const QString& itemTotal, const QString& net) {
        c().sbrTotalPanel(4).Text = itemTotal;
        c().txtItemTotalValue().Text = itemTotal;
        c().txtNetAmount().Text = net;
        c().txtReceivedAmount().Text = net;
        c().txtAdvanceReceivedAmount().Text = "0.00";
        c().txtBalanceAmt().Text = "0.00";
        c().lblRoudedOffDiifferenceAmount().Caption = "0.00";
        c().lblPFCharges().Caption = "Pack && Forward Charges";
        gNetAmountBeforeRound = Val(net);
    }
    void print(bool printToPort = true, int series = 1, bool withCompanyDetails = true) {
        Default_BillPrint(printToPort, *bill, screen, series, withCompanyDetails);
    }
    // What reached the port, the time of printing written as hh:mm:ss.
    QString printed() const {
        static const QRegularExpression time("\\d\\d:\\d\\d:\\d\\d");
        return escaped(portBytes()).replace(time, "hh:mm:ss");
    }

    std::unique_ptr<SalesDocument> bill;
    BillScreenTexts screen;
};

struct BillCase {
    const char* name;
    int series = 1;
    bool withCompanyDetails = true;
    std::function<void(RunningBillTest&)> setUp;
};

class RunningBillSettingsTest : public RunningBillTest, public ::testing::WithParamInterface<BillCase> {};

const BillCase kCases[] = {
    {"plain", 1, true, {}},
    {"compressed", 1, true, [](RunningBillTest& t) { t.exec("UPDATE CONTROLS SET InvoicePrintCompressedYN = 1"); }},
    {"estimate-with-company-details", 2, true, {}},
    {"estimate-without-company-details", 2, false, {}},
    {"customer-block-off", 1, true,
     [](RunningBillTest& t) { t.exec("UPDATE CONTROLS SET CustomerOrderDetailsYN = 0"); }},
    {"value-column-off", 1, true, [](RunningBillTest& t) { t.exec("UPDATE CONTROLS SET ItemValuePrint = 0"); }},
    {"round-off-up", 1, true,
     [](RunningBillTest& t) {
         CONTROLS.RoundYN = true;
         t.foot("100.00", "106.00");
         t.c().lblRoudedOffDiifferenceAmount().Caption = "0.40";
         gNetAmountBeforeRound = 105.60;
         t.c().txtSalesDiscount().Text = "0.00";
         t.c().slotBox(1).Text = "5.60";
     }},
    {"round-off-down", 1, true,
     [](RunningBillTest& t) {
         CONTROLS.RoundYN = true;
         t.foot("100.00", "105.00");
         t.c().lblRoudedOffDiifferenceAmount().Caption = "-0.30";
         gNetAmountBeforeRound = 105.30;
         t.c().slotBox(1).Text = "5.30";
     }},
    {"credit-bill", 1, true,
     [](RunningBillTest& t) {
         t.c().txtReceivedAmount().Text = "0.00";
         t.c().txtBalanceAmt().Text = "105.00";
     }},
    {"advance", 1, true,
     [](RunningBillTest& t) {
         t.c().txtAdvanceReceivedAmount().Text = "50.00";
         t.c().txtReceivedAmount().Text = "55.00";
     }},
    {"outstanding", 1, true, [](RunningBillTest& t) { t.exec("UPDATE CONTROLS SET OutStandingOnBillYN = 1"); }},
    {"foot-note", 1, true,
     [](RunningBillTest&) {
         CONTROLS.FootNoteMessageYN = true;
         // One and a half widths of the bill (43 characters).
         CONTROLS.FootNoteMessage = "Goods once sold will not be taken back. Thank you, visit again!!";
     }},
    {"charges", 1, true,
     [](RunningBillTest& t) {
         t.c().txtSalesDiscountPercent().Text = "12.50";
         t.c().txtSalesDiscount().Text = "12.50";
         t.c().txtPFChargesPercent().Text = "10";
         t.c().txtPFCharges().Text = "8.75";
         t.c().txtNetAmount().Text = "101.25";
         t.c().txtReceivedAmount().Text = "101.25";
     }},
    {"one-line-without-charges", 1, true,
     [](RunningBillTest& t) {
         t.bill->grdItem().setRows(2);
         t.foot("50.00", "50.00");
         t.c().slotBox(1).Text = "0.00";
     }},
};

TEST_P(RunningBillSettingsTest, PrintsTheBillThroughThePort) {
    const BillCase& bc = GetParam();
    if (bc.setUp) bc.setUp(*this);
    print(true, bc.series, bc.withCompanyDetails);
    EXPECT_TRUE(viewerOpened.isEmpty());
    expectGolden(QString("running-bill/%1.txt").arg(bc.name), printed());
}

INSTANTIATE_TEST_SUITE_P(Settings, RunningBillSettingsTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<BillCase>& info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

TEST_F(RunningBillTest, APreviewInTextModeWritesThePreviewFileAndOpensItInTheViewer) {
    print(false);
    EXPECT_TRUE(portBytes().isEmpty());
    EXPECT_EQ(viewerOpened, QStringList{previewFilePath()});
    const QStringList lines = previewLines();
    ASSERT_GT(lines.size(), 10);
    EXPECT_TRUE(lines.contains(QString(43, '-')));
}

TEST_F(RunningBillTest, ThePagePrinterPrintsTheSameLinesWithoutControlCodesInCourierNew) {
    exec("UPDATE CONTROLS SET InvoicePrintCompressedYN = 1");
    CONTROLS.DMPYN = false;
    FakePrinters printers;
    printers.installed = {"Counter Printer"};
    printers.systemDefault = "Counter Printer";
    RecordingPrinter& paper = printers.recordPrintObject();
    print();
    QStringList lines = paper.texts();
    for (QString& line : lines) line.replace(QRegularExpression("\\d\\d:\\d\\d:\\d\\d"), "hh:mm:ss");
    expectGolden("running-bill/page-printer.txt", lines.join("\n") + "\n");
    for (const RecordingPrinter::Line& line : paper.lines) {
        EXPECT_EQ(line.fontName, "COURIER NEW");
        EXPECT_EQ(line.fontSize, 8);
        EXPECT_FALSE(line.text.contains(QRegularExpression("[\\x00-\\x1f]"))) << line.text.toStdString();
    }
    EXPECT_EQ(paper.documentsEnded, 1);
    // The text bill carries the same lines with its control codes.
    CONTROLS.DMPYN = true;
    print();
    QString text = printed();
    text.remove(QRegularExpression("<\\d+>"));
    QStringList textLines = text.split('\n');
    textLines.removeLast();
    EXPECT_EQ(textLines, lines);
}

TEST_F(RunningBillTest, APreviewOnThePagePrinterShowsThePagesInsteadOfPrintingThem) {
    CONTROLS.DMPYN = false;
    FakePrinters printers;
    printers.systemDefault = "Counter Printer";
    RecordingPrinter& paper = printers.recordPrintObject();
    QStringList previewed;
    QString title;
    const auto previous = setPagePreviewObserver([&](const PreviewPrintObject& pages, const QString& t) {
        previewed = pages.texts();
        title = t;
    });
    print(false);
    setPagePreviewObserver(previous);
    EXPECT_TRUE(paper.lines.empty());
    EXPECT_EQ(paper.documentsEnded, 0);
    EXPECT_EQ(title, "Bill");
    ASSERT_GT(previewed.size(), 10);
    EXPECT_FALSE(previewed.filter("CASH BILL").isEmpty());
    EXPECT_TRUE(viewerOpened.isEmpty());
}

TEST_F(RunningBillTest, WithoutEjectThePagePrinterDocumentCarriesTheNextBillAndEndsWithTheBillsScreen) {
    CONTROLS.DMPYN = false;
    CONTROLS.PrintEject = false;
    FakePrinters printers;
    printers.systemDefault = "Counter Printer";
    RecordingPrinter& paper = printers.recordPrintObject();
    print();
    const size_t first = paper.lines.size();
    EXPECT_EQ(paper.documentsEnded, 0);
    EXPECT_TRUE(printDocumentOpen());
    print();
    EXPECT_EQ(paper.lines.size(), 2 * first);
    // The second bill follows the blank lines between bills of the first.
    EXPECT_EQ(paper.lines[first - 1].text, "");
    EXPECT_EQ(paper.lines[first - 2].text, "");
    EXPECT_EQ(paper.documentsEnded, 0);
    // The screen closes: its bill goes, and the document with both bills reaches the printer.
    bill.reset();
    EXPECT_EQ(paper.documentsEnded, 1);
    EXPECT_FALSE(printDocumentOpen());
}

// A printer that says when its document ends.
class AnnouncingPrinter : public RecordingPrinter {
  public:
    void EndDoc() override {
        RecordingPrinter::EndDoc();
        std::fprintf(stderr, "document ended with %d lines\n", int(lines.size()));
    }
};

TEST_F(RunningBillTest, WithoutEjectTheProgramsEndEndsTheDocumentLeftOpen) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    CONTROLS.DMPYN = false;
    CONTROLS.PrintEject = false;
    EXPECT_EXIT(
        {
            FakePrinters printers;
            printers.systemDefault = "Counter Printer";
            installCurrentPrinter(std::make_unique<AnnouncingPrinter>());
            print();
            // The child's own data file goes before the program ends.
            TearDown();
            End(0);
        },
        ::testing::ExitedWithCode(0), "document ended with [1-9][0-9]* lines");
}

TEST_F(RunningBillTest, InTextModeNoPagePrinterDocumentIsTouched) {
    CONTROLS.PrintEject = false;
    FakePrinters printers;
    printers.systemDefault = "Counter Printer";
    RecordingPrinter& paper = printers.recordPrintObject();
    print();
    EXPECT_FALSE(portBytes().isEmpty());
    EXPECT_TRUE(paper.lines.empty());
    EXPECT_EQ(paper.documentsEnded, 0);
    EXPECT_FALSE(printDocumentOpen());
}

TEST_F(RunningBillTest, RegionalNamesAreDrawnOverABlankNameCellOnThePagePrinterOnly) {
    CONTROLS.RegionalLanguagePrintYN = true;
    print();
    EXPECT_TRUE(printed().contains("Notebook Long "));

    CONTROLS.DMPYN = false;
    FakePrinters printers;
    printers.systemDefault = "Counter Printer";
    RecordingPrinter& paper = printers.recordPrintObject();
    print();
    QStringList drawn;
    for (const RecordingPrinter::Line& line : paper.lines)
        if (line.fontName == "Bamini") drawn << line.text;
    // The name is cut to one less than its column.
    EXPECT_EQ(drawn, QStringList{"nehl;Gf"});
    const QStringList texts = paper.texts();
    EXPECT_FALSE(texts.join("\n").contains("Notebook"));
    EXPECT_TRUE(texts.join("\n").contains("Pen Blue"));
    EXPECT_EQ(paper.lines.back().fontName, "Courier New");
}

struct FaultCase {
    const char* name;
    std::function<void(RunningBillTest&)> breakIt;
    QString message;
    QString title;
};

TEST_F(RunningBillTest, PrinterFaultsShowTheirMessageAndLeaveThePortUsable) {
    const QString outOfPaper = "Out Of Paper / Printer Switched Off / Printer Not Ready";
    const QString driver = "Please Install the Proper Printer Driver, Before start printing....";
    std::unique_ptr<FakePrinters> printers;
    const std::vector<FaultCase> cases = {
        {"port missing", [](RunningBillTest&) { setPortDevice("LPT1", QString()); }, outOfPaper, "Sales Entry"},
        {"file not writable",
         [](RunningBillTest& t) { setPortDevice("LPT1", t.folder() + "/no such folder/LPT1.prn"); }, outOfPaper,
         "Sales Entry"},
        {"device refuses the bytes", [](RunningBillTest&) { setPortDevice("LPT1", "/dev/full"); }, outOfPaper,
         "Sales Entry"},
        {"no printer",
         [&](RunningBillTest&) {
             CONTROLS.DMPYN = false;
             printers = std::make_unique<FakePrinters>();
         },
         driver, "Printer Driver Fault"},
        {"printer refuses the job",
         [&](RunningBillTest&) {
             CONTROLS.DMPYN = false;
             printers = std::make_unique<FakePrinters>();
             printers->systemDefault = "Counter Printer";
             printers->recordPrintObject().failEndDoc = true;
         },
         driver, "Printer Driver Fault"},
    };
    for (const FaultCase& fc : cases) {
        SCOPED_TRACE(fc.name);
        fc.breakIt(*this);
        messages.expect(fc.message);
        print();
        ASSERT_FALSE(messages.shown().empty());
        EXPECT_EQ(messages.shown().back().title, fc.title);
        EXPECT_EQ(FreeFile(), 1) << "an output was left open";
        // The next print, on a port that works, goes through.
        printers.reset();
        CONTROLS.DMPYN = true;
        setPortDevice("LPT1", portFile);
        print();
        EXPECT_TRUE(printed().contains("CASH BILL"));
    }
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ERRENTRY").toInt(), 0);
}

TEST_F(RunningBillTest, AnyOtherFailureIsLoggedUnderTheBillsFormAndShowsNothing) {
    exec("UPDATE CONTROLS SET SlNoColWidth = 30000, ItemNameColWidth = 30000");
    print();
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ERRENTRY WHERE FormName = 'frmSales' AND ModuleName = 'Default_BillPrint'")
                  .toInt(),
              1);
    EXPECT_EQ(FreeFile(), 1);
}

TEST_F(RunningBillTest, ABillNumberLineWiderThanTheBillHasNoGapAndIsCutToTheBill) {
    exec(
        "UPDATE CONTROLS SET CustomerOrderDetailsYN = 0, QuantityPrint = 0, ItemRatePrint = 0, ItemValuePrint = 0, "
        "ItemNameColWidth = 10, CompanySalesTaxYN = 0");
    CONTROLS.InvoiceHeading.clear();
    print(true, 1, false);
    const QStringList lines = printed().split('\n');
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines[0], "Bill No: 41Date");
    EXPECT_EQ(lines[1], QString(15, '-'));
}

TEST_F(RunningBillTest, TheSettingsAreReadAgainAtEveryPrint) {
    print();
    EXPECT_TRUE(printed().contains("Pen Blue"));
    exec("UPDATE CONTROLS SET ItemNamePrint = 0");
    print();
    EXPECT_FALSE(printed().contains("Pen Blue"));
}

}  // namespace
}  // namespace kavrol::test
