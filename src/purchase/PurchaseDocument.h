#pragma once
// The model of the purchase bill (frmPurchase): the header, line-entry and foot boxes by their control
// names, the line list lvwItem with its 25 columns, the nine panels of the total row under it, and the
// screen's and the line entry's state. The open bill lives here alone: the line entry writes it, the save
// reads it, loading and the purchase order fill it, New empties it. The screen puts views on it.
#include <QDate>
#include <QSet>
#include <QStringList>
#include <array>
#include <map>
#include <optional>

#include "engine/DocumentModel.h"
#include "engine/SalesDocument.h"
#include "platform/ListModel.h"

namespace kavrol {

// The columns of lvwItem: column 0 is the row's text, column n its sub-item n. Save, load, the purchase
// order and the line entry address the columns by these positions.
namespace PurchaseListLayout {
enum Column {
    SlNo = 0,
    ItemCode = 1,
    ItemRefNo = 2,
    ItemName = 3,
    BatchNo = 4,
    ExpDate = 5,
    Quantity = 6,
    UOM = 7,
    Rate = 8,
    Value = 9,
    SaleRate = 10,
    DiffQty = 11,
    DBQty = 12,
    TaxPercent = 13,
    DiscountPercentage = 14,
    DiscountValue = 15,
    PONo = 16,
    ItemRateBeforeTax = 17,
    TableLockUpdated = 18,
    ItemSubUOM = 19,
    FormatString = 20,
    SubQnty = 21,
    MRPRate = 22,
    DealerRate = 23,
    ItemAutoUpdate = 24,
};
inline constexpr int kColumns = 25;
inline constexpr int kStatusPanels = 9;
// The headings of the columns; the batch column's is the batch caption the list is laid out with.
QStringList headings(const QString& batchCaption);
}  // namespace PurchaseListLayout

// One line of lvwItem, each column in its own type. Writing a line formats each column as the list keeps
// it; reading takes each number from its text's leading digits (an empty text reads 0).
struct PurchaseLine {
    int SlNo = 0;
    int ItemCode = 0;
    QString ItemRefNo;
    QString ItemName;
    QString BatchNo;
    // The expiry month (its first day); null for an empty column. Kept as "MMM-yyyy".
    QDate ExpDate;
    // In the shown form (units point sub-units for an item with sub-units); written with FormatString.
    double Quantity = 0;
    QString UOM;
    double Rate = 0;      // "0.00"; the rate before tax for an item whose rate includes tax
    double Value = 0;     // "0.00"
    double SaleRate = 0;  // "0.00"
    // As written: "0.00" on a line added on the screen, the plain change on a changed line of a loaded bill.
    QString DiffQty = QStringLiteral("0.00");
    // The quantity the line had when it was loaded; none on a line added on the screen.
    std::optional<double> DBQty;
    // "0.00"; none while the line books no tax (line tax off, or the second series).
    std::optional<double> TaxPercent;
    double DiscountPercentage = 0;  // "0.00"
    double DiscountValue = 0;       // "0.00"
    QString PONo;
    double ItemRateBeforeTax = 0;   // plain
    bool TableLockUpdated = false;  // "1", or empty
    bool ItemSubUOM = false;        // "True" or "False"
    QString FormatString = QStringLiteral("0");
    int SubQnty = 1;
    double MRPRate = 0;     // plain
    double DealerRate = 0;  // plain
    // The item's RunDateYN; none on a loaded line.
    std::optional<int> ItemAutoUpdate;
    bool operator==(const PurchaseLine&) const = default;

    // The unit of the line's item, as its columns carry it.
    ItemUnit unit() const;
    void setUnit(const ItemUnit& unit);
};

// A panel of the total row sbrTotal; widths in twips.
struct StatusPanel {
    QString Text;
    int Width = 0;
    bool RightAligned = false;
    bool operator==(const StatusPanel&) const = default;
};

class PurchaseDocument : public DocumentModel {
    Q_OBJECT
  public:
    explicit PurchaseDocument(QObject* parent = nullptr);

    static QString formName() { return QStringLiteral("frmPurchase"); }

    // ---- Boxes by control name: the header, the line entry, the paid amount and the buttons the screen
    // enables; the foot's slot, discount and total boxes are the controls()'. 438 for a name the screen
    // lacks. The bill number is number() and the bill date date().
    TextBox& control(const QString& name);
    bool hasControl(const QString& name) const;

    // Header.
    TextBox& txtPurchaseNo() { return box("txtPurchaseNo"); }  // BackColor and Enabled; its text is number()
    TextBox& txtSuppRefName() { return box("txtSuppRefName"); }
    TextBox& txtSupplier() { return box("txtSupplier"); }
    TextBox& txtLorryNo() { return box("txtLorryNo"); }
    TextBox& txtCreditDays() { return box("txtCreditDays"); }
    TextBox& txtPONo() { return box("txtPONo"); }
    TextBox& lblPONo() { return box("lblPONo"); }
    TextBox& lblPODate() { return box("lblPODate"); }
    TextBox& cmdPOSearch() { return box("cmdPOSearch"); }
    TextBox& txtVATCategoryID() { return box("txtVATCategoryID"); }
    TextBox& txtVATCategoryName() { return box("txtVATCategoryName"); }
    DatePicker& dtpPODate() { return poDate_; }
    DatePicker& dtpFinalDate() { return finalDate_; }
    QDate dtpPurchaseDate() const { return date(); }

    // Line entry.
    TextBox& txtItemRefNo() { return box("txtItemRefNo"); }
    TextBox& txtItemName() { return box("txtItemName"); }
    TextBox& cmdItemSearch() { return box("cmdItemSearch"); }
    TextBox& cmdItemclear() { return box("cmdItemclear"); }
    TextBox& cmdNewItemAdd() { return box("cmdNewItemAdd"); }
    TextBox& txtBatchNo() { return box("txtBatchNo"); }
    TextBox& lblBatchNo() { return box("lblBatchNo"); }
    DatePicker& dtpExpiryDate() { return expiryDate_; }
    TextBox& lblExpiryDateLabel() { return box("lblExpiryDateLabel"); }
    TextBox& txtItemQuantity() { return box("txtItemQuantity"); }
    TextBox& lblUOM() { return box("lblUOM"); }
    TextBox& txtFreeQuantity() { return box("txtFreeQuantity"); }
    TextBox& txtItemRate() { return box("txtItemRate"); }
    TextBox& txtDiscountPercent() { return box("txtDiscountPercent"); }
    TextBox& lblDiscountPercent() { return box("lblDiscountPercent"); }
    TextBox& txtDiscountValue() { return box("txtDiscountValue"); }
    TextBox& lblDiscountValue() { return box("lblDiscountValue"); }
    TextBox& txtTaxPrecentage() { return box("txtTaxPrecentage"); }
    TextBox& lblTaxPercentage() { return box("lblTaxPercentage"); }
    TextBox& txtTaxValue() { return controls().txtTaxValue(); }
    TextBox& lblTaxValue() { return box("lblTaxValue"); }
    TextBox& txtItemValue() { return box("txtItemValue"); }
    TextBox& txtSaleRate() { return box("txtSaleRate"); }
    TextBox& txtMRPPrice() { return box("txtMRPPrice"); }
    TextBox& txtDealerprice() { return box("txtDealerprice"); }
    TextBox& lblCurrentStk() { return box("lblCurrentStk"); }
    TextBox& txtItemNotes() { return box("txtItemNotes"); }
    TextBox& btnItemAdd() { return box("btnItemAdd"); }
    TextBox& btnItemRemove() { return box("btnItemRemove"); }

    // Foot and buttons.
    TextBox& txtPaidAmount() { return box("txtPaidAmount"); }
    TextBox& btnDelete() { return box("btnDelete"); }
    // Enabled only; its caption follows the mode ("&Save", "&Update").
    TextBox& btnSave() { return box("btnSave"); }

    // ---- The lines.
    ListModel& lvwItem() { return lvwItem_; }
    const ListModel& lvwItem() const { return lvwItem_; }
    // The lines taken out of the bill; only emptied with the bill.
    ListModel& lvwRemovedItems() { return lvwRemovedItems_; }
    // Items from 1.
    PurchaseLine line(int item) const;
    void setLine(int item, const PurchaseLine& line);
    // Appends a line; its text is the count of lines before it plus 1, whatever line.SlNo says.
    int addLine(PurchaseLine line);
    int lineCount() const { return lvwItem_.Count(); }
    // Rewrites the serial numbers 1 to n in list order.
    void renumberLines();
    // The tax a line books into its slot, worked out from its own columns for its own item: for an item
    // whose purchase rates include tax the rate before tax less the rate over its quantity (counted in
    // sub-units for an item with them), else its tax percentage of its value; "0.00" form.
    double lineTax(int item) const;
    // Moves every line's booked tax when the bill's kind or series changes: out of the slots of the old kind
    // while it was booked there, into those of the new kind when it is booked now. A line books its tax only
    // with line tax on (TaxType) in the first series.
    void moveLineTaxes(bool wasBooked, bool wasVAT, bool nowBooked, bool nowVAT);
    bool taxesBooked() const { return TaxType && PurchaseType() == 1; }

    // The total row: panels 1 to 9.
    StatusPanel& sbrTotal(int panel);
    const StatusPanel& sbrTotal(int panel) const;

    // ---- The screen's state. FormMode is the model's mode ("A"/"C"), PurchaseType its series and IsVAT
    // its VAT flag (handed to the tax engine through controls()).
    int PurchaseType() const { return series(); }
    void setPurchaseType(int series) { setSeries(series); }
    bool IsVAT() const { return isVAT(); }
    void setIsVAT(bool vat) { setVAT(vat); }
    // The bill's own supplier, which its save and posting read; gSuppCode is only the screens' shared copy.
    int SupplierCode() const { return partyCode(); }
    void setSupplierCode(int code) { setPartyCode(code); }

    // CONTROLS.TaxType as the screen took it when it opened: line taxes are handled only while it is on.
    bool TaxType = false;
    // VATCATEGORY.VATCategoryCode of the bill.
    int VATCategoryCode = 0;
    // A pick-list or dialog opened from the screen is showing: the leave-field look-ups do nothing.
    bool SearchOpen = false;
    // The screen itself is writing the supplier or item boxes: their type-ahead does not open.
    bool FillingSupplier = false;
    // A list line is taken back into the entry fields for changing.
    bool LineEdit = false;
    // The screen's copies of CONTROLS.ExpDateYN and CONTROLS.DiscountPercentYN, taken when it opened.
    bool ExpDateYN = false;
    bool DiscountPercentYN = false;
    // The bill's supplier has its last purchase rate proposed for each item.
    bool SupplierLastRate = false;

    // ---- The line being entered.
    int CurrentItemCode = 0;
    double LastDiscountPercent = 0;
    double ItemProfitPercentage = 0;
    // The line's rate as loaded or typed, before tax is taken out of a tax-inclusive rate.
    double RateWithTax = 0;
    // What a rate or tax-percentage box held when it got the focus.
    double FocusValue = 0;
    // The current item's purchase rates include tax.
    bool RateIncludesTax = false;
    bool ItemBatchRequired = false;
    bool ItemExpiryRequired = false;
    bool ItemStockRequired = false;
    int ItemRunDateYN = 0;
    // New quantity less the stored quantity of a line of a loaded bill.
    double QtyDifference = 0;
    // The current item's unit. Setting it also sets gSubQtyYN, gSubQuantity, gFormatDigits and gQtyFormat.
    const ItemUnit& itemUnit() const { return unit_; }
    void setItemUnit(const ItemUnit& unit);

    // ---- The save's busy marks: the items whose stock rows this screen has marked busy for the stored bill
    // on display, those of lines removed since included; freed together when the screen leaves the bill.
    QSet<int> MarkedItems;
    // The number box's colour for the series: light grey marks the second series, white the first.
    static qint64 seriesColor(int series) { return series == 2 ? 12632256 : 16777215; }

  private:
    TextBox& box(const char* name) { return control(QString::fromLatin1(name)); }

    std::map<QString, TextBox> boxes_;
    DatePicker poDate_, finalDate_, expiryDate_;
    ListModel lvwItem_, lvwRemovedItems_;
    std::array<StatusPanel, PurchaseListLayout::kStatusPanels> panels_;
    ItemUnit unit_;
};

}  // namespace kavrol
