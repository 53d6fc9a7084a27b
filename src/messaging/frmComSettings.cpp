#include "messaging/frmComSettings.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "core/NumText.h"
#include "core/Public_Dec.h"
#include "core/modGenRoutines.h"
#include "messaging/GsmModem.h"
#include "messaging/modComSettings.h"
#include "platform/Controls.h"
#include "platform/MsgBox.h"
#include "platform/TypingLimit.h"

namespace kavrol {

namespace {

const QString kAutoDetectSettings = QStringLiteral("19200,N,8,1");

QComboBox* listBox(QWidget* parent, const char* name, const QStringList& entries, const QString& designText) {
    QComboBox* box = comboBox(parent, name);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setCompleter(nullptr);
    box->addItems(entries);
    box->setCurrentIndex(entries.indexOf(designText));
    return box;
}

// The number a text begins with, the blanks anywhere in it skipped: "+91 98765 43210" is 919876543210.
double numericValue(const QString& text) {
    QString packed = text;
    packed.remove(QLatin1Char(' ')).remove(QLatin1Char('\t')).remove(QLatin1Char('\n')).remove(QLatin1Char('\r'));
    return Val(packed);
}

QLabel* valueLabel(QWidget* parent, const char* name) {
    QLabel* label = textLabel(parent, QString(), name);
    label->setFrameShape(QFrame::StyledPanel);
    label->setMinimumWidth(120);
    return label;
}

}  // namespace

frmComSettings::frmComSettings(QWidget* parent) : KForm(QStringLiteral("frmComSettings"), parent) {
    setCaption(QStringLiteral("Weighing Scale Setup"));

    QStringList ports;
    for (int n = 1; n <= 30; ++n) ports << QStringLiteral("COM%1").arg(n);

    QGroupBox* fraConnection = frameBox(this, "fraConnectionSettings", QStringLiteral("Connection Settings"));
    cmbPortNumber = listBox(fraConnection, "cmbPortNumber", ports, QStringLiteral("COM1"));
    cmbPortSpeed =
        listBox(fraConnection, "cmbPortSpeed",
                {"300", "1200", "2400", "4800", "9600", "19200", "38400", "57600", "115200"}, QStringLiteral("9600"));
    cmbDataBits = listBox(fraConnection, "cmbDataBits", {"4", "5", "6", "7", "8"}, QStringLiteral("8"));
    cmbParity = listBox(fraConnection, "cmbParity", {"Even", "Odd", "None", "Mark", "Space"}, QStringLiteral("None"));
    cmbStopBits = listBox(fraConnection, "cmbStopBits", {"1", "1.5", "2"}, QStringLiteral("1"));
    cmdTestConnection = commandButton(fraConnection, "cmdTestConnection", QStringLiteral("&Test Connection"));
    lblStatus = valueLabel(fraConnection, "lblStatus");
    auto* connectionGrid = new QGridLayout(fraConnection);
    const std::pair<const char*, QWidget*> lineBoxes[] = {{"COM Port", cmbPortNumber},
                                                          {"Port Speed", cmbPortSpeed},
                                                          {"Data Bits", cmbDataBits},
                                                          {"Parity", cmbParity},
                                                          {"Stop Bits", cmbStopBits}};
    int row = 0;
    for (const auto& [caption, box] : lineBoxes) {
        connectionGrid->addWidget(textLabel(fraConnection, QLatin1String(caption)), row, 0);
        connectionGrid->addWidget(box, row++, 1);
    }
    connectionGrid->addWidget(cmdTestConnection, row++, 0, 1, 2);
    connectionGrid->addWidget(textLabel(fraConnection, QStringLiteral("Status")), row, 0);
    connectionGrid->addWidget(lblStatus, row, 1);

    QGroupBox* fraNumbers = frameBox(this, "fraMobileNumbers");
    auto* numbersGrid = new QGridLayout(fraNumbers);
    for (int i = 0; i < 6; ++i) {
        const QString name = i == 0 ? QStringLiteral("txtPhoneNumber") : QStringLiteral("txtPhoneNumber%1").arg(i + 1);
        txtPhoneNumber[i] = textBox(fraNumbers, name);
        numbersGrid->addWidget(textLabel(fraNumbers, QStringLiteral("Mobile Number %1").arg(i + 1)), i, 0);
        numbersGrid->addWidget(txtPhoneNumber[i], i, 1);
    }

    QGroupBox* fraAutoDetect = frameBox(this, "fraAutoDetect", QStringLiteral("Auto Detect"));
    cmdAutoDetect = commandButton(fraAutoDetect, "cmdAutoDetect", QStringLiteral("&Auto Detect"));
    lblComPort = valueLabel(fraAutoDetect, "lblComPort");
    lblAutoStatus = valueLabel(fraAutoDetect, "lblAutoStatus");
    auto* autoGrid = new QGridLayout(fraAutoDetect);
    autoGrid->addWidget(cmdAutoDetect, 0, 0, 1, 2);
    autoGrid->addWidget(textLabel(fraAutoDetect, QStringLiteral("COM Port")), 1, 0);
    autoGrid->addWidget(lblComPort, 1, 1);
    autoGrid->addWidget(textLabel(fraAutoDetect, QStringLiteral("Status")), 2, 0);
    autoGrid->addWidget(lblAutoStatus, 2, 1);

    QGroupBox* fraPhone = frameBox(this, "fraPhoneInformation", QStringLiteral("Phone Information"));
    lblManufacturerName = valueLabel(fraPhone, "lblManufacturerName");
    lblModelNumber = valueLabel(fraPhone, "lblModelNumber");
    lblSerialNumber = valueLabel(fraPhone, "lblSerialNumber");
    lblIMEINumber = valueLabel(fraPhone, "lblIMEINumber");
    prbBatteryChargeLevel = new QProgressBar(fraPhone);
    prbBatteryChargeLevel->setObjectName(QStringLiteral("prbBatteryChargeLevel"));
    prbSignalLevel = new QProgressBar(fraPhone);
    prbSignalLevel->setObjectName(QStringLiteral("prbSignalLevel"));
    for (QProgressBar* bar : {prbBatteryChargeLevel, prbSignalLevel}) {
        bar->setValue(0);
        bar->setTextVisible(false);
    }
    auto* phoneGrid = new QGridLayout(fraPhone);
    const std::pair<const char*, QWidget*> phoneInfo[] = {{"Manufacturer Name", lblManufacturerName},
                                                          {"Model Number", lblModelNumber},
                                                          {"Serial Number", lblSerialNumber},
                                                          {"IMEI Number", lblIMEINumber},
                                                          {"Battery Charge Level", prbBatteryChargeLevel},
                                                          {"Signal Level", prbSignalLevel}};
    row = 0;
    for (const auto& [caption, widget] : phoneInfo) {
        phoneGrid->addWidget(textLabel(fraPhone, QLatin1String(caption)), row, 0);
        phoneGrid->addWidget(widget, row++, 1);
    }

    txtLog = multiLineBox(this, "txtLog", 0);
    txtLog->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtLog->setMinimumHeight(120);

    cmdSave = commandButton(this, "cmdSave", QStringLiteral("&Update"));
    cmdRestoreDefaults = commandButton(this, "cmdRestoreDefaults", QStringLiteral("&Restore Default"));
    cmdClose = commandButton(this, "cmdClose", QStringLiteral("&Close"));

    auto* left = new QVBoxLayout;
    left->addWidget(fraConnection);
    left->addWidget(fraNumbers);
    auto* right = new QVBoxLayout;
    right->addWidget(fraAutoDetect);
    right->addWidget(fraPhone);
    right->addStretch();
    auto* top = new QHBoxLayout;
    top->addLayout(left);
    top->addLayout(right);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdRestoreDefaults);
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(txtLog, 1);
    layout->addLayout(buttons);

    QWidget* order[] = {cmbPortNumber,     cmbPortSpeed,      cmbDataBits,        cmbParity,
                        cmbStopBits,       txtPhoneNumber[0], txtPhoneNumber[1],  txtPhoneNumber[2],
                        txtPhoneNumber[3], txtPhoneNumber[4], txtPhoneNumber[5],  cmdTestConnection,
                        cmdAutoDetect,     cmdSave,           cmdRestoreDefaults, cmdClose};
    for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);

    modem_ = new GsmModem(*this, txtLog);
    modem_->setShowsReasons(true);

    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(cmdRestoreDefaults, &QPushButton::clicked, this, [this] { cmdRestoreDefaults_Click(); });
    connect(cmdTestConnection, &QPushButton::clicked, this, [this] { cmdTestConnection_Click(); });
    connect(cmdAutoDetect, &QPushButton::clicked, this, [this] { cmdAutoDetect_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });

    Form_Load();
}

void frmComSettings::Form_Load() {
    handle("Form_Load", [this] {
        // A port beyond the list (or none) leaves the box empty; the other boxes still load.
        const int port = GetPortNumber().toInt();
        cmbPortNumber->setCurrentIndex(port >= 1 && port <= cmbPortNumber->count() ? port - 1 : -1);
        const Recordset rs = gConnection.OpenRecordset(QStringLiteral("Select * from COMSETTINGS"));
        if (rs.eof()) return;
        cmbPortSpeed->setEditText(rs["PortSpeed"].toString());
        cmbDataBits->setEditText(rs["DataBits"].toString());
        cmbParity->setEditText(rs["Parity"].toString());
        cmbStopBits->setEditText(rs["StopBits"].toString());
        const char* columns[] = {"PhoneNumber",  "PhoneNumber2", "PhoneNumber3",
                                 "PhoneNumber4", "PhoneNumber5", "PhoneNumber6"};
        for (int i = 0; i < 6; ++i) txtPhoneNumber[i]->setText(rs[columns[i]].toString());
    });
}

int frmComSettings::chosenPort() const {
    return int(cmbPortNumber->findText(cmbPortNumber->currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive)) + 1;
}

void frmComSettings::cmdSave_Click() {
    handle("cmdSave_Click", [this] {
        bool isNumber = false;
        const double speed = cmbPortSpeed->currentText().trimmed().toDouble(&isNumber);
        if (!isNumber) raiseError(kErrTypeMismatch, QStringLiteral("Kavrol"), QStringLiteral("Type mismatch"));
        Binds values{chosenPort(), speed, numericValue(cmbDataBits->currentText()), QStringLiteral("N"),
                     numericValue(cmbStopBits->currentText())};
        for (QLineEdit* box : txtPhoneNumber) values << numericValue(box->text());
        const int rows = gConnection.Execute(
            QStringLiteral("UPDATE COMSETTINGS SET PortNumber = ?, PortSpeed = ?, DataBits = ?, Parity = ?, "
                           "StopBits = ?, PhoneNumber = ?, PhoneNumber2 = ?, PhoneNumber3 = ?, PhoneNumber4 = ?, "
                           "PhoneNumber5 = ?, PhoneNumber6 = ?"),
            values);
        if (rows < 1) {
            MsgBox(QStringLiteral("The settings could not be saved: the data file has no settings row."), vbCritical,
                   Caption());
            return;
        }
        MsgBox(QStringLiteral("Sucessfully updated"), vbInformation, Caption());
    });
}

void frmComSettings::cmdRestoreDefaults_Click() {
    cmbPortSpeed->setEditText(QStringLiteral("9600"));
    cmbDataBits->setEditText(QStringLiteral("8"));
    cmbParity->setEditText(QStringLiteral("N"));
    cmbStopBits->setEditText(QStringLiteral("1"));
}

void frmComSettings::setDialogueButtonsEnabled(bool on) {
    cmdTestConnection->setEnabled(on);
    cmdAutoDetect->setEnabled(on);
}

bool frmComSettings::tryPhone(int portNumber, const QString& settings, bool& ranOn) {
    ranOn = true;
    bool answered = false;
    try {
        modem_->openPort(portNumber, settings);
        modem_->Modem_Send(QStringLiteral("AT\r\n"));
        answered = modem_->Modem_ExpectOK(modem_->Modem_ReadReply());
    } catch (...) {
        ranOn = false;
    }
    modem_->closePort();
    if (!ranOn) MsgBox(QStringLiteral("Unable to Connect the Mobile"), vbCritical, Caption());
    return answered;
}

void frmComSettings::cmdTestConnection_Click() {
    GsmModem::Busy busy(*modem_);
    setDialogueButtonsEnabled(false);
    handle("cmdTestConnection_Click", [this] {
        // The port chosen in the box, with the settings last stored.
        bool ranOn = false;
        if (tryPhone(chosenPort(), GetPortSettings(), ranOn))
            lblStatus->setText(QStringLiteral("Suceed"));
        else if (ranOn)
            MsgBox(QStringLiteral("Unable to Connect the Mobile"), vbCritical, Caption());
    });
    setDialogueButtonsEnabled(true);
}

void frmComSettings::cmdAutoDetect_Click() {
    GsmModem::Busy busy(*modem_);
    setDialogueButtonsEnabled(false);
    handle("cmdAutoDetect_Click", [this] {
        const int port = chosenPort();
        lblComPort->setText(port > 0 ? QStringLiteral("COM%1").arg(port) : QString());
        bool ranOn = false;
        if (tryPhone(port, kAutoDetectSettings, ranOn)) lblAutoStatus->setText(QStringLiteral("Suceed"));
    });
    setDialogueButtonsEnabled(true);
}

void frmComSettings::cmdClose_Click() { Terminate(true, this); }

}  // namespace kavrol
