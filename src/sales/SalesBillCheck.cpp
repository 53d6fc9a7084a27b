#include "sales/SalesBillCheck.h"

#include "core/CustomerOutstanding.h"
#include "core/DayOver.h"
#include "core/Err.h"
#include "core/NumText.h"
#include "core/Public_Dec.h"
#include "core/Settings.h"
#include "engine/SalesLayout.h"
#include "platform/MsgBox.h"
#include "sales/SalesBillStore.h"

namespace kavrol {

namespace {

SalesBillRefusal refuse(int check, const QString& message, int icon, const QString& focus = QString(),
                        bool selectText = false) {
    return {check, message, icon, focus, selectText, 0};
}

// What the saved bill left owing, as the outstanding counts it: its stored net amount less its advance and
// the amount received, when the bill is the customer's, of the series, and dated by the working date.
double storedBalance(const QString& salesNo, int customerCode, int series) {
    const Recordset rs = gConnection.OpenRecordset(
        QStringLiteral("SELECT COALESCE(NetAmount, 0) - COALESCE(AdvanceReceivedAmount, 0) - "
                       "COALESCE(ReceivedAmount, 0) FROM SALES WHERE SalesNo = ? AND Customer = ? AND SalesType = ? "
                       "AND SalesDate <= ?"),
        {salesNo, customerCode, series, gWorkingDate});
    return rs.eof() || rs.Fields(0).isNull() ? 0 : rs.Fields(0).toDouble();
}

}  // namespace

int Get_CreditDays(int customerCode, double& creditLimit) {
    return guarded("frmSales", "Get_CreditDays", 0, [&] {
        const Recordset rs = gConnection.OpenRecordset(
            QStringLiteral("SELECT CustCreditDays, CustCreditLimit FROM CUSTOMER WHERE CustCode = ?"), {customerCode});
        if (rs.eof()) {
            creditLimit = 0;
            return 0;
        }
        creditLimit = Val(Format(rs.Fields(1).isNull() ? 0.0 : rs.Fields(1).toDouble(), QStringLiteral("0.00")));
        return rs.Fields(0).isNull() ? 0 : rs.Fields(0).toInt();
    });
}

SalesBillRefusal checkSalesBill(SalesDocument& doc, const SalesBillCheckInput& input, SalesCreditFigures& figures) {
    SalesBillRefusal failed;
    failed.check = -1;
    return guarded("frmSales", "Data_Check", failed, [&] {
        DocumentControls& c = doc.controls();
        const QString salesNo = doc.number().trimmed();
        const int customer = doc.CustomerCode();
        const double balance = Val(c.txtBalanceAmt().Text), received = Val(c.txtReceivedAmount().Text);
        const bool editing = doc.isEditing(), administrator = gUserType == 1;
        const QString receivedBox = QStringLiteral("txtReceivedAmount");

        if (salesNo.isEmpty())
            return refuse(1, QStringLiteral(" Sales No Should Not be Empty "), vbExclamation,
                          QStringLiteral("txtSalesNo"));
        if (input.customerReference.trimmed().isEmpty())
            return refuse(2, QStringLiteral(" Customer ID Should Not be Empty "), vbExclamation,
                          QStringLiteral("txtCustRefName"));
        if (customer <= 0)
            return refuse(3, QStringLiteral(" Choose the Customer ID  "), vbExclamation,
                          QStringLiteral("txtCustRefName"));
        if (Val(c.txtNetAmount().Text) <= 0)
            return refuse(4, QStringLiteral(" Net Amount Should Not be Zero "), vbExclamation);
        if (Val(c.txtItemTotalValue().Text) <= 0)
            return refuse(5, QStringLiteral(" Item Total Amount Should Not be Zero "), vbExclamation);
        if (doc.grdItem().Rows() <= 1)
            return refuse(6, QStringLiteral(" Atleast One Item Should be Select "), vbExclamation);
        if (editing && !administrator) return refuse(7, QStringLiteral("Accesss Denied"), vbCritical);
        if (!editing && balance < 0)
            return refuse(8, QStringLiteral(" Balance Amount Should not be a Negative Value "), vbInformation,
                          receivedBox, true);
        if (!editing && received < 0)
            return refuse(9, QStringLiteral(" Received Amount Should not be a Negative Value "), vbInformation,
                          receivedBox, true);
        if (customer == kCashCustomerCode && balance > 0)
            return refuse(10, QStringLiteral("Cash Customer Cannot Have Credit "), vbInformation, receivedBox, true);
        if (CONTROLS.CustCreditLimitYN && customer != kCashCustomerCode) {
            Get_CreditDays(customer, figures.creditLimit);
            figures.outstanding = Customer_Outstanding(customer, short(doc.SalesSeries()));
            // A saved bill's stored balance is in the outstanding already; its new balance takes its place.
            double owed = figures.outstanding;
            if (editing) owed -= storedBalance(salesNo, customer, doc.SalesSeries());
            if (figures.creditLimit != 0 && Round(balance + owed, 2) > figures.creditLimit)
                return refuse(11, QStringLiteral("Credit Limit Exceeds! Can't be save"), vbInformation);
        }
        if (CONTROLS.DayOverProcessYN && !ChkDayOver(doc.date())) return refuse(12, QString(), 0);
        if (Get_SalesReturn(salesNo))
            return refuse(13, QStringLiteral(" Sales Return Completed for this Sales "), vbCritical);
        if (!administrator && !input.creditSalesRight && balance > 0)
            return refuse(14, QStringLiteral("Credit Sales not allowed "), vbCritical);
        if (const int row = lineWithBrokenLots(doc)) {
            SalesBillRefusal lots = refuse(15, brokenLotsMessage(row), vbInformation);
            lots.gridRow = row;
            return lots;
        }
        return SalesBillRefusal{};
    });
}

}  // namespace kavrol
