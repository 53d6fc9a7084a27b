// Stand-in for the customer look-up of the bill's header, which loads the whole customer (state, rate
// mode, addresses, credit days, messaging) and replaces this file: here only the reference, the name and
// the reward card number of doc's customer come into the header.
#include "core/Database.h"
#include "core/Err.h"
#include "core/Public_Dec.h"
#include "sales/frmSales.h"

namespace kavrol {

void frmSales::Restore_Customer() {
    guarded("frmSales", "Restore_Customer", [this] {
        const Recordset rs = gConnection.OpenRecordset(
            QStringLiteral("SELECT CustRefName, CustName, RewardCardNumber FROM CUSTOMER WHERE CustCode = ?"),
            {doc_->CustomerCode()});
        if (rs.eof()) return;
        headerBox(QStringLiteral("txtCustRefName")).Text = rs["CustRefName"].text();
        headerBox(QStringLiteral("txtCustomer")).Text = rs["CustName"].text();
        headerBox(QStringLiteral("txtRewardCardNumber")).Text = rs["RewardCardNumber"].text();
    });
}

}  // namespace kavrol
