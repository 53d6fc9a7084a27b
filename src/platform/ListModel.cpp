#include "platform/ListModel.h"

#include <algorithm>

#include "platform/RuntimeError.h"

namespace kavrol {
namespace {
const QString kListSource = QStringLiteral("ListView");
}

ListModel::ListModel(QObject* parent) : QAbstractTableModel(parent) {}

void ListModel::addColumn(const QString& heading, int widthTwips) {
    const int col = headings_.size();
    beginInsertColumns({}, col, col);
    headings_ << heading;
    widths_ << widthTwips;
    alignments_ << Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter);
    endInsertColumns();
}

void ListModel::clearColumns() {
    beginResetModel();
    headings_.clear();
    widths_.clear();
    alignments_.clear();
    endResetModel();
}

QString ListModel::columnHeading(int col) const {
    if (col < 0 || col >= headings_.size())
        raiseError(kErrSubscriptOutOfRange, kListSource, QStringLiteral("Index out of bounds"));
    return headings_[col];
}

int ListModel::columnWidth(int col) const {
    if (col < 0 || col >= widths_.size())
        raiseError(kErrSubscriptOutOfRange, kListSource, QStringLiteral("Index out of bounds"));
    return widths_[col];
}

const ListModel::Item& ListModel::at(int item) const {
    if (item < 1 || item > items_.size())
        raiseError(kErrSubscriptOutOfRange, kListSource, QStringLiteral("Index out of bounds"));
    return items_[item - 1];
}

ListModel::Item& ListModel::at(int item) { return const_cast<Item&>(static_cast<const ListModel*>(this)->at(item)); }

int ListModel::Add(const QString& text, const QString& key) {
    if (!key.isEmpty() && findKey(key))
        raiseError(35602, kListSource, QStringLiteral("Key is not unique in collection"));
    const int row = items_.size();
    beginInsertRows({}, row, row);
    Item it;
    it.cells << text;
    it.key = key;
    items_.push_back(it);
    endInsertRows();
    return row + 1;
}

void ListModel::Remove(int item) {
    at(item);
    beginRemoveRows({}, item - 1, item - 1);
    items_.removeAt(item - 1);
    endRemoveRows();
    if (selected_ == item)
        selected_ = 0;
    else if (selected_ > item)
        --selected_;
}

void ListModel::Clear() {
    beginResetModel();
    items_.clear();
    selected_ = 0;
    endResetModel();
}

QString ListModel::Text(int item) const { return at(item).cells.value(0); }

void ListModel::setText(int item, const QString& text) {
    at(item).cells[0] = text;
    changed(item, 0);
}

QString ListModel::SubItems(int item, int sub) const {
    if (sub < 1) raiseError(kErrSubscriptOutOfRange, kListSource, QStringLiteral("Index out of bounds"));
    return at(item).cells.value(sub);
}

void ListModel::setSubItems(int item, int sub, const QString& text) {
    if (sub < 1) raiseError(kErrSubscriptOutOfRange, kListSource, QStringLiteral("Index out of bounds"));
    Item& it = at(item);
    while (it.cells.size() <= sub) it.cells << QString();
    it.cells[sub] = text;
    changed(item, sub);
}

QString ListModel::Key(int item) const { return at(item).key; }
QString ListModel::Tag(int item) const { return at(item).tag; }
void ListModel::setTag(int item, const QString& tag) { at(item).tag = tag; }
bool ListModel::Checked(int item) const { return at(item).checked; }

void ListModel::setChecked(int item, bool checked) {
    at(item).checked = checked;
    changed(item, 0);
}

int ListModel::findKey(const QString& key) const {
    for (int i = 0; i < items_.size(); ++i)
        if (items_[i].key == key) return i + 1;
    return 0;
}

void ListModel::setColumnAlignment(int col, Qt::Alignment alignment) {
    columnWidth(col);
    alignments_[col] = alignment | Qt::AlignVCenter;
    if (!items_.isEmpty()) emit dataChanged(index(0, col), index(items_.size() - 1, col));
}

void ListModel::setSorted(bool on) {
    sorted_ = on;
    Sort();
}

void ListModel::Sort() {
    if (!sorted_ || items_.size() < 2) return;
    QVector<int> order(items_.size());
    for (int i = 0; i < order.size(); ++i) order[i] = i;
    const int key = sortKey_;
    const bool descending = sortOrder_ == Qt::DescendingOrder;
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const int c = QString::compare(items_[a].cells.value(key), items_[b].cells.value(key), Qt::CaseInsensitive);
        return descending ? c > 0 : c < 0;
    });
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    QVector<int> newRowOf(order.size());
    QVector<Item> sorted;
    sorted.reserve(items_.size());
    for (int i = 0; i < order.size(); ++i) {
        newRowOf[order[i]] = i;
        sorted.push_back(items_[order[i]]);
    }
    items_ = std::move(sorted);
    if (selected_ > 0) selected_ = newRowOf[selected_ - 1] + 1;
    QModelIndexList from = persistentIndexList(), to;
    for (const QModelIndex& idx : from) to << index(newRowOf[idx.row()], idx.column());
    changePersistentIndexList(from, to);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void ListModel::setCheckboxes(bool on) {
    checkboxes_ = on;
    if (!items_.isEmpty()) emit dataChanged(index(0, 0), index(items_.size() - 1, 0));
}

void ListModel::setSelectedItem(int item) {
    if (item != 0) at(item);
    selected_ = item;
}

void ListModel::changed(int item, int col) {
    if (col < columnCount()) emit dataChanged(index(item - 1, col), index(item - 1, col));
}

int ListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : items_.size(); }
int ListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : std::max<int>(headings_.size(), 1);
}

QVariant ListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= items_.size()) return {};
    const Item& it = items_[index.row()];
    if (role == Qt::DisplayRole) return it.cells.value(index.column());
    if (role == Qt::TextAlignmentRole && index.column() < alignments_.size()) return int(alignments_[index.column()]);
    if (role == Qt::CheckStateRole && checkboxes_ && index.column() == 0)
        return it.checked ? Qt::Checked : Qt::Unchecked;
    return {};
}

bool ListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::CheckStateRole || !checkboxes_ || !index.isValid() || index.column() != 0) return false;
    items_[index.row()].checked = value.toInt() == Qt::Checked;
    emit dataChanged(index, index, {Qt::CheckStateRole});
    return true;
}

Qt::ItemFlags ListModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (checkboxes_ && index.column() == 0) f |= Qt::ItemIsUserCheckable;
    return f;
}

QVariant ListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
    return headings_.value(section);
}

}  // namespace kavrol
