#include "sales/SalesScreens.h"

#include "core/Screens.h"
#include "sales/frmSales.h"

namespace kavrol::sales {

void registerScreens() { Screens::add<frmSales>("frmSales"); }

}  // namespace kavrol::sales
