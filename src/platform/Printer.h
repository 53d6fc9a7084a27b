#pragma once
// Printing lines of text on a page printer: a print object keeps a text position (in twips from the top
// left of the printable area) and a font, prints a text there and moves to the start of the next line.
// The current printer is the one print routines use: the installed printer named by currentPrinterName()
// (CurrentPrinter.h), or a print object put in its place (a PDF file in tests).
#include <QString>
#include <memory>

class QPrinter;

namespace kavrol {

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

  protected:
    double x_ = 0, y_ = 0;
    QString fontName_ = QStringLiteral("Courier New");
    bool bold_ = false;
    double fontSize_ = 10;
};

// A print object over a Qt printer (an installed printer or a PDF file). Pages break by themselves when
// a line would pass the foot of the page.
class PagePrinter : public PrintObject {
  public:
    static std::unique_ptr<PagePrinter> forDevice(const QString& deviceName);
    static std::unique_ptr<PagePrinter> forPdf(const QString& fileName);
    ~PagePrinter() override;

    QString DeviceName() const override { return deviceName_; }
    void Print(const QString& text) override;
    void NewPage() override;
    void EndDoc() override;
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

// The printer print routines use: the installed printer named by currentPrinterName(), the system's
// default printer while that name is empty; or the print object put in its place.
PrintObject& currentPrinter();
// Puts a PDF file in place of the current printer.
void setCurrentPrinterToPdf(const QString& fileName);
// Puts any print object in place of the current printer (tests); nullptr goes back to the named printer.
void installCurrentPrinter(std::unique_ptr<PrintObject> printer);

}  // namespace kavrol
