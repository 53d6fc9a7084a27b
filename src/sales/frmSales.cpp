#include "sales/frmSales.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include "core/Database.h"
#include "core/Public_Dec.h"
#include "core/Settings.h"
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
    buildHeader();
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

    entry_ = std::make_unique<SalesLineEntry>(*doc_, *this);
    handle("Form_Load", [this] { Form_Load(); });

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
    auto* header = static_cast<QHBoxLayout*>(headerBand()->layout());
    cmbSalesType_ = comboBox(headerBand(), "cmbSalesType");
    QLabel* salesTypeCaption = textLabel(headerBand(), QStringLiteral("Sales Type"), "lblSalesType");
    salesTypeCaption->setBuddy(cmbSalesType_);
    header->addWidget(salesTypeCaption);
    header->addWidget(cmbSalesType_);

    header->addSpacing(12);
    header->addWidget(textLabel(headerBand(), QStringLiteral("VAT"), "Label27"));
    for (auto [name, box] :
         {std::pair{"txtVATCategoryID", &txtVATCategoryID_}, std::pair{"txtVATCategoryName", &txtVATCategoryName_}}) {
        QLineEdit* edit = textBox(headerBand(), name);
        edit->setFocusPolicy(Qt::ClickFocus);
        binder().bind(edit, *box);
        header->addWidget(edit);
    }

    header->addSpacing(12);
    QLineEdit* salesNo = textBox(headerBand(), "txtSalesNo");
    salesNo->setAlignment(Qt::AlignRight);
    salesNo->setFocusPolicy(Qt::ClickFocus);
    salesNo->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("00000000")) + 14);
    connect(salesNo, &QLineEdit::textEdited, this, [this](const QString& text) { doc_->setNumber(text); });
    binder().onShow([this, salesNo] {
        if (salesNo->text() != doc_->number()) salesNo->setText(doc_->number());
    });
    QLabel* salesNoCaption = textLabel(headerBand(), QStringLiteral("Invoice N&o"), "lblSalesNo");
    salesNoCaption->setBuddy(salesNo);
    header->addWidget(salesNoCaption);
    header->addWidget(salesNo);

    QDateEdit* date = dateBox(headerBand(), "dtpSalesDate");
    binder().bind(
        date, [this] { return doc_->date(); }, [this](const QDate& d) { doc_->setDate(d); });
    header->addWidget(textLabel(headerBand(), QStringLiteral("Date")));
    header->addWidget(date);

    header->addSpacing(12);
    QLineEdit* salesManId = textBox(headerBand(), "txtSalesManID");
    salesManId->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("MMMMMMMM")) + 14);
    QLineEdit* salesManName = textBox(headerBand(), "txtSalesManName");
    salesManName->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("MMMMMMMMMMMM")) + 14);
    binder().bind(salesManId, doc_->txtSalesManID());
    binder().bind(salesManName, doc_->txtSalesManName());
    QLabel* salesManCaption = textLabel(headerBand(), QStringLiteral("Sales Man"), "Label1");
    salesManCaption->setBuddy(salesManId);
    header->addWidget(salesManCaption);
    header->addWidget(salesManId);
    header->addWidget(salesManName);

    // The stop before the item box: the line entry sends the focus here to come round to the item box.
    header->addSpacing(12);
    QLineEdit* through = textBox(headerBand(), "txtDocumentThrough");
    QLabel* throughCaption = textLabel(headerBand(), QStringLiteral("Delivery Ref"), "Label16");
    throughCaption->setBuddy(through);
    header->addWidget(throughCaption);
    header->addWidget(through);
    header->addStretch(1);

    lblRateMode_ = textLabel(headerBand(), QString(), "lblRateMode");
    header->addWidget(lblRateMode_);
    for (auto [name, box] :
         {std::pair{"lblSalesTypeGodown", &lblSalesTypeGodown_}, std::pair{"lblRegionlaName", &lblRegionlaName_}}) {
        QLabel* label = textLabel(headerBand(), QString(), name);
        binder().bind(label, *box);
        header->addWidget(label);
    }
    lblSalesTypeGodown_.Visible = false;
    lblRegionlaName_.Visible = false;
    binder().onShow([this] {
        const QString mode = QString::number(int(doc_->priceMode()));
        if (lblRateMode_->text() != mode) lblRateMode_->setText(mode);
        const QString title = gCoShortName + doc_->priceCaptionSuffix();
        if (Caption() != title) setCaption(title);
    });
}

void frmSales::lineEvent(const char* procedure, const std::function<void()>& body) { handle(procedure, body); }

void frmSales::lineKeyDown(const char* procedure, int& keyCode, int shift,
                           const std::function<void(int&, int)>& handler) {
    handle(procedure, [&] { handler(keyCode, shift); });
}

bool frmSales::Form_KeyDown(QKeyEvent* key) {
    return (strip_ && strip_->keyDown(key)) || DocumentForm::Form_KeyDown(key);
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
    if (!strip_->inFocusChange()) {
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
