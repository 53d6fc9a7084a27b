#include <QDir>
#include <QFile>
#include <QProcess>

#include "ShellFixture.h"
#include "app/frmMainKD.h"

namespace kavrol::test {
namespace {

class ErrorLogTest : public ShellTest {
  protected:
    void addError(int number, const QString& description, const QString& form) {
        exec(
            "INSERT INTO ERRENTRY (ErrNo, ErrDate, ErrTime, ErrDescription, FormName, ModuleName, UserCode) "
            "VALUES (?, ?, '10:11:12', ?, ?, 'Save_X', 100001)",
            {number, QDate(2024, 3, 5), description, form});
    }
    // A part of the workbook (it is a zip of XML parts).
    static QString part(const QString& file, const QString& name) {
        QProcess unzip;
        unzip.start("unzip", {"-p", file, name});
        if (!unzip.waitForFinished(10000)) return {};
        return QString::fromUtf8(unzip.readAllStandardOutput());
    }
    int rows() { return scalar("SELECT COUNT(*) FROM ERRENTRY").toInt(); }
};

// Answers the clearing question after another counter has logged an error.
class LoggingMeanwhile : public MessageHandler {
  public:
    explicit LoggingMeanwhile(MessageScript& script) : script_(script) {}
    int message(const MessageCall& call) override {
        if (call.prompt.startsWith("Do you want to Clear"))
            gConnection.Execute("INSERT INTO ERRENTRY (ErrNo, ErrDescription, FormName) VALUES (9, 'late', 'frmX')");
        return script_.message(call);
    }
    QString input(const InputCall& call) override { return script_.input(call); }

  private:
    MessageScript& script_;
};

TEST_F(ErrorLogTest, TheLogBecomesAProtectedWorkbookAndTheExportedRowsAreCleared) {
    gCoName = "Sri Traders";
    addError(13, "Type mismatch in `qty`", "frmSales");
    addError(94, "Invalid use of Null", "frmPurchase");
    frmMainKD* main = mainFor(100001, 1);
    const QString file = folder() + "/KvlV3Err.Log";
    dialogs.answer(file);
    LoggingMeanwhile meanwhile(messages);
    setMessageHandler(&meanwhile);
    messages.expect("Error Log Created Successfully\rPlease send the file to ");
    messages.expect("Do you want to Clear the Recordered Errors ?", vbYes);
    messages.expect("Error Log Cleared Sucessfully");
    main->menuClick("mnuSendErrorLog");
    setMessageHandler(&messages);

    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_TRUE(dialogs.calls[0].save);
    EXPECT_EQ(dialogs.calls[0].filter, "Log File|*.Log");
    EXPECT_EQ(dialogs.calls[0].fileName, "KvlV3Err");
    EXPECT_EQ(dialogs.calls[0].initDir, folder());  // the data folder
    EXPECT_EQ(messages.shown()[0].title, main->windowTitle());
    EXPECT_EQ(messages.shown()[1].title, "Kavrol");
    // The two exported rows are gone; the one logged since stays.
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(scalar("SELECT ErrDescription FROM ERRENTRY").toString(), "late");

    // Whatever its extension, the file is a workbook with one protected sheet "ErrorList".
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.read(2) == "PK");
    f.close();
    const QString book = part(file, "xl/workbook.xml");
    ASSERT_FALSE(book.isEmpty()) << "unzip is needed to read the workbook";
    EXPECT_TRUE(book.contains("name=\"ErrorList\""));
    const QString sheet = part(file, "xl/worksheets/sheet1.xml");
    EXPECT_TRUE(sheet.contains("<sheetProtection")) << sheet.toStdString();
    EXPECT_TRUE(sheet.contains("<mergeCell ref=\"A1:B1\""));
    const QString strings = part(file, "xl/sharedStrings.xml");
    for (const char* text : {"Sri Traders", "ErrNo", "ErrDescription", "Verified", "Type mismatch in `qty`",
                             "frmPurchase", "10:11:12", "Save_X"})
        EXPECT_TRUE(strings.contains(QString::fromUtf8(text))) << text;
    // Rows 3 and 4 carry the errors, with 0 under Verified.
    EXPECT_TRUE(sheet.contains("<c r=\"H3\"")) << sheet.toStdString();
    EXPECT_TRUE(sheet.contains("<c r=\"H4\""));
    EXPECT_FALSE(sheet.contains("<c r=\"H5\""));
    EXPECT_TRUE(sheet.contains("<v>13</v>"));
}

TEST_F(ErrorLogTest, NoKeepsTheRowsAndAnEmptyLogHasNothingToClear) {
    addError(5, "x", "frmA");
    frmMainKD* main = mainFor(100001, 1);
    dialogs.answer(folder() + "/one.Log");
    messages.expect("Error Log Created Successfully");
    messages.expect("Do you want to Clear the Recordered Errors ?", vbNo);
    main->CreateErrorLog();
    EXPECT_EQ(rows(), 1);

    exec("DELETE FROM ERRENTRY");
    dialogs.answer(folder() + "/empty.Log");
    messages.expect("Error Log Created Successfully");
    messages.expect("Do you want to Clear the Recordered Errors ?", vbYes);
    messages.expect("Nothing to Clear, No need to send the file");
    main->CreateErrorLog();
    EXPECT_TRUE(part(folder() + "/empty.Log", "xl/worksheets/sheet1.xml").contains("<c r=\"H2\""));
}

TEST_F(ErrorLogTest, ACancelledDialogWritesNothing) {
    addError(5, "x", "frmA");
    frmMainKD* main = mainFor(100001, 1);
    dialogs.answer("");
    main->CreateErrorLog();
    EXPECT_EQ(rows(), 1);
    EXPECT_TRUE(QDir(folder()).entryList({"*.Log", "*.xlsx"}).isEmpty());
}

TEST_F(ErrorLogTest, AWorkbookThatCannotBeWrittenIsLoggedAndNothingIsCleared) {
    addError(5, "x", "frmA");
    frmMainKD* main = mainFor(100001, 1);
    dialogs.answer(folder() + "/no/such/folder/x.Log");
    main->CreateErrorLog();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ERRENTRY WHERE ModuleName = 'CreateErrorLog'").toInt(), 1);
    EXPECT_EQ(rows(), 2);
}

}  // namespace
}  // namespace kavrol::test
