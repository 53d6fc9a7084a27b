#include "platform/Spreadsheet.h"

#include <xlsxwriter.h>

#include <QHash>
#include <QRegularExpression>
#include <cmath>

#include "platform/RuntimeError.h"

namespace kavrol {

namespace {

const QString kSource = QStringLiteral("Spreadsheet");
constexpr long kErrSpreadsheet = 1004;  // the spreadsheet refused the call
constexpr int kMaxRows = 1048576;
constexpr int kMaxCols = 16384;

[[noreturn]] void refuse(const QString& what) { raiseError(kErrSpreadsheet, kSource, what); }

void check(lxw_error error, const QString& what) {
    if (error != LXW_NO_ERROR) refuse(what + QStringLiteral(": ") + QString::fromUtf8(lxw_strerror(error)));
}

}  // namespace

QString columnLetters(int col) {
    QString letters;
    while (col > 0) {
        const int rem = (col - 1) % 26;
        letters.prepend(QChar(u'A' + rem));
        col = (col - 1) / 26;
    }
    return letters;
}

int columnNumber(const QString& letters) {
    if (letters.isEmpty() || letters.size() > 3) return 0;
    int col = 0;
    for (const QChar ch : letters) {
        const QChar up = ch.toUpper();
        if (up < u'A' || up > u'Z') return 0;
        col = col * 26 + (up.unicode() - u'A' + 1);
    }
    return col <= kMaxCols ? col : 0;
}

CellRange CellRange::parse(const QString& address) {
    static const QRegularExpression re(
        QStringLiteral("^\\$?([A-Za-z]{1,3})\\$?([0-9]{1,7})(?::\\$?([A-Za-z]{1,3})\\$?([0-9]{1,7}))?$"));
    const auto m = re.match(address.trimmed());
    if (!m.hasMatch()) refuse(QStringLiteral("Invalid cell address ") + address);
    CellRange r;
    r.col1 = columnNumber(m.captured(1));
    r.row1 = m.captured(2).toInt();
    r.col2 = m.captured(3).isEmpty() ? r.col1 : columnNumber(m.captured(3));
    r.row2 = m.captured(4).isEmpty() ? r.row1 : m.captured(4).toInt();
    if (r.col1 > r.col2) std::swap(r.col1, r.col2);
    if (r.row1 > r.row2) std::swap(r.row1, r.row2);
    if (r.col1 < 1 || r.row1 < 1 || r.col2 > kMaxCols || r.row2 > kMaxRows)
        refuse(QStringLiteral("Invalid cell address ") + address);
    return r;
}

QString CellRange::address() const {
    const QString first = columnLetters(col1) + QString::number(row1);
    if (isSingleCell()) return first;
    return first + QLatin1Char(':') + columnLetters(col2) + QString::number(row2);
}

int paletteColor(int colorIndex) {
    static const int palette[56] = {0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF,
                                    0x800000, 0x008000, 0x000080, 0x808000, 0x800080, 0x008080, 0xC0C0C0, 0x808080,
                                    0x9999FF, 0x993366, 0xFFFFCC, 0xCCFFFF, 0x660066, 0xFF8080, 0x0066CC, 0xCCCCFF,
                                    0x000080, 0xFF00FF, 0xFFFF00, 0x00FFFF, 0x800080, 0x800000, 0x008080, 0x0000FF,
                                    0x00CCFF, 0xCCFFFF, 0xCCFFCC, 0xFFFF99, 0x99CCFF, 0xFF99CC, 0xCC99FF, 0xFFCC99,
                                    0x3366FF, 0x33CCCC, 0x99CC00, 0xFFCC00, 0xFF9900, 0xFF6600, 0x666699, 0x969696,
                                    0x003366, 0x339966, 0x003300, 0x333300, 0x993300, 0x993366, 0x333399, 0x333333};
    if (colorIndex < 1 || colorIndex > 56) return -1;
    return palette[colorIndex - 1];
}

// ---- Worksheet ----

void Worksheet::checkCell(int row, int col) {
    if (row < 1 || row > kMaxRows || col < 1 || col > kMaxCols)
        refuse(QStringLiteral("Invalid cell R%1C%2").arg(row).arg(col));
}

template <class F>
void Worksheet::forCells(const CellRange& range, F&& f) {
    checkCell(range.row1, range.col1);
    checkCell(range.row2, range.col2);
    for (int r = range.row1; r <= range.row2; ++r)
        for (int c = range.col1; c <= range.col2; ++c) f(cells_[{r, c}].style, r, c);
}

void Worksheet::setValue(int row, int col, const QVariant& value) {
    checkCell(row, col);
    QVariant stored;
    if (value.typeId() == QMetaType::QString) {
        if (!value.toString().isEmpty()) stored = value.toString();
    } else if (value.isValid() && !value.isNull()) {
        bool ok = false;
        const double number = value.toDouble(&ok);
        if (!ok || !std::isfinite(number)) refuse(QStringLiteral("Invalid cell value"));
        stored = number;
    }
    cells_[{row, col}].value = stored;
}

QVariant Worksheet::value(int row, int col) const { return cells_.value({row, col}).value; }
CellStyle Worksheet::style(int row, int col) const { return cells_.value({row, col}).style; }

void Worksheet::setBold(const CellRange& range, bool bold) {
    forCells(range, [&](CellStyle& s, int, int) { s.bold = bold; });
}
void Worksheet::setItalic(const CellRange& range, bool italic) {
    forCells(range, [&](CellStyle& s, int, int) { s.italic = italic; });
}
void Worksheet::setFont(const CellRange& range, const QString& name, double size) {
    forCells(range, [&](CellStyle& s, int, int) {
        s.fontName = name;
        s.fontSize = size;
    });
}
void Worksheet::setFontColor(const CellRange& range, int rgb) {
    forCells(range, [&](CellStyle& s, int, int) { s.fontColor = rgb; });
}
void Worksheet::setFillColor(const CellRange& range, int rgb) {
    forCells(range, [&](CellStyle& s, int, int) { s.fillColor = rgb; });
}
void Worksheet::setHorizontalAlignment(const CellRange& range, HAlign align) {
    forCells(range, [&](CellStyle& s, int, int) { s.hAlign = align; });
}
void Worksheet::setWrapText(const CellRange& range, bool wrap) {
    forCells(range, [&](CellStyle& s, int, int) { s.wrap = wrap; });
}
void Worksheet::setNumberFormat(const CellRange& range, const QString& format) {
    forCells(range, [&](CellStyle& s, int, int) { s.numberFormat = format; });
}
void Worksheet::setLocked(const CellRange& range, bool locked) {
    forCells(range, [&](CellStyle& s, int, int) { s.locked = locked; });
}

void Worksheet::setBorder(const CellRange& range, BorderEdge edge, BorderLine line) {
    forCells(range, [&](CellStyle& s, int r, int c) {
        const bool onEdge =
            (edge == BorderEdge::Left && c == range.col1) || (edge == BorderEdge::Right && c == range.col2) ||
            (edge == BorderEdge::Top && r == range.row1) || (edge == BorderEdge::Bottom && r == range.row2);
        if (onEdge) s.border[int(edge)] = line;
    });
}

void Worksheet::merge(const CellRange& range) {
    checkCell(range.row1, range.col1);
    checkCell(range.row2, range.col2);
    if (range.isSingleCell()) return;
    for (const CellRange& m : merges_) {
        const bool apart = range.row2 < m.row1 || range.row1 > m.row2 || range.col2 < m.col1 || range.col1 > m.col2;
        if (!apart) refuse(QStringLiteral("Cannot merge ") + range.address() + QStringLiteral(" over ") + m.address());
    }
    merges_.push_back(range);
}

void Worksheet::setSheetFont(const QString& name, double size) {
    sheetFontName_ = name;
    sheetFontSize_ = size;
}

void Worksheet::setColumnWidth(int col, double width) {
    checkCell(1, col);
    colWidths_[col] = std::clamp(width, 0.0, 255.0);
}

void Worksheet::setRowHeight(int row, double points) {
    checkCell(row, 1);
    rowHeights_[row] = std::clamp(points, 0.0, 409.0);
}

namespace {

// The text a cell shows, near enough to size its column.
QString shownText(const QVariant& value, const QString& numberFormat) {
    if (value.typeId() == QMetaType::QString) return value.toString();
    const double number = value.toDouble();
    const qsizetype point = numberFormat.indexOf(QLatin1Char('.'));
    if (point >= 0) return QString::number(number, 'f', int(numberFormat.size() - point - 1));
    return QString::number(number, 'g', 15);
}

}  // namespace

void Worksheet::autoFitColumns() {
    QMap<int, double> widths;
    for (auto it = cells_.cbegin(); it != cells_.cend(); ++it) {
        if (!it.value().value.isValid()) continue;
        const int row = it.key().first, col = it.key().second;
        bool inMerge = false;
        for (const CellRange& m : merges_) inMerge = inMerge || m.contains(row, col);
        if (inMerge) continue;
        const CellStyle& s = it.value().style;
        double longest = 0;
        for (const QString& line : shownText(it.value().value, s.numberFormat).split(QLatin1Char('\n')))
            longest = std::max<double>(longest, line.size());
        const double size = s.fontSize.value_or(sheetFontSize_ > 0 ? sheetFontSize_ : 11.0);
        const double width = longest * (s.bold ? 1.1 : 1.0) * size / 11.0 + 1.0;
        widths[col] = std::max(widths.value(col), width);
    }
    for (auto it = widths.cbegin(); it != widths.cend(); ++it) colWidths_[it.key()] = std::min(it.value(), 255.0);
}

void Worksheet::protect(const QString& password) {
    protected_ = true;
    password_ = password;
}

// ---- Workbook ----

Workbook::Workbook() = default;
Workbook::~Workbook() = default;

Worksheet& Workbook::addSheet(const QString& name) {
    for (const auto& s : sheets_)
        if (s->name().compare(name, Qt::CaseInsensitive) == 0) refuse(QStringLiteral("Duplicate sheet name ") + name);
    sheets_.push_back(std::make_unique<Worksheet>(name));
    return *sheets_.back();
}

Worksheet& Workbook::sheet(int index) {
    if (index < 0 || index >= sheetCount())
        raiseError(kErrSubscriptOutOfRange, kSource, QStringLiteral("Subscript out of range"));
    return *sheets_[size_t(index)];
}

namespace {

class FormatCache {
  public:
    explicit FormatCache(lxw_workbook* book) : book_(book) {}

    lxw_format* get(const CellStyle& s, const QString& sheetFont, double sheetSize) {
        const QString name = s.fontName.value_or(sheetFont);
        const double size = s.fontSize.value_or(sheetSize);
        QString key = QStringLiteral("%1|%2|%3%4|%5|%6|%7|%8|%9")
                          .arg(name)
                          .arg(size)
                          .arg(int(s.bold))
                          .arg(int(s.italic))
                          .arg(s.fontColor)
                          .arg(s.fillColor)
                          .arg(int(s.hAlign))
                          .arg(int(s.wrap))
                          .arg(s.numberFormat);
        for (BorderLine b : s.border) key += QLatin1Char('|') + QString::number(int(b));
        key += s.locked ? QStringLiteral("|L") : QStringLiteral("|U");
        if (lxw_format* f = cache_.value(key)) return f;

        lxw_format* f = workbook_add_format(book_);
        if (!f) refuse(QStringLiteral("Out of memory"));
        if (!name.isEmpty()) format_set_font_name(f, name.toUtf8().constData());
        if (size > 0) format_set_font_size(f, size);
        if (s.bold) format_set_bold(f);
        if (s.italic) format_set_italic(f);
        if (s.fontColor >= 0) format_set_font_color(f, lxw_color_t(s.fontColor));
        if (s.fillColor >= 0) {
            format_set_pattern(f, LXW_PATTERN_SOLID);
            format_set_bg_color(f, lxw_color_t(s.fillColor));
        }
        switch (s.hAlign) {
            case HAlign::Left:
                format_set_align(f, LXW_ALIGN_LEFT);
                break;
            case HAlign::Center:
                format_set_align(f, LXW_ALIGN_CENTER);
                break;
            case HAlign::Right:
                format_set_align(f, LXW_ALIGN_RIGHT);
                break;
            case HAlign::General:
                break;
        }
        if (s.wrap) format_set_text_wrap(f);
        if (!s.numberFormat.isEmpty()) format_set_num_format(f, s.numberFormat.toUtf8().constData());
        format_set_left(f, uint8_t(s.border[int(BorderEdge::Left)]));
        format_set_right(f, uint8_t(s.border[int(BorderEdge::Right)]));
        format_set_top(f, uint8_t(s.border[int(BorderEdge::Top)]));
        format_set_bottom(f, uint8_t(s.border[int(BorderEdge::Bottom)]));
        if (!s.locked) format_set_unlocked(f);
        cache_.insert(key, f);
        return f;
    }

  private:
    lxw_workbook* book_;
    QHash<QString, lxw_format*> cache_;
};

}  // namespace

void Workbook::saveAs(const QString& fileName) const {
    if (sheets_.empty()) refuse(QStringLiteral("A workbook must hold at least one sheet"));
    if (fileName.isEmpty()) raiseError(75, kSource, QStringLiteral("Path/File access error"));
    lxw_workbook* book = workbook_new(fileName.toUtf8().constData());
    if (!book) refuse(QStringLiteral("Cannot create the workbook"));
    // A workbook given up half-way is freed without writing anything.
    struct Discard {
        lxw_workbook* book;
        bool closed = false;
        ~Discard() {
            if (!closed) lxw_workbook_free(book);
        }
    } closer{book};

    FormatCache formats(book);
    bool activated = false;
    for (const auto& sheetPtr : sheets_) {
        const Worksheet& sh = *sheetPtr;
        lxw_worksheet* ws = workbook_add_worksheet(book, sh.name().toUtf8().constData());
        if (!ws) refuse(QStringLiteral("Invalid sheet name ") + sh.name());

        for (auto it = sh.colWidths_.cbegin(); it != sh.colWidths_.cend(); ++it)
            check(worksheet_set_column(ws, lxw_col_t(it.key() - 1), lxw_col_t(it.key() - 1), it.value(), nullptr),
                  QStringLiteral("Column width"));
        for (auto it = sh.rowHeights_.cbegin(); it != sh.rowHeights_.cend(); ++it)
            check(worksheet_set_row(ws, lxw_row_t(it.key() - 1), it.value(), nullptr), QStringLiteral("Row height"));

        auto formatOf = [&](const Worksheet::Cell& cell) {
            return formats.get(cell.style, sh.sheetFontName_, sh.sheetFontSize_);
        };
        for (const CellRange& m : sh.merges_) {
            const Worksheet::Cell first = sh.cells_.value({m.row1, m.col1});
            check(worksheet_merge_range(ws, lxw_row_t(m.row1 - 1), lxw_col_t(m.col1 - 1), lxw_row_t(m.row2 - 1),
                                        lxw_col_t(m.col2 - 1), "", formatOf(first)),
                  QStringLiteral("Merge ") + m.address());
        }
        for (auto it = sh.cells_.cbegin(); it != sh.cells_.cend(); ++it) {
            const int row = it.key().first, col = it.key().second;
            bool covered = false;  // by a merged block that is not its own first cell
            for (const CellRange& m : sh.merges_)
                covered = covered || (m.contains(row, col) && !(row == m.row1 && col == m.col1));
            if (covered) continue;
            const Worksheet::Cell& cell = it.value();
            const auto r = lxw_row_t(row - 1);
            const auto c = lxw_col_t(col - 1);
            const QString where = columnLetters(col) + QString::number(row);
            if (cell.value.typeId() == QMetaType::QString)
                check(worksheet_write_string(ws, r, c, cell.value.toString().toUtf8().constData(), formatOf(cell)),
                      where);
            else if (cell.value.isValid())
                check(worksheet_write_number(ws, r, c, cell.value.toDouble(), formatOf(cell)), where);
            else
                check(worksheet_write_blank(ws, r, c, formatOf(cell)), where);
        }
        if (sh.protected_)
            worksheet_protect(ws, sh.password_.isEmpty() ? nullptr : sh.password_.toUtf8().constData(), nullptr);
        if (sh.hidden_) {
            worksheet_hide(ws);
        } else if (!activated) {
            worksheet_activate(ws);
            worksheet_set_first_sheet(ws);
            activated = true;
        }
    }
    if (!activated) refuse(QStringLiteral("A workbook must keep one sheet visible"));
    closer.closed = true;
    const lxw_error result = workbook_close(book);
    if (result != LXW_NO_ERROR)
        raiseError(
            75, kSource,
            QStringLiteral("Cannot save ") + fileName + QStringLiteral(": ") + QString::fromUtf8(lxw_strerror(result)));
}

}  // namespace kavrol
