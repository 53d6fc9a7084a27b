#pragma once
// Reads an .xlsx workbook: its worksheets by name and the values of one column between two rows
// (shared strings, inline strings and numbers). A file that is no such workbook (an old binary .xls
// among them) cannot be opened. Rows and columns count from 1, as in Spreadsheet.h.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>
#include <memory>

namespace kavrol {

// A cell that holds a value.
struct SheetCell {
    int row = 0;
    bool isNumber = false;
    double number = 0;  // a number cell's value
    // A text cell's text; a number as text: a whole number as its digits ("9876543210"), any other in its
    // shortest form of at most 15 significant digits.
    QString text;
};

class WorkbookReader {
  public:
    // Raises a failure when the file cannot be read or is no workbook.
    explicit WorkbookReader(const QString& fileName);
    ~WorkbookReader();
    WorkbookReader(const WorkbookReader&) = delete;
    WorkbookReader& operator=(const WorkbookReader&) = delete;

    // In workbook order.
    QStringList sheetNames() const { return sheetNames_; }
    // The position of the worksheet of that name (the case of its letters does not count); -1 for none.
    int sheetIndex(const QString& name) const;

    // The cells of the column that hold a value, from row firstRow to row lastRow of the named worksheet,
    // in row order (a reversed pair of rows reads the same block). Raises a failure for a worksheet the
    // workbook does not have, a column or row outside the sheet, or a worksheet that cannot be read.
    QVector<SheetCell> column(const QString& sheet, int col, int firstRow, int lastRow) const;

    // The workbook's shared strings, by their index.
    const QStringList& sharedStrings() const { return sharedStrings_; }
    // A part of the package by its name ("xl/styles.xml"); empty when it has none.
    QByteArray part(const QString& name) const;
    // The part that holds the worksheet at that position ("xl/worksheets/sheet1.xml").
    QString sheetPart(int index) const { return sheetParts_.value(index); }

  private:
    class Package;
    std::unique_ptr<Package> package_;
    QStringList sheetNames_;
    QStringList sheetParts_;
    QStringList sharedStrings_;
};

}  // namespace kavrol
