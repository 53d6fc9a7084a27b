#pragma once
// The serial ports of the installation: port n is the device that Kavrol.ini names for "COMn" in its
// [Ports] section ("COM1=/dev/ttyUSB0"); a port without an entry cannot be opened. A port is set up as the
// GSM phone and the weighing scale want it: the settings text "speed,parity,data bits,stop bits" (such as
// "19200,N,8,1"), RTS/CTS hardware flow control, DTR and RTS asked for, bytes in and out as they come.
#include <QSerialPort>
#include <QString>

namespace kavrol {

struct ComSettings {
    qint32 speed = 19200;
    QSerialPort::Parity parity = QSerialPort::NoParity;
    QSerialPort::DataBits dataBits = QSerialPort::Data8;
    QSerialPort::StopBits stopBits = QSerialPort::OneStop;
};

// Reads a settings text; raises "Invalid property value" for one the port cannot take.
ComSettings parseComSettings(const QString& settings);

// The device of "COMn" (empty when the installation names none).
QString comPortDevice(int portNumber);

// Sets the port up and opens it for reading and writing. Raises a run-time error for a port without a
// device, a settings text the port refuses, a port already open or a device that does not open. A device
// that refuses DTR or RTS (a pseudo-terminal, a modem without those lines) is no failure.
void openComPort(QSerialPort& port, int portNumber, const QString& settings);

}  // namespace kavrol
