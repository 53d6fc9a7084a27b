// Print and Preview of the sales bill: a bill saved through the screen and loaded again, printed through
// the print that the settings choose (the invoice report, the default sales layout, the text invoice or the
// running bill), with the print right, the not-found message and the printer's document; and the quick
// bill's print choice on a bill model.
#include <QFile>
#include <QRegularExpression>

#include "SalesBillScreenFixture.h"
#include "platform/Printer.h"
#include "platform/TextFiles.h"
#include "platform/TextViewer.h"
#include "printing/engine/PrintRun.h"
#include "printing/invoice/BillPrintChoice.h"
#include "printing/invoice/InvoicePrintSettings.h"
#include "printing/invoice/OpenPrintDocument.h"
#include "support/FakePrinters.h"
#include "support/GoldenFiles.h"

namespace kavrol::test {
namespace {

using namespace salesprint;

class frmSalesPrintTest : public SalesBillScreenTest {
  public:
    void SetUp() override {
        SalesBillScreenTest::SetUp();
        gInvoicePrint = InvoicePrintSettings{};
        portFile = folder() + "/LPT1.prn";
        setPortDevice("LPT1", portFile);
        CONTROLS.DMPYN = true;
        CONTROLS.PrintEject = true;
        gPrintToPort = true;
        setTextViewerObserver([this](const QString& path) { viewerOpened << path; });
        printers = std::make_unique<FakePrinters>();
        printers->installed = {"Counter Printer"};
        printers->systemDefault = "Counter Printer";
        paper = &printers->recordPrintObject();
        setPrintPreviewObserver([this](QWidget* window) {
            previews << window->windowTitle();
            window->close();
        });
        exec(
            "UPDATE CONTROLS SET SerialNumberPrint = 1, SlNoColWidth = 3, ItemNamePrint = 1, ItemNameColWidth = 14, "
            "QuantityPrint = 1, QuantityColWidth = 6, ItemRatePrint = 1, ItemRateColWidth = 7, ItemValuePrint = 1, "
            "ItemValueColWidth = 10, SpaceBetweenColumnsPrint = 1, SpaceBetweenColumns = 1, "
            "CustomerOrderDetailsYN = 1, InvoicePageLength = 60, InvoiceEjectLength = 2, "
            "PreFormatBillYN = 1, InvoiceYN = 0");
        // The customer's terms as the customer box shows them when the bill's boxes are left.
        exec("UPDATE CUSTOMER SET CustCreditDays = 15 WHERE CustCode = ?", {kCustomer});
        CONTROLS.InvoiceHeading = "CASH BILL";
        CONTROLS.Heading = true;
        gCoName = "Sri Traders";
        gCoAdd1 = "12 Main Road";
        gCoPhone1 = "0452-2345";
    }
    void TearDown() override {
        form.reset();
        endOpenPrintDocument();
        setPrintPreviewObserver(nullptr);
        setTextViewerObserver(nullptr);
        printers.reset();
        CloseAllFiles();
        setPortDevice("LPT1", QString());
        SalesBillScreenTest::TearDown();
    }

    // A bill typed, saved with F10 and brought back by its number; an estimate when series is 2.
    QString saveAndReload(int series = 1) {
        openForm();
        if (series == 2) press(Qt::Key_M, Qt::ControlModifier);
        readyBill();
        receive(Val(bill().controls().txtNetAmount().Text));
        const QString number = bill().number();
        messages.expect("Want to Print", vbNo);
        press(Qt::Key_F10);
        typeNumber(number);
        EXPECT_TRUE(bill().isEditing());
        return number;
    }
    // Every column of the bill's SALES and SALESITEMS rows.
    QStringList storedRows(const QString& number) {
        QStringList out;
        for (const char* table : {"SALES", "SALESITEMS"})
            for (Recordset rs = query(QString("SELECT * FROM %1 WHERE SalesNo = ? ORDER BY 1").arg(table), {number});
                 !rs.eof(); rs.MoveNext()) {
                QStringList row;
                for (int i = 0; i < rs.FieldCount(); ++i) row << rs.FieldName(i).toLower() + "=" + rs.Fields(i).text();
                out << row.join("|");
            }
        return out;
    }
    void addLayout(int formatCode, int defaultNumber) {
        exec(
            "INSERT INTO PRINTINGPREFORMAT (FormatNo, FormatID, FormatName, PHeaderText, PBodyText, PFooterText, "
            "PBodyLines, FontName, FontSize, FormatCode, DefaultNumber) VALUES "
            "(?, 'A', 'Plain bill', '{LAYOUTBILL,10,L}<BR>', '[SL NO,2,R]<BR>', '', 1, 'Normal Size', 3, ?, ?)",
            {formatCode * 10 + defaultNumber, formatCode, defaultNumber});
    }
    static QByteArray fileBytes(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Which print ran: what reached the port, the preview file, the printer or a preview window.
    QString whatPrinted() {
        QStringList out;
        auto kind = [](const QByteArray& bytes) {
            if (bytes.contains("LAYOUTBILL")) return QString("layout");
            if (bytes.contains("Invoice No")) return QString("invoice");
            if (bytes.contains("Item Name")) return QString("running bill");
            return QString("?");
        };
        if (QFile::exists(portFile)) out << "port: " + kind(fileBytes(portFile));
        if (!viewerOpened.isEmpty()) out << "viewer: " + kind(fileBytes(previewFilePath()));
        if (!paper->paintedDocuments.empty()) out << "report printed";
        for (const QString& title : previews) out << "preview window: " + title;
        return out.join(", ");
    }
    void forget() {
        QFile::remove(portFile);
        QFile::remove(previewFilePath());
        viewerOpened.clear();
        previews.clear();
        paper->paintedDocuments.clear();
        messages.clear();
    }

    QString portFile;
    QStringList viewerOpened, previews;
    std::unique_ptr<FakePrinters> printers;
    RecordingPrinter* paper = nullptr;
};

TEST_F(frmSalesPrintTest, ABillSavedAndLoadedAgainPrintsAsARunningBillAndStaysAsStored) {
    const QString number = saveAndReload();
    const QStringList stored = storedRows(number);
    const QStringList shown = comparable(shownBill());
    clickOn("btnPrint");
    static const QRegularExpression time("\\d\\d:\\d\\d:\\d\\d");
    expectGolden("running-bill/saved-and-reloaded.txt", escaped(fileBytes(portFile)).replace(time, "hh:mm:ss"));
    EXPECT_EQ(storedRows(number), stored);
    EXPECT_EQ(comparable(shownBill()), shown);
    // Loaded again after the print, it is the same bill.
    typeNumber(number);
    EXPECT_EQ(comparable(shownBill()), shown);
}

struct DispatchCase {
    const char* name;
    int preFormat;
    int layoutKind;  // 0 none, 1 a default sales layout, 2 a default layout of another kind only
    int invoice;
    int series;
    bool preview;
    QString question;  // the question asked, answered Yes; empty: none
    QString printed;
};

TEST_F(frmSalesPrintTest, TheSettingsChooseWhichPrintRunsAndWhatIsAsked) {
    const QString company = "Do you want print with Company Details";
    const DispatchCase cases[] = {
        {"report", 0, 1, 1, 1, false, "", "report printed"},
        {"report preview", 0, 1, 0, 1, true, "", "preview window: Invoice"},
        {"layout", 1, 1, 1, 1, false, "", "port: layout"},
        {"layout preview", 1, 1, 0, 1, true, "", "viewer: layout"},
        {"invoice", 1, 0, 1, 1, false, "", "port: invoice"},
        {"invoice of an estimate", 1, 0, 1, 2, false, "", "port: invoice"},
        {"invoice preview", 1, 0, 1, 1, true, "", "viewer: invoice"},
        {"running bill", 1, 0, 0, 1, false, "", "port: running bill"},
        {"running bill of another kind's layout", 1, 2, 0, 1, false, "", "port: running bill"},
        {"running estimate", 1, 0, 0, 2, false, company, "port: running bill"},
        {"running bill preview", 1, 0, 0, 1, true, "", "viewer: running bill"},
        {"running estimate preview", 1, 0, 0, 2, true, company, "viewer: running bill"},
    };
    QString number;
    int loadedSeries = 0;
    for (const DispatchCase& dc : cases) {
        SCOPED_TRACE(dc.name);
        if (dc.series != loadedSeries) {
            form.reset();
            exec("DELETE FROM SALES");
            exec("DELETE FROM SALESITEMS");
            number = saveAndReload(dc.series);
            loadedSeries = dc.series;
        }
        exec("DELETE FROM PRINTINGPREFORMAT");
        if (dc.layoutKind > 0) addLayout(dc.layoutKind, 1);
        exec("UPDATE CONTROLS SET PreFormatBillYN = ?, InvoiceYN = ?", {dc.preFormat, dc.invoice});
        forget();
        const QStringList stored = storedRows(number);
        if (!dc.question.isEmpty()) messages.expect(dc.question, vbYes);
        clickOn(dc.preview ? "cmdPreview" : "btnPrint");
        EXPECT_EQ(messages.pending(), 0u);
        EXPECT_EQ(messages.shown().size(), dc.question.isEmpty() ? 0u : 1u);
        if (!dc.question.isEmpty()) EXPECT_EQ(messages.shown().back().title, form->Caption());
        EXPECT_EQ(whatPrinted(), dc.printed);
        EXPECT_EQ(storedRows(number), stored);
    }
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ERRENTRY").toInt(), 0);
}

TEST_F(frmSalesPrintTest, AnEstimatePrintsTheCompanyDetailsOnlyWhenAskedTo) {
    saveAndReload(2);
    messages.expect("Do you want print with Company Details", vbNo);
    clickOn("btnPrint");
    EXPECT_FALSE(fileBytes(portFile).contains("Sri Traders"));
    EXPECT_TRUE(fileBytes(portFile).contains("Estimate Bill"));
    messages.expect("Do you want print with Company Details", vbYes);
    press(Qt::Key_F11);
    EXPECT_TRUE(fileBytes(portFile).contains("Sri Traders"));
}

TEST_F(frmSalesPrintTest, ABillNotStoredIsNotFoundAndNothingPrints) {
    openForm();
    readyBill();
    messages.expect(" This Sales Information Not Found ");
    press(Qt::Key_F11);
    EXPECT_EQ(messages.shown().back().title, form->Caption());
    EXPECT_EQ(messages.shown().back().icon(), MsgIcon::Information);
    EXPECT_EQ(whatPrinted(), "");
}

TEST_F(frmSalesPrintTest, AUserWithoutThePrintRightIsDeniedAndAnEstimateOfAnotherSeriesIsNotFound) {
    const QString number = saveAndReload();
    generalUser(false, false);
    exec("INSERT INTO FORMRIGHTS (UserCode, FormName, DataPrint) VALUES (7, 'frmSales', 0)");
    messages.expect(" Access Denied ");
    clickOn("btnPrint");
    EXPECT_EQ(messages.shown().back().title, form->Caption());
    EXPECT_EQ(messages.shown().back().icon(), MsgIcon::Information);
    messages.expect(" Access Denied ");
    clickOn("cmdPreview");
    EXPECT_EQ(whatPrinted(), "");

    exec("UPDATE FORMRIGHTS SET DataPrint = 1 WHERE UserCode = 7");
    clickOn("btnPrint");
    EXPECT_EQ(whatPrinted(), "port: running bill");

    // The user's screen is of the first series; the bill moved to the second is not one it may load.
    forget();
    exec("UPDATE SALES SET SalesType = 2 WHERE SalesNo = ?", {number});
    messages.expect(" This Sales Information Not Found ");
    clickOn("btnPrint");
    EXPECT_EQ(whatPrinted(), "");
}

TEST_F(frmSalesPrintTest, ASettingChangedWhileTheScreenIsOpenCountsAtTheNextPrint) {
    saveAndReload();
    clickOn("btnPrint");
    EXPECT_EQ(whatPrinted(), "port: running bill");
    EXPECT_TRUE(fileBytes(portFile).contains("Shampoo"));
    forget();
    // Another counter saves the print settings.
    exec("UPDATE CONTROLS SET ItemNamePrint = 0");
    clickOn("btnPrint");
    EXPECT_FALSE(fileBytes(portFile).contains("Shampoo"));
    forget();
    exec("UPDATE CONTROLS SET InvoiceYN = 1, ItemNamePrint = 1");
    clickOn("btnPrint");
    EXPECT_EQ(whatPrinted(), "port: invoice");
}

TEST_F(frmSalesPrintTest, TheSaveAndF12PrintTheSavedBill) {
    openForm();
    readyBill();
    receive(Val(bill().controls().txtNetAmount().Text));
    messages.expect("Want to Print", vbYes);
    press(Qt::Key_F10);
    EXPECT_EQ(whatPrinted(), "port: running bill");
    forget();
    readyBill();
    receive(Val(bill().controls().txtNetAmount().Text));
    messages.expect(" Are you wish to Save this Informations ?...", vbYes);
    press(Qt::Key_F12);
    EXPECT_EQ(whatPrinted(), "port: running bill");
}

TEST_F(frmSalesPrintTest, WithoutEjectThePagePrintersDocumentEndsWhenTheScreenCloses) {
    CONTROLS.DMPYN = false;
    CONTROLS.PrintEject = false;
    saveAndReload();
    // A running bill and an invoice, one after the other in the same document.
    clickOn("btnPrint");
    const size_t runningBill = paper->lines.size();
    exec("UPDATE CONTROLS SET InvoiceYN = 1");
    clickOn("btnPrint");
    EXPECT_GT(paper->lines.size(), runningBill);
    EXPECT_EQ(paper->documentsEnded, 0);
    form->close();
    form.reset();
    EXPECT_EQ(paper->documentsEnded, 1);
}

// ---- The quick bill's print choice ----

class QuickBillPrintTest : public frmSalesPrintTest {
  public:
    void SetUp() override {
        frmSalesPrintTest::SetUp();
        number = saveAndReload();
        quick = std::make_unique<SalesDocument>(SalesDocument::Kind::QuickBill);
        quick->setNumber(number);
        quick->setCustomerCode(kCustomer);
        for (int r = 1; r < bill().grdItem().Rows(); ++r) {
            quick->grdItem().setRows(r + 1);
            for (int c = 0; c < bill().grdItem().Cols(); ++c)
                quick->grdItem().setTextMatrix(r, c, bill().grdItem().TextMatrix(r, c));
        }
        for (const char* box : {"txtItemTotalValue", "txtNetAmount", "txtReceivedAmount", "txtBalanceAmt"})
            quick->controls().footBox(box).Text = bill().controls().footBox(box).Text;
        screen.Caption = "Sales Bill Entry";
        screen.txtCustRefName = "R1";
        screen.txtCustomer = "Ravi Stores";
    }
    void TearDown() override {
        quick.reset();
        frmSalesPrintTest::TearDown();
    }
    QString number;
    std::unique_ptr<SalesDocument> quick;
    BillScreenTexts screen;
    bool withCompanyDetails = false;
};

TEST_F(QuickBillPrintTest, TheRegionalBillComesBeforeEveryOtherPrint) {
    CONTROLS.RegionalLanguagePrintYN = true;
    addLayout(1, 1);
    printQuickBill(*quick, screen, withCompanyDetails);
    EXPECT_EQ(whatPrinted(), "report printed");
}

TEST_F(QuickBillPrintTest, TheDefaultLayoutPrintsTheCopiesOfTheSettingAndAtLeastOne) {
    CONTROLS.DMPYN = false;
    addLayout(1, 1);
    for (const auto& [copies, printed] : {std::pair{0, 1}, std::pair{3, 3}}) {
        SCOPED_TRACE(copies);
        CONTROLS.PharmaBill = copies;
        paper->documentsEnded = 0;
        printQuickBill(*quick, screen, withCompanyDetails);
        EXPECT_EQ(paper->documentsEnded, printed);
    }
    // The copies count the stored layout only.
    exec("DELETE FROM PRINTINGPREFORMAT");
    CONTROLS.PrintEject = true;
    paper->documentsEnded = 0;
    printQuickBill(*quick, screen, withCompanyDetails);
    EXPECT_EQ(paper->documentsEnded, 1);
}

TEST_F(QuickBillPrintTest, WithoutADefaultLayoutTheInvoiceOrTheRunningBillPrints) {
    exec("UPDATE CONTROLS SET InvoiceYN = 1");
    printQuickBill(*quick, screen, withCompanyDetails);
    EXPECT_EQ(whatPrinted(), "port: invoice");
    EXPECT_FALSE(withCompanyDetails);  // the invoice passes it on unchanged
    forget();
    exec("UPDATE CONTROLS SET InvoiceYN = 0, PreFormatBillYN = 0");
    printQuickBill(*quick, screen, withCompanyDetails);
    EXPECT_EQ(whatPrinted(), "port: running bill");
    EXPECT_TRUE(withCompanyDetails);
    // An estimate asks; the answer stays with the quick bill.
    forget();
    quick->setSalesSeries(2);
    exec("UPDATE SALES SET SalesType = 2");
    messages.expect("Do you want print with Company Details", vbNo);
    printQuickBill(*quick, screen, withCompanyDetails);
    EXPECT_EQ(messages.shown().back().title, "Sales Bill Entry");
    EXPECT_FALSE(withCompanyDetails);
    EXPECT_FALSE(fileBytes(portFile).contains("Sri Traders"));
}

TEST_F(QuickBillPrintTest, ABillNotStoredOrAPrintRightRefusedPrintsNothing) {
    quick->setNumber("S99");
    messages.expect(" This Sales Information Not Found ");
    printQuickBill(*quick, screen, withCompanyDetails);
    EXPECT_EQ(messages.shown().back().title, "Sales Bill Entry");
    quick->setNumber(number);
    generalUser(false, false);
    messages.expect(" Access Denied ");
    printQuickBill(*quick, screen, withCompanyDetails);
    EXPECT_EQ(whatPrinted(), "");
}

TEST(DataCheckPreformatTest, AFreeQuantityFieldSetsTheFlagAndNothingClearsIt) {
    const struct {
        const char* body;
        bool flag;
    } cases[] = {
        {"[SL NO,2,R][Free Quantity,6,R]", true}, {"[FREE QUANTITY,6,R,B,10]", true}, {"[ Free Quantity,6,R]", false},
        {"[Free Quantity]{x,1,L}", false},        {"no fields at all", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        gLayoutHasFreeQuantity = false;
        EXPECT_TRUE(Data_Check_Preformat(c.body));
        EXPECT_EQ(gLayoutHasFreeQuantity, c.flag);
    }
    gLayoutHasFreeQuantity = true;
    EXPECT_TRUE(Data_Check_Preformat("[SL NO,2,R]"));
    EXPECT_TRUE(gLayoutHasFreeQuantity);
}

}  // namespace
}  // namespace kavrol::test
