// The sales bill saved, loaded and deleted from its screen, as the operator does it: lines typed through
// the strip, the customer and the foot set as the header and foot boxes leave them, F10, the number typed
// or picked with F2, the Delete button.
#include <QApplication>
#include <algorithm>
#include <set>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "SalesLineFixture.h"
#include "core/NumText.h"
#include "core/Public_Dec.h"
#include "core/Settings.h"
#include "core/numbering/DocNumbers.h"
#include "core/picklists/frmSearchVar.h"
#include "engine/SalesArithmetic.h"
#include "platform/GridView.h"
#include "sales/frmSales.h"

namespace kavrol::test {
namespace {

using Mode = DocumentModel::Mode;
namespace Col = SalesGridLayout;

constexpr int kCustomer = 30001;

class frmSalesSaveTest : public SalesLineTest {
  protected:
    void SetUp() override {
        SalesLineTest::SetUp();
        CONTROLS.StockCheckingYN = true;
        CONTROLS.SalesNumberGeneration = 1;
        gCounterCode = 2;
        exec("UPDATE CODINGTRANS SET Sales = 41, DSales = 7, DSalesPrefix = 'E'");
        exec("INSERT INTO CUSTOMER (CustCode, CustName, CustRefName, CustOffAdd1, CustOffAdd2) "
             "VALUES (?, 'Ravi Stores', 'R1', 'Main Road', 'Madurai')",
             {kCustomer});
        exec("INSERT INTO ACCMASTER (AcCode, AcName, AcOpBl, NaOpBl) VALUES (?, 'Ravi Stores', 0, 0)", {kCustomer});
    }

    SalesDocument& bill() { return form->document(); }

    template <class W = QWidget>
    W* w(const QString& name) {
        auto* widget = form->findChild<W*>(name);
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }
    static QString focused() {
        QWidget* focus = QApplication::focusWidget();
        return focus ? focus->objectName() : QString();
    }
    void clickOn(const QString& name) {
        QTest::mouseClick(w(name), Qt::LeftButton);
        QApplication::processEvents();
    }
    static void type(const QString& keys) {
        QTest::keyClicks(QApplication::focusWidget(), keys);
        QApplication::processEvents();
    }
    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        QApplication::processEvents();
    }
    // Where the focus goes back after a box or a modal list: a window manager gives the bill back its
    // activation, which the offscreen platform does not.
    void backToTheBill() {
        QTest::qWait(1);
        if (QApplication::activeWindow()) return;
        form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    // The customer as the customer box leaves it.
    void chooseCustomer(int code = kCustomer, const QString& ref = "R1", const QString& name = "Ravi Stores") {
        bill().setCustomerCode(code);
        form->headerBox("txtCustomerOrderNo").Text = QString();
        form->headerBox("txtCustRefName").Text = ref;
        form->headerBox("txtCustomer").Text = name;
        form->headerBox("txtCreditDays").Text = "15";
        form->showModel();
    }
    // A line typed into the strip: the ID, Enter to the name, Enter to the quantity, the quantity, Add.
    void typeLine(const QString& id, const QString& quantity) {
        clickOn("txtItemRefNo");
        type(id);
        press(Qt::Key_Return);
        press(Qt::Key_Return);
        ASSERT_EQ(focused(), "txtItemQuantity");
        type(quantity);
        clickOn("btnItemAdd");
        backToTheBill();
    }
    // The foot as its boxes leave it: the amount received and the balance.
    void receive(double received) {
        DocumentControls& c = bill().controls();
        c.txtReceivedAmount().Text = Format(received, "0.00");
        c.txtBalanceAmt().Text =
            Format(Val(c.txtNetAmount().Text) - Val(c.txtAdvanceReceivedAmount().Text) - received, "0.00");
        bill().setReceivedFollowsNet(false);
        form->showModel();
    }
    // Leaves the number box holding the text typed into it.
    void typeNumber(const QString& number) {
        clickOn("txtSalesNo");
        w<QLineEdit>("txtSalesNo")->selectAll();
        type(number);
        press(Qt::Key_Tab);
    }

    int count(const QString& table) { return scalar("SELECT COUNT(*) FROM " + table).toInt(); }

    // Every column of the bill's rows but the time of the save, in a fixed order.
    QStringList storedBill(const QString& salesNo) {
        QStringList out;
        Recordset h = query("SELECT * FROM SALES WHERE SalesNo = ?", {salesNo});
        for (int i = 0; i < h.FieldCount(); ++i)
            if (h.FieldName(i).compare("SalesTime", Qt::CaseInsensitive) != 0)
                out << h.FieldName(i) + "=" + h.Fields(i).text();
        Recordset r = query(
            "SELECT * FROM SALESITEMS WHERE SalesNo = ? ORDER BY SerialNo, ItemCode, PurchaseNo", {salesNo});
        for (; !r.eof(); r.MoveNext()) {
            QStringList row;
            for (int i = 0; i < r.FieldCount(); ++i) row << r.Fields(i).text();
            out << row.join("|");
        }
        return out;
    }
    // What the screen holds of the bill: the grid's lines (amounts as numbers, the lot and group columns
    // left to the lot rows), the lot rows, the free rows, the foot and the header boxes.
    QStringList shownBill() {
        QStringList out;
        SalesDocument& doc = bill();
        GridModel& g = doc.grdItem();
        const std::set<int> numbers = {Col::DisPercent, Col::DisValue,     Col::TaxPercent,   Col::TaxValue,
                                       Col::Quantity,   Col::Rate,         Col::Value,        Col::SalesManCode,
                                       Col::RateBeforeTax};
        for (int r = 1; r < g.Rows(); ++r) {
            QStringList row;
            for (int c = Col::ItemCode; c <= Col::RateBeforeTax; ++c)
                row << (numbers.count(c) ? Format(Val(g.TextMatrix(r, c)), "0.00") : g.TextMatrix(r, c));
            out << "line " + row.join("|");
        }
        for (int i = 1; i <= doc.lvwDupItem().Count(); ++i) {
            const LotRow l = doc.lotRow(doc.lvwDupItem(), i);
            out << QString("lot %1|%2|%3|%4|%5").arg(l.ItemCode).arg(l.PurchaseNo).arg(l.PurchasePrice).arg(
                       l.ItemQuantity).arg(l.GroupCode);
        }
        for (int i = 1; i <= doc.lvwFreeItemInfo().Count(); ++i) {
            const FreeRow f = doc.freeRow(doc.lvwFreeItemInfo(), i);
            out << QString("free %1|%2|%3|%4|%5|%6")
                       .arg(f.BaseItemCode)
                       .arg(f.ItemCode)
                       .arg(f.EarningRate)
                       .arg(f.Quantity)
                       .arg(f.PurchaseNo)
                       .arg(f.PurchasePrice);
        }
        for (const QString& name : DocumentControls::footBoxNames())
            if (doc.controls().hasFootBox(name) && name.startsWith("txt"))
                out << name + "=" + Format(Val(doc.controls().footBox(name).Text), "0.00");
        for (const char* name : {"txtCustRefName", "txtCustomer", "txtCustomerOrderNo", "txtPaymentTerms",
                                 "txtCreditDays", "txtDeliveryMode"})
            out << QString(name) + "=" + form->headerBox(name).Text;
        out << "customer=" + QString::number(doc.CustomerCode());
        return out;
    }
    // The same in one order: a reloaded bill shows its free lines last.
    static QStringList comparable(QStringList out) {
        std::sort(out.begin(), out.end());
        return out;
    }
};

TEST_F(frmSalesSaveTest, ATypedBillIsSavedReloadedEditedAndDeleted) {
    // The switches of a shop selling lot by lot and by batch; the tenth soap earns a shampoo.
    exec("UPDATE CONTROLS SET BatchNumberYN = 1, ExpDateYN = 1");
    CONTROLS.BatchNumberYN = CONTROLS.ExpDateYN = true;
    CONTROLS.DropDownSearchYN = true;
    CONTROLS.PriceLookUpYN = true;
    exec("INSERT INTO ITEMFREEOFFER (FreeRefNo, EffectiveDateFrom, EffectiveDateTo, SalesItemCode, "
         "SalesItemQuantity, FreeItemCode, FreeItemQuantity, Blocked) VALUES (1, ?, ?, ?, 10, ?, 1, 0)",
         {QDate(2026, 1, 1), QDate(2026, 12, 31), kSoap, kShampoo});
    openForm();
    chooseCustomer();
    form->headerBox("txtPaymentTerms").Text = "Cash";
    typeLine("S01", "12");  // ten from the opening stock and two from the purchase
    typeLine("X01", "3");
    // A strip of the tablets' batch, from the batch list beside the item list.
    clickOn("txtItemRefNo");
    type("T");
    press(Qt::Key_Right);
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    ASSERT_EQ(bill().txtBatchNo().Text, "BT1");
    clickOn("txtItemQuantity");
    w<QLineEdit>("txtItemQuantity")->selectAll();
    type("1.06");
    clickOn("btnItemAdd");
    backToTheBill();
    ASSERT_EQ(bill().grdItem().Rows(), 5);
    ASSERT_EQ(bill().lvwDupItem().Count(), 3);
    ASSERT_EQ(bill().lvwFreeItemInfo().Count(), 1);
    EXPECT_EQ(bill().controls().txtNetAmount().Text, "1116.00");
    const QStringList typed = comparable(shownBill());

    // F10 saves without asking; the bill's number is the series' next.
    EXPECT_EQ(bill().number(), "S42");
    messages.expect("Want to Print", vbNo);
    press(Qt::Key_F10);
    EXPECT_EQ(messages.pending(), 0u);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM SALES WHERE SalesNo = 'S42'").toInt(), 1);
    const QStringList saved = storedBill("S42");
    EXPECT_EQ(count("SALESITEMS"), 5);  // two lot rows of the soap, the syrup's lot row, the strip and the free row
    EXPECT_EQ(scalar("SELECT SUM(Amount) FROM ACCTRANS WHERE VoucherNo = 'S42' AND VoucherType = 'AJ'").toDouble(),
              1116);
    // The screen is a new bill with the next number.
    EXPECT_FALSE(bill().isEditing());
    EXPECT_EQ(bill().grdItem().Rows(), 1);
    EXPECT_EQ(bill().number(), "S43");
    EXPECT_EQ(focused(), "txtCustRefName");

    // The number typed brings it back as it was shown.
    typeNumber("S42");
    EXPECT_TRUE(bill().isEditing());
    EXPECT_EQ(bill().number(), "S42");
    EXPECT_EQ(form->saveButton()->text(), "&Update");
    EXPECT_TRUE(w<QPushButton>("btnRemove")->isEnabled());
    EXPECT_TRUE(w<QPushButton>("btnPrint")->isEnabled());
    EXPECT_EQ(focused(), "txtCustRefName");
    EXPECT_EQ(comparable(shownBill()), typed);
    // The free line stands last.
    EXPECT_EQ(bill().grdItem().TextMatrix(4, Col::ItemName), "Shampoo - Free ");

    // Saved again unchanged it is the same bill.
    messages.expect("Want to Print", vbNo);
    press(Qt::Key_F10);
    {
        const QStringList again = storedBill("S42");
        ASSERT_EQ(again.size(), saved.size());
        for (int i = 0; i < saved.size(); ++i) EXPECT_EQ(again[i], saved[i]);
    }

    // F2 lists it; the choice loads it at once.
    onModal([](QWidget* list) {
        auto* f = qobject_cast<frmSearchVar*>(list);
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(f->lstSearch->count(), 1);
        f->lstSearch->setCurrentRow(0);
        f->cmdOk->click();
    });
    clickOn("txtSalesNo");
    press(Qt::Key_F2);
    backToTheBill();
    ASSERT_TRUE(bill().isEditing());
    EXPECT_EQ(comparable(shownBill()), typed);

    // Edited at another counter: a shampoo more, the lines replaced, the counter the bill was made at kept.
    gCounterCode = 5;
    typeLine("S02", "1");
    receive(Val(bill().controls().txtNetAmount().Text));
    messages.expect("Want to Print", vbNo);
    press(Qt::Key_F10);
    EXPECT_EQ(messages.pending(), 0u);
    EXPECT_EQ(scalar("SELECT Counter FROM SALES WHERE SalesNo = 'S42'").toInt(), 2);
    EXPECT_DOUBLE_EQ(scalar("SELECT NetAmount FROM SALES WHERE SalesNo = 'S42'").toDouble(), 1196);
    EXPECT_EQ(count("SALESITEMS"), 6);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM SALESITEMS WHERE ItemCode = ? AND ItemRate > 0", {kShampoo}).toInt(), 1);
    EXPECT_DOUBLE_EQ(
        scalar("SELECT Amount FROM ACCTRANS WHERE VoucherNo = 'S42' AND VoucherType = 'AJ'").toDouble(), 1196);
    EXPECT_EQ(count("ACCTRANS"), 2);

    // Deleted: the copies kept, the bill, its lines and its journal rows gone, a new bill on the screen.
    typeNumber("S42");
    const QStringList edited = storedBill("S42");
    messages.expect("Are U Wish to Delete this Sales informations ? ...", vbYes);
    clickOn("btnRemove");
    EXPECT_EQ(messages.pending(), 0u);
    EXPECT_EQ(count("SALES"), 0);
    EXPECT_EQ(count("SALESITEMS"), 0);
    EXPECT_EQ(count("ACCTRANS"), 0);
    EXPECT_EQ(count("DELETEDSALES"), 1);
    EXPECT_EQ(count("DELETEDSALESITEMS"), 6);
    EXPECT_DOUBLE_EQ(scalar("SELECT NetAmount FROM DELETEDSALES").toDouble(), 1196);
    EXPECT_FALSE(bill().isEditing());
    EXPECT_EQ(bill().grdItem().Rows(), 1);
    EXPECT_FALSE(w<QPushButton>("btnRemove")->isEnabled());
}

}  // namespace
}  // namespace kavrol::test
