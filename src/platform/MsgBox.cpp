#include "platform/MsgBox.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

namespace kavrol {
namespace {

MessageHandler* gHandler = nullptr;
QString gAppTitle = QStringLiteral("Kavrol");

QMessageBox::Icon qtIcon(MsgIcon icon) {
    switch (icon) {
        case MsgIcon::Critical: return QMessageBox::Critical;
        case MsgIcon::Question: return QMessageBox::Question;
        case MsgIcon::Exclamation: return QMessageBox::Warning;
        case MsgIcon::Information: return QMessageBox::Information;
        case MsgIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

int showRealMessage(const MessageCall& call) {
    struct Choice {
        QMessageBox::StandardButton button;
        int result;
    };
    std::vector<Choice> choices;
    switch (call.buttons()) {
        case vbOKCancel: choices = {{QMessageBox::Ok, vbOK}, {QMessageBox::Cancel, vbCancel}}; break;
        case vbAbortRetryIgnore:
            choices = {{QMessageBox::Abort, vbAbort}, {QMessageBox::Retry, vbRetry}, {QMessageBox::Ignore, vbIgnore}};
            break;
        case vbYesNoCancel:
            choices = {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}, {QMessageBox::Cancel, vbCancel}};
            break;
        case vbYesNo: choices = {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}}; break;
        case vbRetryCancel: choices = {{QMessageBox::Retry, vbRetry}, {QMessageBox::Cancel, vbCancel}}; break;
        default: choices = {{QMessageBox::Ok, vbOK}}; break;
    }
    QMessageBox box(qtIcon(call.icon()), call.title, call.prompt, QMessageBox::NoButton, QApplication::activeWindow());
    for (const auto& c : choices) box.addButton(c.button);
    size_t def = (call.style & vbDefaultButton3) ? 2 : (call.style & vbDefaultButton2) ? 1 : 0;
    if (def < choices.size()) box.setDefaultButton(choices[def].button);
    auto pressed = static_cast<QMessageBox::StandardButton>(box.exec());
    for (const auto& c : choices)
        if (c.button == pressed) return c.result;
    // Closed with the window's close box: the cancelling answer.
    return choices.size() > 1 ? choices.back().result : vbOK;
}

}  // namespace

MsgIcon MessageCall::icon() const {
    switch (style & 0x70) {
        case vbCritical: return MsgIcon::Critical;
        case vbQuestion: return MsgIcon::Question;
        case vbExclamation: return MsgIcon::Exclamation;
        case vbInformation: return MsgIcon::Information;
        default: return MsgIcon::None;
    }
}

MessageHandler* setMessageHandler(MessageHandler* handler) {
    auto* previous = gHandler;
    gHandler = handler;
    return previous;
}

void setApplicationTitle(const QString& title) { gAppTitle = title; }
QString applicationTitle() { return gAppTitle; }

int MsgBox(const QString& prompt, int style, const QString& title) {
    MessageCall call{prompt, style, title.isEmpty() ? gAppTitle : title};
    if (gHandler) return gHandler->message(call);
    return showRealMessage(call);
}

QString InputBox(const QString& prompt, const QString& title, const QString& defaultText) {
    InputCall call{prompt, title.isEmpty() ? gAppTitle : title, defaultText};
    if (gHandler) return gHandler->input(call);
    bool ok = false;
    QString text =
        QInputDialog::getText(QApplication::activeWindow(), call.title, prompt, QLineEdit::Normal, defaultText, &ok);
    return ok ? text : QString();
}

}  // namespace kavrol
