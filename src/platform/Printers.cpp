#include "platform/Printers.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>

#include "platform/RuntimeError.h"

namespace kavrol {
namespace {

constexpr long kErrPrinter = 482;

[[noreturn]] void printerError(const QString& description) {
    raiseError(kErrPrinter, QStringLiteral("Printer"), description);
}

class SystemPrinterDriver : public PrinterDriver {
  public:
    QString defaultPrinterName() override { return QPrinterInfo::defaultPrinterName(); }

    QString choosePrinter(QWidget* parent, const QString& current) override {
        QPrinter printer(QPrinterInfo::printerInfo(current));
        QPrintDialog dialog(&printer, parent);
        if (dialog.exec() != QDialog::Accepted) return QString();
        return printer.printerName();
    }

    void printLines(const QString& name, const QStringList& lines) override {
        const QPrinterInfo info = requirePrinter(name);
        QPrinter printer(info, QPrinter::HighResolution);
        printTextDocument(printer, lines);
    }

    void printRaw(const QString& name, const QByteArray& data) override {
        requirePrinter(name);
        // The print spooler takes the job as it is (no filters), as a printer port would.
        QProcess lp;
        lp.start(QStringLiteral("lp"), {QStringLiteral("-d"), name, QStringLiteral("-o"), QStringLiteral("raw")});
        if (!lp.waitForStarted()) printerError(QStringLiteral("Printer error"));
        lp.write(data);
        lp.closeWriteChannel();
        if (!lp.waitForFinished() || lp.exitStatus() != QProcess::NormalExit || lp.exitCode() != 0)
            printerError(QStringLiteral("Printer error"));
    }

  private:
    static QPrinterInfo requirePrinter(const QString& name) {
        const QPrinterInfo info = QPrinterInfo::printerInfo(name);
        if (name.isEmpty() || info.isNull()) printerError(QStringLiteral("No printers are installed"));
        return info;
    }
};

SystemPrinterDriver gSystemDriver;
PrinterDriver* gDriver = &gSystemDriver;

}  // namespace

void setPrinterDriver(PrinterDriver* driver) { gDriver = driver ? driver : &gSystemDriver; }

QString currentPrinterDeviceName() {
    const QString chosen = currentPrinterName();
    return chosen.isEmpty() ? gDriver->defaultPrinterName() : chosen;
}

bool selectPrinter(const QString& deviceName) {
    for (const QString& name : installedPrinterNames()) {
        if (name == deviceName) {
            setCurrentPrinterName(name);
            return true;
        }
    }
    return false;
}

bool showPrintDialog(QWidget* parent) {
    const QString chosen = gDriver->choosePrinter(parent, currentPrinterDeviceName());
    if (chosen.isEmpty()) return false;
    setCurrentPrinterName(chosen);
    return true;
}

void printLines(const QStringList& lines) { gDriver->printLines(currentPrinterDeviceName(), lines); }

void printRaw(const QByteArray& data) { gDriver->printRaw(currentPrinterDeviceName(), data); }

void printTextDocument(QPrinter& printer, const QStringList& lines) {
    QPainter painter;
    if (!painter.begin(&printer)) printerError(QStringLiteral("Printer error"));
    painter.setFont(QFont(QStringLiteral("Courier New"), 10));
    const int lineHeight = painter.fontMetrics().lineSpacing();
    const int pageHeight = painter.viewport().height();
    int y = lineHeight;
    for (const QString& line : lines) {
        if (y > pageHeight) {
            if (!printer.newPage()) printerError(QStringLiteral("Printer error"));
            y = lineHeight;
        }
        painter.drawText(0, y, line);
        y += lineHeight;
    }
    if (!painter.end()) printerError(QStringLiteral("Printer error"));
}

}  // namespace kavrol
