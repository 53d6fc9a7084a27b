// The data check of the sales bill, as a table: each check in its order, with its message, icon and focus.
#include <functional>

#include "SalesLineFixture.h"
#include "core/NumText.h"
#include "core/Settings.h"
#include "sales/SalesBillCheck.h"

namespace kavrol::test {
namespace {

using namespace SalesGridLayout;

constexpr int kCustomer = 30001;

class SalesBillCheckTest : public SalesLineTest {
  public:
    // For the table's cases, which spoil a good bill.
    using KavrolTest::exec;
    using KavrolTest::messages;
    using SalesLineTest::doc;

  protected:
    void SetUp() override {
        SalesLineTest::SetUp();
        gWorkingDate = QDate(2026, 12, 1);
        exec(
            "INSERT INTO CUSTOMER (CustCode, CustName, CustRefName, CustCreditLimit, CustCreditDays) "
            "VALUES (?, 'Ravi', 'R1', 100, 15)",
            {kCustomer});
        exec("INSERT INTO ACCMASTER (AcCode, AcName, AcOpBl, NaOpBl) VALUES (?, 'Ravi', 0, 0)", {kCustomer});
    }

    // A bill that passes every check: a cash sale of 100 to the customer.
    void goodBill() {
        newBill();
        doc->setNumber(" S7 ");
        doc->setCustomerCode(kCustomer);
        SalesBuilder(*doc).line(soldLine(kLoose, 10, 0, 0, 10));
        foot(100, 100, 0);
        input = {QStringLiteral("R1"), false};
    }

  public:
    void foot(double net, double received, double balance) {
        DocumentControls& c = doc->controls();
        c.txtItemTotalValue().Text = Format(net, "0.00");
        c.txtNetAmount().Text = Format(net, "0.00");
        c.txtReceivedAmount().Text = Format(received, "0.00");
        c.txtBalanceAmt().Text = Format(balance, "0.00");
    }

    SalesBillRefusal check() { return checkSalesBill(*doc, input, figures); }

    SalesBillCheckInput input;
    SalesCreditFigures figures;
};

TEST_F(SalesBillCheckTest, EachCheckRefusesInItsOrderWithItsMessageIconAndFocus) {
    struct Case {
        const char* name;
        std::function<void(SalesBillCheckTest&)> spoil;
        int check;  // 0: passes
        QString message;
        int icon;
        QString focus;
        bool select;
    };
    auto userType = [](short type) { gUserType = type; };
    const QString received = "txtReceivedAmount";
    const std::vector<Case> cases = {
        {"a good bill", [](auto&) {}, 0, "", 0, "", false},
        {"a blank number", [](auto& t) { t.doc->setNumber("   "); }, 1, " Sales No Should Not be Empty ", vbExclamation,
         "txtSalesNo", false},
        {"a blank customer box", [](auto& t) { t.input.customerReference = "  "; }, 2,
         " Customer ID Should Not be Empty ", vbExclamation, "txtCustRefName", false},
        {"no customer code", [](auto& t) { t.doc->setCustomerCode(0); }, 3, " Choose the Customer ID  ", vbExclamation,
         "txtCustRefName", false},
        {"a net amount of 0", [](auto& t) { t.doc->controls().txtNetAmount().Text = "0.00"; }, 4,
         " Net Amount Should Not be Zero ", vbExclamation, "", false},
        {"a net amount below 0, and no lines",
         [](auto& t) {
             t.doc->controls().txtNetAmount().Text = "-5.00";
             t.doc->grdItem().setRows(1);
         },
         4, " Net Amount Should Not be Zero ", vbExclamation, "", false},
        {"an item total of 0", [](auto& t) { t.doc->controls().txtItemTotalValue().Text = "0.00"; }, 5,
         " Item Total Amount Should Not be Zero ", vbExclamation, "", false},
        {"no lines", [](auto& t) { t.doc->grdItem().setRows(1); }, 6, " Atleast One Item Should be Select ",
         vbExclamation, "", false},
        {"a user editing a saved bill",
         [&](auto& t) {
             userType(2);
             t.doc->setMode(DocumentModel::Mode::Editing);
         },
         7, "Accesss Denied", vbCritical, "", false},
        {"a negative balance", [](auto& t) { t.foot(100, 101, -1); }, 8,
         " Balance Amount Should not be a Negative Value ", vbInformation, received, true},
        {"a negative amount received", [](auto& t) { t.foot(100, -1, 0); }, 9,
         " Received Amount Should not be a Negative Value ", vbInformation, received, true},
        {"the administrator editing with a negative balance and amount received",
         [](auto& t) {
             t.doc->setMode(DocumentModel::Mode::Editing);
             t.foot(100, -1, -1);
         },
         0, "", 0, "", false},
        {"the cash customer on credit",
         [](auto& t) {
             t.doc->setCustomerCode(kCashCustomerCode);
             t.foot(100, 99.99, 0.01);
         },
         10, "Cash Customer Cannot Have Credit ", vbInformation, received, true},
        {"the cash customer paying in full, with the credit limit on",
         [](auto& t) {
             CONTROLS.CustCreditLimitYN = true;
             t.doc->setCustomerCode(kCashCustomerCode);
         },
         0, "", 0, "", false},
        {"a balance 0.01 over the credit limit",
         [](auto& t) {
             CONTROLS.CustCreditLimitYN = true;
             t.foot(100, 0, 100.01);
         },
         11, "Credit Limit Exceeds! Can't be save", vbInformation, "", false},
        {"a balance up to the credit limit",
         [](auto& t) {
             CONTROLS.CustCreditLimitYN = true;
             t.foot(100, 0, 100);
         },
         0, "", 0, "", false},
        {"a credit limit of 0",
         [](auto& t) {
             CONTROLS.CustCreditLimitYN = true;
             t.exec("UPDATE CUSTOMER SET CustCreditLimit = 0");
             t.foot(100, 0, 5000);
         },
         0, "", 0, "", false},
        {"a bill dated on a closed day",
         [](auto& t) {
             CONTROLS.DayOverProcessYN = true;
             t.exec("UPDATE CODINGTRANS SET DayOver = ?", {QDate(2026, 12, 1)});
             t.messages.expect("Day Over Process completed");
         },
         12, "", 0, "", false},
        {"a bill dated on the open day",
         [](auto& t) {
             CONTROLS.DayOverProcessYN = true;
             t.exec("UPDATE CODINGTRANS SET DayOver = ?", {QDate(2026, 11, 30)});
         },
         0, "", 0, "", false},
        {"goods returned against the bill",
         [](auto& t) { t.exec("INSERT INTO SALESRETURN (SalesReturnNo, SalesNo) VALUES ('R1', 'S7')"); }, 13,
         " Sales Return Completed for this Sales ", vbCritical, "", false},
        {"credit by a user without the right",
         [&](auto& t) {
             userType(2);
             t.foot(100, 90, 10);
         },
         14, "Credit Sales not allowed ", vbCritical, "", false},
        {"credit by a user with the right",
         [&](auto& t) {
             userType(2);
             t.input.creditSalesRight = true;
             t.foot(100, 90, 10);
         },
         0, "", 0, "", false},
        {"a lot line whose lots fall short",
         [](auto& t) {
             CONTROLS.PriceLookUpYN = true;
             SalesBuilder b(*t.doc);
             b.line(soldLine(kSoap, 3, 0, 1, 50));
             b.lot(kSoap, 1, "OP", 40, 2);
         },
         15, "The stock lots of line 2 do not add up to its quantity: take the line back and add it again.",
         vbInformation, "", false},
        {"a lot line whose lots add up",
         [](auto& t) {
             CONTROLS.PriceLookUpYN = true;
             SalesBuilder b(*t.doc);
             b.line(soldLine(kSoap, 3, 0, 1, 50));
             b.lot(kSoap, 1, "OP", 40, 2);
             b.lot(kSoap, 1, "P1", 40, 1);
         },
         0, "", 0, "", false},
    };
    CONTROLS.StockCheckingYN = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gUserType = 1;
        CONTROLS.CustCreditLimitYN = false;
        CONTROLS.DayOverProcessYN = false;
        CONTROLS.PriceLookUpYN = false;
        exec("DELETE FROM SALESRETURN");
        exec("UPDATE CUSTOMER SET CustCreditLimit = 100");
        goodBill();
        c.spoil(*this);
        const SalesBillRefusal r = check();
        EXPECT_EQ(r.check, c.check);
        EXPECT_EQ(r.passed(), c.check == 0);
        EXPECT_EQ(r.message, c.message);
        EXPECT_EQ(r.icon, c.icon);
        EXPECT_EQ(r.focus, c.focus);
        EXPECT_EQ(r.selectText, c.select);
        EXPECT_EQ(r.gridRow, c.check == 15 ? 2 : 0);
        EXPECT_EQ(messages.pending(), 0u);
        messages.clear();
    }
    // The check writes nothing.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM SALES").toInt(), 0);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ERRENTRY").toInt(), 0);
}

TEST_F(SalesBillCheckTest, ASavedBillCountsItsNewBalanceInPlaceOfItsStoredOne) {
    CONTROLS.CustCreditLimitYN = true;
    // The bill as saved: 100 of which 40 paid, so the customer owes 60 on it.
    exec(
        "INSERT INTO SALES (SalesNo, SalesDate, Customer, SalesType, NetAmount, AdvanceReceivedAmount, "
        "ReceivedAmount) VALUES ('S7', ?, ?, 1, 100, 0, 40)",
        {QDate(2026, 11, 20), kCustomer});
    exec(
        "INSERT INTO ACCTRANS (VoucherNo, VoucherDate, DrCode, CrCode, Amount, TransFlag, VoucherType, RefNo) "
        "VALUES ('S7', ?, 20001, ?, 40, 'S', 'AR', 'S7')",
        {QDate(2026, 11, 20), kCustomer});
    goodBill();
    doc->setMode(DocumentModel::Mode::Editing);
    foot(100, 20, 80);
    EXPECT_TRUE(check().passed());
    EXPECT_DOUBLE_EQ(figures.outstanding, 60);
    EXPECT_DOUBLE_EQ(figures.creditLimit, 100);
    foot(100, 0, 100.01);
    EXPECT_EQ(check().check, 11);
    // A new bill for the same customer adds to what the saved one owes.
    goodBill();
    foot(100, 50, 50);
    EXPECT_EQ(check().check, 11);
}

TEST_F(SalesBillCheckTest, TheCreditDaysAndLimitComeFromTheCustomer) {
    double limit = -1;
    exec("UPDATE CUSTOMER SET CustCreditLimit = 1234.567");
    EXPECT_EQ(Get_CreditDays(kCustomer, limit), 15);
    EXPECT_DOUBLE_EQ(limit, 1234.57);
    exec("UPDATE CUSTOMER SET CustCreditLimit = NULL, CustCreditDays = NULL");
    EXPECT_EQ(Get_CreditDays(kCustomer, limit), 0);
    EXPECT_DOUBLE_EQ(limit, 0);
    limit = 7;
    EXPECT_EQ(Get_CreditDays(99, limit), 0);
    EXPECT_DOUBLE_EQ(limit, 0);
}

}  // namespace
}  // namespace kavrol::test
