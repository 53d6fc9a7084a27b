#pragma once
// Message boxes and input boxes of the screens, with the button and icon codes the screens use.
// Everything goes through one handler so that tests can answer questions and record what was shown.
#include <QString>
#include <functional>

namespace kavrol {

enum MsgBoxStyle : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton2 = 256,
    vbDefaultButton3 = 512,
};

enum MsgBoxResult : int { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

enum class MsgIcon { None, Critical, Question, Exclamation, Information };

struct MessageCall {
    QString prompt;
    int style = vbOKOnly;
    QString title;
    int buttons() const { return style & 0x7; }
    MsgIcon icon() const;
};

struct InputCall {
    QString prompt;
    QString title;
    QString defaultText;
};

class MessageHandler {
  public:
    virtual ~MessageHandler() = default;
    virtual int message(const MessageCall& call) = 0;
    // Returns the text typed; empty text when the user cancels.
    virtual QString input(const InputCall& call) = 0;
};

// Installs a handler (tests); nullptr restores the real dialogs. Returns the previous one.
MessageHandler* setMessageHandler(MessageHandler* handler);

// The title a message box gets when the caller gives none.
void setApplicationTitle(const QString& title);
QString applicationTitle();

int MsgBox(const QString& prompt, int style = vbOKOnly, const QString& title = QString());
QString InputBox(const QString& prompt, const QString& title = QString(), const QString& defaultText = QString());

}  // namespace kavrol
