// The line entry of the sales bill on a 50-line bill: a line of the lot item keyed in by its exact ID (the
// item loaded with its stock, its rate or rate list, a quantity) and added with its tax, free goods and
// totals; and a line taken back into the strip with its stock.
#include <benchmark/benchmark.h>

#include <QWidget>
#include <memory>

#include "BenchData.h"
#include "BenchLineEntry.h"
#include "ShopData.h"
#include "core/GridSearch.h"
#include "core/Public_Dec.h"
#include "core/Settings.h"
#include "platform/GridView.h"
#include "platform/MsgBox.h"
#include "sales/SalesLineEntry.h"

namespace kavrol::bench {
namespace {
struct Bill {
    SalesDocument doc{SalesDocument::Kind::Bill};
    BenchScreen screen;
    SalesLineEntry entry{doc, screen};
    BenchAnswers answers;

    Bill() {
        doc.setDate(lastTradingDay().addDays(1));
        CONTROLS.TaxType = true;
        CONTROLS.PriceLookUpYN = false;
        CONTROLS.BatchNumberYN = false;
        // The bill's 50 lines: items without batches, stock left unchecked while they are keyed in.
        CONTROLS.StockCheckingYN = false;
        int lines = 0;
        for (int code = 2; lines < 50; ++code) {
            if (code % 5 == 0) continue;
            key(itemRefNo(code), "1");
            entry.btnItemAdd_Click();
            ++lines;
        }
        CONTROLS.StockCheckingYN = true;
    }

    void key(const QString& id, const QString& quantity) {
        doc.txtItemRefNo().Text = id;
        entry.txtItemRefNo_Change();
        entry.txtItemRefNo_LostFocus();
        doc.txtItemQuantity().Text = quantity;
        entry.txtItemQuantity_LostFocus();
    }
    // The row of the lot item's paid line (its free lines carry no rate).
    int lastPaidRow() {
        GridModel& grid = doc.grdItem();
        for (int row = grid.Rows() - 1; row >= 1; --row)
            if (grid.TextMatrix(row, SalesGridLayout::ItemCode).toInt() == kLotItemCode &&
                grid.TextMatrix(row, SalesGridLayout::Rate).toDouble() > 0)
                return row;
        return 0;
    }
};

// Arg 0: the line of the lot item keyed in and added, with its 3 quantity offers and the bill-amount offers.
// Arg 1: under price look-up, keyed in up to the Add button (the item loaded with its rate list, the first
// rate taken, the quantity checked against the stock shown).
void BM_SalesLine_Add(benchmark::State& state) {
    const bool priceLookUp = state.range(0) == 1;
    auto bill = std::make_unique<Bill>();
    CONTROLS.PriceLookUpYN = priceLookUp;
    const int errors = errorLogRows();
    const int rows = bill->doc.grdItem().Rows();
    for (auto _ : state) {
        bill->key(QStringLiteral("LOT1"), QStringLiteral("100"));
        if (!priceLookUp) bill->entry.btnItemAdd_Click();
        state.PauseTiming();
        if (priceLookUp) {
            bill->entry.Clear_ItemDetails();
        } else {
            bill->doc.grdItem().setRow(bill->lastPaidRow());
            bill->entry.grdItem_DblClick();
            bill->entry.btnItemRemove_Click();
        }
        state.ResumeTiming();
    }
    if (errorLogRows() != errors || bill->answers.told > 0 || bill->doc.grdItem().Rows() != rows) {
        const std::string why = QStringLiteral("refused (%1), failed (%2 logged) or changed the bill (%3 rows, was %4)")
                                    .arg(bill->answers.last)
                                    .arg(errorLogRows() - errors)
                                    .arg(bill->doc.grdItem().Rows())
                                    .arg(rows)
                                    .toStdString();
        state.SkipWithError(why.c_str());
    }
    CONTROLS.PriceLookUpYN = false;
}
BENCHMARK(BM_SalesLine_Add)->ArgNames({"priceLookUp"})->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A line of the lot item taken back into the strip with its stock.
void BM_SalesLine_TakeBack(benchmark::State& state) {
    auto bill = std::make_unique<Bill>();
    bill->key(QStringLiteral("LOT1"), QStringLiteral("100"));
    bill->entry.btnItemAdd_Click();
    const int row = bill->lastPaidRow();
    const int errors = errorLogRows();
    for (auto _ : state) {
        bill->doc.grdItem().setRow(row);
        bill->entry.grdItem_DblClick();
        state.PauseTiming();
        bill->entry.Clear_ItemDetails();
        state.ResumeTiming();
    }
    if (row == 0 || errorLogRows() != errors || bill->answers.told > 0) {
        const std::string why = QStringLiteral("row %1, told (%2), %3 logged")
                                    .arg(row)
                                    .arg(bill->answers.last)
                                    .arg(errorLogRows() - errors)
                                    .toStdString();
        state.SkipWithError(why.c_str());
    }
}
BENCHMARK(BM_SalesLine_TakeBack)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kavrol::bench
