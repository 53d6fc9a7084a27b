#include "admin/frmPassword.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include "admin/UserScreens.h"
#include "core/Passwords.h"
#include "core/Public_Dec.h"
#include "core/clsADO.h"
#include "core/modGenRoutines.h"
#include "platform/Controls.h"
#include "platform/MsgBox.h"

namespace kavrol {

frmPassword::frmPassword(QWidget* parent) : KForm(QStringLiteral("frmPassword"), parent) {
    setCaption(QStringLiteral("Password Change"));

    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setFrameShape(QFrame::StyledPanel);
    txtUserName = textBox(frame, "txtUserName");
    txtUserName->setReadOnly(true);
    txtUserName->setToolTip(QStringLiteral("Enter the name of the User"));
    txtOldPass = textBox(frame, "txtOldPass");
    txtOldPass->setEchoMode(QLineEdit::Password);
    txtOldPass->setToolTip(QStringLiteral("Enter the Old Password"));
    txtNewPass = textBox(frame, "txtNewPass");
    txtNewPass->setEchoMode(QLineEdit::Password);
    txtNewPass->setToolTip(QStringLiteral("Enter the New Password"));
    btnSubMit = commandButton(frame, "btnSubMit", "&Submit");
    btnCancel = commandButton(frame, "btnCancel", "&Cancel");

    auto* grid = new QGridLayout(frame);
    grid->addWidget(textLabel(frame, "User Name"), 0, 0);
    grid->addWidget(txtUserName, 0, 1);
    grid->addWidget(textLabel(frame, "Old Password"), 1, 0);
    grid->addWidget(txtOldPass, 1, 1);
    grid->addWidget(textLabel(frame, "New Password"), 2, 0);
    grid->addWidget(txtNewPass, 2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnSubMit);
    buttons->addWidget(btnCancel);
    grid->addLayout(buttons, 3, 0, 1, 2);

    auto* status = new QStatusBar(this);
    status->setObjectName(QStringLiteral("StatusBar1"));
    status->setSizeGripEnabled(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addWidget(status);

    setTabOrder(txtUserName, txtOldPass);
    setTabOrder(txtOldPass, txtNewPass);
    setTabOrder(txtNewPass, btnSubMit);
    setTabOrder(btnSubMit, btnCancel);

    connect(btnSubMit, &QPushButton::clicked, this, [this] { btnSubMit_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });
    onLostFocus(this, txtOldPass, "txtOldPass_LostFocus", [this] { txtOldPass_LostFocus(); });

    handle("Form_Load", [this] { Form_Load(); });
}

void frmPassword::Form_Load() {
    txtNewPass->setReadOnly(true);
    const Recordset rs =
        gConnection.OpenRecordset(QStringLiteral("SELECT LogInName FROM USERRIGHTS WHERE UserCode = ?"), {gUserCode});
    if (!rs.eof()) txtUserName->setText(rs.Fields(0).text());
    btnSubMit->setEnabled(false);
    WrongPasswordCount_ = 0;
}

bool frmPassword::Form_KeyDown(QKeyEvent* event) {
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::NoModifier) {
        btnSubMit_Click();
        return true;
    }
    return false;
}

void frmPassword::txtOldPass_LostFocus() {
    if (WrongPasswordCount_ == 3) {
        MsgBox(QStringLiteral("Password Wrong. Quiting...."), vbInformation);
        Terminate(false, this);
        return;
    }
    const Recordset rs =
        gConnection.OpenRecordset(QStringLiteral("SELECT LogInPass FROM USERRIGHTS WHERE UserCode = ?"), {gUserCode});
    if (rs.eof()) return;
    // A user without a password (Null) has the empty one, as at login.
    if (verifyPassword(rs.Fields(0).text(), txtOldPass->text())) {
        txtNewPass->setReadOnly(false);
        btnSubMit->setEnabled(true);
    } else {
        txtNewPass->setReadOnly(true);
        btnSubMit->setEnabled(false);
        ++WrongPasswordCount_;
    }
}

void frmPassword::btnSubMit_Click() {
    handle("btnSubMit_Click", [&] {
        if (txtNewPass->isReadOnly()) return;
        clsADO ado;
        ado.SQL = QStringLiteral("UPDATE USERRIGHTS SET LogInPass = ? WHERE UserCode = ?");
        // A failed statement has been logged; it is not reported as a change.
        if (!ado.Execute(ado.SQL, {hashPassword(txtNewPass->text()), gUserCode})) return;
        QApplication::beep();
        QApplication::beep();
        MsgBox(QStringLiteral("Login Password Successfully Changed!!"), vbInformation,
               QStringLiteral("Password Change"));
        Terminate(false, this);
    });
}

void frmPassword::btnCancel_Click() { Terminate(true, this); }

}  // namespace kavrol
