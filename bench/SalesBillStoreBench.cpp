// A sales bill of 50 lines with its lot rows, free rows and journal rows: saving it as one transaction,
// loading it by number (header, lines, totals) and deleting it.
#include <benchmark/benchmark.h>

#include "BenchData.h"
#include "ShopData.h"
#include "core/Database.h"
#include "core/NumText.h"
#include "core/Public_Dec.h"
#include "core/Settings.h"
#include "sales/SalesBillDelete.h"
#include "sales/SalesBillLoad.h"
#include "sales/SalesBillStore.h"

namespace kavrol::bench {
namespace {

using namespace SalesGridLayout;

void addLine(SalesDocument& doc, int itemCode, double quantity, double rate, int group, const QString& batch = {}) {
    GridModel& grid = doc.grdItem();
    const int r = grid.Rows();
    grid.setRows(r + 1);
    grid.setTextMatrix(r, SlNo, QString::number(r));
    grid.setTextMatrix(r, ItemCode, QString::number(itemCode));
    grid.setTextMatrix(r, DisPercent, "5");
    grid.setTextMatrix(r, TaxPercent, "5");
    grid.setTextMatrix(r, TaxValue, Format(quantity * rate * 0.05, "0.00"));
    grid.setTextMatrix(r, BatchNo, batch);
    grid.setTextMatrix(r, ExpDate, batch.isEmpty() ? QString() : QStringLiteral("Dec-2031"));
    grid.setTextMatrix(r, Quantity, Format(quantity, "0.00"));
    grid.setTextMatrix(r, Rate, Format(rate, "0.00"));
    grid.setTextMatrix(r, Value, Format(quantity * rate * 0.95, "0.00"));
    grid.setTextMatrix(r, RateBeforeTax, Format(rate, "0.00"));
    grid.setTextMatrix(r, MultiGroupCode, QString::number(group));
}

// 20 lines of the lot item over two lots each, 10 batch lines of the busy item, 20 ordinary lines and three
// free items: 73 rows.
void fillBill(SalesDocument& doc) {
    doc.grdItem().setRows(1);
    int group = 0;
    for (int i = 0; i < 20; ++i) {
        addLine(doc, kLotItemCode, 4, lotItemSalePrice(0), ++group);
        LotRow lot;
        lot.ItemCode = kLotItemCode;
        lot.GroupCode = group;
        lot.PurchasePrice = 80;
        lot.ItemQuantity = 3;
        lot.PurchaseNo = QStringLiteral("OP");
        doc.addLotRow(doc.lvwDupItem(), lot);
        lot.ItemQuantity = 1;
        lot.PurchaseNo = QStringLiteral("LP%1").arg(i);
        doc.addLotRow(doc.lvwDupItem(), lot);
    }
    for (int i = 0; i < 10; ++i) addLine(doc, kHotItemCode, 1, 100, ++group, hotItemBatch(i));
    // Every fifth item of the shop is kept by batch; the others are stock items kept in lots.
    for (int i = 0; i < 20; ++i) {
        const int item = 2 + i * 3;
        addLine(doc, item, 2, 50, ++group);
        if (item % 5 == 0) continue;
        LotRow lot;
        lot.ItemCode = item;
        lot.GroupCode = group;
        lot.PurchasePrice = 40;
        lot.ItemQuantity = 2;
        lot.PurchaseNo = QStringLiteral("OP");
        doc.addLotRow(doc.lvwDupItem(), lot);
    }
    for (int k = 0; k < 3; ++k) {
        FreeRow free;
        free.BaseItemCode = kLotItemCode;
        free.ItemCode = kLotItemCode + k;
        free.EarningRate = lotItemSalePrice(0);
        free.Quantity = 1;
        free.PurchaseNo = QStringLiteral("OP");
        free.PurchasePrice = 80;
        doc.addFreeRow(doc.lvwFreeItemInfo(), free);
    }
    DocumentControls& c = doc.controls();
    c.txtNetAmount().Text = QStringLiteral("10000.00");
    c.txtAdvanceReceivedAmount().Text = QStringLiteral("0.00");
    c.txtReceivedAmount().Text = QStringLiteral("10000.00");
}

void newBill(SalesDocument& doc) {
    doc.setDate(lastTradingDay().addDays(1));
    doc.setCustomerCode(kHotCustomerCode);
    doc.header().SalesTypeCode = 1;
    fillBill(doc);
}

void removeBenchBills() {
    const QString pattern = QStringLiteral("ZBENCH%");
    gConnection.Execute(QStringLiteral("DELETE FROM SALESITEMS WHERE SalesNo LIKE ?"), {pattern});
    gConnection.Execute(QStringLiteral("DELETE FROM SALES WHERE SalesNo LIKE ?"), {pattern});
    gConnection.Execute(QStringLiteral("DELETE FROM ACCTRANS WHERE VoucherNo LIKE ?"), {pattern});
    gConnection.Execute(QStringLiteral("DELETE FROM DELETEDSALESITEMS WHERE SalesNo LIKE ?"), {pattern});
    gConnection.Execute(QStringLiteral("DELETE FROM DELETEDSALES WHERE SalesNo LIKE ?"), {pattern});
}

void BM_saveSalesBill(benchmark::State& state) {
    CONTROLS.PriceLookUpYN = true;
    CONTROLS.StockCheckingYN = true;
    const int errors = errorLogRows();
    SalesDocument doc(SalesDocument::Kind::Bill);
    newBill(doc);
    int n = 0;
    bool saved = true;
    for (auto _ : state) {
        doc.setNumber(QStringLiteral("ZBENCH%1").arg(++n));
        saved = saveSalesBill(doc, false).written() && saved;
    }
    removeBenchBills();
    CONTROLS.PriceLookUpYN = false;
    CONTROLS.StockCheckingYN = false;
    if (!saved) state.SkipWithError("a save failed");
    if (errorLogRows() != errors) state.SkipWithError("the save logged a failure");
}
BENCHMARK(BM_saveSalesBill)->Unit(benchmark::kMillisecond);

void BM_loadSalesBill(benchmark::State& state) {
    CONTROLS.PriceLookUpYN = true;
    CONTROLS.StockCheckingYN = true;
    const int errors = errorLogRows();
    {
        SalesDocument doc(SalesDocument::Kind::Bill);
        newBill(doc);
        doc.setNumber(QStringLiteral("ZBENCHL"));
        if (!saveSalesBill(doc, false).written()) state.SkipWithError("the bill could not be saved");
    }
    SalesDocument doc(SalesDocument::Kind::Bill);
    bool loaded = true;
    for (auto _ : state) loaded = loadSalesBill(doc, QStringLiteral("ZBENCHL")) == SalesLoadResult::Loaded && loaded;
    state.counters["lines"] = doc.grdItem().Rows() - 1;
    state.counters["rows"] =
        gConnection.OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM SALESITEMS WHERE SalesNo = 'ZBENCHL'"))
            .Fields(0)
            .toInt();
    state.counters["lots"] = doc.lvwDupItem().Count();
    state.counters["free"] = doc.lvwFreeItemInfo().Count();
    removeBenchBills();
    CONTROLS.PriceLookUpYN = false;
    CONTROLS.StockCheckingYN = false;
    if (!loaded) state.SkipWithError("a load failed");
    if (errorLogRows() != errors) state.SkipWithError("the load logged a failure");
}
BENCHMARK(BM_loadSalesBill)->Unit(benchmark::kMillisecond);

void BM_deleteSalesBill(benchmark::State& state) {
    CONTROLS.PriceLookUpYN = true;
    CONTROLS.StockCheckingYN = true;
    const int errors = errorLogRows();
    SalesDocument doc(SalesDocument::Kind::Bill);
    newBill(doc);
    int n = 0;
    bool deleted = true;
    for (auto _ : state) {
        state.PauseTiming();
        const QString number = QStringLiteral("ZBENCHD%1").arg(++n);
        doc.setNumber(number);
        deleted = saveSalesBill(doc, false).written() && deleted;
        state.ResumeTiming();
        deleted = deleteSalesBill(number).result == SalesDeleteOutcome::Result::Deleted && deleted;
    }
    removeBenchBills();
    CONTROLS.PriceLookUpYN = false;
    CONTROLS.StockCheckingYN = false;
    if (!deleted) state.SkipWithError("a delete failed");
    if (errorLogRows() != errors) state.SkipWithError("the delete logged a failure");
}
BENCHMARK(BM_deleteSalesBill)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kavrol::bench
