#pragma once
// "Notes about the Item": edits the note of a document line (at most 255 characters).
#include "platform/FormBase.h"

class QPlainTextEdit;
class QPushButton;

namespace kavrol {

class frmItemNotes : public KForm {
    Q_OBJECT
  public:
    static constexpr int kMaxLength = 255;
    explicit frmItemNotes(QWidget* parent = nullptr);
    QPlainTextEdit* txtItemNotes;
    QPushButton* btnOk;
    bool accepted() const { return accepted_; }

  private:
    bool accepted_ = false;
};

// Shows the notes dialog over the caller with the line's note; Ok hands the edited note back (trimmed
// when asked), while a close without Ok leaves the note as it was. Returns whether Ok was pressed.
bool EditItemNotes(QString& note, bool trim);

}  // namespace kavrol
