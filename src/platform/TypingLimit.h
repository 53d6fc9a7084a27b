#pragma once
// A text box's length limit as the screens know it: it limits what the user types, pastes or inserts,
// while a value put into the box by code (a loaded column) shows whole. (QLineEdit::setMaxLength would
// cut a loaded value, and the next save would store it cut.)
#include <QTextEdit>

class QLineEdit;

namespace kavrol {

void setTypingLimit(QLineEdit* box, int maxLength);
// The limit set on the box; 0 when it has none.
int typingLimit(const QLineEdit* box);

// A multi-line text box (plain text, Tab leaves it) whose typing and pasting stop at maxLength.
class MultiLineBox : public QTextEdit {
    Q_OBJECT
  public:
    MultiLineBox(int maxLength, QWidget* parent = nullptr);
    int maxLength() const { return maxLength_; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

  private:
    // Characters that may still go in when the selection is replaced.
    qsizetype room() const;
    int maxLength_;
};

}  // namespace kavrol
