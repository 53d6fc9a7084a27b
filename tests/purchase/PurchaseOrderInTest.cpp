// Bringing a pending purchase order into the purchase bill: which orders are pending, and what of an order
// comes in.
#include "PurchaseStoreFixture.h"
#include "purchase/PurchaseBillStore.h"
#include "purchase/PurchaseOrderIn.h"

namespace kavrol::test {

namespace {

class PurchaseOrderInTest : public PurchaseStoreTest {
  protected:
    void SetUp() override {
        PurchaseStoreTest::SetUp();
        exec(
            "INSERT INTO VATCATEGORY (VATCategoryCode, VATCategoryName, VATCategoryID, VATType) VALUES "
            "(60, 'PURCHASE FOR RESALE', 'PRES', 1)");
        // PO1 of the supplier: 10 soap (4 bought), 29 biscuits of 12 a box (nothing bought), 2 oil (3 bought).
        order("PO1", kSupplier, QDate(2026, 11, 10), 60);
        orderLine("PO1", 1, kSoap, 10, 40, 5, 10);
        orderLine("PO1", 2, kBiscuit, 29, 120, 5, 0);
        orderLine("PO1", 3, kOil, 2, 100, 0, 0);
        bought("P30", 1, "PO1", kSoap, 4);
        bought("P30", 2, "PO1", kOil, 3);
        // PO2 of the supplier, all bought; PO3 of the other supplier, nothing bought.
        order("PO2", kSupplier, QDate(2026, 11, 12), 0);
        orderLine("PO2", 1, kSoap, 5, 40, 5, 0);
        bought("P31", 1, "PO2", kSoap, 5);
        order("PO3", kOtherSupplier, QDate(2026, 11, 15), 0);
        orderLine("PO3", 1, kSyrup, 2, 100, 18, 0);
        exec("UPDATE POITEMS SET ItemRateBeforeTax = 118 WHERE PONumber = 'PO3'");
    }

    void order(const QString& no, int supplierCode, const QDate& date, int vatCategory) {
        exec("INSERT INTO POMASTER (PONumber, Supplier, PODate, VATCategoryCode) VALUES (?, ?, ?, ?)",
             {no, supplierCode, date, vatCategory});
    }
    void orderLine(const QString& no, int serial, int itemCode, double quantity, double rate, double tax,
                   double discount) {
        exec(
            "INSERT INTO POITEMS (PONumber, SerialNo, ItemCode, ItemQuantity, ItemRate, SaleRate, TaxPercentage, "
            "DiscountPercent, ItemRateBeforeTax) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {no, serial, itemCode, quantity, rate, rate + 15, tax, discount, rate});
    }
    void bought(const QString& purchaseNo, int serial, const QString& orderNo, int itemCode, double quantity) {
        exec(
            "INSERT INTO PURCHASEITEMS (PurchaseNo, SerialNo, PONumber, ItemCode, ItemQuantity, PurchaseType) VALUES "
            "(?, ?, ?, ?, ?, 1)",
            {purchaseNo, serial, orderNo, itemCode, quantity});
    }
    QStringList offered() {
        const DocumentQuery q = pendingOrderSearch(*doc);
        QStringList out;
        for (Recordset rs = query(q.sql, q.binds); !rs.eof(); rs.MoveNext())
            out << rs.Fields(0).text() + " - " + rs.Fields(1).text();
        return out;
    }
    QStringList lines() {
        QStringList out;
        for (int i = 1; i <= doc->lineCount(); ++i) {
            QStringList cells;
            for (int c = 0; c < PurchaseListLayout::kColumns; ++c) cells << doc->lvwItem().cell(i, c);
            out << cells.join("|");
        }
        return out;
    }
};

}  // namespace

TEST_F(PurchaseOrderInTest, OnlyPendingOrdersAreOfferedAndOnlyTheSuppliersWhenOneIsChosen) {
    doc->txtSuppRefName().Text.clear();
    EXPECT_EQ(offered(), QStringList({"PO1 - Ravi Traders", "PO3 - Kerala Distributors"}));
    doc->txtSuppRefName().Text = "RT";
    EXPECT_EQ(offered(), QStringList({"PO1 - Ravi Traders"}));
    chooseSupplier(kOtherSupplier, "KD", "Kerala Distributors");
    EXPECT_EQ(offered(), QStringList({"PO3 - Kerala Distributors"}));
    // A line bought beyond what was ordered leaves nothing to buy.
    bought("P32", 1, "PO3", kSyrup, 3);
    EXPECT_TRUE(offered().isEmpty());
}

TEST_F(PurchaseOrderInTest, APartlyPurchasedOrderBringsWhatIsLeftInPlaceOfTheBillsLines) {
    doc->addLine(line(kTablet, 1, 5, 5));
    chooseSupplier(kOtherSupplier, "KD", "Kerala Distributors");
    doc->txtCreditDays().Text = "0";
    doc->txtLorryNo().Text = "inv-9";
    doc->txtPONo().Text = " PO1 ";
    ASSERT_TRUE(Restore_POItems(*doc));

    // Sl.|Code|ID|Name|Batch|Exp|Quantity|UOM|Rate|Value|Sale|DiffQty|DBQty|Tax %|Disc %|Disc|PONo|Before tax|
    // Lock|SubUOM|Format|SubQnty|MRP|Dealer|AutoUpdate
    EXPECT_EQ(lines(), QStringList({
                           "1|1|S01|Soap|||6.00|NOS|40.00|216.00|55.00|0|6.00|5.00|10.00|24.00|PO1|40||False|0.00|1|"
                           "0|0|",
                           "2|2|B01|Biscuit|||2.05|BOX|120.00|290.00|135.00|0|2.05|5.00|0.00|0.00|PO1|120||True|0.00|"
                           "12|0|0|",
                       }));
    // The order's supplier, date, VAT kind and category; the invoice box stays.
    EXPECT_EQ(doc->SupplierCode(), kSupplier);
    EXPECT_EQ(gSuppCode, kSupplier);
    EXPECT_EQ(doc->txtSuppRefName().Text, "RT");
    EXPECT_EQ(doc->txtSupplier().Text, "Ravi Traders");
    EXPECT_EQ(doc->txtCreditDays().Text, "0");  // the screen takes the supplier's credit days
    EXPECT_EQ(doc->dtpPODate().Value, QDate(2026, 11, 10));
    EXPECT_TRUE(doc->IsVAT());
    EXPECT_EQ(doc->VATCategoryCode, 60);
    EXPECT_EQ(doc->txtVATCategoryID().Text, "PRES");
    EXPECT_EQ(doc->txtLorryNo().Text, "inv-9");
    EXPECT_EQ(doc->date(), QDate(2026, 12, 1));

    // Saved, the lines name the order, and only what is still left is pending then.
    foot(506, 506, 0);
    ASSERT_EQ(savePurchaseBill(*doc).result, PurchaseSaveOutcome::Result::Saved);
    EXPECT_EQ(scalar("SELECT ItemQuantity FROM PURCHASEITEMS WHERE PurchaseNo = 'P42' AND ItemCode = ?", {kBiscuit})
                  .toDouble(),
              29);
    newBill();
    EXPECT_TRUE(offered().isEmpty());
}

TEST_F(PurchaseOrderInTest, AnOrderWithoutCategoryKeepsTheBillsAndAnUnknownOrderEmptiesTheList) {
    doc->txtVATCategoryID().Text = "PVAT";
    doc->txtPONo().Text = "PO3";
    ASSERT_TRUE(Restore_POItems(*doc));
    EXPECT_EQ(doc->VATCategoryCode, 55);
    EXPECT_EQ(doc->txtVATCategoryID().Text, "PVAT");
    EXPECT_FALSE(doc->IsVAT());
    EXPECT_EQ(doc->lineCount(), 1);

    doc->txtPONo().Text = "PO404";
    EXPECT_FALSE(Restore_POItems(*doc));
    EXPECT_EQ(doc->lineCount(), 0);
    EXPECT_EQ(doc->SupplierCode(), kOtherSupplier);
}

}  // namespace kavrol::test
