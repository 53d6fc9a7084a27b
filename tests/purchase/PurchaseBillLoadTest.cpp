// Loading a stored purchase bill into the model, and the pick-lists of stored bills.
#include "PurchaseStoreFixture.h"
#include "purchase/PurchaseBillLoad.h"
#include "purchase/PurchaseBillStore.h"

namespace kavrol::test {

namespace {

class PurchaseBillLoadTest : public PurchaseStoreTest {
  protected:
    void SetUp() override {
        PurchaseStoreTest::SetUp();
        exec(
            "INSERT INTO ITEM (ItemCode, ItemRefNo, ItemName, SubQuantity, FormatDigits, UOMCode) VALUES "
            "(6, 'C01', 'Candle', 100, 2, 1), (7, 'M01', 'Match', 1, 0, 1)");
    }

    // Bill P42 as saved: a soap line, a tablet batch, a biscuit line of 2.05 and a free soap line.
    void storedBill() {
        PurchaseLine soap = line(kSoap, 3, 40, 114, 5);
        soap.DiscountPercentage = 5;
        soap.DiscountValue = 6;
        soap.MRPRate = 60.25;
        soap.DealerRate = 45;
        soap.PONo = "PO7";
        doc->addLine(soap);
        PurchaseLine tablet = line(kTablet, 10, 12, 120, 12);
        tablet.BatchNo = "BT7";
        tablet.ExpDate = QDate(2024, 2, 1);
        doc->addLine(tablet);
        doc->addLine(line(kBiscuit, 2.05, 120, 290, 5));
        doc->addLine(line(kSoap, 1, 0, 0));
        doc->txtLorryNo().Text = "inv-7";
        doc->txtCreditDays().Text = "15";
        DocumentControls& c = doc->controls();
        c.txtSalesDiscountPercent().Text = "1.00";
        c.txtSalesDiscount().Text = "5.24";
        c.txtPFCharges().Text = "10.00";
        c.percentBox(1).Text = "5.00";
        c.slotBox(1).Text = "20.20";
        c.percentBox(9).Text = "2.00";
        c.slotBox(9).Text = "10.38";
        foot(524, 1234.5, 500, -0.44);
        ASSERT_EQ(savePurchaseBill(*doc).result, PurchaseSaveOutcome::Result::Saved);
    }
    // The model after loading into a fresh bill.
    PurchaseLoadResult load(const QString& number) {
        doc = std::make_unique<PurchaseDocument>();
        doc->TaxType = CONTROLS.TaxType;
        return loadPurchaseBill(*doc, number);
    }
    QStringList column(int col) {
        QStringList out;
        for (int i = 1; i <= doc->lineCount(); ++i) out << doc->lvwItem().cell(i, col);
        return out;
    }
    QStringList listed(const DocumentQuery& q) {
        QStringList out;
        for (Recordset rs = query(q.sql, q.binds); !rs.eof(); rs.MoveNext())
            out << rs.Fields(0).text() + " - " + rs.Fields(1).text();
        return out;
    }
    void bill(const QString& no, int sort, int series, int supplierCode, const QString& invoice, int entryType = 0) {
        exec(
            "INSERT INTO PURCHASE (PurchaseNo, SortPurchaseNo, PurchaseType, Supplier, LorryNo, EntryTypeIn) VALUES "
            "(?, ?, ?, ?, ?, ?)",
            {no, sort, series, supplierCode, invoice, entryType});
    }
};

}  // namespace

TEST_F(PurchaseBillLoadTest, AStoredBillComesBackWithItsHeaderFootAndLines) {
    storedBill();
    gSuppCode = 0;
    ASSERT_EQ(load(" P42 "), PurchaseLoadResult::Loaded);
    EXPECT_EQ(doc->FormMode(), "C");
    EXPECT_TRUE(doc->btnDelete().Enabled);
    EXPECT_EQ(doc->number(), "P42");
    EXPECT_EQ(doc->date(), QDate(2026, 12, 1));
    EXPECT_EQ(doc->SupplierCode(), kSupplier);
    EXPECT_EQ(gSuppCode, kSupplier);
    EXPECT_TRUE(doc->IsVAT());
    EXPECT_EQ(doc->txtSuppRefName().Text, "RT");
    EXPECT_EQ(doc->txtSupplier().Text, "Ravi Traders");
    EXPECT_EQ(doc->txtLorryNo().Text, "inv-7");
    EXPECT_EQ(doc->VATCategoryCode, 55);
    EXPECT_EQ(doc->txtVATCategoryID().Text, "PVAT");
    EXPECT_EQ(doc->txtVATCategoryName().Text, "PURCHASE WITHIN STATE (VAT)");
    EXPECT_EQ(doc->PurchaseType(), 1);
    EXPECT_EQ(doc->txtPurchaseNo().BackColor, 0xFFFFFF);
    EXPECT_EQ(doc->txtCreditDays().Text, "15");
    DocumentControls& c = doc->controls();
    EXPECT_EQ(c.txtSalesDiscountPercent().Text, "1.00");
    EXPECT_EQ(c.txtSalesDiscount().Text, "5.24");
    EXPECT_EQ(c.txtPFCharges().Text, "10.00");
    EXPECT_EQ(c.percentBox(1).Text, "5.00");
    EXPECT_EQ(c.slotBox(1).Text, "20.20");
    EXPECT_EQ(c.percentBox(9).Text, "2.00");
    EXPECT_EQ(c.slotBox(9).Text, "10.38");
    EXPECT_EQ(c.slotBox(2).Text, "0.00");
    EXPECT_EQ(doc->txtPaidAmount().Text, "500.00");
    EXPECT_EQ(c.txtNetAmount().Text, "1234.50");
    EXPECT_EQ(c.txtBalanceAmt().Text, "734.50");
    EXPECT_EQ(c.lblRoudedOffDiifferenceAmount().Caption, "-0.44");

    using namespace PurchaseListLayout;
    ASSERT_EQ(doc->lineCount(), 4);
    EXPECT_EQ(column(SlNo), QStringList({"1", "2", "3", "4"}));
    EXPECT_EQ(column(ItemRefNo), QStringList({"S01", "T01", "B01", "S01"}));
    EXPECT_EQ(column(ItemName), QStringList({"Soap", "Tablet", "Biscuit", "Soap"}));
    EXPECT_EQ(column(BatchNo), QStringList({"", "BT7", "", ""}));
    EXPECT_EQ(column(ExpDate), QStringList({"", "Feb-2024", "", ""}));
    EXPECT_EQ(column(Quantity), QStringList({"3.00", "10", "2.05", "1.00"}));
    EXPECT_EQ(column(DBQty), column(Quantity));
    EXPECT_EQ(column(UOM), QStringList({"NOS", "NOS", "BOX", "NOS"}));
    EXPECT_EQ(column(Rate), QStringList({"40.00", "12.00", "120.00", "0.00"}));
    EXPECT_EQ(column(Value), QStringList({"114.00", "120.00", "290.00", "0.00"}));
    EXPECT_EQ(column(SaleRate), QStringList({"50.00", "22.00", "130.00", "10.00"}));
    EXPECT_EQ(column(TaxPercent), QStringList({"5.00", "12.00", "5.00", "0.00"}));
    EXPECT_EQ(column(DiscountPercentage), QStringList({"5.00", "0.00", "0.00", "0.00"}));
    EXPECT_EQ(column(DiscountValue), QStringList({"6.00", "0.00", "0.00", "0.00"}));
    EXPECT_EQ(column(PONo), QStringList({"", "", "", ""}));
    EXPECT_EQ(column(ItemRateBeforeTax), QStringList({"40", "12", "120", "0"}));
    EXPECT_EQ(column(TableLockUpdated), QStringList({"", "", "", ""}));
    EXPECT_EQ(column(ItemSubUOM), QStringList({"False", "False", "True", "False"}));
    EXPECT_EQ(column(FormatString), QStringList({"0.00", "0", "0.00", "0.00"}));
    EXPECT_EQ(column(SubQnty), QStringList({"1", "1", "12", "1"}));
    EXPECT_EQ(column(MRPRate), QStringList({"60.25", "0", "0", "0"}));
    EXPECT_EQ(column(DealerRate), QStringList({"45", "0", "0", "0"}));
    EXPECT_EQ(column(ItemAutoUpdate), QStringList({"", "", "", ""}));
    // The current item is the last line's.
    EXPECT_EQ(doc->CurrentItemCode, kSoap);
    EXPECT_EQ(gQtyFormat, "0.00");
}

TEST_F(PurchaseBillLoadTest, StoredQuantitiesShowInTheirItemsUnits) {
    exec("INSERT INTO PURCHASE (PurchaseNo, PurchaseType, Supplier) VALUES ('P9', 2, ?)", {kSupplier});
    exec(
        "INSERT INTO PURCHASEITEMS (PurchaseNo, SerialNo, ItemCode, ItemQuantity, ExpiryDate, TaxPercentage) VALUES "
        "('P9', 1, 6, 205, ?, 5), ('P9', 2, 7, 3, ?, 5), ('P9', 3, ?, 4, ?, 0), ('P9', 4, ?, 29, NULL, 0)",
        {QDate(2025, 12, 31), QDate(2025, 12, 31), kTablet, QDate(1900, 1, 1), kBiscuit});
    CONTROLS.TaxType = false;
    ASSERT_EQ(load("P9"), PurchaseLoadResult::Loaded);
    using namespace PurchaseListLayout;
    EXPECT_EQ(column(Quantity), QStringList({"2.05", "3", "4", "2.05"}));
    // Only an item that requires an expiry shows one; the date of a line stored without one shows none.
    EXPECT_EQ(column(ExpDate), QStringList({"", "", "", ""}));
    // Line tax off: no tax percentage.
    EXPECT_EQ(column(TaxPercent), QStringList({"", "", "", ""}));
    EXPECT_EQ(doc->PurchaseType(), 2);
    EXPECT_EQ(doc->txtPurchaseNo().BackColor, 0xC0C0C0);
}

TEST_F(PurchaseBillLoadTest, OnlyOrdinaryPurchasesAreLoaded) {
    bill("TI1", 1, 1, kSupplier, "", 1);
    exec("INSERT INTO PURCHASEITEMS (PurchaseNo, SerialNo, ItemCode, ItemQuantity) VALUES ('TI1', 1, ?, 1)", {kSoap});
    doc->txtLorryNo().Text = "kept";
    EXPECT_EQ(loadPurchaseBill(*doc, "TI1"), PurchaseLoadResult::NotFound);
    EXPECT_FALSE(purchaseBillLoadable("TI1"));
    EXPECT_EQ(doc->FormMode(), "A");
    EXPECT_EQ(doc->txtLorryNo().Text, "kept");
    EXPECT_EQ(loadPurchaseBill(*doc, "P404"), PurchaseLoadResult::NotFound);
}

TEST_F(PurchaseBillLoadTest, ABillWithoutLinesAndAGoneSupplierAreSaid) {
    bill("P5", 5, 1, 99999, "x");
    exec("UPDATE PURCHASE SET VATCategoryCode = 77 WHERE PurchaseNo = 'P5'");
    doc->txtVATCategoryID().Text = "OLD";
    EXPECT_EQ(loadPurchaseBill(*doc, "P5"), PurchaseLoadResult::NoLines);
    EXPECT_EQ(doc->lineCount(), 0);
    EXPECT_EQ(doc->SupplierCode(), 0);
    EXPECT_EQ(gSuppCode, 0);
    EXPECT_EQ(doc->txtSuppRefName().Text, "");
    EXPECT_EQ(doc->VATCategoryCode, 77);
    // A category no longer on file leaves the boxes as they were.
    EXPECT_EQ(doc->txtVATCategoryID().Text, "OLD");
}

TEST_F(PurchaseBillLoadTest, ASupplierOfAnotherStateLoadsAsCST) {
    bill("P6", 6, 1, kOtherSupplier, "");
    exec("INSERT INTO PURCHASEITEMS (PurchaseNo, SerialNo, ItemCode, ItemQuantity) VALUES ('P6', 1, ?, 1)", {kSoap});
    ASSERT_EQ(load("P6"), PurchaseLoadResult::Loaded);
    EXPECT_FALSE(doc->IsVAT());
}

TEST_F(PurchaseBillLoadTest, ThePickListsOfferTheSeriesBills) {
    bill("P1", 1, 1, kSupplier, " Inv-1 ");
    bill("P2", 2, 1, kOtherSupplier, "INV-2");
    bill("P3", 3, 1, kSupplier, "inv-2");
    bill("DP1", 1, 2, kSupplier, "INV-2");
    bill("TI1", 4, 1, kSupplier, "INV-2", 1);
    doc->txtSuppRefName().Text.clear();
    doc->txtLorryNo().Text.clear();
    EXPECT_EQ(listed(purchaseNoSearch(*doc)),
              QStringList({"P3 - Ravi Traders", "P2 - Kerala Distributors", "P1 - Ravi Traders"}));
    EXPECT_EQ(listed(supplierInvoiceSearch(*doc)), QStringList({"P1 -  Inv-1 ", "P2 - INV-2", "P3 - inv-2"}));

    // The supplier chosen, and the invoice number typed (compared without case and outer blanks).
    doc->txtSuppRefName().Text = "RT";
    doc->txtLorryNo().Text = " inv-2";
    EXPECT_EQ(listed(purchaseNoSearch(*doc)), QStringList({"P3 - Ravi Traders"}));
    EXPECT_EQ(listed(supplierInvoiceSearch(*doc)), QStringList({"P1 -  Inv-1 ", "P3 - inv-2"}));
    doc->setPurchaseType(2);
    EXPECT_EQ(listed(purchaseNoSearch(*doc)), QStringList({"DP1 - Ravi Traders"}));
}

}  // namespace kavrol::test
