// The offer card, reward points and card payment frames of the sales bill, worked as the operator works
// them, and what the bill then stores, posts and loads back.
#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QTest>
#include <QTextEdit>

#include "SalesLineFixture.h"
#include "accounts/Journal.h"
#include "core/NumText.h"
#include "core/Public_Dec.h"
#include "core/Settings.h"
#include "engine/SalesArithmetic.h"
#include "sales/SalesBillDelete.h"
#include "sales/SalesBillLoad.h"
#include "sales/SalesBillStore.h"

namespace kavrol::test {
namespace {

constexpr int kRavi = 30001, kAsha = 30002, kWalkIn = 30003;
constexpr int kGold = 5, kSilver = 7;

class frmSalesCardsTest : public SalesLineTest {
  protected:
    void SetUp() override {
        SalesLineTest::SetUp();
        CONTROLS.SalesNumberGeneration = 1;
        exec(
            "INSERT INTO OFFERCARDMASTER (CardCode, CardName, CardID, DisPercentage) VALUES "
            "(?, 'Gold Card', 'GOLD', 10), (?, 'Silver Card', 'SILVER', 12.5)",
            {kGold, kSilver});
        exec(
            "INSERT INTO REWARDMASTER (RewardCode, RewadID, RewardName, RewardPointValue, RewardType, "
            "RewardAmountPerPoint) VALUES (1, 'GP', 'Gold Points', 1, 1, 100)");
        exec(
            "INSERT INTO CUSTOMER (CustCode, CustName, CustRefName, RewardCode, RewardCardNumber) VALUES "
            "(?, 'Ravi', 'R1', 1, 'RC1'), (?, 'Asha', 'A1', 1, 'RC2'), (?, 'Walk In', 'W1', NULL, NULL)",
            {kRavi, kAsha, kWalkIn});
        // Ravi's earlier bills: 15 points earned, 5 spent.
        exec(
            "INSERT INTO SALES (SalesNo, SalesType, Customer, RewardEarnedPoints, RewardSpentPoints) VALUES "
            "('E1', 1, ?, 12, 0), ('E2', 2, ?, 3, 5), ('E3', 1, ?, 40, 0)",
            {kRavi, kRavi, kAsha});
    }

    SalesDocument& bill() { return form->document(); }
    SalesHeader& header() { return bill().header(); }
    DocumentControls& foot() { return bill().controls(); }

    QString text(const QString& name) { return w<QLineEdit>(name)->text(); }
    bool shown(const char* frame) { return !w(frame)->isHidden(); }

    // Types into the box over what it holds.
    void typeInto(const QString& name, const QString& keys) {
        auto* box = w<QLineEdit>(name);
        box->setFocus(Qt::OtherFocusReason);
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, keys);
        QApplication::processEvents();
    }
    // Leaves the box for a header box that does nothing when left; a focus sent back lands.
    void leave() {
        w("txtDeliveryMode")->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        QTest::qWait(1);
    }

    void recompute() {
        Cal_NetAmount(bill(), bill().VatBill(), bill().SalesSeries());
        form->showModel();
    }
    void received(double amount) {
        bill().setReceivedFollowsNet(false);
        foot().txtReceivedAmount().Text = Format(amount, "0.00");
        recompute();
    }
    // The bill saved as the save road saves it, which copies the header boxes into the stored header first.
    SalesSaveOutcome::Result save() {
        bill().header().SalesTypeCode = 1;
        bill().header().txtCustomer = form->headerBox("txtCustomer").Text;
        return saveSalesBill(bill(), false).result;
    }
    // The bill loaded back by the screen's road: emptied by New, read, the customer's name shown, the frames
    // filled, the card's percentage read again.
    void reload(const QString& salesNo) {
        form->btnNew_Click();
        ASSERT_EQ(loadSalesBill(bill(), salesNo, [this] { form->btnNew_Click(); }), SalesLoadResult::Loaded);
        form->headerBox("txtCustomer").Text = header().txtCustomer;
        form->fillCardFrames();
        form->Get_DisPercentage();
        form->showModel();
    }
};

TEST_F(frmSalesCardsTest, ThePostingCountsTheCardPartWithTheCashReceived) {
    struct Case {
        double net, advance, received, cardPart;
        QStringList rows;
    };
    const Case cases[] = {
        {1000, 100, 300, 600, {"AJ 900.00", "AR 900.00"}},
        {1000, 0, 0, 1000, {"AJ 1000.00", "AR 1000.00"}},
        {1000, 0, 400, 0, {"AJ 1000.00", "AR 400.00"}},
        {1000, 1000, 0, 0, {}},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(n);
        newBill();
        const QString no = QString("C%1").arg(++n);
        doc->setNumber(no);
        doc->setCustomerCode(kWalkIn);
        doc->header().SalesTypeCode = 1;
        DocumentControls& f = doc->controls();
        f.txtNetAmount().Text = Format(c.net, "0.00");
        f.txtAdvanceReceivedAmount().Text = Format(c.advance, "0.00");
        f.txtReceivedAmount().Text = Format(c.received, "0.00");
        doc->setCardAmount(c.cardPart);
        ASSERT_EQ(saveSalesBill(*doc, false).result, SalesSaveOutcome::Result::Saved);
        EXPECT_EQ(journalOf(no), c.rows);
        for (const journal::JournalRow& r : journal::rowsOf(no, journal::kSale)) {
            if (r.VoucherType != "AR") continue;
            EXPECT_EQ(std::pair(r.DrCode, r.CrCode), std::pair(journal::CashAcCode, kWalkIn));
        }
    }
}

TEST_F(frmSalesCardsTest, AnOfferCardTypedByIdTakesItsDiscountOnceFromTheLinesThatAllowIt) {
    openForm();
    bill().setCustomerCode(kWalkIn);
    bill().setNumber("S7");
    typeLine("S01", "2");  // Soap allows the card's discount: 2 x 50
    typeLine("S02", "1");  // Shampoo does not: 80
    ASSERT_EQ(bill().grdItem().Rows(), 3);

    press(Qt::Key_F6);
    EXPECT_TRUE(shown("fraOfferCard"));
    EXPECT_EQ(focused(), "txtCardID");
    EXPECT_EQ(text("txtOfferSalesAmount"), "100");
    QTest::keyClicks(w("txtCardID"), "GOLD");
    press(Qt::Key_Return);
    EXPECT_EQ(focused(), "txtCardName");
    EXPECT_EQ(header().OfferCardCode, kGold);
    EXPECT_EQ(text("txtCardName"), "Gold Card");
    EXPECT_EQ(text("txtOfferDisPercentage"), "10");
    // 10 % of 100 taken off 180.
    EXPECT_EQ(text("txtOfferDiscountAmount"), "10.00");
    EXPECT_EQ(text("txtItemTotalValue"), "170.00");
    EXPECT_EQ(text("txtNetAmount"), "170.00");
    typeInto("txtOfferCardNo", "CN-1");
    typeInto("txtOfferCardHolderName", "Walk In");
    press(Qt::Key_F6);
    EXPECT_FALSE(shown("fraOfferCard"));

    // A third line: the discount afresh from 150, once, however often the foot is worked out.
    typeLine("S01", "1");
    for (int again = 0; again < 3; ++again) Calculate_OfferAmount(bill());
    form->showModel();
    EXPECT_EQ(text("txtOfferSalesAmount"), "150");
    EXPECT_EQ(text("txtOfferDiscountAmount"), "15.00");
    EXPECT_EQ(text("txtItemTotalValue"), "215.00");
    EXPECT_EQ(text("txtNetAmount"), "215.00");
    received(100);
    EXPECT_EQ(text("txtBalanceAmt"), "115.00");

    ASSERT_EQ(save(), SalesSaveOutcome::Result::Saved);
    Recordset s = query(
        "SELECT OfferCardCode, OfferCardNumber, OfferCardHolderName, OfferCardDiscountAmount, NetAmount, TotalPrice "
        "FROM SALES WHERE SalesNo = 'S7'");
    EXPECT_EQ(s["OfferCardCode"].toInt(), kGold);
    EXPECT_EQ(s["OfferCardNumber"].text(), "CN-1");
    EXPECT_EQ(s["OfferCardHolderName"].text(), "Walk In");
    EXPECT_DOUBLE_EQ(s["OfferCardDiscountAmount"].toDouble(), 15);
    EXPECT_DOUBLE_EQ(s["NetAmount"].toDouble(), 215);
    EXPECT_EQ(journalOf("S7"), QStringList({"AJ 215.00", "AR 100.00"}));

    reload("S7");
    EXPECT_EQ(header().OfferCardCode, kGold);
    EXPECT_EQ(text("txtCardID"), "GOLD");
    EXPECT_EQ(text("txtCardName"), "Gold Card");
    EXPECT_EQ(text("txtOfferCardNo"), "CN-1");
    EXPECT_EQ(text("txtOfferCardHolderName"), "Walk In");
    EXPECT_EQ(text("txtOfferDisPercentage"), "10");
    EXPECT_EQ(text("txtOfferDiscountAmount"), "15.00");
    EXPECT_EQ(text("txtNetAmount"), "215.00");
    EXPECT_EQ(text("txtBalanceAmt"), "115.00");

    // Edited: the whole bill received now; the rows are replaced.
    received(215);
    ASSERT_EQ(save(), SalesSaveOutcome::Result::Updated);
    EXPECT_EQ(journalOf("S7"), QStringList({"AJ 215.00", "AR 215.00"}));
    EXPECT_DOUBLE_EQ(scalar("SELECT OfferCardDiscountAmount FROM SALES WHERE SalesNo = 'S7'").toDouble(), 15);
}

TEST_F(frmSalesCardsTest, TheCardBoxLooksUpPicksKeepsAndDropsTheCard) {
    openForm();
    typeLine("S01", "2");
    typeLine("S02", "1");
    press(Qt::Key_F6);

    // F2 picks Silver from the list of the cards.
    onModal([](QWidget* search) {
        EXPECT_EQ(search->objectName(), "frmSearch");
        EXPECT_TRUE(gSearchActive2);
        EXPECT_EQ(gSearchSQL, "SELECT CardCode, CardName, CardID FROM OFFERCARDMASTER ORDER BY CardName");
        gLookupCode = kSilver;
        search->close();
    });
    press(Qt::Key_F2);
    backToTheBill();
    EXPECT_FALSE(gSearchActive2);
    EXPECT_EQ(header().OfferCardCode, kSilver);
    EXPECT_EQ(text("txtCardID"), "SILVER");
    EXPECT_EQ(text("txtOfferDisPercentage"), "12.5");
    EXPECT_EQ(text("txtOfferDiscountAmount"), "12.50");
    EXPECT_EQ(text("txtNetAmount"), "167.50");

    // A cancelled list keeps the card.
    onModal([](QWidget* search) {
        gLookupCode = 0;
        search->close();
    });
    press(Qt::Key_F2);
    backToTheBill();
    EXPECT_EQ(header().OfferCardCode, kSilver);
    EXPECT_EQ(text("txtCardID"), "SILVER");

    struct Case {
        const char* typed;
        int code;         // the card on the bill afterwards
        const char* net;  // the net amount afterwards
        bool refused;     // " Card Id does not exist ", back in the box
    };
    const Case cases[] = {
        {"   ", kSilver, "167.50", true},     // blanks are an empty ID, which no card has
        {"BRONZE", kSilver, "167.50", true},  // no card has it
        {"gold", kGold, "170.00", false},     // whatever the letter case; the box shows the ID kept
        {"", 0, "180.00", false},             // emptied: the card goes
        {"", 0, "180.00", false},             // and without a card nothing happens
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        if (c.refused) messages.expect(" Card Id does not exist ");
        typeInto("txtCardID", c.typed);
        leave();
        EXPECT_EQ(messages.pending(), 0u);
        EXPECT_EQ(header().OfferCardCode, c.code);
        EXPECT_EQ(text("txtNetAmount"), c.net);
        if (c.code == kGold) {
            EXPECT_EQ(text("txtCardID"), "GOLD");
        }
        if (c.refused) {
            ASSERT_FALSE(messages.shown().empty());
            EXPECT_EQ(messages.shown().back().title, form->Caption());
            EXPECT_EQ(messages.shown().back().icon(), MsgIcon::Information);
            EXPECT_EQ(focused(), "txtCardID");
        }
        messages.clear();
    }
    EXPECT_EQ(text("txtCardName"), "");
    EXPECT_EQ(text("txtOfferDisPercentage"), "0");
    EXPECT_EQ(text("txtOfferDiscountAmount"), "0.00");

    // New takes the card off and hides the frame; the card number and holder read "0".
    typeInto("txtCardID", "GOLD");
    leave();
    form->btnNew_Click();
    EXPECT_EQ(header().OfferCardCode, 0);
    EXPECT_FALSE(shown("fraOfferCard"));
    EXPECT_EQ(text("txtCardID"), "");
    EXPECT_EQ(text("txtOfferCardNo"), "0");
    EXPECT_EQ(text("txtOfferCardHolderName"), "0");
    EXPECT_EQ(text("txtOfferDisPercentage"), "0");
}

TEST_F(frmSalesCardsTest, ARewardCustomerSpendsNoMoreThanHisBalanceAndThisBillsPoints) {
    CONTROLS.SoftAddPrint = true;
    openForm();
    bill().setNumber("S8");
    press(Qt::Key_P, Qt::ControlModifier);
    EXPECT_TRUE(shown("fraRewardInfo"));
    typeInto("txtRewardCardNumber", "RC1");
    leave();
    EXPECT_EQ(bill().CustomerCode(), kRavi);
    EXPECT_EQ(text("txtCustRefName"), "R1");
    EXPECT_EQ(text("txtCustomer"), "Ravi");
    EXPECT_EQ(text("txtRewardCustomerName"), "Ravi");
    EXPECT_EQ(text("txtRewardId"), "GP");
    EXPECT_EQ(text("txtRewardName"), "Gold Points");
    EXPECT_EQ(text("txtTotalEarnedPoints"), "10");
    EXPECT_EQ(text("txtSpentsPoints"), "0");
    EXPECT_DOUBLE_EQ(form->rewardAmountPerPoint(), 100);
    EXPECT_FALSE(w("txtTotalEarnedPoints")->isEnabled());

    typeLine("S01", "7");  // 350: 3 points on this bill
    EXPECT_EQ(text("txtEarnedPoints"), "3");
    EXPECT_EQ(text("txtNetAmount"), "350.00");

    // Points from the amount spent, halves to the even number; no amount leaves the points.
    const std::pair<const char*, const char*> amounts[] = {
        {"250", "2"}, {"350", "4"}, {"1150", "12"}, {"0", "12"}, {"", "12"}};
    for (const auto& [amount, points] : amounts) {
        typeInto("txtSpentAmount", amount);
        EXPECT_EQ(text("txtSpentsPoints"), points) << amount;
    }

    // Balance 10 and 3 earned here: 13 pass, 14 do not.
    typeInto("txtSpentAmount", "1300");
    EXPECT_EQ(text("txtSpentsPoints"), "13");
    leave();
    EXPECT_TRUE(messages.shown().empty());
    typeInto("txtSpentsPoints", "14");
    // Leaving the points box: 1300 is within what 14 points are worth.
    w("txtSpentAmount")->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    messages.expect(" Point Exeeded ");
    leave();
    EXPECT_EQ(messages.pending(), 0u);
    EXPECT_EQ(messages.shown().back().icon(), MsgIcon::Information);
    EXPECT_EQ(messages.shown().back().title, form->Caption());
    EXPECT_EQ(focused(), "txtSpentsPoints");
    messages.clear();

    // More spent than the points are worth.
    typeInto("txtSpentsPoints", "12");
    messages.expect(" Spent Amount Exceeded ");
    leave();
    EXPECT_EQ(messages.pending(), 0u);
    EXPECT_EQ(focused(), "txtSpentAmount");
    messages.clear();
    typeInto("txtSpentsPoints", "13");
    leave();
    EXPECT_TRUE(messages.shown().empty());

    // Spending changes neither the net amount nor the posting.
    EXPECT_EQ(text("txtNetAmount"), "350.00");
    ASSERT_EQ(save(), SalesSaveOutcome::Result::Saved);
    Recordset s = query(
        "SELECT RewardEarnedPoints, RewardSpentPoints, RewardSpentAmount, NetAmount FROM SALES WHERE SalesNo = 'S8'");
    EXPECT_DOUBLE_EQ(s["RewardEarnedPoints"].toDouble(), 3);
    EXPECT_DOUBLE_EQ(s["RewardSpentPoints"].toDouble(), 13);
    EXPECT_DOUBLE_EQ(s["RewardSpentAmount"].toDouble(), 1300);
    EXPECT_DOUBLE_EQ(s["NetAmount"].toDouble(), 350);
    EXPECT_EQ(journalOf("S8"), QStringList({"AJ 350.00", "AR 350.00"}));

    // Loaded back: the customer's balance counts this bill, the bill's own points stand beside it.
    reload("S8");
    EXPECT_EQ(text("txtTotalEarnedPoints"), "0");
    EXPECT_EQ(text("txtEarnedPoints"), "3");
    EXPECT_EQ(text("txtSpentsPoints"), "13");
    EXPECT_EQ(text("txtSpentAmount"), "1300");
    EXPECT_EQ(text("txtRewardCardNumber"), "RC1");
    EXPECT_EQ(text("txtNetAmount"), "350.00");
}

TEST_F(frmSalesCardsTest, ARewardCardLooksUpItsCustomerOrSaysItHasNone) {
    openForm();
    press(Qt::Key_P, Qt::ControlModifier);
    bill().setCustomerCode(kRavi);
    form->Restore_RewardValues(QString(), kRavi);
    form->showModel();
    EXPECT_EQ(text("txtTotalEarnedPoints"), "10");

    // Another customer's card makes him the bill's customer.
    typeInto("txtRewardCardNumber", " RC2 ");
    leave();
    EXPECT_EQ(bill().CustomerCode(), kAsha);
    EXPECT_EQ(text("txtCustRefName"), "A1");
    EXPECT_EQ(text("txtCustomer"), "Asha");
    EXPECT_EQ(text("txtRewardCardNumber"), "RC2");
    EXPECT_EQ(text("txtTotalEarnedPoints"), "40");

    // A card no one has: the frame empties, the customer stays, the box gets the text back.
    typeInto("txtSpentAmount", "500");
    messages.expect(" No does not exist ");
    typeInto("txtRewardCardNumber", "ZZ9");
    leave();
    EXPECT_EQ(messages.pending(), 0u);
    EXPECT_EQ(messages.shown().back().icon(), MsgIcon::Exclamation);
    EXPECT_EQ(focused(), "txtRewardCardNumber");
    EXPECT_EQ(bill().CustomerCode(), kAsha);
    EXPECT_EQ(text("txtRewardCustomerName"), "");
    EXPECT_EQ(text("txtRewardId"), "");
    EXPECT_EQ(text("txtTotalEarnedPoints"), "0");
    EXPECT_EQ(text("txtSpentsPoints"), "0");
    EXPECT_EQ(text("txtSpentAmount"), "500");
    EXPECT_DOUBLE_EQ(form->rewardAmountPerPoint(), 0);
    messages.clear();
    typeInto("txtRewardCardNumber", "");
    leave();

    // A customer outside the scheme has no reward values; any amount spent is more than his points.
    bill().setCustomerCode(kWalkIn);
    form->Restore_RewardValues(QString(), kWalkIn);
    messages.expect(" Spent Amount Exceeded ");
    form->txtSpentsPoints_LostFocus();
    EXPECT_EQ(messages.pending(), 0u);

    // Ctrl+P hides the frame again, keeping what it holds.
    press(Qt::Key_P, Qt::ControlModifier);
    EXPECT_FALSE(shown("fraRewardInfo"));
    EXPECT_EQ(header().txtSpentAmount, "500");
}

TEST_F(frmSalesCardsTest, TheCardPaysTheRestOfTheBillAsMoneyReceivedAndItsChargesAreRecordedOnly) {
    openForm();
    bill().setCustomerCode(kWalkIn);
    bill().setNumber("S9");
    typeLine("L01", "100");  // 100 x 10
    foot().txtAdvanceReceivedAmount().Text = "100.00";
    received(300);
    EXPECT_EQ(text("txtNetAmount"), "1000.00");
    EXPECT_EQ(text("txtBalanceAmt"), "600.00");

    press(Qt::Key_E, Qt::ControlModifier);
    EXPECT_TRUE(shown("fraCreditCard"));
    EXPECT_FALSE(w("txtBalanceAmount")->isEnabled());
    typeInto("txtCreditCardNo", " 4111 abc ");
    typeInto("txtCardHolderName", "asha");
    typeInto("txtBankName", "sbi ");
    w<QTextEdit>("txtRemarks")->setPlainText("paid at the counter");
    leave();
    EXPECT_EQ(text("txtCreditCardNo"), "4111 ABC");
    EXPECT_EQ(text("txtCardHolderName"), "ASHA");
    EXPECT_EQ(text("txtBankName"), "SBI");

    // Leaving the received box: the card takes what the advance and the cash leave.
    form->Cal_CreditCardValues();
    form->showModel();
    EXPECT_EQ(text("txtBalanceAmount"), "600.00");
    EXPECT_EQ(text("txtCreditCardAmount"), "600.00");
    EXPECT_EQ(text("txtBalanceAmt"), "0.00");
    EXPECT_DOUBLE_EQ(bill().CardAmount(), 600);

    typeInto("txtServiceChargesPercent", "2");
    EXPECT_EQ(text("txtServiceCharges"), "12.00");
    EXPECT_EQ(text("txtCreditCardAmount"), "612.00");
    form->Cal_CreditCardValues();
    recompute();
    EXPECT_EQ(text("txtServiceCharges"), "12.00");
    EXPECT_EQ(text("txtCreditCardAmount"), "612.00");
    EXPECT_EQ(text("txtBalanceAmt"), "0.00");
    EXPECT_EQ(text("txtNetAmount"), "1000.00");

    ASSERT_EQ(save(), SalesSaveOutcome::Result::Saved);
    Recordset s = query(
        "SELECT CreditBill, CreditCardNo, CardHolderName, BankName, ServiceChargesPercent, ServiceCharges, "
        "CreditCardAmount, OtherRemarks, NetAmount, ReceivedAmount FROM SALES WHERE SalesNo = 'S9'");
    EXPECT_EQ(s["CreditBill"].toInt(), 2);
    EXPECT_EQ(s["CreditCardNo"].text(), "4111 ABC");
    EXPECT_DOUBLE_EQ(s["ServiceChargesPercent"].toDouble(), 2);
    EXPECT_DOUBLE_EQ(s["ServiceCharges"].toDouble(), 12);
    EXPECT_DOUBLE_EQ(s["CreditCardAmount"].toDouble(), 612);
    EXPECT_EQ(s["OtherRemarks"].text(), "paid at the counter");
    EXPECT_DOUBLE_EQ(s["NetAmount"].toDouble(), 1000);
    EXPECT_DOUBLE_EQ(s["ReceivedAmount"].toDouble(), 300);
    // The sale less the advance; the cash and the card part received; the charges nowhere.
    EXPECT_EQ(journalOf("S9"), QStringList({"AJ 900.00", "AR 900.00"}));

    reload("S9");
    EXPECT_EQ(text("txtBalanceAmount"), "600.00");
    EXPECT_DOUBLE_EQ(bill().CardAmount(), 600);
    EXPECT_EQ(Val(text("txtCreditCardAmount")), 612);
    EXPECT_EQ(Val(text("txtServiceCharges")), 12);
    EXPECT_EQ(text("txtCreditCardNo"), "4111 ABC");
    EXPECT_EQ(w<QTextEdit>("txtRemarks")->toPlainText(), "paid at the counter");
    EXPECT_EQ(text("txtBalanceAmt"), "0.00");
    ASSERT_EQ(save(), SalesSaveOutcome::Result::Updated);
    EXPECT_EQ(journalOf("S9"), QStringList({"AJ 900.00", "AR 900.00"}));

    // Deleted: the copy keeps the card's columns.
    ASSERT_EQ(deleteSalesBill("S9").result, SalesDeleteOutcome::Result::Deleted);
    Recordset d = query(
        "SELECT CreditCardNo, CardHolderName, BankName, ServiceChargesPercent, ServiceCharges, CreditCardAmount, "
        "OtherRemarks FROM DELETEDSALES WHERE SalesNo = 'S9'");
    ASSERT_FALSE(d.eof());
    EXPECT_EQ(d["CreditCardNo"].text(), "4111 ABC");
    EXPECT_EQ(d["CardHolderName"].text(), "ASHA");
    EXPECT_EQ(d["BankName"].text(), "SBI");
    EXPECT_DOUBLE_EQ(d["ServiceChargesPercent"].toDouble(), 2);
    EXPECT_DOUBLE_EQ(d["ServiceCharges"].toDouble(), 12);
    EXPECT_DOUBLE_EQ(d["CreditCardAmount"].toDouble(), 612);
    EXPECT_EQ(d["OtherRemarks"].text(), "paid at the counter");
}

TEST_F(frmSalesCardsTest, ABillWithAllThreeFramesFilledLoadsAndSavesAgainTheSame) {
    CONTROLS.SoftAddPrint = true;
    openForm();
    bill().setNumber("S10");
    press(Qt::Key_P, Qt::ControlModifier);
    typeInto("txtRewardCardNumber", "RC1");
    leave();
    typeLine("S01", "10");  // 500
    typeLine("S02", "5");   // 400
    press(Qt::Key_F6);
    QTest::keyClicks(w("txtCardID"), "SILVER");
    press(Qt::Key_Return);
    typeInto("txtOfferCardNo", "S-77");
    typeInto("txtOfferCardHolderName", "Ravi");
    typeInto("txtSpentAmount", "500");
    leave();
    EXPECT_EQ(text("txtNetAmount"), "837.50");  // 900 less 12.5 % of 500
    received(200);
    press(Qt::Key_E, Qt::ControlModifier);
    typeInto("txtCreditCardNo", "5500");
    typeInto("txtBankName", "HDFC");
    form->Cal_CreditCardValues();
    typeInto("txtServiceChargesPercent", "1.5");
    leave();
    EXPECT_EQ(text("txtBalanceAmount"), "637.50");
    EXPECT_EQ(text("txtServiceCharges"), "9.56");
    EXPECT_EQ(text("txtCreditCardAmount"), "647.06");
    EXPECT_EQ(text("txtBalanceAmt"), "0.00");
    ASSERT_EQ(save(), SalesSaveOutcome::Result::Saved);
    auto stored = [this] {
        QStringList out;
        Recordset r = query("SELECT * FROM SALES WHERE SalesNo = 'S10'");
        for (int i = 0; i < r.FieldCount(); ++i)
            if (r.FieldName(i).compare("SalesTime", Qt::CaseInsensitive) != 0)
                out << r.FieldName(i) + "=" + r.Fields(i).text();
        return out;
    };
    const QStringList saved = stored();
    EXPECT_EQ(journalOf("S10"), QStringList({"AJ 837.50", "AR 837.50"}));
    const QStringList shownBefore = {text("txtCardID"),      text("txtOfferDiscountAmount"), text("txtNetAmount"),
                                     text("txtBalanceAmt"),  text("txtBalanceAmount"),       text("txtSpentsPoints"),
                                     text("txtSpentAmount"), text("txtEarnedPoints")};

    reload("S10");
    const QStringList shownAfter = {text("txtCardID"),      text("txtOfferDiscountAmount"), text("txtNetAmount"),
                                    text("txtBalanceAmt"),  text("txtBalanceAmount"),       text("txtSpentsPoints"),
                                    text("txtSpentAmount"), text("txtEarnedPoints")};
    EXPECT_EQ(shownAfter, shownBefore);
    ASSERT_EQ(save(), SalesSaveOutcome::Result::Updated);
    const QStringList again = stored();
    ASSERT_EQ(again.size(), saved.size());
    for (int i = 0; i < saved.size(); ++i) EXPECT_EQ(again[i], saved[i]);
    EXPECT_EQ(journalOf("S10"), QStringList({"AJ 837.50", "AR 837.50"}));
}

TEST_F(frmSalesCardsTest, CtrlEHandsTheBillsBalanceToTheCard) {
    openForm();
    typeLine("L01", "100");
    foot().txtAdvanceReceivedAmount().Text = "100.00";
    received(300);

    press(Qt::Key_E, Qt::ControlModifier);
    EXPECT_TRUE(shown("fraCreditCard"));
    EXPECT_EQ(text("txtBalanceAmount"), "600.00");
    EXPECT_EQ(text("txtCreditCardAmount"), "600.00");
    EXPECT_EQ(text("txtBalanceAmt"), "0.00");
    press(Qt::Key_E, Qt::ControlModifier);
    EXPECT_FALSE(shown("fraCreditCard"));
    // Shown again with a card amount: nothing moves.
    press(Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(text("txtBalanceAmount"), "600.00");
    EXPECT_EQ(text("txtBalanceAmt"), "0.00");
    // The foot worked out again keeps the card part off the balance.
    recompute();
    EXPECT_EQ(text("txtBalanceAmt"), "0.00");

    // Without a card number, leaving the received box takes the card off the bill.
    form->Cal_CreditCardValues();
    form->showModel();
    EXPECT_EQ(text("txtCreditCardAmount"), "0");
    EXPECT_EQ(text("txtServiceCharges"), "0");
    EXPECT_EQ(text("txtBalanceAmount"), "0.00");
    EXPECT_EQ(text("txtBalanceAmt"), "600.00");

    // New empties the frame.
    form->btnNew_Click();
    EXPECT_EQ(text("txtBalanceAmount"), "");
    EXPECT_EQ(text("txtCreditCardAmount"), "");
    EXPECT_DOUBLE_EQ(bill().CardAmount(), 0);
}

TEST_F(frmSalesCardsTest, TheCardAmountIsAlwaysTheCardPartAndItsCharges) {
    struct Case {
        const char* name;
        const char* part;     // the frame's balance before
        const char* charges;  // before
        const char* percent;  // before
        const char* debit;    // the card amount before
        const char* box;      // the box typed into and left
        const char* typed;
        // afterwards
        const char* partAfter;
        const char* chargesAfter;
        const char* percentAfter;
        const char* debitAfter;
    };
    const Case cases[] = {
        {"charges typed", "1000.00", "0", "0", "1000.00", "txtServiceCharges", "20", "1000.00", "20.00", "2.00",
         "1020.00"},
        {"charges typed again", "1000.00", "20.00", "2.00", "1020.00", "txtServiceCharges", "25", "1000.00", "25.00",
         "2.50", "1025.00"},
        {"charges from the two-decimal percentage", "1000.00", "0", "0", "1000.00", "txtServiceCharges", "12.345",
         "1000.00", "12.30", "1.23", "1012.30"},
        {"charges not a number", "1000.00", "20.00", "2.00", "1020.00", "txtServiceCharges", "x", "1000.00", "0.00",
         "2.00", "1000.00"},
        {"charges with no card part", "0.00", "0", "0", "0", "txtServiceCharges", "25", "0.00", "0.00", "0", "0"},
        {"card amount raised", "1000.00", "20.00", "2.00", "1020.00", "txtCreditCardAmount", "1500", "1000.00", "20.00",
         "2.00", "1020.00"},
        {"card amount lowered", "1000.00", "20.00", "2.00", "1020.00", "txtCreditCardAmount", "510", "500.00", "10.00",
         "2.00", "510.00"},
        {"card amount not a number", "1000.00", "0", "0", "1000.00", "txtCreditCardAmount", "abc", "0.00", "0.00", "0",
         "0.00"},
    };
    openForm();
    typeLine("L01", "100");
    received(0);
    press(Qt::Key_E, Qt::ControlModifier);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SalesHeader& h = header();
        h.txtBalanceAmount = c.part;
        form->txtBalanceAmount_Change();
        h.txtServiceCharges = c.charges;
        h.txtServiceChargesPercent = c.percent;
        h.txtCreditCardAmount = c.debit;
        form->showModel();
        typeInto(c.box, c.typed);
        leave();
        EXPECT_EQ(h.txtBalanceAmount, c.partAfter);
        EXPECT_EQ(h.txtServiceCharges, c.chargesAfter);
        EXPECT_EQ(h.txtServiceChargesPercent, c.percentAfter);
        EXPECT_EQ(h.txtCreditCardAmount, c.debitAfter);
        EXPECT_DOUBLE_EQ(bill().CardAmount(), Val(c.partAfter));
        EXPECT_EQ(text("txtBalanceAmt"), Format(1000 - Val(c.partAfter), "0.00"));
    }

    // A net amount of 0 leaves the card alone.
    header().txtCreditCardNo = "4111";
    header().txtCreditCardAmount = "510.00";
    foot().txtNetAmount().Text = "0.00";
    form->Cal_CreditCardValues();
    EXPECT_EQ(header().txtCreditCardAmount, "510.00");
}

}  // namespace
}  // namespace kavrol::test
