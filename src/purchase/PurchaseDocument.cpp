#include "purchase/PurchaseDocument.h"

#include <QLocale>

#include "core/NumText.h"
#include "core/TaxBasis.h"
#include "engine/TaxSlots.h"
#include "engine/UnitConversion.h"
#include "platform/RuntimeError.h"

namespace kavrol {

namespace {

const QString kAmount = QStringLiteral("0.00");
const QString kMonth = QStringLiteral("MMM-yyyy");

QString amount(double value) { return Format(value, kAmount); }
QString plain(double value) { return Format(value, QString()); }

// The boxes of the screen besides the foot's, with the texts and captions it is designed with.
struct Design {
    const char* name;
    const char* text;
    const char* caption;
};
const Design kDesign[] = {
    {"txtPurchaseNo", "0", nullptr},
    {"txtSuppRefName", "", nullptr},
    {"txtSupplier", "", nullptr},
    {"txtLorryNo", "", nullptr},
    {"txtCreditDays", "", nullptr},
    {"txtPONo", "0", nullptr},
    {"lblPONo", nullptr, "PO No"},
    {"lblPODate", nullptr, " PO Date"},
    {"cmdPOSearch", nullptr, nullptr},
    {"txtVATCategoryID", "", nullptr},
    {"txtVATCategoryName", "", nullptr},
    {"txtItemRefNo", "", nullptr},
    {"txtItemName", "", nullptr},
    {"cmdItemSearch", nullptr, nullptr},
    {"cmdItemclear", nullptr, nullptr},
    {"cmdNewItemAdd", nullptr, nullptr},
    {"txtBatchNo", "", nullptr},
    {"lblBatchNo", nullptr, "Batch No"},
    {"lblExpiryDateLabel", nullptr, "Expiry Date"},
    {"txtItemQuantity", "1", nullptr},
    {"lblUOM", nullptr, ""},
    {"txtFreeQuantity", "0.00", nullptr},
    {"txtItemRate", "0.00", nullptr},
    {"txtDiscountPercent", "0.00", nullptr},
    {"lblDiscountPercent", nullptr, "Disc %"},
    {"txtDiscountValue", "0.00", nullptr},
    {"lblDiscountValue", nullptr, "Disc Value"},
    {"txtTaxPrecentage", "0.00", nullptr},
    {"lblTaxPercentage", nullptr, "Tax %"},
    {"lblTaxValue", nullptr, "Tax Value"},
    {"txtItemValue", "0.00", nullptr},
    {"txtSaleRate", "0.00", nullptr},
    {"txtMRPPrice", "0.00", nullptr},
    {"txtDealerprice", "0.00", nullptr},
    {"lblCurrentStk", nullptr, "0"},
    {"txtItemNotes", "", nullptr},
    {"btnItemAdd", nullptr, "&Add"},
    {"btnItemRemove", nullptr, "Re&move"},
    {"txtPaidAmount", "0.00", nullptr},
    {"btnDelete", nullptr, "&Delete"},
    {"btnSave", nullptr, nullptr},
};

}  // namespace

QStringList PurchaseListLayout::headings(const QString& batchCaption) {
    return {QStringLiteral("Sl."),
            QStringLiteral("Item Code"),
            QStringLiteral("Item ID"),
            QStringLiteral("Item Name"),
            batchCaption,
            QStringLiteral("Exp. Date"),
            QStringLiteral("Quantity"),
            QStringLiteral("UOM"),
            QStringLiteral("Rate"),
            QStringLiteral("Value"),
            QStringLiteral("Sale Rate"),
            QStringLiteral("DiffQty"),
            QStringLiteral("DBQty"),
            QStringLiteral("Tax % "),
            QStringLiteral("DiscountPercentage"),
            QStringLiteral("DiscountValue"),
            QStringLiteral("PONo"),
            QStringLiteral("ItemRateBeforeTax"),
            QStringLiteral("TableLockUpdated"),
            QStringLiteral("ItemSubUOM"),
            QStringLiteral("FormatString"),
            QStringLiteral("SubQnty"),
            QStringLiteral("MRPRate"),
            QStringLiteral("DealerRate"),
            QStringLiteral("ItemAutoUpdate")};
}

ItemUnit PurchaseLine::unit() const {
    ItemUnit u;
    u.SubQtyYN = ItemSubUOM;
    u.SubQuantity = short(SubQnty < 1 ? 1 : SubQnty);
    u.QtyFormat = FormatString.isEmpty() ? QStringLiteral("0") : FormatString;
    const int point = u.QtyFormat.indexOf(QLatin1Char('.'));
    u.FormatDigits = short(point < 0 ? 0 : u.QtyFormat.size() - point - 1);
    return u;
}

void PurchaseLine::setUnit(const ItemUnit& u) {
    ItemSubUOM = u.SubQtyYN;
    SubQnty = u.SubQuantity;
    FormatString = u.QtyFormat;
}

PurchaseDocument::PurchaseDocument(QObject* parent)
    : DocumentModel(formName(), DocumentControls::Foot::AllButExchange, parent) {
    for (const Design& d : kDesign) {
        TextBox& b = boxes_[QString::fromLatin1(d.name)];
        if (d.text) b.Text = QString::fromLatin1(d.text);
        if (d.caption) b.Caption = QString::fromLatin1(d.caption);
    }
    txtTaxValue().Text = kAmount;
    // The picture buttons beside the boxes are no tab stops.
    for (const char* name : {"cmdPOSearch", "cmdItemSearch", "cmdItemclear", "cmdNewItemAdd"})
        boxes_[QString::fromLatin1(name)].TabStop = false;

    // The foot as designed: the purchase captions, every amount "0.00". The sales bill's own foot boxes
    // (advance, received, offer card, points, order) are not on this screen.
    DocumentControls& foot = controls();
    for (const QString& name : DocumentControls::footBoxNames()) {
        if (!foot.hasFootBox(name)) continue;
        if (name.startsWith(QLatin1String("txt"))) foot.footBox(name).Text = kAmount;
    }
    foot.lblSalesDiscount().Caption = QStringLiteral("Purchase Discount %");
    foot.lblPFCharges().Caption = QStringLiteral("Pack & Forward Charges");
    for (int slot = 1; slot <= kTaxSlotCount; ++slot)
        foot.slotLabel(slot).Caption =
            slot <= kTaxOnlySlotCount
                ? QStringLiteral("Purchase Tax %1").arg(slot, 2, 10, QLatin1Char('0'))
                : QStringLiteral("Others %1").arg(slot - kTaxOnlySlotCount, 2, 10, QLatin1Char('0'));
    for (const char* name : {"txtAdvanceReceivedAmount", "txtReceivedAmount", "lblBillAmount", "txtOfferSalesAmount",
                             "txtOfferDisPercentage", "txtOfferDiscountAmount", "txtEarnedPoints", "txtOrderNo",
                             "cmdOrderNoSearch", "lblOrderNo"}) {
        TextBox& b = foot.footBox(QString::fromLatin1(name));
        b.Visible = false;
        b.TabStop = false;
    }
    foot.lblRoudedOffDiifferenceAmount().Caption.clear();

    for (const QString& heading : PurchaseListLayout::headings(QStringLiteral("Batch No")))
        lvwItem_.addColumn(heading, 0);
}

TextBox& PurchaseDocument::control(const QString& name) {
    if (name == QLatin1String("txtTaxValue")) return controls().txtTaxValue();
    const auto it = boxes_.find(name);
    if (it != boxes_.end()) return it->second;
    return controls().footBox(name);
}

bool PurchaseDocument::hasControl(const QString& name) const {
    if (name == QLatin1String("txtTaxValue")) return true;
    return boxes_.count(name) > 0 || controls().hasFootBox(name);
}

PurchaseLine PurchaseDocument::line(int item) const {
    using namespace PurchaseListLayout;
    const ListModel& l = lvwItem_;
    const auto num = [&](int col) { return Val(l.cell(item, col)); };
    const auto text = [&](int col) { return l.cell(item, col); };
    PurchaseLine r;
    r.SlNo = int(num(SlNo));
    r.ItemCode = int(num(ItemCode));
    r.ItemRefNo = text(ItemRefNo);
    r.ItemName = text(ItemName);
    r.BatchNo = text(BatchNo);
    const QString expiry = text(ExpDate).trimmed();
    if (!expiry.isEmpty()) r.ExpDate = QLocale::c().toDate(expiry, kMonth);
    r.Quantity = num(Quantity);
    r.UOM = text(UOM);
    r.Rate = num(Rate);
    r.Value = num(Value);
    r.SaleRate = num(SaleRate);
    r.DiffQty = text(DiffQty);
    if (!text(DBQty).trimmed().isEmpty()) r.DBQty = num(DBQty);
    if (!text(TaxPercent).trimmed().isEmpty()) r.TaxPercent = num(TaxPercent);
    r.DiscountPercentage = num(DiscountPercentage);
    r.DiscountValue = num(DiscountValue);
    r.PONo = text(PONo);
    r.ItemRateBeforeTax = num(ItemRateBeforeTax);
    r.TableLockUpdated = text(TableLockUpdated).trimmed() == QLatin1String("1");
    r.ItemSubUOM = text(ItemSubUOM).trimmed().compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
    r.FormatString = text(FormatString);
    r.SubQnty = int(num(SubQnty));
    r.MRPRate = num(MRPRate);
    r.DealerRate = num(DealerRate);
    if (!text(ItemAutoUpdate).trimmed().isEmpty()) r.ItemAutoUpdate = int(num(ItemAutoUpdate));
    return r;
}

void PurchaseDocument::setLine(int item, const PurchaseLine& r) {
    using namespace PurchaseListLayout;
    ListModel& l = lvwItem_;
    const auto set = [&](int col, const QString& value) {
        if (col == SlNo)
            l.setText(item, value);
        else
            l.setSubItems(item, col, value);
    };
    const QString qtyFormat = r.FormatString.isEmpty() ? QStringLiteral("0") : r.FormatString;
    set(SlNo, QString::number(r.SlNo));
    set(ItemCode, QString::number(r.ItemCode));
    set(ItemRefNo, r.ItemRefNo);
    set(ItemName, r.ItemName);
    set(BatchNo, r.BatchNo);
    set(ExpDate, r.ExpDate.isValid() ? Format(r.ExpDate, kMonth) : QString());
    set(Quantity, Format(r.Quantity, qtyFormat));
    set(UOM, r.UOM);
    set(Rate, amount(r.Rate));
    set(Value, amount(r.Value));
    set(SaleRate, amount(r.SaleRate));
    set(DiffQty, r.DiffQty);
    set(DBQty, r.DBQty ? Format(*r.DBQty, qtyFormat) : QString());
    set(TaxPercent, r.TaxPercent ? amount(*r.TaxPercent) : QString());
    set(DiscountPercentage, amount(r.DiscountPercentage));
    set(DiscountValue, amount(r.DiscountValue));
    set(PONo, r.PONo);
    set(ItemRateBeforeTax, plain(r.ItemRateBeforeTax));
    set(TableLockUpdated, r.TableLockUpdated ? QStringLiteral("1") : QString());
    set(ItemSubUOM, r.ItemSubUOM ? QStringLiteral("True") : QStringLiteral("False"));
    set(FormatString, r.FormatString);
    set(SubQnty, QString::number(r.SubQnty));
    set(MRPRate, plain(r.MRPRate));
    set(DealerRate, plain(r.DealerRate));
    set(ItemAutoUpdate, r.ItemAutoUpdate ? QString::number(*r.ItemAutoUpdate) : QString());
}

int PurchaseDocument::addLine(PurchaseLine line) {
    line.SlNo = lvwItem_.Count() + 1;
    const int item = lvwItem_.Add(QString::number(line.SlNo));
    setLine(item, line);
    return item;
}

void PurchaseDocument::renumberLines() {
    for (int item = 1; item <= lvwItem_.Count(); ++item) lvwItem_.setText(item, QString::number(item));
}

double PurchaseDocument::lineTax(int item) const {
    const PurchaseLine l = line(item);
    const auto money = [](double value) { return Val(amount(value)); };
    if (!IsRateTax(l.ItemCode, true)) return money(l.TaxPercent.value_or(0) * l.Value / 100);
    const ItemUnit unit = l.unit();
    if (unit.SubQtyYN) {
        const double count = CONVERT_TO_SUBUOM(l.Quantity, unit.SubQuantity, unit.FormatDigits);
        return money(l.ItemRateBeforeTax / unit.SubQuantity * count - l.Rate / unit.SubQuantity * count);
    }
    return money(money(l.Quantity * l.ItemRateBeforeTax) - l.Quantity * l.Rate);
}

void PurchaseDocument::moveLineTaxes(bool wasBooked, bool wasVAT, bool nowBooked, bool nowVAT) {
    for (int item = 1; item <= lineCount(); ++item) {
        const PurchaseLine l = line(item);
        const double percent = l.TaxPercent.value_or(0);
        const double tax = lineTax(item);
        // A line without tax books nothing (AddTax would take the entry strip's tax box for it).
        if (percent <= 0 || tax == 0) continue;
        if (wasBooked) RemoveTax(percent, tax, l.ItemCode, controls(), wasVAT);
        if (nowBooked) AddTax(percent, l.ItemCode, controls(), nowVAT, tax);
    }
}

StatusPanel& PurchaseDocument::sbrTotal(int panel) {
    if (panel < 1 || panel > PurchaseListLayout::kStatusPanels)
        raiseError(kErrSubscriptOutOfRange, QStringLiteral("Kavrol"), QStringLiteral("Subscript out of range"));
    return panels_[size_t(panel - 1)];
}

const StatusPanel& PurchaseDocument::sbrTotal(int panel) const {
    return const_cast<PurchaseDocument*>(this)->sbrTotal(panel);
}

void PurchaseDocument::setItemUnit(const ItemUnit& unit) {
    unit_ = unit;
    setCurrentItemUnit(unit);
}

}  // namespace kavrol
