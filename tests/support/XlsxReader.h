#pragma once
// Reads a written .xlsx workbook back for checking: sheets, cell values, the look of a cell, merged
// blocks, column widths and row heights.
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

namespace kavrol::test {

struct XlsxStyle {
    QString fontName;
    double fontSize = 0;
    bool bold = false;
    QString fontColor;     // "FF3366FF" (ARGB), empty when automatic
    QString fillColor;     // solid fill colour (ARGB), empty when none
    QString numberFormat;  // "General" when none
    QString hAlign;        // "center", "left", "right" or empty
    QString border[4];     // left, right, top, bottom: "thin", ... or empty
};

class XlsxReader {
  public:
    explicit XlsxReader(const QString& fileName);
    bool isOpen() const { return open_; }

    QStringList sheetNames() const { return sheetNames_; }
    bool sheetHidden(int sheet) const { return hidden_.value(sheet); }
    bool sheetProtected(int sheet) const { return protected_.value(sheet); }

    // The shown value of a cell ("B4"): its text, or its number as stored; empty for no cell.
    QString value(const QString& ref, int sheet = 0) const;
    bool isNumber(const QString& ref, int sheet = 0) const;
    bool hasCell(const QString& ref, int sheet = 0) const;
    XlsxStyle style(const QString& ref, int sheet = 0) const;
    QStringList merges(int sheet = 0) const { return sheets_.value(sheet).merges; }
    // Width of a column ("C"), 0 when not set.
    double columnWidth(int col, int sheet = 0) const;
    double rowHeight(int row, int sheet = 0) const { return sheets_.value(sheet).rowHeights.value(row); }

  private:
    struct Cell {
        QString type, value;
        int style = 0;
    };
    struct Sheet {
        QMap<QString, Cell> cells;
        QStringList merges;
        QVector<std::tuple<int, int, double>> cols;  // min, max, width
        QMap<int, double> rowHeights;
    };
    bool open_ = false;
    QStringList sheetNames_;
    QVector<bool> hidden_, protected_;
    QStringList sharedStrings_;
    QVector<XlsxStyle> styles_;
    QVector<Sheet> sheets_;
};

}  // namespace kavrol::test
