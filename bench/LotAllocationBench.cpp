// The lot allocation of the sales bill on a 50-line bill: a line of the lot item that takes every lot with
// stock (an opening lot and 200 purchase lots at 10 sale prices), added at its master price or as a rate item,
// and a line of it taken back and raised over every lot.
#include <benchmark/benchmark.h>

#include <QWidget>
#include <memory>

#include "BenchData.h"
#include "BenchLineEntry.h"
#include "ShopData.h"
#include "core/GridSearch.h"
#include "core/NumText.h"
#include "core/Public_Dec.h"
#include "core/Settings.h"
#include "platform/GridView.h"
#include "platform/MsgBox.h"
#include "sales/SalesLineEntry.h"

namespace kavrol::bench {
namespace {  // A bill of 50 lines of items without lots, dated before the shop's offers run: the figures are the
// allocation's, its line, tax and totals; the free goods a line earns are measured by BM_Add_FreeItems.
struct Bill {
    SalesDocument doc{SalesDocument::Kind::Bill};
    BenchScreen screen;
    SalesLineEntry entry{doc, screen};
    BenchAnswers answers;
    bool masterPrice_;

    // masterPrice: the lot item is sold at its master price while the bill lives (a change never committed).
    explicit Bill(bool masterPrice) : masterPrice_(masterPrice) {
        if (masterPrice_) {
            gConnection.BeginTrans();
            gConnection.Execute(QStringLiteral("UPDATE ITEM SET MasterPriceYN = 1 WHERE ItemCode = ?"), {kLotItemCode});
        }
        doc.setDate(firstTradingDay().addDays(-1));
        CONTROLS.TaxType = true;
        CONTROLS.PriceLookUpYN = false;
        CONTROLS.BatchNumberYN = false;
        CONTROLS.StockCheckingYN = false;
        CONTROLS.PurchaseOrderEntryYN = false;
        int lines = 0;
        for (int code = 2; lines < 50; ++code) {
            if (code % 5 == 0) continue;
            key(itemRefNo(code), QStringLiteral("1"));
            entry.btnItemAdd_Click();
            ++lines;
        }
        CONTROLS.StockCheckingYN = true;
        CONTROLS.PriceLookUpYN = true;
        // One stock for both series, as the lots count it.
        CONTROLS.DCRequiredYN = true;
    }
    ~Bill() {
        if (masterPrice_) gConnection.RollbackTrans();
        CONTROLS.PriceLookUpYN = false;
        CONTROLS.DCRequiredYN = false;
    }

    void key(const QString& id, const QString& quantity) {
        doc.txtItemRefNo().Text = id;
        entry.txtItemRefNo_Change();
        entry.txtItemRefNo_LostFocus();
        doc.txtItemQuantity().Text = quantity;
        entry.txtItemQuantity_LostFocus();
    }
    void keyLotItem(const QString& quantity) { key(QStringLiteral("LOT1"), quantity); }
    // The lot item's stock as shown (both series; a little less than what its lots hold together), which a
    // line takes to its last lot.
    QString lotStock() {
        keyLotItem(QStringLiteral("1"));
        const QString shown = doc.lblCurrentStk().Caption;
        entry.Clear_ItemDetails();
        return shown;
    }
    // The lot item's paid lines, from the last.
    QList<int> lotLines() {
        QList<int> rows;
        GridModel& grid = doc.grdItem();
        for (int row = grid.Rows() - 1; row >= 1; --row)
            if (grid.TextMatrix(row, SalesGridLayout::ItemCode).toInt() == kLotItemCode &&
                Val(grid.TextMatrix(row, SalesGridLayout::Rate)) > 0)
                rows << row;
        return rows;
    }
    void removeLotLines() {
        for (int row : lotLines()) {
            doc.grdItem().setRow(row);
            entry.grdItem_DblClick();
            entry.btnItemRemove_Click();
        }
    }
    bool failed(benchmark::State& state, int errors, int lotRows, int wanted) {
        if (errorLogRows() == errors && answers.told == 0 && lotRows >= wanted) return false;
        const std::string why = QStringLiteral("told (%1: %2), %3 logged, %4 lot rows")
                                    .arg(answers.told)
                                    .arg(answers.last)
                                    .arg(errorLogRows() - errors)
                                    .arg(lotRows)
                                    .toStdString();
        state.SkipWithError(why.c_str());
        return true;
    }
};

// Arg: 1 the master-price line (one line, a lot row per lot), 0 the rate item (a line per sale price).
void BM_LotAllocation_Add(benchmark::State& state) {
    const bool masterPrice = state.range(0) == 1;
    auto bill = std::make_unique<Bill>(masterPrice);
    const QString stock = bill->lotStock();
    const int errors = errorLogRows();
    int lotRows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        bill->keyLotItem(stock);
        state.ResumeTiming();
        bill->entry.btnItemAdd_Click();
        state.PauseTiming();
        lotRows = bill->doc.lvwDupItem().Count();
        bill->removeLotLines();
        state.ResumeTiming();
    }
    state.counters["lotRows"] = lotRows;
    bill->failed(state, errors, lotRows, kLotItemLots);
}
BENCHMARK(BM_LotAllocation_Add)->ArgNames({"master"})->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// A master-price line of 100 (from the opening lot) taken back and raised to the item's whole stock.
void BM_LotAllocation_Raise(benchmark::State& state) {
    auto bill = std::make_unique<Bill>(true);
    const QString stock = bill->lotStock();
    bill->keyLotItem(QStringLiteral("100"));
    bill->entry.btnItemAdd_Click();
    const int errors = errorLogRows();
    int lotRows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const int row = bill->lotLines().value(0);
        bill->doc.grdItem().setRow(row);
        bill->entry.grdItem_DblClick();
        bill->doc.txtItemQuantity().Text = stock;
        bill->entry.txtItemQuantity_LostFocus();
        state.ResumeTiming();
        bill->entry.btnItemAdd_Click();
        state.PauseTiming();
        lotRows = bill->doc.lvwDupItem().Count();
        bill->doc.grdItem().setRow(row);
        bill->entry.grdItem_DblClick();
        bill->doc.txtItemQuantity().Text = QStringLiteral("100");
        bill->entry.btnItemAdd_Click();
        state.ResumeTiming();
    }
    state.counters["lotRows"] = lotRows;
    bill->failed(state, errors, lotRows, kLotItemLots);
}
BENCHMARK(BM_LotAllocation_Raise)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kavrol::bench
