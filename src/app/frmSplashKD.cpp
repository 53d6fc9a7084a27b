#include "app/frmSplashKD.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>
#include <cstdlib>

#include "app/Version.h"
#include "app/frmMainKD.h"
#include "app/frmWelComeKD.h"
#include "core/Public_Dec.h"
#include "core/SchemaUpgrade.h"
#include "core/Screens.h"
#include "platform/Controls.h"
#include "platform/MsgBox.h"
#include "platform/Program.h"

namespace kavrol {

frmSplashKD::frmSplashKD(bool createDataFile, QWidget* parent)
    : KForm(QStringLiteral("frmSplashKD"), parent), createDataFile_(createDataFile) {
    setCaption(QStringLiteral("Spalsh"));
    setWindowFlag(Qt::SplashScreen);
    setEscapeAsksExit(false);
    setF4Closes(false);
    auto* layout = new QVBoxLayout(this);
    auto* product = textLabel(this, "Kavrol");
    QFont big = product->font();
    big.setPointSize(28);
    big.setBold(true);
    product->setFont(big);
    product->setAlignment(Qt::AlignCenter);
    lblVersion = textLabel(this, "3.0.0", "lblVersion");
    lblVersion->setAlignment(Qt::AlignRight);
    layout->addStretch();
    layout->addWidget(product);
    layout->addStretch();
    layout->addWidget(lblVersion);
    resize(420, 260);
    Timer1.setInterval(2500);
    Timer1.setSingleShot(true);
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    Timer1.start();
}

void frmSplashKD::Form_Load() {
    gEditionCode = 2;
    try {
        gLoginForm = new frmWelComeKD;
        gMainForm = new frmMainKD;
        lblVersion->setText(programVersion());
        Assign_memVariables();
        const bool onFile = ConnectionSpec::parse(gConnectionString).driver == QLatin1String("QSQLITE");
        if (createDataFile_ && onFile && !QFileInfo::exists(gDataFile)) CreateDataFile(gDataFile);
        if (!gConnection.isOpen()) gConnection.Open(gConnectionString, gDbUser, gDbPassword);
        requireSchemaTables(gConnection);
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        gConnection.Close();
        Timer1.stop();
        if (MsgBox(QStringLiteral("DataBase Not Found (or) Corrupted, Do you want restore from backup ?"),
                   vbCritical + vbYesNo, QStringLiteral("Data Restore - Kavrol")) == vbYes) {
            Screens::show(QStringLiteral("frmRestore"), Screens::Mode::Modal);
            End();
            return;
        }
        // Nothing can go on without the data file, and the error log is in it.
        endWith(QStringLiteral("The data file could not be opened:"), descriptionOf(failure));
        return;
    }
    if (const QString refusal = writeRefusal(gConnection); !refusal.isEmpty()) {
        endWith(QStringLiteral("The data file cannot be written:"), refusal);
        return;
    }
    try {
        // What this version's schema adds reaches a data file made by an earlier one.
        UpgradeDataFile(gConnection);
    } catch (...) {
        endWith(QStringLiteral("The data file could not be brought up to this version of Kavrol; it is left as it "
                               "was:"),
                descriptionOf(std::current_exception()));
    }
}

QString frmSplashKD::descriptionOf(const std::exception_ptr& failure) {
    Err.setFrom(failure);
    const QString description = Err.Description;
    Err.Clear();
    return description;
}

void frmSplashKD::endWith(const QString& what, const QString& reason) {
    Timer1.stop();
    const ConnectionSpec spec = ConnectionSpec::parse(gConnectionString);
    const QString where =
        spec.host.isEmpty() ? spec.database : QStringLiteral("%1 on %2").arg(spec.database, spec.host);
    MsgBox(what + QStringLiteral("\r") + where + QStringLiteral("\r") + reason, vbCritical + vbOKOnly,
           QStringLiteral("Kavrol"));
    gConnection.Close();
    Unload();
    End(EXIT_FAILURE);
}

void frmSplashKD::handOver() {
    // The login is on screen before the splash goes, so the program never stands without a window.
    if (auto* login = qobject_cast<frmWelComeKD*>(gLoginForm.data())) login->Show();
    Unload();
}

void frmSplashKD::Timer1_Timer() {
    handle("Timer1_Timer", [&] {
        if (isUnloaded()) return;
        handOver();
    });
}

void frmSplashKD::Form_Click() {
    handle("Form_Click", [&] {
        if (Timer1.isActive()) {
            Timer1.stop();
            handOver();
        } else {
            Unload();
        }
    });
}

void frmSplashKD::mousePressEvent(QMouseEvent* event) {
    KForm::mousePressEvent(event);
    Form_Click();
}

bool frmSplashKD::Form_KeyDown(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        Timer1.stop();
        Unload();
        return true;
    }
    return false;
}

}  // namespace kavrol
