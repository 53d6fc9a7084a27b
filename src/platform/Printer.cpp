#include "platform/Printer.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>

#include "platform/RuntimeError.h"

namespace kavrol {

namespace {

constexpr long kErrPrinter = 482;
constexpr double kTwipsPerInch = 1440.0;

[[noreturn]] void printerError(const QString& description) {
    raiseError(kErrPrinter, QStringLiteral("Printer"), description);
}

class SystemPrinterDriver : public PrinterDriver {
  public:
    QStringList installedPrinterNames() override {
        QStringList names;
        for (const QPrinterInfo& info : QPrinterInfo::availablePrinters()) names << info.printerName();
        return names;
    }

    QString defaultPrinterName() override { return QPrinterInfo::defaultPrinterName(); }

    QString choosePrinter(QWidget* parent, const QString& current) override {
        QPrinter printer(QPrinterInfo::printerInfo(current));
        QPrintDialog dialog(&printer, parent);
        if (dialog.exec() != QDialog::Accepted) return QString();
        return printer.printerName();
    }

    void printLines(const QString& name, const QStringList& lines) override {
        requirePrinter(name);
        printTextDocument(*PagePrinter::forDevice(name), lines);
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

    void printPages(const QString& name, const PagePainter& paint) override {
        requirePrinter(name);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::NativeFormat);
        printer.setPrinterName(name);
        paint(printer);
    }

  private:
    static void requirePrinter(const QString& name) {
        if (name.isEmpty() || QPrinterInfo::printerInfo(name).isNull())
            printerError(QStringLiteral("No printers are installed"));
    }
};

SystemPrinterDriver gSystemDriver;
PrinterDriver* gDriver = &gSystemDriver;
QString gCurrentPrinter;

std::unique_ptr<PrintObject>& standIn() {
    static std::unique_ptr<PrintObject> printer;
    return printer;
}

std::unique_ptr<PagePrinter>& named() {
    static std::unique_ptr<PagePrinter> printer;
    return printer;
}

}  // namespace

// ---- The system's printers and the current printer ----

void setPrinterDriver(PrinterDriver* driver) { gDriver = driver ? driver : &gSystemDriver; }

QStringList installedPrinterNames() { return gDriver->installedPrinterNames(); }

QString currentPrinterName() { return gCurrentPrinter; }

void setCurrentPrinterName(const QString& deviceName) { gCurrentPrinter = deviceName; }

QString currentPrinterDeviceName() {
    return gCurrentPrinter.isEmpty() ? gDriver->defaultPrinterName() : gCurrentPrinter;
}

bool selectPrinter(const QString& deviceName, Qt::CaseSensitivity cs) {
    for (const QString& name : installedPrinterNames()) {
        if (name.compare(deviceName, cs) == 0) {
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

// ---- Text pages ----

struct PagePrinter::Painter {
    QPainter painter;
};

PagePrinter::PagePrinter() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {}

PagePrinter::~PagePrinter() {
    if (painter_ && painter_->painter.isActive()) painter_->painter.end();
}

std::unique_ptr<PagePrinter> PagePrinter::forDevice(const QString& deviceName) {
    std::unique_ptr<PagePrinter> p(new PagePrinter);
    p->printer_->setOutputFormat(QPrinter::NativeFormat);
    p->printer_->setPrinterName(deviceName);
    p->deviceName_ = deviceName;
    return p;
}

std::unique_ptr<PagePrinter> PagePrinter::forPdf(const QString& fileName) {
    std::unique_ptr<PagePrinter> p(new PagePrinter);
    p->printer_->setOutputFormat(QPrinter::PdfFormat);
    p->printer_->setOutputFileName(fileName);
    p->deviceName_ = fileName;
    return p;
}

double PagePrinter::toTwips(double pixels) const { return pixels * kTwipsPerInch / printer_->resolution(); }
double PagePrinter::toPixels(double twips) const { return twips * printer_->resolution() / kTwipsPerInch; }

void PagePrinter::begin() {
    if (painter_ && painter_->painter.isActive()) return;
    if (deviceName_.isEmpty()) printerError(QStringLiteral("Printer error"));
    painter_ = std::make_unique<Painter>();
    if (!painter_->painter.begin(printer_.get())) {
        painter_.reset();
        printerError(QStringLiteral("Printer error"));
    }
    pages_ = 1;
}

void PagePrinter::Print(const QString& text) {
    begin();
    QFont font(fontName_);
    font.setStyleHint(QFont::TypeWriter);
    font.setPointSizeF(fontSize_ > 0 ? fontSize_ : 10);
    font.setBold(bold_);
    QPainter& p = painter_->painter;
    p.setFont(font);
    const QFontMetricsF metrics(p.font(), printer_.get());
    const double lineHeight = toTwips(metrics.lineSpacing());
    const double pageHeight = toTwips(printer_->pageRect(QPrinter::DevicePixel).height());
    if (y_ > 0 && y_ + lineHeight > pageHeight) NewPage();
    if (!text.isEmpty()) p.drawText(QPointF(toPixels(x_), toPixels(y_) + metrics.ascent()), text);
    y_ += lineHeight;
    x_ = 0;
}

void PagePrinter::NewPage() {
    begin();
    if (!printer_->newPage()) printerError(QStringLiteral("Printer error"));
    ++pages_;
    x_ = 0;
    y_ = 0;
}

void PagePrinter::EndDoc() {
    // A document the printer did not take is a failure, not a page printed.
    const bool ended = !painter_ || !painter_->painter.isActive() || painter_->painter.end();
    painter_.reset();
    pages_ = 0;
    x_ = 0;
    y_ = 0;
    if (!ended) printerError(QStringLiteral("Printer error"));
}

void PrintObject::PaintPages(const PagePainter&) { printerError(QStringLiteral("Printer error")); }

void PagePrinter::PaintPages(const PagePainter& paint) {
    if (deviceName_.isEmpty()) printerError(QStringLiteral("Printer error"));
    // A document of its own, so that lines of an open text document are not mixed into it.
    QPrinter pages(QPrinter::HighResolution);
    if (printer_->outputFormat() == QPrinter::PdfFormat) {
        pages.setOutputFormat(QPrinter::PdfFormat);
        pages.setOutputFileName(printer_->outputFileName());
    } else {
        pages.setOutputFormat(QPrinter::NativeFormat);
        pages.setPrinterName(deviceName_);
    }
    paint(pages);
}

PrintObject& currentPrinter() {
    if (standIn()) return *standIn();
    const QString name = currentPrinterDeviceName();
    if (!named() || named()->DeviceName() != name) named() = PagePrinter::forDevice(name);
    return *named();
}

void setCurrentPrinterToPdf(const QString& fileName) { standIn() = PagePrinter::forPdf(fileName); }

void installCurrentPrinter(std::unique_ptr<PrintObject> printer) { standIn() = std::move(printer); }

void printTextDocument(PrintObject& printer, const QStringList& lines) {
    for (const QString& line : lines) printer.Print(line);
    printer.EndDoc();
}

// ---- Printing on the current printer ----

void printLines(const QStringList& lines) { gDriver->printLines(currentPrinterDeviceName(), lines); }

void printRaw(const QByteArray& data) { gDriver->printRaw(currentPrinterDeviceName(), data); }

PrinterFault printerFault(long errorNumber) {
    switch (errorNumber) {
        case 57:  // device I/O error
        case 68:  // device unavailable
        case 75:  // path/file access error
            return PrinterFault::Output;
        case kErrPrinter:
        case 484:  // the printer's settings cannot be read
            return PrinterFault::Driver;
        default:
            return PrinterFault::None;
    }
}

void printPages(const PagePainter& paint) {
    if (standIn())
        standIn()->PaintPages(paint);
    else
        gDriver->printPages(currentPrinterDeviceName(), paint);
}

// ---- Print preview ----

namespace {

PrintPreviewObserver& previewObserver() {
    static PrintPreviewObserver current;
    return current;
}

}  // namespace

PrintPreviewObserver setPrintPreviewObserver(PrintPreviewObserver next) {
    PrintPreviewObserver previous = std::move(previewObserver());
    previewObserver() = std::move(next);
    return previous;
}

QWidget* showPrintPreview(const QString& caption, const PagePainter& paint) {
    auto* window = new QPrintPreviewDialog;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setModal(false);
    window->setWindowTitle(caption);
    QObject::connect(window, &QPrintPreviewDialog::paintRequested, window, [paint](QPrinter* printer) {
        // No failure crosses the window's signal: it goes to the error log, and the preview stays blank.
        try {
            paint(*printer);
        } catch (...) {
            reportUnhandledError(QStringLiteral("Printer"), QStringLiteral("showPrintPreview"),
                                 std::current_exception());
        }
    });
    window->show();
    if (previewObserver()) previewObserver()(window);
    return window;
}

}  // namespace kavrol
