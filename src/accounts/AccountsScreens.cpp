#include "accounts/AccountsScreens.h"

#include "core/Screens.h"

namespace kavrol::accounts {

void registerScreens() {}

}  // namespace kavrol::accounts
