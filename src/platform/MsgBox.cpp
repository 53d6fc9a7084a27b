#include "platform/MsgBox.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <vector>

namespace kavrol {
namespace {

// The room a window caption takes beside its title: the icon and the minimise, maximise and close buttons.
constexpr int kCaptionRoom = 120;

MessageHandler* gHandler = nullptr;
QString gAppTitle = QStringLiteral("Kavrol");

QMessageBox::Icon qtIcon(MsgIcon icon) {
    switch (icon) {
        case MsgIcon::Critical:
            return QMessageBox::Critical;
        case MsgIcon::Question:
            return QMessageBox::Question;
        case MsgIcon::Exclamation:
            return QMessageBox::Warning;
        case MsgIcon::Information:
            return QMessageBox::Information;
        case MsgIcon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

// F4 closes a box as it closes a screen: with the box's cancelling answer, as Esc does.
class KeyedMessageBox : public QMessageBox {
  public:
    using QMessageBox::QMessageBox;

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_F4 && event->modifiers() == Qt::NoModifier && escapeButton()) {
            escapeButton()->click();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }
};

class KeyedInputDialog : public QInputDialog {
  public:
    using QInputDialog::QInputDialog;

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_F4 && event->modifiers() == Qt::NoModifier) {
            reject();
            return;
        }
        QInputDialog::keyPressEvent(event);
    }
};

// A box as narrow as a short prompt would have its title cut by the window's caption ("Custo...mation"):
// it is made at least as wide as the title and the caption's buttons need.
void widenForTitle(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid) return;
    QFont caption = box.font();
    caption.setBold(true);
    const int width = QFontMetrics(caption).horizontalAdvance(box.windowTitle()) + kCaptionRoom;
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

int showRealMessage(const MessageCall& call) {
    struct Choice {
        QMessageBox::StandardButton button;
        int result;
        const char* text;  // the letter after "&" presses the button, as Enter presses the default one
    };
    const Choice ok{QMessageBox::Ok, vbOK, "OK"}, cancel{QMessageBox::Cancel, vbCancel, "Cancel"};
    const Choice yes{QMessageBox::Yes, vbYes, "&Yes"}, no{QMessageBox::No, vbNo, "&No"};
    const Choice retry{QMessageBox::Retry, vbRetry, "&Retry"};
    std::vector<Choice> choices;
    switch (call.buttons()) {
        case vbOKCancel:
            choices = {ok, cancel};
            break;
        case vbAbortRetryIgnore:
            choices = {{QMessageBox::Abort, vbAbort, "&Abort"}, retry, {QMessageBox::Ignore, vbIgnore, "&Ignore"}};
            break;
        case vbYesNoCancel:
            choices = {yes, no, cancel};
            break;
        case vbYesNo:
            choices = {yes, no};
            break;
        case vbRetryCancel:
            choices = {retry, cancel};
            break;
        default:
            choices = {ok};
            break;
    }
    KeyedMessageBox box(qtIcon(call.icon()), call.title, call.prompt, QMessageBox::NoButton,
                        QApplication::activeWindow());
    for (const auto& c : choices) box.addButton(c.button)->setText(QString::fromLatin1(c.text));
    size_t def = (call.style & vbDefaultButton3) ? 2 : (call.style & vbDefaultButton2) ? 1 : 0;
    if (def < choices.size()) box.setDefaultButton(choices[def].button);
    // Esc, F4 and the window's close box give the cancelling answer: the last button (No, Cancel).
    box.setEscapeButton(box.button(choices.back().button));
    widenForTitle(box);
    auto pressed = static_cast<QMessageBox::StandardButton>(box.exec());
    for (const auto& c : choices)
        if (c.button == pressed) return c.result;
    return choices.back().result;
}

}  // namespace

MsgIcon MessageCall::icon() const {
    switch (style & 0x70) {
        case vbCritical:
            return MsgIcon::Critical;
        case vbQuestion:
            return MsgIcon::Question;
        case vbExclamation:
            return MsgIcon::Exclamation;
        case vbInformation:
            return MsgIcon::Information;
        default:
            return MsgIcon::None;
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
    KeyedInputDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(call.title);
    dialog.setLabelText(prompt);
    dialog.setTextValue(defaultText);
    return dialog.exec() == QDialog::Accepted ? dialog.textValue() : QString();
}

}  // namespace kavrol
