#include "support/MessageScript.h"

#include <gtest/gtest.h>

namespace kavrol::test {

MessageScript& MessageScript::expect(const QString& text, int answer) {
    expected_.push_back({text, answer, {}, false});
    return *this;
}

MessageScript& MessageScript::expectInput(const QString& prompt, const QString& reply) {
    expected_.push_back({prompt, 0, reply, true});
    return *this;
}

int MessageScript::message(const MessageCall& call) {
    shown_.push_back({call.prompt, call.title, call.style, false});
    if (!expected_.empty() && !expected_.front().isInput && call.prompt.contains(expected_.front().text)) {
        const int answer = expected_.front().answer;
        expected_.pop_front();
        return answer;
    }
    if (!allowUnexpected_) {
        ADD_FAILURE() << "Unexpected message: \"" << call.prompt.toStdString() << "\" titled \""
                      << call.title.toStdString() << "\""
                      << (expected_.empty() ? std::string()
                                            : " (expected \"" + expected_.front().text.toStdString() + "\")");
    }
    switch (call.buttons()) {
        case vbOKOnly:
            return vbOK;
        case vbYesNo:
            return vbNo;
        default:
            return vbCancel;
    }
}

QString MessageScript::input(const InputCall& call) {
    shown_.push_back({call.prompt, call.title, 0, true});
    if (!expected_.empty() && expected_.front().isInput && call.prompt.contains(expected_.front().text)) {
        const QString reply = expected_.front().reply;
        expected_.pop_front();
        return reply;
    }
    if (!allowUnexpected_) ADD_FAILURE() << "Unexpected input box: \"" << call.prompt.toStdString() << "\"";
    return QString();
}

}  // namespace kavrol::test
