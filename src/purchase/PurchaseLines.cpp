// The line list of the purchase bill: adding with the merge of a repeated item and the free-quantity line,
// taking a line back, removing it, clearing the entry fields, and the taxes the lines book into the slots.
#include "purchase/PurchaseLines.h"

#include <QScopeGuard>

#include "core/Err.h"
#include "core/ItemAttributes.h"
#include "core/ItemStock.h"
#include "core/NumText.h"
#include "core/Public_Dec.h"
#include "core/Settings.h"
#include "core/TaxBasis.h"
#include "core/picklists/frmItemNotes.h"
#include "engine/TaxSlots.h"
#include "platform/MsgBox.h"
#include "purchase/PurchaseFoot.h"

namespace kavrol {

namespace {

const QString kAmount = QStringLiteral("0.00");

QString amount(double value) { return Format(value, kAmount); }

// The tax line n books: none without a tax percentage above 0.
double booked(const PurchaseDocument& doc, int item) {
    return doc.line(item).TaxPercent.value_or(0) > 0 ? doc.lineTax(item) : 0;
}

}  // namespace

PurchaseLineEntry::PurchaseLineEntry(PurchaseDocument& document, PurchaseLineScreen& screen)
    : doc_(document), screen_(screen) {}

void PurchaseLineEntry::run(const char* procedure, const std::function<void()>& body) {
    guarded("frmPurchase", procedure, body);
}

bool PurchaseLineEntry::check(const char* procedure, const std::function<bool()>& body) {
    return guarded("frmPurchase", procedure, false, body);
}

void PurchaseLineEntry::tell(const QString& message, int style, const QString& title) {
    screen_.showModel();
    MsgBox(message, style, title);
}

void PurchaseLineEntry::refuse(const QString& message, int style, const QString& box) {
    tell(message, style, screen_.caption());
    screen_.setFocusTo(box, true);
}

void PurchaseLineEntry::writeWatched(TextBox& box, const QString& text, void (PurchaseLineEntry::*changeHandler)()) {
    if (box.Text == text) return;
    box.Text = text;
    (this->*changeHandler)();
}

void PurchaseLineEntry::writeItemBoxes(const QString& refNo, const QString& name) {
    doc_.FillingSupplier = true;
    const auto lower = qScopeGuard([&] { doc_.FillingSupplier = false; });
    writeWatched(doc_.txtItemRefNo(), refNo, &PurchaseLineEntry::txtItemRefNo_Change);
    writeWatched(doc_.txtItemName(), name, &PurchaseLineEntry::txtItemName_Change);
}

void PurchaseLineEntry::setItemBoxesEnabled(bool enabled) {
    // A line taken back keeps its item and its free quantity.
    for (TextBox* box : {&doc_.txtItemRefNo(), &doc_.txtItemName(), &doc_.txtFreeQuantity(), &doc_.cmdItemSearch(),
                         &doc_.cmdItemclear(), &doc_.cmdNewItemAdd()})
        box->Enabled = enabled;
}

void PurchaseLineEntry::endLineEdit() {
    setItemBoxesEnabled(true);
    doc_.LineEdit = false;
    doc_.btnItemAdd().Caption = QStringLiteral("&Add");
    doc_.btnItemRemove().Enabled = false;
}

PurchaseLine PurchaseLineEntry::enteredLine(PurchaseLine line) const {
    PurchaseDocument& doc = doc_;
    line.ItemCode = doc.CurrentItemCode;
    line.ItemRefNo = doc.txtItemRefNo().Text.trimmed();
    line.ItemName = doc.txtItemName().Text.trimmed();
    line.BatchNo = doc.txtBatchNo().Text.trimmed();
    const QDate expiry = doc.dtpExpiryDate().Value;
    line.ExpDate =
        doc.ExpDateYN && doc.ItemExpiryRequired && expiry.isValid() ? QDate(expiry.year(), expiry.month(), 1) : QDate();
    line.setUnit(doc.itemUnit());
    line.Quantity = Val(Format(Val(doc.txtItemQuantity().Text), doc.itemUnit().QtyFormat));
    line.UOM = doc.lblUOM().Caption.trimmed();
    line.Rate = Val(amount(Val(doc.txtItemRate().Text)));
    line.Value = Val(amount(Val(doc.txtItemValue().Text)));
    line.SaleRate = Val(amount(Val(doc.txtSaleRate().Text)));
    line.ItemRateBeforeTax = doc.RateWithTax;
    line.DiscountPercentage = Val(doc.txtDiscountPercent().Text);
    line.DiscountValue = Val(doc.txtDiscountValue().Text);
    line.MRPRate = Val(doc.txtMRPPrice().Text);
    line.DealerRate = Val(doc.txtDealerprice().Text);
    line.ItemAutoUpdate = doc.ItemRunDateYN;
    if (doc.taxesBooked()) line.TaxPercent = Val(amount(Val(doc.txtTaxPrecentage().Text)));
    return line;
}

void PurchaseLineEntry::btnItemAdd_Click() {
    run("btnItemAdd_Click", [&] { Item_Add(); });
}

void PurchaseLineEntry::Item_Add() {
    run("Item_Add", [&] {
        // A discount percentage above 100 is refused, never applied to the line.
        if (Val(doc_.txtDiscountPercent().Text) > 100) {
            refuse(QStringLiteral(" Discount Percentage Exceeded "), vbInformation,
                   QStringLiteral("txtDiscountPercent"));
            return;
        }
        Cal_ItemValue();
        if (!Item_Check()) return;
        ListModel& list = doc_.lvwItem();
        const bool takenBack = doc_.LineEdit;

        // A repeated item joins its line. A line taken back is written back and merges into no other.
        if (!takenBack && CONTROLS.IncludeItemYN) {
            const double rate = Val(doc_.txtItemRate().Text);
            const QString batch = doc_.txtBatchNo().Text.trimmed();
            const double taxPercent = Val(doc_.txtTaxPrecentage().Text);
            for (int item = 1; item <= list.Count(); ++item) {
                const PurchaseLine line = doc_.line(item);
                if (line.ItemCode != doc_.CurrentItemCode || line.Rate != rate) continue;
                if (CONTROLS.BatchNumberYN && line.BatchNo.trimmed() != batch) continue;
                if (doc_.TaxType && line.TaxPercent.value_or(0) != taxPercent) continue;
                // Two-level quantities add up as counts of sub-units.
                const ItemUnit& unit = doc_.itemUnit();
                const double count = unit.count(Val(doc_.txtItemQuantity().Text)) + line.unit().count(line.Quantity);
                doc_.txtItemQuantity().Text = Plain(unit.shown(count));
                list.setSelectedItem(item);
                doc_.LineEdit = true;
                workOutQtyDifference();
                Cal_ItemValue();
                break;
            }
        }

        const bool taxed = doc_.taxesBooked();
        const auto append = [&] {
            const PurchaseLine line = enteredLine(PurchaseLine{});
            const double tax = booked(doc_, doc_.addLine(line));
            if (taxed && tax > 0)
                AddTax(line.TaxPercent.value_or(0), doc_.CurrentItemCode, doc_.controls(), doc_.IsVAT(), tax);
        };
        const int selected = list.SelectedItem();
        if (doc_.LineEdit && selected >= 1) {
            const PurchaseLine old = doc_.line(selected);
            const double oldTax = booked(doc_, selected);
            PurchaseLine changed = enteredLine(old);
            if (doc_.FormMode() == QLatin1String("C")) changed.DiffQty = Plain(doc_.QtyDifference);
            doc_.setLine(selected, changed);
            if (taxed)
                EditTax(changed.TaxPercent.value_or(0), old.TaxPercent.value_or(0), booked(doc_, selected), oldTax,
                        doc_.controls(), doc_.IsVAT());
        } else {
            append();
        }
        // A free quantity is a further line of the item at rate 0, carrying no tax; a line merged into
        // another keeps its free quantity too.
        if (!takenBack && Val(doc_.txtFreeQuantity().Text) > 0) {
            doc_.txtItemRate().Text = QStringLiteral("0");
            doc_.txtItemQuantity().Text = doc_.txtFreeQuantity().Text;
            doc_.txtFreeQuantity().Text = QStringLiteral("0");
            doc_.txtTaxPrecentage().Text = QStringLiteral("0");
            doc_.LineEdit = false;
            txtItemQuantity_LostFocus();
            append();
        }
        Cal_NetAmount(doc_);
        Clear_ItemDetails();
        endLineEdit();
        screen_.setFocusTo(QStringLiteral("txtItemRefNo"), false);
    });
}

void PurchaseLineEntry::lvwItem_Click() {
    run("lvwItem_Click", [&] {
        ListModel& list = doc_.lvwItem();
        const int selected = list.SelectedItem();
        if (list.Count() < 1 || selected < 1) return;
        const PurchaseLine line = doc_.line(selected);
        Clear_ItemDetails();
        doc_.setItemUnit(line.unit());

        // The flags of the line's own item.
        doc_.CurrentItemCode = line.ItemCode;
        doc_.ItemBatchRequired = IsBatchNoRequired(line.ItemCode);
        doc_.ItemExpiryRequired = IsExpiryDateRequired(line.ItemCode);
        doc_.RateIncludesTax = IsRateTax(line.ItemCode, true);
        doc_.ItemStockRequired = IsStockRequired(line.ItemCode);
        const Recordset item =
            gConnection.OpenRecordset(QStringLiteral("SELECT RunDateYN FROM ITEM WHERE ItemCode = ?"), {line.ItemCode});
        doc_.ItemRunDateYN = item.eof() || item["RunDateYN"].isNull() ? 0 : item["RunDateYN"].toInt();

        writeItemBoxes(line.ItemRefNo.trimmed(), line.ItemName.trimmed());
        doc_.txtBatchNo().Text = line.BatchNo.trimmed();
        doc_.txtBatchNo().Enabled = doc_.lblBatchNo().Enabled = doc_.ItemBatchRequired;
        doc_.dtpExpiryDate().Enabled = doc_.lblExpiryDateLabel().Enabled = doc_.ItemExpiryRequired;
        if (line.ExpDate.isValid()) doc_.dtpExpiryDate().Value = line.ExpDate;

        doc_.txtItemQuantity().Text = Format(line.Quantity, doc_.itemUnit().QtyFormat);
        doc_.lblUOM().Caption = line.UOM.trimmed();
        doc_.txtItemRate().Text = amount(line.Rate);
        doc_.txtItemValue().Text = amount(line.Value);
        doc_.txtSaleRate().Text = amount(line.SaleRate);
        // A line of the screen's own leaves the order number of a bill brought from an order as it is.
        if (!line.PONo.trimmed().isEmpty()) doc_.txtPONo().Text = line.PONo.trimmed();
        doc_.RateWithTax = line.ItemRateBeforeTax;

        if (doc_.TaxType) {
            const double percent = line.TaxPercent.value_or(0);
            doc_.txtTaxPrecentage().Text = Plain(percent);
            if (percent > 0) doc_.txtTaxValue().Text = amount(doc_.lineTax(selected));
        }
        doc_.txtMRPPrice().Text = amount(line.MRPRate);
        doc_.txtDealerprice().Text = amount(line.DealerRate);
        doc_.txtDiscountPercent().Text = Plain(line.DiscountPercentage);
        doc_.txtDiscountValue().Text = Plain(line.DiscountValue);
        showStock();

        doc_.LineEdit = true;
        setItemBoxesEnabled(false);
        doc_.btnItemAdd().Caption = QStringLiteral("&Edit");
        doc_.btnItemRemove().Enabled = true;
        screen_.setFocusTo(QStringLiteral("txtItemQuantity"), true);
    });
}

void PurchaseLineEntry::btnItemRemove_Click() {
    run("btnItemRemove_Click", [&] {
        ListModel& list = doc_.lvwItem();
        if (list.Count() < 1) return;
        screen_.showModel();
        const int answer =
            MsgBox(QStringLiteral("Are U Sure To Remove This Item ?"), vbQuestion + vbYesNo, screen_.caption());
        const int selected = list.SelectedItem();
        if (answer == vbYes && selected >= 1) {
            const PurchaseLine line = doc_.line(selected);
            const double tax = booked(doc_, selected);
            // The removed line is kept aside with its columns, for what the bill held of its item.
            ListModel& removed = doc_.lvwRemovedItems();
            const int kept = removed.Add(list.Text(selected));
            for (int col = 1; col < PurchaseListLayout::kColumns; ++col)
                removed.setSubItems(kept, col, list.SubItems(selected, col));
            list.Remove(selected);
            if (doc_.taxesBooked())
                RemoveTax(line.TaxPercent.value_or(0), tax, line.ItemCode, doc_.controls(), doc_.IsVAT());
        }
        Cal_Total(doc_);
        if (Val(doc_.controls().txtNetAmount().Text) < Val(doc_.txtPaidAmount().Text)) {
            tell(QStringLiteral("Paid Amount must be less than the NetAmount"), vbInformation, QString());
            screen_.setFocusTo(QStringLiteral("txtPaidAmount"), false);
        }
        if (Val(doc_.controls().txtBalanceAmt().Text) < 0) {
            tell(QStringLiteral("Balance Amount Should not be in Negative Balance"), vbCritical, QString());
            screen_.setFocusTo(QStringLiteral("txtPaidAmount"), false);
        }
        Clear_ItemDetails();
        doc_.renumberLines();
        Cal_NetAmount(doc_);
        endLineEdit();
    });
}

void PurchaseLineEntry::Clear_ItemDetails() {
    run("Clear_ItemDetails", [&] {
        doc_.dtpExpiryDate().Value = gWorkingDate;
        doc_.FocusValue = 0;
        doc_.RateWithTax = 0;
        writeWatched(doc_.txtItemName(), QString(), &PurchaseLineEntry::txtItemName_Change);
        doc_.txtBatchNo().Text.clear();
        doc_.lblUOM().Caption.clear();
        writeWatched(doc_.txtItemRefNo(), QString(), &PurchaseLineEntry::txtItemRefNo_Change);
        doc_.txtItemQuantity().Text = QStringLiteral("1");
        for (TextBox* box : {&doc_.txtItemRate(), &doc_.txtItemValue(), &doc_.txtSaleRate(), &doc_.txtTaxPrecentage(),
                             &doc_.txtTaxValue(), &doc_.txtDiscountPercent(), &doc_.txtDiscountValue(),
                             &doc_.txtMRPPrice(), &doc_.txtDealerprice()})
            box->Text = kAmount;
        doc_.txtItemQuantity().Enabled = true;
        doc_.btnItemAdd().Caption = QStringLiteral("&Add");
        doc_.btnItemRemove().Enabled = false;
    });
}

void PurchaseLineEntry::btnItemNotes_Click() {
    run("btnItemNotes_Click", [&] {
        if (!CONTROLS.ItemNotesYN) return;
        QString note = doc_.txtItemNotes().Text;
        screen_.showModel();
        doc_.SearchOpen = true;
        const auto lower = qScopeGuard([&] { doc_.SearchOpen = false; });
        // A dialog closed without Ok hands back an empty note.
        doc_.txtItemNotes().Text = EditItemNotes(note, false) ? note : QString();
    });
}

bool Check_Stock(PurchaseDocument& doc, const PurchaseLine& line) {
    return guarded("frmPurchase", "Check_Stock", false, [&] {
        const ItemUnit unit = line.unit();
        const ItemUnit current = doc.itemUnit();
        const auto back = qScopeGuard([&] { doc.setItemUnit(current); });
        doc.setItemUnit(unit);
        const short series = short(doc.PurchaseType());
        const QString batch = line.BatchNo.trimmed();
        const double stock =
            batch.isEmpty() ? Get_Stock(line.ItemCode, series) : Find_StockBatch(line.ItemCode, batch, series);
        return stock >= unit.count(line.Quantity);
    });
}

}  // namespace kavrol
