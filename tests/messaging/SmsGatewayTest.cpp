// The HTTP client of the SMS gateway against a provider on 127.0.0.1, and the balance query of the SMS
// settings screen through it.
#include <QLineEdit>
#include <QPushButton>

#include "MessagingTest.h"
#include "core/Settings.h"
#include "messaging/frmSMSSettings.h"
#include "support/FakeSmsProvider.h"

namespace kavrol::test {
namespace {

using namespace std::chrono_literals;

class SmsGatewayTest : public MessagingTest {
  protected:
    FakeSmsProvider provider;
};

TEST_F(SmsGatewayTest, EachValueGoesIntoItsTemplateEncodedAndTheReplyComesBackUnread) {
    writeGatewaySettings(provider.url("/api/send?u={user}&p={password}&from={sender}&to={number}&text={message}"),
                         provider.url("/api/balance/{user}?key={password}&n={number}"));
    provider.answer(200, "  Sent: 1\r\nid=77 ");
    provider.answer(202, "queued");
    provider.answer(200, "Balance: 1,204 SMS");

    auto gateway = newSmsGateway();
    gateway->SetUserName("shop one");
    gateway->SetPassword(QString::fromUtf8("p@ss&word=1+2/\xc3\xa4%"));
    EXPECT_EQ(
        gateway->SendSMS("+91 98765 43210", QString::fromUtf8("Thanks & bye!\nTotal: 100% \xe2\x82\xb9"), "KAVROL"),
        "  Sent: 1\r\nid=77 ");
    // The same client sends again, as bulk sending does.
    EXPECT_EQ(gateway->SendSMS("9876543210", "{user}", ""), "queued");
    EXPECT_EQ(newSmsGateway()->GetBalance(), "Balance: 1,204 SMS");

    ASSERT_EQ(provider.targets.size(), 3);
    EXPECT_EQ(provider.targets[0],
              "/api/send?u=shop%20one&p=p%40ss%26word%3D1%2B2%2F%C3%A4%25&from=KAVROL&to=%2B91%2098765%2043210"
              "&text=Thanks%20%26%20bye%21%0ATotal%3A%20100%25%20%E2%82%B9");
    EXPECT_EQ(provider.targets[1],
              "/api/send?u=shop%20one&p=p%40ss%26word%3D1%2B2%2F%C3%A4%25&from=&to=9876543210"
              "&text=%7Buser%7D");
    EXPECT_EQ(provider.targets[2], "/api/balance/?key=&n=");
}

TEST_F(SmsGatewayTest, AFailedCallRaisesNamingTheHostAndStatusButNoValueOfTheAddress) {
    setSmsGatewayTimeLimit(300ms);
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const quint16 closedPort = closed.serverPort();
    closed.close();
    const QString query = "?user={user}&password={password}&to={number}";
    const struct {
        const char* what;
        QString sendUrl;
        std::function<void()> provide;
        QString told;
    } cases[] = {
        {"no address", "", [] {}, "The SMS gateway has no SendUrl in Kavrol.ini [SMSGateway]"},
        {"not http", "ftp://127.0.0.1/send" + query, [] {},
         "The SMS gateway's SendUrl in Kavrol.ini [SMSGateway] is no http or https address"},
        {"server error", provider.url("/send" + query), [this] { provider.answer(500, "down for shopuser"); },
         "The SMS gateway at 127.0.0.1 answered with HTTP status 500"},
        {"not found", provider.url("/send" + query), [this] { provider.answer(404, ""); },
         "The SMS gateway at 127.0.0.1 answered with HTTP status 404"},
        {"refused", QString("http://127.0.0.1:%1/send").arg(closedPort) + query, [] {},
         "The SMS gateway at 127.0.0.1 could not be reached (ConnectionRefusedError)"},
        {"no answer", provider.url("/send" + query), [this] { provider.stayQuiet(); },
         "The SMS gateway at 127.0.0.1 did not answer within 0.3 seconds"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeGatewaySettings(c.sendUrl, provider.url("/balance"));
        c.provide();
        auto gateway = newSmsGateway();
        gateway->SetUserName("shopuser");
        gateway->SetPassword("s3cr3t");
        try {
            gateway->SendSMS("9876543210", "Hello", "KVL");
            ADD_FAILURE() << "the call did not fail";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.description(), c.told);
        }
    }
}

class SmsBalanceTest : public SmsGatewayTest {
  protected:
    void SetUp() override {
        SmsGatewayTest::SetUp();
        writeGatewaySettings(provider.url("/send"), provider.url("/balance?user={user}&pw={password}"));
        screen = open<frmSMSSettings>("frmSMSSettings");
        ASSERT_NE(screen, nullptr);
        type(screen->txtSMSUserName, "shop");
        type(screen->txtSMSPassword, "s3cret");
        messages.expect("SMS Settings Saved successfully");
        QTest::mouseClick(screen->cmdSave, Qt::LeftButton);
        // Typed, not saved: the balance query does not use these.
        type(screen->txtSMSUserName, "other");
        type(screen->txtSMSPassword, "typed");
        provider.targets.clear();
    }
    frmSMSSettings* screen = nullptr;
};

TEST_F(SmsBalanceTest, TheReplyIsShownUnchangedAfterAskingWithTheSavedCredentials) {
    const QString reply = "  Balance : 1,204 SMS\nValid till 31/03 ";
    provider.answer(200, reply.toUtf8());
    messages.expect(reply);
    QTest::mouseClick(screen->cmdBalance, Qt::LeftButton);

    ASSERT_EQ(provider.targets.size(), 1);
    EXPECT_EQ(provider.targets[0], "/balance?user=shop&pw=s3cret");
    const ShownMessage& shown = messages.shown().back();
    EXPECT_EQ(shown.prompt, reply);
    EXPECT_EQ(shown.style, vbOKOnly);
    EXPECT_EQ(shown.icon(), MsgIcon::None);
    EXPECT_EQ(shown.title, applicationTitle());
}

TEST_F(SmsBalanceTest, AFailingQueryIsLoggedAndShowsNothing) {
    setSmsGatewayTimeLimit(300ms);
    const struct {
        const char* what;
        std::function<void()> provide;
        QString logged;
    } cases[] = {
        {"server error", [this] { provider.answer(500, "shop s3cret"); },
         "The SMS gateway at 127.0.0.1 answered with HTTP status 500"},
        {"no answer", [this] { provider.stayQuiet(); },
         "The SMS gateway at 127.0.0.1 did not answer within 0.3 seconds"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        exec("DELETE FROM ERRENTRY");
        const size_t before = messages.shown().size();
        c.provide();
        QTest::mouseClick(screen->cmdBalance, Qt::LeftButton);
        EXPECT_EQ(messages.shown().size(), before);
        EXPECT_EQ(errorLog(), QStringList{"frmSMSSettings/cmdBalance_Click: " + c.logged});
        EXPECT_FALSE(screen->isUnloaded());
    }
}

}  // namespace
}  // namespace kavrol::test
