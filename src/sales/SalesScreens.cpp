#include "sales/SalesScreens.h"

#include "core/Screens.h"
#include "sales/frmOfferCard.h"
#include "sales/frmRewardPoints.h"

namespace kavrol::sales {

// The sales bill (frmSales) joins the registry once its save road is wired: until then the Sales Entry menu
// item opens nothing rather than a bill that cannot be saved.
void registerScreens() {
    Screens::add<frmOfferCard>("frmOfferCard");
    Screens::add<frmRewardPoints>("frmRewardPoints");
}

}  // namespace kavrol::sales
