// Lines taken by batch on the sales bill: a batch item added without a batch number spread over its
// batches, or refused whole; and the batch box with its drop-down (typing, the arrows, Enter, leaving).
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "SalesLineFixture.h"
#include "core/NumText.h"
#include "core/Public_Dec.h"
#include "core/Settings.h"
#include "engine/OpenBillStock.h"
#include "engine/SalesArithmetic.h"
#include "platform/GridView.h"
#include "sales/frmSales.h"
#include "support/SalesBuilder.h"

namespace kavrol::test {
namespace {

using Mode = DocumentModel::Mode;
using PriceMode = SalesDocument::PriceMode;
using namespace SalesGridLayout;

constexpr int kEnter = 13, kUp = 38, kDown = 40;

// The batch items of these tests, beside the fixture's shop:
//   kDrops  "D01" Eye drops: by batch with expiry, whole units shown with two decimals; sale 50, MRP 60,
//           dealer 45; tax 5 %. Opening batch "OB1" 3 (expiring Jun-2027); purchase batches "JAN" 6 at 50
//           (Jan-2027) and "MAR" 4 at 52 (Mar-2027).
//   kCaps   "C01" Capsules: by batch with expiry, 12 to the strip, two decimals; sale 120; tax 5 %. Purchase
//           batches "C1" 20 sub-units (Jan-2027) and "C2" 100 sub-units (May-2027).
//   kTonic  "Y01" Tonic: by batch, rates include 5 % tax; opening batch "Y1" 5 at 105, purchase batch "Y2"
//           10 at 100 (expiring later).
constexpr int kDrops = 21, kCaps = 22, kTonic = 23;

class BatchLinesTest : public SalesLineTest {
  public:
    void SetUp() override {
        SalesLineTest::SetUp();
        CONTROLS.BatchNumberYN = true;
        CONTROLS.ExpDateYN = true;
        CONTROLS.StockCheckingYN = true;
        CONTROLS.TaxType = true;
        batchItem(kDrops, "D01", "Eye drops", 50, 60, 45, 1);
        batchItem(kCaps, "C01", "Capsules", 120, 130, 110, 12);
        batchItem(kTonic, "Y01", "Tonic", 105, 110, 100, 1);
        exec("UPDATE ITEM SET RateTaxIncluded = 1, EffectOnSales = 1, ExpDateRequired = 0 WHERE ItemCode = ?",
             {kTonic});
        exec(
            "INSERT INTO ITEMOPENING (ItemCode, BatchNo, ExpiryDate, ItemQuantity, SaleRate) VALUES "
            "(?, 'OB1', ?, 3, 50), (?, 'Y1', NULL, 5, 105)",
            {kDrops, QDate(2027, 6, 30), kTonic});
        exec("INSERT INTO PURCHASE (PurchaseNo, PurchaseType) VALUES ('P2', 1)");
        purchase(1, kDrops, 6, 50, 60, 45, "JAN", QDate(2027, 1, 31));
        purchase(2, kDrops, 4, 52, 62, 47, "MAR", QDate(2027, 3, 31));
        purchase(3, kCaps, 20, 120, 130, 110, "C1", QDate(2027, 1, 31));
        purchase(4, kCaps, 100, 120, 130, 110, "C2", QDate(2027, 5, 31));
        purchase(5, kTonic, 10, 100, 110, 95, "Y2", QDate(2027, 8, 31));
        // Slot 1 carries VAT at 5 % on sales.
        exec(
            "UPDATE CONTROLS SET SalesTax01YN = 1, TaxPercentage01 = 5, SalesTax01VAT = 1, SalesTax01CST = 0, "
            "SalesTax01Sales = 1, SalesTax01Purchase = 0");
        freshBill();
    }

    // A new bill on the shop, of the first series, VAT within the state.
    void freshBill() {
        newBill();
        doc->setVatBill(true);
        doc->setSalesSeries(1);
        doc->controls().percentBox(1).Text = "5.00";
        doc->controls().percentBox(1).Tag = "+";
    }

    void batchItem(int code, const QString& ref, const QString& name, double rate, double mrp, double dealer,
                   int subQuantity) {
        exec(
            "INSERT INTO ITEM (ItemCode, ItemRefNo, ItemName, ItemOpStockNo, PurchaseRate, SaleRate, MRPSaleRate, "
            "DealerSaleRate, SubQuantity, FormatDigits, UOMCode, CommodityCode, StockRequired, BatchNoRequired, "
            "ExpDateRequired, RateTaxIncluded, EffectOnSales, EffectOnPurchase, MasterPriceYN, BlockSale, "
            "ItemDiscountAvailable) VALUES (?, ?, ?, 0, ?, ?, ?, ?, ?, 2, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0)",
            {code, ref, name, rate - 10, rate, mrp, dealer, subQuantity});
    }
    void purchase(int serial, int itemCode, double quantity, double rate, double mrp, double dealer,
                  const QString& batch, const QDate& expiry) {
        exec(
            "INSERT INTO PURCHASEITEMS (PurchaseNo, PurchaseDate, SerialNo, ItemCode, ItemQuantity, ItemRate, "
            "ItemRateBeforeTax, SaleRate, MRPPrice, DealerPrice, BatchNo, ExpiryDate, PurchaseType) VALUES "
            "('P2', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1)",
            {QDate(2026, 11, 20), serial, itemCode, quantity, rate - 10, rate - 10, rate, mrp, dealer, batch, expiry});
    }
    // Another counter's saved sale of a batch.
    void soldElsewhere(int itemCode, const QString& batch, double quantity) {
        exec(
            "INSERT INTO SALESITEMS (SalesNo, SalesType, ItemCode, ItemQuantity, ItemRate, PurchaseNo, PurchasePrice, "
            "BatchNo) VALUES ('X9', 1, ?, ?, 50, 'OP', 0, ?)",
            {itemCode, quantity, batch});
    }

    // The operator loads the item, keys the quantity with no batch and presses Add.
    void addWithoutBatch(const QString& id, const QString& quantity) {
        loadItem(id);
        doc->txtItemQuantity().Text = quantity;
        entry->txtItemQuantity_LostFocus();
        entry->btnItemAdd_Click();
    }
    void expectInStep(const char* step) {
        SCOPED_TRACE(step);
        EXPECT_EQ(doc->invariantFaults(), QStringList());
    }

    QString cell(int row, int col) { return doc->grdItem().TextMatrix(row, col); }
    // Each line as "batch expiry quantity@rate".
    QStringList lines() {
        QStringList out;
        for (int r = 1; r < doc->grdItem().Rows(); ++r)
            out << QStringLiteral("%1 %2 %3@%4")
                       .arg(cell(r, BatchNo), cell(r, ExpDate), cell(r, Quantity), cell(r, Rate));
        return out;
    }
    double linesTax() {
        double tax = 0;
        for (int r = 1; r < doc->grdItem().Rows(); ++r) tax += Val(cell(r, TaxValue));
        return tax;
    }
    QString slot1() { return doc->controls().slotBox(1).Text; }

    // Everything a refused line must leave as it was: the grid, the lot and free rows, the foot.
    QStringList model() {
        QStringList out;
        const GridModel& grid = doc->grdItem();
        for (int r = 0; r < grid.Rows(); ++r)
            for (int c = 0; c < grid.Cols(); ++c) out << grid.TextMatrix(r, c);
        for (ListModel* list : {&doc->lvwDupItem(), &doc->lvwRemovedDupItem(), &doc->lvwFreeItemInfo()})
            for (int item = 1; item <= list->Count(); ++item)
                for (int c = 0; c < list->columnCount(); ++c) out << list->SubItems(item, c);
        for (const QString& name : DocumentControls::footBoxNames())
            if (doc->controls().hasFootBox(name)) out << name + "=" + doc->controls().footBox(name).Text;
        return out;
    }

    // The batch box: typing, keys, leaving.
    void typeBatch(const QString& text) {
        doc->txtBatchNo().Text = text;
        entry->txtBatchNo_Change();
    }
    void keyInBatchBox(int keyCode) { entry->txtBatchNo_KeyDown(keyCode, 0); }
    QStringList listedBatches() {
        QStringList out;
        const GridModel& grid = doc->grdBatch();
        for (int r = 1; r < grid.Rows(); ++r) out << grid.TextMatrix(r, 0) + " " + grid.TextMatrix(r, 2);
        return out;
    }
};

TEST_F(BatchLinesTest, SplitTakesTheOpeningBatchFirstThenThePurchasesByExpiryAndClearsTheStrip) {
    addWithoutBatch("D01", "10");
    EXPECT_EQ(lines(), QStringList({"OB1 Jun-2027 3.00@50.00", "JAN Jan-2027 6.00@50.00", "MAR Mar-2027 1.00@52.00"}));
    EXPECT_EQ(cell(1, Value), "150.00");
    EXPECT_EQ(cell(1, TaxValue), "7.5");
    EXPECT_EQ(cell(3, Value), "52.00");
    EXPECT_EQ(cell(3, MRPPrice), "62.00");
    EXPECT_EQ(cell(3, DealerPrice), "47.00");
    EXPECT_EQ(cell(1, MRPPrice), "60.00");
    EXPECT_EQ(Val(slot1()), 25.1);
    EXPECT_EQ(doc->txtItemRefNo().Text, "");
    EXPECT_EQ(doc->txtBatchNo().Text, "");
    EXPECT_EQ(screen->focus, "txtItemRefNo");
    EXPECT_TRUE(messages.shown().empty());
    expectInStep("split");
    // The bill is worked out with every line.
    const QString net = doc->controls().txtNetAmount().Text;
    EXPECT_EQ(Val(net), 527.1);
    Cal_NetAmount(*doc, doc->VatBill(), doc->SalesSeries());
    EXPECT_EQ(doc->controls().txtNetAmount().Text, net);
}

TEST_F(BatchLinesTest, SplitLinesEarnTheirFreeGoodsLineByLine) {
    exec(
        "INSERT INTO ITEMFREEOFFER (FreeRefNo, EffectiveDateFrom, EffectiveDateTo, SalesItemCode, SalesItemQuantity, "
        "FreeItemCode, FreeItemQuantity, Blocked) VALUES (1, ?, ?, ?, 6, ?, 1, 0), (2, ?, ?, ?, 10, ?, 1, 0)",
        {QDate(2026, 1, 1), QDate(2026, 12, 31), kDrops, kLoose, QDate(2026, 1, 1), QDate(2026, 12, 31), kDrops,
         kShampoo});
    addWithoutBatch("D01", "10");
    // Only the January line of 6 earns; no line reaches 10.
    QStringList free;
    for (int r = 1; r < doc->grdItem().Rows(); ++r)
        if (!(Val(cell(r, Rate)) > 0)) free << cell(r, ItemCode) + ":" + cell(r, Quantity);
    EXPECT_EQ(free, QStringList({QString::number(kLoose) + ":1.00"}));
    expectInStep("free goods");
}

TEST_F(BatchLinesTest, SplitEnlargesTheLineOfTheSameBatchAndRateWithItsTaxCountedOnce) {
    addWithoutBatch("D01", "2");
    EXPECT_EQ(lines(), QStringList({"OB1 Jun-2027 2.00@50.00"}));
    expectInStep("first");

    addWithoutBatch("D01", "3");
    EXPECT_EQ(lines(), QStringList({"OB1 Jun-2027 3.00@50.00", "JAN Jan-2027 2.00@50.00"}));
    EXPECT_EQ(cell(1, Value), "150.00");
    EXPECT_EQ(cell(1, TaxValue), "7.5");
    EXPECT_EQ(Format(Val(slot1()), "0.00"), Format(linesTax(), "0.00"));
    EXPECT_EQ(Format(Val(slot1()), "0.00"), "12.50");
    expectInStep("enlarged");

    // A line of the batch at another rate is left alone.
    doc->grdItem().setTextMatrix(2, Rate, "48.00");
    addWithoutBatch("D01", "1");
    EXPECT_EQ(lines(), QStringList({"OB1 Jun-2027 3.00@50.00", "JAN Jan-2027 2.00@48.00", "JAN Jan-2027 1.00@50.00"}));
}

TEST_F(BatchLinesTest, SplitOfAnItemWithSubUnitsCountsSubUnits) {
    addWithoutBatch("C01", "2.05");
    EXPECT_EQ(lines(), QStringList({"C1 Jan-2027 1.08@120.00", "C2 May-2027 0.09@120.00"}));
    EXPECT_EQ(cell(1, Value), "200.00");
    EXPECT_EQ(cell(2, Value), "90.00");
    expectInStep("sub-units");
}

// The batch's rate includes tax: the rate before tax goes on the line, the tax-inclusive one beside it,
// for every batch whatever the rate box held before.
TEST_F(BatchLinesTest, SplitOfATaxInclusiveItemTakesEachBatchsRateBeforeTax) {
    addWithoutBatch("Y01", "2");
    EXPECT_EQ(lines(), QStringList({"Y1  2.00@100.00"}));
    EXPECT_EQ(cell(1, Value), "200.00");
    EXPECT_EQ(cell(1, TaxValue), "10");
    EXPECT_EQ(cell(1, RateBeforeTax), "105");
    EXPECT_EQ(slot1(), "10.00");
    expectInStep("one batch");

    // The second batch's tax-inclusive 100 equals the rate box's 100.00 before tax of the first.
    addWithoutBatch("Y01", "7");
    EXPECT_EQ(lines(), QStringList({"Y1  5.00@100.00", "Y2  4.00@95.24"}));
    EXPECT_EQ(cell(2, RateBeforeTax), "100");
    EXPECT_EQ(cell(2, Value), "380.96");
    EXPECT_EQ(cell(2, TaxValue), "19.04");
    EXPECT_EQ(Format(Val(slot1()), "0.00"), Format(linesTax(), "0.00"));
    expectInStep("two batches");
}

TEST_F(BatchLinesTest, SplitThatTheBatchesCannotHoldIsRefusedWholeAndChangesNothing) {
    struct Case {
        const char* name;
        std::function<void(BatchLinesTest&)> afterLoading;  // between loading the item and Add
        QString quantity;
    };
    const std::vector<Case> cases{
        {"sold at another counter meanwhile", [](BatchLinesTest& t) { t.soldElsewhere(kDrops, "JAN", 5); }, "9"},
        {"negative stock allowed", [](BatchLinesTest&) { CONTROLS.PurchaseOrderEntryYN = true; }, "12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshBill();
        CONTROLS.PurchaseOrderEntryYN = false;
        exec("DELETE FROM SALESITEMS");
        addWithoutBatch("D01", "2");
        messages.clear();
        screen->selected.clear();
        const QStringList before = model();

        loadItem("D01");
        c.afterLoading(*this);
        doc->txtItemQuantity().Text = c.quantity;
        messages.expect("Stock does not exist");
        entry->btnItemAdd_Click();

        ASSERT_EQ(messages.shown().size(), 1u);
        EXPECT_EQ(messages.shown()[0].prompt, "Stock does not exist");
        EXPECT_EQ(messages.shown()[0].icon(), MsgIcon::Information);
        EXPECT_EQ(screen->focus, "txtItemQuantity");
        EXPECT_EQ(screen->selected.value(screen->selected.size() - 1), "txtItemQuantity");
        EXPECT_EQ(model(), before);
        EXPECT_EQ(doc->txtItemRefNo().Text, "D01");
        EXPECT_EQ(doc->txtItemQuantity().Text, c.quantity);
        expectInStep(c.name);
    }
    CONTROLS.PurchaseOrderEntryYN = false;
}

// While a saved bill is edited, what it gives back of a batch counts as that batch's stock.
TEST_F(BatchLinesTest, SplitOnASavedBillTakesWhatItsRemovedLinesGiveBack) {
    soldElsewhere(kDrops, "JAN", 4);
    doc->setMode(Mode::Editing);
    SalesLine removed = soldLine(kDrops, 4, 4, 0, 50);
    removed.batchNo = "JAN";
    SalesBuilder(*doc).line(removed);
    Add_GrdRemoved(1, *doc);
    doc->grdItem().setRows(1);

    addWithoutBatch("D01", "9");
    EXPECT_EQ(lines(), QStringList({"OB1 Jun-2027 3.00@50.00", "JAN Jan-2027 6.00@50.00"}));
    expectInStep("saved bill");
}

TEST_F(BatchLinesTest, BatchListIsLaidOutWithItsCaptionsOnly) {
    doc->grdBatch().setRows(4);
    entry->grdBatch_Align();
    const GridModel& grid = doc->grdBatch();
    EXPECT_EQ(grid.Rows(), 1);
    EXPECT_EQ(grid.Cols(), 7);
    QStringList captions;
    for (int c = 0; c < grid.Cols(); ++c) captions << grid.TextMatrix(0, c);
    EXPECT_EQ(captions, QStringList({"BatchNo", "Exp.Date", "Quantity", "Sale Price", "MRP", "Dealer", "Sl."}));
    EXPECT_EQ(grid.ColWidth(0), 1500);
    EXPECT_EQ(grid.ColWidth(4), 800);
}

TEST_F(BatchLinesTest, TypingListsTheBatchesThatBeginWithTheTextUnderTheBox) {
    loadItem("D01");
    screen->batchPlace = SalesLineScreen::BatchPlace::BesideIdSearch;
    typeBatch("M");
    EXPECT_EQ(listedBatches(), QStringList({"MAR 4.00"}));
    EXPECT_TRUE(doc->grdBatchBox().Visible);
    EXPECT_EQ(screen->batchPlace, SalesLineScreen::BatchPlace::UnderBatchBox);
    EXPECT_EQ(doc->grdBatch().RowSel(), 1);

    typeBatch(" ");
    EXPECT_FALSE(doc->grdBatchBox().Visible);
    EXPECT_EQ(doc->grdBatch().Rows(), 1);

    // Without stock checking the box lists nothing.
    CONTROLS.StockCheckingYN = false;
    typeBatch("J");
    EXPECT_FALSE(doc->grdBatchBox().Visible);
}

TEST_F(BatchLinesTest, DownOpensTheListAndTheArrowsGoRoundItsBatches) {
    loadItem("D01");
    keyInBatchBox(kUp);
    EXPECT_FALSE(doc->grdBatchBox().Visible);
    keyInBatchBox(kDown);
    EXPECT_TRUE(doc->grdBatchBox().Visible);
    EXPECT_EQ(listedBatches(), QStringList({"OB1 3.00", "JAN 6.00", "MAR 4.00"}));
    const std::vector<std::pair<int, int>> steps{{kDown, 2}, {kDown, 3}, {kDown, 1}, {kUp, 3}, {kUp, 2}, {kUp, 1}};
    for (const auto& [key, row] : steps) {
        keyInBatchBox(key);
        EXPECT_EQ(doc->grdBatch().Row(), row);
        EXPECT_EQ(doc->grdBatch().RowSel(), row);
    }
    // Another key lists again for the text as it stands.
    doc->txtBatchNo().Text = "J";
    keyInBatchBox('J');
    EXPECT_EQ(listedBatches(), QStringList({"JAN 6.00"}));
}

TEST_F(BatchLinesTest, EnterTakesTheBatchWithItsQuantityAndRateAndWorksTheLineOut) {
    struct Case {
        const char* name;
        int itemCode;
        const char* id;
        bool rateTax;
        bool taxType;
        PriceMode mode;
        const char* batch;
        const char *quantity, *rate, *value, *tax;
        double inclusive;
        QDate expiry;
    };
    const QDate jan(2027, 1, 1);
    const std::vector<Case> cases{
        {"A: tax in the rate, sub-units", kCaps, "C01", true, true, PriceMode::Retail, "C1", "1.08", "114.29", "190.48",
         "9.52", 120, jan},
        {"B: tax in the rate", kDrops, "D01", true, true, PriceMode::Retail, "JAN", "6.00", "47.62", "285.72", "14.28",
         50, jan},
        {"C: sub-units", kCaps, "C01", false, true, PriceMode::Retail, "C1", "1.08", "120.00", "200.00", "10.00", 0,
         jan},
        {"D: plain", kDrops, "D01", false, true, PriceMode::Retail, "JAN", "6.00", "50.00", "300.00", "15.00", 0, jan},
        {"dealer price", kDrops, "D01", false, true, PriceMode::Dealer, "JAN", "6.00", "45.00", "270.00", "13.50", 0,
         jan},
        {"MRP", kDrops, "D01", false, true, PriceMode::MRP, "MAR", "4.00", "62.00", "248.00", "12.40", 0,
         QDate(2027, 3, 1)},
        {"no item-wise tax", kDrops, "D01", true, false, PriceMode::Retail, "JAN", "6.00", "50.00", "300.00", "0.00", 0,
         jan},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CONTROLS.TaxType = c.taxType;
        exec("UPDATE ITEM SET RateTaxIncluded = ?, EffectOnSales = ? WHERE ItemCode = ?",
             {int(c.rateTax), int(c.rateTax), c.itemCode});
        newBill();
        doc->setPriceMode(c.mode);
        loadItem(c.id);
        doc->line().InclusiveRate = 0;
        typeBatch(c.batch);
        keyInBatchBox(kEnter);
        EXPECT_EQ(doc->txtBatchNo().Text, c.batch);
        EXPECT_EQ(doc->dtpExpiryDate().Value, c.expiry);
        EXPECT_EQ(doc->txtItemQuantity().Text, c.quantity);
        EXPECT_EQ(doc->lblCurrentStk().Caption, c.quantity);
        EXPECT_EQ(doc->txtItemRate().Text, c.rate);
        EXPECT_EQ(doc->txtItemValue().Text, c.value);
        EXPECT_EQ(doc->txtTaxValue().Text, c.tax);
        EXPECT_EQ(doc->line().InclusiveRate, c.inclusive);
        EXPECT_FALSE(doc->grdBatchBox().Visible);
        EXPECT_EQ(doc->grdBatch().Rows(), 1);
    }
}

TEST_F(BatchLinesTest, LeavingTheBoxShowsWhatIsLeftOfTheBatchOrRefusesAnUnknownOne) {
    loadItem("D01");
    SalesLine held = soldLine(kDrops, 2, 0, 0, 50);
    held.batchNo = "JAN";
    SalesBuilder(*doc).line(held);
    doc->txtMRPPrice().Text = "1.00";
    doc->txtBatchNo().Text = "JAN";
    entry->txtBatchNo_LostFocus();
    EXPECT_EQ(doc->lblCurrentStk().Caption, "4.00");
    EXPECT_EQ(doc->txtMRPPrice().Text, "1.00");  // a purchased batch keeps the boxes' prices

    doc->txtBatchNo().Text = "OB1";
    entry->txtBatchNo_LostFocus();
    EXPECT_EQ(doc->lblCurrentStk().Caption, "3.00");
    EXPECT_EQ(doc->txtMRPPrice().Text, "60.00");
    EXPECT_EQ(doc->txtDealerPrice().Text, "45.00");
    EXPECT_TRUE(messages.shown().empty());

    // Looked up as typed, an apostrophe too.
    for (const QString typed : {"J'AN", "ZZ9"}) {
        SCOPED_TRACE(typed.toStdString());
        messages.clear();
        doc->txtItemQuantity().Text = "5";
        doc->txtBatchNo().Text = typed;
        messages.expect(" Batch does not exist");
        entry->txtBatchNo_LostFocus();
        ASSERT_EQ(messages.shown().size(), 1u);
        EXPECT_EQ(messages.shown()[0].prompt, " Batch does not exist");
        EXPECT_EQ(messages.shown()[0].icon(), MsgIcon::Information);
        EXPECT_EQ(messages.shown()[0].title, screen->captionText);
        EXPECT_EQ(doc->txtItemQuantity().Text, "0");
        EXPECT_EQ(doc->lblCurrentStk().Caption, "0");
        EXPECT_EQ(screen->focus, "txtBatchNo");
        EXPECT_EQ(screen->selected.value(screen->selected.size() - 1), "txtBatchNo");
    }
}

TEST_F(BatchLinesTest, LeavingTheBoxEmptyShowsWhatIsLeftOfTheItemForThisBill) {
    struct Case {
        const char* name;
        const char* id;
        Mode mode;
        std::function<void(SalesDocument&)> bill;
        QString shown;
    };
    const auto withLine = [](int itemCode, double quantity, double restored) {
        return SalesLineTest::soldLine(itemCode, quantity, restored, 0, 112);
    };
    const std::vector<Case> cases{
        {"new bill", "X01", Mode::New,
         [&](SalesDocument& d) {
             SalesBuilder b(d);
             b.line(withLine(kSyrup, 3, 0));
             b.line(withLine(kSyrup, 2, 0));
             b.line(withLine(kSoap, 4, 0));
         },
         "15.00"},
        // Taken 2, given back 2 + 1, on a stock of 20.
        {"saved bill", "X01", Mode::Editing,
         [&](SalesDocument& d) {
             SalesBuilder b(d);
             b.line(withLine(kSyrup, 1, 1));
             Add_GrdRemoved(1, d);
             d.grdItem().setRows(1);
             b.line(withLine(kSyrup, 6, 4));
             b.line(withLine(kSyrup, 3, 5));
         },
         "21.00"},
        {"sub-units", "B01", Mode::New, [](SalesDocument&) {}, "2.05"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshBill();
        doc->setMode(c.mode);
        c.bill(*doc);
        loadItem(c.id);
        doc->txtBatchNo().Text = "";
        entry->txtBatchNo_LostFocus();
        EXPECT_EQ(doc->lblCurrentStk().Caption, c.shown);
    }
}

TEST_F(BatchLinesTest, KeysAreRefusedOnlyWhileALineIsTakenBack) {
    for (const bool editing : {false, true}) {
        doc->line().ItemEditMode = editing;
        int key = 'B';
        entry->txtBatchNo_KeyPress(key);
        EXPECT_EQ(key, editing ? 0 : 'B');
    }
}

// The sales bill routes the batch box's events to their handlers; here a record of them stands in.
class BatchBoxEvents : public frmSales {
  public:
    QStringList calls;

  protected:
    void lineEvent(const char* procedure, const std::function<void()>&) override {
        calls << QString::fromLatin1(procedure);
    }
    void lineKeyDown(const char* procedure, int&, int, const std::function<void(int&, int)>&) override {
        calls << QString::fromLatin1(procedure);
    }
};

TEST_F(KavrolTest, TheBatchBoxsKeysTypingAndLeavingReachTheirHandlers) {
    exec("UPDATE CONTROLS SET BatchNumberYN = 1, ExpDateYN = 1");
    auto* form = new BatchBoxEvents;
    form->resize(1366, 700);
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    auto* batch = form->findChild<QLineEdit*>(QStringLiteral("txtBatchNo"));
    ASSERT_NE(batch, nullptr);
    batch->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    form->calls.clear();

    QTest::keyClicks(batch, QStringLiteral("B"));
    EXPECT_EQ(form->calls, QStringList({"txtBatchNo_KeyDown", "txtBatchNo_KeyPress", "txtBatchNo_Change"}));
    form->findChild<QWidget*>(QStringLiteral("txtItemQuantity"))->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(form->calls.last(), "txtBatchNo_LostFocus");
    delete form;
}

}  // namespace
}  // namespace kavrol::test
