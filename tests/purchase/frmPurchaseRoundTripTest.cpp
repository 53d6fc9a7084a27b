// A whole purchase bill through the screen: typed, saved with F10, loaded again by its number and found as it
// was shown, changed (a line changed, one removed, one added) and saved again, then deleted into the deleted
// bills with nothing of it left.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "PurchaseLineFixture.h"
#include "PurchaseRows.h"
#include "purchase/frmPurchase.h"

namespace kavrol::test {
namespace {

using namespace PurchaseListLayout;

class frmPurchaseRoundTripTest : public PurchaseLineTest {
  protected:
    void SetUp() override {
        PurchaseLineTest::SetUp();
        for (const char* column : {"BatchNumberYN", "ExpDateYN", "SalesDiscountYN", "RoundYN"}) setting(column, 1);
        CONTROLS.RoundYN = true;
        exec("UPDATE CODINGTRANS SET Purchase = 41");
        open();
    }

    PurchaseDocument& bill() { return form->document(); }
    void type(const QString& keys) {
        QTest::keyClicks(target(), keys);
        QApplication::processEvents();
    }
    // A line typed into the strip: the item's ID, its batch when it takes one, the quantity, and Add clicked.
    void typeLine(const QString& id, const QString& quantity, const QString& batch = QString()) {
        press(Qt::Key_F7);
        type(id);
        press(Qt::Key_Return);
        if (!batch.isEmpty()) {
            type(batch);
            for (int i = 0; i < 6 && focused() != "txtItemQuantity"; ++i) press(Qt::Key_Return);
        }
        ASSERT_EQ(focused(), "txtItemQuantity");
        w("txtItemQuantity")->selectAll();
        type(quantity);
        QTest::mouseClick(w<QPushButton>("btnItemAdd"), Qt::LeftButton);
        QApplication::processEvents();
    }
    void typeInBox(const char* name, const QString& text) {
        focusOn(name);
        w(name)->selectAll();
        type(text);
        focusOn("txtLorryNo");
    }
    // Every line with every column, and the foot, the header and the number box's colour as the screen shows
    // them.
    QStringList lines() {
        QStringList out;
        for (int i = 1; i <= bill().lineCount(); ++i) {
            QStringList cells;
            for (int c = 0; c < kColumns; ++c) cells << bill().lvwItem().cell(i, c);
            out << cells.join('|');
        }
        return out;
    }
    QStringList shown() {
        QStringList out;
        for (const char* name :
             {"txtSuppRefName", "txtSupplier", "txtLorryNo", "txtCreditDays", "txtVATCategoryID", "txtVATCategoryName",
              "txtItemTotalValue", "txtSalesDiscountPercent", "txtSalesDiscount", "txtSalesTax01", "txtSalesTax02",
              "txtSalesTax03", "txtNetAmount", "txtPaidAmount", "txtBalanceAmt"})
            out << QString::fromLatin1(name) + "=" + w(name)->text();
        out << "round=" + w<QLabel>("lblRoudedOffDiifferenceAmount")->text();
        out << "colour=" + w("txtPurchaseNo")->palette().color(QPalette::Base).name();
        return out;
    }
    // What loading makes of a line as it was shown: DBQty holds the quantity, and the change of a quantity
    // and the rate write-back mark are the line entry's alone.
    static QStringList asLoaded(QStringList rows) {
        for (QString& row : rows) {
            QStringList cells = row.split('|');
            cells[DBQty] = cells[Quantity];
            cells[DiffQty] = "0.00";
            cells[ItemAutoUpdate].clear();
            row = cells.join('|');
        }
        return rows;
    }
    void load(const QString& number) {
        focusOn("txtPurchaseNo");
        w("txtPurchaseNo")->selectAll();
        type(number);
        focusOn("txtLorryNo");
    }
};

}  // namespace

TEST_F(frmPurchaseRoundTripTest, ABillTypedSavedLoadedChangedAndDeleted) {
    w("txtSuppRefName")->setFocus();
    type("SUP1");
    press(Qt::Key_Return);
    typeInBox("txtLorryNo", "inv-77");
    typeLine("P01", "3");
    typeLine("B01", "2.15");
    typeLine("P02", "1");
    typeLine("T01", "4", "bt1");
    ASSERT_EQ(bill().lineCount(), 4);
    typeInBox("txtSalesDiscountPercent", "2.00");
    typeInBox("txtPaidAmount", "100");
    const QStringList typed = lines();
    const QStringList foot = shown();
    EXPECT_EQ(slotTexts(), bookedSlotTexts());

    messages.expect("New Purchase Details Added Successfully");
    press(Qt::Key_F10);
    EXPECT_EQ(bill().FormMode(), "A");
    EXPECT_EQ(bill().lineCount(), 0);

    load("P42");
    ASSERT_EQ(bill().FormMode(), "C");
    EXPECT_EQ(lines(), asLoaded(typed));
    EXPECT_EQ(shown(), foot);

    // A line changed, one removed, one added; saved again by the administrator.
    QTableView* list = form->lvwItemView();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(1, 3)).center());
    QApplication::processEvents();
    ASSERT_EQ(focused(), "txtItemQuantity");
    type("1.06");
    QTest::mouseClick(w<QPushButton>("btnItemAdd"), Qt::LeftButton);
    ASSERT_EQ(bill().lvwItem().cell(2, Quantity), "1.06");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(2, 3)).center());
    QApplication::processEvents();
    messages.expect("Are U Sure To Remove This Item ?", vbYes);
    QTest::mouseClick(w<QPushButton>("btnItemRemove"), Qt::LeftButton);
    ASSERT_EQ(bill().lineCount(), 3);
    typeLine("L01", "5");
    ASSERT_EQ(bill().lineCount(), 4);
    EXPECT_EQ(slotTexts(), bookedSlotTexts());
    const QStringList changed = lines();
    messages.expect("Given Purchase Details Are Updated Successfully");
    press(Qt::Key_F10);
    EXPECT_EQ(purchaseRows("PURCHASEITEMS", "SerialNo, ItemCode"),
              QStringList({"1|" + QString::number(kPen), "2|" + QString::number(kBox), "3|" + QString::number(kTablet),
                           "4|" + QString::number(kBulb)}));
    EXPECT_EQ(scalar("SELECT ItemQuantity FROM PURCHASEITEMS WHERE PurchaseNo = 'P42' AND SerialNo = 2").toDouble(),
              18);

    load("P42");
    EXPECT_EQ(lines(), asLoaded(changed));

    // Deleted: the copies are the stored rows, and nothing of the bill is left.
    const QString header = "PurchaseNo, PurchaseDate, Supplier, LorryNo, TotalPrice, NetAmount, UserCode";
    const QString items =
        "PurchaseNo, PurchaseDate, BatchNo, ItemCode, ExpiryDate, ItemQuantity, ItemRate, DiscountPercent, "
        "DiscountValue, TaxPercentage, ItemValue, SaleRate, UserCode, SerialNo, ItemRateBeforeTax";
    const QStringList storedHeader = purchaseRows("PURCHASE", header),
                      storedItems = purchaseRows("PURCHASEITEMS", items);
    messages.expect("Are U Sure Want To Remove This Purchase No.!!", vbYes)
        .expect("Given Purchase Number Is Deleted Successfully");
    QTest::mouseClick(w<QPushButton>("btnDelete"), Qt::LeftButton);
    EXPECT_EQ(purchaseRows("DELETEDPURCHASE", header), storedHeader);
    EXPECT_EQ(purchaseRows("DELETEDPURCHASEITEMS", items), storedItems);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM PURCHASE WHERE PurchaseNo = 'P42'").toInt(), 0);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM PURCHASEITEMS WHERE PurchaseNo = 'P42'").toInt(), 0);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ACCTRANS").toInt(), 0);
    EXPECT_EQ(bill().FormMode(), "A");
}

}  // namespace kavrol::test
