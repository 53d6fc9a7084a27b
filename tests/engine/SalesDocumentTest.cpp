// The sales document model: which controls each kind carries, its grids and lists, the typed lot and free
// rows, the current item's unit and the invariant check, on a bill filled by the test builder.
#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include "TaxEngineFixture.h"
#include "core/Err.h"
#include "core/NumText.h"
#include "core/Settings.h"
#include "engine/SalesDocument.h"
#include "support/SalesBuilder.h"

namespace kavrol::test {
namespace {

using Kind = SalesDocument::Kind;
using namespace SalesGridLayout;

const QStringList kTransferOutBoxes{"txtItemQuantity", "txtItemRate",        "txtBatchNo",   "lblBatchNo",
                                    "dtpExpiryDate",   "lblExpiryDateLabel", "lblCurrentStk"};

// 438 when the document's kind lacks the control, else nothing.
long reach(SalesDocument& doc, const QString& name) {
    try {
        if (name == "dtpExpiryDate")
            doc.dtpExpiryDate();
        else
            doc.control(name).Text;
    } catch (const RuntimeError& e) {
        return e.number();
    }
    return 0;
}

class SalesDocumentTest : public TaxEngineTest {
  protected:
    void SetUp() override {
        TaxEngineTest::SetUp();
        item(1, "Soap", 0, 0);
        item(2, "Biscuit box", 12, 2);  // 12 packets to the box, shown as boxes.packets
        item(3, "Rice", 0, 3);
    }
    void item(int code, const QString& name, int subQuantity, int digits) {
        exec("INSERT INTO ITEM (ItemCode, ItemName, SubQuantity, FormatDigits) VALUES (?, ?, ?, ?)",
             {code, name, subQuantity, digits});
    }
};

TEST_F(SalesDocumentTest, EachKindCarriesExactlyItsGroupsAndAMissingBoxRaises438) {
    struct Case {
        Kind kind;
        QString form;
    };
    for (const Case& c : {Case{Kind::Bill, "frmSales"}, Case{Kind::QuickBill, "frmSalesBatch"},
                          Case{Kind::TransferOut, "frmItemTransferOut"}}) {
        SCOPED_TRACE(c.form.toStdString());
        SalesDocument doc(c.kind);
        EXPECT_EQ(doc.controls().Name, c.form);
        for (const QString& name : SalesDocument::lineEntryNames()) {
            const bool expected = c.kind != Kind::TransferOut || kTransferOutBoxes.contains(name);
            EXPECT_EQ(doc.hasControl(name), expected) << name.toStdString();
            EXPECT_EQ(reach(doc, name), expected ? 0 : 438) << name.toStdString();
        }
        for (const QString& name : DocumentControls::footBoxNames()) {
            const bool expected = c.kind == Kind::QuickBill || (c.kind == Kind::Bill && name != "txtExChangeAmount");
            EXPECT_EQ(doc.hasControl(name), expected) << name.toStdString();
            EXPECT_EQ(reach(doc, name), expected ? 0 : 438) << name.toStdString();
        }
        // Every kind carries the bill date and the status bar's four panels.
        EXPECT_TRUE(doc.hasControl("dtpSalesDate"));
        doc.controls().sbrTotalPanel(4).Text = "12.00";
        EXPECT_EQ(doc.controls().sbrTotalPanel(4).Text, "12.00");
    }
    // A foot has 6 boxes, 30 slot boxes and labels and 15 further controls.
    EXPECT_EQ(DocumentControls::footBoxNames().size(), 51);
}

TEST_F(SalesDocumentTest, AMissingBoxEndsTheRoutineThatReachesItAndIsLogged) {
    SalesDocument bill(Kind::Bill), transfer(Kind::TransferOut);
    guarded("modSales", "Cal_NetAmount", [&] { bill.controls().txtExChangeAmount().Text = "40.00"; });
    EXPECT_EQ(logged("modSales", "Cal_NetAmount"), 1);
    EXPECT_EQ(scalar("SELECT ErrNo FROM ERRENTRY WHERE ModuleName = ?", {"Cal_NetAmount"}).toInt(), 438);
    guarded("modSales", "Cal_ItemValue", [&] { transfer.txtDiscountPercent().Text = "5"; });
    EXPECT_EQ(logged("modSales", "Cal_ItemValue"), 1);
    bool reached = false;
    guarded("modSales", "Cal_ItemTotalValue", [&] {
        transfer.controls().slotBox(1);
        reached = true;
    });
    EXPECT_FALSE(reached);
    EXPECT_EQ(logged("modSales", "Cal_ItemTotalValue"), 1);
}

QStringList gridHeaders(const GridModel& grid) {
    QStringList headers;
    for (int col = 0; col < grid.Cols(); ++col) headers << grid.TextMatrix(0, col);
    return headers;
}

QStringList listTitles(const ListModel& list) {
    QStringList titles;
    for (int col = 0; col < list.columnHeaderCount(); ++col) titles << list.columnHeading(col);
    return titles;
}

TEST_F(SalesDocumentTest, GridsAndListsAreHeadedByKind) {
    const QStringList grid{
        "Sl.",           "ItemCode",       "Item ID", "Item Name", "UOM",           "Dis%",         "DisVal",
        "Tax%",          "Tax Value",      "BatchNo", "ExpDate",   "Quantity",      "Rate",         "Value",
        "ItemNotes",     "SalesManCode",   "OrderNo", "DCNo",      "RateBeforeTax", "Restored Qty", "PurchaseNo",
        "PurchasePrice", "MultiGroupCode", "Checked", "MRPPrice",  "DealerPrice"};
    const QStringList lots{"Sl.",           "ItemCode",     "PurchaseNo",
                           "PurchasePrice", "ItemQuantity", "MultiItemsGroupCode",
                           "ItemAddMode",   "RestoredQty",  "SalesPrice"};
    struct Case {
        Kind kind;
        QStringList item, batch, rate, lots;
    };
    const Case cases[] = {
        {Kind::Bill,
         grid,
         {"BatchNo", "Exp.Date", "Quantity", "Sale Price", "MRP", "Dealer", "Sl."},
         {"SalePrice", "Qty", "MRP", "Dealer"},
         lots + QStringList{"GodownCode"}},
        {Kind::QuickBill,
         grid,
         {"Batch No", "Exp.Date", "Quantity", "Sale Rate", "MRP", "Dealer", "Sl."},
         {"SalePrice", "Qty", "MRP", "Dealer"},
         lots},
        {Kind::TransferOut, grid.mid(0, 24), QStringList(7, ""), QStringList(4, ""), lots},
    };
    for (const Case& c : cases) {
        SalesDocument doc(c.kind);
        SCOPED_TRACE(doc.controls().Name.toStdString());
        EXPECT_EQ(gridHeaders(doc.grdItem()), c.item);
        EXPECT_EQ(doc.grdItem().Rows(), 1);
        EXPECT_EQ(gridHeaders(doc.grdRemovedItems()), grid.mid(0, 22));
        EXPECT_EQ(gridHeaders(doc.grdBatch()), c.batch);
        EXPECT_EQ(listTitles(doc.lvwRate()), c.rate);
        EXPECT_EQ(listTitles(doc.lvwDupItem()), c.lots);
        EXPECT_EQ(listTitles(doc.lvwRemovedDupItem()), c.lots);
        EXPECT_EQ(doc.lvwFreeItemInfo().columnHeaderCount(), 7);
        // The tax engine reaches the same grid and lot lists through the controls.
        EXPECT_EQ(doc.controls().grdItem, &doc.grdItem());
        EXPECT_EQ(doc.controls().lvwDupItem, &doc.lvwDupItem());
    }
}

TEST_F(SalesDocumentTest, LotAndFreeRowsRoundTripInTheirItemsFormat) {
    struct Case {
        Kind kind;
        int itemCode;
        double quantity;
        QString quantityText;
        QString godown;  // the ninth cell, the sales bill only
    };
    const Case cases[] = {
        {Kind::Bill, 2, 2.05, "2.05", "4"},         // two boxes and five packets
        {Kind::QuickBill, 1, 3, "3", ""},           // whole units
        {Kind::TransferOut, 3, 1.25, "1.250", ""},  // three decimals
    };
    for (const Case& c : cases) {
        SalesDocument doc(c.kind);
        SCOPED_TRACE(doc.controls().Name.toStdString());
        doc.setItemUnit(c.itemCode);
        LotRow lot;
        lot.ItemCode = c.itemCode;
        lot.PurchaseNo = "P17";
        lot.PurchasePrice = 12.5;
        lot.ItemQuantity = c.quantity;
        lot.GroupCode = 3;
        lot.ItemAddMode = "2";
        lot.RestoredQty = c.quantity;
        lot.SalesPrice = 15;
        lot.GodownCode = c.kind == Kind::Bill ? 4 : 0;
        ListModel& list = doc.lvwDupItem();
        doc.addLotRow(list, lot);
        EXPECT_EQ(doc.addLotRow(list, lot), 2);
        EXPECT_EQ(list.Text(2), "2");
        EXPECT_EQ(doc.lotRow(list, 2), lot);
        EXPECT_EQ(list.SubItems(2, 3), "12.50");
        EXPECT_EQ(list.SubItems(2, 4), c.quantityText);
        EXPECT_EQ(list.SubItems(2, 7), c.quantityText);
        EXPECT_EQ(list.SubItems(2, 8), "15.00");
        EXPECT_EQ(list.SubItems(2, 9), c.godown);

        FreeRow free;
        free.BaseItemCode = kBillAmountKey;
        free.ItemCode = c.itemCode;
        free.EarningRate = 0;
        free.Quantity = c.quantity;
        free.PurchaseNo = "OP";
        free.PurchasePrice = 7.25;
        const int item = doc.addFreeRow(doc.lvwFreeItemInfo(), free);
        EXPECT_EQ(doc.freeRow(doc.lvwFreeItemInfo(), item), free);
        EXPECT_EQ(doc.lvwFreeItemInfo().Text(item), "50000");
        EXPECT_EQ(doc.lvwFreeItemInfo().SubItems(item, 3), c.quantityText);
        EXPECT_EQ(doc.lvwFreeItemInfo().SubItems(item, 6), "7.25");
    }
}

TEST_F(SalesDocumentTest, TheItemsUnitIsSetWithTheGlobalsInOneCall) {
    struct Case {
        int itemCode;
        ItemUnit unit;
    };
    const Case cases[] = {
        {2, {true, 12, 2, "0.00"}},
        {3, {false, 1, 3, "0.000"}},
        {99, {false, 1, 0, "0"}},   // no such item: whole units
        {4, {false, 1, 0, "0"}},    // sub-quantity and digits Null: whole units, as a missing item
        {5, {false, 1, 2, "0.00"}}  // sub-quantity Null: whole units in its own digits
    };
    exec("INSERT INTO ITEM (ItemCode, ItemName, SubQuantity, FormatDigits) VALUES (4, 'Loose tea', NULL, NULL)");
    exec("INSERT INTO ITEM (ItemCode, ItemName, SubQuantity, FormatDigits) VALUES (5, 'Oil', NULL, 2)");
    SalesDocument doc(Kind::Bill);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.itemCode);
        doc.setItemUnit(c.itemCode);
        EXPECT_EQ(doc.itemUnit(), c.unit);
        EXPECT_EQ(gSubQtyYN, c.unit.SubQtyYN);
        EXPECT_EQ(gSubQuantity, c.unit.SubQuantity);
        EXPECT_EQ(gFormatDigits, c.unit.FormatDigits);
        EXPECT_EQ(gQtyFormat, c.unit.QtyFormat);
    }
    // A saved unit handed back puts the globals back with it.
    const ItemUnit boxes = SalesDocument::unitOf(2);
    doc.setItemUnit(boxes);
    EXPECT_EQ(gSubQuantity, 12);
    EXPECT_EQ(gQtyFormat, "0.00");
}

// A bill of a soap line on two lots, a box line on one, and two free items earned by them.
void fillBill(SalesDocument& doc) {
    SalesBuilder b(doc);
    SalesLine soap;
    soap.itemCode = 1;
    soap.quantity = 5;
    soap.rate = 10;
    soap.group = 1;
    b.line(soap);
    b.lot(1, 1, "OP", 8, 2);
    b.lot(1, 1, "P4", 8.5, 3, 3);
    SalesLine biscuits;
    biscuits.itemCode = 2;
    biscuits.quantity = 1.06;  // a box and six packets
    biscuits.rate = 120;
    biscuits.group = 2;
    b.line(biscuits);
    b.lot(2, 2, "OP", 90, 0.10);
    b.lot(2, 2, "P5", 95, 0.08);  // 10 + 8 packets: a box and six
    b.free(1, 3, 10, 0.5, "OP", 30);
    b.free(1, 3, 10, 0.25, "P6", 31);
    b.free(kBillAmountKey, 2, 0, 0.07, "OP", 90);
    b.free(1, 2, 10, 0.07, "P5", 95);  // 7 + 7 packets on the biscuits' one free line: 1.02
}

TEST_F(SalesDocumentTest, TheInvariantCheckHoldsOnABuiltBillAndCatchesEachBreak) {
    SalesDocument doc(Kind::Bill);
    fillBill(doc);
    ASSERT_EQ(doc.invariantFaults(), QStringList());
    SalesBuilder b(doc);
    EXPECT_EQ(doc.grdItem().TextMatrix(b.freeLine(2), Quantity), "1.02");
    EXPECT_EQ(doc.grdItem().TextMatrix(b.freeLine(3), Quantity), "0.750");
    EXPECT_EQ(doc.grdItem().Rows(), 5);

    struct Break {
        const char* what;
        std::function<void(SalesDocument&)> apply;
    };
    const Break breaks[] = {
        {"a free line showing less than its rows",
         [](SalesDocument& d) { d.grdItem().setTextMatrix(SalesBuilder(d).freeLine(3), Quantity, "0.500"); }},
        {"a second free line of one item",
         [](SalesDocument& d) {
             SalesLine extra;
             extra.itemCode = 3;
             extra.quantity = 0;
             SalesBuilder(d).line(extra);
         }},
        {"a free line without rows",
         [](SalesDocument& d) { d.lvwFreeItemInfo().Remove(1), d.lvwFreeItemInfo().Remove(1); }},
        {"a free row without its line", [](SalesDocument& d) { d.grdItem().RemoveItem(SalesBuilder(d).freeLine(2)); }},
        {"lot rows short of their line", [](SalesDocument& d) { d.lvwDupItem().Remove(2); }},
        {"a lot row over its line (counted in packets)",
         [](SalesDocument& d) { d.lvwDupItem().setSubItems(4, 4, "0.09"); }},
        {"a lot row of another group", [](SalesDocument& d) { d.lvwDupItem().setSubItems(1, 5, "7"); }},
    };
    for (const Break& br : breaks) {
        SCOPED_TRACE(br.what);
        SalesDocument broken(Kind::Bill);
        fillBill(broken);
        br.apply(broken);
        EXPECT_FALSE(broken.invariantFaults().isEmpty());
    }
}

// With item-wise tax each line's tax sits in the slot the slot rule gives it; without it the charges own
// the slots and the check leaves them alone.
TEST_F(SalesDocumentTest, TheInvariantCheckHoldsTheSlotsToTheirLinesTaxesUnderItemWiseTax) {
    SlotSetup five;
    five.percent = 5.0;
    setSlot(1, five);
    SlotSetup twelve = five;
    twelve.percent = 12.5;
    setSlot(2, twelve);
    const auto bill = [](SalesDocument& doc) {
        SalesBuilder b(doc);
        SalesLine l;
        l.itemCode = 1;
        l.rate = 200;
        l.taxPercent = 5;
        l.taxValue = 10;
        b.line(l);
        l.rate = 50;
        l.taxValue = 2.5;
        b.line(l);
        l.rate = 200;
        l.taxPercent = 12.5;
        l.taxValue = 25;
        b.line(l);
    };
    CONTROLS.TaxType = true;
    SalesDocument doc(Kind::Bill);
    bill(doc);
    EXPECT_EQ(doc.controls().slotBox(1).Text, "12.50");
    EXPECT_EQ(doc.controls().slotBox(2).Text, "25.00");
    EXPECT_EQ(doc.invariantFaults(), QStringList());
    doc.controls().slotBox(2).Text = "24.99";
    EXPECT_EQ(doc.invariantFaults(), QStringList{"slot 2 holds 24.99, its lines' taxes 25.00"});

    CONTROLS.TaxType = false;
    EXPECT_EQ(doc.invariantFaults(), QStringList());
    // The transfer out has no slots to hold.
    CONTROLS.TaxType = true;
    SalesDocument transfer(Kind::TransferOut);
    bill(transfer);
    EXPECT_EQ(transfer.invariantFaults(), QStringList());
    EXPECT_EQ(loggedTotal(), 0);
}

TEST_F(SalesDocumentTest, TheModeAndHeaderTellTheViewsOnlyWhenTheyChange) {
    SalesDocument doc(Kind::QuickBill);
    QSignalSpy changed(&doc, &DocumentModel::changed);
    EXPECT_EQ(doc.Tag(), "0");
    EXPECT_EQ(doc.FormMode(), "A");
    EXPECT_TRUE(doc.ReceivedFollowsNet());
    doc.setMode(DocumentModel::Mode::Editing);
    EXPECT_EQ(doc.Tag(), "1");
    EXPECT_EQ(doc.FormMode(), "C");
    doc.setMode(DocumentModel::Mode::Editing);
    doc.setNumber("S/12");
    doc.setDate(QDate(2026, 4, 1));
    doc.setCustomerCode(7);
    doc.setSalesSeries(2);
    doc.setVatBill(false);
    doc.setVatBill(false);
    EXPECT_EQ(changed.count(), 6);
    EXPECT_EQ(doc.dtpSalesDate(), QDate(2026, 4, 1));
    EXPECT_EQ(doc.partyCode(), 7);
    EXPECT_EQ(doc.series(), 2);
    EXPECT_FALSE(doc.controls().isVAT);  // the tax engine reads the same flag
}

TEST_F(SalesDocumentTest, ThePriceModeGivesTheCaptionSuffixAndTheRateBoxColour) {
    using Mode = SalesDocument::PriceMode;
    struct Case {
        Mode mode;
        QString suffix;
        qint64 colour;
    };
    SalesDocument doc(Kind::Bill);
    for (const Case& c : {Case{Mode::Dealer, "- Dealer Price", 14993858}, Case{Mode::MRP, "- MRP", 16492264},
                          Case{Mode::Retail, "- Retail Price", kDefaultBoxColor}}) {
        doc.setPriceMode(c.mode);
        EXPECT_EQ(doc.priceCaptionSuffix(), c.suffix);
        EXPECT_EQ(doc.rateBoxColor(), c.colour);
        EXPECT_EQ(doc.txtItemRate().BackColor, c.colour);
    }
}

TEST_F(SalesDocumentTest, TheDocumentsGridsAndListsAreSoundItemModels) {
    SalesDocument doc(Kind::Bill);
    std::vector<std::unique_ptr<QAbstractItemModelTester>> testers;
    for (QAbstractItemModel* model : std::initializer_list<QAbstractItemModel*>{
             &doc.grdItem(), &doc.grdRemovedItems(), &doc.grdBatch(), &doc.lvwRate(), &doc.lvwDupItem(),
             &doc.lvwRemovedDupItem(), &doc.lvwFreeItemInfo(), &doc.lvwRemovedFreeItemInfo()})
        testers.push_back(
            std::make_unique<QAbstractItemModelTester>(model, QAbstractItemModelTester::FailureReportingMode::Fatal));
    fillBill(doc);
    doc.lvwDupItem().Remove(1);
    doc.grdItem().RemoveItem(1);
    EXPECT_GT(doc.grdItem().rowCount(), 0);
}

}  // namespace
}  // namespace kavrol::test
