// Lines taken by batch: a batch item entered without a batch number spread over its batches, and the batch
// box with its drop-down.
#include <QHash>
#include <QScopeGuard>
#include <algorithm>
#include <vector>

#include "core/Database.h"
#include "core/GridRows.h"
#include "core/ItemStock.h"
#include "core/NumText.h"
#include "core/Public_Dec.h"
#include "core/Settings.h"
#include "engine/BatchStock.h"
#include "engine/FreeItems.h"
#include "engine/OpenBillStock.h"
#include "engine/SalesArithmetic.h"
#include "engine/TaxLookups.h"
#include "engine/UnitConversion.h"
#include "platform/GridView.h"
#include "platform/MsgBox.h"
#include "sales/GodownLots.h"
#include "sales/SalesLineEntry.h"

namespace kavrol {

namespace {

using namespace SalesGridLayout;

const QString kAmount = QStringLiteral("0.00");

// Sums of decimal quantities leave noise: what is below this is nothing.
constexpr double kNothing = 1e-9;

QString amount(double value) { return Format(value, kAmount); }

// What one batch row gives to a split.
struct BatchShare {
    BatchStockRow row;
    double quantity = 0;
};

// The batch rows as the batch list has them for this bill: each batch's rows less what the open bill takes
// of the batch beyond what a saved bill being edited gives back, set once against its rows in list order.
std::vector<BatchStockRow> rowsForBill(SalesDocument& doc, int itemCode, bool lineEditing) {
    std::vector<BatchStockRow> rows = batchStockRows(itemCode, QString(), doc.SalesSeries());
    QHash<QString, std::vector<BatchStockRow*>> batches;
    QStringList order;
    for (BatchStockRow& row : rows) {
        if (!batches.contains(row.batchNo)) order << row.batchNo;
        batches[row.batchNo].push_back(&row);
    }
    // Asking what the bill gives back marks the lines that give back; the column is only scratch.
    GridModel& lines = doc.grdItem();
    QStringList marks;
    for (int r = 1; r < lines.Rows(); ++r) marks << lines.TextMatrix(r, Checked);
    const auto unmark = qScopeGuard([&] {
        for (int r = 1; r < lines.Rows() && r <= marks.size(); ++r) lines.setTextMatrix(r, Checked, marks[r - 1]);
    });
    for (const QString& batch : order) {
        double held = Get_FormQty(itemCode, doc, doc.mode(), lineEditing, true, batch, false, 0, 0, QString(), 0) -
                      Get_RemovedFormQty(itemCode, doc, doc.mode(), lineEditing, true, batch, false, 0, 0);
        std::vector<BatchStockRow*>& own = batches[batch];
        if (held < 0) {
            own.front()->stock -= held;
            continue;
        }
        for (BatchStockRow* row : own) {
            if (!(held > 0)) break;
            const double given = std::clamp(row->stock, 0.0, held);
            row->stock -= given;
            held -= given;
        }
    }
    return rows;
}

// The quantity spread over the rows in their order, each giving what it has, the rows of one batch at one
// sale rate making one share (one line); empty when they cannot hold all of it.
std::vector<BatchShare> spread(const std::vector<BatchStockRow>& rows, double quantity) {
    std::vector<BatchShare> shares;
    QHash<QString, size_t> shareOf;
    double left = quantity;
    for (const BatchStockRow& row : rows) {
        if (!(left > kNothing)) break;
        if (!(row.stock > kNothing)) continue;
        const double taken = std::min(row.stock, left);
        left -= taken;
        const QString key = row.batchNo.toUpper() + QLatin1Char('\n') + amount(row.saleRate);
        const auto it = shareOf.constFind(key);
        if (it != shareOf.constEnd()) {
            shares[*it].quantity += taken;
            continue;
        }
        shareOf.insert(key, shares.size());
        shares.push_back({row, taken});
    }
    if (left > kNothing) return {};
    return shares;
}

// The first line of the item at the rate with the batch, 0 when there is none.
int lineOf(const GridModel& grid, int itemCode, double rate, const QString& batchNo) {
    for (int r = 1; r < grid.Rows(); ++r)
        if (int(Val(grid.TextMatrix(r, ItemCode))) == itemCode && Val(grid.TextMatrix(r, Rate)) == rate &&
            grid.TextMatrix(r, BatchNo).trimmed().compare(batchNo.trimmed(), Qt::CaseInsensitive) == 0)
            return r;
    return 0;
}

void hideBatchList(SalesDocument& doc) {
    doc.grdBatchBox().Visible = false;
    doc.grdBatch().setRows(1);
}

void hideIdSearch(GridView& search) {
    search.grid()->setRows(0);
    search.setVisible(false);
}

void selectCurrentBatch(GridModel& grid) {
    if (grid.Rows() > 1) Select_GridRow(grid, grid.Row(), 0, grid.Row(), grid.Cols() - 1);
}

// A batch number as typed, among the item's opening batches or its purchases.
bool openingBatch(int itemCode, const QString& batchNo, double& mrp, double& dealer) {
    const Recordset rs = gConnection.OpenRecordset(
        QStringLiteral("SELECT ITEMOPENING.BatchNo, ITEM.MRPSaleRate, ITEM.DealerSaleRate FROM ITEMOPENING "
                       "INNER JOIN ITEM ON ITEM.ItemCode = ITEMOPENING.ItemCode "
                       "WHERE ITEMOPENING.ItemCode = ? AND TRIM(ITEMOPENING.BatchNo) = ?"),
        {itemCode, batchNo});
    if (rs.eof()) return false;
    mrp = rs["MRPSaleRate"].isNull() ? 0 : rs["MRPSaleRate"].toDouble();
    dealer = rs["DealerSaleRate"].isNull() ? 0 : rs["DealerSaleRate"].toDouble();
    return true;
}

bool purchasedBatch(int itemCode, const QString& batchNo) {
    const Recordset rs = gConnection.OpenRecordset(
        QStringLiteral("SELECT BatchNo FROM PURCHASEITEMS WHERE ItemCode = ? AND TRIM(BatchNo) = ?"),
        {itemCode, batchNo});
    return !rs.eof();
}

// Takes the current row of the batch list into the line: its batch, expiry, the whole quantity left in it
// and its rate.
void takeCurrentBatch(SalesDocument& doc) {
    GridModel& grid = doc.grdBatch();
    LineState& line = doc.line();
    const int r = grid.Row();
    const auto cell = [&](int col) { return grid.TextMatrix(r, col).trimmed(); };

    line.ClearingItem = true;
    doc.txtBatchNo().Text = cell(0);
    line.ClearingItem = false;
    // A month and year stands for the first day of that month.
    const QDate expiry = QLocale::c().toDate(cell(1), QStringLiteral("MMM-yyyy"));
    if (expiry.isValid()) doc.dtpExpiryDate().Value = expiry;
    doc.txtItemQuantity().Text = Format(Val(cell(2)), doc.itemUnit().QtyFormat);

    // The rate by the bill's price mode, as the item box takes a batch over.
    int rateColumn = 3;
    if (doc.priceMode() == SalesDocument::PriceMode::MRP) rateColumn = 4;
    if (doc.priceMode() == SalesDocument::PriceMode::Dealer) rateColumn = 5;
    TextBox& rate = doc.txtItemRate();
    rate.Text = amount(Val(cell(rateColumn)));
    doc.txtMRPPrice().Text = amount(Val(cell(4)));
    doc.txtDealerPrice().Text = amount(Val(cell(5)));
    if (CONTROLS.TaxType && line.RateIncludesTax) {
        line.InclusiveRate = Val(rate.Text);
        rate.Text = amount(Get_TaxRate(line.InclusiveRate, Val(doc.txtTaxPrecentage().Text)));
    }
    doc.lblCurrentStk().Caption = grid.TextMatrix(r, 2);
    hideBatchList(doc);
}

}  // namespace

void SalesLineEntry::refuseUnplacedQuantity() {
    quantityRefused_ = true;
    refuse(QStringLiteral("Stock does not exist"), vbInformation, QStringLiteral("txtItemQuantity"));
}

void SalesLineEntry::Add_Item_Without_BatchNo(int itemCode, const QString&, bool lineEditing, bool, bool,
                                              double quantity) {
    run("Add_Item_Without_BatchNo", [&] {
        LineState& line = doc_.line();
        // Worked out whole before anything changes: what the batches cannot hold refuses the line, with
        // negative stock allowed too.
        const std::vector<BatchShare> shares = spread(rowsForBill(doc_, itemCode, lineEditing), quantity);
        if (shares.empty()) {
            refuseUnplacedQuantity();
            return;
        }
        const ItemUnit unit = doc_.itemUnit();
        // The bill is worked out once, after its last line.
        {
            billTotalsHeld_ = true;
            const auto workOut = qScopeGuard([&] {
                billTotalsHeld_ = false;
                workOutBill();
            });
            for (const BatchShare& share : shares) {
                const BatchStockRow& row = share.row;
                doc_.txtMRPPrice().Text = amount(row.mrp);
                doc_.txtDealerPrice().Text = amount(row.dealer);
                // The batch's rate is the tax-inclusive one whatever the box held before, so it is converted
                // here rather than by comparing it with the rate the box remembers.
                TextBox& rate = doc_.txtItemRate();
                rate.Text = amount(row.saleRate);
                if (CONTROLS.TaxType && line.RateIncludesTax) {
                    line.InclusiveRate = row.saleRate;
                    if (row.saleRate > 0)
                        rate.Text = amount(Get_TaxRate(row.saleRate, Val(doc_.txtTaxPrecentage().Text)));
                }
                const int found = lineOf(doc_.grdItem(), itemCode, Val(rate.Text), row.batchNo);
                const double held = found > 0 ? unit.count(Val(doc_.grdItem().TextMatrix(found, Quantity))) : 0;
                Add(itemCode, line.RateIncludesTax, line.InclusiveRate, held + share.quantity, row.batchNo, row.expiry,
                    found);
            }
        }
        Clear_ItemDetails();
    });
}

void SalesLineEntry::Add(int itemCode, bool rateIncludesTax, double inclusiveRate, double quantity,
                         const QString& batchNo, const QDate& expiry, int row) {
    run("Add", [&] {
        LineState& line = doc_.line();
        gItemCode = itemCode;
        line.RateIncludesTax = rateIncludesTax;
        line.InclusiveRate = inclusiveRate;
        line.ClearingItem = true;
        doc_.txtBatchNo().Text = batchNo.trimmed();
        line.ClearingItem = false;
        doc_.dtpExpiryDate().Value = expiry;
        const ItemUnit& unit = doc_.itemUnit();
        doc_.txtItemQuantity().Text = Format(unit.shown(quantity), unit.QtyFormat);
        // Valued as a line added with its batch.
        Cal_ItemValue(doc_);
        if (row > 0) {
            doc_.grdItem().setRow(row);
            Edit_Item(false);
        } else {
            Add_Item(false, 0);
        }
        // The godown dialog's shares of the line: none while godown allocation is off, as this edition keeps it.
        const GridModel noShares;
        Add_Godown_Items(Val(doc_.txtItemRate().Text), itemCode, GodownShares{noShares, batchNo.trimmed()});
    });
}

void SalesLineEntry::grdBatch_Align() {
    run("grdBatch_Align", [&] {
        GridModel& grid = doc_.grdBatch();
        grid.setRows(2);
        grid.setCols(7);
        grid.setFixedRows(1);
        grid.setRows(1);
        const QStringList captions{"BatchNo", "Exp.Date", "Quantity", "Sale Price", "MRP", "Dealer", "Sl."};
        for (int col = 0; col < captions.size(); ++col) grid.setTextMatrix(0, col, captions[col]);
        const int widths[] = {1500, 1500, 1200, 1200, 800};
        for (int col = 0; col < 5; ++col) grid.setColWidth(col, widths[col]);
    });
}

void SalesLineEntry::txtBatchNo_Change() {
    run("txtBatchNo_Change", [&] {
        const LineState& line = doc_.line();
        if (line.ClearingItem || !(CONTROLS.StockCheckingYN && line.StockItem)) return;
        const QString typed = doc_.txtBatchNo().Text.trimmed();
        if (typed.isEmpty()) {
            hideBatchList(doc_);
            return;
        }
        screen_.placeBatchList(SalesLineScreen::BatchPlace::UnderBatchBox);
        doc_.grdBatchBox().Visible = true;
        Find_Restore_BatchStock(gItemCode, typed, doc_, line.ItemEditMode, doc_.SalesSeries());
        selectCurrentBatch(doc_.grdBatch());
    });
}

void SalesLineEntry::txtBatchNo_KeyPress(int& keyAscii) {
    run("txtBatchNo_KeyPress", [&] {
        // The batch of a line already on the bill is not retyped.
        if (doc_.line().ItemEditMode) keyAscii = 0;
    });
}

void SalesLineEntry::txtBatchNo_KeyDown(int& keyCode, int) {
    run("txtBatchNo_KeyDown", [&] {
        LineState& line = doc_.line();
        if (line.ClearingItem) return;
        hideIdSearch(screen_.grdIdSearch());
        if (!(CONTROLS.StockCheckingYN && line.StockItem)) return;

        GridModel& grid = doc_.grdBatch();
        const auto list = [&] {
            Find_Restore_BatchStock(gItemCode, doc_.txtBatchNo().Text.trimmed(), doc_, line.ItemEditMode,
                                    doc_.SalesSeries());
            selectCurrentBatch(grid);
        };
        const bool batchRows = grid.Rows() > 1;
        if (!doc_.grdBatchBox().Visible) {
            if (keyCode == kKeyDown) {
                list();
                screen_.placeBatchList(SalesLineScreen::BatchPlace::UnderBatchBox);
                doc_.grdBatchBox().Visible = true;
            }
        } else if ((keyCode == kKeyDown || keyCode == kKeyUp) && batchRows) {
            walkBatchRows(grid, keyCode == kKeyDown);
        } else if (keyCode == kKeyEnter) {
            if (batchRows) takeCurrentBatch(doc_);
        } else {
            list();
        }

        TextBox& rate = doc_.txtItemRate();
        rate.Text = amount(Val(rate.Text));
        doc_.txtItemValue().Text = amount(Val(doc_.txtItemValue().Text));
        doc_.txtTaxValue().Text = amount(Val(doc_.txtTaxValue().Text));
        Cal_ItemValue(doc_);
    });
}

void SalesLineEntry::txtBatchNo_LostFocus() {
    run("txtBatchNo_LostFocus", [&] {
        LineState& line = doc_.line();
        GridView& search = screen_.grdIdSearch();
        hideIdSearch(search);
        hideBatchList(doc_);
        doc_.lblCurrentStk().Caption = QStringLiteral("0");
        if (!(CONTROLS.StockCheckingYN && line.StockItem)) return;

        const QString typed = doc_.txtBatchNo().Text.trimmed();
        if (typed.isEmpty()) {
            showItemStock();
            return;
        }
        double mrp = 0, dealer = 0;
        const bool opening = openingBatch(gItemCode, typed, mrp, dealer);
        if (!opening && !purchasedBatch(gItemCode, typed)) {
            screen_.showModel();
            MsgBox(QStringLiteral(" Batch does not exist"), vbInformation, screen_.caption());
            line.ClearingItem = true;
            doc_.txtItemQuantity().Text = QStringLiteral("0");
            screen_.setFocusTo(QStringLiteral("txtBatchNo"));
            screen_.selectText(QStringLiteral("txtBatchNo"));
            line.ClearingItem = false;
            return;
        }
        if (opening) {
            doc_.txtMRPPrice().Text = amount(mrp);
            doc_.txtDealerPrice().Text = amount(dealer);
        }
        const auto mode = doc_.mode();
        const double stock =
            Find_Stock(gItemCode, short(doc_.SalesSeries()), line.AllRatesStock, 0, line.BatchItem, typed);
        const double back = Get_RemovedFormQty(gItemCode, doc_, mode, line.ItemEditMode, line.BatchItem, typed,
                                               line.AllRatesStock, line.LineGroupCode, 0);
        const double held = Get_FormQty(gItemCode, doc_, mode, line.ItemEditMode, line.BatchItem, typed,
                                        line.AllRatesStock, line.LineGroupCode, 0, QString(), 0);
        showStock(stock + back - held);
    });
}

}  // namespace kavrol
