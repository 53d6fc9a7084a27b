// The sales bill's header look-ups as the operator works them: the customer with what choosing it loads, the
// salesman and the VAT category with their type-ahead list, the doctor and area frames and the despatch
// address frame.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include "SalesLineFixture.h"
#include "core/Public_Dec.h"
#include "core/Settings.h"
#include "core/picklists/frmSearch.h"
#include "platform/GridModel.h"
#include "platform/GridView.h"
#include "sales/frmSales.h"

namespace kavrol::test {
namespace {

class frmSalesHeaderTest : public SalesLineTest {
  protected:
    void SetUp() override {
        SalesLineTest::SetUp();
        CONTROLS.SalesNumberGeneration = 1;
        CONTROLS.DropDownSearchYN = false;
        exec("UPDATE COMPANY SET StateCode = 10");
        exec("UPDATE CONTROLS SET SalesManYN = 1");
        exec("INSERT INTO AREAMASTER (AreaCode, AreaName, AreaID) VALUES (1, 'North', 'N'), (2, 'South', 'S')");
        exec(
            "INSERT INTO SALESMAN (SalesManCode, SalesManName, SalesManRefName) "
            "VALUES (1, 'Ravi', 'R1'), (2, 'Raman', 'R2'), (3, 'Suresh', 'SU'), (4, 'Rahim', 'R10')");
        exec(
            "INSERT INTO VATCATEGORY (VATCategoryCode, VATCategoryName, VATCategoryID, VATType) "
            "VALUES (6, 'CST AGAINST FORM C', 'CSTC', 2)");
        exec(
            "INSERT INTO DOCTORMASTER (DoctorCode, DoctorName, DoctorID) VALUES (1, 'Dr Anil', 'D1'), "
            "(2, 'Dr Bala', 'D2')");
        const char* columns =
            "INSERT INTO CUSTOMER (CustCode, CustRefName, CustName, CustomerType, StateCode, Salesmancode, "
            "CustOffAdd1, CustOffAdd2, CustOffAdd3, CustOffAdd4, RewardCardNumber, CustCreditDays, SendSMS, "
            "SMSonSales, SendEmail, EmailonSales, CustMobileNo, CustEmailId, CustSTDDiscount, AreaCode) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
        const QVariant null;
        exec(columns, {kAnand,
                       "A1",
                       "Anand Stores",
                       1,
                       10,
                       2,
                       "Main Road",
                       "Ward 4",
                       "Chennai",
                       "TN",
                       "RC9",
                       30,
                       1,
                       1,
                       0,
                       1,
                       "9840000001",
                       "anand@shop.in",
                       1,
                       1});
        exec(columns, {kAnbu, "A10", "Anbu Traders", 0,    20, null, "Bazaar St", null, null, null, null, 15, 0, 0,
                       1,     0,     null,           null, 0,  2});
        exec(columns,
             {kArun, "A2", "Arun Medicals", null, 10, 1, "Hill Rd", "", "", "", "", 7, 0, 0, 0, 0, "", "", 0, 1});
        exec(columns, {kNulls, "N1", null, null, null, null, null, null, null, null,
                       null,   null, null, null, null, null, null, null, null, null});
        exec(columns, {kBala, "B1", "Bala", 0, 10, 9, "", "", "", "", "", 0, 0, 0, 0, 0, "", "", 0, 0});
    }

    static constexpr int kAnand = 101, kAnbu = 102, kArun = 103, kNulls = 104, kBala = 105;

    SalesDocument& bill() { return form->document(); }
    template <class W = QLineEdit>
    W* w(const QString& name) {
        auto* widget = form->findChild<W*>(name);
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }
    QString box(const QString& name) { return form->headerBox(name).Text; }
    static QString focused() {
        QWidget* focus = QApplication::focusWidget();
        return focus ? focus->objectName() : QString();
    }
    void clickInto(const QString& name) {
        QTest::mouseClick(w<QWidget>(name), Qt::LeftButton);
        QApplication::processEvents();
    }
    void clickOn(const QString& name) {
        QTest::mouseClick(w<QToolButton>(name), Qt::LeftButton);
        backToTheBill();
    }
    static void type(const QString& keys) {
        QTest::keyClicks(QApplication::focusWidget(), keys);
        QApplication::processEvents();
    }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        backToTheBill();
    }
    // What a handler posted (the focus sent back into a box) is done before the next step. The offscreen
    // platform activates no window when a modal form closes; a window manager gives the bill back its
    // activation, and with it the focus to the box it keeps it in.
    void backToTheBill() {
        QTest::qWait(1);
        if (QApplication::activeWindow()) return;
        form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    // Types into an empty box and leaves it with Enter.
    void enter(const QString& box, const QString& text) {
        clickInto(box);
        w(box)->selectAll();
        type(text);
        press(Qt::Key_Return);
    }
    GridModel& list() { return *form->grdIdSearch().grid(); }
    bool listShown() { return !form->grdIdSearch().isHidden(); }
    QStringList listed() {
        QStringList refs;
        for (int r = 0; r < list().Rows(); ++r) refs << list().TextMatrix(r, 1);
        return refs;
    }

    // Answers the next pick-list with the code (0: cancelled), noting its query and values.
    void pickListChooses(int code) {
        onModal([this, code](QWidget* shown) {
            EXPECT_EQ(shown->objectName(), "frmSearch");
            EXPECT_TRUE(bill().line().ChildFormOpen);
            askedSql = gSearchSQL;
            askedBinds = static_cast<frmSearch*>(shown)->queryBinds();
            gLookupCode = code;
            shown->close();
        });
    }
    // The codes the last pick-list listed, of this test's customers and categories (the data file ships a
    // cash customer and more categories).
    QList<int> pickListRows() {
        QList<int> codes;
        for (Recordset rs = gConnection.OpenRecordset(askedSql, askedBinds); !rs.eof(); rs.MoveNext())
            if (rs.Fields(0).toInt() < 1000) codes << rs.Fields(0).toInt();
        return codes;
    }
    void masterOpens(const QString& name) {
        onModal([this, name](QWidget* shown) {
            EXPECT_EQ(shown->objectName(), name);
            EXPECT_TRUE(bill().line().ChildFormOpen);
            static_cast<KForm*>(shown)->Unload();
        });
    }
    void expectMessage(const QString& prompt) {
        ASSERT_FALSE(messages.shown().empty());
        const ShownMessage& m = messages.shown().back();
        EXPECT_EQ(m.prompt, prompt);
        EXPECT_EQ(m.title, form->Caption());
        EXPECT_EQ(m.style, vbInformation);
    }
    void expectNoErrorLogged() { EXPECT_EQ(scalar("SELECT COUNT(*) FROM ERRENTRY").toInt(), 0); }

    Binds askedBinds;
};

// ---- the customer ----

TEST_F(frmSalesHeaderTest, ACustomerReferenceTypedAndLeftSettlesTheCustomer) {
    struct Case {
        const char* name;
        bool dropDown;
        const char* typed;
        std::vector<Qt::Key> keys;  // pressed in the box before Enter
        int customer;               // 0: the message, and the customer before stays
        const char* shown;
    };
    const Case cases[] = {
        {"exact reference", false, "A1", {}, kAnand, "A1"},
        {"another case", false, "a10", {}, kAnbu, "A10"},
        {"unknown reference", false, "ZZ", {}, 0, "ZZ"},
        {"the list's first row", true, "A", {}, kAnand, "A1"},
        {"a row moved to", true, "A", {Qt::Key_Down}, kAnbu, "A10"},
        {"moved round from the top", true, "A", {Qt::Key_Up}, kArun, "A2"},
        {"the row wins over the typed reference", true, "A1", {Qt::Key_Down}, kAnbu, "A10"},
        {"an empty list", true, "ZZ", {}, 0, "ZZ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        form.reset();
        messages.clear();
        CONTROLS.DropDownSearchYN = c.dropDown;
        openForm();
        bill().setCustomerCode(kBala);
        clickInto("txtCustRefName");
        type(c.typed);
        if (c.dropDown) EXPECT_TRUE(listShown());
        for (Qt::Key key : c.keys) press(key);
        if (!c.customer) messages.expect("Id does not exist");
        press(Qt::Key_Return);
        EXPECT_EQ(bill().CustomerCode(), c.customer ? c.customer : kBala);
        EXPECT_EQ(w("txtCustRefName")->text(), c.shown);
        EXPECT_FALSE(listShown());
        if (c.customer) {
            EXPECT_EQ(focused(), "txtCustomer");
            EXPECT_EQ(box("txtCustomer"), scalar("SELECT CustName FROM CUSTOMER WHERE CustCode = ?", {c.customer}));
        } else {
            expectMessage("Id does not exist");
            EXPECT_EQ(focused(), "txtCustRefName");
            EXPECT_EQ(w("txtCustRefName")->selectedText(), c.typed);
        }
        EXPECT_EQ(messages.pending(), 0u);
    }
    expectNoErrorLogged();
}

TEST_F(frmSalesHeaderTest, TheTypeAheadListsTheAreasCustomersOnlyAndShowsUnderTheBox) {
    CONTROLS.DropDownSearchYN = true;
    openForm();
    clickInto("txtCustRefName");
    type("A");
    EXPECT_EQ(listed(), QStringList({"A1", "A10", "A2"}));
    EXPECT_EQ(box("txtCustomer"), "");
    QLineEdit* ref = w("txtCustRefName");
    const QPoint under = ref->mapTo(form.get(), QPoint(0, ref->height()));
    EXPECT_EQ(form->grdIdSearch().pos(), under);

    clickOn("cmdArea");
    type("N");
    press(Qt::Key_Return);
    EXPECT_EQ(form->areaCode(), 1);
    clickInto("txtCustRefName");
    w("txtCustRefName")->selectAll();
    type("A");
    EXPECT_EQ(listed(), QStringList({"A1", "A2"}));
    // An empty box closes the list.
    press(Qt::Key_Backspace);
    EXPECT_FALSE(listShown());
}

TEST_F(frmSalesHeaderTest, F2PicksTheCustomerAndACancelledPickKeepsTheOneShown) {
    CONTROLS.DropDownSearchYN = true;
    openForm();
    clickInto("txtCustRefName");
    type("A");
    ASSERT_TRUE(listShown());
    pickListChooses(kArun);
    press(Qt::Key_F2);
    EXPECT_EQ(bill().CustomerCode(), kArun);
    EXPECT_EQ(box("txtCustRefName"), "A2");
    EXPECT_EQ(box("txtCustomer"), "Arun Medicals");
    EXPECT_EQ(form->headerBox("lblAddr1").Caption, "Hill Rd");
    EXPECT_EQ(focused(), "txtCustRefName");
    // The list of what was typed before closes: leaving the box keeps the customer picked.
    EXPECT_FALSE(listShown());
    EXPECT_FALSE(bill().line().ChildFormOpen);
    EXPECT_TRUE(askedSql.contains("ORDER BY CustName"));
    QList<int> rows = pickListRows();
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(rows, QList<int>({kAnand, kAnbu, kArun, kNulls, kBala}));
    press(Qt::Key_Return);
    EXPECT_EQ(bill().CustomerCode(), kArun);

    pickListChooses(0);
    clickOn("cmdCustomerSearch");
    EXPECT_EQ(bill().CustomerCode(), kArun);
    EXPECT_EQ(box("txtCustRefName"), "A2");
    EXPECT_EQ(box("txtCustomer"), "Arun Medicals");
    expectNoErrorLogged();
}

TEST_F(frmSalesHeaderTest, TheAreaNarrowsTheCustomerPickListWhileItsBoxHoldsText) {
    struct Case {
        const char* name;
        const char* area;  // typed into the area box and left
        QList<int> listed;
    };
    const Case cases[] = {
        {"no area", "", {kAnand, kAnbu, kArun, kNulls, kBala}},
        {"area North", "N", {kAnand, kArun}},
        {"area South", "s", {kAnbu}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        form.reset();
        messages.clear();
        openForm();
        if (*c.area) {
            clickOn("cmdArea");
            type(c.area);
            press(Qt::Key_Return);
        }
        pickListChooses(0);
        clickInto("txtCustRefName");
        press(Qt::Key_F2);
        QList<int> rows = pickListRows();
        std::sort(rows.begin(), rows.end());
        EXPECT_EQ(rows, c.listed);
    }
}

TEST_F(frmSalesHeaderTest, InsertAndTheNewCustomerButtonOpenTheCustomerMasterAndTakeNothingBack) {
    openForm();
    enter("txtCustRefName", "A1");
    masterOpens("frmCustomer");
    clickInto("txtCustRefName");
    press(Qt::Key_Insert);
    EXPECT_EQ(focused(), "txtCustRefName");
    EXPECT_EQ(mastersMade.count("frmCustomer"), 1);
    masterOpens("frmCustomer");
    clickOn("cmdNewCustomerAdd");
    EXPECT_EQ(mastersMade.count("frmCustomer"), 2);
    EXPECT_EQ(focused(), "txtCustRefName");
    EXPECT_EQ(w("txtCustRefName")->selectedText(), "A1");
    EXPECT_EQ(bill().CustomerCode(), kAnand);
    EXPECT_FALSE(bill().line().ChildFormOpen);
}

TEST_F(frmSalesHeaderTest, ClearForgetsTheCustomerOnly) {
    openForm();
    enter("txtCustRefName", "A1");
    ASSERT_EQ(bill().priceMode(), SalesDocument::PriceMode::Dealer);
    clickOn("cmdCustomerClear");
    EXPECT_EQ(bill().CustomerCode(), 0);
    EXPECT_EQ(w("txtCustRefName")->text(), "");
    EXPECT_EQ(w("txtCustomer")->text(), "");
    EXPECT_EQ(focused(), "txtCustRefName");
    // What the customer brought stays until another customer is chosen.
    EXPECT_EQ(bill().priceMode(), SalesDocument::PriceMode::Dealer);
    EXPECT_EQ(form->headerBox("lblAddr1").Caption, "Main Road");
    EXPECT_EQ(gSalesManCode, 2);
    // Leaving the empty box changes nothing.
    clickInto("txtDeliveryMode");
    EXPECT_EQ(bill().CustomerCode(), 0);
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(frmSalesHeaderTest, RestoreCustomerLoadsTheRowAndReadsNullsAsEmptyAndZero) {
    struct Case {
        const char* name;
        int customer;
        const char* ref;
        const char* customerName;
        const char* creditDays;
        SalesDocument::PriceMode mode;
        bool vat;
        QStringList address;
        const char* card;
        SalesCustomerContact contact;
        bool lastRate;
        int salesman;
        const char* salesmanRef;
    };
    const Case cases[] = {
        {"a dealer of the company's state",
         kAnand,
         "A1",
         "Anand Stores",
         "30",
         SalesDocument::PriceMode::Dealer,
         true,
         {"Main Road", "Ward 4", "Chennai", "TN"},
         "RC9",
         {true, false, true, true, "9840000001", "anand@shop.in"},
         true,
         2,
         "R2"},
        {"a retailer of another state without a salesman",
         kAnbu,
         "A10",
         "Anbu Traders",
         "15",
         SalesDocument::PriceMode::Retail,
         false,
         {"Bazaar St", "", "", ""},
         "",
         {false, true, false, false, "", ""},
         false,
         0,
         ""},
        {"a type left Null",
         kArun,
         "A2",
         "Arun Medicals",
         "7",
         SalesDocument::PriceMode::Retail,
         true,
         {"Hill Rd", "", "", ""},
         "",
         {},
         false,
         1,
         "R1"},
        {"every column Null",
         kNulls,
         "N1",
         "",
         "0",
         SalesDocument::PriceMode::Retail,
         false,
         {"", "", "", ""},
         "",
         {},
         false,
         0,
         ""},
        {"a salesman code with no salesman",
         kBala,
         "B1",
         "Bala",
         "0",
         SalesDocument::PriceMode::Retail,
         true,
         {"", "", "", ""},
         "",
         {},
         false,
         9,
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        form.reset();
        openForm();
        // From the MRP mode and another customer's state.
        bill().setPriceMode(SalesDocument::PriceMode::MRP);
        bill().setVatBill(!c.vat);
        bill().setCustomerCode(c.customer);
        form->Restore_Customer();
        form->showModel();
        EXPECT_EQ(w("txtCustRefName")->text(), c.ref);
        EXPECT_EQ(w("txtCustomer")->text(), c.customerName);
        EXPECT_EQ(w("txtCreditDays")->text(), c.creditDays);
        EXPECT_EQ(bill().priceMode(), c.mode);
        const bool dealer = c.mode == SalesDocument::PriceMode::Dealer;
        EXPECT_EQ(form->Caption(), dealer ? "Kavrol- Dealer Price" : "Kavrol- Retail Price");
        EXPECT_EQ(w<QLabel>("lblRateMode")->text(), dealer ? "2" : "1");
        EXPECT_EQ(bill().txtItemRate().BackColor, dealer ? kDealerRateColor : kDefaultBoxColor);
        EXPECT_EQ(bill().VatBill(), c.vat);
        EXPECT_EQ(bill().controls().isVAT, c.vat);
        for (int n = 1; n <= 4; ++n) EXPECT_EQ(w<QLabel>(QString("lblAddr%1").arg(n))->text(), c.address[n - 1]) << n;
        EXPECT_EQ(box("txtRewardCardNumber"), c.card);
        const SalesCustomerContact& contact = form->customerContact();
        EXPECT_EQ(contact.SendSMS, c.contact.SendSMS);
        EXPECT_EQ(contact.SendEmail, c.contact.SendEmail);
        EXPECT_EQ(contact.SMSOnSales, c.contact.SMSOnSales);
        EXPECT_EQ(contact.EmailOnSales, c.contact.EmailOnSales);
        EXPECT_EQ(contact.CustMobileNo, c.contact.CustMobileNo);
        EXPECT_EQ(contact.CustEmailId, c.contact.CustEmailId);
        EXPECT_EQ(bill().switches().LastRateMode, c.lastRate);
        EXPECT_EQ(gSalesManCode, c.salesman);
        EXPECT_EQ(w("txtSalesManID")->text(), c.salesmanRef);
        // The program's own writes start no type-ahead.
        EXPECT_FALSE(listShown());
    }
    expectNoErrorLogged();
}

TEST_F(frmSalesHeaderTest, TheCustomersSalesmanServesANewBillOnlyAndOnlyWithSalesmenEntered) {
    struct Case {
        const char* name;
        bool editing;
        int salesManYN;
        int salesman;
        const char* shown;
    };
    const Case cases[] = {
        {"new bill", false, 1, 2, "R2"},
        {"bill being changed", true, 1, 3, "SU"},
        {"salesmen not entered", false, 0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        form.reset();
        exec("UPDATE CONTROLS SET SalesManYN = ?", {c.salesManYN});
        openForm();
        enter("txtSalesManID", "SU");
        ASSERT_EQ(gSalesManCode, 3);
        if (c.editing) bill().setMode(DocumentModel::Mode::Editing);
        enter("txtCustRefName", "A1");
        EXPECT_EQ(gSalesManCode, c.salesman);
        EXPECT_EQ(w("txtSalesManID")->text(), c.shown);
    }
}

TEST_F(frmSalesHeaderTest, ACustomerCodeWithNoRowEmptiesTheAddressOnly) {
    openForm();
    enter("txtCustRefName", "A1");
    bill().setCustomerCode(999);
    form->Restore_Customer();
    form->showModel();
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(w<QLabel>(QString("lblAddr%1").arg(n))->text(), "");
    EXPECT_EQ(box("txtCustRefName"), "A1");
    EXPECT_EQ(bill().priceMode(), SalesDocument::PriceMode::Dealer);
    EXPECT_EQ(gSalesManCode, 2);
}

TEST_F(frmSalesHeaderTest, ThePausedScreenIgnoresTheCustomerBoxsKeys) {
    openForm();
    clickInto("txtCustRefName");
    press(Qt::Key_L, Qt::ControlModifier);
    ASSERT_TRUE(form->paused());
    press(Qt::Key_F2);  // no pick-list
    press(Qt::Key_L, Qt::ControlModifier);
    pickListChooses(kAnand);
    press(Qt::Key_F2);
    EXPECT_EQ(bill().CustomerCode(), kAnand);
}

// The address lines stand one under another beside the customer's boxes, whole; the longest a customer may
// have takes no room from the other boxes of the header.
TEST_F(frmSalesHeaderTest, TheAddressLinesStandOneUnderAnotherAndMoveNothing) {
    const QStringList address{"14/2 Big Bazaar Street, Near the Old Bus Stand Rd.",
                              "Gandhipuram Cross Cut Road, Opposite Post Office",
                              "Coimbatore North Taluk, Coimbatore District 641012"};
    exec("UPDATE CUSTOMER SET CustOffAdd1 = ?, CustOffAdd2 = ?, CustOffAdd3 = ? WHERE CustCode = ?",
         {address[0], address[1], address[2], kAnand});
    form.reset();
    openForm();
    form->resize(form->minimumSizeHint());
    QApplication::processEvents();
    auto place = [this](const QString& name) {
        QWidget* widget = w<QWidget>(name);
        return QRect(widget->mapTo(form.get(), QPoint(0, 0)), widget->size());
    };
    const QStringList others{"txtCustomer",    "txtSalesManID",   "Label20",       "txtCustomerOrderNo",
                             "txtOurDCNumber", "txtPaymentTerms", "txtCreditDays", "txtDocumentThrough"};
    QList<QRect> before;
    for (const QString& name : others) before << place(name);

    enter("txtCustRefName", "A1");
    QApplication::processEvents();
    for (int i = 0; i < others.size(); ++i) EXPECT_EQ(place(others[i]), before[i]) << others[i].toStdString();
    QRect above = place("txtCustRefName");
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        auto* line = w<QLabel>(QString("lblAddr%1").arg(n));
        EXPECT_TRUE(line->isVisible());
        EXPECT_EQ(line->text(), address[n - 1]);
        const QRect at = place(line->objectName());
        EXPECT_EQ(at.left(), place("txtCustRefName").left());
        EXPECT_GT(at.top(), above.bottom());
        EXPECT_GE(at.width(), line->fontMetrics().horizontalAdvance(address[n - 1]));
        EXPECT_LT(at.left() + line->fontMetrics().horizontalAdvance(address[n - 1]), place("Label20").left());
        above = at;
    }
    // The salesman's row follows the third line; the hidden fourth and fifth take no room.
    EXPECT_LT(above.bottom(), place("txtSalesManID").top());
    EXPECT_LE(place("txtSalesManID").top() - above.bottom(), 4);
    EXPECT_FALSE(w<QLabel>("lblAddr4")->isVisible());
}

// ---- the salesman ----

TEST_F(frmSalesHeaderTest, TheSalesmanIsSettledFromHisReferenceHisNameOrTheList) {
    struct Case {
        const char* name;
        bool dropDown;
        const char* box;
        const char* typed;
        std::vector<Qt::Key> keys;
        int salesman;  // 0: the message
        const char* ref;
    };
    const Case cases[] = {
        {"reference", false, "txtSalesManID", "R2", {}, 2, "R2"},
        {"reference, list off, another case", false, "txtSalesManID", "su", {}, 3, "SU"},
        {"unknown reference", false, "txtSalesManID", "XX", {}, 0, "XX"},
        {"list row", true, "txtSalesManID", "R", {Qt::Key_Down}, 4, "R10"},
        {"the row wins over the typed reference", true, "txtSalesManID", "R1", {Qt::Key_Down}, 4, "R10"},
        {"a name in part", true, "txtSalesManName", "ama", {}, 2, "R2"},
        {"a name moved round", true, "txtSalesManName", "r", {Qt::Key_Up}, 3, "SU"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        form.reset();
        messages.clear();
        CONTROLS.DropDownSearchYN = c.dropDown;
        openForm();
        gSalesManCode = 1;
        clickInto(c.box);
        type(c.typed);
        for (Qt::Key key : c.keys) press(key);
        if (!c.salesman) messages.expect("Id does not exist");
        press(Qt::Key_Return);
        EXPECT_EQ(gSalesManCode, c.salesman ? c.salesman : 1);
        EXPECT_EQ(w("txtSalesManID")->text(), c.ref);
        EXPECT_FALSE(listShown());
        if (!c.salesman) {
            expectMessage("Id does not exist");
            EXPECT_EQ(focused(), "txtSalesManID");
        } else {
            EXPECT_EQ(w("txtSalesManName")->text(),
                      scalar("SELECT SalesManName FROM SALESMAN WHERE SalesManCode = ?", {c.salesman}));
        }
    }
    expectNoErrorLogged();
}

TEST_F(frmSalesHeaderTest, TheSalesmansKeysAndButtons) {
    openForm();
    // Ctrl+Enter goes to the name box, and the Enter then moves on from there.
    clickInto("txtSalesManID");
    press(Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(focused(), "txtCustomerOrderNo");

    pickListChooses(3);
    clickOn("cmdSalesManSearch");
    EXPECT_EQ(gSalesManCode, 3);
    EXPECT_EQ(w("txtSalesManName")->text(), "Suresh");
    EXPECT_TRUE(askedSql.contains("SALESMAN"));

    pickListChooses(0);
    clickInto("txtSalesManID");
    press(Qt::Key_F2);
    EXPECT_EQ(gSalesManCode, 3);
    EXPECT_EQ(w("txtSalesManID")->text(), "SU");

    masterOpens("frmSalesMan");
    press(Qt::Key_Insert);
    EXPECT_EQ(mastersMade.count("frmSalesMan"), 1);

    clickOn("cmdSalesManClear");
    EXPECT_EQ(gSalesManCode, 0);
    EXPECT_EQ(w("txtSalesManID")->text(), "");
    EXPECT_EQ(w("txtSalesManName")->text(), "");
    EXPECT_EQ(focused(), "txtSalesManID");
}

TEST_F(frmSalesHeaderTest, LeavingTheSalesmanNameBoxWhileALineIsEditedDoesNothing) {
    CONTROLS.DropDownSearchYN = true;
    openForm();
    clickInto("txtSalesManName");
    type("Ravi");
    bill().line().ItemEditMode = true;
    clickInto("txtDeliveryMode");
    EXPECT_EQ(gSalesManCode, 0);
    EXPECT_EQ(box("txtSalesManID"), "");
}

// ---- the VAT category ----

TEST_F(frmSalesHeaderTest, TheVatCategoryIsASalesCategoryByItsIdOrTheList) {
    struct Case {
        const char* name;
        bool dropDown;
        const char* typed;
        std::vector<Qt::Key> keys;
        int code;  // -1: the message, and the category before stays
        const char* shownName;
    };
    const Case cases[] = {
        {"a sales category", false, "CST", {}, 4, "SALES TO OTHER STATE (CST)"},
        {"another case", false, "zero", {}, 5, "ZERO RATED SALES"},
        {"a purchase category", false, "PCST", {}, -1, ""},
        {"the list's row", true, "Z", {}, 5, "ZERO RATED SALES"},
        {"the row wins over the typed ID", true, "CST", {Qt::Key_Down}, 6, "CST AGAINST FORM C"},
        {"a purchase category with the list on", true, "PC", {}, -1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        form.reset();
        messages.clear();
        CONTROLS.DropDownSearchYN = c.dropDown;
        openForm();
        ASSERT_EQ(form->vatCategoryCode(), 2);
        clickInto("txtVATCategoryID");
        w("txtVATCategoryID")->selectAll();
        type(c.typed);
        for (Qt::Key key : c.keys) press(key);
        if (c.code < 0) messages.expect("Id does not exist");
        clickInto("txtDeliveryMode");
        QTest::qWait(1);
        EXPECT_EQ(form->vatCategoryCode(), c.code < 0 ? 2 : c.code);
        if (c.code < 0) {
            expectMessage("Id does not exist");
            EXPECT_EQ(focused(), "txtVATCategoryID");
            EXPECT_EQ(w("txtVATCategoryID")->text(), c.typed);
        } else {
            EXPECT_EQ(w("txtVATCategoryName")->text(), c.shownName);
        }
        EXPECT_FALSE(listShown());
    }
    expectNoErrorLogged();
}

TEST_F(frmSalesHeaderTest, TheVatCategoryPickListClearAndNewCategory) {
    openForm();
    pickListChooses(5);
    clickOn("cmdVATCategoryInsert");
    EXPECT_EQ(form->vatCategoryCode(), 5);
    EXPECT_EQ(w("txtVATCategoryID")->text(), "ZERO");
    // The sales side's categories only.
    QList<int> rows = pickListRows();
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(rows, QList<int>({1, 2, 4, 5, 6}));
    EXPECT_TRUE(askedSql.contains("ORDER BY VATCategoryName"));

    // A cancelled pick keeps the category.
    pickListChooses(0);
    clickInto("txtVATCategoryID");
    press(Qt::Key_F2);
    EXPECT_EQ(form->vatCategoryCode(), 5);
    EXPECT_EQ(w("txtVATCategoryName")->text(), "ZERO RATED SALES");

    masterOpens("frmVatCategory");
    clickOn("cmdAddVat");
    EXPECT_EQ(focused(), "txtVATCategoryID");
    masterOpens("frmVatCategory");
    press(Qt::Key_Insert);
    EXPECT_EQ(mastersMade.count("frmVatCategory"), 2);

    clickOn("cmdVATCategoryClear");
    EXPECT_EQ(form->vatCategoryCode(), 0);
    EXPECT_EQ(w("txtVATCategoryID")->text(), "");
    EXPECT_EQ(w("txtVATCategoryName")->text(), "");
    EXPECT_EQ(focused(), "txtVATCategoryID");
    // Choosing a customer leaves the category as it is.
    enter("txtCustRefName", "A10");
    EXPECT_EQ(form->vatCategoryCode(), 0);
    // New brings the default back.
    form->btnNew_Click();
    EXPECT_EQ(form->vatCategoryCode(), 2);
    EXPECT_EQ(box("txtVATCategoryID"), "VAT");
}

// ---- the doctor ----

TEST_F(frmSalesHeaderTest, TheDoctorFrameLooksTheDoctorUpAndF2PicksHimAndSaves) {
    openForm();
    // The save road shows itself by its question, answered No.
    const QString question = " Are you wish to Save this Informations ?...";
    auto saves = [&] {
        int asked = 0;
        for (const ShownMessage& m : messages.shown()) asked += m.prompt == question;
        return asked;
    };
    auto* frame = w<QGroupBox>("fraDoctor");
    EXPECT_TRUE(frame->isHidden());
    // The save road's way in.
    form->headerBox("fraDoctor").Visible = true;
    form->setFocusTo("txtDoctorID");
    QApplication::processEvents();
    EXPECT_FALSE(frame->isHidden());
    EXPECT_EQ(focused(), "txtDoctorID");
    QStringList notes;
    for (QLabel* label : frame->findChildren<QLabel*>()) notes << label->text();
    EXPECT_TRUE(notes.contains("Press  'Ctrl + D'  to Exit"));

    type("D2");
    press(Qt::Key_Return);
    EXPECT_EQ(gDoctorCode, 2);
    EXPECT_EQ(w("txtDoctorName")->text(), "Dr Bala");
    EXPECT_EQ(saves(), 0);

    // Looked up as typed: a blank before the ID names no doctor; the code goes, the name stays.
    messages.expect(" Id does not exist ");
    clickInto("txtDoctorID");
    w("txtDoctorID")->selectAll();
    type(" D1");
    press(Qt::Key_Return);
    expectMessage(" Id does not exist ");
    EXPECT_EQ(gDoctorCode, 0);
    EXPECT_EQ(w("txtDoctorName")->text(), "Dr Bala");
    EXPECT_EQ(focused(), "txtDoctorID");

    pickListChooses(0);
    press(Qt::Key_F2);
    EXPECT_EQ(saves(), 0);
    pickListChooses(1);
    messages.expect(question, vbNo);
    clickOn("cmdDoctorSearch");
    EXPECT_EQ(gDoctorCode, 1);
    EXPECT_EQ(w("txtDoctorID")->text(), "D1");
    EXPECT_EQ(w("txtDoctorName")->text(), "Dr Anil");
    EXPECT_EQ(saves(), 1);
    EXPECT_TRUE(askedSql.contains("ORDER BY DoctorName"));

    masterOpens("frmDoctorMaster");
    clickOn("cmdNewDoctorAdd");
    EXPECT_EQ(mastersMade.count("frmDoctorMaster"), 1);

    clickOn("cmdDoctorClear");
    EXPECT_EQ(gDoctorCode, 0);
    EXPECT_EQ(w("txtDoctorID")->text(), "");
    EXPECT_EQ(focused(), "txtDoctorID");

    enter("txtDoctorID", "D1");
    form->btnNew_Click();
    QApplication::processEvents();
    EXPECT_TRUE(frame->isHidden());
    EXPECT_EQ(gDoctorCode, 0);
    EXPECT_EQ(w("txtDoctorID")->text(), "");
    EXPECT_EQ(w("txtDoctorName")->text(), "");
}

// ---- the area ----

TEST_F(frmSalesHeaderTest, TheAreaFrameOpensSettlesTheAreaAndNewKeepsIt) {
    openForm();
    auto* frame = w<QGroupBox>("fraArea");
    EXPECT_TRUE(frame->isHidden());
    clickOn("cmdArea");
    EXPECT_FALSE(frame->isHidden());
    EXPECT_EQ(focused(), "txtAreaId");

    messages.expect(" Id does not exist ");
    type("Q");
    press(Qt::Key_Return);
    expectMessage(" Id does not exist ");
    EXPECT_EQ(focused(), "txtAreaId");
    EXPECT_EQ(form->areaCode(), 0);

    w("txtAreaId")->selectAll();
    type("s");
    press(Qt::Key_Return);
    EXPECT_EQ(form->areaCode(), 2);
    EXPECT_EQ(w("txtAreaId")->text(), "S");
    EXPECT_EQ(w("txtAreaName")->text(), "South");

    pickListChooses(0);
    clickOn("cmdAreaSearch");
    EXPECT_EQ(form->areaCode(), 2);
    pickListChooses(1);
    clickInto("txtAreaId");
    press(Qt::Key_F2);
    EXPECT_EQ(form->areaCode(), 1);
    EXPECT_EQ(w("txtAreaName")->text(), "North");
    EXPECT_TRUE(askedSql.contains("ORDER BY AreaName"));

    QTest::mouseClick(w<QWidget>("cmdAreaOk"), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(frame->isHidden());
    EXPECT_EQ(focused(), "txtCustRefName");

    // New empties the area boxes and keeps the narrowing.
    form->btnNew_Click();
    EXPECT_EQ(box("txtAreaId"), "");
    EXPECT_EQ(box("txtAreaName"), "");
    EXPECT_EQ(form->areaCode(), 1);
    CONTROLS.DropDownSearchYN = true;
    clickInto("txtCustRefName");
    type("A");
    EXPECT_EQ(listed(), QStringList({"A1", "A2"}));
    pickListChooses(0);
    press(Qt::Key_F2);
    EXPECT_EQ(pickListRows().size(), 5);

    clickOn("cmdArea");
    clickOn("cmdAreaClear");
    EXPECT_EQ(form->areaCode(), 0);
    EXPECT_EQ(focused(), "txtAreaId");
}

// ---- the despatch address ----

TEST_F(frmSalesHeaderTest, CtrlAOpensTheDespatchAddressAndEnterInItsFourthLineClosesIt) {
    openForm();
    auto* frame = w<QGroupBox>("fraDespatchAddress");
    EXPECT_TRUE(frame->isHidden());
    clickInto("txtDeliveryMode");
    press(Qt::Key_A, Qt::ControlModifier);
    EXPECT_FALSE(frame->isHidden());
    EXPECT_EQ(focused(), "txtDespatchAddress01");
    // A line takes 125 characters at most.
    type(QString(130, 'x'));
    EXPECT_EQ(w("txtDespatchAddress01")->text(), QString(125, 'x'));
    w("txtDespatchAddress01")->selectAll();
    press(Qt::Key_Backspace);

    const QStringList lines{"12 Dock Rd", "Gate 3", "Tuticorin", "628001"};
    for (int n = 0; n < 4; ++n) {
        EXPECT_EQ(focused(), QString("txtDespatchAddress0%1").arg(n + 1));
        type(lines[n]);
        press(Qt::Key_Return);
    }
    EXPECT_TRUE(frame->isHidden());
    EXPECT_EQ(focused(), "txtDeliveryMode");
    for (int n = 0; n < 4; ++n) EXPECT_EQ(box(QString("txtDespatchAddress0%1").arg(n + 1)), lines[n]);

    // Ctrl+A shows and hides it again; the lines are kept until New.
    press(Qt::Key_A, Qt::ControlModifier);
    EXPECT_FALSE(frame->isHidden());
    EXPECT_EQ(w("txtDespatchAddress01")->text(), lines[0]);
    press(Qt::Key_A, Qt::ControlModifier);
    EXPECT_TRUE(frame->isHidden());
    EXPECT_EQ(focused(), "txtDeliveryMode");
    form->btnNew_Click();
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(box(QString("txtDespatchAddress0%1").arg(n)), "");
}

}  // namespace
}  // namespace kavrol::test
