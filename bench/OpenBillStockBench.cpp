// The open bill's hold on a lot: a 50-line bill with 500 lot rows, as the rate list and the lot allocation ask.
#include <benchmark/benchmark.h>

#include "engine/OpenBillStock.h"

namespace kavrol::bench {
namespace {

// Arg: 1 for a saved bill being edited (lowered and removed rows are given back).
void BM_Get_FormStock(benchmark::State& state) {
    SalesDocument doc(SalesDocument::Kind::Bill);
    doc.setItemUnit(ItemUnit{});
    for (int line = 1; line <= 50; ++line) {
        for (int lot = 1; lot <= 10; ++lot) {
            LotRow row;
            row.ItemCode = 1 + line % 5;
            row.GroupCode = line;
            row.PurchaseNo = lot == 1 ? QStringLiteral("OP") : QString::number(1000 + lot);
            row.PurchasePrice = 10 + lot;
            row.ItemQuantity = 2;
            row.RestoredQty = lot % 3;
            row.SalesPrice = 20 + lot % 4;
            doc.addLotRow(doc.lvwDupItem(), row);
            if (line % 10 == 0) doc.addLotRow(doc.lvwRemovedDupItem(), row);
        }
    }
    doc.setMode(state.range(0) ? DocumentModel::Mode::Editing : DocumentModel::Mode::New);
    double held = 0;
    for (auto _ : state) benchmark::DoNotOptimize(held = Get_FormStock(doc, 3, QStringLiteral("1004"), 14, 0, 20));
    state.counters["held"] = held;
}
BENCHMARK(BM_Get_FormStock)->ArgNames({"editing"})->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kavrol::bench
