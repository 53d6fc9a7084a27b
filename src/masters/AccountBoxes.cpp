#include "masters/AccountBoxes.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QStatusBar>
#include <QTime>
#include <QTimer>

#include "platform/Controls.h"
#include "platform/FormBase.h"

namespace kavrol {

QStatusBar* accountStatusBar(QWidget* parent) {
    auto* status = new QStatusBar(parent);
    status->setObjectName(QStringLiteral("StatusBar1"));
    status->setSizeGripEnabled(false);
    for (const char* panel : {"F1 - Help", "F2 - Search", "F3 - New", "F4 - Exit", "F10 - Save"})
        status->addWidget(new QLabel(QString::fromLatin1(panel), status), 1);
    auto* clock = new QLabel(status);
    status->addPermanentWidget(clock);
    auto* timer = new QTimer(status);
    auto tick = [clock] { clock->setText(QTime::currentTime().toString(QStringLiteral("h:mm AP"))); };
    QObject::connect(timer, &QTimer::timeout, clock, tick);
    tick();
    timer->start(1000);
    return status;
}

void addBoxLine(QWidget* form, QGridLayout* grid, int& row, const char* caption,
                std::initializer_list<std::pair<QWidget*, int>> widgets) {
    if (caption) grid->addWidget(textLabel(form, caption), row, 0);
    auto* h = new QHBoxLayout;
    for (const auto& [w, stretch] : widgets) h->addWidget(w, stretch);
    grid->addLayout(h, row++, 1);
}

void moveAlongChain(const QList<QWidget*>& chain, QWidget* form, QWidget* from, bool selectText) {
    const int at = chain.indexOf(from);
    if (at < 0) {
        focusNextField(from);
        return;
    }
    for (int step = 1; step < chain.size(); ++step) {
        QWidget* next = chain[(at + step) % chain.size()];
        // The chain is the screen's own order: buttons and options are in it whatever the platform's Tab takes.
        if (!next->isEnabled() || !next->isVisibleTo(form) || next->focusPolicy() == Qt::NoFocus) continue;
        next->setFocus(Qt::TabFocusReason);
        if (selectText) selectFieldText(next);
        return;
    }
}

}  // namespace kavrol
