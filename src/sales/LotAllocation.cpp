// The lot allocation planner, and the four line routines of the sales bill that take lines from lots.
#include "sales/LotAllocation.h"

#include <QHash>
#include <QScopeGuard>
#include <cmath>
#include <map>
#include <vector>

#include "core/Database.h"
#include "core/NumText.h"
#include "core/Public_Dec.h"
#include "core/Settings.h"
#include "engine/FreeItems.h"
#include "engine/PriceLookups.h"
#include "engine/SalesArithmetic.h"
#include "engine/StockQueries.h"
#include "engine/TaxLookups.h"
#include "engine/UnitConversion.h"
#include "platform/MsgBox.h"
#include "sales/SalesLineEntry.h"

namespace kavrol {

namespace lots {

namespace {

// Sums of doubles leave noise; counts of sub-units are whole.
constexpr double kNoise = 1e-9;

QString amount(double value) { return Format(value, QStringLiteral("0.00")); }
double rounded(double value) { return Val(amount(value)); }

double number(const Recordset& rs, const char* column) {
    const Field f = rs[column];
    return f.isNull() ? 0.0 : f.toDouble();
}

Recordset open(const StockStatement& statement, const char* what) {
    if (statement.isEmpty())
        raiseError(kErrInvalidProcedureCall, QStringLiteral("kavrol"),
                   QStringLiteral("The %1 statement could not be built").arg(QString::fromLatin1(what)));
    return gConnection.OpenRecordset(statement.sql, statement.binds);
}

double openingPrice(double purchaseRate, bool rateIncludesTax, double taxPercent) {
    return rounded(rateIncludesTax ? Get_TaxRate(purchaseRate, taxPercent) : purchaseRate);
}

}  // namespace

bool StockLot::sameLot(const StockLot& other) const {
    return purchaseNo == other.purchaseNo && purchasePrice == other.purchasePrice && salePrice == other.salePrice;
}

bool TakePlan::placed() const { return !(rest > kNoise); }
bool GiveBackPlan::givenBack() const { return !(rest > kNoise); }

namespace {

// What a lot row or free row takes: in full on a new bill, beyond its saved quantity on a saved one being
// edited, where what it holds below its saved quantity is given back.
double heldBy(bool editing, double quantity, double saved) {
    return editing && saved > 0 ? quantity - saved : quantity;
}

// What the open bill holds of each lot of one item, summed in one pass over its lists as Get_FormStock sums
// it lot by lot (a lot row by its number, price and sale price; a free row by its number and price, its sale
// price being its lot's): what the rows take, less on a saved bill being edited what they and the removed
// rows give back.
class BillHold {
  public:
    BillHold(SalesDocument& bill, int itemCode) {
        const ItemUnit& unit = bill.itemUnit();
        const bool editing = bill.isEditing();
        const auto count = [&](double shown) { return unit.count(shown); };
        for (ListModel* list : {&bill.lvwDupItem(), &bill.lvwRemovedDupItem()}) {
            const bool removed = list == &bill.lvwRemovedDupItem();
            if (removed && !editing) continue;
            for (int item = 1; item <= list->Count(); ++item) {
                if (int(Val(list->SubItems(item, 1))) != itemCode) continue;
                const LotRow row = bill.lotRow(*list, item, unit.SubQtyYN);
                const double held = removed ? -count(row.RestoredQty)
                                            : heldBy(editing, count(row.ItemQuantity), count(row.RestoredQty));
                add(row.PurchaseNo.trimmed(), row.PurchasePrice, row.SalesPrice, held);
            }
        }
        QHash<QString, double> salePrices;
        for (ListModel* list : {&bill.lvwFreeItemInfo(), &bill.lvwRemovedFreeItemInfo()}) {
            const bool removed = list == &bill.lvwRemovedFreeItemInfo();
            if (removed && !editing) continue;
            for (int item = 1; item <= list->Count(); ++item) {
                const FreeRow row = bill.freeRow(*list, item, unit.SubQtyYN);
                if (row.ItemCode != itemCode) continue;
                const QString no = row.PurchaseNo.trimmed();
                const QString key = no + QLatin1Char('|') + QString::number(row.PurchasePrice, 'g', 17);
                if (!salePrices.contains(key)) salePrices.insert(key, Get_SalePrice(itemCode, no, row.PurchasePrice));
                const double held = removed ? -count(row.SavedQuantity)
                                            : heldBy(editing, count(row.Quantity), count(row.SavedQuantity));
                add(no, row.PurchasePrice, salePrices.value(key), held);
            }
        }
    }
    // Get_FormStock(bill, item, number, price, 0, sale price): with no sale price every price of the number.
    double of(const QString& purchaseNo, double purchasePrice, double salePrice) const {
        double total = 0;
        const auto it = byNumber_.find(purchaseNo);
        if (it == byNumber_.end()) return total;
        for (const Entry& entry : it->second)
            if (!(salePrice > 0) || (entry.salePrice == salePrice && entry.price == purchasePrice)) total += entry.held;
        return total;
    }

  private:
    struct Entry {
        double price, salePrice, held;
    };
    void add(const QString& purchaseNo, double price, double salePrice, double held) {
        byNumber_[purchaseNo].push_back(Entry{price, salePrice, held});
    }
    std::map<QString, std::vector<Entry>> byNumber_;
};

}  // namespace

struct OpenBillLots::State {
    State(SalesDocument& bill, int itemCode, double salePrice, bool rateIncludesTax, double taxPercent,
          bool openingWithoutStock)
        : bill(bill),
          itemCode(itemCode),
          salePrice(salePrice),
          rateIncludesTax(rateIncludesTax),
          taxPercent(taxPercent),
          openingWithoutStock(openingWithoutStock),
          hold(bill, itemCode) {}
    SalesDocument& bill;
    int itemCode;
    double salePrice;
    bool rateIncludesTax;
    double taxPercent;
    bool openingWithoutStock;
    BillHold hold;
    enum class Stage { Opening, Lots, Done } stage = Stage::Opening;
    Recordset lots;
};

OpenBillLots::OpenBillLots(SalesDocument& bill, int itemCode, double salePrice, bool rateIncludesTax, double taxPercent,
                           bool openingWithoutStock)
    : state_(std::make_unique<State>(bill, itemCode, salePrice, rateIncludesTax, taxPercent, openingWithoutStock)) {}

OpenBillLots::~OpenBillLots() = default;

bool OpenBillLots::next(StockLot& lot) {
    State& s = *state_;
    using Stage = State::Stage;
    switch (s.stage) {
        case Stage::Opening: {
            s.stage = Stage::Lots;
            const Recordset op =
                open(Make_OpQry(s.itemCode, s.salePrice, s.rateIncludesTax, s.taxPercent, &s.bill), "opening lot");
            double free = 0;
            if (!op.eof()) {
                lot = StockLot{kOpeningLot,
                               openingPrice(number(op, "PurchaseRate"), s.rateIncludesTax, s.taxPercent),
                               number(op, "SaleRate"),
                               number(op, "MRPSaleRate"),
                               number(op, "DealerSaleRate"),
                               0};
                free = number(op, "ItemOpStockNo") - number(op, "SalesedQty") + number(op, "SalesRetQty");
            } else if (s.openingWithoutStock) {
                lot = openingLotOf(s.itemCode, s.rateIncludesTax, s.taxPercent);
                if (s.salePrice > 0) lot.salePrice = s.salePrice;
            } else {
                return next(lot);
            }
            lot.available = free - s.hold.of(kOpeningLot, lot.purchasePrice, lot.salePrice);
            return true;
        }
        case Stage::Lots: {
            if (!s.lots.isOpen()) s.lots = open(purchaseLotsByPrice(s.itemCode, s.salePrice, &s.bill), "purchase lot");
            if (s.lots.eof()) {
                s.stage = Stage::Done;
                return false;
            }
            const Recordset& rs = s.lots;
            lot = StockLot{rs["PurchaseNo"].text().trimmed(),
                           rounded(number(rs, "ItemRate")),
                           number(rs, "SaleRate"),
                           number(rs, "MRPPrice"),
                           number(rs, "DealerPrice"),
                           0};
            const double free = number(rs, "PurchaseQty") - number(rs, "PurchaseRetQtty") - number(rs, "SalesQty") +
                                number(rs, "SalesRetQty");
            lot.available = free - s.hold.of(lot.purchaseNo, lot.purchasePrice, lot.salePrice);
            s.lots.MoveNext();
            return true;
        }
        case Stage::Done:
            break;
    }
    return false;
}

StockLot openingLotOf(int itemCode, bool rateIncludesTax, double taxPercent) {
    const Recordset rs = gConnection.OpenRecordset(
        QStringLiteral("SELECT PurchaseRate, SaleRate, MRPSaleRate, DealerSaleRate FROM ITEM WHERE ItemCode = ?"),
        {itemCode});
    if (rs.eof())
        raiseError(kErrInvalidUseOfNull, QStringLiteral("kavrol"),
                   QStringLiteral("Item %1 has no opening lot").arg(itemCode));
    return StockLot{kOpeningLot,
                    openingPrice(number(rs, "PurchaseRate"), rateIncludesTax, taxPercent),
                    number(rs, "SaleRate"),
                    number(rs, "MRPSaleRate"),
                    number(rs, "DealerSaleRate"),
                    0};
}

TakePlan planTake(LotSource& lots, double quantity) {
    TakePlan plan;
    plan.rest = quantity;
    StockLot lot;
    while (plan.rest > kNoise && lots.next(lot)) {
        if (!(lot.available > kNoise)) continue;
        const double taken = lot.available >= plan.rest - kNoise ? plan.rest : lot.available;
        plan.takes << LotTake{lot, taken};
        plan.rest -= taken;
    }
    if (!(plan.rest > kNoise)) plan.rest = 0;
    return plan;
}

void restOnOpening(TakePlan& plan, const StockLot& opening) {
    if (plan.placed()) return;
    bool joined = false;
    for (LotTake& take : plan.takes)
        if (!joined && take.lot.sameLot(opening)) {
            take.quantity += plan.rest;
            joined = true;
        }
    if (!joined) plan.takes << LotTake{opening, plan.rest};
    plan.rest = 0;
}

void placeInGroup(SalesDocument& bill, int itemCode, int groupCode, const QList<LotTake>& takes, bool raiseGivenUp) {
    const ItemUnit& unit = bill.itemUnit();
    const auto keyOf = [](const QString& purchaseNo, double price, double salePrice) {
        return QStringLiteral("%1|%2|%3").arg(purchaseNo).arg(price, 0, 'g', 17).arg(salePrice, 0, 'g', 17);
    };
    // The group's rows by lot, found in one pass.
    ListModel& rows = bill.lvwDupItem();
    QHash<QString, int> own;
    for (int item = 1; item <= rows.Count(); ++item) {
        if (int(Val(rows.SubItems(item, 5))) != groupCode) continue;
        const LotRow row = bill.lotRow(rows, item);
        if (row.ItemCode == itemCode)
            own.insert(keyOf(row.PurchaseNo.trimmed(), row.PurchasePrice, row.SalesPrice), item);
    }
    ListModel& removed = bill.lvwRemovedDupItem();
    for (const LotTake& take : takes) {
        const StockLot& lot = take.lot;
        const QString key = keyOf(lot.purchaseNo, lot.purchasePrice, lot.salePrice);
        if (own.contains(key)) {
            const int item = own.value(key);
            LotRow row = bill.lotRow(rows, item, unit.SubQtyYN);
            row.ItemQuantity = unit.shown(unit.count(row.ItemQuantity) + take.quantity);
            bill.setLotRow(rows, item, row);
            continue;
        }
        LotRow row;
        int given = 0;
        for (int item = raiseGivenUp ? removed.Count() : 0; item >= 1 && given == 0; --item) {
            const LotRow candidate = bill.lotRow(removed, item, unit.SubQtyYN);
            if (candidate.ItemCode == itemCode && candidate.GroupCode == groupCode &&
                keyOf(candidate.PurchaseNo.trimmed(), candidate.PurchasePrice, candidate.SalesPrice) == key) {
                row = candidate;
                given = item;
            }
        }
        if (given > 0) {
            removed.Remove(given);
        } else {
            row.ItemCode = itemCode;
            row.PurchaseNo = lot.purchaseNo;
            row.PurchasePrice = lot.purchasePrice;
            row.GroupCode = groupCode;
            row.RestoredQty = 0;
            row.SalesPrice = lot.salePrice;
        }
        row.ItemQuantity = unit.shown(take.quantity);
        own.insert(key, bill.addLotRow(rows, row));
    }
}

GiveBackPlan planGiveBack(SalesDocument& bill, int itemCode, int groupCode, double quantity) {
    const ItemUnit& unit = bill.itemUnit();
    GiveBackPlan plan;
    plan.rest = quantity;
    ListModel& rows = bill.lvwDupItem();
    for (int item = rows.Count(); item >= 1 && plan.rest > kNoise; --item) {
        const LotRow row = bill.lotRow(rows, item, unit.SubQtyYN);
        if (row.ItemCode != itemCode || row.GroupCode != groupCode) continue;
        const double held = unit.count(row.ItemQuantity);
        if (held > plan.rest + kNoise) {
            plan.changes << RowChange{item, held - plan.rest};
            plan.rest = 0;
        } else {
            plan.changes << RowChange{item, 0};
            plan.rest -= held;
        }
    }
    if (!(plan.rest > kNoise)) plan.rest = 0;
    return plan;
}

void applyGiveBack(SalesDocument& bill, const GiveBackPlan& plan) {
    const ItemUnit& unit = bill.itemUnit();
    ListModel& rows = bill.lvwDupItem();
    // Last row first, so that removing one leaves the positions of those still to change.
    for (const RowChange& change : plan.changes) {
        LotRow row = bill.lotRow(rows, change.item, unit.SubQtyYN);
        if (change.quantity > kNoise) {
            row.ItemQuantity = unit.shown(change.quantity);
            bill.setLotRow(rows, change.item, row);
            continue;
        }
        if (bill.isEditing() && row.RestoredQty > 0) {
            row.ItemQuantity = row.RestoredQty;
            row.GodownCode = 0;
            bill.addLotRow(bill.lvwRemovedDupItem(), row);
        }
        rows.Remove(change.item);
    }
}

}  // namespace lots

namespace {

using namespace SalesGridLayout;

QString amount(double value) { return Format(value, QStringLiteral("0.00")); }
QString plain(double value) { return Format(value, QString()); }

// The quantity box as a count.
double boxCount(SalesDocument& doc) { return doc.itemUnit().count(Val(doc.txtItemQuantity().Text.trimmed())); }

// A lot's price by the bill's price mode.
double priceByMode(const SalesDocument& doc, const lots::StockLot& lot) {
    switch (doc.priceMode()) {
        case SalesDocument::PriceMode::Dealer:
            return lot.dealerPrice;
        case SalesDocument::PriceMode::MRP:
            return lot.mrp;
        case SalesDocument::PriceMode::Retail:
            break;
    }
    return lot.salePrice;
}

// The rate a price shows on the line once typed into the rate box: before tax when the item's rates include
// tax and tax is item-wise (txtItemRate_LostFocus).
double lineRate(SalesDocument& doc, double price) {
    if (CONTROLS.TaxType && doc.line().RateIncludesTax && price > 0)
        return Val(amount(Get_TaxRate(price, Val(doc.txtTaxPrecentage().Text))));
    return Val(amount(price));
}

// The strip as the operator left it: each new lot line takes its own fields from it.
class Strip {
  public:
    explicit Strip(SalesDocument& doc) : doc_(doc), line_(doc.line()), expiry_(doc.dtpExpiryDate()) {
        for (const QString& name : names())
            if (doc.hasControl(name)) boxes_.emplace(name, doc.control(name));
        salesman_ = gSalesManCode;
    }
    void restore() const {
        for (const auto& [name, box] : boxes_) doc_.control(name) = box;
        doc_.line() = line_;
        doc_.dtpExpiryDate() = expiry_;
        gSalesManCode = salesman_;
    }

  private:
    static QStringList names() {
        QStringList all = SalesDocument::lineEntryNames();
        all.removeAll(QStringLiteral("dtpExpiryDate"));
        all << QStringLiteral("txtItemRefNo") << QStringLiteral("txtItemName") << QStringLiteral("lblUOM")
            << QStringLiteral("btnItemAdd") << QStringLiteral("txtSalesManID") << QStringLiteral("txtSalesManName")
            << QStringLiteral("txtOrderNo");
        return all;
    }
    SalesDocument& doc_;
    std::map<QString, TextBox> boxes_;
    LineState line_;
    DatePicker expiry_;
    int salesman_ = 0;
};

enum class EditOutcome { Unchanged, Changed, Short };

// Brings the lot rows of the line taken back (the grid's current row, its group LineGroupCode) in line with
// the quantity box, or leaves everything as it is when the lots or the rows fall short. A rate item takes
// more only from lots at the line's sale price.
EditOutcome reallocateLine(SalesDocument& doc, bool rateItem) {
    const GridModel& grid = doc.grdItem();
    const ItemUnit unit = doc.itemUnit();
    const LineState& line = doc.line();
    const int r = grid.Rows() == 2 ? 1 : grid.Row();
    const double before = unit.count(Val(grid.TextMatrix(r, Quantity).trimmed()));
    const double after = boxCount(doc);
    if (std::fabs(after - before) < 1e-9) return EditOutcome::Unchanged;

    const int group = line.LineGroupCode;
    if (after < before) {
        const lots::GiveBackPlan plan = lots::planGiveBack(doc, gItemCode, group, before - after);
        if (!plan.givenBack()) return EditOutcome::Short;
        lots::applyGiveBack(doc, plan);
        return EditOutcome::Changed;
    }

    const double tax = Val(doc.txtTaxPrecentage().Text);
    const double salePrice = rateItem ? Get_SalePriceFromLvwDup(group, doc) : 0;
    lots::OpenBillLots source(doc, gItemCode, salePrice, line.RateIncludesTax, tax, rateItem);
    lots::TakePlan plan = lots::planTake(source, after - before);
    if (!plan.placed()) {
        if (!CONTROLS.PurchaseOrderEntryYN) return EditOutcome::Short;
        lots::restOnOpening(plan, lots::openingLotOf(gItemCode, line.RateIncludesTax, tax));
    }
    lots::placeInGroup(doc, gItemCode, group, plan.takes, doc.isEditing());
    return EditOutcome::Changed;
}

}  // namespace

void SalesLineEntry::Add_MasterPriceItems(int itemCode) {
    run("Add_MasterPriceItems", [&] {
        const LineState& line = doc_.line();
        const double quantity = boxCount(doc_);
        if (!(quantity > 0)) return;
        const double tax = Val(doc_.txtTaxPrecentage().Text);
        lots::OpenBillLots source(doc_, itemCode, 0, line.RateIncludesTax, tax);
        lots::TakePlan plan = lots::planTake(source, quantity);
        if (!plan.placed()) {
            if (!CONTROLS.PurchaseOrderEntryYN) {
                refuseUnplacedQuantity();
                return;
            }
            lots::restOnOpening(plan, lots::openingLotOf(itemCode, line.RateIncludesTax, tax));
        }
        const int group = Get_MultiGrCode(doc_);
        lots::placeInGroup(doc_, itemCode, group, plan.takes, false);
        doc_.line().LineGroupCode = group;
        Add_Item(false, group);
    });
}

void SalesLineEntry::finishLotEdit(bool placed, bool changed) {
    if (!placed) {
        refuseUnplacedQuantity();
        return;
    }
    // A line whose lot rows changed is written without clearing the strip: the Add button clears it.
    Edit_Item(!changed);
}

void SalesLineEntry::Edit_MasterPriceItems() {
    run("Edit_MasterPriceItems", [&] {
        const EditOutcome outcome = reallocateLine(doc_, false);
        finishLotEdit(outcome != EditOutcome::Short, outcome == EditOutcome::Changed);
    });
}

void SalesLineEntry::Edit_Rate_Items() {
    run("Edit_Rate_Items", [&] {
        const EditOutcome outcome = reallocateLine(doc_, true);
        finishLotEdit(outcome != EditOutcome::Short, outcome == EditOutcome::Changed);
    });
}

void SalesLineEntry::Add_RateItems_Without_Rate(int itemCode, double rate) {
    run("Add_RateItems_Without_Rate", [&] {
        const double quantity = boxCount(doc_);
        if (!(quantity > 0)) {
            Clear_ItemDetails();
            return;
        }
        const ItemUnit unit = doc_.itemUnit();
        const double tax = Val(doc_.txtTaxPrecentage().Text);
        const bool picked = rate > 0;
        lots::OpenBillLots source(doc_, itemCode, picked ? rate : 0, doc_.line().RateIncludesTax, tax);
        lots::TakePlan plan = lots::planTake(source, quantity);
        if (!plan.placed()) {
            if (!CONTROLS.PurchaseOrderEntryYN) {
                refuseUnplacedQuantity();
                return;
            }
            lots::restOnOpening(plan, lots::openingLotOf(itemCode, doc_.line().RateIncludesTax, tax));
        }

        // The line each lot goes to: the first paid line of the item at the lot's rate, else the new line of
        // that rate, made for the first lot that gives it.
        struct Target {
            int row = 0;  // a line already on the bill; 0 for a new one
            double rate = 0;
            int group = 0;
            double quantity = 0;
            lots::StockLot first;
        };
        QList<Target> targets;
        GridModel& grid = doc_.grdItem();
        const int rows = grid.Rows();
        int nextGroup = Get_MultiGrCode(doc_);
        QList<int> targetOf;
        for (const lots::LotTake& take : plan.takes) {
            const double lotRate = picked ? Val(doc_.txtItemRate().Text) : lineRate(doc_, priceByMode(doc_, take.lot));
            int found = -1;
            for (int t = 0; t < targets.size() && found < 0; ++t)
                if (targets[t].rate == lotRate) found = t;
            if (found < 0) {
                Target target;
                target.rate = lotRate;
                target.first = take.lot;
                for (int r = grid.FixedRows(); r < rows && target.row == 0; ++r)
                    if (int(Val(grid.TextMatrix(r, ItemCode))) == itemCode && Val(grid.TextMatrix(r, Rate)) > 0 &&
                        Val(grid.TextMatrix(r, Rate)) == lotRate)
                        target.row = r;
                target.group = target.row > 0 ? int(Val(grid.TextMatrix(target.row, MultiGroupCode))) : nextGroup++;
                targets << target;
                found = int(targets.size()) - 1;
            }
            targets[found].quantity += take.quantity;
            targetOf << found;
        }

        for (int t = 0; t < targets.size(); ++t) {
            QList<lots::LotTake> takes;
            for (int k = 0; k < plan.takes.size(); ++k)
                if (targetOf[k] == t) takes << plan.takes[k];
            lots::placeInGroup(doc_, itemCode, targets[t].group, takes, false);
        }

        const Strip entered(doc_);
        // The bill is worked out once, after its last line.
        {
            billTotalsHeld_ = true;
            const auto workOut = qScopeGuard([&] {
                billTotalsHeld_ = false;
                workOutBill();
            });
            for (const Target& target : targets) {
                if (target.row > 0) {
                    grid.setRow(target.row);
                    grdItem_DblClick();
                    const double held = boxCount(doc_);
                    doc_.txtItemQuantity().Text = Format(unit.shown(held + target.quantity), unit.QtyFormat);
                    doc_.line().LineGroupCode = target.group;
                    Cal_ItemValue(doc_);
                    Edit_Item(false);
                    continue;
                }
                entered.restore();
                doc_.txtItemQuantity().Text = Format(unit.shown(target.quantity), unit.QtyFormat);
                doc_.txtMRPPrice().Text = plain(target.first.mrp);
                doc_.txtDealerPrice().Text = plain(target.first.dealerPrice);
                if (picked) {
                    Cal_ItemValue(doc_);
                } else {
                    // Put in as typed into an empty box.
                    doc_.txtItemRate().Text.clear();
                    txtItemRate_GotFocus();
                    doc_.txtItemRate().Text = amount(priceByMode(doc_, target.first));
                    txtItemRate_LostFocus();
                }
                doc_.line().LineGroupCode = target.group;
                Add_Item(false, target.group);
            }
        }
        Clear_ItemDetails();
    });
}

}  // namespace kavrol
