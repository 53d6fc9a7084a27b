// The sales bill saved from its screen as the operator saves it: lines typed through the strip, the
// customer and the foot set as their boxes leave them, the save question, F10 and F12, the messages after
// the save; and a bill reloaded by its number, edited and deleted.
#include <QListWidget>
#include <QPushButton>

#include "SalesBillScreenFixture.h"
#include "core/numbering/DocNumbers.h"
#include "core/picklists/frmSearchVar.h"
#include "support/RefusedStatements.h"

namespace kavrol::test {
namespace {

using Mode = DocumentModel::Mode;
namespace Col = SalesGridLayout;

using frmSalesSaveTest = SalesBillScreenTest;

TEST_F(frmSalesSaveTest, ATypedBillIsSavedReloadedEditedAndDeleted) {
    // The switches of a shop selling lot by lot and by batch; the tenth soap earns a shampoo.
    exec("UPDATE CONTROLS SET BatchNumberYN = 1, ExpDateYN = 1");
    CONTROLS.BatchNumberYN = CONTROLS.ExpDateYN = true;
    CONTROLS.DropDownSearchYN = true;
    CONTROLS.PriceLookUpYN = true;
    exec(
        "INSERT INTO ITEMFREEOFFER (FreeRefNo, EffectiveDateFrom, EffectiveDateTo, SalesItemCode, "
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
    EXPECT_DOUBLE_EQ(scalar("SELECT Amount FROM ACCTRANS WHERE VoucherNo = 'S42' AND VoucherType = 'AJ'").toDouble(),
                     1196);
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
    // The copy holds the bill's values in every column it has.
    Recordset copy = query("SELECT * FROM DELETEDSALES");
    for (int i = 0; i < copy.FieldCount(); ++i)
        if (!copy.FieldName(i).startsWith("Deleted", Qt::CaseInsensitive))
            EXPECT_TRUE(edited.contains(copy.FieldName(i) + "=" + copy.Fields(i).text(), Qt::CaseInsensitive))
                << copy.FieldName(i).toStdString();
    EXPECT_DOUBLE_EQ(copy["NetAmount"].toDouble(), 1196);
    EXPECT_FALSE(bill().isEditing());
    EXPECT_EQ(bill().grdItem().Rows(), 1);
    EXPECT_FALSE(w<QPushButton>("btnRemove")->isEnabled());
}

TEST_F(frmSalesSaveTest, TheQuestionAndTheDataCheckStopTheSaveAndWriteNothing) {
    openForm();
    readyBill();
    const QString question = " Are you wish to Save this Informations ?...";
    messages.expect(question, vbNo);
    clickOn("btnSave");
    EXPECT_EQ(messages.shown().back().title, form->Caption());
    EXPECT_EQ(focused(), "txtItemRefNo");
    EXPECT_EQ(count("SALES"), 0);

    // A refusal of the data check: its message, the focus where it says, nothing written, no number taken.
    form->headerBox("txtCustRefName").Text.clear();
    form->showModel();
    messages.expect(question, vbYes).expect(" Customer ID Should Not be Empty ");
    clickOn("btnSave");
    EXPECT_EQ(messages.shown().back().icon(), MsgIcon::Exclamation);
    EXPECT_EQ(messages.shown().back().title, form->Caption());
    EXPECT_EQ(focused(), "txtCustRefName");
    chooseCustomer();
    receive(200);
    messages.expect(question, vbYes).expect(" Balance Amount Should not be a Negative Value ");
    clickOn("btnSave");
    EXPECT_EQ(messages.shown().back().icon(), MsgIcon::Information);
    EXPECT_EQ(focused(), "txtReceivedAmount");
    EXPECT_EQ(w<QLineEdit>("txtReceivedAmount")->selectedText(), "200.00");
    EXPECT_EQ(count("SALES") + count("SALESITEMS") + count("ACCTRANS"), 0);
    EXPECT_EQ(scalar("SELECT Sales FROM CODINGTRANS").toInt(), 41);
    EXPECT_EQ(bill().grdItem().Rows(), 2);

    // Answered Yes on a sound bill, it is saved and the screen starts the next.
    receive(160);
    messages.expect(question, vbYes).expect("Want to Print", vbNo);
    clickOn("btnSave");
    EXPECT_EQ(messages.pending(), 0u);
    EXPECT_EQ(count("SALES"), 1);
    EXPECT_EQ(scalar("SELECT ItemQuantity FROM SALESITEMS WHERE SalesNo = 'S42'").toDouble(), 2);
    EXPECT_EQ(bill().grdItem().Rows(), 1);
}

TEST_F(frmSalesSaveTest, AFailingStatementWritesNothingAndLeavesTheBillOnTheScreenInItsMode) {
    exec("UPDATE CONTROLS SET AutoBillEntry = 1");
    openForm();
    readyBill();
    messages.expect("Want to Print", vbNo);
    press(Qt::Key_F10);
    ASSERT_EQ(count("SALES"), 1);
    const QStringList saved = storedBill("S42");

    // A new bill whose loose item's line the data file refuses.
    refuseInserts("SALESITEMS", QString("NEW.ItemCode = %1").arg(kLoose));
    readyBill(kLoose);
    const QString failed = "The bill could not be saved; nothing was written.";
    messages.expect(failed);
    press(Qt::Key_F10);
    EXPECT_EQ(messages.pending(), 0u);
    EXPECT_EQ(messages.shown().back().icon(), MsgIcon::Critical);
    EXPECT_EQ(messages.shown().back().title, form->Caption());
    EXPECT_EQ(count("SALES"), 1);
    EXPECT_EQ(count("SALESITEMS"), 1);
    EXPECT_EQ(count("ACCTRANS"), 2);
    EXPECT_EQ(scalar("SELECT Sales FROM CODINGTRANS").toInt(), 42);  // the number given back
    EXPECT_FALSE(bill().isEditing());
    EXPECT_EQ(bill().number(), "S43");
    EXPECT_EQ(bill().grdItem().Rows(), 2);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ERRENTRY WHERE ModuleName = 'Save_Sales'").toInt(), 1);

    // The saved bill loaded and given the loose line: the update fails, the bill stays as it was stored.
    form->btnNew_Click();
    typeNumber("S42");
    ASSERT_TRUE(bill().isEditing());
    SalesBuilder(bill()).line(soldLine(kLoose, 1, 0, 0, 10));
    Cal_NetAmount(bill(), bill().VatBill(), bill().SalesSeries());
    messages.expect(failed);
    press(Qt::Key_F10);
    EXPECT_EQ(messages.pending(), 0u);
    EXPECT_EQ(storedBill("S42"), saved);
    EXPECT_TRUE(bill().isEditing());
    EXPECT_EQ(bill().grdItem().Rows(), 3);
}

TEST_F(frmSalesSaveTest, ANumberAnotherBillHoldsIsRefusedWithTheNumberSelected) {
    exec("UPDATE CONTROLS SET AutoBillEntry = 0");  // the number typed is the bill's
    exec("INSERT INTO SALES (SalesNo, SalesType, SortSalesNo) VALUES ('S42', 1, 1)");
    openForm();
    readyBill();
    messages.expect(" This Sales No Already Exist");
    press(Qt::Key_F10);
    EXPECT_EQ(messages.shown().back().icon(), MsgIcon::Critical);
    EXPECT_EQ(focused(), "txtSalesNo");
    EXPECT_EQ(w<QLineEdit>("txtSalesNo")->selectedText(), "S42");
    EXPECT_EQ(count("SALESITEMS"), 0);
    EXPECT_EQ(bill().grdItem().Rows(), 2);
    // Another number typed, the bill saves.
    w<QLineEdit>("txtSalesNo")->selectAll();
    type("S99");
    messages.expect("Want to Print", vbNo);
    press(Qt::Key_F10);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM SALESITEMS WHERE SalesNo = 'S99'").toInt(), 1);
}

TEST_F(frmSalesSaveTest, AfterTheSaveTheMessagePrintingAndSmsFollowTheSettings) {
    exec("UPDATE CUSTOMER SET SendSMS = 1, SMSonSales = 1, CustMobileNo = ' 98450 ' WHERE CustCode = ?", {kCustomer});
    exec(
        "INSERT INTO CUSTOMER (CustCode, CustName, CustRefName, SendSMS, SMSonSales) VALUES (30002, 'Babu', 'B1', 1, "
        "1)");
    struct Case {
        const char* name;
        int afterSaveMessage, autoPrint;
        int customer;
        Qt::Key key;
        QStringList shown;  // every message, in order (the questions answered No)
    };
    const QString question = " Are you wish to Save this Informations ?...";
    const QString sms = "Do you like to send a SMS for Sales Reference";
    const Case cases[] = {
        {"nothing set", 0, 0, 30002, Qt::Key_F10, {"Want to Print"}},
        {"the message", 1, 0, 30002, Qt::Key_F10, {"Informations are saved successfully ", "Want to Print"}},
        {"printing at once", 0, 1, 30002, Qt::Key_F10, {}},
        {"F12 prints without asking", 0, 0, 30002, Qt::Key_F12, {question}},
        {"a customer who takes an SMS", 0, 1, kCustomer, Qt::Key_F10, {sms}},
        {"all", 1, 0, kCustomer, Qt::Key_F10, {"Informations are saved successfully ", "Want to Print", sms}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec("UPDATE CONTROLS SET AfterSaveMessageYN = ?, AfterSaveAutoPrintYN = ?", {c.afterSaveMessage, c.autoPrint});
        form.reset();
        openForm();
        readyBill();
        bill().setCustomerCode(c.customer);
        for (const QString& text : c.shown) messages.expect(text, text == question ? vbYes : vbNo);
        press(c.key);
        EXPECT_EQ(messages.pending(), 0u);
        ASSERT_EQ(messages.shown().size(), size_t(c.shown.size()));
        for (const ShownMessage& m : messages.shown()) {
            const bool own = m.prompt == question || m.prompt.startsWith("Informations");
            EXPECT_EQ(m.title, own ? form->Caption() : applicationTitle()) << m.prompt.toStdString();
        }
        EXPECT_EQ(bill().grdItem().Rows(), 1);  // the next bill
        messages.clear();
    }
    EXPECT_EQ(count("SALES"), 6);
}

TEST_F(frmSalesSaveTest, ASavedBillIsUpdatedByTheAdministratorOrByTheUpdateRightAfterItsDataCheck) {
    openForm();
    readyBill();
    messages.expect("Want to Print", vbNo);
    press(Qt::Key_F10);
    ASSERT_EQ(count("SALES"), 1);

    // An administrator who is not the built-in one, with the screen's rights but not the update right of the
    // sales entry.
    gUserCode = 7;
    exec(
        "INSERT INTO FORMRIGHTS (UserCode, FormName, DataSave, DataUpdate, DataDelete) VALUES (7, 'frmSales', 1, 1, "
        "1)");
    form.reset();
    openForm();
    typeNumber("S42");
    ASSERT_TRUE(bill().isEditing());
    form->headerBox("txtCustRefName").Text.clear();
    messages.expect(" Customer ID Should Not be Empty ");
    press(Qt::Key_F10);
    chooseCustomer();
    messages.expect("Access Denied, Contact Administrator");
    press(Qt::Key_F10);
    EXPECT_EQ(messages.shown().back().icon(), MsgIcon::Critical);
    EXPECT_EQ(scalar("SELECT UserCode FROM SALES").toInt(), kBuiltInUserCode);

    // With it the bill is updated.
    exec("INSERT INTO SALESENTRYRIGHTS (UserCode, SalesEntryUpdate) VALUES (7, 1)");
    form.reset();
    openForm();
    typeNumber("S42");
    chooseCustomer();
    messages.expect("Want to Print", vbNo);
    press(Qt::Key_F10);
    EXPECT_EQ(messages.pending(), 0u);
    EXPECT_EQ(scalar("SELECT UserCode FROM SALES").toInt(), 7);

    // A user without the screen's save right is refused before the data check.
    exec("UPDATE FORMRIGHTS SET DataSave = 0");
    form.reset();
    openForm();
    messages.expect(" Access Denied ");
    press(Qt::Key_F10);
    EXPECT_EQ(messages.shown().back().icon(), MsgIcon::Information);
    EXPECT_EQ(count("SALES"), 1);
}

TEST_F(frmSalesSaveTest, OneSalesmanForTheBillGoesToEveryLine) {
    exec("UPDATE CONTROLS SET SalesManYN = 1, SalesManBillwiseYN = 1");
    exec(
        "INSERT INTO SALESMAN (SalesManCode, SalesManName, SalesManRefName) VALUES (4, 'Kumar', 'K4'), (5, 'Mani', "
        "'M5')");
    exec("UPDATE CUSTOMER SET Salesmancode = 4");
    openForm();
    auto save = [&](const QString& salesNo) {
        readyBill();
        SalesBuilder(bill()).line(soldLine(kSoap, 1, 0, 0, 50));
        bill().grdItem().setTextMatrix(1, Col::SalesManCode, "9");
        Cal_NetAmount(bill(), bill().VatBill(), bill().SalesSeries());
        messages.expect("Want to Print", vbNo);
        press(Qt::Key_F10);
        return query("SELECT DISTINCT Salesman FROM SALESITEMS WHERE SalesNo = ?", {salesNo});
    };
    // No salesman chosen: the customer's.
    Recordset rs = save("S42");
    EXPECT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.Fields(0).toInt(), 4);
    // The salesman chosen replaces what the lines had.
    bill().txtSalesManID().Text = "M5";
    gSalesManCode = 5;
    rs = save("S43");
    EXPECT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.Fields(0).toInt(), 5);
    EXPECT_EQ(scalar("SELECT SalesMan FROM SALES WHERE SalesNo = 'S43'").toInt(), 5);
    // A customer without a salesman leaves the lines theirs.
    exec("UPDATE CUSTOMER SET Salesmancode = NULL");
    rs = save("S44");
    EXPECT_EQ(rs.RecordCount(), 2);
}

TEST_F(frmSalesSaveTest, AScheduledDrugWaitsForTheDoctorsName) {
    exec("UPDATE ITEM SET PharmaItem = 1, SheduledItem = 1 WHERE ItemCode = ?", {kTablet});
    exec("INSERT INTO DOCTORMASTER (DoctorCode, DoctorName, DoctorID) VALUES (9, 'Dr. Rao', 'D9')");
    openForm();
    readyBill();
    SalesLine strip = soldLine(kTablet, 1, 0, 0, 120);
    strip.batchNo = "BT1";
    SalesBuilder(bill()).line(strip);
    Cal_NetAmount(bill(), bill().VatBill(), bill().SalesSeries());
    gDoctorCode = 3;  // a doctor chosen before, whose ID has been cleared since
    press(Qt::Key_F10);
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_TRUE(form->headerBox("fraDoctor").Visible);
    EXPECT_EQ(gDoctorCode, 0);
    EXPECT_EQ(count("SALES"), 0);

    // With the name the bill saves, the frame hidden again; without a doctor on file the ID stays empty.
    form->headerBox("txtDoctorName").Text = "Dr. Iyer";
    messages.expect("Want to Print", vbNo);
    press(Qt::Key_F10);
    EXPECT_FALSE(form->headerBox("fraDoctor").Visible);
    EXPECT_EQ(scalar("SELECT DoctorName FROM SALES WHERE SalesNo = 'S42'").toString(), "Dr. Iyer");
    EXPECT_EQ(scalar("SELECT DoctorCode FROM SALES WHERE SalesNo = 'S42'").toInt(), 0);
    EXPECT_EQ(form->headerBox("txtDoctorName").Text, "");  // the next bill names no doctor yet

    // A doctor on file comes back with his ID and the bill's name.
    readyBill();
    SalesBuilder(bill()).line(strip);
    Cal_NetAmount(bill(), bill().VatBill(), bill().SalesSeries());
    form->headerBox("txtDoctorID").Text = "D9";
    form->headerBox("txtDoctorName").Text = "Dr. Rao";
    gDoctorCode = 9;
    messages.expect("Want to Print", vbNo);
    press(Qt::Key_F10);
    EXPECT_EQ(scalar("SELECT DoctorCode FROM SALES WHERE SalesNo = 'S43'").toInt(), 9);
    typeNumber("S43");
    EXPECT_EQ(form->headerBox("txtDoctorID").Text, "D9");
    EXPECT_EQ(form->headerBox("txtDoctorName").Text, "Dr. Rao");
    EXPECT_EQ(gDoctorCode, 9);
    typeNumber("S42");
    EXPECT_EQ(form->headerBox("txtDoctorID").Text, "");
    EXPECT_EQ(form->headerBox("txtDoctorName").Text, "Dr. Iyer");
    EXPECT_EQ(gDoctorCode, 0);
}

}  // namespace
}  // namespace kavrol::test
