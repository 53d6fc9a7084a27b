// The supplier of the purchase bill taken by its typed ID, the pick-list, the type-ahead list and cleared,
// what it brings (credit days, last-rate flag, VAT category and kind), the VAT category chosen by hand,
// the due date and the invoice number.
#include <QDateEdit>

#include "PurchaseScreenFixture.h"
#include "core/FormFactory.h"
#include "engine/TaxSlots.h"
#include "platform/GridView.h"

namespace kavrol::test {

namespace {

constexpr int kLocal = 901, kOutside = 902, kNoState = 903, kLocalToo = 904;

class frmPurchaseSupplierTest : public PurchaseScreenTest {
  protected:
    void SetUp() override {
        PurchaseScreenTest::SetUp();
        addSupplier(kLocal, "S1", "Sri Traders", 1, 30, 1);
        addSupplier(kOutside, "S2", "Sunil Agencies", 2, 15, 0);
        addSupplier(kNoState, "N1", "Nila Stores", QVariant(), 0, 0);
        addSupplier(kLocalToo, "S3", "Selva & Co", 1, 7, 0);
    }
    // The supplier's ID typed and the box left for the invoice box.
    void typeSupplier(const QString& id) {
        typeInto("txtSuppRefName", id);
        focusOn("txtLorryNo");
        form->showModel();
    }
    void expectSupplier(int code, const QString& ref, const QString& name) {
        EXPECT_EQ(doc().SupplierCode(), code);
        EXPECT_EQ(gSuppCode, code);
        EXPECT_EQ(w("txtSuppRefName")->text(), ref);
        EXPECT_EQ(w("txtSupplier")->text(), name);
    }
};

}  // namespace

TEST_F(frmPurchaseSupplierTest, ATypedIdTakesTheSupplierWithWhatItBrings) {
    struct Case {
        const char* id;
        int code;
        const char* name;
        const char* creditDays;
        bool lastRate, vat;
        int category;
        const char* categoryId;
    };
    const Case cases[] = {{"S1", kLocal, "Sri Traders", "30", true, true, 55, "PVAT"},
                          {"s2", kOutside, "Sunil Agencies", "15", false, false, 54, "PCST"},
                          // No state against the company's state 1: another state.
                          {"N1", kNoState, "Nila Stores", "0", false, false, 54, "PCST"}};
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        typeSupplier(c.id);
        expectSupplier(c.code, QString(c.id).toUpper(), c.name);
        EXPECT_EQ(w("txtCreditDays")->text(), c.creditDays);
        EXPECT_EQ(doc().SupplierLastRate, c.lastRate);
        EXPECT_EQ(doc().IsVAT(), c.vat);
        EXPECT_EQ(doc().VATCategoryCode, c.category);
        EXPECT_EQ(w("txtVATCategoryID")->text(), c.categoryId);
        // Leaving the box leaves the focus where the operator moved it.
        EXPECT_EQ(focused(), "txtLorryNo");
    }
    // Taking a supplier leaves the due date until the credit days are left.
    EXPECT_EQ(doc().dtpFinalDate().Value, QDate());
}

TEST_F(frmPurchaseSupplierTest, AnUnknownIdSaysSoAndKeepsTheSupplierShown) {
    open();
    typeSupplier("S1");
    messages.expect("Id does not exist");
    typeSupplier("ZZ");
    EXPECT_EQ(messages.shown().back().title, "Purchase");
    EXPECT_EQ(messages.shown().back().style, vbInformation);
    EXPECT_EQ(doc().SupplierCode(), kLocal);
    EXPECT_EQ(w("txtSuppRefName")->text(), "ZZ");
    QApplication::processEvents();
    EXPECT_EQ(focused(), "txtSuppRefName");
}

TEST_F(frmPurchaseSupplierTest, F2TakesThePickedSupplierAndMovesToTheItem) {
    open();
    pickListAnswers(kOutside);
    focusOn("txtSuppRefName");
    press(Qt::Key_F2);
    form->showModel();
    expectSupplier(kOutside, "S2", "Sunil Agencies");
    EXPECT_EQ(w("txtCreditDays")->text(), "15");
    EXPECT_FALSE(doc().IsVAT());
    EXPECT_EQ(focused(), "txtItemRefNo");
    EXPECT_FALSE(doc().SearchOpen);

    // A cancelled pick-list leaves the boxes and takes the code away.
    pickListAnswers(0);
    form->btnSearchSupplier_Click();
    form->showModel();
    EXPECT_EQ(doc().SupplierCode(), 0);
    EXPECT_EQ(gSuppCode, 0);
    EXPECT_EQ(w("txtSuppRefName")->text(), "S2");
}

TEST_F(frmPurchaseSupplierTest, TheTypeAheadListsHighlightedRowIsTheSupplierTaken) {
    setting("DropDownSearchYN", 1);
    open();
    typeInto("txtSuppRefName", "S");
    GridView& list = form->grdIdSearch();
    ASSERT_FALSE(list.isHidden());
    ASSERT_EQ(list.grid()->Rows(), 3);
    // The typed reference names S1; the operator moves the highlight to S2 and leaves.
    typeInto("txtSuppRefName", "S1");
    ASSERT_EQ(list.grid()->Rows(), 1);
    typeInto("txtSuppRefName", "S");
    press(Qt::Key_Down);
    focusOn("txtLorryNo");
    form->showModel();
    expectSupplier(kOutside, "S2", "Sunil Agencies");
    EXPECT_FALSE(doc().IsVAT());
    EXPECT_TRUE(list.isHidden());

    // By name: the suppliers whose name holds the text, the ID box emptied; leaving takes the highlight.
    typeInto("txtSupplier", "&");
    ASSERT_FALSE(list.isHidden());
    EXPECT_EQ(list.grid()->Rows(), 1);
    EXPECT_EQ(doc().txtSuppRefName().Text, "");
    press(Qt::Key_Return);
    form->showModel();
    expectSupplier(kLocalToo, "S3", "Selva & Co");
    EXPECT_EQ(focused(), "txtItemRefNo");
}

TEST_F(frmPurchaseSupplierTest, NoListByNameWhileBarCodesAreInUse) {
    setting("DropDownSearchYN", 1);
    setting("BarCodeYN", 1);
    open();
    typeInto("txtSupplier", "Sri");
    EXPECT_TRUE(form->grdIdSearch().isHidden());
}

TEST_F(frmPurchaseSupplierTest, ClearEmptiesTheSupplier) {
    open();
    typeSupplier("S1");
    form->btnSupplierID_Click();
    form->showModel();
    expectSupplier(0, "", "");
    QApplication::processEvents();
    EXPECT_EQ(focused(), "txtSuppRefName");
}

TEST_F(frmPurchaseSupplierTest, ASupplierOfTheOtherKindMovesTheLinesBookedTaxes) {
    exec(
        "UPDATE CONTROLS SET SalesTax01YN = 1, TaxPercentage01 = 5, SalesTax01VAT = 1, SalesTax01CST = 0, "
        "SalesTax01Purchase = 1, SalesTax02YN = 1, TaxPercentage02 = 5, SalesTax02VAT = 0, SalesTax02CST = 1, "
        "SalesTax02Purchase = 1");
    setting("TaxType", 1);
    open();
    typeSupplier("S1");
    PurchaseDocument& d = doc();
    DocumentControls& foot = d.controls();
    // Two lines as the line entry books them: 5 % of 100 and of 40; a line without tax books nothing.
    for (double value : {100.0, 40.0, 10.0}) {
        PurchaseLine line;
        line.ItemCode = 77;
        line.Value = value;
        line.Quantity = 1;
        line.Rate = value;
        if (value != 10.0) line.TaxPercent = 5;
        d.addLine(line);
        if (line.TaxPercent) AddTax(5, 77, foot, d.IsVAT(), value * 5 / 100);
    }
    ASSERT_EQ(foot.slotBox(1).Text, "7.00");

    typeSupplier("S2");
    EXPECT_FALSE(d.IsVAT());
    EXPECT_EQ(foot.slotBox(1).Text, "0.00");
    EXPECT_EQ(foot.slotBox(2).Text, "7.00");
    // Another supplier of the same kind moves nothing.
    typeSupplier("N1");
    EXPECT_EQ(foot.slotBox(2).Text, "7.00");
    typeSupplier("S3");
    EXPECT_TRUE(d.IsVAT());
    EXPECT_EQ(foot.slotBox(1).Text, "7.00");
    EXPECT_EQ(foot.slotBox(2).Text, "0.00");

    // The second series books no tax; back in the first the taxes are booked again.
    focusOn("txtCreditDays");
    press(Qt::Key_M, Qt::ControlModifier);
    EXPECT_EQ(d.PurchaseType(), 2);
    // The foot of the second series writes its slot amounts "0".
    EXPECT_EQ(foot.slotBox(1).Text, "0");
    typeSupplier("S2");
    EXPECT_EQ(foot.slotBox(2).Text, "0");
    focusOn("txtCreditDays");
    press(Qt::Key_M, Qt::ControlModifier);
    EXPECT_EQ(d.PurchaseType(), 1);
    EXPECT_EQ(foot.slotBox(1).Text, "0");
    EXPECT_EQ(foot.slotBox(2).Text, "7.00");
}

TEST_F(frmPurchaseSupplierTest, TheVatCategoryByHand) {
    open();
    typeInto("txtVATCategoryID", "pcapital");
    focusOn("txtLorryNo");
    form->showModel();
    EXPECT_EQ(doc().VATCategoryCode, 52);
    EXPECT_EQ(w("txtVATCategoryID")->text(), "PCAPITAL");
    EXPECT_EQ(w("txtVATCategoryName")->text(), "CAPITAL GOODS PURCHASE");

    // A sales category is no purchase category.
    messages.expect(" ID Not Exist ");
    typeInto("txtVATCategoryID", "VAT");
    focusOn("txtLorryNo");
    EXPECT_EQ(messages.shown().back().style, vbInformation);
    EXPECT_EQ(messages.shown().back().title, "Purchase");
    EXPECT_EQ(doc().VATCategoryCode, 52);

    pickListAnswers(54);
    form->cmdVATCategoryInsert_Click();
    form->showModel();
    EXPECT_EQ(doc().VATCategoryCode, 54);
    EXPECT_EQ(w("txtVATCategoryID")->text(), "PCST");

    form->cmdVATCategoryClear_Click();
    form->showModel();
    EXPECT_EQ(doc().VATCategoryCode, 0);
    EXPECT_EQ(w("txtVATCategoryID")->text(), "");
    EXPECT_EQ(w("txtVATCategoryName")->text(), "");

    // A supplier's category replaces the one chosen by hand.
    typeInto("txtVATCategoryID", "PCAPITAL");
    typeSupplier("S2");
    EXPECT_EQ(doc().VATCategoryCode, 54);
}

TEST_F(frmPurchaseSupplierTest, TheDueDateFollowsTheCreditDaysFromThePoDate) {
    open();
    doc().dtpPODate().Value = QDate(2026, 3, 1);
    const QDate before = doc().dtpFinalDate().Value;
    struct Case {
        const char* typed;
        QDate due;
    };
    const Case cases[] = {{"10", QDate(2026, 3, 11)},
                          {"0", QDate(2026, 3, 1)},
                          // Letters never reach the box.
                          {"x5", QDate(2026, 3, 6)},
                          // Beyond the date box's range: the due date stays.
                          {"99999999999", QDate(2026, 3, 6)}};
    Q_UNUSED(before);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        typeInto("txtCreditDays", c.typed);
        focusOn("txtLorryNo");
        form->showModel();
        EXPECT_EQ(doc().dtpFinalDate().Value, c.due);
        EXPECT_EQ(w<QDateEdit>("dtpFinalDate")->date(), c.due);
    }
    EXPECT_EQ(w("txtCreditDays")->text(), "99999999999");
}

TEST_F(frmPurchaseSupplierTest, TheInvoiceNumberReadsInCapitals) {
    open();
    typeInto("txtLorryNo", "inv-12/b");
    focusOn("txtCreditDays");
    form->showModel();
    EXPECT_EQ(w("txtLorryNo")->text(), "INV-12/B");
    form->cmdSupplierRefClear_Click();
    form->showModel();
    EXPECT_EQ(w("txtLorryNo")->text(), "");
}

}  // namespace kavrol::test

namespace kavrol::test {

TEST_F(frmPurchaseSupplierTest, InsertAndTheAddButtonsOpenTheirMastersAndTakeNothingBack) {
    QStringList made;
    const FormFactory before = setFormFactory([&made](const QString& name) -> KForm* {
        made << name;
        return new KForm(name);
    });
    open();
    QStringList shown;
    const auto closeMaster = [this, &shown](QWidget* master) {
        shown << master->objectName();
        EXPECT_TRUE(doc().SearchOpen);
        static_cast<KForm*>(master)->Unload();
    };
    onModal(closeMaster);
    focusOn("txtSuppRefName");
    press(Qt::Key_Insert);
    onModal(closeMaster);
    form->btnSupplierAdd_Click();
    onModal(closeMaster);
    form->cmdAddVat_Click();
    setFormFactory(before);
    EXPECT_EQ(made, (QStringList{"frmSupplier", "frmSupplier", "frmVatCategory"}));
    EXPECT_EQ(shown, made);
    EXPECT_FALSE(doc().SearchOpen);
    EXPECT_EQ(doc().SupplierCode(), 0);
}

}  // namespace kavrol::test

namespace kavrol::test {

TEST_F(frmPurchaseSupplierTest, DueDaysBeyondASixteenBitNumberEndTheTakingAfterTheCode) {
    addSupplier(905, "S9", "Far Away", 2, 40000, 1);
    open();
    typeSupplier("S9");
    expectSupplier(905, "S9", "Far Away");
    EXPECT_EQ(w("txtCreditDays")->text(), "");
    EXPECT_FALSE(doc().SupplierLastRate);
    EXPECT_TRUE(doc().IsVAT());
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ERRENTRY WHERE ModuleName = 'txtSuppRefName_LostFocus'").toInt(), 1);
}

}  // namespace kavrol::test
