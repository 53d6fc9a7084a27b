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

namespace kavrol::test {

using Row = QMap<QString, QVariant>;

inline Row controlsRow() {
    const Recordset rs = gConnection.OpenRecordset(QStringLiteral("SELECT * FROM CONTROLS"));
    Row row;
    if (rs.eof()) return row;
    for (int i = 0; i < rs.FieldCount(); ++i) row[rs.FieldName(i)] = rs.Fields(i).Value();
    return row;
}

inline bool sameValue(const QVariant& a, const QVariant& b) {
    if (a.isNull() || b.isNull()) return a.isNull() && b.isNull();
    if (a.toString() == b.toString()) return true;
    bool numberA = false, numberB = false;
    const double x = a.toDouble(&numberA), y = b.toDouble(&numberB);
    return numberA && numberB && x == y;
}

// Columns whose value differs (numbers compared as numbers, so that 1 and 1.0 are equal).
inline QSet<QString> changedColumns(const Row& before, const Row& after) {
    QSet<QString> changed;
    for (auto it = before.begin(); it != before.end(); ++it)
        if (!sameValue(it.value(), after.value(it.key()))) changed.insert(it.key());
    return changed;
}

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
