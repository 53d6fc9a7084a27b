#include "platform/TypingLimit.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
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

MultiLineBox::MultiLineBox(int maxLength, QWidget* parent) : QTextEdit(parent), maxLength_(maxLength) {
    setAcceptRichText(false);
    setTabChangesFocus(true);
}

qsizetype MultiLineBox::room() const {
    return maxLength_ - (toPlainText().size() - textCursor().selectedText().size());
}

void MultiLineBox::keyPressEvent(QKeyEvent* event) {
    const QString typed = event->text();
    const bool inserts = !typed.isEmpty() && (typed.at(0).isPrint() || typed == QLatin1String("\r"));
    if (inserts && !event->matches(QKeySequence::Paste) && room() < 1) {
        event->accept();
        return;
    }
    QTextEdit::keyPressEvent(event);
}

void MultiLineBox::insertFromMimeData(const QMimeData* source) {
    if (!source->hasText()) return;
    const qsizetype space = room();
    if (space > 0) insertPlainText(source->text().left(space));
}

}  // namespace kavrol
