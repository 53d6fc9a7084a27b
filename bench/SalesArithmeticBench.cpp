// The foot of an open sales bill recomputed as the bill screens do after every change.
#include <benchmark/benchmark.h>

#include "BenchData.h"
#include "ShopData.h"
#include "core/NumText.h"
#include "core/Settings.h"
#include "engine/SalesArithmetic.h"

namespace kavrol::bench {
namespace {

// Args: lines on the bill, item-wise tax (CONTROLS.TaxType).
void BM_Cal_NetAmount(benchmark::State& state) {
    const int lines = int(state.range(0));
    CONTROLS.TaxType = state.range(1) != 0;
    CONTROLS.RoundYN = true;
    SalesDocument doc(SalesDocument::Kind::Bill);
    GridModel& grid = doc.grdItem();
    grid.setRows(lines + 1);
    for (int row = 1; row <= lines; ++row) {
        grid.setTextMatrix(row, SalesGridLayout::ItemCode, QString::number(kHotItemCode));
        grid.setTextMatrix(row, SalesGridLayout::Quantity, QStringLiteral("2"));
        grid.setTextMatrix(row, SalesGridLayout::Value, Format(10.25 * row, "0.00"));
    }
    DocumentControls& frm = doc.controls();
    frm.txtSalesDiscountPercent().Text = QStringLiteral("2");
    frm.txtOfferDisPercentage().Text = QStringLiteral("5");
    const int errors = errorLogRows();
    for (auto _ : state) Cal_NetAmount(doc, true, 1);
    state.counters["net"] = Val(frm.txtNetAmount().Text);
    if (errorLogRows() != errors) state.SkipWithError("Cal_NetAmount logged a failure");
}
BENCHMARK(BM_Cal_NetAmount)
    ->ArgNames({"lines", "itemtax"})
    ->Args({50, 0})
    ->Args({50, 1})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kavrol::bench
