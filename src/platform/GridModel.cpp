#include "platform/GridModel.h"

#include <QFont>

#include "platform/RuntimeError.h"

namespace kavrol {

namespace {
constexpr int kDefaultColWidth = 960;
const QString kGridSource = QStringLiteral("MSFlexGrid");
}  // namespace

GridModel::GridModel(QObject* parent, int rows, int cols) : QAbstractTableModel(parent) {
    resizeStorage(rows, cols);
    rows_ = rows;
    cols_ = cols;
}

void GridModel::resizeStorage(int rows, int cols) {
    cells_.resize(rows);
    for (auto& r : cells_) r.resize(cols);
    colWidth_.resize(cols, kDefaultColWidth);
    colAlign_.resize(cols, 0);
}

void GridModel::checkCell(int row, int col) const {
    if (row < 0 || row >= rows_) raiseError(kErrInvalidRowValue, kGridSource, QStringLiteral("Invalid Row value"));
    if (col < 0 || col >= cols_) raiseError(kErrInvalidColValue, kGridSource, QStringLiteral("Invalid Col value"));
}

void GridModel::setRows(int rows) {
    if (rows < fixedRows_) raiseError(kErrInvalidRowValue, kGridSource, QStringLiteral("Invalid Row value"));
    if (rows == rows_) return;
    if (rows > rows_) {
        beginInsertRows({}, rows_ - fixedRows_, rows - fixedRows_ - 1);
        rows_ = rows;
        resizeStorage(rows, cols_);
        endInsertRows();
    } else {
        beginRemoveRows({}, rows - fixedRows_, rows_ - fixedRows_ - 1);
        rows_ = rows;
        resizeStorage(rows, cols_);
        endRemoveRows();
    }
    row_ = std::min(row_, std::max(rows_ - 1, 0));
    rowSel_ = std::min(rowSel_, std::max(rows_ - 1, 0));
    topRow_ = std::min(topRow_, std::max(rows_ - 1, 0));
}

void GridModel::setCols(int cols) {
    if (cols < fixedCols_ || cols < 1)
        raiseError(kErrInvalidColValue, kGridSource, QStringLiteral("Invalid Col value"));
    if (cols == cols_) return;
    if (cols > cols_) {
        beginInsertColumns({}, cols_, cols - 1);
        cols_ = cols;
        resizeStorage(rows_, cols);
        endInsertColumns();
    } else {
        beginRemoveColumns({}, cols, cols_ - 1);
        cols_ = cols;
        for (auto& r : cells_) r.resize(cols);
        colWidth_.resize(cols);
        colAlign_.resize(cols);
        endRemoveColumns();
    }
    col_ = std::min(col_, cols_ - 1);
    colSel_ = std::min(colSel_, cols_ - 1);
    emit columnWidthsChanged();
}

void GridModel::setFixedRows(int n) {
    if (n < 0 || n > rows_) raiseError(kErrInvalidRowValue, kGridSource, QStringLiteral("Invalid Row value"));
    beginResetModel();
    fixedRows_ = n;
    endResetModel();
}

void GridModel::setFixedCols(int n) {
    if (n < 0 || n > cols_) raiseError(kErrInvalidColValue, kGridSource, QStringLiteral("Invalid Col value"));
    fixedCols_ = n;
    if (cols_ > 0) emit dataChanged(index(0, 0), index(std::max(rowCount() - 1, 0), cols_ - 1));
}

QString GridModel::TextMatrix(int row, int col) const {
    checkCell(row, col);
    return cells_[row][col].text;
}

void GridModel::setTextMatrix(int row, int col, const QString& text) {
    checkCell(row, col);
    cells_[row][col].text = text;
    cellsChanged(row, col, row, col);
}

void GridModel::cellsChanged(int r1, int c1, int r2, int c2) {
    if (r1 < fixedRows_ || r2 < fixedRows_) {
        emit headerDataChanged(Qt::Horizontal, std::min(c1, c2), std::max(c1, c2));
        r1 = std::max(r1, fixedRows_);
        r2 = std::max(r2, fixedRows_);
    }
    if (r1 >= rows_ || r2 >= rows_ || rowCount() == 0) return;
    emit dataChanged(index(std::min(r1, r2) - fixedRows_, std::min(c1, c2)),
                     index(std::max(r1, r2) - fixedRows_, std::max(c1, c2)));
}

void GridModel::setRow(int row) {
    checkCell(row, std::max(col_, 0));
    row_ = row;
    rowSel_ = row;
    emit currentCellChanged(row_, col_);
}

void GridModel::setCol(int col) {
    checkCell(std::max(row_, 0), col);
    col_ = col;
    colSel_ = col;
    emit currentCellChanged(row_, col_);
}

void GridModel::setRowSel(int row) {
    checkCell(row, std::max(col_, 0));
    rowSel_ = row;
}

void GridModel::setColSel(int col) {
    checkCell(std::max(row_, 0), col);
    colSel_ = col;
}

void GridModel::setText(const QString& text) {
    forTargetCells([&](Cell& c) { c.text = text; });
}

void GridModel::setTopRow(int row) {
    checkCell(row, std::max(col_, 0));
    topRow_ = row;
    emit topRowChanged(row);
}

QString GridModel::Clip() const {
    checkCell(row_, col_);
    const int r1 = std::min(row_, rowSel_), r2 = std::max(row_, rowSel_);
    const int c1 = std::min(col_, colSel_), c2 = std::max(col_, colSel_);
    QString out;
    for (int r = r1; r <= r2; ++r) {
        if (r > r1) out += QLatin1Char('\r');
        for (int c = c1; c <= c2; ++c) {
            if (c > c1) out += QLatin1Char('\t');
            out += cells_[r][c].text;
        }
    }
    return out;
}

void GridModel::setClip(const QString& text) {
    checkCell(row_, col_);
    const int r1 = std::min(row_, rowSel_), r2 = std::max(row_, rowSel_);
    const int c1 = std::min(col_, colSel_), c2 = std::max(col_, colSel_);
    const QStringList lines = text.split(QLatin1Char('\r'));
    for (int i = 0; i < lines.size() && r1 + i <= r2; ++i) {
        const QStringList parts = lines[i].split(QLatin1Char('\t'));
        for (int j = 0; j < parts.size() && c1 + j <= c2; ++j) cells_[r1 + i][c1 + j].text = parts[j];
    }
    cellsChanged(r1, c1, r2, c2);
}

template <class F>
void GridModel::forTargetCells(F&& f) {
    checkCell(row_, col_);
    int r1 = row_, r2 = row_, c1 = col_, c2 = col_;
    if (fillStyle_ == 1) {
        r1 = std::min(row_, rowSel_);
        r2 = std::max(row_, rowSel_);
        c1 = std::min(col_, colSel_);
        c2 = std::max(col_, colSel_);
    }
    for (int r = r1; r <= r2; ++r)
        for (int c = c1; c <= c2; ++c) f(cells_[r][c]);
    cellsChanged(r1, c1, r2, c2);
}

qint64 GridModel::CellBackColor() const {
    checkCell(row_, col_);
    return cells_[row_][col_].back;
}

void GridModel::setCellBackColor(qint64 bgr) {
    forTargetCells([&](Cell& c) { c.back = bgr; });
}

qint64 GridModel::CellForeColor() const {
    checkCell(row_, col_);
    return cells_[row_][col_].fore;
}

void GridModel::setCellForeColor(qint64 bgr) {
    forTargetCells([&](Cell& c) { c.fore = bgr; });
}

bool GridModel::CellFontBold() const {
    checkCell(row_, col_);
    return cells_[row_][col_].bold;
}

void GridModel::setCellFontBold(bool bold) {
    forTargetCells([&](Cell& c) { c.bold = bold; });
}

qint64 GridModel::cellBackColorAt(int row, int col) const {
    checkCell(row, col);
    return cells_[row][col].back;
}

bool GridModel::cellFontBoldAt(int row, int col) const {
    checkCell(row, col);
    return cells_[row][col].bold;
}

int GridModel::ColWidth(int col) const {
    if (col < 0 || col >= cols_) raiseError(kErrInvalidColValue, kGridSource, QStringLiteral("Invalid Col value"));
    return colWidth_[col];
}

void GridModel::setColWidth(int col, int twips) {
    if (col < 0 || col >= cols_) raiseError(kErrInvalidColValue, kGridSource, QStringLiteral("Invalid Col value"));
    colWidth_[col] = std::max(twips, 0);
    emit columnWidthsChanged();
}

int GridModel::ColAlignment(int col) const {
    if (col < 0 || col >= cols_) raiseError(kErrInvalidColValue, kGridSource, QStringLiteral("Invalid Col value"));
    return colAlign_[col];
}

void GridModel::setColAlignment(int col, int alignment) {
    if (col < 0 || col >= cols_) raiseError(kErrInvalidColValue, kGridSource, QStringLiteral("Invalid Col value"));
    colAlign_[col] = alignment;
    if (rowCount() > 0) emit dataChanged(index(0, col), index(rowCount() - 1, col));
}

void GridModel::AddItem(const QString& tabbedText, int index) {
    int at = index < 0 ? rows_ : index;
    if (at < fixedRows_ || at > rows_)
        raiseError(kErrSubscriptOutOfRange, kGridSource, QStringLiteral("Subscript out of range"));
    beginInsertRows({}, at - fixedRows_, at - fixedRows_);
    QVector<Cell> row(cols_);
    const QStringList parts = tabbedText.split(QLatin1Char('\t'));
    for (int c = 0; c < cols_ && c < parts.size(); ++c) row[c].text = parts[c];
    cells_.insert(at, row);
    ++rows_;
    endInsertRows();
}

void GridModel::RemoveItem(int row) {
    if (row < fixedRows_ || row >= rows_)
        raiseError(kErrSubscriptOutOfRange, kGridSource, QStringLiteral("Subscript out of range"));
    if (rows_ - fixedRows_ <= 1)
        raiseError(kErrInvalidProcedureCall, kGridSource, QStringLiteral("Cannot remove last non-fixed row"));
    beginRemoveRows({}, row - fixedRows_, row - fixedRows_);
    cells_.removeAt(row);
    --rows_;
    endRemoveRows();
    row_ = std::min(row_, rows_ - 1);
    rowSel_ = std::min(rowSel_, rows_ - 1);
}

void GridModel::Clear() {
    for (auto& r : cells_)
        for (auto& c : r) c = Cell{};
    if (cols_ > 0) emit headerDataChanged(Qt::Horizontal, 0, cols_ - 1);
    if (rowCount() > 0 && cols_ > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, cols_ - 1));
}

QColor GridModel::toQColor(qint64 bgr) {
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

int GridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : std::max(rows_ - fixedRows_, 0);
}

int GridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : cols_; }

QVariant GridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= cols_) return {};
    const Cell& cell = cells_[index.row() + fixedRows_][index.column()];
    switch (role) {
        case Qt::DisplayRole:
            return cell.text;
        case Qt::BackgroundRole:
            if (cell.back >= 0) return toQColor(cell.back);
            if (index.column() < fixedCols_) return QColor(Qt::lightGray);
            return {};
        case Qt::ForegroundRole:
            return cell.fore >= 0 ? QVariant(toQColor(cell.fore)) : QVariant();
        case Qt::FontRole:
            if (cell.bold) {
                QFont f;
                f.setBold(true);
                return f;
            }
            return {};
        case Qt::TextAlignmentRole: {
            int a = colAlign_[index.column()];
            Qt::Alignment h = a >= 6 ? Qt::AlignRight : (a >= 3 ? Qt::AlignHCenter : Qt::AlignLeft);
            return QVariant::fromValue(h | Qt::AlignVCenter);
        }
        default:
            return {};
    }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Horizontal) {
        if (section < 0 || section >= cols_) return {};
        return fixedRows_ > 0 ? cells_[0][section].text : QString::number(section);
    }
    return section + fixedRows_;
}

}  // namespace kavrol
