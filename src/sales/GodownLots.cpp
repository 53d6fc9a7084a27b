// The godown-wise allocation of the sales bill's lines: master-price and rate lines spread over the godowns.
#include "sales/GodownLots.h"

#include <algorithm>

#include "core/Database.h"
#include "core/Err.h"
#include "core/NumText.h"
#include "core/Public_Dec.h"
#include "core/Settings.h"
#include "engine/OpenBillStock.h"
#include "engine/PriceLookups.h"
#include "engine/SalesArithmetic.h"
#include "engine/StockQueries.h"
#include "sales/SalesLineEntry.h"

namespace kavrol {

namespace {

using namespace SalesGridLayout;

const QString kAmount = QStringLiteral("0.00");
// The lot price cell of a lot row.
constexpr int kLotPriceCell = 3;

QString amount(double value) { return Format(value, kAmount); }
QString plain(double value) { return Format(value, QString()); }

QString shownText(const ItemUnit& unit, double count) { return Format(unit.shown(count), unit.QtyFormat); }

// The quantity box as a count.
double boxCount(const ItemUnit& unit, const TextBox& box) { return unit.count(Val(box.Text.trimmed())); }

double number(const Recordset& rs, const char* column) {
    const Field f = rs[column];
    return f.isNull() ? 0.0 : f.toDouble();
}

Recordset open(const StockStatement& statement) { return gConnection.OpenRecordset(statement.sql, statement.binds); }

// One purchase lot of the godown lot query, with what the godown holds of it.
struct GodownLot {
    QString purchaseNo;
    double itemRate = 0, saleRate = 0, mrp = 0, dealer = 0;
    QString mrpText, dealerText;
    double free = 0;  // in the godown, by the data file

    explicit GodownLot(const Recordset& rs)
        : purchaseNo(rs["PurchaseNo"].text()),
          itemRate(number(rs, "ItemRate")),
          saleRate(number(rs, "SaleRate")),
          mrp(number(rs, "MRPPrice")),
          dealer(number(rs, "DealerPrice")),
          mrpText(rs["MRPPrice"].text()),
          dealerText(rs["DealerPrice"].text()),
          free(number(rs, "PurchaseQty") + number(rs, "SalesRetQty") - number(rs, "SalesQty") -
               number(rs, "PurchaseRetQty")) {}

    double rateIn(SalesDocument::PriceMode mode) const {
        switch (mode) {
            case SalesDocument::PriceMode::Dealer:
                return dealer;
            case SalesDocument::PriceMode::MRP:
                return mrp;
            case SalesDocument::PriceMode::Retail:
                break;
        }
        return saleRate;
    }
};

// Puts a rate into the rate box as typed, so that a tax-inclusive rate is taken before tax and the line
// worked out again.
void putRate(SalesLineEntry& entry, SalesDocument& doc, double rate) {
    entry.txtItemRate_GotFocus();
    doc.txtItemRate().Text = amount(rate);
    entry.txtItemRate_LostFocus();
}

// The boxes a lot's prices go into, kept to be put back when the lot turns out to be another line's.
struct RateBoxes {
    QString rate, mrp, dealer;
    double inclusiveRate = 0, rateOnFocus = 0;

    explicit RateBoxes(SalesDocument& doc)
        : rate(doc.txtItemRate().Text),
          mrp(doc.txtMRPPrice().Text),
          dealer(doc.txtDealerPrice().Text),
          inclusiveRate(doc.line().InclusiveRate),
          rateOnFocus(doc.line().RateOnFocus) {}
    void restore(SalesDocument& doc) const {
        doc.txtItemRate().Text = rate;
        doc.txtMRPPrice().Text = mrp;
        doc.txtDealerPrice().Text = dealer;
        doc.line().InclusiveRate = inclusiveRate;
        doc.line().RateOnFocus = rateOnFocus;
    }
};

// The entered line's own fields, which each new lot line takes, not those of a line merged into on the way.
struct EnteredLine {
    QString refNo, name, uom, discountPercent, discountValue, taxPercent, notes, purchaseNo, purchasePrice;
    QString orderNo, salesmanId, salesmanName;
    int salesman = 0;

    explicit EnteredLine(SalesDocument& doc)
        : refNo(doc.txtItemRefNo().Text),
          name(doc.txtItemName().Text),
          uom(doc.lblUOM().Caption),
          discountPercent(doc.txtDiscountPercent().Text),
          discountValue(doc.txtDiscountValue().Text),
          taxPercent(doc.txtTaxPrecentage().Text),
          notes(doc.txtItemNotes().Text),
          purchaseNo(doc.txtPurchaseNo().Text),
          purchasePrice(doc.txtPurchasePrice().Text),
          orderNo(hasOrderBox(doc) ? doc.controls().txtOrderNo().Text : QString()),
          salesmanId(doc.txtSalesManID().Text),
          salesmanName(doc.txtSalesManName().Text),
          salesman(gSalesManCode) {}
    void restore(SalesDocument& doc) const {
        LineState& line = doc.line();
        line.ClearingItem = true;
        doc.txtItemRefNo().Text = refNo;
        doc.txtItemName().Text = name;
        doc.txtSalesManID().Text = salesmanId;
        line.ClearingItem = false;
        doc.lblUOM().Caption = uom;
        doc.txtDiscountPercent().Text = discountPercent;
        doc.txtDiscountValue().Text = discountValue;
        doc.txtTaxPrecentage().Text = taxPercent;
        doc.txtItemNotes().Text = notes;
        doc.txtPurchaseNo().Text = purchaseNo;
        doc.txtPurchasePrice().Text = purchasePrice;
        if (hasOrderBox(doc)) doc.controls().txtOrderNo().Text = orderNo;
        doc.txtSalesManName().Text = salesmanName;
        gSalesManCode = salesman;
    }
    static bool hasOrderBox(const SalesDocument& doc) {
        return doc.controls().hasFootBox(QStringLiteral("txtOrderNo"));
    }
};

// Records what a rate line of the group takes of a purchase lot: its own row of the lot grows, or a row
// without a godown is appended.
void recordRateLot(SalesDocument& doc, int itemCode, const GodownLot& lot, int group, double taken) {
    const ItemUnit& unit = doc.itemUnit();
    ListModel& lots = doc.lvwDupItem();
    const double price = Val(amount(lot.itemRate));
    for (int item = 1; item <= lots.Count(); ++item) {
        LotRow row = doc.lotRow(lots, item);
        if (row.ItemCode != itemCode || row.PurchaseNo.trimmed() != lot.purchaseNo.trimmed() ||
            row.PurchasePrice != price || row.GroupCode != group)
            continue;
        row.ItemQuantity = unit.shown(unit.count(row.ItemQuantity) + taken);
        row.PurchaseNo = lot.purchaseNo;
        row.SalesPrice = lot.saleRate;
        row.ItemAddMode = QStringLiteral("1");
        doc.setLotRow(lots, item, row);
        return;
    }
    LotRow row;
    row.ItemCode = itemCode;
    row.PurchaseNo = lot.purchaseNo;
    row.PurchasePrice = lot.itemRate;
    row.ItemQuantity = unit.shown(taken);
    row.GroupCode = group;
    row.SalesPrice = lot.saleRate;
    doc.addLotRow(lots, row);
}

// Drops the rows of a list whose cell holds the group, from the last row to the first.
void dropGroup(ListModel& list, int groupCell, int group) {
    for (int item = list.Count(); item >= 1; --item)
        if (int(Val(list.SubItems(item, groupCell))) == group) list.Remove(item);
}

// The godown lot rows' group cell, and the godown rows'.
constexpr int kLotGroupCell = 5;
constexpr int kGodownGroupCell = 7;

}  // namespace

bool godownAllocationOn() { return gEditionCode == 3 && CONTROLS.GodownRequired; }

void SalesLineEntry::Add_Godown_Items(double /*rate*/, int /*itemCode*/, const GodownShares& /*dialog*/) {
    run("Add_Godown_Items", [&] {
        if (!godownAllocationOn()) return;
        // The line's godown rows from the dialog come with the godown dialog itself.
    });
}

void SalesLineEntry::Add_MasterPriceItems_Godown(int /*itemCode: the caller's gItemCode*/, bool lineEditing,
                                                 const GodownShares& dialog) {
    run("Add_MasterPriceItems_Godown", [&] {
        if (!godownAllocationOn()) return;
        LineState& line = doc_.line();
        const ItemUnit unit = doc_.itemUnit();
        const double rateFilter = line.MasterPriceItem ? 0 : Val(doc_.txtItemRate().Tag);

        // The grid line holds the whole entered quantity before any stock is looked at.
        if (!lineEditing) {
            line.LineGroupCode = Get_MultiGrCode(doc_);
            Add_Item(false, line.LineGroupCode);
        } else {
            Edit_Item(false);
            dropGroup(doc_.lvwGodownItems(), kGodownGroupCell, line.LineGroupCode);
            dropGroup(doc_.lvwDupItem(), kLotGroupCell, line.LineGroupCode);
        }

        const QString billNo = doc_.number().trimmed();
        const GridModel& shares = dialog.grdItem;
        const int rows = shares.Rows();
        for (int r = 1; r < rows; ++r) {
            gGodownCode = int(Val(shares.TextMatrix(r, GodownShares::GodCode)));
            double remaining = unit.count(Val(shares.TextMatrix(r, GodownShares::Quantity)));
            // A share of 0 or less takes nothing and gets no godown row.
            if (!(remaining > 0)) continue;

            bool placed = false;
            Recordset prices = open(Make_PriceQry_Godown(gItemCode, rateFilter, gGodownCode, true, billNo));
            for (; !prices.eof() && !placed; prices.MoveNext()) {
                Recordset lots = open(
                    Make_PurchaseStockQry_Godown(gItemCode, number(prices, "Saleprice"), gGodownCode, true, billNo));
                for (; !lots.eof() && !placed; lots.MoveNext()) {
                    const GodownLot lot(lots);
                    const double free =
                        lot.free - Get_FormQtyGodown(gItemCode, lot.purchaseNo, lot.itemRate, lot.saleRate);
                    if (!(free > 0)) continue;
                    const double taken = std::min(free, remaining);
                    Add_LvwDup_Godown(gItemCode, lot.purchaseNo, lot.itemRate, lot.saleRate, line.LineGroupCode, taken);
                    remaining -= taken;
                    if (remaining > 0) continue;
                    Add_Godown_Items_New(r, dialog);
                    placed = true;
                }
            }
        }
    });
}

void SalesLineEntry::Add_LvwDup_Godown(int itemCode, const QString& purchaseNo, double purchasePrice, double salePrice,
                                       int groupCode, double quantity) {
    run("Add_LvwDup_Godown", [&] {
        LotRow row;
        row.ItemCode = itemCode;
        row.PurchaseNo = purchaseNo;
        row.PurchasePrice = purchasePrice;
        row.ItemQuantity = doc_.itemUnit().shown(quantity);
        row.GroupCode = groupCode;
        row.SalesPrice = salePrice;
        row.GodownCode = gGodownCode;
        ListModel& lots = doc_.lvwDupItem();
        const int item = doc_.addLotRow(lots, row);
        // The lot price of an item whose rates include tax stands as stored.
        if (doc_.line().RateIncludesTax) lots.setSubItems(item, kLotPriceCell, plain(purchasePrice));
    });
}

void SalesLineEntry::Add_Godown_Items_New(int dialogRow, const GodownShares& dialog) {
    run("Add_Godown_Items_New", [&] {
        GodownRow row;
        row.ItemCode = gItemCode;
        row.GodownCode = int(Val(dialog.grdItem.TextMatrix(dialogRow, GodownShares::GodCode)));
        row.Quantity = Val(dialog.grdItem.TextMatrix(dialogRow, GodownShares::Quantity));
        row.BatchNo = dialog.lblBatchNo.trimmed();
        row.ItemRate = Val(doc_.txtItemRate().Text);
        row.GroupCode = doc_.line().LineGroupCode;
        doc_.addGodownRow(row);
    });
}

double SalesLineEntry::Get_FormQtyGodown(int itemCode, const QString& purchaseNo, double purchasePrice,
                                         double salePrice) {
    const QByteArray form = doc_.controls().Name.toLatin1();
    return guarded(form.constData(), "Get_FormQtyGodown", 0.0, [&] {
        const ItemUnit& unit = doc_.itemUnit();
        const ListModel& lots = doc_.lvwDupItem();
        const int count = lots.Count();
        double taken = 0;
        for (int item = 1; item <= count; ++item) {
            const LotRow row = doc_.lotRow(lots, item);
            if (row.ItemCode == itemCode && row.PurchaseNo == purchaseNo && row.PurchasePrice == purchasePrice &&
                row.SalesPrice == salePrice && row.GodownCode == gGodownCode)
                taken += unit.count(row.ItemQuantity);
        }
        return taken;
    });
}

void SalesLineEntry::Add_RateItems_Without_Rate_Godown(int itemCode, double rate, const GodownShares& dialog) {
    run("Add_RateItems_Without_Rate_Godown", [&] {
        if (!godownAllocationOn()) return;
        LineState& line = doc_.line();
        GridModel& grid = doc_.grdItem();
        const ItemUnit unit = doc_.itemUnit();
        double remaining = boxCount(unit, doc_.txtItemQuantity());
        Add_Godown_Items(Val(doc_.txtItemRate().Tag), gItemCode, dialog);
        const EnteredLine entered(doc_);
        const bool byMode = !(rate > 0);

        // Each godown in turn is offered all that is left; the dialog's shares are not read.
        const QString billNo = doc_.number().trimmed();
        const int godowns = dialog.grdItem.Rows();
        for (int r = 1; r < godowns && remaining > 0; ++r) {
            gGodownCode = int(Val(dialog.grdItem.TextMatrix(r, GodownShares::GodCode)));
            Recordset prices = open(Make_PriceQry_Godown(itemCode, rate, gGodownCode, true, billNo));
            for (; !prices.eof() && remaining > 0; prices.MoveNext()) {
                Recordset lots = open(
                    Make_PurchaseStockQry_Godown(itemCode, number(prices, "Saleprice"), gGodownCode, true, billNo));
                for (; !lots.eof() && remaining > 0; lots.MoveNext()) {
                    const GodownLot lot(lots);
                    const double free =
                        lot.free - Get_FormStock(doc_, itemCode, lot.purchaseNo, lot.itemRate, 0, lot.saleRate);
                    if (!(free > 0)) continue;
                    const double taken = std::min(free, remaining);

                    doc_.txtMRPPrice().Text = lot.mrpText;
                    doc_.txtDealerPrice().Text = lot.dealerText;
                    if (byMode) putRate(*this, doc_, lot.rateIn(doc_.priceMode()));

                    // The first line of the item at the rate takes the lot.
                    const double lineRate = Val(doc_.txtItemRate().Text);
                    const int lines = grid.Rows();
                    int found = 0;
                    for (int j = 1; j < lines && found == 0; ++j)
                        if (int(Val(grid.TextMatrix(j, ItemCode))) == itemCode &&
                            Val(grid.TextMatrix(j, Rate)) == lineRate)
                            found = j;
                    if (found > 0) {
                        grid.setRow(found);
                        grdItem_DblClick();
                        const double held = boxCount(unit, doc_.txtItemQuantity());
                        doc_.txtItemQuantity().Text = shownText(unit, held + taken);
                        line.LineGroupCode = int(Val(grid.TextMatrix(found, MultiGroupCode)));
                        // The lot's stock has decided: the quantity box refuses nothing here.
                        Cal_ItemValue(doc_);
                        Edit_Item(false);
                    } else {
                        entered.restore(doc_);
                        doc_.txtItemQuantity().Text = shownText(unit, taken);
                        if (byMode)
                            putRate(*this, doc_, lot.rateIn(doc_.priceMode()));
                        else
                            Cal_ItemValue(doc_);
                        line.LineGroupCode = Get_MultiGrCode(doc_);
                        Add_Item(false, line.LineGroupCode);
                    }
                    recordRateLot(doc_, itemCode, lot, line.LineGroupCode, taken);
                    remaining -= taken;
                }
            }
        }
        Clear_ItemDetails();
    });
}

void SalesLineEntry::Edit_Rate_Items_Godown(int itemCode, double rate, const GodownShares& dialog) {
    run("Edit_Rate_Items_Godown", [&] {
        if (!godownAllocationOn()) return;
        LineState& line = doc_.line();
        GridModel& grid = doc_.grdItem();
        const ItemUnit unit = doc_.itemUnit();
        const double wanted = boxCount(unit, doc_.txtItemQuantity());
        Add_Godown_Items(Val(doc_.txtItemRate().Tag), gItemCode, dialog);

        // The line's lot rows are built again godown by godown, each godown giving at most its share, from
        // the lots that give the line's rate.
        const int lineRow = grid.Row();
        const int group = line.LineGroupCode;
        const QString lineRate = amount(Val(doc_.txtItemRate().Text));
        dropGroup(doc_.lvwDupItem(), kLotGroupCell, group);

        double placed = 0;
        const QString billNo = doc_.number().trimmed();
        const int godowns = dialog.grdItem.Rows();
        for (int r = 1; r < godowns && placed < wanted; ++r) {
            gGodownCode = int(Val(dialog.grdItem.TextMatrix(r, GodownShares::GodCode)));
            const double share = unit.count(Val(dialog.grdItem.TextMatrix(r, GodownShares::Quantity)));
            double left = std::min(share, wanted - placed);
            if (!(left > 0)) continue;

            Recordset prices = open(Make_PriceQry_Godown(itemCode, rate, gGodownCode, true, billNo));
            for (; !prices.eof() && left > 0; prices.MoveNext()) {
                Recordset lots = open(
                    Make_PurchaseStockQry_Godown(itemCode, number(prices, "Saleprice"), gGodownCode, true, billNo));
                for (; !lots.eof() && left > 0; lots.MoveNext()) {
                    const GodownLot lot(lots);
                    const double free =
                        lot.free - Get_FormStock(doc_, itemCode, lot.purchaseNo, lot.itemRate, 0, lot.saleRate);
                    if (!(free > 0)) continue;

                    const RateBoxes kept(doc_);
                    doc_.txtMRPPrice().Text = lot.mrpText;
                    doc_.txtDealerPrice().Text = lot.dealerText;
                    if (!(rate > 0)) putRate(*this, doc_, lot.rateIn(doc_.priceMode()));
                    // A lot that gives another rate is another line's.
                    if (amount(Val(doc_.txtItemRate().Text)) != lineRate) {
                        kept.restore(doc_);
                        continue;
                    }
                    const double taken = std::min(free, left);
                    recordRateLot(doc_, itemCode, lot, group, taken);
                    placed += taken;
                    left -= taken;
                }
            }
        }

        // The line is left at what the godowns gave it.
        grid.setRow(lineRow);
        line.LineGroupCode = group;
        doc_.txtItemQuantity().Text = shownText(unit, placed);
        Cal_ItemValue(doc_);
        Edit_Item(false);
        Clear_ItemDetails();
    });
}

}  // namespace kavrol
