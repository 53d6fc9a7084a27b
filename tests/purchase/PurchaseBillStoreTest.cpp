// The purchase bill's records: the header and line rows a save writes, the item rates marked lines write
// back, the journal rows, the numbers of the series, and a save that fails leaving nothing behind.
#include "PurchaseStoreFixture.h"
#include "accounts/Journal.h"
#include "core/CustomerOutstanding.h"
#include "core/numbering/DocNumbers.h"
#include "purchase/PurchaseBillStore.h"
#include "support/ConcurrentAdd.h"
#include "support/RefusedStatements.h"

namespace kavrol::test {

namespace {

using Result = PurchaseSaveOutcome::Result;

class PurchaseBillStoreTest : public PurchaseStoreTest {
  protected:
    // The bill of the table below: a discounted soap line marked for the rate write-back, two tablet batches,
    // a two-level biscuit line, a three-decimal oil line, a free soap line and a syrup line whose rate
    // includes tax.
    void tableBill() {
        PurchaseLine soap = line(kSoap, 3, 40, 114, 5);
        soap.DiscountPercentage = 5;
        soap.DiscountValue = 6;
        soap.SaleRate = 50;
        soap.MRPRate = 60.25;
        soap.DealerRate = 45;
        soap.ItemAutoUpdate = 1;
        doc->addLine(soap);
        PurchaseLine bt7 = line(kTablet, 10, 12, 120, 12);
        bt7.BatchNo = " BT7 ";
        bt7.ExpDate = QDate(2024, 2, 1);
        doc->addLine(bt7);
        PurchaseLine bt8 = line(kTablet, 5, 12, 60, 12);
        bt8.BatchNo = "BT8";
        bt8.ExpDate = QDate(2025, 12, 1);
        doc->addLine(bt8);
        doc->addLine(line(kBiscuit, 2.05, 120, 290, 5));
        doc->addLine(line(kOil, 2.05, 100, 205));
        PurchaseLine free = line(kSoap, 1, 0, 0);
        free.SaleRate = 50;
        free.ItemAutoUpdate = 1;
        doc->addLine(free);
        PurchaseLine syrup = line(kSyrup, 1, 100, 100, 18);
        syrup.ItemRateBeforeTax = 118;
        syrup.SaleRate = 130;
        syrup.MRPRate = 140;
        syrup.DealerRate = 125;
        syrup.ItemAutoUpdate = 1;
        doc->addLine(syrup);
        doc->txtPONo().Text = "0";
        doc->txtLorryNo().Text = " inv-7 ";
        doc->txtCreditDays().Text = "30";
        DocumentControls& c = doc->controls();
        c.txtSalesDiscountPercent().Text = "2.00";
        c.txtSalesDiscount().Text = "17.78";
        c.txtPFChargesPercent().Text = "0.00";
        c.txtPFCharges().Text = "10.00";
        c.percentBox(1).Text = "5.00";
        c.slotBox(1).Text = "20.20";
        c.percentBox(2).Text = "12.00";
        c.slotBox(2).Text = "21.60";
        c.percentBox(8).Text = "1.00";
        c.slotBox(8).Text = "8.71";
        foot(871.22, 942.00, 0, 0.04);
    }

    // A failed save of the table's bill: nothing stored, no item rate changed, the series where it was.
    void expectNothingWritten() {
        const QStringList rates = itemRates(kSoap);
        EXPECT_EQ(savePurchaseBill(*doc).result, Result::Failed);
        EXPECT_EQ(doc->number(), "P42");
        EXPECT_EQ(count("PURCHASE"), 0);
        EXPECT_EQ(count("PURCHASEITEMS"), 0);
        EXPECT_EQ(count("ACCTRANS"), 0);
        EXPECT_EQ(itemRates(kSoap), rates);
        EXPECT_EQ(Gen_Code("Purchase", "CODINGTRANS", false), "P42");
        EXPECT_EQ(count("ERRENTRY", "FormName = 'frmPurchase' AND ModuleName = 'Value_Assign'"), 1);
    }

    QStringList itemRates(int code) {
        Recordset rs = query(
            "SELECT SaleRate, DealerSaleRate, MRPSaleRate, PurchaseRate, ItemUnitPrice FROM ITEM WHERE ItemCode = ?",
            {code});
        QStringList out;
        for (int i = 0; i < 5; ++i) out << Format(rs.Fields(i).toDouble(), QString());
        return out;
    }
    QStringList lineRows(const QString& purchaseNo) {
        Recordset rs = query(
            "SELECT SerialNo, ItemCode, BatchNo, ExpiryDate, ItemQuantity, ItemRate, TaxPercentage, ItemValue, "
            "SaleRate, DiscountPercent, DiscountValue, ItemRateBeforeTax, MRPPrice, DealerPrice, PONumber, "
            "PurchaseType, EntryTypeIn, PurchaseDate, UserCode FROM PURCHASEITEMS WHERE PurchaseNo = ? ORDER BY "
            "SerialNo",
            {purchaseNo});
        QStringList out;
        for (; !rs.eof(); rs.MoveNext()) {
            QStringList row;
            for (int i = 0; i < 19; ++i)
                row << (i == 3 || i == 17 ? rs.Fields(i).toDate().toString("dd/MM/yyyy")
                                          : Format(Val(rs.Fields(i).text()), QString()));
            row[2] = rs.Fields(2).text();
            row[14] = rs.Fields(14).text();
            out << row.join("|");
        }
        return out;
    }
    QStringList journalRows(const QString& purchaseNo) {
        QStringList out;
        for (const journal::JournalRow& r : journal::rowsOf(purchaseNo, journal::kPurchase))
            out << QStringList{r.VoucherNo,
                               r.VoucherDate.toString("dd/MM/yyyy"),
                               QString::number(r.DrCode),
                               QString::number(r.CrCode),
                               Format(r.Amount, "0.00"),
                               r.TransFlag,
                               r.VoucherType,
                               r.RefNo,
                               r.Narration.toString(),
                               r.UserCode.toString(),
                               QString::number(r.VoucherMode),
                               r.ChequeNo.isValid() ? "cheque" : "",
                               r.SortVoucherNo.isValid() ? "sort" : ""}
                       .join("|");
        return out;
    }
};

}  // namespace

TEST_F(PurchaseBillStoreTest, TheStoredRowsAreTheBillAsWorkedByHand) {
    tableBill();
    ASSERT_EQ(savePurchaseBill(*doc).result, Result::Saved);
    EXPECT_EQ(doc->number(), "P42");

    // SerialNo|Item|Batch|Expiry|Quantity|Rate|Tax %|Value|Sale rate|Disc %|Disc value|Before tax|MRP|Dealer|
    // PO|Series|EntryTypeIn|Date|User
    const QString tail = "|1|0|01/12/2026|100001";
    EXPECT_EQ(lineRows("P42"), QStringList({
                                   "1|1||01/01/1900|3|40|5|114|50|5|6|40|60.25|45|" + tail,
                                   "2|4|BT7|29/02/2024|10|12|12|120|22|0|0|12|0|0|" + tail,
                                   "3|4|BT8|31/12/2025|5|12|12|60|22|0|0|12|0|0|" + tail,
                                   "4|2||01/01/1900|29|120|5|290|130|0|0|120|0|0|" + tail,
                                   "5|3||01/01/1900|2.05|100|0|205|110|0|0|100|0|0|" + tail,
                                   "6|1||01/01/1900|1|0|0|0|50|0|0|0|0|0|" + tail,
                                   "7|5||01/01/1900|1|100|18|100|130|0|0|118|140|125|" + tail,
                               }));

    Recordset h = query("SELECT * FROM PURCHASE");
    ASSERT_EQ(h.RecordCount(), 1);
    const std::vector<std::pair<const char*, QVariant>> header = {{"PurchaseNo", "P42"},
                                                                  {"Supplier", kSupplier},
                                                                  {"LorryNo", "inv-7"},
                                                                  {"TotalPrice", 871.22},
                                                                  {"TotalCharges", 0.0},
                                                                  {"SalesDiscountPercent", 2.0},
                                                                  {"SalesDiscount", 17.78},
                                                                  {"PFChargesPercent", 0.0},
                                                                  {"PFCharges", 10.0},
                                                                  {"SalesTaxPercent01", 5.0},
                                                                  {"SalesTax01", 20.2},
                                                                  {"SalesTaxPercent02", 12.0},
                                                                  {"SalesTax02", 21.6},
                                                                  {"SalesTaxPercent03", 0.0},
                                                                  {"SalesTax07", 0.0},
                                                                  {"SalesOtherChargesPercent01", 1.0},
                                                                  {"SalesOtherCharges01", 8.71},
                                                                  {"SalesOtherCharges03", 0.0},
                                                                  {"RoundOffAmount", 0.04},
                                                                  {"NetAmount", 942.0},
                                                                  {"PaidAmount", 0.0},
                                                                  {"UserCode", 100001},
                                                                  {"VATCategoryCode", 55},
                                                                  {"PurchaseType", 1},
                                                                  {"SortPurchaseNo", 42},
                                                                  {"SuppDueDays", 30.0},
                                                                  {"EntryTypeIn", 0}};
    for (const auto& [column, value] : header) {
        SCOPED_TRACE(column);
        if (value.typeId() == QMetaType::Double)
            EXPECT_DOUBLE_EQ(h[column].toDouble(), value.toDouble());
        else if (value.typeId() == QMetaType::Int)
            EXPECT_EQ(h[column].toInt(), value.toInt());
        else
            EXPECT_EQ(h[column].text(), value.toString());
    }
    EXPECT_EQ(h["PurchaseDate"].toDate(), QDate(2026, 12, 1));

    // The rates of marked lines go back into their items, each by its own item's tax flag; the free line at
    // rate 0 writes nothing back.
    EXPECT_EQ(itemRates(kSoap), QStringList({"50", "45", "60.25", "40", "40"}));
    EXPECT_EQ(itemRates(kSyrup), QStringList({"130", "125", "140", "118", "118"}));
    EXPECT_EQ(itemRates(kTablet), QStringList({"2", "4", "3", "1", "1"}));
}

TEST_F(PurchaseBillStoreTest, WhatTheBillStoresFollowsItsSettingsAndSeries) {
    struct Case {
        const char* what;
        bool taxType;
        int series;
        bool priceLookUp;
        bool masterPriceSoap;
        const char* poBox;
        // Tax % of the soap line, PONumber, soap's purchase rate after the save.
        double taxPercent;
        const char* poNumber;
        const char* soapRate;
    };
    const Case cases[] = {
        {"line tax on, series 1", true, 1, false, false, "", 5, "", "40"},
        {"line tax off: no tax percentage stored", false, 1, false, false, "0", 0, "", "40"},
        {"series 2: no rates written back", true, 2, false, false, "", 5, "", "1"},
        {"prices looked up: only a master-price item", true, 1, true, false, "", 5, "", "1"},
        {"prices looked up, a master-price item", true, 1, true, true, "", 5, "", "40"},
        {"an order named in the PO box", true, 1, false, false, " PO7 ", 5, "PO7", "40"},
        {"a PO box reading 0", true, 1, false, false, "00", 5, "", "40"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        exec("DELETE FROM PURCHASE");
        exec("DELETE FROM PURCHASEITEMS");
        exec("UPDATE ITEM SET PurchaseRate = 1, MasterPriceYN = ? WHERE ItemCode = ?",
             {c.masterPriceSoap ? 1 : 0, kSoap});
        CONTROLS.TaxType = c.taxType;
        CONTROLS.PriceLookUpYN = c.priceLookUp;
        newBill();
        doc->setPurchaseType(c.series);
        PurchaseLine soap = line(kSoap, 3, 40, 120, 5);
        soap.ItemAutoUpdate = 1;
        doc->addLine(soap);
        doc->addLine(line(kOil, 1, 10, 10, 5));
        doc->txtPONo().Text = c.poBox;
        foot(130, 130, 0);
        ASSERT_EQ(savePurchaseBill(*doc).result, Result::Saved);
        EXPECT_DOUBLE_EQ(scalar("SELECT TaxPercentage FROM PURCHASEITEMS WHERE SerialNo = 1").toDouble(),
                         c.taxType ? c.taxPercent : 0);
        EXPECT_EQ(count("PURCHASEITEMS", "PONumber = ?", {QString(c.poNumber)}), 2);
        EXPECT_EQ(count("PURCHASEITEMS", "PurchaseType = ? AND EntryTypeIn = 0", {c.series}), 2);
        EXPECT_EQ(scalar("SELECT PurchaseType FROM PURCHASE").toInt(), c.series);
        EXPECT_EQ(itemRates(kSoap)[3], c.soapRate);
    }
    CONTROLS.PriceLookUpYN = false;
}

TEST_F(PurchaseBillStoreTest, TheSeriesHandsOutTheNumbersOfEachSeries) {
    soapBill();
    ASSERT_EQ(savePurchaseBill(*doc).result, Result::Saved);
    EXPECT_EQ(doc->number(), "P42");
    newBill();
    doc->setPurchaseType(2);
    doc->setNumber("DP8");
    soapBill();
    ASSERT_EQ(savePurchaseBill(*doc).result, Result::Saved);
    EXPECT_EQ(doc->number(), "DP8");
    EXPECT_EQ(scalar("SELECT SortPurchaseNo FROM PURCHASE WHERE PurchaseNo = 'DP8'").toInt(), 8);
    EXPECT_EQ(Gen_Code("Purchase", "CODINGTRANS", false), "P43");
    EXPECT_EQ(Gen_Code("DPurchase", "CODINGTRANS", false), "DP9");
}

TEST_F(PurchaseBillStoreTest, ANumberAStoredBillHoldsIsUsedUpAndTheNextSaveTakesTheNext) {
    exec("INSERT INTO PURCHASE (PurchaseNo, SortPurchaseNo, PurchaseType, NetAmount) VALUES ('P42', 42, 1, 5)");
    soapBill();
    doc->setNumber("P41x");
    EXPECT_EQ(savePurchaseBill(*doc).result, Result::NumberExists);
    EXPECT_EQ(doc->number(), "P42");
    EXPECT_EQ(Gen_Code("Purchase", "CODINGTRANS", false), "P43");
    EXPECT_DOUBLE_EQ(scalar("SELECT NetAmount FROM PURCHASE WHERE PurchaseNo = 'P42'").toDouble(), 5);
    EXPECT_EQ(count("PURCHASEITEMS"), 0);
    EXPECT_EQ(count("ACCTRANS"), 0);

    ASSERT_EQ(savePurchaseBill(*doc).result, Result::Saved);
    EXPECT_EQ(doc->number(), "P43");
    EXPECT_EQ(count("PURCHASEITEMS", "PurchaseNo = 'P43'"), 2);
}

TEST_F(PurchaseBillStoreTest, TwoCountersSavingAtOnceGetDistinctNumbers) {
    soapBill();
    {
        ConcurrentAdd other({"UPDATE CODINGTRANS SET Purchase = Purchase + 1",
                             "INSERT INTO PURCHASE (PurchaseNo, SortPurchaseNo, PurchaseType) VALUES ('P42', 42, 1)"});
        ASSERT_EQ(savePurchaseBill(*doc).result, Result::Saved);
        EXPECT_TRUE(other.saveWaited());
    }
    EXPECT_EQ(doc->number(), "P43");
    EXPECT_EQ(count("PURCHASE"), 2);
    EXPECT_EQ(count("PURCHASEITEMS", "PurchaseNo = 'P43'"), 2);
    EXPECT_EQ(Gen_Code("Purchase", "CODINGTRANS", false), "P44");
}

TEST_F(PurchaseBillStoreTest, TheJournalRowsAreTheHandWorkedEntries) {
    struct Case {
        const char* what;
        int series;
        double net, paid;
        QStringList rows;  // VoucherNo|Date|Dr|Cr|Amount|Flag|Type|RefNo|Narration|User|Mode|cheque|sort
        double supplierBalance;
    };
    const QString p = QString::number(journal::PurchaseAcCode), s = QString::number(kSupplier),
                  cash = QString::number(journal::CashAcCode);
    const Case cases[] = {
        {"nothing paid", 1, 100, 0, {"P42|01/12/2026|" + p + "|" + s + "|100.00|P|AJ|P42|inv-7|100001|1||"}, -100},
        {"part paid",
         1,
         100,
         40,
         {"P42|01/12/2026|" + p + "|" + s + "|100.00|P|AJ|P42|inv-7|100001|1||",
          "P42|01/12/2026|" + s + "|" + cash + "|40.00|P|AP|P42|inv-7|100001|1||"},
         -60},
        {"all paid",
         1,
         100,
         100,
         {"P42|01/12/2026|" + p + "|" + s + "|100.00|P|AJ|P42|inv-7|100001|1||",
          "P42|01/12/2026|" + s + "|" + cash + "|100.00|P|AP|P42|inv-7|100001|1||"},
         0},
        {"second series",
         2,
         100,
         30,
         {"DP8|01/12/2026|" + p + "|" + s + "|100.00|P|AJ|DP8|inv-7|100001|2||",
          "DP8|01/12/2026|" + s + "|" + cash + "|30.00|P|AP|DP8|inv-7|100001|2||"},
         -70},
        {"a negative paid amount is no payment",
         1,
         0,
         -5,
         {"P42|01/12/2026|" + p + "|" + s + "|0.00|P|AJ|P42|inv-7|100001|1||"},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        exec("DELETE FROM PURCHASE");
        exec("DELETE FROM PURCHASEITEMS");
        exec("DELETE FROM ACCTRANS");
        exec("UPDATE CODINGTRANS SET Purchase = 41, DPurchase = 7");
        newBill();
        doc->setPurchaseType(c.series);
        doc->txtLorryNo().Text = "inv-7 ";
        soapBill();
        foot(100, c.net, c.paid);
        ASSERT_EQ(savePurchaseBill(*doc).result, Result::Saved);
        EXPECT_EQ(journalRows(doc->number()), c.rows);
        EXPECT_DOUBLE_EQ(accountBalance(kSupplier, 0), c.supplierBalance);
        // Saved again as a changed bill: the same rows, not twice as many.
        ASSERT_EQ(savePurchaseBill(*doc).result, Result::Updated);
        EXPECT_EQ(journalRows(doc->number()), c.rows);
        EXPECT_EQ(count("ACCTRANS"), c.rows.size());
    }
}

TEST_F(PurchaseBillStoreTest, AnEmptyInvoiceBoxGivesAnEmptyNarration) {
    soapBill(100);
    ASSERT_EQ(savePurchaseBill(*doc).result, Result::Saved);
    EXPECT_EQ(count("ACCTRANS", "Narration = '' AND VoucherNo = 'P42'"), 2);
}

TEST_F(PurchaseBillStoreTest, APaymentVoucherAgainstTheBillIsUntouchedByASaveOfTheBill) {
    soapBill(20);
    ASSERT_EQ(savePurchaseBill(*doc).result, Result::Saved);
    exec(
        "INSERT INTO ACCTRANS (VoucherNo, VoucherDate, DrCode, CrCode, Amount, RefNo, VoucherType, TransFlag, "
        "VoucherMode) VALUES ('PY3', ?, ?, ?, 50, 'P42', 'AP', 'PV', 1)",
        {QDate(2026, 12, 2), kSupplier, journal::CashAcCode});
    foot(100, 100, 30);
    ASSERT_EQ(savePurchaseBill(*doc).result, Result::Updated);
    EXPECT_EQ(count("ACCTRANS", "VoucherNo = 'PY3' AND Amount = 50 AND RefNo = 'P42'"), 1);
    EXPECT_EQ(count("ACCTRANS", "VoucherNo = 'P42' AND VoucherType = 'AP' AND Amount = 30"), 1);
    EXPECT_DOUBLE_EQ(accountBalance(kSupplier, 0), -20);
}

TEST_F(PurchaseBillStoreTest, AChangedBillIsRewrittenInPlaceWithItsLinesRenumbered) {
    doc->addLine(line(kSoap, 1, 50, 50));
    doc->addLine(line(kOil, 1, 10, 10));
    doc->addLine(line(kBiscuit, 1, 12, 12));
    foot(72, 72, 0);
    ASSERT_EQ(savePurchaseBill(*doc).result, Result::Saved);
    doc->setMode(DocumentModel::Mode::Editing);
    doc->lvwItem().Remove(2);
    doc->renumberLines();
    doc->setPurchaseType(2);
    foot(62, 62, 0);
    gUserCode = 7;
    ASSERT_EQ(savePurchaseBill(*doc).result, Result::Updated);
    EXPECT_EQ(doc->number(), "P42");
    EXPECT_EQ(lineRows("P42").size(), 2);
    EXPECT_EQ(query("SELECT SerialNo, ItemCode FROM PURCHASEITEMS ORDER BY SerialNo").RecordCount(), 2);
    EXPECT_EQ(count("PURCHASEITEMS", "SerialNo = 2 AND ItemCode = ? AND PurchaseType = 2", {kBiscuit}), 1);
    // The sort number stays; the user and the series are the last save's.
    EXPECT_EQ(count("PURCHASE", "SortPurchaseNo = 42 AND UserCode = 7 AND PurchaseType = 2 AND NetAmount = 62"), 1);
    EXPECT_EQ(Gen_Code("Purchase", "CODINGTRANS", false), "P43");
}

TEST_F(PurchaseBillStoreTest, SavingTwiceLeavesTheSameRows) {
    tableBill();
    foot(871.22, 942, 900, 0.04);
    ASSERT_EQ(savePurchaseBill(*doc).result, Result::Saved);
    auto snapshot = [&] {
        QStringList all;
        for (const char* table : {"PURCHASE", "PURCHASEITEMS", "ACCTRANS", "ITEM"}) {
            Recordset rs = query(QString("SELECT * FROM %1").arg(table));
            for (; !rs.eof(); rs.MoveNext()) {
                QStringList row;
                for (int i = 0; i < rs.FieldCount(); ++i) row << rs.Fields(i).text();
                all << row.join("|");
            }
        }
        all.sort();
        return all;
    };
    const QStringList first = snapshot();
    doc->setMode(DocumentModel::Mode::Editing);
    ASSERT_EQ(savePurchaseBill(*doc).result, Result::Updated);
    ASSERT_EQ(savePurchaseBill(*doc).result, Result::Updated);
    EXPECT_EQ(snapshot(), first);
}

TEST_F(PurchaseBillStoreTest, ARefusedLineLeavesNothingAndTakesNoNumber) {
    refuseInserts("PURCHASEITEMS", "NEW.SerialNo = 3");
    tableBill();
    expectNothingWritten();
}

TEST_F(PurchaseBillStoreTest, ARefusedJournalRowLeavesNothingAndTakesNoNumber) {
    refuseInserts("ACCTRANS");
    tableBill();
    expectNothingWritten();
}

TEST_F(PurchaseBillStoreTest, AFailedUpdateLeavesTheStoredBillAsItWas) {
    tableBill();
    ASSERT_EQ(savePurchaseBill(*doc).result, Result::Saved);
    const QStringList lines = lineRows("P42");
    const QStringList rates = itemRates(kSoap);
    doc->setMode(DocumentModel::Mode::Editing);
    PurchaseLine soap = doc->line(1);
    soap.Rate = 44;
    soap.SaleRate = 55;
    doc->setLine(1, soap);
    foot(900, 990, 990);
    refuseInserts("ACCTRANS", "NEW.VoucherType = 'AP'");
    EXPECT_EQ(savePurchaseBill(*doc).result, Result::Failed);
    EXPECT_EQ(lineRows("P42"), lines);
    EXPECT_EQ(itemRates(kSoap), rates);
    EXPECT_DOUBLE_EQ(scalar("SELECT NetAmount FROM PURCHASE").toDouble(), 942);
    EXPECT_EQ(journalRows("P42").size(), 1);
    EXPECT_EQ(count("ERRENTRY", "ModuleName = 'Value_Update'"), 1);
}

TEST_F(PurchaseBillStoreTest, AStoredBillThatIsGoneIsNotWritten) {
    soapBill();
    doc->setMode(DocumentModel::Mode::Editing);
    EXPECT_EQ(savePurchaseBill(*doc).result, Result::NotFound);
    EXPECT_EQ(count("PURCHASE"), 0);
    EXPECT_EQ(count("PURCHASEITEMS"), 0);
}

TEST_F(PurchaseBillStoreTest, APurchaseOrderBoxNamesAnOrderUnlessItReadsNothing) {
    EXPECT_EQ(purchaseOrderOf(""), "");
    EXPECT_EQ(purchaseOrderOf("  "), "");
    EXPECT_EQ(purchaseOrderOf("0"), "");
    EXPECT_EQ(purchaseOrderOf(" 0.0 "), "");
    EXPECT_EQ(purchaseOrderOf(" PO12 "), "PO12");
    EXPECT_EQ(purchaseOrderOf("12"), "12");
    EXPECT_EQ(purchaseOrderOf("0PO"), "0PO");
}

}  // namespace kavrol::test
