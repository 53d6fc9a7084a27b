#include <QApplication>
#include <QDate>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "core/Settings.h"
#include "messaging/RecordingGateway.h"
#include "messaging/frmSalesSMS.h"
#include "support/Fixture.h"

namespace kavrol::test {
namespace {

class SalesSmsTest : public KavrolTest {
  protected:
    void SetUp() override {
        KavrolTest::SetUp();
        SMSSETTINGS.SMSUserName = "shop";
        SMSSETTINGS.SMSPassword = "s3cret";
        SMSSETTINGS.SMSSenderID = "KAVROL";
    }
    void bill(const char* no, const QDate& date, const char* mobile, const QVariant& name, const QVariant& born) {
        exec(
            "INSERT INTO SALES (SalesNo, SalesDate, CustomerMobileNumber, CustomerDisplayName, CustomerDateOfBirth) "
            "VALUES (?, ?, ?, ?, ?)",
            {no, date, mobile, name, born});
    }
    static void show(frmSalesSMS& form) {
        form.show();
        QApplication::setActiveWindow(&form);
    }
    // Types into the box and leaves it with Enter.
    static void enter(QLineEdit* box, const QString& text) {
        box->setFocus();
        box->clear();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    }
    static void fill(frmSalesSMS& form) {
        form.setMobileNumber("9876543210 ");
        form.setCustomerName("Ravi");
        form.setDateOfBirth("05/03/1990");
        form.setMessage("Thank you\nfor shopping");
    }

    RecordedGateway gateway;
};

TEST_F(SalesSmsTest, LeavingTheMobileNumberBringsBackTheCustomerOfAnEarlierBill) {
    bill("S1", QDate(2024, 1, 10), "9876543210", "Old Name", "01/01/1980");
    bill("S2", QDate(2024, 6, 1), "9876543210", "Ravi Kumar", "1990-03-05");
    bill("S3", QDate(2024, 2, 1), "9000000001", "Asha", QVariant());
    bill("S4", QDate(2024, 2, 1), "9000000002", QVariant(), "not a date");
    const struct {
        const char* typed;
        const char* name;
        const char* born;
    } cases[] = {
        {" 9876543210 ", "Ravi Kumar", "05/03/1990"},  // the latest bill of the number
        {"9000000001", "Asha", ""},                    // no date of birth kept
        {"9000000002", "", ""},                        // none that is a date, and no name
        {"9111111111", "Walk In", "12/12/2000"},       // no bill: the boxes stay as the caller set them
    };
    frmSalesSMS form;
    EXPECT_EQ(form.Caption(), "Send SMS");
    show(form);
    for (const auto& c : cases) {
        form.setCustomerName("Walk In");
        form.setDateOfBirth("12/12/2000");
        enter(form.txtMobileNumber, c.typed);
        EXPECT_EQ(form.focusWidget(), form.txtCustomerName) << c.typed;
        EXPECT_EQ(form.customerName(), c.name) << c.typed;
        EXPECT_EQ(form.dateOfBirth(), c.born) << c.typed;
    }
}

TEST_F(SalesSmsTest, LeavingTheDateOfBirthEmptiesWhatIsNoDate) {
    const struct {
        const char* typed;
        const char* kept;
    } cases[] = {{"31/12/1990", "31/12/1990"},
                 {"5-Mar-1990", "5-Mar-1990"},
                 {"1990-03-05", "1990-03-05"},
                 {"abc", ""},
                 {"31/02/1990", ""},
                 {"12/1990", ""},
                 {"", ""}};
    frmSalesSMS form;
    show(form);
    for (const auto& c : cases) {
        enter(form.txtCustomerDateOfBirth, c.typed);
        EXPECT_EQ(form.dateOfBirth(), c.kept) << c.typed;
    }
    EXPECT_EQ(messages.shown().size(), 0u);
}

TEST_F(SalesSmsTest, CtrlEnterSendsTheBoxesAsTheyStandAndHides) {
    frmSalesSMS form;
    fill(form);
    onModal([](QWidget* shown) {
        auto* f = static_cast<frmSalesSMS*>(shown);
        QApplication::setActiveWindow(f);
        f->txtMessage->setFocus();
        f->txtMessage->moveCursor(QTextCursor::End);
        QTest::keyClicks(f->txtMessage, " Don't");
        QTest::keyClick(f->txtMessage, Qt::Key_Return, Qt::ControlModifier | Qt::ShiftModifier);
    });
    EXPECT_TRUE(form.ask(frmSalesSMS::OkAction::Send));
    EXPECT_TRUE(form.isHidden());
    EXPECT_FALSE(form.isUnloaded());
    ASSERT_EQ(gateway.record.sent.size(), 1u);
    const SentSms& sent = gateway.record.sent[0];
    EXPECT_EQ(sent.number, "9876543210 ");
    EXPECT_EQ(sent.message, "Thank you\nfor shopping Don't");
    EXPECT_EQ(sent.user, "shop");
    EXPECT_EQ(sent.password, "s3cret");
    EXPECT_EQ(sent.sender, "KAVROL");
    // The Enter that came with it moved on from the message box.
    EXPECT_EQ(form.focusWidget(), form.cmdSendSMS);
    EXPECT_EQ(form.customerName(), "Ravi");

    // An empty number goes to the gateway too, through "&Ok".
    form.setMobileNumber("");
    onModal([](QWidget* shown) { static_cast<frmSalesSMS*>(shown)->cmdSendSMS->click(); });
    EXPECT_TRUE(form.ask(frmSalesSMS::OkAction::Send));
    ASSERT_EQ(gateway.record.sent.size(), 2u);
    EXPECT_EQ(gateway.record.sent[1].number, "");
}

TEST_F(SalesSmsTest, AFailingSendKeepsTheDialogOpen) {
    frmSalesSMS form;
    fill(form);
    gateway.record.failAtSend = 1;
    onModal([](QWidget* shown) {
        auto* f = static_cast<frmSalesSMS*>(shown);
        f->cmdSendSMS->click();
        EXPECT_TRUE(f->isVisible());
        QTest::keyClick(f->txtCustomerName, Qt::Key_Escape);
    });
    EXPECT_FALSE(form.ask(frmSalesSMS::OkAction::Send));
    EXPECT_TRUE(gateway.record.sent.empty());
    EXPECT_EQ(scalar("SELECT ModuleName FROM ERRENTRY WHERE FormName = 'frmSalesSMS'").toString(), "cmdSendSMS_Click");
    EXPECT_EQ(messages.shown().size(), 0u);
}

TEST_F(SalesSmsTest, EveryOtherWayOutHidesWithTheBoxesKept) {
    const struct {
        const char* what;
        frmSalesSMS::OkAction action;
        std::function<void(frmSalesSMS*)> leave;
        bool ok;
    } cases[] = {
        {"Esc", frmSalesSMS::OkAction::Send,
         [](frmSalesSMS* f) { QTest::keyClick(f->txtCustomerName, Qt::Key_Escape); }, false},
        {"the close box", frmSalesSMS::OkAction::Send, [](frmSalesSMS* f) { f->close(); }, false},
        {"F4", frmSalesSMS::OkAction::Send,
         [](frmSalesSMS* f) {
             QTest::keyClick(f->txtCustomerName, Qt::Key_F4);
             f->cmdCancel->click();
         },
         false},
        {"Ok, gathering", frmSalesSMS::OkAction::Gather, [](frmSalesSMS* f) { f->cmdSendSMS->click(); }, true},
        {"Ctrl+Enter, gathering", frmSalesSMS::OkAction::Gather,
         [](frmSalesSMS* f) { QTest::keyClick(f->txtMobileNumber, Qt::Key_Enter, Qt::ControlModifier); }, true},
    };
    // A bill of the number: leaving the dialog brings nothing of it into the boxes.
    bill("S1", QDate(2024, 1, 10), "9876543210", "Someone Else", "01/01/1970");
    frmSalesSMS form;
    for (const auto& c : cases) {
        fill(form);
        onModal([&](QWidget* shown) {
            QApplication::setActiveWindow(shown);
            c.leave(static_cast<frmSalesSMS*>(shown));
        });
        EXPECT_EQ(form.ask(c.action), c.ok) << c.what;
        EXPECT_TRUE(form.isHidden()) << c.what;
        EXPECT_FALSE(form.isUnloaded()) << c.what;
        EXPECT_EQ(form.mobileNumber(), "9876543210 ") << c.what;
        EXPECT_EQ(form.customerName(), "Ravi") << c.what;
        EXPECT_EQ(form.dateOfBirth(), "05/03/1990") << c.what;
        EXPECT_EQ(form.message(), "Thank you\nfor shopping") << c.what;
    }
    EXPECT_EQ(gateway.record.made, 0);
}

}  // namespace
}  // namespace kavrol::test
