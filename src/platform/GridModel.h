#pragma once
// The line grid of the screens: a table of text cells addressed by row and column number, with
// fixed (heading) rows and columns, a current cell and selection, cell colours and column widths.
// Row 0 is the heading row while FixedRows is 1. Views show the rows below the fixed rows; the
// fixed row's texts become the column headings, and a column of width 0 is hidden.
#include <QAbstractTableModel>
#include <QColor>
#include <QVector>

namespace kavrol {

class GridModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    explicit GridModel(QObject* parent = nullptr, int rows = 2, int cols = 2);

    int Rows() const { return rows_; }
    void setRows(int rows);
    int Cols() const { return cols_; }
    void setCols(int cols);
    int FixedRows() const { return fixedRows_; }
    void setFixedRows(int n);
    int FixedCols() const { return fixedCols_; }
    void setFixedCols(int n);

    QString TextMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString& text);

    // Current cell and selection.
    int Row() const { return row_; }
    void setRow(int row);
    int Col() const { return col_; }
    void setCol(int col);
    int RowSel() const { return rowSel_; }
    void setRowSel(int row);
    int ColSel() const { return colSel_; }
    void setColSel(int col);
    QString Text() const { return TextMatrix(row_, col_); }
    void setText(const QString& text);
    // The first row scrolled into view.
    int TopRow() const { return topRow_; }
    void setTopRow(int row);
    // The selected block as text: a tab between columns, a carriage return between rows. Setting it
    // fills the block from its top-left cell; cells the text does not reach keep what they hold.
    QString Clip() const;
    void setClip(const QString& text);

    // 0: a cell property applies to the current cell only; 1: to every selected cell.
    int FillStyle() const { return fillStyle_; }
    void setFillStyle(int style) { fillStyle_ = style; }
    // Colours are 24-bit values with red in the low byte (0xBBGGRR); -1 means the default.
    qint64 CellBackColor() const;
    void setCellBackColor(qint64 bgr);
    qint64 CellForeColor() const;
    void setCellForeColor(qint64 bgr);
    bool CellFontBold() const;
    void setCellFontBold(bool bold);
    qint64 cellBackColorAt(int row, int col) const;
    bool cellFontBoldAt(int row, int col) const;

    // Widths are in twips (15 per pixel); 0 hides the column.
    int ColWidth(int col) const;
    void setColWidth(int col, int twips);
    // 0..8 as the flex grid: 1 left, 4 centre, 7 right (others: left).
    int ColAlignment(int col) const;
    void setColAlignment(int col, int alignment);

    // Adds a row with the tab-separated texts at index (the end when -1).
    void AddItem(const QString& tabbedText, int index = -1);
    void RemoveItem(int row);
    // Empties every cell (fixed ones too) and keeps the size.
    void Clear();

    static QColor toQColor(qint64 bgr);

    // QAbstractTableModel: rows below the fixed rows; every column.
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    int gridRow(const QModelIndex& index) const { return index.row() + fixedRows_; }

  signals:
    void columnWidthsChanged();
    void currentCellChanged(int row, int col);
    void topRowChanged(int row);

  private:
    struct Cell {
        QString text;
        qint64 back = -1;
        qint64 fore = -1;
        bool bold = false;
    };
    void checkCell(int row, int col) const;
    template <class F>
    void forTargetCells(F&& f);
    void resizeStorage(int rows, int cols);
    void cellsChanged(int r1, int c1, int r2, int c2);

    int rows_ = 0, cols_ = 0, fixedRows_ = 1, fixedCols_ = 1;
    int row_ = 1, col_ = 1, rowSel_ = 1, colSel_ = 1;
    int fillStyle_ = 0;
    int topRow_ = 0;
    QVector<QVector<Cell>> cells_;
    QVector<int> colWidth_, colAlign_;
};

}  // namespace kavrol
