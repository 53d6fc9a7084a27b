// Lines of stock-kept items under price look-up taken from their stock lots: a master-price item as one line
// over its lots, a rate item as one line per rate its lots give; lines taken back and raised or lowered; and
// the refusals that leave the bill exactly as it was. The operator's steps run through the line button, and
// after each step the bill's invariants hold.
#include "core/NumText.h"
#include "core/Public_Dec.h"
#include "core/Settings.h"
#include "engine/OpenBillStock.h"
#include "engine/StockQueries.h"
#include "engine/UnitConversion.h"
#include "sales/LotAllocation.h"
#include "sales/SalesLineFixture.h"

namespace kavrol::test {
namespace {

using namespace SalesGridLayout;
using Mode = DocumentModel::Mode;
using PriceMode = SalesDocument::PriceMode;

class LotAllocationTest : public SalesLineTest {
  protected:
    // Master-price items, sale 50: kBar "M01" opening 4 at 30, lots L1 (3 at 40) and L2 (20 at 42); kBox "M02"
    // 12 to the box, two decimals, opening 10 packets at 30 and lot L3 of 30 packets at 40; kBalm "M03" rates
    // including 12 % tax, purchase rate 112, opening 5. Rate item kRice "R01": opening 3 at sale 10 (MRP 12,
    // dealer 9), Q1 5 at sale 10 (MRP 12, dealer 8.50), Q2 8 at sale 12 (MRP 14, dealer 11); tax 5 %.
    static constexpr int kBar = 21, kBox = 22, kBalm = 23, kRice = 24;

    void SetUp() override {
        SalesLineTest::SetUp();
        CONTROLS.PriceLookUpYN = true;
        CONTROLS.StockCheckingYN = true;
        CONTROLS.TaxType = true;
        CONTROLS.IncludeItemYN = false;
        CONTROLS.PurchaseOrderEntryYN = false;
        exec(
            "UPDATE CONTROLS SET SalesTax01YN = 1, TaxPercentage01 = 5, SalesTax01VAT = 1, SalesTax01CST = 0, "
            "SalesTax01Sales = 1, SalesTax01Purchase = 0, SalesTax02YN = 1, TaxPercentage02 = 12, "
            "SalesTax02VAT = 1, SalesTax02CST = 0, SalesTax02Sales = 1, SalesTax02Purchase = 0");
        lotItem(kBar, "M01", 4, 30, 50, 60, 45, 1, 0, 1, true);
        lotItem(kBox, "M02", 10, 30, 50, 60, 45, 12, 2, 1, true);
        lotItem(kBalm, "M03", 5, 112, 150, 160, 140, 1, 0, 2, true);
        exec("UPDATE ITEM SET RateTaxIncluded = 1, EffectOnSales = 1 WHERE ItemCode = ?", {kBalm});
        lotItem(kRice, "R01", 3, 7, 10, 12, 9, 1, 0, 1, false);
        lot("L1", QDate(2026, 10, 1), kBar, 3, 40, 50, 60, 45);
        lot("L2", QDate(2026, 10, 5), kBar, 20, 42, 50, 60, 45);
        lot("L3", QDate(2026, 10, 1), kBox, 30, 40, 50, 60, 45);
        lot("Q1", QDate(2026, 10, 1), kRice, 5, 8, 10, 12, 8.5);
        lot("Q2", QDate(2026, 10, 2), kRice, 8, 9, 12, 14, 11);
        doc->setVatBill(true);
    }

    void lotItem(int code, const QString& ref, double opening, double purchaseRate, double sale, double mrp,
                 double dealer, int subQuantity, int digits, int commodity, bool masterPrice) {
        exec(
            "INSERT INTO ITEM (ItemCode, ItemRefNo, ItemName, ItemOpStockNo, PurchaseRate, SaleRate, MRPSaleRate, "
            "DealerSaleRate, SubQuantity, FormatDigits, UOMCode, CommodityCode, StockRequired, BatchNoRequired, "
            "ExpDateRequired, RateTaxIncluded, EffectOnSales, EffectOnPurchase, MasterPriceYN, BlockSale, "
            "ItemDiscountAvailable) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1, ?, 1, 0, 0, 0, 0, 0, ?, 0, 0)",
            {code, ref, "Item " + ref, opening, purchaseRate, sale, mrp, dealer, subQuantity, digits, commodity,
             int(masterPrice)});
    }
    void lot(const QString& no, const QDate& day, int itemCode, double quantity, double rate, double sale, double mrp,
             double dealer) {
        exec(
            "INSERT INTO PURCHASEITEMS (PurchaseNo, PurchaseDate, SerialNo, ItemCode, ItemQuantity, ItemRate, "
            "ItemRateBeforeTax, SaleRate, MRPPrice, DealerPrice, BatchNo, PurchaseType) "
            "VALUES (?, ?, 1, ?, ?, ?, ?, ?, ?, ?, '', 1)",
            {no, day, itemCode, quantity, rate, rate, sale, mrp, dealer});
    }
    // A sale that another counter saves: quantity (a count) of the item from the lot.
    void soldElsewhere(int itemCode, const QString& lotNo, double lotPrice, double quantity) {
        exec(
            "INSERT INTO SALESITEMS (SalesNo, SalesType, ItemCode, ItemQuantity, ItemRate, PurchaseNo, PurchasePrice) "
            "VALUES ('X9', 1, ?, ?, 1, ?, ?)",
            {itemCode, quantity, lotNo, lotPrice});
    }

    // The operator's steps: the item keyed in with a quantity; a grid line taken back with a new quantity.
    void keyIn(const QString& id, const QString& quantity) {
        loadItem(id);
        doc->txtItemQuantity().Text = quantity;
        entry->txtItemQuantity_LostFocus();
    }
    void add(const QString& id, const QString& quantity) {
        keyIn(id, quantity);
        entry->btnItemAdd_Click();
        sound();
    }
    void takeBack(int row, const QString& quantity) {
        doc->grdItem().setRow(row);
        entry->grdItem_DblClick();
        doc->txtItemQuantity().Text = quantity;
        entry->txtItemQuantity_LostFocus();
    }
    void edit(int row, const QString& quantity) {
        takeBack(row, quantity);
        entry->btnItemAdd_Click();
        sound();
    }
    // Picks the rate list's row of that sale price with Enter.
    void pickRate(const QString& salePrice) {
        ListModel& list = doc->lvwRate();
        for (int item = 1; item <= list.Count(); ++item)
            if (list.Text(item) == salePrice) list.setSelectedItem(item);
        doc->lvwRateBox().Visible = true;
        int enter = 13;
        entry->lvwRate_KeyDown(enter, 0);
    }

    // The bill as a saved one loaded for editing: its lot rows in the data file as sold, each row's and
    // line's saved quantity what it holds (whole-unit items).
    void saveAndReopen() {
        ListModel& rows = doc->lvwDupItem();
        for (int item = 1; item <= rows.Count(); ++item) {
            LotRow row = doc->lotRow(rows, item);
            exec(
                "INSERT INTO SALESITEMS (SalesNo, SalesType, ItemCode, ItemQuantity, ItemRate, PurchaseNo, "
                "PurchasePrice) VALUES ('S1', 1, ?, ?, 1, ?, ?)",
                {row.ItemCode, row.ItemQuantity, row.PurchaseNo, row.PurchasePrice});
            doc->setItemUnit(row.ItemCode);
            row.RestoredQty = row.ItemQuantity;
            doc->setLotRow(rows, item, row);
        }
        GridModel& grid = doc->grdItem();
        for (int r = 1; r < grid.Rows(); ++r) grid.setTextMatrix(r, RestoredQty, grid.TextMatrix(r, Quantity));
        doc->setMode(Mode::Editing);
    }

    // Lot rows as "lot@price quantity/saved g group s sale price", in list order.
    QStringList rowsOf(const ListModel& list) const {
        QStringList out;
        for (int item = 1; item <= list.Count(); ++item)
            out << QStringLiteral("%1@%2 %3/%4 g%5 s%6")
                       .arg(list.SubItems(item, 2), list.SubItems(item, 3), list.SubItems(item, 4),
                            list.SubItems(item, 7), list.SubItems(item, 5), list.SubItems(item, 8));
        return out;
    }
    QStringList lotRows() const { return rowsOf(doc->lvwDupItem()); }
    QStringList removedRows() const { return rowsOf(doc->lvwRemovedDupItem()); }
    // Paid lines as "ID quantity @rate g group".
    QStringList lines() const {
        QStringList out;
        const GridModel& grid = doc->grdItem();
        for (int r = 1; r < grid.Rows(); ++r)
            if (Val(grid.TextMatrix(r, Rate)) > 0)
                out << QStringLiteral("%1 %2 @%3 g%4")
                           .arg(grid.TextMatrix(r, ItemRefNo), grid.TextMatrix(r, Quantity), grid.TextMatrix(r, Rate),
                                grid.TextMatrix(r, MultiGroupCode));
        return out;
    }
    // Everything a refusal must leave as it was: grid, lists, foot and slot boxes, strip and line state.
    QStringList model() {
        QStringList out;
        const GridModel& grid = doc->grdItem();
        for (int r = 0; r < grid.Rows(); ++r)
            for (int c = 0; c < grid.Cols(); ++c) out << grid.TextMatrix(r, c);
        for (ListModel* list :
             {&doc->lvwDupItem(), &doc->lvwRemovedDupItem(), &doc->lvwFreeItemInfo(), &doc->lvwRemovedFreeItemInfo()})
            for (int item = 1; item <= list->Count(); ++item)
                for (int c = 0; c <= 9; ++c) out << list->cell(item, c);
        for (const QString& name : DocumentControls::footBoxNames())
            if (doc->controls().hasFootBox(name)) out << name + "=" + doc->controls().footBox(name).Text;
        for (const QString& name : SalesDocument::lineEntryNames())
            if (name != "dtpExpiryDate") out << name + "=" + doc->control(name).Text + "|" + doc->control(name).Caption;
        const LineState& line = doc->line();
        out << QString::number(line.ItemEditMode) << QString::number(line.EditRow)
            << QString::number(line.LineGroupCode) << doc->txtItemRefNo().Text << QString::number(gItemCode);
        return out;
    }
    // What must hold after every step: the bill's invariants, nothing logged, no message left waiting.
    void sound() {
        EXPECT_EQ(doc->invariantFaults(), QStringList());
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM ERRENTRY").toInt(), 0);
        EXPECT_EQ(messages.pending(), 0u);
    }
    QString slot(int n) { return doc->controls().slotBox(n).Text; }
};

TEST_F(LotAllocationTest, AMasterPriceLineIsOneLineOverTheOpeningLotThenThePurchaseLots) {
    struct Case {
        const char* name;
        std::function<void()> steps;
        QStringList lines, lotRows;
    };
    const std::vector<Case> cases{
        {"10 over the opening lot and two lots",
         [this] { add("M01", "10"); },
         {"M01 10 @50.00 g1"},
         {"OP@30.00 4/0 g1 s50.00", "L1@40.00 3/0 g1 s50.00", "L2@42.00 3/0 g1 s50.00"}},
        {"the opening lot alone", [this] { add("M01", "3"); }, {"M01 3 @50.00 g1"}, {"OP@30.00 3/0 g1 s50.00"}},
        {"a bill already taking 4 of an opening lot of 5",
         [this] {
             exec("UPDATE ITEM SET ItemOpStockNo = 5 WHERE ItemCode = ?", {kBar});
             add("M01", "4");
             add("M01", "3");
         },
         {"M01 4 @50.00 g1", "M01 3 @50.00 g2"},
         {"OP@30.00 4/0 g1 s50.00", "OP@30.00 1/0 g2 s50.00", "L1@40.00 2/0 g2 s50.00"}},
        {"2.05 of 12 to the box",
         [this] { add("M02", "2.05"); },
         {"M02 2.05 @50.00 g1"},
         {"OP@30.00 0.10/0.00 g1 s50.00", "L3@40.00 1.07/0.00 g1 s50.00"}},
        {"a tax-inclusive purchase rate 112 at 12 %",
         [this] { add("M03", "2"); },
         {"M03 2 @133.93 g1"},
         {"OP@100.00 2/0 g1 s150.00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        newBill();
        exec("UPDATE ITEM SET ItemOpStockNo = 4 WHERE ItemCode = ?", {kBar});
        doc->setVatBill(true);
        c.steps();
        EXPECT_EQ(lines(), c.lines);
        EXPECT_EQ(lotRows(), c.lotRows);
    }
}

TEST_F(LotAllocationTest, AMasterPriceLineTakenBackGivesBackItsLastRowsFirstAndTakesTheOpeningLotFirst) {
    struct Case {
        const char* name;
        QString added, edited;
        QStringList lotRows;
    };
    const std::vector<Case> cases{
        {"10 to 4: both lots given back", "10", "4", {"OP@30.00 4/0 g1 s50.00"}},
        {"10 to 3: the opening lot's row lowered too", "10", "3", {"OP@30.00 3/0 g1 s50.00"}},
        {"10 to 8: the last row lowered",
         "10",
         "8",
         {"OP@30.00 4/0 g1 s50.00", "L1@40.00 3/0 g1 s50.00", "L2@42.00 1/0 g1 s50.00"}},
        {"2 to 8: the opening lot first, then the lots",
         "2",
         "8",
         {"OP@30.00 4/0 g1 s50.00", "L1@40.00 3/0 g1 s50.00", "L2@42.00 1/0 g1 s50.00"}},
        {"10 unchanged", "10", "10", {"OP@30.00 4/0 g1 s50.00", "L1@40.00 3/0 g1 s50.00", "L2@42.00 3/0 g1 s50.00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        newBill();
        doc->setVatBill(true);
        add("M01", c.added);
        edit(1, c.edited);
        EXPECT_EQ(lines(), QStringList{"M01 " + c.edited + " @50.00 g1"});
        EXPECT_EQ(lotRows(), c.lotRows);
        EXPECT_EQ(removedRows(), QStringList());
        // The line's tax moved with it: 5 % of the line's value.
        EXPECT_EQ(slot(1), Format(Val(c.edited) * 50 * 0.05, "0.00"));
        EXPECT_FALSE(doc->line().ItemEditMode);
    }
}

TEST_F(LotAllocationTest, ASavedBillGivesUpRowsWithTheirSavedQuantityAndTakesThemBackWhenRaised) {
    add("M01", "10");
    add("R01", "10");
    saveAndReopen();
    ASSERT_EQ(lines(), (QStringList{"M01 10 @50.00 g1", "R01 8 @10.00 g2", "R01 2 @12.00 g3"}));

    edit(1, "3");
    EXPECT_EQ(lotRows(), (QStringList{"OP@30.00 3/4 g1 s50.00", "OP@7.00 3/3 g2 s10.00", "Q1@8.00 5/5 g2 s10.00",
                                      "Q2@9.00 2/2 g3 s12.00"}));
    EXPECT_EQ(removedRows(), (QStringList{"L2@42.00 3/3 g1 s50.00", "L1@40.00 3/3 g1 s50.00"}));

    edit(2, "2");
    EXPECT_EQ(removedRows(),
              (QStringList{"L2@42.00 3/3 g1 s50.00", "L1@40.00 3/3 g1 s50.00", "Q1@8.00 5/5 g2 s10.00"}));
    EXPECT_EQ(lotRows(), (QStringList{"OP@30.00 3/4 g1 s50.00", "OP@7.00 2/3 g2 s10.00", "Q2@9.00 2/2 g3 s12.00"}));

    // Raised again: what the bill gave up comes back to its own rows, the opening lot first.
    edit(1, "10");
    edit(2, "8");
    EXPECT_EQ(lines(), (QStringList{"M01 10 @50.00 g1", "R01 8 @10.00 g2", "R01 2 @12.00 g3"}));
    EXPECT_EQ(lotRows(), (QStringList{"OP@30.00 4/4 g1 s50.00", "OP@7.00 3/3 g2 s10.00", "Q2@9.00 2/2 g3 s12.00",
                                      "L1@40.00 3/3 g1 s50.00", "L2@42.00 3/3 g1 s50.00", "Q1@8.00 5/5 g2 s10.00"}));
    EXPECT_EQ(removedRows(), QStringList());
}

TEST_F(LotAllocationTest, ARateItemGivesOneLinePerRateItsLotsGive) {
    struct Case {
        const char* name;
        PriceMode mode;
        QString picked;  // a rate taken from the rate list
        QString quantity;
        QStringList lines, lotRows;
    };
    const std::vector<Case> cases{
        {"retail: the opening lot and Q1 at 10, Q2 at 12",
         PriceMode::Retail,
         "",
         "10",
         {"R01 8 @10.00 g1", "R01 2 @12.00 g2"},
         {"OP@7.00 3/0 g1 s10.00", "Q1@8.00 5/0 g1 s10.00", "Q2@9.00 2/0 g2 s12.00"}},
        {"a rate picked from the list",
         PriceMode::Retail,
         "12.00",
         "5",
         {"R01 5 @12.00 g1"},
         {"Q2@9.00 5/0 g1 s12.00"}},
        {"MRP",
         PriceMode::MRP,
         "",
         "10",
         {"R01 8 @12.00 g1", "R01 2 @14.00 g2"},
         {"OP@7.00 3/0 g1 s10.00", "Q1@8.00 5/0 g1 s10.00", "Q2@9.00 2/0 g2 s12.00"}},
        {"dealer: one sale price, two dealer prices",
         PriceMode::Dealer,
         "",
         "10",
         {"R01 3 @9.00 g1", "R01 5 @8.50 g2", "R01 2 @11.00 g3"},
         {"OP@7.00 3/0 g1 s10.00", "Q1@8.00 5/0 g2 s10.00", "Q2@9.00 2/0 g3 s12.00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        newBill();
        doc->setVatBill(true);
        doc->setPriceMode(c.mode);
        loadItem("R01");
        if (!c.picked.isEmpty()) pickRate(c.picked);
        doc->txtItemQuantity().Text = c.quantity;
        entry->txtItemQuantity_LostFocus();
        entry->btnItemAdd_Click();
        sound();
        EXPECT_EQ(lines(), c.lines);
        EXPECT_EQ(lotRows(), c.lotRows);
        EXPECT_EQ(doc->txtItemRefNo().Text, "");
        EXPECT_EQ(screen->focus, "txtItemRefNo");
    }
}

TEST_F(LotAllocationTest, ARateItemsLotGoesIntoTheFirstLineOfItsRateAndNewLinesKeepTheEnteredFields) {
    loadItem("R01");
    doc->txtItemNotes().Text = "first";
    doc->txtItemQuantity().Text = "2";
    entry->btnItemAdd_Click();
    sound();

    loadItem("R01");
    doc->txtItemNotes().Text = "second";
    doc->txtDiscountPercent().Text = "1";
    doc->txtItemQuantity().Text = "10";
    entry->txtItemQuantity_LostFocus();
    entry->btnItemAdd_Click();
    sound();
    EXPECT_EQ(lines(), (QStringList{"R01 8 @10.00 g1", "R01 4 @12.00 g2"}));
    EXPECT_EQ(lotRows(), (QStringList{"OP@7.00 3/0 g1 s10.00", "Q1@8.00 5/0 g1 s10.00", "Q2@9.00 4/0 g2 s12.00"}));
    const GridModel& grid = doc->grdItem();
    EXPECT_EQ(grid.TextMatrix(1, ItemNotes), "first");
    EXPECT_EQ(grid.TextMatrix(1, DisPercent), "0");
    EXPECT_EQ(grid.TextMatrix(2, ItemNotes), "second");
    EXPECT_EQ(grid.TextMatrix(2, DisPercent), "1");
    EXPECT_EQ(grid.TextMatrix(2, Value), "47.52");

    // Two lines at the rate (the second given it by hand): the first takes the lot.
    newBill();
    doc->setVatBill(true);
    add("R01", "1");
    doc->setPriceMode(PriceMode::Dealer);
    add("R01", "1");
    doc->grdItem().setTextMatrix(2, Rate, "10.00");
    doc->setPriceMode(PriceMode::Retail);
    ASSERT_EQ(lines(), (QStringList{"R01 1 @10.00 g1", "R01 1 @10.00 g2"}));
    add("R01", "1");
    EXPECT_EQ(lines(), (QStringList{"R01 2 @10.00 g1", "R01 1 @10.00 g2"}));
}

TEST_F(LotAllocationTest, ARateItemLineTakenBackMovesAcrossItsRowsOnANewAndASavedBill) {
    for (const bool saved : {false, true}) {
        SCOPED_TRACE(saved ? "saved bill" : "new bill");
        newBill();
        doc->setVatBill(true);
        add("R01", "8");
        if (saved) saveAndReopen();
        const QString s = saved ? "3" : "0", q = saved ? "5" : "0";

        edit(1, "2");
        EXPECT_EQ(lotRows(), QStringList{"OP@7.00 2/" + s + " g1 s10.00"});
        EXPECT_EQ(removedRows(), saved ? QStringList{"Q1@8.00 5/5 g1 s10.00"} : QStringList());

        edit(1, "7");
        EXPECT_EQ(lines(), QStringList{"R01 7 @10.00 g1"});
        EXPECT_EQ(lotRows(), (QStringList{"OP@7.00 3/" + s + " g1 s10.00", "Q1@8.00 4/" + q + " g1 s10.00"}));
        EXPECT_EQ(removedRows(), QStringList());
        EXPECT_EQ(slot(1), "3.50");
    }
}

TEST_F(LotAllocationTest, OpeningStockGivenUpAtTheLinesSalePriceComesBackWhenTheItemsSaleRateHasMoved) {
    add("R01", "3");
    saveAndReopen();
    exec("UPDATE ITEM SET SaleRate = 11 WHERE ItemCode = ?", {kRice});
    edit(1, "1");
    edit(1, "3");
    EXPECT_EQ(lotRows(), QStringList{"OP@7.00 3/3 g1 s10.00"});
    // Counted once: nothing more of the opening lot is left at that price.
    edit(1, "5");
    EXPECT_EQ(lotRows(), (QStringList{"OP@7.00 3/3 g1 s10.00", "Q1@8.00 2/0 g1 s10.00"}));
}

TEST_F(LotAllocationTest, LotsShortOfTheLineRefuseItAndLeaveTheBillAsItWasOrTakeTheRestFromTheOpeningLot) {
    // Each case keys a line in up to the line button, the stock shown allowing it; then another counter's
    // sale leaves the lots short.
    struct Case {
        const char* name;
        std::function<void()> keyed;
        QStringList negativeLines, negativeLotRows;  // with "Negative Stock Allowed": the rest on "OP"
    };
    const std::vector<Case> cases{
        {"master-price line added",
         [this] {
             keyIn("M01", "20");
             soldElsewhere(kBar, "L2", 42, 10);
         },
         {"M01 20 @50.00 g1"},
         {"OP@30.00 7/0 g1 s50.00", "L1@40.00 3/0 g1 s50.00", "L2@42.00 10/0 g1 s50.00"}},
        {"master-price line raised",
         [this] {
             add("M01", "10");
             takeBack(1, "20");
             soldElsewhere(kBar, "L2", 42, 15);
         },
         {"M01 20 @50.00 g1"},
         {"OP@30.00 12/0 g1 s50.00", "L1@40.00 3/0 g1 s50.00", "L2@42.00 5/0 g1 s50.00"}},
        {"master-price line of a saved bill raised",
         [this] {
             add("M01", "10");
             saveAndReopen();
             takeBack(1, "20");
             soldElsewhere(kBar, "L2", 42, 15);
         },
         {"M01 20 @50.00 g1"},
         {"OP@30.00 12/4 g1 s50.00", "L1@40.00 3/3 g1 s50.00", "L2@42.00 5/3 g1 s50.00"}},
        {"rate-item line added",
         [this] {
             keyIn("R01", "10");
             soldElsewhere(kRice, "Q2", 9, 7);
         },
         {"R01 9 @10.00 g1", "R01 1 @12.00 g2"},
         {"OP@7.00 4/0 g1 s10.00", "Q1@8.00 5/0 g1 s10.00", "Q2@9.00 1/0 g2 s12.00"}},
        {"rate-item line raised",
         [this] {
             add("R01", "5");
             takeBack(1, "8");
             soldElsewhere(kRice, "Q1", 8, 2);
         },
         {"R01 8 @10.00 g1"},
         {"OP@7.00 5/0 g1 s10.00", "Q1@8.00 3/0 g1 s10.00"}},
    };
    for (const bool negative : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(QStringLiteral("%1, negative stock %2").arg(c.name).arg(negative).toStdString());
            exec("DELETE FROM SALESITEMS");
            newBill();
            doc->setVatBill(true);
            CONTROLS.PurchaseOrderEntryYN = false;
            c.keyed();
            CONTROLS.PurchaseOrderEntryYN = negative;
            screen->selected.clear();
            const QStringList before = model();
            if (!negative) messages.expect("Stock does not exist");
            entry->btnItemAdd_Click();
            sound();
            if (negative) {
                EXPECT_EQ(lines(), c.negativeLines);
                EXPECT_EQ(lotRows(), c.negativeLotRows);
                EXPECT_EQ(screen->focus, "txtItemRefNo");
                continue;
            }
            ASSERT_FALSE(messages.shown().empty());
            EXPECT_EQ(messages.shown().back().prompt, "Stock does not exist");
            EXPECT_EQ(screen->focus, "txtItemQuantity");
            EXPECT_EQ(screen->selected, QStringList{"txtItemQuantity"});
            EXPECT_EQ(model(), before);
            messages.clear();
        }
    }
}

TEST_F(LotAllocationTest, TheLotsOfferedAreThoseOfThePriceAndLotQueriesLessWhatGet_FormStockSaysTheBillHolds) {
    // A price whose lots hold nothing together (Q4 oversold elsewhere) though one of them has stock.
    lot("Q3", QDate(2026, 10, 3), kRice, 2, 9.5, 15, 16, 14);
    lot("Q4", QDate(2026, 10, 4), kRice, 2, 9.6, 15, 16, 14);
    soldElsewhere(kRice, "Q4", 9.6, 5);
    add("R01", "8");
    add("M01", "10");
    saveAndReopen();
    edit(1, "2");  // Q1's row given up with its saved 5, the opening lot's lowered below its saved 3
    SalesBuilder b(*doc);
    b.free(kBar, kRice, 50, 1, "Q2", 9);
    b.free(kBar, kRice, 50, 2, "OP", 7, 1);
    doc->setItemUnit(kRice);
    FreeRow given;
    given.BaseItemCode = kBar;
    given.ItemCode = kRice;
    given.EarningRate = 50;
    given.Quantity = 1;
    given.SavedQuantity = 1;
    given.PurchaseNo = "Q2";
    given.PurchasePrice = 9;
    doc->addFreeRow(doc->lvwRemovedFreeItemInfo(), given);
    sound();

    // Each lot as "number@price s sale price" with what the data file leaves free of it.
    const auto read = [](const StockStatement& statement, QList<QPair<QString, double>>& lots) {
        Recordset rs = gConnection.OpenRecordset(statement.sql, statement.binds);
        for (; !rs.eof(); rs.MoveNext())
            lots << qMakePair(QStringLiteral("%1@%2 s%3")
                                  .arg(rs["PurchaseNo"].text())
                                  .arg(Val(Format(rs["ItemRate"].toDouble(), "0.00")))
                                  .arg(rs["SaleRate"].toDouble()),
                              rs["PurchaseQty"].toDouble() - rs["PurchaseRetQtty"].toDouble() -
                                  rs["SalesQty"].toDouble() + rs["SalesRetQty"].toDouble());
    };
    for (const int itemCode : {kRice, kBar}) {
        for (const double salePrice : {0.0, 10.0, 15.0}) {
            SCOPED_TRACE(QStringLiteral("item %1 at %2").arg(itemCode).arg(salePrice).toStdString());
            QList<QPair<QString, double>> apart, together;
            const StockStatement prices = Make_PriceQry(itemCode, salePrice, doc.get());
            for (Recordset rs = gConnection.OpenRecordset(prices.sql, prices.binds); !rs.eof(); rs.MoveNext())
                read(Make_PurchaseStockQry(itemCode, rs["Saleprice"].toDouble(), doc.get()), apart);
            read(purchaseLotsByPrice(itemCode, salePrice, doc.get()), together);
            EXPECT_EQ(together, apart);

            // The opening lot first, then those lots, each less what Get_FormStock says the bill holds.
            QList<QPair<QString, double>> all;
            const StockStatement opening = Make_OpQry(itemCode, salePrice, false, 0, doc.get());
            Recordset op = gConnection.OpenRecordset(opening.sql, opening.binds);
            if (!op.eof())
                all << qMakePair(
                    QStringLiteral("OP@%1 s%2").arg(op["PurchaseRate"].toDouble()).arg(op["SaleRate"].toDouble()),
                    op["ItemOpStockNo"].toDouble() - op["SalesedQty"].toDouble() + op["SalesRetQty"].toDouble());
            all << apart;
            doc->setItemUnit(itemCode);
            QStringList expected, offered;
            for (const auto& [name, free] : all) {
                const QString no = name.section('@', 0, 0);
                const double price = Val(name.section('@', 1).section(' ', 0, 0));
                const double sale = Val(name.section(" s", 1));
                expected << QStringLiteral("%1 %2").arg(name).arg(free -
                                                                  Get_FormStock(*doc, itemCode, no, price, 0, sale));
            }
            lots::OpenBillLots source(*doc, itemCode, salePrice, false, 0);
            for (lots::StockLot lot; source.next(lot);)
                offered << QStringLiteral("%1@%2 s%3 %4")
                               .arg(lot.purchaseNo)
                               .arg(lot.purchasePrice)
                               .arg(lot.salePrice)
                               .arg(lot.available);
            EXPECT_EQ(offered, expected);
        }
    }
}

}  // namespace
}  // namespace kavrol::test
