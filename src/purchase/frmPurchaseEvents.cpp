// Routes the events of the purchase bill's controls to their handlers. Every handler runs through
// handle(), so a failure is logged under the screen's name and the handler's, and the screen shows its
// model again afterwards.
#include <QAbstractButton>
#include <QDateEdit>
#include <QFocusEvent>
#include <QHash>
#include <QLineEdit>
#include <QTableView>

#include "purchase/frmPurchase.h"

namespace kavrol {

namespace {

// The leave and enter handlers of the screen's boxes. Another window taking the focus (a message box, a
// pick-list) is no leaving of a box.
class FocusEvents : public QObject {
  public:
    using QObject::QObject;
    void onLeave(QWidget* w, std::function<void()> handler) {
        leave_.insert(w, std::move(handler));
        w->installEventFilter(this);
    }
    void onEnter(QWidget* w, std::function<void()> handler) {
        enter_.insert(w, std::move(handler));
        w->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusOut || event->type() == QEvent::FocusIn) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            const auto& handlers = event->type() == QEvent::FocusOut ? leave_ : enter_;
            const auto it = handlers.constFind(watched);
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && it != handlers.constEnd())
                it.value()();
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    QHash<QObject*, std::function<void()>> leave_, enter_;
};

}  // namespace

void frmPurchase::wireEvents() {
    using Handler = void (frmPurchase::*)();
    const std::pair<const char*, Handler> clicks[] = {
        {"btnSupplierID", &frmPurchase::btnSupplierID_Click},
        {"btnSearchSupplier", &frmPurchase::btnSearchSupplier_Click},
        {"btnSupplierAdd", &frmPurchase::btnSupplierAdd_Click},
        {"cmdVATCategoryInsert", &frmPurchase::cmdVATCategoryInsert_Click},
        {"cmdVATCategoryClear", &frmPurchase::cmdVATCategoryClear_Click},
        {"cmdAddVat", &frmPurchase::cmdAddVat_Click},
        {"btnNew", &frmPurchase::btnNew_Click},
        {"btnSave", &frmPurchase::btnSave_Click},
        {"btnDelete", &frmPurchase::btnDelete_Click},
        {"btnExit", &frmPurchase::btnExit_Click},
        {"btnSearchPNO", &frmPurchase::btnSearchPNO_Click},
        {"cmdSupplierRefSearch", &frmPurchase::cmdSupplierRefSearch_Click},
        {"cmdSupplierRefClear", &frmPurchase::cmdSupplierRefClear_Click},
        {"cmdPOSearch", &frmPurchase::cmdPOSearch_Click},
        {"btnItemAdd", &frmPurchase::btnItemAdd_Click},
        {"btnItemRemove", &frmPurchase::btnItemRemove_Click},
        {"btnItemNotes", &frmPurchase::btnItemNotes_Click},
        {"cmdItemSearch", &frmPurchase::cmdItemSearch_Click},
        {"cmdItemclear", &frmPurchase::cmdItemclear_Click},
        {"cmdNewItemAdd", &frmPurchase::cmdNewItemAdd_Click}};
    for (const auto& [name, method] : clicks) {
        auto* button = findChild<QAbstractButton*>(QString::fromLatin1(name));
        if (!button) continue;
        const QByteArray procedure = QByteArray(name) + "_Click";
        connect(button, &QAbstractButton::clicked, this,
                [this, procedure, method] { handle(procedure.constData(), [this, method] { (this->*method)(); }); });
    }

    const std::pair<const char*, Handler> changes[] = {{"txtSuppRefName", &frmPurchase::txtSuppRefName_Change},
                                                       {"txtSupplier", &frmPurchase::txtSupplier_Change},
                                                       {"txtItemRefNo", &frmPurchase::txtItemRefNo_Change},
                                                       {"txtItemName", &frmPurchase::txtItemName_Change}};
    for (const auto& [name, method] : changes) {
        auto* box = findChild<QLineEdit*>(QString::fromLatin1(name));
        if (!box) continue;
        const QByteArray procedure = QByteArray(name) + "_Change";
        // Only what the operator types: the screen's own writes go through the model, never as a change.
        connect(box, &QLineEdit::textEdited, this,
                [this, procedure, method] { handle(procedure.constData(), [this, method] { (this->*method)(); }); });
    }

    auto* events = new FocusEvents(this);
    const std::pair<const char*, Handler> leaves[] = {
        {"txtSuppRefName", &frmPurchase::txtSuppRefName_LostFocus},
        {"txtSupplier", &frmPurchase::txtSupplier_LostFocus},
        {"txtCreditDays", &frmPurchase::txtCreditDays_LostFocus},
        {"txtLorryNo", &frmPurchase::txtLorryNo_LostFocus},
        {"txtVATCategoryID", &frmPurchase::txtVATCategoryID_LostFocus},
        {"dtpPurchaseDate", &frmPurchase::dtpPurchaseDate_LostFocus},
        {"txtPurchaseNo", &frmPurchase::txtPurchaseNo_LostFocus},
        {"txtItemRefNo", &frmPurchase::txtItemRefNo_LostFocus},
        {"txtItemName", &frmPurchase::txtItemName_LostFocus},
        {"txtBatchNo", &frmPurchase::txtBatchNo_LostFocus},
        {"txtItemQuantity", &frmPurchase::txtItemQuantity_LostFocus},
        {"txtFreeQuantity", &frmPurchase::txtFreeQuantity_LostFocus},
        {"txtItemRate", &frmPurchase::txtItemRate_LostFocus},
        {"txtDiscountPercent", &frmPurchase::txtDiscountPercent_LostFocus},
        {"txtDiscountValue", &frmPurchase::txtDiscountValue_LostFocus},
        {"txtTaxPrecentage", &frmPurchase::txtTaxPrecentage_LostFocus},
        {"txtMRPPrice", &frmPurchase::txtMRPPrice_LostFocus}};
    for (const auto& [name, method] : leaves) {
        QWidget* w = findChild<QWidget*>(QString::fromLatin1(name));
        if (!w) continue;
        const QByteArray procedure = QByteArray(name) + "_LostFocus";
        events->onLeave(w, [this, procedure, method] {
            if (!closing_ && !isUnloaded()) handle(procedure.constData(), [this, method] { (this->*method)(); });
        });
    }
    const std::pair<const char*, Handler> enters[] = {{"txtItemRate", &frmPurchase::txtItemRate_GotFocus},
                                                      {"txtTaxPrecentage", &frmPurchase::txtTaxPrecentage_GotFocus}};
    for (const auto& [name, method] : enters) {
        QWidget* w = findChild<QWidget*>(QString::fromLatin1(name));
        if (!w) continue;
        const QByteArray procedure = QByteArray(name) + "_GotFocus";
        events->onEnter(
            w, [this, procedure, method] { handle(procedure.constData(), [this, method] { (this->*method)(); }); });
    }
    // The foot's boxes work the foot out again when left.
    for (const QString& name : DocumentControls::footBoxNames() + QStringList{QStringLiteral("txtPaidAmount")}) {
        auto* box = findChild<QLineEdit*>(name);
        if (!box || !footBand()->isAncestorOf(box)) continue;
        events->onLeave(box, [this, name] {
            if (!closing_ && !isUnloaded()) handle("footBox_LostFocus", [this, name] { footBox_LostFocus(name); });
        });
    }

    connect(lvwItem_, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        if (index.isValid()) doc_->lvwItem().setSelectedItem(index.row() + 1);
        handle("lvwItem_Click", [this] { lvwItem_Click(); });
    });
}

}  // namespace kavrol
