#pragma once
// A scripted serial device on a pseudo-terminal pair: the program opens the slave end as a serial port
// ("COMn" of the installation settings), the fake reads the master end and answers by its script. Everything
// runs on the test's thread, so answers arrive while the program processes events (the modem's waits).
//
// What the port writes is cut into commands: a line ended by CR LF, or, after the fake has prompted with
// "> ", the text up to Ctrl-Z (26). Escape (27) ends either. Each command is answered by the last rule given
// that matches it; a command no rule matches gets no answer.
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QSocketNotifier>
#include <QString>
#include <memory>

namespace kavrol::test {

class FakeModem : public QObject {
  public:
    FakeModem();
    ~FakeModem() override;

    bool isOpen() const { return master_ >= 0; }
    // The slave end, the device the program opens.
    QString devicePath() const { return devicePath_; }
    // Names this device for "COMn" in the installation's Kavrol.ini ([Ports]) and reads the installation
    // settings again (Assign_memVariables, which also resets the working date and the user to their start).
    void plugInto(int portNumber);

    // The answer to the command that equals the text (without its CR LF); a rule given a number of times
    // is forgotten once it has answered that often.
    FakeModem& on(const QByteArray& command, const QByteArray& answer, int times = -1);
    // The answer to every command that starts with the text.
    FakeModem& onStart(const QByteArray& start, const QByteArray& answer, int times = -1);
    // The answer to the message text that follows the prompt (ended by Ctrl-Z).
    FakeModem& onMessage(const QByteArray& answer, int times = -1);
    // A phone that takes every message: OK to "AT" and "AT+CMGF=1", the prompt to "AT+CMGS=", then
    // "+CMGS: " with a reference and OK to the message.
    FakeModem& answersAsPhone();

    // Unplugs the device when a command starting with the text arrives: the program's port fails.
    FakeModem& hangUpOn(const QByteArray& start);

    // Writes to the program now (a reading of a weighing scale).
    void send(const QByteArray& bytes);

    // Every byte the program wrote, in order (what it has written and the fake not yet read included).
    const QByteArray& received();
    // The commands it wrote, each with its ending.
    const QList<QByteArray>& commands();

  private:
    struct Rule {
        enum Kind { Exact, Start, Message, HangUp } kind;
        QByteArray text;
        QByteArray answer;
        int times;
    };
    void readMaster();
    void take(const QByteArray& command, bool message);

    int master_ = -1;
    int slave_ = -1;
    QString devicePath_;
    int pluggedPort_ = 0;
    std::unique_ptr<QSocketNotifier> notifier_;
    QList<Rule> rules_;
    QByteArray pending_;
    QByteArray received_;
    QList<QByteArray> commands_;
    bool inMessage_ = false;
};

}  // namespace kavrol::test
