#pragma once
// The line strip of the sales screens: the boxes of the line being entered, in their tab order, bound to
// the SalesDocument, with the three drop-downs (the type-ahead list, the batch list and the rate list)
// floating over the form, and the routing of the boxes' events to the line entry's handlers. The sales
// bill, the quick bill and the transfer out each put one on their form; what a kind of document lacks is
// left out, and the rest are switches.
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QWidget>
#include <array>
#include <functional>

#include "sales/SalesLineEntry.h"

class QDateEdit;
class QHBoxLayout;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QToolButton;

namespace kavrol {

class DocumentForm;
class GridView;

// Where the fields of the sales bill's line stand under the item row, chosen by the optional columns shown
// and item-wise tax: each row's columns left to right, and the groups parked out of sight. Columns:
// "batch", "expiry", "quantity", "rate", "discountPercent", "discountValue", "taxPercent", "taxValue",
// "value", "stock" (caption and figure) and "remove"; groups: "batch", "expiry", "discount", "tax".
struct SalesLinePanel {
    // 1 to 12; 0 when expiry is shown without batches, which matches none: the fields stay as they stand.
    int layout = 0;
    std::array<QStringList, 2> rows;
    QStringList parked;
    // Both discount boxes are shown when either discount column is on.
    bool showBothDiscounts = false;
};
SalesLinePanel salesLinePanel(bool batch, bool expiry, bool discount, bool itemWiseTax);

class SalesLineStrip : public QWidget {
    Q_OBJECT
  public:
    struct Switches {
        // The new-item, search, clear and notes buttons beside the item boxes.
        bool itemButtons = true;
    };
    // Runs one handler of the line entry under its procedure name (the screen's handle()).
    using Runner = std::function<void(const char* procedure, const std::function<void()>& body)>;
    // Runs one KeyDown handler: the handler may change the key code, and 0 swallows the key.
    using KeyRunner = std::function<void(const char* procedure, int& keyCode, int shift,
                                         const std::function<void(int&, int)>& handler)>;

    SalesLineStrip(DocumentForm& form, SalesDocument& doc, Switches switches, QWidget* parent = nullptr);
    ~SalesLineStrip() override;

    // A control of the strip or one of its drop-downs by the name the model gives it; null when the
    // strip has none of that name.
    QWidget* control(const QString& name) const;
    // What a drop-down is placed under: a control of the strip, else of the form.
    QWidget* anchor(const QString& name) const;
    // The strip's stops in tab order (the rate list between the quantity and the rate box).
    const QList<QWidget*>& tabStops() const { return tabStops_; }

    GridView* grdIdSearch() const { return grdIdSearch_; }
    GridView* grdBatch() const { return grdBatch_; }
    QTableView* lvwRate() const { return lvwRate_; }

    // Where the drop-downs go; they follow their boxes whenever the form shows the model.
    void placeIdSearch(const QString& underControl);
    void placeBatchList(SalesLineScreen::BatchPlace place);
    void placePopups();

    // Puts the columns in the rows under the item row as the panel says and parks its groups in the holder,
    // where they stay, with their values and names, for as long as the form is open.
    void arrange(const SalesLinePanel& panel, QWidget* holder);
    // The row (0 the item row) a column stands in; -1 when it is parked.
    int rowOf(const QString& column) const;
    QStringList columnsOfRow(int row) const;

    // Sends the boxes' events to the handlers of the line entry through the runner.
    void connectTo(SalesLineEntry& entry, Runner run, KeyRunner runKey);
    // The form's key preview for the strip: the focused box's KeyDown handler sees the key first; Enter
    // then moves on from where the focus is (the rate list takes its own Enter). True when the key is
    // spent.
    bool keyDown(QKeyEvent* key);
    // Set while a focus event of a box runs its handler: the focus change is still under way.
    bool inFocusChange() const { return focusEvents_ > 0; }
    // No event reaches the line entry any more (the form is going).
    void detach();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QLineEdit* lineBox(const char* name, bool numeric);
    void addColumn(QLabel* caption, QWidget* field, int stretch = 0, const char* key = nullptr);
    QLabel* caption(const char* name, const QString& text, QWidget* buddy);
    QLabel* modelCaption(const char* name, QWidget* buddy);
    void showRateSelection();

    DocumentForm& form_;
    SalesDocument& doc_;
    Switches switches_;
    QHash<QString, QWidget*> controls_;
    QList<QWidget*> tabStops_;
    std::array<QHBoxLayout*, 3> lines_{};
    QHash<QString, QWidget*> columns_;
    QSet<QString> parked_;
    int line_ = 0;

    GridView* grdIdSearch_ = nullptr;
    GridView* grdBatch_ = nullptr;
    QTableView* lvwRate_ = nullptr;
    QString idSearchUnder_;
    SalesLineScreen::BatchPlace batchPlace_ = SalesLineScreen::BatchPlace::UnderBatchBox;

    SalesLineEntry* entry_ = nullptr;
    Runner run_;
    KeyRunner runKey_;
    QHash<QObject*, std::function<void()>> lostFocus_, gotFocus_;
    QHash<QObject*, std::pair<const char*, std::function<void(int&, int)>>> keyDown_;
    int focusEvents_ = 0;
    bool detached_ = false;
};

}  // namespace kavrol
