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
    auto* frame = new QGroupBox(QStringLiteral("Report Controls"), this);
    frame->setObjectName(QStringLiteral("fraReportControls"));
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
        auto* box = new QCheckBox(QLatin1String(c.caption), frame);
        box->setObjectName(QLatin1String(c.name));
        box->setToolTip(QLatin1String(c.tip));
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
        auto* label = new QLabel(QLatin1String(n.label), frame);
        label->setObjectName(QLatin1String(n.labelName));
        auto* box = new QLineEdit(QStringLiteral("0"), frame);
        box->setObjectName(QLatin1String(n.name));
        setTypingLimit(box, 2);
        box->setToolTip(QLatin1String(n.tip));
        grid->addWidget(label, row, 0);
        grid->addWidget(box, row++, 1);
        bindNumber(box, QLatin1String(n.column));
    }

    auto* Label10 = new QLabel(QStringLiteral("Reminder Letter Contents"), frame);
    Label10->setObjectName(QStringLiteral("Label10"));
    QFont bold = Label10->font();
    bold.setBold(true);
    Label10->setFont(bold);
    grid->addWidget(Label10, row++, 0, 1, 2);
    auto* txtReminderLetterText = new MultiLineBox(500, frame);
    txtReminderLetterText->setObjectName(QStringLiteral("txtReminderLetterText"));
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
