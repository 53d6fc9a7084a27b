#pragma once
// Printers of a test, in place of the system's while the object lives: an installed list, a default,
// the answer of the print dialog, and every job printed. The current printer starts as the default and
// is the default again afterwards.
#include <QByteArray>
#include <QFile>
#include <QPrinter>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "platform/Printer.h"
#include "platform/RuntimeError.h"

namespace kavrol::test {

// The pages of a PDF file; -1 when the file holds no PDF.
inline int pdfPages(const QString& fileName) {
    QFile f(fileName);
    const QByteArray pdf = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    if (!pdf.startsWith("%PDF")) return -1;
    return int(pdf.count("/Type /Page\n") + pdf.count("/Type /Page ") + pdf.count("/Type /Page/"));
}

// Paints a document of pages into a PDF file that is thrown away, and counts its pages.
inline int paintedPages(const PagePainter& paint) {
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("pages.pdf")));
    paint(printer);
    return pdfPages(printer.outputFileName());
}

// A print object that keeps every line printed on it with the font it was printed in, and the device
// name of the current printer at that moment.
class RecordingPrinter : public PrintObject {
  public:
    struct Line {
        QString text;
        QString fontName;
        bool bold = false;
        double fontSize = 0;
        QString device;
    };
    std::vector<Line> lines;
    int newPages = 0;
    int documentsEnded = 0;
    bool failEndDoc = false;            // the printer refuses the document at its end
    std::vector<int> paintedDocuments;  // the pages of each document painted on it

    QString DeviceName() const override { return currentPrinterDeviceName(); }
    void Print(const QString& text) override {
        lines.push_back({text, fontName_, bold_, fontSize_, currentPrinterDeviceName()});
        x_ = 0;
    }
    void NewPage() override { ++newPages; }
    void EndDoc() override {
        ++documentsEnded;
        if (failEndDoc) raiseError(482, QStringLiteral("Printer"), QStringLiteral("Printer error"));
    }
    void PaintPages(const PagePainter& paint) override { paintedDocuments.push_back(paintedPages(paint)); }
    QStringList texts() const {
        QStringList all;
        for (const Line& line : lines) all << line.text;
        return all;
    }
};

class FakePrinters : public PrinterDriver {
  public:
    struct Job {
        QString printer;
        QStringList lines;
        QByteArray raw;
        int pages = 0;  // a document of painted pages
    };
    QStringList installed;
    QString systemDefault;
    QString dialogChoice;  // empty: the user cancels
    int dialogsShown = 0;
    bool failJobs = false;
    std::vector<Job> jobs;

    FakePrinters() {
        setPrinterDriver(this);
        setCurrentPrinterName(QString());
    }
    ~FakePrinters() override {
        installCurrentPrinter(nullptr);
        setPrinterDriver(nullptr);
        setCurrentPrinterName(QString());
    }
    FakePrinters(const FakePrinters&) = delete;
    FakePrinters& operator=(const FakePrinters&) = delete;

    // Puts a recording print object in place of the current printer until the fake printers go.
    RecordingPrinter& recordPrintObject() {
        auto printer = std::make_unique<RecordingPrinter>();
        RecordingPrinter& recording = *printer;
        installCurrentPrinter(std::move(printer));
        return recording;
    }

    QStringList installedPrinterNames() override { return installed; }
    QString defaultPrinterName() override { return systemDefault; }
    QString choosePrinter(QWidget*, const QString&) override {
        ++dialogsShown;
        return dialogChoice;
    }
    void printLines(const QString& printer, const QStringList& lines) override {
        check(printer);
        jobs.push_back({printer, lines, {}});
    }
    void printRaw(const QString& printer, const QByteArray& data) override {
        check(printer);
        jobs.push_back({printer, {}, data});
    }
    void printPages(const QString& printer, const PagePainter& paint) override {
        check(printer);
        jobs.push_back({printer, {}, {}, paintedPages(paint)});
    }

  private:
    void check(const QString& printer) {
        if (failJobs || printer.isEmpty()) raiseError(482, QStringLiteral("Printer"), QStringLiteral("Printer error"));
    }
};

}  // namespace kavrol::test
