#pragma once
// The line entry of the purchase bill: finding the item and loading it into the entry fields with the
// supplier's last rate, valuing the line as its boxes are left, checking it, and adding, merging, taking
// back and removing lines of lvwItem with their taxes kept in the slots. It works on the PurchaseDocument
// alone; what it needs of the screen (the focus, the type-ahead list, a look at the model before a message
// or a dialog) it asks through PurchaseLineScreen.
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "purchase/PurchaseDocument.h"

namespace kavrol {

class GridView;

// What the line entry asks of the screen that shows it. Controls are named as the model names them.
class PurchaseLineScreen {
  public:
    virtual ~PurchaseLineScreen() = default;

    // The screen's caption, the title of its messages.
    virtual QString caption() const = 0;
    // Puts the focus on a control, its text selected when asked; a hidden or disabled control does not
    // take it.
    virtual void setFocusTo(const QString& control, bool select) = 0;
    // Shows what the model holds now, before a message box or a modal dialog takes the turn.
    virtual void showModel() = 0;
    // The type-ahead list under the ID boxes (Grd_Search fills it), and where it drops down.
    virtual GridView& grdIdSearch() = 0;
    virtual void placeIdSearch(const QString& underControl) = 0;
    // The box the list was last dropped under (the supplier's and the item's boxes share it).
    virtual QString idSearchUnder() const = 0;
};

// The item's line on the supplier's latest purchase of it (by PurchaseDate, then SortPurchaseNo, then
// SerialNo; either series, any entry type). The rate is ItemRateBeforeTax (the inclusive rate) for an
// item whose purchase rates include tax, else ItemRate; a Null column reads 0. None when the supplier
// never bought the item.
struct LastPurchase {
    double rate = 0;
    double mrp = 0;
    double dealer = 0;
    double discountPercent = 0;
};
std::optional<LastPurchase> lastPurchase(int suppCode, int itemCode, bool rateIncludesTax);

// The stock of a line's item, or of its batch when the line carries one, in the bill's series, against the
// line's own quantity in the item's unit: true when the stock covers it.
bool Check_Stock(PurchaseDocument& doc, const PurchaseLine& line);

class PurchaseLineEntry {
  public:
    PurchaseLineEntry(PurchaseDocument& document, PurchaseLineScreen& screen);

    PurchaseDocument& document() { return doc_; }

    // ---- The line list.
    void btnItemAdd_Click();
    void Item_Add();
    void lvwItem_Click();
    void btnItemRemove_Click();
    void Clear_ItemDetails();
    void btnItemNotes_Click();

    // ---- The item look-up. A KeyDown handler may set the key code to 0: the key is spent.
    void txtItemRefNo_Change();
    void txtItemRefNo_KeyDown(int& keyCode, int shift);
    void txtItemRefNo_LostFocus();
    void txtItemName_Change();
    void txtItemName_KeyDown(int& keyCode, int shift);
    void txtItemName_LostFocus();
    void cmdItemSearch_Click();
    void cmdItemclear_Click();
    void cmdNewItemAdd_Click();
    void Restore_Item();
    // Fills the MRP and dealer boxes and LastDiscountPercent from the supplier's last purchase of the item;
    // 0 when there is none.
    double Last_PurchaseRate(int suppCode, int itemCode);

    // ---- The valuation of the line.
    void Cal_ItemValue();
    void txtItemQuantity_LostFocus();
    void txtFreeQuantity_LostFocus();
    void txtItemRate_GotFocus();
    void txtItemRate_LostFocus();
    void txtDiscountPercent_LostFocus();
    void txtDiscountValue_LostFocus();
    void txtTaxPrecentage_GotFocus();
    void txtTaxPrecentage_LostFocus();
    void txtMRPPrice_LostFocus();
    void txtBatchNo_LostFocus();
    void Fill_BatchDetails();
    // The boxes of the line that take digits and the point only (Check_Numeric).
    static const QStringList& numericBoxes();

    // ---- The checks of the line.
    bool Item_Check();
    bool IsMaximumStock(int itemCode);

  private:
    // Runs a routine under the screen's name; a failure is logged and ends it.
    void run(const char* procedure, const std::function<void()>& body);
    bool check(const char* procedure, const std::function<bool()>& body);
    // A refusal: the message titled with the caption, then the focus back on the box, its text selected.
    void refuse(const QString& message, int style, const QString& box);
    void tell(const QString& message, int style, const QString& title);
    // Writes a box whose change handler reacts as it would to typing, or (quietly) as the screen's own
    // doing, when no type-ahead starts.
    void writeWatched(TextBox& box, const QString& text, void (PurchaseLineEntry::*changeHandler)());
    void writeItemBoxes(const QString& refNo, const QString& name);
    void hideIdSearch();
    bool idSearchOffers();
    int idSearchCode();
    // The stock label: the item's stock in the bill's series, "0" for an item whose stock is not shown.
    void showStock();
    // The line the entry fields describe, written over a line's columns that the entry leaves alone.
    PurchaseLine enteredLine(PurchaseLine line) const;
    // Back to entering a new line: item boxes and buttons enabled, Add captioned, Remove disabled.
    void endLineEdit();
    void setItemBoxesEnabled(bool enabled);
    // The amount of the line before its discount: a two-level quantity by its sub-unit count.
    double grossValue();
    // The quantity box in the current item's form: sub-units carried into units, the item's decimals.
    void formatQuantity();
    // New quantity less the stored quantity of the line taken back, on a loaded bill.
    void workOutQtyDifference();
    // The quantity of the item on the bill's lines other than the one taken back, net of what a loaded
    // bill already holds in the stock, in the item's unit.
    double billHolding(int itemCode, const ItemUnit& unit);
    // The focus after an item is loaded: the batch box when the item needs one and it can take it.
    void focusAfterLoad();

    PurchaseDocument& doc_;
    PurchaseLineScreen& screen_;
};

}  // namespace kavrol
