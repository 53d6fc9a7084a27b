// The strip's boxes: emptying it, the numeric boxes, notes, the rate list, quantity and rate.
#include <QScopeGuard>

#include "core/NumText.h"
#include "core/Public_Dec.h"
#include "core/Settings.h"
#include "core/picklists/frmItemNotes.h"
#include "engine/RateLists.h"
#include "engine/SalesArithmetic.h"
#include "engine/SalesRights.h"
#include "engine/TaxLookups.h"
#include "engine/UnitConversion.h"
#include "platform/GridView.h"
#include "platform/MsgBox.h"
#include "platform/RuntimeError.h"
#include "sales/SalesLineEntry.h"

namespace kavrol {

namespace {

const QString kAmount = QStringLiteral("0.00");

QString amount(double value) { return Format(value, kAmount); }

// The selected row of the rate list; reading it with nothing selected fails as the list would.
int selectedRate(const ListModel& list) {
    const int item = list.SelectedItem();
    if (item < 1 || item > list.Count())
        raiseError(kErrInvalidUseOfNull, QStringLiteral("kavrol"), QStringLiteral("Object variable not set"));
    return item;
}

// The rate of a rate-list row by the bill's price mode: the sale price, the MRP or the dealer price.
double rateByMode(const SalesDocument& doc, const ListModel& list, int item) {
    switch (doc.priceMode()) {
        case SalesDocument::PriceMode::MRP:
            return Val(list.SubItems(item, 2));
        case SalesDocument::PriceMode::Dealer:
            return Val(list.SubItems(item, 3));
        case SalesDocument::PriceMode::Retail:
            break;
    }
    return Val(list.Text(item));
}

// Takes a rate-list row into the rate box, its Tag, the MRP and dealer boxes, the tax-inclusive rate and,
// but for a master-price item, the stock label.
void takeRateRow(SalesDocument& doc, int item) {
    const ListModel& list = doc.lvwRate();
    LineState& line = doc.line();
    const double rate = rateByMode(doc, list, item);
    doc.txtItemRate().Text = amount(rate);
    if (line.RateIncludesTax) line.InclusiveRate = Val(amount(rate));
    doc.txtItemRate().Tag = amount(Val(list.Text(item)));
    doc.txtMRPPrice().Text = amount(Val(list.SubItems(item, 2)));
    doc.txtDealerPrice().Text = amount(Val(list.SubItems(item, 3)));
    if (!line.MasterPriceItem)
        doc.lblCurrentStk().Caption = Format(Val(list.SubItems(item, 1)), doc.itemUnit().QtyFormat);
}

}  // namespace

const QStringList& SalesLineEntry::numericBoxes() {
    static const QStringList names{"txtDiscountPercent", "txtDiscountValue", "txtItemQuantity", "txtItemRate",
                                   "txtItemValue",       "txtTaxPrecentage", "txtTaxValue"};
    return names;
}

void SalesLineEntry::refuse(const QString& message, int style, const QString& box) {
    screen_.showModel();
    MsgBox(message, style, screen_.caption());
    screen_.setFocusTo(box);
    screen_.selectText(box);
}

void SalesLineEntry::writeWatched(TextBox& box, const QString& text, void (SalesLineEntry::*changeHandler)()) {
    if (box.Text == text) return;
    box.Text = text;
    (this->*changeHandler)();
}

void SalesLineEntry::Clear_ItemDetails() {
    run("Clear_ItemDetails", [&] {
        LineState& line = doc_.line();
        gItemCode = 0;
        doc_.txtItemRefNo().Enabled = true;
        doc_.txtItemName().Enabled = true;
        doc_.txtBatchNo().Enabled = CONTROLS.BatchNumberYN;
        doc_.dtpExpiryDate().Enabled = CONTROLS.BatchNumberYN && CONTROLS.ExpDateYN;

        line.ClearingItem = true;
        const auto lower = qScopeGuard([&] { line.ClearingItem = false; });
        writeWatched(doc_.txtItemRefNo(), QString(), &SalesLineEntry::txtItemRefNo_Change);
        line.ClearingItem = false;

        writeWatched(doc_.txtItemName(), QString(), &SalesLineEntry::txtItemName_Change);
        doc_.txtItemNotes().Text.clear();
        doc_.lblUOM().Caption.clear();
        doc_.txtBatchNo().Text.clear();

        doc_.txtItemQuantity().Text = QStringLiteral("0");
        for (TextBox* box : {&doc_.txtItemRate(), &doc_.txtDiscountPercent(), &doc_.txtDiscountValue(),
                             &doc_.txtTaxPrecentage(), &doc_.txtTaxValue()})
            box->Text = kAmount;
        doc_.lblCurrentStk().Caption = kAmount;
        for (TextBox* box : {&doc_.txtItemValue(), &doc_.txtMRPPrice(), &doc_.txtDealerPrice()}) box->Text = kAmount;

        line.ItemEditMode = false;
        doc_.btnItemAdd().Caption = QStringLiteral("&Add");
        line.RatePicked = false;

        const BillSwitches& bill = doc_.switches();
        if (bill.SalesmanEntry && !bill.SalesmanBillwise) {
            doc_.txtSalesManID().Text.clear();
            doc_.txtSalesManName().Text.clear();
            gSalesManCode = 0;
        }

        doc_.lvwRateBox().Visible = false;
        doc_.lvwRate().Clear();
    });
}

void SalesLineEntry::txtDiscountPercent_LostFocus() {
    run("txtDiscountPercent_LostFocus", [&] {
        // A percent fixes the amount; without one the amount is open to whoever may give a line discount.
        if (Val(doc_.txtDiscountPercent().Text) > 0)
            doc_.txtDiscountValue().Enabled = false;
        else
            doc_.txtDiscountValue().Enabled = lineDiscountAllowed(doc_.line().RateIncludesTax);
        Cal_ItemValue(doc_);
    });
}

void SalesLineEntry::txtDiscountValue_LostFocus() {
    run("txtDiscountValue_LostFocus", [&] { Cal_ItemValue(doc_); });
}

void SalesLineEntry::txtTaxPrecentage_LostFocus() {
    run("txtTaxPrecentage_LostFocus", [&] { Cal_ItemValue(doc_); });
}

void SalesLineEntry::txtTaxValue_LostFocus() {
    run("txtTaxValue_LostFocus", [&] { Cal_ItemValue(doc_); });
}

void SalesLineEntry::btnItemNotes_Click() {
    run("btnItemNotes_Click", [&] {
        // Only Ok hands the edited note back; any other close keeps the line's note as it was.
        QString note = doc_.txtItemNotes().Text;
        screen_.showModel();
        bool& open = doc_.line().ChildFormOpen;
        open = true;
        const auto lower = qScopeGuard([&] { open = false; });
        if (EditItemNotes(note, true)) doc_.txtItemNotes().Text = note;
    });
}

void SalesLineEntry::cmdItemclear_Click() {
    run("cmdItemclear_Click", [&] {
        if (doc_.line().ItemEditMode) {
            screen_.showModel();
            MsgBox(QStringLiteral("This operation not allowed int Item Edit mode"), vbInformation, screen_.caption());
            return;
        }
        writeWatched(doc_.txtItemRefNo(), QString(), &SalesLineEntry::txtItemRefNo_Change);
        writeWatched(doc_.txtItemName(), QString(), &SalesLineEntry::txtItemName_Change);
        gItemCode = 0;
        screen_.setFocusTo(QStringLiteral("txtItemRefNo"));
    });
}

void SalesLineEntry::lvwRate_KeyDown(int& keyCode, int) {
    run("lvwRate_KeyDown", [&] {
        ListModel& list = doc_.lvwRate();
        if (keyCode != kKeyEnter || !doc_.lvwRateBox().Visible || list.Count() < 1) return;
        LineState& line = doc_.line();
        doc_.lvwRateBox().Visible = false;
        line.RatePicked = true;

        const int item = selectedRate(list);
        takeRateRow(doc_, item);
        const double rate = rateByMode(doc_, list, item);
        const bool formatted = doc_.priceMode() == SalesDocument::PriceMode::MRP && line.RateIncludesTax;
        if (doc_.hasControl(QStringLiteral("lblPrice")))
            doc_.control(QStringLiteral("lblPrice")).Caption = formatted ? amount(rate) : QString::number(rate);

        doc_.txtItemRate().Text = amount(Val(doc_.txtItemRate().Text));
        screen_.setFocusTo(QStringLiteral("txtItemQuantity"));
        screen_.selectText(QStringLiteral("txtItemQuantity"));
        Cal_ItemValue(doc_);
    });
}

void SalesLineEntry::lvwRate_DblClick() {
    run("lvwRate_DblClick", [&] {
        if (doc_.lvwRate().Count() < 1) return;
        int key = kKeyEnter;
        lvwRate_KeyDown(key, 0);
        screen_.setFocusTo(QStringLiteral("txtItemRate"));
        screen_.selectText(QStringLiteral("txtItemRate"));
    });
}

QVariant SalesLineEntry::Get_SlPrice(int groupCode) {
    QVariant price;
    run("Get_SlPrice", [&] {
        const ListModel& lots = doc_.lvwDupItem();
        for (int item = 1; item <= lots.Count(); ++item)
            if (Val(lots.SubItems(item, 5)) == groupCode) {
                price = Val(lots.SubItems(item, 2));
                return;
            }
    });
    return price;
}

void SalesLineEntry::LvwRate_Process() {
    run("LvwRate_Process", [&] { takeRateRow(doc_, selectedRate(doc_.lvwRate())); });
}

void SalesLineEntry::txtItemQuantity_KeyDown(int& keyCode, int) {
    run("txtItemQuantity_KeyDown", [&] {
        if (keyCode != kKeyEnter || !(Val(doc_.txtItemQuantity().Text) > 0)) return;
        Cal_ItemValue(doc_);
        if (!doc_.switches().AutoRate) return;
        btnItemAdd_Click();
        // The form's own Tab for this Enter carries the focus on to the item box.
        screen_.setFocusTo(QStringLiteral("txtDocumentThrough"));
    });
}

void SalesLineEntry::txtItemQuantity_LostFocus() {
    run("txtItemQuantity_LostFocus", [&] {
        const LineState& line = doc_.line();
        const ItemUnit& unit = doc_.itemUnit();
        TextBox& box = doc_.txtItemQuantity();
        const QString quantityBox = QStringLiteral("txtItemQuantity");
        const double quantity = Val(box.Text);

        const bool checked = CONTROLS.StockCheckingYN && line.StockItem && screen_.grdIdSearch().isHidden() &&
                             !line.ChildFormOpen && !doc_.txtItemRefNo().Text.trimmed().isEmpty() && quantity > 0;
        if (checked && !CONTROLS.PurchaseOrderEntryYN) {
            const QString stockText = doc_.lblCurrentStk().Caption.trimmed();
            const double stock = Val(stockText);
            const bool short_ = !(stock > 0) || (unit.SubQtyYN ? doc_.itemUnit().count(Val(box.Text.trimmed())) >
                                                                     doc_.itemUnit().count(stock)
                                                               : stock < quantity);
            if (short_) {
                refuse(QStringLiteral("Stock does not exist "), vbInformation, quantityBox);
                return;
            }
        }

        if (!(quantity > 0)) {
            box.Text = QStringLiteral("0");
            return;
        }
        if (unit.SubQtyYN) {
            QString text = box.Text.trimmed();
            CONVERT_TO_UOM(text, unit.SubQuantity);
            box.Text = text;
        } else {
            box.Text = QString::number(quantity);
        }
        box.Text = Format(Val(box.Text), unit.QtyFormat);

        // A line brought from a challan may not go above the challan's quantity: only the line taken back
        // is checked, against itself.
        const GridModel& grid = doc_.grdItem();
        const int row = line.EditRow;
        if (line.ItemEditMode && row >= 1 && row < grid.Rows()) {
            const QString challan = grid.TextMatrix(row, SalesGridLayout::DCNo).trimmed();
            if (!challan.isEmpty() && challan != QLatin1String("0")) {
                const double restored = Val(grid.TextMatrix(row, SalesGridLayout::RestoredQty));
                if (doc_.itemUnit().count(Val(box.Text)) > doc_.itemUnit().count(restored)) {
                    refuse(QStringLiteral(" Quantity Exceeded from Restored DC Quantity "), vbCritical, quantityBox);
                    return;
                }
            }
        }
        Cal_ItemValue(doc_);
    });
}

void SalesLineEntry::txtItemRate_GotFocus() {
    run("txtItemRate_GotFocus", [&] {
        if (CONTROLS.TaxType && doc_.line().RateIncludesTax) doc_.line().RateOnFocus = Val(doc_.txtItemRate().Text);
    });
}

void SalesLineEntry::txtItemRate_KeyDown(int& keyCode, int) {
    run("txtItemRate_KeyDown", [&] {
        LineState& line = doc_.line();
        ListModel& list = doc_.lvwRate();
        TextBox& listBox = doc_.lvwRateBox();
        if (!(Val(doc_.txtItemRate().Text) > 0)) line.InclusiveRate = 0;
        if (keyCode == kKeyEnter) listBox.Visible = false;
        // A batch item has no rate list: its rate comes from the batch.
        if (CONTROLS.BatchNumberYN && line.BatchItem) return;

        const int count = list.Count();
        if (keyCode == kKeyDown) {
            if (CONTROLS.StockCheckingYN && line.StockItem && !line.ItemEditMode && CONTROLS.PriceLookUpYN) {
                listBox.Visible = true;
                int itemCode = gItemCode;
                Fill_Rate_New(itemCode, doc_, line.RateIncludesTax);
                if (listBox.Visible && list.Count() >= 1) {
                    line.AllRatesStock = false;
                    list.setSelectedItem(1);
                }
                if (listBox.Visible) screen_.setFocusTo(QStringLiteral("lvwRate"));
                return;
            }
            if (listBox.Visible && count > 0)
                list.setSelectedItem(list.SelectedItem() >= count ? 1 : list.SelectedItem() + 1);
        } else if (keyCode == kKeyUp) {
            if (listBox.Visible && count > 0)
                list.setSelectedItem(list.SelectedItem() <= 1 ? count : list.SelectedItem() - 1);
        }
    });
}

void SalesLineEntry::txtItemRate_LostFocus() {
    run("txtItemRate_LostFocus", [&] {
        LineState& line = doc_.line();
        const double rate = Val(doc_.txtItemRate().Text);
        // A rate typed over an item whose rates include tax is the tax-inclusive rate.
        if (rate != line.RateOnFocus && rate > 0 && line.RateIncludesTax && CONTROLS.TaxType) {
            line.InclusiveRate = rate;
            doc_.txtItemRate().Text = amount(Get_TaxRate(rate, Val(doc_.txtTaxPrecentage().Text)));
        }
        Cal_ItemValue(doc_);
    });
}

}  // namespace kavrol
