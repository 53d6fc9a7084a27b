#pragma once
// Stands in for the user at message boxes and input boxes: answers the questions a test expects, in
// order, records every message with its title and icon, and fails the test on one it did not expect.
#include <QString>
#include <deque>
#include <vector>

#include "platform/MsgBox.h"

namespace kavrol::test {

struct ShownMessage {
    QString prompt;
    QString title;
    int style = 0;
    bool isInput = false;
    MsgIcon icon() const { return MessageCall{prompt, style, title}.icon(); }
};

class MessageScript : public MessageHandler {
  public:
    // The next message must contain the text; it is answered with the given button.
    MessageScript& expect(const QString& text, int answer = vbOK);
    // The next input box must contain the prompt; it is answered with the reply.
    MessageScript& expectInput(const QString& prompt, const QString& reply);
    // Accept any message without failing (answered with the cancelling button), for tests that only
    // look at what was shown.
    void allowUnexpected(bool allow) { allowUnexpected_ = allow; }

    const std::vector<ShownMessage>& shown() const { return shown_; }
    size_t pending() const { return expected_.size(); }
    void clear() {
        shown_.clear();
        expected_.clear();
    }

    int message(const MessageCall& call) override;
    QString input(const InputCall& call) override;

  private:
    struct Expected {
        QString text;
        int answer;
        QString reply;
        bool isInput;
    };
    std::deque<Expected> expected_;
    std::vector<ShownMessage> shown_;
    bool allowUnexpected_ = false;
};

}  // namespace kavrol::test
