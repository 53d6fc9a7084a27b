// The godown-wise allocation of the sales bill's lines, with the godown edition switched on inside each test,
// on the line-entry shop and its soap, biscuit and syrup bought into two godowns:
//   godown 1: soap P1 5 @ 40 and P2 4 @ 42 (both sold at 50), biscuit P4 36 packets @ 100 (sold at 120),
//             syrup P5 10 @ 100.125 (sold at 112);
//   godown 2: soap P2 6 @ 42 (sold at 50) and P3 8 @ 44 (sold at 55).
// The saved bill S9 sold 2 of soap P1 out of godown 1. Soap MRP and dealer price: P1 60/45, P2 62/46, P3 65/50.
#include <functional>
#include <utility>
#include <vector>

#include "SalesLineFixture.h"
#include "core/NumText.h"
#include "core/Public_Dec.h"
#include "core/Settings.h"
#include "platform/RuntimeError.h"
#include "sales/GodownLots.h"

namespace kavrol::test {
namespace {

using namespace SalesGridLayout;
using Shares = std::vector<std::pair<int, QString>>;

// The godown edition while it lives; the one before it afterwards.
class GodownEdition {
  public:
    GodownEdition(short edition = 3, bool required = true)
        : edition_(gEditionCode), required_(CONTROLS.GodownRequired) {
        gEditionCode = edition;
        CONTROLS.GodownRequired = required;
    }
    ~GodownEdition() {
        gEditionCode = edition_;
        CONTROLS.GodownRequired = required_;
    }

  private:
    short edition_;
    bool required_;
};

// The texts of a list's rows from sub-item 1 on, joined by "|".
QStringList rowsOf(const ListModel& list, int lastSub) {
    QStringList rows;
    for (int item = 1; item <= list.Count(); ++item) {
        QStringList cells;
        for (int sub = 1; sub <= lastSub; ++sub) cells << list.SubItems(item, sub);
        rows << cells.join('|');
    }
    return rows;
}

class GodownLotsTest : public SalesLineTest {
  protected:
    static constexpr int kFirstGodown = 1, kSecondGodown = 2;

    void SetUp() override {
        SalesLineTest::SetUp();
        exec("INSERT INTO PURCHASE (PurchaseNo, PurchaseType) VALUES ('P2', 1), ('P3', 1), ('P4', 1), ('P5', 1)");
        purchase("P2", QDate(2026, 11, 5), kSoap, 10, 42, 50, 62, 46);
        purchase("P3", QDate(2026, 11, 8), kSoap, 8, 44, 55, 65, 50);
        purchase("P4", QDate(2026, 11, 9), kBiscuit, 36, 100, 120, 130, 110);
        purchase("P5", QDate(2026, 11, 10), kSyrup, 10, 100.125, 112, 120, 105);
        exec(
            "INSERT INTO PURCHASEITEMSGODOWN (PurchaseNo, ItemCode, GodownCode, ItemQuantity, ItemRate) VALUES "
            "('P1', ?, 1, 5, 40), ('P2', ?, 1, 4, 42), ('P2', ?, 2, 6, 42), ('P3', ?, 2, 8, 44), "
            "('P4', ?, 1, 36, 100), ('P5', ?, 1, 10, 100.125)",
            {kSoap, kSoap, kSoap, kSoap, kBiscuit, kSyrup});
        exec(
            "INSERT INTO SALESITEMS (SalesNo, SalesType, ItemCode, ItemQuantity, ItemRate, PurchaseNo, PurchasePrice) "
            "VALUES ('S9', 1, ?, 2, 50, 'P1', 40)",
            {kSoap});
        exec(
            "INSERT INTO SALESITEMSGODOWN (SalesNo, ItemCode, GodownCode, ItemQuantity, ItemRate) "
            "VALUES ('S9', ?, 1, 2, 50)",
            {kSoap});
        CONTROLS.PriceLookUpYN = true;
        CONTROLS.StockCheckingYN = true;
    }

    void purchase(const QString& no, const QDate& date, int item, double quantity, double rate, double sale, double mrp,
                  double dealer) {
        exec(
            "INSERT INTO PURCHASEITEMS (PurchaseNo, PurchaseDate, SerialNo, ItemCode, ItemQuantity, ItemRate, "
            "ItemRateBeforeTax, SaleRate, MRPPrice, DealerPrice, BatchNo, PurchaseType) "
            "VALUES (?, ?, 1, ?, ?, ?, ?, ?, ?, ?, '', 1)",
            {no, date, item, quantity, rate, rate, sale, mrp, dealer});
    }

    // The godown dialog's grid: a heading row, then the godown code and the share of each godown.
    static void fillShares(GridModel& grid, const Shares& shares) {
        grid.setCols(6);
        grid.setRows(int(shares.size()) + 1);
        grid.setTextMatrix(0, GodownShares::GodCode, "GodCode");
        grid.setTextMatrix(0, GodownShares::Quantity, "Quantity");
        for (int r = 1; r <= int(shares.size()); ++r) {
            grid.setTextMatrix(r, GodownShares::GodCode, QString::number(shares[r - 1].first));
            grid.setTextMatrix(r, GodownShares::Quantity, shares[r - 1].second);
        }
    }

    // Each line as item|quantity|rate|group|notes.
    QStringList lines() const {
        QStringList rows;
        const GridModel& grid = doc->grdItem();
        for (int r = 1; r < grid.Rows(); ++r)
            rows << QStringList{grid.TextMatrix(r, ItemCode), grid.TextMatrix(r, Quantity), grid.TextMatrix(r, Rate),
                                grid.TextMatrix(r, MultiGroupCode), grid.TextMatrix(r, ItemNotes)}
                        .join('|');
        return rows;
    }
    QStringList lots() const { return rowsOf(doc->lvwDupItem(), 9); }
    QStringList godownRows() const { return rowsOf(doc->lvwGodownItems(), 7); }

    // A lot row of a line, as the bill holds it.
    void lotRow(int item, int group, const QString& purchaseNo, double price, double quantity, double salePrice,
                int godown, double saved = 0) {
        LotRow row;
        row.ItemCode = item;
        row.GroupCode = group;
        row.PurchaseNo = purchaseNo;
        row.PurchasePrice = price;
        row.ItemQuantity = quantity;
        row.RestoredQty = saved;
        row.SalesPrice = salePrice;
        row.GodownCode = godown;
        SalesBuilder(*doc).lot(doc->lvwDupItem(), row);
    }
    void godownRow(int item, int godown, double quantity, double rate, int group) {
        GodownRow row;
        row.ItemCode = item;
        row.GodownCode = godown;
        row.Quantity = quantity;
        row.ItemRate = rate;
        row.GroupCode = group;
        doc->addGodownRow(row);
    }
    // A soap line at 50 with its lot rows, as the bills leave one.
    void soapLine(double quantity, int group, const QString& notes = QString()) {
        SalesLine line = soldLine(kSoap, quantity, 0, group, 50);
        const int r = SalesBuilder(*doc).line(line);
        doc->grdItem().setTextMatrix(r, ItemNotes, notes);
    }
    // Loads a grid line back into the strip, as a double click on it does.
    void takeBack(int row) {
        doc->grdItem().setRow(row);
        entry->grdItem_DblClick();
    }

    // What the routines may change, for a comparison whole.
    QStringList modelText() {
        QStringList text;
        const GridModel& grid = doc->grdItem();
        for (int r = 0; r < grid.Rows(); ++r)
            for (int c = 0; c < grid.Cols(); ++c) text << grid.TextMatrix(r, c);
        for (ListModel* list :
             {&doc->lvwDupItem(), &doc->lvwRemovedDupItem(), &doc->lvwGodownItems(), &doc->lvwFreeItemInfo()})
            for (int item = 1; item <= list->Count(); ++item)
                for (int col = 0; col < list->columnHeaderCount(); ++col) text << list->cell(item, col);
        QStringList boxes = SalesDocument::lineEntryNames();
        boxes << "txtItemRefNo"
              << "txtItemName"
              << "lblUOM"
              << "btnItemAdd";
        for (const QString& name : boxes) {
            if (name == QLatin1String("dtpExpiryDate")) continue;
            const TextBox& box = doc->control(name);
            text << name + '=' + box.Text + '/' + box.Caption + '/' + box.Tag;
        }
        text << doc->controls().txtNetAmount().Text << QString::number(gItemCode) << QString::number(gGodownCode);
        return text;
    }
};

TEST_F(GodownLotsTest, AddingALineTakesEachGodownsShareFromItsLots) {
    const GodownEdition edition;
    struct Case {
        const char* name;
        QString id;
        bool masterPrice;
        QString pickedRate;  // the rate and its Tag, as the rate list leaves them; empty keeps the loaded ones
        QString quantity;
        Shares shares;
        std::function<void()> bill;
        int editRow;  // a line taken back, or 0 for a new one
        QStringList lots, godowns;
        bool invariantsHold;  // false where the godowns left the line short of its lot rows
    } cases[] = {
        {"a master-price item takes every sale price, godown by godown",
         "S01",
         true,
         "",
         "12",
         {{1, "5"}, {2, "7"}},
         nullptr,
         0,
         // S9 left 3 of P1 in godown 1; P2 gives in both godowns, a row for each.
         {"1|P1|40.00|3.00|1|1|0.00|50.00|1", "1|P2|42.00|2.00|1|1|0.00|50.00|1", "1|P2|42.00|6.00|1|1|0.00|50.00|2",
          "1|P3|44.00|1.00|1|1|0.00|55.00|2"},
         {"1|1|5||50|0|1", "1|2|7||50|0|1"},
         true},
        {"a picked rate takes only its sale price; a godown left short gets no godown row",
         "S01",
         false,
         "",
         "9",
         {{2, "9"}},
         nullptr,
         0,
         {"1|P2|42.00|6.00|1|1|0.00|50.00|2"},
         {},
         false},
        {"a share of 0 or less takes nothing and gets no godown row",
         "S01",
         true,
         "",
         "5",
         {{1, "0"}, {2, "-1"}, {1, "5"}},
         nullptr,
         0,
         {"1|P1|40.00|3.00|1|1|0.00|50.00|1", "1|P2|42.00|2.00|1|1|0.00|50.00|1"},
         {"1|1|5||50|0|1"},
         true},
        {"a godown without a lot at the picked rate gets nothing",
         "S01",
         false,
         "55.00",
         "3",
         {{1, "3"}},
         nullptr,
         0,
         {},
         {},
         true},
        {"what the bill takes of a lot counts in its own godown only",
         "S01",
         true,
         "",
         "4",
         {{1, "4"}},
         [this] {
             soapLine(3, 1);
             lotRow(kSoap, 1, "P1", 40, 2, 50, 1);
             lotRow(kSoap, 1, "P1", 40, 1, 50, 2);
         },
         0,
         {"1|P1|40.00|2.00|1|1|0.00|50.00|1", "1|P1|40.00|1.00|1|1|0.00|50.00|2", "1|P1|40.00|1.00|2|1|0.00|50.00|1",
          "1|P2|42.00|3.00|2|1|0.00|50.00|1"},
         {"1|1|4||50|0|2"},
         true},
        {"a new bill counts what the saved bill S9 sold",
         "S01",
         true,
         "",
         "5",
         {{1, "5"}},
         nullptr,
         0,
         {"1|P1|40.00|3.00|1|1|0.00|50.00|1", "1|P2|42.00|2.00|1|1|0.00|50.00|1"},
         {"1|1|5||50|0|1"},
         true},
        {"S9 being edited leaves its own sale out",
         "S01",
         true,
         "",
         "5",
         {{1, "5"}},
         [this] {
             doc->setMode(DocumentModel::Mode::Editing);
             doc->setNumber(" S9 ");
         },
         0,
         {"1|P1|40.00|5.00|1|1|0.00|50.00|1"},
         {"1|1|5||50|0|1"},
         true},
        {"sub-units: a share of 2.05 is 29 packets, the godown row keeps it as typed",
         "B01",
         true,
         "",
         "2.05",
         {{1, "2.05"}},
         nullptr,
         0,
         {"4|P4|100.00|2.05|1|1|0.00|120.00|1"},
         {"4|1|2.05||120|0|1"},
         true},
        {"the lot price of an item whose rates include tax stands as stored",
         "X01",
         true,
         "",
         "3",
         {{1, "3"}},
         nullptr,
         0,
         {"6|P5|100.125|3.00|1|1|0.00|112.00|1"},
         {"6|1|3||112|0|1"},
         true},
        {"a line taken back drops its own rows and takes the shares again; the other line's rows count",
         "",
         true,
         "",
         "7",
         {{1, "3"}, {2, "4"}},
         [this] {
             soapLine(5, 1);
             lotRow(kSoap, 1, "P1", 40, 5, 50, 1);
             godownRow(kSoap, 1, 5, 50, 1);
             soapLine(2, 2);
             lotRow(kSoap, 2, "P1", 40, 2, 50, 2);
             godownRow(kSoap, 2, 2, 50, 2);
         },
         1,
         {"1|P1|40.00|2.00|2|1|0.00|50.00|2", "1|P1|40.00|3.00|1|1|0.00|50.00|1", "1|P2|42.00|4.00|1|1|0.00|50.00|2"},
         {"1|2|2||50|0|2", "1|1|3||50|0|1", "1|2|4||50|0|1"},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        newBill();
        exec("UPDATE ITEM SET MasterPriceYN = ?", {int(c.masterPrice)});
        if (c.bill) c.bill();
        if (c.editRow > 0)
            takeBack(c.editRow);
        else
            loadItem(c.id);
        if (!c.pickedRate.isEmpty()) {
            doc->txtItemRate().Text = c.pickedRate;
            doc->txtItemRate().Tag = c.pickedRate;
        }
        doc->txtItemQuantity().Text = c.quantity;
        GridModel grid;
        fillShares(grid, c.shares);
        entry->Add_MasterPriceItems_Godown(gItemCode, c.editRow > 0, GodownShares{grid, QString()});

        EXPECT_EQ(lots(), c.lots);
        EXPECT_EQ(godownRows(), c.godowns);
        // The grid line holds the whole entered quantity.
        const int row = c.editRow > 0 ? c.editRow : doc->grdItem().Rows() - 1;
        EXPECT_EQ(doc->grdItem().TextMatrix(row, Quantity), Format(Val(c.quantity), "0.00"));
        EXPECT_EQ(gGodownCode, c.shares.back().first);
        EXPECT_EQ(doc->invariantFaults().isEmpty(), c.invariantsHold)
            << doc->invariantFaults().join("; ").toStdString();
    }
}

TEST_F(GodownLotsTest, AGodownLotRowIsWrittenInTheItemsUnitWithItsGodown) {
    struct Case {
        int item;
        bool rateIncludesTax;
        double price, quantity;
        QString row;
    } cases[] = {
        {kSoap, false, 42.5, 7, "1|P2|42.50|7.00|3|1|0.00|50.00|2"},
        {kSoap, true, 100.125, 7, "1|P2|100.125|7.00|3|1|0.00|50.00|2"},
        {kBiscuit, false, 100, 29, "4|P2|100.00|2.05|3|1|0.00|50.00|2"},
        {kBiscuit, false, 100, 24, "4|P2|100.00|2.00|3|1|0.00|50.00|2"},
        {kBiscuit, false, 100, 5, "4|P2|100.00|0.05|3|1|0.00|50.00|2"},
    };
    for (const Case& c : cases) {
        newBill();
        doc->setItemUnit(c.item);
        doc->line().RateIncludesTax = c.rateIncludesTax;
        gGodownCode = kSecondGodown;
        entry->Add_LvwDup_Godown(c.item, "P2", c.price, 50, 3, c.quantity);
        EXPECT_EQ(lots(), QStringList{c.row}) << c.item << " " << c.quantity;
        EXPECT_EQ(doc->lvwDupItem().Text(1), "1");
    }
}

TEST_F(GodownLotsTest, AGodownRowTakesTheDialogRowAsTypedWithTheLinesRateAndGroup) {
    struct Case {
        QString code, share, batch, rate;
        QString row;
    } cases[] = {
        {"2", "2.05", "  BT1 ", "48.50", "5|2|2.05|BT1|48.5|0|4"},
        {"", "abc", "", "0.00", "5|0|0||0|0|4"},
    };
    for (const Case& c : cases) {
        newBill();
        gItemCode = kTablet;
        doc->line().LineGroupCode = 4;
        doc->txtItemRate().Text = c.rate;
        GridModel grid;
        fillShares(grid, {{0, c.share}});
        grid.setTextMatrix(1, GodownShares::GodCode, c.code);
        godownRow(kSoap, 1, 1, 50, 1);
        entry->Add_Godown_Items_New(1, GodownShares{grid, c.batch});
        EXPECT_EQ(godownRows().value(1), c.row);
        EXPECT_EQ(doc->lvwGodownItems().Text(2), "2");
    }
}

TEST_F(GodownLotsTest, WhatTheBillTakesOfALotInTheCurrentGodown) {
    lotRow(kSoap, 1, "P1", 40, 2, 50, 1);
    lotRow(kSoap, 1, "P1", 40, 3, 50, 2);
    lotRow(kSoap, 1, " P1", 40, 4, 50, 1);
    lotRow(kSoap, 1, "p1", 40, 5, 50, 1);
    lotRow(kSoap, 1, "P1", 41, 6, 50, 1);
    lotRow(kSoap, 1, "P1", 40, 7, 55, 1);
    lotRow(kShampoo, 1, "P1", 40, 8, 50, 1);
    lotRow(kSoap, 2, "P1", 40, 9, 50, 1);
    struct Case {
        int godown;
        QString purchaseNo;
        double price, salePrice, taken;
    } cases[] = {
        // Any group counts; the lot number is compared exactly.
        {1, "P1", 40, 50, 11}, {2, "P1", 40, 50, 3}, {1, " P1", 40, 50, 4}, {1, "p1", 40, 50, 5},
        {1, "P1", 41, 50, 6},  {1, "P1", 40, 55, 7}, {3, "P1", 40, 50, 0},
    };
    doc->setItemUnit(kSoap);
    for (const Case& c : cases) {
        gGodownCode = c.godown;
        EXPECT_EQ(entry->Get_FormQtyGodown(kSoap, c.purchaseNo, c.price, c.salePrice), c.taken)
            << c.godown << " " << c.purchaseNo.toStdString() << " " << c.price << " " << c.salePrice;
    }

    // An item with sub-units counts packets.
    lotRow(kBiscuit, 3, "P4", 100, 2.05, 120, 1);
    lotRow(kBiscuit, 4, "P4", 100, 0.07, 120, 1);
    doc->setItemUnit(kBiscuit);
    gGodownCode = kFirstGodown;
    EXPECT_EQ(entry->Get_FormQtyGodown(kBiscuit, "P4", 100, 120), 36);
}

TEST_F(GodownLotsTest, ARateLineIsTakenGodownByGodownLineByRate) {
    const GodownEdition edition;
    using Mode = SalesDocument::PriceMode;
    struct Case {
        const char* name;
        Mode mode;
        double rate;  // a row of the rate list taken, or 0
        QString quantity, notes;
        Shares shares;
        std::function<void()> bill;
        QStringList lines, lots;
    } cases[] = {
        {"each godown is offered all that is left, and a lot of the same rate goes into the line it makes",
         Mode::Retail,
         0,
         "12",
         "",
         {{1, "1"}, {2, "1"}},
         nullptr,
         {"1|9.00|50.00|1|", "1|3.00|55.00|2|"},
         // P2 is one lot row whichever godown gave it: the lot rows carry no godown.
         {"1|P1|40.00|3.00|1|1|0.00|50.00|0", "1|P2|42.00|6.00|1|1|0.00|50.00|0", "1|P3|44.00|3.00|2|1|0.00|55.00|0"}},
        {"a picked rate takes only its sale price and leaves the rate box as the list filled it",
         Mode::Dealer,
         55,
         "3",
         "",
         {{1, ""}, {2, ""}},
         nullptr,
         {"1|3.00|55.00|1|"},
         {"1|P3|44.00|3.00|1|1|0.00|55.00|0"}},
        {"in MRP mode the lots' MRP is the rate, each MRP its own line",
         Mode::MRP,
         0,
         "6",
         "",
         {{1, ""}},
         nullptr,
         {"1|3.00|60.00|1|", "1|3.00|62.00|2|"},
         {"1|P1|40.00|3.00|1|1|0.00|50.00|0", "1|P2|42.00|3.00|2|1|0.00|50.00|0"}},
        {"a line of the rate already on the bill takes the lot; a later new line has the entered fields",
         Mode::Retail,
         0,
         "14",
         "mine",
         {{1, ""}, {2, ""}},
         [this] {
             soapLine(2, 1, "theirs");
             lotRow(kSoap, 1, "OP", 40, 2, 50, 0);
         },
         {"1|11.00|50.00|1|theirs", "1|5.00|55.00|2|mine"},
         {"1|OP|40.00|2.00|1|1|0.00|50.00|0", "1|P1|40.00|3.00|1|1|0.00|50.00|0", "1|P2|42.00|6.00|1|1|0.00|50.00|0",
          "1|P3|44.00|5.00|2|1|0.00|55.00|0"}},
        {"more than the godowns hold: the lines hold what the lots had",
         Mode::Retail,
         0,
         "30",
         "",
         {{1, ""}, {2, ""}},
         nullptr,
         {"1|9.00|50.00|1|", "1|8.00|55.00|2|"},
         {"1|P1|40.00|3.00|1|1|0.00|50.00|0", "1|P2|42.00|6.00|1|1|0.00|50.00|0", "1|P3|44.00|8.00|2|1|0.00|55.00|0"}},
        {"no godown rows: no line", Mode::Retail, 0, "3", "", {}, nullptr, {}, {}},
        {"nothing at the picked rate: no line", Mode::Retail, 60, "3", "", {{1, ""}, {2, ""}}, nullptr, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        newBill();
        doc->setPriceMode(c.mode);
        if (c.bill) c.bill();
        loadItem("S01");
        if (c.rate > 0) {
            doc->txtItemRate().Text = Format(c.rate, "0.00");
            doc->txtItemRate().Tag = doc->txtItemRate().Text;
        }
        doc->txtItemNotes().Text = c.notes;
        doc->txtItemQuantity().Text = c.quantity;
        GridModel grid;
        fillShares(grid, c.shares);
        entry->Add_RateItems_Without_Rate_Godown(gItemCode, c.rate, GodownShares{grid, QString()});

        EXPECT_EQ(lines(), c.lines);
        EXPECT_EQ(lots(), c.lots);
        EXPECT_TRUE(godownRows().isEmpty());
        EXPECT_EQ(doc->invariantFaults(), QStringList());
        EXPECT_EQ(doc->txtItemRefNo().Text, "");
        EXPECT_EQ(doc->btnItemAdd().Caption, "&Add");
    }
}

TEST_F(GodownLotsTest, ARateLineTakenBackIsRebuiltGodownByGodownWithinTheShares) {
    const GodownEdition edition;
    using Mode = SalesDocument::PriceMode;
    const auto nineOfSoap = [this] {
        soapLine(9, 1);
        lotRow(kSoap, 1, "P1", 40, 5, 50, 0);
        lotRow(kSoap, 1, "P2", 42, 4, 50, 0);
    };
    struct Case {
        const char* name;
        Mode mode;
        double rate;
        QString quantity;
        Shares shares;
        std::function<void()> bill;
        QStringList lines, lots;
    } cases[] = {
        {"raised: each godown gives at most its share, from the lots at the line's rate",
         Mode::Retail,
         0,
         "12",
         {{1, "5"}, {2, "7"}},
         nineOfSoap,
         {"1|9.00|50.00|1|"},
         {"1|P1|40.00|3.00|1|1|0.00|50.00|0", "1|P2|42.00|6.00|1|1|0.00|50.00|0"}},
        {"lowered: the first godown's share covers it",
         Mode::Retail,
         0,
         "4",
         {{1, "5"}, {2, "7"}},
         nineOfSoap,
         {"1|4.00|50.00|1|"},
         {"1|P1|40.00|3.00|1|1|0.00|50.00|0", "1|P2|42.00|1.00|1|1|0.00|50.00|0"}},
        {"a share of 0 gives nothing",
         Mode::Retail,
         0,
         "9",
         {{1, "0"}, {2, "9"}},
         nineOfSoap,
         {"1|6.00|50.00|1|"},
         {"1|P2|42.00|6.00|1|1|0.00|50.00|0"}},
        {"a picked rate takes its sale price whatever the mode, the line's rate staying",
         Mode::Dealer,
         50,
         "9",
         {{1, "9"}},
         nineOfSoap,
         {"1|7.00|50.00|1|"},
         {"1|P1|40.00|3.00|1|1|0.00|50.00|0", "1|P2|42.00|4.00|1|1|0.00|50.00|0"}},
        {"lots that give another rate are other lines': the line is left at what it got",
         Mode::Dealer,
         0,
         "9",
         {{1, "9"}},
         nineOfSoap,
         {"1|0.00|50.00|1|"},
         {}},
        {"the bill's other lines hold their part of a lot",
         Mode::Retail,
         0,
         "8",
         {{1, "8"}, {2, "2"}},
         [this] {
             soapLine(6, 1);
             lotRow(kSoap, 1, "P2", 42, 6, 50, 0);
             soapLine(3, 2);
             lotRow(kSoap, 2, "P1", 40, 3, 50, 0);
         },
         // S9 and the second line hold all of P1 in godown 1.
         {"1|6.00|50.00|1|", "1|3.00|50.00|2|"},
         {"1|P1|40.00|3.00|2|1|0.00|50.00|0", "1|P2|42.00|6.00|1|1|0.00|50.00|0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        newBill();
        doc->setPriceMode(c.mode);
        c.bill();
        takeBack(1);
        doc->txtItemQuantity().Text = c.quantity;
        GridModel grid;
        fillShares(grid, c.shares);
        entry->Edit_Rate_Items_Godown(gItemCode, c.rate, GodownShares{grid, QString()});

        EXPECT_EQ(lines(), c.lines);
        EXPECT_EQ(lots(), c.lots);
        EXPECT_EQ(doc->invariantFaults(), QStringList());
        EXPECT_EQ(doc->txtItemRefNo().Text, "");
        EXPECT_EQ(doc->btnItemAdd().Caption, "&Add");
    }
}

TEST_F(GodownLotsTest, InThisEditionTheGodownRoutinesReturnAtOnce) {
    struct Switches {
        short edition;
        bool required;
    } switches[] = {{2, true}, {3, false}, {2, false}};
    using Routine = std::function<void(SalesLineEntry&, const GodownShares&)>;
    const std::pair<const char*, Routine> routines[] = {
        {"Add_Godown_Items", [](SalesLineEntry& e, const GodownShares& d) { e.Add_Godown_Items(50, kSoap, d); }},
        {"Add_MasterPriceItems_Godown",
         [](SalesLineEntry& e, const GodownShares& d) { e.Add_MasterPriceItems_Godown(gItemCode, false, d); }},
        {"Add_RateItems_Without_Rate_Godown",
         [](SalesLineEntry& e, const GodownShares& d) { e.Add_RateItems_Without_Rate_Godown(gItemCode, 0, d); }},
        {"Edit_Rate_Items_Godown",
         [](SalesLineEntry& e, const GodownShares& d) { e.Edit_Rate_Items_Godown(gItemCode, 0, d); }},
    };
    GridModel grid;
    fillShares(grid, {{1, "3"}, {2, "2"}});
    for (const Switches& s : switches)
        for (const auto& [name, routine] : routines) {
            SCOPED_TRACE(name);
            const GodownEdition edition(s.edition, s.required);
            newBill();
            soapLine(2, 1);
            lotRow(kSoap, 1, "P1", 40, 2, 50, 1);
            godownRow(kSoap, 1, 2, 50, 1);
            loadItem("S01");
            doc->txtItemQuantity().Text = "5";
            gGodownCode = 7;
            const QStringList before = modelText();
            routine(*entry, GodownShares{grid, "B1"});
            EXPECT_EQ(modelText(), before) << s.edition << " " << s.required;
        }
}

TEST_F(GodownLotsTest, OnlyTheNormalBillKeepsGodownRows) {
    for (auto kind : {SalesDocument::Kind::QuickBill, SalesDocument::Kind::TransferOut}) {
        SalesDocument other(kind);
        EXPECT_THROW(other.lvwGodownItems(), RuntimeError);
    }
    EXPECT_EQ(doc->lvwGodownItems().Count(), 0);
}

}  // namespace
}  // namespace kavrol::test
