#pragma once
// A text box's length limit as the screens know it: it limits what the user types, pastes or inserts,
// while a value put into the box by code (a loaded column) shows whole. (QLineEdit::setMaxLength would
// cut a loaded value, and the next save would store it cut.)
class QLineEdit;

namespace kavrol {

void setTypingLimit(QLineEdit* box, int maxLength);
// The limit set on the box; 0 when it has none.
int typingLimit(const QLineEdit* box);

}  // namespace kavrol
