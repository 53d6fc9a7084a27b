#include "messaging/MessagingScreens.h"

#include "core/Screens.h"

namespace kavrol::messaging {

void registerScreens() {}

}  // namespace kavrol::messaging
