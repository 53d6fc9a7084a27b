// A purchase bill's lines typed into the screen as the operator types them: items by ID, by name through
// the type-ahead list and by F2, Enter through the fields to the Add button, a batch with its expiry, a free
// quantity, a line taken back with the mouse and changed. After each step the widgets show the model and the
// slots hold the taxes the lines book.
#include <QApplication>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "PurchaseLineFixture.h"
#include "core/Settings.h"
#include "core/picklists/frmSearchItem.h"
#include "platform/MsgBox.h"
#include "purchase/frmPurchase.h"

namespace kavrol::test {
namespace {

using namespace PurchaseListLayout;

class frmPurchaseLinesTest : public PurchaseLineTest {
  protected:
    void SetUp() override {
        PurchaseLineTest::SetUp();
        for (const char* column :
             {"BatchNumberYN", "ExpDateYN", "DiscountPercentYN", "DiscountValueYN", "DropDownSearchYN"})
            setting(column, 1);
        open();
    }
    void TearDown() override {
        for (const char* column :
             {"BatchNumberYN", "ExpDateYN", "DiscountPercentYN", "DiscountValueYN", "DropDownSearchYN"})
            setting(column, 0);
        PurchaseLineTest::TearDown();
    }

    PurchaseDocument& bill() { return form->document(); }
    void type(const QString& keys) {
        QTest::keyClicks(target(), keys);
        QApplication::processEvents();
    }
    // A key, and the screen active again after a modal form it opened (the offscreen platform gives the
    // activation back to no window).
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        press(key, modifiers);
        QTest::qWait(1);
        if (QApplication::activeWindow()) return;
        form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form));
    }
    // Enter from field to field up to the line's button, and Enter on it.
    void enterToTheButton() {
        for (int i = 0; i < 20 && focused() != "btnItemAdd"; ++i) key(Qt::Key_Return);
        ASSERT_EQ(focused(), "btnItemAdd");
        key(Qt::Key_Return);
    }
    QString lineText(int item) {
        return QStringList({cellOf(item, ItemRefNo), cellOf(item, Quantity), cellOf(item, Rate), cellOf(item, Value),
                            cellOf(item, TaxPercent)})
            .join(' ');
    }
    QString cellOf(int item, int col) { return bill().lvwItem().cell(item, col); }
    // The widgets show the model, and the slots hold what the lines book.
    void expectShown() {
        PurchaseDocument& d = bill();
        for (const char* name : {"txtItemRefNo", "txtItemName", "txtItemQuantity", "txtItemRate", "txtItemValue",
                                 "txtTaxValue", "txtDiscountValue", "txtNetAmount", "txtItemTotalValue"})
            EXPECT_EQ(w(name)->text(), d.control(QString::fromLatin1(name)).Text) << name;
        EXPECT_EQ(w<QPushButton>("btnItemAdd")->text(), d.btnItemAdd().Caption);
        EXPECT_EQ(form->lvwItemView()->model()->rowCount(), d.lineCount());
        PurchaseDocument* kept = doc.release();
        doc.reset(&d);
        EXPECT_EQ(slotTexts(), bookedSlotTexts());
        doc.release();
        doc.reset(kept);
    }
};

TEST_F(frmPurchaseLinesTest, AWholeBillsLinesTypedThroughTheKeyboard) {
    // The supplier by its typed ID.
    w("txtSuppRefName")->setFocus();
    type("SUP1");
    key(Qt::Key_Return);
    EXPECT_EQ(bill().SupplierCode(), kSupplier);
    EXPECT_TRUE(bill().IsVAT());

    // A pen by its ID, with a free quantity: the discount of the item proposed.
    key(Qt::Key_F7);
    EXPECT_EQ(focused(), "txtItemRefNo");
    type("P01");
    EXPECT_FALSE(form->grdIdSearch().isHidden());
    key(Qt::Key_Return);
    EXPECT_EQ(focused(), "txtItemQuantity");
    EXPECT_EQ(w("txtItemName")->text(), "Pen");
    EXPECT_EQ(w("txtItemQuantity")->selectedText(), "1");
    type("3");
    key(Qt::Key_Return);
    EXPECT_EQ(focused(), "txtFreeQuantity");
    type("1");
    expectShown();
    enterToTheButton();
    EXPECT_EQ(focused(), "txtItemRefNo");
    ASSERT_EQ(bill().lineCount(), 2);
    EXPECT_EQ(lineText(1), "P01 3 40.00 108.00 5.00");
    EXPECT_EQ(lineText(2), "P01 1 0.00 0.00 0.00");
    expectShown();

    // A box of biscuits by its name through the list, counted in packets.
    w("txtItemName")->setFocus();
    type("Bis");
    EXPECT_FALSE(form->grdIdSearch().isHidden());
    key(Qt::Key_Return);
    EXPECT_EQ(focused(), "txtItemQuantity");
    EXPECT_EQ(w("txtItemRefNo")->text(), "B01");
    type("2.15");
    key(Qt::Key_Return);
    EXPECT_EQ(w("txtItemQuantity")->text(), "3.03");
    EXPECT_EQ(w("txtItemValue")->text(), "70.20");
    EXPECT_EQ(w("txtTaxValue")->text(), "3.51");
    enterToTheButton();
    EXPECT_EQ(lineText(3), "B01 3.03 24.00 70.20 5.00");

    // Soap by F2, its rate with tax taken out.
    onModal([](QWidget* shown) {
        auto* search = static_cast<frmSearchItem*>(shown);
        search->txtId->setText("P02");
        QTest::keyClick(search->txtId, Qt::Key_Return);
    });
    key(Qt::Key_F7);
    key(Qt::Key_F2);
    EXPECT_EQ(focused(), "txtItemQuantity");
    EXPECT_EQ(w("txtItemRate")->text(), "100.00");
    EXPECT_EQ(w("txtTaxValue")->text(), "18.00");
    enterToTheButton();
    EXPECT_EQ(lineText(4), "P02 1.00 100.00 100.00 18.00");

    // A tablet in batch BT1: the batch brings its expiry and prices.
    key(Qt::Key_F7);
    type("T01");
    key(Qt::Key_Return);
    EXPECT_EQ(focused(), "txtBatchNo");
    type("bt1");
    key(Qt::Key_Return);
    EXPECT_EQ(w("txtBatchNo")->text(), "BT1");
    EXPECT_EQ(w<QDateEdit>("dtpExpiryDate")->date(), QDate(2027, 3, 1));
    EXPECT_EQ(w("txtSaleRate")->text(), "125.00");
    for (int i = 0; i < 5 && focused() != "txtItemQuantity"; ++i) key(Qt::Key_Return);
    ASSERT_EQ(focused(), "txtItemQuantity");
    type("4");
    enterToTheButton();
    EXPECT_EQ(lineText(5), "T01 4 100.00 400.00 5.00");
    EXPECT_EQ(cellOf(5, BatchNo), "BT1");
    EXPECT_EQ(cellOf(5, ExpDate), "Mar-2027");
    expectShown();

    // The foot: 108 + 70.20 + 100 + 400, the taxes 28.91 and 18.00 added.
    EXPECT_EQ(w("txtSalesTax01")->text(), "28.91");
    EXPECT_EQ(w("txtSalesTax02")->text(), "18.00");
    EXPECT_EQ(w("txtItemTotalValue")->text(), "678.20");
    EXPECT_EQ(w("txtNetAmount")->text(), "725.11");
    EXPECT_EQ(w<QLabel>("sbrTotalPanel4")->text(), "12.03");

    // The biscuits taken back with the mouse and changed.
    QTableView* list = form->lvwItemView();
    const QRect row = list->visualRect(list->model()->index(2, ItemName));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
    QApplication::processEvents();
    EXPECT_EQ(focused(), "txtItemQuantity");
    EXPECT_EQ(w<QPushButton>("btnItemAdd")->text(), "&Edit");
    EXPECT_FALSE(w("txtItemRefNo")->isEnabled());
    type("1.06");
    enterToTheButton();
    EXPECT_EQ(lineText(3), "B01 1.06 24.00 32.40 5.00");
    EXPECT_EQ(w("txtSalesTax01")->text(), "27.02");
    EXPECT_EQ(w<QPushButton>("btnItemAdd")->text(), "&Add");
    EXPECT_TRUE(w("txtItemRefNo")->isEnabled());
    expectShown();
    EXPECT_EQ(messages.pending(), 0u);
}

TEST_F(frmPurchaseLinesTest, EnteringThePaidBoxAndTheNumericBoxes) {
    bill().txtPaidAmount().Text.clear();
    form->showModel();
    w("txtPaidAmount")->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(w("txtPaidAmount")->text(), "0.00");

    w("txtItemRate")->setFocus();
    w("txtItemRate")->selectAll();
    type("-1a2.5");
    EXPECT_EQ(w("txtItemRate")->text(), "12.5");
    w("txtPaidAmount")->setFocus();
    w("txtPaidAmount")->selectAll();
    type("x7");
    EXPECT_EQ(w("txtPaidAmount")->text(), "7");
}

TEST_F(frmPurchaseLinesTest, CloseAsksFirst) {
    messages.expect("Are you sure to Exit ?", vbNo);
    QTest::mouseClick(w<QPushButton>("btnExit"), Qt::LeftButton);
    EXPECT_FALSE(form->isUnloaded());
    messages.expect("Are you sure to Exit ?", vbYes);
    QTest::mouseClick(w<QPushButton>("btnExit"), Qt::LeftButton);
    EXPECT_TRUE(!form || form->isUnloaded());
    EXPECT_EQ(messages.pending(), 0u);
}

}  // namespace
}  // namespace kavrol::test
