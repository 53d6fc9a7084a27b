#include "maintenance/BackupRestoreForm.h"

#include <QDateTime>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/Public_Dec.h"
#include "core/modGenRoutines.h"
#include "maintenance/modBackup.h"
#include "platform/CommonDialog.h"
#include "platform/Controls.h"

namespace kavrol {

BackupRestoreForm::BackupRestoreForm(const QString& formName, const QString& caption, const QString& actionName,
                                     const QString& actionCaption, QWidget* parent)
    : KForm(formName, parent) {
    setCaption(caption);
    auto* frame1 = frameBox(this, "Frame1", "DataBase Path");
    txtPath = new QPlainTextEdit(frame1);
    txtPath->setObjectName(QStringLiteral("txtPath"));
    txtPath->setReadOnly(true);
    txtPath->setFixedHeight(48);
    btnChange = new QToolButton(frame1);
    btnChange->setObjectName(QStringLiteral("btnChange"));
    btnChange->setText(QStringLiteral("..."));
    btnChange->setToolTip(QStringLiteral("Select the Media & Folder Where to Process"));
    auto* pathRow = new QHBoxLayout(frame1);
    pathRow->addWidget(txtPath, 1);
    pathRow->addWidget(btnChange);

    auto* label1 = textLabel(this, "Process Status", "Label1");
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 10);
    ProgressBar1->setValue(0);

    auto* frame2 = frameBox(this, "Frame2");
    btnAction = commandButton(frame2, actionName, actionCaption);
    btnClose = commandButton(frame2, "btnClose", "&Close");
    auto* buttons = new QHBoxLayout(frame2);
    buttons->addStretch();
    buttons->addWidget(btnAction);
    buttons->addWidget(btnClose);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame1);
    layout->addWidget(label1);
    layout->addWidget(ProgressBar1);
    layout->addWidget(frame2);
    resize(460, 230);

    Timer1.setInterval(500);
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    connect(btnChange, &QToolButton::clicked, this, [this] { btnChange_Click(); });
    connect(btnClose, &QPushButton::clicked, this, [this] { btnClose_Click(); });
}

QString BackupRestoreForm::path() const { return txtPath->toPlainText(); }

void BackupRestoreForm::focusPath() {
    txtPath->setFocus();
    txtPath->selectAll();
}

void BackupRestoreForm::Form_Load() {
    handle("Form_Load", [&] {
        // A backup is offered a new name; a restore starts in the backup folder, where a backup is to be chosen.
        if (saveDialog())
            txtPath->setPlainText(QDir(BackupFolder()).filePath(BackupFileName(QDateTime::currentDateTime())));
        else
            txtPath->setPlainText(BackupFolder() + QLatin1Char('/'));
        ProgressBar1->setRange(0, 10);
        ProgressBar1->setValue(0);
    });
}

void BackupRestoreForm::btnChange_Click() {
    handle("btnChange_Click", [&] {
        const QString filter = QStringLiteral("Backup File|*.Bak");
        const QString initDir = BackupFolder() + QLatin1Char('/');
        // The save dialog proposes the name with a blank where the backup file names have an underscore; the
        // open dialog proposes none, as no backup of this moment exists.
        const QString proposed =
            QStringLiteral("Kavrol ") + BackupStamp(QDateTime::currentDateTime()) + QStringLiteral(".Bak");
        const QString chosen = saveDialog() ? ShowSave(filter, initDir, proposed) : ShowOpen(filter, initDir);
        if (!chosen.isEmpty()) txtPath->setPlainText(chosen);
    });
}

void BackupRestoreForm::btnClose_Click() {
    handle("btnClose_Click", [&] { Terminate(true, this); });
}

void BackupRestoreForm::startCountdown(const QString& doneMessage) {
    Timer1.start();
    ProgressBar1->setValue(0);
    DoneMessage = doneMessage;
}

void BackupRestoreForm::Timer1_Timer() {
    handle("Timer1_Timer", [&] {
        if (ProgressBar1->value() < 10) {
            ProgressBar1->setValue(ProgressBar1->value() + 1);
            return;
        }
        Timer1.stop();
        finishCountdown();
    });
}

}  // namespace kavrol
