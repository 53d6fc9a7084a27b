// The SMS the sales bill sends its customer, against an SMS provider on 127.0.0.1.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QUrl>
#include <QUrlQuery>

#include "SalesLineFixture.h"
#include "core/Settings.h"
#include "messaging/SmsGateway.h"
#include "support/FakeSmsProvider.h"

namespace kavrol::test {
namespace {

constexpr int kRavi = 30001;

class frmSalesSmsTest : public SalesLineTest {
  protected:
    void SetUp() override {
        SalesLineTest::SetUp();
        CONTROLS.SalesNumberGeneration = 1;
        SMSSETTINGS.SMSUserName = "shop";
        SMSSETTINGS.SMSPassword = "s3cret";
        SMSSETTINGS.SMSSenderID = "KAVROL";
        gCoName = "Kavrol Stores";
        writeGatewaySettings(provider.url("/send?u={user}&p={password}&from={sender}&to={number}&text={message}"),
                             provider.url("/balance"));
        exec(
            "INSERT INTO CUSTOMER (CustCode, CustName, CustRefName, SendSMS, SMSOnSales, CustMobileNo) "
            "VALUES (?, 'Ravi', 'R1', 1, 1, '9876543210')",
            {kRavi});
    }
    void TearDown() override {
        setSmsGatewayTimeLimit(std::chrono::seconds(30));
        SalesLineTest::TearDown();
    }

    // A bill on the screen for Ravi: number 41, dated 1 December 2026, net 1180.
    void billOnScreen() {
        openForm();
        SalesDocument& doc = form->document();
        doc.setCustomerCode(kRavi);
        doc.setNumber(" 41 ");
        doc.setDate(QDate(2026, 12, 1));
        doc.controls().txtNetAmount().Text = "1180";
        form->headerBox("txtCustomer").Text = " Ravi ";
        form->headerBox("txtDeliveryMode").Text = " DTDC ";
        form->headerBox("txtDocumentThrough").Text = "TRK9";
        form->showModel();
    }
    void click(const char* button) {
        QTest::mouseClick(form->findChild<QPushButton*>(button), Qt::LeftButton);
        QApplication::processEvents();
    }
    // A value of the request's query, decoded.
    QString sent(int request, const char* key) {
        const QUrlQuery query(QUrl(QString::fromLatin1(provider.targets.value(request))));
        return query.queryItemValue(QString::fromLatin1(key), QUrl::FullyDecoded);
    }
    QStringList errorLog() {
        QStringList out;
        for (Recordset rs = query("SELECT FormName, ModuleName, ErrDescription FROM ERRENTRY"); !rs.eof();
             rs.MoveNext())
            out << rs["FormName"].text() + "/" + rs["ModuleName"].text() + ": " + rs["ErrDescription"].text();
        return out;
    }

    FakeSmsProvider provider;
};

TEST_F(frmSalesSmsTest, TheTwoMessagesGoOutWordForWordWithTheAccountAndTheCustomersNumber) {
    billOnScreen();
    messages.expect("Message send sucessfully");
    click("cmdSendSMS");
    ASSERT_EQ(provider.targets.size(), 1);
    EXPECT_EQ(sent(0, "text"),
              "Dear Ravi your sales invoice 41 dated 01/12/2026 prepared for Rs. 1180.00 Thanks from Kavrol Stores");
    EXPECT_EQ(sent(0, "u"), "shop");
    EXPECT_EQ(sent(0, "p"), "s3cret");
    EXPECT_EQ(sent(0, "from"), "KAVROL");
    EXPECT_EQ(sent(0, "to"), "9876543210");
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].title, form->Caption());
    EXPECT_EQ(messages.shown()[0].icon(), MsgIcon::Information);

    messages.expect("Message send sucessfully");
    click("cmdCourierSMS");
    ASSERT_EQ(provider.targets.size(), 2);
    EXPECT_EQ(sent(1, "text"),
              "Dear Ravi your Sales invoice 41 dated 01/12/2026 Material Despatched through DTDC Track ID TRK9 "
              "Thanks from Kavrol Stores");

    // Empty delivery boxes leave their pieces next to each other.
    form->headerBox("txtDeliveryMode").Text.clear();
    form->headerBox("txtDocumentThrough").Text = "  ";
    messages.expect("Message send sucessfully");
    form->cmdCourierSMS_Click();
    ASSERT_EQ(provider.targets.size(), 3);
    EXPECT_EQ(sent(2, "text"),
              "Dear Ravi your Sales invoice 41 dated 01/12/2026 Material Despatched through  Track ID  Thanks from "
              "Kavrol Stores");
    EXPECT_TRUE(errorLog().isEmpty());
}

TEST_F(frmSalesSmsTest, ACustomerWhoTakesNoSmsOnSalesOrHasNoNumberGetsNoneAndNothingIsShown) {
    struct Case {
        const char* name;
        QVariant sendSms, smsOnSales, mobile;
    };
    const Case cases[] = {
        {"SMS off", 0, 1, "9876543210"},
        {"SMS on sales off", 1, 0, "9876543210"},
        {"no SMS flags", QVariant(), QVariant(), "9876543210"},
        {"blank number", 1, 1, "   "},
        {"no number", 1, 1, QVariant()},
    };
    billOnScreen();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec("UPDATE CUSTOMER SET SendSMS = ?, SMSOnSales = ?, CustMobileNo = ? WHERE CustCode = ?",
             {c.sendSms, c.smsOnSales, c.mobile, kRavi});
        click("cmdSendSMS");
        click("cmdCourierSMS");
        form->sendSaleSms();
    }
    // A bill without a customer.
    form->document().setCustomerCode(0);
    click("cmdSendSMS");
    EXPECT_TRUE(provider.targets.isEmpty());
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(frmSalesSmsTest, AFailedSendSaysSoAndLogsItWithoutThePassword) {
    setSmsGatewayTimeLimit(std::chrono::milliseconds(300));
    billOnScreen();
    provider.answer(500, "user shop password s3cret refused");
    messages.expect("Message Send Failed");
    click("cmdSendSMS");
    provider.stayQuiet();
    messages.expect("Message Send Failed");
    form->cmdCourierSMS_Click();
    EXPECT_EQ(messages.pending(), 0u);
    ASSERT_EQ(messages.shown().size(), 2u);
    for (const ShownMessage& m : messages.shown()) {
        EXPECT_EQ(m.title, form->Caption());
        EXPECT_EQ(m.icon(), MsgIcon::Information);
    }
    const QStringList log = errorLog();
    ASSERT_EQ(log.size(), 2);
    EXPECT_TRUE(log[0].startsWith("frmSales/cmdSendSMS_Click: ")) << log[0].toStdString();
    EXPECT_TRUE(log[1].startsWith("frmSales/cmdCourierSMS_Click: ")) << log[1].toStdString();
    for (const QString& row : log) EXPECT_FALSE(row.contains("s3cret")) << row.toStdString();
}

TEST_F(frmSalesSmsTest, TheSaveAsksBeforeItSendsTheInvoiceMessage) {
    billOnScreen();
    messages.expect("Do you like to send a SMS for Sales Reference", vbNo);
    form->sendSaleSms();
    EXPECT_TRUE(provider.targets.isEmpty());

    messages.expect("Do you like to send a SMS for Sales Reference", vbYes);
    messages.expect("Message send sucessfully");
    form->sendSaleSms();
    EXPECT_EQ(messages.pending(), 0u);
    ASSERT_EQ(provider.targets.size(), 1);
    EXPECT_TRUE(sent(0, "text").startsWith("Dear Ravi your sales invoice 41 "));
    // The question carries the application's title, not the screen's.
    EXPECT_NE(messages.shown()[0].title, form->Caption());
    EXPECT_EQ(messages.shown()[0].icon(), MsgIcon::Question);
}

}  // namespace
}  // namespace kavrol::test
