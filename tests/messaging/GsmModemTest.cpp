#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QTextEdit>
#include <QTimer>
#include <functional>
#include <vector>

#include "messaging/GsmModem.h"
#include "platform/Controls.h"
#include "platform/FormBase.h"
#include "platform/TypingLimit.h"
#include "support/FakeModem.h"
#include "support/Fixture.h"

namespace kavrol::test {
namespace {

using namespace std::chrono_literals;

constexpr int kPort = 7;

// A screen that carries the dialogue as the sending screens do: connect once, one message per number,
// the port closed at the end.
class SendingScreen : public KForm {
  public:
    SendingScreen() : KForm(QStringLiteral("frmDayOver")) {
        setCaption(QStringLiteral("Day Over Process"));
        txtLog = multiLineBox(this, "txtLog", 0);
        txtNumber = textBox(this, "txtNumber");
        txtMessage = multiLineBox(this, "txtMessage", 0);
        txtMessage->setPlainText(QStringLiteral("test"));
        modem = new GsmModem(*this, txtLog, txtNumber, txtMessage);
        // Short polls: the fake answers at once.
        modem->poll = 150ms;
        modem->pause = 20ms;
        modem->attempts = 2;
    }
    // Whether the connection was made, and what each message gave; logs gets the log after the connection
    // when it failed, else after each message.
    bool send(const QStringList& numbers, std::vector<bool>& taken, QStringList* logs = nullptr) {
        GsmModem::Busy busy(*modem);
        if (!modem->beginSending()) {
            if (logs) *logs << log();
            return false;
        }
        for (const QString& number : numbers) {
            txtNumber->setText(number);
            taken.push_back(modem->Modem_SendSMS());
            if (logs) *logs << log();
        }
        modem->endSending();
        return true;
    }
    // The log as the box shows it, the time stamps left out.
    QString log() const {
        QString text = txtLog->toPlainText();
        return text.remove(QRegularExpression(QStringLiteral("^\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d "),
                                              QRegularExpression::MultilineOption));
    }

    QTextEdit* txtLog;
    QLineEdit* txtNumber;
    QTextEdit* txtMessage;
    GsmModem* modem;
};

class GsmModemTest : public KavrolTest {
  protected:
    void storePort(int port) { exec("UPDATE COMSETTINGS SET PortNumber = ?", {port}); }
};

struct DialogueCase {
    const char* name;
    std::function<void(FakeModem&)> script;
    QStringList numbers;
    bool connected;
    std::vector<bool> taken;
    QByteArray written;    // every byte the port wrote
    QStringList logs;      // the log box after a failed connection, else after each message
    QStringList messages;  // shown in turn, each critical and titled with the screen's caption
};

const QString kConnectionError = QStringLiteral("Please check the connection, Connection Error");

TEST_F(GsmModemTest, TheDialogueWithThePhone) {
    const std::vector<DialogueCase> cases{
        {"the phone answers all",
         [](FakeModem& m) { m.answersAsPhone(); },
         {"9876543210"},
         true,
         {true},
         "AT\r\nAT+CMGF=1\r\nAT+CMGS=\"9876543210\"\r\ntest\x1a",
         {"<< AT+CMGS=\"9876543210\"\n\n"
          ">> \n> \n"
          "<< test\x1a\n"
          ">> \n+CMGS: 7\n\nOK\n\n"},
         {}},
        {"no answer to AT",
         [](FakeModem&) {},
         {"9876543210"},
         false,
         {},
         "AT\r\n",
         {"<< AT\n\nNo answer from phone\n"},
         {kConnectionError}},
        {"ERROR to text mode",
         [](FakeModem& m) { m.answersAsPhone().on("AT+CMGF=1", "\r\nERROR\r\n"); },
         {"9876543210"},
         false,
         {},
         "AT\r\nAT+CMGF=1\r\n",
         {"<< AT\n\n>> \nOK\n\n<< AT+CMGF=1\n\n>> \nERROR\n\nPhone returned an error.\n"},
         {kConnectionError}},
        {"text after the prompt",
         [](FakeModem& m) { m.answersAsPhone().onStart("AT+CMGS=", "\r\n> \r\n+CMTI: \"SM\",3"); },
         {"9876543210"},
         true,
         {false},
         "AT\r\nAT+CMGF=1\r\nAT+CMGS=\"9876543210\"\r\n\x1b",
         {"<< AT+CMGS=\"9876543210\"\n\n"
          ">> \n> \n+CMTI: \"SM\",3\n"
          "Unexpected response: \"\n> \n+CMTI: \"SM\",3\"\n"
          "<< \x1b\n"},
         {}},
        {"a network error, then the next number",
         [](FakeModem& m) { m.answersAsPhone().onMessage("\r\n+CMS ERROR: 500\r\n", 1); },
         {"9876543210", "9123456780"},
         true,
         {false, true},
         "AT\r\nAT+CMGF=1\r\nAT+CMGS=\"9876543210\"\r\ntest\x1a"
         "AT+CMGS=\"9123456780\"\r\ntest\x1a",
         {"<< AT+CMGS=\"9876543210\"\n\n"
          ">> \n> \n"
          "<< test\x1a\n"
          ">> \n+CMS ERROR: 500\n\n"
          "A network error occurred.\n",
          "<< AT+CMGS=\"9123456780\"\n\n"
          ">> \n> \n"
          "<< test\x1a\n"
          ">> \n+CMGS: 7\n\nOK\n\n"},
         {}},
        {"OK and ERROR together",
         [](FakeModem& m) { m.answersAsPhone().onMessage("\r\nOK\r\n\r\nERROR\r\n"); },
         {"9876543210"},
         true,
         {false},
         "AT\r\nAT+CMGF=1\r\nAT+CMGS=\"9876543210\"\r\ntest\x1a",
         {"<< AT+CMGS=\"9876543210\"\n\n"
          ">> \n> \n"
          "<< test\x1a\n"
          ">> \nOK\n\nERROR\n\n"
          "Phone returned an error.\n"},
         {}},
        {"no answer to the message",
         [](FakeModem& m) { m.answersAsPhone().onMessage(""); },
         {"9876543210"},
         true,
         {false},
         "AT\r\nAT+CMGF=1\r\nAT+CMGS=\"9876543210\"\r\ntest\x1a",
         {"<< AT+CMGS=\"9876543210\"\n\n"
          ">> \n> \n"
          "<< test\x1a\n"
          "Nothing new received, waiting 2s...\n"
          "Nothing new received, waiting 2s...\n"
          "No answer from phone\n"},
         {}},
        {"the phone unplugged during a message",
         [](FakeModem& m) { m.answersAsPhone().hangUpOn("AT+CMGS="); },
         {"9876543210"},
         true,
         {false},
         "AT\r\nAT+CMGF=1\r\nAT+CMGS=\"9876543210\"\r\n",
         {"<< AT+CMGS=\"9876543210\"\n\n"},
         {"Message Send Failed"}},
    };
    for (const DialogueCase& c : cases) {
        SCOPED_TRACE(c.name);
        FakeModem phone;
        ASSERT_TRUE(phone.isOpen());
        phone.plugInto(kPort);
        storePort(kPort);
        c.script(phone);
        messages.clear();
        for (const QString& text : c.messages) messages.expect(text);

        auto* screen = new SendingScreen;
        std::vector<bool> taken;
        QStringList logs;
        EXPECT_EQ(screen->send(c.numbers, taken, &logs), c.connected);
        EXPECT_EQ(taken, c.taken);
        EXPECT_EQ(phone.received().toPercentEncoding(), c.written.toPercentEncoding());
        EXPECT_EQ(logs, c.logs);
        EXPECT_FALSE(screen->modem->isPortOpen());
        EXPECT_TRUE(screen->txtNumber->isEnabled());
        EXPECT_TRUE(screen->txtMessage->isEnabled());
        ASSERT_EQ(messages.shown().size(), size_t(c.messages.size()));
        for (const ShownMessage& shown : messages.shown()) {
            EXPECT_EQ(shown.icon(), MsgIcon::Critical);
            EXPECT_EQ(shown.title, "Day Over Process");
        }
        delete screen;
    }
}

TEST_F(GsmModemTest, ALogLineIsTheTimeAndTheText) {
    auto* screen = new SendingScreen;
    screen->modem->Modem_Log(QStringLiteral("Nothing new received, waiting 2s..."));
    screen->modem->Modem_Log(QStringLiteral("<< AT\r\n"));
    const QStringList lines = screen->txtLog->toPlainText().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d "
                                                  "Nothing new received, waiting 2s\\.\\.\\.$"))
                    .match(lines[0])
                    .hasMatch())
        << lines[0].toStdString();
    EXPECT_TRUE(lines[1].endsWith(" << AT"));
    // The caret follows the newest line.
    EXPECT_EQ(screen->txtLog->textCursor().position(), screen->txtLog->toPlainText().size());
    delete screen;
}

TEST_F(GsmModemTest, AnswersAreToldApartByTheirCodes) {
    const struct {
        const char* answer;
        bool ok, error, cms;
    } cases[] = {
        {"\r\nOK\r\n", true, false, false},
        {"OK\r\n", false, false, false},  // not preceded by CR LF
        {"\r\nERROR\r\n", false, true, false},
        {"\r\n+CMS ERROR: 500\r\n", false, false, true},
        {"\r\n+CME ERROR: 10\r\n", false, false, false},
        {"AT\r\r\nOK\r\n", true, false, false},  // an echoing phone
    };
    for (const auto& c : cases) {
        const QString answer = QString::fromLatin1(c.answer);
        EXPECT_EQ(GsmModem::Modem_IsOK(answer), c.ok) << c.answer;
        EXPECT_EQ(GsmModem::Modem_IsError(answer), c.error) << c.answer;
        EXPECT_EQ(GsmModem::Modem_IsCMSError(answer), c.cms) << c.answer;
        EXPECT_EQ(GsmModem::Modem_IsAnyError(answer), c.error || c.cms) << c.answer;
    }
}

TEST_F(GsmModemTest, APortWithoutADeviceCannotBeOpened) {
    // COM9 is named nowhere in the installation settings.
    FakeModem phone;
    phone.plugInto(kPort);
    phone.answersAsPhone();
    storePort(9);
    messages.expect("Error on Connecting the Modem, Please check the port").expect(kConnectionError);
    auto* screen = new SendingScreen;
    std::vector<bool> taken;
    EXPECT_FALSE(screen->send({"9876543210"}, taken));
    EXPECT_TRUE(phone.received().isEmpty());
    EXPECT_EQ(messages.shown()[0].icon(), MsgIcon::Critical);
    EXPECT_EQ(messages.shown()[0].title, "Day Over Process");
    EXPECT_TRUE(screen->txtNumber->isEnabled());
    delete screen;
}

TEST_F(GsmModemTest, TheTextGoesOutInTheSingleByteCodePage) {
    FakeModem phone;
    phone.plugInto(kPort);
    phone.answersAsPhone();
    storePort(kPort);
    auto* screen = new SendingScreen;
    screen->txtMessage->setPlainText(QStringLiteral("Caf\u00e9 \u20b9 5"));
    std::vector<bool> taken;
    EXPECT_TRUE(screen->send({"9876543210"}, taken));
    // A character the code page lacks goes as "?".
    EXPECT_TRUE(phone.received().endsWith("Caf\xe9 ? 5\x1a"));
    delete screen;
}

TEST_F(GsmModemTest, ClosingTheScreenDuringAWaitEndsItAfterTheDialogue) {
    FakeModem phone;
    phone.plugInto(kPort);
    phone.answersAsPhone();
    storePort(kPort);
    QPointer<SendingScreen> screen = new SendingScreen;
    screen->Show();
    // The operator closes the screen while the phone is being asked.
    QTimer::singleShot(50ms, screen, [&] { screen->Unload(); });
    std::vector<bool> taken;
    EXPECT_TRUE(screen->send({"9876543210"}, taken));
    EXPECT_EQ(taken, std::vector<bool>{true});
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->isUnloaded());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    EXPECT_FALSE(screen);
}

}  // namespace
}  // namespace kavrol::test
