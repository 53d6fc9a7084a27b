#include "printing/PrintFixture.h"

#include <QFile>

#include "core/Public_Dec.h"
#include "core/Settings.h"
#include "platform/Printer.h"
#include "platform/TextFiles.h"
#include "platform/TextViewer.h"
#include "printing/engine/PrintRun.h"
#include "support/FakePrinters.h"

namespace kavrol::test {

namespace {

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

void PrintTest::SetUp() {
    KavrolTest::SetUp();
    portFile = folder() + QStringLiteral("/LPT1.prn");
    setPortDevice(QStringLiteral("LPT1"), portFile);
    CONTROLS.DMPYN = true;
    setTextViewerObserver([this](const QString& path) { viewerOpened << path; });
}

void PrintTest::TearDown() {
    setTextViewerObserver(nullptr);
    CloseAllFiles();
    setPortDevice(QStringLiteral("LPT1"), QString());
    KavrolTest::TearDown();
}

qint64 PrintTest::addLayout(const QString& header, const QString& body, const QString& footer, int bodyLines,
                            int formatCode, const QString& fontName, double fontSize) {
    const qint64 number = scalar("SELECT COALESCE(MAX(FormatNo), 0) + 1 FROM PRINTINGPREFORMAT").toLongLong();
    exec(
        "INSERT INTO PRINTINGPREFORMAT (FormatNo, FormatID, FormatName, PHeaderText, PBodyText, PFooterText, "
        "PBodyLines, FontName, FontSize, FormatCode, BankCode, DefaultNumber) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, "
        "0)",
        {number, QStringLiteral("L%1").arg(number), QStringLiteral("Layout %1").arg(number), header, body, footer,
         bodyLines, fontName, fontSize, formatCode});
    return number;
}

void PrintTest::addItem(int code, const QString& ref, const QString& name) {
    exec("INSERT INTO ITEM (ItemCode, ItemRefNo, ItemName, SubQuantity, FormatDigits) VALUES (?, ?, ?, 1, 2)",
         {code, ref, name});
}

void PrintTest::addCustomer(int code, const QString& name) {
    exec("INSERT INTO CUSTOMER (CustCode, CustRefName, CustName) VALUES (?, ?, ?)",
         {code, QStringLiteral("C%1").arg(code), name});
}

void PrintTest::addBill(const QString& salesNo, int customer, const std::vector<BillLine>& lines) {
    const QDate date(2024, 4, 1);
    double total = 0;
    int serial = 0;
    for (const BillLine& l : lines) {
        const double value = l.quantity * l.rate;
        total += value;
        exec(
            "INSERT INTO SALESITEMS (SalesNo, SalesDate, ItemCode, ItemNotes, ItemQuantity, ItemRate, DiscountPercent, "
            "DiscountValue, TaxPercentage, ItemValue, SerialNo, ItemAddMethod, BrandCode, SalesType, EntryTypeOut) "
            "VALUES (?, ?, ?, ?, ?, ?, 0, 0, 0, ?, ?, 7, 0, 1, 0)",
            {salesNo, date, l.itemCode, l.notes, l.quantity, l.rate, value, ++serial});
    }
    exec(
        "INSERT INTO SALES (SalesNo, SalesDate, Customer, SalesType, TotalPrice, SalesDiscount, PFCharges, "
        "NetAmount, EntryType, EntryTypeOut, UserCode) VALUES (?, ?, ?, 1, ?, 0, 0, ?, 0, 0, 100001)",
        {salesNo, date, customer, total, total});
}

void PrintTest::addBillOf(const QString& salesNo, int count) {
    if (scalar("SELECT COUNT(*) FROM ITEM WHERE ItemCode = 1").toInt() == 0) addItem(1, "P01", "Pen");
    addBill(salesNo, 0, std::vector<BillLine>(size_t(count), BillLine{1, 1, 10}));
}

QByteArray PrintTest::portBytes() const { return fileBytes(portFile); }

QByteArray PrintTest::previewBytes() const { return fileBytes(previewFilePath()); }

QStringList PrintTest::previewLines() const {
    QString text = QString::fromLatin1(previewBytes());
    if (text.endsWith(QLatin1String("\r\n"))) text.chop(2);
    if (text.isEmpty()) return {};
    return text.split(QStringLiteral("\r\n"));
}

int printedPdfPages(const QString& docNo, qint64 formatNo, const QString& pdfFile) {
    const bool textMode = CONTROLS.DMPYN;
    CONTROLS.DMPYN = false;
    setCurrentPrinterToPdf(pdfFile);
    int fontSize = 0;
    Make_PrintPreFormat(docNo, formatNo, QStringLiteral("SALES"), fontSize, 1);
    installCurrentPrinter(nullptr);
    CONTROLS.DMPYN = textMode;
    return pdfPages(pdfFile);
}

}  // namespace kavrol::test
