#include "maintenance/frmBackUp.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPushButton>

#include "core/users/UserRights.h"
#include "maintenance/modBackup.h"
#include "platform/MsgBox.h"

namespace kavrol {

namespace {
const QString kTitle = QStringLiteral("Backup Data");
}

frmBackUp::frmBackUp(QWidget* parent)
    : BackupRestoreForm(QStringLiteral("frmBackUp"), kTitle, QStringLiteral("btnBackup"), QStringLiteral("&Backup"),
                        parent) {
    connect(btnAction, &QPushButton::clicked, this, [this] { btnBackup_Click(); });
    Form_Load();
}

void frmBackUp::btnBackup_Click() {
    handle("btnBackup_Click", [&] {
        if (!Check_UserRights(QStringLiteral("frmBackUp"), kRightSave)) {
            MsgBox(QStringLiteral(" Access Denied "), vbCritical + vbOKOnly, kTitle);
            return;
        }
        if (MsgBox(QStringLiteral("Are you sure to take Backup?"), vbYesNo + vbQuestion, kTitle) == vbNo) return;
        if (!QDir(BackupFolder()).exists()) QDir().mkpath(BackupFolder());
        const QString target = path();
        if (!QFileInfo(target).dir().exists()) {
            MsgBox(QStringLiteral("Folder Does not Exist.") + QStringLiteral("\r") +
                       QStringLiteral("Backup operation terminated"),
                   vbCritical + vbOKOnly, kTitle);
            focusPath();
            return;
        }
        if (QFileInfo::exists(target) && MsgBox(QStringLiteral("File with the same name exists. Overwrite ?"),
                                                vbYesNo + vbQuestion, kTitle) != vbYes)
            return;
        backupDataFile(target);
        startCountdown(QStringLiteral("Backup Created Successfully!"));
    });
}

void frmBackUp::finishCountdown() { MsgBox(DoneMessage, vbInformation + vbOKOnly, kTitle); }

bool frmBackUp::Form_KeyDown(QKeyEvent* event) {
    if (event->key() == Qt::Key_F6 && event->modifiers() == Qt::NoModifier) {
        btnBackup_Click();
        return true;
    }
    return false;
}

}  // namespace kavrol
