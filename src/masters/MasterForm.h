#pragma once
// The one-screen master shape of the minor masters: a top row with the ID box, the name box and the search
// and clear buttons; New, Delete, Save and Close; the list of every record; adding ("A") and changing
// ("C"); the keys; the rights checks; the hand-back to a screen that opens the master to add one record.
// A master describes itself in a MasterDef (its table, controls, texts and the order of its checks) and
// adds its own fields (MasterField) to the shape. Its records are written through the master store the
// definition describes (MasterStore.h).
#include <QFlags>
#include <QStringList>
#include <functional>
#include <utility>
#include <vector>

#include "core/Database.h"
#include "masters/MasterStore.h"
#include "platform/FormBase.h"
#include "platform/MsgBox.h"

class QCheckBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStatusBar;
class QTableView;
class QTextEdit;

namespace kavrol {

class ListModel;

// A message of a master: text, buttons and icon, and title (the application's, the caption, or its own).
struct MasterMsg {
    enum class Title { App, Caption, Own };
    QString text = QString();
    int style = vbInformation;
    Title title = Title::App;
    QString ownTitle = QString();
};
inline MasterMsg appMsg(const QString& text, int style = vbInformation) { return {text, style}; }
inline MasterMsg captionMsg(const QString& text, int style = vbInformation) {
    return {text, style, MasterMsg::Title::Caption};
}
inline MasterMsg titledMsg(const QString& text, int style, const QString& title) {
    return {text, style, MasterMsg::Title::Own, title};
}

// One check of the save or delete road; each master lists its checks in its own order.
struct MasterStep {
    enum class Check {
        Rights,         // Check_UserRights: 1 adding, 2 changing, 3 deleting
        Admin,          // gUserType 1
        AdminOrRights,  // gUserType 1, or else Check_UserRights
        CallerLock,     // changing refused while another screen holds New disabled
        BuiltIn,        // the records up to MasterDef::builtInMax and the fixed codes are the data file's own
        EmptyId,
        EmptyName,
        EmptyField,    // the master's first own text field
        Missing,       // no stored record has the code on screen
        InUse,         // Check_Exist
        PercentLimit,  // the master's first number field keeps within MasterDef::percentLimit
        Chosen,        // one button of the master's first choice field is set
        Listed,        // the list shows a record (a step without a message stops silently)
    };
    enum class When { Always, Adding, Changing };
    enum class Focus { None, Id, Name };
    Check check;
    MasterMsg msg = MasterMsg();
    When when = When::Always;
    Focus focus = Focus::None;
    bool trimmed = true;  // the empty-box checks look at the text without its blanks
};

enum class MasterOption : unsigned {
    StatusBar = 1u << 0,
    EnterInBoxesOnly = 1u << 1,  // Enter moves on from the ID and name boxes only (else from any control)
    EnterNoSelect = 1u << 2,     // ... and leaves the next box's text unselected
    F4Asks = 1u << 3,            // F4 asks "Are you sure to Exit ?" as Esc does
    SmallButtonsInTabOrder = 1u << 4,
    ButtonsOutOfTabOrder = 1u << 5,  // New, Delete and Close (Save always is in it)
    PickFocusesId = 1u << 6,         // a chosen pick puts the focus in the ID box, else in the name box
    NewKeepsCode = 1u << 7,
    ClearKeepsMode = 1u << 8,  // the clear button only empties the boxes and forgets the code
    CancelledPickForgetsCode = 1u << 9,
    ClearsSearchFlag = 1u << 10,  // opening and New clear gSearchActive
    NoHandBack = 1u << 11,        // an add leaves gDialogOk, gNewName and gNewMasterCode alone
    SelectsAddedRow = 1u << 12,
    DeclinedStartsNew = 1u << 13,  // a declined delete clears the screen for a new record
    NoUserCode = 1u << 14,         // the table has no UserCode column
    CallerTakesBack = 1u << 15,    // AddModal disables New and Delete and hands the record added back
    FixedOrder = 1u << 16,         // a click on a column heading leaves the list as it is
    NameAsTyped = 1u << 17,        // the name box takes letters as typed, the double quote too
    // The ID box takes letters as typed, the double quote too; leaving it upper-cases it, and the ID is
    // stored and listed in upper case.
    IdUpperOnLeaving = 1u << 18,
    // A cancelled pick-list forgets the code and puts the screen back to adding, the boxes as they are.
    CancelledPickStartsAdding = 1u << 19,
};
Q_DECLARE_FLAGS(MasterOptions, MasterOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(MasterOptions)

struct MasterDef {
    // The form's name and caption; its table with the code, name and ID columns.
    struct Names {
        QString form, caption, table, code, name, ref;
    } names;
    std::function<long()> takeCode;  // draws a new record's code; runs inside the insert's transaction
    // The controls by name: the top row's label and its text, the ID and name boxes with their lengths
    // (0: any), the search and clear buttons, the list, and the Delete and Close buttons.
    struct Controls {
        QString label, labelText, id, name, search, clear, list;
        int idMax = 0, nameMax = 0;
        QString btnDelete = QStringLiteral("btnRemove"), btnClose = QStringLiteral("btnExit");
    } controls;
    struct ToolTips {
        QString id, name, search, clear, btnNew, btnDelete, btnSave, btnClose;
    } tips;
    std::vector<std::pair<QString, int>> columns;  // heading and width in twips: serial, code, ID, name, own
    QStringList statusPanels;                      // the status bar's key panels; none: F1, F2 Search, F3, F4, F10
    MasterOptions options;
    enum class SearchFocus { IdAfter, IdBefore, Stay } searchFocus = SearchFocus::IdAfter;
    int* codeSlot = nullptr;  // the run-time global that holds the code on screen; the form's own otherwise
    int builtInMax = 0;
    std::vector<int> fixedCodes;  // records the data file ships besides those up to builtInMax
    struct Trim {
        bool insert = false, update = false, list = false;
        bool id = false;  // the ID is stored trimmed whatever insert and update say of the name
    } trim;

    std::vector<MasterStep> saveSteps, deleteSteps;
    struct Texts {
        MasterMsg duplicate, added, changed, inUse, confirmDelete, declined, deleted;
        MasterMsg deleteIgnored = MasterMsg();  // the delete removed no row; empty: the row counts as removed
    } texts;
    MasterStep::Focus duplicateFocus = MasterStep::Focus::None;
    // What an add (and a change) tests before writing: by default that no other record holds the ID.
    using Duplicates = MasterStore::Duplicates;
    Duplicates duplicates = Duplicates::Id;
    // Leaving the first number field with 100 or more (above 100 with hundredAllowed) shows the message and
    // goes back to it, its text selected with selects (no message: no limit).
    struct PercentLimit {
        MasterMsg msg = MasterMsg();
        bool hundredAllowed = false;
        bool selects = false;
    } percentLimit;
    MasterUsers usedBy;

    bool has(MasterOption option) const { return options.testFlag(option); }
    // The store of the master's records: its table, codes, duplicate test and users.
    MasterStore store() const;
    // The shape and wording the make, state and area masters share, after the record's noun ("ItemMake").
    // With adminFirst the delete asks for an administrator right after the rights check, titled "Warning".
    void entryWording(const QString& noun, const QString& saveDenied, const QString& deleteDenied, bool adminFirst);
    // The shape and wording the commodity and VAT category masters share ("Commodity", "Vat"); every title
    // is the caption. The masters put their own rights checks in.
    void categoryWording(const QString& noun);
};

// A field of a master beside the ID and the name: the column it is stored in and how its value travels
// between its control, the list and the table.
struct MasterField {
    enum class Kind {
        Text,         // stored and listed as typed; a list click loads it trimmed
        TrimmedText,  // stored and listed trimmed
        Number,       // its leading number; listed as that number
        Choice,       // option buttons, each with its stored value and its list text
        Memo,         // a multi-line box, stored and listed as typed
        Flag,         // a check box stored 1 or 0; ticked by a list cell above 0 or a stored 1
    };
    Kind kind;
    QString column;
    int listColumn;  // the list column that shows it
    QLineEdit* box = nullptr;
    // Choice: the buttons with their stored values and list texts. A stored value none stands for is listed
    // as the last; a list text none stands for chooses the first.
    std::vector<std::pair<QRadioButton*, std::pair<int, QString>>> choices = {};
    bool foundFromRecord = false;   // a record found by the pick or its ID fills it from the table, else from the list
    QString clearText = QString();  // what the clear button puts in; null: untouched
    QTextEdit* memo = nullptr;      // Memo
    QCheckBox* check = nullptr;     // Flag
    QString newText = QString();    // what opening and New put in; null: empty
    QString nullText = QString();   // what the list shows for an empty column
    bool enterMovesOn = false;      // Memo: Enter moves to the next field instead of starting a line
    bool trimmed = false;           // Text, Memo: stored and listed without leading and trailing blanks
    bool trimmedOnUpdate = false;   // Text, Memo: ... when a record is changed (stored as typed when added)
    bool exclusive = false;         // Flag: saving a record ticked clears it on every other record
    bool textValue = false;         // Choice: stored as its list text instead of its number
    bool noneOnNew = false;         // Choice: New sets no button (opening sets the first)
};

class MasterForm : public KForm {
    Q_OBJECT
  public:
    QLabel* lblTop;
    QLineEdit* txtId;
    QLineEdit* txtName;
    QPushButton* btnSearch;
    QPushButton* btnClear;
    QPushButton* btnNew;
    QPushButton* btnDelete;
    QPushButton* btnSave;
    QPushButton* btnClose;
    ListModel* lvwList;
    QTableView* lvwView;
    QStatusBar* StatusBar1 = nullptr;

    QString FormMode;  // "A" adding, "C" changing
    int currentCode() const;

    void Form_Load();
    void Load_ValuesInList();
    void btnNew_Click();
    void btnSave_Click();
    void btnDelete_Click();
    void btnClose_Click();
    void btnSearch_Click();
    void btnClear_Click();
    void txtId_Search();  // F2 in the ID box
    void txtId_LostFocus();
    void lvw_Click(int item);
    void lvw_ColumnClick(int column);
    // True, after its message, when a record of the tables that name the master names this code. A check
    // that fails counts as in use.
    bool Check_Exist(int code);
    // The list item that shows the code, 0 when none.
    int listItemOf(int code) const;

  protected:
    explicit MasterForm(MasterDef def, QWidget* parent = nullptr);
    // A labelled box of the master's own on a row under the top row.
    QLineEdit* addBox(MasterField::Kind kind, const QString& column, int listColumn, const QString& labelName,
                      const QString& labelText, const QString& boxName, int maxLength = 0, bool numericKeys = true);
    // Option buttons in a frame on a row under the top row; each with its name, caption, stored value and list text.
    struct Option {
        QString name, caption;
        int value;
        QString listText;
    };
    std::vector<QRadioButton*> addChoice(const QString& column, int listColumn, const QString& frameName,
                                         const QString& frameTitle, const std::vector<Option>& options);
    // A multi-line box and a check box of the master's own.
    QTextEdit* addMemo(const QString& column, int listColumn, const QString& labelName, const QString& labelText,
                       const QString& boxName, int maxLength);
    QCheckBox* addCheck(const QString& column, int listColumn, const QString& name, const QString& caption);
    MasterField& field(int index) { return fields_[size_t(index)]; }
    // Called at the end of the master's constructor: the tab order, then Form_Load.
    void finishSetup();
    static bool openForCaller(MasterForm* master, bool& guardFlag);

    bool Form_KeyDown(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    int& code();
    int showMsg(const MasterMsg& msg);
    void selectListItem(int item);
    bool applies(const MasterStep& step, bool adding) const;
    bool passes(const MasterStep& step, short rightsAction);
    void focusTo(MasterStep::Focus focus);
    bool insertRecord();
    bool updateRecord();
    // The record as the boxes show it, its ID and name trimmed or not.
    MasterRecord screenRecord(bool trimmed, bool updating) const;
    const MasterField* percentField() const;
    bool beyondPercentLimit(const QLineEdit* box) const;
    // The ID as the master stores and lists it.
    QString storedId(bool trimmed) const;
    void showFound();
    int addListRow(int code, const QString& id, const QString& name, const Recordset* rs);
    QString fieldCell(const MasterField& f) const;
    QString fieldCellOf(const MasterField& f, const Field& stored) const;
    ColumnValues fieldValues(bool updating) const;
    void clearFields(bool clearButton);
    void loadField(const MasterField& f, const QString& cell, bool clicked);
    QHBoxLayout* ownRow();
    QString stored(const QString& text, bool trimmed) const { return trimmed ? text.trimmed() : text; }
    QByteArray procedure(const QString& control, const char* event) const;

    MasterDef def_;
    MasterStore store_ = def_.store();  // the store the definition given to the constructor describes
    std::vector<MasterField> fields_;
    int ownCode_ = 0;
    int ownRows_ = 0;
    bool picking_ = false;    // the pick is filling the boxes: leaving the ID box looks nothing up
    bool forCaller_ = false;  // opened by another screen to add one record
};

// A master screen: the one-screen master shape with its own definition. AddModal is the way another screen opens
// it to add a record (its add button or Insert): true when the master hands a new record back.
template <class Master>
class MasterScreen : public MasterForm {
  public:
    static bool AddModal(bool& guardFlag) { return openForCaller(new Master, guardFlag); }

  protected:
    using MasterForm::MasterForm;
};

}  // namespace kavrol
