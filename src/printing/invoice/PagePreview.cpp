#include "printing/invoice/PagePreview.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <memory>

namespace kavrol::salesprint {

namespace {

PagePreviewObserver& observer() {
    static PagePreviewObserver watching;
    return watching;
}

QFont fontOf(const PreviewPrintObject::Line& line) {
    QFont font(line.fontName);
    font.setStyleHint(QFont::TypeWriter);
    font.setPointSizeF(line.fontSize > 0 ? line.fontSize : 10);
    font.setBold(line.bold);
    return font;
}

// Draws the kept pages one under the other, a page of the printer for each kept page and a further one
// whenever a kept page runs past the foot.
void paintPages(const std::vector<PreviewPrintObject::Page>& pages, QPrinter* printer) {
    QPainter painter;
    if (!painter.begin(printer)) return;
    const double pageHeight = printer->pageRect(QPrinter::DevicePixel).height();
    bool first = true;
    for (const PreviewPrintObject::Page& page : pages) {
        if (!first) printer->newPage();
        first = false;
        double y = 0;
        for (const PreviewPrintObject::Line& line : page) {
            painter.setFont(fontOf(line));
            const QFontMetricsF metrics(painter.font(), printer);
            if (y > 0 && y + metrics.lineSpacing() > pageHeight) {
                printer->newPage();
                y = 0;
            }
            if (!line.text.isEmpty()) painter.drawText(QPointF(0, y + metrics.ascent()), line.text);
            y += metrics.lineSpacing();
        }
    }
    painter.end();
}

}  // namespace

void PreviewPrintObject::Print(const QString& text) {
    if (pages_.empty()) pages_.emplace_back();
    pages_.back().push_back({text, fontName_, bold_, fontSize_});
    x_ = 0;
}

void PreviewPrintObject::NewPage() {
    if (pages_.empty()) pages_.emplace_back();
    pages_.emplace_back();
    x_ = 0;
    y_ = 0;
}

QStringList PreviewPrintObject::texts() const {
    QStringList all;
    for (const Page& page : pages_)
        for (const Line& line : page) all << line.text;
    return all;
}

PagePreviewObserver setPagePreviewObserver(PagePreviewObserver watching) {
    return std::exchange(observer(), std::move(watching));
}

void showPagePreview(const PreviewPrintObject& pages, const QString& title) {
    if (observer()) {
        observer()(pages, title);
        return;
    }
    auto kept = std::make_shared<std::vector<PreviewPrintObject::Page>>(pages.pages());
    showPrintPreview(title, [kept](QPrinter& printer) { paintPages(*kept, &printer); });
}

}  // namespace kavrol::salesprint
