// The three frames of the sales bill that float over its grid while they are open: the offer card (F6),
// the reward points (Ctrl+P) and the card payment (Ctrl+E). Their values live in the bill: the stored
// header (card numbers, points spent, card amounts) and the foot (the offer amounts, the points earned,
// which the form base made in the foot and which move into their frames here); the look-up boxes that
// nothing stores are form-held boxes. This file builds the frames and holds the offer card and the
// reward points; the card payment's handlers are beside it.
#include <QDateEdit>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "core/Database.h"
#include "core/Err.h"
#include "core/NumText.h"
#include "core/Public_Dec.h"
#include "core/picklists/PickList.h"
#include "documents/DocumentBinder.h"
#include "engine/SalesArithmetic.h"
#include "platform/Controls.h"
#include "platform/MsgBox.h"
#include "platform/TypingLimit.h"
#include "sales/frmOfferCard.h"
#include "sales/frmSales.h"

namespace kavrol {

namespace {

constexpr int kRemarksLength = 255;

QString plain(double value) { return Format(value, QString()); }

// The leave and key handlers of the frames' boxes. Another window taking the focus (a message box, the
// pick-list) is no leaving of a box.
class FrameBoxEvents : public QObject {
  public:
    using QObject::QObject;
    void onLeave(QWidget* box, std::function<void()> handler) {
        leave_.insert(box, std::move(handler));
        box->installEventFilter(this);
    }
    void onKey(QWidget* box, std::function<void(int keyCode, int shift)> handler) {
        keys_.insert(box, std::move(handler));
        box->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A box on its way out (the screen closing) has lost its own part already and leaves nothing.
        if (event->type() == QEvent::FocusOut && qobject_cast<QLineEdit*>(watched)) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            const auto it = leave_.constFind(watched);
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && it != leave_.constEnd())
                it.value()();
        } else if (event->type() == QEvent::KeyPress) {
            const auto it = keys_.constFind(watched);
            auto* key = static_cast<QKeyEvent*>(event);
            if (it != keys_.constEnd()) it.value()(vbKeyCode(key), vbShift(key));
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    QHash<QObject*, std::function<void()>> leave_;
    QHash<QObject*, std::function<void(int, int)>> keys_;
};

}  // namespace

void frmSales::buildCardFrames() {
    SalesDocument& doc = *doc_;
    SalesHeader& h = doc.header();
    DocumentControls& foot = doc.controls();
    const int charWidth = fontMetrics().horizontalAdvance(QLatin1Char('M'));
    auto* events = new FrameBoxEvents(this);

    auto frame = [this](const char* name, const QString& caption) {
        QGroupBox* f = frameBox(this, name, caption);
        // It stands over the grid: nothing of the grid shows through it.
        f->setAutoFillBackground(true);
        TextBox& model = headerBox(QString::fromLatin1(name));
        model.Visible = false;
        f->hide();
        binder().bindPopup(f, model);
        return new QGridLayout(f);
    };
    // A box of a look-up that the bill does not store.
    auto lookUpBox = [this](QGridLayout* rows, const char* name) {
        QLineEdit* edit = textBox(rows->parentWidget(), name);
        binder().bind(edit, headerBox(QString::fromLatin1(name)));
        return edit;
    };
    // A box whose text the bill's stored header keeps.
    auto storedBox = [this](QGridLayout* rows, const char* name, QString& value) {
        QLineEdit* edit = textBox(rows->parentWidget(), name);
        connect(edit, &QLineEdit::textEdited, this, [&value](const QString& text) { value = text; });
        binder().onShow([edit, &value] {
            if (edit->text() == value) return;
            const QSignalBlocker quiet(edit);
            edit->setText(value);
        });
        return edit;
    };
    // A box of the foot that stands in its frame.
    auto footBox = [this, &foot](QGridLayout* rows, const char* name) {
        auto* edit = footBand()->findChild<QLineEdit*>(QString::fromLatin1(name));
        if (!edit) noSuchControl(QString::fromLatin1(name));
        edit->setParent(rows->parentWidget());
        foot.footBox(QString::fromLatin1(name)).Visible = true;
        return edit;
    };
    // A box with its caption before it, from the cell given, over span columns.
    auto field = [](QGridLayout* rows, const QString& text, QWidget* box, int row, int column, int span = 1) {
        QLabel* label = textLabel(rows->parentWidget(), text);
        label->setBuddy(box);
        rows->addWidget(label, row, column);
        rows->addWidget(box, row, column + 1, 1, span);
        return label;
    };
    auto onLeave = [this, events](QWidget* box, const char* procedure, void (frmSales::*handler)()) {
        events->onLeave(box, [this, procedure, handler] { handle(procedure, [&] { (this->*handler)(); }); });
    };
    auto onChange = [this](QLineEdit* box, const char* procedure, void (frmSales::*handler)()) {
        // Connected after the box's binding: the text typed is in the bill by then.
        connect(box, &QLineEdit::textEdited, this,
                [this, procedure, handler] { handle(procedure, [&] { (this->*handler)(); }); });
    };
    auto display = [](TextBox& box) {
        box.Enabled = false;
        box.TabStop = false;
    };

    // The offer card.
    QGridLayout* offer = frame("fraOfferCard", QStringLiteral("Offer Card"));
    QLineEdit* cardId = lookUpBox(offer, "txtCardID");
    cardId->setFixedWidth(10 * charWidth);
    QLineEdit* cardName = lookUpBox(offer, "txtCardName");
    cardName->setMinimumWidth(20 * charWidth);
    QLineEdit* percent = footBox(offer, "txtOfferDisPercentage");
    QLineEdit* offerSales = footBox(offer, "txtOfferSalesAmount");
    QLineEdit* offerDiscount = footBox(offer, "txtOfferDiscountAmount");
    for (TextBox* box : {&foot.txtOfferDisPercentage(), &foot.txtOfferSalesAmount(), &foot.txtOfferDiscountAmount()}) {
        box->Locked = true;
        box->TabStop = false;
    }
    QLineEdit* offerCardNo = storedBox(offer, "txtOfferCardNo", h.txtOfferCardNo);
    QLineEdit* holder = storedBox(offer, "txtOfferCardHolderName", h.txtOfferCardHolderName);
    field(offer, QStringLiteral("Offer Card ID Name "), cardId, 0, 0);
    offer->addWidget(cardName, 0, 2, 1, 3);
    field(offer, QStringLiteral("Dis %"), percent, 1, 0);
    field(offer, QStringLiteral("Sales Amount"), offerSales, 1, 2);
    field(offer, QStringLiteral("Dis Amount"), offerDiscount, 2, 2);
    field(offer, QStringLiteral("Card No "), offerCardNo, 3, 0, 2);
    field(offer, QStringLiteral("Card Holder Name"), holder, 4, 0, 4);
    offer->addWidget(textLabel(offer->parentWidget(), QStringLiteral("Press F6 to Exit")), 5, 0, 1, 5);
    for (auto [from, to] :
         {std::pair<QWidget*, QWidget*>{cardId, cardName}, {cardName, offerCardNo}, {offerCardNo, holder}})
        QWidget::setTabOrder(from, to);
    onLeave(cardId, "txtCardId_LostFocus", &frmSales::txtCardId_LostFocus);
    events->onKey(cardId, [this](int keyCode, int shift) {
        handle("txtCardId_KeyDown", [&] { txtCardId_KeyDown(keyCode, shift); });
    });

    // The reward points.
    QGridLayout* reward = frame("fraRewardInfo", QStringLiteral("Reward Info"));
    QLineEdit* rewardCard = lookUpBox(reward, "txtRewardCardNumber");
    QLineEdit* rewardCustomer = lookUpBox(reward, "txtRewardCustomerName");
    rewardCustomer->setMinimumWidth(18 * charWidth);
    QLineEdit* rewardId = lookUpBox(reward, "txtRewardId");
    QLineEdit* rewardName = lookUpBox(reward, "txtRewardName");
    QLineEdit* totalEarned = lookUpBox(reward, "txtTotalEarnedPoints");
    for (const char* name : {"txtRewardId", "txtRewardName", "txtTotalEarnedPoints"})
        display(headerBox(QString::fromLatin1(name)));
    QLineEdit* earned = footBox(reward, "txtEarnedPoints");
    display(foot.txtEarnedPoints());
    QLineEdit* spentPoints = storedBox(reward, "txtSpentsPoints", h.txtSpentsPoints);
    QLineEdit* spentAmount = storedBox(reward, "txtSpentAmount", h.txtSpentAmount);
    field(reward, QStringLiteral("Reward Card Number"), rewardCard, 0, 0);
    reward->addWidget(rewardCustomer, 0, 2, 1, 2);
    field(reward, QStringLiteral("Reward ID"), rewardId, 1, 0);
    reward->addWidget(rewardName, 1, 2, 1, 2);
    field(reward, QStringLiteral("Total Earned Points"), totalEarned, 2, 0);
    field(reward, QStringLiteral("Earned Points"), earned, 2, 2);
    field(reward, QStringLiteral("Spent Points"), spentPoints, 3, 0);
    field(reward, QStringLiteral("Spent Amount"), spentAmount, 3, 2);
    reward->addWidget(textLabel(reward->parentWidget(), QStringLiteral("Press Ctrl+P  to Exit")), 4, 0, 1, 4);
    for (auto [from, to] : {std::pair<QWidget*, QWidget*>{rewardCard, rewardCustomer},
                            {rewardCustomer, spentPoints},
                            {spentPoints, spentAmount}})
        QWidget::setTabOrder(from, to);
    onLeave(rewardCard, "txtRewardCardNumber_LostFocus", &frmSales::txtRewardCardNumber_LostFocus);
    onChange(spentAmount, "txtSpentAmount_Change", &frmSales::txtSpentAmount_Change);
    onLeave(spentAmount, "txtSpentAmount_LostFocus", &frmSales::txtSpentAmount_LostFocus);
    onLeave(spentPoints, "txtSpentsPoints_LostFocus", &frmSales::txtSpentsPoints_LostFocus);

    // The card payment.
    QGridLayout* card = frame("fraCreditCard", QStringLiteral("Credit Card"));
    const std::tuple<const char*, const char*, QString*> cardBoxes[] = {
        {"txtCreditCardNo", "Card Number", &h.txtCreditCardNo},
        {"txtCardHolderName", "Card Holder Name", &h.txtCardHolderName},
        {"txtBankName", "Issued Bank Name", &h.txtBankName},
        {"txtServiceChargesPercent", "Service Charges %", &h.txtServiceChargesPercent},
        {"txtServiceCharges", "Service Charges", &h.txtServiceCharges},
        {"txtCreditCardAmount", "Card Debit Amounrt", &h.txtCreditCardAmount},
        {"txtBalanceAmount", "Balance Amount", &h.txtBalanceAmount}};
    QHash<QString, QLineEdit*> cardEdits;
    QWidget* previous = nullptr;
    for (const auto& [name, label, value] : cardBoxes) {
        QLineEdit* edit = storedBox(card, name, *value);
        edit->setMinimumWidth(18 * charWidth);
        field(card, QString::fromLatin1(label), edit, card->rowCount(), 0);
        cardEdits.insert(QString::fromLatin1(name), edit);
        if (previous) QWidget::setTabOrder(previous, edit);
        previous = edit;
    }
    // The part of the bill the card pays is worked out, never typed.
    QLineEdit* cardPart = cardEdits.value(QStringLiteral("txtBalanceAmount"));
    cardPart->setEnabled(false);
    cardPart->setFocusPolicy(Qt::NoFocus);
    auto* remarks = multiLineBox(card->parentWidget(), "txtRemarks", kRemarksLength);
    remarks->setTabChangesFocus(true);
    remarks->setFixedHeight(3 * remarks->fontMetrics().lineSpacing() + 8);
    connect(remarks, &QTextEdit::textChanged, this, [this, remarks] {
        if (!binder().showing()) doc_->header().txtRemarks = remarks->toPlainText();
    });
    binder().onShow([remarks, &h] {
        if (remarks->toPlainText() == h.txtRemarks) return;
        const QSignalBlocker quiet(remarks);
        remarks->setPlainText(h.txtRemarks);
    });
    card->setAlignment(field(card, QStringLiteral("Other Remarks"), remarks, card->rowCount(), 0), Qt::AlignTop);
    QWidget::setTabOrder(cardEdits.value(QStringLiteral("txtCreditCardAmount")), remarks);
    QDateEdit* chequeDate = dateBox(card->parentWidget(), "dtpChequeDate");
    binder().bind(
        chequeDate, [&h] { return h.dtpChequeDate; }, [&h](const QDate& d) { h.dtpChequeDate = d; });
    chequeDate->hide();
    const std::tuple<const char*, const char*, void (frmSales::*)()> cardLeaves[] = {
        {"txtCreditCardNo", "txtCreditCardNo_LostFocus", &frmSales::txtCreditCardNo_LostFocus},
        {"txtCardHolderName", "txtCardHolderName_LostFocus", &frmSales::txtCardHolderName_LostFocus},
        {"txtBankName", "txtBankName_LostFocus", &frmSales::txtBankName_LostFocus},
        {"txtServiceCharges", "txtServiceCharges_LostFocus", &frmSales::txtServiceCharges_LostFocus},
        {"txtCreditCardAmount", "txtCreditCardAmount_LostFocus", &frmSales::txtCreditCardAmount_LostFocus}};
    for (const auto& [name, procedure, handler] : cardLeaves)
        onLeave(cardEdits.value(QString::fromLatin1(name)), procedure, handler);
    onChange(cardEdits.value(QStringLiteral("txtServiceChargesPercent")), "txtServiceChargesPercent_Change",
             &frmSales::txtServiceChargesPercent_Change);

    // An open frame stands over the grid: the offer card on the left, the reward points in the middle, the
    // card payment on the right.
    binder().onShow([this] {
        QWidget* grid = lineView();
        if (!grid) return;
        const char* names[] = {"fraOfferCard", "fraRewardInfo", "fraCreditCard"};
        for (int n = 0; n < 3; ++n) {
            auto* f = findChild<QGroupBox*>(QString::fromLatin1(names[n]));
            if (!f || f->isHidden()) continue;
            f->adjustSize();
            const int room = std::max(0, grid->width() - f->width());
            f->move(grid->mapTo(this, QPoint(room * n / 2, 4)));
        }
    });

    if (auto* courier = findChild<QPushButton*>(QStringLiteral("cmdCourierSMS")))
        connect(courier, &QPushButton::clicked, this,
                [this] { handle("cmdCourierSMS_Click", [this] { cmdCourierSMS_Click(); }); });

    clearCardFrames();
    showModel();
}

void frmSales::clearCardFrames() {
    SalesDocument& doc = *doc_;
    SalesHeader& h = doc.header();
    DocumentControls& foot = doc.controls();
    headerBox(QStringLiteral("fraOfferCard")).Visible = false;

    // A bill without a card stores "0" as its card number and holder.
    for (const char* name : {"txtCardID", "txtCardName"}) headerBox(QString::fromLatin1(name)).Text.clear();
    h.OfferCardCode = 0;
    h.txtOfferCardNo = h.txtOfferCardHolderName = QStringLiteral("0");
    for (TextBox* box : {&foot.txtOfferDisPercentage(), &foot.txtOfferSalesAmount(), &foot.txtOfferDiscountAmount()})
        box->Text = QStringLiteral("0");

    for (const char* name :
         {"txtRewardCardNumber", "txtRewardCustomerName", "txtRewardId", "txtRewardName", "txtTotalEarnedPoints"})
        headerBox(QString::fromLatin1(name)).Text.clear();
    foot.txtEarnedPoints().Text = QStringLiteral("0");
    h.txtSpentsPoints = h.txtSpentAmount = QStringLiteral("0");
    rewardAmountPerPoint_ = 0;

    for (QString* box : {&h.txtCreditCardNo, &h.txtCardHolderName, &h.txtBankName, &h.txtBalanceAmount,
                         &h.txtServiceChargesPercent, &h.txtServiceCharges, &h.txtCreditCardAmount, &h.txtRemarks})
        box->clear();
    doc.setCardAmount(0);
}

void frmSales::fillCardFrames() {
    guarded("frmSales", "Restore_Sales", [this] {
        SalesDocument& doc = *doc_;
        SalesHeader& h = doc.header();
        TextBox& earned = doc.controls().txtEarnedPoints();
        // The customer's present balance, with the bill's own points.
        const QString earnedPoints = earned.Text, spentPoints = h.txtSpentsPoints, spentAmount = h.txtSpentAmount;
        Restore_RewardValues(QString(), doc.CustomerCode());
        earned.Text = earnedPoints;
        h.txtSpentsPoints = spentPoints;
        h.txtSpentAmount = spentAmount;

        // The card by its code; one no longer kept leaves the boxes empty and gives no discount.
        TextBox& cardId = headerBox(QStringLiteral("txtCardID"));
        TextBox& cardName = headerBox(QStringLiteral("txtCardName"));
        const bool found = h.OfferCardCode > 0 && GetData(QStringLiteral("OFFERCARDMASTER"), QStringLiteral("CardCode"),
                                                          h.OfferCardCode, QString());
        cardId.Text = found ? gLookupRef : QString();
        cardName.Text = found ? gLookupName : QString();
    });
}

// ---- the offer card ----

void frmSales::offerTotals() { Cal_NetAmount(*doc_, doc_->VatBill(), doc_->SalesSeries()); }

void frmSales::txtCardId_KeyDown(int& keyCode, int /*shift*/) {
    if (keyCode != kKeyF2) return;
    // A cancelled list keeps the card on the bill.
    const int chosen = ShowSearch(masterQuery(QStringLiteral("OFFERCARDMASTER")), {}, gSearchActive2);
    if (chosen <= 0) return;
    if (!GetData(QStringLiteral("OFFERCARDMASTER"), QStringLiteral("CardCode"), chosen, QString())) return;
    doc_->header().OfferCardCode = chosen;
    headerBox(QStringLiteral("txtCardID")).Text = gLookupRef;
    headerBox(QStringLiteral("txtCardName")).Text = gLookupName;
    doc_->controls().txtOfferDisPercentage().Text = plain(frmOfferCard::Get_DisPercentage(chosen));
    offerTotals();
}

void frmSales::txtCardId_LostFocus() {
    if (gSearchActive2) return;
    SalesDocument& doc = *doc_;
    SalesHeader& h = doc.header();
    TextBox& cardId = headerBox(QStringLiteral("txtCardID"));
    if (cardId.Text.isEmpty()) {
        if (h.OfferCardCode <= 0) return;
        // The card emptied away leaves the bill without it.
        h.OfferCardCode = 0;
        headerBox(QStringLiteral("txtCardName")).Text.clear();
        DocumentControls& foot = doc.controls();
        for (TextBox* box :
             {&foot.txtOfferDisPercentage(), &foot.txtOfferSalesAmount(), &foot.txtOfferDiscountAmount()})
            box->Text = QStringLiteral("0");
        offerTotals();
        return;
    }
    if (!GetData(QStringLiteral("OFFERCARDMASTER"), QStringLiteral("CardID"), 0, cardId.Text.trimmed())) {
        MsgBox(QStringLiteral(" Card Id does not exist "), vbInformation, Caption());
        if (QWidget* w = findChild<QWidget*>(QStringLiteral("txtCardID"))) refocusField(w);
        return;
    }
    h.OfferCardCode = gLookupCode;
    cardId.Text = gLookupRef;
    headerBox(QStringLiteral("txtCardName")).Text = gLookupName;
    doc.controls().txtOfferDisPercentage().Text = plain(frmOfferCard::Get_DisPercentage(h.OfferCardCode));
    offerTotals();
}

void frmSales::Get_DisPercentage() {
    guarded("frmSales", "Get_DisPercentage", [this] {
        doc_->controls().txtOfferDisPercentage().Text =
            plain(frmOfferCard::Get_DisPercentage(doc_->header().OfferCardCode));
        offerTotals();
    });
}

// ---- the reward points ----

void frmSales::Restore_RewardValues(const QString& cardNumber, int customerCode) {
    guarded("frmSales", "Restore_RewardValues", [&] {
        SalesDocument& doc = *doc_;
        SalesHeader& h = doc.header();
        const QString card = cardNumber.trimmed();
        const QString balance =
            QStringLiteral("(SELECT COALESCE(SUM(S.%1), 0) FROM SALES S WHERE S.Customer = C.CustCode)");
        const QString sql =
            QStringLiteral(
                "SELECT C.CustCode, C.CustRefName, C.CustName, C.RewardCode, C.RewardCardNumber, R.RewadID, "
                "R.RewardName, R.RewardAmountPerPoint, %1 AS EarnedPoints, %2 AS SpentPoints "
                "FROM CUSTOMER C INNER JOIN REWARDMASTER R ON R.RewardCode = C.RewardCode WHERE ")
                .arg(balance.arg(QStringLiteral("RewardEarnedPoints")),
                     balance.arg(QStringLiteral("RewardSpentPoints"))) +
            (card.isEmpty() ? QStringLiteral("C.CustCode = ?") : QStringLiteral("C.RewardCardNumber = ?")) +
            QStringLiteral(" ORDER BY C.CustCode");
        const Recordset rs = gConnection.OpenRecordset(sql, {card.isEmpty() ? QVariant(customerCode) : QVariant(card)});
        TextBox& name = headerBox(QStringLiteral("txtRewardCustomerName"));
        TextBox& id = headerBox(QStringLiteral("txtRewardId"));
        TextBox& scheme = headerBox(QStringLiteral("txtRewardName"));
        TextBox& total = headerBox(QStringLiteral("txtTotalEarnedPoints"));
        if (rs.eof()) {
            name.Text.clear();
            id.Text.clear();
            scheme.Text.clear();
            total.Text = h.txtSpentsPoints = QStringLiteral("0");
            rewardAmountPerPoint_ = 0;
            return;
        }
        auto number = [&rs](const char* column) { return rs[column].isNull() ? 0.0 : rs[column].toDouble(); };
        // The card of another customer makes that customer the bill's customer, all of him.
        const int owner = rs["CustCode"].toInt();
        if (owner != doc.CustomerCode()) {
            doc.setCustomerCode(owner);
            Restore_Customer();
        }
        name.Text = rs["CustName"].text().trimmed();
        id.Text = rs["RewadID"].text().trimmed();
        scheme.Text = rs["RewardName"].text().trimmed();
        total.Text = plain(number("EarnedPoints") - number("SpentPoints"));
        h.txtSpentsPoints = QStringLiteral("0");
        rewardAmountPerPoint_ = Val(Format(number("RewardAmountPerPoint"), QStringLiteral("0.00")));
        headerBox(QStringLiteral("txtRewardCardNumber")).Text = rs["RewardCardNumber"].text();
    });
}

void frmSales::txtRewardCardNumber_LostFocus() {
    const QString card = headerBox(QStringLiteral("txtRewardCardNumber")).Text.trimmed();
    if (card.isEmpty() || doc_->line().ChildFormOpen) return;
    Restore_RewardValues(card, 0);
    if (!headerBox(QStringLiteral("txtRewardCustomerName")).Text.trimmed().isEmpty()) return;
    MsgBox(QStringLiteral(" No does not exist "), vbExclamation, Caption());
    if (QWidget* w = findChild<QWidget*>(QStringLiteral("txtRewardCardNumber"))) refocusField(w);
}

void frmSales::txtSpentAmount_Change() {
    const double spent = Val(doc_->header().txtSpentAmount);
    if (spent > 0 && rewardAmountPerPoint_ > 0)
        doc_->header().txtSpentsPoints = plain(Round(spent / rewardAmountPerPoint_));
}

void frmSales::txtSpentAmount_LostFocus() {
    const SalesHeader& h = doc_->header();
    const double allowed =
        Val(headerBox(QStringLiteral("txtTotalEarnedPoints")).Text) + Val(doc_->controls().txtEarnedPoints().Text);
    if (allowed >= Val(h.txtSpentsPoints)) {
        // Spending points leaves the net amount as it is: the foot is only worked out again.
        Cal_NetAmount(*doc_, doc_->VatBill(), doc_->SalesSeries());
        return;
    }
    MsgBox(QStringLiteral(" Point Exeeded "), vbInformation, Caption());
    if (QWidget* w = findChild<QWidget*>(QStringLiteral("txtSpentsPoints"))) refocusField(w);
}

void frmSales::txtSpentsPoints_LostFocus() {
    const SalesHeader& h = doc_->header();
    if (Val(h.txtSpentAmount) <= Val(h.txtSpentsPoints) * rewardAmountPerPoint_) return;
    MsgBox(QStringLiteral(" Spent Amount Exceeded "), vbInformation, Caption());
    if (QWidget* w = findChild<QWidget*>(QStringLiteral("txtSpentAmount"))) refocusField(w);
}

}  // namespace kavrol
