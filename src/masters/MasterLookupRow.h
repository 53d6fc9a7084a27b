#pragma once
// One look-up row of a master screen: a reference box, a name box and the add, search and clear
// buttons of a small master table (group, make, location, commodity, ...). F2 in the reference box or
// the search button opens the pick-list, leaving the box looks the typed reference up, the clear
// button empties the row, Insert or the add button asks the screen to open the master. The row keeps
// the code of the master row it shows; name and code always go together.
#include <QPointer>
#include <QWidget>

#include "platform/MsgBox.h"

class QLineEdit;
class QToolButton;

namespace kavrol {

class KForm;

struct LookupRowSetup {
    // Object names of the controls.
    const char* refBox = nullptr;
    const char* nameBox = nullptr;
    const char* addButton = nullptr;
    const char* searchButton = nullptr;
    const char* clearButton = nullptr;
    // The master table and its code and reference columns; searchSql lists code, name, reference.
    const char* table = nullptr;
    const char* codeColumn = nullptr;
    const char* refColumn = nullptr;
    const char* searchSql = nullptr;
    // Said when a typed reference is not found; an empty title gives the screen's caption.
    QString notFound = {};
    int notFoundStyle = vbInformation;
    QString notFoundTitle = {};
    bool refuseDoubleQuote = false;
    bool upperAsTyped = false;    // letters become capitals as they are typed
    bool upperWhenLeft = false;   // the whole box becomes capitals when it is left
    bool trimmed = true;          // boxes filled with the trimmed reference and name (else as stored)
    bool keepCodeOnMiss = false;  // a reference not found keeps the entry shown before
    int refLength = 15;
    int nameLength = 50;
};

class MasterLookupRow : public QWidget {
    Q_OBJECT
  public:
    MasterLookupRow(KForm* form, const LookupRowSetup& setup, QWidget* parent = nullptr);

    QLineEdit* ref;
    QLineEdit* name;
    QToolButton* add;
    QToolButton* search;
    QToolButton* clear;
    int code = 0;

    // Where the focus goes after a row was chosen from the pick-list (none: it stays in the box).
    void setFocusAfterPick(QWidget* widget) { focusAfterPick_ = widget; }

    // F2 in the reference box: the pick-list; true when a row was chosen. A cancelled pick-list keeps
    // the entry shown.
    bool Pick();
    // The clear button: empties the row and goes back to its reference box.
    void Clear();
    // Empties the row without moving the focus.
    void Reset();
    // Shows the master row with this code; 0, or a row that is gone, empties the row.
    bool showMasterCode(int masterCode);
    // Before a save: the kept code is the one of the reference shown; otherwise the reference is looked
    // up again, and false (after the not-found message) when there is no such row.
    bool Confirm();

  signals:
    void addRequested();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void refLostFocus();
    bool findTyped();
    void fill();
    QString procedure(const char* control, const char* event) const;

    KForm* form_;
    LookupRowSetup setup_;
    QPointer<QWidget> focusAfterPick_;
};

}  // namespace kavrol
