#pragma once
// The line entry of the sales screens: finding the item, loading it into the strip, the rate and batch
// lists, the quantity and rate boxes, the line checks, and adding, editing, taking back and removing bill
// lines with their free lines. It works on the SalesDocument; what it needs of the screen (focus, text
// selection, the type-ahead list, placing a drop-down) it asks through SalesLineScreen. The quick bill and
// the transfer out reuse it; their differences are switches of the document's kind.
#include <QDate>
#include <QString>
#include <QVariant>
#include <functional>

#include "engine/SalesDocument.h"

namespace kavrol {

class GridView;
class GridModel;

// Moves the batch drop-down's current row one on or back, round its batch rows: the heading row is never
// current.
void walkBatchRows(GridModel& grid, bool down);
struct GodownShares;

// The key codes and the Ctrl bit of the shift argument that the KeyDown handlers take.
inline constexpr int kKeyEnter = 13;
inline constexpr int kKeyLeft = 37;
inline constexpr int kKeyUp = 38;
inline constexpr int kKeyRight = 39;
inline constexpr int kKeyDown = 40;
inline constexpr int kKeyInsert = 45;
inline constexpr int kKeyF2 = 113;
inline constexpr int kCtrlMask = 2;

// What the line entry asks of the screen that shows the strip. Controls are named as the model names
// them ("txtItemRefNo", "txtItemQuantity", "lvwRate", "btnItemAdd", ...).
class SalesLineScreen {
  public:
    virtual ~SalesLineScreen() = default;

    // The form's caption: the title of its message boxes.
    virtual QString caption() const = 0;
    virtual void setFocusTo(const QString& control) = 0;
    virtual QString focusedControl() const = 0;
    virtual void selectText(const QString& control) = 0;
    // Shows what the model holds now, before a message box or a modal form hides the screen's turn.
    virtual void showModel() = 0;

    // The type-ahead list of the item boxes (Grd_Search fills it); placeIdSearch drops it under a box.
    virtual GridView& grdIdSearch() = 0;
    virtual void placeIdSearch(const QString& underControl) = 0;
    // Where the batch list drops down when it shows: under the batch box, or beside the type-ahead list.
    enum class BatchPlace { UnderBatchBox, BesideIdSearch };
    virtual void placeBatchList(BatchPlace place) = 0;
};

class SalesLineEntry {
  public:
    SalesLineEntry(SalesDocument& document, SalesLineScreen& screen);
    virtual ~SalesLineEntry();

    SalesDocument& document() { return doc_; }

    // The strip, its numeric boxes and notes.
    void Clear_ItemDetails();
    void txtDiscountPercent_LostFocus();
    void txtDiscountValue_LostFocus();
    void txtTaxPrecentage_LostFocus();
    void txtTaxValue_LostFocus();
    void btnItemNotes_Click();
    void cmdItemclear_Click();
    // The seven boxes that take digits and the point only (Check_Numeric).
    static const QStringList& numericBoxes();

    // Finding the item by ID, by name, by the type-ahead list, by F2 or through the item master.
    void txtItemRefNo_Change();
    void txtItemRefNo_KeyDown(int& keyCode, int shift);
    void txtItemRefNo_LostFocus();
    void cmdItemSearch_Click();
    void cmdNewItemAdd_Click();
    void txtItemName_Change();
    void txtItemName_KeyDown(int& keyCode, int shift);
    void txtItemName_LostFocus();

    // Loading the item into the strip.
    void Restore_ItemInfo();

    // The rate list.
    void lvwRate_KeyDown(int& keyCode, int shift);
    void lvwRate_DblClick();
    QVariant Get_SlPrice(int groupCode);
    void LvwRate_Process();

    // The quantity and rate boxes.
    void txtItemQuantity_KeyDown(int& keyCode, int shift);
    void txtItemQuantity_LostFocus();
    void txtItemRate_GotFocus();
    void txtItemRate_KeyDown(int& keyCode, int shift);
    void txtItemRate_LostFocus();

    // The line button and what follows it.
    void btnItemAdd_Click();
    bool Grid_Data_Check();
    void Add_Item(bool clearAfterwards, int groupCode);
    void Edit_Item(bool clearAfterwards);
    void Edit_FreeItems(int itemCode, double oldQuantity, double newQuantity, int row, double rate);
    void RemFreeItems(int itemCode, double quantity, double rate);
    void btnItemRemove_Click();
    void grdItem_DblClick();
    void grdItem_Click();

    // The lot and batch allocation of lines (built apart; the dispatch of btnItemAdd_Click calls them).
    virtual void Add_Item_Without_BatchNo(int itemCode, const QString& billMode, bool lineEditing, bool batchItem,
                                          bool expiryItem, double quantity);
    virtual void Add_MasterPriceItems(int itemCode);
    virtual void Edit_MasterPriceItems();
    virtual void Add_RateItems_Without_Rate(int itemCode, double rate);
    virtual void Edit_Rate_Items();
    virtual void txtBatchNo_KeyDown(int& keyCode, int shift);
    // One batch's share of a split: a new line (row 0), or the line of the same item, batch and rate at that
    // row enlarged to the quantity (a count in the item's unit).
    void Add(int itemCode, bool rateIncludesTax, double inclusiveRate, double quantity, const QString& batchNo,
             const QDate& expiry, int row);

    // The batch box and its drop-down.
    void grdBatch_Align();
    void txtBatchNo_Change();
    void txtBatchNo_KeyPress(int& keyAscii);
    void txtBatchNo_LostFocus();

    // The godown-wise allocation (gEditionCode 3 with CONTROLS.GodownRequired only), on the godown dialog's
    // figures (sales/GodownLots.h).
    void Add_Godown_Items(double rate, int itemCode, const GodownShares& dialog);
    void Add_MasterPriceItems_Godown(int itemCode, bool lineEditing, const GodownShares& dialog);
    void Add_LvwDup_Godown(int itemCode, const QString& purchaseNo, double purchasePrice, double salePrice,
                           int groupCode, double quantity);
    void Add_Godown_Items_New(int dialogRow, const GodownShares& dialog);
    double Get_FormQtyGodown(int itemCode, const QString& purchaseNo, double purchasePrice, double salePrice);
    void Add_RateItems_Without_Rate_Godown(int itemCode, double rate, const GodownShares& dialog);
    void Edit_Rate_Items_Godown(int itemCode, double rate, const GodownShares& dialog);

  protected:
    // Runs a handler or routine; a failure ends it and is logged under the form's name and its own name.
    void run(const char* procedure, const std::function<void()>& body);
    template <class T>
    T run(const char* procedure, T fallback, const std::function<T()>& body);

    SalesDocument& doc_;
    SalesLineScreen& screen_;

    // Shows a refusal titled with the form's caption and puts the focus back on the box, its text selected.
    void refuse(const QString& message, int style, const QString& box);
    // Writes a box that has a change handler; the handler runs when the text changes, as typing would run it.
    void writeWatched(TextBox& box, const QString& text, void (SalesLineEntry::*changeHandler)());
    // Takes the current row of the batch drop-down into the line.
    void takeBatchRow();
    // Shows the item master for a new item, with ChildFormOpen raised.
    void showItemMaster();
    // The stock label: what is left of the whole item for this bill, or a count in the item's unit.
    void showItemStock();
    void showStock(double count);
    // Refuses a quantity that the stock cannot place whole: "Stock does not exist", the focus back in the
    // quantity box with its text selected. The Add button then leaves the strip as it stands.
    void refuseUnplacedQuantity();
    // Ends an edit of a lot line: writes the line taken back, or refuses the quantity the lots cannot place.
    void finishLotEdit(bool placed, bool changed);
    bool quantityRefused_ = false;
    // While set, Add_Item and Edit_Item leave the bill's totals and bill-amount offers to their caller, which
    // writes several lines and works the bill out once after the last.
    bool billTotalsHeld_ = false;
    // The bill worked out after its lines changed: the foot, with the bill discount spread over the lines
    // again on the sales bill while its percentage is above 0, then the bill-amount offers.
    void workOutBill();
};

}  // namespace kavrol
