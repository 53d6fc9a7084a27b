// The banded report: where its bands fall on the pages, the texts they show, and its pages painted on the
// current printer, into a PDF file and in a print preview window.
#include <QApplication>
#include <QPrintPreviewDialog>

#include "printing/report/BandReport.h"
#include "support/FakePrinters.h"
#include "support/Fixture.h"

namespace kavrol::test {
namespace {

using Kind = ReportSection::Kind;

// A report whose bands are easy to count: header 1000, page header 200, details 100 each, page footer
// 300, report footer 400 twips.
BandReport smallReport(int records, bool reportFooter = true) {
    BandReport r(QStringLiteral("List"));
    r.addSection(Kind::ReportHeader, QStringLiteral("Head"), 1000)
        .addLabel(QStringLiteral("lblTitle"), 0, 0, 2000, QStringLiteral("TITLE"));
    r.addSection(Kind::PageHeader, QStringLiteral("Columns"), 200)
        .addLabel(QStringLiteral("lblName"), 0, 0, 2000, QStringLiteral("Name"));
    r.addSection(Kind::Detail, QStringLiteral("Line"), 100)
        .addTextBox(QStringLiteral("txtName"), QStringLiteral("Name"), 0, 0, 2000, 100);
    r.addSection(Kind::PageFooter, QStringLiteral("Foot"), 300).addRule(0, 0, 2000);
    if (reportFooter)
        r.addSection(Kind::ReportFooter, QStringLiteral("End"), 400)
            .addLabel(QStringLiteral("lblEnd"), 0, 0, 2000, QStringLiteral("END"));
    TextRecords lines;
    lines.appendField(QStringLiteral("Name"), 5);
    for (int i = 1; i <= records; ++i) lines.addRecord({QStringLiteral("N%1").arg(i)});
    r.setDataSource(lines);
    return r;
}

// Each page's bands as "section:record@top".
std::vector<QStringList> bands(const BandReport& r, int pageHeight) {
    std::vector<QStringList> pages;
    for (const BandReport::Page& page : r.layOut(pageHeight)) {
        QStringList names;
        for (const BandReport::Band& b : page) {
            QString s = b.section->name();
            if (b.record >= 0) s += QStringLiteral(":%1").arg(b.record + 1);
            names << s + QStringLiteral("@%1").arg(b.top);
        }
        pages.push_back(names);
    }
    return pages;
}

// "Line:first@top" to "Line:last@..." a hundred twips apart.
QStringList lines(int first, int last, int top) {
    QStringList out;
    for (int i = first; i <= last; ++i) out << QStringLiteral("Line:%1@%2").arg(i).arg(top + (i - first) * 100);
    return out;
}

TEST(BandReportTest, HeadersFootersAndDetailsFallOnThePagesAsTheirHeightsAllow) {
    struct Case {
        int records;
        bool reportFooter;
        std::vector<QStringList> pages;
    };
    // Pages of 3000 twips: room for 15 lines on the first (1200 + 15 x 100 = 2700, where the page footer
    // starts), 25 on the next.
    const QStringList first = {"Head@0", "Columns@1000"};
    const QStringList foot = {"Foot@2700"};
    const std::vector<Case> cases = {
        // No records: the headers, the report footer and the page footer on one page.
        {0, true, {first + QStringList{"End@1200", "Foot@2700"}}},
        {16, false, {first + lines(1, 15, 1200) + foot, QStringList{"Columns@0"} + lines(16, 16, 200) + foot}},
        // The report footer follows the last line while it fits above the page footer ...
        {11, true, {first + lines(1, 11, 1200) + QStringList{"End@2300", "Foot@2700"}}},
        // ... and goes to a page of its own, under the column headings, when it does not.
        {12, true, {first + lines(1, 12, 1200) + foot, {"Columns@0", "End@200", "Foot@2700"}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(bands(smallReport(c.records, c.reportFooter), 3000), c.pages) << c.records << " records";
}

TEST(BandReportTest, ABandTallerThanThePageStillPrintsOnePageAtATime) {
    BandReport r = smallReport(3, false);
    r.Sections(QStringLiteral("Line")).Height = 5000;
    const std::vector<QStringList> pages = bands(r, 3000);
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages[0], (QStringList{"Head@0", "Columns@1000", "Line:1@1200", "Foot@2700"}));
    EXPECT_EQ(pages[2], (QStringList{"Columns@0", "Line:3@200", "Foot@2700"}));
}

TEST(BandReportTest, TheLaidOutTextShowsEachBandsControlsWithTheirTexts) {
    BandReport r = smallReport(2);
    r.control(QStringLiteral("Head"), QStringLiteral("lblTitle")).Caption = QStringLiteral("Shop");
    ReportControl& end = r.control(QStringLiteral("End"), QStringLiteral("LBLEND"));
    end.Visible = false;
    end.FontName = QStringLiteral("Bamini");
    EXPECT_EQ(r.layoutText(3000), QStringLiteral("Page 1 of 1\n"
                                                 "  Head (report header) at 0\n"
                                                 "    lblTitle = \"Shop\"\n"
                                                 "  Columns (page header) at 1000\n"
                                                 "    lblName = \"Name\"\n"
                                                 "  Line (detail, record 1) at 1200\n"
                                                 "    txtName = \"N1\"\n"
                                                 "  Line (detail, record 2) at 1300\n"
                                                 "    txtName = \"N2\"\n"
                                                 "  End (report footer) at 1400\n"
                                                 "    lblEnd [Bamini] (hidden) = \"END\"\n"
                                                 "  Foot (page footer) at 2700\n"
                                                 "    Line1: rule\n"));
}

TEST(BandReportTest, RecordsHoldWhatTheirFieldsHold) {
    TextRecords records;
    records.appendField(QStringLiteral("Sl"), 3);
    records.appendField(QStringLiteral("Name"), 6);
    records.addRecord({QStringLiteral("1"), QStringLiteral("Pencils, box of ten")});
    records.addRecord({QStringLiteral("12345")});
    ASSERT_EQ(records.recordCount(), 2);
    EXPECT_EQ(records.fieldIndex(QStringLiteral("name")), 1);
    EXPECT_EQ(records.fieldIndex(QStringLiteral("Rate")), -1);
    EXPECT_EQ(records.value(0, 1), "Pencil");
    EXPECT_EQ(records.value(1, 0), "123");
    EXPECT_EQ(records.value(1, 1), "");
}

TEST(BandReportTest, ASectionOrControlThatIsNotThereRaises) {
    BandReport r = smallReport(1);
    EXPECT_THROW(r.control(QStringLiteral("Head"), QStringLiteral("lblNone")), RuntimeError);
    EXPECT_THROW(r.Sections(QStringLiteral("Section9")), RuntimeError);
    r.control(QStringLiteral("Line"), QStringLiteral("txtName")).DataField = QStringLiteral("Rate");
    EXPECT_THROW(r.layoutText(3000), RuntimeError);
}

class BandReportPrintTest : public KavrolTest {};

TEST_F(BandReportPrintTest, ItPrintsAllPagesOnTheCurrentPrinterWithoutADialog) {
    // 160 lines on A4: 138 fit on the first page between the 1200 twips of headings and the page footer.
    const BandReport r = smallReport(160);
    const size_t laidOut = r.layOut(r.a4PageHeight()).size();
    ASSERT_EQ(laidOut, 2u);

    FakePrinters printers;
    printers.installed = {QStringLiteral("Counter")};
    printers.systemDefault = QStringLiteral("Counter");
    r.printOut();
    ASSERT_EQ(printers.jobs.size(), 1u);
    EXPECT_EQ(printers.jobs[0].printer, "Counter");
    EXPECT_EQ(printers.jobs[0].pages, 2);
    EXPECT_EQ(printers.dialogsShown, 0);

    // No printer: nothing printed, and the caller hears of it.
    printers.systemDefault.clear();
    EXPECT_THROW(r.printOut(), RuntimeError);
    EXPECT_EQ(printers.jobs.size(), 1u);

    // A PDF file in place of the current printer gets the same pages.
    const QString pdf = folder() + QStringLiteral("/list.pdf");
    setCurrentPrinterToPdf(pdf);
    r.printOut();
    EXPECT_EQ(pdfPages(pdf), 2);
}

TEST_F(BandReportPrintTest, ThePreviewOpensAWindowOfItsOwnAndReturnsAtOnce) {
    std::vector<QWidget*> opened;
    setPrintPreviewObserver([&](QWidget* w) { opened.push_back(w); });
    QWidget* window = smallReport(3).preview();
    setPrintPreviewObserver(nullptr);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], window);
    ASSERT_NE(qobject_cast<QPrintPreviewDialog*>(window), nullptr);
    EXPECT_EQ(window->windowTitle(), "List");
    EXPECT_FALSE(window->isModal());
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->testAttribute(Qt::WA_DeleteOnClose));
    window->close();
}

}  // namespace
}  // namespace kavrol::test
