#include "messaging/MessagingScreens.h"

#include "core/Screens.h"
#include "messaging/frmExcelMessaging.h"
#include "messaging/frmSalesSMS.h"

namespace kavrol::messaging {

void registerScreens() {
    Screens::add<frmSalesSMS>("frmSalesSMS");
    Screens::add<frmExcelMessaging>("frmExcelMessaging");
}

}  // namespace kavrol::messaging
