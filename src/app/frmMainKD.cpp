#include "app/frmMainKD.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMouseEvent>
#include <QPixmap>
#include <QProgressBar>
#include <QStatusBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/Version.h"
#include "core/NumText.h"
#include "core/Public_Dec.h"
#include "maintenance/modBackup.h"
#include "platform/CommonDialog.h"
#include "platform/FormBase.h"
#include "platform/MsgBox.h"
#include "platform/Program.h"

namespace kavrol {

namespace {

const char* kObject = "frmMainKD";

// A date as the user types it: day before month, with digits or month names.
QDate parseTypedDate(const QString& typed) {
    const QString t = typed.trimmed().simplified();
    if (t.isEmpty()) return {};
    static const char* const formats[] = {"d/M/yyyy",    "d-M-yyyy",    "d.M.yyyy",     "d/M/yy",     "d-M-yy",
                                          "d.M.yy",      "d-MMM-yyyy",  "d MMM yyyy",   "d/MMM/yyyy", "d-MMMM-yyyy",
                                          "d MMMM yyyy", "MMM d, yyyy", "MMMM d, yyyy", "MMM d yyyy", "MMMM d yyyy",
                                          "yyyy-MM-dd",  "d-MMM-yy",    "d MMM yy",     "dMMyyyy",    "ddMMyy"};
    const QLocale c = QLocale::c();
    for (const char* f : formats) {
        const QString format = QString::fromLatin1(f);
        QDate d = c.toDate(t, format);
        if (!d.isValid()) continue;
        // Two-digit years fall into this century, as users mean them.
        if (format.count(QLatin1Char('y')) == 2 && d.year() < 1950) d = d.addYears(100);
        return d;
    }
    return {};
}

QString shortDate(const QDate& d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }

// The background picture: "Kavrol.Jpg" in the program folder, whatever the case of its name.
QString pictureFile() {
    const QDir dir(gAppPath);
    for (const QString& name : dir.entryList(QDir::Files))
        if (name.compare(QLatin1String("Kavrol.Jpg"), Qt::CaseInsensitive) == 0) return dir.filePath(name);
    return dir.filePath(QStringLiteral("Kavrol.JPG"));
}

}  // namespace

frmMainKD::frmMainKD(QWidget* parent) : QMainWindow(parent), area_(new QMdiArea) {
    setObjectName(QStringLiteral("frmMainKD"));
    setWindowTitle(QStringLiteral("Kavrol"));
    area_->setObjectName(QStringLiteral("mdiArea"));
    area_->viewport()->installEventFilter(this);

    auto* central = new QWidget(this);
    auto* rows = new QVBoxLayout(central);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    auto* columns = new QHBoxLayout;
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(0);
    rows->addLayout(columns, 1);

    buildShortCuts();
    columns->addWidget(picButton);
    columns->addWidget(picTime);
    columns->addWidget(area_, 1);

    prbMain = new ProgressBar(central);
    prbMain->setObjectName(QStringLiteral("prbMain"));
    prbMain->hide();
    rows->addWidget(prbMain);

    // Never shown; report screens read its width.
    tvwMain = new QTreeWidget(central);
    tvwMain->setObjectName(QStringLiteral("tvwMain"));
    tvwMain->setFixedWidth(1905 / 15);
    tvwMain->hide();

    setCentralWidget(central);
    setMdiArea(area_);
    buildMenus();
    buildStatusBar();
    resize(1024, 720);
}

frmMainKD::~frmMainKD() {
    if (mdiArea() == area_) setMdiArea(nullptr);
}

void frmMainKD::buildStatusBar() {
    stbMessage = new QStatusBar(this);
    stbMessage->setObjectName(QStringLiteral("stbMessage"));
    stbMessage->setSizeGripEnabled(false);
    const QStringList design{QStringLiteral("Company Name"),
                             QStringLiteral("Counter Name"),
                             QStringLiteral("User Name"),
                             QStringLiteral("F5 : Sales"),
                             QStringLiteral("F6 : Purchase"),
                             QStringLiteral("F7 : Stock"),
                             QStringLiteral("F1 : Help"),
                             QString(),
                             QString()};
    for (int i = 0; i < design.size(); ++i) {
        auto* panel = new QLabel(design[i], stbMessage);
        panel->setObjectName(QStringLiteral("stbMessage_%1").arg(i + 1));
        panel->setFrameShape(QFrame::StyledPanel);
        panel->setMargin(2);
        panel->installEventFilter(this);
        stbMessage->addPermanentWidget(panel, i == 0 ? 3 : 1);
        panels_ << panel;
    }
    // Panels 8 and 9 keep the system date and time themselves.
    auto tick = [this] {
        const QDateTime now = QDateTime::currentDateTime();
        panels_[7]->setText(shortDate(now.date()));
        panels_[8]->setText(now.time().toString(QStringLiteral("HH:mm:ss")));
    };
    tick();
    clock_.setInterval(1000);
    connect(&clock_, &QTimer::timeout, this, tick);
    clock_.start();
    setStatusBar(stbMessage);
}

// ---- hooks ----

QString frmMainKD::statusPanelText(int panel) const {
    return panel >= 1 && panel <= panels_.size() ? panels_[panel - 1]->text() : QString();
}

void frmMainKD::setStatusPanelText(int panel, const QString& text) {
    ensureLoaded();
    if (panel >= 1 && panel <= panels_.size()) panels_[panel - 1]->setText(text);
}

bool frmMainKD::isStatusBarVisible() const { return !stbMessage->isHidden(); }

void frmMainKD::setStatusBarVisible(bool visible) {
    ensureLoaded();
    stbMessage->setVisible(visible);
}

ProgressBar* frmMainKD::progressBar() {
    ensureLoaded();
    return prbMain;
}

// ---- load ----

void frmMainKD::ensureLoaded() {
    if (loaded_ || loading_) return;
    loading_ = true;
    MDIForm_Load();
    loading_ = false;
    loaded_ = true;
}

void frmMainKD::showMain() {
    ensureLoaded();
    showMaximized();
    activateWindow();
}

void frmMainKD::MDIForm_Load() {
    bool failed = false;
    try {
        panels_[5]->setText(shortDate(QDate::currentDate()));
        masterFlag_ = 0;
        transactionFlag_ = 0;
        panels_[0]->setText(gCoName);
        if (gCounterCode <= 0) {
            panels_[1]->clear();
        } else if (GetData(QStringLiteral("COUNTERMASTER"), QStringLiteral("CounterCode"), gCounterCode, QString())) {
            panels_[1]->setText(gLookupName);
        }
        panels_[2]->setText(gUserName);
        loadBackground();
        setWindowTitle(QStringLiteral("Kavrol - on - ") + gCoName);

        const Recordset rs = gConnection.OpenRecordset(QStringLiteral("SELECT MainScreenShortCutYN FROM CONTROLS"));
        if (!rs.eof() && !rs[0].isNull() && Val(rs[0].text()) == 1) {
            picTime->hide();
            picButton->show();
            TransactionFrame_Click();
        } else {
            picTime->show();
            picButton->hide();
            lblDate->setText(gWorkingDate.toString(QStringLiteral("dd-MMM-yyyy")));
            lblTime->setText(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
        }
        Backup_Settings();
        unsetCursor();
    } catch (...) {
        failed = true;
        Err.setFrom(std::current_exception());
        ErrorHandler(QString::fromLatin1(kObject), QStringLiteral("MDIForm_Load"));
    }
    // A failed load still narrows the menus to what the user may see.
    guarded(kObject, "MDIForm_Load", [&] {
        if (gUserCode != BuiltInUserCode) Set_Menus();
        if (gUserCode == BuiltInUserCode) {
            const bool batchOrExpiry = CONTROLS.BatchNumberYN || CONTROLS.ExpDateYN;
            menuItem(QStringLiteral("mnuPharmaStockReport"))->setVisible(batchOrExpiry);
            menuItem(QStringLiteral("mnuExpiryReport"))->setVisible(batchOrExpiry);
            menuItem(QStringLiteral("mnuUserRights"))->setVisible(true);
        } else {
            menuItem(QStringLiteral("mnuUserRights"))->setVisible(false);
        }
    });
    if (failed) return;
    lblVersion1->setText(programVersion());
    lblVersion2->setText(programVersion());
}

void frmMainKD::Backup_Settings() {
    guarded(kObject, "Backup_Settings", [&] {
        Recordset rs = gConnection.OpenRecordset(QStringLiteral("SELECT * FROM BACKUPSETTINGS"));
        if (!rs.eof()) {
            backupYN_ = !rs["AutoBackupYN"].isNull() && Val(rs["AutoBackupYN"].text()) == 1;
            backupMethod_ = static_cast<int>(Val(rs["AutoBackupMethod"].text()));
            const QString location = rs["BackupFileLocation"].text();
            backupFolder_ = location.trimmed().isEmpty() ? QDir(gAppPath).filePath(QStringLiteral("Backup")) : location;
        }
        rs.Close();
        if (!backupFolder_.trimmed().isEmpty() && !QDir(backupFolder_).exists()) {
            // One level only: the folder's parent must be there.
            if (!QDir().mkdir(backupFolder_))
                raiseError(kErrPathNotFound, QStringLiteral("Kavrol"),
                           QStringLiteral("Path not found: ") + backupFolder_);
        }
    });
}

// ---- background picture ----

void frmMainKD::setBackground(const QString& file) {
    QPixmap picture;
    if (!picture.load(file))
        raiseError(481, QStringLiteral("Kavrol"), QStringLiteral("Invalid picture: ") + QFileInfo(file).fileName());
    area_->setBackground(QBrush(picture));
    hasBackground_ = true;
}

void frmMainKD::loadBackground() {
    guarded(kObject, "MDIForm_Load", [&] {
        const QString file = pictureFile();
        if (QFileInfo::exists(file)) setBackground(file);
    });
}

void frmMainKD::MDIForm_MouseDown(Qt::MouseButton button) {
    guarded(kObject, "MDIForm_MouseDown", [&] {
        if (gUserType != 1 || button != Qt::RightButton) return;
        const QString chosen = ShowOpen(QStringLiteral("Picture File|*.JPG"), gAppPath);
        if (!chosen.isEmpty()) {
            if (MsgBox(QStringLiteral("Are you sure to Make this Picture as Background"), vbYesNo + vbQuestion,
                       windowTitle()) != vbYes)
                return;
            const QString target = pictureFile();
            if (QFileInfo(chosen).absoluteFilePath() != QFileInfo(target).absoluteFilePath()) {
                if (QFileInfo::exists(target)) {
                    QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
                    QFile::remove(target);
                }
                if (!QFile::copy(chosen, target))
                    raiseError(75, QStringLiteral("Kavrol"), QStringLiteral("Path/File access error: ") + target);
            }
            setBackground(target);
            MsgBox(QStringLiteral("Successfully applied the background image"), vbInformation, windowTitle());
            return;
        }
        if (MsgBox(QStringLiteral("Want to remove the backgrpound image"), vbYesNo + vbQuestion, windowTitle()) !=
            vbYes)
            return;
        const QString target = pictureFile();
        if (!QFileInfo::exists(target))
            raiseError(kErrFileNotFound, QStringLiteral("Kavrol"), QStringLiteral("File not found"));
        QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        if (!QFile::remove(target))
            raiseError(75, QStringLiteral("Kavrol"), QStringLiteral("Path/File access error: ") + target);
        area_->setBackground(palette().brush(QPalette::Dark));
        hasBackground_ = false;
        MsgBox(QStringLiteral("Sucessfully removed the background image file"), vbInformation, windowTitle());
    });
}

// ---- working date ----

void frmMainKD::stbMessage_PanelClick(int index) {
    guarded(kObject, "stbMessage_PanelClick", [&] {
        if (index != 6) return;
        const QString answer = InputBox(QStringLiteral("Enter Date : "), QStringLiteral("Current Date"),
                                        gWorkingDate.toString(QStringLiteral("dd/MM/yyyy")));
        // Cancel and an empty answer keep the working date.
        if (answer.trimmed().isEmpty()) return;
        const QDate typed = parseTypedDate(answer);
        if (typed.isValid()) {
            gWorkingDate = typed;
        } else {
            MsgBox(QStringLiteral("Wrong date"), vbInformation, windowTitle());
            gWorkingDate = QDate::currentDate();
        }
        panels_[5]->setText(shortDate(gWorkingDate));
    });
}

bool frmMainKD::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        auto* widget = qobject_cast<QWidget*>(watched);
        auto within = [widget](QWidget* frame) { return widget && (widget == frame || frame->isAncestorOf(widget)); };
        if (watched == area_->viewport()) {
            MDIForm_MouseDown(mouse->button());
        } else if (mouse->button() == Qt::LeftButton && within(MasterFrame)) {
            MasterFrame_Click();
            return true;
        } else if (mouse->button() == Qt::LeftButton && within(TransactionFrame)) {
            TransactionFrame_Click();
            return true;
        } else if (mouse->button() == Qt::LeftButton && within(ReportFrame)) {
            ReportFrame_Click();
            return true;
        } else if (auto* label = qobject_cast<QLabel*>(watched); label && panels_.contains(label)) {
            if (mouse->button() == Qt::LeftButton) stbMessage_PanelClick(panels_.indexOf(label) + 1);
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// ---- closing ----

bool frmMainKD::MDIForm_Unload() {
    if (MsgBox(QStringLiteral("Want to exit from Kavrol"), vbYesNo + vbQuestion) != vbYes) return true;
    try {
        if (backupYN_ && backupMethod_ == 2 &&
            MsgBox(QStringLiteral("Do you like to take a backup"), vbYesNo + vbQuestion, QStringLiteral("Backup")) ==
                vbYes) {
            // Two counters leaving in the same second into a shared folder keep both copies.
            backupDataFile(FreeBackupPath(backupFolder_, BackupFileName(QDateTime::currentDateTime())));
            MsgBox(QStringLiteral("Backup Process Completed"), vbInformation, QStringLiteral("Kavrol"));
        }
        MDITerminate(false);
    } catch (...) {
        Err.setFrom(std::current_exception());
        const ErrObject failure = Err;
        MsgBox(QStringLiteral("Backup process failed"), vbCritical, windowTitle());
        Err = failure;
        ErrorHandler(QString::fromLatin1(kObject), QStringLiteral("MDIForm_Unload"));
    }
    return false;
}

void frmMainKD::MDITerminate(bool ask) {
    guarded(kObject, "MDITerminate", [&] {
        if (ask && MsgBox(QStringLiteral("Are you sure to Exit ?"), vbYesNo + vbQuestion, windowTitle()) == vbNo)
            return;
        if (gConnection.isOpen()) gConnection.Close();
        terminating_ = true;
        if (gMainForm == this) gMainForm = nullptr;
        End();
    });
}

void frmMainKD::closeEvent(QCloseEvent* event) {
    if (!terminating_ && MDIForm_Unload()) {
        event->ignore();
        return;
    }
    terminating_ = true;
    clock_.stop();
    event->accept();
}

}  // namespace kavrol
