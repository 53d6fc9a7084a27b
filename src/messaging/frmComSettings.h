#pragma once
// "Weighing Scale Setup": the serial port of the GSM phone (and of the quick bill's weighing scale), its line
// settings and the six mobile numbers of the day-end messages, all in the one COMSETTINGS row; with a test of
// the phone on the chosen port and a growing log of the exchanges.
#include "platform/FormBase.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTextEdit;

namespace kavrol {

class GsmModem;

class frmComSettings : public KForm {
    Q_OBJECT
  public:
    explicit frmComSettings(QWidget* parent = nullptr);

    void cmdSave_Click();
    void cmdRestoreDefaults_Click();
    void cmdTestConnection_Click();
    void cmdAutoDetect_Click();
    void cmdClose_Click();

    GsmModem& Modem() { return *modem_; }

  private:
    void Form_Load();
    // The port of the chosen entry (1 for "COM1"); 0 when the box's text is none of its entries.
    int chosenPort() const;
    // Opens the port, says "AT" and reads the answer; false with the reason shown when it holds no OK,
    // and a run-time error on the way shows "Unable to Connect the Mobile" (ranOn false). The port is
    // closed again.
    bool tryPhone(int portNumber, const QString& settings, bool& ranOn);
    void setDialogueButtonsEnabled(bool on);

    QComboBox* cmbPortNumber;
    QComboBox* cmbPortSpeed;
    QComboBox* cmbDataBits;
    QComboBox* cmbParity;
    QComboBox* cmbStopBits;
    QLineEdit* txtPhoneNumber[6];
    QPushButton* cmdTestConnection;
    QLabel* lblStatus;
    QPushButton* cmdAutoDetect;
    QLabel* lblComPort;
    QLabel* lblAutoStatus;
    QLabel* lblManufacturerName;
    QLabel* lblModelNumber;
    QLabel* lblSerialNumber;
    QLabel* lblIMEINumber;
    QProgressBar* prbBatteryChargeLevel;
    QProgressBar* prbSignalLevel;
    QTextEdit* txtLog;
    QPushButton* cmdSave;
    QPushButton* cmdRestoreDefaults;
    QPushButton* cmdClose;
    GsmModem* modem_;
};

}  // namespace kavrol
