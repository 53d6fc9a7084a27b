#pragma once
// What the settings screen tests share: the whole CONTROLS row as a map, the columns two rows differ
// in, a stand-in for the printers, and finding a screen's controls by name.
#include <QMap>
#include <QSet>
#include <QStringList>
#include <QVariant>
#include <QWidget>
#include <utility>
#include <vector>

#include "platform/Printers.h"
#include "support/Fixture.h"
#include "support/Rows.h"

namespace kavrol::test {

inline Row controlsRow() { return tableRow(QStringLiteral("CONTROLS")); }

inline QSet<QString> columnSet(const QStringList& columns) { return QSet<QString>(columns.begin(), columns.end()); }

template <class W>
W* child(QWidget* form, const QString& name) {
    W* w = form->findChild<W*>(name);
    EXPECT_NE(w, nullptr) << "no control " << name.toStdString();
    return w;
}

// Printers of the test: an installed list, a default, the answer of the print dialog, and every job
// printed.
class FakePrinters : public PrinterDriver {
  public:
    struct Job {
        QString printer;
        QStringList lines;
        QByteArray raw;
    };
    QString systemDefault;
    QString dialogChoice;  // empty: the user cancels
    int dialogsShown = 0;
    bool failJobs = false;
    std::vector<Job> jobs;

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
