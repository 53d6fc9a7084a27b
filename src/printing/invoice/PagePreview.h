#pragma once
// The page-printer preview of the built-in text prints: the lines go to a print object that keeps them,
// and the kept pages then show in a print preview window (not modal) in place of being printed.
#include <QStringList>
#include <functional>
#include <vector>

#include "platform/Printer.h"

namespace kavrol::salesprint {

// A print object that keeps every line printed on it, with its font, page by page.
class PreviewPrintObject : public PrintObject {
  public:
    struct Line {
        QString text;
        QString fontName;
        bool bold = false;
        double fontSize = 0;
    };
    using Page = std::vector<Line>;

    QString DeviceName() const override { return QStringLiteral("Preview"); }
    void Print(const QString& text) override;
    void NewPage() override;
    // Ending the document keeps what was printed: the preview shows it.
    void EndDoc() override {}

    const std::vector<Page>& pages() const { return pages_; }
    // Every line's text, pages one after the other.
    QStringList texts() const;

  private:
    std::vector<Page> pages_;
};

// Called with the kept pages each time a preview window would open; while one is set no window opens
// (tests). Returns the previous observer.
using PagePreviewObserver = std::function<void(const PreviewPrintObject& pages, const QString& title)>;
PagePreviewObserver setPagePreviewObserver(PagePreviewObserver observer);

// Shows the kept pages in a print preview window with the title; the window deletes itself when closed.
void showPagePreview(const PreviewPrintObject& pages, const QString& title);

}  // namespace kavrol::salesprint
