#include "messaging/GsmModem.h"

#include <QApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>

#include "core/Err.h"
#include "messaging/ComPort.h"
#include "messaging/modComSettings.h"
#include "platform/FormBase.h"
#include "platform/MsgBox.h"

namespace kavrol {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

QString boxText(QWidget* box) {
    if (auto* line = qobject_cast<QLineEdit*>(box)) return line->text();
    if (auto* text = qobject_cast<QTextEdit*>(box)) return text->toPlainText();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(box)) return plain->toPlainText();
    return QString();
}

}  // namespace

GsmModem::GsmModem(KForm& form, QTextEdit* txtLog, QWidget* txtNumber, QWidget* txtMessage)
    : QObject(&form), form_(form), txtLog_(txtLog), txtNumber_(txtNumber), txtMessage_(txtMessage) {
    MSComm1.setObjectName(QStringLiteral("MSComm1"));
    connect(&MSComm1, &QSerialPort::readyRead, this, [this] { MSComm1_OnComm(); });
}

GsmModem::~GsmModem() {
    if (busy_ > 0) qApp->removeEventFilter(this);
    if (MSComm1.isOpen()) MSComm1.close();
}

QString GsmModem::caption() const { return form_.Caption(); }

bool GsmModem::Modem_IsOK(const QString& text) { return text.contains(QStringLiteral("\r\nOK\r\n")); }
bool GsmModem::Modem_IsError(const QString& text) { return text.contains(QStringLiteral("\r\nERROR\r\n")); }
bool GsmModem::Modem_IsCMSError(const QString& text) { return text.contains(QStringLiteral("\r\n+CMS ERROR:")); }
bool GsmModem::Modem_IsAnyError(const QString& text) { return Modem_IsError(text) || Modem_IsCMSError(text); }

void GsmModem::openPort(int portNumber, const QString& settings) {
    ReceiveBuffer.clear();
    openComPort(MSComm1, portNumber, settings);
}

void GsmModem::closePort() {
    if (MSComm1.isOpen()) MSComm1.close();
}

void GsmModem::clearLog() {
    if (txtLog_) txtLog_->clear();
}

void GsmModem::setBoxesEnabled(bool on) {
    if (txtNumber_) txtNumber_->setEnabled(on);
    if (txtMessage_) txtMessage_->setEnabled(on);
}

bool GsmModem::Modem_Connect() {
    Busy busy(*this);
    clearLog();
    setBoxesEnabled(false);
    try {
        openPort(GetPortNumber().toInt(), GetPortSettings());
        Modem_Send(QStringLiteral("AT") + kCrLf);
        if (Modem_ExpectOK(Modem_ReadReply())) {
            Modem_Send(QStringLiteral("AT+CMGF=1") + kCrLf);
            if (Modem_ExpectOK(Modem_ReadReply())) return true;
        }
    } catch (...) {
        MsgBox(QStringLiteral("Error on Connecting the Modem, Please check the port"), vbCritical, caption());
    }
    closePort();
    setBoxesEnabled(true);
    return false;
}

bool GsmModem::Modem_SendSMS() {
    Busy busy(*this);
    bool taken = false;
    try {
        clearLog();
        Modem_Send(QStringLiteral("AT+CMGS=\"") + boxText(txtNumber_) + QStringLiteral("\"") + kCrLf);
        if (Modem_ExpectEnding(Modem_ReadReply(), QStringLiteral("> "))) {
            Modem_Send(boxText(txtMessage_) + QChar(26));
            QString answer;
            taken = Modem_WaitFinalReply(answer);
            if (!taken) ErrorDetails(answer);
        } else {
            // Cancels the pending command, so that the next message starts clean.
            Modem_Send(QString(QChar(27)));
        }
    } catch (...) {
        taken = false;
        MsgBox(QStringLiteral("Message Send Failed"), vbCritical, caption());
    }
    setBoxesEnabled(true);
    return taken;
}

bool GsmModem::beginSending() {
    if (Modem_Connect()) return true;
    MsgBox(QStringLiteral("Please check the connection, Connection Error"), vbCritical, caption());
    return false;
}

void GsmModem::endSending() { closePort(); }

void GsmModem::Modem_Send(const QString& text) {
    ReceiveBuffer.clear();
    Modem_Log(QStringLiteral("<< ") + text);
    if (!MSComm1.isOpen()) raiseError(8012, QStringLiteral("MSComm"), QStringLiteral("The device is not open"));
    const QByteArray bytes = text.toLatin1();
    if (MSComm1.write(bytes) != bytes.size())
        raiseError(8015, QStringLiteral("MSComm"),
                   QStringLiteral("The text could not be written: ") + MSComm1.errorString());
    // Out at once, as the port control writes; the answer is then collected by the polls.
    MSComm1.flush();
    raiseOnDeviceError();
}

QString GsmModem::Modem_ReadReply() {
    Busy busy(*this);
    QString answer;
    for (;;) {
        Modem_Delay(poll);
        const QString taken = ReceiveBuffer;
        ReceiveBuffer.clear();
        if (taken.isEmpty()) break;
        answer += taken;
    }
    if (!answer.isEmpty()) Modem_Log(QStringLiteral(">> ") + answer);
    return answer;
}

bool GsmModem::Modem_WaitFinalReply(QString& answer) {
    Busy busy(*this);
    answer.clear();
    for (int attempt = 0; attempt < attempts; ++attempt) {
        const QString reply = Modem_ReadReply();
        answer += reply;
        if (Modem_IsOK(answer) || Modem_IsAnyError(answer)) break;
        if (reply.isEmpty()) {
            Modem_Log(QStringLiteral("Nothing new received, waiting 2s..."));
            Modem_Delay(pause);
        }
    }
    // An error code in the answer fails it, whatever else it holds.
    return Modem_IsOK(answer) && !Modem_IsAnyError(answer);
}

bool GsmModem::Modem_ExpectOK(const QString& answer) {
    if (Modem_IsOK(answer)) return true;
    ErrorDetails(answer);
    return false;
}

bool GsmModem::Modem_ExpectEnding(const QString& answer, const QString& ending) {
    const qsizetype at = answer.indexOf(ending);
    if (!answer.isEmpty() && at >= 0 && at == answer.size() - ending.size()) return true;
    ErrorDetails(answer);
    return false;
}

void GsmModem::ErrorDetails(const QString& answer) {
    guarded(form_.formName().toLatin1().constData(), "ErrorDetails", [&] {
        QString reason;
        if (answer.isEmpty())
            reason = QStringLiteral("No answer from phone");
        else if (Modem_IsError(answer))
            reason = QStringLiteral("Phone returned an error.");
        else if (Modem_IsCMSError(answer))
            reason = QStringLiteral("A network error occurred.");
        else
            reason = QStringLiteral("Unexpected response: \"") + answer + QStringLiteral("\"");
        Modem_Log(reason);
        if (showsReasons_) MsgBox(reason, vbCritical);
    });
}

void GsmModem::Modem_Log(const QString& text) {
    if (!txtLog_) return;
    const QString line =
        QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")) + QLatin1Char(' ') + text + kCrLf;
    QTextCursor end(txtLog_->document());
    end.movePosition(QTextCursor::End);
    // The box breaks lines at CR LF as the log writes them.
    end.insertText(QString(line).replace(kCrLf, QStringLiteral("\n")));
    txtLog_->setTextCursor(end);
    txtLog_->ensureCursorVisible();
}

void GsmModem::Modem_Delay(std::chrono::milliseconds wait) {
    Busy busy(*this);
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(wait);
    loop.exec();
    raiseOnDeviceError();
}

void GsmModem::MSComm1_OnComm() { ReceiveBuffer += QString::fromLatin1(MSComm1.readAll()); }

void GsmModem::raiseOnDeviceError() {
    if (!MSComm1.isOpen()) return;
    const QSerialPort::SerialPortError error = MSComm1.error();
    if (error == QSerialPort::NoError || error == QSerialPort::TimeoutError) return;
    const QString description = MSComm1.errorString();
    MSComm1.clearError();
    raiseError(8015, QStringLiteral("MSComm"), QStringLiteral("The port failed: ") + description);
}

GsmModem::Busy::Busy(GsmModem& modem) : modem_(modem) {
    if (modem_.busy_++ == 0) qApp->installEventFilter(&modem_);
}

GsmModem::Busy::~Busy() {
    if (--modem_.busy_ > 0) return;
    qApp->removeEventFilter(&modem_);
    // The screen was closed meanwhile: it goes now.
    const QList<QPointer<QObject>> held = std::exchange(modem_.heldDeletes_, {});
    for (const QPointer<QObject>& object : held)
        if (object) QCoreApplication::postEvent(object, new QDeferredDeleteEvent());
}

bool GsmModem::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::DeferredDelete && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (widget == &form_ || widget->isAncestorOf(&form_)) {
            if (!heldDeletes_.contains(widget)) heldDeletes_ << widget;
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace kavrol
