#pragma once
// The purchase bill screen (caption "Purchase"): a PurchaseDocument on the document form. The screen
// builds every control of the bill, binds it to its box of the model and routes its events to the
// handlers below through handle(), which logs a failure under "frmPurchase" and the handler's name and
// shows the model again afterwards. A handler works on the model; the widgets only show it.
//
// The handlers are grouped by road, each group's bodies in a file of its own beside this one:
// start-up, layout, supplier, keys and New (frmPurchase.cpp, frmPurchaseLayout.cpp,
// frmPurchaseSupplier.cpp, frmPurchaseKeys.cpp, frmPurchaseNew.cpp); the line entry and the foot; the
// save, loading, deleting and the purchase order.
#include <QPointer>
#include <functional>
#include <memory>

#include "documents/DocumentForm.h"
#include "purchase/PurchaseDocument.h"
#include "purchase/PurchaseLines.h"

class QDateEdit;
class QLabel;
class QLineEdit;
class QTableView;

namespace kavrol {

class GridView;
struct MasterIdBoxes;

// Key codes of the KeyDown handlers.
namespace PurchaseKeys {
inline constexpr int kKeyEnter = 13;
inline constexpr int kKeyEscape = 27;
inline constexpr int kKeyInsert = 45;
inline constexpr int kKeyF2 = 113;
inline constexpr int kKeyF3 = 114;
inline constexpr int kKeyF4 = 115;
inline constexpr int kKeyF7 = 118;
inline constexpr int kKeyF10 = 121;
inline constexpr int kCtrlMask = 2;
}  // namespace PurchaseKeys

class frmPurchase : public DocumentForm {
    Q_OBJECT
  public:
    explicit frmPurchase(QWidget* parent = nullptr);
    ~frmPurchase() override;

    PurchaseDocument& document() { return *doc_; }
    QTableView* lvwItemView() const { return lvwItem_; }
    // The type-ahead list under the supplier and item ID boxes.
    GridView& grdIdSearch() { return *grdIdSearch_; }
    // A widget of the screen by its control name; null when there is none.
    QWidget* widgetNamed(const QString& control) const;
    // Moves the focus to a control and, with select, selects its text ("{Home}+{End}").
    void setFocusTo(const QString& control, bool select = false);
    QString focusedControl() const;

    // ---- Start-up and layout by settings.
    void Form_Load();
    void Set_SoftControl_Variables();
    void Form_Control_Align();
    void grdItem_Align();
    void Load_Default_ChargesPrecentage();

    // ---- Supplier, VAT category, supplier invoice, credit days and due date.
    void txtSuppRefName_Change();
    void txtSuppRefName_KeyDown(int& keyCode, int shift);
    void txtSuppRefName_LostFocus();
    void txtSupplier_Change();
    void txtSupplier_KeyDown(int& keyCode, int shift);
    void txtSupplier_LostFocus();
    void btnSupplierID_Click();
    void btnSearchSupplier_Click();
    void btnSupplierAdd_Click();
    // The bill's supplier: its code, the boxes, the last-rate flag, credit days, due date and VAT kind.
    void takeSupplier(int suppCode);
    // VAT or CST by the supplier's state against the company's; a switch on a bill with lines moves each
    // line's booked tax to the slot of the new kind.
    void Set_VAT();
    void Is_SupplierLastRate();
    void Get_SuppDueDays();
    void txtCreditDays_KeyPress(int& keyAscii);
    void txtCreditDays_LostFocus();
    void txtLorryNo_LostFocus();
    void txtVATCategoryID_KeyDown(int& keyCode, int shift);
    void txtVATCategoryID_LostFocus();
    void cmdVATCategoryInsert_Click();
    void cmdVATCategoryClear_Click();
    void cmdAddVat_Click();

    // ---- Keys.
    void Form_KeyPress(int& keyAscii);
    void dtpPurchaseDate_LostFocus();

    // ---- New.
    void btnNew_Click();
    void Clear_Fields();
    // Save and Delete enabled or disabled together.
    void Enable_Buttons(bool enabled);

    // ---- Line entry and the foot.
    void btnItemAdd_Click();
    void lvwItem_Click();
    void btnItemRemove_Click();
    void Clear_ItemDetails();
    void btnItemNotes_Click();
    void btnExit_Click();
    void txtItemRefNo_Change();
    void txtItemRefNo_KeyDown(int& keyCode, int shift);
    void txtItemRefNo_LostFocus();
    void txtItemName_Change();
    void txtItemName_KeyDown(int& keyCode, int shift);
    void txtItemName_LostFocus();
    void cmdItemSearch_Click();
    void cmdItemclear_Click();
    void cmdNewItemAdd_Click();
    void txtBatchNo_LostFocus();
    void txtItemQuantity_LostFocus();
    void txtFreeQuantity_LostFocus();
    void txtItemRate_GotFocus();
    void txtItemRate_LostFocus();
    void txtDiscountPercent_LostFocus();
    void txtDiscountValue_LostFocus();
    void txtTaxPrecentage_GotFocus();
    void txtTaxPrecentage_LostFocus();
    void txtMRPPrice_LostFocus();
    void Cal_ItemValue();
    void Cal_Total();
    void Cal_NetAmount();
    // Leaving a foot box (discount, packing and forwarding, a slot, the paid amount).
    void footBox_LostFocus(const QString& box);

    // ---- Saving, loading, deleting and the purchase order.
    void btnSave_Click();
    void btnDelete_Click();
    void txtPurchaseNo_KeyDown(int& keyCode, int shift);
    void txtPurchaseNo_LostFocus();
    void btnSearchPNO_Click();
    void txtLorryNo_KeyDown(int& keyCode, int shift);
    void cmdSupplierRefSearch_Click();
    void cmdSupplierRefClear_Click();
    void txtPONo_KeyDown(int& keyCode, int shift);
    void cmdPOSearch_Click();
    // Frees the busy marks the screen holds on its bill's items (New, close).
    void ReAssign_Qty();
    // The save's last gate (its messages shown, the busy marks taken); loading the bill whose number the
    // number box holds; bringing in the order the PO number box names.
    bool Data_Check();
    void Value_ReAssign();
    void Restore_POItems();
    // Loads the bill chosen from a pick-list of stored bills (the query and its values).
    void loadChosenBill(const QString& sql, const QVariantList& binds);

  protected:
    bool Form_KeyDown(QKeyEvent* key) override;
    // Closing lets go of the busy marks the bill holds.
    void Form_Unload() override;

  private:
    frmPurchase(std::unique_ptr<PurchaseDocument> doc, QWidget* parent);
    void buildHeader();
    void buildLineEntry();
    void buildFootExtras();
    void buildButtons();
    void wireEvents();
    // The supplier and VAT category pairs of the header.
    MasterIdBoxes supplierBoxes();
    MasterIdBoxes vatCategoryBoxes();
    // The supplier's reference and name into the boxes, as the screen's own write.
    void showSupplier(int suppCode);
    void closeIdSearch();
    void showIdSearchUnder(const char* box);
    // Shows a master modally to add a record; nothing comes back from it.
    void openMaster(const char* formName);
    // The focused box's own KeyDown handler, after the screen's key map. A handler that sets the key code
    // to 0 spends the key.
    void fieldKeyDown(int& keyCode, int shift);
    // The screen's keys (F3, F4, F7, F10, Esc, Ctrl+M, Ctrl+R); true when the key is spent.
    bool keyMap(int keyCode, int shift);
    void switchSeries();
    void updateItemRate();
    void showPurchaseNo();

    std::unique_ptr<PurchaseDocument> doc_;
    QTableView* lvwItem_ = nullptr;
    GridView* grdIdSearch_ = nullptr;
    QList<QLabel*> panels_;
    // Which box's type-ahead the list under the ID boxes serves ("txtSuppRefName", "txtItemRefNo", ...).
    QString idSearchFor_;
    // Set while the screen takes its widgets down.
    bool closing_ = false;
    // The code the supplier boxes' look-up works on.
    int supplierCode_ = 0;

    // ---- The line entry and the foot on this screen: the rules are the PurchaseLineEntry's and
    // PurchaseFoot's; the screen answers what they ask of it and filters the numeric boxes.
  public:
    PurchaseLineEntry& lineEntry() { return lineEntry_; }
    void txtPaidAmount_GotFocus();
    void txtItemRefNo_Click();

  private:
    class LineScreen : public PurchaseLineScreen {
      public:
        explicit LineScreen(frmPurchase& form) : form_(form) {}
        QString caption() const override;
        void setFocusTo(const QString& control, bool select) override;
        void showModel() override;
        GridView& grdIdSearch() override;
        void placeIdSearch(const QString& underControl) override;
        QString idSearchUnder() const override;

      private:
        frmPurchase& form_;
    };
    void wireLineEntry();
    LineScreen lineScreen_{*this};
    PurchaseLineEntry lineEntry_{*doc_, lineScreen_};
};

}  // namespace kavrol
