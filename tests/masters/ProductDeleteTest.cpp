#include "masters/ProductFixture.h"

namespace kavrol::test {
namespace {

class ProductDeleteTest : public ProductTest {
  protected:
    void SetUp() override {
        ProductTest::SetUp();
        storeItem(1, "SOAP1");
        exec(
            "INSERT INTO ITEMOPENING (ItemCode, Batchno, ExpiryDate, ItemQuantity, SaleRate) VALUES (1, 'B1', ?, 4, 9)",
            {QDate(2027, 1, 31)});
        exec(
            "INSERT INTO ITEMSTOCK (ItemCode, BatchNo, ExpiryDate, CurrentStock, TempStock, SaleRate, Selected) "
            "VALUES (1, 'B1', ?, 4, 4, 9, 0)",
            {QDate(2027, 1, 31)});
    }
    int rowsOf(const char* table) {
        return scalar(QString("SELECT COUNT(*) FROM %1 WHERE ItemCode = 1").arg(table)).toInt();
    }
};

TEST_F(ProductDeleteTest, AnItemInUseStaysAndTheScreenSaysWhy) {
    exec("INSERT INTO SALESITEMS (ItemCode) VALUES (1)");
    auto* f = open();
    load(f, "SOAP1");
    messages.expect("Cannot Remove This Item. Because it contains one or more of your Entries!");
    QTest::mouseClick(f->btnRemove, Qt::LeftButton);
    EXPECT_EQ(messages.shown().back().title, "Item Master");
    EXPECT_EQ(messages.shown().back().icon(), MsgIcon::Information);
    EXPECT_EQ(itemCount(), 1);
    EXPECT_EQ(f->FormMode, "C");
}

TEST_F(ProductDeleteTest, ADeletionIsAskedForAndClearsTheScreen) {
    auto* f = open();
    load(f, "SOAP1");
    messages.expect("Are U Sure To Remove This Product !", vbNo).expect("Deletion of Product Ignored!!");
    QTest::mouseClick(f->btnRemove, Qt::LeftButton);
    EXPECT_EQ(messages.shown()[0].icon(), MsgIcon::Question);
    EXPECT_EQ(itemCount(), 1);
    EXPECT_EQ(f->FormMode, "C");
    EXPECT_EQ(f->txtItemRefName->text(), "SOAP1");

    messages.expect("Are U Sure To Remove This Product !", vbYes).expect("Item Deleted sucessfully");
    QTest::mouseClick(f->btnRemove, Qt::LeftButton);
    EXPECT_EQ(itemCount(), 0);
    EXPECT_EQ(rowsOf("ITEMOPENING"), 0);
    EXPECT_EQ(f->FormMode, "A");
    EXPECT_EQ(f->CurrentItemCode, 0);
    EXPECT_EQ(f->txtItemRefName->text(), "");
    EXPECT_FALSE(f->btnRemove->isEnabled());
}

TEST_F(ProductDeleteTest, NothingOnTheScreenOrNoRightGivesItsMessageOnly) {
    auto* f = open();
    load(f, "SOAP1");
    QTest::mouseClick(f->btnItemID, Qt::LeftButton);  // the reference cleared: no item
    f->btnRemove->setEnabled(true);
    messages.expect("Nothing To Remove!!");
    QTest::mouseClick(f->btnRemove, Qt::LeftButton);

    load(f, "SOAP1");
    gUserCode = 7;
    exec(
        "INSERT INTO FORMRIGHTS (UserCode, FormName, DataSave, DataUpdate, DataDelete, DataPrint) "
        "VALUES (7, 'frmProduct', 1, 1, 0, 1)");
    messages.expect("Access Denined");
    QTest::mouseClick(f->btnRemove, Qt::LeftButton);
    EXPECT_EQ(messages.shown().back().icon(), MsgIcon::Critical);
    EXPECT_EQ(itemCount(), 1);
}

}  // namespace
}  // namespace kavrol::test
