// The line entry and the foot of the purchase bill on its screen: each handler runs the rule of the
// PurchaseLineEntry or of the foot on the model; the screen answers what they ask of it (the focus, the
// type-ahead list) and filters the numeric boxes.
#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>

#include "core/modGenRoutines.h"
#include "platform/GridView.h"
#include "purchase/PurchaseFoot.h"
#include "purchase/frmPurchase.h"

namespace kavrol {

namespace {

// A click in the item ID box selects its typed text; entering the paid box has a handler of its own.
class LineEvents : public QObject {
  public:
    LineEvents(QObject* parent, std::function<void()> refClick, std::function<void()> paidEntered)
        : QObject(parent), refClick_(std::move(refClick)), paidEntered_(std::move(paidEntered)) {}
    QWidget* refBox = nullptr;
    QWidget* paidBox = nullptr;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == refBox && event->type() == QEvent::MouseButtonRelease) refClick_();
        if (watched == paidBox && event->type() == QEvent::FocusIn) {
            // Another window giving the focus back is no entering of the box.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) paidEntered_();
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    std::function<void()> refClick_, paidEntered_;
};

}  // namespace

QString frmPurchase::LineScreen::caption() const { return form_.Caption(); }
void frmPurchase::LineScreen::setFocusTo(const QString& control, bool select) {
    // The control takes the focus as the model now has it (a box the handler has just enabled).
    form_.showModel();
    form_.setFocusTo(control, select);
}
void frmPurchase::LineScreen::showModel() { form_.showModel(); }
GridView& frmPurchase::LineScreen::grdIdSearch() { return form_.grdIdSearch(); }
QString frmPurchase::LineScreen::idSearchUnder() const { return form_.idSearchFor_; }

void frmPurchase::LineScreen::placeIdSearch(const QString& underControl) {
    form_.idSearchFor_ = underControl;
    form_.placeBelow(&form_.grdIdSearch(), form_.widgetNamed(underControl));
}

void frmPurchase::wireLineEntry() {
    for (const QString& name : PurchaseLineEntry::numericBoxes() + footNumericBoxes())
        if (QWidget* box = widgetNamed(name)) setKeyFilter(box, Check_Numeric);
    auto* events = new LineEvents(
        this, [this] { handle("txtItemRefNo_Click", [this] { txtItemRefNo_Click(); }); },
        [this] {
            if (!isUnloaded()) handle("txtPaidAmount_GotFocus", [this] { txtPaidAmount_GotFocus(); });
        });
    events->refBox = widgetNamed(QStringLiteral("txtItemRefNo"));
    events->paidBox = widgetNamed(QStringLiteral("txtPaidAmount"));
    for (QWidget* w : {events->refBox, events->paidBox})
        if (w) w->installEventFilter(events);
}

void frmPurchase::txtItemRefNo_Click() {
    auto* box = qobject_cast<QLineEdit*>(widgetNamed(QStringLiteral("txtItemRefNo")));
    if (!box || !box->isEnabled()) return;
    box->setSelection(0, box->text().trimmed().size());
}

void frmPurchase::btnItemAdd_Click() { lineEntry_.btnItemAdd_Click(); }
void frmPurchase::lvwItem_Click() { lineEntry_.lvwItem_Click(); }
void frmPurchase::btnItemRemove_Click() { lineEntry_.btnItemRemove_Click(); }
void frmPurchase::Clear_ItemDetails() { lineEntry_.Clear_ItemDetails(); }
void frmPurchase::btnItemNotes_Click() { lineEntry_.btnItemNotes_Click(); }
void frmPurchase::btnExit_Click() { Terminate(true, this); }
void frmPurchase::txtItemRefNo_Change() { lineEntry_.txtItemRefNo_Change(); }
void frmPurchase::txtItemRefNo_KeyDown(int& keyCode, int shift) { lineEntry_.txtItemRefNo_KeyDown(keyCode, shift); }
void frmPurchase::txtItemRefNo_LostFocus() { lineEntry_.txtItemRefNo_LostFocus(); }
void frmPurchase::txtItemName_Change() { lineEntry_.txtItemName_Change(); }
void frmPurchase::txtItemName_KeyDown(int& keyCode, int shift) { lineEntry_.txtItemName_KeyDown(keyCode, shift); }
void frmPurchase::txtItemName_LostFocus() { lineEntry_.txtItemName_LostFocus(); }
void frmPurchase::cmdItemSearch_Click() { lineEntry_.cmdItemSearch_Click(); }
void frmPurchase::cmdItemclear_Click() { lineEntry_.cmdItemclear_Click(); }
void frmPurchase::cmdNewItemAdd_Click() { lineEntry_.cmdNewItemAdd_Click(); }
void frmPurchase::txtBatchNo_LostFocus() { lineEntry_.txtBatchNo_LostFocus(); }
void frmPurchase::txtItemQuantity_LostFocus() { lineEntry_.txtItemQuantity_LostFocus(); }
void frmPurchase::txtFreeQuantity_LostFocus() { lineEntry_.txtFreeQuantity_LostFocus(); }
void frmPurchase::txtItemRate_GotFocus() { lineEntry_.txtItemRate_GotFocus(); }
void frmPurchase::txtItemRate_LostFocus() { lineEntry_.txtItemRate_LostFocus(); }
void frmPurchase::txtDiscountPercent_LostFocus() { lineEntry_.txtDiscountPercent_LostFocus(); }
void frmPurchase::txtDiscountValue_LostFocus() { lineEntry_.txtDiscountValue_LostFocus(); }
void frmPurchase::txtTaxPrecentage_GotFocus() { lineEntry_.txtTaxPrecentage_GotFocus(); }
void frmPurchase::txtTaxPrecentage_LostFocus() { lineEntry_.txtTaxPrecentage_LostFocus(); }
void frmPurchase::txtMRPPrice_LostFocus() { lineEntry_.txtMRPPrice_LostFocus(); }
void frmPurchase::Cal_ItemValue() { lineEntry_.Cal_ItemValue(); }

}  // namespace kavrol
