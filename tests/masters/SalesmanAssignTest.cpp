// The customers of a salesman: listed with ticks, and the ticks stored as the salesman's customers.
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <tuple>

#include "MasterTest.h"
#include "masters/frmSalesmanAssign.h"
#include "platform/ListModel.h"

namespace kavrol::test {
namespace {

class SalesmanAssignTest : public MasterTest {
  protected:
    void SetUp() override {
        MasterTest::SetUp();
        exec("INSERT INTO SALESMAN (SalesManCode, SalesManName, SalesManRefName) VALUES (5, 'RAVI', 'R1')");
        exec("INSERT INTO SALESMAN (SalesManCode, SalesManName, SalesManRefName) VALUES (6, 'MANU', 'M1')");
        for (auto [code, name, salesman] : {std::tuple{4000001, "ANIL", QVariant(5)},
                                            {4000002, "BINU", QVariant(6)},
                                            {4000003, "CHANDU", QVariant(5)},
                                            {4000004, "DEVI", QVariant()}})
            exec("INSERT INTO CUSTOMER (CustCode, CustName, CustRefName, Salesmancode) VALUES (?, ?, ?, ?)",
                 {code, name, QString("C%1").arg(code - 4000000), salesman});
    }
    frmSalesmanAssign* openAssign() { return open(new frmSalesmanAssign); }
    QMap<QString, int> salesmen() {
        QMap<QString, int> out;
        Recordset rs = query("SELECT CustName, COALESCE(Salesmancode, -1) FROM CUSTOMER");
        for (; !rs.eof(); rs.MoveNext()) out[rs.Fields(0).text()] = rs.Fields(1).toInt();
        return out;
    }
    static int item(frmSalesmanAssign* f, const QString& name) {
        for (int i = 1; i <= f->lvwSalesman->Count(); ++i)
            if (f->lvwSalesman->SubItems(i, 1) == name) return i;
        return 0;
    }
};

TEST_F(SalesmanAssignTest, ProcessTicksTheSalesmansCustomersAndUpdateStoresTheTicks) {
    auto* f = openAssign();
    EXPECT_EQ(f->windowTitle(), "Sales Man Assign");
    typeAndEnter(f->txtSalesManRef, "R1");
    EXPECT_EQ(f->txtSalesManName->text(), "RAVI");
    EXPECT_EQ(f->CurrentSalesManCode, 5);
    f->btnProcess->click();

    QStringList names, ticked;
    for (int i = 1; i <= f->lvwSalesman->Count(); ++i) {
        names << f->lvwSalesman->SubItems(i, 1);
        if (f->lvwSalesman->Checked(i)) ticked << f->lvwSalesman->SubItems(i, 1);
    }
    // Every customer, the fixed ones too, by name.
    EXPECT_EQ(names, (QStringList{"ANIL", "BINU", "CASH", "CHANDU", "DEVI", "GENERAL CUSTOMER"}));
    EXPECT_EQ(ticked, (QStringList{"ANIL", "CHANDU"}));
    EXPECT_EQ(f->lvwSalesman->Text(item(f, "ANIL")), "C1");
    EXPECT_EQ(f->lvwSalesman->SubItems(item(f, "ANIL"), 2), "4000001");

    // Untick one of his, tick another salesman's and one without: they become exactly his.
    f->lvwSalesman->setChecked(item(f, "CHANDU"), false);
    f->lvwSalesman->setChecked(item(f, "BINU"), true);
    f->lvwSalesman->setChecked(item(f, "DEVI"), true);
    messages.expect(" Updated Successfully ");
    f->btnSave->click();
    EXPECT_EQ(messages.shown().back().title, "Sales Man Assign");
    const auto after = salesmen();
    EXPECT_EQ(after["ANIL"], 5);
    EXPECT_EQ(after["BINU"], 5);
    EXPECT_EQ(after["DEVI"], 5);
    EXPECT_EQ(after["CHANDU"], 0);
    EXPECT_EQ(after["CASH"], 0);
    EXPECT_EQ(f->lvwSalesman->Count(), 6);  // the list stays

    // Unticking every row leaves him without customers.
    for (int i = 1; i <= f->lvwSalesman->Count(); ++i) f->lvwSalesman->setChecked(i, false);
    messages.expect(" Updated Successfully ");
    f->btnSave->click();
    for (int code : salesmen()) EXPECT_NE(code, 5);
}

TEST_F(SalesmanAssignTest, AnotherSalesmanChosenAfterProcessShowsHisTicksAndUpdateWritesOnlyThem) {
    enum class How { PickList, TypedAndLeft, TypedOverAndUpdated };
    for (How how : {How::PickList, How::TypedAndLeft, How::TypedOverAndUpdated}) {
        SCOPED_TRACE(int(how));
        exec(
            "UPDATE CUSTOMER SET Salesmancode = CASE CustName WHEN 'ANIL' THEN 5 WHEN 'CHANDU' THEN 5 "
            "WHEN 'BINU' THEN 6 ELSE NULL END");
        const auto before = salesmen();
        auto* f = openAssign();
        typeAndEnter(f->txtSalesManRef, "R1");
        f->btnProcess->click();
        switch (how) {
            case How::PickList:
                pickListChooses(6);
                f->btnSearchSalesMan->click();
                break;
            case How::TypedAndLeft:
                f->txtSalesManRef->clear();
                typeAndEnter(f->txtSalesManRef, "M1");
                break;
            case How::TypedOverAndUpdated:  // a click that does not take the focus: the box is not left
                f->txtSalesManRef->setText("m1");
                f->btnSave->click();
                break;
        }
        EXPECT_EQ(f->CurrentSalesManCode, 6);
        QStringList ticked;
        for (int i = 1; i <= f->lvwSalesman->Count(); ++i)
            if (f->lvwSalesman->Checked(i)) ticked << f->lvwSalesman->SubItems(i, 1);
        EXPECT_EQ(ticked, QStringList{"BINU"});
        EXPECT_EQ(salesmen(), before);

        // Only the listed customers change: one added meanwhile keeps his salesman.
        exec("INSERT INTO CUSTOMER (CustCode, CustName, CustRefName, Salesmancode) VALUES (4000005, 'EKA', 'C5', 6)");
        f->lvwSalesman->setChecked(item(f, "DEVI"), true);
        messages.expect(" Updated Successfully ");
        f->btnSave->click();
        const auto after = salesmen();
        EXPECT_EQ(after["ANIL"], 5);
        EXPECT_EQ(after["CHANDU"], 5);
        EXPECT_EQ(after["BINU"], 6);
        EXPECT_EQ(after["DEVI"], 6);
        EXPECT_EQ(after["EKA"], 6);
        exec("DELETE FROM CUSTOMER WHERE CustCode = 4000005");
        f->Unload();
    }
}

TEST_F(SalesmanAssignTest, AnUnknownOrMissingSalesmanStoresNothing) {
    auto* f = openAssign();
    f->btnProcess->click();  // no salesman: no ticks
    for (int i = 1; i <= f->lvwSalesman->Count(); ++i) EXPECT_FALSE(f->lvwSalesman->Checked(i));
    f->lvwSalesman->setChecked(1, true);
    messages.expect(" Salesman Should not be empty ");
    f->btnSave->click();

    messages.expect("ID Not Exist ");
    typeAndEnter(f->txtSalesManRef, "ZZ");
    EXPECT_EQ(messages.shown().back().title, "Sales Man Assign");
    EXPECT_EQ(f->CurrentSalesManCode, 0);
    messages.expect(" Salesman Should not be empty ");
    f->btnSave->click();
    EXPECT_EQ(salesmen()["ANIL"], 5);

    // With a salesman but an empty list nothing happens.
    pickListChooses(6);
    f->btnSearchSalesMan->click();
    EXPECT_EQ(f->txtSalesManRef->text(), "M1");
    EXPECT_EQ(f->CurrentSalesManCode, 6);
    f->btnNew->click();
    EXPECT_EQ(f->lvwSalesman->Count(), 0);
    EXPECT_EQ(f->CurrentSalesManCode, 0);
    f->txtSalesManRef->setText("M1");
    f->CurrentSalesManCode = 6;
    f->btnSave->click();
    EXPECT_EQ(salesmen()["BINU"], 6);
}

TEST_F(SalesmanAssignTest, ProcessAndUpdateAskTheirRights) {
    logInAs(2, "frmSalesmanAssign", true, 0, 0);
    auto* f = openAssign();
    typeAndEnter(f->txtSalesManRef, "R1");
    messages.expect(" Access Denied ");
    f->btnProcess->click();
    EXPECT_EQ(f->lvwSalesman->Count(), 0);
    messages.expect(" Access Denied ");
    f->btnSave->click();
    EXPECT_EQ(messages.shown().back().icon(), MsgIcon::Information);
}

}  // namespace
}  // namespace kavrol::test
