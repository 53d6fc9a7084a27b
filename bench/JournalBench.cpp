// The ledger side of the journal: an account's balance up to a date, and the check that keeps an account
// the journal names from being removed.
#include <benchmark/benchmark.h>

#include "BenchData.h"
#include "ShopData.h"
#include "accounts/Journal.h"
#include "core/CustomerOutstanding.h"
#include "core/Public_Dec.h"

namespace kavrol::bench {
namespace {

// Args: series (0 both), dated (1: up to a year before the working date, 0: every row).
void BM_accountBalance(benchmark::State& state) {
    const short series = short(state.range(0));
    const QDate upTo = state.range(1) ? gWorkingDate.addYears(-1) : QDate();
    const int errors = errorLogRows();
    double balance = 0;
    for (auto _ : state) benchmark::DoNotOptimize(balance = accountBalance(kHotCustomerCode, series, upTo));
    state.counters["balance"] = balance;
    if (errorLogRows() != errors) state.SkipWithError("accountBalance logged a failure");
}
BENCHMARK(BM_accountBalance)
    ->ArgNames({"series", "dated"})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Args({0, 0})
    ->Unit(benchmark::kMillisecond);

// Arg: the account: 0 one the journal never names, 1 the busy customer, 2 the cash account (a row for
// nearly every bill).
void BM_journalNamesAccount(benchmark::State& state) {
    const int account = state.range(0) == 0 ? 99999999 : state.range(0) == 1 ? kHotCustomerCode : journal::CashAcCode;
    bool named = false;
    for (auto _ : state) benchmark::DoNotOptimize(named = journal::journalNamesAccount(account));
    state.counters["named"] = named;
}
BENCHMARK(BM_journalNamesAccount)->ArgName("account")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kavrol::bench
