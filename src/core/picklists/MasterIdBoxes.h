#pragma once
// The ID box and the name box of one master row on a screen (a state, an area, a salesman, an item group,
// a bill's customer), with the code of the row they show: filled from the code a pick-list chose or from a
// typed ID, or emptied. A typed ID is looked up when its box is left and again before a save, with the
// screen's not-found message; with a type-ahead list under the box, the row highlighted there wins over the
// typed ID. MasterIdRow lays such a pair out with its add, search and clear buttons and answers its keys.
#include <QPointer>
#include <QString>
#include <QWidget>

#include "core/Database.h"
#include "platform/MsgBox.h"

class QLineEdit;
class QToolButton;

namespace kavrol {

class GridView;
class KForm;

struct MasterIdBoxes {
    QLineEdit* id = nullptr;
    QLineEdit* name = nullptr;
    int* code = nullptr;  // the screen's code of the row shown
    const char* table = nullptr;
    const char* codeField = nullptr;
    const char* idField = nullptr;
    const char* searchSql = nullptr;   // the pick-list: code, name, ID
    const char* masterName = nullptr;  // as the not-found message names the master
    // How the not-found message breaks its line, and whether a held code's ID must match the box's
    // letter case.
    const char* lineBreak = "\r";
    Qt::CaseSensitivity idCase = Qt::CaseInsensitive;
    // Said when a typed ID names no row: by default " ID Not Available in <masterName> ! ...". An empty
    // title gives the caption of the form the boxes are on.
    QString notFound = {};
    int notFoundStyle = vbCritical;
    QString notFoundTitle = QStringLiteral("Warning");
    // What a typed ID that names no row leaves: the name shown without a code, neither, or the row shown
    // before with its code.
    enum class Miss { ForgetCode, ForgetName, KeepRow };
    Miss miss = Miss::ForgetCode;
    bool trimmed = true;           // the boxes show the trimmed ID and name (else as stored)
    bool upperWhenLeft = false;    // the ID box turns to capitals before a typed ID is looked up
    bool emptyForgetsCode = true;  // before a save an empty ID box holds no code (else the code stays)
    bool* searchActive = nullptr;  // the flag marking the pick-list open; none: gSearchActive
    // The texts of the boxes as the screen's model keeps them (a document header whose widgets show its
    // model): the typed ID is read there, and what the look-up writes goes to the model and the widget.
    QString* idText = nullptr;
    QString* nameText = nullptr;
    // A condition of the program's own on the master's columns that every row offered or taken meets (the
    // sales side of the VAT categories). Without searchSql the pick-list lists the master with it.
    const char* condition = nullptr;
    bool lookUpAsTyped = false;  // the typed ID is looked up blanks and all (else trimmed)
    // The screen's type-ahead list (grdIdSearch) and the kind of master it lists for these boxes.
    GridView* dropDown = nullptr;
    const char* dropDownKind = nullptr;

    // The state, area and salesman boxes.
    static MasterIdBoxes State(QLineEdit* id, QLineEdit* name, int& code);
    static MasterIdBoxes Area(QLineEdit* id, QLineEdit* name, int& code);
    static MasterIdBoxes SalesMan(QLineEdit* id, QLineEdit* name, int& code);
    // The customer, doctor and sales VAT category boxes.
    static MasterIdBoxes Customer(QLineEdit* id, QLineEdit* name, int& code);
    static MasterIdBoxes Doctor(QLineEdit* id, QLineEdit* name, int& code);
    static MasterIdBoxes SalesVatCategory(QLineEdit* id, QLineEdit* name, int& code);
    // The supplier and purchase VAT category boxes (of the purchase bill).
    static MasterIdBoxes Supplier(QLineEdit* id, QLineEdit* name, int& code);
    static MasterIdBoxes PurchaseVatCategory(QLineEdit* id, QLineEdit* name, int& code);
    // The boxes as a bill's header has them: a typed ID that names no row says "Id does not exist" (with a
    // blank either side when padded), information icon, under the form's caption, and the row shown stays.
    MasterIdBoxes& onBillHeader(bool paddedMessage = false);

    // Shows the row with this code and holds its code; empties the boxes and the code when there is no
    // such row.
    bool showCode(int masterCode) const;
    // Shows a stored row as it is stored; the boxes are left as they are when there is no such row.
    bool showStored(int masterCode) const;
    // Looks the typed ID up and shows its row; false, with nothing changed, when there is none.
    bool findId() const;
    // Empties the boxes and the code; clear() also goes back into the ID box.
    void reset() const;
    void clear() const;
    // The pick-list (searchSql, else the master's list narrowed by the condition and the further narrowing,
    // whose values are bound); true when a row was chosen, which then shows, the type-ahead list closes and
    // the focus goes to focusAfter (if any). A cancelled pick-list keeps the row shown.
    bool pick(QWidget* focusAfter = nullptr, const QString& narrowing = QString(), const Binds& binds = {}) const;

    // The type-ahead as the ID box changes (the name box emptied), or as the name box changes (the rows whose
    // name holds the text); the list drops under the ID box. Nothing while CONTROLS.DropDownSearchYN is off,
    // except that an emptied name box closes the list. areaCode narrows the customers (0: every area).
    void typeAhead(int areaCode = 0) const;
    void typeAheadByName() const;
    // Up and Down move the list's highlight.
    void navigate(int keyCode) const;
    // Whether the type-ahead list shows rows to take.
    bool listShowsRows() const;
    // The highlighted row's reference, trimmed.
    QString listReference() const;

    // How leaving the ID box settled the row: nothing looked up, the typed ID named a row (the list's
    // highlighted row, when it showed, was taken), the typed ID named none but the list's row was taken, or
    // neither (the screen said so).
    enum class Left { Nothing, Typed, FromList, Missing };
    // Leaving the ID box with an ID typed (while no pick-list is open): the list's highlighted row when it
    // shows rows, else findMasterID.
    Left lostFocusMasterID() const;
    // Looks the typed ID up; when there is none the screen says so, the row is left as miss says and the
    // focus goes back into the box with the wrong ID selected.
    bool findMasterID() const;
    // Makes the held code agree with the ID box before a save. False (after saying why) when the ID names
    // no row.
    bool confirmMasterID() const;

  private:
    bool& searchFlag() const;
    // The typed ID as the boxes hold it.
    QString typedId() const;
    void fill() const;
    void write(QLineEdit* box, QString* model, const QString& text) const;
    QString lookUpKey() const;
    // GetData on the master by code (number) or by ID (text), keeping the condition.
    bool lookUp(bool byCode, int number, const QString& text) const;
    void closeList() const;
};

// A master's ID and name boxes on one line with its add, search and clear buttons. F2 in the ID box opens
// the pick-list, leaving it looks the typed ID up, the clear button empties the row, Insert or the add
// button asks the screen to open the master. The name comes with the code, never typed apart from it.
// The search button is the screen's to wire: each screen moves the focus its own way after it.
class MasterIdRow : public QWidget {
    Q_OBJECT
  public:
    struct Setup {
        // Object names of the controls.
        const char* idBox = nullptr;
        const char* nameBox = nullptr;
        const char* addButton = nullptr;
        const char* searchButton = nullptr;
        const char* clearButton = nullptr;
        bool refuseDoubleQuote = false;
        bool upperAsTyped = false;  // letters become capitals as they are typed
        int idLength = 15;
        int nameLength = 50;
    };
    // The look-up's boxes and code are the row's own.
    MasterIdRow(KForm* form, const Setup& setup, const MasterIdBoxes& lookup, QWidget* parent = nullptr);

    QLineEdit* id;
    QLineEdit* name;
    QToolButton* add;
    QToolButton* search;
    QToolButton* clear;
    int code = 0;

    const MasterIdBoxes& boxes() const { return boxes_; }
    // F2 in the ID box: the pick-list, after which the focus goes to focusAfterPick (if any).
    bool pick() const { return boxes_.pick(focusAfterPick_); }
    void setFocusAfterPick(QWidget* widget) { focusAfterPick_ = widget; }

  signals:
    void addRequested();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QByteArray procedure(const char* event) const;

    KForm* form_;
    Setup setup_;
    MasterIdBoxes boxes_;
    QPointer<QWidget> focusAfterPick_;
};

}  // namespace kavrol
