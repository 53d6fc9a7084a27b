// The pick lists of a line: the rate list of the lot item (an opening lot and 200 purchase lots at 10 sale
// prices) and the batch list of the busiest item (40 batches), each filled afresh as the line entry does.
#include <benchmark/benchmark.h>

#include "BenchData.h"
#include "ShopData.h"
#include "core/Settings.h"
#include "engine/BatchStock.h"
#include "engine/RateLists.h"

namespace kavrol::bench {
namespace {

void BM_Fill_Rate_New(benchmark::State& state) {
    SalesDocument doc(SalesDocument::Kind::Bill);
    doc.setItemUnit(kLotItemCode);
    int item = kLotItemCode;
    bool rateTax = false;
    const int errors = errorLogRows();
    for (auto _ : state) Fill_Rate_New(item, doc, rateTax);
    state.counters["rows"] = doc.lvwRate().Count();
    if (errorLogRows() != errors || doc.lvwRate().Count() == 0) state.SkipWithError("Fill_Rate_New listed nothing");
}
BENCHMARK(BM_Fill_Rate_New)->Unit(benchmark::kMillisecond);

// Arg: the bill's series.
void BM_Find_Restore_BatchStock(benchmark::State& state) {
    CONTROLS.BatchNumberYN = true;
    CONTROLS.DCRequiredYN = false;
    SalesDocument doc(SalesDocument::Kind::Bill);
    doc.setItemUnit(kHotItemCode);
    const int series = int(state.range(0));
    const int errors = errorLogRows();
    for (auto _ : state) Find_Restore_BatchStock(kHotItemCode, QString(), doc, false, series);
    state.counters["rows"] = doc.grdBatch().Rows() - 1;
    if (errorLogRows() != errors || doc.grdBatch().Rows() < 2)
        state.SkipWithError("Find_Restore_BatchStock listed nothing");
}
BENCHMARK(BM_Find_Restore_BatchStock)->ArgNames({"series"})->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kavrol::bench
