// A line of the busiest batch item (40 batches) added without a batch number: the Add button spreads it over
// every batch that holds stock, a line per batch and rate, with its tax, free goods and totals.
#include <benchmark/benchmark.h>

#include <QSet>
#include <QWidget>
#include <memory>

#include "BenchData.h"
#include "BenchLineEntry.h"
#include "ShopData.h"
#include "core/GridSearch.h"
#include "core/NumText.h"
#include "core/Public_Dec.h"
#include "core/Settings.h"
#include "engine/BatchStock.h"
#include "platform/GridView.h"
#include "platform/MsgBox.h"
#include "sales/SalesLineEntry.h"

namespace kavrol::bench {
namespace {  // The second series, in which every batch of the item holds stock.
constexpr int kSeries = 2;

struct SplitBill {
    SalesDocument doc{SalesDocument::Kind::Bill};
    BenchScreen screen;
    SalesLineEntry entry{doc, screen};

    // The item keyed in by its ID with the quantity, no batch typed.
    explicit SplitBill(const QString& quantity) {
        doc.setDate(lastTradingDay().addDays(1));
        doc.setSalesSeries(kSeries);
        doc.txtItemRefNo().Text = itemRefNo(kHotItemCode);
        entry.txtItemRefNo_Change();
        entry.txtItemRefNo_LostFocus();
        doc.txtItemQuantity().Text = quantity;
        entry.txtItemQuantity_LostFocus();
    }
};

void BM_SalesLine_BatchSplit(benchmark::State& state) {
    CONTROLS.TaxType = true;
    CONTROLS.PriceLookUpYN = false;
    CONTROLS.BatchNumberYN = true;
    CONTROLS.StockCheckingYN = true;
    // The item's stock label nets its oversold batches off; the split takes only batches with stock.
    CONTROLS.PurchaseOrderEntryYN = true;
    CONTROLS.DCRequiredYN = false;
    BenchAnswers told;
    // The whole stock of the item's batches, so that every batch gives its share.
    double whole = 0;
    QSet<QString> batches;
    {
        SalesDocument unit(SalesDocument::Kind::Bill);
        unit.setItemUnit(kHotItemCode);
        for (const BatchStockRow& row : batchStockRows(kHotItemCode, QString(), kSeries)) {
            whole += row.stock;
            batches.insert(row.batchNo);
        }
    }
    const QString quantity = QString::number(whole, 'f', 2);
    const int errors = errorLogRows();
    int lines = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto bill = std::make_unique<SplitBill>(quantity);
        state.ResumeTiming();
        bill->entry.btnItemAdd_Click();
        state.PauseTiming();
        lines = bill->doc.grdItem().Rows() - 1;
        bill.reset();
        state.ResumeTiming();
    }
    CONTROLS.PurchaseOrderEntryYN = false;
    state.counters["batches"] = batches.size();
    state.counters["lines"] = lines;
    if (errorLogRows() != errors || told.told > 0 || lines < kHotItemBatches) {
        const std::string why = QStringLiteral("told (%1), %2 logged, %3 lines")
                                    .arg(told.last)
                                    .arg(errorLogRows() - errors)
                                    .arg(lines)
                                    .toStdString();
        state.SkipWithError(why.c_str());
    }
}
BENCHMARK(BM_SalesLine_BatchSplit)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kavrol::bench
