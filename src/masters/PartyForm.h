#pragma once
// What the customer and supplier screens share: the party's ID and name with their pick-list and the
// look-up of a typed ID, the address lines, the area and state boxes with their pick-lists, look-ups and
// masters, the contact and tax boxes, the opening balance with its side and date, the four buttons, the
// status bar and the key map. Each screen adds its own boxes, lays itself out and writes its own rows.
#include <QList>

#include "core/picklists/MasterIdBoxes.h"
#include "platform/FormBase.h"

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStatusBar;
class QToolButton;

namespace kavrol {

class PartyForm : public KForm {
    Q_OBJECT
  public:
    QLineEdit *txtRefName, *txtName;
    QLineEdit *txtAdd1, *txtAdd2, *txtAdd3, *txtAdd4;
    QLineEdit *txtAreaID, *txtAreaName, *txtStateID, *txtStateName;
    QToolButton *btnAddArea, *btnSearchArea, *btnAreaID, *btnAddState, *btnSearchState, *btnStateID;
    QLineEdit *txtPhone, *txtMobile, *txtFax, *txtEMail, *txtWebPage, *txtGST, *txtCST, *txtRange, *txtKindAttn,
        *txtDesgn;
    QRadioButton *optDebit, *optCredit;
    QDateEdit* dtpOpeningAsOn;
    QPushButton *btnSave, *btnNew, *btnRemove, *btnExit;
    QWidget* Picture1;  // the panel of boxes the screen never shows

    QString FormMode = QStringLiteral("A");
    int CurrentAreaCode = 0;

    virtual void btnSave_Click() = 0;
    virtual void btnNew_Click() = 0;
    virtual void btnRemove_Click() = 0;
    void btnExit_Click();

  protected:
    // How one party screen differs from the other in the shared parts.
    struct PartySetup {
        const char* formName;
        const char* caption;
        const char* table;      // CUSTOMER
        const char* codeField;  // CustCode
        const char* refField;   // CustRefName
        const char* pickSql;    // the party pick-list
        const char* searchButton;
        const char* clearButton;
        int areaIdLength, areaNameLength, stateIdLength, stateNameLength;
        bool smallButtonsInTabOrder;  // the picture buttons beside the ID boxes are Tab stops
        bool downArrowLeavesId;       // Down in the party ID box moves on to the name
        bool areaPickMovesToName;     // after an area is picked the focus goes to its name box
        bool searchButtonBackToId;    // after the party search button the focus goes back into the ID box
    };
    explicit PartyForm(const PartySetup& setup, QWidget* parent = nullptr);

    // The state code of the screen and the code of the party on it.
    virtual int& stateCode() = 0;
    virtual int& partyCode() = 0;
    // Loads the stored party partyCode() into the boxes; false when there is no such party.
    virtual bool loadParty() = 0;

    QToolButton* partySearchButton() const { return searchParty_; }
    QToolButton* partyClearButton() const { return clearParty_; }

    // Building helpers for the screens.
    QLineEdit* newBox(const char* name, int typingLimit, QWidget* parent = nullptr);
    QCheckBox* newCheck(const char* name, const char* caption, QWidget* parent = nullptr);
    QLabel* newLabel(const char* text, QWidget* parent = nullptr);
    QToolButton* newPicture(const char* name, int standardIcon, const char* toolTip);
    QStatusBar* newStatusBar();
    // The order Tab and Enter follow; boxes in selectOnFocus select their whole text when entered.
    void setTabChain(const QList<QWidget*>& chain);
    void setSelectOnFocus(const QList<QLineEdit*>& boxes) { selectOnFocus_ = boxes; }

    // The party pick-list (F2 in the ID box, or its search button) and the look-up of a typed ID.
    void Party_Search(bool fromButton);
    void Party_LostFocus();
    void Party_Clear();  // the clear button beside the ID

    // The company's state in the state boxes, as a new party starts with.
    void Show_CompanyState();
    // Makes the state and area codes agree with their ID boxes before a save (an ID changed without
    // leaving its box, or one that names no row); false, after saying why, when an ID names no row.
    bool Confirm_Masters();
    // Before a save pressed with F10 while the party ID box has the focus: the box's look-up runs as
    // leaving it would; true when it loaded another party (the save then stops, the screen shows it).
    bool Party_LookupBeforeSave();

    bool Form_KeyDown(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    enum class Master { State, Area };
    MasterIdBoxes boxes(Master which);
    void Search_Master(Master which);
    void Add_Master(Master which, bool fromButton);
    void partyFound();
    void moveOn(QWidget* from, bool selectText);

    PartySetup setup_;
    QToolButton *searchParty_, *clearParty_;
    QList<QWidget*> tabChain_;
    QList<QLineEdit*> selectOnFocus_;
};

}  // namespace kavrol
