// One layout per document kind on the shop's documents, printed in text mode to the port and compared
// with the committed golden text (control bytes written as <n>); the sales layout also on the page
// printer and to a PDF.
#include <QDir>
#include <QFile>

#include "core/Settings.h"
#include "platform/TextFiles.h"
#include "platform/TextViewer.h"
#include "printing/PrintDocuments.h"
#include "printing/PrintFixture.h"
#include "printing/engine/PrintRun.h"
#include "support/FakePrinters.h"

namespace kavrol::test {
namespace {

class DocumentKindsTest : public PrintDocumentsTest {
  protected:
    void SetUp() override {
        PrintDocumentsTest::SetUp();
        addShop();
        addDocuments();
        portFile = folder() + "/LPT1.prn";
        setPortDevice("LPT1", portFile);
        CONTROLS.DMPYN = true;
        setTextViewerObserver([](const QString&) {});
    }
    void TearDown() override {
        setTextViewerObserver(nullptr);
        CloseAllFiles();
        setPortDevice("LPT1", QString());
        PrintDocumentsTest::TearDown();
    }
    qint64 layout(const QString& header, const QString& body, const QString& footer, int bodyLines, int formatCode,
                  const QString& fontName = "Normal Size", double fontSize = 3) {
        const qint64 number = scalar("SELECT COALESCE(MAX(FormatNo), 0) + 1 FROM PRINTINGPREFORMAT").toLongLong();
        insert("PRINTINGPREFORMAT", {{"FormatNo", number},
                                     {"FormatID", QString("K%1").arg(number)},
                                     {"FormatName", QString("Kind %1").arg(formatCode)},
                                     {"PHeaderText", header},
                                     {"PBodyText", body},
                                     {"PFooterText", footer},
                                     {"PBodyLines", bodyLines},
                                     {"FontName", fontName},
                                     {"FontSize", fontSize},
                                     {"FormatCode", formatCode},
                                     {"DefaultNumber", 1}});
        return number;
    }
    QByteArray port() const {
        QFile f(portFile);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QString portFile;
};

const char* kItemBody = "[SL NO,3,R]{ ,1,L}[ITEM NAME,10,L][ITEM QUANTITY,8,R][ITEM RATE,9,R][ITEM VALUE,10,R]<BR>";
const char* kTotals =
    "{Total,31,L,B}[SUB TOTAL,10,R,B]<BR>[RUPEES IN WORDS LINE01,41,L,N,1]<BR>"
    "[RUPEES IN WORDS LINE02,41,L,N,1]<BR>{Page,5,L}[PAGE NO,2,R]{ of,3,L}[TOTAL PAGE COUNT,2,R]";

QString header(const char* number, const char* date, const char* party) {
    return QString("[COMPANY NAME,41,C,B,4]<BR>{No:,4,L}[%1,12,L]{Date:,13,R}[%2,12,R]<BR>[%3,41,L,N,1]<BR>")
        .arg(number, date, party);
}

TEST_F(DocumentKindsTest, EachKindPrintsItsDocumentThroughItsLayoutToThePort) {
    const struct {
        const char* kind;
        int formatCode;
        const char* docNo;
        QString header;
        QString body;
        QString footer;
        int bodyLines;
    } kinds[] = {
        {"SALES", 1, "S1", header("INVOICE NO", "INVOICE DATE", "CUSTOMER NAME"), kItemBody,
         QString(kTotals) + "<BR>{Net of tax,31,L}$[0]+[2]+[3],10,R", 2},
        {"SALESORDER", 2, "O7", header("SALES ORDER NO", "SALES ORDER DATE", "CUSTOMER NAME"), kItemBody, kTotals, 4},
        {"DC", 3, "C1", header("DC NO", "DC DATE", "CUSTOMER NAME"), kItemBody, kTotals, 4},
        {"PO", 4, "P1", header("PO NO", "PO DATE", "SUPPLIER NAME"), kItemBody, kTotals, 4},
        {"RECEIPT", 5, "R1", header("RECEIPT NO", "RECEIPT DATE", "CREDIT NAME"), "",
         "{Amount,31,L}[AMOUNT,10,R]<BR>[NARRATION LINE01,20,L]<BR>[NARRATION LINE02,30,L]<BR>"
         "[RUPEES IN WORDS LINE01,41,L]",
         1},
        {"PAYMENT", 6, "V1", header("PAYMENT NO", "PAYMENT DATE", "DEBIT NAME"), "",
         "{Amount,31,L}[AMOUNT,10,R]<BR>[NARRATION LINE01,41,L]<BR>[RUPEES IN WORDS LINE01,41,L]", 1},
        {"ITEM TRANSFER OUT", 7, "T1", header("INVOICE NO", "INVOICE DATE", "CUSTOMER NAME"), kItemBody, kTotals, 4},
        {"CHEQUE PRINT", 9, "V1", "[CHEQUEDATE,41,R]<BR>[CREDIT NAME,41,L]<BR>", "",
         "[RUPEES IN WORDS LINE01,30,L]<BR>[RUPEES IN WORDS LINE02,30,L][AMOUNT,11,R,B]", 1},
        {"KOT", 10, "O7", header("SALES ORDER NO", "SALES ORDER DATE", "SALESMAN NAME"),
         "[SL NO,3,R]{ ,1,L}[ITEM NAME,10,L][ITEM QUANTITY,8,R]<BR>", "{Total,12,L}[TOTAL,10,R]", 4},
        {"DELIVERY", 11, "S1", header("INVOICE NO", "INVOICE DATE", "CUSTOMER NAME"), kItemBody, kTotals, 4},
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.kind);
        QFile::remove(portFile);
        const qint64 number = layout(k.header, k.body, k.footer, k.bodyLines, k.formatCode);
        int fontSize = 0;
        Make_PrintPreFormat(k.docNo, number, k.kind, fontSize, 1);
        QString name = QString(k.kind).toLower().replace(' ', '-');
        expectGolden(name + ".txt", escaped(port()));
    }
}

TEST_F(DocumentKindsTest, TheSalesLayoutOnThePagePrinterAndToAPdf) {
    // The layout's sizes in points: 14 for the company, 9 for the party and the amount in words.
    QString totals = QString(kTotals).replace(",N,1]", ",N,9]");
    const qint64 number = layout(
        header("INVOICE NO", "INVOICE DATE", "CUSTOMER NAME").replace(",B,4]", ",B,14]").replace(",N,1]", ",N,9]"),
        kItemBody, totals + "<BR>{Net of tax,31,L}$[0]+[2]+[3],10,R", 2, 1, "Lucida Console", 11);
    CONTROLS.DMPYN = false;
    {
        FakePrinters printers;
        RecordingPrinter& recorder = printers.recordPrintObject();
        int fontSize = 0;
        Make_PrintPreFormat("S1", number, "SALES", fontSize, 1);
        QString text;
        for (const auto& line : recorder.lines)
            text += QString("%1 %2 %3|%4\n")
                        .arg(line.fontName)
                        .arg(line.fontSize)
                        .arg(line.bold ? "bold" : "normal", line.text);
        expectGolden("sales-page-printer.txt", text);
        EXPECT_EQ(recorder.documentsEnded, 1);
    }
    // The two layout pages of the bill, 22 lines, fit one sheet.
    EXPECT_EQ(printedPdfPages("S1", number, folder() + "/S1.pdf"), 1);
}

}  // namespace
}  // namespace kavrol::test

namespace kavrol::test {
namespace {

TEST_F(DocumentKindsTest, EveryRunStartsFreshAndFindsThePartyOfItsOwnKind) {
    const qint64 number = layout("[CUSTOMER ADDRESSLINE01,15,L]{|,1,L}[SUPPLIER ADDRESSLINE01,15,L]", "", "", 1, 1);
    const struct {
        const char* kind;
        const char* docNo;
        const char* line;
    } runs[] = {
        {"SALES", "S1", "4 Harbour Road |               "},
        {"ITEM TRANSFER OUT", "T1", "4 Harbour Road |               "},  // the transfer's customer
        {"PO", "P1", "               |9 Mill Street  "},
        {"CHEQUE PRINT", "V1", "               |               "},  // no party, none left from the run before
        {"KOT", "O7", "               |               "},           // the salesman, no customer
    };
    for (bool preview : {false, true}) {
        for (const auto& r : runs) {
            SCOPED_TRACE(QString("%1 %2").arg(r.kind).arg(preview).toStdString());
            QFile::remove(portFile);
            if (preview) {
                Make_PreviewPreFormat(r.docNo, number, r.kind, 0);
                QFile file(previewFilePath());
                ASSERT_TRUE(file.open(QIODevice::ReadOnly));
                EXPECT_EQ(file.readAll(), QByteArray(r.line) + "\r\n");
            } else {
                int fontSize = 0;
                Make_PrintPreFormat(r.docNo, number, r.kind, fontSize, 1);
                EXPECT_EQ(
                    escaped(port()),
                    QString("<27>@<18><18>%1<18>|<18>%2\n").arg(QString(r.line).left(15), QString(r.line).mid(16)));
            }
        }
    }
}

TEST_F(DocumentKindsTest, TheFreeQuantitySwitchComesFromTheCallerOrElseFromTheLayoutsBody) {
    // Bill S1: Pen 5 at 100, Soap, and a free Pen of 1.
    const qint64 withFree = layout("", "[ITEM NAME,5,L][ITEM QUANTITY,5,R][free quantity,0,R]<BR>", "", 5, 1);
    const qint64 without = layout("", "[ITEM NAME,5,L][ITEM QUANTITY,5,R]<BR>", "", 5, 1);
    const struct {
        qint64 layout;
        std::optional<bool> freeQuantity;
        QStringList lines;
    } cases[] = {
        {withFree, std::nullopt, {"Pen      5", "Soap  2.05"}},
        {withFree, true, {"Pen      5", "Soap  2.05"}},
        {withFree, false, {"Pen      5", "Soap  2.05", "Pen      1"}},
        {without, std::nullopt, {"Pen      5", "Soap  2.05", "Pen      1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString("%1 %2").arg(c.layout).arg(c.freeQuantity ? int(*c.freeQuantity) : -1).toStdString());
        Make_PreviewPreFormat("S1", c.layout, "SALES", 0, c.freeQuantity);
        QStringList lines = QString::fromLatin1([&] {
                                QFile f(previewFilePath());
                                return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
                            }())
                                .split("\r\n");
        lines.removeAll(QString());
        EXPECT_EQ(lines, c.lines);
    }
}

}  // namespace
}  // namespace kavrol::test
