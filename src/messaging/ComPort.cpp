#include "messaging/ComPort.h"

#include "platform/RuntimeError.h"
#include "platform/TextFiles.h"

namespace kavrol {

namespace {

const QString kSource = QStringLiteral("MSComm");

enum : long {
    kErrInvalidPropertyValue = 380,
    kErrInvalidPortNumber = 8002,
    kErrPortAlreadyOpen = 8005,
    kErrDeviceUnavailable = 8010,
};

[[noreturn]] void refuseSettings() {
    raiseError(kErrInvalidPropertyValue, kSource, QStringLiteral("Invalid property value"));
}

}  // namespace

ComSettings parseComSettings(const QString& settings) {
    const QStringList parts = settings.split(QLatin1Char(','));
    if (parts.size() != 4) refuseSettings();
    ComSettings s;
    bool ok = false;
    s.speed = parts[0].trimmed().toInt(&ok);
    if (!ok || s.speed <= 0) refuseSettings();

    const QString parity = parts[1].trimmed().toUpper();
    if (parity == QLatin1String("N"))
        s.parity = QSerialPort::NoParity;
    else if (parity == QLatin1String("E"))
        s.parity = QSerialPort::EvenParity;
    else if (parity == QLatin1String("O"))
        s.parity = QSerialPort::OddParity;
    else if (parity == QLatin1String("M"))
        s.parity = QSerialPort::MarkParity;
    else if (parity == QLatin1String("S"))
        s.parity = QSerialPort::SpaceParity;
    else
        refuseSettings();

    const int dataBits = parts[2].trimmed().toInt(&ok);
    if (!ok || dataBits < 5 || dataBits > 8) refuseSettings();
    s.dataBits = static_cast<QSerialPort::DataBits>(dataBits);

    const QString stopBits = parts[3].trimmed();
    if (stopBits == QLatin1String("1"))
        s.stopBits = QSerialPort::OneStop;
    else if (stopBits == QLatin1String("1.5"))
        s.stopBits = QSerialPort::OneAndHalfStop;
    else if (stopBits == QLatin1String("2"))
        s.stopBits = QSerialPort::TwoStop;
    else
        refuseSettings();
    return s;
}

QString comPortDevice(int portNumber) {
    if (portNumber < 1) return QString();
    return portDevice(QStringLiteral("COM%1").arg(portNumber));
}

void openComPort(QSerialPort& port, int portNumber, const QString& settings) {
    if (port.isOpen()) raiseError(kErrPortAlreadyOpen, kSource, QStringLiteral("Port already open"));
    const QString device = comPortDevice(portNumber);
    if (device.isEmpty()) raiseError(kErrInvalidPortNumber, kSource, QStringLiteral("Invalid port number"));
    const ComSettings s = parseComSettings(settings);
    port.setPortName(device);
    port.setBaudRate(s.speed);
    port.setParity(s.parity);
    port.setDataBits(s.dataBits);
    port.setStopBits(s.stopBits);
    port.setFlowControl(QSerialPort::HardwareControl);
    if (!port.open(QIODevice::ReadWrite))
        raiseError(kErrDeviceUnavailable, kSource,
                   QStringLiteral("The port could not be opened (%1): %2").arg(device, port.errorString()));
    // Asked for; a device without the lines refuses them, and Qt never sets RTS by hand under hardware
    // flow control.
    port.setDataTerminalReady(true);
    port.setRequestToSend(true);
    port.clearError();
}

}  // namespace kavrol
