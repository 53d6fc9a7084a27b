#pragma once
// What the customer and supplier screens share: the party's ID and name with their pick-list and the
// look-up of a typed ID, the address lines, the area and state boxes with their pick-lists, look-ups and
// masters, the contact and tax boxes, the opening balance with its side and date, the four buttons, the
// status bar and the key map; the party as its boxes show it, handed to the party store that writes, loads
// and removes the party row with its ledger account row. Each screen adds its own boxes and lays itself out.
#include <QList>
#include <functional>
#include <initializer_list>

#include "core/picklists/MasterIdBoxes.h"
#include "masters/PartyStore.h"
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

    // ---- The party's rows, through the party store (PartyFormSave.cpp) ----
    // The checks a save starts with: the look-up of an ID still in its box, the rights, the ID, name and
    // state boxes (idNameTitle titles the messages for the ID and the name), the state and area codes.
    // False, after saying why, when the save stops; addingMode tells whether the save adds a party.
    bool partyReadyToSave(const QString& idNameTitle, bool& addingMode);
    // The party as the boxes both screens have show it: its code, texts, state and area, and the side and
    // date of its opening balance.
    void fillParty(PartyRecord& party);
    // Says a refusal of the ID (by the other kind's accounts or by a party of the kind), the ID box then
    // having the focus with its text selected; false for any other outcome.
    bool partyIdRefused(PartySave outcome);
    // Says that a party of the master named (Customer, Supplier) holds the typed ID.
    void partyIdClash(const QString& masterWord);
    // Shows a loaded party's state and area codes and boxes, the state boxes trimmed or as stored.
    void showPartyMasters(const PartyRecord& party, bool trimStateBoxes);
    // Shows the texts both screens load as stored.
    void showPartyTexts(const PartyRecord& party);
    // Shows the opening balance in its box (whenNull without one), its side and its date.
    void showOpening(const PartyRecord& party, QLineEdit* openingBox, const QString& whenNull);
    // The rights and the user type a removal needs; false after saying so.
    bool partyMayRemove();
    // Says that rows name the party.
    void partyInUse();
    // Removes the party and its ledger account; false when it failed (logged).
    bool removeParty(const PartyStore& store);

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
