#include "sales/frmSales.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include "core/Database.h"
#include "core/Public_Dec.h"
#include "core/Settings.h"
#include "documents/DocumentBinder.h"
#include "engine/SalesLayout.h"
#include "platform/Controls.h"
#include "platform/GridView.h"
#include "sales/SalesLineStrip.h"

namespace kavrol {

namespace {

std::unique_ptr<SalesDocument> normalBill() { return std::make_unique<SalesDocument>(SalesDocument::Kind::Bill); }

}  // namespace

frmSales::frmSales(QWidget* parent) : frmSales(normalBill(), parent) {}

frmSales::frmSales(std::unique_ptr<SalesDocument> doc, QWidget* parent)
    : DocumentForm(SalesDocument::formName(SalesDocument::Kind::Bill), *doc, parent), doc_(std::move(doc)) {
    // Esc asks the screen's own question and F4 closes through the key map.
    setEscapeAsksExit(false);
    buildHeader();
    buildButtons();
    // The foot's work labels, the round-off and the bill amount, hold their figures unseen.
    doc_->controls().lblRoudedOffDiifferenceAmount().Visible = false;
    doc_->controls().lblBillAmount().Visible = false;
    picSales_ = new QWidget(this);
    picSales_->setObjectName(QStringLiteral("picSales"));
    picSales_->hide();

    strip_ = new SalesLineStrip(*this, *doc_, {}, lineEntryBand());
    lineEntryBand()->layout()->addWidget(strip_);

    grdItem_ = new GridView(&doc_->grdItem(), this);
    grdItem_->setObjectName(QStringLiteral("grdItem"));
    grdItem_->setFocusPolicy(Qt::ClickFocus);
    // Room for about eight lines when the window has it.
    grdItem_->setMinimumHeight(grdItem_->horizontalHeader()->sizeHint().height() +
                               8 * grdItem_->verticalHeader()->defaultSectionSize() + 2 * grdItem_->frameWidth());
    setLineView(grdItem_);

    QList<QWidget*> tabs;
    for (QWidget* w : headerBand()->findChildren<QWidget*>())
        if (w->focusPolicy() & Qt::TabFocus) tabs << w;
    tabs << strip_->tabStops();
    chainTabs(tabs);
    buildHeaderLookups();

    entry_ = std::make_unique<SalesLineEntry>(*doc_, *this);
    wireFoot();
    handle("Form_Load", [this] { Form_Load(); });
    buildCardFrames();

    strip_->connectTo(
        *entry_, [this](const char* procedure, const std::function<void()>& body) { lineEvent(procedure, body); },
        [this](const char* procedure, int& keyCode, int shift, const std::function<void(int&, int)>& handler) {
            lineKeyDown(procedure, keyCode, shift, handler);
        });
    connect(grdItem_, &QAbstractItemView::clicked, this,
            [this] { lineEvent("grdItem_Click", [this] { entry_->grdItem_Click(); }); });
    connect(grdItem_, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.isValid()) doc_->grdItem().setRow(doc_->grdItem().gridRow(index));
        lineEvent("grdItem_DblClick", [this] { entry_->grdItem_DblClick(); });
    });
    wireSalesNoBox();
    showModel();
}

frmSales::~frmSales() {
    // The widgets go before the model they show, and no handler runs on the way.
    SalesLineStrip* strip = strip_;
    strip_ = nullptr;
    strip->detach();
    releaseModel();
    qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
}

void frmSales::buildHeader() {
    auto* band = static_cast<QHBoxLayout*>(headerBand()->layout());
    auto* left = new QGridLayout;
    auto* right = new QGridLayout;
    for (QGridLayout* column : {left, right}) {
        column->setHorizontalSpacing(4);
        column->setVerticalSpacing(2);
    }
    band->addLayout(left, 3);
    band->addSpacing(12);
    band->addLayout(right, 2);
    const int charWidth = fontMetrics().horizontalAdvance(QLatin1Char('M'));

    // A caption and its fields on one row of a column.
    auto row = [this](QGridLayout* column, const QString& caption, const char* labelName,
                      std::initializer_list<QWidget*> fields) {
        const int r = column->rowCount();
        QLabel* label = textLabel(headerBand(), caption, labelName);
        if (fields.size() > 0) label->setBuddy(*fields.begin());
        column->addWidget(label, r, 0);
        auto* line = new QHBoxLayout;
        line->setSpacing(2);
        for (QWidget* field : fields) line->addWidget(field);
        line->addStretch(1);
        column->addLayout(line, r, 1);
    };
    auto box = [this](const char* name, int maxLength = 0) {
        QLineEdit* edit = textBox(headerBand(), name, maxLength);
        binder().bind(edit, headerBox(QString::fromLatin1(name)));
        return edit;
    };
    auto noStop = [](QWidget* w) {
        w->setFocusPolicy(Qt::ClickFocus);
        return w;
    };
    auto button = [this](const char* name, QStyle::StandardPixmap icon) {
        QToolButton* b = toolButton(headerBand(), name, icon);
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    auto date = [this](const char* name, QDate& value) {
        QDateEdit* edit = dateBox(headerBand(), name);
        binder().bind(
            edit, [&value] { return value; }, [&value](const QDate& d) { value = d; });
        return edit;
    };

    // Left column, in tab order.
    cmbSalesType_ = comboBox(headerBand(), "cmbSalesType");
    cmbSalesType_->setMinimumWidth(14 * charWidth);
    row(left, QStringLiteral("Sales Type"), "lblSalesType", {cmbSalesType_});
    connect(cmbSalesType_, &QComboBox::activated, this,
            [this] { handle("cmbSalesType_Click", [this] { cmbSalesType_Click(); }); });

    QLineEdit* vatId = box("txtVATCategoryID");
    noStop(vatId)->setFixedWidth(8 * charWidth);
    QLineEdit* vatName = box("txtVATCategoryName");
    noStop(vatName);
    row(left, QStringLiteral("VAT"), "Label27",
        {vatId, vatName, button("cmdAddVat", QStyle::SP_FileIcon),
         button("cmdVATCategoryInsert", QStyle::SP_FileDialogContentsView),
         button("cmdVATCategoryClear", QStyle::SP_DialogResetButton)});

    QLineEdit* salesNo = textBox(headerBand(), "txtSalesNo");
    salesNo->setAlignment(Qt::AlignRight);
    noStop(salesNo)->setFixedWidth(10 * charWidth);
    connect(salesNo, &QLineEdit::textEdited, this, [this](const QString& text) { doc_->setNumber(text); });
    setEnterSelectsNext(salesNo, false);
    binder().onShow([this, salesNo] {
        if (salesNo->text() != doc_->number()) salesNo->setText(doc_->number());
        const TextBox& box = headerBox(QStringLiteral("txtSalesNo"));
        if (salesNo->isEnabled() != box.Enabled) salesNo->setEnabled(box.Enabled);
        QPalette look = salesNo->palette();
        const QColor color = box.BackColor == kDefaultBoxColor ? QApplication::palette(salesNo).color(QPalette::Base)
                                                               : boxColor(box.BackColor);
        if (look.color(QPalette::Base) != color) {
            look.setColor(QPalette::Base, color);
            salesNo->setPalette(look);
        }
    });
    QDateEdit* salesDate = dateBox(headerBand(), "dtpSalesDate");
    binder().bind(
        salesDate, [this] { return doc_->date(); }, [this](const QDate& d) { doc_->setDate(d); });
    row(left, QStringLiteral("Invoice N&o"), "lblSalesNo",
        {salesNo, button("cmdSaleSearch", QStyle::SP_FileDialogContentsView), salesDate});

    QLineEdit* custRef = box("txtCustRefName");
    custRef->setFixedWidth(8 * charWidth);
    QLineEdit* customer = box("txtCustomer");
    customer->setMinimumWidth(18 * charWidth);
    row(left, QStringLiteral("&Customer"), "Label3",
        {custRef, customer, button("cmdNewCustomerAdd", QStyle::SP_FileIcon),
         button("cmdCustomerSearch", QStyle::SP_FileDialogContentsView),
         button("cmdCustomerClear", QStyle::SP_DialogResetButton), button("cmdArea", QStyle::SP_DirHomeIcon)});
    // The address lines stand one under another, each a line high whether it holds text or not, and take
    // the column's width as it is: a long address moves no other box.
    auto* address = new QVBoxLayout;
    address->setSpacing(0);
    for (int n = 1; n <= 5; ++n) {
        const QString name = QStringLiteral("lblAddr%1").arg(n);
        QLabel* line = textLabel(headerBand(), QString(), name);
        TextBox& model = headerBox(name);
        model.Visible = n <= 3;
        binder().bind(line, model);
        // The hidden fourth and fifth lines take no room.
        line->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        line->setFixedHeight(line->fontMetrics().height());
        address->addWidget(line);
    }
    left->addLayout(address, left->rowCount(), 1);

    QLineEdit* salesManId = textBox(headerBand(), "txtSalesManID");
    salesManId->setFixedWidth(8 * charWidth);
    QLineEdit* salesManName = textBox(headerBand(), "txtSalesManName");
    noStop(salesManName)->setMinimumWidth(12 * charWidth);
    binder().bind(salesManId, doc_->txtSalesManID());
    binder().bind(salesManName, doc_->txtSalesManName());
    row(left, QStringLiteral("Sales Man"), "Label1",
        {salesManId, salesManName, button("cmdNewSalesManAdd", QStyle::SP_FileIcon),
         button("cmdSalesManSearch", QStyle::SP_FileDialogContentsView),
         button("cmdSalesManClear", QStyle::SP_DialogResetButton)});

    // Right column, in tab order (the sales order's number stands with the foot).
    // Enter from the order and challan references reaches their dates without selecting.
    QLineEdit* customerOrderNo = box("txtCustomerOrderNo");
    setEnterSelectsNext(customerOrderNo, false);
    row(right, QStringLiteral("Your Order No"), "Label20",
        {customerOrderNo, textLabel(headerBand(), QStringLiteral("Date"), "Label17"),
         date("dtpCustomerOrderDate", customerOrderDate_)});
    QLineEdit* ourDCNumber = box("txtOurDCNumber");
    setEnterSelectsNext(ourDCNumber, false);
    row(right, QStringLiteral("Our DC No"), "Label22",
        {ourDCNumber, textLabel(headerBand(), QStringLiteral("Date"), "Label9"), date("dtpOurDCDate", ourDCDate_),
         button("cmdDCSearch", QStyle::SP_FileDialogContentsView), button("cmdDCClear", QStyle::SP_DialogResetButton)});
    QLineEdit* terms = box("txtPaymentTerms", 250);
    terms->setMinimumWidth(18 * charWidth);
    row(right, QStringLiteral("Payment Terms"), "Label15", {terms});
    QLineEdit* creditDays = box("txtCreditDays");
    creditDays->setAlignment(Qt::AlignRight);
    creditDays->setFixedWidth(6 * charWidth);
    QLineEdit* packages = box("txtNoOfPackages");
    packages->setFixedWidth(6 * charWidth);
    row(right, QStringLiteral("Credit Days"), "Label8",
        {creditDays, textLabel(headerBand(), QStringLiteral("No of Packages"), "Label11"), packages});
    // The stop before the item box: the line entry sends the focus here to come round to the item box.
    row(right, QStringLiteral("Delivery Mode"), "Label21",
        {box("txtDeliveryMode"), textLabel(headerBand(), QStringLiteral("Delivery Ref"), "Label16"),
         box("txtDocumentThrough")});
    QPushButton* courierSms = commandButton(headerBand(), "cmdCourierSMS", QStringLiteral("Send SMS"));
    courierSms->setFocusPolicy(Qt::ClickFocus);
    auto* marks = new QHBoxLayout;
    marks->addWidget(courierSms);
    marks->addStretch(1);

    // The rate mode's work label, which F8 and the caption speak for, is never shown.
    lblRateMode_ = textLabel(headerBand(), QString(), "lblRateMode");
    lblRateMode_->hide();
    marks->addWidget(lblRateMode_);
    for (const char* name : {"lblSalesTypeGodown", "lblRegionlaName"}) {
        QLabel* label = textLabel(headerBand(), QString(), name);
        TextBox& model = headerBox(QString::fromLatin1(name));
        model.Visible = false;
        binder().bind(label, model);
        marks->addWidget(label);
    }
    right->addLayout(marks, right->rowCount(), 0, 1, 2);
    right->setRowStretch(right->rowCount(), 1);

    binder().onShow([this] {
        const QString mode = QString::number(int(doc_->priceMode()));
        if (lblRateMode_->text() != mode) lblRateMode_->setText(mode);
        const QString title = gCoShortName + doc_->priceCaptionSuffix();
        if (Caption() != title) setCaption(title);
    });
}

TextBox& frmSales::headerBox(const QString& name) { return header_[name]; }

void frmSales::buildButtons() {
    auto* buttons = static_cast<QHBoxLayout*>(buttonBand()->layout());
    // After Save, which the form base makes first: the tab order is Save, New, Delete, Print, Preview, Close.
    const std::tuple<const char*, const char*, void (frmSales::*)()> made[] = {
        {"btnNew", "&New", &frmSales::btnNew_Click},         {"btnRemove", "&Delete", &frmSales::btnRemove_Click},
        {"btnPrint", "&Print", &frmSales::btnPrint_Click},   {"cmdPreview", "&Preview", &frmSales::cmdPreview_Click},
        {"cmdSendSMS", "&SMS", &frmSales::cmdSendSMS_Click}, {"btnExit", "&Close", &frmSales::btnExit_Click}};
    int at = 1;
    for (const auto& [name, caption, handler] : made) {
        QPushButton* b = commandButton(buttonBand(), name, QString::fromLatin1(caption));
        binder().bind(b, headerBox(QString::fromLatin1(name)));
        headerBox(QString::fromLatin1(name)).Caption = QString::fromLatin1(caption);
        buttons->insertWidget(at++, b);
        const QByteArray procedure = QByteArray(name) + "_Click";
        connect(b, &QPushButton::clicked, this,
                [this, procedure, handler] { handle(procedure.constData(), [this, handler] { (this->*handler)(); }); });
    }
    headerBox(QStringLiteral("btnRemove")).Enabled = false;
    connect(saveButton(), &QPushButton::clicked, this,
            [this] { handle("btnSave_Click", [this] { btnSave_Click(); }); });
}

void frmSales::lineEvent(const char* procedure, const std::function<void()>& body) { handle(procedure, body); }

void frmSales::lineKeyDown(const char* procedure, int& keyCode, int shift,
                           const std::function<void(int&, int)>& handler) {
    handle(procedure, [&] { handler(keyCode, shift); });
}

QWidget* frmSales::widgetNamed(const QString& control) const {
    if (QWidget* w = strip_->control(control)) return w;
    return findChild<QWidget*>(control);
}

void frmSales::setFocusTo(const QString& control) {
    // What the model holds now first: the rate list shown, a box enabled again.
    showModel();
    QWidget* w = widgetNamed(control);
    if (!w) noSuchControl(control);
    if (!strip_->inFocusChange() && !numberLeaving_) {
        pendingFocus_.clear();
        w->setFocus(Qt::OtherFocusReason);
        return;
    }
    // A box's exit is still running: go back in once the focus change under way has ended.
    pendingFocus_ = control;
    pendingSelect_ = false;
    QTimer::singleShot(0, this, [this, w = QPointer<QWidget>(w), control] {
        if (pendingFocus_ != control || !w) return;
        pendingFocus_.clear();
        w->setFocus(Qt::OtherFocusReason);
        if (pendingSelect_) selectFieldText(w);
    });
}

QString frmSales::focusedControl() const {
    if (!pendingFocus_.isEmpty()) return pendingFocus_;
    QWidget* focus = QApplication::focusWidget();
    return focus && isAncestorOf(focus) ? focus->objectName() : QString();
}

void frmSales::selectText(const QString& control) {
    if (control == pendingFocus_) {
        pendingSelect_ = true;
        return;
    }
    QWidget* w = widgetNamed(control);
    if (!w) noSuchControl(control);
    selectFieldText(w);
}

void frmSales::showModel() {
    DocumentForm::showModel();
    if (strip_) strip_->placePopups();
}

GridView& frmSales::grdIdSearch() { return *strip_->grdIdSearch(); }

void frmSales::placeIdSearch(const QString& underControl) { strip_->placeIdSearch(underControl); }

void frmSales::placeBatchList(BatchPlace place) { strip_->placeBatchList(place); }

}  // namespace kavrol
