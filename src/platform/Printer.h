#pragma once
// The printers: the current printer, chosen by its device name among the installed printers or in the
// system print dialog; pages of text printed on it through a print object (positions in twips from the
// top left of the printable area, a font, a line at a time); a few lines as one document (the printer
// test pages); and raw bytes sent past the page layout (a cash drawer's code, a dot-matrix layout).
// What the system does goes through one driver and the print object through one stand-in, so that tests
// can take the place of both.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QPrinter;
class QWidget;

namespace kavrol {

// Paints every page of a document on the printer it is given, with a QPainter of its own, calling
// QPrinter::newPage between pages; raises a RuntimeError when it cannot.
using PagePainter = std::function<void(QPrinter& printer)>;

// ---- The system's printers ----

class PrinterDriver {
  public:
    virtual ~PrinterDriver() = default;
    // Device names of the printers installed on this computer, in the system's list order.
    virtual QStringList installedPrinterNames() = 0;
    // The system's default printer; empty when there is none.
    virtual QString defaultPrinterName() = 0;
    // The system print dialog, opened on the given printer. Returns the chosen device name, or empty
    // text when the user cancels.
    virtual QString choosePrinter(QWidget* parent, const QString& current) = 0;
    // Prints the lines as one document on the named printer; raises a RuntimeError when it cannot.
    virtual void printLines(const QString& printer, const QStringList& lines) = 0;
    // Sends the bytes to the named printer as they are; raises when it cannot.
    virtual void printRaw(const QString& printer, const QByteArray& data) = 0;
    // Paints a document of pages on the named printer; raises when it cannot.
    virtual void printPages(const QString& printer, const PagePainter& paint) = 0;
};

// Puts a driver in place of the system's (tests); nullptr restores the system's.
void setPrinterDriver(PrinterDriver* driver);

QStringList installedPrinterNames();

// ---- The current printer ----

// The device name the program chose; empty means the system's default printer.
QString currentPrinterName();
void setCurrentPrinterName(const QString& deviceName);
// The device name of the current printer: the one the program chose, else the system's default.
QString currentPrinterDeviceName();
// Makes the first installed printer whose device name equals deviceName (exactly, case counting, unless
// told otherwise) the current printer. Without such a printer the current printer stays and the result is
// false.
bool selectPrinter(const QString& deviceName, Qt::CaseSensitivity cs = Qt::CaseSensitive);

// ---- The print dialog ----

// Shows the system print dialog; the printer chosen there becomes the current printer. False when the
// user cancels (the current printer stays).
bool showPrintDialog(QWidget* parent);

// ---- Text pages ----

// A print object keeps a text position and a font, prints a text there and moves to the start of the
// next line.
class PrintObject {
  public:
    virtual ~PrintObject() = default;

    double CurrentX() const { return x_; }
    void setCurrentX(double twips) { x_ = twips; }
    double CurrentY() const { return y_; }
    void setCurrentY(double twips) { y_ = twips; }
    QString FontName() const { return fontName_; }
    void setFontName(const QString& name) { fontName_ = name; }
    bool FontBold() const { return bold_; }
    void setFontBold(bool bold) { bold_ = bold; }
    double FontSize() const { return fontSize_; }
    void setFontSize(double points) { fontSize_ = points; }

    virtual QString DeviceName() const = 0;
    // Prints the text at the position in the current font, then moves to the start of the next line.
    virtual void Print(const QString& text) = 0;
    virtual void NewPage() = 0;
    // Ends the document: what was printed goes out, the next print starts a new document.
    virtual void EndDoc() = 0;
    // Paints a document of pages of its own, apart from the lines printed on the object. A print object
    // that holds no page printer refuses.
    virtual void PaintPages(const PagePainter& paint);

  protected:
    double x_ = 0, y_ = 0;
    QString fontName_ = QStringLiteral("Courier New");
    bool bold_ = false;
    double fontSize_ = 10;
};

// A print object over a Qt printer (an installed printer or a PDF file). Pages break by themselves when
// a line would pass the foot of the page. A printer that cannot be used raises a RuntimeError.
class PagePrinter : public PrintObject {
  public:
    static std::unique_ptr<PagePrinter> forDevice(const QString& deviceName);
    static std::unique_ptr<PagePrinter> forPdf(const QString& fileName);
    ~PagePrinter() override;

    QString DeviceName() const override { return deviceName_; }
    void Print(const QString& text) override;
    void NewPage() override;
    void EndDoc() override;
    void PaintPages(const PagePainter& paint) override;
    // Pages printed in the open document so far.
    int pagesPrinted() const { return pages_; }

  private:
    PagePrinter();
    void begin();
    double toTwips(double pixels) const;
    double toPixels(double twips) const;

    std::unique_ptr<QPrinter> printer_;
    struct Painter;
    std::unique_ptr<Painter> painter_;
    QString deviceName_;
    int pages_ = 0;
};

// The print object of the current printer (currentPrinterDeviceName()), or the one put in its place.
PrintObject& currentPrinter();
// Puts a PDF file in place of the current printer.
void setCurrentPrinterToPdf(const QString& fileName);
// Puts any print object in place of the current printer (tests); nullptr goes back to the named printer.
void installCurrentPrinter(std::unique_ptr<PrintObject> printer);

// Prints the lines one under the other in the print object's font as one document, and ends it.
void printTextDocument(PrintObject& printer, const QStringList& lines);

// ---- Printing on the current printer ----
// A failure (no printer, a refused job) raises a RuntimeError.

// A few lines as one document: the printer test pages.
void printLines(const QStringList& lines);

// ---- Printer faults ----

// What a failure number of a print tells the user: an output (port, device or print file) that cannot be
// opened or written, a printer that cannot be used, or neither.
enum class PrinterFault { None, Output, Driver };
PrinterFault printerFault(long errorNumber);
// Bytes past the page layout, as a printer port would take them.
void printRaw(const QByteArray& data);
// A document of painted pages, without a dialog (on the print object put in place of the current printer,
// when there is one).
void printPages(const PagePainter& paint);

// ---- Print preview ----

// Shows the pages in a print preview window of its own: not modal, titled with the caption, deleted when
// closed. The window prints on a printer chosen in it.
QWidget* showPrintPreview(const QString& caption, const PagePainter& paint);
// Called with the window each time a print preview opens (tests watch the opening); nullptr: nobody
// watches. Returns the previous observer.
using PrintPreviewObserver = std::function<void(QWidget* window)>;
PrintPreviewObserver setPrintPreviewObserver(PrintPreviewObserver observer);

}  // namespace kavrol
