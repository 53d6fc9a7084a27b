// The invoice's page line budget and page body: the line width, the settings and texts the budget sets up,
// the pieces of the terms and the words, the item box's lines, and pages of exactly the page length under
// every switch that changes the heading or the foot.
#include <QFile>
#include <QRegularExpression>
#include <functional>

#include "core/Settings.h"
#include "platform/MsgBox.h"
#include "platform/Printer.h"
#include "printing/InvoiceFixture.h"
#include "printing/invoice/InvoicePage.h"
#include "printing/invoice/InvoicePageBody.h"
#include "printing/invoice/InvoicePageBudget.h"
#include "printing/invoice/InvoicePrintSettings.h"

namespace kavrol::test {
namespace {

using namespace salesprint;

class InvoicePageTest : public InvoiceTest {
  protected:
    // Only the columns given print, each with its width.
    void onlyColumns(const QVariantMap& widths, bool verticalLines, int gap) {
        static const char* const switches[][2] = {{"SerialNumberPrint", "SlNoColWidth"},
                                                  {"ItemReferencePrint", "ItemRefColWidth"},
                                                  {"ItemNamePrint", "ItemNameColWidth"},
                                                  {"LocationReferencePrint", "LocationRefColWidth"},
                                                  {"BatchNumberPrint", "BatchNoColWidth"},
                                                  {"ExpiryDatePrint", "ExpiryDateColWidth"},
                                                  {"QuantityPrint", "QuantityColWidth"},
                                                  {"UOMPrint", "UOMColWidth"},
                                                  {"ItemRatePrint", "ItemRateColWidth"},
                                                  {"DiscountPercentPrint", "DiscountPercentColWidth"},
                                                  {"DiscountValuePrint", "DiscountValueColWidth"},
                                                  {"ItemWiseTaxPercentPrint", "ItemWiseTaxPercentColWidth"},
                                                  {"ItemWiseTaxValuePrint", "ItemWiseTaxValueColWidth"},
                                                  {"ItemValuePrint", "ItemValueColWidth"}};
        for (const auto& column : switches) {
            const bool on = widths.contains(column[1]);
            setControls({{column[0], on ? 1 : 0}, {column[1], on ? widths[column[1]] : QVariant(0)}});
        }
        setControls({{"PrintVerticalLinesYN", verticalLines ? 1 : 0},
                     {"SpaceBetweenColumnsPrint", gap > 0 ? 1 : 0},
                     {"SpaceBetweenColumns", gap}});
    }
    // The budget of the bill on the model, after the settings are loaded as a print loads them.
    int budget() {
        Set_PrintVariables();
        return TotalItemPrintLines(*doc);
    }
    // The item box of one page of the given budget.
    QStringList body(int lines) {
        QStringList printed;
        gInvoiceRun.Printer = &recorder;
        recorder.lines.clear();
        const bool textMode = CONTROLS.DMPYN;
        CONTROLS.DMPYN = false;
        int left = lines, count = 0;
        EXPECT_TRUE(Default_InvoicePrint_PageBody(left, 0, count, gInvoicePrint.ItemName.width, *doc));
        CONTROLS.DMPYN = textMode;
        EXPECT_EQ(count, lines - left);
        for (const auto& line : recorder.lines) printed << line;
        return printed;
    }

    struct Recorder : PrintObject {
        QStringList lines;
        QString DeviceName() const override { return "recorder"; }
        void Print(const QString& text) override { lines << text; }
        void NewPage() override {}
        void EndDoc() override {}
    } recorder;
};

TEST_F(InvoicePageTest, TheLineWidth) {
    billOf(1);
    saveBill();
    const QVariantMap columns = {{"SlNoColWidth", 4},
                                 {"ItemNameColWidth", 30},
                                 {"QuantityColWidth", 8},
                                 {"ItemRateColWidth", 9},
                                 {"ItemValueColWidth", 10}};
    onlyColumns(columns, false, 2);
    budget();
    EXPECT_EQ(gInvoiceRun.LineWidth, 71);
    onlyColumns(columns, true, 2);
    budget();
    EXPECT_EQ(gInvoiceRun.LineWidth, 67);

    // Serial 4, name 30, quantity 8, rate 10, amount 12 with vertical lines: 70, the headings exactly as wide.
    onlyColumns({{"SlNoColWidth", 4},
                 {"ItemNameColWidth", 30},
                 {"QuantityColWidth", 8},
                 {"ItemRateColWidth", 10},
                 {"ItemValueColWidth", 12}},
                true, 0);
    budget();
    EXPECT_EQ(gInvoiceRun.LineWidth, 70);
    const QStringList heading = invoicePageHeading(*doc, true, false);
    EXPECT_EQ(heading[heading.size() - 2], "|Sl. |PARTICULARS                   |    Qnty|      Rate|      Amount|");
    // The customer lines' left part is 37 wide, the company's tax number fields 24 each.
    const int to = int(heading.indexOf(QRegularExpression("^\\|To\\. .*")));
    EXPECT_EQ(heading[to], "|To.  Ravi Stores" + QString(21, ' ') + "   Invoice No: INV/41          |");
    EXPECT_TRUE(
        heading.contains("|  TIN NO: 33012345678" + QString(13, ' ') + "  CST NO: 774411" + QString(18, ' ') + "|"));

    // Without the amount column the heading ends after the last separator.
    onlyColumns({{"SlNoColWidth", 4}, {"ItemNameColWidth", 30}}, false, 0);
    budget();
    EXPECT_EQ(invoicePageHeading(*doc, true, false).at(heading.size() - 2).size(), 35);
    EXPECT_EQ(invoicePageHeading(*doc, true, false).at(heading.size() - 2), "|Sl. PARTICULARS" + QString(19, ' '));
}

TEST_F(InvoicePageTest, ColumnHeadingsFollowTheirWidths) {
    struct Case {
        int column;
        short width;
        const char* heading;
    };
    const Case cases[] = {
        {kLocationColumn, 7, "Loc"},        {kLocationColumn, 8, "Location"},
        {kQuantityColumn, 8, "Qnty"},       {kQuantityColumn, 9, "Quantity"},
        {kDiscountPercentColumn, 5, "D %"}, {kDiscountPercentColumn, 6, "Disc %"},
        {kDiscountValueColumn, 8, "D Val"}, {kDiscountValueColumn, 9, "Disc.Val."},
        {kTaxPercentColumn, 5, "T %"},      {kTaxPercentColumn, 6, "Tax %"},
        {kTaxValueColumn, 8, "T Val"},      {kTaxValueColumn, 9, "Tax.Val."},
        {kBatchColumn, 5, "Batch No"},      {kAmountColumn, 3, "Amount"},
    };
    for (const Case& c : cases) EXPECT_EQ(invoiceColumnHeading(c.column, c.width), c.heading) << c.width;
    CONTROLS.RefNo = "Lot";
    EXPECT_EQ(invoiceColumnHeading(kBatchColumn, 5), "Lot");
}

// The phone and mail lines of the company block take only the parts that have text.
TEST_F(InvoicePageTest, TheCompanysPhoneAndMailLines) {
    billOf(1);
    struct Case {
        const char* columns;
        const char* tel;   // the phone line, empty when there is none
        const char* mail;  // the mail line
    };
    const Case cases[] = {
        {"CoPhone1 = '0452-1', CoPhone2 = '0452-2', FaxNumber = '0452-3', EMailID = 'a@b.in', WebPage = 'www.b.in'",
         "Tel: 0452-1/0452-2  Fax: 0452-3", "Email: a@b.in  Website: www.b.in"},
        {"CoPhone1 = NULL, CoPhone2 = '0452-2', FaxNumber = NULL, EMailID = NULL, WebPage = 'www.b.in'", "Tel: /0452-2",
         "Website: www.b.in"},
        {"CoPhone1 = '', CoPhone2 = NULL, FaxNumber = '0452-3', EMailID = 'a@b.in', WebPage = ''", "Fax: 0452-3",
         "Email: a@b.in"},
        {"CoPhone1 = NULL, CoPhone2 = '', FaxNumber = NULL, EMailID = '', WebPage = NULL", "", ""},
    };
    for (const Case& c : cases) {
        exec(QString("UPDATE COMPANY SET ") + c.columns);
        budget();
        QStringList found, expected;
        for (const QString& line : invoicePageHeading(*doc, true, false))
            if (QRegularExpression("(Tel|Fax|Email|Website): ").match(line).hasMatch()) found << line.trimmed();
        for (const char* line : {c.tel, c.mail})
            if (*line) expected << line;
        EXPECT_EQ(found, expected) << c.columns;
    }
}

// What the budget sets up: the run afresh, the invoice's settings, the words, the slots that print and the
// order details switched off.
TEST_F(InvoicePageTest, TheBudgetSetsTheRunUp) {
    billOf(3);
    saveBill();
    setControls({{"CustomerOrderDetailsYN", 1}});
    gInvoiceRun.ValueTotal = 99;
    gInvoiceRun.BroughtForwardDue = true;
    gInvoiceRun.PageNo = 7;
    // Heading: 3 invoice heading, 6 company, 2 tax numbers, a rule, 5 customer lines, a rule, the column
    // headings and a rule. Foot: the rule, the sub-total, discount, packing, 2 VAT, rule, total, 3 round-off,
    // rule, words, rule, 4 terms, 6 signature.
    EXPECT_EQ(budget(), 66 - 20 - 24);
    EXPECT_EQ(gInvoiceRun.ItemLinesPerPage, 22);
    EXPECT_EQ(gInvoiceRun.ValueTotal, 0);
    EXPECT_FALSE(gInvoiceRun.BroughtForwardDue);
    EXPECT_EQ(gInvoiceRun.PageNo, 0);
    EXPECT_EQ(gInvoiceRun.BodyPageNo, 1);
    EXPECT_EQ(gInvoiceRun.NextRow, 1);
    EXPECT_FALSE(gInvoicePrint.CustomerOrderDetailsYN);
    EXPECT_EQ(gInvoicePrint.InvoiceHeading, "TAX INVOICE");
    EXPECT_EQ(gInvoicePrint.InvoicePageLength, 66);
    EXPECT_EQ(gInvoicePrint.InvoiceEjectLength, 3);
    EXPECT_EQ(gInvoicePrint.AuthorisedDesignation, "Partner");
    EXPECT_EQ(gInvoiceRun.Customer.CustOffAdd5, "Tamil Nadu");
    EXPECT_EQ(gInvoiceRun.AmountInWords, "Rupees in Words : (Twenty Nine Thousand Eight Hundred Fifty One Only)");
    // VAT at 5 % and 12.5 % print; the freight slot is on without an amount, slot 3 has an amount but is off.
    EXPECT_EQ(gInvoiceRun.TaxSlotLines, 2);
    doc->controls().slotBox(3).Text = "12.00";
    budget();
    EXPECT_EQ(gInvoiceRun.TaxSlotLines, 2);
    EXPECT_FALSE(invoiceSlotPrints(*doc, 3));
    EXPECT_FALSE(invoiceSlotPrints(*doc, 8));
    EXPECT_TRUE(invoiceSlotPrints(*doc, 2));

    // A grid without lines gives 0 and leaves the run as it was.
    gInvoiceRun.PageNo = 5;
    newBill();
    EXPECT_EQ(budget(), 0);
    EXPECT_EQ(gInvoiceRun.PageNo, 5);
}

TEST_F(InvoicePageTest, TheTermsAreCutIntoTenPiecesOfTheInnerWidth) {
    billOf(1);
    onlyColumns({{"ItemNameColWidth", 39}, {"ItemValueColWidth", 10}}, true, 0);  // W = 52
    const QString letters = "abcdefghijklmnopqrstuvwxy";
    setControls(
        {{"TermsAndConditions", QString(letters + "\r\n" + letters).repeated(3) + "0123456789" + QString(10, 'z')}});
    budget();
    ASSERT_EQ(gInvoiceRun.LineWidth, 52);
    EXPECT_EQ(gInvoiceRun.TermsLines[0], letters + letters);
    EXPECT_EQ(gInvoiceRun.TermsLines[2], letters + letters);
    EXPECT_EQ(gInvoiceRun.TermsLines[3], "0123456789" + QString(10, 'z'));
    EXPECT_EQ(gInvoiceRun.TermsLines[4], QString());

    // Past ten pieces the text is lost (the column holds 468 characters: W = 42 here).
    onlyColumns({{"ItemNameColWidth", 29}, {"ItemValueColWidth", 10}}, true, 0);
    setControls({{"TermsAndConditions", QString(400, 'x') + QString(60, 'y')}});
    budget();
    ASSERT_EQ(gInvoiceRun.LineWidth, 42);
    for (const QString& piece : gInvoiceRun.TermsLines) EXPECT_EQ(piece, QString(40, 'x'));

    setControls({{"TermsAndConditions", "Short terms."}});
    budget();
    EXPECT_EQ(gInvoiceRun.TermsLines[0], "Short terms.");
    EXPECT_EQ(gInvoiceRun.TermsLines[1], QString());
}

// The words fill the inner width, then run on under the parenthesis at fixed places: with W = 80 up to 78
// characters take one line, 79 to 137 two, 138 or more three, and the rest is lost.
TEST_F(InvoicePageTest, TheWordsBreakAtFixedPlaces) {
    billOf(1);
    onlyColumns({{"ItemNameColWidth", 67}, {"ItemValueColWidth", 10}}, true, 0);  // W = 80
    budget();
    ASSERT_EQ(gInvoiceRun.LineWidth, 80);
    const QString p = "Rupees in Words : (";
    const auto wordsOf = [&](int length, bool lastPage) {
        QString words = p;
        for (int i = 0; words.size() < length; ++i) words += QChar('a' + i % 26);
        gInvoiceRun.AmountInWords = words;
        const QStringList foot = invoicePageFoot(*doc, lastPage);
        const int from = int(foot.indexOf(QRegularExpression("^\\|-+\\|$"), 2)) + 1;
        const int to = int(foot.indexOf(QRegularExpression("^\\|-+\\|$"), from));
        return foot.mid(from, to - from);
    };
    EXPECT_EQ(wordsOf(78, true).size(), 1);
    EXPECT_EQ(wordsOf(79, true).size(), 2);
    EXPECT_EQ(wordsOf(137, true).size(), 2);
    const QStringList three = wordsOf(200, true);
    ASSERT_EQ(three.size(), 3);
    EXPECT_EQ(three[0], "|" + gInvoiceRun.AmountInWords.left(78) + "|");
    EXPECT_EQ(three[1], "|" + QString(19, ' ') + gInvoiceRun.AmountInWords.mid(78, 59) + "|");
    EXPECT_EQ(three[2], "|" + QString(19, ' ') + gInvoiceRun.AmountInWords.mid(137, 59) + "|");
    // A continued page keeps the lines, without the amount.
    const QStringList continued = wordsOf(200, false);
    EXPECT_EQ(continued, QStringList({"|Rupees in Words : " + QString(60, ' ') + "|", "|" + QString(78, ' ') + "|",
                                      "|" + QString(78, ' ') + "|"}));
    EXPECT_EQ(wordsOf(60, false), QStringList({"|" + QString(78, ' ') + "|"}));
}

// With more lines than one item box holds, every page carries its number: the box loses a line.
TEST_F(InvoicePageTest, ThePageNumberLineCountsOnlyWhenTheBillNeedsAnotherPage) {
    CONTROLS.RoundYN = false;  // the same foot for every bill of all four items
    setControls({{"PageNumberYN", 0}});
    billOf(4);
    const int box = budget();
    setControls({{"PageNumberYN", 1}});
    EXPECT_EQ(budget(), box);
    newBill();
    billOf(box);
    EXPECT_EQ(budget(), box);
    newBill();
    billOf(box + 1);
    EXPECT_EQ(budget(), box - 1);
    setControls({{"PageNumberYN", 0}});
    EXPECT_EQ(budget(), box);
}

TEST_F(InvoicePageTest, TheItemBoxWithGapLinesAndTheBroughtForwardLine) {
    onlyColumns({{"SlNoColWidth", 4}, {"ItemRefColWidth", 8}, {"ItemNameColWidth", 30}, {"ItemValueColWidth", 10}},
                true, 0);
    setControls({{"ItemLineGapYN", 1}});
    billOf(4);
    budget();
    gInvoiceRun.NextRow = 1;
    const QString blank = "|    |        |                              |          |";
    QStringList page = body(5);
    EXPECT_EQ(page, QStringList({"|1   |ALM01   |Steel Almirah 4 Door          |  25000.70|", blank,
                                 "|2   |CHR02   |Plastic Chair Armless         |   2582.00|", blank,
                                 "|3   |ROD03   |Steel Rod 12mm                |    805.63|"}));
    EXPECT_DOUBLE_EQ(gInvoiceRun.ValueTotal, 25000.70 + 2582.00 + 805.63);
    // The next page opens with the brought-forward line, its label over the ID and name cells (39 wide).
    gInvoiceRun.BroughtForwardDue = true;
    gInvoiceRun.BodyPageNo = 2;
    page = body(4);
    EXPECT_EQ(page, QStringList({"|    |Brought Forward...                     |  28388.33|",
                                 "|4   |TBL04   |Teak Dining Table Six Seater S|  23999.99|", blank, blank}));
    EXPECT_FALSE(gInvoiceRun.BroughtForwardDue);

    // Without the ID column the label takes the name cell alone; a box of two lines holds the brought-forward
    // line and one item.
    onlyColumns({{"SlNoColWidth", 4}, {"ItemNameColWidth", 30}, {"ItemValueColWidth", 10}}, true, 0);
    budget();
    gInvoiceRun.NextRow = 2;
    gInvoiceRun.BroughtForwardDue = true;
    gInvoiceRun.BodyPageNo = 2;
    page = body(2);
    EXPECT_EQ(page, QStringList({"|    |Brought Forward...            |      0.00|",
                                 "|2   |Plastic Chair Armless         |   2582.00|"}));
}

// The cells of an item line: numbers "0.00", the quantity in the item's decimals, the location by the item's
// code, and the line's tax (value times percentage) in the tax value column.
TEST_F(InvoicePageTest, TheCellsOfAnItemLine) {
    onlyColumns({{"SlNoColWidth", 3},
                 {"LocationRefColWidth", 9},
                 {"BatchNoColWidth", 3},
                 {"ExpiryDateColWidth", 8},
                 {"QuantityColWidth", 7},
                 {"DiscountPercentColWidth", 6},
                 {"DiscountValueColWidth", 7},
                 {"ItemWiseTaxPercentColWidth", 6},
                 {"ItemWiseTaxValueColWidth", 8}},
                false, 1);
    billOf(3);
    doc->grdItem().setTextMatrix(1, SalesGridLayout::ExpDate, " Mar-2027 ");
    doc->grdItem().setTextMatrix(1, SalesGridLayout::DisPercent, "2.5");
    doc->grdItem().setTextMatrix(1, SalesGridLayout::DisValue, "625");
    budget();
    gInvoiceRun.NextRow = 1;
    const QStringList page = body(3);
    // Without the amount column a line ends with the separator and no bar; the amounts still add up.
    EXPECT_EQ(page[0], "|1   Godown 1  A1  Mar-2027       2   2.50  625.00   5.00  1250.04 ");
    EXPECT_EQ(page[2], "|3             R7            12.500   0.00    0.00   5.00    40.28 ");
    EXPECT_DOUBLE_EQ(gInvoiceRun.ValueTotal, 25000.70 + 2582.00 + 805.63);
    EXPECT_EQ(Get_LocationName(1), "Godown 1");
    EXPECT_EQ(Get_LocationName(2), "");
    EXPECT_EQ(Get_LocationName(99), "");
}

// Every page is exactly the page length, then the eject lines, whatever the switches that change the heading
// and the foot; the brought-forward line opens every page after the first, and the last page carries the total.
TEST_F(InvoicePageTest, EveryPageIsExactlyThePageLength) {
    struct Case {
        const char* name;
        QVariantMap controls;
        std::function<void()> more;
    };
    const Case cases[] = {
        {"as set up", {}, {}},
        {"gap lines", {{"ItemLineGapYN", 1}}, {}},
        {"terms off, their word on", {{"TermsAndConditionsYN", 0}}, {}},
        {"terms on without text", {{"TermsAndConditions", QVariant(QMetaType::fromType<QString>())}}, {}},
        {"no terms at all", {{"TermsAndConditionsYN", 0}, {"TermsConditionsWordYN", 0}}, {}},
        {"no headings",
         {{"InvoiceHeadingYN", 0}, {"CompanySalesTaxYN", 0}},
         [] { CONTROLS.HeadingOnInvoiceYN = false; }},
        {"no page numbers", {{"PageNumberYN", 0}}, {}},
        {"signature on two lines",
         {},
         [this] { exec("UPDATE COMPANY SET CoName = 'Sri Ganesh Furnitures and Steel Works'"); }},
        {"no receiver, no designation", {{"ReceiverSignatureYN", 0}, {"AuthorisedDesignationYN", 0}}, {}},
        {"fourth address line", {}, [this] { exec("UPDATE CUSTOMER SET CustOffAdd4 = 'Near Bus Stand'"); }},
        {"no round-off", {}, [] { CONTROLS.RoundYN = false; }},
        {"no amount column", {{"ItemValuePrint", 0}}, {}},
        {"plain layout", {}, [this] { plainLayout(); }},
        {"words on three lines", {}, [this] { plainLayout(); }},
        {"fax and web page only",
         {},
         [this] {
             exec("UPDATE COMPANY SET CoPhone1 = NULL, CoPhone2 = '', EMailID = NULL, WebPage = 'www.example.in'");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setControls(c.controls);
        if (c.more) c.more();
        pageLength(54, 2);
        newBill();
        billOf(25, QString(c.name) == "words on three lines" ? 700000 : 0);
        saveBill();
        QFile::remove(portFile);
        const QStringList pages = pagesOf(printInvoice(), 54, 2);
        ASSERT_GE(pages.size(), 2);
        EXPECT_EQ(QString(pages.join('\n')).count("Brought Forward."), pages.size() - 1);
        const QRegularExpression total("\\|\\s+Total\\s+:");
        EXPECT_TRUE(pages.last().contains(total));
        for (int i = 0; i + 1 < pages.size(); ++i) EXPECT_FALSE(pages[i].contains(total)) << i;
        // Put back what the case changed.
        setUpShop();
        for (const char* table : {"SALES", "SALESITEMS", "ACCTRANS"}) exec(QString("DELETE FROM ") + table);
    }
}

}  // namespace
}  // namespace kavrol::test
