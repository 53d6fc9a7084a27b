#include <QFile>
#include <QRegularExpression>

#include "core/ExportHtml.h"
#include "support/Fixture.h"

namespace kavrol::test {
namespace {

const QString kWhite =
    "<table border='1' cellpadding='0' cellspacing='0' width='100%' style='font-family: Tahoma; font-size: 10pt' "
    "font-family: Tahoma; font-size:2 ;border-style: solid; border-color: #FFFFFF' bordercolor='#FFFFFF' "
    "bgcolor='#FFFFFF';>";
const QString kGrey =
    "<table border='1' cellpadding='0' cellspacing='0' width='100%' style='font-family: Tahoma; font-size: 10pt' "
    "font-family: Tahoma; font-size:2 ;border-style: solid; border-color: #FFFFFF' bordercolor='#FFFFFF' "
    "bgcolor='#EBEBEB' #EBEBEB';>";

class ExportHtmlTest : public KavrolTest {
  protected:
    void SetUp() override {
        KavrolTest::SetUp();
        gCoName = "Ravi & Sons <Traders>";
        gUserName = QString::fromUtf8("Müller");
        gWorkingDate = QDate(2026, 3, 9);
    }
    // The page's lines; the file must be plain ASCII with CR LF endings.
    QStringList pageLines(const QString& file) {
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        for (char ch : bytes) EXPECT_GE(static_cast<signed char>(ch), 0) << "non-ASCII byte";
        EXPECT_TRUE(bytes.endsWith("\r\n"));
        QStringList lines = QString::fromLatin1(bytes).split("\r\n");
        lines.removeLast();
        return lines;
    }
    void expectFooter(const QString& line) {
        static const QRegularExpression footer(
            "^<font face='Tahoma' size='1'>Prepared on 09/03/2026 [0-2][0-9]:[0-5][0-9]:[0-5][0-9] By : "
            "M&#252;ller</font>$");
        EXPECT_TRUE(footer.match(line).hasMatch()) << line.toStdString();
    }
    // A top-level widget: the fixture's tear-down deletes it.
    ProgressBar& progress = *new ProgressBar;
};

TEST_F(ExportHtmlTest, WritesThePageWithTheShownColumnsAndEscapedTexts) {
    GridModel grid(nullptr, 6, 4);
    const char* rows[6][4] = {{"Mode", "Name", "Hidden", "Amount"}, {"Cash", "<b>Kumar</b>", "h", "1250.50"},
                              {"Cash", "A & B", "h", ""},           {"Card", "12-A", "h", "Cash"},
                              {"", "", "h", "1,25,000.00"},         {"", "\xe2\x82\xb9 Rupee", "h", "-7"}};
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 4; ++c) grid.setTextMatrix(r, c, QString::fromUtf8(rows[r][c]));
    grid.setColWidth(2, 0);

    const QString file = folder() + "/sales.htm";
    ASSERT_TRUE(ExportToHTML(file, "Sales & Returns", grid, progress));
    const QStringList lines = pageLines(file);
    const QStringList expected = {"<HTML>", kWhite, "Ravi &amp; Sons &lt;Traders&gt;", "<br>", kWhite,
                                  "Sales &amp; Returns", "<br>", kGrey, "<TR>", "<TH>Mode", "<TH>Name", "<TH>Amount",
                                  "<TR>", "<TD >Cash", "<TD >&lt;b&gt;Kumar&lt;/b&gt;", "<TD ALIGN=RIGHT>1250.50",
                                  // Column 0 repeats the row above: blanked; an empty cell elsewhere shows "-".
                                  "<TR>", "<TD></TD>", "<TD >A &amp; B", "<TD ALIGN=CENTER>-</TD>",
                                  // Column 3 is never blanked for repeating.
                                  "<TR>", "<TD >Card", "<TD >12-A", "<TD >Cash", "<TR>", "<TD ALIGN=CENTER>-</TD>",
                                  "<TD ALIGN=CENTER>-</TD>", "<TD ALIGN=RIGHT>1,25,000.00",
                                  // An empty cell under another empty cell in the first two columns is blanked.
                                  "<TR>", "<TD></TD>", "<TD >&#8377; Rupee", "<TD ALIGN=RIGHT>-7", "</table>"};
    ASSERT_EQ(lines.size(), expected.size() + 2);
    for (int i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[i], expected[i]) << "line " << i + 1;
    expectFooter(lines[expected.size()]);
    EXPECT_EQ(lines.last(), "</HTML>");

    EXPECT_FALSE(progress.shown());
    EXPECT_EQ(progress.Value(), 10);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ERRENTRY").toInt(), 0);
}

TEST_F(ExportHtmlTest, AListPageHasNoCompanyLineAndOnlyColumnsWiderThanFive) {
    ListModel list;
    list.addColumn("Code", 0);
    list.addColumn("Flag", 4);
    list.addColumn("Customer <Name>", 1200);
    list.addColumn("Balance", 900);
    for (auto [name, balance] : {std::pair{"Ravi", "120.50"}, std::pair{"Ravi", ""}}) {
        const int k = list.Add("C");
        list.setSubItems(k, 1, "Y");
        list.setSubItems(k, 2, name);
        list.setSubItems(k, 3, balance);
    }
    const QString file = folder() + "/customers.htm";
    ASSERT_TRUE(ExportToHTMLForLvw(file, "Customer List", list, progress));
    const QStringList lines = pageLines(file);
    const QStringList expected = {"<HTML>", kWhite, "Customer List", "<br>", kGrey, "<TR>", "<TH>Customer &lt;Name&gt;",
                                  "<TH>Balance", "<TR>", "<TD >Ravi", "<TD ALIGN=RIGHT>120.50",
                                  // No repeat blanking and no "-" in a list.
                                  "<TR>", "<TD >Ravi", "<TD >", "</table>"};
    ASSERT_EQ(lines.size(), expected.size() + 2);
    for (int i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[i], expected[i]) << "line " << i + 1;
    expectFooter(lines[expected.size()]);
    EXPECT_EQ(lines.last(), "</HTML>");
}

TEST_F(ExportHtmlTest, AFileThatCannotBeOpenedGivesFalseAndIsLogged) {
    GridModel grid;
    EXPECT_FALSE(ExportToHTML(folder() + "/no such folder/x.htm", "Report", grid, progress));
    EXPECT_EQ(scalar("SELECT ModuleName FROM ERRENTRY WHERE FormName = 'modGenRoutines'").toString(), "ExportToHTML");
    EXPECT_FALSE(progress.shown());
    ListModel list;
    EXPECT_FALSE(ExportToHTMLForLvw(folder(), "Report", list, progress)) << "a folder is no file";
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ERRENTRY WHERE ModuleName = 'ExportToHTMLForLvw'").toInt(), 1);
}

TEST_F(ExportHtmlTest, APageCutShortByAFullDiskIsNotReportedAsExported) {
    if (!QFile::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    GridModel small(nullptr, 2, 2);
    EXPECT_FALSE(ExportToHTML("/dev/full", "Report", small, progress)) << "the page never reached the disk";

    // A page bigger than the write buffer fails inside the writers.
    GridModel big(nullptr, 2000, 5);
    for (int r = 0; r < 2000; ++r)
        for (int c = 0; c < 5; ++c) big.setTextMatrix(r, c, QString("Row %1 column %2").arg(r).arg(c));
    EXPECT_FALSE(ExportToHTML("/dev/full", "Report", big, progress));
    EXPECT_GE(scalar("SELECT COUNT(*) FROM ERRENTRY WHERE FormName = 'Public_Dec' AND ModuleName LIKE 'Grid%'").toInt(),
              1);
    EXPECT_FALSE(progress.shown());
}

}  // namespace
}  // namespace kavrol::test
