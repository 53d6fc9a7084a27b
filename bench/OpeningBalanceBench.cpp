// The opening balance entry over every customer (20,000 at full size): the list made by Process, and Update
// writing all of its rows (the account and the customer row of each) in one transaction. The update's rows
// are put back as they were after each run, outside the measured time, so the data stays as generated.
#include <benchmark/benchmark.h>

#include <QRadioButton>

#include "BenchData.h"
#include "BenchLineEntry.h"
#include "accounts/frmOpeningBalanceEntry.h"
#include "core/Public_Dec.h"
#include "platform/GridModel.h"

namespace kavrol::bench {
namespace {

struct Saved {
    int code;
    QVariant acOpBl, naOpBl, acDrCr, openingBalance, openingSign;
};

// The columns the update writes, of every customer's account.
QVector<Saved> savedOpenings() {
    QVector<Saved> rows;
    Recordset rs = gConnection.OpenRecordset(QStringLiteral(
        "SELECT a.AcCode, a.AcOpBl, a.NaOpBl, a.AcDrCr, c.OpeningBalance, c.OpeningSign FROM ACCMASTER a "
        "LEFT JOIN CUSTOMER c ON c.CustCode = a.AcCode WHERE a.AcMlCo = 20009"));
    for (; !rs.eof(); rs.MoveNext())
        rows.push_back({rs[0].toInt(), rs[1].Value(), rs[2].Value(), rs[3].Value(), rs[4].Value(), rs[5].Value()});
    return rows;
}

void restore(const QVector<Saved>& rows) {
    DbTransaction transaction(gConnection);
    for (const Saved& s : rows) {
        gConnection.Execute(QStringLiteral("UPDATE ACCMASTER SET AcOpBl = ?, NaOpBl = ?, AcDrCr = ? WHERE AcCode = ?"),
                            {s.acOpBl, s.naOpBl, s.acDrCr, s.code});
        gConnection.Execute(
            QStringLiteral("UPDATE CUSTOMER SET OpeningBalance = ?, OpeningSign = ? WHERE CustCode = ?"),
            {s.openingBalance, s.openingSign, s.code});
    }
    transaction.commit();
}

void BM_OpeningBalance_Process(benchmark::State& state) {
    const int errors = errorLogRows();
    BenchAnswers answers;
    frmOpeningBalanceEntry form;
    form.optCustomer->setChecked(true);
    for (auto _ : state) form.btnProcess_Click();
    state.counters["rows"] = form.grdOpening->Rows() - 2;
    if (errorLogRows() != errors || answers.told != 0) state.SkipWithError("Process failed");
}
BENCHMARK(BM_OpeningBalance_Process)->Unit(benchmark::kMillisecond);

void BM_OpeningBalance_Update(benchmark::State& state) {
    const int errors = errorLogRows();
    BenchAnswers answers;
    frmOpeningBalanceEntry form;
    form.optCustomer->setChecked(true);
    form.btnProcess_Click();
    const QVector<Saved> before = savedOpenings();
    for (auto _ : state) {
        form.btnUpdate_Click();
        state.PauseTiming();
        restore(before);
        state.ResumeTiming();
    }
    state.counters["rows"] = form.grdOpening->Rows() - 2;
    if (errorLogRows() != errors || answers.last != QLatin1String(" Updated Successfully "))
        state.SkipWithError("Update failed");
}
BENCHMARK(BM_OpeningBalance_Update)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kavrol::bench
