#pragma once
// Printers of a test, in place of the system's while the object lives: an installed list, a default,
// the answer of the print dialog, and every job printed. The current printer starts as the default and
// is the default again afterwards.
#include <QByteArray>
#include <QStringList>
#include <vector>

#include "platform/Printer.h"
#include "platform/RuntimeError.h"

namespace kavrol::test {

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
        setPrinterDriver(nullptr);
        setCurrentPrinterName(QString());
    }
    FakePrinters(const FakePrinters&) = delete;
    FakePrinters& operator=(const FakePrinters&) = delete;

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
