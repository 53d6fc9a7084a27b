#pragma once
// The real sales bill on the small shop of the line tests, with a customer on file, for the tests of its
// save, load and delete roads: the operator's hands, the customer and the foot as their boxes leave them,
// and what the screen and the data file hold of a bill.
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <set>

#include "SalesLineFixture.h"
#include "core/NumText.h"
#include "core/Public_Dec.h"
#include "core/Settings.h"
#include "engine/SalesArithmetic.h"
#include "sales/frmSales.h"

namespace kavrol::test {

inline constexpr int kCustomer = 30001;

class SalesBillScreenTest : public SalesLineTest {
  protected:
    void SetUp() override {
        SalesLineTest::SetUp();
        CONTROLS.StockCheckingYN = true;
        CONTROLS.SalesNumberGeneration = 1;
        gCounterCode = 2;
        exec("UPDATE CODINGTRANS SET Sales = 41, DSales = 7, DSalesPrefix = 'E'");
        // A customer of the company's state.
        exec("UPDATE COMPANY SET StateCode = 10");
        exec(
            "INSERT INTO CUSTOMER (CustCode, CustName, CustRefName, CustOffAdd1, CustOffAdd2, StateCode) "
            "VALUES (?, 'Ravi Stores', 'R1', 'Main Road', 'Madurai', 10)",
            {kCustomer});
        exec("INSERT INTO ACCMASTER (AcCode, AcName, AcOpBl, NaOpBl) VALUES (?, 'Ravi Stores', 0, 0)", {kCustomer});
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
    // A bill ready to save: the customer and two shampoos at 80, paid in cash, as the line entry and the
    // foot leave them.
    void readyBill(int itemCode = kShampoo) {
        chooseCustomer();
        SalesBuilder(bill()).line(soldLine(itemCode, 2, 0, 0, 80));
        Cal_NetAmount(bill(), bill().VatBill(), bill().SalesSeries());
        form->showModel();
    }
    // The customer as the operator names him: his reference typed into the customer box and Enter.
    void typeCustomer(const QString& ref) {
        clickOn("txtCustRefName");
        w<QLineEdit>("txtCustRefName")->selectAll();
        type(ref);
        press(Qt::Key_Return);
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

    // What the screen holds of the bill: the grid's lines (amounts as numbers, the lot and group columns
    // left to the lot rows), the lot rows, the free rows, the foot and the header.
    QStringList shownBill() {
        QStringList out;
        SalesDocument& doc = bill();
        GridModel& g = doc.grdItem();
        const std::set<int> numbers = {
            SalesGridLayout::DisPercent, SalesGridLayout::DisValue,     SalesGridLayout::TaxPercent,
            SalesGridLayout::TaxValue,   SalesGridLayout::Quantity,     SalesGridLayout::Rate,
            SalesGridLayout::Value,      SalesGridLayout::SalesManCode, SalesGridLayout::RateBeforeTax};
        for (int r = 1; r < g.Rows(); ++r) {
            QStringList row;
            for (int c = SalesGridLayout::ItemCode; c <= SalesGridLayout::RateBeforeTax; ++c)
                row << (numbers.count(c) ? Format(Val(g.TextMatrix(r, c)), "0.00") : g.TextMatrix(r, c));
            out << "line " + row.join("|");
        }
        for (int i = 1; i <= doc.lvwDupItem().Count(); ++i) {
            const LotRow l = doc.lotRow(doc.lvwDupItem(), i);
            out << QString("lot %1|%2|%3|%4|%5")
                       .arg(l.ItemCode)
                       .arg(l.PurchaseNo)
                       .arg(l.PurchasePrice)
                       .arg(l.ItemQuantity)
                       .arg(l.GroupCode);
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
        for (const char* name :
             {"txtCustRefName", "txtCustomer", "txtCustomerOrderNo", "txtPaymentTerms", "txtCreditDays",
              "txtDeliveryMode", "txtVATCategoryID", "txtDoctorID", "txtDoctorName"})
            out << QString(name) + "=" + form->headerBox(name).Text;
        for (const char* name : {"lblAddr1", "lblAddr2", "lblAddr3", "lblAddr4"})
            out << QString(name) + "=" + form->headerBox(name).Caption;
        out << "customer=" + QString::number(doc.CustomerCode());
        out << "date=" + doc.date().toString(Qt::ISODate);
        out << "series=" + QString::number(doc.SalesSeries());
        out << "sales type=" + QString::number(form->salesTypeCode());
        return out;
    }
    // The same in one order: a reloaded bill shows its free lines last.
    static QStringList comparable(QStringList out) {
        std::sort(out.begin(), out.end());
        return out;
    }
};

}  // namespace kavrol::test
