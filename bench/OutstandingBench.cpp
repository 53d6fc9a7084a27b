// What the busiest customer (about 2,000 bills at full size) owes.
#include <benchmark/benchmark.h>

#include "BenchData.h"
#include "ShopData.h"
#include "core/CustomerOutstanding.h"
#include "core/Settings.h"

namespace kavrol::bench {
namespace {

// Args: series (0 both), bill by bill (CONTROLS.BillToBillYN).
void BM_Customer_Outstanding(benchmark::State& state) {
    const short series = short(state.range(0));
    CONTROLS.BillToBillYN = state.range(1) != 0;
    const int errors = errorLogRows();
    double owed = 0;
    for (auto _ : state) benchmark::DoNotOptimize(owed = Customer_Outstanding(kHotCustomerCode, series));
    state.counters["owed"] = owed;
    if (errorLogRows() != errors) state.SkipWithError("Customer_Outstanding logged a failure");
}
BENCHMARK(BM_Customer_Outstanding)
    ->ArgNames({"series", "billToBill"})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Args({1, 0})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kavrol::bench
