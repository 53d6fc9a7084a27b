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

TEST_F(ProductDeleteTest, AnItemNamedByADocumentLineOrAnOfferStays) {
    struct Case {
        const char* table;
        const char* columns;  // the item's column first, then the line's key, if any
    } used[] = {{"SALESITEMS", "ItemCode"},
                {"ORDERENTRYITEMS", "ItemCode, OrderNo, SerialNo"},
                {"SALESRETURNITEMS", "ItemCode"},
                {"PURCHASEITEMS", "ItemCode, PurchaseNo, SerialNo"},
                {"PURCHASERETURNITEMS", "ItemCode, PurchaseReturnNo, SerialNo"},
                {"DCITEMS", "ItemCode, DCNo, SerialNo"},
                {"POITEMS", "ItemCode, PONumber, SerialNo"},
                {"ITEMFREEOFFER", "SalesItemCode"},
                {"ITEMFREEOFFER", "FreeItemCode"},
                {"ITEMFREESALES", "FreeItemCode"}};
    auto* f = open();
    load(f, "SOAP1");
    for (const Case& c : used) {
        SCOPED_TRACE(std::string(c.table) + " " + c.columns);
        const bool keyed = QString(c.columns).contains(',');
        exec(QString("INSERT INTO %1 (%2) VALUES (1%3)").arg(c.table, c.columns, keyed ? ", 'N1', 1" : ""));
        messages.expect("Cannot Remove This Item. Because it contains one or more of your Entries!");
        QTest::mouseClick(f->btnRemove, Qt::LeftButton);
        EXPECT_EQ(messages.shown().back().title, "Item Master");
        EXPECT_EQ(messages.shown().back().icon(), MsgIcon::Information);
        EXPECT_EQ(itemCount(), 1);
        EXPECT_EQ(f->FormMode, "C");
        exec(QString("DELETE FROM %1").arg(c.table));
    }
}

TEST_F(ProductDeleteTest, AnItemIsDeletedWithItsOwnRowsAndANewItemInheritsNone) {
    exec("INSERT INTO SALESMANCOMMISSION (SalesmanCode, ItemCode, CommissionPercentage) VALUES (5, 1, 2)");
    exec("INSERT INTO ITEMRATECHANGE (ItemCode) VALUES (1)");
    exec("INSERT INTO DELETEDSALESITEMS (SalesNo, ItemCode) VALUES ('S9', 1)");  // a copy of a deleted bill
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
    for (const char* table : {"ITEMOPENING", "ITEMSTOCK", "SALESMANCOMMISSION", "ITEMRATECHANGE"})
        EXPECT_EQ(rowsOf(table), 0) << table;
    EXPECT_EQ(rowsOf("DELETEDSALESITEMS"), 1);
    EXPECT_EQ(f->FormMode, "A");
    EXPECT_EQ(f->CurrentItemCode, 0);
    EXPECT_EQ(f->txtItemRefName->text(), "");
    EXPECT_FALSE(f->btnRemove->isEnabled());

    // Its reference is free again; its code is not, while the copy of the deleted bill names it.
    fillNewItem(f, "soap1");
    save(f, "New Item Details Are Added!!");
    EXPECT_EQ(item(2)["ItemRefNo"].toString(), "SOAP1");
    EXPECT_EQ(itemCount(), 1);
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
