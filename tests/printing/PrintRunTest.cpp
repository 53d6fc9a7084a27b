// The print run: pages, blank rows, the printer chosen for the run and put back, fonts on the page
// printer, text mode to the port, and the stored bill left as it was.
#include <QFile>

#include "core/Settings.h"
#include "platform/TextFiles.h"
#include "printing/PrintFixture.h"
#include "printing/engine/PrintRun.h"
#include "support/FakePrinters.h"

namespace kavrol::test {
namespace {

class PrintRunTest : public PrintTest {
  protected:
    // Prints the bill in page-printer mode on a recording print object; returns its lines.
    QStringList printOnRecorder(const QString& salesNo, qint64 layout, const QString& kind = "SALES") {
        CONTROLS.DMPYN = false;
        FakePrinters printers;
        RecordingPrinter& recorder = printers.recordPrintObject();
        int fontSize = 0;
        Make_PrintPreFormat(salesNo, layout, kind, fontSize, 1);
        documentsEnded = recorder.documentsEnded;
        return recorder.texts();
    }
    // Every row of the bill's header and lines, in a fixed order.
    QString storedBill(const QString& salesNo) {
        QStringList rows;
        for (const char* sql : {"SELECT * FROM SALES WHERE SalesNo = ?",
                                "SELECT * FROM SALESITEMS WHERE SalesNo = ? ORDER BY SerialNo, ItemCode, ItemRate"}) {
            rows << query(sql, {salesNo}).GetString();
        }
        return rows.join("\n");
    }
    int documentsEnded = 0;
};

// The page layout of the pagination cases: page number and count in the header, the record number and
// quantity between bars in the body, the quantity total in the footer.
const char* kPagedHeader = "{P,1,L}[PAGE NO,2,R]{/,1,L}[TOTAL PAGE COUNT,1,L]<BR>";
const char* kPagedBody = "<PB>{|,1,L}[SL NO,3,R]{|,1,L}[ITEM QUANTITY,6,R]{|,1,L}</PB>";
const char* kPagedFooter = "{T,1,L}[QUANTITY TOTAL,6,R]";

TEST_F(PrintRunTest, RecordsAreLaidOutPageByPageWithBlankRowsAndTotalsOnTheLastPage) {
    const struct {
        int records;
        int perPage;
        int pages;
        int blankRows;
    } cases[] = {
        {0, 5, 1, 5}, {5, 5, 1, 0}, {4, 5, 1, 1}, {1, 3, 1, 2}, {7, 3, 3, 2}, {6, 3, 2, 0}, {40, 1, 1, 0}, {2, 0, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString("%1 records, %2 a page").arg(c.records).arg(c.perPage).toStdString());
        const QString bill = QString("B%1-%2").arg(c.records).arg(c.perPage);
        addBillOf(bill, c.records);
        const qint64 layout = addLayout(kPagedHeader, kPagedBody, kPagedFooter, c.perPage, 1, "Courier New", 10);

        QStringList expected;
        const int perPage = c.perPage <= 1 ? c.records : c.perPage;
        int record = 0;
        for (int page = 1; page <= c.pages; ++page) {
            expected << QString("P%1/%2").arg(page, 2).arg(c.pages);
            for (int k = 0; k < perPage && record < c.records; ++k)
                expected << QString("|%1|%2|").arg(++record, 3).arg("1.00", 6);
            if (page == c.pages)
                for (int b = 0; b < c.blankRows; ++b) expected << "|   |      |";
            expected << (page == c.pages ? QString("T%1").arg(QString("%1.00").arg(c.records), 6) : QString("T      "));
        }
        EXPECT_EQ(printOnRecorder(bill, layout), expected);
        EXPECT_EQ(documentsEnded, 1);

        // The preview lays the same pages out.
        Make_PreviewPreFormat(bill, layout, "SALES", 0);
        EXPECT_EQ(previewLines(), expected);
    }
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ERRENTRY").toInt(), 0);
}

TEST_F(PrintRunTest, ABlankRowTakesAsManyLinesAsABodyRecord) {
    addBillOf("B1", 1);
    const qint64 layout = addLayout("", "{|,1,L}[SL NO,2,R]{|,1,L}<BR>{|,1,L}[ITEM NAME,4,L]{|,1,L}", "{END,3,L}", 3, 1,
                                    "Courier New", 10);
    EXPECT_EQ(printOnRecorder("B1", layout), (QStringList{"| 1|", "|Pen |", "|  |", "|  |", "|  |", "|  |", "END"}));
}

TEST_F(PrintRunTest, APrintRunPrintsOnTheConfiguredPrinterAndPutsTheCurrentOneBack) {
    addBillOf("B1", 1);
    const qint64 layout = addLayout("{H,1,L}", "", "", 1, 1, "Courier New", 10);
    CONTROLS.DMPYN = false;
    const struct {
        const char* kind;
        const char* defaultPrinter;
        const char* kitchenPrinter;
        const char* printedOn;
    } cases[] = {
        {"SALES", "Front Desk", "KOT", "Front Desk"},
        {"SALES", "front desk", "KOT", "Office"},     // the default printer's name must match exactly
        {"KOT", "Front Desk", "kitchen", "KITCHEN"},  // the kitchen printer's in any case
        {"KOT", "Front Desk", "Grill", "Office"},
        {"RECEIPT", "Front Desk", "kitchen", "Front Desk"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString("%1 %2 %3").arg(c.kind, c.defaultPrinter, c.kitchenPrinter).toStdString());
        FakePrinters printers;
        printers.installed = {"Front Desk", "KITCHEN", "Office"};
        printers.systemDefault = "Front Desk";
        setCurrentPrinterName("Office");
        gDefaultPrinter = c.defaultPrinter;
        gKOTPrinter = c.kitchenPrinter;
        RecordingPrinter& recorder = printers.recordPrintObject();
        recorder.setFontName("Arial");
        recorder.setFontSize(20);
        int fontSize = 0;
        Make_PrintPreFormat("B1", layout, c.kind, fontSize, 1);
        ASSERT_EQ(recorder.lines.size(), 1u);
        EXPECT_EQ(recorder.lines[0].device, c.printedOn);
        EXPECT_EQ(recorder.lines[0].fontName, "Courier New");
        EXPECT_EQ(currentPrinterName(), "Office") << "the run's printer holds for the run only";
        EXPECT_EQ(recorder.FontName(), "Arial");
        EXPECT_EQ(recorder.FontSize(), 20);
    }
}

TEST_F(PrintRunTest, TheLayoutsFontAndSizeAreSetOnThePrinterAndHandedBack) {
    addBillOf("B1", 1);
    const struct {
        bool textMode;
        const char* fontName;
        double fontSize;
        int sizeHandedBack;
        const char* printerFont;
        double printerSize;
    } cases[] = {
        {false, "Lucida Console", 9, 9, "Lucida Console", 9},
        {false, "courier new", 14.4, 14, "courier new", 14},
        {false, "Courier New", 6, 10, "Courier New", 10},  // 6 or less prints at 10
        {false, "Draft 10cpi", 0, 10, "Courier New", 10},  // any other font prints in Courier New
        {false, "", 0, 10, "Courier New", 10},
        {true, "Small Size", 1, 1, "", 0},  // text mode: the size level as stored
        {true, "Normal Size", 0, 0, "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString("%1 %2").arg(c.fontName).arg(c.fontSize).toStdString());
        const qint64 layout = addLayout("{H,1,L}", "", "", 1, 1, c.fontName, c.fontSize);
        CONTROLS.DMPYN = c.textMode;
        FakePrinters printers;
        RecordingPrinter& recorder = printers.recordPrintObject();
        int fontSize = -5;
        Make_PrintPreFormat("B1", layout, "SALES", fontSize, 1);
        EXPECT_EQ(fontSize, c.sizeHandedBack);
        if (c.textMode) {
            EXPECT_TRUE(recorder.lines.empty()) << "text mode goes to the port only";
            continue;
        }
        ASSERT_EQ(recorder.lines.size(), 1u);
        EXPECT_EQ(recorder.lines[0].fontName, c.printerFont);
        EXPECT_EQ(recorder.lines[0].fontSize, c.printerSize);
    }
}

TEST_F(PrintRunTest, AFaultySectionReportsOncePerRenderingAndTheOtherSectionsStillPrint) {
    addBillOf("B1", 2);
    const qint64 layout =
        addLayout("{HEAD,4,L}<BR>{X,1,Q}", "{ROW,3,L}<BR>{bad,1,L}<TAG>", "{FOOT,4,L}<BR>$[0],6,Z<BR>{NOT,3,L}", 2);
    messages.expect("Error in Codings")
        .expect(" Error in Codings ")
        .expect(" Error in Codings ")
        .expect("Error in Codings");
    int fontSize = 0;
    Make_PrintPreFormat("B1", layout, "SALES", fontSize, 1);
    EXPECT_EQ(escaped(portBytes()),
              "<27>@<18><18>HEAD\n"
              "<27>@<18><18>ROW\n"
              "<27>@<18><18>ROW\n"
              "<27>@<18><18>FOOT\n");
    EXPECT_FALSE(isFileOpen(1));
}

TEST_F(PrintRunTest, ALayoutWithoutARowPrintsNothingAndAPortThatCannotOpenEndsTheRunLogged) {
    addBillOf("B1", 1);
    int fontSize = 0;
    Make_PrintPreFormat("B1", 999, "SALES", fontSize, 1);
    EXPECT_EQ(portBytes(), "");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ERRENTRY").toInt(), 0);

    setPortDevice("LPT1", folder() + "/no such folder/LPT1");
    Make_PrintPreFormat("B1", addLayout("{H,1,L}", "", "", 1), "SALES", fontSize, 1);
    EXPECT_EQ(scalar("SELECT ModuleName FROM ERRENTRY WHERE FormName = 'modPreFormat'").toString(),
              "Make_PrintPreFormat");
    // The next run can open the port again.
    setPortDevice("LPT1", portFile);
    Make_PrintPreFormat("B1", addLayout("{H,1,L}", "", "", 1), "SALES", fontSize, 1);
    EXPECT_EQ(escaped(portBytes()), "<27>@<18><18>H\n");
}

TEST_F(PrintRunTest, PrintingAndPreviewingLeaveTheStoredBillAsItWasAlsoWhenTheRunFails) {
    addItem(1, "P01", "Pen");
    addItem(2, "I02", "Ink");
    addBill("B1", 0, {{1, 5, 100}, {2, 1, 0}, {2, 2, 0}, {2, 3, 40}});
    const QString before = storedBill("B1");
    const qint64 layout =
        addLayout("{H,1,L}", "[ITEM NAME,5,L][ITEM QUANTITY,6,R][FREE QUANTITY,6,R]<BR>", "[SUB TOTAL,8,R]", 5);
    for (bool grouped : {false, true}) {
        SCOPED_TRACE(grouped ? "grouped" : "line by line");
        CONTROLS.PriceLookUpYN = grouped;
        int fontSize = 0;
        CONTROLS.DMPYN = true;
        Make_PrintPreFormat("B1", layout, "SALES", fontSize, 1);
        EXPECT_EQ(storedBill("B1"), before);
        Make_PreviewPreFormat("B1", layout, "SALES", 0);
        EXPECT_EQ(storedBill("B1"), before);

        CONTROLS.DMPYN = false;
        FakePrinters printers;
        printers.recordPrintObject().failEndDoc = true;
        Make_PrintPreFormat("B1", layout, "SALES", fontSize, 1);
        EXPECT_EQ(storedBill("B1"), before);
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM SALESITEMSPRINT").toInt(), 0) << "the run's work rows are gone";
    }
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ERRENTRY WHERE ModuleName = 'Make_PrintPreFormat'").toInt(), 1);
}

TEST_F(PrintRunTest, ALongBillPrintsToAPdfPageByPage) {
    addItem(1, "P01", "Pen");
    addBill("S/18", 0, std::vector<BillLine>(60, BillLine{1, 1, 10}));
    const qint64 layout = addLayout("{INVOICE,20,C,B,14}<BR>", "[SL NO,3,R]{ ,1,L}[ITEM NAME,12,L]<BR>",
                                    "{Total,12,L,B}[SUB TOTAL,10,R]", 30, 1, "Courier New", 12);
    // The two layout pages, 64 lines at 12 points, run on one after the other and take two sheets.
    EXPECT_EQ(printedPdfPages("S/18", layout, folder() + "/bill.pdf"), 2);
}

TEST_F(PrintRunTest, ALineEndingOnAZeroAmountIsLeftOutUnlessZeroValuesAreShown) {
    addBillOf("B1", 1);
    const qint64 layout = addLayout("", "",
                                    "{Disc,4,L}[SALES DISCOUNTVALUE,6,R]<BR>{Text only,9,L}<BR>"
                                    "[SALES DISCOUNTVALUE,6,R][INVOICE NO,3,R]<BR>{Last,4,L}",
                                    1);
    const struct {
        int zeroValueDisplay;
        double discount;
        QStringList lines;
    } cases[] = {
        // The second line holds no field: it prints whatever the line before it held. The third ends on a
        // field that is no amount.
        {0, 0, {"Text only", "  0.00 B1", "Last"}},
        {1, 0, {"Disc  0.00", "Text only", "  0.00 B1", "Last"}},
        {0, 2.5, {"Disc  2.50", "Text only", "  2.50 B1", "Last"}},
        {0, -1, {"Text only", " -1.00 B1", "Last"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString("%1 %2").arg(c.zeroValueDisplay).arg(c.discount).toStdString());
        CONTROLS.ZeroValueDisplay = c.zeroValueDisplay;
        exec("UPDATE SALES SET SalesDiscount = ? WHERE SalesNo = 'B1'", {c.discount});
        EXPECT_EQ(printOnRecorder("B1", layout), c.lines);
    }
}

TEST_F(PrintRunTest, ItemNotesPrintOverThreeCellsCutAtTheirWidth) {
    addItem(1, "P01", "Pen");
    addBill("B1", 0, {{1, 1, 10, "0123456789abcdefghijXYZ"}, {1, 1, 10, "short"}});
    const qint64 layout = addLayout(
        "", "[ITEM NOTES LINE01,10,R]|[ITEM NOTES LINE02,10,C]|[ITEM NOTES LINE03,10,L]$[0],5,R[ITEM NAME,4,R]<BR>", "",
        1, 1, "Courier New", 10);
    // Always left-aligned; a tax cell after a notes cell adds nothing, and the cell after it shows its own.
    EXPECT_EQ(printOnRecorder("B1", layout),
              (QStringList{"0123456789abcdefghijXYZ        Pen", "short                          Pen"}));
}

TEST_F(PrintRunTest, TextModeWritesEachCellsCodesBeforeItsValue) {
    addBillOf("B1", 1);
    // Size level 1: the item name Pen in 5, then X bold at level 2.
    const qint64 layout = addLayout("", "[ITEM NAME,5,L]{X,3,R,B,2}<BR>", "", 1, 1, "Small Size", 1);
    int fontSize = 0;
    Make_PrintPreFormat("B1", layout, "SALES", fontSize, 1);
    EXPECT_EQ(portBytes(), QByteArray("\x1b@\x12\x0fPen  \x1b"
                                      "E\x1bM  X\r\n"));
}

}  // namespace
}  // namespace kavrol::test
