#include "platform/TypingLimit.h"

#include <QLineEdit>
#include <QValidator>

namespace kavrol {
namespace {

// The line edit validates what the user does and undoes an edit that makes the text too long; text set
// by code is not undone.
class LengthValidator : public QValidator {
public:
    LengthValidator(int maxLength, QObject* parent) : QValidator(parent), maxLength_(maxLength) {}
    State validate(QString& input, int&) const override { return input.size() <= maxLength_ ? Acceptable : Invalid; }
    int maxLength() const { return maxLength_; }

private:
    int maxLength_;
};

}  // namespace

void setTypingLimit(QLineEdit* box, int maxLength) { box->setValidator(new LengthValidator(maxLength, box)); }

int typingLimit(const QLineEdit* box) {
    const auto* validator = dynamic_cast<const LengthValidator*>(box->validator());
    return validator ? validator->maxLength() : 0;
}

}  // namespace kavrol
