#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "app/ScreenTable.h"
#include "app/frmMainKD.h"
#include "core/Settings.h"
#include "messaging/RecordingGateway.h"
#include "messaging/frmExcelMessaging.h"
#include "platform/CommonDialog.h"
#include "platform/ProgressBar.h"
#include "platform/Spreadsheet.h"
#include "support/FakeSmsProvider.h"
#include "support/Fixture.h"

namespace kavrol::test {
namespace {

class ChosenFile : public FileDialogHandler {
  public:
    QString choose(const FileDialogCall& call) override {
        calls.push_back(call);
        return answer;
    }
    QString answer;
    std::vector<FileDialogCall> calls;
};

class ExcelMessagingTest : public KavrolTest {
  protected:
    void SetUp() override {
        KavrolTest::SetUp();
        setFileDialogHandler(&dialogs);
        SMSSETTINGS.SMSUserName = "shop";
        SMSSETTINGS.SMSPassword = "s3cret";
        SMSSETTINGS.SMSSenderID = "KAVROL";
    }
    void TearDown() override {
        setFileDialogHandler(nullptr);
        KavrolTest::TearDown();
    }

    // A workbook with the values in column B from row 2 on, written as the program writes workbooks.
    QString workbook(const QVariantList& values, const QString& sheetName = "Mobiles") {
        Workbook book;
        Worksheet& sheet = book.addSheet(sheetName);
        sheet.setValue(1, 2, QString("Mobile"));
        for (int i = 0; i < values.size(); ++i) sheet.setValue(i + 2, 2, values[i]);
        sheet.setValue(2, 1, QString("1234567890123"));  // another column
        const QString file = folder() + "/numbers.xlsx";
        book.saveAs(file);
        return file;
    }

    static void type(QLineEdit* box, const QString& text) {
        box->clear();
        QTest::keyClicks(box, text);
    }
    // Names the range B2:B<last> of the file and presses "P&rocess".
    void process(frmExcelMessaging& form, const QString& file, int last, const QString& sheet = "Mobiles") {
        form.txtExcelFile->setText(file);
        type(form.txtSheetName, sheet);
        type(form.txtNumberColumn, " b ");
        type(form.txtStartRow, "2");
        type(form.txtEndRow, QString::number(last));
        form.btnProcess->click();
    }
    static QStringList listed(const frmExcelMessaging& form) {
        QStringList out;
        for (int i = 0; i < form.lstMobileNumbers->count(); ++i) out << form.lstMobileNumbers->item(i)->text();
        return out;
    }

    ChosenFile dialogs;
    RecordedGateway gateway;
};

TEST_F(ExcelMessagingTest, ProcessListsEachNumberOfTheRangeOnce) {
    frmExcelMessaging form;
    EXPECT_EQ(form.Caption(), "Excel Messaging Service");
    for (QLabel* label : {form.lblTotalNumbers, form.lblProcessedNumbers, form.lblStartDateTime,
                          form.lblCurrentDateTime, form.lblTotalCharacters})
        EXPECT_EQ(label->text(), "0");

    const QString file =
        workbook({QVariant(), 12345.0, 9876543210.0, QString("9123456789"), 9876543210.0, QString("12345")});
    dialogs.answer = file;
    form.cmdFileOpen->click();
    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_FALSE(dialogs.calls[0].save);
    EXPECT_EQ(dialogs.calls[0].filter, "Excel Files|*.xlsx");
    EXPECT_EQ(dialogs.calls[0].initDir, gAppPath);
    EXPECT_EQ(form.txtExcelFile->text(), file);
    dialogs.answer.clear();  // cancelled: the path stays
    form.cmdFileOpen->click();
    EXPECT_EQ(form.txtExcelFile->text(), file);

    // Rows 2 to 7: an empty cell, a five-digit number, a ten-digit number, another as text, the first
    // again and a five-digit text; the heading row and the other column are not read.
    messages.expect("Mobile number length less than 10");
    messages.expect("Mobile number length less than 10");
    process(form, file, 7);
    EXPECT_EQ(messages.shown().front().title, "Excel Messaging Service");
    EXPECT_EQ(messages.shown().front().icon(), MsgIcon::Critical);
    EXPECT_EQ(listed(form), QStringList({"9876543210", "9123456789"}));
    EXPECT_EQ(form.lblTotalNumbers->text(), "2");

    // The same range again adds nothing new.
    messages.expect("Mobile number length less than 10");
    messages.expect("Mobile number length less than 10");
    form.btnProcess->click();
    EXPECT_EQ(listed(form), QStringList({"9876543210", "9123456789"}));
    EXPECT_EQ(form.lblTotalNumbers->text(), "2");
}

TEST_F(ExcelMessagingTest, ARangeThatCannotBeReadIsRefused) {
    const QString file = workbook({9876543210.0});
    QFile old(folder() + "/old.xls");
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write(QByteArray::fromHex("d0cf11e0a1b11ae1") + QByteArray(504, '\0'));
    old.close();
    const struct {
        const char* what;
        QString file, sheet, column, first, last;
    } cases[] = {
        {"a missing worksheet", file, "Sheet1", "B", "2", "3"},
        {"a column that is not column letters", file, "Mobiles", "2", "2", "3"},
        {"a cell for a column", file, "Mobiles", "B2", "2", "3"},
        {"a row that is no number", file, "Mobiles", "B", "2", "x"},
        {"an old binary workbook", old.fileName(), "Mobiles", "B", "2", "3"},
        {"no file", folder() + "/none.xlsx", "Mobiles", "B", "2", "3"},
    };
    frmExcelMessaging form;
    form.lstMobileNumbers->addItem("9000000001");
    form.lblTotalNumbers->setText("1");
    for (const auto& c : cases) {
        form.txtExcelFile->setText(c.file);
        form.txtSheetName->setText(c.sheet);
        form.txtNumberColumn->setText(c.column);
        form.txtStartRow->setText(c.first);
        form.txtEndRow->setText(c.last);
        messages.expect("File unable to access");
        form.btnProcess->click();
        EXPECT_EQ(messages.shown().back().prompt, "File unable to access") << c.what;
        EXPECT_EQ(messages.shown().back().icon(), MsgIcon::Critical) << c.what;
        EXPECT_EQ(messages.shown().back().title, "Excel Messaging Service") << c.what;
        EXPECT_EQ(form.lstMobileNumbers->count(), 1) << c.what;
        EXPECT_EQ(form.lblTotalNumbers->text(), "1") << c.what;
    }
}

TEST_F(ExcelMessagingTest, StartSendHandsTheTrimmedMessageToEveryNumber) {
    frmExcelMessaging form;
    process(form, workbook({9876543210.0, QString("9123456789"), 9000000003.0}), 4);
    ASSERT_EQ(form.lstMobileNumbers->count(), 3);
    form.txtMessage->setFocus();
    QTest::keyClicks(form.txtMessage, "  Don't miss  ");
    EXPECT_EQ(form.lblTotalCharacters->text(), "10");

    messages.expect("Sucessfully Send SMS");
    form.cmdExcelSMS->click();
    EXPECT_EQ(messages.shown().back().icon(), MsgIcon::Information);
    EXPECT_EQ(messages.shown().back().title, "Excel Messaging Service");
    ASSERT_EQ(gateway.record.made, 1);
    ASSERT_EQ(gateway.record.sent.size(), 3u);
    QStringList numbers;
    for (const SentSms& s : gateway.record.sent) {
        numbers << s.number;
        EXPECT_EQ(s.message, "Don't miss");
        EXPECT_EQ(s.user, "shop");
        EXPECT_EQ(s.password, "s3cret");
        EXPECT_EQ(s.sender, "KAVROL");
    }
    EXPECT_EQ(numbers, QStringList({"9876543210", "9123456789", "9000000003"}));
    EXPECT_EQ(form.lblTotalNumbers->text(), "3");
    EXPECT_EQ(form.lblProcessedNumbers->text(), "3");
    EXPECT_EQ(form.stbPanel2->text(), "3");
    EXPECT_EQ(form.prbTotalNumbers->maximum(), 3);
    EXPECT_EQ(form.prbTotalNumbers->value(), 3);
    EXPECT_NE(form.lblStartDateTime->text(), "0");
    EXPECT_NE(form.lblCurrentDateTime->text(), "0");

    // A second run starts the bar again.
    messages.expect("Sucessfully Send SMS");
    form.cmdExcelSMS->click();
    EXPECT_EQ(gateway.record.sent.size(), 6u);
    EXPECT_EQ(form.prbTotalNumbers->value(), 3);
    EXPECT_EQ(form.lblProcessedNumbers->text(), "3");
}

TEST_F(ExcelMessagingTest, AFailingSendStopsTheRunWithoutAClosingMessage) {
    // The HTTP client, against a provider on 127.0.0.1 that fails the third number.
    setSmsGatewayFactory({});
    FakeSmsProvider provider;
    writeGatewaySettings(provider.url("/send?u={user}&p={password}&from={sender}&to={number}&text={message}"),
                         provider.url("/balance"));
    provider.answer(200, "OK");
    provider.answer(200, "OK");
    provider.answer(500, "down");
    frmExcelMessaging form;
    process(form, workbook({9000000001.0, 9000000002.0, 9000000003.0, 9000000004.0}), 5);
    ASSERT_EQ(form.lstMobileNumbers->count(), 4);
    form.txtMessage->setPlainText("Offer");
    form.cmdExcelSMS->click();  // no message expected
    ASSERT_EQ(provider.targets.size(), 3) << "the fourth number is never sent";
    EXPECT_EQ(provider.targets[0], "/send?u=shop&p=s3cret&from=KAVROL&to=9000000001&text=Offer");
    EXPECT_EQ(provider.targets[2], "/send?u=shop&p=s3cret&from=KAVROL&to=9000000003&text=Offer");
    EXPECT_EQ(form.lblProcessedNumbers->text(), "2");
    EXPECT_EQ(form.prbTotalNumbers->value(), 2);
    EXPECT_EQ(form.prbTotalNumbers->maximum(), 4);
    const Recordset logged = query("SELECT FormName, ModuleName, ErrDescription FROM ERRENTRY");
    ASSERT_EQ(logged.RecordCount(), 1);
    EXPECT_EQ(logged["FormName"].text(), "frmExcelMessaging");
    EXPECT_EQ(logged["ModuleName"].text(), "cmdExcelSMS_Click");
    EXPECT_EQ(logged["ErrDescription"].text(), "The SMS gateway at 127.0.0.1 answered with HTTP status 500");
}

TEST_F(ExcelMessagingTest, StartSendRefusesAnEmptyMessageAndEndsAnEmptyList) {
    frmExcelMessaging form;
    form.txtMessage->setPlainText(" \n ");
    EXPECT_EQ(form.lblTotalCharacters->text(), "0");
    messages.expect("Message Should not be Empty");
    form.cmdExcelSMS->click();
    EXPECT_EQ(messages.shown().back().icon(), MsgIcon::Information);
    EXPECT_EQ(messages.shown().back().title, "Excel Messaging Service");
    EXPECT_EQ(gateway.record.made, 0);
    EXPECT_EQ(form.lblStartDateTime->text(), "0");

    // A message and no numbers: nothing goes, and the run ends as a full one does.
    form.txtMessage->setPlainText("Hello");
    messages.expect("Sucessfully Send SMS");
    form.cmdExcelSMS->click();
    EXPECT_TRUE(gateway.record.sent.empty());
    EXPECT_EQ(form.lblProcessedNumbers->text(), "0");
    EXPECT_EQ(form.prbTotalNumbers->value(), 0);
}

TEST_F(ExcelMessagingTest, TheMainToolBarOpensItForAnAdministratorOnly) {
    Screens::clear();
    Screens::registerBuiltScreens();
    gUserType = 2;
    auto* main = new frmMainKD;
    gMainForm = main;
    main->ensureLoaded();
    // From the tool bar, or from anywhere else.
    const std::function<void()> opens[] = {
        [main] { main->Toolbar1_ButtonClick("SMS"); },
        [] { EXPECT_FALSE(Screens::show("frmExcelMessaging", Screens::Mode::Modeless)); },
    };
    for (const auto& open : opens) {
        messages.clear();
        messages.expect("Access Denied");
        open();
        ASSERT_EQ(messages.shown().size(), 1u);
        EXPECT_EQ(messages.shown()[0].title, "Warning");
        EXPECT_EQ(messages.shown()[0].icon(), MsgIcon::Critical);
        EXPECT_EQ(Screens::existing("frmExcelMessaging"), nullptr);
    }

    gUserType = 1;
    main->Toolbar1_ButtonClick("SMS");
    QWidget* screen = Screens::existing("frmExcelMessaging");
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->isHidden());
    // "&Close" unloads it at once.
    static_cast<frmExcelMessaging*>(screen)->cmdClose->click();
    EXPECT_TRUE(static_cast<frmExcelMessaging*>(screen)->isUnloaded());
    Screens::clear();
}

}  // namespace
}  // namespace kavrol::test
