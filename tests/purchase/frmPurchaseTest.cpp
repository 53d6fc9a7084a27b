// The purchase bill's screen as it opens: its controls under their names, bound to the model.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "purchase/frmPurchase.h"
#include "support/Fixture.h"

namespace kavrol::test {

namespace {

class frmPurchaseTest : public KavrolTest {
  protected:
    void TearDown() override {
        delete form;
        KavrolTest::TearDown();
    }
    frmPurchase* form = nullptr;
};

}  // namespace

TEST_F(frmPurchaseTest, OpensWithItsControlsUnderTheirNames) {
    messages.allowUnexpected(true);
    form = new frmPurchase;
    form->show();
    EXPECT_EQ(form->Caption(), "Purchase");
    EXPECT_EQ(form->formName(), "frmPurchase");
    for (const char* name : {"txtPurchaseNo",
                             "btnSearchPNO",
                             "dtpPurchaseDate",
                             "txtPONo",
                             "cmdPOSearch",
                             "dtpPODate",
                             "txtSuppRefName",
                             "txtSupplier",
                             "btnSupplierAdd",
                             "btnSearchSupplier",
                             "btnSupplierID",
                             "txtLorryNo",
                             "cmdSupplierRefSearch",
                             "cmdSupplierRefClear",
                             "txtCreditDays",
                             "dtpFinalDate",
                             "txtVATCategoryID",
                             "txtVATCategoryName",
                             "cmdAddVat",
                             "cmdVATCategoryInsert",
                             "cmdVATCategoryClear",
                             "grdIdSearch",
                             "picItemDetails",
                             "txtItemRefNo",
                             "txtItemName",
                             "cmdItemSearch",
                             "cmdItemclear",
                             "cmdNewItemAdd",
                             "txtBatchNo",
                             "lblBatchNo",
                             "dtpExpiryDate",
                             "lblExpiryDateLabel",
                             "txtItemQuantity",
                             "lblUOM",
                             "txtFreeQuantity",
                             "txtItemRate",
                             "txtDiscountPercent",
                             "txtDiscountValue",
                             "txtTaxPrecentage",
                             "txtTaxValue",
                             "txtItemValue",
                             "txtSaleRate",
                             "txtMRPPrice",
                             "txtDealerprice",
                             "lblCurrentStk",
                             "btnItemNotes",
                             "txtItemNotes",
                             "btnItemAdd",
                             "btnItemRemove",
                             "lvwItem",
                             "sbrTotal",
                             "txtItemTotalValue",
                             "txtSalesTaxPercent01",
                             "txtSalesTax07",
                             "txtSalesOtherCharges03",
                             "txtNetAmount",
                             "txtPaidAmount",
                             "txtBalanceAmt",
                             "btnNew",
                             "btnDelete",
                             "btnSave",
                             "btnExit"})
        EXPECT_NE(form->widgetNamed(QString::fromLatin1(name)), nullptr) << name;
    EXPECT_EQ(form->findChild<QLineEdit*>("txtItemQuantity")->text(), "1");
    EXPECT_EQ(form->findChild<QPushButton*>("btnItemAdd")->text(), "&Add");
    EXPECT_EQ(form->findChild<QPushButton*>("btnExit")->text(), "&Close");
    EXPECT_EQ(form->lvwItemView()->model(), &form->document().lvwItem());
}

}  // namespace kavrol::test
