#pragma once
// A banded page report: a report header printed once at the top of the first page, a page header at the
// top and a page footer at the foot of every page, one detail band for each record of a plain list of text
// records, and a report footer once after the last record. Sections hold labels (fixed captions, or texts
// filled at run time), text boxes bound to a field of the records, rules and frames, placed in twips from
// the section's top left corner. The report is painted with QPainter on a printer: the current printer
// without a dialog, a print preview window of its own, or a PDF file.
#include <QRect>
#include <QString>
#include <QStringList>
#include <deque>
#include <vector>

class QPainter;
class QPrinter;
class QWidget;

namespace kavrol {

// A plain list of text records: named text fields, each with a maximum length, and records added one by
// one.
class TextRecords {
  public:
    void appendField(const QString& name, int maxLength);
    // Adds a record of the values in field order. A missing value is empty text; a value longer than its
    // field is cut to the field's length, which is all the field holds.
    void addRecord(const QStringList& values);

    int fieldCount() const { return int(fields_.size()); }
    int recordCount() const { return int(records_.size()); }
    // -1 when there is no such field; names are matched without case.
    int fieldIndex(const QString& name) const;
    QString fieldName(int field) const { return fields_.at(size_t(field)).name; }
    QString value(int record, int field) const { return records_.at(size_t(record)).at(field); }

  private:
    struct FieldDef {
        QString name;
        int maxLength = 0;
    };
    std::vector<FieldDef> fields_;
    std::vector<QStringList> records_;
};

struct ReportControl {
    enum class Kind { Label, TextBox, Rule, Frame };
    Kind kind = Kind::Label;
    QString Name;
    QString Caption;    // a label's text
    QString DataField;  // the field a text box shows
    // Twips from the section's top left corner. A rule runs along the top edge of its rectangle, or down
    // its left edge when the rectangle has no width.
    QRect Rect;
    QString FontName;     // empty: the report's font
    double FontSize = 0;  // 0: the report's size
    bool FontBold = false;
    Qt::Alignment Alignment = Qt::AlignLeft;
    // Breaks the text into lines at blanks within the rectangle; otherwise one line, cut at its edge.
    bool WordWrap = false;
    bool Visible = true;
};

class ReportSection {
  public:
    enum class Kind { ReportHeader, PageHeader, Detail, PageFooter, ReportFooter };

    ReportSection(Kind kind, QString name, int height) : Height(height), kind_(kind), name_(std::move(name)) {}

    Kind kind() const { return kind_; }
    const QString& name() const { return name_; }
    int Height;  // twips
    std::deque<ReportControl> Controls;

    // The control of that name; raises a RuntimeError when the section has none.
    ReportControl& control(const QString& name);
    const ReportControl* findControl(const QString& name) const;

    // Rules and frames are named Line1, Line2, ... and Shape1, Shape2, ... in each section.
    // Adds a label of one line's height (240 twips unless given).
    ReportControl& addLabel(const QString& name, int left, int top, int width, const QString& caption = QString(),
                            int height = 240);
    // Adds a text box of one line's height showing the field of the band's record.
    ReportControl& addTextBox(const QString& name, const QString& field, int left, int top, int width,
                              int height = 240);
    ReportControl& addRule(int left, int top, int width);
    ReportControl& addFrame(int left, int top, int width, int height);

  private:
    ReportControl& add(ReportControl control);
    int count(ReportControl::Kind kind) const;

    Kind kind_;
    QString name_;
};

class BandReport {
  public:
    explicit BandReport(QString caption);

    // The preview window's caption.
    QString Caption;
    QString FontName = QStringLiteral("Verdana");
    double FontSize = 8;
    // Twips from the paper's edges.
    int LeftMargin = 720, TopMargin = 720, RightMargin = 720, BottomMargin = 720;

    // At most one section of each kind.
    ReportSection& addSection(ReportSection::Kind kind, const QString& name, int height);
    // A section by name; raises a RuntimeError when the report has none.
    ReportSection& Sections(const QString& name);
    // A control found by its section's name and its own; raises a RuntimeError when either is missing.
    ReportControl& control(const QString& section, const QString& name);
    // Sets the caption of a label found that way.
    void setCaption(const QString& section, const QString& name, const QString& text) {
        control(section, name).Caption = text;
    }
    const ReportSection* section(ReportSection::Kind kind) const;

    void setDataSource(TextRecords records) { records_ = std::move(records); }
    const TextRecords& dataSource() const { return records_; }

    // One band placed on a page: its section, the record it shows (details only, else -1) and its top in
    // twips below the top margin.
    struct Band {
        const ReportSection* section = nullptr;
        int record = -1;
        int top = 0;
    };
    using Page = std::vector<Band>;
    // The pages for a page of the given height between the margins, in twips.
    std::vector<Page> layOut(int pageHeight) const;
    // The laid-out pages as text, page by page and band by band: each band's section, record and place,
    // then the text of each of its controls (a hidden one marked, a font other than the report's named).
    QString layoutText(int pageHeight) const;
    // The height between the margins on a sheet of A4.
    int a4PageHeight() const;

    // Paints every page on the printer, the margins measured from the paper's edges. Raises a RuntimeError
    // when the printer does not take a page.
    void paint(QPrinter& printer) const;
    // Prints every page on the current printer, without a dialog; raises when it cannot.
    void printOut() const;
    // Shows the pages in a print preview window of their own, not modal; returns at once.
    QWidget* preview() const;

  private:
    QString text(const ReportControl& control, int record) const;
    void paintBand(QPainter& painter, const Band& band, double left, double top, double scale) const;

    std::deque<ReportSection> sections_;
    TextRecords records_;
};

}  // namespace kavrol
