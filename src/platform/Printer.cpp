#include "platform/Printer.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/CurrentPrinter.h"
#include "platform/RuntimeError.h"

namespace kavrol {

namespace {
constexpr long kErrPrinter = 482;
constexpr double kTwipsPerInch = 1440.0;

std::unique_ptr<PrintObject>& standIn() {
    static std::unique_ptr<PrintObject> printer;
    return printer;
}

std::unique_ptr<PagePrinter>& named() {
    static std::unique_ptr<PagePrinter> printer;
    return printer;
}
}  // namespace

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
    if (deviceName_.isEmpty()) raiseError(kErrPrinter, QStringLiteral("Printer"), QStringLiteral("Printer error"));
    painter_ = std::make_unique<Painter>();
    if (!painter_->painter.begin(printer_.get())) {
        painter_.reset();
        raiseError(kErrPrinter, QStringLiteral("Printer"), QStringLiteral("Printer error"));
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
    if (!printer_->newPage()) raiseError(kErrPrinter, QStringLiteral("Printer"), QStringLiteral("Printer error"));
    ++pages_;
    x_ = 0;
    y_ = 0;
}

void PagePrinter::EndDoc() {
    if (painter_ && painter_->painter.isActive()) painter_->painter.end();
    painter_.reset();
    pages_ = 0;
    x_ = 0;
    y_ = 0;
}

PrintObject& currentPrinter() {
    if (standIn()) return *standIn();
    QString name = currentPrinterName();
    if (name.isEmpty()) name = QPrinterInfo::defaultPrinterName();
    if (!named() || named()->DeviceName() != name) named() = PagePrinter::forDevice(name);
    return *named();
}

void setCurrentPrinterToPdf(const QString& fileName) { standIn() = PagePrinter::forPdf(fileName); }

void installCurrentPrinter(std::unique_ptr<PrintObject> printer) { standIn() = std::move(printer); }

}  // namespace kavrol
