#include "admin/frmPassPrompt.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include "core/FormFactory.h"
#include "core/Passwords.h"
#include "core/Public_Dec.h"
#include "platform/Controls.h"
#include "platform/MsgBox.h"

namespace kavrol {

frmPassPrompt::frmPassPrompt(QWidget* parent) : KForm(QStringLiteral("frmPassPrompt"), parent) {
    setCaption(QStringLiteral("Enter Admin Password"));

    auto* label = textLabel(this, "Admin Password", "Label1");
    txtLoginPass = textBox(this, "txtLoginPass");
    txtLoginPass->setEchoMode(QLineEdit::Password);
    cmdOk = commandButton(this, "cmdOk", "&Ok");

    auto* layout = new QGridLayout(this);
    layout->addWidget(label, 0, 0);
    layout->addWidget(txtLoginPass, 0, 1);
    layout->addWidget(cmdOk, 1, 1, Qt::AlignRight);

    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
}

bool frmPassPrompt::Form_KeyDown(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && focusWidget() == txtLoginPass) {
        txtLoginPass_KeyDown(13);
        return true;
    }
    return false;
}

void frmPassPrompt::txtLoginPass_KeyDown(int keyCode) {
    handle("txtLoginPass_KeyDown", [&] {
        if (keyCode == 13) cmdOk_Click();
    });
}

void frmPassPrompt::cmdOk_Click() {
    handle("cmdOk_Click", [&] {
        const QString typed = txtLoginPass->text().trimmed();
        const Recordset rs = gConnection.OpenRecordset(
            QStringLiteral("SELECT LogInPass FROM USERRIGHTS WHERE UserCode = ?"), {kBuiltInUserCode});
        if (rs.eof()) return;
        if (!verifyPassword(rs.Fields(0).text(), typed)) {
            MsgBox(QStringLiteral("Incorrect Password"), vbCritical + vbOKOnly,
                   QStringLiteral("Authentication Failed"));
            txtLoginPass->setFocus();
            return;
        }
        const short target = gPassPromptTarget;
        Unload();
        switch (target) {
            case 1:
                if (KForm* form = createForm(QStringLiteral("frmDataRefresh"))) form->ShowModal();
                break;
            case 3:
                if (KForm* form = createForm(QStringLiteral("frmEstimateTransfer"))) form->Show();
                break;
            default:
                break;
        }
    });
}

}  // namespace kavrol
