// The sales bill's key map, pressed as the operator presses the keys.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "core/Public_Dec.h"
#include "core/Settings.h"
#include "documents/DocumentBinder.h"
#include "platform/GridModel.h"
#include "sales/SalesLineFixture.h"

namespace kavrol::test {
namespace {

class frmSalesKeysTest : public SalesLineTest {
  protected:
    void SetUp() override {
        SalesLineTest::SetUp();
        CONTROLS.SalesNumberGeneration = 1;
        exec("UPDATE CODINGTRANS SET Sales = 41, DSales = 7, DSalesPrefix = 'E'");
    }
    template <class W = QWidget>
    W* w(const char* name) {
        auto* widget = form->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    // Presses the key where the operator stands (a header box with no handlers of its own by default).
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const char* in = nullptr) {
        if (in) {
            w(in)->setFocus(Qt::OtherFocusReason);
            QApplication::processEvents();
        }
        QWidget* target = QApplication::focusWidget();
        if (!target) target = form.get();
        QTest::keyClick(target, Qt::Key(key), modifiers);
        QApplication::processEvents();
    }
    QString focused() const {
        QWidget* focus = QApplication::focusWidget();
        return focus ? focus->objectName() : QString();
    }
    double saleRate(int item) { return scalar("SELECT SaleRate FROM ITEM WHERE ItemCode = ?", {item}).toDouble(); }
};

TEST_F(frmSalesKeysTest, F1ShowsTheKeyListWordForWordWithOrWithoutCtrl) {
    const QString expected =
        "F2       - Search For All ID\r\n"
        "F3       - New Sales Entry\r\n"
        "F4       - Exit\r\n"
        "F5       - Price List\r\n"
        "F6       - Offer Card\r\n"
        "F7       - Order Details\r\n"
        "F8       - Rate Mode\r\n"
        "F9       - Customer OutStanding\r\n"
        "F10      - Save\r\n"
        "F11      - Print\r\n"
        "F12      - Save & Print\r\n"
        "\r\n"
        "Ctrl+A  - Customer Despatch Address\r\n"
        "Ctrl+E  - Credit Card\r\n"
        "Ctrl+D  - Doctor Entry\r\n"
        "Ctrl+G  - To Select Grid\r\n"
        "Ctrl+L  - Pause the Entry Screen\r\n"
        "Ctrl+M  - Sales Mode\r\n"
        "Ctrl+R  - Rate Update\r\n"
        "Ctrl+S  - Sales Man\r\n"
        "Ctrl+Del  - Delete the Item from List\r\n"
        "Ctrl+F9 - Out Standing Details\r\n"
        "Ctrl+F11  - Select PreFormat Invoice\r\n"
        "Ctrl+F12      - Print in Regional Language\r\n"
        "\r\n";
    openForm();
    for (Qt::KeyboardModifiers modifiers : {Qt::NoModifier, Qt::ControlModifier, Qt::ShiftModifier}) {
        messages.expect("Search For All ID");
        press(Qt::Key_F1, modifiers, "txtDeliveryMode");
        ASSERT_FALSE(messages.shown().empty());
        EXPECT_EQ(messages.shown().back().prompt, expected);
    }
}

TEST_F(frmSalesKeysTest, TheClosingKeys) {
    struct Case {
        const char* name;
        int key;
        Qt::KeyboardModifiers modifiers;
        int answer;  // 0: no question
        bool closes;
    };
    const Case cases[] = {
        {"F4 closes at once", Qt::Key_F4, Qt::NoModifier, 0, true},
        {"Ctrl+F4 as F4", Qt::Key_F4, Qt::ControlModifier, 0, true},
        {"Esc answered No", Qt::Key_Escape, Qt::NoModifier, vbNo, false},
        {"Esc answered Yes", Qt::Key_Escape, Qt::NoModifier, vbYes, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        form.reset();
        openForm();
        form->document().grdItem().setRows(2);
        if (c.answer) messages.expect("Are U Want To Exit ?", c.answer);
        press(c.key, c.modifiers, "txtDeliveryMode");
        EXPECT_EQ(messages.pending(), 0u);
        if (c.answer) EXPECT_EQ(messages.shown().back().title, "Kavrol- Retail Price");
        EXPECT_EQ(form->isUnloaded(), c.closes);
        if (!c.closes) EXPECT_EQ(form->document().grdItem().Rows(), 2);
        messages.clear();
    }
}

TEST_F(frmSalesKeysTest, F8MovesTheRateModeOnByTheRateBoxColour) {
    struct Step {
        SalesDocument::PriceMode mode;
        const char* caption;
        const char* label;
        const char* masterRate;
        const char* lookUpRate;
    };
    const Step cycle[] = {{SalesDocument::PriceMode::Dealer, "Kavrol- Dealer Price", "2", "45.00", "0"},
                          {SalesDocument::PriceMode::MRP, "Kavrol- MRP", "3", "60.00", "0"},
                          {SalesDocument::PriceMode::Retail, "Kavrol- Retail Price", "1", "50.00", "0.00"}};
    for (bool lookUp : {false, true}) {
        SCOPED_TRACE(lookUp ? "price look-up" : "master rates");
        CONTROLS.PriceLookUpYN = lookUp;
        form.reset();
        openForm();
        gItemCode = kSoap;
        for (const Step& step : cycle) {
            press(Qt::Key_F8, Qt::NoModifier, "txtDeliveryMode");
            EXPECT_EQ(form->document().priceMode(), step.mode);
            EXPECT_EQ(form->Caption(), step.caption);
            EXPECT_EQ(w<QLabel>("lblRateMode")->text(), step.label);
            EXPECT_EQ(form->document().txtItemRate().Text, lookUp ? step.lookUpRate : step.masterRate);
            if (step.mode != SalesDocument::PriceMode::Retail)
                EXPECT_EQ(w("txtItemRate")->palette().color(QPalette::Base),
                          boxColor(form->document().txtItemRate().BackColor));
        }
    }
    // A rate box in another colour moves nothing.
    form->document().txtItemRate().BackColor = 255;
    press(Qt::Key_F8);
    EXPECT_EQ(form->document().priceMode(), SalesDocument::PriceMode::Retail);
}

TEST_F(frmSalesKeysTest, CtrlMSwitchesTheSeriesOnAnEmptyNewBillForTheAdministratorOnly) {
    struct Case {
        const char* name;
        int userType;
        bool editing;
        int rows;
        bool switches;
    };
    const Case cases[] = {
        {"administrator, empty new bill", 1, false, 1, true},
        {"a general user", 2, false, 1, false},
        {"a saved bill", 1, true, 1, false},
        {"a bill with a line", 1, false, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        form.reset();
        gUserType = 1;
        openForm();
        const QString first = form->document().number();
        gUserType = short(c.userType);
        form->document().setMode(c.editing ? DocumentModel::Mode::Editing : DocumentModel::Mode::New);
        form->document().grdItem().setRows(c.rows);
        press(Qt::Key_M, Qt::ControlModifier, "txtDeliveryMode");
        EXPECT_EQ(form->document().SalesSeries(), c.switches ? 2 : 1);
        EXPECT_EQ(w<QLabel>("lblSalesTypeGodown")->text(), c.switches ? "2" : "1");
        if (!c.switches) {
            EXPECT_EQ(form->document().number(), first);
            continue;
        }
        EXPECT_EQ(form->document().number(), "E8");
        EXPECT_EQ(w("txtSalesNo")->palette().color(QPalette::Base), boxColor(12632256));
        press(Qt::Key_M, Qt::ControlModifier);
        EXPECT_EQ(form->document().SalesSeries(), 1);
        EXPECT_EQ(form->document().number(), first);
        EXPECT_EQ(w("txtSalesNo")->palette().color(QPalette::Base), boxColor(16777215));
    }
}

TEST_F(frmSalesKeysTest, CtrlRWritesTheSaleRateOnlyWithTheItemMastersUpdateRight) {
    struct Case {
        const char* name;
        int userType;
        QVariant updateRight;  // FORMRIGHTS.DataUpdate of frmProduct; Null: no row
        int answer;
        bool written;
    };
    const Case cases[] = {
        {"administrator, Yes", 1, {}, vbYes, true},     {"administrator, No", 1, {}, vbNo, false},
        {"user with the right", 2, 1, vbYes, true},     {"user without the right", 2, 0, 0, false},
        {"user without a rights row", 2, {}, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec("UPDATE ITEM SET SaleRate = 50 WHERE ItemCode = ?", {kSoap});
        exec("DELETE FROM FORMRIGHTS");
        form.reset();
        gUserType = short(c.userType);
        gUserCode = 7;
        if (!c.updateRight.isNull())
            exec(
                "INSERT INTO FORMRIGHTS (UserCode, MenuName, FormName, DataUpdate) VALUES (7, 'mnuProduct', "
                "'frmProduct', ?)",
                {c.updateRight});
        openForm();
        gItemCode = kSoap;
        form->document().txtItemRefNo().Text = QStringLiteral("S01");
        form->document().txtItemRate().Text = QStringLiteral("55.50");
        if (c.answer) messages.expect(" Are U Wish to Update this Rate for Selected Item ? ", c.answer);
        if (c.answer == vbYes) messages.expect(" Update Successfully ");
        if (!c.answer) messages.expect(" Access Denied ");
        press(Qt::Key_R, Qt::ControlModifier, "txtDeliveryMode");
        EXPECT_EQ(messages.pending(), 0u);
        EXPECT_DOUBLE_EQ(saleRate(kSoap), c.written ? 55.5 : 50);
        messages.clear();
    }
    // An empty item box asks nothing.
    form->document().txtItemRefNo().Text.clear();
    press(Qt::Key_R, Qt::ControlModifier);
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(frmSalesKeysTest, TheSaveKeysRunTheSaveRoad) {
    openForm();
    const QString question = " Are you wish to Save this Informations ?...";
    // F10 (with or without Ctrl) saves without asking: this empty bill goes straight to the data check.
    messages.expect(" Customer ID Should Not be Empty ");
    press(Qt::Key_F10, Qt::NoModifier, "txtDeliveryMode");
    EXPECT_EQ(focused(), "txtCustRefName");
    messages.expect(" Customer ID Should Not be Empty ");
    press(Qt::Key_F10, Qt::ControlModifier);
    // F12 and the button ask first; the question is armed again after F10, also after a refused save.
    messages.expect(question, vbNo);
    press(Qt::Key_F12, Qt::NoModifier, "txtDeliveryMode");
    messages.expect(question, vbNo);
    QTest::mouseClick(w<QPushButton>("btnSave"), Qt::LeftButton);
    EXPECT_EQ(messages.pending(), 0u);
    EXPECT_EQ(messages.shown().size(), 4u);
    EXPECT_EQ(messages.shown()[2].title, form->Caption());
    EXPECT_EQ(messages.shown()[2].icon(), MsgIcon::Question);
    EXPECT_TRUE(form->askBeforeSave());
}

TEST_F(frmSalesKeysTest, F9ShowsTheCurrentOutstandingOfANamedCustomer) {
    openForm();
    press(Qt::Key_F9, Qt::NoModifier, "txtDeliveryMode");
    EXPECT_TRUE(messages.shown().empty());
    form->headerBox("txtCustomer").Text = QStringLiteral("Ravi");
    messages.expect("Outstanding Amount of M/s. Ravi is \r\n Rs. 0");
    press(Qt::Key_F9);
    EXPECT_EQ(messages.shown().back().title, "Current Outstanding");
    EXPECT_EQ(messages.shown().back().icon(), MsgIcon::Information);
    // Ctrl+F9 with no reference shows nothing.
    press(Qt::Key_F9, Qt::ControlModifier);
    EXPECT_EQ(messages.shown().size(), 1u);
}

TEST_F(frmSalesKeysTest, F5ShowsThePricesOfTheItemOnTheLine) {
    struct Case {
        const char* name;
        int userType;
        int autoRate;
        bool itemOnLine;
        const char* shown;  // empty: nothing
    };
    const Case cases[] = {
        {"user, item on the line", 2, 1, true,
         "Purchase Price       :  40.00  \r\nSale Price               :  50.00  \r\nDealer Price           :  45.00  "
         "\r\nMRPSaleRate         :  60.00"},
        {"administrator, rates typed", 1, 0, true, "Sale Price               :  50.00"},
        {"administrator, rates automatic", 1, 1, true, ""},
        {"no item on the line", 2, 0, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec("UPDATE ITEM SET PurchaseRate = 40 WHERE ItemCode = ?", {kSoap});
        exec("UPDATE CONTROLS SET AutoRateYN = ?", {c.autoRate});
        form.reset();
        gUserType = short(c.userType);
        openForm();
        gItemCode = c.itemOnLine ? kSoap : 0;
        form->document().txtItemRefNo().Text = c.itemOnLine ? QStringLiteral("S01") : QString();
        if (*c.shown) messages.expect(QString::fromLatin1(c.shown));
        press(Qt::Key_F5, Qt::NoModifier, "txtDeliveryMode");
        EXPECT_EQ(messages.shown().size(), *c.shown ? 1u : 0u);
        messages.clear();
    }
}

TEST_F(frmSalesKeysTest, TheJumpKeysAndTheFootKey) {
    exec("UPDATE CONTROLS SET SalesDiscountYN = 1");
    openForm();
    form->headerBox("txtCustomerOrderNo").Text = QStringLiteral("PO-7");
    form->document().txtItemRefNo().Text = QStringLiteral("S01");
    form->showModel();
    press(Qt::Key_I, Qt::ControlModifier, "txtDeliveryMode");
    EXPECT_EQ(focused(), "txtItemRefNo");
    EXPECT_EQ(w<QLineEdit>("txtItemRefNo")->selectedText(), "S01");
    press(Qt::Key_D, Qt::ControlModifier, "txtDeliveryMode");
    EXPECT_EQ(focused(), "txtSalesDiscountPercent");
    press(Qt::Key_O, Qt::ControlModifier, "txtDeliveryMode");
    EXPECT_EQ(focused(), "txtSalesNo");
    press(Qt::Key_G, Qt::ControlModifier, "txtDeliveryMode");
    EXPECT_EQ(focused(), "grdItem");
    // Ctrl+D passes a shut bill-discount box by.
    form->document().controls().txtSalesDiscountPercent().Enabled = false;
    form->showModel();
    press(Qt::Key_D, Qt::ControlModifier, "txtDeliveryMode");
    EXPECT_EQ(focused(), "txtDeliveryMode");

    press(Qt::Key_T, Qt::ControlModifier);
    EXPECT_TRUE(form->footBand()->isHidden());
    press(Qt::Key_T, Qt::ControlModifier);
    EXPECT_FALSE(form->footBand()->isHidden());
}

TEST_F(frmSalesKeysTest, EnterMovesOnAndSelectsExceptFromTheOrderAndChallanReferences) {
    openForm();
    form->headerBox("txtCreditDays").Text = QStringLiteral("15");
    form->showModel();
    press(Qt::Key_Return, Qt::NoModifier, "txtPaymentTerms");
    EXPECT_EQ(focused(), "txtCreditDays");
    EXPECT_EQ(w<QLineEdit>("txtCreditDays")->selectedText(), "15");
    press(Qt::Key_Return, Qt::NoModifier, "txtCustomerOrderNo");
    EXPECT_TRUE(w("dtpCustomerOrderDate")->isAncestorOf(QApplication::focusWidget()) ||
                focused() == "dtpCustomerOrderDate")
        << focused().toStdString();
}

TEST_F(frmSalesKeysTest, CtrlLPausesTheMouseButNotTheKeys) {
    openForm();
    form->document().grdItem().setRows(2);
    press(Qt::Key_L, Qt::ControlModifier, "txtDeliveryMode");
    EXPECT_TRUE(form->paused());
    // The mouse over New reaches a cover, not the button; F3 still makes a new bill.
    QWidget* newButton = w("btnNew");
    const QPoint over = newButton->mapTo(form.get(), newButton->rect().center());
    ASSERT_NE(form->childAt(over), nullptr);
    EXPECT_EQ(form->childAt(over)->objectName(), "pauseCover");
    EXPECT_TRUE(newButton->isEnabled());
    press(Qt::Key_F3);
    EXPECT_EQ(form->document().grdItem().Rows(), 1);
    press(Qt::Key_L, Qt::ControlModifier);
    EXPECT_FALSE(form->paused());
    EXPECT_EQ(form->childAt(over), newButton);
}

}  // namespace
}  // namespace kavrol::test
