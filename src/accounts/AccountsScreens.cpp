#include "accounts/AccountsScreens.h"

#include "accounts/frmOpeningBalanceEntry.h"
#include "core/Screens.h"

namespace kavrol::accounts {

void registerScreens() { Screens::add<frmOpeningBalanceEntry>("frmOpeningBalanceEntry"); }

}  // namespace kavrol::accounts
