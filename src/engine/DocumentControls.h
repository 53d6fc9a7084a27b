#pragma once
// The named controls of a document form that the shared tax, line and stock routines work on. Each
// document form (sales bill, quick bill, sales return, sales order, purchase bill, purchase return,
// purchase order, transfers) owns one, keeps its screen in step with it and hands it to those routines in
// place of itself.
//
// The foot boxes keep their text exactly as the screen shows it: amounts are written "0.00" and read back
// with Val, and the running slot totals depend on that round trip. A form without some of the boxes (the
// transfers carry no slot boxes) says so when it builds its controls; a routine that reaches a missing box
// fails as a screen without that control would.
#include <QString>
#include <QStringList>
#include <array>
#include <map>

namespace kavrol {

class GridModel;
class ListModel;

// Ten tax slots: tax slots 01 to 07, then other-charge slots 01 to 03 (TaxSlot 08 to 10).
inline constexpr int kTaxSlotCount = 10;
inline constexpr int kTaxOnlySlotCount = 7;
// The back colour (0xBBGGRR) of a slot's percentage box when the slot's operator is "-": the slot is a
// deduction from the item total.
inline constexpr qint64 kDeductionColor = 0xC5B8E7;
inline constexpr qint64 kDefaultBoxColor = -1;

// A text box, label or button of a form as the engine sees it. A label's text is its Caption; the Tag
// carries the marks one routine leaves for another (a slot's operator, a slot's kind, the picked rate).
struct TextBox {
    QString Text;
    qint64 BackColor = kDefaultBoxColor;
    QString Tag;
    QString Caption;
    bool Visible = true;
    bool Enabled = true;
    bool Locked = false;
    // Taken out of the tab order while false.
    bool TabStop = true;
};

class DocumentControls {
  public:
    // Which foot boxes the form carries.
    enum class Foot {
        Full,            // every foot box and the line tax value box (the quick bill)
        AllButExchange,  // every one but txtExChangeAmount (the sales bill)
        TaxValueOnly,    // only txtTaxValue (transfer in)
        None,            // none (transfer out)
    };

    explicit DocumentControls(QString formName = QString(), Foot foot = Foot::Full);

    // The form's name (frmSales, frmPurchase, ...): it decides the document's side.
    QString Name;
    // The document's kind as the form keeps it: true VAT (the party is in the company's state), false CST.
    bool isVAT = true;

    // The line grid and the hidden lists of the form, for the line and stock routines (not owned).
    GridModel* grdItem = nullptr;
    ListModel* lvwDupItem = nullptr;
    ListModel* lvwRemovedDupItem = nullptr;

    // Slots are numbered 1 to 10. The slot box holds the document's running amount of the slot
    // (txtSalesTax01..07, txtSalesOtherCharges01..03), the percentage box the slot's percentage for this
    // document (txtSalesTaxPercent01..07, txtSalesOtherChargesPercent01..03); its BackColor carries the
    // deduction mark.
    TextBox& slotBox(int slot);
    TextBox& percentBox(int slot);
    // The slot's operator as the form's layout read it from CONTROLS; the layout marks the percentage box
    // with kDeductionColor when it is "-". The engine itself reads only the mark.
    QString& slotOperator(int slot);
    bool isDeduction(int slot) { return percentBox(slot).BackColor == kDeductionColor; }

    // The slot's caption label (lblSalesTaxLabel01..07, lblSalesOtherChargesLabel01..03).
    TextBox& slotLabel(int slot);

    TextBox& txtSalesDiscountPercent() { return footBox("txtSalesDiscountPercent"); }
    TextBox& txtSalesDiscount() { return footBox("txtSalesDiscount"); }
    TextBox& lblSalesDiscount() { return footBox("lblSalesDiscount"); }
    TextBox& txtPFChargesPercent() { return footBox("txtPFChargesPercent"); }
    TextBox& txtPFCharges() { return footBox("txtPFCharges"); }
    TextBox& lblPFCharges() { return footBox("lblPFCharges"); }
    TextBox& txtItemTotalValue() { return footBox("txtItemTotalValue"); }
    TextBox& txtNetAmount() { return footBox("txtNetAmount"); }
    TextBox& txtAdvanceReceivedAmount() { return footBox("txtAdvanceReceivedAmount"); }
    TextBox& txtReceivedAmount() { return footBox("txtReceivedAmount"); }
    TextBox& txtBalanceAmt() { return footBox("txtBalanceAmt"); }
    TextBox& txtExChangeAmount() { return footBox("txtExChangeAmount"); }
    TextBox& lblRoudedOffDiifferenceAmount() { return footBox("lblRoudedOffDiifferenceAmount"); }
    TextBox& lblBillAmount() { return footBox("lblBillAmount"); }
    TextBox& txtOfferSalesAmount() { return footBox("txtOfferSalesAmount"); }
    TextBox& txtOfferDisPercentage() { return footBox("txtOfferDisPercentage"); }
    TextBox& txtOfferDiscountAmount() { return footBox("txtOfferDiscountAmount"); }
    TextBox& txtEarnedPoints() { return footBox("txtEarnedPoints"); }
    TextBox& txtOrderNo() { return footBox("txtOrderNo"); }
    TextBox& cmdOrderNoSearch() { return footBox("cmdOrderNoSearch"); }
    TextBox& lblOrderNo() { return footBox("lblOrderNo"); }
    // The tax amount of the line being entered.
    TextBox& txtTaxValue();
    // The status bar's panels 1 to 4 (every form carries the status bar).
    TextBox& sbrTotalPanel(int panel);

    // A foot box by its name, slot boxes and labels included; 438 for a box the form lacks or that is no
    // foot box at all.
    TextBox& footBox(const QString& name);
    bool hasFootBox(const QString& name) const;
    // Every foot box's name, the slot boxes and labels included, in a fixed order.
    static const QStringList& footBoxNames();

    bool hasFootBoxes() const { return foot_ == Foot::Full || foot_ == Foot::AllButExchange; }
    bool hasTaxValueBox() const { return foot_ != Foot::None; }

    // Sales side: the sales bill, the quick bill, the sales return and the sales order, whatever the case
    // of the name; every other form is on the purchase side.
    bool isSalesSide() const;

    static QString slotBoxName(int slot);
    static QString percentBoxName(int slot);
    static QString slotLabelName(int slot);

  private:
    static void requireSlot(int slot);

    Foot foot_;
    // Keyed by name; a std::map keeps the references it hands out valid.
    std::map<QString, TextBox> footBoxes_;
    std::array<QString, kTaxSlotCount> operators_;
    std::array<TextBox, 4> panels_;
    TextBox taxValue_;
};

// What a form answers when a routine reaches for a control it does not carry (438).
[[noreturn]] void noSuchControl(const QString& name);

}  // namespace kavrol
