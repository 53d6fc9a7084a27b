// The foot of the sales bill: the bill discount, packing and forwarding and the ten tax and charge slots,
// then the net, advance, received and balance amounts. The form base builds the widgets from the bill's
// DocumentControls; here they get their key filter, their leave and change handlers, locks and tab stops.
#include <QEvent>
#include <QFocusEvent>
#include <QHash>
#include <QLineEdit>

#include "core/NumText.h"
#include "core/modGenRoutines.h"
#include "engine/BillDiscount.h"
#include "engine/SalesArithmetic.h"
#include "sales/frmSales.h"

namespace kavrol {

namespace {

// Runs a box's leave handler when the focus goes to another control of the form; a message box or a
// pop-up taking the focus is no leaving of the box.
class FootLeave : public QObject {
  public:
    using QObject::QObject;
    void watch(QLineEdit* box, std::function<void()> handler) {
        handlers_.insert(box, std::move(handler));
        box->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A box on its way out (the screen closing) has lost its own part already and leaves nothing.
        if (event->type() == QEvent::FocusOut && qobject_cast<QLineEdit*>(watched)) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            const auto it = handlers_.constFind(watched);
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && it != handlers_.constEnd())
                it.value()();
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    QHash<QObject*, std::function<void()>> handlers_;
};

}  // namespace

void frmSales::wireFoot() {
    DocumentControls& foot = doc_->controls();
    // Totals the operator reads but does not type; the net amount is still a stop of the tab order.
    for (TextBox* box :
         {&foot.txtItemTotalValue(), &foot.txtNetAmount(), &foot.txtAdvanceReceivedAmount(), &foot.txtBalanceAmt()})
        box->Locked = true;
    for (TextBox* box : {&foot.txtItemTotalValue(), &foot.txtAdvanceReceivedAmount(), &foot.txtBalanceAmt()})
        box->TabStop = false;
    foot.txtSalesDiscountPercent().BackColor = kDeductionColor;

    QStringList charges{QStringLiteral("txtSalesDiscount"), QStringLiteral("txtPFChargesPercent"),
                        QStringLiteral("txtPFCharges")};
    for (int slot = 1; slot <= kTaxSlotCount; ++slot)
        charges << DocumentControls::percentBoxName(slot) << DocumentControls::slotBoxName(slot);

    auto* leave = new FootLeave(this);
    auto box = [this](const QString& name) {
        auto* edit = findChild<QLineEdit*>(name);
        if (!edit) noSuchControl(name);
        return edit;
    };
    auto numeric = [this, &box](const QString& name) {
        QLineEdit* edit = box(name);
        setKeyFilter(edit, Check_Numeric);
        return edit;
    };
    auto onLeave = [this, leave](QLineEdit* edit, const QString& name, void (frmSales::*handler)()) {
        const QByteArray procedure = (name + QStringLiteral("_LostFocus")).toLatin1();
        leave->watch(edit, [this, procedure, handler] { handle(procedure.constData(), [&] { (this->*handler)(); }); });
    };

    for (const QString& name : charges) onLeave(numeric(name), name, &frmSales::footBox_LostFocus);
    const QString discountPercent = QStringLiteral("txtSalesDiscountPercent");
    onLeave(numeric(discountPercent), discountPercent, &frmSales::txtSalesDiscountPercent_LostFocus);

    const QString advance = QStringLiteral("txtAdvanceReceivedAmount");
    onLeave(numeric(advance), advance, &frmSales::footBox_LostFocus);
    for (const QString& name : {QStringLiteral("txtNetAmount"), QStringLiteral("txtBalanceAmt")})
        onLeave(box(name), name, &frmSales::footBox_LostFocus);
    const QString received = QStringLiteral("txtReceivedAmount");
    QLineEdit* receivedBox = numeric(received);
    onLeave(receivedBox, received, &frmSales::txtReceivedAmount_LostFocus);
    // What the operator typed is in the box by then: the binder's connection runs first.
    connect(receivedBox, &QLineEdit::textEdited, this,
            [this] { handle("txtReceivedAmount_Change", [this] { txtReceivedAmount_Change(); }); });
}

void frmSales::footBox_LostFocus() { Cal_NetAmount(*doc_, doc_->VatBill(), doc_->SalesSeries()); }

void frmSales::txtSalesDiscountPercent_LostFocus() { spreadBillDiscount(*doc_); }

void frmSales::txtReceivedAmount_Change() { doc_->setReceivedFollowsNet(false); }

void frmSales::txtReceivedAmount_LostFocus() {
    TextBox& received = doc_->controls().txtReceivedAmount();
    received.Text = Format(Val(received.Text), QStringLiteral("0.00"));
    Cal_NetAmount(*doc_, doc_->VatBill(), doc_->SalesSeries());
    Cal_CreditCardValues();
}

}  // namespace kavrol
