#include "core/ExportExcel.h"

#include <QRegularExpression>

#include "core/Err.h"

namespace kavrol {

namespace {

constexpr int kHeadingColorIndex = 41;
const QString kSheetFont = QStringLiteral("Tahoma");
constexpr double kSheetFontSize = 10;
constexpr int kColorIndexNone = -4142;
constexpr int kColorIndexAutomatic = -4105;

// A cell's text as the sheet holds it. A plain decimal number (no leading zeros, no grouping, at most
// 15 digits) is stored as a number that keeps the decimals it was shown with; anything else, codes with
// leading zeros and dates included, stays text.
void writeCell(Worksheet& sheet, int row, int col, QString text) {
    static const QRegularExpression number(QStringLiteral("^-?(0|[1-9][0-9]*)(?:\\.([0-9]+))?$"));
    text.replace(QLatin1Char('\r'), QLatin1Char(','));
    const auto m = number.match(text);
    const qsizetype digits = m.captured(1).size() + m.captured(2).size();
    if (!m.hasMatch() || digits > 15) {
        sheet.setValue(row, col, text);
        return;
    }
    sheet.setValue(row, col, text.toDouble());
    const qsizetype decimals = m.captured(2).size();
    if (decimals > 0) sheet.setNumberFormat({row, col, row, col}, QStringLiteral("0.") + QString(decimals, u'0'));
}

void writeTitle(Worksheet& sheet, const CellRange& block, const QString& text) {
    sheet.merge(block);
    sheet.setHorizontalAlignment(block, HAlign::Center);
    sheet.setBold(block, true);
    sheet.setValue(block.row1, block.col1, text);
}

void finishSheet(Workbook& book, Worksheet& sheet, const QString& fileName) {
    sheet.setSheetFont(kSheetFont, kSheetFontSize);
    sheet.autoFitColumns();
    book.saveAs(fileName);
}

int fillColorOf(short colorIndex) {
    if (colorIndex == kColorIndexNone || colorIndex == kColorIndexAutomatic) return -1;
    const int rgb = paletteColor(colorIndex);
    if (rgb < 0)
        raiseError(1004, QStringLiteral("Spreadsheet"), QStringLiteral("Unable to set the ColorIndex property"));
    return rgb;
}

}  // namespace

bool ExportToExcel(const QString& fileName, const QString& companyName, const QString& title, const GridModel& grid,
                   ProgressBar& progress) {
    return guarded("modGenRoutines", "ExportToExcel", false, [&] {
        ProgressShown shown(progress, 10);
        Workbook book;
        progress.addValue(2);
        Worksheet& sheet = book.addSheet(QStringLiteral("Sheet1"));
        const int lastCol = grid.Cols() + 1;
        writeTitle(sheet, {1, 1, 2, lastCol}, companyName);
        progress.addValue(2);
        writeTitle(sheet, {3, 1, 3, lastCol}, title);
        progress.addValue(2);

        progress.setMax(grid.Rows());
        progress.setValueClamped(0);
        for (int r = 0; r < grid.Rows(); ++r) {
            int col = 1;
            for (int c = 0; c < grid.Cols(); ++c) {
                if (grid.ColWidth(c) <= 0) continue;
                const int row = 4 + r;
                writeCell(sheet, row, col, grid.TextMatrix(r, c));
                sheet.setBold({row, col, row, col}, grid.cellFontBoldAt(r, c));
                if (r == 0) {
                    sheet.setFontColor({row, col, row, col}, paletteColor(kHeadingColorIndex));
                    sheet.setBold({row, col, row, col}, true);
                }
                ++col;
            }
            progress.addValue(1);
        }
        finishSheet(book, sheet, fileName);
        return true;
    });
}

bool ExportToExcelForLvw(const QString& fileName, const QString& /*companyName*/, const QString& title,
                         const ListModel& list, ProgressBar& progress) {
    return guarded("modGenRoutines", "ExportToExcelForLvw", false, [&] {
        ProgressShown shown(progress, 10);
        Workbook book;
        progress.addValue(2);
        Worksheet& sheet = book.addSheet(QStringLiteral("Sheet1"));
        const int headers = list.columnHeaderCount();
        writeTitle(sheet, {1, 1, 1, headers + 1}, title);
        progress.addValue(2);
        progress.addValue(2);

        int col = 1;
        for (int h = 0; h < headers; ++h) {
            if (list.columnWidth(h) <= 5) continue;
            writeCell(sheet, 2, col, list.columnHeading(h));
            sheet.setBold({2, col, 2, col}, true);
            sheet.setFontColor({2, col, 2, col}, paletteColor(kHeadingColorIndex));
            ++col;
        }

        progress.setMax(list.Count());
        progress.setValueClamped(0);
        for (int k = 1; k <= list.Count(); ++k) {
            col = 1;
            for (int h = 0; h < headers; ++h) {
                if (list.columnWidth(h) <= 5) continue;
                writeCell(sheet, 2 + k, col, h == 0 ? list.Text(k) : list.SubItems(k, h));
                ++col;
            }
            progress.addValue(1);
        }
        finishSheet(book, sheet, fileName);
        return true;
    });
}

void Set_Borders(const QString& rangeAddress, Worksheet& sheet, short colorIndex, short rowHeight) {
    guarded("Public_Dec", "Set_Borders", [&] {
        const CellRange range = CellRange::parse(rangeAddress);
        for (BorderEdge edge : {BorderEdge::Right, BorderEdge::Left, BorderEdge::Top, BorderEdge::Bottom})
            sheet.setBorder(range, edge, BorderLine::Thin);
        sheet.setFillColor(range, fillColorOf(colorIndex));
        if (rowHeight > 0)
            for (int r = range.row1; r <= range.row2; ++r) sheet.setRowHeight(r, rowHeight);
    });
}

void Set_ColorIndex(const QString& rangeAddress, Worksheet& sheet, short colorIndex) {
    guarded("Public_Dec", "Set_ColorIndex",
            [&] { sheet.setFillColor(CellRange::parse(rangeAddress), fillColorOf(colorIndex)); });
}

}  // namespace kavrol
