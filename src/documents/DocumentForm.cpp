#include "documents/DocumentForm.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/Controls.h"

namespace kavrol {

namespace {

// Slot groups (caption, percentage, amount) side by side in the foot.
constexpr int kFootGroupsPerRow = 4;

int amountWidth(const QWidget* w) { return w->fontMetrics().horizontalAdvance(QStringLiteral("0000000.00")) + 12; }
int percentWidth(const QWidget* w) { return w->fontMetrics().horizontalAdvance(QStringLiteral("00.00")) + 12; }

}  // namespace

int vbKeyCode(const QKeyEvent* key) {
    const int k = key->key();
    if ((k >= Qt::Key_0 && k <= Qt::Key_9) || (k >= Qt::Key_A && k <= Qt::Key_Z)) return k;
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return 112 + (k - Qt::Key_F1);
    switch (k) {
        case Qt::Key_Backspace:
            return 8;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return 9;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return 13;
        case Qt::Key_Shift:
            return 16;
        case Qt::Key_Control:
            return 17;
        case Qt::Key_Alt:
            return 18;
        case Qt::Key_Escape:
            return 27;
        case Qt::Key_Space:
            return 32;
        case Qt::Key_PageUp:
            return 33;
        case Qt::Key_PageDown:
            return 34;
        case Qt::Key_End:
            return 35;
        case Qt::Key_Home:
            return 36;
        case Qt::Key_Left:
            return 37;
        case Qt::Key_Up:
            return 38;
        case Qt::Key_Right:
            return 39;
        case Qt::Key_Down:
            return 40;
        case Qt::Key_Insert:
            return 45;
        case Qt::Key_Delete:
            return 46;
        case Qt::Key_Minus:
            return 189;
        case Qt::Key_Period:
            return 190;
        default:
            break;
    }
    return 0;
}

int vbShift(const QKeyEvent* key) {
    const Qt::KeyboardModifiers m = key->modifiers();
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
}

DocumentForm::DocumentForm(const QString& formName, DocumentModel& model, QWidget* parent)
    : KForm(formName, parent), model_(model), binder_(this) {
    auto* bands = new QVBoxLayout(this);
    bands->setContentsMargins(6, 6, 6, 6);
    bands->setSpacing(4);

    headerBand_ = new QWidget(this);
    headerBand_->setObjectName(QStringLiteral("bandHeader"));
    auto* header = new QHBoxLayout(headerBand_);
    header->setContentsMargins(0, 0, 0, 0);
    bands->addWidget(headerBand_);

    lineEntryBand_ = new QWidget(this);
    lineEntryBand_->setObjectName(QStringLiteral("bandLineEntry"));
    auto* entry = new QVBoxLayout(lineEntryBand_);
    entry->setContentsMargins(0, 0, 0, 0);
    bands->addWidget(lineEntryBand_);

    lineViewHolder_ = new QVBoxLayout;
    bands->addLayout(lineViewHolder_, 1);

    sbrTotal_ = new QStatusBar(this);
    sbrTotal_->setObjectName(QStringLiteral("sbrTotal"));
    sbrTotal_->setSizeGripEnabled(false);
    DocumentControls& controls = model_.controls();
    for (int panel = 1; panel <= 4; ++panel) {
        auto* label = new QLabel(sbrTotal_);
        label->setObjectName(QStringLiteral("sbrTotal%1").arg(panel));
        label->setMinimumWidth(amountWidth(this));
        sbrTotal_->addWidget(label, 1);
        TextBox* box = &controls.sbrTotalPanel(panel);
        binder_.onShow([label, box] {
            if (label->text() != box->Text) label->setText(box->Text);
        });
    }
    bands->addWidget(sbrTotal_);

    if (controls.hasFootBoxes()) {
        buildFoot();
        bands->addWidget(footBand_);
    }

    buttonBand_ = new QWidget(this);
    buttonBand_->setObjectName(QStringLiteral("bandButtons"));
    auto* buttons = new QHBoxLayout(buttonBand_);
    buttons->setContentsMargins(0, 0, 0, 0);
    btnSave_ = commandButton(buttonBand_, "btnSave", QStringLiteral("&Save"));
    buttons->addWidget(btnSave_);
    buttons->addStretch(1);
    bands->addWidget(buttonBand_);
    binder_.onShow([this] {
        const QString caption = model_.isEditing() ? QStringLiteral("&Update") : QStringLiteral("&Save");
        if (btnSave_->text() != caption) btnSave_->setText(caption);
    });

    connect(&model_, &DocumentModel::changed, this, &DocumentForm::showModel);
}

DocumentForm::~DocumentForm() { releaseModel(); }

void DocumentForm::releaseModel() {
    if (released_) return;
    released_ = true;
    disconnect(&model_, nullptr, this, nullptr);
    binder_.detach();
}

void DocumentForm::showModel() {
    if (!released_) binder_.show();
}

void DocumentForm::handled(const char*) { showModel(); }

void DocumentForm::setLineView(QWidget* view) {
    if (lineView_) {
        lineViewHolder_->removeWidget(lineView_);
        lineView_->deleteLater();
    }
    lineView_ = view;
    view->setParent(this);
    lineViewHolder_->addWidget(view);
}

QLineEdit* DocumentForm::footBox(const QString& name) {
    auto* box = textBox(footBand_, name);
    box->setAlignment(Qt::AlignRight);
    box->setFixedWidth(amountWidth(this));
    binder_.bind(box, model_.controls().footBox(name));
    return box;
}

QLabel* DocumentForm::footLabel(const QString& name) {
    auto* label = textLabel(footBand_, QString(), name);
    binder_.bind(label, model_.controls().footBox(name));
    return label;
}

void DocumentForm::buildFoot() {
    DocumentControls& controls = model_.controls();
    footBand_ = new QWidget(this);
    footBand_->setObjectName(QStringLiteral("bandFoot"));
    auto* foot = new QHBoxLayout(footBand_);
    foot->setContentsMargins(0, 0, 0, 0);
    foot->setSpacing(12);

    // The widgets are made in the order Tab walks them.
    auto* left = new QGridLayout;
    left->setHorizontalSpacing(4);
    left->setVerticalSpacing(2);
    int group = 0;
    auto place = [&](QWidget* caption, QWidget* percent, QWidget* amount) {
        const int row = group / kFootGroupsPerRow, col = (group % kFootGroupsPerRow) * 3;
        if (caption) left->addWidget(caption, row, col);
        if (percent) left->addWidget(percent, row, col + 1);
        if (amount) left->addWidget(amount, row, col + 2);
        ++group;
    };
    auto groupOf = [&](const QString& label, const QString& percent, const QString& amount) {
        QLabel* caption = footLabel(label);
        QLineEdit* pct = footBox(percent);
        pct->setFixedWidth(percentWidth(this));
        caption->setBuddy(pct);
        place(caption, pct, footBox(amount));
    };
    groupOf(QStringLiteral("lblSalesDiscount"), QStringLiteral("txtSalesDiscountPercent"),
            QStringLiteral("txtSalesDiscount"));
    groupOf(QStringLiteral("lblPFCharges"), QStringLiteral("txtPFChargesPercent"), QStringLiteral("txtPFCharges"));
    for (int slot = 1; slot <= kTaxSlotCount; ++slot)
        groupOf(DocumentControls::slotLabelName(slot), DocumentControls::percentBoxName(slot),
                DocumentControls::slotBoxName(slot));

    // The order number, the offer card and the points earned close the left block.
    QLabel* orderCaption = footLabel(QStringLiteral("lblOrderNo"));
    QLineEdit* orderNo = footBox(QStringLiteral("txtOrderNo"));
    orderCaption->setBuddy(orderNo);
    auto* orderSearch = toolButton(footBand_, "cmdOrderNoSearch", QStyle::SP_FileDialogContentsView);
    orderSearch->setFocusPolicy(Qt::ClickFocus);
    binder_.bind(orderSearch, controls.cmdOrderNoSearch());
    auto* orderRow = new QHBoxLayout;
    orderRow->setSpacing(2);
    orderRow->addWidget(orderNo);
    orderRow->addWidget(orderSearch);
    const int lastRow = (group + kFootGroupsPerRow - 1) / kFootGroupsPerRow;
    left->addWidget(orderCaption, lastRow, 0);
    left->addLayout(orderRow, lastRow, 1, 1, 2);
    auto* offerCaption = textLabel(footBand_, QStringLiteral("Offer Card"));
    QLineEdit* offerSales = footBox(QStringLiteral("txtOfferSalesAmount"));
    QLineEdit* offerPercent = footBox(QStringLiteral("txtOfferDisPercentage"));
    offerPercent->setFixedWidth(percentWidth(this));
    QLineEdit* offerDiscount = footBox(QStringLiteral("txtOfferDiscountAmount"));
    left->addWidget(offerCaption, lastRow, 3);
    left->addWidget(offerSales, lastRow, 5);
    left->addWidget(offerPercent, lastRow, 7);
    left->addWidget(offerDiscount, lastRow, 8);
    auto* pointsCaption = textLabel(footBand_, QStringLiteral("Points"));
    QLineEdit* points = footBox(QStringLiteral("txtEarnedPoints"));
    left->addWidget(pointsCaption, lastRow, 9);
    left->addWidget(points, lastRow, 11);
    // The offer caption goes with its boxes; the points' with its box. A box a screen moved out of the foot
    // (into a frame of its own) takes no caption here.
    binder_.onShow([this, offerCaption, offerSales, offerPercent, offerDiscount, pointsCaption, points] {
        auto inFoot = [this](const QWidget* w) { return !w->isHidden() && w->parentWidget() == footBand_; };
        const bool offer = inFoot(offerSales) || inFoot(offerPercent) || inFoot(offerDiscount);
        if (offerCaption->isHidden() == offer) offerCaption->setVisible(offer);
        if (pointsCaption->isHidden() == inFoot(points)) pointsCaption->setVisible(inFoot(points));
    });
    for (QWidget* w : {static_cast<QWidget*>(offerCaption), static_cast<QWidget*>(pointsCaption)}) {
        QSizePolicy policy = w->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        w->setSizePolicy(policy);
    }
    foot->addLayout(left);
    foot->addStretch(1);

    // The totals on the right.
    auto* right = new QGridLayout;
    right->setHorizontalSpacing(4);
    right->setVerticalSpacing(2);
    auto total = [&](const char* caption, const QString& name, int row, int col) {
        QLineEdit* box = footBox(name);
        auto* label = textLabel(footBand_, QString::fromLatin1(caption));
        label->setBuddy(box);
        right->addWidget(label, row, col);
        right->addWidget(box, row, col + 1);
        binder_.onShow([label, box] {
            if (label->isHidden() != box->isHidden()) label->setVisible(!box->isHidden());
        });
    };
    total("Total", QStringLiteral("txtItemTotalValue"), 0, 0);
    total("Net", QStringLiteral("txtNetAmount"), 1, 0);
    total("Adv", QStringLiteral("txtAdvanceReceivedAmount"), 2, 0);
    total("Amt", QStringLiteral("txtReceivedAmount"), 2, 2);
    total("Bal", QStringLiteral("txtBalanceAmt"), 3, 0);
    if (controls.hasFootBox(QStringLiteral("txtExChangeAmount")))
        total("Exchange", QStringLiteral("txtExChangeAmount"), 3, 2);
    QLabel* billAmount = footLabel(QStringLiteral("lblBillAmount"));
    QFont large = billAmount->font();
    large.setBold(true);
    large.setPointSizeF(large.pointSizeF() * 1.4);
    billAmount->setFont(large);
    billAmount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    right->addWidget(billAmount, 0, 2, 1, 2);
    QLabel* roundOff = footLabel(QStringLiteral("lblRoudedOffDiifferenceAmount"));
    roundOff->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    right->addWidget(roundOff, 1, 2, 1, 2);
    foot->addLayout(right);
}

void DocumentForm::chainTabs(QList<QWidget*> fields) {
    for (QWidget* band : {footBand_, buttonBand_}) {
        if (!band) continue;
        for (QWidget* w : band->findChildren<QWidget*>())
            if (w->focusPolicy() & Qt::TabFocus) fields << w;
    }
    for (int i = 1; i < fields.size(); ++i) setTabOrder(fields[i - 1], fields[i]);
}

void DocumentForm::placeBelow(QWidget* popup, QWidget* box) {
    if (!popup || !box) return;
    QPoint at = box->mapTo(this, QPoint(0, box->height()));
    at.setX(std::clamp(at.x(), 0, std::max(0, width() - popup->width())));
    popup->move(at);
    popup->raise();
}

void DocumentForm::placeBeside(QWidget* popup, QWidget* other) {
    if (!popup || !other) return;
    const QPoint at = other->mapTo(this, QPoint(other->width() + 2, 0));
    popup->move(std::clamp(at.x(), 0, std::max(0, width() - popup->width())), at.y());
    popup->raise();
}

void DocumentForm::setEnterSelectsNext(QWidget* field, bool select) {
    if (select)
        noSelectAfterEnter_.remove(field);
    else
        noSelectAfterEnter_.insert(field);
}

bool DocumentForm::Form_KeyDown(QKeyEvent* key) {
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
    QWidget* focus = QApplication::focusWidget();
    if (!noSelectAfterEnter_.contains(focus)) return false;
    moveOnAfterEnter(focus);
    return true;
}

void DocumentForm::moveOnAfterEnter(QWidget* from) {
    QWidget* now = QApplication::focusWidget();
    if (!now || !isAncestorOf(now)) now = from;
    focusNextField(now);
    if (noSelectAfterEnter_.contains(from))
        if (auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget())) edit->deselect();
}

}  // namespace kavrol
