// The line button: checking, adding, editing, taking back and removing bill lines with their free lines.
#include <QSet>
#include <cmath>

#include "core/Database.h"
#include "core/ItemAttributes.h"
#include "core/ItemStock.h"
#include "core/NumText.h"
#include "core/Public_Dec.h"
#include "core/Settings.h"
#include "core/TaxBasis.h"
#include "engine/BillDiscount.h"
#include "engine/FreeItems.h"
#include "engine/MinimumStock.h"
#include "engine/OpenBillStock.h"
#include "engine/PriceLookups.h"
#include "engine/SalesArithmetic.h"
#include "engine/SalesRights.h"
#include "engine/StockQueries.h"
#include "engine/TaxSlots.h"
#include "engine/UnitConversion.h"
#include "platform/MsgBox.h"
#include "platform/RuntimeError.h"
#include "sales/SalesLineEntry.h"

namespace kavrol {

namespace {

using namespace SalesGridLayout;

const QString kAmount = QStringLiteral("0.00");

QString amount(double value) { return Format(value, kAmount); }
// A number in its shortest form (12.5, 5).
QString plain(double value) { return Format(value, QString()); }
QString trimmed(const TextBox& box) { return box.Text.trimmed(); }

// The quantity box as a count; for an item with sub-units its text must be a number.
double boxCount(const ItemUnit& unit, const TextBox& box) {
    if (!unit.SubQtyYN) return Val(box.Text);
    bool ok = false;
    const double value = box.Text.trimmed().toDouble(&ok);
    if (!ok) throw RuntimeError(kErrTypeMismatch, QStringLiteral("Kavrol"), QStringLiteral("Type mismatch"));
    return unit.count(value);
}

bool same(double a, double b) { return std::fabs(a - b) < 1e-6; }

int cellCode(const GridModel& grid, int row, int col) { return int(Val(grid.TextMatrix(row, col))); }

// The strip's line into grid row r: Add_Item writes a new row, Edit_Item rewrites the row taken back.
void writeLine(SalesDocument& doc, int r, bool adding, int groupCode) {
    GridModel& grid = doc.grdItem();
    const LineState& line = doc.line();
    const ItemUnit& unit = doc.itemUnit();
    const bool batchPath = CONTROLS.BatchNumberYN && line.BatchItem;

    QString quantityText = trimmed(doc.txtItemQuantity());
    const double quantity = unit.SubQtyYN ? CONVERT_TO_UOM(quantityText, unit.SubQuantity) : Val(quantityText);
    QString batch = trimmed(doc.txtBatchNo());
    QString expiry;
    if (CONTROLS.ExpDateYN && line.ExpiryItem) expiry = Format(doc.dtpExpiryDate().Value, QStringLiteral("MMM-yyyy"));
    if (!adding && !batchPath) {
        batch.clear();
        expiry.clear();
        doc.txtBatchNo().Enabled = false;
    }

    grid.setTextMatrix(r, SlNo, QString::number(r));
    grid.setTextMatrix(r, ItemCode, QString::number(gItemCode));
    grid.setTextMatrix(r, ItemRefNo, trimmed(doc.txtItemRefNo()));
    grid.setTextMatrix(r, ItemName, trimmed(doc.txtItemName()));
    grid.setTextMatrix(r, UOM, doc.lblUOM().Caption.trimmed());
    grid.setTextMatrix(r, DisPercent, plain(Val(doc.txtDiscountPercent().Text)));
    grid.setTextMatrix(r, DisValue, plain(Val(doc.txtDiscountValue().Text)));
    grid.setTextMatrix(r, TaxPercent, plain(Val(doc.txtTaxPrecentage().Text)));
    grid.setTextMatrix(r, TaxValue, plain(Val(doc.txtTaxValue().Text)));
    grid.setTextMatrix(r, BatchNo, batch);
    grid.setTextMatrix(r, ExpDate, expiry);
    grid.setTextMatrix(r, Quantity, Format(quantity, unit.QtyFormat));
    grid.setTextMatrix(r, Rate, amount(Val(doc.txtItemRate().Text)));
    grid.setTextMatrix(r, Value, amount(Val(doc.txtItemValue().Text)));
    grid.setTextMatrix(r, ItemNotes, trimmed(doc.txtItemNotes()));
    grid.setTextMatrix(r, SalesManCode, QString::number(gSalesManCode));
    if (doc.controls().hasFootBox(QStringLiteral("txtOrderNo")))
        grid.setTextMatrix(r, OrderNo, doc.controls().txtOrderNo().Text.trimmed());
    // The strip has no challan box: a line keeps the challan it was brought in with.
    if (adding) grid.setTextMatrix(r, DCNo, QString());
    grid.setTextMatrix(r, RateBeforeTax, plain(line.InclusiveRate));
    if (adding) grid.setTextMatrix(r, RestoredQty, QStringLiteral("0"));
    grid.setTextMatrix(r, PurchaseNo, trimmed(doc.txtPurchaseNo()));
    grid.setTextMatrix(r, PurchasePrice, plain(Val(doc.txtPurchasePrice().Text)));
    if (adding) grid.setTextMatrix(r, MultiGroupCode, QString::number(groupCode));
    grid.setTextMatrix(r, MRPPrice, amount(Val(doc.txtMRPPrice().Text)));
    grid.setTextMatrix(r, DealerPrice, amount(Val(doc.txtDealerPrice().Text)));
}

}  // namespace

void SalesLineEntry::btnItemAdd_Click() {
    run("btnItemAdd_Click", [&] {
        LineState& line = doc_.line();
        quantityRefused_ = false;
        Cal_ItemValue(doc_);
        if (Grid_Data_Check()) {
            // A salesman per line: an empty salesman box takes the customer's salesman.
            if (doc_.switches().SalesmanEntry && !doc_.switches().SalesmanBillwise &&
                trimmed(doc_.txtSalesManID()).isEmpty()) {
                const Recordset rs = gConnection.OpenRecordset(
                    QStringLiteral("SELECT CUSTOMER.SalesMancode, SALESMAN.SalesManRefName, SALESMAN.SalesManName "
                                   "FROM CUSTOMER INNER JOIN SALESMAN ON CUSTOMER.SalesMancode = SALESMAN.SalesManCode "
                                   "WHERE CUSTOMER.CustCode = ?"),
                    {doc_.CustomerCode()});
                if (!rs.eof()) {
                    line.ClearingItem = true;
                    doc_.txtSalesManID().Text = rs[1].text();
                    line.ClearingItem = false;
                    doc_.txtSalesManName().Text = rs[2].text();
                    gSalesManCode = rs[0].toInt();
                }
            }

            const bool editing = line.ItemEditMode;
            const bool batchPath = CONTROLS.BatchNumberYN && line.BatchItem;
            const bool batchGiven = !trimmed(doc_.txtBatchNo()).isEmpty();
            const auto withoutBatch = [&] {
                const double quantity = boxCount(doc_.itemUnit(), doc_.txtItemQuantity());
                Add_Item_Without_BatchNo(gItemCode, doc_.Tag(), editing, line.BatchItem, line.ExpiryItem, quantity);
            };
            if (!CONTROLS.PriceLookUpYN) {
                if (editing) {
                    Edit_Item(true);
                } else if (!batchPath) {
                    if (CONTROLS.BatchNumberYN) line.LineGroupCode = Get_MultiGrCode(doc_);
                    Add_Item(true, 0);
                } else if (batchGiven) {
                    Add_Item(true, 0);
                } else {
                    const bool subUnits = doc_.itemUnit().SubQtyYN;
                    withoutBatch();
                    if (!subUnits && !quantityRefused_) Clear_ItemDetails();
                }
            } else if (batchPath || !(CONTROLS.StockCheckingYN && line.StockItem)) {
                if (editing)
                    Edit_Item(true);
                else if (!batchPath || batchGiven)
                    Add_Item(true, 0);
                else
                    withoutBatch();
            } else {
                // The rate items' adding empties the strip itself.
                const bool clearAfter = line.MasterPriceItem || editing;
                if (line.MasterPriceItem) {
                    if (editing)
                        Edit_MasterPriceItems();
                    else
                        Add_MasterPriceItems(gItemCode);
                } else if (editing) {
                    Edit_Rate_Items();
                } else {
                    Add_RateItems_Without_Rate(gItemCode, line.RatePicked ? Val(doc_.txtItemRate().Tag) : 0);
                }
                if (clearAfter && !quantityRefused_) Clear_ItemDetails();
            }
            // A quantity the stock could not place stays in the strip, its box in focus.
            if (doc_.txtItemRefNo().Enabled && !quantityRefused_) screen_.setFocusTo(QStringLiteral("txtItemRefNo"));
        }
        // A refused line keeps the focus on the box to correct.
        Renumber_SlNo(doc_);
    });
}

bool SalesLineEntry::Grid_Data_Check() {
    return run<bool>("Grid_Data_Check", false, [&]() -> bool {
        LineState& line = doc_.line();
        const ItemUnit unit = doc_.itemUnit();
        GridModel& grid = doc_.grdItem();
        const auto tell = [&](const QString& text, int icon) {
            screen_.showModel();
            MsgBox(text, vbOKOnly | icon, screen_.caption());
        };
        const auto refuse = [&](const QString& text, int icon, const QString& focus, bool select) {
            tell(text, icon);
            if (!focus.isEmpty()) screen_.setFocusTo(focus);
            if (select) screen_.selectText(focus);
            return false;
        };
        const QString quantityBox = QStringLiteral("txtItemQuantity");

        if (trimmed(doc_.txtItemRefNo()).isEmpty())
            return refuse(QStringLiteral(" Item ID Should not be Empty "), vbInformation,
                          QStringLiteral("txtItemRefNo"), false);
        if (trimmed(doc_.txtItemName()).isEmpty())
            return refuse(QStringLiteral(" Item Name Should not be Empty "), vbInformation, QString(), false);
        if (!(Val(doc_.txtItemQuantity().Text) > 0))
            return refuse(QStringLiteral(" Item Quantity Shoud not be Zero "), vbInformation, quantityBox, false);

        // An expiry anywhere in the bill's month passes.
        if (line.ExpiryItem && line.BatchItem && CONTROLS.BatchNumberYN && !trimmed(doc_.txtBatchNo()).isEmpty()) {
            const QDate bill = doc_.dtpSalesDate(), expiry = doc_.dtpExpiryDate().Value;
            if ((expiry.year() * 12 + expiry.month()) - (bill.year() * 12 + bill.month()) < 0)
                return refuse(QStringLiteral(" Item Expired "), vbCritical, QStringLiteral("txtItemRefNo"), true);
        }

        const bool stockChecked = CONTROLS.StockCheckingYN && line.StockItem;
        const bool negativeAllowed = CONTROLS.PurchaseOrderEntryYN;
        const QString noStock = QStringLiteral("Stock does not exist");
        if (stockChecked) {
            const double shown = Val(doc_.lblCurrentStk().Caption);
            const double quantity = Val(doc_.txtItemQuantity().Text);
            if (!negativeAllowed) {
                if (!(shown > 0)) return refuse(noStock, vbInformation, quantityBox, true);
                if (!unit.SubQtyYN && quantity > shown) return refuse(noStock, vbExclamation, quantityBox, true);
                if (unit.SubQtyYN && unit.count(shown) < unit.count(quantity))
                    return refuse(noStock, vbInformation, quantityBox, true);
            }
            if (CONTROLS.MinimumStockAlert && !IsMinimumStock(gItemCode, doc_))
                tell(QStringLiteral("After this Entry Quantity reduce from Minimum Stock Level "), vbCritical);
        }

        const double taxPercent = Val(doc_.txtTaxPrecentage().Text);
        if (CONTROLS.TaxType && taxPercent > 0 && !Is_TaxPercentageExist(taxPercent, doc_.VatBill()))
            return refuse(QStringLiteral(" Tax Percentage Not Exist "), vbInformation,
                          QStringLiteral("txtTaxPrecentage"), true);

        if (!CONTROLS.IncludeItemYN) return true;
        const double rate = Val(doc_.txtItemRate().Text);
        const QString batch = trimmed(doc_.txtBatchNo()).toUpper();
        const auto matches = [&](int r) {
            return cellCode(grid, r, ItemCode) == gItemCode && Val(grid.TextMatrix(r, Rate)) == rate &&
                   grid.TextMatrix(r, BatchNo).trimmed().toUpper() == batch;
        };
        const QString rateExists = QStringLiteral("Item Rate Already Exist for this Item ");

        if (line.ItemEditMode) {
            const int current = grid.Row();
            for (int r = 1; r < grid.Rows(); ++r) {
                if (r == current || !matches(r)) continue;
                tell(rateExists, vbInformation);
                if (!doc_.txtItemRate().Enabled) continue;
                screen_.setFocusTo(QStringLiteral("txtItemRate"));
                screen_.selectText(QStringLiteral("txtItemRate"));
                // With price look-up off the scan only warns.
                if (CONTROLS.PriceLookUpYN) return false;
            }
            return true;
        }
        if (!CONTROLS.PriceLookUpYN && !line.MasterPriceItem) return true;

        // Merge into the first line of the same item, rate and batch: its quantity is added once, within the
        // stock shown plus what that line holds.
        int match = 0;
        for (int r = 1; r < grid.Rows() && match == 0; ++r)
            if (matches(r)) match = r;
        if (match == 0) return true;
        const double entered = boxCount(unit, doc_.txtItemQuantity());
        const double held = unit.count(Val(grid.TextMatrix(match, Quantity)));
        const double stock = unit.count(Val(doc_.lblCurrentStk().Caption)) + held;
        const double merged = entered + held;
        if (stockChecked && merged > stock + 1e-9 && !negativeAllowed)
            return refuse(noStock, vbInformation, quantityBox, true);

        if (CONTROLS.PriceLookUpYN) {
            grid.setRow(match);
            grdItem_DblClick();
        } else {
            line.ItemEditMode = true;
            grid.setRow(match);
            line.EditRow = match;
            line.LineGroupCode = cellCode(grid, match, MultiGroupCode);
        }
        doc_.txtItemQuantity().Text = Format(unit.shown(merged), unit.QtyFormat);
        if (stockChecked) doc_.lblCurrentStk().Caption = Format(unit.shown(stock), unit.QtyFormat);
        if (!(stockChecked && merged > stock + 1e-9)) txtItemQuantity_LostFocus();
        return true;
    });
}

void SalesLineEntry::Add_Item(bool clearAfterwards, int groupCode) {
    run("Add_Item", [&] {
        GridModel& grid = doc_.grdItem();
        const int r = grid.Rows();
        grid.setRows(r + 1);
        grid.setRow(r);
        writeLine(doc_, r, true, groupCode);
        grid.setTopRow(r);

        if (CONTROLS.TaxType) AddTax(Val(doc_.txtTaxPrecentage().Text), gItemCode, doc_.controls(), doc_.VatBill(), 0);
        const double quantity = boxCount(doc_.itemUnit(), doc_.txtItemQuantity());
        const double rate = Val(doc_.txtItemRate().Text);
        // A line at rate 0 is itself free and earns nothing.
        if (rate > 0) Add_FreeItems(doc_, gItemCode, r, quantity, rate, 0);
        if (!billTotalsHeld_) workOutBill();
        if (clearAfterwards) Clear_ItemDetails();
    });
}

void SalesLineEntry::Edit_Item(bool clearAfterwards) {
    run("Edit_Item", [&] {
        GridModel& grid = doc_.grdItem();
        const ItemUnit unit = doc_.itemUnit();
        const int r = grid.Rows() == 2 ? 1 : grid.Row();
        grid.setRow(r);

        // The slots move by what the row shows and what the strip shows, so they stay the sum of the lines.
        if (CONTROLS.TaxType)
            EditTax(Val(doc_.txtTaxPrecentage().Text), Val(grid.TextMatrix(r, TaxPercent)),
                    Val(doc_.txtTaxValue().Text), Val(grid.TextMatrix(r, TaxValue)), doc_.controls(), doc_.VatBill());

        const double oldCount = unit.count(Val(grid.TextMatrix(r, Quantity)));
        const double newCount = boxCount(unit, doc_.txtItemQuantity());
        const double oldRate = Val(grid.TextMatrix(r, Rate));
        const double newRate = Val(doc_.txtItemRate().Text);
        writeLine(doc_, r, false, 0);

        const int itemCode = cellCode(grid, r, ItemCode);
        if (!same(Val(amount(oldRate)), Val(amount(newRate)))) {
            // The free goods were earned at the old rate: take them back there and earn afresh at the new one.
            RemFreeItems(itemCode, oldCount, oldRate);
            Edit_FreeItems(itemCode, 0, newCount, r, newRate);
        } else if (same(oldCount, newCount)) {
            Edit_FreeItems(itemCode, 0, 0, r, newRate);
        } else {
            Edit_FreeItems(itemCode, oldCount, newCount, r, newRate);
        }
        if (!billTotalsHeld_) workOutBill();
        if (clearAfterwards) Clear_ItemDetails();
    });
}

void SalesLineEntry::workOutBill() {
    // The line taxes stay those of the lines on the bill: a discount percentage lowers every line's tax,
    // the line just added, changed or removed included. The line in hand keeps its tax box.
    if (doc_.kind() == SalesDocument::Kind::Bill && Val(doc_.controls().txtSalesDiscountPercent().Text) > 0) {
        const QString inHand = doc_.txtTaxValue().Text;
        spreadBillDiscount(doc_);
        doc_.txtTaxValue().Text = inHand;
    } else {
        Cal_NetAmount(doc_, doc_.VatBill(), doc_.SalesSeries());
    }
    Add_FreeItems_For_SalesAmount(doc_, kBillAmountKey);
}

void SalesLineEntry::Edit_FreeItems(int itemCode, double oldQuantity, double newQuantity, int row, double rate) {
    ItemUnitKeeper keeper(doc_);
    run("Edit_FreeItems", [&] {
        const double o = oldQuantity, n = newQuantity;
        if (same(o, n)) return;
        // What the old quantity earned goes, offer by offer; each free item is then earned afresh once, as
        // Add_FreeItems applies every offer of the item for that free item.
        QList<int> earnAgain;
        for (const QuantityOffer& offer : runningQuantityOffers(itemCode, doc_.dtpSalesDate(), 0, nullptr)) {
            const double e = offer.soldQuantity;
            if (o >= e) {
                double free = double(timesEarned(o, e)) * offer.freeQuantity;
                Remove_FreeItems(doc_, offer.soldItem, offer.freeItem, rate, free);
            }
            if (e <= n && !earnAgain.contains(offer.freeItem)) earnAgain << offer.freeItem;
        }
        for (int freeItem : earnAgain) Add_FreeItems(doc_, itemCode, row, n, rate, freeItem);
    });
}

void SalesLineEntry::RemFreeItems(int itemCode, double quantity, double rate) {
    ItemUnitKeeper keeper(doc_);
    run("RemFreeItems", [&] {
        for (const QuantityOffer& offer : runningQuantityOffers(itemCode, doc_.dtpSalesDate(), 0, nullptr)) {
            if (offer.soldQuantity > quantity) continue;
            double free = double(timesEarned(quantity, offer.soldQuantity)) * offer.freeQuantity;
            Remove_FreeItems(doc_, offer.soldItem, offer.freeItem, rate, free);
        }
    });
}

void SalesLineEntry::btnItemRemove_Click() {
    run("btnItemRemove_Click", [&] {
        GridModel& grid = doc_.grdItem();
        LineState& line = doc_.line();
        if (grid.Rows() > 1 && line.ItemEditMode) {
            screen_.showModel();
            if (MsgBox(QStringLiteral(" Are U Wish to Remove the Selected Information"), vbYesNo | vbInformation,
                       screen_.caption()) != vbYes)
                return;
            const int r = line.EditRow;
            const bool batchPath = CONTROLS.BatchNumberYN && line.BatchItem;
            if (doc_.isEditing()) {
                // The saved bill's share of the line is given back while the bill is edited.
                if (!CONTROLS.PriceLookUpYN) {
                    Add_GrdRemoved(r, doc_);
                } else if (!batchPath) {
                    ListModel& lots = doc_.lvwDupItem();
                    for (int item = lots.Count(); item >= 1; --item) {
                        const LotRow lot = doc_.lotRow(lots, item);
                        if (lot.ItemCode != gItemCode || lot.GroupCode != line.LineGroupCode) continue;
                        Add_LvwRemoved(item, doc_);
                        lots.Remove(item);
                    }
                } else if (Val(grid.TextMatrix(r, RestoredQty)) > 0) {
                    Add_GrdRemoved(r, doc_);
                }
            }
            if (CONTROLS.TaxType)
                RemoveTax(Val(grid.TextMatrix(r, TaxPercent)), Val(grid.TextMatrix(r, TaxValue)), gItemCode,
                          doc_.controls(), doc_.VatBill());
            const double quantity = boxCount(doc_.itemUnit(), doc_.txtItemQuantity());
            const double rate = Val(doc_.txtItemRate().Text);
            // The row goes before its free lines do, which may stand above it.
            if (grid.Rows() == 2)
                grid.setRows(1);
            else
                grid.RemoveItem(r);
            RemFreeItems(gItemCode, quantity, rate);
            if (!doc_.isEditing()) Remove_Lvw_Dup(line.LineGroupCode, gItemCode, doc_);

            Clear_ItemDetails();
            workOutBill();
            if (doc_.txtItemRefNo().Enabled) screen_.setFocusTo(QStringLiteral("txtItemRefNo"));
        }
        Renumber_SlNo(doc_);
    });
}

void SalesLineEntry::grdItem_DblClick() {
    run("grdItem_DblClick", [&] {
        GridModel& grid = doc_.grdItem();
        LineState& line = doc_.line();
        doc_.lvwRateBox().Visible = false;
        doc_.lvwRate().Clear();

        if (grid.Rows() > 1) {
            line.ItemEditMode = true;
            const int r = grid.Row();
            line.EditRow = r;
            const auto cell = [&](int col) { return grid.TextMatrix(r, col); };

            const int itemCode = cellCode(grid, r, ItemCode);
            line.StockItem = IsStockRequired(itemCode);
            line.MasterPriceItem = Is_MasterPriceRequired(itemCode);
            doc_.setItemUnit(itemCode);
            gItemCode = itemCode;
            const ItemUnit unit = doc_.itemUnit();

            doc_.btnItemAdd().Caption = QStringLiteral("&Edit");
            doc_.txtItemRefNo().Enabled = false;
            doc_.txtItemName().Enabled = false;

            line.RateIncludesTax = IsRateTax(itemCode, false);
            const bool discount = lineDiscountAllowed(line.RateIncludesTax);
            doc_.txtDiscountPercent().Enabled = discount;
            doc_.txtDiscountValue().Enabled = discount;
            doc_.txtItemRate().Enabled = gUserType == 1 || Is_Allowed(RightRateChange, gUserCode);

            line.BatchItem = IsBatchNoRequired(itemCode);
            line.ExpiryItem = IsExpiryDateRequired(itemCode);

            line.ClearingItem = true;
            doc_.txtItemRefNo().Text = cell(ItemRefNo);
            doc_.txtItemName().Text = cell(ItemName);
            line.ClearingItem = false;
            doc_.lblUOM().Caption = cell(UOM);
            doc_.txtDiscountPercent().Text = plain(Val(cell(DisPercent)));
            doc_.txtDiscountValue().Text = plain(Val(cell(DisValue)));
            doc_.txtTaxPrecentage().Text = plain(Val(cell(TaxPercent)));
            doc_.txtTaxValue().Text = amount(Val(cell(TaxValue)));
            if (CONTROLS.BatchNumberYN && line.BatchItem) {
                line.ClearingItem = true;
                doc_.txtBatchNo().Text = cell(BatchNo).trimmed();
                line.ClearingItem = false;
            } else {
                doc_.txtBatchNo().Text.clear();
            }
            doc_.txtBatchNo().Enabled = false;
            // A month-and-year expiry is the first day of that month.
            if (CONTROLS.ExpDateYN && line.ExpiryItem)
                doc_.dtpExpiryDate().Value = QDate::fromString(cell(ExpDate).trimmed(), QStringLiteral("MMM-yyyy"));
            doc_.dtpExpiryDate().Enabled = false;
            doc_.txtItemQuantity().Text = Format(Val(cell(Quantity)), unit.QtyFormat);
            doc_.txtItemRate().Text = amount(Val(cell(Rate)));
            line.LineGroupCode = cellCode(grid, r, MultiGroupCode);
            doc_.txtItemRate().Tag =
                line.MasterPriceItem ? QStringLiteral("0") : plain(Get_SalePriceFromLvwDup(line.LineGroupCode, doc_));
            doc_.txtItemValue().Text = amount(Val(cell(Value)));
            doc_.txtItemNotes().Text = cell(ItemNotes).trimmed();

            gSalesManCode = cellCode(grid, r, SalesManCode);
            if (doc_.switches().SalesmanEntry && !doc_.switches().SalesmanBillwise) {
                QString id, name;
                if (gSalesManCode >= 1 &&
                    GetData(QStringLiteral("SALESMAN"), QStringLiteral("SalesManCode"), gSalesManCode, QString())) {
                    id = gLookupRef;
                    name = gLookupName;
                }
                line.ClearingItem = true;
                doc_.txtSalesManID().Text = id;
                line.ClearingItem = false;
                doc_.txtSalesManName().Text = name;
            }
            if (doc_.controls().hasFootBox(QStringLiteral("txtOrderNo")))
                doc_.controls().txtOrderNo().Text = cell(OrderNo).trimmed();
            line.InclusiveRate = Val(cell(RateBeforeTax));
            doc_.txtPurchaseNo().Text = cell(PurchaseNo).trimmed();
            doc_.txtPurchasePrice().Text = cell(PurchasePrice).trimmed();
            doc_.txtMRPPrice().Text = plain(Val(cell(MRPPrice)));
            doc_.txtDealerPrice().Text = plain(Val(cell(DealerPrice)));

            if (CONTROLS.StockCheckingYN && line.StockItem) {
                // What the line may take: the stock of its item, batch or sale price, plus what the open bill
                // gives back, less what it takes, plus what the saved bill holds for this line.
                const bool editing = doc_.isEditing();
                const auto mode = doc_.mode();
                const QString batch = trimmed(doc_.txtBatchNo());
                const bool batchPath = CONTROLS.BatchNumberYN && line.BatchItem;
                const double lotPrice = Get_SalePriceFromLvwDup(line.LineGroupCode, doc_);
                line.MasterPriceItem = Is_MasterPriceRequired(gItemCode);
                const short series = short(doc_.SalesSeries());
                double base = 0, taken = 0, freed = 0, own = 0;
                if (!CONTROLS.PriceLookUpYN || batchPath) {
                    taken = Get_FormQty(gItemCode, doc_, mode, true, line.BatchItem, batch, true, 0, 0, QString(), 0);
                    freed = Get_RemovedFormQty(gItemCode, doc_, mode, true, line.BatchItem, batch, true, 0, 0);
                    base = Find_Stock(gItemCode, series, false, 0, line.BatchItem, line.BatchItem ? batch : QString());
                    // With price look-up off the sums leave this line out, so the saved bill's share of it is
                    // its saved quantity; on the batch road they count it, so its quantity is added.
                    if (editing) own = unit.count(Val(cell(CONTROLS.PriceLookUpYN ? Quantity : RestoredQty)));
                } else {
                    // The lot rows: on a new bill the other lines', on a saved bill every line's, this one's too.
                    const bool whole = line.MasterPriceItem;
                    const double price = whole ? 0 : lotPrice;
                    taken = Get_FormQty(gItemCode, doc_, mode, !editing, false, QString(), whole, line.LineGroupCode,
                                        price, QString(), 0);
                    freed = Get_RemovedFormQty(gItemCode, doc_, mode, false, false, QString(), whole,
                                               line.LineGroupCode, price);
                    base = whole ? Find_Stock(gItemCode, series, true, 0, false, QString())
                                 : Get_RateStock(gItemCode, lotPrice);
                    if (editing) own = unit.count(Val(cell(Quantity)));
                }
                // The stock queries count in sub-units already.
                const double total = base + freed - taken + own;
                doc_.lblCurrentStk().Caption = Format(unit.shown(total), unit.QtyFormat);
            }
        }
        if (doc_.txtItemQuantity().Enabled) {
            screen_.setFocusTo(QStringLiteral("txtItemQuantity"));
            screen_.selectText(QStringLiteral("txtItemQuantity"));
        }
    });
}

void SalesLineEntry::grdItem_Click() {
    run("grdItem_Click", [] {});
}

}  // namespace kavrol
