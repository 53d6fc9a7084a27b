#pragma once
// The printers as the program sees them: the installed printers by device name, one current printer
// that printing goes to (the system's default until the program chooses another), the system print
// dialog, and printing a few lines of text or raw bytes. Everything reaches the system through one
// driver, so that tests can stand in for the printers.
#include <QByteArray>
#include <QString>
#include <QStringList>

class QWidget;

namespace kavrol {

class PrinterDriver {
public:
    virtual ~PrinterDriver() = default;
    // Device names of the installed printers, in the system's list order.
    virtual QStringList printerNames() = 0;
    // The printer that is current before the program chooses one; empty when there is none.
    virtual QString defaultPrinterName() = 0;
    // The system print dialog, opened on the given printer. Returns the chosen device name, or empty
    // text when the user cancels.
    virtual QString choosePrinter(QWidget* parent, const QString& current) = 0;
    // Prints the lines as one document on the named printer; raises a RuntimeError when it cannot.
    virtual void printLines(const QString& printer, const QStringList& lines) = 0;
    // Sends the bytes to the named printer as they are, past its page layout; raises when it cannot.
    virtual void printRaw(const QString& printer, const QByteArray& data) = 0;
};

// Puts a driver in place of the system's (tests); nullptr restores the system's. Returns the previous.
PrinterDriver* setPrinterDriver(PrinterDriver* driver);

// The device names of the installed printers, in list order.
QStringList installedPrinters();
// The device name of the current printer.
QString currentPrinter();
// Makes the first installed printer whose device name equals deviceName (exactly, case counting) the
// current printer. Without such a printer the current printer stays and the result is false.
bool selectPrinter(const QString& deviceName);
// Shows the system print dialog; the printer chosen there becomes the current printer. False when the
// user cancels (the current printer stays).
bool showPrintDialog(QWidget* parent);
// Print on the current printer; a failure (no printer, a refused job) raises a RuntimeError.
void printLines(const QStringList& lines);
void printRaw(const QByteArray& data);
// Forgets the printer the program chose: the system's default is current again.
void resetCurrentPrinter();

}  // namespace kavrol
