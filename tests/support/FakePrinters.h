#pragma once
// Printers of a test, in place of the system's while the object lives: an installed list, a default,
// the answer of the print dialog, and every job printed. The current printer starts as the default and
// is the default again afterwards.
#include <QByteArray>
#include <QStringList>
#include <memory>
#include <vector>

#include "platform/Printer.h"
#include "platform/RuntimeError.h"

namespace kavrol::test {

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
    bool failEndDoc = false;  // the printer refuses the document at its end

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

  private:
    void check(const QString& printer) {
        if (failJobs || printer.isEmpty()) raiseError(482, QStringLiteral("Printer"), QStringLiteral("Printer error"));
    }
};

}  // namespace kavrol::test
