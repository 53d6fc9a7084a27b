#include "maintenance/frmRestore.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QPushButton>

#include "core/Public_Dec.h"
#include "core/users/UserRights.h"
#include "maintenance/modBackup.h"
#include "platform/MsgBox.h"
#include "platform/Program.h"

namespace kavrol {

namespace {
const QString kTitle = QStringLiteral("Restore Data");
}

frmRestore::frmRestore(QWidget* parent)
    : BackupRestoreForm(QStringLiteral("frmRestore"), kTitle, QStringLiteral("btnRestore"), QStringLiteral("&Restore"),
                        parent) {
    connect(btnAction, &QPushButton::clicked, this, [this] { btnRestore_Click(); });
    Form_Load();
}

void frmRestore::btnRestore_Click() {
    handle("btnRestore_Click", [&] {
        if (!Check_UserRights(QStringLiteral("frmRestore"), kRightSave)) {
            MsgBox(QStringLiteral(" Access Denied "), vbCritical + vbOKOnly, kTitle);
            return;
        }
        if (MsgBox(QStringLiteral("Are you sure to Restore the data ?"), vbYesNo + vbQuestion, kTitle) == vbNo) return;
        const QString source = path();
        if (!QFileInfo(source).isFile()) {
            MsgBox(QStringLiteral("File Does not Found.") + QStringLiteral("\r") +
                       QStringLiteral("Restore operation terminated"),
                   vbCritical + vbOKOnly, kTitle);
            focusPath();
            return;
        }
        // Only a whole, undamaged data file of this system may take the data file's place.
        if (const QString defect = BackupDefect(source); !defect.isEmpty()) {
            MsgBox(defect + QStringLiteral("\r") + QStringLiteral("Restore operation terminated"),
                   vbCritical + vbOKOnly, kTitle);
            focusPath();
            return;
        }
        RestorePending = true;
        if (gConnection.isOpen()) {
            releasedOpenConnection_ = true;
            gConnection.Close();
        }
        startCountdown(QStringLiteral("Restore Completed Successfully!"));
    });
}

void frmRestore::reopenConnection() {
    if (!releasedOpenConnection_ || gConnection.isOpen()) return;
    releasedOpenConnection_ = false;
    try {
        gConnection.Open(gConnectionString, gDbUser, gDbPassword);
    } catch (...) {
        Err.setFrom(std::current_exception());
        ErrorHandler(formName(), QStringLiteral("Timer1_Timer"));
    }
}

void frmRestore::finishCountdown() {
    if (!RestorePending) return;
    try {
        restoreDataFile(path());
    } catch (...) {
        // The data file is as it was: work goes on with it.
        const std::exception_ptr failure = std::current_exception();
        reopenConnection();
        Err.setFrom(failure);
        MsgBox(Err.Description + QStringLiteral("\r") + QStringLiteral("Restore operation terminated"),
               vbCritical + vbOKOnly, kTitle);
        ErrorHandler(formName(), QStringLiteral("Timer1_Timer"));
        RestorePending = false;
        return;
    }
    done_ = true;
    MsgBox(DoneMessage + QStringLiteral("\r") + QStringLiteral("In order to take the effect of the restored Data") +
               QStringLiteral("\r") + QStringLiteral("Quiting the Application...") + QStringLiteral("\r") +
               QStringLiteral("Sorry for the inconvient"),
           vbInformation + vbOKOnly, QStringLiteral("Kavrol Ver2"));
    End();
}

void frmRestore::Form_Unload() {
    Timer1.stop();
    // Closed before the countdown ended: nothing was copied, so the data file stays in use.
    if (!done_) reopenConnection();
}

bool frmRestore::Form_KeyDown(QKeyEvent* event) {
    if (event->key() == Qt::Key_F7 && event->modifiers() == Qt::NoModifier) {
        btnRestore_Click();
        return true;
    }
    return false;
}

}  // namespace kavrol
