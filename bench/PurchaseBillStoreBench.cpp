// A purchase bill of 50 lines with its journal rows and the rates of ten marked lines written back: saving it
// as one transaction under the next number of its series, loading it by number, and deleting it.
#include <benchmark/benchmark.h>

#include "BenchData.h"
#include "ShopData.h"
#include "core/Database.h"
#include "core/NumText.h"
#include "core/Public_Dec.h"
#include "purchase/PurchaseBillDelete.h"
#include "purchase/PurchaseBillLoad.h"
#include "purchase/PurchaseBillStore.h"

namespace kavrol::bench {
namespace {

const QString kBenchPrefix = QStringLiteral("ZBENCHP");

// 10 lines of the busy item in its batches, 40 of other items, ten of them marked for the rate write-back.
void fillBill(PurchaseDocument& doc) {
    doc.lvwItem().Clear();
    doc.setMode(DocumentModel::Mode::New);
    doc.setDate(lastTradingDay().addDays(1));
    doc.setSupplierCode(kFirstSupplierCode);
    doc.TaxType = true;
    doc.VATCategoryCode = 55;
    doc.txtLorryNo().Text = QStringLiteral("INV-1");
    doc.txtPONo().Text.clear();
    double total = 0;
    for (int i = 0; i < 50; ++i) {
        PurchaseLine line;
        line.ItemCode = i < 10 ? kHotItemCode : 2 + i * 7;
        line.BatchNo = i < 10 ? hotItemBatch(i) : QString();
        if (i < 10) line.ExpDate = hotItemExpiry(i);
        line.Quantity = 10 + i;
        line.Rate = 40;
        line.Value = line.Quantity * line.Rate;
        line.SaleRate = 50;
        line.TaxPercent = 5;
        line.ItemRateBeforeTax = 40;
        line.MRPRate = 60;
        line.DealerRate = 45;
        line.FormatString = QStringLiteral("0.00");
        if (i % 5 == 0) line.ItemAutoUpdate = 1;
        doc.addLine(line);
        total += line.Value;
    }
    DocumentControls& c = doc.controls();
    c.txtItemTotalValue().Text = Format(total, "0.00");
    c.slotBox(1).Text = Format(total * 0.05, "0.00");
    c.txtNetAmount().Text = Format(total * 1.05, "0.00");
    doc.txtPaidAmount().Text = QStringLiteral("1000.00");
}

// The first series numbered with a prefix of the benchmark's own while it runs, put back afterwards.
class BenchSeries {
  public:
    BenchSeries() {
        const Recordset rs =
            gConnection.OpenRecordset(QStringLiteral("SELECT Purchase, PurchasePrefix FROM CODINGTRANS"));
        counter_ = rs.Fields(0).Value();
        prefix_ = rs.Fields(1).Value();
        gConnection.Execute(QStringLiteral("UPDATE CODINGTRANS SET PurchasePrefix = ?"), {kBenchPrefix});
    }
    ~BenchSeries() {
        const QString pattern = kBenchPrefix + QStringLiteral("%");
        gConnection.Execute(QStringLiteral("DELETE FROM PURCHASEITEMS WHERE PurchaseNo LIKE ?"), {pattern});
        gConnection.Execute(QStringLiteral("DELETE FROM PURCHASE WHERE PurchaseNo LIKE ?"), {pattern});
        gConnection.Execute(QStringLiteral("DELETE FROM ACCTRANS WHERE VoucherNo LIKE ?"), {pattern});
        gConnection.Execute(QStringLiteral("DELETE FROM DELETEDPURCHASEITEMS WHERE PurchaseNo LIKE ?"), {pattern});
        gConnection.Execute(QStringLiteral("DELETE FROM DELETEDPURCHASE WHERE PurchaseNo LIKE ?"), {pattern});
        gConnection.Execute(QStringLiteral("UPDATE CODINGTRANS SET Purchase = ?, PurchasePrefix = ?"),
                            {counter_, prefix_});
    }

  private:
    QVariant counter_, prefix_;
};

// The item rates the marked lines write back, as they were.
class KeptRates {
  public:
    KeptRates()
        : rates_(gConnection.OpenRecordset(QStringLiteral(
              "SELECT ItemCode, SaleRate, DealerSaleRate, MRPSaleRate, PurchaseRate, ItemUnitPrice FROM ITEM "
              "WHERE ItemCode IN (1, 72, 107, 142, 177, 212, 247, 282, 317)"))) {}
    ~KeptRates() {
        for (Recordset rs = rates_; !rs.eof(); rs.MoveNext())
            gConnection.Execute(QStringLiteral("UPDATE ITEM SET SaleRate = ?, DealerSaleRate = ?, MRPSaleRate = ?, "
                                               "PurchaseRate = ?, ItemUnitPrice = ? WHERE ItemCode = ?"),
                                {rs.Fields(1).Value(), rs.Fields(2).Value(), rs.Fields(3).Value(), rs.Fields(4).Value(),
                                 rs.Fields(5).Value(), rs.Fields(0).Value()});
    }

  private:
    Recordset rates_;
};

void BM_savePurchaseBill(benchmark::State& state) {
    const int errors = errorLogRows();
    const BenchSeries series;
    const KeptRates rates;
    PurchaseDocument doc;
    fillBill(doc);
    bool saved = true;
    for (auto _ : state) {
        doc.setMode(DocumentModel::Mode::New);
        saved = savePurchaseBill(doc).result == PurchaseSaveOutcome::Result::Saved && saved;
    }
    if (!saved) state.SkipWithError("a save failed");
    if (errorLogRows() != errors) state.SkipWithError("the save logged a failure");
}
BENCHMARK(BM_savePurchaseBill)->Unit(benchmark::kMillisecond);

void BM_loadPurchaseBill(benchmark::State& state) {
    const int errors = errorLogRows();
    const BenchSeries series;
    const KeptRates rates;
    QString number;
    {
        PurchaseDocument doc;
        fillBill(doc);
        if (savePurchaseBill(doc).result != PurchaseSaveOutcome::Result::Saved)
            state.SkipWithError("the bill could not be saved");
        number = doc.number();
    }
    PurchaseDocument doc;
    bool loaded = true;
    for (auto _ : state) loaded = loadPurchaseBill(doc, number) == PurchaseLoadResult::Loaded && loaded;
    state.counters["lines"] = doc.lineCount();
    if (!loaded) state.SkipWithError("a load failed");
    if (errorLogRows() != errors) state.SkipWithError("the load logged a failure");
}
BENCHMARK(BM_loadPurchaseBill)->Unit(benchmark::kMillisecond);

void BM_deletePurchaseBill(benchmark::State& state) {
    const int errors = errorLogRows();
    const BenchSeries series;
    const KeptRates rates;
    PurchaseDocument doc;
    fillBill(doc);
    bool deleted = true;
    for (auto _ : state) {
        state.PauseTiming();
        doc.setMode(DocumentModel::Mode::New);
        deleted = savePurchaseBill(doc).written() && deleted;
        state.ResumeTiming();
        deleted = deletePurchaseBill(doc.number()).result == PurchaseDeleteOutcome::Result::Deleted && deleted;
    }
    if (!deleted) state.SkipWithError("a delete failed");
    if (errorLogRows() != errors) state.SkipWithError("the delete logged a failure");
}
BENCHMARK(BM_deletePurchaseBill)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kavrol::bench
