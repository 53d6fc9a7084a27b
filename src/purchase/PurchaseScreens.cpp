#include "purchase/PurchaseScreens.h"

#include "core/Screens.h"
#include "purchase/frmPurchase.h"

namespace kavrol::purchase {

void registerScreens() { Screens::add<frmPurchase>("frmPurchase"); }

}  // namespace kavrol::purchase
