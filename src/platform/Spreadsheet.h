#pragma once
// A spreadsheet workbook built in memory and written as an .xlsx file: sheets of cells (text or number)
// with fonts, colours, number formats, borders, merged blocks, column widths, row heights, hidden and
// protected sheets. Rows and columns count from 1, as in the spreadsheet's own A1 addresses.
#include <QMap>
#include <QString>
#include <QVariant>
#include <QVector>
#include <memory>
#include <optional>

namespace kavrol {

// "A" for 1, "Z" for 26, "AA" for 27, ...
QString columnLetters(int col);
// 1 for "A", 27 for "AA"; 0 when the text is not a column's letters.
int columnNumber(const QString& letters);

// A block of cells; a single cell has row1 == row2 and col1 == col2.
struct CellRange {
    int row1 = 1, col1 = 1, row2 = 1, col2 = 1;

    // "B3" or "A5:H5" (a "$" before a part is allowed); raises a failure for any other text.
    static CellRange parse(const QString& address);
    QString address() const;
    bool contains(int row, int col) const { return row >= row1 && row <= row2 && col >= col1 && col <= col2; }
    bool isSingleCell() const { return row1 == row2 && col1 == col2; }
};

// The colour (0xRRGGBB) of an entry of the spreadsheet's default 56-colour palette; -1 for any other index.
int paletteColor(int colorIndex);

enum class HAlign { General, Left, Center, Right };
enum class BorderEdge { Left = 0, Right = 1, Top = 2, Bottom = 3 };
enum class BorderLine { None = 0, Thin = 1, Medium = 2, Thick = 5 };

// The look of one cell; unset members take the sheet's font or the spreadsheet's defaults.
struct CellStyle {
    std::optional<QString> fontName;
    std::optional<double> fontSize;
    bool bold = false;
    bool italic = false;
    int fontColor = -1;  // 0xRRGGBB, -1 automatic
    int fillColor = -1;  // solid fill, -1 none
    HAlign hAlign = HAlign::General;
    bool wrap = false;
    QString numberFormat;  // empty: General
    BorderLine border[4] = {BorderLine::None, BorderLine::None, BorderLine::None, BorderLine::None};
    bool locked = true;
};

class Worksheet {
  public:
    explicit Worksheet(const QString& name) : name_(name) {}

    QString name() const { return name_; }
    void setName(const QString& name) { name_ = name; }

    // A QString writes text, a number writes a number, an invalid or empty value leaves the cell blank.
    void setValue(int row, int col, const QVariant& value);
    QVariant value(int row, int col) const;
    CellStyle style(int row, int col) const;

    void setBold(const CellRange& range, bool bold);
    void setItalic(const CellRange& range, bool italic);
    void setFont(const CellRange& range, const QString& name, double size);
    void setFontColor(const CellRange& range, int rgb);
    void setFillColor(const CellRange& range, int rgb);
    void setHorizontalAlignment(const CellRange& range, HAlign align);
    void setWrapText(const CellRange& range, bool wrap);
    void setNumberFormat(const CellRange& range, const QString& format);
    void setLocked(const CellRange& range, bool locked);
    // The line of one outer edge of the block (the left edge of its first column, and so on).
    void setBorder(const CellRange& range, BorderEdge edge, BorderLine line);

    void merge(const CellRange& range);
    const QVector<CellRange>& merges() const { return merges_; }

    // The font of every cell of the sheet, written or not.
    void setSheetFont(const QString& name, double size);
    // Widths in characters of the default font.
    void setColumnWidth(int col, double width);
    // Fits every column to the longest value in it (merged blocks do not count).
    void autoFitColumns();
    void setRowHeight(int row, double points);

    void setHidden(bool hidden) { hidden_ = hidden; }
    bool isHidden() const { return hidden_; }
    // Locks the sheet against changes; an empty password locks without one.
    void protect(const QString& password = QString());
    bool isProtected() const { return protected_; }

  private:
    friend class Workbook;
    struct Cell {
        QVariant value;
        CellStyle style;
    };
    template <class F>
    void forCells(const CellRange& range, F&& f);
    static void checkCell(int row, int col);

    QString name_;
    QMap<QPair<int, int>, Cell> cells_;  // (row, col)
    QVector<CellRange> merges_;
    QMap<int, double> colWidths_, rowHeights_;
    QString sheetFontName_;
    double sheetFontSize_ = 0;
    bool hidden_ = false;
    bool protected_ = false;
    QString password_;
};

class Workbook {
  public:
    Workbook();
    ~Workbook();
    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;

    Worksheet& addSheet(const QString& name);
    int sheetCount() const { return int(sheets_.size()); }
    Worksheet& sheet(int index);  // from 0

    // Writes the .xlsx file; raises a failure when it cannot be written.
    void saveAs(const QString& fileName) const;

  private:
    std::vector<std::unique_ptr<Worksheet>> sheets_;
};

}  // namespace kavrol
