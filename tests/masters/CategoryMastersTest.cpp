// The commodity and VAT category masters: their own fields, the built-in VAT categories, and what their
// rights and clear button do.
#include <QRadioButton>

#include "MasterTestSupport.h"
#include "masters/frmCommodityCatagory.h"
#include "masters/frmVatCategory.h"

namespace kavrol::test {
namespace {

class CategoryMastersTest : public MasterFixture {
  protected:
    void commodity(int code, const QString& name, const QString& id, double percent) {
        exec(
            "INSERT INTO ITEMCOMMODITY (CommodityCode, CommodityName, CommodityID, CommodityPercentage) "
            "VALUES (?, ?, ?, ?)",
            {code, name, id, percent});
    }
    void vat(int code, const QString& name, const QString& id, const QString& prefix, int type) {
        exec(
            "INSERT INTO VATCATEGORY (VATCategoryCode, VATCategoryName, VATCategoryID, VATCategoryPrefix, VATType) "
            "VALUES (?, ?, ?, ?, ?)",
            {code, name, id, prefix, type});
    }
    int errors(const QString& form) {
        return scalar("SELECT COUNT(*) FROM ERRENTRY WHERE FormName = ?", {form}).toInt();
    }
};

TEST_F(CategoryMastersTest, ThePercentageTakesANumberUpToAHundred) {
    auto* f = open<frmCommodityCatagory>();
    EXPECT_EQ(f->Caption(), "Commodity Catagory ");
    type(f->txtPercentage, "15a0");  // the letter is refused; 150 turns into 0 as it passes 100
    EXPECT_EQ(f->txtPercentage->text(), "0");
    type(f->txtPercentage, "100");
    EXPECT_EQ(f->txtPercentage->text(), "100");
    type(f->txtPercentage, "12.5.3");
    enter(f, " vat5 ", "five", "New Commodity Added");
    EXPECT_EQ(scalar("SELECT CommodityPercentage FROM ITEMCOMMODITY WHERE CommodityCode = 1").toDouble(), 12.5);
    EXPECT_EQ(scalar("SELECT CommodityID FROM ITEMCOMMODITY WHERE CommodityCode = 1").toString(), "VAT5");
    EXPECT_EQ(scalar("SELECT COMMODITY FROM CODING").toInt(), 1);
    // The new row shows the ID as typed, and is the selected row.
    EXPECT_EQ(f->lvwList->cell(1, 2), " VAT5 ");
    EXPECT_EQ(f->lvwList->cell(1, 4), "12.5");
    EXPECT_EQ(f->lvwList->SelectedItem(), 1);

    // An empty percentage stores 0.
    enter(f, "nil", "nil rated", "New Commodity Added");
    EXPECT_EQ(scalar("SELECT CommodityPercentage FROM ITEMCOMMODITY WHERE CommodityCode = 2").toDouble(), 0.0);
    EXPECT_EQ(f->lvwList->cell(f->listItemOf(2), 4), "0");
}

TEST_F(CategoryMastersTest, TheCommodityClearButtonKeepsTheModeAndAChangeOfNoRecordIsNoSuccess) {
    commodity(1, "FOOD", "F", 4);
    auto* f = open<frmCommodityCatagory>();
    clickRow(f, 1);
    EXPECT_EQ(f->txtPercentage->text(), "4");
    f->btnClear->click();
    EXPECT_EQ(f->FormMode, "C");
    EXPECT_TRUE(f->btnDelete->isEnabled());
    EXPECT_EQ(f->txtPercentage->text(), "0");
    EXPECT_TRUE(f->txtId->text().isEmpty());
    type(f->txtId, "g");
    type(f->txtName, "grains");
    save(f);  // no record on screen to change: logged, and no success said
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ITEMCOMMODITY").toInt(), 1);
    EXPECT_EQ(errors("frmCommodityCatagory"), 1);

    // F4 asks, as Esc does.
    messages.expect("Are you sure to Exit ?", vbNo);
    key(f->txtId, Qt::Key_F4);
    EXPECT_FALSE(f->isUnloaded());
}

TEST_F(CategoryMastersTest, ACommodityAddedElsewhereKeepsThePercentageShown) {
    auto* f = open<frmCommodityCatagory>();
    commodity(9, "LATE", "LT", 14.5);  // after the list was read
    type(f->txtPercentage, "5");
    f->txtId->setFocus();
    pickNext("LT", f);
    key(f->txtId, Qt::Key_F2);
    EXPECT_EQ(f->currentCode(), 9);
    EXPECT_EQ(f->txtName->text(), "LATE");
    EXPECT_EQ(f->txtPercentage->text(), "5");
    EXPECT_TRUE(f->txtId->hasFocus());
}

TEST_F(CategoryMastersTest, BuiltInVatCategoriesStayAsTheyAre) {
    auto* f = open<frmVatCategory>();
    EXPECT_TRUE(f->optPurchase->isChecked());
    type(f->txtId, "vat");
    leave(f->txtId);
    EXPECT_EQ(f->currentCode(), 2);
    EXPECT_TRUE(f->optSales->isChecked());
    type(f->txtPrefix, "V");  // the data file's own come without a prefix
    messages.expect(" Default Vat So Should not be Delete / Update this Info ");
    save(f);
    messages.expect(" Default Vat So Should not be Delete / Update this Info ");
    f->btnDelete->click();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM VATCATEGORY WHERE VATCategoryCode = 2").toInt(), 1);

    // A cancelled pick forgets the category on screen: the code 0 is as untouchable.
    clickRow(f, f->listItemOf(55));
    f->txtId->setFocus();
    pickNext("");
    key(f->txtId, Qt::Key_F2);
    EXPECT_EQ(f->currentCode(), 0);
    EXPECT_EQ(f->FormMode, "C");
    messages.expect(" Default Vat So Should not be Delete / Update this Info ");
    f->btnDelete->click();
}

TEST_F(CategoryMastersTest, AVatCategoryKeepsItsPrefixAsTypedAndItsSide) {
    auto* f = open<frmVatCategory>();
    enter(f, "exp", "export sales", "Prefix Should not be Empty");
    EXPECT_TRUE(f->txtPrefix->hasFocus());
    type(f->txtPrefix, " ex ");
    f->optSales->click();
    messages.expect("New Vat Added");
    save(f);
    EXPECT_EQ(scalar("SELECT VATCategoryPrefix FROM VATCATEGORY WHERE VATCategoryCode = 101").toString(), " ex ");
    EXPECT_EQ(scalar("SELECT VATType FROM VATCATEGORY WHERE VATCategoryCode = 101").toInt(), 2);
    const int item = f->listItemOf(101);
    EXPECT_EQ(f->lvwList->cell(item, 5), "SALES");
    EXPECT_TRUE(f->optSales->isChecked());  // New leaves the side as it was

    clickRow(f, f->listItemOf(55));
    EXPECT_TRUE(f->optPurchase->isChecked());
    clickRow(f, item);
    EXPECT_EQ(f->txtPrefix->text(), "ex");
    EXPECT_TRUE(f->optSales->isChecked());
}

TEST_F(CategoryMastersTest, AVatCategoryUsedOnlyByPurchasesCanGoButNoneChangesWhenItsRowIsGone) {
    vat(120, "IMPORTS", "IMP", "I", 1);
    vat(121, "LOCAL", "LOC", "L", 1);
    exec("INSERT INTO PURCHASE (PurchaseNo, VATCategoryCode) VALUES ('P1', 120)");
    auto* f = open<frmVatCategory>();
    clickRow(f, f->listItemOf(120));
    messages.expect("Are U Sure To Delete This Item Vat !!", vbYes).expect(" Vat Deleted Successfully ");
    f->btnDelete->click();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM VATCATEGORY WHERE VATCategoryCode = 120").toInt(), 0);

    // Deleted at another counter while shown here: the change is not reported as done.
    clickRow(f, f->listItemOf(121));
    exec("DELETE FROM VATCATEGORY WHERE VATCategoryCode = 121");
    type(f->txtName, "local goods");
    const size_t shown = messages.shown().size();
    save(f);
    EXPECT_EQ(messages.shown().size(), shown);
    EXPECT_EQ(errors("frmVatCategory"), 1);
    messages.expect("Are U Sure To Delete This Item Vat !!", vbYes).expect(" Delete Ignored ");
    f->btnDelete->click();
    EXPECT_GT(f->listItemOf(121), 0);  // nothing was removed, so the list keeps the row
}

TEST_F(CategoryMastersTest, EnterWalksTheVatScreenInItsTabOrder) {
    auto* f = open<frmVatCategory>();
    f->txtId->setFocus();
    QStringList walked;
    for (int i = 0; i < 8; ++i) {
        key(QApplication::focusWidget(), Qt::Key_Return);
        walked << QApplication::focusWidget()->objectName();
    }
    // The two options are one stop: the chosen one.
    EXPECT_EQ(walked, (QStringList{"txtVATCategoryName", "cmdVATCategoryInsert", "cmdVATCategoryClear", "optPurchase",
                                   "txtPrefix", "btnSave", "btnNew", "btnExit"}));
    EXPECT_TRUE(f->optPurchase->isChecked());  // passing over an option does not choose it
}

}  // namespace
}  // namespace kavrol::test
