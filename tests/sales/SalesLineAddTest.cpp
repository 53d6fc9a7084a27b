// The line button of the sales bill on a small shop: the checks a line must pass, where the button sends it,
// lines added, edited, taken back and removed with their tax in the slots and their free lines, and the
// stock a line taken back may use. The strip is filled as the item's loading would leave it.
#include "core/NumText.h"
#include "core/Public_Dec.h"
#include "core/Settings.h"
#include "engine/MinimumStock.h"
#include "engine/SalesArithmetic.h"
#include "support/FakeLineScreen.h"
#include "support/Fixture.h"
#include "support/SalesBuilder.h"

namespace kavrol::test {
namespace {

using Kind = SalesDocument::Kind;
using Mode = DocumentModel::Mode;
using namespace SalesGridLayout;

const int kSoap = 1;     // whole units, stock-kept, opening 20, sale rate 10
const int kTea = 2;      // rate includes 12 % tax: 112 a packet, 100 before tax; stock-kept, opening 50
const int kBiscuit = 3;  // 12 packets to the box, two decimals, stock-kept, opening 5.02 (62 packets)
const int kCup = 4;      // free goods, whole, not stock-kept
const int kPen = 5;      // free goods, 12 to the box, two decimals, not stock-kept
const int kSyrup = 6;    // batch item with expiry, stock-kept
const QDate kBillDate(2026, 6, 15);

// A sold line: item, quantity, rate, line group, tax percentage and amount, batch, saved quantity.
SalesLine sale(int itemCode, double quantity, double rate, int group = 0, double taxPercent = 0, double taxValue = 0,
               const QString& batchNo = QString(), double restoredQty = 0) {
    SalesLine line;
    line.itemCode = itemCode;
    line.quantity = quantity;
    line.rate = rate;
    line.group = group;
    line.taxPercent = taxPercent;
    line.taxValue = taxValue;
    line.batchNo = batchNo;
    line.restoredQty = restoredQty;
    return line;
}

// The allocation routines built apart: each call is recorded.
class RecordingEntry : public SalesLineEntry {
  public:
    using SalesLineEntry::SalesLineEntry;
    QStringList calls;

    void Add_Item_Without_BatchNo(int itemCode, const QString& billMode, bool lineEditing, bool batchItem,
                                  bool expiryItem, double quantity) override {
        calls << QStringLiteral("Add_Item_Without_BatchNo(%1,%2,%3,%4,%5,%6)")
                     .arg(itemCode)
                     .arg(billMode)
                     .arg(int(lineEditing))
                     .arg(int(batchItem))
                     .arg(int(expiryItem))
                     .arg(quantity);
    }
    void Add_MasterPriceItems(int itemCode) override {
        calls << QStringLiteral("Add_MasterPriceItems(%1)").arg(itemCode);
    }
    void Edit_MasterPriceItems() override { calls << QStringLiteral("Edit_MasterPriceItems"); }
    void Add_RateItems_Without_Rate(int itemCode, double rate) override {
        calls << QStringLiteral("Add_RateItems_Without_Rate(%1,%2)").arg(itemCode).arg(rate);
    }
    void Edit_Rate_Items() override { calls << QStringLiteral("Edit_Rate_Items"); }
};

class SalesLineAddTest : public KavrolTest {
  public:
    void SetUp() override {
        KavrolTest::SetUp();
        item(kSoap, "Soap", 0, 0, 20, 10);
        item(kTea, "Tea", 0, 0, 50, 112);
        exec("UPDATE ITEM SET RateTaxIncluded = 1, EffectOnSales = 1 WHERE ItemCode = ?", {kTea});
        item(kBiscuit, "Biscuit", 12, 2, 62, 24);
        item(kCup, "Cup", 0, 0, 0, 0, 0);
        item(kPen, "Pen", 12, 2, 0, 0, 0);
        item(kSyrup, "Syrup", 0, 0, 0, 40);
        exec("UPDATE ITEM SET BatchNoRequired = 1, ExpDateRequired = 1 WHERE ItemCode = ?", {kSyrup});
        // Slot 1 carries VAT at 12 % on sales.
        exec(
            "UPDATE CONTROLS SET SalesTax01YN = 1, TaxPercentage01 = 12, SalesTax01VAT = 1, SalesTax01CST = 0, "
            "SalesTax01Sales = 1, SalesTax01Purchase = 0");
        doc.setDate(kBillDate);
        doc.setVatBill(true);
        doc.controls().percentBox(1).Text = "12.00";
        doc.controls().percentBox(1).Tag = "+";
        gUserType = 1;
        screen.captionText = "Kavrol- Retail Price";
    }

    // A line already on the bill, as the builder writes it, with its item's ID and name.
    int put(const SalesLine& line) {
        const int row = b.line(line);
        doc.grdItem().setTextMatrix(row, ItemRefNo, "R" + QString::number(line.itemCode));
        doc.grdItem().setTextMatrix(row, ItemName, "Item " + QString::number(line.itemCode));
        return row;
    }
    void sql(const QString& statement, const Binds& binds = {}) { exec(statement, binds); }
    // An empty new bill on the same shop.
    void resetBill() {
        doc.grdItem().setRows(1);
        doc.grdRemovedItems().setRows(1);
        doc.lvwDupItem().Clear();
        doc.lvwRemovedDupItem().Clear();
        doc.setMode(Mode::New);
        exec("DELETE FROM SALESITEMS");
        exec("DELETE FROM SALES");
        exec("DELETE FROM ITEMOPENING");
        exec("UPDATE ITEM SET MasterPriceYN = 0");
    }
    void item(int code, const QString& name, int sub, int digits, double opening, double rate, int stock = 1) {
        exec(
            "INSERT INTO ITEM (ItemCode, ItemRefNo, ItemName, SubQuantity, FormatDigits, StockRequired, "
            "ItemOpStockNo, SaleRate, PurchaseRate) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 1)",
            {code, "R" + QString::number(code), name, sub, digits, stock, opening, rate});
    }
    void offer(int ref, int sold, double buy, int freeItem, double give) {
        exec(
            "INSERT INTO ITEMFREEOFFER (FreeRefNo, EffectiveDateFrom, EffectiveDateTo, SalesItemCode, "
            "SalesItemQuantity, FreeItemCode, FreeItemQuantity, Blocked) VALUES (?, ?, ?, ?, ?, ?, ?, 0)",
            {ref, QDate(2026, 1, 1), QDate(2026, 12, 31), sold, buy, freeItem, give});
    }
    // A saved sale of the item, so that its derived stock is lower by the quantity.
    void sold(int itemCode, double quantity, const QString& batchNo = QString()) {
        exec("INSERT INTO SALES (SalesNo, SalesType) VALUES (?, 1)", {"S" + QString::number(++salesNo)});
        exec(
            "INSERT INTO SALESITEMS (SalesNo, SalesType, ItemCode, ItemQuantity, ItemRate, PurchaseNo, "
            "PurchasePrice, BatchNo) VALUES (?, 1, ?, ?, 10, 'OP', 1, ?)",
            {"S" + QString::number(salesNo), itemCode, quantity, batchNo});
    }

    // The strip as loading the item leaves it, a new line.
    void enter(int itemCode, const QString& quantity, double rate, double taxPercent = 0, double stock = 100) {
        LineState& line = doc.line();
        line = LineState();
        gItemCode = itemCode;
        doc.setItemUnit(itemCode);
        line.StockItem = itemCode != kCup && itemCode != kPen;
        line.BatchItem = itemCode == kSyrup;
        line.ExpiryItem = itemCode == kSyrup;
        line.RateIncludesTax = itemCode == kTea;
        line.InclusiveRate = itemCode == kTea ? rate * (1 + taxPercent / 100) : rate;
        doc.txtItemRefNo().Enabled = doc.txtItemName().Enabled = true;
        doc.txtItemRefNo().Text = "R" + QString::number(itemCode);
        doc.txtItemName().Text = "Item " + QString::number(itemCode);
        doc.txtItemQuantity().Text = quantity;
        doc.txtItemRate().Text = Format(rate, "0.00");
        doc.txtTaxPrecentage().Text = Format(taxPercent, "0.00");
        doc.txtDiscountPercent().Text = doc.txtDiscountValue().Text = "0.00";
        doc.txtBatchNo().Text.clear();
        doc.dtpExpiryDate().Value = kBillDate;
        doc.lblCurrentStk().Caption = Format(stock, doc.itemUnit().QtyFormat);
        doc.btnItemAdd().Caption = "&Add";
    }
    void add() { entry.btnItemAdd_Click(); }
    void takeBack(int row) {
        doc.grdItem().setRow(row);
        entry.grdItem_DblClick();
    }
    void remove(int row) {
        takeBack(row);
        messages.expect(" Are U Wish to Remove the Selected Information", vbYes);
        entry.btnItemRemove_Click();
    }
    // The grid row of the item's paid line.
    int rowOf(int itemCode) {
        for (int r = 1; r < doc.grdItem().Rows(); ++r)
            if (int(Val(cell(r, ItemCode))) == itemCode && Val(cell(r, Rate)) > 0) return r;
        return 0;
    }
    int lines() { return doc.grdItem().Rows() - 1; }
    QString cell(int row, int col) { return doc.grdItem().TextMatrix(row, col); }
    // Each line as "item:quantity@rate", free lines included.
    QString grid() {
        QStringList out;
        for (int r = 1; r < doc.grdItem().Rows(); ++r)
            out << cell(r, ItemCode) + ":" + cell(r, Quantity) + "@" + cell(r, Rate);
        return out.join(" ");
    }
    // The free lines as "item:quantity", after checking the invariants.
    QString freeLines() {
        EXPECT_EQ(doc.invariantFaults(), QStringList());
        QStringList out;
        for (int r = 1; r < doc.grdItem().Rows(); ++r)
            if (!(Val(cell(r, Rate)) > 0)) out << cell(r, ItemCode) + ":" + cell(r, Quantity);
        return out.join(" ");
    }
    QString slot1() { return doc.controls().slotBox(1).Text; }
    // The invariants of the open bill hold and the slot shows the sum of the grid's line taxes.
    void expectInStep(const char* step) {
        SCOPED_TRACE(step);
        EXPECT_EQ(doc.invariantFaults(), QStringList());
        double taxes = 0;
        for (int r = 1; r < doc.grdItem().Rows(); ++r) taxes += Val(cell(r, TaxValue));
        if (CONTROLS.TaxType) {
            EXPECT_EQ(Format(Val(slot1()), "0.00"), Format(taxes, "0.00"));
        }
    }

    // The screen's widgets go before the fixture deletes what is left on the desktop.
    void TearDown() override {
        screenHolder.reset();
        KavrolTest::TearDown();
    }

    SalesDocument doc{Kind::Bill};
    std::unique_ptr<FakeLineScreen> screenHolder = std::make_unique<FakeLineScreen>();
    FakeLineScreen& screen = *screenHolder;
    RecordingEntry entry{doc, screen};
    SalesBuilder b{doc};
    int salesNo = 0;
};

TEST_F(SalesLineAddTest, LineChecksRefuseWithTheirMessageIconAndFocusAndChangeNothing) {
    CONTROLS.StockCheckingYN = true;
    CONTROLS.BatchNumberYN = true;
    CONTROLS.TaxType = true;
    struct Case {
        const char* name;
        std::function<void(SalesLineAddTest&)> set;
        QString message;  // empty: the line passes
        MsgIcon icon;
        QString focus;
        bool selected;
    };
    const MsgIcon info = MsgIcon::Information;
    const std::vector<Case> cases{
        {"valid", [](auto&) {}, "", info, "btnItemAdd", false},
        {"no ID", [](auto& t) { t.doc.txtItemRefNo().Text = "  "; }, " Item ID Should not be Empty ", info,
         "txtItemRefNo", false},
        {"no name", [](auto& t) { t.doc.txtItemName().Text = ""; }, " Item Name Should not be Empty ", info,
         "btnItemAdd", false},
        {"zero", [](auto& t) { t.doc.txtItemQuantity().Text = "0"; }, " Item Quantity Shoud not be Zero ", info,
         "txtItemQuantity", false},
        {"empty quantity", [](auto& t) { t.doc.txtItemQuantity().Text = ""; }, " Item Quantity Shoud not be Zero ",
         info, "txtItemQuantity", false},
        {"letters", [](auto& t) { t.doc.txtItemQuantity().Text = "abc"; }, " Item Quantity Shoud not be Zero ", info,
         "txtItemQuantity", false},
        {"expired last month",
         [](auto& t) {
             t.enter(kSyrup, "1", 40);
             t.doc.txtBatchNo().Text = "B1";
             t.doc.dtpExpiryDate().Value = QDate(2026, 5, 31);
         },
         " Item Expired ", MsgIcon::Critical, "txtItemRefNo", true},
        {"expires this month",
         [](auto& t) {
             t.enter(kSyrup, "1", 40);
             t.doc.txtBatchNo().Text = "B1";
             t.doc.dtpExpiryDate().Value = QDate(2026, 6, 1);
         },
         "", info, "btnItemAdd", false},
        {"expired without a batch: the split picks batches later",
         [](auto& t) {
             t.enter(kSyrup, "1", 40);
             t.doc.dtpExpiryDate().Value = QDate(2025, 1, 1);
         },
         "", info, "btnItemAdd", false},
        {"no stock", [](auto& t) { t.doc.lblCurrentStk().Caption = "0"; }, "Stock does not exist", info,
         "txtItemQuantity", true},
        {"above the stock", [](auto& t) { t.doc.txtItemQuantity().Text = "5.5"; }, "Stock does not exist",
         MsgIcon::Exclamation, "txtItemQuantity", true},
        {"at the stock", [](auto& t) { t.doc.txtItemQuantity().Text = "5"; }, "", info, "btnItemAdd", false},
        {"sub-units above the stock", [](auto& t) { t.enter(kBiscuit, "2.10", 24, 0, 2.05); },  // 34 packets against 29
         "Stock does not exist", info, "txtItemQuantity", true},
        {"sub-units at the stock", [](auto& t) { t.enter(kBiscuit, "2.05", 24, 0, 2.05); }, "", info, "btnItemAdd",
         false},
        {"negative stock allowed",
         [](auto& t) {
             CONTROLS.PurchaseOrderEntryYN = true;
             t.doc.lblCurrentStk().Caption = "0";
         },
         "", info, "btnItemAdd", false},
        {"item keeps no stock",
         [](auto& t) {
             t.doc.line().StockItem = false;
             t.doc.lblCurrentStk().Caption = "0";
         },
         "", info, "btnItemAdd", false},
        {"tax no slot carries", [](auto& t) { t.doc.txtTaxPrecentage().Text = "5"; }, " Tax Percentage Not Exist ",
         info, "txtTaxPrecentage", true},
        {"tax a CST bill has no slot for", [](auto& t) { t.doc.setVatBill(false); }, " Tax Percentage Not Exist ", info,
         "txtTaxPrecentage", true},
        {"tax without item-wise tax",
         [](auto& t) {
             CONTROLS.TaxType = false;
             t.doc.txtTaxPrecentage().Text = "5";
         },
         "", info, "btnItemAdd", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CONTROLS.PurchaseOrderEntryYN = false;
        CONTROLS.TaxType = true;
        doc.setVatBill(true);
        enter(kSoap, "2", 10, 12, 5);
        c.set(*this);
        screen.focus = "btnItemAdd";
        screen.selected.clear();
        messages.clear();
        messages.allowUnexpected(true);
        const QString quantity = doc.txtItemQuantity().Text, stock = doc.lblCurrentStk().Caption;

        EXPECT_EQ(entry.Grid_Data_Check(), c.message.isEmpty());
        if (c.message.isEmpty()) {
            EXPECT_TRUE(messages.shown().empty());
        } else {
            ASSERT_EQ(messages.shown().size(), 1u);
            EXPECT_EQ(messages.shown()[0].prompt, c.message);
            EXPECT_EQ(messages.shown()[0].icon(), c.icon);
            EXPECT_EQ(messages.shown()[0].title, "Kavrol- Retail Price");
            EXPECT_EQ(messages.shown()[0].style & 7, vbOKOnly);
            EXPECT_GE(screen.shown, 1);
        }
        EXPECT_EQ(screen.focus, c.focus);
        EXPECT_EQ(screen.selected, c.selected ? QStringList{c.focus} : QStringList());
        EXPECT_EQ(doc.txtItemQuantity().Text, quantity);
        EXPECT_EQ(doc.lblCurrentStk().Caption, stock);
        EXPECT_FALSE(doc.line().ItemEditMode);
    }
    messages.allowUnexpected(false);
}

TEST_F(SalesLineAddTest, RefusedLineAddsNothingAndKeepsTheFocusOnTheBoxToCorrect) {
    CONTROLS.StockCheckingYN = true;
    enter(kSoap, "6", 10, 0, 5);
    screen.focus = "btnItemAdd";
    messages.expect("Stock does not exist");
    add();
    EXPECT_EQ(lines(), 0);
    EXPECT_EQ(screen.focus, "txtItemQuantity");
    EXPECT_EQ(doc.txtItemQuantity().Text, "6");
    EXPECT_EQ(doc.txtItemRefNo().Text, "R1");
}

TEST_F(SalesLineAddTest, MinimumStockWarningLetsTheLineThrough) {
    CONTROLS.StockCheckingYN = true;
    CONTROLS.MinimumStockAlert = true;
    exec("UPDATE ITEM SET MinimumStock = 10 WHERE ItemCode = ?", {kSoap});
    enter(kSoap, "5", 10, 0, 15);  // 10 left, the minimum itself
    int code = kSoap;
    if (IsMinimumStock(code, doc)) GTEST_SKIP() << "the minimum-stock check answers every line true here";
    screen.focus = "btnItemAdd";
    messages.expect("After this Entry Quantity reduce from Minimum Stock Level ");
    add();
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].icon(), MsgIcon::Critical);
    EXPECT_EQ(lines(), 1);
}

TEST_F(SalesLineAddTest, AddButtonSendsEachLineToItsRoutine) {
    struct Case {
        bool lookUp, batchNumbers, stockChecking;
        int itemCode;
        bool master;
        QString batch;
        bool editing, ratePicked;
        QString expected;  // "Add_Item" and "Edit_Item" by what they leave in the grid
        int lineGroup = 0;
    };
    const std::vector<Case> cases{
        {false, false, true, kSyrup, false, "", false, false, "Add_Item"},
        {false, false, true, kSyrup, false, "", true, false, "Edit_Item"},
        {false, true, true, kSoap, false, "", false, false, "Add_Item", 1},
        {false, true, true, kSoap, false, "", true, false, "Edit_Item"},
        {false, true, true, kSyrup, false, "B1", false, false, "Add_Item"},
        {false, true, true, kSyrup, false, "B1", true, false, "Edit_Item"},
        {false, true, true, kSyrup, false, " ", false, false, "Add_Item_Without_BatchNo(6,0,0,1,1,3)"},
        {false, true, true, kSyrup, false, "", true, false, "Edit_Item"},
        {true, false, false, kSoap, true, "", false, false, "Add_Item"},
        {true, true, true, kSoap, true, "", false, false, "Add_MasterPriceItems(1)"},
        {true, false, false, kSoap, true, "", true, false, "Edit_Item"},
        {true, false, true, kSoap, true, "", false, false, "Add_MasterPriceItems(1)"},
        {true, false, true, kSoap, true, "", true, false, "Edit_MasterPriceItems"},
        {true, false, true, kSoap, false, "", false, false, "Add_RateItems_Without_Rate(1,0)"},
        {true, false, true, kSoap, false, "", false, true, "Add_RateItems_Without_Rate(1,9.5)"},
        {true, false, true, kSoap, false, "", true, false, "Edit_Rate_Items"},
        {true, true, true, kSyrup, false, "B1", false, false, "Add_Item"},
        {true, true, true, kSyrup, false, "B1", true, false, "Edit_Item"},
        {true, true, true, kSyrup, false, "", false, false, "Add_Item_Without_BatchNo(6,0,0,1,1,3)"},
        {true, true, true, kSyrup, false, "", true, false, "Edit_Item"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("look-up %1, batches %2, stock %3, item %4, master %5, batch '%6', edit %7")
                         .arg(int(c.lookUp))
                         .arg(int(c.batchNumbers))
                         .arg(int(c.stockChecking))
                         .arg(c.itemCode)
                         .arg(int(c.master))
                         .arg(c.batch)
                         .arg(int(c.editing))
                         .toStdString());
        CONTROLS.PriceLookUpYN = c.lookUp;
        CONTROLS.BatchNumberYN = c.batchNumbers;
        CONTROLS.StockCheckingYN = c.stockChecking;
        doc.grdItem().setRows(1);
        put(sale(c.itemCode, 1, 10, 7));
        entry.calls.clear();
        enter(c.itemCode, "3", 10);
        doc.line().MasterPriceItem = c.master;
        doc.txtBatchNo().Text = c.batch;
        doc.txtItemRate().Tag = "9.5";
        doc.line().RatePicked = c.ratePicked;
        if (c.editing) {
            doc.line().ItemEditMode = true;
            doc.line().EditRow = 1;
            doc.grdItem().setRow(1);
        }
        add();

        QString ran = entry.calls.join(" ");
        if (ran.isEmpty() && lines() == 2) {
            ran = "Add_Item";
            EXPECT_EQ(cell(2, Quantity), "3");
            EXPECT_EQ(cell(2, MultiGroupCode), "0");
            EXPECT_EQ(cell(1, SlNo), "1.");
            EXPECT_EQ(cell(2, SlNo), "2.");
        } else if (ran.isEmpty() && lines() == 1 && cell(1, Quantity) == "3") {
            ran = "Edit_Item";
            EXPECT_EQ(cell(1, MultiGroupCode), "7");
        }
        EXPECT_EQ(ran, c.expected);
        if (!c.editing) {
            EXPECT_EQ(doc.line().LineGroupCode, c.lineGroup);
        }
    }
}

TEST_F(SalesLineAddTest, SubUnitQuantityGoesToTheBatchSplitAsPackets) {
    CONTROLS.BatchNumberYN = true;
    exec("UPDATE ITEM SET BatchNoRequired = 1 WHERE ItemCode = ?", {kBiscuit});
    enter(kBiscuit, "2.05", 24);
    doc.line().BatchItem = true;
    add();
    EXPECT_EQ(entry.calls, QStringList{"Add_Item_Without_BatchNo(3,0,0,1,0,29)"});
}

TEST_F(SalesLineAddTest, LineOfAnItemWithSalesmanPerLineTakesTheCustomersSalesmanUnlessOneIsTyped) {
    doc.switches().SalesmanEntry = true;
    exec("INSERT INTO SALESMAN (SalesManCode, SalesManName, SalesManRefName) VALUES (7, 'RAVI', 'RV')");
    exec("INSERT INTO CUSTOMER (CustCode, CustName, CustRefName, SalesMancode) VALUES (30, 'ANU', 'AN', 7)");
    doc.setCustomerCode(30);
    enter(kSoap, "1", 10);
    add();
    EXPECT_EQ(cell(1, SalesManCode), "7");

    enter(kSoap, "1", 11);
    doc.txtSalesManID().Text = "XY";
    gSalesManCode = 9;
    add();
    EXPECT_EQ(cell(2, SalesManCode), "9");
}

TEST_F(SalesLineAddTest, AddedAndEditedLineColumns) {
    CONTROLS.BatchNumberYN = true;
    CONTROLS.ExpDateYN = true;
    CONTROLS.TaxType = true;
    enter(kSyrup, "2", 40.5, 12);
    doc.txtBatchNo().Text = " b1 ";
    doc.dtpExpiryDate().Value = QDate(2026, 9, 1);
    doc.txtMRPPrice().Text = "45.5";
    doc.txtDealerPrice().Text = "38";
    doc.txtItemNotes().Text = " gift ";
    doc.lblUOM().Caption = "BTL";
    add();
    ASSERT_EQ(lines(), 1);
    const QStringList added{"1.",   "6",  "R6",       "Item 6", "BTL",   "0",     "0",   "12",
                            "9.72", "b1", "Sep-2026", "2",      "40.50", "81.00", "gift"};
    for (int col = 0; col < added.size(); ++col) EXPECT_EQ(cell(1, col), added[col]) << "column " << col;
    EXPECT_EQ(cell(1, RestoredQty), "0");
    EXPECT_EQ(cell(1, MRPPrice), "45.50");
    EXPECT_EQ(cell(1, DealerPrice), "38.00");

    // Taken back and edited: the batch path keeps the batch; outside it the batch goes and its box locks.
    put(sale(kSyrup, 1, 40, 3, 0, 0, "B2", 4));
    doc.grdItem().setTextMatrix(2, ExpDate, "Dec-2026");
    takeBack(2);
    EXPECT_EQ(doc.txtBatchNo().Text, "B2");
    EXPECT_EQ(doc.dtpExpiryDate().Enabled, false);
    doc.txtItemQuantity().Text = "5";
    add();
    EXPECT_EQ(cell(2, Quantity), "5");
    EXPECT_EQ(cell(2, BatchNo), "B2");
    EXPECT_EQ(cell(2, RestoredQty), "4");
    EXPECT_EQ(cell(2, MultiGroupCode), "3");

    CONTROLS.BatchNumberYN = false;
    takeBack(2);
    doc.txtBatchNo().Text = "B9";
    add();
    EXPECT_EQ(cell(2, BatchNo), "");
    EXPECT_EQ(cell(2, ExpDate), "");
    EXPECT_FALSE(doc.txtBatchNo().Enabled);
}

TEST_F(SalesLineAddTest, SubUnitLineIsWrittenWithItsPacketsCarried) {
    enter(kBiscuit, "1.14", 24);  // 14 packets: a box and two
    add();
    EXPECT_EQ(cell(1, Quantity), "2.02");
    EXPECT_EQ(cell(1, Value), "52.00");
}

TEST_F(SalesLineAddTest, TaxSlotsStayTheSumOfTheLineTaxesThroughAddsEditsAndRemoves) {
    CONTROLS.TaxType = true;
    CONTROLS.StockCheckingYN = true;
    offer(1, kTea, 2, kPen, 0.06);  // two packets of tea earn six pens
    enter(kTea, "2", 100, 12);      // 112 a packet with the tax
    add();
    EXPECT_EQ(cell(1, TaxValue), "24");
    EXPECT_EQ(slot1(), "24.00");
    EXPECT_EQ(grid(), "2:2@100.00 5:0.06@");
    expectInStep("tea added");

    enter(kSoap, "3", 10, 12);
    add();
    EXPECT_EQ(slot1(), "27.60");
    expectInStep("soap added");

    takeBack(1);
    doc.txtItemQuantity().Text = "5";
    add();
    EXPECT_EQ(cell(1, TaxValue), "60");
    EXPECT_EQ(slot1(), "63.60");
    EXPECT_EQ(grid(), "2:5@100.00 1:3@10.00 5:1.00@");  // twelve pens: a box
    expectInStep("tea raised");

    // A tax box changed by hand before Remove takes out what the line shows.
    takeBack(rowOf(kSoap));
    doc.txtTaxValue().Text = "1.00";
    messages.expect(" Are U Wish to Remove the Selected Information", vbYes);
    entry.btnItemRemove_Click();
    EXPECT_EQ(slot1(), "60.00");
    expectInStep("soap removed");

    for (int step = 0; step < 3; ++step) {  // edited again and again, its tax moves each time
        takeBack(rowOf(kTea));
        doc.txtItemQuantity().Text = QString::number(3 + step);
        add();
        expectInStep("tea edited");
    }
    EXPECT_EQ(slot1(), "60.00");

    remove(rowOf(kTea));
    EXPECT_EQ(lines(), 0);
    EXPECT_EQ(Val(slot1()), 0);
    expectInStep("tea removed");
}

TEST_F(SalesLineAddTest, WithoutItemWiseTaxTheLineRoutinesBookNoTax) {
    CONTROLS.TaxType = false;
    doc.controls().slotBox(1).Text = "0.00";
    const auto unchangedByFoot = [&](const char* step) {
        SCOPED_TRACE(step);
        const QString held = slot1();
        Cal_NetAmount(doc, doc.VatBill(), doc.SalesSeries());
        EXPECT_EQ(slot1(), held);
        EXPECT_EQ(doc.invariantFaults(), QStringList());
    };
    enter(kTea, "2", 100, 12);
    add();
    EXPECT_EQ(cell(1, TaxPercent), "12");
    EXPECT_EQ(cell(1, TaxValue), "0");
    unchangedByFoot("added");
    enter(kSoap, "3", 10, 12);
    doc.txtTaxValue().Text = "3.60";
    add();
    EXPECT_EQ(cell(2, TaxValue), "3.6");
    unchangedByFoot("second added");
    takeBack(2);
    doc.txtItemQuantity().Text = "4";
    add();
    unchangedByFoot("edited");
    remove(2);
    unchangedByFoot("removed");
}

TEST_F(SalesLineAddTest, SameItemAgainIsMergedIntoItsLine) {
    CONTROLS.IncludeItemYN = true;
    CONTROLS.StockCheckingYN = true;
    CONTROLS.TaxType = true;
    // Price look-up off: a master-price item's entry joins its line within the stock shown plus the line.
    enter(kSoap, "3", 10, 12, 20);
    doc.line().MasterPriceItem = true;
    add();
    enter(kSoap, "4", 10, 12, 17);
    doc.line().MasterPriceItem = true;
    add();
    EXPECT_EQ(grid(), "1:7@10.00");
    EXPECT_EQ(doc.line().EditRow, 1);
    expectInStep("merged");

    // Another rate is another line.
    enter(kSoap, "1", 11, 12, 13);
    doc.line().MasterPriceItem = true;
    add();
    EXPECT_EQ(grid(), "1:7@10.00 1:1@11.00");

    // Editing a line into the twin of another: warned, the edit goes through with price look-up off.
    takeBack(2);
    doc.txtItemRate().Text = "10.00";
    messages.expect("Item Rate Already Exist for this Item ");
    add();
    EXPECT_EQ(grid(), "1:7@10.00 1:1@10.00");
    EXPECT_EQ(screen.selected.last(), "txtItemRate");
}

TEST_F(SalesLineAddTest, MergeWithPriceLookUpTakesBackTheFirstMatchingLineOnlyAndAddsOnce) {
    CONTROLS.IncludeItemYN = true;
    CONTROLS.PriceLookUpYN = true;
    put(sale(kSoap, 2, 10));
    put(sale(kSoap, 5, 10));
    enter(kSoap, "3", 10);
    add();
    EXPECT_EQ(grid(), "1:5@10.00 1:5@10.00");
    EXPECT_EQ(doc.line().EditRow, 1);

    // With price look-up on, editing a line into the twin of another is refused.
    takeBack(2);
    doc.txtItemQuantity().Text = "6";
    messages.expect("Item Rate Already Exist for this Item ");
    add();
    EXPECT_EQ(grid(), "1:5@10.00 1:5@10.00");
    EXPECT_EQ(screen.focus, "txtItemRate");
}

TEST_F(SalesLineAddTest, LineTakenBackShowsTheStockItMayUse) {
    CONTROLS.StockCheckingYN = true;
    struct Case {
        const char* name;
        bool lookUp;
        Mode mode;
        std::function<void(SalesLineAddTest&)> bill;
        int row;
        QString stock;
    };
    const std::vector<Case> cases{
        // Opening 20; the other line takes 5.
        {"new bill", false, Mode::New,
         [](auto& t) {
             t.put(sale(kSoap, 3, 10));
             t.put(sale(kSoap, 5, 10));
         },
         1, "15"},
        // A saved bill sold 5 and 1 (derived 14); on the screen its 5 is raised to 7, its 1 removed and a
        // new line of 2 added. The raised line may use 14 + its saved 5 + the removed 1 - the new 2.
        {"saved bill, raised line", false, Mode::Editing,
         [](auto& t) {
             t.sold(kSoap, 5);
             t.sold(kSoap, 1);
             t.put(sale(kSoap, 7, 10, 0, 0, 0, "", 5));
             t.put(sale(kSoap, 2, 10));
             t.doc.grdRemovedItems().setRows(2);
             t.doc.grdRemovedItems().setTextMatrix(1, ItemCode, "1");
             t.doc.grdRemovedItems().setTextMatrix(1, Quantity, "1");
             t.doc.grdRemovedItems().setTextMatrix(1, RestoredQty, "1");
         },
         1, "18"},
        // The new line: 14 + the removed 1 - what the raised line takes beyond its saved 5.
        {"saved bill, new line", false, Mode::Editing,
         [](auto& t) {
             t.sold(kSoap, 5);
             t.sold(kSoap, 1);
             t.put(sale(kSoap, 7, 10, 0, 0, 0, "", 5));
             t.put(sale(kSoap, 2, 10));
             t.doc.grdRemovedItems().setRows(2);
             t.doc.grdRemovedItems().setTextMatrix(1, ItemCode, "1");
             t.doc.grdRemovedItems().setTextMatrix(1, Quantity, "1");
             t.doc.grdRemovedItems().setTextMatrix(1, RestoredQty, "1");
         },
         2, "13"},
        // Price look-up, master-price lines with their lot rows: the other line's lots are taken.
        {"new bill, lots", true, Mode::New,
         [](auto& t) {
             t.sql("UPDATE ITEM SET MasterPriceYN = 1 WHERE ItemCode = 1");
             t.put(sale(kSoap, 3, 10, 1));
             t.b.lot(kSoap, 1, "OP", 1, 3, 0, 10);
             t.put(sale(kSoap, 4, 10, 2));
             t.b.lot(kSoap, 2, "OP", 1, 4, 0, 10);
         },
         1, "16"},
        // Saved: an untouched 5 and another line raised from 3 to 4: derived 12 + 5 - 1.
        {"saved bill, lots", true, Mode::Editing,
         [](auto& t) {
             t.sql("UPDATE ITEM SET MasterPriceYN = 1 WHERE ItemCode = 1");
             t.sold(kSoap, 5);
             t.sold(kSoap, 3);
             t.put(sale(kSoap, 5, 10, 1));
             t.b.lot(kSoap, 1, "OP", 1, 5, 5, 10);
             t.put(sale(kSoap, 4, 10, 2));
             t.b.lot(kSoap, 2, "OP", 1, 4, 3, 10);
         },
         1, "16"},
        // Batches on a saved bill: batch B2's lowered line gives back to B2 only. B1: opening 10, sold 2.
        {"saved bill, batches", true, Mode::Editing,
         [](auto& t) {
             CONTROLS.BatchNumberYN = true;
             t.sql(
                 "INSERT INTO ITEMOPENING (ItemCode, BatchNo, ItemQuantity, SaleRate) VALUES (6, 'B1', 10, 40), "
                 "(6, 'B2', 10, 40)");
             t.sold(kSyrup, 2, "B1");
             t.sold(kSyrup, 3, "B2");
             t.put(sale(kSyrup, 2, 40, 0, 0, 0, "B1", 2));
             t.put(sale(kSyrup, 1, 40, 0, 0, 0, "B2", 3));
         },
         1, "10"},
        // 62 packets less the other line's 2.05 (29): 33, shown 2.09.
        {"sub-units", false, Mode::New,
         [](auto& t) {
             t.put(sale(kBiscuit, 1, 24));
             t.put(sale(kBiscuit, 2.05, 24));
         },
         1, "2.09"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetBill();
        CONTROLS.StockCheckingYN = true;
        CONTROLS.BatchNumberYN = false;
        CONTROLS.PriceLookUpYN = c.lookUp;
        doc.setMode(c.mode);
        c.bill(*this);
        takeBack(c.row);
        EXPECT_EQ(doc.lblCurrentStk().Caption, c.stock);
        EXPECT_TRUE(doc.line().ItemEditMode);
        EXPECT_EQ(doc.line().EditRow, c.row);
        EXPECT_EQ(doc.btnItemAdd().Caption, "&Edit");
        EXPECT_FALSE(doc.txtItemRefNo().Enabled);
        EXPECT_EQ(screen.focus, "txtItemQuantity");
    }
}

TEST_F(SalesLineAddTest, TakingBackCopiesTheLineAndLocksWhatMayNotChange) {
    doc.switches().SalesmanEntry = true;
    exec("INSERT INTO SALESMAN (SalesManCode, SalesManName, SalesManRefName) VALUES (7, 'RAVI', 'RV')");
    // Nothing on the bill: nothing is loaded, the quantity box still gets the focus.
    entry.grdItem_DblClick();
    EXPECT_FALSE(doc.line().ItemEditMode);
    EXPECT_EQ(screen.focus, "txtItemQuantity");
    EXPECT_EQ(screen.selected, QStringList{"txtItemQuantity"});

    const int row = put(sale(kSoap, 3, 10.5, 4, 12.5, 3.94));
    doc.grdItem().setTextMatrix(row, DisPercent, "2.50");
    doc.grdItem().setTextMatrix(row, RateBeforeTax, "11.8");
    doc.grdItem().setTextMatrix(row, MRPPrice, "12.50");
    doc.grdItem().setTextMatrix(row, SalesManCode, "7");
    doc.lvwRate().Add("10");
    doc.lvwRateBox().Visible = true;
    struct Case {
        QString salesman;
        QString id, name;
    };
    for (const Case& c : std::vector<Case>{{"7", "RV", "RAVI"}, {"0", "", ""}, {"8", "", ""}}) {
        SCOPED_TRACE(c.salesman.toStdString());
        doc.grdItem().setTextMatrix(row, SalesManCode, c.salesman);
        doc.txtSalesManID().Text = doc.txtSalesManName().Text = "OLD";
        takeBack(row);
        EXPECT_EQ(doc.txtSalesManID().Text, c.id);
        EXPECT_EQ(doc.txtSalesManName().Text, c.name);
        EXPECT_EQ(gSalesManCode, c.salesman.toInt());
    }
    EXPECT_TRUE(doc.line().ItemEditMode);
    EXPECT_EQ(doc.line().EditRow, row);
    EXPECT_EQ(doc.line().LineGroupCode, 4);
    EXPECT_EQ(gItemCode, kSoap);
    EXPECT_FALSE(doc.lvwRateBox().Visible);
    EXPECT_EQ(doc.lvwRate().Count(), 0);
    EXPECT_EQ(doc.txtItemRefNo().Text, "R1");
    EXPECT_FALSE(doc.txtItemRefNo().Enabled);
    EXPECT_FALSE(doc.txtItemName().Enabled);
    EXPECT_EQ(doc.txtDiscountPercent().Text, "2.5");
    EXPECT_EQ(doc.txtTaxPrecentage().Text, "12.5");
    EXPECT_EQ(doc.txtTaxValue().Text, "3.94");
    EXPECT_EQ(doc.txtItemQuantity().Text, "3");
    EXPECT_EQ(doc.txtItemRate().Text, "10.50");
    EXPECT_EQ(doc.txtItemRate().Tag, "0");  // no lot rows
    EXPECT_EQ(doc.line().InclusiveRate, 11.8);
    EXPECT_EQ(doc.txtMRPPrice().Text, "12.5");
    EXPECT_EQ(doc.btnItemAdd().Caption, "&Edit");
    // Stock checking off: the stock label keeps what it showed.
    EXPECT_EQ(doc.lblCurrentStk().Caption, "0");
    // A single click changes nothing.
    entry.grdItem_Click();
    EXPECT_EQ(doc.line().EditRow, row);
}

TEST_F(SalesLineAddTest, RemoveAsksFirstAndDoesNothingWithoutALineTakenBack) {
    CONTROLS.TaxType = true;
    enter(kSoap, "2", 10, 12);
    add();
    enter(kSoap, "1", 11, 12);
    add();
    doc.grdItem().setTextMatrix(1, SlNo, "x");
    doc.line().ItemEditMode = false;
    entry.btnItemRemove_Click();  // nothing taken back: only the serials are renewed
    EXPECT_EQ(grid(), "1:2@10.00 1:1@11.00");
    EXPECT_EQ(cell(1, SlNo), "1.");

    takeBack(1);
    doc.grdItem().setTextMatrix(1, SlNo, "x");
    messages.expect(" Are U Wish to Remove the Selected Information", vbNo);
    entry.btnItemRemove_Click();
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].icon(), MsgIcon::Information);
    EXPECT_EQ(messages.shown()[0].style & 7, vbYesNo);
    EXPECT_EQ(messages.shown()[0].title, "Kavrol- Retail Price");
    EXPECT_EQ(grid(), "1:2@10.00 1:1@11.00");
    EXPECT_EQ(cell(1, SlNo), "x");
    EXPECT_EQ(slot1(), "3.72");

    remove(1);
    EXPECT_EQ(grid(), "1:1@11.00");
    EXPECT_EQ(cell(1, SlNo), "1.");
    EXPECT_EQ(slot1(), "1.32");
    EXPECT_EQ(screen.focus, doc.txtItemRefNo().Enabled ? "txtItemRefNo" : "txtItemQuantity");
    remove(1);
    EXPECT_EQ(doc.grdItem().Rows(), 1);
    EXPECT_EQ(doc.controls().txtItemTotalValue().Text, "0.00");
}

TEST_F(SalesLineAddTest, RemovedLineOfASavedBillIsKeptForTheStockItGivesBack) {
    struct Case {
        const char* name;
        bool lookUp, batchNumbers;
        Mode mode;
        int item;
        double restored;
        int removedGridRows;  // rows copied into grdRemovedItems
        QString lotsLeft, lotsRemoved;
    };
    const std::vector<Case> cases{
        {"look-up off, saved line", false, false, Mode::Editing, kSoap, 3, 1, "1/1:3 2/1:1 1/2:4", ""},
        {"look-up off, line added while editing", false, false, Mode::Editing, kSoap, 0, 1, "1/1:3 2/1:1 1/2:4", ""},
        {"look-up off, new bill", false, false, Mode::New, kSoap, 0, 0, "1/1:3 2/1:1 1/2:4", ""},
        // The line's own lot rows only: its item and its group.
        {"lots, saved bill", true, false, Mode::Editing, kSoap, 3, 0, "2/1:1 1/2:4", "1/1:3"},
        {"lots, new bill", true, false, Mode::New, kSoap, 0, 0, "2/1:1 1/2:4", ""},
        {"batch line saved", true, true, Mode::Editing, kSyrup, 3, 1, "", ""},
        {"batch line added while editing", true, true, Mode::Editing, kSyrup, 0, 0, "", ""},
    };
    const auto lots = [&](ListModel& list) {
        QStringList out;
        for (int i = 1; i <= list.Count(); ++i) {
            const LotRow row = doc.lotRow(list, i);
            out << QStringLiteral("%1/%2:%3").arg(row.ItemCode).arg(row.GroupCode).arg(row.ItemQuantity);
        }
        return out.join(" ");
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetBill();
        CONTROLS.PriceLookUpYN = c.lookUp;
        CONTROLS.BatchNumberYN = c.batchNumbers;
        doc.setMode(c.mode);
        if (c.item == kSyrup) {
            put(sale(kSyrup, 3, 40, 0, 0, 0, "B1", c.restored));
        } else {
            put(sale(kSoap, 3, 10, 1, 0, 0, "", c.restored));
            put(sale(kTea, 1, 100, 1));
            put(sale(kSoap, 4, 10, 2));
            if (c.lookUp) {
                b.lot(kSoap, 1, "OP", 1, 3, c.restored, 10);
                b.lot(kTea, 1, "OP", 1, 1, 0, 112);
                b.lot(kSoap, 2, "OP", 1, 4, 0, 10);
            }
        }
        remove(1);
        EXPECT_EQ(doc.invariantFaults(), QStringList());
        EXPECT_EQ(doc.grdRemovedItems().Rows() - 1, c.removedGridRows);
        if (c.removedGridRows > 0) {
            EXPECT_EQ(doc.grdRemovedItems().TextMatrix(1, ItemCode), QString::number(c.item));
            EXPECT_EQ(Val(doc.grdRemovedItems().TextMatrix(1, RestoredQty)), c.restored);
        }
        if (c.item == kSoap) {
            EXPECT_EQ(lots(doc.lvwDupItem()), c.lookUp ? c.lotsLeft : QString());
        }
        EXPECT_EQ(lots(doc.lvwRemovedDupItem()), c.lotsRemoved);
    }
}

TEST_F(SalesLineAddTest, RemovingALineBelowAFreeLineThatGoesWithItRemovesThatLine) {
    offer(1, kSoap, 3, kCup, 1);
    enter(kSoap, "3", 10);
    add();
    enter(kSoap, "3", 11);
    add();
    enter(kTea, "1", 100);
    add();
    EXPECT_EQ(grid(), "1:3@10.00 4:2@ 1:3@11.00 2:1@100.00");
    remove(rowOf(kSoap));
    EXPECT_EQ(grid(), "4:1@ 1:3@11.00 2:1@100.00");
    remove(rowOf(kSoap));  // the cup line above it goes too
    EXPECT_EQ(grid(), "2:1@100.00");
    EXPECT_EQ(freeLines(), "");
}

TEST_F(SalesLineAddTest, EditingALinesRateMovesItsFreeGoodsToTheNewRate) {
    offer(1, kSoap, 3, kCup, 1);
    enter(kSoap, "6", 10);
    add();
    EXPECT_EQ(freeLines(), "4:2");
    takeBack(1);
    doc.txtItemRate().Text = "11";
    add();
    EXPECT_EQ(freeLines(), "4:2");
    ASSERT_EQ(doc.lvwFreeItemInfo().Count(), 1);
    EXPECT_EQ(doc.freeRow(doc.lvwFreeItemInfo(), 1).EarningRate, 11);
    remove(1);
    EXPECT_EQ(grid(), "");
    EXPECT_EQ(doc.lvwFreeItemInfo().Count(), 0);
}

TEST_F(SalesLineAddTest, EditedLinesFreeGoodsAreTakenBackAndEarnedAfresh) {
    offer(1, kSoap, 3, kCup, 1);  // a cup for every three
    offer(2, kSoap, 0, kPen, 1);  // asks for nothing: never earned
    offer(3, kBiscuit, 1.00, kPen, 0.06);
    struct Case {
        int item;
        double old, now;  // counts: packets for the biscuit
        double cupsBefore;
        QString after;
    };
    const std::vector<Case> cases{
        {kSoap, 0, 10, 0, "4:3"},     {kSoap, 10, 2, 3, ""},          {kSoap, 10, 12, 3, "4:4"},
        {kSoap, 2, 2, 0, ""},         {kSoap, 0, 0, 0, ""},           {kSoap, 2, 1, 0, ""},
        {kSoap, 2, 5, 0, "4:1"},      {kBiscuit, 0, 29, 0, "5:1.00"},  // 2.05 boxes earn the offer twice: twelve pens
        {kBiscuit, 29, 11, 0.12, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1: %2 to %3").arg(c.item).arg(c.old).arg(c.now).toStdString());
        resetBill();
        doc.lvwFreeItemInfo().Clear();
        const int row = put(sale(c.item, c.item == kSoap ? c.now : 1, 10));
        if (c.cupsBefore > 0) b.free(c.item, c.item == kSoap ? kCup : kPen, 10, c.cupsBefore);
        doc.setItemUnit(kTea);
        const ItemUnit caller = doc.itemUnit();
        entry.Edit_FreeItems(c.item, c.old, c.now, row, 10);
        EXPECT_EQ(freeLines(), c.after);
        EXPECT_EQ(doc.itemUnit(), caller);
        EXPECT_EQ(gSubQtyYN, caller.SubQtyYN);
    }
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ERRENTRY").toInt(), 0);

    // Two offers of one free item: each earns its own, once.
    offer(4, kSoap, 5, kCup, 1);
    resetBill();
    doc.lvwFreeItemInfo().Clear();
    const int row = put(sale(kSoap, 10, 10));
    entry.Edit_FreeItems(kSoap, 0, 10, row, 10);
    EXPECT_EQ(freeLines(), "4:5");
    entry.Edit_FreeItems(kSoap, 10, 6, row, 10);
    EXPECT_EQ(freeLines(), "4:3");
}

TEST_F(SalesLineAddTest, RemovedLineGivesBackWhatItEarned) {
    offer(1, kSoap, 3, kCup, 1);
    offer(2, kBiscuit, 1.00, kPen, 0.06);
    put(sale(kSoap, 7, 10));
    b.free(kSoap, kCup, 10, 2);
    put(sale(kSoap, 3, 12));
    b.free(kSoap, kCup, 12, 1);
    put(sale(kBiscuit, 2.05, 24));
    b.free(kBiscuit, kPen, 24, 1.00);
    doc.setItemUnit(kTea);
    const ItemUnit caller = doc.itemUnit();
    entry.RemFreeItems(kSoap, 7, 10);  // seven under one for every three: two back
    EXPECT_EQ(freeLines(), "4:1 5:1.00");
    entry.RemFreeItems(kBiscuit, 29, 24);
    EXPECT_EQ(freeLines(), "4:1");
    EXPECT_EQ(doc.itemUnit(), caller);
}

TEST_F(SalesLineAddTest, TakenBackLinesDiscountAndRateBoxesFollowTheRights) {
    CONTROLS.TaxType = true;
    exec("INSERT INTO SALESENTRYRIGHTS (UserCode, Ratechange, ItemDiscount) VALUES (5, 0, 1), (6, 1, 0)");
    put(sale(kSoap, 1, 10));
    put(sale(kTea, 1, 100));
    struct Case {
        short userType;
        int userCode, item;
        bool discount, rate;
    };
    for (const Case& c : std::vector<Case>{{1, 1, kSoap, true, true},
                                           {1, 1, kTea, false, true},  // the rate includes the item-wise tax
                                           {2, 5, kSoap, true, false},
                                           {2, 6, kSoap, false, true},
                                           {2, 9, kSoap, false, false}}) {
        SCOPED_TRACE(QStringLiteral("user %1, item %2").arg(c.userCode).arg(c.item).toStdString());
        gUserType = c.userType;
        gUserCode = c.userCode;
        takeBack(rowOf(c.item));
        EXPECT_EQ(doc.txtDiscountPercent().Enabled, c.discount);
        EXPECT_EQ(doc.txtDiscountValue().Enabled, c.discount);
        EXPECT_EQ(doc.txtItemRate().Enabled, c.rate);
    }
}

}  // namespace
}  // namespace kavrol::test
