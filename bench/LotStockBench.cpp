// Lot stock of the planted lot item (an opening lot, 200 purchase lots at 10 sale prices, about 20,000 sale
// lines and 1,000 returns naming its lots), as the rate list and the lot allocation read it.
#include <benchmark/benchmark.h>

#include "BenchData.h"
#include "ShopData.h"
#include "core/Public_Dec.h"
#include "engine/StockQueries.h"

namespace kavrol::bench {
namespace {

double sumOf(const StockStatement& statement, const char* column) {
    Recordset rs = gConnection.OpenRecordset(statement.sql, statement.binds);
    double sum = 0;
    for (; !rs.eof(); rs.MoveNext()) sum += rs[column].toDouble();
    return sum;
}

// Arg: the queries timed: 0 all (the opening lot, every sale price with stock, and every lot at each of
// those prices), 1 the opening lot, 2 the prices, 3 the lots at the prices.
void BM_LotItem_Queries(benchmark::State& state) {
    const int part = int(state.range(0));
    const StockStatement prices = Make_PriceQry(kLotItemCode, 0);
    QList<double> salePrices;
    for (Recordset pr = gConnection.OpenRecordset(prices.sql, prices.binds); !pr.eof(); pr.MoveNext())
        salePrices << pr["Saleprice"].toDouble();
    const int errors = errorLogRows();
    int lots = 0;
    for (auto _ : state) {
        if (part == 0 || part == 1) benchmark::DoNotOptimize(sumOf(Make_OpQry(kLotItemCode, 0), "SalesedQty"));
        if (part == 0 || part == 2) benchmark::DoNotOptimize(sumOf(Make_PriceQry(kLotItemCode, 0), "SalesQty"));
        if (part == 0 || part == 3) {
            lots = 0;
            for (const double price : salePrices) {
                const StockStatement lot = Make_PurchaseStockQry(kLotItemCode, price);
                for (Recordset rs = gConnection.OpenRecordset(lot.sql, lot.binds); !rs.eof(); rs.MoveNext()) ++lots;
            }
        }
    }
    state.counters["lots"] = lots;
    if (errorLogRows() != errors) state.SkipWithError("a stock query logged a failure");
}
BENCHMARK(BM_LotItem_Queries)->ArgNames({"part"})->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// Arg: the sale price's index; 0 is the item's own rate, so the opening lot counts too.
void BM_Get_RateStock(benchmark::State& state) {
    const double rate = lotItemSalePrice(int(state.range(0)));
    const int errors = errorLogRows();
    double stock = 0;
    for (auto _ : state) benchmark::DoNotOptimize(stock = Get_RateStock(kLotItemCode, rate));
    state.counters["stock"] = stock;
    if (errorLogRows() != errors) state.SkipWithError("Get_RateStock logged a failure");
}
BENCHMARK(BM_Get_RateStock)->ArgNames({"price"})->Arg(0)->Arg(5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kavrol::bench
