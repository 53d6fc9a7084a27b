// The purchase bill's model: its boxes as designed and a line written and read back through its columns.
#include <gtest/gtest.h>

#include "purchase/PurchaseDocument.h"
#include "support/Fixture.h"

namespace kavrol::test {

namespace {

class PurchaseDocumentTest : public KavrolTest {};

PurchaseLine sampleLine() {
    PurchaseLine l;
    l.ItemCode = 12;
    l.ItemRefNo = "SH1";
    l.ItemName = "Shampoo";
    l.BatchNo = "B7";
    l.ExpDate = QDate(2025, 3, 1);
    l.Quantity = 2.05;
    l.UOM = "Box";
    l.Rate = 40;
    l.Value = 82;
    l.SaleRate = 55.5;
    l.DiffQty = "0.00";
    l.DBQty = 2.05;
    l.TaxPercent = 5;
    l.DiscountPercentage = 1.5;
    l.DiscountValue = 1.23;
    l.PONo = "PO9";
    l.ItemRateBeforeTax = 42;
    l.TableLockUpdated = true;
    l.ItemSubUOM = true;
    l.FormatString = "0.00";
    l.SubQnty = 12;
    l.MRPRate = 60.25;
    l.DealerRate = 50;
    l.ItemAutoUpdate = 1;
    return l;
}

}  // namespace

TEST_F(PurchaseDocumentTest, ALineKeepsItsColumnsAsTheListShowsThem) {
    PurchaseDocument doc;
    ASSERT_EQ(doc.lvwItem().columnHeaderCount(), PurchaseListLayout::kColumns);
    PurchaseLine l = sampleLine();
    l.SlNo = 9;  // a new line takes the next serial number whatever it says
    const int item = doc.addLine(l);
    ASSERT_EQ(item, 1);
    const QStringList cells = [&] {
        QStringList c;
        for (int col = 0; col < PurchaseListLayout::kColumns; ++col) c << doc.lvwItem().cell(item, col);
        return c;
    }();
    EXPECT_EQ(cells, (QStringList{"1",     "12",    "SH1",  "Shampoo", "B7",    "Mar-2025", "2.05", "Box", "40.00",
                                  "82.00", "55.50", "0.00", "2.05",    "5.00",  "1.50",     "1.23", "PO9", "42",
                                  "1",     "True",  "0.00", "12",      "60.25", "50",       "1"}));
    l.SlNo = 1;
    EXPECT_EQ(doc.line(item), l);
    EXPECT_EQ(doc.line(item).unit(), (ItemUnit{true, 12, 2, "0.00"}));
}

TEST_F(PurchaseDocumentTest, ALineAddedOnTheScreenLeavesItsLoadColumnsEmpty) {
    PurchaseDocument doc;
    PurchaseLine l;
    l.ItemCode = 3;
    l.Quantity = 4;
    const int item = doc.addLine(l);
    l.SlNo = 1;
    using namespace PurchaseListLayout;
    for (int col : {ExpDate, DBQty, TaxPercent, PONo, TableLockUpdated, ItemAutoUpdate})
        EXPECT_EQ(doc.lvwItem().cell(item, col), "") << col;
    EXPECT_EQ(doc.lvwItem().cell(item, ItemSubUOM), "False");
    EXPECT_EQ(doc.lvwItem().cell(item, Quantity), "4");
    EXPECT_EQ(doc.line(item), l);
}

TEST_F(PurchaseDocumentTest, BoxesStartAsTheScreenIsDesigned) {
    PurchaseDocument doc;
    EXPECT_EQ(doc.controls().Name, "frmPurchase");
    EXPECT_FALSE(doc.controls().isSalesSide());
    EXPECT_EQ(doc.txtPurchaseNo().Text, "0");
    EXPECT_EQ(doc.txtPONo().Text, "0");
    EXPECT_EQ(doc.txtItemQuantity().Text, "1");
    EXPECT_EQ(doc.txtFreeQuantity().Text, "0.00");
    EXPECT_EQ(doc.txtPaidAmount().Text, "0.00");
    EXPECT_EQ(doc.btnItemAdd().Caption, "&Add");
    EXPECT_EQ(doc.controls().slotLabel(1).Caption, "Purchase Tax 01");
    EXPECT_EQ(doc.controls().slotLabel(9).Caption, "Others 02");
    EXPECT_FALSE(doc.controls().txtReceivedAmount().Visible);
    EXPECT_EQ(doc.PurchaseType(), 1);
    EXPECT_TRUE(doc.IsVAT());
    EXPECT_EQ(doc.FormMode(), "A");
    EXPECT_THROW(doc.control("txtNoSuchBox"), std::exception);
}

TEST_F(PurchaseDocumentTest, RemovingALineRenumbersTheRest) {
    PurchaseDocument doc;
    for (int code : {1, 2, 3}) {
        PurchaseLine l;
        l.ItemCode = code;
        doc.addLine(l);
    }
    doc.lvwItem().Remove(1);
    doc.renumberLines();
    EXPECT_EQ(doc.line(1).SlNo, 1);
    EXPECT_EQ(doc.line(2).SlNo, 2);
    EXPECT_EQ(doc.line(2).ItemCode, 3);
}

}  // namespace kavrol::test
