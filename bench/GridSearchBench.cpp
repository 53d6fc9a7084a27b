// The type-ahead list over a million items: the operator has typed four characters of an item id.
#include <benchmark/benchmark.h>

#include <QWidget>
#include <memory>

#include "BenchData.h"
#include "ShopData.h"
#include "core/GridSearch.h"
#include "platform/GridView.h"

namespace kavrol::bench {
namespace {

// Arg: the item whose id gives the prefix typed (within the smallest shop of 10,000 items); at full size a
// four-character prefix matches about 15 items.
void BM_Grd_Search(benchmark::State& state) {
    const QString typed = itemRefNo(int(state.range(0))).left(4);
    auto host = std::make_unique<QWidget>();
    GridView* view = createIdSearchGrid(host.get());
    const int errors = errorLogRows();
    for (auto _ : state) {
        Grd_Search(*view, QStringLiteral("ITEM"), QStringLiteral("ID"), typed, 1500, 300, 0, 0);
        benchmark::ClobberMemory();
    }
    state.counters["rows"] = view->grid()->Rows();
    state.SetLabel(typed.toStdString());
    if (errorLogRows() != errors) state.SkipWithError("Grd_Search logged a failure");
    if (view->grid()->Rows() == 0) state.SkipWithError("the prefix matched no item");
}
BENCHMARK(BM_Grd_Search)->Arg(4321)->Arg(9876)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kavrol::bench
