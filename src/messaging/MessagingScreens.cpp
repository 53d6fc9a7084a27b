#include "messaging/MessagingScreens.h"

#include "core/Screens.h"
#include "messaging/frmComSettings.h"

namespace kavrol::messaging {

void registerScreens() { Screens::add<frmComSettings>("frmComSettings"); }

}  // namespace kavrol::messaging
