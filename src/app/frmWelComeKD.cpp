#include "app/frmWelComeKD.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/Version.h"
#include "app/frmCounterSelect.h"
#include "app/frmMainKD.h"
#include "core/NumText.h"
#include "core/Passwords.h"
#include "core/Public_Dec.h"
#include "core/Screens.h"
#include "core/Settings.h"
#include "core/clsADO.h"
#include "core/modGenRoutines.h"
#include "platform/Controls.h"
#include "platform/MsgBox.h"
#include "platform/Program.h"

namespace kavrol {

frmWelComeKD::frmWelComeKD(QWidget* parent) : KForm(QStringLiteral("frmWelComeKD"), parent) {
    setEnterMovesNext(false);
    auto* form = new QFormLayout;
    txtUserName = textBox(this, "txtUserName");
    txtPassword = textBox(this, "txtPassword");
    txtPassword->setEchoMode(QLineEdit::Password);
    form->addRow(QStringLiteral("User Name"), txtUserName);
    form->addRow(QStringLiteral("Password"), txtPassword);
    cmdOk = commandButton(this, "cmdOk", "&Login");
    cmdCancel = commandButton(this, "cmdCancel", "&Cancel");
    lblVersion = textLabel(this, QString(), "lblVersion");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(lblVersion);
    buttons->addStretch();
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    resize(340, 150);

    tmr1.setInterval(10);
    connect(&tmr1, &QTimer::timeout, this, [this] { tmr1_Timer(); });
    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

void frmWelComeKD::Show() {
    if (!loaded_) {
        loaded_ = true;
        Form_Load();
    }
    // A window of its own: the main window, whose document area would take it in, is not open yet.
    show();
    activateWindow();
    txtUserName->setFocus();
}

void frmWelComeKD::Form_Load() {
    handle("Form_Load", [&] {
        setCaption(QStringLiteral("Kavrol - Ver ") + programVersion());
        lblVersion->setText(programVersion());
        Load_CompanyDetails();
    });
}

void frmWelComeKD::Load_CompanyDetails() {
    try {
        clsADO ado;
        if (ado.GetRecordSet(QStringLiteral("SELECT * FROM COMPANY")) > 0) {
            const Recordset& rs = ado.rs;
            gCoName = rs["CoName"].text();
            gCoShortName = rs["CoShortName"].text();
            gCoMessage01 = rs["CoMessage01"].text();
            gCoAdd1 = rs["CoAdd1"].text();
            gCoAdd2 = rs["CoAdd2"].text();
            gCoAdd3 = rs["CoAdd3"].text();
            gCoAdd4 = rs["CoAdd4"].text();
            gCoAdd5 = rs["CoAdd5"].text();
            gCoPhone1 = rs["CoPhone1"].text();
            gCoPhone2 = rs["CoPhone2"].text();
            gCoGST = rs["CoGST"].text();
            gCoCST = rs["CoCST"].text();
            gCoRange = rs["CoRange"].text();
            gCoFaxNumber = rs["FaxNumber"].text();
            gCoEMailID = rs["EMailID"].text();
            gCoWebPage = rs["WebPage"].text();
        }
    } catch (...) {
        Err.setFrom(std::current_exception());
        const ErrObject failure = Err;
        MsgBox(QStringLiteral("The company details could not be read: ") + failure.Description, vbCritical,
               QStringLiteral("Kavrol"));
        Err = failure;
        ErrorHandler(formName(), QStringLiteral("Load_CompanyDetails"));
        End();
    }
}

void frmWelComeKD::countFailure() {
    ++failures_;
    if (failures_ == 3) {
        MsgBox(QStringLiteral("Retry Later!! "), vbInformation + vbOKOnly, QStringLiteral("LOGIN"));
        Unload();
    }
}

void frmWelComeKD::cmdOk_Click() {
    handle("cmdOk_Click", [&] {
        clsADO ado;
        if (ado.GetRecordSet(QStringLiteral("SELECT UserCode, UserName, UserType, LogInPass FROM USERRIGHTS "
                                            "WHERE UPPER(LogInName) = UPPER(?)"),
                             {txtUserName->text()}) <= 0) {
            MsgBox(QStringLiteral("User Name Does Not Exists.. !!!"), vbInformation + vbOKOnly,
                   QStringLiteral("Login"));
            txtUserName->setFocus();
            countFailure();
            return;
        }
        const Recordset& user = ado.rs;
        if (!verifyPassword(user["LogInPass"].text(), txtPassword->text())) {
            MsgBox(QStringLiteral("Invalid Password, Try Again!"), vbInformation + vbOKOnly, QStringLiteral("Login"));
            txtPassword->setFocus();
            countFailure();
            return;
        }
        // An older hash, or a password kept in clear, is written again as a hash of today's rounds; the
        // login goes on should that fail (the failure is logged).
        if (passwordNeedsRehash(user["LogInPass"].text()))
            guarded("frmWelComeKD", "cmdOk_Click", [&] {
                gConnection.Execute(
                    QStringLiteral("UPDATE USERRIGHTS SET LogInPass = ? "
                                   "WHERE UserCode = ? AND COALESCE(LogInPass, '') = COALESCE(?, '')"),
                    {hashPassword(txtPassword->text()), user["UserCode"].Value(), user["LogInPass"].text()});
            });
        {
            const Recordset company = gConnection.OpenRecordset(QStringLiteral("SELECT DataUpdated FROM COMPANY"));
            if (company.eof() || (!company[0].isNull() && Val(company[0].text()) == 0))
                Screens::show(QStringLiteral("frmCompany"), Screens::Mode::Modal);
        }
        const Recordset company =
            gConnection.OpenRecordset(QStringLiteral("SELECT DataUpdated, CoName, CoAdd1, CoAdd2 FROM COMPANY"));
        if (company.eof() || company[0].isNull() || Val(company[0].text()) != 1) return;
        gCoName = company["CoName"].text();
        gCoAdd1 = company["CoAdd1"].text();
        gCoAdd2 = company["CoAdd2"].text();
        gUserCode = user["UserCode"].isNull() ? 0 : user["UserCode"].toInt();
        gUserName = user["UserName"].text();
        gUserType = static_cast<short>(user["UserType"].isNull() ? 0 : user["UserType"].toInt());
        gLoginName = txtUserName->text();
        Initial_Settings();
        tmr1.start();
    });
}

void frmWelComeKD::cmdCancel_Click() {
    handle("cmdCancel_Click", [&] { Terminate(true, this); });
}

bool frmWelComeKD::Form_KeyDown(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && focusWidget() == txtUserName) {
        if (txtUserName->text().isEmpty()) {
            MsgBox(QStringLiteral("Login Name"), vbInformation + vbOKOnly,
                   QStringLiteral("Please give the login name"));
            txtUserName->setFocus();
        } else {
            txtPassword->setFocus();
            txtPassword->selectAll();
        }
        return true;
    }
    if (enter && focusWidget() == txtPassword) {
        cmdOk_Click();
        return true;
    }
    return false;
}

void frmWelComeKD::tmr1_Timer() {
    if (++ticks_ < 100) return;
    tmr1.stop();
    Terminate(false, this);
    chooseCounter();
}

void chooseCounter() {
    try {
        if (CONTROLS.AutoCounterYN) {
            const Recordset rs = gConnection.OpenRecordset(
                QStringLiteral("SELECT CounterCode FROM COUNTERMASTER WHERE UPPER(TRIM(ComputerName)) = ?"),
                {Get_SysName().trimmed().toUpper()});
            if (!rs.eof()) {
                gCounterCode = rs["CounterCode"].toInt();
                if (auto* main = qobject_cast<frmMainKD*>(gMainForm.data())) main->showMain();
                return;
            }
        }
    } catch (...) {
        // The user is told and chooses the counter in the selection form instead.
        Err.setFrom(std::current_exception());
        const ErrObject failure = Err;
        MsgBox(failure.Description, vbCritical, QStringLiteral("Sales Counter"));
        Err = failure;
        ErrorHandler(QStringLiteral("frmWelComeKD"), QStringLiteral("tmr1_Timer"));
    }
    frmCounterSelect::Choose();
}

}  // namespace kavrol
