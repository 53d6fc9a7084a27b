#include "purchase/frmPurchase.h"

#include <QApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/GridSearch.h"
#include "documents/DocumentBinder.h"
#include "platform/Controls.h"
#include "platform/GridView.h"
#include "platform/ListView.h"

namespace kavrol {

namespace {

int charWidth(const QWidget* w) { return w->fontMetrics().horizontalAdvance(QLatin1Char('M')); }

}  // namespace

frmPurchase::frmPurchase(QWidget* parent) : frmPurchase(std::make_unique<PurchaseDocument>(), parent) {}

frmPurchase::frmPurchase(std::unique_ptr<PurchaseDocument> doc, QWidget* parent)
    : DocumentForm(PurchaseDocument::formName(), *doc, parent), doc_(std::move(doc)) {
    setCaption(QStringLiteral("Purchase"));
    // Esc and F4 go through the screen's own key map.
    setEscapeAsksExit(false);
    setF4Closes(false);
    buildHeader();
    buildLineEntry();

    lvwItem_ = newListView(&doc_->lvwItem(), QStringLiteral("lvwItem"), this);
    lvwItem_->setSelectionMode(QAbstractItemView::SingleSelection);
    lvwItem_->setMinimumHeight(lvwItem_->horizontalHeader()->sizeHint().height() +
                               8 * lvwItem_->verticalHeader()->defaultSectionSize() + 2 * lvwItem_->frameWidth());
    setLineView(lvwItem_);

    // The total row: nine panels of the screen's own in place of the form's four.
    for (QLabel* base : statusBar()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) statusBar()->removeWidget(base);
    for (int panel = 1; panel <= PurchaseListLayout::kStatusPanels; ++panel) {
        auto* label = new QLabel(statusBar());
        label->setObjectName(QStringLiteral("sbrTotalPanel%1").arg(panel));
        statusBar()->addWidget(label);
        panels_ << label;
        binder().onShow([this, label, panel] {
            const StatusPanel& p = doc_->sbrTotal(panel);
            if (label->text() != p.Text) label->setText(p.Text);
            const int width = std::max(1, p.Width / 15);
            if (label->width() != width) label->setFixedWidth(width);
            const Qt::Alignment align = (p.RightAligned ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
            if (label->alignment() != align) label->setAlignment(align);
        });
    }

    buildFootExtras();
    buildButtons();
    grdIdSearch_ = createIdSearchGrid(this);

    QList<QWidget*> tabs;
    for (const char* name :
         {"txtPurchaseNo",    "btnSearchPNO",       "dtpPurchaseDate",  "txtPONo",          "dtpPODate",
          "txtLorryNo",       "txtSuppRefName",     "txtCreditDays",    "dtpFinalDate",     "txtSupplier",
          "txtVATCategoryID", "txtItemRefNo",       "txtItemName",      "txtBatchNo",       "dtpExpiryDate",
          "txtItemQuantity",  "txtFreeQuantity",    "txtItemRate",      "txtMRPPrice",      "txtDealerprice",
          "txtSaleRate",      "txtDiscountPercent", "txtDiscountValue", "txtTaxPrecentage", "txtTaxValue",
          "txtItemValue",     "btnItemAdd",         "btnItemRemove",    "lvwItem"})
        if (QWidget* w = widgetNamed(QString::fromLatin1(name))) tabs << w;
    chainTabs(tabs);
    for (const char* name : {"txtPurchaseNo", "txtPONo", "txtBatchNo"})
        if (QWidget* w = widgetNamed(QString::fromLatin1(name))) setEnterSelectsNext(w, false);
    setKeyFilter(widgetNamed(QStringLiteral("txtCreditDays")), [this](int keyAscii) {
        txtCreditDays_KeyPress(keyAscii);
        return keyAscii;
    });

    wireEvents();
    wireLineEntry();
    handle("Form_Load", [this] { Form_Load(); });
    showModel();
}

frmPurchase::~frmPurchase() {
    // The widgets go before the model they show, and no box's leaving runs on the way.
    closing_ = true;
    releaseModel();
    qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
}

void frmPurchase::Form_Unload() {
    handle("Form_Unload", [this] { ReAssign_Qty(); });
}

QWidget* frmPurchase::widgetNamed(const QString& control) const { return findChild<QWidget*>(control); }

void frmPurchase::setFocusTo(const QString& control, bool select) {
    QWidget* w = widgetNamed(control);
    if (!w || !w->isEnabled() || !w->isVisibleTo(this)) return;
    w->setFocus(Qt::OtherFocusReason);
    if (select) selectFieldText(w);
}

QString frmPurchase::focusedControl() const {
    // The screen's focused control, also while another window (a pick-list closing) is the active one.
    QWidget* w = QApplication::focusWidget();
    if (!w || !isAncestorOf(w)) w = focusWidget();
    // A date box's inner line edit stands for the box.
    while (w && w != this && w->objectName().isEmpty()) w = w->parentWidget();
    return w && w != this ? w->objectName() : QString();
}

void frmPurchase::buildHeader() {
    QWidget* band = headerBand();
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(2);
    static_cast<QHBoxLayout*>(band->layout())->addLayout(grid);
    static_cast<QHBoxLayout*>(band->layout())->addStretch(1);
    const int cw = charWidth(this);

    auto box = [&](const char* name, int width, int maxLength = 0) {
        QLineEdit* edit = textBox(band, name, maxLength);
        if (width > 0) edit->setFixedWidth(width * cw);
        binder().bind(edit, doc_->control(QString::fromLatin1(name)));
        return edit;
    };
    auto button = [&](const char* name, QStyle::StandardPixmap icon) {
        QToolButton* b = toolButton(band, name, icon);
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    auto picker = [&](const char* name, DatePicker& value) {
        QDateEdit* edit = dateBox(band, name);
        binder().bind(edit, value);
        return edit;
    };
    // A caption and its fields, at a row and column pair of the grid.
    auto place = [&](int row, int col, QLabel* label, std::initializer_list<QWidget*> fields) {
        if (fields.size() > 0) label->setBuddy(*fields.begin());
        grid->addWidget(label, row, col);
        auto* line = new QHBoxLayout;
        line->setSpacing(2);
        for (QWidget* field : fields) line->addWidget(field);
        line->addStretch(1);
        grid->addLayout(line, row, col + 1);
    };
    auto caption = [&](const QString& text, const char* name = nullptr) {
        QLabel* label = textLabel(band, text, name ? QAnyStringView(name) : QAnyStringView());
        if (name && doc_->hasControl(QString::fromLatin1(name)))
            binder().bind(label, doc_->control(QString::fromLatin1(name)));
        return label;
    };

    // The number box shows the model's number; its colour marks the series.
    QLineEdit* purchaseNo = textBox(band, "txtPurchaseNo", 15);
    purchaseNo->setAlignment(Qt::AlignRight);
    purchaseNo->setFixedWidth(10 * cw);
    connect(purchaseNo, &QLineEdit::textEdited, this, [this](const QString& text) { doc_->setNumber(text); });
    binder().onShow([this, purchaseNo] { showPurchaseNo(); });
    QDateEdit* purchaseDate = dateBox(band, "dtpPurchaseDate");
    binder().bind(
        purchaseDate, [this] { return doc_->date(); }, [this](const QDate& d) { doc_->setDate(d); });
    place(0, 0, caption(QStringLiteral("Purchase No")),
          {purchaseNo, button("btnSearchPNO", QStyle::SP_FileDialogContentsView), caption(QStringLiteral(" Date")),
           purchaseDate});
    QLineEdit* poNo = box("txtPONo", 8);
    poNo->setAlignment(Qt::AlignRight);
    QToolButton* poSearch = button("cmdPOSearch", QStyle::SP_FileDialogContentsView);
    binder().bind(poSearch, doc_->cmdPOSearch());
    QLabel* poDateLabel = caption(QStringLiteral(" PO Date"), "lblPODate");
    QDateEdit* poDate = picker("dtpPODate", doc_->dtpPODate());
    place(0, 2, caption(QStringLiteral("PO No"), "lblPONo"), {poNo, poSearch, poDateLabel, poDate});

    QLineEdit* suppRef = box("txtSuppRefName", 10, 15);
    QLineEdit* supplier = box("txtSupplier", 0, 50);
    supplier->setMinimumWidth(24 * cw);
    place(1, 0, caption(QStringLiteral("Supplier")),
          {suppRef, supplier, button("btnSupplierAdd", QStyle::SP_FileIcon),
           button("btnSearchSupplier", QStyle::SP_FileDialogContentsView),
           button("btnSupplierID", QStyle::SP_DialogResetButton)});
    place(1, 2, caption(QStringLiteral("Supp Invoice")),
          {box("txtLorryNo", 12, 20), button("cmdSupplierRefSearch", QStyle::SP_FileDialogContentsView),
           button("cmdSupplierRefClear", QStyle::SP_DialogResetButton)});

    QLineEdit* creditDays = box("txtCreditDays", 5);
    creditDays->setAlignment(Qt::AlignRight);
    place(2, 0, caption(QStringLiteral("Credit Days")), {creditDays, picker("dtpFinalDate", doc_->dtpFinalDate())});
    QLineEdit* vatId = box("txtVATCategoryID", 8, 15);
    QLineEdit* vatName = box("txtVATCategoryName", 0);
    vatName->setMinimumWidth(16 * cw);
    vatName->setReadOnly(true);
    vatName->setFocusPolicy(Qt::ClickFocus);
    place(2, 2, caption(QStringLiteral("VAT ")),
          {vatId, vatName, button("cmdAddVat", QStyle::SP_FileIcon),
           button("cmdVATCategoryInsert", QStyle::SP_FileDialogContentsView),
           button("cmdVATCategoryClear", QStyle::SP_DialogResetButton)});
}

void frmPurchase::showPurchaseNo() {
    auto* purchaseNo = findChild<QLineEdit*>(QStringLiteral("txtPurchaseNo"));
    if (!purchaseNo) return;
    if (purchaseNo->text() != doc_->number()) purchaseNo->setText(doc_->number());
    const TextBox& box = doc_->txtPurchaseNo();
    if (purchaseNo->isEnabled() != box.Enabled) purchaseNo->setEnabled(box.Enabled);
    QPalette look = purchaseNo->palette();
    const QColor color = box.BackColor == kDefaultBoxColor ? QApplication::palette(purchaseNo).color(QPalette::Base)
                                                           : boxColor(box.BackColor);
    if (look.color(QPalette::Base) != color) {
        look.setColor(QPalette::Base, color);
        purchaseNo->setPalette(look);
    }
}

void frmPurchase::buildLineEntry() {
    auto* pic = new QWidget(lineEntryBand());
    pic->setObjectName(QStringLiteral("picItemDetails"));
    lineEntryBand()->layout()->addWidget(pic);
    auto* rows = new QVBoxLayout(pic);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(2);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(1);
    rows->addLayout(grid);
    const int cw = charWidth(this);
    int col = 0;

    // A field with its caption above it. A caption with a name is the model's label box.
    auto field = [&](const char* labelName, const QString& text, QWidget* w, int stretch = 0) {
        QLabel* label = textLabel(pic, text, labelName ? QAnyStringView(labelName) : QAnyStringView());
        if (labelName) binder().bind(label, doc_->control(QString::fromLatin1(labelName)));
        label->setBuddy(w);
        grid->addWidget(label, 0, col);
        grid->addWidget(w, 1, col);
        if (stretch) grid->setColumnStretch(col, stretch);
        ++col;
    };
    auto box = [&](const char* name, int width, bool amount) {
        QLineEdit* edit = amount ? amountBox(pic, name) : textBox(pic, name);
        edit->setFixedWidth(width * cw);
        binder().bind(edit, doc_->control(QString::fromLatin1(name)));
        return edit;
    };

    QLineEdit* refNo = box("txtItemRefNo", 9, false);
    refNo->setMaxLength(30);
    field(nullptr, QStringLiteral("Item Code"), refNo);
    auto* nameRow = new QWidget(pic);
    auto* nameLine = new QHBoxLayout(nameRow);
    nameLine->setContentsMargins(0, 0, 0, 0);
    nameLine->setSpacing(1);
    QLineEdit* name = textBox(nameRow, "txtItemName", 50);
    name->setMinimumWidth(16 * cw);
    binder().bind(name, doc_->txtItemName());
    nameLine->addWidget(name, 1);
    const std::pair<const char*, QStyle::StandardPixmap> itemButtons[] = {
        {"cmdNewItemAdd", QStyle::SP_FileIcon},
        {"cmdItemSearch", QStyle::SP_FileDialogContentsView},
        {"cmdItemclear", QStyle::SP_DialogResetButton}};
    for (const auto& [buttonName, icon] : itemButtons) {
        QToolButton* b = toolButton(nameRow, buttonName, icon);
        b->setFocusPolicy(Qt::NoFocus);
        binder().bind(b, doc_->control(QString::fromLatin1(buttonName)));
        nameLine->addWidget(b);
    }
    field(nullptr, QStringLiteral("Product Name"), nameRow, 1);
    name->setObjectName(QStringLiteral("txtItemName"));
    field("lblBatchNo", QString(), box("txtBatchNo", 8, false));
    QDateEdit* expiry = dateBox(pic, "dtpExpiryDate");
    expiry->setDisplayFormat(QStringLiteral("MMM-yyyy"));
    binder().bind(expiry, doc_->dtpExpiryDate());
    field("lblExpiryDateLabel", QString(), expiry);
    field(nullptr, QStringLiteral("Quantity"), box("txtItemQuantity", 7, true));
    auto* uom = textLabel(pic, QString(), "lblUOM");
    binder().bind(uom, doc_->lblUOM());
    uom->setMinimumWidth(5 * cw);
    field(nullptr, QStringLiteral("UOM"), uom);
    field(nullptr, QStringLiteral("Free Qty"), box("txtFreeQuantity", 6, true));
    field(nullptr, QStringLiteral("Purch Rate"), box("txtItemRate", 8, true));
    field(nullptr, QStringLiteral("MRP Price"), box("txtMRPPrice", 7, true));
    field(nullptr, QStringLiteral("Dealer Price"), box("txtDealerprice", 7, true));
    field(nullptr, QStringLiteral("Sale Rate"), box("txtSaleRate", 7, true));
    field("lblDiscountPercent", QString(), box("txtDiscountPercent", 5, true));
    field("lblDiscountValue", QString(), box("txtDiscountValue", 7, true));
    field("lblTaxPercentage", QString(), box("txtTaxPrecentage", 5, true));
    QLineEdit* taxValue = amountBox(pic, "txtTaxValue");
    taxValue->setFixedWidth(7 * cw);
    binder().bind(taxValue, doc_->txtTaxValue());
    field("lblTaxValue", QString(), taxValue);
    field(nullptr, QStringLiteral("Value"), box("txtItemValue", 8, true));
    QPushButton* add = commandButton(pic, "btnItemAdd", QStringLiteral("&Add"));
    binder().bind(add, doc_->btnItemAdd());
    grid->addWidget(add, 1, col++);
    QPushButton* remove = commandButton(pic, "btnItemRemove", QStringLiteral("Re&move"));
    binder().bind(remove, doc_->btnItemRemove());
    grid->addWidget(remove, 1, col++);

    // The second line: the stock of the item and the line's notes.
    auto* second = new QHBoxLayout;
    second->setSpacing(4);
    rows->addLayout(second);
    second->addWidget(textLabel(pic, QStringLiteral("Current Stock")));
    auto* stock = textLabel(pic, QString(), "lblCurrentStk");
    binder().bind(stock, doc_->lblCurrentStk());
    stock->setMinimumWidth(8 * cw);
    second->addWidget(stock);
    QToolButton* notesButton = toolButton(pic, "btnItemNotes", QStyle::SP_FileDialogDetailedView);
    notesButton->setFocusPolicy(Qt::NoFocus);
    second->addWidget(notesButton);
    QLineEdit* notes = textBox(pic, "txtItemNotes", 250);
    notes->setFocusPolicy(Qt::ClickFocus);
    binder().bind(notes, doc_->txtItemNotes());
    second->addWidget(notes, 1);
}

void frmPurchase::buildFootExtras() {
    // The paid amount stands with the totals in place of the sales bill's received amount.
    auto* holder = new QWidget(footBand());
    auto* line = new QHBoxLayout(holder);
    line->setContentsMargins(0, 0, 0, 0);
    QLineEdit* paid = amountBox(holder, "txtPaidAmount");
    paid->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("0000000.00")) + 12);
    binder().bind(paid, doc_->txtPaidAmount());
    QLabel* label = textLabel(holder, QStringLiteral("Paid Amount"));
    label->setBuddy(paid);
    line->addWidget(label);
    line->addWidget(paid);
    static_cast<QBoxLayout*>(footBand()->layout())->addWidget(holder, 0, Qt::AlignBottom);
}

void frmPurchase::buildButtons() {
    auto* line = static_cast<QHBoxLayout*>(buttonBand()->layout());
    QPushButton* newButton = commandButton(buttonBand(), "btnNew", QStringLiteral("&New"));
    line->insertWidget(0, newButton);
    QPushButton* deleteButton = commandButton(buttonBand(), "btnDelete", QStringLiteral("&Delete"));
    binder().bind(deleteButton, doc_->btnDelete());
    line->insertWidget(1, deleteButton);
    // Save stays where the form put it; Close goes last.
    binder().onShow([this] {
        if (saveButton()->isEnabled() != doc_->btnSave().Enabled) saveButton()->setEnabled(doc_->btnSave().Enabled);
    });
    QPushButton* exitButton = commandButton(buttonBand(), "btnExit", QStringLiteral("&Close"));
    line->addWidget(exitButton);
}

}  // namespace kavrol
