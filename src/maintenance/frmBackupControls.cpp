#include "maintenance/frmBackupControls.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/NumText.h"
#include "core/Public_Dec.h"
#include "core/modGenRoutines.h"
#include "core/users/UserRights.h"
#include "maintenance/modBackup.h"
#include "platform/CommonDialog.h"
#include "platform/Controls.h"
#include "platform/MsgBox.h"

namespace kavrol {

namespace {
const QString kTitle = QStringLiteral("Backup Controls");
}

frmBackupControls::frmBackupControls(QWidget* parent) : KForm(QStringLiteral("frmBackupControls"), parent) {
    setCaption(kTitle);
    chkAutoBackupYN = checkBox(this, "chkAutoBackupYN", "&Automatic Backup Required");
    fraBackupOption = frameBox(this, "fraBackupOption", "Backup Method");
    optOnceInaDay = optionButton(fraBackupOption, "optOnceInaDay", "&Once in a Day");
    optOnExit = optionButton(fraBackupOption, "optOnExit", "On &Exit Software");
    auto* options = new QVBoxLayout(fraBackupOption);
    options->addWidget(optOnceInaDay);
    options->addWidget(optOnExit);
    chkSafetyBackupYN = checkBox(this, "chkSafetyBackupYN", "&Safety Backup Required");

    auto* frame2 = frameBox(this, "Frame2", "Backup File Location");
    txtBackupFileLocation = textBox(frame2, "txtBackupFileLocation");
    btnBrowse = new QToolButton(frame2);
    btnBrowse->setObjectName(QStringLiteral("btnBrowse"));
    btnBrowse->setText(QStringLiteral("..."));
    btnBrowse->setToolTip(QStringLiteral("Select the Media & Folder Where to Process"));
    auto* location = new QHBoxLayout(frame2);
    location->addWidget(txtBackupFileLocation, 1);
    location->addWidget(btnBrowse);

    btnUpdate = commandButton(this, "btnUpdate", "&Update");
    cmdClose = commandButton(this, "cmdClose", "&Close");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnUpdate);
    buttons->addWidget(cmdClose);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(chkAutoBackupYN);
    layout->addWidget(fraBackupOption);
    layout->addWidget(chkSafetyBackupYN);
    layout->addWidget(frame2);
    layout->addLayout(buttons);

    // Defaults before the row is read.
    optOnceInaDay->setChecked(true);
    fraBackupOption->setEnabled(true);

    connect(chkAutoBackupYN, &QCheckBox::toggled, this, [this] { chkAutoBackupYN_Click(); });
    connect(btnBrowse, &QToolButton::clicked, this, [this] { btnBrowse_Click(); });
    connect(btnUpdate, &QPushButton::clicked, this, [this] { btnUpdate_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    Form_Load();
}

void frmBackupControls::Form_Load() {
    handle("Form_Load", [&] {
        const Recordset rs = gConnection.OpenRecordset(QStringLiteral("SELECT * FROM BACKUPSETTINGS"));
        if (rs.eof()) return;
        if (Val(rs["AutoBackupYN"].text()) == 1) chkAutoBackupYN->setChecked(true);
        if (Val(rs["SafetyBackupYN"].text()) == 1) chkSafetyBackupYN->setChecked(true);
        if (Val(rs["AutoBackupMethod"].text()) == 1)
            optOnceInaDay->setChecked(true);
        else
            optOnExit->setChecked(true);
        const QString location = rs["BackupFileLocation"].text();
        if (!location.trimmed().isEmpty()) txtBackupFileLocation->setText(location);
    });
}

void frmBackupControls::chkAutoBackupYN_Click() {
    handle("chkAutoBackupYN_Click", [&] { fraBackupOption->setEnabled(chkAutoBackupYN->isChecked()); });
}

void frmBackupControls::btnBrowse_Click() {
    handle("btnBrowse_Click", [&] {
        const QString chosen = ShowSave(QStringLiteral("Backup File|*.Bak"), BackupFolder() + QLatin1Char('/'));
        if (!chosen.isEmpty()) txtBackupFileLocation->setText(chosen);
    });
}

void frmBackupControls::btnUpdate_Click() {
    handle("btnUpdate_Click", [&] {
        if (!Check_UserRights(QStringLiteral("frmBackupControls"), kRightUpdate)) {
            MsgBox(QStringLiteral(" Access Denied "), vbCritical + vbOKOnly, kTitle);
            return;
        }
        // Both statements land together, so a failed insert never leaves the settings without a row.
        DbTransaction transaction(gConnection);
        gConnection.Execute(QStringLiteral("DELETE FROM BACKUPSETTINGS"));
        gConnection.Execute(
            QStringLiteral("INSERT INTO BACKUPSETTINGS (AutoBackupYN, SafetyBackupYN, AutoBackupMethod, "
                           "BackupFileLocation) VALUES (?, ?, ?, ?)"),
            {chkAutoBackupYN->isChecked() ? 1 : 0, chkSafetyBackupYN->isChecked() ? 1 : 0,
             optOnceInaDay->isChecked() ? 1 : 2, txtBackupFileLocation->text()});
        transaction.commit();
        MsgBox(QStringLiteral("Backup Information Updated Sucessfully"), vbInformation + vbOKOnly, kTitle);
    });
}

void frmBackupControls::cmdClose_Click() {
    handle("cmdClose_Click", [&] { Terminate(true, this); });
}

bool frmBackupControls::Form_KeyDown(QKeyEvent* event) {
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::NoModifier) {
        btnUpdate_Click();
        return true;
    }
    return false;
}

}  // namespace kavrol
