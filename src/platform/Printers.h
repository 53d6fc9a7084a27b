#pragma once
// Printing on the current printer (CurrentPrinter.h): the system print dialog, a few lines of text as
// one document, or raw bytes past the printer's page layout. The work goes through one driver, so that
// tests can stand in for the printers.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include "platform/CurrentPrinter.h"

class QPrinter;
class QWidget;

namespace kavrol {

class PrinterDriver {
  public:
    virtual ~PrinterDriver() = default;
    // The system's default printer; empty when there is none.
    virtual QString defaultPrinterName() = 0;
    // The system print dialog, opened on the given printer. Returns the chosen device name, or empty
    // text when the user cancels.
    virtual QString choosePrinter(QWidget* parent, const QString& current) = 0;
    // Prints the lines as one document on the named printer; raises a RuntimeError when it cannot.
    virtual void printLines(const QString& printer, const QStringList& lines) = 0;
    // Sends the bytes to the named printer as they are; raises when it cannot.
    virtual void printRaw(const QString& printer, const QByteArray& data) = 0;
};

// Puts a driver in place of the system's (tests); nullptr restores the system's.
void setPrinterDriver(PrinterDriver* driver);

// The device name of the current printer: the one the program chose, else the system's default.
QString currentPrinterDeviceName();
// Makes the first installed printer whose device name equals deviceName (exactly, case counting) the
// current printer. Without such a printer the current printer stays and the result is false.
bool selectPrinter(const QString& deviceName);
// Shows the system print dialog; the printer chosen there becomes the current printer. False when the
// user cancels (the current printer stays).
bool showPrintDialog(QWidget* parent);
// Print on the current printer; a failure (no printer, a refused job) raises a RuntimeError.
void printLines(const QStringList& lines);
void printRaw(const QByteArray& data);

// Prints the lines, one under the other in a fixed-pitch font, as one document on the given printer
// (a system printer, or a PDF file), starting a new page when one is full. Raises when it cannot.
void printTextDocument(QPrinter& printer, const QStringList& lines);

}  // namespace kavrol
