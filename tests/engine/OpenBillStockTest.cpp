// The open bill's stock book: what the lines, lot rows and free rows of a new or edited bill take and give
// back on each road, the records of removed lines, and a failure counting as the bill holding all stock.
#include "TaxEngineFixture.h"
#include "core/Settings.h"
#include "engine/OpenBillStock.h"
#include "support/SalesBuilder.h"

namespace kavrol::test {
namespace {

using Kind = SalesDocument::Kind;
using Mode = DocumentModel::Mode;
using namespace SalesGridLayout;

const int kSoap = 1;     // whole units
const int kBiscuit = 2;  // 12 packets to the box, two decimals: 2.05 is 29 packets
const int kRice = 3;

class OpenBillStockTest : public TaxEngineTest {
  protected:
    void SetUp() override {
        TaxEngineTest::SetUp();
        item(kSoap, "Soap", 0, 0, 30);
        item(kBiscuit, "Biscuit box", 12, 2, 0);
        item(kRice, "Rice", 0, 0, 0);
    }
    void item(int code, const QString& name, int subQuantity, int digits, double saleRate) {
        exec("INSERT INTO ITEM (ItemCode, ItemName, SubQuantity, FormatDigits, SaleRate) VALUES (?, ?, ?, ?, ?)",
             {code, name, subQuantity, digits, saleRate});
    }
    void expectSound(SalesDocument& doc) { EXPECT_EQ(doc.invariantFaults(), QStringList()); }
};

SalesLine line(int itemCode, double quantity, double restored, int group = 0, const QString& batch = {}) {
    SalesLine l;
    l.itemCode = itemCode;
    l.quantity = quantity;
    l.rate = 10;
    l.restoredQty = restored;
    l.group = group;
    l.batchNo = batch;
    return l;
}

TEST_F(OpenBillStockTest, GridRoadsCountWholeLinesOnANewBillAndWhatIsBeyondTheSavedOnAnEditedOne) {
    SalesDocument doc(Kind::Bill);
    SalesBuilder b(doc);
    b.line(line(kSoap, 7, 5, 1, " b1 "));  // saved 5, raised
    b.line(line(kSoap, 3, 5, 2, "B1"));    // saved 5, lowered
    b.line(line(kSoap, 4, 0, 3, "B10"));   // added during the edit
    b.line(line(kSoap, 1, 0, 4, ""));
    b.line(line(kRice, 9, 0, 5, "B1"));
    doc.grdItem().setRow(2);
    doc.setItemUnit(kSoap);
    expectSound(doc);

    struct Case {
        bool batchRoad, lookUp;
        Mode mode;
        bool lineEdit;
        QString batch;
        double taken;
    };
    const Case cases[] = {
        // plain grid: the line taken back is left out while editing a line
        {false, false, Mode::New, false, "", 15},
        {false, false, Mode::New, true, "", 12},
        {false, false, Mode::Editing, false, "", 2 + 0 + 4 + 1},
        {false, false, Mode::Editing, true, "", 7},
        // batch road, price look-up off: the batch case-blind, cells trimmed, no prefix match
        {true, false, Mode::New, false, "B1", 10},
        {true, false, Mode::New, true, "B1", 7},
        {true, false, Mode::Editing, false, "B1", 2},
        {true, false, Mode::New, false, "  ", 15},
        {true, false, Mode::New, false, " B1", 0},
        // batch road, price look-up on
        {true, true, Mode::New, false, " B1 ", 10},
        {true, true, Mode::New, true, "", 1},
        {true, true, Mode::Editing, true, "B1", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.batchRoad << c.lookUp << int(c.mode) << c.lineEdit << "["
                                        << c.batch.toStdString() << "]");
        CONTROLS.BatchNumberYN = c.batchRoad;
        CONTROLS.PriceLookUpYN = c.lookUp;
        EXPECT_DOUBLE_EQ(Get_FormQty(kSoap, doc, c.mode, c.lineEdit, true, c.batch, true, 0, 0, "", 0), c.taken);
    }
    EXPECT_EQ(loggedTotal(), 0);
}

TEST_F(OpenBillStockTest, SubUnitLinesCountInPackets) {
    SalesDocument doc(Kind::QuickBill);
    doc.setMode(Mode::Editing);
    SalesBuilder b(doc);
    b.line(line(kBiscuit, 2.05, 1.10, 1));  // 29 now, 22 saved: 7
    b.line(line(kBiscuit, 0.06, 0, 2));     // added: 6
    b.line(line(kRice, 3, 0, 3));
    doc.setItemUnit(kBiscuit);
    EXPECT_DOUBLE_EQ(Get_FormQty(kBiscuit, doc, Mode::Editing, false, false, "", true, 0, 0, "", 0), 13);
    EXPECT_DOUBLE_EQ(Get_FormQty(kBiscuit, doc, Mode::New, false, false, "", true, 0, 0, "", 0), 35);
    // The line was saved as 29 packets and now holds 22: 7 given back.
    doc.grdItem().setTextMatrix(1, Quantity, "1.10");
    doc.grdItem().setTextMatrix(1, RestoredQty, "2.05");
    EXPECT_DOUBLE_EQ(Get_RemovedFormQty(kBiscuit, doc, Mode::Editing, false, false, "", true, 0, 0), 7);
    EXPECT_EQ(loggedTotal(), 0);
}

TEST_F(OpenBillStockTest, LotRoadFiltersByLotPriceAndLine) {
    CONTROLS.PriceLookUpYN = true;
    SalesDocument doc(Kind::Bill);
    SalesBuilder b(doc);
    b.line(line(kSoap, 5, 0, 1));
    b.lot(kSoap, 1, "OP", 10, 2, 0, 30);
    b.lot(kSoap, 1, "P7", 12, 3, 0, 35);
    b.line(line(kSoap, 6, 4, 2));
    b.lot(kSoap, 2, "OP", 10, 6, 4, 30);
    b.line(line(kRice, 1, 0, 3));
    b.lot(kRice, 3, "OP", 10, 1, 0, 30);
    doc.setItemUnit(kSoap);
    expectSound(doc);

    struct Case {
        Mode mode;
        bool lineEdit, wholeStock;
        double salePrice;
        QString purchaseNo;
        double purchasePrice;
        double taken;
    };
    const Case cases[] = {
        {Mode::New, false, true, 0, "", 0, 11},
        {Mode::New, false, true, 0, " op ", 10, 8},  // the lot, case-blind and trimmed, at its purchase price
        {Mode::New, false, true, 0, "OP", 12, 0},
        {Mode::New, false, false, 30, "", 0, 8},
        {Mode::New, false, false, 0, "", 0, 0},
        {Mode::New, true, true, 0, "", 0, 6},  // group 1 left out
        {Mode::New, true, false, 30, "", 0, 6},
        {Mode::Editing, false, true, 0, "", 0, 2 + 3 + 2},
        {Mode::Editing, true, true, 0, "", 0, 2},
        {Mode::Editing, true, false, 30, "", 0, 2 + 2},  // the line's own rows count too
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.mode) << c.lineEdit << c.wholeStock << c.salePrice
                                        << c.purchaseNo.toStdString());
        EXPECT_DOUBLE_EQ(Get_FormQty(kSoap, doc, c.mode, c.lineEdit, false, "", c.wholeStock, 1, c.salePrice,
                                     c.purchaseNo, c.purchasePrice),
                         c.taken);
    }
}

TEST_F(OpenBillStockTest, ARemovedLineGivesBackWhatTheSavedBillHeldForIt) {
    SalesDocument doc(Kind::Bill);
    doc.setMode(Mode::Editing);
    SalesBuilder b(doc);
    b.line(line(kSoap, 3, 5, 1));  // lowered: 2 back
    b.line(line(kSoap, 6, 4, 2));  // raised: nothing back
    b.line(line(kSoap, 2, 0, 3));  // added: nothing back
    const int raised = b.line(line(kSoap, 9, 7, 4));
    const int added = b.line(line(kSoap, 4, 0, 5));
    b.line(line(kRice, 8, 8, 6));
    doc.setItemUnit(kSoap);
    // Removing: the raised line saved as 7, the line added during the edit, the other item's line.
    for (int row : {6, added, raised}) {
        Add_GrdRemoved(row, doc);
        doc.grdItem().RemoveItem(row);
        expectSound(doc);
    }
    EXPECT_EQ(doc.grdRemovedItems().Cols(), 23);
    EXPECT_EQ(doc.grdRemovedItems().TextMatrix(3, MultiGroupCode), "4");
    EXPECT_EQ(doc.grdRemovedItems().TextMatrix(3, SlNo), "3");

    for (bool lookUpBatch : {false, true}) {
        CONTROLS.BatchNumberYN = lookUpBatch;
        CONTROLS.PriceLookUpYN = lookUpBatch;
        // 2 from the lowered line, 7 from the removed one saved as 7, though it held 9 when removed.
        EXPECT_DOUBLE_EQ(Get_RemovedFormQty(kSoap, doc, Mode::Editing, false, lookUpBatch, "", true, 0, 0), 9);
        EXPECT_DOUBLE_EQ(Get_RemovedFormQty(kSoap, doc, Mode::New, false, lookUpBatch, "", true, 0, 0), 0);
    }
    // Only the batch road with price look-up on marks a line that gives back.
    EXPECT_EQ(doc.grdItem().TextMatrix(1, Checked), "1");
    EXPECT_EQ(doc.grdItem().TextMatrix(2, Checked), "0");
    EXPECT_EQ(loggedTotal(), 0);
}

TEST_F(OpenBillStockTest, LotRowsOfARemovedLineAreMovedAndGiveBackTheirSavedQuantity) {
    CONTROLS.PriceLookUpYN = true;
    SalesDocument doc(Kind::Bill);
    doc.setMode(Mode::Editing);
    SalesBuilder b(doc);
    b.line(line(kBiscuit, 1.10, 2.05, 1));
    b.lot(kBiscuit, 1, "OP", 10, 1.10, 2.05, 30);  // 29 saved, 22 now: 7 back
    const int removedLine = b.line(line(kBiscuit, 2.00, 1.06, 2));
    b.lot(kBiscuit, 2, "P7", 12, 2.00, 1.06, 30);  // saved 18 packets, raised to 24 before removal
    b.line(line(kRice, 1, 0, 2));
    b.lot(kRice, 2, "OP", 10, 1, 0, 30);  // another item in the same group
    doc.setItemUnit(kBiscuit);
    expectSound(doc);

    // The Remove button on an edited bill: the line's own rows are copied and dropped.
    for (int item = doc.lvwDupItem().Count(); item >= 1; --item) {
        const LotRow row = doc.lotRow(doc.lvwDupItem(), item);
        if (row.ItemCode == kBiscuit && row.GroupCode == 2) Add_LvwRemoved(item, doc);
    }
    Remove_Lvw_Dup(2, kBiscuit, doc);
    doc.grdItem().RemoveItem(removedLine);
    expectSound(doc);
    ASSERT_EQ(doc.lvwDupItem().Count(), 2);
    EXPECT_EQ(doc.lotRow(doc.lvwDupItem(), 2).ItemCode, kRice);
    ASSERT_EQ(doc.lvwRemovedDupItem().Count(), 1);
    EXPECT_EQ(doc.lvwRemovedDupItem().Text(1), "1");
    EXPECT_EQ(doc.lotRow(doc.lvwRemovedDupItem(), 1).PurchaseNo, "P7");

    EXPECT_DOUBLE_EQ(Get_Removed_Qty(doc, kBiscuit, "", 0, 0, 0), 25);
    EXPECT_DOUBLE_EQ(Get_Removed_Qty(doc, kBiscuit, "", 0, 0, 35), 0);
    EXPECT_DOUBLE_EQ(Get_RemovedFormQty(kBiscuit, doc, Mode::Editing, false, false, "", true, 0, 0), 25);
    EXPECT_DOUBLE_EQ(Get_FormStock(doc, kBiscuit, "", 0, 0, 0), -25);
    EXPECT_DOUBLE_EQ(Get_LvwDupQty(doc, "REMOVED", 1), 18);
    EXPECT_EQ(loggedTotal(), 0);
}

TEST_F(OpenBillStockTest, RemoveLvwDupTakesOnlyTheLinesOwnRows) {
    SalesDocument doc(Kind::Bill);
    SalesBuilder b(doc);
    b.lot(kSoap, 3, "OP", 10, 1);
    b.lot(kSoap, 4, "OP", 10, 1);
    b.lot(kRice, 3, "OP", 10, 1);
    const int spelled = b.lot(kSoap, 1, "P1", 10, 1);
    b.lot(kSoap, 3, "P1", 10, 1);
    doc.lvwDupItem().setSubItems(spelled, 5, "3.0");  // a group cell written as a decimal

    Remove_Lvw_Dup(9, kSoap, doc);
    EXPECT_EQ(doc.lvwDupItem().Count(), 5);
    Remove_Lvw_Dup(3, kSoap, doc);
    QStringList left;
    for (int item = 1; item <= doc.lvwDupItem().Count(); ++item) left << doc.lvwDupItem().Text(item);
    EXPECT_EQ(left, QStringList({"2", "3"}));  // the rice row of group 3 stays; numbers keep their gaps
}

TEST_F(OpenBillStockTest, FormStockCountsLotAndFreeRowsAgainstSavedAndRemovedOnes) {
    SalesDocument doc(Kind::Bill);
    SalesBuilder b(doc);
    b.line(line(kSoap, 5, 5, 1));
    const int lot = b.lot(kSoap, 1, "OP", 41.50, 5, 5, 30);
    b.line(line(kSoap, 2, 0, 2));
    b.lot(kSoap, 2, "P7", 12, 2, 0, 35);
    b.free(kRice, kSoap, 10, 3, "OP", 41.50, 0);  // free goods from the opening lot
    doc.setItemUnit(kSoap);
    expectSound(doc);

    struct Case {
        QString purchaseNo;
        double purchasePrice;
        int group;
        double salePrice;
        double taken;
    };
    const Case newBill[] = {
        {"", 0, 0, 0, 10},    {"OP", 0, 0, 0, 8},     {"OP", 41.50, 0, 30, 8}, {"OP", 0, 0, 30, 0},
        {"", 12.5, 0, 30, 8}, {"P7", 41.50, 0, 0, 2}, {"op", 0, 0, 0, 0},      {" OP", 0, 0, 0, 0},
        {"", -1, 0, 0, 0},    {"", 0, 1, 0, 5},  // a free row belongs to no line's group
    };
    for (const Case& c : newBill) {
        SCOPED_TRACE(testing::Message() << c.purchaseNo.toStdString() << c.purchasePrice << c.group << c.salePrice);
        EXPECT_DOUBLE_EQ(Get_FormStock(doc, kSoap, c.purchaseNo, c.purchasePrice, c.group, c.salePrice), c.taken);
    }

    // Edited: the lot row saved as 5 now holds 7, 5 or 3.
    doc.setMode(Mode::Editing);
    for (auto [now, held] : {std::pair{7.0, 2.0}, {5.0, 0.0}, {3.0, -2.0}}) {
        LotRow row = doc.lotRow(doc.lvwDupItem(), lot);
        row.ItemQuantity = now;
        doc.setLotRow(doc.lvwDupItem(), lot, row);
        EXPECT_DOUBLE_EQ(Get_FormStock(doc, kSoap, "OP", 41.50, 0, 30), held + 3) << now;  // free row added
    }
    // A free row saved as 4 and now 1 gives back 3; a removed one saved as 2 gives back 2.
    FreeRow free = doc.freeRow(doc.lvwFreeItemInfo(), 1);
    free.Quantity = 1;
    free.SavedQuantity = 4;
    doc.setFreeRow(doc.lvwFreeItemInfo(), 1, free);
    free.SavedQuantity = 2;
    doc.addFreeRow(doc.lvwRemovedFreeItemInfo(), free);
    EXPECT_DOUBLE_EQ(Get_Removed_Qty(doc, kSoap, "OP", 0, 0, 0), 2 + 3 + 2);
    EXPECT_DOUBLE_EQ(Get_FormStock(doc, kSoap, "OP", 0, 0, 0), -7);
    // No lot row matches, a removed one saved as 5 does.
    LotRow removed = doc.lotRow(doc.lvwDupItem(), lot);
    removed.PurchaseNo = "P9";
    removed.RestoredQty = 5;
    doc.addLotRow(doc.lvwRemovedDupItem(), removed);
    EXPECT_DOUBLE_EQ(Get_FormStock(doc, kSoap, "P9", 0, 0, 0), -5);
    EXPECT_DOUBLE_EQ(Get_FormStock(doc, kSoap, "", -1, 0, 0), 0);
    EXPECT_EQ(loggedTotal(), 0);
}

TEST_F(OpenBillStockTest, LvwDupQtyByKindAndModeWithItsMessages) {
    SalesDocument doc(Kind::Bill);
    SalesBuilder b(doc);
    messages.expect("lvwDupItem.listitems.Count=0");
    EXPECT_DOUBLE_EQ(Get_LvwDupQty(doc, "DUP", 1), 0);
    messages.expect("lvwRemovedDupItem.listitems.Count=0");
    EXPECT_DOUBLE_EQ(Get_LvwDupQty(doc, "REMOVED", 1), 0);
    messages.expect("Error on Get_LvwDupQty from modeSales");
    EXPECT_DOUBLE_EQ(Get_LvwDupQty(doc, "dup", 1), 0);
    ASSERT_EQ(messages.shown().size(), 3u);
    EXPECT_EQ(messages.shown()[0].title, applicationTitle());
    EXPECT_EQ(messages.shown()[0].icon(), MsgIcon::None);
    EXPECT_EQ(messages.shown()[2].icon(), MsgIcon::Information);

    b.lot(kBiscuit, 1, "OP", 10, 2.05, 1.10);
    doc.setItemUnit(kBiscuit);
    EXPECT_DOUBLE_EQ(Get_LvwDupQty(doc, "DUP", 1), 29);
    doc.setMode(Mode::Editing);
    EXPECT_DOUBLE_EQ(Get_LvwDupQty(doc, "DUP", 1), 7);
}

TEST_F(OpenBillStockTest, AFailureWhileSummingCountsAsTheBillHoldingAllTheStock) {
    CONTROLS.PriceLookUpYN = true;
    SalesDocument doc(Kind::Bill);
    SalesBuilder b(doc);
    b.line(line(kBiscuit, 1.06, 1.06, 1));
    const int broken = b.lot(kBiscuit, 1, "OP", 10, 1.06, 1.06);
    doc.setItemUnit(kBiscuit);
    doc.lvwDupItem().setSubItems(broken, 4, "");  // an empty quantity of an item with packets
    doc.grdItem().setTextMatrix(1, Quantity, "");

    struct Case {
        Mode mode;
        const char* object;
        const char* procedure;
        std::function<double()> sum;
        double result;
    };
    const Case cases[] = {
        {Mode::New, "modSales", "Get_FormStock", [&] { return Get_FormStock(doc, kBiscuit, "", 0, 0, 0); },
         kAllStockHeld},
        {Mode::Editing, "modSales", "Get_Removed_Qty", [&] { return Get_Removed_Qty(doc, kBiscuit, "", 0, 0, 0); },
         -kAllStockHeld},
        {Mode::New, "Public_Dec", "Get_FormQty",
         [&] { return Get_FormQty(kBiscuit, doc, Mode::New, false, false, "", true, 0, 0, "", 0); }, kAllStockHeld},
        {Mode::Editing, "Public_Dec", "Get_RemovedFormQty",
         [&] { return Get_RemovedFormQty(kBiscuit, doc, Mode::Editing, false, false, "", true, 0, 0); },
         -kAllStockHeld},
        {Mode::New, "modSales", "Get_LvwDupQty", [&] { return Get_LvwDupQty(doc, "DUP", 1); }, kAllStockHeld},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.procedure);
        doc.setMode(c.mode);
        const double result = c.sum();
        EXPECT_EQ(result, c.result);
        // The log keeps one row per object, description and day.
        EXPECT_GE(scalar("SELECT COUNT(*) FROM ERRENTRY WHERE FormName = ?", {c.object}).toInt(), 1);
        // What the caller shows and allows: stock + given back - taken.
        EXPECT_LT(12.0 + (result < 0 ? result : 0) - (result > 0 ? result : 0), 0);
    }
    // A position beyond the rows is a failure too.
    EXPECT_EQ(Get_LvwDupQty(doc, "DUP", 5), kAllStockHeld);
    EXPECT_EQ(logged("modSales", "Get_FormStock"), 1);
    EXPECT_EQ(logged("Public_Dec", "Get_FormQty"), 1);
    // Grid roads read the grid: the lot road's failure is not theirs.
    CONTROLS.PriceLookUpYN = false;
    EXPECT_EQ(Get_FormQty(kBiscuit, doc, Mode::New, false, false, "", true, 0, 0, "", 0), kAllStockHeld);
}

}  // namespace
}  // namespace kavrol::test
