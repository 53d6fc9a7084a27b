// Stock figures of the busiest item (about 50,000 movements at full size).
#include <benchmark/benchmark.h>

#include "BenchData.h"
#include "ShopData.h"
#include "core/ItemAttributes.h"
#include "core/ItemStock.h"
#include "core/Settings.h"

namespace kavrol::bench {
namespace {

// Args: series (0 both), shared stock (CONTROLS.DCRequiredYN).
void BM_Get_Stock(benchmark::State& state) {
    const short series = short(state.range(0));
    CONTROLS.DCRequiredYN = state.range(1) != 0;
    Is_SubQty(kHotItemCode);
    const int errors = errorLogRows();
    double stock = 0;
    for (auto _ : state) benchmark::DoNotOptimize(stock = Get_Stock(kHotItemCode, series));
    state.counters["stock"] = stock;
    if (errorLogRows() != errors) state.SkipWithError("Get_Stock logged a failure");
}
BENCHMARK(BM_Get_Stock)
    ->ArgNames({"series", "shared"})
    ->Args({1, 0})
    ->Args({2, 0})
    ->Args({0, 0})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond);

void BM_Find_StockBatch(benchmark::State& state) {
    const short series = short(state.range(0));
    CONTROLS.DCRequiredYN = state.range(1) != 0;
    Is_SubQty(kHotItemCode);
    const int errors = errorLogRows();
    double stock = 0;
    for (auto _ : state) benchmark::DoNotOptimize(stock = Find_StockBatch(kHotItemCode, hotItemBatch(7), series));
    state.counters["stock"] = stock;
    if (errorLogRows() != errors) state.SkipWithError("Find_StockBatch logged a failure");
}
BENCHMARK(BM_Find_StockBatch)
    ->ArgNames({"series", "shared"})
    ->Args({1, 0})
    ->Args({0, 0})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kavrol::bench
