// The free goods of a bill line: the lot item's three quantity offers drawn from stock lots, then the
// bill-amount offers, on a bill whose item total reaches the highest.
#include <benchmark/benchmark.h>

#include "BenchData.h"
#include "ShopData.h"
#include "core/NumText.h"
#include "core/Settings.h"
#include "engine/FreeItems.h"
#include "platform/MsgBox.h"

namespace kavrol::bench {
namespace {

// Every lot has stock, so a message (a lot that could not serve) means the wrong road was measured.
class CountMessages : public MessageHandler {
  public:
    int message(const MessageCall&) override { return ++count, vbOK; }
    QString input(const InputCall&) override { return {}; }
    int count = 0;
};

void BM_Add_FreeItems(benchmark::State& state) {
    CONTROLS.StockCheckingYN = true;
    CountMessages messages;
    MessageHandler* const previous = setMessageHandler(&messages);
    const double quantity = 100, rate = lotItemSalePrice(0);
    const int errors = errorLogRows();
    int freeRows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        SalesDocument doc(SalesDocument::Kind::Bill);
        doc.setDate(lastTradingDay().addDays(1));
        doc.setItemUnit(kLotItemCode);
        GridModel& grid = doc.grdItem();
        grid.setRows(2);
        grid.setTextMatrix(1, SalesGridLayout::ItemCode, QString::number(kLotItemCode));
        grid.setTextMatrix(1, SalesGridLayout::Quantity, Format(quantity, "0"));
        grid.setTextMatrix(1, SalesGridLayout::Rate, Format(rate, "0.00"));
        grid.setTextMatrix(1, SalesGridLayout::Value, Format(quantity * rate, "0.00"));
        state.ResumeTiming();
        Add_FreeItems(doc, kLotItemCode, 1, quantity, rate, 0);
        Add_FreeItems_For_SalesAmount(doc);
        freeRows = doc.lvwFreeItemInfo().Count();
    }
    setMessageHandler(previous);
    CONTROLS.StockCheckingYN = false;
    state.counters["freeRows"] = freeRows;
    if (messages.count > 0) state.SkipWithError("the free goods told of missing stock");
    if (errorLogRows() != errors) state.SkipWithError("the free goods logged a failure");
}
BENCHMARK(BM_Add_FreeItems)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kavrol::bench
