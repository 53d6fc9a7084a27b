#include <QFile>
#include <cmath>

#include "SalesLineFixture.h"
#include "accounts/Journal.h"
#include "core/NumText.h"
#include "core/Settings.h"
#include "core/numbering/DocNumbers.h"
#include "engine/SalesArithmetic.h"
#include "platform/TextFiles.h"
#include "platform/TextViewer.h"
#include "printing/engine/PrintRun.h"
#include "sales/SalesBillDelete.h"
#include "sales/SalesBillLoad.h"
#include "sales/SalesBillStore.h"
#include "support/ConcurrentAdd.h"
#include "support/RefusedStatements.h"

namespace kavrol::test {

using namespace SalesGridLayout;

namespace {
constexpr int kCustomer = 30001;
}

class SalesBillStoreTest : public SalesLineTest {
  protected:
    void SetUp() override {
        SalesLineTest::SetUp();
        CONTROLS.PriceLookUpYN = true;
        CONTROLS.StockCheckingYN = true;
        CONTROLS.SalesNumberGeneration = 1;
        gUserCode = 3;
        gCounterCode = 2;
        doc->setNumber("S7");
        doc->setCustomerCode(kCustomer);
        doc->header().SalesTypeCode = 1;
    }

    void foot(double net, double advance, double received) {
        DocumentControls& c = doc->controls();
        c.txtNetAmount().Text = Format(net, "0.00");
        c.txtAdvanceReceivedAmount().Text = Format(advance, "0.00");
        c.txtReceivedAmount().Text = Format(received, "0.00");
    }

    // The cash bill: Soap taken from two lots at 10 % discount, a strip batch bought on P1, a free Shampoo
    // earned by the Soap, and a loose item sold at rate 0.
    void cashBill() {
        SalesBuilder b(*doc);
        SalesLine soap = soldLine(kSoap, 12, 0, 1, 50);
        soap.taxPercent = 5;
        soap.taxValue = 27;
        const int r1 = b.line(soap);
        doc->grdItem().setTextMatrix(r1, DisPercent, "10.00");
        doc->grdItem().setTextMatrix(r1, DisValue, "60.00");
        doc->grdItem().setTextMatrix(r1, Value, "540.00");
        doc->grdItem().setTextMatrix(r1, RateBeforeTax, "50");
        doc->grdItem().setTextMatrix(r1, SalesManCode, "4");
        b.lot(kSoap, 1, "OP", 40, 10);
        b.lot(kSoap, 1, "P1", 40, 2);
        SalesLine strip = soldLine(kTablet, 2.06, 0, 2, 120);
        strip.batchNo = "BT1";
        strip.taxPercent = 5;
        strip.taxValue = 15;
        const int r2 = b.line(strip);
        doc->grdItem().setTextMatrix(r2, ExpDate, "Mar-2027");
        b.line(soldLine(kLoose, 3, 0, 3, 0));
        b.free(kSoap, kShampoo, 50, 1, "OP", 70);
        doc->controls().sbrTotalPanel(4).Text = "840.00";
        foot(882, 0, 882);
        SalesHeader& h = doc->header();
        h.txtCustomer = "  Ravi Stores ";
        h.SalesMan = 4;
        h.txtRemarks = "cash";
        h.txtDespatchAddress01 = "Main Road";
    }

    int rowsIn(const QString& table, const QString& salesNo = "S7") {
        return scalar(QString("SELECT COUNT(*) FROM %1 WHERE %2 = ?")
                          .arg(table, table == "ACCTRANS" ? "VoucherNo" : "SalesNo"),
                      {salesNo})
            .toInt();
    }

    void failLineInserts() { refuseInserts("SALESITEMS", "NEW.ItemCode = 5"); }

    QStringList gridText() {
        QStringList out;
        GridModel& g = doc->grdItem();
        for (int r = 1; r < g.Rows(); ++r) {
            QStringList row;
            for (int c = 0; c <= MultiGroupCode; ++c) row << g.TextMatrix(r, c);
            out << row.join("|");
        }
        return out;
    }

    void failLineDeletes() { refuseDeletes("SALESITEMS"); }

    using Result = SalesSaveOutcome::Result;
};

TEST_F(SalesBillStoreTest, ACashBillStoresItsHeaderLineLotAndFreeRows) {
    cashBill();
    ASSERT_EQ(saveSalesBill(*doc, false).result, Result::Saved);

    Recordset h = query("SELECT * FROM SALES");
    ASSERT_EQ(h.RecordCount(), 1);
    const std::vector<std::pair<const char*, QVariant>> header = {
        {"SalesNo", "S7"},
        {"Customer", kCustomer},
        {"CustomerDisplayName", "Ravi Stores"},
        {"Counter", 2},
        {"SalesMan", 4},
        {"SalesType", 1},
        {"SalesTypeCode", 1},
        {"TotalPrice", 840.0},
        {"NetAmount", 882.0},
        {"ReceivedAmount", 882.0},
        {"AdvanceReceivedAmount", 0.0},
        {"UserCode", 3},
        {"SortSalesNo", 1},
        {"OtherRemarks", "cash"},
        {"DespatchAddress01", "Main Road"},
        {"FrieghtPaid", ""},
        {"CreditBill", 0},
        {"EntryType", 0},
        {"Taxable", 0},
        {"TotalCharges", 0.0},
    };
    for (const auto& [column, value] : header) EXPECT_EQ(h[column].text(), value.toString()) << column;
    EXPECT_EQ(h["SalesDate"].toDate(), QDate(2026, 12, 1));
    EXPECT_TRUE(h["EntryTypeOut"].isNull());
    EXPECT_TRUE(h["CollectedAmount"].isNull());

    Recordset r = query(
        "SELECT ItemCode, SerialNo, ItemQuantity, ItemRate, DiscountPercent, DiscountValue, ItemValue, PurchaseNo, "
        "PurchasePrice, DealerPrice, BaseItemCode, ExpiryDate, Salesman, OrderNo, EntryTypeOut, SalesType, "
        "ItemRateBeforeTax, BatchNo FROM SALESITEMS WHERE SalesNo = 'S7' ORDER BY SerialNo, PurchaseNo");
    const QDate none(1900, 1, 1);
    struct Row {
        int item, serial;
        double quantity, rate, disPercent, discount, value;
        QString purchaseNo;
        double price;
        QVariant dealer;
        int base;
        QDate expiry;
        int salesman;
        QString orderNo;
        double rateBeforeTax;
        QString batch;
    };
    const std::vector<Row> want = {
        {kSoap, 1, 10, 50, 10, 50, 450, "OP", 40, 27.0, 0, none, 4, "", 50, ""},
        {kSoap, 1, 2, 50, 10, 10, 90, "P1", 40, 27.0, 0, none, 4, "", 50, ""},
        {kTablet, 2, 30, 120, 0, 0, 300, "P1", 100, 15.0, 0, QDate(2027, 3, 1), 0, "", 0, "BT1"},
        {kLoose, 3, 3, 0, 0, 0, 0, "OP", 0, 0.0, 0, none, 0, "", 0, ""},
        {kShampoo, 10000, 1, 0, 0, 0, 0, "OP", 70, QVariant(), kSoap, none, 0, "0", 50, ""},
    };
    ASSERT_EQ(r.RecordCount(), int(want.size()));
    for (const Row& w : want) {
        SCOPED_TRACE(w.serial);
        EXPECT_EQ(r["ItemCode"].toInt(), w.item);
        EXPECT_EQ(r["SerialNo"].toInt(), w.serial);
        EXPECT_DOUBLE_EQ(r["ItemQuantity"].toDouble(), w.quantity);
        EXPECT_DOUBLE_EQ(r["ItemRate"].toDouble(), w.rate);
        EXPECT_DOUBLE_EQ(r["DiscountPercent"].toDouble(), w.disPercent);
        EXPECT_DOUBLE_EQ(r["DiscountValue"].toDouble(), w.discount);
        EXPECT_DOUBLE_EQ(r["ItemValue"].toDouble(), w.value);
        EXPECT_EQ(r["PurchaseNo"].text(), w.purchaseNo);
        EXPECT_DOUBLE_EQ(r["PurchasePrice"].toDouble(), w.price);
        if (w.dealer.isValid())
            EXPECT_DOUBLE_EQ(r["DealerPrice"].toDouble(), w.dealer.toDouble());
        else
            EXPECT_TRUE(r["DealerPrice"].isNull());
        EXPECT_EQ(r["BaseItemCode"].toInt(), w.base);
        EXPECT_EQ(r["ExpiryDate"].toDate(), w.expiry);
        EXPECT_EQ(r["Salesman"].toInt(), w.salesman);
        EXPECT_EQ(r["OrderNo"].text(), w.orderNo);
        EXPECT_EQ(r["EntryTypeOut"].toInt(), 0);
        EXPECT_FALSE(r["EntryTypeOut"].isNull());
        EXPECT_EQ(r["SalesType"].toInt(), 1);
        EXPECT_DOUBLE_EQ(r["ItemRateBeforeTax"].toDouble(), w.rateBeforeTax);
        EXPECT_EQ(r["BatchNo"].text(), w.batch);
        r.MoveNext();
    }
}

TEST_F(SalesBillStoreTest, TheJournalHoldsTheSaleLessAdvanceAndTheCashReceived) {
    struct Case {
        double net, advance, received;
        std::vector<std::pair<QString, double>> rows;  // VoucherType, Amount
    };
    const std::vector<Case> cases = {
        {1000, 0, 1000, {{"AJ", 1000}, {"AR", 1000}}},
        {1000, 300, 700, {{"AJ", 700}, {"AR", 700}}},
        {1000, 0, 0, {{"AJ", 1000}}},
        {1000, 1000, 0, {}},
        {1000, 1000, 200, {{"AR", 200}}},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(n);
        newBill();
        const QString no = QString("B%1").arg(++n);
        doc->setNumber(no);
        doc->setCustomerCode(kCustomer);
        doc->setSalesSeries(2);
        doc->header().SalesTypeCode = 1;
        foot(c.net, c.advance, c.received);
        ASSERT_EQ(saveSalesBill(*doc, false).result, Result::Saved);
        const QList<journal::JournalRow> rows = journal::rowsOf(no, journal::kSale);
        ASSERT_EQ(rows.size(), int(c.rows.size()));
        for (int i = 0; i < rows.size(); ++i) {
            const journal::JournalRow& r = rows[i];
            EXPECT_EQ(r.VoucherType, c.rows[i].first);
            EXPECT_DOUBLE_EQ(r.Amount, c.rows[i].second);
            EXPECT_EQ(r.VoucherDate, QDate(2026, 12, 1));
            EXPECT_EQ(r.VoucherMode, 2);
            EXPECT_EQ(r.UserCode.toInt(), 3);
            const bool sale = r.VoucherType == "AJ";
            EXPECT_EQ(r.DrCode, sale ? kCustomer : journal::CashAcCode);
            EXPECT_EQ(r.CrCode, sale ? journal::SalesAcCode : kCustomer);
            EXPECT_EQ(r.RefNo, sale ? "0" : no);
            EXPECT_EQ(r.RefDate.toDate(), sale ? QDate() : QDate(2026, 12, 1));
        }
    }
}

TEST_F(SalesBillStoreTest, AnEditReplacesTheRowsAndKeepsTheCounter) {
    cashBill();
    ASSERT_EQ(saveSalesBill(*doc, false).result, Result::Saved);
    exec("UPDATE SALES SET SortSalesNo = 41 WHERE SalesNo = 'S7'");

    gCounterCode = 5;
    gUserCode = 6;
    doc->setMode(DocumentModel::Mode::Editing);
    doc->grdItem().setRows(3);  // the strip and the rest taken off
    doc->lvwFreeItemInfo().Clear();
    foot(567, 100, 0);
    const SalesSaveOutcome out = saveSalesBill(*doc, false);
    ASSERT_EQ(out.result, Result::Updated);
    EXPECT_EQ(out.message(), "Informations are updated successfully ");

    Recordset h = query("SELECT Counter, SortSalesNo, UserCode, NetAmount FROM SALES WHERE SalesNo = 'S7'");
    EXPECT_EQ(h["Counter"].toInt(), 2);
    EXPECT_EQ(h["SortSalesNo"].toInt(), 41);
    EXPECT_EQ(h["UserCode"].toInt(), 6);
    EXPECT_DOUBLE_EQ(h["NetAmount"].toDouble(), 567);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM SALESITEMS WHERE SalesNo = 'S7' AND ItemCode = ?", {kSoap}).toInt(), 2);
    EXPECT_EQ(rowsIn("SALESITEMS"), 3);
    const QList<journal::JournalRow> rows = journal::rowsOf("S7", journal::kSale);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].VoucherType, "AJ");
    EXPECT_DOUBLE_EQ(rows[0].Amount, 467);
}

TEST_F(SalesBillStoreTest, SalesTypeFourLeavesTheJournalAlone) {
    exec(
        "INSERT INTO ACCTRANS (VoucherNo, TransFlag, VoucherType, Amount, DrCode, CrCode) "
        "VALUES ('S7', 'S', 'AJ', 5, 1, 2)");
    doc->header().SalesTypeCode = kUnpostedSalesTypeCode;
    foot(1000, 0, 1000);
    ASSERT_EQ(saveSalesBill(*doc, false).result, Result::Saved);
    const QList<journal::JournalRow> rows = journal::rowsOf("S7", journal::kSale);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_DOUBLE_EQ(rows[0].Amount, 5);
}

TEST_F(SalesBillStoreTest, RefusedSavesWriteNothing) {
    // A number another bill holds.
    exec("INSERT INTO SALES (SalesNo, SortSalesNo) VALUES ('S7', 1)");
    cashBill();
    SalesSaveOutcome out = saveSalesBill(*doc, false);
    EXPECT_EQ(out.result, Result::NumberExists);
    EXPECT_EQ(out.message(), " This Sales No Already Exist");
    EXPECT_EQ(rowsIn("SALESITEMS"), 0);
    EXPECT_EQ(rowsIn("ACCTRANS"), 0);

    // An edit of a bill deleted meanwhile.
    doc->setNumber("S8");
    doc->setMode(DocumentModel::Mode::Editing);
    out = saveSalesBill(*doc, false);
    EXPECT_EQ(out.result, Result::NotFound);
    EXPECT_EQ(out.message(), " This Sales No Not Found ");
    EXPECT_EQ(rowsIn("SALES", "S8"), 0);
    EXPECT_EQ(rowsIn("SALESITEMS", "S8"), 0);
    EXPECT_EQ(rowsIn("ACCTRANS", "S8"), 0);
}

TEST_F(SalesBillStoreTest, ALineThatFailsMidSaveLeavesNothingAndTheSeriesUnchanged) {
    cashBill();
    failLineInserts();
    const QString before = Add_SalesNumber(false, 1, false);
    const SalesSaveOutcome out = saveSalesBill(*doc, true);
    EXPECT_EQ(out.result, Result::Failed);
    EXPECT_EQ(out.message(), "The bill could not be saved; nothing was written.");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM SALES").toInt(), 0);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM SALESITEMS").toInt(), 0);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ACCTRANS").toInt(), 0);
    EXPECT_EQ(Add_SalesNumber(false, 1, false), before);
    EXPECT_EQ(doc->number(), "S7");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ERRENTRY WHERE FormName = 'frmSales' AND ModuleName = 'Save_Sales'").toInt(),
              1);
}

TEST_F(SalesBillStoreTest, AutomaticNumbersTakeTheNextOfTheBillsSeries) {
    foot(100, 0, 100);
    ASSERT_EQ(saveSalesBill(*doc, true).result, Result::Saved);
    EXPECT_EQ(doc->number(), "S1");
    newBill();
    doc->setSalesSeries(2);
    foot(100, 0, 100);
    ASSERT_EQ(saveSalesBill(*doc, true).result, Result::Saved);
    EXPECT_EQ(doc->number(), "E1");
    EXPECT_EQ(scalar("SELECT SalesType FROM SALES WHERE SalesNo = 'E1'").toInt(), 2);
    EXPECT_EQ(scalar("SELECT SortSalesNo FROM SALES WHERE SalesNo = 'E1'").toInt(), 2);
}

TEST_F(SalesBillStoreTest, AnotherCounterSavingAtOnceGetsADistinctNumber) {
    cashBill();
    {
        ConcurrentAdd other({"UPDATE CODINGTRANS SET Sales = Sales + 1",
                             "INSERT INTO SALES (SalesNo, SortSalesNo, SalesType) VALUES ('S1', 1, 1)"});
        ASSERT_EQ(saveSalesBill(*doc, true).result, Result::Saved);
        EXPECT_TRUE(other.saveWaited());
    }
    EXPECT_EQ(doc->number(), "S2");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM SALES").toInt(), 2);
    EXPECT_EQ(scalar("SELECT SortSalesNo FROM SALES WHERE SalesNo = 'S2'").toInt(), 2);
    EXPECT_EQ(rowsIn("SALESITEMS", "S2"), 5);
}

TEST_F(SalesBillStoreTest, ANumberSavedAtAnotherCounterFirstIsRefused) {
    cashBill();
    {
        ConcurrentAdd other({"INSERT INTO SALES (SalesNo, SortSalesNo, SalesType) VALUES ('S7', 1, 1)"});
        EXPECT_EQ(saveSalesBill(*doc, false).result, Result::NumberExists);
    }
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM SALES").toInt(), 1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM SALESITEMS").toInt(), 0);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ACCTRANS").toInt(), 0);
}

TEST_F(SalesBillStoreTest, LotLinesWhoseLotsDoNotAddUpAreFound) {
    SalesBuilder b(*doc);
    b.line(soldLine(kLoose, 1, 0, 1, 10));  // keeps no stock: no lots
    b.line(soldLine(kSoap, 3, 0, 2, 50));
    b.lot(kSoap, 2, "OP", 40, 2);
    EXPECT_EQ(lineWithBrokenLots(*doc), 2);
    EXPECT_EQ(brokenLotsMessage(2),
              "The stock lots of line 2 do not add up to its quantity: take the line back and add it again.");
    b.lot(kSoap, 2, "P1", 40, 1);
    EXPECT_EQ(lineWithBrokenLots(*doc), 0);
    b.line(soldLine(kSoap, 1, 0, 3, 50));  // no lot row at all
    EXPECT_EQ(lineWithBrokenLots(*doc), 3);
    CONTROLS.StockCheckingYN = false;  // lines then take no lots
    EXPECT_EQ(lineWithBrokenLots(*doc), 0);
}

TEST_F(SalesBillStoreTest, ASavedBillLoadsAsItWasShownAndSavesAgainTheSame) {
    exec("INSERT INTO CUSTOMER (CustCode, CustName, CustRefName) VALUES (?, 'Ravi', 'R1')", {kCustomer});
    CONTROLS.TaxType = true;  // the line taxes and the expiry come back
    CONTROLS.ExpDateYN = true;
    cashBill();
    Cal_NetAmount(*doc, doc->VatBill(), doc->SalesSeries());
    const SalesHeader header = doc->header();
    const QString net = doc->controls().txtNetAmount().Text;
    ASSERT_EQ(saveSalesBill(*doc, false).result, Result::Saved);
    const QStringList saved = storedBill("S7");

    newBill();
    ASSERT_EQ(loadSalesBill(*doc, " S7 "), SalesLoadResult::Loaded);
    EXPECT_TRUE(doc->isEditing());
    EXPECT_FALSE(doc->ReceivedFollowsNet());
    EXPECT_EQ(doc->number(), "S7");
    EXPECT_EQ(doc->CustomerCode(), kCustomer);
    EXPECT_EQ(doc->date(), QDate(2026, 12, 1));
    EXPECT_EQ(doc->header().txtCustomer, "Ravi Stores");
    EXPECT_EQ(doc->header().Counter, 2);
    EXPECT_EQ(doc->header().SalesMan, header.SalesMan);
    EXPECT_EQ(doc->header().txtRemarks, header.txtRemarks);
    EXPECT_EQ(doc->header().txtDespatchAddress01, header.txtDespatchAddress01);
    EXPECT_EQ(doc->controls().txtNetAmount().Text, net);
    EXPECT_EQ(doc->controls().txtReceivedAmount().Text, net);

    // The lot line is whole again, the rate-0 line stays a line and the free line stands last; lines after a
    // lot line carry its group.
    const QStringList grid = gridText();
    ASSERT_EQ(grid.size(), 4);
    EXPECT_EQ(grid[0], "1.|1|S01|Soap|NOS|10.00|60.00|5.00|27.00|||12.00|50.00|540.00||4|||50|12|OP|40|1");
    EXPECT_EQ(grid[1],
              "2.|5|T01|Tablet strip|NOS|0.00|0.00|5.00|15.00|BT1|Mar-2027|2.06|120.00|300.00||0|||0|2.06|P1|100|1");
    EXPECT_EQ(grid[2], " |7|L01|Loose item - Free ||0.00|0.00|0.00|0.00|||3.00|0.00|0.00||0|||0|3.00|OP|0|1");
    EXPECT_EQ(grid[3].section('|', 0, 4), " |2|S02|Shampoo - Free |NOS");
    EXPECT_EQ(grid[3].section('|', 11, 13), "1.00|0.00|0.00");
    ASSERT_EQ(doc->lvwDupItem().Count(), 2);
    const LotRow first = doc->lotRow(doc->lvwDupItem(), 1), second = doc->lotRow(doc->lvwDupItem(), 2);
    EXPECT_EQ(std::tuple(first.ItemCode, first.PurchaseNo, first.ItemQuantity, first.RestoredQty, first.GroupCode),
              std::tuple(kSoap, QString("OP"), 10.0, 10.0, 1));
    EXPECT_EQ(std::tuple(second.PurchaseNo, second.PurchasePrice, second.ItemQuantity, second.GroupCode),
              std::tuple(QString("P1"), 40.0, 2.0, 1));
    EXPECT_DOUBLE_EQ(first.SalesPrice, 50);
    ASSERT_EQ(doc->lvwFreeItemInfo().Count(), 1);
    EXPECT_EQ(doc->freeRow(doc->lvwFreeItemInfo(), 1), (FreeRow{kSoap, kShampoo, 50, 1, 1, "OP", 70}));

    ASSERT_EQ(saveSalesBill(*doc, false).result, Result::Updated);
    const QStringList again = storedBill("S7");
    ASSERT_EQ(again.size(), saved.size());
    for (int i = 0; i < saved.size(); ++i) EXPECT_EQ(again[i], saved[i]);
    newBill();
    ASSERT_EQ(loadSalesBill(*doc, "S7"), SalesLoadResult::Loaded);
    EXPECT_EQ(gridText(), grid);
}

TEST_F(SalesBillStoreTest, LinesAreNumberedAsStoredSoThatAFreeLineShownBetweenThemChangesNothing) {
    SalesBuilder b(*doc);
    b.line(soldLine(kSoap, 10, 0, 1, 50));
    b.lot(kSoap, 1, "OP", 40, 10);
    b.free(kSoap, kShampoo, 50, 1, "OP", 70);  // its free line stands second, as line entry leaves it
    b.line(soldLine(kLoose, 3, 0, 0, 10));
    ASSERT_EQ(doc->grdItem().TextMatrix(2, ItemCode).toInt(), kShampoo);
    Cal_NetAmount(*doc, doc->VatBill(), doc->SalesSeries());
    ASSERT_EQ(saveSalesBill(*doc, false).result, Result::Saved);
    const QString serials = "SELECT ItemCode, SerialNo FROM SALESITEMS WHERE SalesNo = 'S7' ORDER BY SerialNo";
    Recordset r = query(serials);
    std::vector<std::pair<int, int>> stored;
    for (; !r.eof(); r.MoveNext()) stored.emplace_back(r.Fields(0).toInt(), r.Fields(1).toInt());
    EXPECT_EQ(stored, (std::vector<std::pair<int, int>>{{kSoap, 1}, {kLoose, 2}, {kShampoo, 10000}}));

    // Loaded, the free line stands last; saved again, the rows are the same.
    const QStringList saved = storedBill("S7");
    newBill();
    ASSERT_EQ(loadSalesBill(*doc, "S7"), SalesLoadResult::Loaded);
    EXPECT_EQ(doc->grdItem().TextMatrix(3, ItemCode).toInt(), kShampoo);
    ASSERT_EQ(saveSalesBill(*doc, false).result, Result::Updated);
    EXPECT_EQ(storedBill("S7"), saved);
}

TEST_F(SalesBillStoreTest, BillsThatAreNotThereToLoadChangeNothing) {
    exec("INSERT INTO SALES (SalesNo, SalesType, EntryTypeOut) VALUES ('E1', 2, 0), ('H1', 1, 2), ('T1', 1, NULL)");
    exec("INSERT INTO CUSTOMER (CustCode, CustName, CustRefName) VALUES (?, 'Ravi', 'R1')", {kCustomer});
    struct Case {
        const char* number;
        int userType;
        SalesLoadResult result;
    };
    const Case cases[] = {
        {"NONE", 1, SalesLoadResult::NotFound},  // no such bill
        {"H1", 1, SalesLoadResult::NotFound},    // a held quick bill
        {"E1", 2, SalesLoadResult::NotFound},    // the other series, for a user
        {"E1", 1, SalesLoadResult::Loaded},      // the administrator may
        {"T1", 2, SalesLoadResult::Loaded},      // Null columns read as empty and 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        newBill();
        SalesBuilder(*doc).line(soldLine(kLoose, 2, 0, 0, 10));
        doc->setNumber("S9");
        gUserType = c.userType;
        bool cleared = false;
        EXPECT_EQ(loadSalesBill(*doc, c.number, [&] { cleared = true; }), c.result);
        EXPECT_EQ(cleared, c.result == SalesLoadResult::Loaded);
        if (c.result == SalesLoadResult::NotFound) {
            EXPECT_EQ(doc->number(), "S9");
            EXPECT_EQ(doc->grdItem().Rows(), 2);
            EXPECT_FALSE(doc->isEditing());
        } else {
            EXPECT_EQ(doc->number(), c.number);
            EXPECT_EQ(doc->grdItem().Rows(), 1);
            EXPECT_EQ(doc->CustomerCode(), 0);
            EXPECT_EQ(doc->header().txtCustomer, "");
        }
    }
    EXPECT_EQ(doc->controls().txtNetAmount().Text, "0.00");

    // A bill whose customer is on file shows the master's name when it stored none.
    exec("UPDATE SALES SET Customer = ? WHERE SalesNo = 'T1'", {kCustomer});
    newBill();
    ASSERT_EQ(loadSalesBill(*doc, "T1"), SalesLoadResult::Loaded);
    EXPECT_EQ(doc->header().txtCustomer, "Ravi");
}

TEST_F(SalesBillStoreTest, DeletingCopiesTheBillAndRemovesItsRowsAndJournal) {
    cashBill();
    ASSERT_EQ(saveSalesBill(*doc, false).result, Result::Saved);
    exec("INSERT INTO SALESITEMSGODOWN (SalesNo, ItemCode) VALUES ('S7', 1)");
    exec("INSERT INTO ACCTRANS (VoucherNo, TransFlag, VoucherType, RefNo, Amount) VALUES ('S7', 'RV', 'AR', '0', 5)");
    const StoredRows saved = storedRows("S7");
    gUserCode = 9;
    gWorkingDate = QDate(2026, 12, 5);

    const SalesDeleteOutcome out = deleteSalesBill(" S7 ");
    ASSERT_EQ(out.result, SalesDeleteOutcome::Result::Deleted);
    EXPECT_EQ(out.message(), "");
    EXPECT_EQ(rowsIn("SALES"), 0);
    EXPECT_EQ(rowsIn("SALESITEMS"), 0);
    EXPECT_EQ(rowsIn("SALESITEMSGODOWN"), 0);
    EXPECT_EQ(journal::rowsOf("S7", journal::kSale).size(), 0);
    EXPECT_EQ(journal::rowsOf("S7", "RV").size(), 1);  // another source's row of the same number stays

    // The copies hold the bill's values in every column they have.
    expectDeletedCopies(saved);
    Recordset items = query(
        "SELECT COUNT(*), SUM(ItemQuantity), SUM(DealerPrice), SUM(BaseItemCode), "
        "COUNT(PurchaseNo), SUM(EntryTypeOut) FROM DELETEDSALESITEMS WHERE SalesNo = 'S7'");
    EXPECT_EQ(items.Fields(0).toInt(), 5);
    EXPECT_DOUBLE_EQ(items.Fields(1).toDouble(), 10 + 2 + 30 + 3 + 1);
    EXPECT_DOUBLE_EQ(items.Fields(2).toDouble(), 27 + 27 + 15);
    EXPECT_EQ(items.Fields(3).toInt(), kSoap);
    EXPECT_EQ(items.Fields(4).toInt(), 5);
    EXPECT_EQ(items.Fields(5).toInt(), 0);
}

TEST_F(SalesBillStoreTest, DeletesThatAreRefusedOrFailChangeNothing) {
    cashBill();
    ASSERT_EQ(saveSalesBill(*doc, false).result, Result::Saved);
    using R = SalesDeleteOutcome::Result;
    struct Case {
        const char* number;
        const char* setUp;
        R result;
        const char* message;
    };
    const Case cases[] = {
        {"S7", "INSERT INTO SALESRETURN (SalesReturnNo, SalesNo) VALUES ('R1', 'S7')", R::HasReturn,
         " Sales having Salesreturn Entry, So u cant delete this entry  "},
        {"S8", "INSERT INTO SALESRETURN (SalesReturnNo, SalesNo) VALUES ('R2', 'S8')", R::HasReturn,
         " Sales having Salesreturn Entry, So u cant delete this entry  "},
        {"S7", "INSERT INTO ACCTRANS (VoucherNo, TransFlag, VoucherType, RefNo) VALUES ('RC1', 'RV', 'AR', 'S7')",
         R::HasReceipt, " Sales having Receipt Entry, So u cant delete this entry  "},
        {"S9", "", R::NotFound, " This Sales No Not Found "},
        {"S7", "", R::Failed, "The bill could not be deleted; nothing was changed."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        exec("DELETE FROM SALESRETURN");
        exec("DELETE FROM ACCTRANS WHERE VoucherNo <> 'S7'");
        if (*c.setUp) exec(c.setUp);
        if (c.result == R::Failed) failLineDeletes();
        const SalesDeleteOutcome out = deleteSalesBill(c.number);
        EXPECT_EQ(out.result, c.result);
        EXPECT_EQ(out.message(), c.message);
        EXPECT_EQ(rowsIn("SALES"), 1);
        EXPECT_EQ(rowsIn("ACCTRANS"), 2);
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM DELETEDSALES").toInt(), 0);
    }
}

TEST_F(SalesBillStoreTest, ASavedBillPrintedAndPreviewedWithItsDefaultLayoutLoadsTheSameAgain) {
    exec("INSERT INTO CUSTOMER (CustCode, CustName, CustRefName) VALUES (?, 'Ravi', 'R1')", {kCustomer});
    cashBill();
    Cal_NetAmount(*doc, doc->VatBill(), doc->SalesSeries());
    ASSERT_EQ(saveSalesBill(*doc, false).result, Result::Saved);
    auto loaded = [&] {
        newBill();
        EXPECT_EQ(loadSalesBill(*doc, "S7"), SalesLoadResult::Loaded);
        QStringList all = gridText();
        for (int i = 1; i <= doc->lvwDupItem().Count(); ++i) {
            const LotRow lot = doc->lotRow(doc->lvwDupItem(), i);
            all << QString("%1 %2 %3 %4")
                       .arg(lot.ItemCode)
                       .arg(lot.PurchaseNo)
                       .arg(lot.ItemQuantity)
                       .arg(lot.GroupCode);
        }
        all << QString::number(doc->lvwFreeItemInfo().Count()) << doc->controls().txtNetAmount().Text;
        return all;
    };
    const QStringList before = loaded();
    const QStringList stored = storedBill("S7");

    // The default sales layout shows the free quantity, so the free line folds into the Soap's.
    exec(
        "INSERT INTO PRINTINGPREFORMAT (FormatNo, FormatID, FormatName, PHeaderText, PBodyText, PFooterText, "
        "PBodyLines, FontName, FontSize, FormatCode, DefaultNumber) VALUES (1, 'B', 'Bill', '[INVOICE NO,5,L]<BR>', "
        "'[ITEM NAME,12,L][ITEM QUANTITY,6,R][FREE QUANTITY,6,R]<BR>', '[NET AMOUNT,10,R]', 2, 'Normal Size', 3, 1, "
        "1)");
    const QString port = folder() + "/LPT1.prn";
    setPortDevice("LPT1", port);
    CONTROLS.DMPYN = true;
    int fontSize = 0;
    Make_PrintPreFormat("S7", 1, "SALES", fontSize, 1);
    setTextViewerObserver([](const QString&) {});
    Make_PreviewPreFormat("S7", 1, "SALES", 0);
    setTextViewerObserver(nullptr);
    setPortDevice("LPT1", QString());
    QFile printed(port);
    ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
    EXPECT_TRUE(printed.readAll().contains("Soap"));

    EXPECT_EQ(storedBill("S7"), stored);
    EXPECT_EQ(loaded(), before);
}

}  // namespace kavrol::test
