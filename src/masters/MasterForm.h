#pragma once
// The one-screen master shape of the minor masters: a top row with the ID box, the name box and the search
// and clear buttons; New, Delete, Save and Close; the list of every record; adding ("A") and changing
// ("C"); the keys; the rights checks; the hand-back to a screen that opens the master to add one record.
// A master describes itself in a MasterSpec (its table, controls, texts and the order of its checks) and
// adds only its own fields through the hooks.
#include <QStringList>
#include <functional>
#include <utility>
#include <vector>

#include "core/Database.h"
#include "platform/FormBase.h"
#include "platform/MsgBox.h"

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QTableView;

namespace kavrol {

class ListModel;

// The tables and columns whose rows name a master's record.
using MasterUsers = std::vector<std::pair<QString, QString>>;
// Whether a row of those tables names the code. A check that fails is logged under the object's name and
// "Check_Exist" and counts as in use; checked then comes back false.
bool masterInUse(const QString& objectName, const MasterUsers& users, int code, bool* checked = nullptr);

// A message of a master: text, buttons and icon, and title (the application's, the caption, or its own).
struct MasterMsg {
    enum class Title { App, Caption, Own };
    QString text;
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
        Rights,      // Check_UserRights: 1 adding, 2 changing, 3 deleting
        Admin,       // gUserType 1
        CallerLock,  // changing refused while another screen holds New disabled
        BuiltIn,     // the records up to MasterSpec::builtInMax are the data file's own
        EmptyId,
        EmptyName,
        Missing,  // no stored record has the code on screen
        InUse,    // Check_Exist
        Own,      // the master's own check (ownCheck)
    };
    enum class When { Always, Adding, Changing };
    enum class Focus { None, Id, Name };
    Check check;
    MasterMsg msg;
    When when = When::Always;
    Focus focus = Focus::None;
    bool trimmed = true;  // the empty-box checks look at the text without its blanks
};

struct MasterSpec {
    QString formName, caption;
    QString table, codeColumn, nameColumn, refColumn;
    bool userCodeColumn = true;
    std::function<long()> takeCode;  // draws the new record's code; runs inside the insert's transaction

    struct Control {
        QString name, text, toolTip;
    };
    Control label, idBox, nameBox, search, clear, btnNew, btnDelete, btnSave, btnClose;
    QString saveToolTip;
    int idMaxLength = 0, nameMaxLength = 0;  // 0: no limit
    QString listName;
    std::vector<std::pair<QString, int>> columns;  // heading and width in twips: serial, code, ID, name, own
    bool statusBar = false;

    bool enterOnlyInBoxes = false;  // Enter moves on from the ID and name boxes only (else from any control)
    bool enterSelectsText = true;
    bool f4Asks = false;  // F4 asks "Are you sure to Exit ?" as Esc does
    bool smallButtonsInTabOrder = false;
    bool buttonsInTabOrder = true;  // New, Delete and Close; Save always is
    enum class SearchFocus { IdAfter, IdBefore, Stay } searchFocus = SearchFocus::IdAfter;
    bool pickFocusesName = true;  // a chosen pick puts the focus in the name box, else in the ID box

    int* codeSlot = nullptr;  // the run-time global that holds the code on screen; the form's own otherwise
    bool newKeepsCode = false;
    bool clearStartsNew = true;  // the clear button starts a new record; otherwise the mode stays
    bool cancelledPickForgetsCode = false;
    bool clearsSearchFlag = false;  // opening and New clear gSearchActive
    bool handsBack = true;          // an add sets gDialogOk, gNewName and gNewMasterCode
    bool selectsAddedRow = false;
    int builtInMax = 0;
    struct Trim {
        bool insert = false, update = false, list = false;
    } trim;

    std::vector<MasterStep> saveSteps, deleteSteps;
    MasterMsg duplicate;
    MasterStep::Focus duplicateFocus = MasterStep::Focus::None;
    MasterMsg added, changed, inUse;
    MasterMsg confirmDelete, declined, deleted;
    MasterMsg deleteIgnored;  // shown when the delete removed no row; empty: the row counts as removed
    bool declinedStartsNew = false;
    MasterUsers usedBy;

    // The wording the make, state and area masters share, after the record's noun ("ItemMake", "State").
    // With adminFirst the delete asks for an administrator right after the rights check, titled "Warning".
    void entryWording(const QString& noun, const QString& saveDenied, const QString& deleteDenied, bool adminFirst);
    // The wording the commodity and VAT category masters share ("Commodity", "Vat"); every title is the
    // caption. The masters put their own rights checks in front.
    void categoryWording(const QString& noun);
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
    explicit MasterForm(MasterSpec spec, QWidget* parent = nullptr);
    // A row under the top row for the master's own fields.
    QHBoxLayout* ownRow();
    // Called at the end of the master's constructor: the tab order (own fields after the two boxes), then
    // Form_Load.
    void finishSetup(const std::vector<QWidget*>& ownFields);
    const MasterSpec& spec() const { return spec_; }
    int& code();
    int showMsg(const MasterMsg& msg);
    void selectListItem(int item);
    // Shows the master modally for another screen's add button or Insert key. With takeBack, New and Delete
    // are disabled and stay so, and the record added comes back: returns gDialogOk with it in
    // gNewMasterCode and gNewName.
    static bool openForCaller(MasterForm* master, bool& guardFlag, bool takeBack);

    // The master's own fields.
    virtual void clearOwnFields() {}                                           // opening and New
    virtual void clearButtonOwn() {}                                           // the clear button
    virtual void loadOwnFromList(int) {}                                       // a list row clicked
    virtual void loadOwnFound(int /*code*/, int /*listItem, 0 when none*/) {}  // found by the pick or its ID
    virtual void ownColumns(QStringList&, Binds&) const {}                     // written with the record
    virtual QStringList ownListCells() const { return {}; }                    // list cells after the name
    virtual QStringList ownListCellsOf(const Recordset&) const { return {}; }  // the same from a stored row
    virtual bool ownCheck(const MasterStep&) { return true; }

    bool Form_KeyDown(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool applies(const MasterStep& step, bool adding) const;
    bool passes(const MasterStep& step, short rightsAction);
    void focusTo(MasterStep::Focus focus);
    bool Insert_Record();
    bool Update_Record();
    bool duplicateOf(const QString& id, int exceptCode) const;
    void showFound();
    int addListRow(int code, const QString& id, const QString& name, const QStringList& own);
    QString stored(const QString& text, bool trimmed) const { return trimmed ? text.trimmed() : text; }
    QByteArray procedure(const QString& control, const char* event) const;

    MasterSpec spec_;
    int ownCode_ = 0;
    bool picking_ = false;    // the pick is filling the boxes: leaving the ID box looks nothing up
    bool forCaller_ = false;  // opened by another screen to add one record
    QHBoxLayout* ownRowsAt_ = nullptr;
    int ownRows_ = 0;
};

}  // namespace kavrol
