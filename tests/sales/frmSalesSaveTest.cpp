// The sales bill saved from its screen as the operator saves it: whole bills typed from the customer box
// through the strip and the foot to F10, reloaded by their numbers, saved again, edited and deleted; the
// save question, F10 and F12, the messages after the save.
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <functional>
#include <ostream>

#include "SalesBillScreenFixture.h"
#include "core/numbering/DocNumbers.h"
#include "core/picklists/frmSearchVar.h"
#include "support/FakePrinters.h"
#include "support/RealBoxes.h"
#include "support/RefusedStatements.h"

namespace kavrol::test {
namespace {

using Mode = DocumentModel::Mode;
namespace Col = SalesGridLayout;

using frmSalesSaveTest = SalesBillScreenTest;

class frmSalesWholeBillTest;
using BillStep = std::function<void(frmSalesWholeBillTest&)>;

// A whole bill as the operator types it, and what its save, its reload and its edit leave.
struct WholeBill {
    const char* name = "";
    BillStep shop{};    // the shop's settings and masters, before the screen opens
    BillStep typing{};  // the bill typed, from the customer box to the foot
    // The number the bill takes (the first series' next), the number proposed after it, and the bill's series.
    QString number = "S42", next = "S43";
    int series = 1;
    // The SALESITEMS rows and the journal rows of the saved bill.
    int rows = 0;
    QStringList journal{};
    // Further checks of what the saved bill stores, and of what it shows when reloaded.
    BillStep stored{}, reloaded{};
    // F10 and what it asks; none: "Want to Print", answered No. What the operator chooses on the way shows
    // on the saved bill as "box=text".
    BillStep save{};
    QStringList chosenOnSave{};
    // What F10 on the reloaded bill, unchanged, tells the one who typed it; empty: it saves again.
    QString savedAgain{};
    // The edit of the bill reloaded through F2, by the user the reviewer step makes (none: the one who typed
    // it), and what the edited bill stores; without an edit the bill is neither edited nor deleted.
    BillStep reviewer{}, edit{};
    int editedRows = 0;
    double editedNet = 0;
    QStringList editedJournal{};
};

void PrintTo(const WholeBill& bill, std::ostream* out) { *out << bill.name; }

class frmSalesWholeBillTest : public SalesBillScreenTest, public ::testing::WithParamInterface<WholeBill> {
  public:
    static std::vector<WholeBill> bills();

  protected:
    // The screen holds a new bill with the number proposed, the focus in the customer box.
    void expectNewBill(const QString& number) {
        EXPECT_FALSE(bill().isEditing());
        EXPECT_EQ(bill().grdItem().Rows(), 1);
        EXPECT_EQ(bill().number(), number);
        EXPECT_FALSE(w<QPushButton>("btnRemove")->isEnabled());
        EXPECT_EQ(focused(), "txtCustRefName");
    }
    // The saved bill is on the screen, to be updated, as it was shown when it was typed.
    void expectLoaded(const QString& number, const QStringList& shown) {
        EXPECT_TRUE(bill().isEditing());
        EXPECT_EQ(bill().number(), number);
        EXPECT_EQ(form->saveButton()->text(), "&Update");
        EXPECT_TRUE(w<QPushButton>("btnRemove")->isEnabled());
        EXPECT_TRUE(w<QPushButton>("btnPrint")->isEnabled());
        EXPECT_EQ(focused(), "txtCustRefName");
        EXPECT_EQ(comparable(shownBill()), shown);
    }
    static void expectSameRows(const QStringList& rows, const QStringList& before) {
        ASSERT_EQ(rows.size(), before.size());
        for (int i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i], before[i]);
    }
    int linesOf(const QString& salesNo) {
        return scalar("SELECT COUNT(*) FROM SALESITEMS WHERE SalesNo = ?", {salesNo}).toInt();
    }
    // The SALESITEMS rows of the bill that carry the series.
    int linesOfSeries(const QString& salesNo, int series) {
        return scalar("SELECT COUNT(*) FROM SALESITEMS WHERE SalesNo = ? AND SalesType = ?", {salesNo, series}).toInt();
    }
    QString shown(const QString& box) { return w<QLineEdit>(box)->text(); }
};

std::vector<WholeBill> frmSalesWholeBillTest::bills() {
    using T = frmSalesWholeBillTest;
    // A shop selling lot by lot and by batch.
    const BillStep lotsAndBatches = [](T& t) {
        t.exec("UPDATE CONTROLS SET BatchNumberYN = 1, ExpDateYN = 1");
        CONTROLS.BatchNumberYN = CONTROLS.ExpDateYN = true;
        CONTROLS.DropDownSearchYN = true;
        CONTROLS.PriceLookUpYN = true;
    };
    return {
        {.name = "ACashBillWithALotSplitLineABatchLineAndAFreeLine",
         .shop =
             [=](T& t) {
                 lotsAndBatches(t);
                 // The tenth soap earns a shampoo.
                 t.exec(
                     "INSERT INTO ITEMFREEOFFER (FreeRefNo, EffectiveDateFrom, EffectiveDateTo, SalesItemCode, "
                     "SalesItemQuantity, FreeItemCode, FreeItemQuantity, Blocked) VALUES (1, ?, ?, ?, 10, ?, 1, 0)",
                     {QDate(2026, 1, 1), QDate(2026, 12, 31), kSoap, kShampoo});
             },
         .typing =
             [](T& t) {
                 t.typeCustomer("R1");
                 t.typeInto("txtPaymentTerms", "Cash");
                 t.typeLine("S01", "12");          // ten from the opening stock and two from the purchase
                 t.typeLine("X01", "3");           // the syrup's lot
                 t.typeBatchLine("T", 2, "1.06");  // a strip of the tablets' batch BT1
                 EXPECT_EQ(t.bill().grdItem().Rows(), 5);
                 EXPECT_EQ(t.bill().grdItem().TextMatrix(4, Col::BatchNo), "BT1");
                 EXPECT_EQ(t.bill().lvwDupItem().Count(), 3);
                 EXPECT_EQ(t.bill().lvwFreeItemInfo().Count(), 1);
                 EXPECT_EQ(t.shown("txtNetAmount"), "1116.00");
                 EXPECT_EQ(t.shown("txtReceivedAmount"), "1116.00");
             },
         .rows = 5,  // two lot rows of the soap, the syrup's lot row, the strip and the free row
         .journal = {"AJ 1116.00", "AR 1116.00"},
         // The free line stands last.
         .reloaded = [](T& t) { EXPECT_EQ(t.bill().grdItem().TextMatrix(4, Col::ItemName), "Shampoo - Free "); },
         .edit =
             [](T& t) {
                 t.typeLine("S02", "1");
                 t.typeInto("txtReceivedAmount", "1196");
             },
         .editedRows = 6,
         .editedNet = 1196,
         .editedJournal = {"AJ 1196.00", "AR 1196.00"}},

        {.name = "ACreditBillWithNothingReceivedByAUserWithTheCreditSalesRight",
         .shop =
             [](T& t) {
                 t.generalUser(false, false, true);
                 t.exec(
                     "INSERT INTO FORMRIGHTS (UserCode, FormName, DataSave, DataUpdate, DataDelete) "
                     "VALUES (7, 'frmSales', 1, 1, 1)");
             },
         .typing =
             [](T& t) {
                 t.typeCustomer("R1");
                 t.typeLine("S01", "4");
                 t.typeLine("S02", "1");
                 t.typeInto("txtReceivedAmount", "0");
                 EXPECT_EQ(t.shown("txtNetAmount"), "280.00");
                 EXPECT_EQ(t.shown("txtReceivedAmount"), "0.00");
                 EXPECT_EQ(t.shown("txtBalanceAmt"), "280.00");
             },
         .rows = 2,
         .journal = {"AJ 280.00"},
         .stored =
             [](T& t) {
                 Recordset s = t.query("SELECT ReceivedAmount, UserCode FROM SALES WHERE SalesNo = 'S42'");
                 EXPECT_DOUBLE_EQ(s["ReceivedAmount"].toDouble(), 0);
                 EXPECT_EQ(s["UserCode"].toInt(), 7);
             },
         // Only an administrator changes a saved bill.
         .savedAgain = "Accesss Denied",
         .reviewer =
             [](T& t) {
                 t.form.reset();
                 gUserType = 1;
                 gUserCode = kBuiltInUserCode;
                 t.openForm();
             },
         .edit = [](T& t) { t.typeLine("S02", "1"); },
         .editedRows = 3,
         .editedNet = 360,
         .editedJournal = {"AJ 360.00"}},

        {.name = "ATenPercentBillDiscountOverLinesWithAVatSlotADeductionAndPacking",
         .shop = [](T& t) { t.itemWiseTaxFoot(); },
         .typing =
             [](T& t) {
                 t.typeCustomer("R1");
                 t.typeLine("S01", "3");  // 150.00 at 5 %
                 t.typeLine("S02", "2");  // 160.00 at 5 %
                 t.typeLine("X01", "1");  // 112 with 12 % tax in it: 100.00
                 t.typeInto("txtSalesOtherCharges01", "50");
                 t.press(Qt::Key_D, Qt::ControlModifier);
                 t.type("10");
                 t.press(Qt::Key_Tab);
                 // 410.00 less 41.00 and the 50.00 deducted: 319.00; packing 2 % of it 6.38; the taxes of the
                 // discounted lines 6.75 + 7.20 and 10.80: 350.13, rounded.
                 EXPECT_EQ(t.shown("txtNetAmount"), "350.00");
             },
         .rows = 3,
         .journal = {"AJ 350.00", "AR 350.00"},
         .stored =
             [](T& t) {
                 Recordset s = t.query(
                     "SELECT SalesDiscountPercent, SalesDiscount, PFChargesPercent, PFCharges, SalesTax01, SalesTax02, "
                     "SalesOtherCharges01, RoundOffAmount, NetAmount FROM SALES WHERE SalesNo = 'S42'");
                 EXPECT_DOUBLE_EQ(s["SalesDiscountPercent"].toDouble(), 10);
                 EXPECT_DOUBLE_EQ(s["SalesDiscount"].toDouble(), 41);
                 EXPECT_DOUBLE_EQ(s["PFChargesPercent"].toDouble(), 2);
                 EXPECT_DOUBLE_EQ(s["PFCharges"].toDouble(), 6.38);
                 EXPECT_DOUBLE_EQ(s["SalesTax01"].toDouble(), 13.95);
                 EXPECT_DOUBLE_EQ(s["SalesTax02"].toDouble(), 10.8);
                 EXPECT_DOUBLE_EQ(s["SalesOtherCharges01"].toDouble(), 50);
                 EXPECT_DOUBLE_EQ(s["RoundOffAmount"].toDouble(), -0.13);
                 EXPECT_DOUBLE_EQ(s["NetAmount"].toDouble(), 350);
                 // Each line keeps the tax of its discounted value.
                 QList<double> taxes;
                 for (Recordset r = t.query("SELECT DealerPrice FROM SALESITEMS ORDER BY SerialNo"); !r.eof();
                      r.MoveNext())
                     taxes << r.Fields(0).toDouble();
                 EXPECT_EQ(taxes, QList<double>({6.75, 7.2, 10.8}));
             },
         .reloaded =
             [](T& t) {
                 EXPECT_EQ(t.shown("txtSalesTax01"), "13.95");
                 EXPECT_EQ(t.shown("txtNetAmount"), "350.00");
             }},

        {.name = "ASecondSeriesEstimateOfTheAdministrator",
         // The estimates sell what was bought without a bill.
         .shop =
             [](T& t) {
                 t.exec("INSERT INTO PURCHASE (PurchaseNo, PurchaseType) VALUES ('PE1', 2)");
                 t.exec(
                     "INSERT INTO PURCHASEITEMS (PurchaseNo, PurchaseDate, SerialNo, ItemCode, ItemQuantity, "
                     "ItemRate, ItemRateBeforeTax, SaleRate, MRPPrice, DealerPrice, BatchNo, PurchaseType) VALUES "
                     "('PE1', ?, 1, ?, 5, 40, 40, 50, 60, 45, '', 2), ('PE1', ?, 2, ?, 5, 70, 70, 80, 90, 70, '', 2)",
                     {QDate(2026, 11, 3), kSoap, QDate(2026, 11, 3), kShampoo});
             },
         .typing =
             [](T& t) {
                 // The screen opens in its sales type box.
                 t.press(Qt::Key_M, Qt::ControlModifier);
                 EXPECT_EQ(t.bill().SalesSeries(), 2);
                 t.typeCustomer("R1");
                 t.typeLine("S02", "2");
                 t.typeLine("S01", "1");
                 EXPECT_EQ(t.shown("txtNetAmount"), "210.00");
             },
         .number = "E8",
         .next = "E9",
         .series = 2,
         .rows = 2,
         .journal = {"AJ 210.00", "AR 210.00"},
         .stored =
             [](T& t) {
                 // The second series' counter took the number; the first's is as it was.
                 Recordset c = t.query("SELECT Sales, DSales FROM CODINGTRANS");
                 EXPECT_EQ(c["Sales"].toInt(), 41);
                 EXPECT_EQ(c["DSales"].toInt(), 8);
             },
         .reloaded = [](T& t) { EXPECT_EQ(t.w<QLabel>("lblSalesTypeGodown")->text(), "2"); }},

        {.name = "ABillOfSalesTypeFourLeavingTheJournalAlone",
         .shop =
             [](T& t) {
                 t.exec(
                     "INSERT INTO SALESTYPEMASTER (SalesTypeCode, SalesTypeName, SalesTypeID) "
                     "VALUES (4, 'SAMPLE', 'SAMPLE')");
             },
         .typing =
             [](T& t) {
                 // The screen opens in its sales type box; End picks the last type.
                 EXPECT_EQ(focused(), "cmbSalesType");
                 t.press(Qt::Key_End);
                 EXPECT_EQ(t.form->salesTypeCode(), 4);
                 t.typeCustomer("R1");
                 t.typeLine("S02", "1");
             },
         .rows = 1,
         .journal = {},
         .stored =
             [](T& t) {
                 EXPECT_EQ(t.scalar("SELECT SalesTypeCode FROM SALES WHERE SalesNo = 'S42'").toInt(), 4);
                 EXPECT_EQ(t.count("ACCTRANS"), 0);
             },
         .reloaded = [](T& t) { EXPECT_EQ(t.w<QComboBox>("cmbSalesType")->currentText(), "SAMPLE"); }},

        // The real message boxes, answered with the operator's keys.
        {.name = "AScheduledDrugThatWaitsAtTheDoctorFrameUntilF2PicksTheDoctor",
         .shop =
             [=](T& t) {
                 lotsAndBatches(t);
                 t.exec("UPDATE ITEM SET PharmaItem = 1, SheduledItem = 1 WHERE ItemCode = ?", {kTablet});
                 t.exec("INSERT INTO DOCTORMASTER (DoctorCode, DoctorName, DoctorID) VALUES (9, 'Dr. Rao', 'D9')");
             },
         .typing =
             [](T& t) {
                 t.typeCustomer("R1");
                 t.typeBatchLine("T", 2, "1");
                 t.typeLine("S02", "1");
                 EXPECT_EQ(t.shown("txtNetAmount"), "200.00");
             },
         .rows = 2,
         .journal = {"AJ 200.00", "AR 200.00"},
         .stored =
             [](T& t) {
                 Recordset s = t.query("SELECT DoctorCode, DoctorName FROM SALES WHERE SalesNo = 'S42'");
                 EXPECT_EQ(s["DoctorCode"].toInt(), 9);
                 EXPECT_EQ(s["DoctorName"].text(), "Dr. Rao");
             },
         .reloaded = [](T&) { EXPECT_EQ(gDoctorCode, 9); },
         .save =
             [](T& t) {
                 // F10 stops at the doctor frame, the focus in its ID box; nothing is written or asked.
                 {
                     RealBoxes boxes;
                     t.press(Qt::Key_F10);
                     EXPECT_TRUE(boxes.shown().isEmpty());
                 }
                 EXPECT_FALSE(t.w("fraDoctor")->isHidden());
                 EXPECT_EQ(focused(), "txtDoctorID");
                 EXPECT_EQ(t.count("SALES"), 0);
                 // F2 picks the doctor and saves: the question answered with Enter, the printing with N.
                 t.onModal([](QWidget* search) {
                     EXPECT_EQ(search->objectName(), "frmSearch");
                     gLookupCode = 9;
                     search->close();
                 });
                 RealBoxes boxes;
                 boxes.answer({Qt::Key_Return}).answer({Qt::Key_N});
                 t.press(Qt::Key_F2);
                 t.backToTheBill();
                 EXPECT_EQ(boxes.shown(),
                           QStringList({" Are you wish to Save this Informations ?...", "Want to Print"}));
                 EXPECT_TRUE(t.w("fraDoctor")->isHidden());
             },
         .chosenOnSave = {"txtDoctorID=D9", "txtDoctorName=Dr. Rao"}},
    };
}

INSTANTIATE_TEST_SUITE_P(Bills, frmSalesWholeBillTest, ::testing::ValuesIn(frmSalesWholeBillTest::bills()),
                         [](const ::testing::TestParamInfo<WholeBill>& info) { return std::string(info.param.name); });

TEST_P(frmSalesWholeBillTest, IsSavedReloadedByItsNumberTheSameAndEditedAndDeleted) {
    const WholeBill& b = GetParam();
    if (b.shop) b.shop(*this);
    openForm();
    b.typing(*this);
    ASSERT_EQ(bill().number(), b.number);
    QStringList typed = shownBill();
    for (const QString& chosen : b.chosenOnSave)
        for (QString& shown : typed)
            if (shown.section('=', 0, 0) == chosen.section('=', 0, 0)) shown = chosen;
    typed = comparable(typed);

    // F10 saves without asking.
    if (b.save) {
        b.save(*this);
    } else {
        messages.expect("Want to Print", vbNo);
        press(Qt::Key_F10);
    }
    EXPECT_EQ(messages.pending(), 0u);
    const QString& no = b.number;
    ASSERT_EQ(scalar("SELECT COUNT(*) FROM SALES WHERE SalesNo = ?", {no}).toInt(), 1);
    EXPECT_EQ(scalar("SELECT SalesType FROM SALES WHERE SalesNo = ?", {no}).toInt(), b.series);
    EXPECT_EQ(linesOf(no), b.rows);
    EXPECT_EQ(linesOfSeries(no, b.series), b.rows);
    EXPECT_EQ(journalOf(no), b.journal);
    if (b.stored) b.stored(*this);
    const QStringList saved = storedBill(no);
    // The screen is a new bill with the next number.
    expectNewBill(b.next);

    // The number typed brings it back as it was shown.
    typeNumber(no);
    expectLoaded(no, typed);
    if (b.reloaded) b.reloaded(*this);

    // Saved again unchanged it is the same bill; one who may not change it is refused and nothing changes.
    messages.expect(b.savedAgain.isEmpty() ? QString("Want to Print") : b.savedAgain, vbNo);
    press(Qt::Key_F10);
    EXPECT_EQ(messages.pending(), 0u);
    expectSameRows(storedBill(no), saved);
    EXPECT_EQ(journalOf(no), b.journal);
    if (!b.edit) return;

    // F2 lists it; the choice loads it at once.
    if (b.reviewer) b.reviewer(*this);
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
    expectLoaded(no, typed);

    // Edited at another counter: the rows replaced, the counter the bill was made at kept.
    gCounterCode = 5;
    b.edit(*this);
    const QStringList edited = comparable(shownBill());
    messages.expect("Want to Print", vbNo);
    press(Qt::Key_F10);
    EXPECT_EQ(messages.pending(), 0u);
    EXPECT_EQ(scalar("SELECT Counter FROM SALES WHERE SalesNo = ?", {no}).toInt(), 2);
    EXPECT_DOUBLE_EQ(scalar("SELECT NetAmount FROM SALES WHERE SalesNo = ?", {no}).toDouble(), b.editedNet);
    EXPECT_EQ(linesOf(no), b.editedRows);
    EXPECT_EQ(linesOfSeries(no, b.series), b.editedRows);
    EXPECT_EQ(journalOf(no), b.editedJournal);
    typeNumber(no);
    expectLoaded(no, edited);

    // Deleted: the copies kept, the bill, its lines and its journal rows gone, a new bill on the screen.
    const StoredRows before = storedRows(no);
    messages.expect("Are U Wish to Delete this Sales informations ? ...", vbYes);
    clickOn("btnRemove");
    EXPECT_EQ(messages.pending(), 0u);
    EXPECT_EQ(count("SALES"), 0);
    EXPECT_EQ(count("SALESITEMS"), 0);
    EXPECT_EQ(count("ACCTRANS"), 0);
    expectDeletedCopies(before);
    expectNewBill(b.next);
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
    // A printer to print on, so that printing at once shows nothing.
    FakePrinters printers;
    printers.installed = {QStringLiteral("Counter")};
    printers.systemDefault = QStringLiteral("Counter");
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
