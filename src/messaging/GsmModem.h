#pragma once
// The AT-command dialogue with a GSM phone or modem in text mode, carried by a screen: the screen owns the
// dialogue with its serial port, its log box txtLog and (on the sending screens) the number and message boxes;
// its caption titles the dialogue's messages. Text goes out and comes back as single bytes (Latin-1). Answers
// are collected by polls: the waits run the program's events, so the port's receive events land in
// ReceiveBuffer while they last and the screen stays live.
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSerialPort>
#include <QString>
#include <chrono>

class QTextEdit;

namespace kavrol {

class KForm;

class GsmModem : public QObject {
    Q_OBJECT
  public:
    // txtNumber and txtMessage are text boxes (one-line or multi-line); a screen that only tests the
    // connection has neither.
    GsmModem(KForm& form, QTextEdit* txtLog, QWidget* txtNumber = nullptr, QWidget* txtMessage = nullptr);
    ~GsmModem() override;

    // Whether ErrorDetails also shows its reason in a message box (the settings screen's test does).
    void setShowsReasons(bool on) { showsReasons_ = on; }

    // Opens the port of the stored settings and switches the phone to text mode; true leaves the port open.
    bool Modem_Connect();
    // Sends the text of txtMessage to the number in txtNumber over the open port; true when the phone took it.
    bool Modem_SendSMS();

    void Modem_Send(const QString& text);
    QString Modem_ReadReply();
    bool Modem_WaitFinalReply(QString& answer);
    bool Modem_ExpectOK(const QString& answer);
    bool Modem_ExpectEnding(const QString& answer, const QString& ending);
    void ErrorDetails(const QString& answer);
    void Modem_Log(const QString& text);
    // Waits that long in real time, running the program's events.
    void Modem_Delay(std::chrono::milliseconds wait);
    // The port's receive event: what arrived is appended to ReceiveBuffer.
    void MSComm1_OnComm();

    static bool Modem_IsOK(const QString& text);
    static bool Modem_IsError(const QString& text);
    static bool Modem_IsCMSError(const QString& text);
    static bool Modem_IsAnyError(const QString& text);

    // What a sending screen does around its messages: connect once (saying "Please check the connection,
    // Connection Error" when that fails), and close the port when the messages are done.
    bool beginSending();
    void endSending();

    // The port under the dialogue (the settings screen opens it for its tests). openPort raises a run-time
    // error as ComPort's openComPort does.
    void openPort(int portNumber, const QString& settings);
    void closePort();
    bool isPortOpen() const { return MSComm1.isOpen(); }

    // While a dialogue runs, its screen is not deleted under it: closing the screen hides it, and the
    // screen goes once the dialogue has ended. Screens hold one around each handler that runs a dialogue.
    class Busy {
      public:
        explicit Busy(GsmModem& modem);
        ~Busy();
        Busy(const Busy&) = delete;
        Busy& operator=(const Busy&) = delete;

      private:
        GsmModem& modem_;
    };
    bool isBusy() const { return busy_ > 0; }

    QString ReceiveBuffer;

    // The pacing of the dialogue; tests shorten it.
    std::chrono::milliseconds poll{1000};
    std::chrono::milliseconds pause{2000};
    int attempts = 5;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QString caption() const;
    void clearLog();
    void setBoxesEnabled(bool on);
    // A device error since the port was opened ends the step that waits as a run-time error.
    void raiseOnDeviceError();

    KForm& form_;
    QPointer<QTextEdit> txtLog_;
    QPointer<QWidget> txtNumber_;
    QPointer<QWidget> txtMessage_;
    QSerialPort MSComm1;
    bool showsReasons_ = false;
    int busy_ = 0;
    QList<QPointer<QObject>> heldDeletes_;
};

}  // namespace kavrol
