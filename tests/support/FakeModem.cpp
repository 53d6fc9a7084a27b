#include "support/FakeModem.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <cerrno>

#include "core/Public_Dec.h"
#include "platform/TextFiles.h"

namespace kavrol::test {

FakeModem::FakeModem() {
    char name[256] = {};
    if (openpty(&master_, &slave_, name, nullptr, nullptr) != 0) {
        ADD_FAILURE() << "no pseudo-terminal pair: " << strerror(errno);
        master_ = slave_ = -1;
        return;
    }
    devicePath_ = QString::fromLocal8Bit(name);
    // Bytes pass both ways as they are, whatever the program's own port settings were before it opened.
    termios raw{};
    tcgetattr(slave_, &raw);
    cfmakeraw(&raw);
    tcsetattr(slave_, TCSANOW, &raw);
    fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
    // The fake keeps the slave end open too, so that the master never sees a hang-up between the
    // program's openings of the port.
    notifier_ = std::make_unique<QSocketNotifier>(master_, QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, [this] { readMaster(); });
}

FakeModem::~FakeModem() {
    notifier_.reset();
    if (master_ >= 0) ::close(master_);
    if (slave_ >= 0) ::close(slave_);
    if (pluggedPort_ > 0) setPortDevice(QStringLiteral("COM%1").arg(pluggedPort_), QString());
}

void FakeModem::plugInto(int portNumber) {
    QFile ini(QDir(dataFolder()).filePath(QStringLiteral("Kavrol.ini")));
    ASSERT_TRUE(ini.open(QIODevice::Append));
    ini.write(QStringLiteral("\n[Ports]\nCOM%1=%2\n").arg(portNumber).arg(devicePath_).toLocal8Bit());
    ini.close();
    Assign_memVariables();
    pluggedPort_ = portNumber;
}

FakeModem& FakeModem::on(const QByteArray& command, const QByteArray& answer, int times) {
    rules_.append({Rule::Exact, command, answer, times});
    return *this;
}

FakeModem& FakeModem::onStart(const QByteArray& start, const QByteArray& answer, int times) {
    rules_.append({Rule::Start, start, answer, times});
    return *this;
}

FakeModem& FakeModem::onMessage(const QByteArray& answer, int times) {
    rules_.append({Rule::Message, {}, answer, times});
    return *this;
}

FakeModem& FakeModem::answersAsPhone() {
    return on("AT", "\r\nOK\r\n")
        .on("AT+CMGF=1", "\r\nOK\r\n")
        .onStart("AT+CMGS=", "\r\n> ")
        .onMessage("\r\n+CMGS: 7\r\n\r\nOK\r\n");
}

FakeModem& FakeModem::hangUpOn(const QByteArray& start) {
    rules_.append({Rule::HangUp, start, {}, -1});
    return *this;
}

void FakeModem::send(const QByteArray& bytes) {
    if (master_ < 0) return;
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(master_, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ADD_FAILURE() << "the fake device could not answer: " << strerror(errno);
            return;
        }
        done += n;
    }
}

const QByteArray& FakeModem::received() {
    readMaster();
    return received_;
}

const QList<QByteArray>& FakeModem::commands() {
    readMaster();
    return commands_;
}

void FakeModem::readMaster() {
    if (master_ < 0) return;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(master_, buffer, sizeof buffer);
        if (n > 0) {
            received_.append(buffer, n);
            pending_.append(buffer, n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        break;
    }
    for (;;) {
        qsizetype end = -1;
        qsizetype endLength = 1;
        const qsizetype escape = pending_.indexOf('\x1b');
        if (inMessage_) {
            end = pending_.indexOf('\x1a');
        } else {
            end = pending_.indexOf("\r\n");
            if (end >= 0) endLength = 2;
        }
        if (escape >= 0 && (end < 0 || escape < end)) {
            end = escape;
            endLength = 1;
        }
        if (end < 0) return;
        const QByteArray command = pending_.left(end);
        const bool cancelled = pending_.at(end) == '\x1b';
        const bool message = inMessage_;
        commands_ << pending_.left(end + endLength);
        pending_.remove(0, end + endLength);
        inMessage_ = false;
        // Escape cancels what was typed; a phone says nothing to it.
        if (!cancelled) take(command, message);
    }
}

void FakeModem::take(const QByteArray& command, bool message) {
    for (qsizetype i = rules_.size() - 1; i >= 0; --i) {
        Rule& rule = rules_[i];
        const bool matches = message ? rule.kind == Rule::Message
                                     : (rule.kind == Rule::Exact && command == rule.text) ||
                                           (rule.kind == Rule::Start && command.startsWith(rule.text)) ||
                                           (rule.kind == Rule::HangUp && command.startsWith(rule.text));
        if (!matches) continue;
        if (rule.kind == Rule::HangUp) {
            // Inside the notifier's own signal: it goes once the signal has returned.
            notifier_->setEnabled(false);
            notifier_.release()->deleteLater();
            ::close(master_);
            ::close(slave_);
            master_ = slave_ = -1;
            return;
        }
        const QByteArray answer = rule.answer;
        if (rule.times > 0 && --rule.times == 0) rules_.removeAt(i);
        send(answer);
        inMessage_ = answer.endsWith("> ");
        return;
    }
}

}  // namespace kavrol::test
