#include "accounts/AccountsScreens.h"

#include "accounts/frmAccGroup.h"
#include "core/Screens.h"

namespace kavrol::accounts {

void registerScreens() { Screens::add<frmAccGroup>("frmAccGroup"); }

}  // namespace kavrol::accounts
