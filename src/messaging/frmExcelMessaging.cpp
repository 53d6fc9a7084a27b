#include "messaging/frmExcelMessaging.h"

#include <QCheckBox>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/Public_Dec.h"
#include "core/Settings.h"
#include "messaging/SmsGateway.h"
#include "platform/CommonDialog.h"
#include "platform/Controls.h"
#include "platform/MsgBox.h"
#include "platform/ProgressBar.h"
#include "platform/Spreadsheet.h"
#include "platform/WorkbookReader.h"

namespace kavrol {

namespace {

const QString kCaption = QStringLiteral("Excel Messaging Service");

QString now() { return QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")); }

}  // namespace

frmExcelMessaging::frmExcelMessaging(QWidget* parent) : KForm(QStringLiteral("frmExcelMessaging"), parent) {
    setCaption(kCaption);
    // The screen has no keys of its own: "&Close" is its way out.
    setEscapeAsksExit(false);
    setF4Closes(false);
    setRefuseApostrophe(false);
    buildScreen();
}

frmExcelMessaging::~frmExcelMessaging() = default;

void frmExcelMessaging::buildScreen() {
    txtExcelFile = textBox(this, "txtExcelFile");
    cmdFileOpen = toolButton(this, "cmdFileOpen", QStyle::SP_DialogOpenButton);
    txtSheetName = textBox(this, "txtSheetName");
    txtNumberColumn = textBox(this, "txtNumberColumn", 3);
    txtStartRow = numberBox(this, "txtStartRow", 7);
    txtEndRow = numberBox(this, "txtEndRow", 7);
    btnProcess = commandButton(this, "btnProcess", "P&rocess");

    auto* source = new QGridLayout;
    int row = 0;
    source->addWidget(textLabel(this, "Excel File Path"), row, 0);
    auto* path = new QHBoxLayout;
    path->addWidget(txtExcelFile, 1);
    path->addWidget(cmdFileOpen);
    source->addLayout(path, row++, 1, 1, 3);
    source->addWidget(textLabel(this, "Worksheet Name"), row, 0);
    source->addWidget(txtSheetName, row, 1);
    source->addWidget(textLabel(this, "Mobile Number Column"), row, 2);
    source->addWidget(txtNumberColumn, row++, 3);
    source->addWidget(textLabel(this, "Starting Row Number"), row, 0);
    source->addWidget(txtStartRow, row, 1);
    source->addWidget(textLabel(this, "Ending Row Number"), row, 2);
    source->addWidget(txtEndRow, row++, 3);
    auto* process = new QHBoxLayout;
    process->addStretch();
    process->addWidget(btnProcess);
    source->addLayout(process, row++, 0, 1, 4);

    lstMobileNumbers = new QListWidget(this);
    lstMobileNumbers->setObjectName(QStringLiteral("lstMobileNumbers"));
    chkCheckAll = checkBox(this, "chkCheckAll", "Check all");
    auto* numbers = new QVBoxLayout;
    numbers->addWidget(textLabel(this, "Mobile Numbers"));
    numbers->addWidget(lstMobileNumbers, 1);
    numbers->addWidget(chkCheckAll);

    txtMessage = new QPlainTextEdit(this);
    txtMessage->setObjectName(QStringLiteral("txtMessage"));
    txtMessage->setTabChangesFocus(true);
    cmdSearchMessage = toolButton(this, "cmdSearchMessage", QStyle::SP_FileDialogContentsView);
    lblTotalCharacters = textLabel(this, "0", "lblTotalCharacters");
    cmdExcelSMS = commandButton(this, "cmdExcelSMS", "&Start Send");
    cmdClose = commandButton(this, "cmdClose", "&Close");
    auto* messageHead = new QHBoxLayout;
    messageHead->addWidget(textLabel(this, "Message"));
    messageHead->addStretch();
    messageHead->addWidget(cmdSearchMessage);
    auto* count = new QHBoxLayout;
    count->addWidget(textLabel(this, "Total Characters"));
    count->addWidget(lblTotalCharacters);
    count->addStretch();
    auto* message = new QVBoxLayout;
    message->addLayout(messageHead);
    message->addWidget(txtMessage, 1);
    message->addLayout(count);

    Status = frameBox(this, "Status", "Process Status");
    lblTotalNumbers = textLabel(Status, "0", "lblTotalNumbers");
    lblProcessedNumbers = textLabel(Status, "0", "lblProcessedNumbers");
    lblStartDateTime = textLabel(Status, "0", "lblStartDateTime");
    lblCurrentDateTime = textLabel(Status, "0", "lblCurrentDateTime");
    prbTotalNumbers = new ProgressBar(Status);
    prbTotalNumbers->setObjectName(QStringLiteral("prbTotalNumbers"));
    prbTotalNumbers->setMax(1);
    prbTotalNumbers->show();
    auto* status = new QGridLayout(Status);
    status->addWidget(textLabel(Status, "Total Numbers"), 0, 0);
    status->addWidget(lblTotalNumbers, 0, 1);
    status->addWidget(textLabel(Status, "Processed Numbers"), 0, 2);
    status->addWidget(lblProcessedNumbers, 0, 3);
    status->addWidget(textLabel(Status, "Start Date && Time"), 1, 0);
    status->addWidget(lblStartDateTime, 1, 1);
    status->addWidget(textLabel(Status, "Current Date && Time"), 1, 2);
    status->addWidget(lblCurrentDateTime, 1, 3);
    status->addWidget(prbTotalNumbers, 2, 0, 1, 4);

    stbExcel = new QStatusBar(this);
    stbExcel->setObjectName(QStringLiteral("stbExcel"));
    stbExcel->setSizeGripEnabled(false);
    stbPanel1 = new QLabel(stbExcel);
    stbPanel2 = new QLabel(stbExcel);
    stbExcel->addWidget(stbPanel1, 1);
    stbExcel->addWidget(stbPanel2, 1);

    auto* middle = new QHBoxLayout;
    middle->addLayout(numbers, 1);
    middle->addLayout(message, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdExcelSMS);
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(source);
    layout->addLayout(middle, 1);
    layout->addWidget(Status);
    layout->addLayout(buttons);
    layout->addWidget(stbExcel);

    setTabOrder(txtExcelFile, cmdFileOpen);
    setTabOrder(cmdFileOpen, txtSheetName);
    setTabOrder(txtSheetName, txtNumberColumn);
    setTabOrder(txtNumberColumn, txtStartRow);
    setTabOrder(txtStartRow, txtEndRow);
    setTabOrder(txtEndRow, btnProcess);
    setTabOrder(btnProcess, lstMobileNumbers);
    setTabOrder(lstMobileNumbers, txtMessage);
    setTabOrder(txtMessage, cmdExcelSMS);
    setTabOrder(cmdExcelSMS, cmdClose);

    connect(cmdFileOpen, &QToolButton::clicked, this, [this] { cmdFileOpen_Click(); });
    connect(btnProcess, &QPushButton::clicked, this, [this] { btnProcess_Click(); });
    connect(txtMessage, &QPlainTextEdit::textChanged, this, [this] { txtMessage_Change(); });
    connect(cmdExcelSMS, &QPushButton::clicked, this, [this] { cmdExcelSMS_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
}

void frmExcelMessaging::cmdFileOpen_Click() {
    handle("cmdFileOpen_Click", [&] {
        const QString chosen = ShowOpen(QStringLiteral("Excel Files|*.xlsx"), gAppPath);
        if (!chosen.isEmpty()) txtExcelFile->setText(chosen);
    });
}

bool frmExcelMessaging::readRange() {
    QVector<SheetCell> cells;
    try {
        const QString column = txtNumberColumn->text().trimmed();
        if (columnNumber(column) == 0) return false;
        const CellRange range = CellRange::parse(column + txtStartRow->text().trimmed() + QLatin1Char(':') + column +
                                                 txtEndRow->text().trimmed());
        const WorkbookReader book(txtExcelFile->text());
        cells = book.column(txtSheetName->text(), range.col1, range.row1, range.row2);
    } catch (const RuntimeError&) {
        return false;
    }
    for (const SheetCell& cell : cells) {
        if (cell.text.size() < 10) {
            MsgBox(QStringLiteral("Mobile number length less than 10"), vbCritical, kCaption);
            continue;
        }
        if (listed_.contains(cell.text)) continue;
        listed_.insert(cell.text);
        lstMobileNumbers->addItem(cell.text);
    }
    return true;
}

void frmExcelMessaging::btnProcess_Click() {
    handle("btnProcess_Click", [&] {
        if (!readRange()) {
            MsgBox(QStringLiteral("File unable to access"), vbCritical, kCaption);
            return;
        }
        lblTotalNumbers->setText(QString::number(lstMobileNumbers->count()));
    });
}

void frmExcelMessaging::txtMessage_Change() {
    handle("txtMessage_Change",
           [&] { lblTotalCharacters->setText(QString::number(txtMessage->toPlainText().trimmed().size())); });
}

void frmExcelMessaging::cmdExcelSMS_Click() {
    handle("cmdExcelSMS_Click", [&] {
        const QString message = txtMessage->toPlainText().trimmed();
        if (message.isEmpty()) {
            MsgBox(QStringLiteral("Message Should not be Empty"), vbInformation, kCaption);
            return;
        }
        gateway_ = newSmsGateway();
        gateway_->SetUserName(SMSSETTINGS.SMSUserName);
        gateway_->SetPassword(SMSSETTINGS.SMSPassword);

        const int total = lstMobileNumbers->count();
        lblStartDateTime->setText(now());
        lblTotalNumbers->setText(QString::number(total));
        stbPanel2->setText(QString::number(total));
        lblProcessedNumbers->setText(QStringLiteral("0"));
        // A bar of no length would show as busy.
        prbTotalNumbers->setMax(std::max(total, 1));
        prbTotalNumbers->setValueClamped(0);
        for (int i = 0; i < total; ++i) {
            gateway_->SendSMS(lstMobileNumbers->item(i)->text(), message, SMSSETTINGS.SMSSenderID);
            lblProcessedNumbers->setText(QString::number(i + 1));
            lblCurrentDateTime->setText(now());
            prbTotalNumbers->setValueClamped(i + 1);
        }
        lblCurrentDateTime->setText(now());
        MsgBox(QStringLiteral("Sucessfully Send SMS"), vbInformation, kCaption);
    });
}

void frmExcelMessaging::cmdClose_Click() {
    handle("cmdClose_Click", [&] { Unload(); });
}

}  // namespace kavrol
