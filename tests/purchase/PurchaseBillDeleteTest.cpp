// Deleting a stored purchase bill: the copies kept in the deleted-bill tables, the rows removed, and the
// refusals.
#include "PurchaseRows.h"
#include "PurchaseStoreFixture.h"
#include "accounts/Journal.h"
#include "purchase/PurchaseBillDelete.h"
#include "purchase/PurchaseBillStore.h"
#include "support/RefusedStatements.h"

namespace kavrol::test {

namespace {

using Result = PurchaseDeleteOutcome::Result;

class PurchaseBillDeleteTest : public PurchaseStoreTest {
  protected:
    // Bill P42, saved by user 5, paid 40 on the bill, with a godown row and a journal row of another source
    // under the same number.
    void storedBill() {
        gUserCode = 5;
        PurchaseLine tablet = line(kTablet, 10, 12, 120, 12);
        tablet.BatchNo = "BT7";
        tablet.ExpDate = QDate(2025, 12, 1);
        doc->addLine(tablet);
        doc->addLine(line(kBiscuit, 2.05, 120, 290, 5));
        doc->addLine(line(kSoap, 3, 40, 120));
        doc->txtLorryNo().Text = "inv-7";
        foot(530, 560, 40);
        ASSERT_EQ(savePurchaseBill(*doc).result, PurchaseSaveOutcome::Result::Saved);
        exec("INSERT INTO PURCHASEITEMSGODOWN (PurchaseNo, ItemCode, GodownCode, ItemQuantity) VALUES ('P42', ?, 1, 3)",
             {kSoap});
        exec(
            "INSERT INTO ACCTRANS (VoucherNo, VoucherDate, DrCode, CrCode, Amount, RefNo, VoucherType, TransFlag, "
            "VoucherMode) VALUES ('P42', ?, 1, 2, 7, '0', 'AJ', 'S', 1)",
            {QDate(2026, 12, 1)});
        exec("INSERT INTO ITEMSTOCK (ItemCode, BatchNo, CurrentStock, TempStock) VALUES (?, 'BT7', 12, 12)", {kTablet});
        gUserCode = 9;
        gWorkingDate = QDate(2026, 12, 3);
    }
};

const QString kHeaderCopy = "PurchaseNo, PurchaseDate, Supplier, LorryNo, TotalPrice, NetAmount, UserCode";
const QString kLineCopy =
    "PurchaseNo, PurchaseDate, BatchNo, ItemCode, BrandCode, ManufactureDate, ExpiryDate, ItemQuantity, ItemRate, "
    "DiscountPercent, DiscountValue, TaxPercentage, ItemValue, SaleRate, EntryType, UserCode, SerialNo, "
    "ItemRateBeforeTax";

}  // namespace

TEST_F(PurchaseBillDeleteTest, ADeletedBillIsKeptInTheDeletedBillsAndNothingOfItIsLeft) {
    storedBill();
    const QStringList header = purchaseRows("PURCHASE", kHeaderCopy);
    const QStringList lines = purchaseRows("PURCHASEITEMS", kLineCopy);
    ASSERT_EQ(lines.size(), 3);
    ASSERT_FALSE(purchaseDeleteRefusal("P42").has_value());

    EXPECT_EQ(deletePurchaseBill(" P42 ").result, Result::Deleted);
    EXPECT_EQ(purchaseRows("DELETEDPURCHASE", kHeaderCopy), header);
    EXPECT_EQ(purchaseRows("DELETEDPURCHASEITEMS", kLineCopy), lines);
    Recordset d = query("SELECT UserCode, DeletedDate, DeletedUser, DeletedTime FROM DELETEDPURCHASE");
    EXPECT_EQ(d["UserCode"].toInt(), 5);
    EXPECT_EQ(d["DeletedDate"].toDate(), QDate(2026, 12, 3));
    EXPECT_EQ(d["DeletedUser"].toInt(), 9);
    EXPECT_TRUE(QTime::fromString(d["DeletedTime"].text(), "HH:mm:ss").isValid());

    EXPECT_EQ(count("PURCHASE"), 0);
    EXPECT_EQ(count("PURCHASEITEMS"), 0);
    EXPECT_EQ(count("PURCHASEITEMSGODOWN"), 0);
    // The bill's own rows go, its own payment row with them; another source's row of the number stays.
    EXPECT_EQ(count("ACCTRANS", "TransFlag = 'P'"), 0);
    EXPECT_EQ(count("ACCTRANS", "VoucherNo = 'P42' AND TransFlag = 'S'"), 1);
    // The stock of purchased goods was the lines: no side record moves.
    EXPECT_EQ(count("ITEMSTOCK", "CurrentStock = 12 AND TempStock = 12"), 1);
}

TEST_F(PurchaseBillDeleteTest, ABillAPaymentVoucherSettlesIsNotDeleted) {
    storedBill();
    exec(
        "INSERT INTO ACCTRANS (VoucherNo, VoucherDate, DrCode, CrCode, Amount, RefNo, VoucherType, TransFlag, "
        "VoucherMode) VALUES ('PY3', ?, ?, ?, 50, 'P42', 'AP', 'PV', 1)",
        {QDate(2026, 12, 2), kSupplier, journal::CashAcCode});
    const std::optional<PurchaseDeleteOutcome> refused = purchaseDeleteRefusal("P42");
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(refused->result, Result::HasPayment);
    EXPECT_EQ(refused->message(), "Cannot Remove this Information . Because it contains one or more Payment Entries!");
    EXPECT_EQ(refused->icon(), vbInformation);
    EXPECT_EQ(deletePurchaseBill("P42").result, Result::HasPayment);
    EXPECT_EQ(count("PURCHASE"), 1);
    EXPECT_EQ(count("PURCHASEITEMS"), 3);
    EXPECT_EQ(count("DELETEDPURCHASE"), 0);
    EXPECT_EQ(count("ACCTRANS", "TransFlag = 'P'"), 2);
}

TEST_F(PurchaseBillDeleteTest, ABillWithAPurchaseReturnIsNotDeleted) {
    storedBill();
    EXPECT_FALSE(purchaseHasReturn("P42"));
    exec("INSERT INTO PURCHASERETURN (PurchaseReturnNo, PurchaseNo) VALUES ('PR1', 'P42')");
    EXPECT_TRUE(purchaseHasReturn(" P42 "));
    EXPECT_EQ(PurchaseDeleteOutcome{Result::HasReturn}.message(),
              " This Purchase have Purchase Return ,\r\n So U can't Delete or Modify this Purchase informations ");
    // Found again by the delete itself (a return saved since the screen looked).
    const PurchaseDeleteOutcome outcome = deletePurchaseBill("P42");
    EXPECT_EQ(outcome.result, Result::ReturnSince);
    EXPECT_EQ(outcome.message(), "Cannot Remove This Information . Because it contains one or more of your Entries!");
    EXPECT_EQ(count("PURCHASE"), 1);
}

TEST_F(PurchaseBillDeleteTest, ARefusedStatementLeavesTheBillAsItWas) {
    storedBill();
    refuseDeletes("PURCHASEITEMS");
    const PurchaseDeleteOutcome outcome = deletePurchaseBill("P42");
    EXPECT_EQ(outcome.result, Result::Failed);
    EXPECT_EQ(outcome.icon(), vbCritical);
    EXPECT_EQ(count("PURCHASE"), 1);
    EXPECT_EQ(count("PURCHASEITEMS"), 3);
    EXPECT_EQ(count("ACCTRANS", "TransFlag = 'P'"), 2);
    EXPECT_EQ(count("DELETEDPURCHASE"), 0);
    EXPECT_EQ(count("DELETEDPURCHASEITEMS"), 0);
    EXPECT_EQ(count("ERRENTRY", "FormName = 'frmPurchase' AND ModuleName = 'btnDelete_Click'"), 1);
}

TEST_F(PurchaseBillDeleteTest, ABillNoLongerOnFileIsNotFound) {
    EXPECT_EQ(deletePurchaseBill("P42").result, Result::NotFound);
    EXPECT_EQ(deletePurchaseBill("  ").result, Result::NotFound);
    EXPECT_EQ(count("DELETEDPURCHASE"), 0);
}

}  // namespace kavrol::test
