#pragma once
// The list views of the screens: items with a text, sub-item texts in further columns, a key, a tag
// and a check mark, under column headings. Items are numbered from 1; column 0 is the item's text,
// column j > 0 its sub-item j.
#include <QAbstractTableModel>
#include <QStringList>
#include <QVector>

namespace kavrol {

class ListModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    explicit ListModel(QObject* parent = nullptr);

    // Column headings ("ColumnHeaders"); widths in twips.
    void addColumn(const QString& heading, int widthTwips = 1440);
    void clearColumns();
    int columnHeaderCount() const { return headings_.size(); }
    QString columnHeading(int col) const;
    int columnWidth(int col) const;

    int Count() const { return items_.size(); }
    // Adds an item at the end and returns its number.
    int Add(const QString& text, const QString& key = QString());
    void Remove(int item);
    void Clear();

    QString Text(int item) const;
    void setText(int item, const QString& text);
    QString SubItems(int item, int sub) const;
    void setSubItems(int item, int sub, const QString& text);
    QString cell(int item, int col) const { return col == 0 ? Text(item) : SubItems(item, col); }
    QString Key(int item) const;
    QString Tag(int item) const;
    void setTag(int item, const QString& tag);
    bool Checked(int item) const;
    void setChecked(int item, bool checked);
    int findKey(const QString& key) const;  // 0 when absent

    // Alignment of a column's texts (left unless set).
    void setColumnAlignment(int col, Qt::Alignment alignment);

    // Sorting as a list view sorts: the sort key is a column (0 the items' text), compared as text without
    // regard to case ("10" before "9"). Switching Sorted on sorts the items at once; while it is on, Sort()
    // puts items added or changed since into their places. The selected item stays selected.
    int SortKey() const { return sortKey_; }
    void setSortKey(int col) { sortKey_ = col; }
    Qt::SortOrder SortOrder() const { return sortOrder_; }
    void setSortOrder(Qt::SortOrder order) { sortOrder_ = order; }
    bool Sorted() const { return sorted_; }
    void setSorted(bool on);
    void Sort();

    bool Checkboxes() const { return checkboxes_; }
    void setCheckboxes(bool on);
    // The selected item, 0 when none.
    int SelectedItem() const { return selected_; }
    void setSelectedItem(int item);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  private:
    struct Item {
        QStringList cells;  // cells[0] = text
        QString key, tag;
        bool checked = false;
    };
    const Item& at(int item) const;
    Item& at(int item);
    void changed(int item, int col);

    QStringList headings_;
    QVector<int> widths_;
    QVector<Qt::Alignment> alignments_;
    QVector<Item> items_;
    bool checkboxes_ = false;
    int selected_ = 0;
    bool sorted_ = false;
    int sortKey_ = 0;
    Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
};

}  // namespace kavrol
