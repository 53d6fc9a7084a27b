#include "sales/SalesLineStrip.h"

#include <QApplication>
#include <QDateEdit>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/GridSearch.h"
#include "core/modGenRoutines.h"
#include "documents/DocumentForm.h"
#include "platform/Controls.h"
#include "platform/GridView.h"
#include "platform/ListView.h"

namespace kavrol {

namespace {

int boxWidth(const QWidget* w, const char* sample) {
    return w->fontMetrics().horizontalAdvance(QString::fromLatin1(sample)) + 14;
}

// A drop-down floats over the form; it keeps no place in a layout and takes the focus only when the line
// entry gives it.
void makePopup(QTableView* view, int width, int rows) {
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const int frame = 2 * view->frameWidth();
    const int header = view->horizontalHeader()->isVisible() ? view->horizontalHeader()->sizeHint().height() : 0;
    view->resize(width + view->verticalScrollBar()->sizeHint().width() + frame,
                 header + rows * view->verticalHeader()->defaultSectionSize() + frame);
    view->hide();
}

int visibleColumnsWidth(const QTableView* view) {
    int width = 0;
    for (int c = 0; c < view->model()->columnCount(); ++c)
        if (!view->isColumnHidden(c)) width += view->columnWidth(c);
    return width;
}

}  // namespace

SalesLineStrip::SalesLineStrip(DocumentForm& form, SalesDocument& doc, Switches switches, QWidget* parent)
    : QWidget(parent), form_(form), doc_(doc), switches_(switches) {
    setObjectName(QStringLiteral("picItemDetails"));
    // The item and its stock, then the figures of the line and its buttons; the sales bill arranges them
    // over the two rows under the item row by its settings.
    auto* lines = new QVBoxLayout(this);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(2);
    for (QHBoxLayout*& line : lines_) {
        line = new QHBoxLayout;
        line->setSpacing(4);
        lines->addLayout(line);
    }
    DocumentBinder& binder = form_.binder();

    QLineEdit* refNo = lineBox("txtItemRefNo", false);
    refNo->setFixedWidth(boxWidth(this, "MMMMMMMMM"));
    addColumn(caption("lblItemCode", QStringLiteral("&Item Code"), refNo), refNo);

    QLineEdit* name = lineBox("txtItemName", false);
    name->setMinimumWidth(boxWidth(this, "MMMMMMMMMMMM"));
    addColumn(caption("lblItemName", QStringLiteral("Product Name"), name), name, 1);

    if (switches_.itemButtons) {
        auto* buttons = new QWidget(this);
        auto* row = new QHBoxLayout(buttons);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(1);
        const std::pair<const char*, QStyle::StandardPixmap> small[] = {
            {"cmdNewItemAdd", QStyle::SP_FileIcon},
            {"cmdItemSearch", QStyle::SP_FileDialogContentsView},
            {"cmdItemclear", QStyle::SP_DialogResetButton},
            {"btnItemNotes", QStyle::SP_FileDialogDetailedView}};
        for (const auto& [buttonName, icon] : small) {
            QToolButton* button = toolButton(buttons, buttonName, icon);
            // No tab stops: Tab and Enter pass them over, and a click leaves the focus in the box the
            // operator is in, whose exit would otherwise run first and whose Enter would move on from here.
            button->setFocusPolicy(Qt::NoFocus);
            row->addWidget(button);
            controls_.insert(QString::fromLatin1(buttonName), button);
        }
        addColumn(nullptr, buttons);
    }

    auto* uom = textLabel(this, QString(), "lblUOM");
    uom->setMinimumWidth(boxWidth(this, "MMMM"));
    binder.bind(uom, doc_.lblUOM());
    controls_.insert(QStringLiteral("lblUOM"), uom);
    addColumn(caption("lblUOMLabel", QStringLiteral("UOM"), nullptr), uom);

    QLineEdit* batch = lineBox("txtBatchNo", false);
    batch->setFixedWidth(boxWidth(this, "MMMMMMM"));
    addColumn(modelCaption("lblBatchNo", batch), batch, 0, "batch");

    QDateEdit* expiry = dateBox(this, "dtpExpiryDate");
    binder.bind(expiry, doc_.dtpExpiryDate());
    controls_.insert(QStringLiteral("dtpExpiryDate"), expiry);
    tabStops_ << expiry;
    addColumn(modelCaption("lblExpiryDateLabel", expiry), expiry, 0, "expiry");

    line_ = 1;
    QLineEdit* quantity = lineBox("txtItemQuantity", true);
    quantity->setFixedWidth(boxWidth(this, "000000.000"));
    addColumn(caption("lblItemQuantity", QStringLiteral("Quantity"), quantity), quantity, 0, "quantity");

    // The rate list is the next stop after the quantity box while it shows.
    lvwRate_ = newListView(&doc_.lvwRate(), QStringLiteral("lvwRate"), &form_);
    lvwRate_->setSelectionMode(QAbstractItemView::SingleSelection);
    makePopup(lvwRate_, visibleColumnsWidth(lvwRate_), 4);
    binder.bindPopup(lvwRate_, doc_.lvwRateBox());
    controls_.insert(QStringLiteral("lvwRate"), lvwRate_);
    tabStops_ << lvwRate_;
    connect(lvwRate_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (detached_ || form_.binder().showing() || !current.isValid()) return;
                doc_.lvwRate().setSelectedItem(current.row() + 1);
            });
    binder.onShow([this] { showRateSelection(); });

    QLineEdit* rate = lineBox("txtItemRate", true);
    rate->setFixedWidth(boxWidth(this, "000000.00"));
    addColumn(caption("lblItemRate", QStringLiteral("Rate"), rate), rate, 0, "rate");

    if (doc_.hasControl(QStringLiteral("txtDiscountPercent"))) {
        QLineEdit* percent = lineBox("txtDiscountPercent", true);
        percent->setFixedWidth(boxWidth(this, "00.00"));
        addColumn(modelCaption("lblDiscountPercent", percent), percent, 0, "discountPercent");
        QLineEdit* discount = lineBox("txtDiscountValue", true);
        discount->setFixedWidth(boxWidth(this, "00000.00"));
        addColumn(modelCaption("lblDiscountValue", discount), discount, 0, "discountValue");
        QLineEdit* taxPercent = lineBox("txtTaxPrecentage", true);
        taxPercent->setFixedWidth(boxWidth(this, "00.00"));
        addColumn(caption("lblTaxPercentage", QStringLiteral("Tax %"), taxPercent), taxPercent, 0, "taxPercent");
        QLineEdit* taxValue = lineBox("txtTaxValue", true);
        taxValue->setFixedWidth(boxWidth(this, "00000.00"));
        addColumn(caption("lblTaxValue", QStringLiteral("Tax Value"), taxValue), taxValue, 0, "taxValue");
        QLineEdit* value = lineBox("txtItemValue", true);
        value->setFixedWidth(boxWidth(this, "0000000.00"));
        addColumn(caption("lblItemValue", QStringLiteral("Value"), value), value, 0, "value");
    }

    line_ = 0;
    auto* stock = textLabel(this, QString(), "lblCurrentStk");
    stock->setMinimumWidth(boxWidth(this, "00000.00"));
    stock->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    stock->setFrameShape(QFrame::StyledPanel);
    binder.bind(stock, doc_.lblCurrentStk());
    controls_.insert(QStringLiteral("lblCurrentStk"), stock);
    addColumn(caption("lblCurrentStock", QStringLiteral("Stock"), nullptr), stock, 0, "stock");

    // The item's prices beside its stock, out of the tab order.
    for (const auto& [boxName, text] : {std::pair{"txtMRPPrice", "MRP"}, std::pair{"txtDealerPrice", "Dealer"}}) {
        if (!doc_.hasControl(QString::fromLatin1(boxName))) continue;
        doc_.control(QString::fromLatin1(boxName)).TabStop = false;
        QLineEdit* box = lineBox(boxName, false);
        box->setAlignment(Qt::AlignRight);
        tabStops_.removeAll(box);
        box->setFixedWidth(boxWidth(this, "00000.00"));
        addColumn(caption(nullptr, QString::fromLatin1(text), box), box);
    }
    line_ = 1;
    for (const char* buttonName : {"btnItemAdd", "btnItemRemove"}) {
        const QString key = QString::fromLatin1(buttonName);
        QPushButton* button = commandButton(this, buttonName, QString());
        binder.bind(button, doc_.control(key));
        controls_.insert(key, button);
        tabStops_ << button;
        addColumn(nullptr, button, 0, buttonName == QByteArrayView("btnItemAdd") ? "add" : "remove");
    }

    if (doc_.hasControl(QStringLiteral("txtItemNotes"))) {
        doc_.txtItemNotes().TabStop = false;
        QLineEdit* notes = lineBox("txtItemNotes", false);
        tabStops_.removeAll(notes);
        notes->setFixedWidth(boxWidth(this, "MMMMM"));
        addColumn(nullptr, notes);
    }

    lines_[1]->addStretch(1);
    lines_[2]->addStretch(1);

    grdIdSearch_ = createIdSearchGrid(&form_);
    controls_.insert(QStringLiteral("grdIdSearch"), grdIdSearch_);

    grdBatch_ = new GridView(&doc_.grdBatch(), &form_);
    grdBatch_->setObjectName(QStringLiteral("grdBatch"));
    grdBatch_->setFocusPolicy(Qt::NoFocus);
    makePopup(grdBatch_, visibleColumnsWidth(grdBatch_), 5);
    binder.bindPopup(grdBatch_, doc_.grdBatchBox());
    controls_.insert(QStringLiteral("grdBatch"), grdBatch_);

    // Tab passes over hidden, disabled and no-stop controls by itself; the order is the strip's.
    for (int i = 1; i < tabStops_.size(); ++i) QWidget::setTabOrder(tabStops_[i - 1], tabStops_[i]);
}

SalesLineStrip::~SalesLineStrip() { detach(); }

void SalesLineStrip::detach() {
    detached_ = true;
    entry_ = nullptr;
}

QLineEdit* SalesLineStrip::lineBox(const char* name, bool numeric) {
    const QString key = QString::fromLatin1(name);
    QLineEdit* box = textBox(this, name);
    if (numeric) box->setAlignment(Qt::AlignRight);
    if (numeric && SalesLineEntry::numericBoxes().contains(key)) form_.setKeyFilter(box, Check_Numeric);
    form_.binder().bind(box, doc_.control(key));
    controls_.insert(key, box);
    tabStops_ << box;
    return box;
}

QLabel* SalesLineStrip::caption(const char* name, const QString& text, QWidget* buddy) {
    auto* label = textLabel(this, text, name ? QAnyStringView(name) : QAnyStringView());
    if (buddy) label->setBuddy(buddy);
    return label;
}

QLabel* SalesLineStrip::modelCaption(const char* name, QWidget* buddy) {
    QLabel* label = caption(name, QString(), buddy);
    form_.binder().bind(label, doc_.control(QString::fromLatin1(name)));
    controls_.insert(QString::fromLatin1(name), label);
    return label;
}

void SalesLineStrip::addColumn(QLabel* captionLabel, QWidget* field, int stretch, const char* key) {
    // Every column reads alike: the caption on the captions' level, the field just under it, a label field
    // as high as a box, so that a line's captions and fields each stand level. A column with a key is one
    // piece that the arrangement moves.
    auto* holder = key ? new QWidget(this) : nullptr;
    auto* column = new QVBoxLayout(holder);
    column->setSpacing(1);
    if (holder) column->setContentsMargins(0, 0, 0, 0);
    QLabel* top = captionLabel ? captionLabel : new QLabel(this);
    top->setSizePolicy(top->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    column->addWidget(top);
    if (auto* label = qobject_cast<QLabel*>(field)) {
        const QLineEdit probe(this);
        label->setFixedHeight(probe.sizeHint().height());
    }
    column->addWidget(field);
    column->addStretch(1);
    if (!holder) {
        lines_[line_]->addLayout(column, stretch);
        return;
    }
    holder->setObjectName(QStringLiteral("column_") + QString::fromLatin1(key));
    columns_.insert(QString::fromLatin1(key), holder);
    lines_[line_]->addWidget(holder, stretch);
}

QWidget* SalesLineStrip::control(const QString& name) const { return controls_.value(name); }

QWidget* SalesLineStrip::anchor(const QString& name) const {
    // The list also drops under the form's own reference boxes.
    if (QWidget* w = control(name)) return w;
    return form_.findChild<QWidget*>(name);
}

void SalesLineStrip::placeIdSearch(const QString& underControl) {
    idSearchUnder_ = underControl;
    form_.placeBelow(grdIdSearch_, anchor(underControl));
}

void SalesLineStrip::placeBatchList(SalesLineScreen::BatchPlace place) {
    batchPlace_ = place;
    if (place == SalesLineScreen::BatchPlace::BesideIdSearch)
        form_.placeBeside(grdBatch_, grdIdSearch_);
    else
        form_.placeBelow(grdBatch_, control(QStringLiteral("txtBatchNo")));
}

void SalesLineStrip::placePopups() {
    // The type-ahead fill puts the list where its caller's twips say; it belongs under its box.
    if (!grdIdSearch_->isHidden()) {
        QString under = idSearchUnder_;
        if (under.isEmpty())
            under = QApplication::focusWidget() == control(QStringLiteral("txtItemName"))
                        ? QStringLiteral("txtItemName")
                        : QStringLiteral("txtItemRefNo");
        form_.placeBelow(grdIdSearch_, anchor(under));
    }
    if (!grdBatch_->isHidden()) placeBatchList(batchPlace_);
    if (!lvwRate_->isHidden()) form_.placeBelow(lvwRate_, control(QStringLiteral("txtItemRate")));
}

void SalesLineStrip::showRateSelection() {
    const int item = doc_.lvwRate().SelectedItem();
    QItemSelectionModel* selection = lvwRate_->selectionModel();
    const QModelIndex current = selection->currentIndex();
    if (item < 1 || item > doc_.lvwRate().Count()) {
        if (current.isValid()) selection->clear();
        return;
    }
    if (current.isValid() && current.row() == item - 1) return;
    selection->setCurrentIndex(doc_.lvwRate().index(item - 1, 0),
                               QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void SalesLineStrip::connectTo(SalesLineEntry& entry, Runner run, KeyRunner runKey) {
    entry_ = &entry;
    run_ = std::move(run);
    runKey_ = std::move(runKey);
    auto widget = [this](const char* name) { return control(QString::fromLatin1(name)); };
    auto fire = [this](const char* procedure, std::function<void(SalesLineEntry&)> body) {
        if (detached_ || !entry_) return;
        run_(procedure, [this, body] { body(*entry_); });
    };

    // Change: what the operator typed is in the model by then (the binder's connection runs first).
    connect(static_cast<QLineEdit*>(widget("txtItemRefNo")), &QLineEdit::textEdited, this,
            [fire] { fire("txtItemRefNo_Change", [](SalesLineEntry& e) { e.txtItemRefNo_Change(); }); });
    connect(static_cast<QLineEdit*>(widget("txtItemName")), &QLineEdit::textEdited, this,
            [fire] { fire("txtItemName_Change", [](SalesLineEntry& e) { e.txtItemName_Change(); }); });
    if (auto* batch = qobject_cast<QLineEdit*>(widget("txtBatchNo"))) {
        connect(batch, &QLineEdit::textEdited, this,
                [fire] { fire("txtBatchNo_Change", [](SalesLineEntry& e) { e.txtBatchNo_Change(); }); });
        form_.setKeyFilter(batch, [this](int keyAscii) {
            if (!detached_ && entry_) run_("txtBatchNo_KeyPress", [&] { entry_->txtBatchNo_KeyPress(keyAscii); });
            return keyAscii;
        });
    }

    const std::pair<const char*, void (SalesLineEntry::*)(int&, int)> keys[] = {
        {"txtItemRefNo", &SalesLineEntry::txtItemRefNo_KeyDown},
        {"txtItemName", &SalesLineEntry::txtItemName_KeyDown},
        {"txtItemQuantity", &SalesLineEntry::txtItemQuantity_KeyDown},
        {"txtItemRate", &SalesLineEntry::txtItemRate_KeyDown},
        {"txtBatchNo", &SalesLineEntry::txtBatchNo_KeyDown},
        {"lvwRate", &SalesLineEntry::lvwRate_KeyDown}};
    static const QHash<QString, const char*> keyProcedures{
        {"txtItemRefNo", "txtItemRefNo_KeyDown"},       {"txtItemName", "txtItemName_KeyDown"},
        {"txtItemQuantity", "txtItemQuantity_KeyDown"}, {"txtItemRate", "txtItemRate_KeyDown"},
        {"txtBatchNo", "txtBatchNo_KeyDown"},           {"lvwRate", "lvwRate_KeyDown"}};
    for (const auto& [name, method] : keys) {
        QWidget* w = widget(name);
        if (!w) continue;
        keyDown_.insert(w, {keyProcedures.value(QString::fromLatin1(name)),
                            [this, method](int& keyCode, int shift) { (entry_->*method)(keyCode, shift); }});
    }

    const std::pair<const char*, void (SalesLineEntry::*)()> exits[] = {
        {"txtItemRefNo", &SalesLineEntry::txtItemRefNo_LostFocus},
        {"txtItemName", &SalesLineEntry::txtItemName_LostFocus},
        {"txtItemQuantity", &SalesLineEntry::txtItemQuantity_LostFocus},
        {"txtItemRate", &SalesLineEntry::txtItemRate_LostFocus},
        {"txtBatchNo", &SalesLineEntry::txtBatchNo_LostFocus},
        {"txtDiscountPercent", &SalesLineEntry::txtDiscountPercent_LostFocus},
        {"txtDiscountValue", &SalesLineEntry::txtDiscountValue_LostFocus},
        {"txtTaxPrecentage", &SalesLineEntry::txtTaxPrecentage_LostFocus},
        {"txtTaxValue", &SalesLineEntry::txtTaxValue_LostFocus}};
    for (const auto& [name, method] : exits) {
        QWidget* w = widget(name);
        if (!w) continue;
        const QByteArray procedure = QByteArray(name) + "_LostFocus";
        lostFocus_.insert(w, [this, procedure, method] {
            if (entry_) run_(procedure.constData(), [this, method] { (entry_->*method)(); });
        });
        w->installEventFilter(this);
    }
    if (QWidget* rate = widget("txtItemRate")) {
        gotFocus_.insert(rate, [this] {
            if (entry_) run_("txtItemRate_GotFocus", [this] { entry_->txtItemRate_GotFocus(); });
        });
        rate->installEventFilter(this);
    }

    const std::pair<const char*, void (SalesLineEntry::*)()> clicks[] = {
        {"btnItemAdd", &SalesLineEntry::btnItemAdd_Click},
        {"btnItemRemove", &SalesLineEntry::btnItemRemove_Click},
        {"btnItemNotes", &SalesLineEntry::btnItemNotes_Click},
        {"cmdItemclear", &SalesLineEntry::cmdItemclear_Click},
        {"cmdItemSearch", &SalesLineEntry::cmdItemSearch_Click},
        {"cmdNewItemAdd", &SalesLineEntry::cmdNewItemAdd_Click}};
    for (const auto& [name, method] : clicks) {
        auto* button = qobject_cast<QAbstractButton*>(widget(name));
        if (!button) continue;
        const QByteArray procedure = QByteArray(name) + "_Click";
        connect(button, &QAbstractButton::clicked, this, [this, procedure, method] {
            if (!detached_ && entry_) run_(procedure.constData(), [this, method] { (entry_->*method)(); });
        });
    }

    connect(lvwRate_, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        if (detached_ || !entry_) return;
        if (index.isValid()) doc_.lvwRate().setSelectedItem(index.row() + 1);
        run_("lvwRate_DblClick", [this] { entry_->lvwRate_DblClick(); });
    });
}

bool SalesLineStrip::keyDown(QKeyEvent* key) {
    if (detached_ || !entry_) return false;
    QWidget* focus = QApplication::focusWidget();
    const auto it = keyDown_.constFind(focus);
    if (it == keyDown_.constEnd()) return false;
    int keyCode = vbKeyCode(key);
    if (keyCode == 0) return false;
    const bool enter = keyCode == 13;
    const int shift = vbShift(key);
    const auto& [procedure, handler] = it.value();
    runKey_(procedure, keyCode, shift, handler);
    if (keyCode == 0) return true;
    if (!enter) return false;
    if (focus != lvwRate_) form_.moveOnAfterEnter(focus);
    return true;
}

bool SalesLineStrip::eventFilter(QObject* watched, QEvent* event) {
    if (detached_ || (event->type() != QEvent::FocusOut && event->type() != QEvent::FocusIn))
        return QWidget::eventFilter(watched, event);
    // Another window taking the focus (a message box, a pop-up) is no leaving of the box.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
        return QWidget::eventFilter(watched, event);
    const auto& handlers = event->type() == QEvent::FocusOut ? lostFocus_ : gotFocus_;
    const auto it = handlers.constFind(watched);
    if (it != handlers.constEnd()) {
        ++focusEvents_;
        it.value()();
        --focusEvents_;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace kavrol
