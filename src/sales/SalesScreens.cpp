#include "sales/SalesScreens.h"

#include "core/Screens.h"
#include "sales/frmOfferCard.h"
#include "sales/frmRewardPoints.h"
#include "sales/frmSales.h"

namespace kavrol::sales {

void registerScreens() {
    Screens::add<frmSales>("frmSales");
    Screens::add<frmOfferCard>("frmOfferCard");
    Screens::add<frmRewardPoints>("frmRewardPoints");
}

}  // namespace kavrol::sales
