// The line entry of the purchase bill on a 50-line bill: the busy item keyed in by its exact ID (loaded with
// the supplier's last purchase rate, its tax taken, its stock shown), its batch and quantity typed and the
// line added with its tax and the foot; and the supplier's last purchase rate of an item alone.
#include <benchmark/benchmark.h>

#include <QVector>
#include <memory>

#include "BenchData.h"
#include "BenchLineEntry.h"
#include "ShopData.h"
#include "core/Database.h"
#include "core/Public_Dec.h"
#include "core/Settings.h"
#include "purchase/PurchaseLines.h"

namespace kavrol::bench {
namespace {

// The unit and the 5 % tax category the bench gives its items, and VAT slot 01 of the purchase side at 5 %.
constexpr int kUnit = 90001, kCommodity = 90001;

class PurchaseScreen : public PurchaseLineScreen {
  public:
    PurchaseScreen() : grid_(createIdSearchGrid(&parent_)) {}
    QString caption() const override { return QStringLiteral("Purchase"); }
    void setFocusTo(const QString&, bool) override {}
    void showModel() override {}
    GridView& grdIdSearch() override { return *grid_; }
    void placeIdSearch(const QString& under) override { under_ = under; }
    QString idSearchUnder() const override { return under_; }

  private:
    QWidget parent_;
    GridView* grid_;
    QString under_;
};

// The items keyed in: the busy item and 50 ordinary items without batches.
QVector<int> benchItems() {
    QVector<int> items{kHotItemCode};
    for (int code = 2; items.size() < 51; ++code)
        if (code % 5 != 0) items << code;
    return items;
}

// Gives the bench's items a unit, a purchase price and the tax category, and switches VAT slot 01 on, while it
// lives (the generated shop's items have none of them).
class TaxedItems {
  public:
    TaxedItems() {
        for (const QString& column : kSlot)
            saved_ << gConnection.OpenRecordset("SELECT " + column + " FROM CONTROLS").Fields(0).Value();
        gConnection.Execute(QStringLiteral("INSERT INTO UOM (UOMCode, UOMName) VALUES (?, 'NOS')"), {kUnit});
        gConnection.Execute(QStringLiteral("INSERT INTO ITEMCOMMODITY (CommodityCode, CommodityName, CommodityID, "
                                           "CommodityPercentage) VALUES (?, 'VAT 5', 'V5', 5)"),
                            {kCommodity});
        gConnection.Execute(
            QStringLiteral("UPDATE CONTROLS SET SalesTax01YN = 1, TaxPercentage01 = 5, "
                           "SalesTax01VAT = 1, SalesTax01CST = 0, SalesTax01Purchase = 1, TaxType = 1"));
        for (int code : benchItems())
            gConnection.Execute(QStringLiteral("UPDATE ITEM SET UOMCode = ?, CommodityCode = ?, ItemUnitPrice = "
                                               "PurchaseRate WHERE ItemCode = ?"),
                                {kUnit, kCommodity, code});
    }
    ~TaxedItems() {
        for (int code : benchItems())
            gConnection.Execute(
                QStringLiteral("UPDATE ITEM SET UOMCode = NULL, CommodityCode = NULL, ItemUnitPrice = NULL "
                               "WHERE ItemCode = ?"),
                {code});
        for (int i = 0; i < kSlot.size(); ++i)
            gConnection.Execute(QStringLiteral("UPDATE CONTROLS SET %1 = ?").arg(kSlot[i]), {saved_[i]});
        gConnection.Execute(QStringLiteral("DELETE FROM ITEMCOMMODITY WHERE CommodityCode = ?"), {kCommodity});
        gConnection.Execute(QStringLiteral("DELETE FROM UOM WHERE UOMCode = ?"), {kUnit});
    }

  private:
    const QStringList kSlot{"SalesTax01YN",  "TaxPercentage01",    "SalesTax01VAT",
                            "SalesTax01CST", "SalesTax01Purchase", "TaxType"};
    QVariantList saved_;
};

// The supplier of the busy item's latest purchase.
int hotItemSupplier() {
    const Recordset rs = gConnection.OpenRecordset(
        QStringLiteral("SELECT H.Supplier FROM PURCHASEITEMS T INNER JOIN PURCHASE H ON H.PurchaseNo = T.PurchaseNo "
                       "WHERE T.ItemCode = ? ORDER BY H.PurchaseDate DESC LIMIT 1"),
        {kHotItemCode});
    return rs.eof() ? 0 : rs.Fields(0).toInt();
}

struct PurchaseBill {
    TaxedItems taxed;
    PurchaseDocument doc;
    PurchaseScreen screen;
    PurchaseLineEntry entry{doc, screen};
    BenchAnswers answers;

    PurchaseBill() {
        CONTROLS.TaxType = true;
        CONTROLS.BatchNumberYN = true;
        CONTROLS.ExpDateYN = true;
        doc.setDate(lastTradingDay().addDays(1));
        doc.TaxType = true;
        doc.ExpDateYN = true;
        doc.DiscountPercentYN = true;
        doc.setSupplierCode(hotItemSupplier());
        doc.txtSuppRefName().Text = QStringLiteral("SUPPLIER");
        doc.SupplierLastRate = true;
        doc.controls().percentBox(1).Tag = QStringLiteral("+");
        doc.controls().percentBox(1).Text = QStringLiteral("5.00");
        // The bill's 50 lines, stock left unchecked while they are keyed in.
        CONTROLS.StockCheckingYN = false;
        const QVector<int> items = benchItems();
        for (int i = 1; i < items.size(); ++i) {
            key(itemRefNo(items[i]));
            entry.btnItemAdd_Click();
        }
        CONTROLS.StockCheckingYN = true;
    }
    ~PurchaseBill() {
        CONTROLS.TaxType = CONTROLS.BatchNumberYN = CONTROLS.ExpDateYN = CONTROLS.StockCheckingYN = false;
    }

    void key(const QString& id) {
        doc.txtItemRefNo().Text = id;
        entry.txtItemRefNo_Change();
        entry.txtItemRefNo_LostFocus();
    }
};

// The busy item (about 6,000 purchase lines and 50,000 movements in all) keyed into a 50-line bill by its
// exact ID: loaded with the supplier's last rate, its tax and its stock; its batch and quantity typed; the line
// checked and added with its tax into the slot and the foot worked out.
void BM_PurchaseLine_Add(benchmark::State& state) {
    auto bill = std::make_unique<PurchaseBill>();
    const int errors = errorLogRows();
    const int lines = bill->doc.lineCount();
    for (auto _ : state) {
        bill->key(itemRefNo(kHotItemCode));
        bill->doc.txtBatchNo().Text = hotItemBatch(0);
        bill->entry.txtBatchNo_LostFocus();
        bill->doc.txtItemQuantity().Text = QStringLiteral("8");
        bill->entry.txtItemQuantity_LostFocus();
        bill->entry.btnItemAdd_Click();
        state.PauseTiming();
        bill->doc.lvwItem().setSelectedItem(bill->doc.lineCount());
        bill->entry.lvwItem_Click();
        bill->doc.lvwItem().Remove(bill->doc.lineCount());
        bill->entry.Clear_ItemDetails();
        state.ResumeTiming();
    }
    if (errorLogRows() != errors || bill->answers.told > 0 || bill->doc.lineCount() != lines ||
        bill->doc.CurrentItemCode != kHotItemCode) {
        const std::string why =
            QStringLiteral("refused (%1), failed (%2 logged) or changed the bill (%3 lines, was %4)")
                .arg(bill->answers.last)
                .arg(errorLogRows() - errors)
                .arg(bill->doc.lineCount())
                .arg(lines)
                .toStdString();
        state.SkipWithError(why.c_str());
    }
}
BENCHMARK(BM_PurchaseLine_Add)->Unit(benchmark::kMillisecond);

// The supplier's last purchase rate of an item. Arg 0: the busy item, bought about 6,000 times, about 12 of
// them from this supplier; arg 1: an item the supplier never bought.
void BM_Last_PurchaseRate(benchmark::State& state) {
    const int supplier = hotItemSupplier();
    const int item = state.range(0) == 0 ? kHotItemCode : kLotItemCode + 3;
    const bool bought = state.range(0) == 0;
    for (auto _ : state) {
        const std::optional<LastPurchase> last = lastPurchase(supplier, item, false);
        benchmark::DoNotOptimize(last);
        if (last.has_value() != bought) {
            state.SkipWithError("the last purchase was not found as it stands in the shop");
            break;
        }
    }
}
BENCHMARK(BM_Last_PurchaseRate)->ArgNames({"item"})->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kavrol::bench
