#include "admin/frmReportPrintControls.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "core/modGenRoutines.h"
#include "platform/Controls.h"
#include "platform/TypingLimit.h"

namespace kavrol {

// No menu reaches this screen and the rights tree has no node for it, so it writes without a rights
// check; it has no keys of its own either (F4, F10 and Esc do nothing here).
frmReportPrintControls::frmReportPrintControls(QWidget* parent)
    : SettingsForm(QStringLiteral("frmReportPrintControls"), QStringLiteral("Report Print Settings"), QString(),
                   parent) {
    setF10Updates(false);
    setF4Closes(false);
    setEscapeAsksExit(false);

    auto* outer = new QVBoxLayout(this);
    QGroupBox* frame = frameBox(this, "fraReportControls", "Report Controls");
    frame->setStyleSheet(QStringLiteral("QGroupBox#fraReportControls { color: #800000; font-weight: bold; }"));
    outer->addWidget(frame);
    auto* grid = new QGridLayout(frame);

    int row = 0;
    const struct {
        const char* name;
        const char* caption;
        const char* column;
        const char* tip;
    } checks[] = {
        {"chkDateYN", "Print Date on Report", "DateYN", "Current date will be print on report"},
        {"chkPageNumberYN", "Print Page Number on Report", "PageNumberYN", "Page number will be print on report"},
        {"chkDoubleColumnPrint", "Dou&ble Column Report Print Option Required", "DoubleColumnPrint",
         "Some report will be print a single page with double column"},
        {"chkPrintCompanyDetailsYN", "Print Company Details on Report Print", "PrintCompanyDetailsYN",
         "Company name & address will be print on report"},
        {"chkReportHeadingYN", "Print Report Heading - (Individual Report Title)", "ReportHeadingYN",
         "Corresponding report heading with criteria will be print on report"},
    };
    for (const auto& c : checks) {
        QCheckBox* box = checkBox(frame, c.name, QLatin1String(c.caption), QLatin1String(c.tip));
        grid->addWidget(box, row++, 0, 1, 2);
        bindCheck(box, QLatin1String(c.column));
    }

    const struct {
        const char* name;
        const char* labelName;
        const char* label;
        const char* column;
        const char* tip;
    } numbers[] = {
        {"txtPageLength", "lblPageLength", "Page Length - (Single Page)", "PageLength", "Page Length"},
        {"txtEjectLength", "lblEjectLength", "Eject Length (One Page to Another Page Gap)", "EjectLength",
         "Eject Length"},
        {"txtColumnSpace", "lblDoubleColPrintSpace", "Double Side Column Print Space between Columns", "ColumnSpace",
         "Space between pages, when two pages printed in one face of paper"},
    };
    for (const auto& n : numbers) {
        QLabel* label = textLabel(frame, QLatin1String(n.label), n.labelName);
        QLineEdit* box = textBox(frame, n.name, 2, QLatin1String(n.tip));
        box->setText(QStringLiteral("0"));
        grid->addWidget(label, row, 0);
        grid->addWidget(box, row++, 1);
        bindNumber(box, QLatin1String(n.column));
    }

    QLabel* Label10 = textLabel(frame, "Reminder Letter Contents", "Label10");
    QFont bold = Label10->font();
    bold.setBold(true);
    Label10->setFont(bold);
    grid->addWidget(Label10, row++, 0, 1, 2);
    MultiLineBox* txtReminderLetterText = multiLineBox(frame, "txtReminderLetterText", 500);
    txtReminderLetterText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    grid->addWidget(txtReminderLetterText, row++, 0, 1, 2);
    bindMultiLine(txtReminderLetterText, QStringLiteral("ReminderLetterText"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    addUpdateButtons(buttons);
    outer->addLayout(buttons);

    loadSettings();
}

}  // namespace kavrol
