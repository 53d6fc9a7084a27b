#pragma once
// The lot allocation of sales lines: a quantity of a stock-kept item taken from its stock lots, the opening
// lot "OP" first, then the purchase lots (sale prices ascending, the oldest lot of a price first), each lot
// giving at most what it still has on the open bill; and a quantity given back from the lot rows of one line
// group, its last row first.
//
// Every change is planned whole before the bill changes: the plan says what each lot gives (or what each of
// the group's rows keeps), and the caller applies it only when it places or gives back the whole quantity,
// so a refused line leaves the grid, the lot rows, the slots, the free lines and the totals as they were.
// The planner knows lots and lot rows only; the line routines of SalesLineEntry (Add_MasterPriceItems,
// Edit_MasterPriceItems, Add_RateItems_Without_Rate, Edit_Rate_Items) write the lines around it, and another
// road that takes a quantity from lots (one godown's lots, say) plans with a LotSource of its own.
//
// Quantities are counts in the current item's unit: sub-units for an item with sub-units, as the stock
// queries and Get_FormStock count them. The bill's itemUnit() must be the item's while these run; lot rows
// are written in the shown form through it.
#include <QList>
#include <QString>
#include <memory>

#include "engine/SalesDocument.h"

namespace kavrol::lots {

// The opening lot's number.
inline const QString kOpeningLot = QStringLiteral("OP");

// One stock lot as the allocation sees it.
struct StockLot {
    QString purchaseNo;  // "OP" or the purchase bill's number, trimmed
    // The lot price, "0.00" and read back: the opening lot's is the item's purchase rate (before tax when
    // the item's rates include tax), a purchase lot's its ItemRate.
    double purchasePrice = 0;
    double salePrice = 0;
    double mrp = 0;
    double dealerPrice = 0;
    // What the lot can still give on the open bill: what the data file leaves free of it, less what the
    // bill takes of it, plus what a saved bill being edited gives back.
    double available = 0;

    bool isOpening() const { return purchaseNo == kOpeningLot; }
    // The same lot: number, lot price and sale price.
    bool sameLot(const StockLot& other) const;
};

// Lots one after another in the order they are to be taken; a planner reads no further than it needs.
class LotSource {
  public:
    virtual ~LotSource() = default;
    // The next lot, false when there is none left.
    virtual bool next(StockLot& lot) = 0;
};

// The item's lots as the open bill sees them, read lazily from Make_OpQry and then purchaseLotsByPrice (the
// lots of Make_PriceQry's prices as Make_PurchaseStockQry gives them, in one statement), both given the bill
// so that a saved bill being edited also sees the lots it emptied; each less what the bill holds of it, as
// Get_FormStock counts it. A sale price above 0 keeps to the lots sold at that price (the opening lot
// only when it is the item's sale rate). With openingWithoutStock, an opening lot that the query does not
// give is still offered with nothing free in the data file, at the sale price asked for, so that what the
// bill gives back of it can be taken again. A statement that cannot be built throws.
class OpenBillLots : public LotSource {
  public:
    OpenBillLots(SalesDocument& bill, int itemCode, double salePrice, bool rateIncludesTax, double taxPercent,
                 bool openingWithoutStock = false);
    ~OpenBillLots() override;
    bool next(StockLot& lot) override;

  private:
    struct State;
    std::unique_ptr<State> state_;
};

// The item's opening lot from the item master, as if it held nothing (available 0): its price, sale rate,
// MRP and dealer rate. Throws for an item that is not there.
StockLot openingLotOf(int itemCode, bool rateIncludesTax, double taxPercent);

// What one lot gives.
struct LotTake {
    StockLot lot;
    double quantity = 0;
};

struct TakePlan {
    QList<LotTake> takes;  // in the order taken, one per lot
    double rest = 0;       // what no lot could give
    bool placed() const;
};

// Takes the quantity from the lots in order, each lot with something available giving at most that.
TakePlan planTake(LotSource& lots, double quantity);

// Puts what the plan could not place on the opening lot as if it held it ("Negative Stock Allowed"): onto
// the plan's take of that lot, else as a take of its own after the others.
void restOnOpening(TakePlan& plan, const StockLot& opening);

// Records takes in the lot rows of one line group: the group's row of each lot grows; else, with
// raiseGivenUp, the group's row of the lot that a saved bill being edited gave up (lvwRemovedDupItem) comes
// back, keeping its saved quantity; else a new row ("1", saved 0) is appended.
void placeInGroup(SalesDocument& bill, int itemCode, int groupCode, const QList<LotTake>& takes, bool raiseGivenUp);

// What the rows of one line group keep when a quantity is given back, the last row first.
struct RowChange {
    int item = 0;         // position in lvwDupItem
    double quantity = 0;  // what the row keeps; 0 gives it up
};
struct GiveBackPlan {
    QList<RowChange> changes;  // last row first
    double rest = 0;           // what the group's rows could not give back
    bool givenBack() const;
};
GiveBackPlan planGiveBack(SalesDocument& bill, int itemCode, int groupCode, double quantity);
// A row given up leaves lvwDupItem; on a saved bill being edited a row with a saved quantity moves to
// lvwRemovedDupItem holding that saved quantity.
void applyGiveBack(SalesDocument& bill, const GiveBackPlan& plan);

}  // namespace kavrol::lots
