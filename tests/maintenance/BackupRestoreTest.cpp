#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QTest>

#include "core/Passwords.h"
#include "maintenance/frmBackUp.h"
#include "maintenance/frmBackupControls.h"
#include "maintenance/frmRestore.h"
#include "maintenance/modBackup.h"
#include "platform/CommonDialog.h"
#include "platform/Program.h"
#include "support/Fixture.h"

namespace kavrol::test {
namespace {

class Dialogs : public FileDialogHandler {
  public:
    QString choose(const FileDialogCall& call) override {
        calls.push_back(call);
        return answer;
    }
    QString answer;
    std::vector<FileDialogCall> calls;
};

class BackupRestoreTest : public KavrolTest {
  protected:
    void SetUp() override {
        KavrolTest::SetUp();
        setEndHandler([this](int) { ++ended; });
        setFileDialogHandler(&dialogs);
    }
    void TearDown() override {
        setFileDialogHandler(nullptr);
        setEndHandler(nullptr);
        KavrolTest::TearDown();
    }
    static void runCountdown(BackupRestoreForm* form) {
        for (int i = 0; i < 11; ++i) form->Timer1_Timer();
    }
    void asClerkWithoutRights() {
        exec("INSERT INTO USERRIGHTS (UserCode, LogInName, UserName, LogInPass, UserType) VALUES (7, 'c', 'c', ?, 2)",
             {hashPassword("x")});
        gUserCode = 7;
        gUserType = 2;
    }
    QString backupFolder() const { return folder() + "/Backup"; }
    int marker() { return scalar("SELECT COUNT(*) FROM ERRENTRY WHERE ErrDescription = 'marker'").toInt(); }
    void addMarker() { exec("INSERT INTO ERRENTRY (ErrNo, ErrDescription) VALUES (1, 'marker')"); }

    int ended = 0;
    Dialogs dialogs;
};

TEST_F(BackupRestoreTest, BackupNamesCarryTheMomentAndNeverOverwrite) {
    const QDateTime at(QDate(2024, 3, 5), QTime(7, 8, 9));
    EXPECT_EQ(BackupStamp(at), "05032024070809");
    EXPECT_EQ(BackupFileName(at), "Kavrol_05032024070809.Bak");
    EXPECT_EQ(BackupFileName(QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59))), "Kavrol_31122024235959.Bak");
    QDir().mkpath(backupFolder());
    EXPECT_EQ(FreeBackupPath(backupFolder(), "Kavrol_1.Bak"), backupFolder() + "/Kavrol_1.Bak");
    QFile(backupFolder() + "/Kavrol_1.Bak").open(QIODevice::WriteOnly);
    EXPECT_EQ(FreeBackupPath(backupFolder(), "Kavrol_1.Bak"), backupFolder() + "/Kavrol_1_2.Bak");
}

TEST_F(BackupRestoreTest, TheBackupScreenCopiesTheDataFileAndRunsItsCountdown) {
    frmBackUp form;
    EXPECT_EQ(form.Caption(), "Backup Data");
    const QString path = form.txtPath->toPlainText();
    EXPECT_TRUE(QRegularExpression("/Backup/Kavrol_\\d{14}\\.Bak$").match(path).hasMatch()) << path.toStdString();
    EXPECT_EQ(form.ProgressBar1->maximum(), 10);
    EXPECT_FALSE(QDir(backupFolder()).exists());
    addMarker();

    messages.expect("Are you sure to take Backup?", vbYes);
    QTest::keyClick(&form, Qt::Key_F6);
    EXPECT_EQ(messages.shown().back().title, "Backup Data");
    // The backup folder is made, and the copy is there at once, before the countdown.
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_TRUE(IsKavrolDataFile(path));
    EXPECT_TRUE(form.Timer1.isActive());
    EXPECT_EQ(form.ProgressBar1->value(), 0);
    for (int i = 0; i < 10; ++i) form.Timer1_Timer();
    EXPECT_EQ(form.ProgressBar1->value(), 10);
    messages.expect("Backup Created Successfully!");
    form.Timer1_Timer();
    EXPECT_FALSE(form.Timer1.isActive());
    EXPECT_FALSE(form.isUnloaded());

    // The same path again meets the replace question.
    messages.expect("Are you sure to take Backup?", vbYes);
    messages.expect("File with the same name exists. Overwrite ?", vbNo);
    form.btnBackup_Click();
    EXPECT_FALSE(form.Timer1.isActive());
    // The copy holds what the data file held: open it and look (on a server it is the server's dump).
    if (onServer()) return;
    {
        Connection copy;
        copy.Open("DRIVER=QSQLITE;DATABASE=" + path, {}, {});
        EXPECT_EQ(copy.OpenRecordset("SELECT COUNT(*) FROM ERRENTRY WHERE ErrDescription = 'marker'").Fields(0).toInt(),
                  1);
    }
}

TEST_F(BackupRestoreTest, TheBackupRefusesAMissingFolderAndUsersWithoutTheRight) {
    frmBackUp form;
    dialogs.answer = folder() + "/nowhere/mine.Bak";
    form.btnChange_Click();
    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_TRUE(dialogs.calls[0].save);
    EXPECT_EQ(dialogs.calls[0].filter, "Backup File|*.Bak");
    EXPECT_TRUE(dialogs.calls[0].fileName.startsWith("Kavrol "));
    EXPECT_EQ(form.txtPath->toPlainText(), dialogs.answer);

    messages.expect("Are you sure to take Backup?", vbYes);
    messages.expect("Folder Does not Exist.\rBackup operation terminated");
    form.btnBackup_Click();
    // The program folder's backup folder is made all the same.
    EXPECT_TRUE(QDir(backupFolder()).exists());
    EXPECT_FALSE(form.Timer1.isActive());

    asClerkWithoutRights();
    messages.expect(" Access Denied ");
    form.btnBackup_Click();
    EXPECT_EQ(messages.shown().back().icon(), MsgIcon::Critical);
    exec("INSERT INTO FORMRIGHTS (UserCode, FormName, DataSave) VALUES (7, 'frmBackUp', 1)");
    form.txtPath->setPlainText(backupFolder() + "/clerk.Bak");
    messages.expect("Are you sure to take Backup?", vbYes);
    form.btnBackup_Click();
    EXPECT_TRUE(QFile::exists(backupFolder() + "/clerk.Bak"));
}

TEST_F(BackupRestoreTest, ARestoreBringsTheBackupBackKeepsTheReplacedFileAndEndsTheProgram) {
    addMarker();
    QDir().mkpath(backupFolder());
    const QString backup = backupFolder() + "/before.Bak";
    backupDataFile(backup);
    // Work goes on after the backup.
    exec("INSERT INTO ERRENTRY (ErrNo, ErrDescription) VALUES (2, 'after')");

    frmRestore form;
    EXPECT_EQ(form.Caption(), "Restore Data");
    dialogs.answer = backup;
    form.btnChange_Click();
    EXPECT_FALSE(dialogs.calls.back().save);
    messages.expect("Are you sure to Restore the data ?", vbYes);
    QTest::keyClick(&form, Qt::Key_F7);
    EXPECT_TRUE(form.restorePending());
    EXPECT_FALSE(gConnection.isOpen());  // released before the countdown
    // Nothing is copied until the bar is full.
    for (int i = 0; i < 10; ++i) form.Timer1_Timer();
    EXPECT_EQ(ended, 0);
    messages.expect(
        "Restore Completed Successfully!\rIn order to take the effect of the restored Data\r"
        "Quiting the Application...\rSorry for the inconvient");
    form.Timer1_Timer();
    EXPECT_EQ(messages.shown().back().title, "Kavrol Ver2");
    EXPECT_EQ(ended, 1);

    // The next start opens the restored data: the row written after the backup is gone.
    gConnection.Open(gConnectionString, gDbUser, gDbPassword);
    EXPECT_EQ(marker(), 1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ERRENTRY WHERE ErrDescription = 'after'").toInt(), 0);
    // The file it replaced is kept as a backup, with that row.
    QStringList kept = QDir(backupFolder()).entryList({"Kavrol_*.Bak"}, QDir::Files);
    ASSERT_EQ(kept.size(), 1);
    EXPECT_TRUE(IsKavrolDataFile(backupFolder() + "/" + kept[0]));
    if (onServer()) return;
    Connection old;
    old.Open("DRIVER=QSQLITE;DATABASE=" + backupFolder() + "/" + kept[0], {}, {});
    EXPECT_EQ(old.OpenRecordset("SELECT COUNT(*) FROM ERRENTRY WHERE ErrDescription = 'after'").Fields(0).toInt(), 1);
}

TEST_F(BackupRestoreTest, TheRestoreAndItsOpenDialogStartInTheBackupFolderWithNoName) {
    frmRestore form;
    EXPECT_EQ(form.txtPath->toPlainText(), backupFolder() + "/");
    form.btnChange_Click();
    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_FALSE(dialogs.calls[0].save);
    EXPECT_EQ(dialogs.calls[0].initDir, backupFolder() + "/");
    EXPECT_EQ(dialogs.calls[0].fileName, "");
    // Cancelled: the path stays.
    EXPECT_EQ(form.txtPath->toPlainText(), backupFolder() + "/");
}

TEST_F(BackupRestoreTest, ARestoreRefusesWhatIsNoDataFileAndAMissingFile) {
    frmRestore form;
    // The screen starts on the backup folder, which is no file.
    messages.expect("Are you sure to Restore the data ?", vbYes);
    messages.expect("File Does not Found.\rRestore operation terminated");
    form.btnRestore_Click();
    EXPECT_TRUE(gConnection.isOpen());

    const QString junk = folder() + "/junk.Bak";
    QFile f(junk);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a data file at all");
    f.close();
    form.txtPath->setPlainText(junk);
    messages.expect("Are you sure to Restore the data ?", vbYes);
    messages.expect("The file is not a Kavrol data file.");
    form.btnRestore_Click();
    EXPECT_FALSE(form.restorePending());
    EXPECT_TRUE(gConnection.isOpen());
    EXPECT_FALSE(form.Timer1.isActive());

    messages.expect("Are you sure to Restore the data ?", vbNo);
    form.btnRestore_Click();
}

// A candidate made from the data as it is, changed by the test and backed up; the data is then put back.
TEST_F(BackupRestoreTest, ARestoreRefusesADamagedOrPartialFileAndChangesNothing) {
    addMarker();
    QDir().mkpath(backupFolder());
    const QString whole = backupFolder() + "/whole.Bak";
    backupDataFile(whole);
    const auto putBack = [&] {
        gConnection.Close();
        restoreDataFile(whole);
        gConnection.Open(gConnectionString, gDbUser, gDbPassword);
    };
    struct Case {
        const char* name;
        std::function<void()> change;                // on the data before the backup
        std::function<void(const QString&)> damage;  // on the backup file
        const char* refusal;
    };
    const Case cases[] = {
        {"damaged pages", [] {},
         [&](const QString& file) {
             if (onServer()) {
                 // The last compressed block of a dump is table data.
                 QFile f(file);
                 ASSERT_TRUE(f.open(QIODevice::ReadWrite));
                 const QByteArray bytes = f.readAll();
                 const qsizetype at = bytes.lastIndexOf(QByteArray("\x78\x9c", 2));
                 ASSERT_GT(at, 0);
                 f.seek(at + 4);
                 f.write(QByteArray(8, '\xa5'));
                 return;
             }
             // Garbage over the page of a table that holds rows (the names of the tables stay readable).
             qsizetype page = 0, pageSize = 0;
             {
                 Connection c;
                 c.Open("DRIVER=QSQLITE;DATABASE=" + file, {}, {});
                 page = c.OpenRecordset("SELECT rootpage FROM sqlite_master WHERE name = 'ACCMASTER'")[0].toInt();
                 pageSize = c.OpenRecordset("PRAGMA page_size")[0].toInt();
             }
             ASSERT_GT(page, 1);
             QFile f(file);
             ASSERT_TRUE(f.open(QIODevice::ReadWrite));
             f.seek((page - 1) * pageSize);
             f.write(QByteArray(64, '\xa5'));
         },
         "The file is damaged."},
        {"nine table names",
         [&] {
             for (const QString& table : QSqlDatabase::database(gConnection.name(), false).tables())
                 exec("DROP TABLE " + table);
             for (const char* table : {"CONTROLS", "COMPANY", "USERRIGHTS", "FORMRIGHTS", "ITEM", "SALES", "PURCHASE",
                                       "ACCMASTER", "ERRENTRY"})
                 exec(QString("CREATE TABLE %1 (x INTEGER)").arg(table));
             exec("INSERT INTO CONTROLS (x) VALUES (1)");
         },
         [](const QString&) {}, "The file is not a Kavrol data file.\rIt lacks the table ACCGROUP"},
        {"no settings row", [&] { exec("DELETE FROM CONTROLS"); }, [](const QString&) {},
         "The file is not a Kavrol data file.\rIt holds no settings row (CONTROLS)."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString candidate = folder() + "/candidate.Bak";
        QFile::remove(candidate);
        c.change();
        backupDataFile(candidate);
        putBack();
        c.damage(candidate);
        exec("INSERT INTO ERRENTRY (ErrNo, ErrDescription) VALUES (2, 'after')");
        const QStringList keptBefore = QDir(backupFolder()).entryList(QDir::Files);

        frmRestore form;
        form.txtPath->setPlainText(candidate);
        messages.expect("Are you sure to Restore the data ?", vbYes);
        messages.expect(QString(c.refusal));
        form.btnRestore_Click();
        EXPECT_TRUE(messages.shown().back().prompt.endsWith("\rRestore operation terminated"));
        EXPECT_EQ(messages.shown().back().icon(), MsgIcon::Critical);
        EXPECT_FALSE(form.restorePending());
        EXPECT_FALSE(form.Timer1.isActive());
        // The restore itself refuses it too.
        gConnection.Close();
        EXPECT_THROW(restoreDataFile(candidate), RuntimeError);
        gConnection.Open(gConnectionString, gDbUser, gDbPassword);
        EXPECT_EQ(marker(), 1);
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM ERRENTRY WHERE ErrDescription = 'after'").toInt(), 1);
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM CONTROLS").toInt(), 1);
        EXPECT_EQ(QDir(backupFolder()).entryList(QDir::Files), keptBefore);
        EXPECT_FALSE(IsKavrolDataFile(candidate));
        exec("DELETE FROM ERRENTRY WHERE ErrDescription = 'after'");
    }
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(IsKavrolDataFile(whole));
}

TEST_F(BackupRestoreTest, ClosingTheRestoreDuringItsCountdownCopiesNothingAndWorkGoesOn) {
    addMarker();
    QDir().mkpath(backupFolder());
    const QString backup = backupFolder() + "/b.Bak";
    backupDataFile(backup);
    exec("INSERT INTO ERRENTRY (ErrNo, ErrDescription) VALUES (2, 'after')");
    auto* form = new frmRestore;
    form->txtPath->setPlainText(backup);
    messages.expect("Are you sure to Restore the data ?", vbYes);
    form->btnRestore_Click();
    EXPECT_FALSE(gConnection.isOpen());
    QTest::keyClick(form, Qt::Key_F4);
    EXPECT_TRUE(gConnection.isOpen());
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ERRENTRY WHERE ErrDescription = 'after'").toInt(), 1);
    EXPECT_EQ(ended, 0);
}

TEST_F(BackupRestoreTest, AFailedRestoreLeavesTheDataFileAndReopensIt) {
    QDir().mkpath(backupFolder());
    const QString backup = backupFolder() + "/b.Bak";
    backupDataFile(backup);
    exec("INSERT INTO ERRENTRY (ErrNo, ErrDescription) VALUES (2, 'after')");
    frmRestore form;
    form.txtPath->setPlainText(backup);
    messages.expect("Are you sure to Restore the data ?", vbYes);
    form.btnRestore_Click();
    // The chosen file goes away before the bar is full.
    ASSERT_TRUE(QFile::remove(backup));
    for (int i = 0; i < 10; ++i) form.Timer1_Timer();
    messages.expect("Restore operation terminated");
    form.Timer1_Timer();
    EXPECT_EQ(ended, 0);
    ASSERT_TRUE(gConnection.isOpen());
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ERRENTRY WHERE ErrDescription = 'after'").toInt(), 1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ERRENTRY WHERE FormName = 'frmRestore'").toInt(), 1);
    EXPECT_TRUE(QDir(folder()).entryList({"*.part-*"}).isEmpty());
}

TEST_F(BackupRestoreTest, TheRestoreAsksForItsRight) {
    asClerkWithoutRights();
    frmRestore form;
    messages.expect(" Access Denied ");
    form.btnRestore_Click();
    EXPECT_EQ(messages.shown().back().title, "Restore Data");
    EXPECT_TRUE(gConnection.isOpen());
}

namespace {
// Records the permissions of the part-files (and their journals) in a folder while SQLite works on a
// statement.
struct PartWatch {
    QString folder;
    QSet<QString> seen;
    QFileDevice::Permissions others;  // any permission beyond the owner's seen on one
    static int onProgress(void* self) {
        auto* watch = static_cast<PartWatch*>(self);
        for (const QFileInfo& info : QDir(watch->folder).entryInfoList({"*.part-*"}, QDir::Files)) {
            watch->seen.insert(info.fileName());
            watch->others |= info.permissions() & ~(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                    QFileDevice::ReadUser | QFileDevice::WriteUser);
        }
        return 0;
    }
};
}  // namespace

TEST_F(BackupRestoreTest, TheBackupsPartFileIsOwnerOnlyWhileTheCopyIsWritten) {
    if (onServer()) GTEST_SKIP() << "the copy is written by the server's dump program";
    QDir().mkpath(backupFolder());
    const QVariant handle = QSqlDatabase::database(gConnection.name(), false).driver()->handle();
    ASSERT_STREQ(handle.typeName(), "sqlite3*");
    sqlite3* db = *static_cast<sqlite3* const*>(handle.data());
    PartWatch watch{backupFolder(), {}, {}};
    const mode_t umaskBefore = ::umask(022);
    sqlite3_progress_handler(db, 50, &PartWatch::onProgress, &watch);
    backupDataFile(backupFolder() + "/b.Bak");
    sqlite3_progress_handler(db, 0, nullptr, nullptr);
    ::umask(umaskBefore);
    // The part-file, and the journal SQLite keeps beside it.
    EXPECT_FALSE(watch.seen.isEmpty());
    EXPECT_EQ(watch.others, QFileDevice::Permissions());
    EXPECT_EQ(QFile(backupFolder() + "/b.Bak").permissions() &
                  ~(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser),
              QFileDevice::Permissions());
    EXPECT_TRUE(QDir(backupFolder()).entryList({"*.part-*"}).isEmpty());
}

TEST_F(BackupRestoreTest, TheNextBackupRemovesPartFilesLeftBehindButNotOneBeingWritten) {
    QDir().mkpath(backupFolder());
    const auto write = [&](const QString& name) {
        QFile f(backupFolder() + "/" + name);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("half a copy");
    };
    write("Kavrol_01012024100000.Bak.part-0a1b2c3d");  // left by a backup that crashed
    write("mine.Bak.part-99887766");
    write("notes.part-1");  // no part-file of this program
    write("Kavrol_01012024090000.Bak");
    write("writing.Bak.part-abcdef01");
    // Another counter's backup still writes this one: it holds the part-file's lock.
    QFile writing(backupFolder() + "/writing.Bak.part-abcdef01");
    ASSERT_TRUE(writing.open(QIODevice::ReadWrite));
    ASSERT_EQ(::flock(writing.handle(), LOCK_EX | LOCK_NB), 0);

    backupDataFile(backupFolder() + "/new.Bak");
    QStringList left = QDir(backupFolder()).entryList(QDir::Files);
    left.sort();
    EXPECT_EQ(left, QStringList({"Kavrol_01012024090000.Bak", "new.Bak", "notes.part-1", "writing.Bak.part-abcdef01"}));

    // Once that backup is gone, what it left goes with the next one.
    writing.close();
    backupDataFile(backupFolder() + "/new.Bak");
    EXPECT_FALSE(QFile::exists(backupFolder() + "/writing.Bak.part-abcdef01"));
}

// ---- backup settings ----

TEST_F(BackupRestoreTest, TheSettingsScreenOpensWithItsDefaultsAndSavesTheRow) {
    auto form = std::make_unique<frmBackupControls>();
    EXPECT_EQ(form->Caption(), "Backup Controls");
    EXPECT_FALSE(form->chkAutoBackupYN->isChecked());
    EXPECT_FALSE(form->chkSafetyBackupYN->isChecked());
    EXPECT_TRUE(form->optOnceInaDay->isChecked());
    EXPECT_TRUE(form->fraBackupOption->isEnabled());
    EXPECT_TRUE(form->txtBackupFileLocation->text().isEmpty());

    form->chkAutoBackupYN->setChecked(true);
    form->chkAutoBackupYN->setChecked(false);
    EXPECT_FALSE(form->fraBackupOption->isEnabled());
    form->chkAutoBackupYN->setChecked(true);
    form->optOnExit->setChecked(true);
    form->chkSafetyBackupYN->setChecked(true);
    form->txtBackupFileLocation->setText("/srv/shop backups/");
    messages.expect("Backup Information Updated Sucessfully");
    QTest::keyClick(form.get(), Qt::Key_F10);
    EXPECT_EQ(messages.shown().back().title, "Backup Controls");
    Recordset rs =
        query("SELECT AutoBackupYN, SafetyBackupYN, AutoBackupMethod, BackupFileLocation FROM BACKUPSETTINGS");
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs[0].toInt(), 1);
    EXPECT_EQ(rs[1].toInt(), 1);
    EXPECT_EQ(rs[2].toInt(), 2);
    EXPECT_EQ(rs[3].toString(), "/srv/shop backups/");

    // Opened again it shows the row; a method other than 1 shows "On Exit".
    exec("UPDATE BACKUPSETTINGS SET AutoBackupMethod = NULL, AutoBackupYN = 0, BackupFileLocation = '   '");
    auto again = std::make_unique<frmBackupControls>();
    EXPECT_TRUE(again->optOnExit->isChecked());
    EXPECT_FALSE(again->chkAutoBackupYN->isChecked());
    EXPECT_TRUE(again->fraBackupOption->isEnabled());
    EXPECT_TRUE(again->chkSafetyBackupYN->isChecked());
    EXPECT_TRUE(again->txtBackupFileLocation->text().isEmpty());

    dialogs.answer = folder() + "/picked.Bak";
    again->btnBrowse_Click();
    EXPECT_EQ(again->txtBackupFileLocation->text(), dialogs.answer);
    EXPECT_TRUE(dialogs.calls.back().save);
}

TEST_F(BackupRestoreTest, TheSettingsUpdateAsksForTheUpdateRight) {
    exec(
        "INSERT INTO BACKUPSETTINGS (AutoBackupYN, SafetyBackupYN, AutoBackupMethod, BackupFileLocation) "
        "VALUES (1, 0, 2, 'x')");
    asClerkWithoutRights();
    frmBackupControls form;
    messages.expect(" Access Denied ");
    form.btnUpdate_Click();
    EXPECT_EQ(scalar("SELECT BackupFileLocation FROM BACKUPSETTINGS").toString(), "x");
}

}  // namespace
}  // namespace kavrol::test
