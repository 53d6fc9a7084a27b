// A 50-line sales bill printed through a stored layout of 12 body fields and 40 header and footer fields
// (25 lines a page: two pages), in text mode to the port's file, and previewed into Print3.txt.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>

#include "BenchData.h"
#include "ShopData.h"
#include "core/Database.h"
#include "core/Public_Dec.h"
#include "core/Settings.h"
#include "platform/TextFiles.h"
#include "platform/TextViewer.h"
#include "printing/engine/PrintRun.h"

namespace kavrol::bench {
namespace {

const QString kBill = QStringLiteral("ZBENCHPRINT");
constexpr qint64 kLayout = 900001;

QString cells(const QStringList& fields, int width) {
    QString text;
    for (const QString& f : fields) text += QStringLiteral("[%1,%2,L]<BR>").arg(f).arg(width);
    return text;
}

void addBillAndLayout() {
    DbTransaction tx(gConnection);
    const QDate date = lastTradingDay().addDays(1);
    for (int line = 1; line <= 50; ++line)
        gConnection.Execute(
            QStringLiteral(
                "INSERT INTO SALESITEMS (SalesNo, SalesDate, ItemCode, ItemQuantity, ItemRate, DiscountPercent, "
                "DiscountValue, TaxPercentage, ItemValue, SerialNo, BatchNo, ItemAddMethod, BrandCode, "
                "SalesType, EntryTypeOut) VALUES (?, ?, ?, 2, 50, 5, 5, 5, 95, ?, '', 0, 0, 1, 0)"),
            {kBill, date, 1 + line * 7, line});
    gConnection.Execute(
        QStringLiteral("INSERT INTO SALES (SalesNo, SalesDate, Customer, SalesMan, SalesType, TotalPrice, "
                       "SalesDiscount, PFCharges, SalesTax01, SalesTax02, NetAmount, ReceivedAmount, "
                       "CashAmount, RoundOffAmount, EntryType, EntryTypeOut, UserCode) VALUES "
                       "(?, ?, ?, 0, 1, 4750, 50, 25, 118.75, 118.75, 4962.5, 4962.5, 4962.5, 0, 0, "
                       "0, 100001)"),
        {kBill, date, kHotCustomerCode});
    const QString header = cells({"COMPANY NAME",
                                  "COMPANY SLOGAN",
                                  "COMPANY ADDRESSLINE01",
                                  "COMPANY ADDRESSLINE02",
                                  "COMPANY ADDRESSLINE03",
                                  "COMPANY ADDRESSLINE04",
                                  "COMPANY ADDRESSLINE05",
                                  "PHONE NO1",
                                  "PHONE NO2",
                                  "EMAIL ID",
                                  "OUR TINNO",
                                  "CUSTOMER ID",
                                  "CUSTOMER NAME",
                                  "CUSTOMER ADDRESSLINE01",
                                  "CUSTOMER ADDRESSLINE02",
                                  "CUSTOMER ADDRESSLINE03",
                                  "CUSTOMER ADDRESSLINE04",
                                  "CUSTOMER PHONE01",
                                  "CUSTOMER TINNO",
                                  "INVOICE NO",
                                  "INVOICE DATE",
                                  "SALESMAN NAME",
                                  "PAGE NO",
                                  "TOTAL PAGE COUNT"},
                                 40);
    QString body;
    for (const auto& [field, width] : {std::pair{"SL NO", 3},
                                       {"ITEM ID", 8},
                                       {"ITEM NAME", 20},
                                       {"ITEM QUANTITY", 8},
                                       {"UOM", 4},
                                       {"ITEM RATE", 9},
                                       {"ITEM DISC PERCENTAGE", 6},
                                       {"ITEM DISC VALUE", 8},
                                       {"ITEM TAX PERCENTAGE", 6},
                                       {"ITEM TAX VALUE", 8},
                                       {"BATCH NO", 8},
                                       {"ITEM VALUE", 10}})
        body += QStringLiteral("{|,1,L}[%1,%2,R]").arg(QLatin1String(field)).arg(width);
    body += QStringLiteral("{|,1,L}<BR>");
    const QString footer =
        cells({"SUB TOTAL", "QUANTITY TOTAL", "SALES DISCOUNTVALUE", "PACKING AND FORWARDING", "CHARGESNAME1",
               "CHARGESVALUE1", "CHARGESNAME2", "CHARGESVALUE2", "ROUNDED OF RS", "NET AMOUNT", "RECEIVED AMOUNT",
               "BALANCE AMOUNT", "CASH AMOUNT", "TOTAL", "RUPEES IN WORDS LINE01", "RUPEES IN WORDS LINE02"},
              40);
    gConnection.Execute(QStringLiteral("INSERT INTO PRINTINGPREFORMAT (FormatNo, FormatID, FormatName, PHeaderText, "
                                       "PBodyText, PFooterText, PBodyLines, FontName, FontSize, FormatCode, "
                                       "DefaultNumber) VALUES (?, 'ZB', 'Bench', ?, ?, ?, 25, 'Normal Size', 3, 1, 0)"),
                        {kLayout, header, body, footer});
    tx.commit();
}

void removeBillAndLayout() {
    gConnection.Execute(QStringLiteral("DELETE FROM SALESITEMS WHERE SalesNo = ?"), {kBill});
    gConnection.Execute(QStringLiteral("DELETE FROM SALES WHERE SalesNo = ?"), {kBill});
    gConnection.Execute(QStringLiteral("DELETE FROM PRINTINGPREFORMAT WHERE FormatNo = ?"), {kLayout});
}

// mode 0: the print run in text mode to the port's file; 1: the preview with its viewer.
void BM_PrintLayoutBill(benchmark::State& state) {
    const bool preview = state.range(0) == 1;
    const int errors = errorLogRows();
    QTemporaryDir folder;
    const QString appPath = gAppPath;
    gAppPath = folder.path();
    const QString port = folder.filePath(QStringLiteral("LPT1.prn"));
    setPortDevice(QStringLiteral("LPT1"), port);
    CONTROLS.DMPYN = true;
    removeBillAndLayout();
    addBillAndLayout();
    int viewers = 0;
    setTextViewerObserver([&](const QString&) { ++viewers; });
    for (auto _ : state) {
        if (preview) {
            Make_PreviewPreFormat(kBill, kLayout, QStringLiteral("SALES"), 0);
            state.PauseTiming();
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == QLatin1String("TextViewer")) delete w;
            state.ResumeTiming();
        } else {
            int fontSize = 0;
            Make_PrintPreFormat(kBill, kLayout, QStringLiteral("SALES"), fontSize, 1);
        }
    }
    QFile out(preview ? previewFilePath() : port);
    int lines = 0;
    if (out.open(QIODevice::ReadOnly)) lines = int(out.readAll().count("\r\n"));
    state.counters["lines"] = lines;
    setTextViewerObserver(nullptr);
    setPortDevice(QStringLiteral("LPT1"), QString());
    CONTROLS.DMPYN = false;
    gAppPath = appPath;
    removeBillAndLayout();
    if (preview && viewers != int(state.iterations())) state.SkipWithError("the viewer did not open");
    if (errorLogRows() != errors) state.SkipWithError("the print logged a failure");
}
BENCHMARK(BM_PrintLayoutBill)->ArgName("preview")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kavrol::bench
