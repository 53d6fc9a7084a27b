#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QProgressBar>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>

#include "ShellFixture.h"
#include "app/frmMainKD.h"
#include "maintenance/modBackup.h"

namespace kavrol::test {
namespace {

class MainWindowTest : public ShellTest {
  protected:
    QStringList backups(const QString& dir) { return QDir(dir).entryList({"*.Bak"}, QDir::Files, QDir::Name); }
    void shortCutsOn() { exec("UPDATE CONTROLS SET MainScreenShortCutYN = 1"); }
    static QPoint at(const QWidget* w) { return frmMainKD::twipsPos(w); }
};

TEST_F(MainWindowTest, TheLoadFillsTheStatusBarAndTheInformationPanel) {
    gCoName = "Sri Traders";
    gCounterCode = 0;
    gWorkingDate = QDate(2024, 3, 5);
    frmMainKD* main = mainFor(100001, 1, "Administrator");
    EXPECT_EQ(main->windowTitle(), "Kavrol - on - Sri Traders");
    const QStringList panels{
        "Sri Traders", "", "Administrator", "F5 : Sales", "F6 : Purchase", QDate::currentDate().toString("dd/MM/yyyy"),
        "F1 : Help"};
    for (int i = 0; i < panels.size(); ++i) EXPECT_EQ(main->statusPanelText(i + 1), panels[i]) << i + 1;
    EXPECT_EQ(main->statusPanelText(8), QDate::currentDate().toString("dd/MM/yyyy"));
    EXPECT_FALSE(main->statusPanelText(9).isEmpty());
    // Short-cuts are off in a new data file: the information panel shows the working date.
    EXPECT_TRUE(main->picButton->isHidden());
    EXPECT_FALSE(main->picTime->isHidden());
    EXPECT_EQ(main->lblDate->text(), "05-Mar-2024");
    EXPECT_EQ(main->lblVersion2->text(), "3.10.0");
    EXPECT_TRUE(main->prbMain->isHidden());
    EXPECT_EQ(main->tvwMainWidth(), 1905);
    EXPECT_FALSE(main->hasBackgroundPicture());
    EXPECT_EQ(dynamic_cast<MainFormHooks*>(main), MainForm());
}

TEST_F(MainWindowTest, TheCounterPanelShowsTheCounterOrKeepsItsDesignText) {
    exec("INSERT INTO COUNTERMASTER (CounterCode, CounterName) VALUES (3, 'Front Desk')");
    gCounterCode = 3;
    EXPECT_EQ(mainFor(100001, 1)->statusPanelText(2), "Front Desk");
    gCounterCode = 4;
    EXPECT_EQ(mainFor(100001, 1)->statusPanelText(2), "Counter Name");
}

TEST_F(MainWindowTest, ShortCutSectionsOpenAndCloseWhereTheyBelong) {
    shortCutsOn();
    frmMainKD* main = mainFor(100001, 1);
    ASSERT_FALSE(main->picButton->isHidden());
    EXPECT_TRUE(main->picTime->isHidden());
    // A run begins with the Transaction section open.
    EXPECT_FALSE(main->tbTransaction->isHidden());
    EXPECT_EQ(at(main->tbTransaction), QPoint(30, 975));
    EXPECT_EQ(at(main->TransactionFrame), QPoint(30, 420));
    EXPECT_EQ(at(main->ReportFrame), QPoint(30, 5700));

    main->MasterFrame_Click();
    EXPECT_FALSE(main->tbMaster->isHidden());
    EXPECT_TRUE(main->tbTransaction->isHidden());
    EXPECT_EQ(at(main->tbMaster), QPoint(50, 440));
    EXPECT_EQ(at(main->TransactionFrame), QPoint(30, 6700));
    EXPECT_EQ(at(main->ReportFrame), QPoint(30, 7200));

    main->ReportFrame_Click();  // from another section
    EXPECT_FALSE(main->tbReports->isHidden());
    EXPECT_TRUE(main->tbMaster->isHidden());
    EXPECT_EQ(at(main->tbReports), QPoint(30, 1500));
    EXPECT_EQ(at(main->TransactionFrame), QPoint(30, 420));
    EXPECT_EQ(at(main->ReportFrame), QPoint(30, 900));

    main->ReportFrame_Click();  // the open section closes
    EXPECT_TRUE(main->tbReports->isHidden());
    // The Master flag was left at 1: the next click only closes the closed section, the one after opens it.
    main->MasterFrame_Click();
    EXPECT_TRUE(main->tbMaster->isHidden());
    EXPECT_EQ(main->masterFlag(), 0);
    main->MasterFrame_Click();
    EXPECT_FALSE(main->tbMaster->isHidden());
    main->MasterFrame_Click();
    EXPECT_TRUE(main->tbMaster->isHidden());
    EXPECT_EQ(at(main->ReportFrame), QPoint(30, 900));

    main->ReportFrame_Click();  // from the closed panel: the headers stay
    EXPECT_EQ(at(main->tbReports), QPoint(50, 1440));
    EXPECT_EQ(at(main->ReportFrame), QPoint(30, 900));

    // A click on a header's caption runs its section command.
    QTest::mouseClick(main->TransactionFrame->findChild<QLabel*>("Label3"), Qt::LeftButton);
    EXPECT_FALSE(main->tbTransaction->isHidden());
    EXPECT_TRUE(main->tbReports->isHidden());
}

TEST_F(MainWindowTest, CounterMasterAndSalesManButtonsRefuseNonAdministrators) {
    standIn("frmCounterMaster");
    frmMainKD* main = mainFor(5, 2);
    messages.expect("Access denied");
    main->tbMaster_ButtonClick(7);
    EXPECT_EQ(messages.shown().back().title, "Warning");
    messages.expect("Access denied");
    main->tbMaster_ButtonClick(8);
    EXPECT_EQ(StandInScreen::made, 0);
    // The menu item does not ask the user type.
    main->menuClick("mnuCounterMaster");
    EXPECT_EQ(StandInScreen::made, 1);
}

TEST_F(MainWindowTest, TheDatePanelChangesTheWorkingDate) {
    frmMainKD* main = mainFor(100001, 1);
    gWorkingDate = QDate(2024, 3, 5);
    const struct {
        const char* typed;
        QDate expected;
        bool wrong;
    } cases[] = {{"17/08/2023", {2023, 8, 17}, false},
                 {"1-2-2024", {2024, 2, 1}, false},
                 {"12 Jan 2022", {2022, 1, 12}, false},
                 {"31/02/2024", QDate::currentDate(), true},
                 {"tomorrow", QDate::currentDate(), true}};
    for (const auto& c : cases) {
        messages.expectInput("Enter Date : ", c.typed);
        if (c.wrong) messages.expect("Wrong date");
        main->stbMessage_PanelClick(6);
        EXPECT_EQ(messages.shown()[messages.shown().size() - (c.wrong ? 2 : 1)].title, "Current Date");
        EXPECT_EQ(gWorkingDate, c.expected) << c.typed;
        EXPECT_EQ(main->statusPanelText(6), c.expected.toString("dd/MM/yyyy")) << c.typed;
    }
    // Cancel or an empty answer keep the working date.
    gWorkingDate = QDate(2024, 3, 5);
    messages.expectInput("Enter Date : ", "");
    main->stbMessage_PanelClick(6);
    EXPECT_EQ(gWorkingDate, QDate(2024, 3, 5));
    // The box offers the working date; other panels do nothing.
    EXPECT_EQ(messages.shown().back().prompt, "Enter Date : ");
    main->stbMessage_PanelClick(5);
    // A click on the panel itself asks too.
    messages.expectInput("Enter Date : ", "01/01/2025");
    QTest::mouseClick(main->stbMessage->findChild<QLabel*>("stbMessage_6"), Qt::LeftButton);
    EXPECT_EQ(gWorkingDate, QDate(2025, 1, 1));
}

TEST_F(MainWindowTest, TheAdministratorSetsAndRemovesTheBackgroundPicture) {
    const QString picture = folder() + "/shop.jpg";
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::blue);
    ASSERT_TRUE(image.save(picture, "JPG"));
    frmMainKD* main = mainFor(100001, 1);
    main->MDIForm_MouseDown(Qt::LeftButton);  // nothing
    dialogs.answer(picture);
    messages.expect("Are you sure to Make this Picture as Background", vbYes);
    messages.expect("Successfully applied the background image");
    main->MDIForm_MouseDown(Qt::RightButton);
    EXPECT_EQ(dialogs.calls.back().filter, "Picture File|*.JPG");
    EXPECT_TRUE(QFile::exists(folder() + "/Kavrol.JPG"));
    EXPECT_TRUE(main->hasBackgroundPicture());
    // The next start shows it.
    EXPECT_TRUE(mainFor(100001, 1)->hasBackgroundPicture());

    dialogs.answer("");
    messages.expect("Want to remove the backgrpound image", vbYes);
    messages.expect("Sucessfully removed the background image file");
    main->MDIForm_MouseDown(Qt::RightButton);
    EXPECT_FALSE(QFile::exists(folder() + "/Kavrol.JPG"));
    EXPECT_FALSE(main->hasBackgroundPicture());

    // Removing a picture that is not there is logged, and nothing is said.
    dialogs.answer("");
    messages.expect("Want to remove the backgrpound image", vbYes);
    main->MDIForm_MouseDown(Qt::RightButton);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ERRENTRY WHERE ModuleName = 'MDIForm_MouseDown'").toInt(), 1);

    // Other user types cannot.
    gUserType = 2;
    main->MDIForm_MouseDown(Qt::RightButton);
}

TEST_F(MainWindowTest, ExitAsksAndNoKeepsTheWindow) {
    frmMainKD* main = mainFor(100001, 1);
    main->show();
    messages.expect("Want to exit from Kavrol", vbNo);
    main->menuClick("mnuExit");
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(messages.shown().back().title, "Kavrol");
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(gConnection.isOpen());

    messages.expect("Want to exit from Kavrol", vbYes);
    main->close();
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(gConnection.isOpen());
    EXPECT_TRUE(gMainForm.isNull());
}

TEST_F(MainWindowTest, ExitTakesTheAutomaticBackupIntoTheSettingsFolder) {
    exec(
        "INSERT INTO BACKUPSETTINGS (AutoBackupYN, SafetyBackupYN, AutoBackupMethod, BackupFileLocation) "
        "VALUES (1, 0, 2, '   ')");
    frmMainKD* main = mainFor(100001, 1);
    // A blank location means the program folder's Backup folder, made when the window opened.
    const QString folderPath = QDir(folder()).filePath("Backup");
    EXPECT_TRUE(QDir(folderPath).exists());
    EXPECT_EQ(main->backupFolder(), folderPath);
    exec("INSERT INTO ERRENTRY (ErrNo, ErrDescription) VALUES (1, 'marker')");

    // The settings are read once: a change now does not change this exit.
    exec("UPDATE BACKUPSETTINGS SET AutoBackupYN = 0");
    messages.expect("Want to exit from Kavrol", vbYes);
    messages.expect("Do you like to take a backup", vbYes);
    messages.expect("Backup Process Completed");
    main->show();
    main->close();
    EXPECT_EQ(messages.shown()[1].title, "Backup");
    EXPECT_EQ(ended, 1);
    const QStringList files = backups(folderPath);
    ASSERT_EQ(files.size(), 1);
    EXPECT_TRUE(QRegularExpression("^Kavrol_\\d{14}\\.Bak$").match(files[0]).hasMatch()) << files[0].toStdString();
    // On a server the copy is the server's dump, which is known as well.
    EXPECT_TRUE(IsKavrolDataFile(QDir(folderPath).filePath(files[0])));
    EXPECT_GT(QFileInfo(QDir(folderPath).filePath(files[0])).size(), 0);

    // A second exit in the same second keeps both copies.
    gConnection.Open(gConnectionString, gDbUser, gDbPassword);
    exec("UPDATE BACKUPSETTINGS SET AutoBackupYN = 1");
    auto* second = mainFor(100001, 1);
    messages.expect("Want to exit from Kavrol", vbYes);
    messages.expect("Do you like to take a backup", vbYes);
    messages.expect("Backup Process Completed");
    second->close();
    EXPECT_GE(backups(folderPath).size(), 2);
}

TEST_F(MainWindowTest, NoBackupQuestionForTheDailyMethodOrWithoutASwitch) {
    for (const char* values : {"1, 0, 1", "0, 0, 2"}) {
        exec("DELETE FROM BACKUPSETTINGS");
        exec(QString("INSERT INTO BACKUPSETTINGS (AutoBackupYN, SafetyBackupYN, AutoBackupMethod, BackupFileLocation) "
                     "VALUES (%1, '')")
                 .arg(values));
        frmMainKD* main = mainFor(100001, 1);
        messages.expect("Want to exit from Kavrol", vbYes);
        main->close();
        gConnection.Open(gConnectionString, gDbUser, gDbPassword);
    }
    EXPECT_EQ(ended, 2);
}

TEST_F(MainWindowTest, AFailedExitBackupIsReportedAndTheWindowStillCloses) {
    const QString gone = folder() + "/gone";
    exec(
        "INSERT INTO BACKUPSETTINGS (AutoBackupYN, SafetyBackupYN, AutoBackupMethod, BackupFileLocation) "
        "VALUES (1, 0, 2, ?)",
        {gone});
    frmMainKD* main = mainFor(100001, 1);
    main->show();
    ASSERT_TRUE(QDir(gone).removeRecursively());
    messages.expect("Want to exit from Kavrol", vbYes);
    messages.expect("Do you like to take a backup", vbYes);
    messages.expect("Backup process failed");
    main->close();
    EXPECT_EQ(messages.shown().back().icon(), MsgIcon::Critical);
    EXPECT_FALSE(main->isVisible());
    EXPECT_EQ(ended, 0);  // the closing steps do not run; the run ends with its last window
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ERRENTRY WHERE ModuleName = 'MDIForm_Unload'").toInt(), 1);
}

TEST_F(MainWindowTest, OtherScreensReachTheStatusBarAndProgressBar) {
    frmMainKD* main = mainFor(100001, 1);
    MainFormHooks* hooks = MainForm();
    ASSERT_NE(hooks, nullptr);
    hooks->setStatusPanelText(1, "Refreshing...");
    EXPECT_EQ(main->statusPanelText(1), "Refreshing...");
    hooks->setStatusBarVisible(false);
    hooks->progressBar()->show();
    EXPECT_TRUE(main->stbMessage->isHidden());
    EXPECT_FALSE(main->prbMain->isHidden());
}

}  // namespace
}  // namespace kavrol::test
