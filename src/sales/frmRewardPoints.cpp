#include "sales/frmRewardPoints.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/NumText.h"
#include "core/Public_Dec.h"
#include "core/users/UserRights.h"
#include "platform/Controls.h"
#include "platform/MsgBox.h"
#include "sales/RewardScheme.h"

namespace kavrol {

frmRewardPoints::frmRewardPoints(QWidget* parent) : KForm(QStringLiteral("frmRewardPoints"), parent) {
    setCaption(QStringLiteral("Reward Master"));
    setF4Closes(false);
    setEscapeAsksExit(false);

    auto* lblRewardPoint = textLabel(this, "Reward Point", "lblRewardPoint");
    txtRewardPointValue = textBox(this, "txtRewardPointValue");
    txtRewardPointValue->setText(QStringLiteral("1"));
    auto* lblRewardAmount = textLabel(this, "Reward Amount", "lblRewardAmount");
    txtRewardAmount = textBox(this, "txtRewardAmount");
    txtRewardAmount->setText(QStringLiteral("0.00"));
    cmdUpdate = commandButton(this, "cmdUpdate", "Update");
    lblRewardID = textLabel(this, "Reward ID", "lblRewardID");
    txtRewardID = textBox(this, "txtRewardID");
    lblRewardName = textLabel(this, "Reward Name", "lblRewardName");
    txtRewardName = textBox(this, "txtRewardName");
    for (QWidget* hidden : std::initializer_list<QWidget*>{lblRewardID, txtRewardID, lblRewardName, txtRewardName})
        hidden->hide();

    auto* layout = new QGridLayout(this);
    layout->addWidget(lblRewardPoint, 0, 0);
    layout->addWidget(txtRewardPointValue, 0, 1);
    layout->addWidget(lblRewardAmount, 1, 0);
    layout->addWidget(txtRewardAmount, 1, 1);
    layout->addWidget(cmdUpdate, 2, 1, Qt::AlignRight);
    setTabOrder(txtRewardPointValue, txtRewardAmount);
    setTabOrder(txtRewardAmount, cmdUpdate);
    resize(244, 115);

    connect(cmdUpdate, &QPushButton::clicked, this, [this] { cmdUpdate_Click(); });
    handle("Form_Load", [&] { RestoreReward(); });
}

void frmRewardPoints::RestoreReward() {
    handle("RestoreReward", [&] {
        const std::optional<RewardScheme> scheme = readRewardScheme();
        if (!scheme) return;
        txtRewardID->setText(scheme->id);
        txtRewardName->setText(scheme->name);
        txtRewardPointValue->setText(QString::number(scheme->pointValue, 'g', 15));
        txtRewardAmount->setText(Format(scheme->amountPerPoint, QStringLiteral("0.00")));
    });
}

void frmRewardPoints::cmdUpdate_Click() {
    handle("cmdUpdate_Click", [&] {
        // Changing the scheme changes the sales entry settings it is opened from.
        if (gUserType != 1 && !Check_UserRights(QStringLiteral("frmSalesEntryControls"), kRightUpdate)) {
            MsgBox(QStringLiteral(" Access Denied "), vbCritical, Caption());
            return;
        }
        replaceRewardScheme({txtRewardID->text().trimmed(), txtRewardName->text().trimmed(),
                             Val(txtRewardPointValue->text()), Val(txtRewardAmount->text())});
        MsgBox(QStringLiteral("Reward Informations Updated Sucessfully"), vbInformation, Caption());
    });
}

}  // namespace kavrol
