// What only the supplier screen does: its boxes, what it loads and keeps, and its keys.
#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "MasterTest.h"
#include "masters/frmSupplier.h"

namespace kavrol::test {
namespace {

class SupplierTest : public MasterTest {
  protected:
    void SetUp() override {
        MasterTest::SetUp();
        // A shop with only the states below, in place of the ones a new data file ships.
        exec("DELETE FROM STATEMASTER");
        exec("INSERT INTO STATEMASTER (StateCode, StateName, StateID) VALUES (1, 'KERALA ', 'KL')");
        exec("UPDATE COMPANY SET StateCode = 1");
    }
    frmSupplier* openSupplier() { return open(new frmSupplier); }
    Row supplier(int code) { return tableRow("SUPPLIER", "SuppCode = ?", {code}); }
    Row account(int code) { return tableRow("ACCMASTER", "AcCode = ?", {code}); }
    void load(frmSupplier* f, const QString& ref) {
        f->txtRefName->clear();
        typeAndEnter(f->txtRefName, ref);
    }
};

TEST_F(SupplierTest, OpeningAndNewPresetTheBoxes) {
    auto* f = openSupplier();
    EXPECT_EQ(f->windowTitle(), "Supplier");
    EXPECT_EQ(f->txtStateName->text(), "KERALA ");  // as stored
    EXPECT_EQ(f->CurrentStateCode, 1);
    EXPECT_EQ(f->txtOpeningBal->text(), "0");
    EXPECT_EQ(f->txtCreditDays->text(), "0");
    EXPECT_TRUE(f->optDebit->isChecked());
    EXPECT_FALSE(f->btnRemove->isEnabled());

    // New empties the opening balance and keeps the side chosen last.
    f->optCredit->setChecked(true);
    f->txtAdd1->setText("X");
    QTest::keyClick(f->txtAdd1, Qt::Key_F3);
    EXPECT_EQ(f->txtOpeningBal->text(), "");
    EXPECT_EQ(f->txtCreditDays->text(), "0");
    EXPECT_EQ(f->txtAdd1->text(), "");
    EXPECT_TRUE(f->optCredit->isChecked());
    EXPECT_TRUE(f->txtRefName->hasFocus());
}

TEST_F(SupplierTest, ALoadedSupplierShowsItsStoredValuesAndKeepsItsHiddenOnes) {
    exec(
        "INSERT INTO SUPPLIER (SuppCode, SuppName, SuppRefName, StateCode, AreaCode, OpeningBalance, OpeningSign, "
        "OpeningAsOn, SuppDueDays, SuppSTDDiscount, SuppPAN, SuppCommRate, SuppOffAdd5, SuppRange) "
        "VALUES (5000009, 'ACME', 'A1', 1, NULL, 1500.5, NULL, ?, NULL, 1, 'PAN9', '2.5', 'FIFTH', 'LIC9')",
        {QDate(2024, 4, 1)});
    exec(
        "INSERT INTO ACCMASTER (AcCode, AcName, AcRefName, AcSLYN, AcMlCo, GrCode) "
        "VALUES (5000009, 'ACME', 'A1', 0, 20010, 5)");
    auto* f = openSupplier();
    load(f, "a1");
    EXPECT_EQ(f->txtOpeningBal->text(), "1500.50");
    EXPECT_TRUE(f->optCredit->isChecked());  // an empty side counts as credit
    EXPECT_EQ(f->dtpOpeningAsOn->date(), QDate(2024, 4, 1));
    EXPECT_EQ(f->txtCreditDays->text(), "0");
    EXPECT_TRUE(f->chkSuppSTDDiscount->isChecked());
    EXPECT_EQ(f->txtRange->text(), "LIC9");
    EXPECT_EQ(f->txtPAN->text(), "PAN9");
    EXPECT_EQ(f->CurrentAreaCode, 0);

    f->txtCreditDays->setText("45");
    messages.expect("Supplier Details are Updated!!");
    QTest::keyClick(f->txtCreditDays, Qt::Key_F10);
    const Row s = supplier(5000009);
    EXPECT_EQ(s["SuppDueDays"].toInt(), 45);
    EXPECT_EQ(s["SuppPAN"].toString(), "PAN9");  // the hidden boxes go back as loaded
    EXPECT_EQ(s["SuppCommRate"].toString(), "2.5");
    EXPECT_EQ(s["SuppOffAdd5"].toString(), "FIFTH");  // a column the screen does not hold stays
    EXPECT_EQ(s["SuppState"].toInt(), 1);
    EXPECT_EQ(s["SuppCountry"].toInt(), 0);
    EXPECT_EQ(account(5000009)["GrCode"].toInt(), 5);  // the account's group stays
    EXPECT_EQ(f->FormMode, "A");
}

TEST_F(SupplierTest, KeysOfTheIdAndNumberBoxes) {
    auto* f = openSupplier();
    f->txtRefName->setFocus();
    QTest::keyClick(f->txtRefName, Qt::Key_Down);
    EXPECT_TRUE(f->txtName->hasFocus());

    f->txtCreditDays->setFocus();
    f->txtCreditDays->clear();
    QTest::keyClicks(f->txtCreditDays, "1-a2.5.");
    EXPECT_EQ(f->txtCreditDays->text(), "12.5.");
    f->txtOpeningBal->setFocus();
    f->txtOpeningBal->clear();
    QTest::keyClicks(f->txtOpeningBal, "x9'9");
    EXPECT_EQ(f->txtOpeningBal->text(), "99");

    // The search button beside the ID leaves the focus in the ID box.
    exec("INSERT INTO SUPPLIER (SuppCode, SuppName, SuppRefName, StateCode) VALUES (5000003, 'B', 'B1', 1)");
    pickListChooses(5000003);
    f->btnSearchSupplier->click();
    EXPECT_EQ(f->txtRefName->text(), "B1");
    EXPECT_TRUE(f->txtRefName->hasFocus());
}

TEST_F(SupplierTest, TheAreaPickListKeepsTheFocusInTheAreaIdBox) {
    exec("INSERT INTO AREAMASTER (AreaCode, AreaName, AreaID) VALUES (10, 'ERNAKULAM', 'EKM')");
    auto* f = openSupplier();
    f->txtAreaID->setFocus();
    pickListChooses(10);
    QTest::keyClick(f->txtAreaID, Qt::Key_F2);
    EXPECT_EQ(f->txtAreaName->text(), "ERNAKULAM");
    EXPECT_EQ(f->CurrentAreaCode, 10);
    EXPECT_TRUE(f->txtAreaID->hasFocus());
}

}  // namespace
}  // namespace kavrol::test
