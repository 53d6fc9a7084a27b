// The foot of the purchase bill on its screen: the totals and the handlers of the foot boxes run the foot's
// rules on the model (PurchaseFoot).
#include "purchase/PurchaseFoot.h"
#include "purchase/frmPurchase.h"

namespace kavrol {

void frmPurchase::Cal_Total() { kavrol::Cal_Total(*doc_); }
void frmPurchase::Cal_NetAmount() { kavrol::Cal_NetAmount(*doc_); }
void frmPurchase::footBox_LostFocus(const QString& box) { kavrol::footBox_LostFocus(*doc_, lineScreen_, box); }
void frmPurchase::txtPaidAmount_GotFocus() { kavrol::txtPaidAmount_GotFocus(*doc_, lineScreen_); }

}  // namespace kavrol
