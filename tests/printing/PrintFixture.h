#pragma once
// Layouts, a small shop and its documents for the tests of the document print engine. The port "LPT1"
// writes into a file of the test's folder; text printing is on unless a test turns it off.
#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

#include "support/Fixture.h"
#include "support/GoldenFiles.h"

namespace kavrol::test {

struct BillLine {
    int itemCode = 0;
    double quantity = 1;
    double rate = 0;
    QString notes{};
};

// Prints the document with the layout on the page printer into a PDF file; returns its pages, -1 when
// no PDF was written.
int printedPdfPages(const QString& docNo, qint64 formatNo, const QString& pdfFile);

class PrintTest : public KavrolTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // A stored layout; returns its FormatNo.
    qint64 addLayout(const QString& header, const QString& body, const QString& footer, int bodyLines,
                     int formatCode = 1, const QString& fontName = QStringLiteral("Normal Size"), double fontSize = 3);

    void addItem(int code, const QString& ref, const QString& name);
    void addCustomer(int code, const QString& name);
    // A sales bill of the first series for the customer: its lines (SerialNo 1, 2, ...) and totals.
    void addBill(const QString& salesNo, int customer, const std::vector<BillLine>& lines);
    // A bill of count lines of item 1 (quantity 1, rate 10 each).
    void addBillOf(const QString& salesNo, int count);

    // What the port received, and the lines of the preview file.
    QByteArray portBytes() const;
    QByteArray previewBytes() const;
    QStringList previewLines() const;

    // The files the text viewer was opened on.
    QStringList viewerOpened;
    QString portFile;
};

}  // namespace kavrol::test
