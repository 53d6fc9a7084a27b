// The sales bill's Print and Preview: the saved bill on the screen, through the print the settings choose.
#include "printing/invoice/BillPrintChoice.h"
#include "sales/frmSales.h"

namespace kavrol {

salesprint::BillScreenTexts frmSales::billScreenTexts() {
    salesprint::BillScreenTexts texts;
    texts.Caption = Caption();
    texts.txtCustRefName = headerBox(QStringLiteral("txtCustRefName")).Text;
    texts.txtCustomer = headerBox(QStringLiteral("txtCustomer")).Text;
    for (int n = 1; n <= 5; ++n) texts.lblAddr[n - 1] = headerBox(QStringLiteral("lblAddr%1").arg(n)).Caption;
    return texts;
}

void frmSales::printBill(bool preview) { salesprint::printSalesBill(*doc_, billScreenTexts(), preview); }

}  // namespace kavrol
