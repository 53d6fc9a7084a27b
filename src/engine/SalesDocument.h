#pragma once
// The model of the sales bill (frmSales), the quick bill (frmSalesBatch) and the transfer out
// (frmItemTransferOut): the controls that the shared sales routines read and write, the line grid and the
// hidden lists, and the bill's and the line's state. The kind decides which controls exist; reaching one
// the kind lacks raises 438 as the form would. The model owns every grid and list; screens put views on
// them.
#include <QStringList>
#include <map>
#include <optional>

#include "engine/DocumentModel.h"
#include "platform/GridModel.h"
#include "platform/ListModel.h"

namespace kavrol {

// The columns of grdItem. The transfer out has columns 0 to 23.
namespace SalesGridLayout {
enum Column {
    SlNo = 0,
    ItemCode = 1,
    ItemRefNo = 2,
    ItemName = 3,
    UOM = 4,
    DisPercent = 5,
    DisValue = 6,
    TaxPercent = 7,
    TaxValue = 8,
    BatchNo = 9,
    ExpDate = 10,
    Quantity = 11,
    Rate = 12,
    Value = 13,
    ItemNotes = 14,
    SalesManCode = 15,
    OrderNo = 16,
    DCNo = 17,
    RateBeforeTax = 18,
    RestoredQty = 19,
    PurchaseNo = 20,
    PurchasePrice = 21,
    MultiGroupCode = 22,
    Checked = 23,
    MRPPrice = 24,
    DealerPrice = 25,
};
inline constexpr int kColumns = 26;
inline constexpr int kTransferOutColumns = 24;
// Header texts of columns 0 to 25.
const QStringList& headers();
}  // namespace SalesGridLayout

// The item code that a bill-amount offer's free rows carry in place of the item bought.
inline constexpr int kBillAmountKey = 50000;

// The rate box's back colours of the dealer and MRP price modes.
inline constexpr qint64 kDealerRateColor = 14993858;
inline constexpr qint64 kMRPRateColor = 16492264;

// A date picker of the line entry.
struct DatePicker {
    QDate Value;
    bool Visible = true;
    bool Enabled = true;
};

// One lot that a line of the open bill takes (lvwDupItem), or that a removed line took
// (lvwRemovedDupItem). Quantities are in the shown form, two-level for an item with sub-units.
struct LotRow {
    int ItemCode = 0;
    QString PurchaseNo;  // "OP" or a purchase number
    double PurchasePrice = 0;
    double ItemQuantity = 0;  // what the line takes from the lot now
    int GroupCode = 0;        // the line's MultiGroupCode
    QString ItemAddMode = QStringLiteral("1");
    double RestoredQty = 0;  // what the saved bill held of the lot
    double SalesPrice = 0;
    int GodownCode = 0;  // the sales bill only
    bool operator==(const LotRow&) const = default;
};

// One godown's share of a line of the sales bill (lvwGodownItems), as the bill's save stores it in
// SALESITEMSGODOWN (sub-items 1 to 5). The share is kept as typed, in the shown form.
struct GodownRow {
    int ItemCode = 0;
    int GodownCode = 0;
    double Quantity = 0;
    QString BatchNo;
    double ItemRate = 0;
    QString Flag = QStringLiteral("0");  // "0" on every row the bill makes; nothing reads it
    int GroupCode = 0;                   // the line's MultiGroupCode, by which an edit of the line finds its rows
    bool operator==(const GodownRow&) const = default;
};

// One lot from which a free item of an offer is given (lvwFreeItemInfo), or was given to a removed line
// (lvwRemovedFreeItemInfo).
struct FreeRow {
    int BaseItemCode = 0;    // the item bought, or kBillAmountKey
    int ItemCode = 0;        // the free item
    double EarningRate = 0;  // the earning line's rate, which ties the row to its line
    double Quantity = 0;     // shown form, two-level for an item with sub-units
    double SavedQuantity = 0;
    QString PurchaseNo;
    double PurchasePrice = 0;
    bool operator==(const FreeRow&) const = default;
};

// The unit of the current item, as Is_SubQty reads it.
struct ItemUnit {
    bool SubQtyYN = false;
    short SubQuantity = 1;
    short FormatDigits = 0;
    QString QtyFormat = QStringLiteral("0");
    bool operator==(const ItemUnit&) const = default;

    // A quantity in the shown form ("2.05": two units and five sub-units) as a count: sub-units for an
    // item with sub-units, the quantity itself otherwise.
    double count(double shown) const;
    // A count back in the shown form, its sign kept.
    double shown(double count) const;
};

// Makes the unit the current item's: gSubQtyYN, gSubQuantity, gFormatDigits and gQtyFormat.
void setCurrentItemUnit(const ItemUnit& unit);

// The form-level state of the line being entered.
struct LineState {
    bool ItemEditMode = false;
    int EditRow = 0;
    int LineGroupCode = 0;
    bool BatchItem = false;
    bool ExpiryItem = false;
    bool StockItem = false;
    bool RateIncludesTax = false;
    double InclusiveRate = 0;
    double RateOnFocus = 0;
    bool RatePicked = false;
    bool AllRatesStock = false;
    bool MasterPriceItem = false;
    bool ChildFormOpen = false;
    bool ClearingItem = false;
    // The arrow keys of the item box drive the batch drop-down.
    bool BatchDropDownActive = false;
};

// The bill's copies of the entry switches, taken when the form is loaded.
struct BillSwitches {
    bool AutoRate = false;          // CONTROLS.AutoRateYN
    bool AutoQuantityOne = false;   // CONTROLS.AutoQuantityYN
    bool SalesmanEntry = false;     // CONTROLS.SalesManYN
    bool SalesmanBillwise = false;  // CONTROLS.SalesManBillwiseYN
    // Loaded items take the customer's last sale rate and discount (CONTROLS.LastCustomerSaleRate, then
    // the customer's CustSTDDiscount).
    bool LastRateMode = false;
    bool RegionalNameShown = false;  // CONTROLS.RegionalLanguagePrintYN
};

// The header values of the sales bill that the save writes to SALES besides the number, date, customer,
// series and foot boxes the model keeps elsewhere. Boxes keep their text as the screen shows it.
struct SalesHeader {
    QString txtCustomerOrderNo;
    QDate dtpCustomerOrderDate;
    QString txtOurDCNumber;
    QDate dtpOurDCDate;
    QString txtCustomer;  // the customer's display name
    QString txtDeliveryMode;
    QString txtNoOfPackages;
    QString txtPaymentTerms;
    QString txtDocumentThrough;
    QString txtCreditDays;
    QString txtCreditCardNo;
    QString txtCardHolderName;
    QString txtBankName;
    QString txtServiceChargesPercent;
    QString txtServiceCharges;
    QString txtCreditCardAmount;
    QString txtBalanceAmount;  // the card frame's balance
    QString txtRemarks;
    int SalesMan = 0;  // the bill's salesman
    int DoctorCode = 0;
    QString txtDoctorName;
    int SalesTypeCode = 0;  // the bill's sales type (SALESTYPEMASTER)
    int OfferCardCode = 0;
    QString txtOfferCardNo;
    QString txtOfferCardHolderName;
    QString txtSpentsPoints;
    QString txtSpentAmount;
    QString txtDespatchAddress01;
    QString txtDespatchAddress02;
    QString txtDespatchAddress03;
    QString txtDespatchAddress04;
    int VATCategoryCode = 0;
    QDate dtpChequeDate;
    // The counter a saved bill was made at, kept when it is updated.
    int Counter = 0;
    bool operator==(const SalesHeader&) const = default;
};

class SalesDocument : public DocumentModel {
    Q_OBJECT
  public:
    enum class Kind { Bill, QuickBill, TransferOut };
    enum class PriceMode { Retail = 1, Dealer = 2, MRP = 3 };

    explicit SalesDocument(Kind kind, QObject* parent = nullptr);

    Kind kind() const { return kind_; }
    static QString formName(Kind kind);

    // The line-entry controls (the transfer out carries quantity, rate, batch, expiry and stock only).
    TextBox& txtItemQuantity() { return lineBox("txtItemQuantity"); }
    TextBox& txtItemRate() { return lineBox("txtItemRate"); }
    TextBox& txtDiscountPercent() { return lineBox("txtDiscountPercent"); }
    TextBox& txtDiscountValue() { return lineBox("txtDiscountValue"); }
    TextBox& txtItemValue() { return lineBox("txtItemValue"); }
    TextBox& txtTaxPrecentage() { return lineBox("txtTaxPrecentage"); }
    TextBox& txtTaxValue() { return controls().txtTaxValue(); }
    TextBox& txtBatchNo() { return lineBox("txtBatchNo"); }
    TextBox& lblBatchNo() { return lineBox("lblBatchNo"); }
    DatePicker& dtpExpiryDate() { return expiryDate_; }
    TextBox& lblExpiryDateLabel() { return lineBox("lblExpiryDateLabel"); }
    TextBox& lblDiscountPercent() { return lineBox("lblDiscountPercent"); }
    TextBox& lblDiscountValue() { return lineBox("lblDiscountValue"); }
    TextBox& txtItemNotes() { return lineBox("txtItemNotes"); }
    TextBox& lblCurrentStk() { return lineBox("lblCurrentStk"); }
    TextBox& txtMRPPrice() { return lineBox("txtMRPPrice"); }
    TextBox& txtDealerPrice() { return lineBox("txtDealerPrice"); }
    TextBox& txtPurchaseNo() { return lineBox("txtPurchaseNo"); }
    TextBox& txtPurchasePrice() { return lineBox("txtPurchasePrice"); }
    // The item boxes, the unit label and the line buttons of the strip (every kind), the line's salesman
    // (the two bills), and the item's location, regional name, the customer's outstanding and the picked
    // price (the two bills, reached by name). The drop-downs grdBatch and lvwRate show while their box is
    // Visible (hidden at first).
    TextBox& txtItemRefNo() { return lineBox("txtItemRefNo"); }
    TextBox& txtItemName() { return lineBox("txtItemName"); }
    TextBox& lblUOM() { return lineBox("lblUOM"); }
    TextBox& btnItemAdd() { return lineBox("btnItemAdd"); }
    TextBox& btnItemRemove() { return lineBox("btnItemRemove"); }
    TextBox& txtSalesManID() { return lineBox("txtSalesManID"); }
    TextBox& txtSalesManName() { return lineBox("txtSalesManName"); }
    TextBox& grdBatchBox() { return lineBox("grdBatch"); }
    TextBox& lvwRateBox() { return lineBox("lvwRate"); }
    // The bill date.
    QDate dtpSalesDate() const { return date(); }

    // A line-entry or foot box by name; 438 when the kind lacks it. The two date pickers, which every kind
    // carries, are reached through their own accessors; hasControl answers for them too.
    TextBox& control(const QString& name);
    bool hasControl(const QString& name) const;
    // The names of the line-entry boxes (dtpExpiryDate and txtTaxValue included).
    static const QStringList& lineEntryNames();

    GridModel& grdItem() { return grdItem_; }
    GridModel& grdRemovedItems() { return grdRemovedItems_; }
    GridModel& grdBatch() { return grdBatch_; }
    ListModel& lvwRate() { return lvwRate_; }
    ListModel& lvwDupItem() { return lvwDupItem_; }
    ListModel& lvwRemovedDupItem() { return lvwRemovedDupItem_; }
    ListModel& lvwFreeItemInfo() { return lvwFreeItemInfo_; }
    ListModel& lvwRemovedFreeItemInfo() { return lvwRemovedFreeItemInfo_; }
    // The godown shares of the lines; the sales bill only (438 for the other kinds).
    ListModel& lvwGodownItems();

    // Lot rows of lvwDupItem or lvwRemovedDupItem (items from 1). Quantities are written in the current
    // item's quantity format, prices "0.00"; the godown cell exists on the sales bill only. A new row's
    // text is the list's count plus one. Read strictly, a quantity cell that is not a number raises 13, as the
    // stock sums of an item with sub-units require.
    LotRow lotRow(const ListModel& list, int item, bool strictQuantities = false) const;
    void setLotRow(ListModel& list, int item, const LotRow& row);
    int addLotRow(ListModel& list, const LotRow& row);
    // Free rows of lvwFreeItemInfo or lvwRemovedFreeItemInfo, written the same way.
    FreeRow freeRow(const ListModel& list, int item, bool strictQuantities = false) const;
    void setFreeRow(ListModel& list, int item, const FreeRow& row);
    int addFreeRow(ListModel& list, const FreeRow& row);
    // Godown rows of lvwGodownItems, numbers written in their plain form; a new row's text is the count
    // plus one.
    GodownRow godownRow(int item);
    void setGodownRow(int item, const GodownRow& row);
    int addGodownRow(const GodownRow& row);

    // The bill's state under one naming.
    int SalesSeries() const { return series(); }
    void setSalesSeries(int series) { setSeries(series); }
    bool VatBill() const { return isVAT(); }
    void setVatBill(bool vat) { setVAT(vat); }
    int CustomerCode() const { return partyCode(); }
    void setCustomerCode(int code) { setPartyCode(code); }
    PriceMode priceMode() const { return priceMode_; }
    // Also paints the rate box in the mode's colour.
    void setPriceMode(PriceMode mode);
    // "- Retail Price", "- Dealer Price" or "- MRP", after the company's short name in the caption.
    QString priceCaptionSuffix() const;
    qint64 rateBoxColor() const;
    LineState& line() { return line_; }
    const LineState& line() const { return line_; }
    BillSwitches& switches() { return switches_; }
    const BillSwitches& switches() const { return switches_; }

    // The received amount follows the amount due while this is on: a new bill turns it on, typing into the
    // received box or loading a saved bill turns it off.
    bool ReceivedFollowsNet() const { return receivedFollowsNet_; }
    void setReceivedFollowsNet(bool on) { update(receivedFollowsNet_, on); }
    // The part of the bill paid by card; the balance takes it off with the advance and the amount received.
    double CardAmount() const { return cardAmount_; }
    void setCardAmount(double amount) { update(cardAmount_, amount); }

    // The header values of the bill that only its save and load use.
    SalesHeader& header() { return header_; }
    const SalesHeader& header() const { return header_; }

    // Whether an item allows the offer-card discount (ITEM.ItemDiscountAvailable), kept when its line is
    // added or loaded so that a recomputation of the foot reads no table; empty for an item not kept yet.
    std::optional<bool> itemDiscountAvailable(int itemCode) const {
        const auto it = discountItems_.find(itemCode);
        return it == discountItems_.end() ? std::nullopt : std::optional<bool>(it->second);
    }
    void setItemDiscountAvailable(int itemCode, bool allowed) { discountItems_[itemCode] = allowed; }

    // The current item's unit. Setting it also sets gSubQtyYN, gSubQuantity, gFormatDigits and gQtyFormat,
    // with which stock figures are rounded. By code it reads the item as Is_SubQty does (a missing item
    // counts in whole units); a failed read throws and changes nothing.
    const ItemUnit& itemUnit() const { return unit_; }
    void setItemUnit(const ItemUnit& unit);
    void setItemUnit(int itemCode);
    static ItemUnit unitOf(int itemCode);

    // The invariants of the open bill, each broken one described; empty when all hold. Each free item has
    // exactly one free line, whose quantity is the sum of its free rows; the lot rows of a line add up to
    // its quantity, and every lot row has its line; with item-wise tax (CONTROLS.TaxType) each slot that the
    // slot rule gives line taxes holds the sum of its lines' taxes. The slot rule is read afresh.
    QStringList invariantFaults();

  private:
    TextBox& lineBox(const QString& name);
    void layOutGrids();

    Kind kind_;
    std::map<QString, TextBox> lineBoxes_;
    DatePicker expiryDate_;
    GridModel grdItem_, grdRemovedItems_, grdBatch_;
    ListModel lvwRate_, lvwDupItem_, lvwRemovedDupItem_, lvwFreeItemInfo_, lvwRemovedFreeItemInfo_, lvwGodownItems_;
    PriceMode priceMode_ = PriceMode::Retail;
    LineState line_;
    BillSwitches switches_;
    bool receivedFollowsNet_ = true;
    double cardAmount_ = 0;
    std::map<int, bool> discountItems_;
    ItemUnit unit_;
    SalesHeader header_;
};

// Hands the document's current item unit back, however the routine that looks up other items ends.
class ItemUnitKeeper {
  public:
    explicit ItemUnitKeeper(SalesDocument& doc) : doc_(doc), saved_(doc.itemUnit()) {}
    ~ItemUnitKeeper() { doc_.setItemUnit(saved_); }
    ItemUnitKeeper(const ItemUnitKeeper&) = delete;
    ItemUnitKeeper& operator=(const ItemUnitKeeper&) = delete;

  private:
    SalesDocument& doc_;
    ItemUnit saved_;
};

}  // namespace kavrol
