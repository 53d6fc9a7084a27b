#pragma once
// What the customer and supplier screens share: the party's ID and name with their pick-list and the
// look-up of a typed ID, the address lines, the area and state boxes with their pick-lists, look-ups and
// masters, the contact and tax boxes, the opening balance with its side and date, the four buttons, the
// status bar and the key map; the party row with its ledger account row in ACCMASTER, written, loaded and
// removed together. Each screen adds its own boxes and columns and lays itself out.
#include <QList>
#include <functional>
#include <initializer_list>

#include "core/Database.h"
#include "core/picklists/MasterIdBoxes.h"
#include "masters/MasterRows.h"
#include "platform/FormBase.h"

class QCheckBox;
class QDateEdit;
class QGridLayout;
class QLabel;
class QLayout;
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
    // Made by each screen, shown or in the hidden panel as the screen has them.
    QLineEdit *txtCommRate = nullptr, *txtCEDivision = nullptr;
    QLineEdit *txtPAN = nullptr, *txtECC = nullptr, *txtCEX = nullptr, *txtDlNo = nullptr;
    QRadioButton *optDebit, *optCredit;
    QDateEdit* dtpOpeningAsOn;
    QPushButton *btnSave, *btnNew, *btnRemove, *btnExit;
    QWidget* Picture1;  // the panel of boxes the screen never shows

    // The ledger's control accounts of the customer and supplier accounts (AcMlCo).
    static constexpr int kCustomerControlAcCode = 20009;
    static constexpr int kSupplierControlAcCode = 20010;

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
        const char* partyWord;        // Customer: in the messages
        const char* otherPartyWord;   // Supplier: the other kind of party, whose IDs this one may not take
        const char* columnPrefix;     // Cust: CustOffAdd1
        int controlAcCode;            // the ledger's control account of the party accounts (AcMlCo)
        int otherControlAcCode;       // the same of the other kind of party
    };
    explicit PartyForm(const PartySetup& setup, QWidget* parent = nullptr);

    // The state code of the screen and the code of the party on it.
    virtual int& stateCode() = 0;
    virtual int& partyCode() = 0;
    // Loads the stored party partyCode() into the boxes; false when there is no such party.
    virtual bool loadParty() = 0;

    QToolButton* partySearchButton() const { return searchParty_; }
    QToolButton* partyClearButton() const { return clearParty_; }

    QStatusBar* newStatusBar();
    // The order Tab and Enter follow; boxes in selectOnFocus select their whole text when entered.
    void setTabChain(const QList<QWidget*>& chain);
    void setSelectOnFocus(const QList<QLineEdit*>& boxes) { selectOnFocus_ = boxes; }

    // The party pick-list (F2 in the ID box, or its search button) and the look-up of a typed ID.
    void partySearch(bool fromButton);
    void partyLostFocus();
    void partyClear();  // the clear button beside the ID

    // Empties the boxes both screens have, the area with its code, and sets the working date as the
    // opening's date.
    void clearPartyBoxes();
    // The company's state in the state boxes, as a new party starts with.
    void showCompanyState();
    // Makes the state and area codes agree with their ID boxes before a save (an ID changed without
    // leaving its box, or one that names no row); false, after saying why, when an ID names no row.
    bool confirmMasters();
    // Before a save pressed with F10 while the party ID box has the focus: the box's look-up runs as
    // leaving it would; true when it loaded another party (the save then stops, the screen shows it).
    bool partyLookupBeforeSave();

    // ---- The party's rows (PartyRecord.cpp) ----
    // The checks a save starts with: the look-up of an ID still in its box, the rights, the ID, name and
    // state boxes (idNameTitle titles the messages for the ID and the name), the state and area codes.
    // False, after saying why, when the save stops; addingMode tells whether the save adds a party.
    bool partyReadyToSave(const QString& idNameTitle, bool& addingMode);
    // True, after saying so, when the typed ID is the ID of a party of the other kind.
    bool partyIdTaken();
    // Says that a party of the master named (Customer, Supplier) holds the typed ID; the ID box gets the
    // focus with its text selected.
    void partyIdClash(const QString& masterWord);
    // The party row's text columns: the boxes both screens have, trimmed.
    ColumnValues partyTextColumns() const;
    // Writes the party row (columns, with its code when adding) and its ledger account row under the same
    // code in one transaction; adding draws the code first (drawCode raises when there is none), unless a
    // party of the kind holds the ID by then (idRefused_, said). A save that fails keeps the code held before.
    bool writeParty(bool adding, const std::function<int()>& drawCode, const ColumnValues& columns, double opening);
    // The stored party partyCode() with its state's ID and name (PartyStateID, PartyStateName); a party
    // whose state is missing from the state master still loads, its state boxes empty, so that the screen
    // never shows one party's ID over another's details.
    Recordset openParty();
    // Loads the party's state and area codes and boxes; the state boxes trimmed or as stored.
    void showPartyMasters(const Recordset& rs, bool trimStateBoxes);
    // Loads the text boxes both screens load as stored.
    void showPartyTexts(const Recordset& rs);
    // Loads the opening balance into its box (whenNull without one), its side and its date.
    void showOpening(const Recordset& rs, QLineEdit* openingBox, const QString& whenNull);
    // True, after saying so, when a row names the party or its account in one of the columns, given as
    // table and column (or when the count cannot be made).
    bool partyInUse(int code, std::initializer_list<std::pair<const char*, const char*>> places);
    // The rights and the user type a removal needs; false after saying so.
    bool partyMayRemove();
    // Removes the party and its ledger account together or not at all; false when it failed.
    bool removeParty();
    // The last save stored nothing because another party of the kind holds the ID, and said so.
    bool idRefused_ = false;

    // ---- Building the screen ----
    // One line of the screen's grid: a caption and the widgets with their stretch.
    void addLine(QGridLayout* grid, int& row, const char* caption,
                 std::initializer_list<std::pair<QWidget*, int>> widgets);
    // The lines both screens start with (ID and name, address, area, state) and the contact lines.
    void addPartyLines(QGridLayout* grid, int& row);
    void addContactLines(QGridLayout* grid, int& row, const char* phoneCaption);
    // The page: the grid, what the screen puts below it, the hidden panel, the buttons, the status bar.
    void layOutPage(QGridLayout* grid, QLayout* below = nullptr);

    bool Form_KeyDown(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    enum class Master { State, Area };
    MasterIdBoxes boxes(Master which);
    void searchMaster(Master which);
    void addMaster(Master which, bool fromButton);
    void partyFound();
    void moveOn(QWidget* from, bool selectText);

    PartySetup setup_;
    QToolButton *searchParty_, *clearParty_;
    QList<QWidget*> tabChain_;
    QList<QLineEdit*> selectOnFocus_;
};

}  // namespace kavrol
