#include "printing/report/BandReport.h"

#include <QFont>
#include <QPageSize>
#include <QPainter>
#include <QPen>
#include <QPrinter>
#include <memory>

#include "platform/Printer.h"
#include "platform/RuntimeError.h"

namespace kavrol {

namespace {

constexpr double kTwipsPerInch = 1440.0;
constexpr long kErrPrinter = 482;
constexpr int kRuleWidth = 15;  // twips, about three quarters of a point

[[noreturn]] void notFound(const QString& what) {
    raiseError(kErrInvalidProcedureCall, QStringLiteral("BandReport"), what + QStringLiteral(" not found"));
}

QString kindName(ReportSection::Kind kind) {
    switch (kind) {
        case ReportSection::Kind::ReportHeader:
            return QStringLiteral("report header");
        case ReportSection::Kind::PageHeader:
            return QStringLiteral("page header");
        case ReportSection::Kind::Detail:
            return QStringLiteral("detail");
        case ReportSection::Kind::PageFooter:
            return QStringLiteral("page footer");
        case ReportSection::Kind::ReportFooter:
            return QStringLiteral("report footer");
    }
    return QString();
}

}  // namespace

// ---- Records ----

void TextRecords::appendField(const QString& name, int maxLength) { fields_.push_back({name, maxLength}); }

void TextRecords::addRecord(const QStringList& values) {
    QStringList record;
    for (size_t i = 0; i < fields_.size(); ++i) {
        const QString value = qsizetype(i) < values.size() ? values.at(qsizetype(i)) : QString();
        record << value.left(fields_[i].maxLength);
    }
    records_.push_back(record);
}

int TextRecords::fieldIndex(const QString& name) const {
    for (size_t i = 0; i < fields_.size(); ++i)
        if (fields_[i].name.compare(name, Qt::CaseInsensitive) == 0) return int(i);
    return -1;
}

// ---- Sections ----

ReportControl& ReportSection::control(const QString& name) {
    for (ReportControl& c : Controls)
        if (c.Name.compare(name, Qt::CaseInsensitive) == 0) return c;
    notFound(name_ + QStringLiteral(".") + name);
}

const ReportControl* ReportSection::findControl(const QString& name) const {
    for (const ReportControl& c : Controls)
        if (c.Name.compare(name, Qt::CaseInsensitive) == 0) return &c;
    return nullptr;
}

int ReportSection::count(ReportControl::Kind kind) const {
    int n = 0;
    for (const ReportControl& c : Controls) n += c.kind == kind ? 1 : 0;
    return n;
}

ReportControl& ReportSection::add(ReportControl control) {
    Controls.push_back(std::move(control));
    return Controls.back();
}

ReportControl& ReportSection::addLabel(const QString& name, int left, int top, int width, const QString& caption,
                                       int height) {
    ReportControl c;
    c.Name = name;
    c.Caption = caption;
    c.Rect = QRect(left, top, width, height);
    return add(c);
}

ReportControl& ReportSection::addTextBox(const QString& name, const QString& field, int left, int top, int width,
                                         int height) {
    ReportControl c;
    c.kind = ReportControl::Kind::TextBox;
    c.Name = name;
    c.DataField = field;
    c.Rect = QRect(left, top, width, height);
    return add(c);
}

ReportControl& ReportSection::addRule(int left, int top, int width) {
    ReportControl c;
    c.kind = ReportControl::Kind::Rule;
    c.Name = QStringLiteral("Line%1").arg(count(ReportControl::Kind::Rule) + 1);
    c.Rect = QRect(left, top, width, 0);
    return add(c);
}

ReportControl& ReportSection::addFrame(int left, int top, int width, int height) {
    ReportControl c;
    c.kind = ReportControl::Kind::Frame;
    c.Name = QStringLiteral("Shape%1").arg(count(ReportControl::Kind::Frame) + 1);
    c.Rect = QRect(left, top, width, height);
    return add(c);
}

// ---- The report ----

BandReport::BandReport(QString caption) : Caption(std::move(caption)) {}

ReportSection& BandReport::addSection(ReportSection::Kind kind, const QString& name, int height) {
    sections_.emplace_back(kind, name, height);
    return sections_.back();
}

ReportSection& BandReport::Sections(const QString& name) {
    for (ReportSection& s : sections_)
        if (s.name().compare(name, Qt::CaseInsensitive) == 0) return s;
    notFound(name);
}

ReportControl& BandReport::control(const QString& section, const QString& name) {
    return Sections(section).control(name);
}

const ReportSection* BandReport::section(ReportSection::Kind kind) const {
    for (const ReportSection& s : sections_)
        if (s.kind() == kind) return &s;
    return nullptr;
}

std::vector<BandReport::Page> BandReport::layOut(int pageHeight) const {
    const ReportSection* reportHeader = section(ReportSection::Kind::ReportHeader);
    const ReportSection* pageHeader = section(ReportSection::Kind::PageHeader);
    const ReportSection* detail = section(ReportSection::Kind::Detail);
    const ReportSection* pageFooter = section(ReportSection::Kind::PageFooter);
    const ReportSection* reportFooter = section(ReportSection::Kind::ReportFooter);
    const int footerTop = pageHeight - (pageFooter ? pageFooter->Height : 0);

    std::vector<Page> pages;
    Page page;
    int y = 0;
    // Whether the page holds more than its headings: a band taller than a whole page still gets one.
    bool bodyPlaced = false;
    const auto place = [&](const ReportSection* s, int record) {
        page.push_back({s, record, y});
        y += s->Height;
    };
    const auto endPage = [&] {
        if (pageFooter) page.push_back({pageFooter, -1, footerTop});
        pages.push_back(std::move(page));
        page.clear();
        y = 0;
        bodyPlaced = false;
    };
    const auto room = [&](const ReportSection* s) {
        if (!bodyPlaced || y + s->Height <= footerTop) return;
        endPage();
        if (pageHeader) place(pageHeader, -1);
    };

    if (reportHeader) place(reportHeader, -1);
    if (pageHeader) place(pageHeader, -1);
    if (detail) {
        for (int r = 0; r < records_.recordCount(); ++r) {
            room(detail);
            place(detail, r);
            bodyPlaced = true;
        }
    }
    if (reportFooter) {
        // The report footer goes on a page of its own when the last page is full.
        if (y + reportFooter->Height > footerTop) bodyPlaced = true;
        room(reportFooter);
        place(reportFooter, -1);
    }
    endPage();
    return pages;
}

QString BandReport::text(const ReportControl& control, int record) const {
    if (control.kind == ReportControl::Kind::Label) return control.Caption;
    if (control.kind != ReportControl::Kind::TextBox || record < 0) return QString();
    const int field = records_.fieldIndex(control.DataField);
    if (field < 0) notFound(QStringLiteral("Field ") + control.DataField);
    return records_.value(record, field);
}

QString BandReport::layoutText(int pageHeight) const {
    const std::vector<Page> pages = layOut(pageHeight);
    QString out;
    for (size_t p = 0; p < pages.size(); ++p) {
        out += QStringLiteral("Page %1 of %2\n").arg(p + 1).arg(pages.size());
        for (const Band& band : pages[p]) {
            out += QStringLiteral("  %1 (%2").arg(band.section->name(), kindName(band.section->kind()));
            if (band.record >= 0) out += QStringLiteral(", record %1").arg(band.record + 1);
            out += QStringLiteral(") at %1\n").arg(band.top);
            for (const ReportControl& c : band.section->Controls) {
                out += QStringLiteral("    ") + c.Name;
                if (!c.FontName.isEmpty() && c.FontName != FontName) out += QStringLiteral(" [%1]").arg(c.FontName);
                if (!c.Visible) out += QStringLiteral(" (hidden)");
                if (c.kind == ReportControl::Kind::Rule)
                    out += QStringLiteral(": rule");
                else if (c.kind == ReportControl::Kind::Frame)
                    out += QStringLiteral(": frame");
                else
                    out += QStringLiteral(" = \"%1\"").arg(text(c, band.record));
                out += QLatin1Char('\n');
            }
        }
    }
    return out;
}

int BandReport::a4PageHeight() const {
    const QSizeF a4 = QPageSize(QPageSize::A4).size(QPageSize::Millimeter);
    return qRound(a4.height() / 25.4 * kTwipsPerInch) - TopMargin - BottomMargin;
}

void BandReport::paintBand(QPainter& painter, const Band& band, double left, double top, double scale) const {
    const auto px = [scale](double twips) { return twips * scale; };
    for (const ReportControl& c : band.section->Controls) {
        if (!c.Visible) continue;
        const QRectF r(px(left + c.Rect.left()), px(top + c.Rect.top()), px(c.Rect.width()), px(c.Rect.height()));
        switch (c.kind) {
            case ReportControl::Kind::Rule:
                painter.drawLine(r.topLeft(), c.Rect.width() > 0 ? r.topRight() : r.bottomLeft());
                break;
            case ReportControl::Kind::Frame:
                painter.drawRect(r);
                break;
            case ReportControl::Kind::Label:
            case ReportControl::Kind::TextBox: {
                QFont font(c.FontName.isEmpty() ? FontName : c.FontName);
                font.setPointSizeF(c.FontSize > 0 ? c.FontSize : FontSize);
                font.setBold(c.FontBold);
                painter.setFont(font);
                const int flags = int(c.Alignment) | Qt::AlignVCenter |
                                  (c.WordWrap ? int(Qt::TextWordWrap) : int(Qt::TextSingleLine));
                painter.drawText(r, flags, text(c, band.record));
                break;
            }
        }
    }
}

void BandReport::paint(QPrinter& printer) const {
    const auto refused = [] { raiseError(kErrPrinter, QStringLiteral("Printer"), QStringLiteral("Printer error")); };
    // Margins are the report's own, measured from the paper's edges.
    printer.setFullPage(true);
    QPainter painter;
    if (!painter.begin(&printer)) refused();
    const double scale = printer.resolution() / kTwipsPerInch;
    const int paperHeight = int(printer.paperRect(QPrinter::DevicePixel).height() / scale);
    const std::vector<Page> pages = layOut(paperHeight - TopMargin - BottomMargin);
    painter.setPen(QPen(Qt::black, kRuleWidth * scale));
    for (size_t p = 0; p < pages.size(); ++p) {
        if (p > 0 && !printer.newPage()) {
            painter.end();
            refused();
        }
        for (const Band& band : pages[p]) paintBand(painter, band, LeftMargin, TopMargin + band.top, scale);
    }
    if (!painter.end()) refused();
}

void BandReport::printOut() const {
    printPages([this](QPrinter& printer) { paint(printer); });
}

QWidget* BandReport::preview() const {
    // The window outlives this call: it paints from a copy of its own.
    const auto copy = std::make_shared<const BandReport>(*this);
    return showPrintPreview(Caption, [copy](QPrinter& printer) { copy->paint(printer); });
}

}  // namespace kavrol
